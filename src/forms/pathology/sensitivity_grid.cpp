/*
 * Lets a user enter a sensitivity code and a zone diameter for four organisms against each
 * antibiotic, and hands the filled cells back for saving. SetupGrid has to run first: it fills the
 * rows and keeps a copy in loaded_, against which later checks compare. Typing is filtered by
 * admitted and shortened by editorChanged, while isRefused judges the finished code for both the
 * single-cell check and the check of the whole grid. Row 0 holds the headings, so antibiotics
 * start at row 1.
 */
#include "forms/pathology/sensitivity_grid.h"

#include "platform/text/strings.h"
#include "platform/ui/focus_order.h"
#include "platform/ui/messages.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace quenmore {
namespace {

constexpr int codeColumn = 1;
constexpr int descriptionColumn = 2;
// One letter and an optional star.
constexpr int longestCode = 2;

/// Each result column has its zone diameters at its right.
bool isResultColumn(int column)
{
    // Results stand in columns 3, 5, 7 and 9, and their zones in 4, 6, 8 and 10.
    return column >= SensitivityGrid::firstResultColumn && column % 2 == 1;
}

} // namespace

SensitivityGrid::SensitivityGrid(QWidget* parent) : Grid(parent)
{
    std::vector<Column> columns{{"", 0}, {"Code", 700}, {"Description", 3800}};
    for (const char* organism : {"1", "2", "3", "4"}) {
        columns.push_back({organism, 700, true, Qt::AlignHCenter});
        columns.push_back({"   ZI", 700, true, Qt::AlignHCenter});
    }
    setColumns(std::move(columns));

    QPalette teal = editor()->palette();
    teal.setColor(QPalette::Base, QColor(0, 192, 192));
    editor()->setPalette(teal);
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { closeEditor(); });
}

void SensitivityGrid::SetupGrid(const Rows& antibiotics)
{
    loaded_.clear();
    for (const Row& antibiotic : antibiotics) {
        QStringList& cells = loaded_.emplace_back(columnCount());
        // Field 0 of the row goes to column 1. A row with fewer fields than the grid has columns
        // leaves the rest empty: two fields fill only the code and the description.
        for (int column = codeColumn; column < columnCount() && column <= antibiotic.size(); ++column)
            cells[column] = antibiotic[column - codeColumn].text();
    }
    setItems(loaded_);
    // A row without an antibiotic code is locked, as a result in it would belong to no antibiotic.
    for (const int row : itemRows())
        setRowLocked(row, isBlank(cell(row, codeColumn)));
    setCurrentCell(1, firstResultColumn);
}

std::vector<SensitivityGrid::Sensitivity> SensitivityGrid::sensitivities() const
{
    std::vector<Sensitivity> filled;
    // Goes organism by organism, and down the rows within each. A zone without a result is left
    // out, and the organism number is read from the heading in row 0.
    for (int column = firstResultColumn; column < columnCount(); column += 2) {
        for (const int row : itemRows()) {
            if (const QString result = cell(row, column); !result.isEmpty())
                filled.push_back({cell(row, codeColumn), result, cell(0, column), cell(row, column + 1)});
        }
    }
    return filled;
}

QString SensitivityGrid::admitted(QString typed) const
{
    // Only result cells are filtered; a zone diameter may hold any text.
    if (isResultColumn(currentColumn()))
        typed.removeIf([](QChar character) { return !QStringView(u"SIR*").contains(character); });
    return typed;
}

void SensitivityGrid::editorChanged(const QString& text)
{
    // "SIR" is cut to "SI", which fits the length but is still refused by isRefused later.
    Grid::editorChanged(isResultColumn(currentColumn()) ? text.left(longestCode) : text);
    // The editor is rewritten only if the cell kept something else, so an accepted text is not set
    // again.
    if (const QString kept = cell(currentRow(), currentColumn()); kept != editor()->text())
        editor()->setText(kept);
    editor()->deselect(); // or the next key would replace a text that was cut
}

bool SensitivityGrid::isRefused(int row, int column) const
{
    if (!isResultColumn(column))
        return false;
    // A code that still equals the loaded one passes even if it is not in the list, so an old
    // result does not block saving. An "SI" that was loaded is accepted, but an "SI" typed over
    // "S" is refused. The row is reduced by one because loaded_ has no heading row.
    const QString code = cell(row, column);
    return code != loaded_.value(row - 1).value(column) &&
           !isOneOf(code.toUpper(), {"", "S", "I", "R", "S*", "I*", "R*"});
}

bool SensitivityGrid::ValidateCellInput()
{
    if (!isRefused(currentRow(), currentColumn()))
        return true;
    showMessage("Invalid entry!", MessageStyle::Information, "Message");
    return false;
}

bool SensitivityGrid::validateAllCells()
{
    for (const int row : itemRows()) {
        for (int column = firstResultColumn; column < columnCount(); column += 2) {
            if (!isRefused(row, column))
                continue;
            // The refused cell has to become the current one before ValidateCellInput is called,
            // since that function checks only the current cell. It then shows the message and
            // returns false.
            focusOn(this);
            setCurrentCell(row, column);
            scrollTo(currentIndex());
            openEditor();
            return ValidateCellInput();
        }
    }
    return true;
}

void SensitivityGrid::FindAntibiotic(const QString& beginning)
{
    const std::vector<int> rows = itemRows();
    // The first description with this beginning wins; if there is none, the current row stays.
    const auto found = std::ranges::find_if(rows, [&](int row) {
        return cell(row, descriptionColumn).startsWith(beginning, Qt::CaseInsensitive);
    });
    setCurrentCell(found == rows.end() ? currentRow() : *found, firstResultColumn);
    scrollTo(currentIndex());
    if (rows.size() > 1)
        selectionModel()->select(currentIndex(), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void SensitivityGrid::enterCurrentRow()
{
    setCurrentCell(currentRow(), firstResultColumn);
    scrollTo(currentIndex());
    setFocus();
}

void SensitivityGrid::cellEntered()
{
    // Keeps the cursor out of the code and description columns, which are not for entry.
    if (currentColumn() < firstResultColumn)
        setCurrentCell(currentRow(), firstResultColumn);
}

bool SensitivityGrid::navigate(QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        moveTo(currentRow() + 1, currentColumn());
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // With Shift or Ctrl the arrow is not handled here, so it does not change the cell.
        if (key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
            return false;
        NextEditableColumn(key.key() == Qt::Key_Right);
        return true;
    case Qt::Key_Escape:
        // A refused code shows the message and keeps the editor open.
        if (isResultColumn(currentColumn()) && ValidateCellInput())
            closeEditor();
        return true;
    default:
        return Grid::navigate(key);
    }
}

/// Past either end of a row lies the start of the next one.
void SensitivityGrid::NextEditableColumn(bool forward)
{
    // With eleven columns, Right from column 10 and Left from column 3 in row 4 both lead to row
    // 5, column 3.
    const int column = currentColumn() + (forward ? 1 : -1);
    if (column >= firstResultColumn && column < columnCount())
        moveTo(currentRow(), column);
    else
        moveTo(currentRow() + 1, firstResultColumn);
}

} // namespace quenmore
