#pragma once

#include <QString>

#include <ranges>
#include <variant>
#include <vector>

namespace quenmore {

struct Null {
    bool operator==(const Null&) const = default;
};
inline constexpr Null sqlNull;

/// A bound value: NULL, a bare number or a text. Dates travel as texts.
using Value = std::variant<Null, int, QString>;
using Values = std::vector<Value>;

/// What is sent to the database, written as the hospital's SQL Server expects it. Values are always bound,
/// so no character in one can change the statement.
struct Statement {
    enum class Kind { Procedure, Query };

    Kind kind;
    QString text; ///< the procedure's name, or SQL with a "?" for each value
    Values values;

    /// Adds values in order. A list adds each of its elements, and a floor above this one can make its own
    /// types usable here by declaring an `appendTo(Statement&, const ItsType&)`.
    template <typename... Arguments>
    Statement& add(const Arguments&... arguments)
    {
        (appendTo(*this, arguments), ...);
        return *this;
    }
};

inline void appendTo(Statement& statement, const Value& value)
{
    statement.values.push_back(value);
}

template <std::ranges::range List>
requires(!std::convertible_to<List, Value>) void appendTo(Statement& statement, const List& list)
{
    for (const auto& element : list)
        statement.add(element);
}

template <typename... Arguments>
Statement procedure(const QString& name, const Arguments&... arguments)
{
    return Statement{Statement::Kind::Procedure, name, {}}.add(arguments...);
}

template <typename... Arguments>
Statement query(const QString& sql, const Arguments&... arguments)
{
    return Statement{Statement::Kind::Query, sql, {}}.add(arguments...);
}

} // namespace quenmore
