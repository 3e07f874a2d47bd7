/*
 * Finds the next control for the focus by a window's declared order, followed by the tab-focusable
 * controls that it leaves out. A stop in the order covers whatever lies inside it, but a tab
 * control covers only itself and its focus proxy. The control that nextInFocusOrder picks may lie
 * on a page that is not in front, which focusOn then turns to.
 */
#include "platform/ui/focus_order.h"

#include <QStackedWidget>
#include <QTabWidget>

namespace quenmore {
namespace {

/// The tab control whose page this widget is, if it is one.
QTabWidget* tabsOfPage(const QWidget* widget)
{
    // QTabWidget keeps its pages in a QStackedWidget of its own, so a page's grandparent is the
    // tab control.
    const auto* stack = qobject_cast<QStackedWidget*>(widget->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

/// A tab control stands in the order for its tab strip, not for all that its pages hold.
bool standsFor(const QWidget* stop, const QWidget* control)
{
    return qobject_cast<const QTabWidget*>(stop) ? control == stop || control == stop->focusProxy()
                                                 : contains(stop, control);
}

QWidgetList wholeOrder(const QWidget& window, QWidgetList order)
{
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const auto covers = [&](const QWidget* stop) { return standsFor(stop, control); };
        // A control added here covers those inside it that come later, so they do not become stops
        // of their own.
        if ((control->focusPolicy() & Qt::TabFocus) && control->window() == &window &&
            std::ranges::none_of(order, covers))
            order << control;
    }
    return order;
}

} // namespace

bool contains(const QWidget* outer, const QWidget* inner)
{
    return outer && inner && (outer == inner || outer->isAncestorOf(inner));
}

bool isReachable(const QWidget* control)
{
    for (const QWidget* each = control; !each->isWindow(); each = each->parentWidget()) {
        // A page that is not in front is hidden by its tab control, so for a page the enabled tab
        // counts instead.
        const QTabWidget* tabs = tabsOfPage(each);
        if (tabs ? !tabs->isTabEnabled(tabs->indexOf(each)) : each->isHidden())
            return false;
    }
    return control->isEnabled();
}

void focusOn(QWidget* control, Qt::FocusReason reason)
{
    // Pages may be nested, so every enclosing tab control is turned.
    for (QWidget* each = control; !each->isWindow(); each = each->parentWidget()) {
        if (QTabWidget* tabs = tabsOfPage(each))
            tabs->setCurrentWidget(each);
    }
    control->setFocus(reason);
}

QWidget* nextInFocusOrder(const QWidget& window, const QWidgetList& declared, const QWidget* current,
                          bool forward)
{
    if (!current && forward) { // an opening window need not wait for the whole order
        if (const auto first = std::ranges::find_if(declared, isReachable); first != declared.end())
            return *first;
    }
    QWidgetList order = wholeOrder(window, declared);
    if (!forward)
        std::ranges::reverse(order);
    const auto here =
        std::ranges::find_if(order, [&](const QWidget* stop) { return current && standsFor(stop, current); });
    // The current stop goes last and is chosen again only if no other is reachable: from B, the
    // order A, B, C becomes C, A, B.
    if (here != order.end())
        std::ranges::rotate(order, here + 1);
    const auto next = std::ranges::find_if(order, isReachable);
    return next == order.end() ? nullptr : *next;
}

} // namespace quenmore
