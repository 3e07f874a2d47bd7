#pragma once

#include "platform/db/statement.h"

#include <optional>
#include <string>

namespace quenmore {

/// A stored procedure of the embedded database, read from database/procedures/NAME.sql:
///
///     CREATE PROCEDURE Lab_Example (@Mode int, @RequestNum, @Submitted datetime, @Reader = NULL) AS
///     UPDATE ... WHERE RequestNum = @RequestNum;
///     EXEC Another_Procedure @RequestNum, getdate();
///     SELECT ...;
///
/// A parameter without a type takes text, and one with "= NULL" may be left out. Each statement ends its line
/// with a semicolon.
struct EmbeddedProcedure {
    struct Parameter {
        std::string name; ///< with its "@"
        QString type;     ///< "int", "datetime" or empty
        bool optional;
    };
    struct Step {
        std::string sql;
        QString callee; ///< for EXEC, whose `sql` selects the values to pass
        /// For an EXEC that passes nothing but parameters of its own, which of them, in order.
        std::optional<std::vector<std::size_t>> passes;
    };

    QString name;
    std::vector<Parameter> parameters;
    std::vector<Step> steps;
    bool writes = false;

    /// Finds a procedure by its name, in any case. It lasts as long as the program.
    static const EmbeddedProcedure& named(const QString& name);

    /// One value for each parameter, converted to its type. A call that a server would refuse fails.
    Values argumentsFrom(const Values& values) const;
};

} // namespace quenmore
