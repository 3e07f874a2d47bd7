/*
 * Wraps one save in a transaction and puts the logbook and verification steps around each
 * request's own statements. The two sets remember, for the length of the save, which requests were
 * already verified or had their summary removed, so that neither is repeated.
 */
#include "forms/common/result_save.h"

#include "shared/state.h"

namespace quenmore {

bool hasLogbookEntry(const QString& requestNum)
{
    return !cnLab()
                .run(query("Select * from Laboratory..tbLabLogbook where RequestNum = ?", requestNum))
                .empty();
}

ResultSave::ResultSave(bool verify, Values logbookValues)
    : transaction_(cnLab()), verifyAfterSaving_(verify), logbookValues_(std::move(logbookValues))
{}

void ResultSave::forRequest(const QString& key, const std::function<void(SaveMode)>& write)
{
    // In verify mode an existing entry is verified before it is overwritten. A new request has no
    // entry yet, so verify returns false and the step after writing still applies.
    if (context().blnVerifyMode && verify(key))
        verifiedBeforeSaving_ << key;

    // Looked up before the insert below, which would otherwise make every save look like a
    // repeated one.
    const SaveMode mode = hasLogbookEntry(key) ? SaveMode::Again : SaveMode::First;
    if (mode == SaveMode::First)
        run(procedure("Laboratory..Lab_ResultEntryDLL_SaveToLogbook", key, logbookValues_));

    write(mode);

    if (verifyAfterSaving_ && !verifiedBeforeSaving_.contains(key))
        verify(key);
}

void ResultSave::run(const Statement& statement)
{
    cnLab().run(statement);
}

void ResultSave::removeSummary(const QString& key)
{
    if (summariesRemoved_.contains(key))
        return;
    run(procedure("Lab_DeleteDump_ResultSummary", key));
    summariesRemoved_ << key;
}

void ResultSave::addSummary(const QString& key, const QString& text)
{
    run(procedure("Lab_SaveDump_ResultSummary", key, text));
}

bool ResultSave::verify(const QString& key)
{
    if (!hasLogbookEntry(key))
        return false;
    run(procedure("laboratory..LAB_Save_VerifyResults", key, context().strEmployeeCode));
    return true;
}

} // namespace quenmore
