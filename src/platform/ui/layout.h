#pragma once

#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

// A few words that let layout code be nested the way the screen is. They return Qt's own objects.

namespace quenmore {

/// Empty space that takes up whatever is left over.
inline constexpr struct Stretch {
} stretch;

/// What a row or a column can hold.
struct LayoutItem {
    LayoutItem(QWidget* widget) : widget(widget) {}
    LayoutItem(QLayout* layout) : layout(layout) {}
    LayoutItem(Stretch) : share(1) {}

    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int share = 0;
};

/// The item, with a share of its row's or column's spare room.
LayoutItem growing(LayoutItem item, int share = 1);

QBoxLayout* boxLayout(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items);

template <typename... Items>
QBoxLayout* row(const Items&... items)
{
    return boxLayout(QBoxLayout::LeftToRight, {items...});
}

template <typename... Items>
QBoxLayout* column(const Items&... items)
{
    return boxLayout(QBoxLayout::TopToBottom, {items...});
}

/// Plain text, never markup.
QLabel* label(const QString& text, const QString& name = {});

/// A label in bold.
QLabel* heading(const QString& text, const QString& name = {});

/// A label with the control's caption, whose access key leads to the control.
QLabel* labelFor(QWidget* control);

QFormLayout* labelledList(const QWidgetList& controls);

/// The controls one under another, each behind its caption.
template <typename... Controls>
QFormLayout* labelled(const Controls&... controls)
{
    return labelledList(widgets(controls...));
}

QGroupBox* frame(const QString& name, const QString& caption, LayoutItem content);

struct Page {
    QString caption;
    LayoutItem content;
};

QTabWidget* pages(const QString& name, std::initializer_list<Page> pages);

} // namespace quenmore
