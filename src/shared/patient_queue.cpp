/*
 * Decides from the rows of tbLabMaster whether a patient is posted to the queue, and posts through
 * the procedure Laboratory..Patient_Save_Queue. Both entry points take the patient from the shared
 * request record, so a request must be loaded before either is called.
 */
#include "shared/patient_queue.h"

#include "platform/text/error.h"
#include "platform/text/strings.h"
#include "shared/state.h"

namespace quenmore {
namespace {

// Spliced into longer statements as text, so it keeps its own parentheses and holds no placeholder
// that would shift the arguments.
const QString pending = "(RequestStatus in ('X','') and RequestStatus not in ('C','R'))";

bool hasRows(const Statement& statement)
{
    return !cnLab().run(statement).empty();
}

Statement posting(const QString& code)
{
    return procedure("Laboratory..Patient_Save_Queue", code, request().strIDNum, request().strHospNum);
}

/// A posting comes after the result was saved, or with no save at all, so its failure must not read as if
/// the result were lost.
template <typename Steps>
void postingThePatient(Steps&& steps)
{
    try {
        steps();
    } catch (const std::exception& error) {
        throw Error(QString("The patient was not posted to the queue. ") + error.what());
    }
}

} // namespace

void Save_PatientQueue(const QString& RefNum)
{
    postingThePatient([&] {
        const QString stillPending =
            "Select M.IDNum from Laboratory..tbLabMaster M Left Outer Join Build_file..tbcolabvalues v "
            "on m.Itemid = v.code Where IDNum = ? and " +
            pending +
            " and (V.formtype in ('P','H','1','7','8','B') or V.valuetype in ('U','1','7','8','B'))"
            " and RefNum = ?";
        // One matching row of this reference that is still pending holds the posting back.
        if (hasRows(query(stillPending, request().strIDNum, RefNum.isEmpty() ? request().strRefNum : RefNum)))
            return;

        // A panel is judged by its value type: "P" with "7" posts just as "7" alone does.
        const bool isUrinalysis = request().strFormType == "H" && request().strValueType == "U";
        if (isUrinalysis || isOneOf(request().formatCode(), {"1", "7", "8", "B"}))
            cnLab().run(posting("W"));
    });
}

void postPrintedToQueue()
{
    postingThePatient([] {
        const auto hasRequests = [](const QString& status) {
            return hasRows(query("Select IDNum from Laboratory..tbLabMaster Where IDNum = ? and " + status +
                                     " and SectionID in ('A','H','1','3')",
                                 request().strIDNum));
        };
        // Statuses "X" and "F" post nothing, because "X" is pending. "F" and "C" post. "C" and "R"
        // alone do not, as the first condition needs a row outside both.
        if (hasRequests("RequestStatus not in ('R','C')") && !hasRequests(pending))
            cnLab().run(posting("P").add(context().strEmployeeCode));
    });
}

} // namespace quenmore
