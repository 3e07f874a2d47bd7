#include <quenmore/quenmore.h>

#include "entry/dispatch.h"
#include "forms/common/entry_window.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"
#include "platform/ui/application.h"
#include "shared/loaders.h"
#include "shared/settings.h"
#include "shared/state.h"

#include <QDir>
#include <QScopeGuard>

namespace quenmore {
namespace {

bool requestIsOpen = false;

/// Nothing of the previous patient may reach this one's window.
void beginRequest(const QString& requestNum)
{
    SharedState& shared = state();
    // The request is found by its trimmed number, so that is the number to file its result under.
    shared.context.strRequestNum = requestNum.trimmed();
    shared.context.intEntryMode = shared.context.hostEntryMode;
    shared.header = {};
    shared.reagent = {};
    requestIsOpen = true;
}

/// Nor may this patient's analyser sample be loaded for the next.
void endRequest()
{
    state().context.strInstrument.clear();
    state().context.strSampleNum.clear();
    requestIsOpen = false;
}

} // namespace

clsResultEntry::clsResultEntry()
{
    if (state().connection)
        throw Error("Only one clsResultEntry can exist at a time.");
    // Read once, so that the reports read from the very database that the connection opens.
    LogOn logOn = readSettings();
    if (isBlank(logOn.server))
        throw Error(QString("No database is set: %1 needs a Server under [Connection].")
                        .arg(excerpt(settingsPath())));
    state().settingsFolder = QDir::currentPath();
    logOn.server = absoluteServer(logOn.server, state().settingsFolder);
    logOn.catalog = laboratoryCatalog;
    state().connection = openConnection(logOn.toConnectionString());
    state().logOn = {.server = logOn.server, .user = logOn.user, .password = logOn.password};
}

clsResultEntry::~clsResultEntry()
{
    state().connection.reset();
}

void clsResultEntry::Show_ResultEntry(const std::string& RequestNum, std::int16_t Top, double Left)
{
    // A host's timer can fire while a window is open, and would swap the patient under it.
    if (requestIsOpen)
        throw Error("Another request is still open.");
    const QString requestNum = fromUtf8(RequestNum, "RequestNum");
    const auto atEnd = qScopeGuard(endRequest);
    beginRequest(requestNum);

    loadHospitalHeading();
    if (!Get_PatientInformation(requestNumber())) {
        showMessage("Request number not found.", MessageStyle::Exclamation, "Invalid Request");
    } else if (const WindowKind* window = windowFor(request().strFormType, request().strValueType)) {
        constexpr double farOffScreen = 1e6;
        requireApplication();
        window->create()->enterResult(Top, int(qBound(-farOffScreen, Left, farOffScreen)));
    } else {
        showMessage("Exam not yet formatted.", MessageStyle::Information, "Invalid Exam Format");
    }
}

void clsResultEntry::VerifyMode(bool value)
{
    state().context.blnVerifyMode = value;
}

void clsResultEntry::EditMode(bool value)
{
    state().context.blnEditMode = value;
}

void clsResultEntry::EntryMode(std::int16_t value)
{
    state().context.hostEntryMode = value;
}

void clsResultEntry::EmployeeCode(const std::string& value)
{
    state().context.strEmployeeCode = fromUtf8(value, "EmployeeCode");
}

void clsResultEntry::EmployeeName(const std::string& value)
{
    state().context.strEmployeeName = fromUtf8(value, "EmployeeName");
}

void clsResultEntry::Clerk(bool value)
{
    state().context.blnClerk = value;
}

void clsResultEntry::Instrument(const std::string& value)
{
    state().context.strInstrument = fromUtf8(value, "Instrument");
}

void clsResultEntry::SampleNum(const std::string& value)
{
    state().context.strSampleNum = fromUtf8(value, "SampleNum");
}

} // namespace quenmore
