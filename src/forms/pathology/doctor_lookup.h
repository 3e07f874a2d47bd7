#pragma once

#include "platform/db/statement.h"
#include "platform/ui/window.h"

namespace quenmore {

/// One doctor of a pathology result: a code, a search button, and the name that belongs to the code.
class DoctorBoxes {
public:
    struct Setup {
        QString caption;
        QString codeName, buttonName, nameName; ///< what the three controls are called
        QString code, name;                     ///< the request's doctor
    };

    DoctorBoxes(Window& window, const Setup& setup, std::function<void()> onEnter,
                std::function<void()> onSearch);

    /// Shows the doctor who has the code, or the one chosen from the list for an empty code. If there is
    /// none it says so, and returns false.
    bool lookUp(const QString& wanted);

    /// The code "0" stands for a doctor who is not on file. If the box holds it, opens the name for typing.
    bool offerFreeText();

    QLineEdit* const code;
    QPushButton* const search;
    QLineEdit* const name;
    QGroupBox* const box;
};

/// The three doctors who are recorded with a pathology result. They start as the request's.
class DoctorLookup {
public:
    DoctorLookup(Window& window, const QString& physicianCaption, const QString& residentCaption);
    Q_DISABLE_COPY_MOVE(DoctorLookup)

    QLayout* sideBySide() const;

    DoctorBoxes reader;
    DoctorBoxes physician;
    DoctorBoxes resident;

private:
    void Lookup_Reader(const QString& code);
    void Lookup_Physician(const QString& code);
    void Lookup_Resident(const QString& code);

    Window& window_;
};

/// The four values that a cytology result carries for the doctors.
void appendTo(Statement& statement, const DoctorLookup& doctors);

} // namespace quenmore
