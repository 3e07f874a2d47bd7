#pragma once

#include <QStringList>
#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.left(2000).toStdString());
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

/// Matches a QString that contains the text.
MATCHER_P(HasText, text, "")
{
    return arg.contains(text);
}

/// The description of what the action throws; empty if it succeeds.
template <typename Action>
QString failureOf(Action&& action)
{
    try {
        action();
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}
