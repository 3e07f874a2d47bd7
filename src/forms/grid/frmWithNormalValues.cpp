/*
 * Runs a window of exams with normal values, whose results are typed in or taken from an analyser.
 * Fill_Results shows saved or new items and records what was already there. The first time the
 * window is shown, Form_Activate is queued and loads the instrument's results if the context names
 * both a sample and an instrument. Function keys open grid columns and work the download panel.
 */
#include "forms/grid/frmWithNormalValues.h"

#include "forms/grid/reagent_panel.h"
#include "platform/text/strings.h"

namespace quenmore {

frmWithNormalValues::frmWithNormalValues()
    : GridForm({.name = "frmWithNormalValues",
                .report = "LabPrint_With_NormalValues.RPT",
                .viewerTitle = "Laboratory Result",
                .size = {15600, 8700}})
{
    fraTabular = makeReportChooser();
    QPushButton* cmdPrintTabular =
        button("cmdPrintTabular", "Print Tabular Format", [this] { Print_Result(); });
    QPushButton* cmdLISDownload =
        button("cmdLISDownload", "&Download Result [ F5 ]", [this] { pctLIS->toggle(); });
    cmdPrintTabular->setToolTip("For Clerk");

    QBoxLayout* items = column(grid->makeCaptions(), growing(grid));
    items->setSpacing(1);
    setBody(column(gridHeader(), fraTabular, growing(items), pctLIS, new MachineReagentPanel(*this),
                   remarksRow(),
                   row(label("F5 = Download Result from Machine"), stretch, label("F7 = Change Normal Value"),
                       stretch, label("F8 = Enter Conventional Result"))),
            {cmdPrintTabular, cmdLISDownload});

    setFocusOrder(grid, pctLIS->focusOrder(), txtAccNum, txtMethod, txtRemarks, dtSubmitted, dtSubmittedTime,
                  dtLRADate, dtLRATime, dtFinishedDate, dtFinishedTime, cmdVerify, cmdPrint, cmdSave,
                  cmdPrintTabular, cmdLISDownload, cmdExam, cmdTabular, cmdRegular, Image3);
    moveOnWithEnter(txtAccNum, submitted, lra, finished);
    onKey(txtMethod, Qt::Key_Return, [this] { grid->setFocus(); });
    // Both lead to the panel as their buttons' access keys do, so that an entry refused in the grid keeps the
    // focus.
    onKey(this, Qt::Key_F5, [this, cmdLISDownload] {
        if (mayGoTo(cmdLISDownload))
            pctLIS->toggle();
    });
    onKey(this, Qt::Key_F6, [this] {
        // F6 does nothing while the panel is hidden, and an entry that the grid refuses also stops
        // it.
        if (pctLIS->isVisible() && mayGoTo(pctLIS))
            pctLIS->changeSample();
    });
    onKey(this, Qt::Key_F7, [this] { grid->openColumn(item::sNValue); });
    onKey(this, Qt::Key_F8, [this] { grid->openColumn(item::CResult); });
    onKey(this, Qt::Key_F9, [this] { grid->openColumn(item::sUnit); });
}

void frmWithNormalValues::Fill_Results()
{
    const Items saved = savedItems();
    // New items are fetched only when nothing has been saved.
    grid->showItems(saved.isEmpty() ? newItems() : saved);
    if (!saved.isEmpty())
        setText(txtMethod, state().header.strResultMethod);
    // Notes each pair of request number and exam code that already has a result. A saved row with
    // a blank result is left out.
    for (const QStringList& cells : saved) {
        if (!isBlank(cells[item::sResult]))
            savedResults_.emplace(cells[item::RequestNum], codeKey(cells[item::ExamCode]));
    }
    // Must come last: a snapshot taken before the grid and the method are filled would lack the
    // loaded values.
    savedEntries_ = entries();
}

void frmWithNormalValues::showEvent(QShowEvent* event)
{
    GridForm::showEvent(event);
    // std::exchange sets the flag and returns its old value, so the block runs at the first
    // showing and is skipped when the window is shown again.
    if (!std::exchange(activated_, true)) // queued, so that a failure is shown over the open window
        QMetaObject::invokeMethod(
            this, [this] { guarded([&] { Form_Activate(); }); }, Qt::QueuedConnection);
}

void frmWithNormalValues::Form_Activate()
{
    if (context().CurrentSampleNum().isEmpty() || context().CurrentInstrument().isEmpty())
        return;
    // The number must be in the box first, because LoadInstrumentResult reads the sample from
    // there.
    setText(txtAccNum, context().CurrentSampleNum());
    LoadInstrumentResult(context().CurrentInstrument());
}

void frmWithNormalValues::LoadInstrumentResult(const QString& Instrument)
{
    const Items items = analyserItems(txtAccNum->text().trimmed(), Instrument);
    // When the analyser has nothing for the sample, the grid keeps the items it shows.
    if (items.isEmpty())
        return;
    grid->showItems(items);
    // Runs after showItems, so that the formulas work on the new rows and not on those just
    // replaced.
    grid->Recalc_Formulas();
    moveOn();
}

// Lists the window's texts in a fixed order: six from the fields, then the cells from RequestNum
// to FormType of each item row. Two such lists can be compared place by place, and an added row
// makes the list longer.
QStringList frmWithNormalValues::entries() const
{
    QStringList texts{txtAccNum->text(), txtMethod->text(), textOf(txtRemarks),
                      submittedText(),   lraText(),         finishedText()};
    for (const int row : grid->itemRows()) {
        for (int column = item::RequestNum; column <= item::FormType; ++column)
            texts << grid->cell(row, column);
    }
    return texts;
}

} // namespace quenmore
