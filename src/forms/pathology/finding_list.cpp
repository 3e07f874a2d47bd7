/*
 * Makes the controls for a ListLayout, arranges them by depth and converts their state to and from
 * the stored text. Position i means the same finding in `layout_.findings`, in `controls_` and in
 * the encoded values, and the methods rely on that. The controls are made once, in the
 * constructor; outline() or outlineWithReasons() then places them, while show() and encoded()
 * carry the values.
 */
#include "forms/pathology/finding_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>

namespace quenmore {
namespace {

constexpr int indent = 22;
constexpr int lineSpacing = 2;

QString arrayOf(const QWidget* control)
{
    // Cuts an element name at its bracket: "optType(2)" gives "optType". A name without a bracket
    // is returned whole.
    return control->objectName().section('(', 0, 0);
}

QWidget* makeControl(Window& window, const Finding& finding)
{
    if (finding.kind == Finding::Text)
        return window.textBox(finding.name, finding.caption);
    QAbstractButton* button = nullptr;
    if (finding.kind == Finding::Option)
        button = window.make<QRadioButton>(finding.name, finding.caption);
    else
        button = window.make<QCheckBox>(finding.name, finding.caption);
    button->setText(finding.caption);
    return button;
}

void setChosen(QAbstractButton* button, bool chosen)
{
    QButtonGroup* group = button->group();
    // Choosing needs no detour, since an exclusive group drops its former choice by itself. Check
    // boxes have no group here and can simply be set.
    if (!group || chosen)
        return button->setChecked(chosen);
    group->setExclusive(false); // an exclusive group does not let go of its choice
    button->setChecked(false);
    group->setExclusive(true);
}

void setValue(QWidget* control, const QString& value)
{
    // Only "1" ticks a button. Every other value unticks it, the empty one included, which lets
    // clear() use the same path for buttons and texts.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        setChosen(button, value == "1");
    else
        setText(control, value);
}

void addIndented(QBoxLayout* lines, LayoutItem item, int depth)
{
    // The indent is the left margin of a layout, so a widget that needs one is wrapped in a row
    // first. Depth 2 gives a margin of 44 pixels.
    if (item.widget && depth == 0)
        return lines->addWidget(item.widget);
    QLayout* line = item.layout ? item.layout : row(item);
    line->setContentsMargins(depth * indent, 0, 0, 0);
    lines->addLayout(line);
}

} // namespace

FindingList::FindingList(Window& window, const ListLayout& layout) : layout_(layout)
{
    QHash<QString, QButtonGroup*> groups;
    for (const Finding& finding : layout.findings) {
        controls_ << makeControl(window, finding);
        if (auto* option = qobject_cast<QRadioButton*>(controls_.last())) {
            // This is a reference into the hash, so the group made for the first option of an
            // array is found again by the next ones. Options of different arrays land in different
            // groups and can be chosen side by side.
            QButtonGroup*& group = groups[arrayOf(option)];
            if (!group)
                group = new QButtonGroup(&window);
            group->addButton(option);
        }
    }
    // This needs a loop of its own: a box looks at the controls below it, which must all have been
    // made.
    for (int position = 0; position < layout.size(); ++position)
        clearOptionsWhenUnticked(position);
}

void FindingList::clearOptionsWhenUnticked(int position)
{
    const auto* box = qobject_cast<QCheckBox*>(controls_[position]);
    QWidgetList options;
    // endOf() bounds the findings that lie under this one, so options at deeper levels are
    // gathered too.
    for (int below = position + 1; below < layout_.endOf(position); ++below) {
        if (layout_.findings[below].kind == Finding::Option)
            options << controls_[below];
    }
    if (!box || options.isEmpty())
        return;
    // The signal is clicked and not toggled: it comes from the user only, so show() can set the
    // controls one by one without setting off a clearing. The list is captured by value because it
    // is local to this method.
    QObject::connect(box, &QCheckBox::clicked, box, [options](bool ticked) {
        if (!ticked)
            clear(options);
    });
}

QWidgetList FindingList::named(const QString& name) const
{
    QWidgetList found = controls_;
    found.removeIf([&](const QWidget* control) { return arrayOf(control) != name; });
    return found;
}

/// A text stands beside the box that it lies under, or else behind its own caption.
FindingList::Line FindingList::lineAt(int position) const
{
    const int next = position + 1;
    if (layout_.findings[position].kind == Finding::Text)
        return {row(labelFor(controls_[position]), controls_[position]), next};
    // A text right under a control is placed on the same line, and the line then ends two
    // positions on, so that the text is not placed a second time.
    if (next < layout_.endOf(position) && layout_.findings[next].kind == Finding::Text)
        return {row(controls_[position], growing(controls_[next])), next + 1};
    return {controls_[position], next};
}

QBoxLayout* FindingList::outline() const
{
    QBoxLayout* lines = column();
    lines->setSpacing(lineSpacing);
    // There is no step in the loop head because a line may hold one position or two; lineAt() says
    // where the next one starts.
    for (int position = 0; position < layout_.size();) {
        const Line line = lineAt(position);
        addIndented(lines, line.item, layout_.findings[position].depth);
        position = line.next;
    }
    return lines;
}

QBoxLayout* FindingList::outlineWithReasons(int columns) const
{
    QBoxLayout* lines = column();
    lines->setSpacing(lineSpacing);
    // Each round takes one finding with all that lies under it and jumps to the first position
    // after them.
    for (int position = 0; position < layout_.size(); position = layout_.endOf(position)) {
        lines->addWidget(controls_[position]);
        std::vector<Line> reasons;
        // The step runs after the body, so there is always a last reason to ask for the next
        // position.
        for (int below = position + 1; below < layout_.endOf(position); below = reasons.back().next)
            reasons.push_back(lineAt(below));
        if (reasons.empty())
            continue;

        auto* grid = new QGridLayout;
        grid->setVerticalSpacing(lineSpacing);
        // Rounds up, so that the columns hold all reasons: 7 reasons in 3 columns take (7 + 2) / 3
        // = 3 rows. They fill downwards, so index 4 lands in column 1, row 1. An empty list has
        // been skipped above, which keeps the divisor `rows` from being 0.
        const int rows = (int(reasons.size()) + columns - 1) / columns;
        for (int index = 0; const auto& [item, next] : reasons) {
            const auto [across, down] = std::div(index++, rows);
            item.widget ? grid->addWidget(item.widget, down, across)
                        : grid->addLayout(item.layout, down, across);
            grid->setColumnStretch(across, 1);
        }
        addIndented(lines, frame({}, "* Reason(s) :", grid), 1);
    }
    return lines;
}

QString FindingList::encoded() const
{
    QStringList values;
    for (const QWidget* control : controls_) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // A button is stored as "1" or "0", which setValue() reads back; a text goes to the layout
        // as it stands.
        values << (button ? QString::number(button->isChecked()) : textOf(control));
    }
    return layout_.encode(values);
}

bool FindingList::show(const QString& stored)
{
    const auto [values, isComplete] = layout_.decode(stored);
    // The values are shown even if the text was not read completely. The caller learns of that
    // only from the result.
    for (int position = 0; position < layout_.size(); ++position)
        setValue(controls_[position], values[position]);
    return isComplete;
}

void FindingList::clear(const QWidgetList& controls)
{
    for (QWidget* control : controls)
        setValue(control, {});
}

} // namespace quenmore
