#pragma once

#include "platform/ui/pickers.h"
#include "platform/ui/window.h"

// The checks on a result's header, wherever that is entered.

namespace quenmore {

/// Asks for the number, which the message calls `what`, if it is blank.
bool sampleNumberIsFilled(const QString& number, const QString& what = "SAMPLE NUMBER");

/// Refuses to leave the submitted or the LRA time while it still is the report's.
void requireChosenTimes(Window& window, DateTimePickers* submitted, DateTimePickers* lra,
                        const DateTimePickers* reported);

} // namespace quenmore
