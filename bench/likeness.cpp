/*
 * Records the visible controls of a window as a flat list of recipes, and times a bare dialog
 * built from them. The constructor walks the widget tree: noteChildren() picks the visible
 * children, note() stores each control with its place and goes on into those that hold others, and
 * copyOf() chooses the recipe for its kind. What a recipe needs is read during that walk, so
 * paint() can run repeatedly after the window is gone. Copies are made in the order of the walk,
 * which decides what is painted over what. summary() describes the same list in words.
 */
#include "likeness.h"

#include "platform/text/error.h"
#include "screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <map>

namespace quenmore {
namespace {

/// The nearest class up the widget's line that is not the product's own.
QString toolkitClass(const QWidget& widget)
{
    const QMetaObject* kind = widget.metaObject();
    // A quenmore:: class derived from QTableView thus comes out as "QTableView". The loop ends
    // because every widget class descends from the toolkit's QWidget.
    while (QByteArray(kind->className()).startsWith("quenmore::"))
        kind = kind->superClass();
    return kind->className();
}

/// The texts of a control's items, such as a picker's entries or a tab widget's tabs.
QStringList textsOf(int count, const std::function<QString(int)>& textOf)
{
    QStringList texts;
    for (int item = 0; item < count; ++item)
        texts << textOf(item);
    return texts;
}

using Maker = std::function<QWidget*(QWidget* dialog)>;

/// How to copy a control of one kind: what every copy takes from its control, whatever its kind, and then
/// what `fill` gives it. All of it is read from the control now, since the window is gone by the time the
/// copy is made.
template <typename Kind>
Maker copier(const QWidget& source, const QRect& place, std::function<void(Kind&)> fill)
{
    const bool enabled = source.isEnabled();
    // Only a font set on the control itself is copied; otherwise the copy inherits its font, as
    // the control did.
    const std::optional<QFont> font =
        source.testAttribute(Qt::WA_SetFont) ? std::optional(source.font()) : std::nullopt;
    std::optional<std::pair<Qt::ScrollBarPolicy, Qt::ScrollBarPolicy>> scrollBars;
    // Filled only for scroll areas. The copy reads it without a check, so a Kind that is a scroll
    // area must be paired with a source that is one.
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(&source))
        scrollBars.emplace(area->horizontalScrollBarPolicy(), area->verticalScrollBarPolicy());
    return [=, fill = std::move(fill)](QWidget* dialog) {
        // The dialog becomes parent and owner, so the copy dies with it. Copies have to be made
        // before the dialog is shown, since a child added later would stay hidden.
        auto* copy = new Kind(dialog);
        // The place is in window coordinates, which fits because every copy is a direct child of
        // the dialog, however deep its control lay.
        copy->setGeometry(place);
        copy->setEnabled(enabled);
        if (font)
            copy->setFont(*font);
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Kind>) {
            copy->setHorizontalScrollBarPolicy(scrollBars->first);
            copy->setVerticalScrollBarPolicy(scrollBars->second);
        }
        fill(*copy);
        return copy;
    };
}

Maker button(const QAbstractButton& source, const QRect& place, const QString& kind)
{
    const QString text = source.text();
    const bool checkable = source.isCheckable(), checked = source.isChecked();
    const QIcon icon = source.icon();
    // Written against the base class, so that one function serves all four button kinds.
    const auto fill = [=](QAbstractButton& copy) {
        copy.setText(text);
        copy.setIcon(icon);
        // Must precede setChecked(), which has no effect on a button that is not checkable.
        copy.setCheckable(checkable);
        copy.setChecked(checked);
    };
    if (kind == "QCheckBox")
        return copier<QCheckBox>(source, place, fill);
    if (kind == "QRadioButton")
        return copier<QRadioButton>(source, place, fill);
    if (kind == "QToolButton")
        return copier<QToolButton>(source, place, fill);
    // Any button that is no QPushButton either makes this cast throw, so an unknown kind stops the
    // measurement.
    const auto& push = dynamic_cast<const QPushButton&>(source);
    const bool autoDefault = push.autoDefault(), isDefault = push.isDefault();
    return copier<QPushButton>(source, place, [=](QPushButton& copy) {
        fill(copy);
        // Set explicitly because a push button inside a QDialog is auto-default unless told
        // otherwise, and that can change how it is drawn.
        copy.setAutoDefault(autoDefault);
        copy.setDefault(isDefault);
    });
}

/// Makes a combo box editable as cheaply as the toolkit allows. setEditable() would build the drop-down at
/// once, and a line edit that comes without a completer gets one: together they cost more than the rest of
/// the box, and a floor that paid for them would hide what the window itself adds.
void giveLineEdit(QComboBox& box)
{
    // One completer serves all boxes. It belongs to qApp, not to an editor, so taking it off an
    // editor does not delete it; the QPointer turns null if the application goes.
    static QPointer<QCompleter> shared;
    if (!shared)
        shared = new QCompleter(qApp);
    auto* editor = new QLineEdit(&box);
    // Has to be in place before setLineEdit(), which would otherwise make a completer. The box
    // drops it again right after, so the copy ends up with none.
    editor->setCompleter(shared);
    box.setLineEdit(editor);
    box.setCompleter(nullptr);
}

/// A table or a list, with the texts of its cells and its header, and its columns as wide as they are.
Maker itemView(const QAbstractItemView& source, const QRect& place, int& rows)
{
    // The view must have a model. Its row count also goes out through `rows`, for the summary.
    const QAbstractItemModel& model = *source.model();
    rows = model.rowCount();
    const int columns = model.columnCount();
    QStringList headers, cells;
    for (int column = 0; column < columns; ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < rows; ++row) {
        // Stored row by row: with 4 columns, the cell at row 2, column 3 is entry 2 * 4 + 3 = 11,
        // which is how fillModel finds it again.
        for (int column = 0; column < columns; ++column)
            cells << model.index(row, column).data().toString();
    }
    const auto fillModel = [=](QAbstractItemView& copy) {
        // setModel() does not take ownership, so the copy is made the model's parent and deletes
        // it.
        auto* texts = new QStandardItemModel(rows, columns, &copy);
        texts->setHorizontalHeaderLabels(headers);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                texts->setItem(row, column, new QStandardItem(cells[row * columns + column]));
        }
        copy.setModel(texts);
    };

    if (qobject_cast<const QListView*>(&source))
        return copier<QListView>(source, place, fillModel);
    // Throws for a view that is neither a list nor a table, such as a tree.
    const auto& table = dynamic_cast<const QTableView&>(source);
    std::vector<int> widths;
    // -1 marks a hidden column, whose own width would read as 0.
    for (int column = 0; column < columns; ++column)
        widths.push_back(table.isColumnHidden(column) ? -1 : table.columnWidth(column));
    const bool across = table.horizontalHeader()->isVisible(), down = table.verticalHeader()->isVisible();
    const int rowHeight = table.verticalHeader()->defaultSectionSize();
    return copier<QTableView>(source, place, [=](QTableView& copy) {
        // The model comes first, because the header has no columns to size or hide until it is
        // there.
        fillModel(copy);
        copy.horizontalHeader()->setVisible(across);
        copy.verticalHeader()->setVisible(down);
        copy.verticalHeader()->setDefaultSectionSize(rowHeight);
        for (int column = 0; column < columns; ++column) {
            if (widths[column] < 0)
                copy.setColumnHidden(column, true);
            else
                copy.setColumnWidth(column, widths[column]);
        }
    });
}

/// How to copy the control, or nothing if it is a plain container that paints nothing of its own.
Maker copyOf(const QWidget& widget, const QString& kind, const QRect& place, int& rows)
{
    // The tests go from the specific to the general: labels, text editors and item views are
    // QFrames too, so the bare frame is considered only at the end.
    if (const auto* source = qobject_cast<const QAbstractButton*>(&widget))
        return button(*source, place, kind);
    if (const auto* source = qobject_cast<const QLabel*>(&widget)) {
        const QString text = source->text();
        const Qt::TextFormat format = source->textFormat();
        const Qt::Alignment alignment = source->alignment();
        const bool wraps = source->wordWrap();
        const int frame = source->frameStyle();
        const QPixmap picture = source->pixmap();
        return copier<QLabel>(widget, place, [=](QLabel& copy) {
            copy.setTextFormat(format);
            copy.setAlignment(alignment);
            copy.setWordWrap(wraps);
            copy.setFrameStyle(frame);
            // A QLabel shows either a text or a picture, and setting one clears the other, so only
            // one is set.
            if (picture.isNull())
                copy.setText(text);
            else
                copy.setPixmap(picture);
        });
    }
    if (const auto* source = qobject_cast<const QLineEdit*>(&widget)) {
        const QString text = source->text();
        const Qt::Alignment alignment = source->alignment();
        return copier<QLineEdit>(widget, place, [=](QLineEdit& copy) {
            copy.setText(text);
            copy.setAlignment(alignment);
        });
    }
    if (const auto* source = qobject_cast<const QComboBox*>(&widget)) {
        const QStringList items = textsOf(source->count(), [&](int item) { return source->itemText(item); });
        const int current = source->currentIndex();
        const bool editable = source->isEditable();
        const QString text = source->currentText();
        return copier<QComboBox>(widget, place, [=](QComboBox& copy) {
            // The line edit must be there before the items, and the edit text comes last: choosing
            // an index overwrites it, and what was typed may match no item.
            if (editable)
                giveLineEdit(copy);
            copy.addItems(items);
            copy.setCurrentIndex(current);
            if (editable)
                copy.setEditText(text);
        });
    }
    if (const auto* source = qobject_cast<const QPlainTextEdit*>(&widget)) {
        const QString text = source->toPlainText();
        return copier<QPlainTextEdit>(widget, place, [=](QPlainTextEdit& copy) { copy.setPlainText(text); });
    }
    if (const auto* source = qobject_cast<const QTextEdit*>(&widget)) {
        const QString html = source->toHtml();
        return copier<QTextEdit>(widget, place, [=](QTextEdit& copy) { copy.setHtml(html); });
    }
    // Catches QDateEdit and QTimeEdit as well, which derive from it. The copy is a plain
    // QDateTimeEdit with the same display format, while the summary still counts the original
    // class.
    if (const auto* source = qobject_cast<const QDateTimeEdit*>(&widget)) {
        const QString format = source->displayFormat();
        const QDateTime value = source->dateTime();
        const bool popup = source->calendarPopup();
        return copier<QDateTimeEdit>(widget, place, [=](QDateTimeEdit& copy) {
            copy.setDisplayFormat(format);
            copy.setDateTime(value);
            copy.setCalendarPopup(popup);
        });
    }
    if (const auto* source = qobject_cast<const QAbstractItemView*>(&widget))
        return itemView(*source, place, rows);
    if (const auto* source = qobject_cast<const QGroupBox*>(&widget)) {
        const QString title = source->title();
        const bool flat = source->isFlat();
        return copier<QGroupBox>(widget, place, [=](QGroupBox& copy) {
            copy.setTitle(title);
            copy.setFlat(flat);
        });
    }
    if (const auto* source = qobject_cast<const QTabWidget*>(&widget)) {
        const QStringList tabs = textsOf(source->count(), [&](int tab) { return source->tabText(tab); });
        const int current = source->currentIndex();
        const bool documentMode = source->documentMode();
        return copier<QTabWidget>(widget, place, [=](QTabWidget& copy) {
            copy.setDocumentMode(documentMode);
            // The pages stay empty. What the current page shows is noted separately and lies over
            // the tab widget as children of the dialog. The tabs must exist before one can be made
            // current.
            for (const QString& tab : tabs)
                copy.addTab(new QWidget, tab);
            copy.setCurrentIndex(current);
        });
    }
    const auto* frame = qobject_cast<const QFrame*>(&widget);
    // The empty Maker tells note() that there is nothing to copy and that it should look inside.
    // `frame` may be null for a QWidget, but a kind of "QFrame" guarantees that it is not.
    if (kind == "QWidget" || (kind == "QFrame" && frame->frameShape() == QFrame::NoFrame))
        return {};
    throw Error(widget.window()->objectName() + " shows a " + kind + " (" + widget.objectName() +
                "), of which its floor has no likeness.");
}

} // namespace

// The window must be showing and laid out, because visibility, places and sizes are taken as they
// stand at this moment.
Likeness::Likeness(const QWidget& window) : size_(window.size())
{
    noteChildren(window, window);
}

void Likeness::noteChildren(const QWidget& window, const QWidget& parent)
{
    // Qt keeps children in stacking order, lowest first, so copies made in this order overlap as
    // their controls do.
    for (const QObject* child : parent.children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        // isVisible() is also false for a child of a hidden parent. Dialogs and popups are windows
        // of their own, even with this one as parent, and are left out.
        if (widget && widget->isVisible() && !widget->isWindow())
            note(window, *widget);
    }
}

void Likeness::note(const QWidget& window, const QWidget& widget)
{
    // A control at (10, 20) in a group box at (5, 30) of the window gets the place (15, 50).
    Control control{toolkitClass(widget), QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size())};
    // Sets control.rows for an item view through the reference; for other kinds it stays -1.
    control.make = copyOf(widget, control.kind, control.place, control.rows);
    if (control.make)
        controls_.push_back(control); // before what it holds, which is painted over it

    // Then what it holds, if another control of the toolkit's would not draw that itself.
    if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget)) {
        noteChildren(window, *view->viewport()); // an editor that lies open over a cell
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(&widget)) {
        if (const QWidget* page = tabs->currentWidget())
            noteChildren(window, *page);
    } else if (!control.make || qobject_cast<const QGroupBox*>(&widget)) {
        // Reached by plain containers and group boxes. Other copied controls end the walk, because
        // their children, such as a combo box's line edit, come with the copy.
        noteChildren(window, widget);
    }
}

double Likeness::paint() const
{
    return whenPainted(
        [&] {
            // Created anew on every call and destroyed when the action ends, so each round pays
            // for all the copies and none carries over.
            QDialog dialog;
            for (const Control& control : controls_)
                control.make(&dialog);
            // There is no layout, so the resize leaves the copies where they were placed.
            dialog.resize(size_);
            dialog.exec();
        },
        [&](QWidget& dialog) {
            // The size can still change when the dialog is shown. Painting another area would make
            // the floor incomparable with its window, so that is an error.
            if (dialog.size() != size_)
                throw Error(QString("The floor dialog is %1x%2, and its window %3x%4.")
                                .arg(dialog.width())
                                .arg(dialog.height())
                                .arg(size_.width())
                                .arg(size_.height()));
        });
}

QString Likeness::summary() const
{
    std::map<QString, std::pair<int, QStringList>> kinds; // each kind's count, and the rows of its tables
    for (const Control& control : controls_) {
        auto& [count, rows] = kinds[control.kind];
        ++count;
        // Zero counts as well, so an empty grid appears as "0 rows"; only controls that are no
        // item view are left out.
        if (control.rows >= 0)
            rows << QString::number(control.rows);
    }
    std::vector<std::pair<QString, std::pair<int, QStringList>>> byCount(kinds.begin(), kinds.end());
    // The map hands over the kinds in alphabetical order, and the stable sort keeps that order
    // among equal counts: 20 QLabel, then 1 QComboBox, then 1 QTableView.
    std::ranges::stable_sort(byCount, std::greater{}, [](const auto& kind) { return kind.second.first; });
    QStringList parts;
    for (const auto& [kind, countAndRows] : byCount) {
        const auto& [count, rows] = countAndRows;
        QString part = QString("%1 %2").arg(count).arg(kind);
        // The singular is used only for a lone table of one row; two tables of 25 rows and 1 row
        // give "(25, 1 rows)".
        if (!rows.isEmpty())
            part += QString(" (%1 %2)").arg(rows.join(", "), rows == QStringList{"1"} ? "row" : "rows");
        parts << part;
    }
    return QString("%1 controls: %2").arg(controls_.size()).arg(parts.join(", "));
}

} // namespace quenmore
