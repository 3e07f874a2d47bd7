#pragma once

#include <QList>
#include <QWidget>

#include <ranges>

namespace quenmore {

/// Sizes and positions that come from the host are in twips.
constexpr int pixels(int twips)
{
    return twips / 15;
}

/// "txtResult(3)"
QString elementName(const QString& array, int index);

/// Gives a control the name that scripts find it by, and the caption that its label and screen readers use.
void identify(QWidget* control, const QString& name, const QString& caption);

/// The caption as it was given, with its access-key mark.
QString captionOf(const QWidget* control);

/// The text of a text box, a multi-line box or a combo box, exactly as it stands. Line breaks are CR LF.
QString textOf(const QWidget* box);

/// Shows a text whole, even in a box that limits what can be typed. Either kind of line break is read.
void setText(QWidget* box, const QString& text);

/// Selects the whole text of the text box that has the focus. Any other control is left alone.
void Select_ActiveText();

/// Any mix of controls and lists of controls, as one list.
template <typename... Items>
QWidgetList widgets(const Items&... items)
{
    QWidgetList list;
    const auto add = [&]<typename Item>(const Item& item) {
        if constexpr (std::ranges::range<Item>)
            std::ranges::copy(item, std::back_inserter(list));
        else
            list << item;
    };
    (add(items), ...);
    return list;
}

} // namespace quenmore
