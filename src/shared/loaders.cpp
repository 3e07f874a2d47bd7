/*
 * Reads single records from the lab database and copies them into the shared state, where other
 * code finds them. The hospital heading, the request and the saved result's header are each
 * replaced whole, and only when a row comes back, so a lookup that finds nothing leaves the
 * earlier values standing. The server's time is the exception: it is returned to the caller and
 * not stored.
 */
#include "shared/loaders.h"

#include "platform/text/error.h"
#include "shared/state.h"

namespace quenmore {
namespace {

// Builds the whole record apart from the shared state, so a throw while a column is read cannot
// leave a request half old and half new. The names do not always match: column Code fills
// strExamCode.
RequestRecord requestRecord(const Row& row)
{
    RequestRecord record;
    record.strHospNum = row["HospNum"].text();
    record.strIDNum = row["IDNum"].text();
    record.strPatientName = row["PatientName"].text();
    record.strSex = row["Sex"].text();
    record.strAge = row["Age"].text();
    record.strCivilStatus = row["CivilStatus"].text();
    record.strRoomID = row["RoomID"].text();
    record.strClass = row["Class"].text();
    record.strWard = row["Ward"].text();
    record.strDoctor = row["Doctor"].text();
    record.strRush = row["Rush"].text();
    record.strRefNum = row["RefNum"].text();
    record.strTransplant = row["Transplant"].text();
    record.strDialysis = row["Dialysis"].text();
    record.strORNum = row["ORNum"].text();
    record.strExamName = row["ExamName"].text();
    record.strLabSection = row["LabSection"].text();
    record.strSectionID = row["SectionID"].text();
    record.strExamCode = row["Code"].text();
    record.strFormType = row["FormType"].text();
    record.strValueType = row["ValueType"].text();
    record.strPathologist = row["Pathologist"].text();
    record.strSpecimenID = row["SpecimenID"].text();
    record.strSpecimen = row["Specimen"].text();
    record.strReader = row["Reader"].text();
    record.strReaderID = row["ReaderID"].text();
    record.strPhysician = row["Physician"].text();
    record.strPhysicianID = row["PhysicianID"].text();
    record.strSupExamID = row["SupExamID"].text();
    record.strSupExam = row["SupExam"].text();
    record.strResidentID = row["ResidentId"].text();
    record.strResident = row["Resident"].text();
    record.strPatientType = row["PatientType"].text();
    record.strMethod = row["Method"].text();
    record.strBloodType = row["BloodType"].text();
    record.strAddress = row["Address"].text();
    record.dtRequestDate = row["RequestDate"].dateTime();
    record.dtDateFinished = row["DateFinished"].dateTime();
    record.blnWithReagent = row["WithReagent"].boolean();
    return record;
}

} // namespace

void loadHospitalHeading()
{
    // Title and name are put in capitals, while the address stays as stored.
    if (const auto row = cnLab().firstRow(query("select * from Patient_Data..tbHospitalInfo"))) {
        state().hospital = {.strHospitalTitle = (*row)["Title"].text().toUpper(),
                            .strHospitalName = (*row)["Company"].text().toUpper(),
                            .strHospitalAddress = (*row)["address1"].text()};
    }
}

bool Get_PatientInformation(const QString& RequestNum)
{
    const auto row = cnLab().firstRow(procedure("Lab_Get_PatientInformation", RequestNum.trimmed()));
    // On false the state still holds the previous request, so callers must check the result before
    // using it.
    if (row)
        state().request = requestRecord(*row);
    return row.has_value();
}

bool Get_SavedResultInfo()
{
    const Rows rows = cnLab().run(procedure("Lab_FormMaker_GetResult", requestNumber()));
    if (rows.empty())
        return false;
    // Only the first row counts, even if the procedure returns several.
    const Row& row = rows.front();
    state().header = {.dtLRATime = row["lratime"].dateTime(),
                      .dtSampleSubmitted = row["samplesubmitted"].dateTime(),
                      .dtResultDate = row["ResultDate"].dateTime(),
                      .dtResultFinished = row["DateFinished"].dateTime(),
                      .strRemarks = row["Remarks"].text(),
                      .strAccessionNum = row["AccessionNum"].text(),
                      .strResultMethod = row["Method"].text()};
    // A null mode keeps the one already in the context, unlike the header fields above, which are
    // overwritten whatever the row holds.
    if (const Field& entryMode = row["EntryMode"]; !entryMode.isNull())
        state().context.intEntryMode = int(entryMode.number());
    return true;
}

DateTime Get_ServerDate()
{
    const auto row = cnLab().firstRow(query("SELECT getdate() as serverdate"));
    // No row and a null time both end in the throw below, so a caller never gets an empty date.
    if (const auto now = row ? (*row)["serverdate"].dateTime() : std::nullopt)
        return *now;
    throw Error("The database server did not tell its time.");
}

} // namespace quenmore
