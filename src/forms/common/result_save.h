#pragma once

#include "platform/db/connection.h"

#include <QSet>

#include <functional>

namespace quenmore {

/// The first value of an exam's own save procedure.
enum class SaveMode { First = 0, Again = 1 };

inline void appendTo(Statement& statement, SaveMode mode)
{
    statement.add(int(mode));
}

bool hasLogbookEntry(const QString& requestNum);

/// One save: a transaction on the shared connection, and the steps that every window takes inside it.
/// Nothing of it stays in the database unless `commit` succeeds.
class ResultSave {
public:
    /// `verify` is whether the command asks for it. `logbookValues` follow the key in a new logbook entry.
    ResultSave(bool verify, Values logbookValues);

    /// Has `write` send a result of one request, between that request's logbook and verification steps.
    void forRequest(const QString& key, const std::function<void(SaveMode)>& write);

    void run(const Statement& statement);

    /// Removes the request's summary the first time that a save asks, so that the lines added since survive.
    void removeSummary(const QString& key);
    void addSummary(const QString& key, const QString& text);

    void commit() { transaction_.commit(); }

private:
    /// False if the request has no logbook entry to verify.
    bool verify(const QString& key);

    Transaction transaction_;
    bool verifyAfterSaving_;
    Values logbookValues_;
    QSet<QString> verifiedBeforeSaving_;
    QSet<QString> summariesRemoved_;
};

} // namespace quenmore
