/*
 * Builds the numbered findings of a microscopy window, as list boxes or as text boxes, and reads
 * them back as captions with texts. The order of `findings` ties the steps together: a saved row
 * is shown, the entered findings are collected and the labels are named by position in that list.
 */
#include "forms/microscopy/microscopy_form.h"

#include "forms/microscopy/value_list.h"

namespace quenmore {

MicroscopyForm::MicroscopyForm(const Options& options, FinishedTime finishedTime)
    : ExamForm(options, finishedTime)
{}

void MicroscopyForm::listFindings(const QString& listProcedure, std::initializer_list<ListedFinding> table)
{
    ValueLists lists(listProcedure);
    for (const ListedFinding& finding : table) {
        // The count of boxes made so far is the index of the next one, so each box is appended
        // before the next is named.
        auto* box = make<ValueListBox>(elementName("xCbo", int(findings.size())), finding.caption);
        box->offer(lists.of(finding.category));
        // offer() leaves the box empty, so the initial text has to follow it.
        setText(box, finding.initialText);
        findings << box;
    }
    moveOnWithEnter(txtMethod, findings);
}

void MicroscopyForm::typeFindings(const QStringList& captions)
{
    findings = widgets(textBoxes("txtResult", captions));
    moveOnWithEnter(txtMethod, findings);
}

EnteredFindings MicroscopyForm::enteredFindings() const
{
    EnteredFindings entered;
    for (const QWidget* box : findings)
        entered << EnteredFinding{captionOf(box), textOf(box)};
    return entered;
}

void MicroscopyForm::nameLabels(const QString& array)
{
    for (QLabel* caption : findChildren<QLabel*>()) {
        // A label belongs to a finding through its buddy. Labels with another buddy, or none, keep
        // their names.
        if (const qsizetype index = findings.indexOf(caption->buddy()); index >= 0)
            caption->setObjectName(elementName(array, int(index)));
    }
}

QWidget* MicroscopyForm::panel(const QString& name, QLayout* content)
{
    auto* group = make<QWidget>(name);
    content->setContentsMargins({});
    group->setLayout(content);
    return group;
}

void MicroscopyForm::showSaved(const Row& saved)
{
    showByPosition(saved, 1, findings);
    setText(remarks, saved["Result20"].text());
}

} // namespace quenmore
