#include "platform/ui/layout.h"

namespace quenmore {
namespace {

constexpr int spacing = 6;

void fill(QWidget* container, LayoutItem content)
{
    QLayout* layout = content.layout ? content.layout : column(content);
    layout->setContentsMargins(8, 8, 8, 8);
    container->setLayout(layout);
}

} // namespace

LayoutItem growing(LayoutItem item, int share)
{
    item.share = share;
    return item;
}

QBoxLayout* boxLayout(QBoxLayout::Direction direction, std::initializer_list<LayoutItem> items)
{
    auto* box = new QBoxLayout(direction);
    box->setSpacing(direction == QBoxLayout::LeftToRight ? 2 * spacing : spacing);
    for (const LayoutItem& item : items) {
        if (item.widget)
            box->addWidget(item.widget, item.share);
        else if (item.layout)
            box->addLayout(item.layout, item.share);
        else
            box->addStretch(item.share);
    }
    return box;
}

QLabel* label(const QString& text, const QString& name)
{
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(name);
    return label;
}

QLabel* heading(const QString& text, const QString& name)
{
    QLabel* title = label(text, name);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    return title;
}

QLabel* labelFor(QWidget* control)
{
    QLabel* caption = label(captionOf(control));
    caption->setBuddy(control);
    return caption;
}

QFormLayout* labelledList(const QWidgetList& controls)
{
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(4);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (QWidget* control : controls)
        form->addRow(labelFor(control), control);
    return form;
}

QGroupBox* frame(const QString& name, const QString& caption, LayoutItem content)
{
    auto* box = new QGroupBox(caption);
    identify(box, name, caption);
    fill(box, content);
    return box;
}

QTabWidget* pages(const QString& name, std::initializer_list<Page> pages)
{
    auto* tabs = new QTabWidget;
    tabs->setObjectName(name);
    tabs->setDocumentMode(true); // the pages hold frames, which need no frame around them
    for (const Page& page : pages) {
        auto* sheet = new QWidget;
        fill(sheet, page.content);
        sheet->layout()->setContentsMargins(0, 8, 0, 0);
        tabs->addTab(sheet, page.caption);
    }
    return tabs;
}

} // namespace quenmore
