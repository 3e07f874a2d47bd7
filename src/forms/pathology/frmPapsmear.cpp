/*
 * Edits a Pap smear as lists of findings, each saved as one text with a fixed position for every
 * control. The constructor lays out the lists, keeps the separator out of typed text and links the
 * adequacy options to their reasons. Fill_Results loads the plain fields and leaves the lists to
 * showLists, which warns when a stored list cannot be read in full. examStatement sends the same
 * lists back for saving.
 */
#include "forms/pathology/frmPapsmear.h"

#include "forms/pathology/papsmear_lists.h"
#include "platform/ui/focus_order.h"

namespace quenmore {
namespace {

// The box must be some kind of button, because the result of the cast is used without a test for
// null.
bool isTicked(const QWidget* box)
{
    return qobject_cast<const QAbstractButton*>(box)->isChecked();
}

} // namespace

frmPapsmear::frmPapsmear()
    : CytologyForm("frmPapsmear", "LabPrint_Papsmear.RPT"),
      specimen(*this, {papsmear::specimen}),
      adequacy(*this, {papsmear::adequacy, true}),
      generalCategory(*this, {papsmear::generalCategory}),
      squamous(*this, {papsmear::squamous}),
      glandular(*this, {papsmear::glandular})
{
    const auto atTop = [](const FindingList& list) { return column(list.outline(), stretch); };
    // Holds the controls of the five lists declared by this form, in screen order; the vaginal
    // list is added separately where it is needed below.
    const QWidgetList findings = widgets(specimen.controls(), adequacy.controls(), generalCategory.controls(),
                                         squamous.controls(), glandular.controls());
    setScreens({txtLMP},
               {.first = row(frame({}, "Specimen", atTop(specimen)),
                             growing(frame({}, "Specimen Adequacy", adequacy.outlineWithReasons(3)))),
                .second = frame("fraB", "General Categorization", generalCategory.outline()),
                .third = row(growing(frame({}, "SQUAMOUS ABNORMALITIES (SQUAMOUS CELLS)", atTop(squamous))),
                             growing(frame({}, "GLANDULAR CELL ABNORMALITIES", atTop(glandular)))),
                .fields = findings});

    // The lists have no escape for their separator, and one inside a text would shift every later finding.
    for (QWidget* control : findings + vaginal.controls()) {
        // One character replaces one character, so typing "a|b" gives "a/b" and the length stays
        // the same. Boxes and options hold no typed text and are passed over.
        if (qobject_cast<QLineEdit*>(control))
            filterTyping(control, [](QString typed) { return typed.replace('|', '/'); });
    }
    followAdequacy();
}

/// Choosing an adequacy clears the reasons that do not belong to it, and a reason for an unsatisfactory
/// specimen lets Enter skip to the categories.
void frmPapsmear::followAdequacy()
{
    const QWidgetList chkUnsatisfactory = adequacy.named("chkUnsatisfactory");
    const QWidgetList txtSAUnsatisfactory = adequacy.named("txtSAUnsatisfactory");
    const QWidgetList txtSAOthers = adequacy.named("txtSAOthers");
    // Entry n belongs to optCondition(n), so there must be one for each of the four options.
    // Options 0 and 1 clear both texts, 2 clears the reasons of 3, and 3 clears those of 2. Ticks
    // left behind by 0 or 1 do not reach the stored text, since ListLayout::encode turns a Reason
    // without its option into "0"; it does not do so for a Text.
    const QWidgetList clearedBy[] = {txtSAOthers + txtSAUnsatisfactory, txtSAOthers + txtSAUnsatisfactory,
                                     chkUnsatisfactory + txtSAUnsatisfactory,
                                     adequacy.named("chkRejected") + txtSAOthers};
    for (int index = 0; QWidget * option : adequacy.named("optCondition")) {
        // index++ runs while the lambda is created, so each option keeps its own copy of its
        // entry.
        connect(qobject_cast<QAbstractButton*>(option), &QAbstractButton::toggled, this,
                [cleared = clearedBy[index++]](bool chosen) {
                    // toggled also fires for the option that is being switched off, which must
                    // clear nothing.
                    if (chosen)
                        FindingList::clear(cleared);
                });
    }

    for (QWidget* reason : chkUnsatisfactory) {
        // One ticked reason is enough, even if the box that has the focus is not ticked itself.
        onKey(reason, Qt::Key_Return, [this, chkUnsatisfactory] {
            if (std::ranges::any_of(chkUnsatisfactory, isTicked))
                focusOn(generalCategory.controls().first());
        });
    }
}

void frmPapsmear::Fill_Results()
{
    const auto saved = cnLab().firstRow(procedure("LABORATORY..Lab_GetResultPapsmear", requestNumber()));
    // For a new result both sample times start at the request date, or at openedAt if the request
    // has none.
    if (!saved) {
        submitted->preset(request().dtRequestDate.value_or(openedAt));
        lra->preset(request().dtRequestDate.value_or(openedAt));
        return;
    }

    const Row& result = *saved;
    setText(txtCytology, result["CytologyNum"].text());
    setText(txtLMP, result["LMP"].text());
    reported->showSaved(result["ResultDate"].dateTime());
    submitted->showSaved(result["samplesubmitted"].dateTime());
    lra->showSaved(result["lratime"].dateTime());
    // Counterpart of withNonEpithelial in examStatement; the two have to be changed together.
    showWithNonEpithelial(txtRemarks, result["Remarks"].text());
    showLists(result);
}

void frmPapsmear::showLists(const Row& saved)
{
    const std::pair<const char*, FindingList*> columns[] = {
        {"Specimen", &specimen}, {"SpAdequacy", &adequacy}, {"Generalcategory", &generalCategory},
        {"Squamous", &squamous}, {"Glandular", &glandular}, {"Vaginal", &vaginal}};

    bool isComplete = true;
    for (const auto& [name, list] : columns) {
        const QString stored = saved[name].text();
        showsSavedResult |= !stored.isEmpty(); // a thyroid result comes back with none of the lists
        // &= does not short-circuit, so the remaining lists are still shown after one has failed.
        isComplete &= list->show(stored);
    }
    if (showsSavedResult && !isComplete)
        showMessage("The saved findings are incomplete. Check them before saving.",
                    MessageStyle::Exclamation);
}

Statement frmPapsmear::examStatement(SaveMode mode) const
{
    // frmThyroid calls the same procedure and fills the eight places from txtCytology to vaginal
    // with nulls, so a change to this order has to be made there as well.
    return procedure("Laboratory..Lab_Save_Papsmear", mode, requestNumber(), txtCytology, txtLMP, specimen,
                     adequacy, generalCategory, squamous, glandular, vaginal, reported,
                     withNonEpithelial(txtRemarks), doctors, submitted, lra);
}

} // namespace quenmore
