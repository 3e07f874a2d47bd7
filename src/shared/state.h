#pragma once

#include "platform/db/connection.h"
#include "platform/db/log_on.h"

namespace quenmore {

/// Who is working, how, and on which request.
struct WorkingContext {
    QString strRequestNum;
    bool blnVerifyMode = false;
    bool blnEditMode = false;
    int hostEntryMode = 0;
    int intEntryMode = 0; ///< the host's, until the request's saved result replaces it
    QString strEmployeeCode;
    QString strEmployeeName;
    bool blnClerk = false;
    QString strInstrument;
    QString strSampleNum;

    /// Blanks alone count as empty.
    QString CurrentInstrument() const;
    QString CurrentSampleNum() const;
};

struct HospitalHeading {
    QString strHospitalTitle;
    QString strHospitalName;
    QString strHospitalAddress;
};

struct RequestRecord {
    QString strHospNum, strIDNum, strPatientName, strSex, strAge, strCivilStatus, strAddress, strBloodType;
    QString strRoomID, strClass, strWard, strPatientType;
    QString strDoctor, strRush, strRefNum, strTransplant, strDialysis, strORNum;
    QString strExamName, strExamCode, strLabSection, strSectionID, strFormType, strValueType;
    QString strSpecimenID, strSpecimen, strSupExamID, strSupExam, strMethod;
    QString strPathologist, strReader, strReaderID, strPhysician, strPhysicianID, strResident, strResidentID;
    std::optional<DateTime> dtRequestDate, dtDateFinished;
    bool blnWithReagent = false;

    /// A panel is one request with several items; otherwise each item is a request of its own.
    bool isPanel() const { return strFormType == "P"; }
    /// What the grid windows choose their layout, statements and report by.
    const QString& formatCode() const { return isPanel() ? strValueType : strFormType; }
};

struct SavedResultHeader {
    std::optional<DateTime> dtLRATime, dtSampleSubmitted, dtResultDate, dtResultFinished;
    QString strRemarks, strAccessionNum, strResultMethod;
};

/// The reagent that an exam consumes. Its code is empty if the exam consumes none.
struct ReagentRecord {
    QString strReagentCode, strReagentLocationID, strExamReagentCode, strReagentName;
    double dblReagentQty = 0;
};

/// All that more than one window needs. There is one, and every `clsResultEntry` shares it.
struct SharedState {
    WorkingContext context;
    HospitalHeading hospital;
    LogOn logOn; ///< the shared connection's, without a catalog; see `sharedLogOn`
    /// The host's working directory as the object was made, from which relative names in and of the
    /// settings are read.
    QString settingsFolder;
    RequestRecord request;
    SavedResultHeader header;
    ReagentRecord reagent;
    bool blnRemarksCancelled = false;
    std::unique_ptr<Connection> connection;
};

SharedState& state();

inline const WorkingContext& context()
{
    return state().context;
}

inline const HospitalHeading& hospital()
{
    return state().hospital;
}

inline const RequestRecord& request()
{
    return state().request;
}

inline const QString& requestNumber()
{
    return context().strRequestNum;
}

/// The shared connection, which is open for as long as a `clsResultEntry` lives.
Connection& cnLab();

/// What the shared connection was opened with, for `catalog`: reports and value lists read over connections
/// of their own, from the same database, whatever the settings or the working directory say by now.
LogOn sharedLogOn(const QString& catalog);

inline const QString laboratoryCatalog = QStringLiteral("LABORATORY");

/// The logbook has a place for a reference that this component never fills.
inline const QString strLogbookRef;

} // namespace quenmore
