/*
 * Shows one exam per grid row, takes the typed results and turns each row into an entry to be
 * saved. hasLimits_ is set before the constructor body runs and decides the columns, the typing
 * filter, the flags and whether a number can be saved as such. Prepare_Entries reads the rows back
 * for writeResult. The LOW and HIGH flags are not part of an entry, but are worked out again at
 * each load.
 */
#include "forms/grid/frmNVExams.h"

#include "forms/grid/item_lists.h"
#include "platform/text/numbers.h"

#include <QRegularExpression>

namespace quenmore {
namespace {

/// Only format code 9 has the columns from `Flag` on. The last column holds the row's request number.
enum ItemColumn { Code, Exam, Result, Flag = 4, Low, High, Unit };

// A value equal to a limit is within the range: with limits 4 and 10, 3.9 gives LOW, 10 gives an
// empty flag and 10.1 gives HIGH. The flag is also empty when one of the three texts is no number,
// so an empty flag does not prove a normal result.
QString Get_RangeFlag(const QString& Value, const QString& Low, const QString& High)
{
    const auto value = parseNumber(Value), low = parseNumber(Low), high = parseNumber(High);
    if (!value || !low || !high)
        return {};
    return *value < *low ? "LOW" : *value > *high ? "HIGH" : "";
}

} // namespace

frmNVExams::frmNVExams() : ExamEntryForm("frmNVExams")
{
    loadItems();
    setItemArea(ExamEntry, {ExamEntry});
    Setup_Exam();

    typeInUpperCase(ExamEntry);
    // Keeps digits, the point and the signs < and >, so that a bound such as <0.5 can be typed
    // while letters are dropped.
    if (hasLimits_ || request().isPanel())
        filterTyping(ExamEntry, [](QString typed) { return typed.remove(QRegularExpression("[^0-9.<>]")); });
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        previewKey(ExamEntry, key, [this] {
            // Row 0 is the header, so the last item is at rowCount() - 1. From there Return and
            // Tab lead to the save button.
            const bool onLastRow = ExamEntry->currentRow() == ExamEntry->rowCount() - 1;
            if (onLastRow)
                cmdSave->setFocus();
            return onLastRow;
        });
    }
}

void frmNVExams::Setup_Exam()
{
    chkFinal->setVisible(request().strFormType == "6");
}

void frmNVExams::loadItems()
{
    // The zero-width last column carries the request number in both layouts, at index 4 here and
    // at index 8 with limits. Prepare_Entries therefore finds it by counting from the end.
    if (!hasLimits_) {
        ExamEntry->setColumns(
            {{"Code", 950}, {"Exam", 3200}, {"Result", 4500, true}, {"Unit", 1200}, {"", 0}});
        ExamEntry->setItems(savedOrExamItems(context().intEntryMode,
                                             {"ExamId", "Exam", "Result", "Unit", "RequestNum"},
                                             {"ExamId", "Exam", "", "Unit", "Lab#"}));
        return;
    }
    ExamEntry->setColumns({{"Code", 950},
                           {"Exam", 3200},
                           {"Result", 1800, true},
                           {"", 0},
                           {"Flag", 900},
                           {"Low", 900},
                           {"High", 900},
                           {"Unit", 1200},
                           {"", 0}});
    ExamEntry->setItems(
        itemsOf(cnLab().run(procedure("LABORATORY..Quenmore_GetRangeItems", requestNumber())),
                {"ExamId", "Exam", "Result", "", "", "LowLimit", "HighLimit", "Unit", "RequestNum"}));
    // Flags are computed for the loaded rows and again whenever an entry is finished. This must
    // stay within the layout with limits, because column 4 of the other one holds the request
    // number, which a flag would overwrite.
    for (const int row : ExamEntry->itemRows())
        flagResult(row);
    ExamEntry->onEntryFinished = [this](int row, int) { flagResult(row); };
}

void frmNVExams::flagResult(int row)
{
    const QString flag =
        Get_RangeFlag(ExamEntry->cell(row, Result), ExamEntry->cell(row, Low), ExamEntry->cell(row, High));
    ExamEntry->setCell(row, Flag, flag);
    // An empty flag sets the cell back to white, so a corrected result loses its highlight.
    ExamEntry->setCellColor(row, Result, flag.isEmpty() ? QColor(Qt::white) : QColor(255, 255, 192));
}

std::vector<IndividualEntry> frmNVExams::Prepare_Entries() const
{
    // The row count includes the header, so more than 2 means at least two items. A panel or a
    // single item is saved under the window's own request number.
    const bool rowsHaveOwnRequests = !request().isPanel() && ExamEntry->rowCount() > 2;
    std::vector<IndividualEntry> entries;
    for (const int row : ExamEntry->itemRows()) {
        const auto cell = [&](int column) { return ExamEntry->cell(row, column); };
        // Panel rows are indexed from 0, so grid row 1 gets "0". Outside a panel the index stays
        // empty.
        IndividualEntry entry{.key =
                                  rowsHaveOwnRequests ? cell(ExamEntry->columnCount() - 1) : requestNumber(),
                              .index = request().isPanel() ? QString::number(row - 1) : QString(),
                              .examCode = cell(Code)};
        if (hasLimits_) {
            // A limit that is blank or no number is saved as 0.
            entry.low = numberText(parseNumber(cell(Low)).value_or(0));
            entry.high = numberText(parseNumber(cell(High)).value_or(0));
            entry.unit = cell(Unit);
        }
        // Fills either the number or the text, never both. With limits, a result that does not
        // parse is still kept, as text.
        if (const auto number = parseNumber(cell(Result)); number && hasLimits_)
            entry.number = numberText(*number);
        else
            entry.text = cell(Result);
        entries.push_back(entry);
    }
    return entries;
}

void frmNVExams::writeResult(ResultSave& save)
{
    const auto entries = Prepare_Entries();
    const EntryHeader header = entryHeader();
    // Where exams of one order share the grid, each row is summarised under its own request. Every old
    // summary goes before the first line.
    for (const IndividualEntry& entry : entries)
        save.removeSummary(entry.key);
    if (!hasLimits_) {
        for (const IndividualEntry& entry : entries)
            save.addSummary(entry.key, entry.text + "; Remarks: " + header.remarks);
    }
    // The counter serves as progress and as grid row for the exam's name. That holds because
    // Prepare_Entries gives one entry per item row, in grid order; skipping a row there would
    // shift the names.
    int row = 0;
    for (const IndividualEntry& entry : entries) {
        ++row;
        showProgress("Saving " + ExamEntry->cell(row, Exam) + "...", row, int(entries.size()));
        save.forRequest(entry.key, [&](SaveMode) { save.run(entry.statement(header)); });
    }
}

bool frmNVExams::Save_ToLogbook()
try {
    const bool newBatch = !context().blnEditMode;
    const int batch =
        newBatch
            ? int(cnLab().firstRow(query("select BatchNum from LABORATORY..tbLabSlip")).value()[0].number()) +
                  1
            : 0;
    Values logbook = logbookValues();
    logbook.insert(logbook.end(), {QString(), batch, context().intEntryMode});
    ResultSave save(mVerify, logbook);
    if (newBatch)
        save.run(query("update LABORATORY..tbLabSlip set BatchNum = ?", batch));
    for (const IndividualEntry& entry : Prepare_Entries())
        save.forRequest(entry.key, [&](SaveMode) { save.run(entry.statement(entryHeader())); });
    save.commit();
    return true;
} catch (const std::exception& error) {
    showSaveFailure(error.what());
    return false;
}

} // namespace quenmore
