/*
 * Gives the grid windows their common header, remarks box and test for having anything to save.
 * The constructor loads the saved result's information first and fills the boxes from it only if
 * there is one. Afterwards the event filter resizes the remarks box as the focus comes and goes.
 */
#include "forms/grid/grid_form.h"

#include "platform/ui/grid.h"
#include "shared/loaders.h"

#include <QEvent>

#include <algorithm>

namespace quenmore {
namespace {

constexpr int remarksAtRest = pixels(315);
constexpr int remarksInUse = pixels(2000);

ResultForm::Options withGridDefaults(ResultForm::Options options)
{
    // These two settings replace whatever the derived window passed in.
    options.keyPreview = true;
    options.sampleNumberLength = 0;
    return options;
}

} // namespace

GridForm::GridForm(Options options)
    : ResultForm(withGridDefaults(std::move(options))), hasSavedResult(Get_SavedResultInfo())
{
    txtRemarks->document()->setDocumentMargin(2);
    txtRemarks->setFixedHeight(remarksAtRest);
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!hasSavedResult)
        return;

    const SavedResultHeader& header = state().header;
    setText(txtAccNum, header.strAccessionNum);
    setText(txtRemarks, header.strRemarks);
    submitted->showSaved(header.dtSampleSubmitted);
    lra->showSaved(header.dtLRATime);
    finished->showSaved(header.dtResultFinished);
}

QGroupBox* GridForm::gridHeader(const QWidgetList& furtherBoxes, const QString& name)
{
    return headerFrame({widgets(txtAccNum, furtherBoxes, txtMethod), {submitted, lra, finished}}, name);
}

QLayout* GridForm::remarksRow()
{
    QLabel* lblRemarks = labelFor(txtRemarks);
    lblRemarks->setObjectName("lblRemarks");
    lblRemarks->setFixedHeight(remarksAtRest);
    QBoxLayout* remarks = row(lblRemarks, txtRemarks);
    // Keeps the label level with the first line when the box grows.
    remarks->setAlignment(lblRemarks, Qt::AlignTop);
    return remarks;
}

bool GridForm::hasResultToSave() const
{
    // Items count here, not results: a grid whose results are all blank still qualifies.
    return std::ranges::any_of(itemGrids(), [](const Grid* grid) { return !grid->itemRows().empty(); });
}

bool GridForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtRemarks && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Asks for the window's focus widget rather than trusting the event type. When the whole
        // window is deactivated, Qt sends FocusOut but the box remains the focus widget, so it
        // stays tall.
        const bool inUse = focusWidget() == txtRemarks;
        txtRemarks->setFixedHeight(inUse ? remarksInUse : remarksAtRest);
        txtRemarks->setVerticalScrollBarPolicy(inUse ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    }
    return ResultForm::eventFilter(watched, event);
}

} // namespace quenmore
