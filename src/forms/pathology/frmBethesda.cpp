/*
 * Offers the entry windows for cytology and histopathology as radio buttons and opens the chosen
 * one. The table `formats` drives it: the constructor makes one button per row, and useFormat()
 * takes the index of the checked button back to the row.
 */
#include "forms/pathology/frmBethesda.h"

#include "forms/pathology/frmHistopath.h"
#include "forms/pathology/frmPapsmear.h"
#include "forms/pathology/frmThyroid.h"

namespace quenmore {
namespace {

// Gives each window type a plain function of the same signature, so that the table can hold it.
// The window is a temporary that lives until enterResult() returns.
template <typename Form>
void enterIn()
{
    constexpr int top = 2704; // twips, which leaves the host's patient details in view
    Form().enterResult(top, 0);
}

constexpr struct Format {
    const char* caption;
    const char* valueType;
    void (*enter)();
} formats[] = {
    {"Bethesda Form Format", "P", enterIn<frmPapsmear>},
    {"Bethesda Form Format (Thyroid)", "T", enterIn<frmThyroid>},
    {"Histopath Form Format", "H", enterIn<frmHistopath>},
};

} // namespace

frmBethesda::frmBethesda() : EntryWindow("frmBethesda")
{
    setWindowTitle("Paps Smear Form Choices");
    QLabel* lblHeader = heading("Paps Smear/Thyroid Cytology Result Entry", "lblHeader(0)");
    QPushButton* cmdUse = button("cmdUse", "&Use Form Format", [this] { useFormat(); });

    QBoxLayout* choices = column();
    for (const Format& format : formats) {
        auto* option = make<QRadioButton>(elementName("optChoice", int(optChoice.size())), format.caption);
        option->setText(format.caption);
        choices->addWidget(option);
        continueAt(option, cmdUse); // the arrows choose
        optChoice << option;
    }
    setLayout(column(lblHeader, frame("fraChoose", {}, choices), row(stretch, cmdUse)));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // One option is checked from the start, and radio buttons cannot all be unticked by a click.
    // useFormat() needs this, as its index would otherwise lie past the table.
    optChoice.first()->setChecked(true);
    setFocusOrder(optChoice, cmdUse);
}

void frmBethesda::useFormat()
{
    const Format& format =
        formats[std::ranges::find_if(optChoice, &QRadioButton::isChecked) - optChoice.begin()];
    // The type is recorded before the window is made, so the request already carries it while the
    // window is in use.
    state().request.strValueType = format.valueType;
    format.enter();
    accept();
}

} // namespace quenmore
