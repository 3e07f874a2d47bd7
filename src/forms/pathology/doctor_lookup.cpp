/*
 * Runs the reader, physician and resident boxes of a pathology result. Enter in a code box or a
 * click on its button leads through DoctorLookup to DoctorBoxes::lookUp(), which fills in code and
 * name together from the search window. For the physician and the resident, the code "0" opens the
 * name for typing instead. The codes and the physician's name are later read straight from the
 * boxes by appendTo().
 */
#include "forms/pathology/doctor_lookup.h"

#include "dialogs/search.h"
#include "platform/ui/focus_order.h"
#include "shared/state.h"

namespace quenmore {

// Members are initialised in the order of their declaration, so `box` can lay out the three
// controls that come before it.
DoctorBoxes::DoctorBoxes(Window& window, const Setup& setup, std::function<void()> onEnter,
                         std::function<void()> onSearch)
    : code(window.textBox(setup.codeName, setup.caption)),
      search(window.button(setup.buttonName, "...", std::move(onSearch))),
      name(window.textBox(setup.nameName, setup.caption)),
      box(frame({}, setup.caption, row(code, search, growing(name))))
{
    box->layout()->setSpacing(4);
    code->setFixedWidth(60);
    search->setFixedWidth(28);
    name->setMinimumWidth(160);
    // The name stays out of the tab order and takes no typing until offerFreeText() opens it.
    name->setEnabled(false);
    name->setReadOnly(true);
    // The name is there to be read, so it is not greyed out.
    QPalette colors = name->palette();
    colors.setBrush(QPalette::Disabled, QPalette::Text, colors.brush(QPalette::Active, QPalette::Text));
    name->setPalette(colors);

    setText(code, setup.code);
    // A name without a code is not shown, because nothing would tell whose it is.
    if (!setup.code.isEmpty())
        setText(name, setup.name);

    window.onKey(code, Qt::Key_Return, std::move(onEnter));
    // One doctor's name must never be saved or printed with another's code.
    QObject::connect(code, &QLineEdit::textEdited, name, &QLineEdit::clear);
}

bool DoctorBoxes::lookUp(const QString& wanted)
{
    const auto doctor = showSearchForm(SearchKind::Doctor, {wanted, "A"});
    // A search that ends without a choice and a row without an ID count alike as no doctor. Both
    // boxes then keep what they held.
    if (!doctor || (*doctor)["DoctorID"].text().isEmpty()) {
        showMessage("Invalid Doctor!", MessageStyle::Exclamation, "Invalid Code");
        return false;
    }
    // The code is set from the row and not from what was typed, so it fits the name. Only typing
    // emits textEdited, so setting the code does not clear the name.
    setText(code, (*doctor)["DoctorID"].text());
    setText(name, (*doctor)["Doctor"].text());
    return true;
}

bool DoctorBoxes::offerFreeText()
{
    // The match is exact: "00" goes to the search like every other code.
    if (code->text() != "0")
        return false;
    name->setEnabled(true);
    name->setReadOnly(false);
    focusOn(name);
    return true;
}

// The callbacks reach the boxes and `window_` through `this`. They may be made before those
// members exist because they run only on a key or a click, and they are why the object must stay
// at its address.
DoctorLookup::DoctorLookup(Window& window, const QString& physicianCaption, const QString& residentCaption)
    : reader(
          window,
          {"Reader", "txtDoctorID", "cmdBrowseDoctor", "txtDoctorName", request().strReaderID,
           request().strReader},
          [this] {
              Lookup_Reader(reader.code->text());
              window_.moveOn();
          },
          [this] { Lookup_Reader({}); }),
      physician(
          window,
          {physicianCaption, "txtPhysicianID", "cmdPhysician", "txtPhysician", request().strPhysicianID,
           request().strPhysician},
          [this] { Lookup_Physician(physician.code->text()); }, [this] { Lookup_Physician({}); }),
      resident(
          window,
          {residentCaption, "txtResidentID", "cmdResident", "txtResidentName", request().strResidentID,
           request().strResident},
          [this] { Lookup_Resident(resident.code->text()); },
          [this] { Lookup_Resident(resident.code->text()); }),
      window_(window)
{}

QLayout* DoctorLookup::sideBySide() const
{
    return row(growing(reader.box), growing(physician.box), growing(resident.box));
}

void DoctorLookup::Lookup_Reader(const QString& code)
{
    reader.lookUp(code);
}

void DoctorLookup::Lookup_Physician(const QString& code)
{
    // The test for "0" comes first, or that code would be searched for as a doctor's. It reads the
    // code box and not the argument, so the search button opens the name as well while the box
    // holds "0". The focus moves on only after a doctor was found; otherwise it stays for a
    // correction, or in the opened name.
    if (!physician.offerFreeText() && physician.lookUp(code))
        window_.moveOn();
}

void DoctorLookup::Lookup_Resident(const QString& code)
{
    if (!resident.offerFreeText() && resident.lookUp(code))
        window_.moveOn();
}

void appendTo(Statement& statement, const DoctorLookup& doctors)
{
    // The values go by position, so their order must match the statement's. The physician's name
    // travels beside the code because a typed name for the code "0" cannot be looked up from it.
    statement.add(doctors.reader.code->text(), doctors.physician.code->text(), doctors.physician.name->text(),
                  doctors.resident.code->text());
}

} // namespace quenmore
