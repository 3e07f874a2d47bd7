/*
 * Builds the form for hormone-receptor and HER-2 assays, in which the boxes are gaps in printed
 * sentences. The constructor makes fifteen boxes in one list, and the two section methods pick
 * theirs from it by place to lay out the two pages. The exam code decides which page can be used,
 * but the boxes of both exist, so showing and saving handle the whole list and need not know the
 * page.
 */
#include "forms/single/frmAssay.h"

#include "platform/text/strings.h"

namespace quenmore {
namespace {

// An exam with this code gets the HER-2 page; any other gets the hormone-receptor page.
constexpr QStringView her2ExamCode = u"464";

/// What F1 to F7 type.
constexpr const char* intensityWords[] = {
    "WEAK", "MODERATE", "STRONG", "WEAKLY POSITIVE", "STRONGLY POSITIVE", "NEGATIVE", "WEAK TO MODERATE"};

// Makes a new label at every call, because a widget can stand in only one place and both pages
// show the legend. The text repeats intensityWords by hand, so a change to one needs the same
// change to the other.
QLabel* legend()
{
    QLabel* keys = label("  F1 = WEAK      F2 = MODERATE      F3 = STRONG      F4 = WEAKLY POSITIVE     "
                         "F5 = STRONGLY POSITIVE      F6 = NEGATIVE      F7 = WEAK TO MODERATE ");
    keys->setWordWrap(true);
    return keys;
}

} // namespace

// The base form's method box is captioned "Prev. Sp No." here, but it still goes into the save as
// txtMethod.
frmAssay::frmAssay()
    : ExamForm({.name = "frmAssay",
                .report = "LabPrint_Assay.RPT",
                .viewerTitle = "Assay Result",
                .size = {11850, 7800},
                .savePrints = true,
                .methodName = "TxtMethod",
                .methodCaption = "Prev. Sp No."},
               FinishedTime::FromSavedHeader)
{
    // The sentences have no captions to show, so these are for screen readers alone.
    txtResult = textBoxes("txtResult",
                          {"Estrogen receptor assay", "Estrogen reaction", "Estrogen share of tumor cells",
                           "Estrogen staining intensity", "Estrogen Allred score",
                           "Progesterone receptor assay", "Progesterone reaction",
                           "Progesterone share of tumor cells", "Progesterone staining intensity",
                           "Progesterone Allred score", "HER-2 result", "HER-2 share of tumor cells",
                           "HER-2 membrane staining", "HER-2 staining intensity", "Score"});
    rtfComments = multiLineBox("rtfComments", "Remarks");

    QGroupBox* hormones =
        frame("fraSub(0)", {},
              column(hormoneReceptorSection("ESTROGEN RECEPTOR ASSAY", 0), stretch,
                     hormoneReceptorSection("PROGESTERONE RECEPTOR ASSAY", 5), stretch, legend()));
    QGroupBox* her2 = frame("fraSub(1)", {}, column(her2Section(), stretch, legend()));
    QTabWidget* SSTab1 = pages("SSTab1", {{"Screen 1", hormones}, {"Screen 2", her2}});
    // This is the index of the page to offer, 0 for the hormone receptors and 1 for HER-2, so 1 -
    // offered is the page to disable.
    const int offered = sameCode(request().strExamCode, her2ExamCode) ? 1 : 0;
    SSTab1->setCurrentIndex(offered);
    SSTab1->setTabEnabled(1 - offered, false);
    setBody(column(headerFrame({{txtAccNum, txtMethod, reported}, {submitted, lra, finished}}),
                   growing(SSTab1), frame("Frame5", "Remarks", rtfComments)));

    // The score is place 14, the last in the list, but stands at the top of the HER-2 page. It
    // therefore takes the focus before places 10 to 13.
    setFocusOrder(txtAccNum, txtMethod, dtSubmitted, txtResult.first(10), txtResult[14],
                  txtResult.sliced(10, 4), dtSubmittedTime, dtFinishedDate, dtFinishedTime, dtReportDate,
                  dtReportTime, dtLRADate, dtLRATime, SSTab1, cmdVerify, cmdPrint, cmdExam, cmdSave,
                  rtfComments);
    moveOnWithEnter(txtResult, lra, submitted, dtFinishedDate);
    requireSampleNumber(dtSubmitted);
    onKey(txtAccNum, Qt::Key_Return, [this] {
        if (moveOn())
            moveOn(); // past the submitted date, which is mostly today's
    });
    typeInUpperCase(rtfComments);
    for (QLineEdit* box : txtResult) {
        // The key starts again at F1 for each box and goes up by one with each word, so the fourth
        // word, "WEAKLY POSITIVE", falls to F4. The order of intensityWords thus decides the keys.
        // Box and word are captured by value because the handlers outlive the loop.
        for (int key = Qt::Key_F1; const char* word : intensityWords)
            onKey(box, Qt::Key(key++), [box, word] { setText(box, word); });
    }
}

// Lays out five boxes in a row of the list, starting at `first`. With 5, box[0] is txtResult[5]
// and box[4] is txtResult[9], the progesterone Allred score. The constructor must have filled
// txtResult before this is called.
QLayout* frmAssay::hormoneReceptorSection(const QString& title, int first) const
{
    const QList<QLineEdit*> box = txtResult.sliced(first, 5);
    return column(row(heading(title), box[0]),
                  row(growing(box[1], 3), label("for estrogen receptors in"), growing(box[2], 2),
                      label("of tumor cells. Nuclear staining")),
                  row(label("intensity of"), box[3], label("with an *Allred score of"), box[4]));
}

// Uses places 10 to 14, which the two hormone sections leave over.
QLayout* frmAssay::her2Section() const
{
    return column(
        heading("HER-2-NEW RECEPTOR ASSAY"), row(label("Score : "), growing(txtResult[14]), stretch, stretch),
        txtResult[10],
        row(txtResult[11], label("of tumor cells show"), txtResult[12], label("membrene staining with")),
        row(growing(txtResult[13]), label("intensity"), stretch, stretch));
}

void frmAssay::showSaved(const Row& saved)
{
    // Place 0 goes with column 1 and place 14 with column 15. The remarks lie apart from these and
    // are read by name.
    showByPosition(saved, 1, widgets(txtResult));
    setText(rtfComments, saved["Result20"].text());
}

Statement frmAssay::examStatement(SaveMode mode) const
{
    // The values are added without names, so their order alone tells the procedure which is which.
    return examProcedure("Laboratory..Lab_Save_Assay", mode).add(txtResult, rtfComments, txtMethod, finished);
}

} // namespace quenmore
