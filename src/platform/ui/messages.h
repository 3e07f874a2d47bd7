#pragma once

#include <QString>

#include <exception>

namespace quenmore {

enum class MessageStyle {
    Plain = 0,
    Critical = 16,
    Exclamation = 48,
    Information = 64,
    YesNo = 68,
    YesNoDefaultNo = 308,
};

/// Shows plain text, never markup, and waits for the answer. True if that was Yes.
bool showMessage(const QString& text, MessageStyle style, const QString& title = "Quenmore");

/// Runs a handler and shows its failure, because no exception may cross Qt's event loop. False if it failed.
template <typename Handler>
bool guarded(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        showMessage(error.what(), MessageStyle::Exclamation);
        return false;
    }
}

} // namespace quenmore
