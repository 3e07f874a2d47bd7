#pragma once

#include <QWidget>

// Qt's own focus chain skips whatever lies on a hidden tab page. This order crosses pages.

namespace quenmore {

/// Whether `inner` is `outer` or lies inside it, in the same window.
bool contains(const QWidget* outer, const QWidget* inner);

/// Whether a control is enabled, and visible or on a tab page that can be turned to.
bool isReachable(const QWidget* control);

/// Turns to the control's page and gives it the focus.
void focusOn(QWidget* control, Qt::FocusReason reason = Qt::TabFocusReason);

/// The reachable control after (or before) `current`, or the first if there is no current one. Controls of
/// the window that `declared` leaves out come after those that it names.
QWidget* nextInFocusOrder(const QWidget& window, const QWidgetList& declared, const QWidget* current,
                          bool forward);

} // namespace quenmore
