#include "forms/microscopy/value_list.h"

#include "platform/text/error.h"
#include "platform/text/strings.h"
#include "shared/state.h"

#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

namespace quenmore {
namespace {

/// A combo box builds a completer for a line edit that comes without one, and that costs more than the rest
/// of the box. These boxes complete nothing, so their line edits come with this one and drop it at once.
QCompleter* borrowedCompleter()
{
    static QPointer<QCompleter> shared;
    if (!shared)
        shared = new QCompleter(qApp);
    return shared;
}

} // namespace

ValueListBox::ValueListBox(QWidget* parent) : QComboBox(parent)
{
    // Unlike setEditable(), this leaves the costly drop-down unbuilt until it is opened.
    auto* editor = new QLineEdit(this);
    editor->setCompleter(borrowedCompleter());
    setLineEdit(editor);
    editor->setMaxLength(std::numeric_limits<int>::max());
    setCompleter(nullptr); // it would turn a typed "1" into "1-2"
    setInsertPolicy(NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);

    // The arrow keys and the drop-down start from the value that is shown.
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (const int listed = findText(text); listed >= 0)
            setCurrentIndex(listed);
    });
}

void ValueListBox::offer(const QStringList& values)
{
    addItems(values);
    setCurrentIndex(-1);
}

QSize ValueListBox::sizeHint() const
{
    // Qt would measure every listed value, and changing its size policy would build the drop-down.
    return {140, fontMetrics().height() + 8};
}

void ValueListBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

ValueLists::ValueLists(QString procedureName) : procedureName_(std::move(procedureName))
{
    const LogOn logOn = sharedLogOn(laboratoryCatalog);
    connection_ = openConnectionTo(logOn.toConnectionString(), cnLab().openedFile());
    if (!connection_)
        throw Error(
            QString("The window is not opened, because its value lists would be read from the database "
                    "file %1, which %2.")
                .arg(excerpt(embeddedPath(logOn.server)), whereTheNameLeads(embeddedPath(logOn.server))));
}

QStringList ValueLists::of(const Value& category)
{
    for (const auto& [known, values] : fetched_) {
        if (known == category)
            return values;
    }
    QStringList values;
    for (const QString mode : {"0", "1"}) { // the usual finding heads the list; then come all
        for (const Row& row : connection_->run(procedure(procedureName_, mode, category)))
            values << row[0].text();
    }
    values.removeDuplicates();
    fetched_.emplace_back(category, values);
    return values;
}

} // namespace quenmore
