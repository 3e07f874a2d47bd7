/*
 * Shows two pages of labelled lines, each in a grid of its own, and saves both as one numbered
 * list under a single request. The constructor loads the grids before Setup_Exam splits a label of
 * several lines into rows, so that each line can take its own result. Prepare_Entries then walks
 * the grids in array order, which is the reverse of the order of the tabs.
 */
#include "forms/grid/frmSpecificFormat.h"

#include "forms/grid/item_lists.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace quenmore {
namespace {

enum ItemColumn { Label, Result };

constexpr int firstPageMode = 4;

/// Gives each line of the first item's label a row of its own.
void Setup_MultiLineRows(Grid& grid)
{
    // Blank lines are dropped, so the label "A", an empty line and "B" leaves A in row 1 and puts
    // B into a new row 2. A label without text stays as it is.
    QStringList lines = grid.cell(1, Label).replace(crlf, "\n").split('\n');
    lines.removeIf([](const QString& line) { return isBlank(line); });
    if (lines.isEmpty())
        return;
    grid.setCell(1, Label, lines.first());
    for (int line = 1; line < lines.size(); ++line)
        grid.insertRow(line + 1, {lines[line]});
}

void load(Grid& grid, int entryMode)
{
    grid.setColumns({{"Exam", 5000}, {"Result", 4800, true}});
    grid.setItems(savedOrExamItems(entryMode, {"Exam", "Result"}, {"Exam"}));
}

} // namespace

frmSpecificFormat::frmSpecificFormat() : ExamEntryForm("frmSpecificFormat")
{
    // With one mode for both, the first page's lines would be saved over the second's.
    load(*ExamEntry[0], context().intEntryMode == firstPageMode ? 0 : context().intEntryMode);
    load(*ExamEntry[1], firstPageMode);
    Setup_Exam();
    // ExamEntry[1] is the first tab and ExamEntry[0] the second, and the focus order follows the
    // tabs.
    setItemArea(pages("SSTab1", {{"Result Column &1", ExamEntry[1]}, {"Result Column &2", ExamEntry[0]}}),
                {ExamEntry[1], ExamEntry[0]});
}

void frmSpecificFormat::Setup_Exam()
{
    for (Grid* grid : ExamEntry) {
        Setup_MultiLineRows(*grid);
        for (const int row : grid->itemRows()) {
            if (grid->cell(row, Label).contains('\n'))
                grid->resizeRowToContents(row - 1);
        }
    }
}

std::vector<IndividualEntry> frmSpecificFormat::Prepare_Entries() const
{
    std::vector<IndividualEntry> entries;
    for (const Grid* grid : ExamEntry) {
        for (const int row : grid->itemRows()) {
            // The index runs on across both grids, because it is the size of the list before the
            // entry is added. With three rows in ExamEntry[0], the first row of ExamEntry[1] gets
            // index 3 and grid number 2.
            entries.push_back({.key = requestNumber(),
                               .text = grid->cell(row, Result),
                               .label = grid->cell(row, Label),
                               .index = QString::number(entries.size()),
                               .examCode = request().strExamCode,
                               .gridNumber = QString::number(ExamEntry.indexOf(grid) + 1)});
        }
    }
    return entries;
}

void frmSpecificFormat::writeResult(ResultSave& save)
{
    const auto entries = Prepare_Entries();
    if (entries.empty())
        return; // a request without a result must not count as verified
    // All lines belong to one request, so they are written within a single forRequest call.
    save.forRequest(requestNumber(), [&](SaveMode) {
        int done = 0;
        for (const IndividualEntry& entry : entries) {
            showProgress("Saving Result ...", ++done, int(entries.size()));
            save.run(entry.statement(entryHeader()));
        }
    });
}

QStringList frmSpecificFormat::reportParameters() const
{
    return signedReportParameters();
}

/// Replaces what is no number by "0". A point alone is refused.
bool frmSpecificFormat::IsValidNumber(QString& text)
{
    if (text == ".")
        return false;
    if (!parseNumber(text))
        text = "0";
    return true;
}

} // namespace quenmore
