/*
 * Shows a table in which one line edit, laid over the current cell, does the editing in place of
 * the view's own editors. Rows are counted from 1, with row 0 for the headers, while the model's
 * rows begin at 0 with the first item. Typing goes through editorChanged into the model at once
 * and marks the entry unfinished; finishEntry then reports it when the cell or the grid is left.
 * Navigation keys and clicks go through moveTo, which finishes the entry before the current cell
 * changes, so a handler that throws holds the user in the cell.
 */
#include "platform/ui/grid.h"

#include "platform/ui/controls.h"
#include "platform/ui/focus_order.h"
#include "platform/ui/grid_cells.h"
#include "platform/ui/messages.h"
#include "platform/ui/text_entry.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace quenmore {

Grid::Grid(QWidget* parent) : QTableView(parent), cells_(new Cells(this)), editor_(new QLineEdit(viewport()))
{
    cells_->insertItems(0, 1);
    editor_->hide();
    // The default limit of 32767 characters would cut a longer cell text as the editor opens, and
    // the next edit would store the cut text.
    editor_->setMaxLength(std::numeric_limits<int>::max());
    editor_->setFocusPolicy(Qt::ClickFocus);
    editor_->installEventFilter(this);
    // textEdited reports typing but not setText, so filling the editor from the model starts no
    // entry, and enterText has to call editorChanged itself.
    connect(editor_, &QLineEdit::textEdited, this,
            [this](const QString& text) { guarded([&] { editorChanged(text); }); });

    setModel(cells_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 9);
}

int Grid::columnCount() const
{
    return cells_->columnCount();
}

const Grid::Column& Grid::columnSetup(int column) const
{
    return cells_->column(column);
}

void Grid::setColumns(std::vector<Column> columns)
{
    closeEditor();
    cells_->setColumns(std::move(columns));
    fitColumns();
}

void Grid::setColumn(int column, const Column& setup)
{
    cells_->column(column) = setup;
    emit cells_->headerDataChanged(Qt::Horizontal, column, column);
    fitColumns();
    viewport()->update();
}

void Grid::setEditable(int column, bool editable)
{
    if (std::exchange(cells_->column(column).editable, editable) != editable)
        viewport()->update();
}

void Grid::setRowLocked(int row, bool locked)
{
    cells_->item(row).locked = locked;
    viewport()->update();
}

bool Grid::isEditable(int row, int column) const
{
    return cells_->flags(cells_->index(row - 1, column)).testFlag(Qt::ItemIsEditable);
}

int Grid::rowCount() const
{
    return cells_->rowCount() + 1;
}

void Grid::setRowCount(int count)
{
    if (count < 1)
        throw Error("The grid cannot do without its header row.");
    // Going from 3 rows to 5 inserts two items at model row 2; going from 5 to 3 drops the items
    // from model row 2 on.
    if (count > rowCount())
        cells_->insertItems(rowCount() - 1, count - rowCount());
    else if (count < rowCount())
        cells_->dropItemsFrom(count - 1);
}

void Grid::insertRow(int row, const QStringList& cells)
{
    if (row != rowCount())
        cells_->item(row);
    cells_->insertItems(row - 1, 1);
    for (int column = 0; column < std::min(columnCount(), int(cells.size())); ++column)
        setCell(row, column, cells[column]);
}

void Grid::setItems(const QList<QStringList>& items)
{
    // Forgotten first, because dropping the rows may move the current cell, and currentChanged
    // would then report an entry of the old list.
    unfinished_ = QModelIndex();
    closeEditor();
    setRowCount(1);
    for (const QStringList& item : items)
        insertRow(rowCount(), item);
    // An empty list still shows one row, locked and marked so that itemRows leaves it out although
    // rowCount() is 2.
    if (items.isEmpty()) {
        setRowCount(2);
        cells_->item(1).locked = cells_->item(1).placeholder = true;
    }
}

std::vector<int> Grid::itemRows() const
{
    std::vector<int> rows;
    for (int row = 1; row < rowCount(); ++row) {
        if (!cells_->item(row).placeholder)
            rows.push_back(row);
    }
    return rows;
}

QString Grid::cell(int row, int column) const
{
    return row == 0 ? columnSetup(column).header : cells_->cell(row, column).text;
}

void Grid::setCell(int row, int column, const QString& text)
{
    if (row == 0) {
        Column setup = columnSetup(column);
        setup.header = text;
        return setColumn(column, setup);
    }
    if (std::exchange(cells_->cell(row, column).text, text) == text)
        return;
    const QModelIndex index = cells_->index(row - 1, column);
    // While the user types, the editor already holds this text and keeps its cursor; only a text
    // set from elsewhere replaces it and is selected.
    if (index == currentIndex() && editor_->text() != text) {
        editor_->setText(text);
        editor_->selectAll();
    }
    emit cells_->dataChanged(index, index);
}

void Grid::setCellColor(int row, int column, const QColor& background)
{
    cells_->cell(row, column).background = background;
    update(cells_->index(row - 1, column));
}

void Grid::setCurrentCell(int row, int column)
{
    cells_->cell(row, column);
    setCurrentIndex(cells_->index(row - 1, column));
}

void Grid::openEditor()
{
    if (!isEditable(currentRow(), currentColumn()) || isColumnHidden(currentColumn()))
        return closeEditor();
    editor_->setText(cell(currentRow(), currentColumn()));
    editor_->setAlignment(columnSetup(currentColumn()).alignment);
    editor_->setAccessibleName(columnSetup(currentColumn()).header);
    placeEditor(visualRect(currentIndex()));
    editor_->show();
    // navigate takes a fully selected text as not being corrected, so the arrow keys go on moving
    // between cells until something is typed.
    editor_->selectAll();
    editor_->setFocus();
}

void Grid::closeEditor()
{
    // NoFocusReason makes focusInEvent return early; with another reason it would open the editor
    // again.
    if (window()->focusWidget() == editor_) // else Qt would pass the focus on to the next control
        setFocus(Qt::NoFocusReason);
    editor_->hide();
}

void Grid::enterText(const QString& text)
{
    if (!isEditable(currentRow(), currentColumn()))
        return;
    editor_->setText(text);
    editorChanged(text);
    editor_->selectAll();
    finishEntry();
}

void Grid::editorChanged(const QString& text)
{
    if (!currentIndex().isValid())
        return;
    unfinished_ = currentIndex();
    setCell(currentRow(), currentColumn(), text);
    if (onEdited)
        onEdited(currentRow(), currentColumn());
}

void Grid::finishEntry()
{
    // Cleared before the handler runs, so a handler that moves the current cell does not get the
    // same entry twice, and a refused entry is reported again only after another edit.
    const QPersistentModelIndex entry = std::exchange(unfinished_, {});
    if (!entry.isValid() || !onEntryFinished)
        return;
    try {
        onEntryFinished(entry.row() + 1, entry.column());
    } catch (...) {
        // Selected, the refused text gives way to what is typed next, as in a cell just entered.
        if (entry == currentIndex() && editor_->isVisible())
            editor_->selectAll();
        throw;
    }
}

void Grid::moveTo(int row, int column)
{
    if (!mayLeaveCell())
        return;
    // Comes before the move, so that an exception leaves the current cell where it is. The row
    // count below is read afterwards, since the handler may have changed it.
    finishEntry();
    setCurrentCell(std::clamp(row, 1, rowCount() - 1), column);
    scrollTo(currentIndex());
    // Needed although currentChanged opens the editor too: a move to the same cell does not get
    // there.
    openEditor();
}

bool Grid::moveSideways(int step, int first)
{
    for (int column = currentColumn() + step; column >= first && column < columnCount(); column += step) {
        if (!isColumnHidden(column)) {
            moveTo(currentRow(), column);
            return true;
        }
    }
    return false;
}

void Grid::moveToNextEditable()
{
    // The current row is searched from the next column on, the rows below from column 0: if only
    // column 3 is editable, row 2 leads to row 3, column 3.
    for (int row = currentRow(), first = currentColumn() + 1; row < rowCount(); ++row, first = 0) {
        for (int column = first; column < columnCount(); ++column) {
            if (isEditable(row, column) && !isColumnHidden(column))
                return moveTo(row, column);
        }
    }
    // With no editable cell left, moving to the same cell still finishes the entry and selects the
    // text again.
    moveTo(currentRow(), currentColumn());
}

bool Grid::navigate(QKeyEvent& key)
{
    // While a text is being corrected, Left and Right move within it as far as its ends.
    const bool correcting = editor_->isVisible() && editor_->selectedText() != editor_->text();
    const bool selecting = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    // One row stays in sight between pages: 200 pixels with rows of 25 give 8 - 1 = 7.
    const int page = std::max(1, viewport()->height() / verticalHeader()->defaultSectionSize() - 1);

    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveToNextEditable();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        moveTo(currentRow() + (key.key() == Qt::Key_Up ? -1 : 1), currentColumn());
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveTo(currentRow() + (key.key() == Qt::Key_PageUp ? -page : page), currentColumn());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool left = key.key() == Qt::Key_Left;
        if (selecting || (correcting && editor_->cursorPosition() != (left ? 0 : editor_->text().size())))
            return false;
        moveSideways(left ? -1 : 1);
        return true;
    }
    default:
        return false;
    }
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != editor_)
        return QTableView::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        bool taken = true;
        guarded([&] { taken = navigate(*static_cast<QKeyEvent*>(event)); });
        // The editor's event() is called directly, because a key sent through Qt again would come
        // back to this filter.
        if (!taken)
            editor_->event(event);
        event->accept(); // what the editor ignores must not reach the grid as a second key
        return true;
    }
    // A message box or another program taking the focus does not change the window's own focus widget.
    if (event->type() == QEvent::FocusOut && isVisible() && !contains(this, window()->focusWidget())) {
        editor_->hide();
        // Qt moves the focus before it delivers a click, and a window's checks end the entry as they decide
        // whether the click may leave the grid, so that they can refuse it.
        const bool clicked = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        if (!clicked || !dynamic_cast<Window*>(window()))
            guarded([&] { finishEntry(); });
    }
    return false;
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    guarded([&] {
        if (!currentIndex().isValid() || navigate(*event) || event->text().isEmpty())
            return;
        // The first character typed opens the editor and replaces the selected text. If the cell
        // cannot be edited, the editor stays hidden and the key is dropped.
        if (!editor_->isVisible()) {
            scrollTo(currentIndex());
            openEditor();
        }
        if (!editor_->isVisible())
            return;
        if (const auto clipboard = pasteMode(*event))
            typeIn(editor_, QApplication::clipboard()->text(*clipboard)); // through the window's filters
        else
            editor_->event(event);
    });
    event->accept();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    guarded([&] {
        // moveTo has finished the entry by now; this call serves changes that bypass it, such as
        // setCurrentCell. The cell has changed already, so a refusal cannot hold it and only skips
        // cellLeft and cellEntered.
        finishEntry();
        if (previous.isValid())
            cellLeft();
        if (current.isValid())
            cellEntered();
    });
    // Whatever failed above, the editor must never stay behind on another cell.
    if (contains(this, window()->focusWidget()))
        openEditor();
    else
        closeEditor();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event); // past the item view, which would pick the first cell of all
    if (event->reason() == Qt::NoFocusReason || rowCount() < 2 || columnCount() == 0)
        return;
    guarded([&] {
        if (!currentIndex().isValid()) {
            const auto columns = std::views::iota(0, columnCount());
            const auto first =
                std::ranges::find_if(columns, [&](int at) { return columnSetup(at).editable; });
            // Starts in the first row at the first editable column, or at column 0 if there is
            // none.
            setCurrentCell(1, first == columns.end() ? 0 : *first);
        }
        openEditor();
    });
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, since it would change the current cell before moveTo could
    // refuse.
    if (const QModelIndex clicked = indexAt(event->position().toPoint()); clicked.isValid())
        guarded([&] { moveTo(clicked.row() + 1, clicked.column()); });
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void Grid::updateGeometries()
{
    QTableView::updateGeometries();
    // The editor is no part of the view's layout, so it is placed again whenever the cells may
    // have shifted.
    if (!editor_->isHidden())
        placeEditor(visualRect(currentIndex()));
}

/// Shares the width out by the columns' proportions, but never clips a header.
void Grid::fitColumns()
{
    std::vector<int> open;
    for (int column = 0; column < columnCount(); ++column) {
        setColumnHidden(column, columnSetup(column).width == 0);
        if (!isColumnHidden(column))
            open.push_back(column);
    }
    if (!testAttribute(Qt::WA_Resized)) // no layout has given the grid its width yet
        return;

    // The columns that are tightest for their header go first, and the others share what those leave.
    std::vector<int> least(columnCount());
    for (const int column : open)
        least[column] = std::max(48, horizontalHeader()->sectionSizeHint(column));
    std::ranges::stable_sort(open, {},
                             [&](int column) { return double(columnSetup(column).width) / least[column]; });

    int room = viewport()->width();
    int shares = 0;
    for (const int column : open)
        shares += columnSetup(column).width;
    // Each column takes its share of the room still left, so what rounding loses passes to the
    // next. With 400 pixels, widths 100, 100 and 200 and a first header that needs 150, the first
    // gets 150 instead of 100, the second 250 * 100 / 300 = 83 and the third the remaining 167. If
    // the headers need more than there is, the columns keep their least widths and overrun the
    // viewport.
    for (const int column : open) {
        const int width = std::max(least[column], room * columnSetup(column).width / shares);
        setColumnWidth(column, width);
        room -= width;
        shares -= columnSetup(column).width;
    }
}

} // namespace quenmore
