/*
 * Shows, saves and prints results in one of five grid layouts. layoutOf chooses the layout from
 * the request before the constructor body runs, and the steps for setup, loading, saving and
 * printing all branch on layout_. Four layouts hold one exam per row, share their column positions
 * and are saved row by row. The Widal layout has fixed rows of titres, which are loaded from one
 * record and saved together under one request.
 */
#include "forms/grid/frmWithCutOff.h"

#include "forms/grid/individual_entry.h"
#include "forms/grid/item_lists.h"
#include "platform/text/strings.h"

namespace quenmore {
namespace {

/// The columns of every layout but the Widal test's. What the two details are depends on the layout.
enum ItemColumn { Code, Exam, Result, FirstDetail, SecondDetail, RequestNum };

// Widal titres fill columns 1 to 5, from 1:20 to 1:320. Column 0 holds the name of the test.
constexpr int dilutions = 5;
constexpr int widalRemarksPosition = 20; // in the midst of the saved titres

// The legend is what the user reads beside the key, and the text is what the key enters into the
// grid.
struct CommonCode {
    Qt::Key key;
    const char* legend;
    const char* text;
};

constexpr CommonCode commonCodes[] = {{Qt::Key_F2, "Positive", "POSITIVE"},
                                      {Qt::Key_F3, "Negative", "NEGATIVE"},
                                      {Qt::Key_F4, "Reactive", "REACTIVE"},
                                      {Qt::Key_F5, "Non-Reactive", "NON-REACTIVE"}};

Grid::Column entered(const QString& header, int width = 2000)
{
    return {header, width, true, Qt::AlignHCenter};
}

Grid::Column shown(const QString& header, int width = 2000)
{
    return {header, width, false, Qt::AlignHCenter};
}

} // namespace

frmWithCutOff::frmWithCutOff()
    : GridForm({.name = "frmWithCutOff", .viewerTitle = "Laboratory Result", .size = {14400, 7200}})
{
    Setup_Grid();
    // The Widal layout leaves the certificate number out of the header, and Save_Widal passes
    // none.
    QGroupBox* fraMethod = gridHeader(layout_ == Layout::Widal ? QWidgetList() : widgets(txtProfNum));
    // One of the two frames is hidden once the body is set: form type D keeps the legend, and the
    // others keep the header. This goes by the form type, whereas the layout goes by the format
    // code first.
    QGroupBox* fraCommonCodes = setUpCommonCodes();
    setBody(
        column(fraMethod, growing(frame("Frame1", {}, grdEntry)), reagents, remarksRow(), fraCommonCodes));
    (request().strFormType == "D" ? fraMethod : fraCommonCodes)->hide();

    setFocusOrder(txtAccNum, txtProfNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate,
                  dtFinishedTime, txtMethod, grdEntry, txtRemarks, cmdSave, cmdVerify, cmdPrint, cmdExam);
    moveOnWithEnter(txtAccNum, submitted, lra, finished, txtMethod);
}

// The format code is tested before the value type, so code W with value type N still gives the
// Widal layout. A request that meets none of the tests gets CutOff.
frmWithCutOff::Layout frmWithCutOff::layoutOf(const RequestRecord& request)
{
    if (request.formatCode() == "W")
        return Layout::Widal;
    if (request.formatCode() == "D")
        return Layout::ShortForm;
    if (request.strValueType == "N")
        return Layout::MethodColumn;
    return request.strValueType == "A" ? Layout::IndexValue : Layout::CutOff;
}

void frmWithCutOff::Setup_Grid()
{
    const auto itemColumns = [this](Grid::Column result, Grid::Column first, Grid::Column second) {
        // The zero-width column at index 5 carries the request number, which saveRows needs as the
        // key of a row outside a panel.
        grdEntry->setColumns({{"Code", 950}, {"Exam", 3000}, result, first, second, {"", 0}});
    };
    switch (layout_) {
    case Layout::CutOff:
        return itemColumns(entered("Result"), entered("Rate Note"), entered("Cut-Off Value"));
    case Layout::IndexValue:
        return itemColumns(entered("Result"), entered("Rate Note"), entered("Index Value"));
    case Layout::MethodColumn:
        return itemColumns(entered("Result"), shown("Normal Values"), entered("Method"));
    case Layout::ShortForm:
        return itemColumns(entered("Result", 2700), shown("Unit", 1000), {"Remarks", 2500, true});
    case Layout::Widal:
        grdEntry->setColumns({{"WIDAL TEST", 2400},
                              entered("1:20", 1500),
                              entered("1:40", 1500),
                              entered("1:80", 1500),
                              entered("1:160", 1500),
                              entered("1:320", 1500)});
        // Load_WidalResults and Save_Widal go through these rows by position. Changing their order
        // would put saved titres beside the wrong name.
        grdEntry->setItems({{"Typhoid \"O\" Somatic"},
                            {"Typhoid \"H\" Flagellar"},
                            {"PARA \"A\" Somatic"},
                            {"PARA \"A\" Flagellar"},
                            {"PARA \"B\" Somatic"},
                            {"PARA \"B\" Flagellar"}});
    }
}

/// Binds the function keys, which work in every layout and wherever the focus is, and returns their legend.
QGroupBox* frmWithCutOff::setUpCommonCodes()
{
    QBoxLayout* legend = row();
    for (const CommonCode& code : commonCodes) {
        // The handler keeps a reference to the array element, which stays valid because
        // commonCodes is a constant at namespace level and outlives the window.
        previewKey(this, code.key, [this, &code] {
            grdEntry->enterText(code.text);
            return code.key == Qt::Key_F5;
        });
        legend->addLayout(column(label(QKeySequence(code.key).toString()), label(code.legend)));
    }
    return frame("fraCommonCodes", "Common Codes", legend);
}

void frmWithCutOff::Fill_Results()
{
    // The request's method is the default and must be set first, since the Widal and cut-off
    // loaders replace it with the saved one.
    setText(txtMethod, request().strMethod);
    if (layout_ == Layout::Widal)
        Load_WidalResults();
    else if (layout_ == Layout::ShortForm)
        Load_ShortFormResults();
    else
        Load_CutOffResults();
    // Puts the cursor on the first cell to be filled: the 1:20 titre for Widal, the result column
    // otherwise.
    grdEntry->setCurrentCell(1, layout_ == Layout::Widal ? 1 : Result);
}

void frmWithCutOff::Load_CutOffResults()
{
    const Rows saved = cnLab().run(procedure("LABORATORY..Lab_GetResultWithCutOff", requestNumber()));
    if (saved.empty()) {
        grdEntry->setItems(
            examItems(context().intEntryMode, {"ExamId", "Exam", "", "Unit", "DefaultValue", "Lab#"}));
        return;
    }
    // Fields go to columns by position, not by caption: PatientValue to column 2, CutOffValue to
    // column 3 and the field named Result to column 4.
    grdEntry->setItems(
        itemsOf(saved, {"ItemID", "ExamName", "PatientValue", "CutOffValue", "Result", "RequestNum"}));
    // The early return above ensures that there is a last row. Method and certificate number are
    // window-wide, so one row is enough to supply them.
    setText(txtMethod, saved.back()["Method"].text());
    setText(txtProfNum, saved.back()["ProfNum"].text());
}

void frmWithCutOff::Load_ShortFormResults()
{
    grdEntry->setItems(savedOrExamItems(context().intEntryMode,
                                        {"ExamId", "Exam", "Result", "Unit", "Remarks", "RequestNum"},
                                        {"ExamId", "Exam", "", "Unit", "", "Lab#"}));
}

void frmWithCutOff::Load_WidalResults()
{
    // Without a saved record the titres stay blank and the fixed rows are ready for entry.
    const auto saved = cnLab().firstRow(procedure("LABORATORY..lab_getresulthcodes", requestNumber()));
    if (!saved)
        return;
    // The 30 titres lie at positions 1 to 31 of the record, with 20 skipped. Row 4 reads its 1:160
    // titre from position 19 and its 1:320 titre from position 21, and row 6 ends at 31. Without
    // the skip, the remarks would appear as a titre and all later ones would shift by one.
    int position = 1;
    for (const int row : grdEntry->itemRows()) {
        for (int column = 1; column <= dilutions; ++column) {
            if (position == widalRemarksPosition)
                ++position;
            grdEntry->setCell(row, column, (*saved)[position++].text());
        }
    }
    setText(txtMethod, state().header.strResultMethod);
    setText(txtRemarks, (*saved)["Result20"].text());
    submitted->showSaved((*saved)["samplesubmitted"].dateTime());
    lra->showSaved((*saved)["lratime"].dateTime());
}

void frmWithCutOff::writeResult(ResultSave& save)
{
    if (layout_ == Layout::Widal)
        Save_Widal(save);
    else
        saveRows(save);
}

void frmWithCutOff::saveRows(ResultSave& save)
{
    for (const int row : grdEntry->itemRows()) {
        // The rows of a panel share the window's request number, while other rows are saved under
        // the number in their hidden column.
        const QString key = request().isPanel() ? requestNumber() : grdEntry->cell(row, RequestNum);
        save.removeSummary(key);
        save.forRequest(key, [&](SaveMode) {
            if (layout_ == Layout::ShortForm)
                saveShortFormRow(save, key, row);
            else
                saveCutOffRow(save, key, row);
        });
        // Runs once for each row, whereas Save_Widal calls it once for the whole test.
        reagents->postReagents();
    }
}

void frmWithCutOff::saveCutOffRow(ResultSave& save, const QString& key, int row)
{
    const auto cell = [&](int column) { return grdEntry->cell(row, column); };
    // The values are passed without names, so their order alone ties each cell to its parameter.
    save.run(procedure("Laboratory..Lab_SaveWithCutOff", txtAccNum, submittedText(), lraText(), key,
                       cell(Code), request().strFormType, cell(Exam), cell(Result), cell(FirstDetail),
                       cell(SecondDetail), txtRemarks, QString::number(row), txtProfNum, txtMethod,
                       finishedText()));
    // Covers the three columns from Result to SecondDetail, with the window's remarks at the end.
    save.addSummary(key, captionedCells(row, Result, SecondDetail) + "Remarks: " + textOf(txtRemarks));
}

void frmWithCutOff::saveShortFormRow(ResultSave& save, const QString& key, int row)
{
    // In this layout the first detail is the unit and the second the remarks of the row. The index
    // is the grid row itself and starts at 1.
    const IndividualEntry entry{.key = key,
                                .unit = grdEntry->cell(row, FirstDetail),
                                .text = grdEntry->cell(row, Result),
                                .index = QString::number(row),
                                .examCode = grdEntry->cell(row, Code),
                                .rowRemarks = grdEntry->cell(row, SecondDetail)};
    save.run(entry.shortFormStatement(entryHeader()));
    save.addSummary(key, entry.text + ' ' + entry.unit + "Remarks: " + entry.rowRemarks);
}

void frmWithCutOff::Save_Widal(ResultSave& save)
{
    QStringList titres;
    QString summary;
    // Collects the titres row by row, the five dilutions of row 1 first, so the 1:20 titre of row
    // 2 is the sixth of 30. The loader reads them in the same order, and the two loops must change
    // together.
    for (const int row : grdEntry->itemRows()) {
        for (int column = 1; column <= dilutions; ++column)
            titres << grdEntry->cell(row, column);
        summary += grdEntry->cell(row, 0) + ": " + captionedCells(row, 1, dilutions) + crlf;
    }
    save.forRequest(requestNumber(), [&](SaveMode) {
        save.removeSummary(requestNumber());
        save.addSummary(requestNumber(), summary);
        save.run(procedure("Lab_Save_Widal", requestNumber(), submitted, lra, txtAccNum, titres, txtMethod,
                           txtRemarks, txtMethod, finished));
    });
    reagents->postReagents();
}

QString frmWithCutOff::captionedCells(int row, int first, int last) const
{
    QString text;
    // The captions come from header row 0, so renaming a column in Setup_Grid also changes the
    // text of new summaries.
    for (int column = first; column <= last; ++column)
        text += grdEntry->cell(0, column) + '=' + grdEntry->cell(row, column) + "; ";
    return text;
}

void frmWithCutOff::Print_Result()
{
    // CutOff and IndexValue share a report, since they differ only in a caption. The short form
    // alone takes the signed parameters, with the entry mode added at the end.
    switch (layout_) {
    case Layout::CutOff:
    case Layout::IndexValue:
        return showReport("LabPrint_WithCutOff.RPT", reportParameters());
    case Layout::MethodColumn:
        return showReport("LabPrint_WithCutOff_MethodColumn_TNR.RPT", reportParameters());
    case Layout::Widal:
        return showReport("LabPrint_Widal.RPT", reportParameters());
    case Layout::ShortForm:
        return showReport("LabPrint_ShortFormWIthRemark.RPT", signedReportParameters()
                                                                  << QString::number(context().intEntryMode));
    }
}

} // namespace quenmore
