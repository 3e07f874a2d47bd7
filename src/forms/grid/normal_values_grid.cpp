/*
 * Keeps the SI and conventional results of each row converted into one another, and computes the
 * rows that have a formula. A finished entry is noted in unconverted_ and settled at once: first
 * the conversions, then the formulas, which read the SI column. Failures are gathered along the
 * way and thrown together at the end, so one bad row does not stop the others. Work that failed
 * for another reason than size stays noted for the next settle. The notes are kept by row number
 * and hold only for the items now shown.
 */
#include "forms/grid/normal_values_grid.h"

#include "dialogs/search.h"
#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"
#include "shared/conversion.h"
#include "shared/state.h"

#include <QHeaderView>

namespace quenmore {
namespace {

bool isResult(int column)
{
    return column == item::sResult || column == item::CResult;
}

/// Each failure is told once, all of them in one message.
void throwIfAny(QStringList failures)
{
    failures.removeDuplicates();
    if (!failures.isEmpty())
        throw Error(failures.join(crlf));
}

} // namespace

NormalValuesGrid::NormalValuesGrid(QWidget* parent) : grdEntry(parent)
{
    Setup_Grid();
    on.Change = [this] { storeText(); };
    on.RowColChange = [this] { grdEntry_EnterCell(); };
    on.LeaveCell = [this](int row, int column) { fillEmptyPartner(row, column); };
    on.KeyDown = [this](int& KeyCode, int Shift) {
        // Alt is excluded so that Alt+F4 keeps its usual meaning of closing the window.
        if (KeyCode == Qt::Key_F4 && !(Shift & Qt::AltModifier) && !itemRows().empty())
            Search_ExamCode({}, cell(currentRow(), item::ExamCode), cell(currentRow(), item::RequestNum));
    };
    onEntryFinished = [this](int row, int column) {
        if (!isResult(column))
            return;
        // Noted before settling, so that the conversion is still due if settling throws. If both
        // results of a row are changed, the later one wins. A new entry also lifts an earlier
        // refusal, as its value may convert.
        unconverted_[row] = column;
        refusedRows_.erase(row);
        settle();
    };
}

void NormalValuesGrid::Setup_Grid()
{
    const auto centred = [](const QString& header, int width) {
        return Column{.header = header, .width = width, .alignment = Qt::AlignHCenter};
    };
    // The order must agree with item::Column, since every cell is addressed through those numbers.
    setColumns({{"RequestNum", 0},
                {"ExamID", 0},
                {"  Exam", 3400},
                centred("Result", 1800),
                centred("Normal Value", 1500),
                {"Unit", 1400},
                {"Min Value", 0},
                {"Max Value", 0},
                centred("Result", 1800),
                centred("Normal Value", 1500),
                {"Unit", 1400},
                {"Min Value", 0},
                {"Max Value", 0},
                {"Factor"},
                {"FType", 0},
                {"", 0},
                {"Flag", 1400}});
    setFixedCols(2);
    EnableColumn(item::sResult, true);
    for (const int column : {item::sResult, item::sNValue, item::CResult})
        columnformat(column, UpperCase);
    columnformat(item::sUnit, AnyCharacter);
    for (const int column : {item::sResult, item::CResult, item::sUnit})
        columnControl(column, TextOnly);
    setBackColor_TextEntry(0xC5EEFE);
    setForeColor(0);
    showItems({});
}

QWidget* NormalValuesGrid::makeCaptions()
{
    auto* band = new QWidget;
    band->setFixedHeight(fontMetrics().height() + 4);
    const auto addCaption = [&](const QString& text, int first, int last) {
        QLabel* caption = label(text);
        caption->setParent(band);
        caption->setAlignment(Qt::AlignCenter);
        caption->setAutoFillBackground(true);
        caption->setBackgroundRole(QPalette::Midlight);
        // Any resized column can shift a caption, so both are placed anew each time. For a first
        // column at 340 and a last one at 670 that is 140 wide, with a frame of 1, the caption
        // starts at 341 and is 468 wide, which leaves a gap of 2.
        connect(horizontalHeader(), &QHeaderView::sectionResized, caption, [=, this] {
            const int left = columnViewportPosition(first);
            const int right = columnViewportPosition(last) + columnWidth(last);
            caption->setGeometry(frameWidth() + left, 0, right - left - 2, band->height());
        });
    };
    addCaption("SI", item::sResult, item::sUnit);
    addCaption("CONVERSION", item::CResult, item::CUnit);
    return band;
}

void NormalValuesGrid::showItems(const Items& items)
{
    setItems(items);
    // The old notes name rows of the former list, and would convert or skip the wrong items in the
    // new one.
    unconverted_.clear();
    refusedRows_.clear();
    refusedFormulas_.clear();
    setCurrentCell(1, item::sResult);
}

void NormalValuesGrid::setResults(int row, const QString& si, const QString& conventional)
{
    setCell(row, item::sResult, si);
    setCell(row, item::CResult, conventional);
    // Dropping a pending conversion keeps the next settle from overwriting the partner given here.
    // Formulas are only marked as due, so a caller can fill many rows and settle once.
    unconverted_.erase(row);
    refusedRows_.erase(row);
    formulasDue_ = true;
}

void NormalValuesGrid::openColumn(item::Column column)
{
    finishEntry();
    // Set before the cell is entered, because grdEntry_EnterCell closes the normal value column
    // again unless the current row is the one noted here.
    if (column == item::sNValue)
        openNormalValueRow_ = currentRow();
    EnableColumn(column, true);
    setCol(column);
}

void NormalValuesGrid::focusReceived()
{
    setCurrentCell(std::max(1, currentRow()), item::sResult);
}

void NormalValuesGrid::grdEntry_EnterCell()
{
    const int column = currentColumn();
    if (isResult(column)) {
        // Entering one result column closes the other, so only the side being typed into is open.
        EnableColumn(item::sResult, column == item::sResult);
        EnableColumn(item::CResult, column == item::CResult);
    } else if (column == item::sNValue) {
        setBackColor_TextEntry(0xA86324);
    } else {
        setBackColor_TextEntry(0x35933D);
        setForeColor(0x400000);
    }
    // The normal value column stays open only while the cursor is in the opened cell. Row 0 stands
    // for none, as items start at row 1.
    if (column != item::sNValue || currentRow() != openNormalValueRow_) {
        openNormalValueRow_ = 0;
        EnableColumn(item::sNValue, false);
    }
}

void NormalValuesGrid::Search_ExamCode(const QString& Filter, const QString& ExamCode,
                                       const QString& RequestNum)
{
    static const std::pair<item::Column, QString> members[] = {
        {item::sNValue, "sNValue"}, {item::sMin, "sMin"},        {item::sMax, "sMax"}, {item::sUnit, "sUnit"},
        {item::CNValue, "CNValue"}, {item::CMin, "CMin"},        {item::CMax, "CMax"}, {item::CUnit, "CUnit"},
        {item::Factor, "Factor"},   {item::FormType, "FormType"}};

    // Row and source are fixed before the dialog opens. The source is the result that is kept if
    // the factor changes: the conventional one if the cursor is on it, otherwise the SI one.
    const int row = currentRow();
    const int source = currentColumn() == item::CResult ? item::CResult : item::sResult;
    settle();
    const auto chosen = showSearchForm(SearchKind::ExamCode, {Filter, ExamCode, RequestNum});
    if (!chosen || (*chosen)["Code"].text().isEmpty()) {
        showMessage("Invalid Reagent Code!", MessageStyle::Exclamation, "Invalid Code");
        return;
    }

    const QString formerFactor = cell(row, item::Factor);
    for (const auto& [column, member] : members)
        setCell(row, column, (*chosen)[member].text());
    // A result converted by the former factor would be wrong beside the new unit.
    if (cell(row, item::Factor) != formerFactor && parseNumber(cell(row, source))) {
        unconverted_[row] = source;
        refusedRows_.erase(row);
        settle();
    }
}

/// A filled partner is left alone: converting back and forth would let the rounding drift.
void NormalValuesGrid::fillEmptyPartner(int row, int column)
{
    // Rows still due are left to settle, and refused ones would only fail again each time the cell
    // is left.
    if (!isResult(column) || unconverted_.contains(row) || refusedRows_.contains(row) ||
        !parseNumber(cell(row, column)))
        return;
    if (!isBlank(cell(row, column == item::sResult ? item::CResult : item::sResult)))
        return;
    QStringList failures;
    convertRow(row, column, failures);
    // Only a conventional source changes the SI column, which is what the formulas read.
    if (column == item::CResult)
        recalcFormulas(failures);
    throwIfAny(failures);
}

void NormalValuesGrid::settle()
{
    finishEntry();
    QStringList failures;
    // Loops over a copy, because convertRow erases entries from the map and puts failed ones back.
    for (const auto& [row, column] : std::map(unconverted_)) {
        // Set before converting, so the formulas are recomputed even if this row fails.
        formulasDue_ = true;
        convertRow(row, column, failures);
    }
    if (formulasDue_)
        recalcFormulas(failures);
    throwIfAny(failures);
}

/// A value that no double converts stands without a partner, where a stale one would be saved beside it. Any
/// other failure, the database's, leaves the row to be converted again.
void NormalValuesGrid::convertRow(int row, int column, QStringList& failures)
{
    try {
        convertFrom(row, column);
        unconverted_.erase(row);
    } catch (const TooLarge& error) {
        failures << error.what();
        unconverted_.erase(row);
        refusedRows_.insert(row);
        setCell(row, column == item::sResult ? item::CResult : item::sResult, {});
    } catch (const std::exception& error) {
        failures << error.what();
        // Needed for calls from fillEmptyPartner, whose rows are not in the map yet.
        unconverted_[row] = column;
    }
}

/// A number that the factor cannot convert stands alone: the partner that it had belongs to another value.
void NormalValuesGrid::convertFrom(int row, int column)
{
    if (column == item::sResult)
        setCell(row, item::CResult, conventionalFor(row, cell(row, item::sResult)));
    else if (parseNumber(cell(row, column)))
        setCell(row, item::sResult,
                convertBack(cell(row, item::Factor), cell(row, column), cell(row, item::ExamCode))
                    .value_or(QString()));
}

/// Beside a result that is no number a remark can stay, but a number cannot.
QString NormalValuesGrid::conventionalFor(int row, const QString& si) const
{
    if (parseNumber(si))
        return Convert_ByFactor(cell(row, item::Factor), si, cell(row, item::ExamCode));
    const QString shown = cell(row, item::CResult);
    // Beside an SI result of "NEGATIVE", a conventional "99" is cleared but "SEE NOTE" stays.
    return parseNumber(shown) ? QString() : shown;
}

void NormalValuesGrid::Recalc_Formulas()
{
    QStringList failures;
    recalcFormulas(failures);
    throwIfAny(failures);
}

void NormalValuesGrid::recalcFormulas(QStringList& failures)
{
    // Cleared before the loop, so that a failure inside can set it again.
    formulasDue_ = false;
    // Cells are read through the function when asked for, not copied beforehand. A formula can
    // therefore use the result that a row above it received in this same pass.
    const GridTexts texts{rowCount(), [this](int row, int column) { return cell(row, column); }};
    for (const int row : itemRows()) {
        const QString formula = cell(row, item::Formula);
        if (isBlank(formula))
            continue;
        QString result; // none, where it cannot be computed
        try {
            result = Compute_FormulaResults(texts, item::sResult, formula, item::ExamCode, item::Factor);
            refusedFormulas_.erase(row);
        } catch (const TooLarge& error) {
            // The result follows from the grid alone, so the same values are refused only once.
            if (std::exchange(refusedFormulas_[row], QString(error.what())) != error.what())
                failures << error.what();
        }
        if (result == cell(row, item::sResult))
            continue;
        // A blank conventional cell is not filled here; fillEmptyPartner does that when the user
        // leaves the SI cell.
        if (!isBlank(cell(row, item::CResult))) {
            try {
                setCell(row, item::CResult, conventionalFor(row, result));
            } catch (const TooLarge& error) {
                failures << error.what();
                setCell(row, item::CResult, {});
            } catch (const std::exception& error) {
                failures << error.what();
                formulasDue_ = true; // the next pass still finds the row out of date
                continue;
            }
        }
        // Written last: the difference between old and new SI result is what makes the next pass
        // take up a row whose conversion failed.
        setCell(row, item::sResult, result);
    }
}

void NormalValuesGrid::Move_NextRow(int KeyCode)
{
    const QString& format = request().formatCode();
    const bool endsRow = (format == "8" && currentColumn() == item::sResult) ||
                         (format == "7" && currentColumn() == item::sNValue);
    // The last row has index rowCount() - 1 and no successor. With four rows, Enter on row 2 leads
    // to row 3, and on row 3 it does nothing here.
    if (KeyCode == Qt::Key_Return && endsRow && currentRow() < rowCount() - 1)
        moveTo(currentRow() + 1, item::ExamCode);
}

} // namespace quenmore
