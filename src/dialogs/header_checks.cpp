#include "dialogs/header_checks.h"

#include "platform/text/strings.h"

namespace quenmore {

bool sampleNumberIsFilled(const QString& number, const QString& what)
{
    if (!isBlank(number))
        return true;
    showMessage("You have to fill-in the " + what + " first.", MessageStyle::Information, "Incomplete Data");
    return false;
}

void requireChosenTimes(Window& window, DateTimePickers* submitted, DateTimePickers* lra,
                        const DateTimePickers* reported)
{
    const auto require = [&](DateTimePickers* pickers, const QString& message) {
        window.checkOnLeaving(pickers->time, [pickers, reported, message](QWidget* target) {
            if (pickers->time->isChosen || target == pickers->date || pickers->value() != reported->value())
                return true;
            showMessage(message, MessageStyle::Information, "Message");
            return false;
        });
    };
    require(submitted, "Please input the sample submitted time.");
    require(lra, "Please input the time Recorded in LRA Logbook.");
}

} // namespace quenmore
