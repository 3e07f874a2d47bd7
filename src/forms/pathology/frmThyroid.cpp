/*
 * Records a thyroid result in six finding lists and a comment box, spread over three pages. It has
 * no loading step of its own: the constructor arranges the lists and examStatement turns them into
 * a call of the procedure that also saves Pap smears. The places that belong to a Pap smear are
 * sent as nulls.
 */
#include "forms/pathology/frmThyroid.h"

#include "forms/pathology/thyroid_lists.h"

namespace quenmore {

frmThyroid::frmThyroid()
    : CytologyForm("frmThyroid", "LabPrint_Thyroid.RPT"),
      unsatisfactory(*this, {thyroid::unsatisfactory}),
      benign(*this, {thyroid::benign}),
      atypia(*this, {thyroid::atypia}),
      follicular(*this, {thyroid::follicular}),
      suspicious(*this, {thyroid::suspicious}),
      malignant(*this, {thyroid::malignant})
{
    const auto group = [](const FindingList& list) { return list.outlineWithReasons(2); };
    setScreens(
        {},
        {.first = frame({}, "Thyroid Cytopathologic Page 1", column(group(unsatisfactory), group(benign))),
         .second = frame({}, "Thyroid Cytopathologic Page 2",
                         column(group(atypia), group(follicular), group(suspicious))),
         .third = frame({}, "Thyroid Cytopathologic Page 3",
                        column(group(malignant), growing(frame({}, captionOf(TComments), TComments)))),
         .fields = widgets(unsatisfactory.controls(), benign.controls(), atypia.controls(),
                           follicular.controls(), suspicious.controls(), malignant.controls(), TComments)});
    // Tabs count from 0, so this is the fourth.
    sstbPapSmear->setTabEnabled(3, false); // a thyroid result has no vaginal smear and no remarks
}

Statement frmThyroid::examStatement(SaveMode mode) const
{
    // Eight nulls stand for the cytology number, the L.M.P. and the six Pap smear lists. With one
    // more or one fewer, the report date and everything after it would land in the wrong
    // parameter.
    const Values papSmearFindings(8, sqlNull);
    return procedure("Laboratory..Lab_Save_Papsmear", mode, requestNumber(), papSmearFindings, reported,
                     sqlNull, doctors, submitted, lra, unsatisfactory, benign, atypia, follicular, suspicious,
                     malignant, withNonEpithelial(TComments));
}

} // namespace quenmore
