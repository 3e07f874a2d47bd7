#pragma once

#include "comparison.h"
#include "platform/text/error.h"

#include <QWidget>

namespace quenmore {

using Steps = std::function<void(QWidget& window)>;

/// Has `open` show a modal window, and returns the milliseconds until that was first painted. Then runs
/// `steps` in it and closes it. A message box is a failure, because it would stand in for the work to be
/// measured.
double whenPainted(const std::function<void()>& open, const Steps& steps = {});

template <typename Control>
Control& control(const QWidget& window, const QString& name)
{
    auto* found = dynamic_cast<Control*>(window.findChild<QWidget*>(name));
    if (!found)
        throw Error(window.objectName() + " has no " + name + '.');
    return *found;
}

void click(const QWidget& window, const QString& button);

} // namespace quenmore
