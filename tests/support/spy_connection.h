#pragma once

#include "platform/db/connection.h"

#include <functional>

namespace quenmore {

/// A statement as a person would write it: "Name 0, 'text', NULL", or a query with its values in place.
QString spelledOut(const Statement& statement);

/// Stands before the real connection. It notes what passes, stops the server's clock and makes statements
/// fail.
class SpyConnection : public Connection {
public:
    explicit SpyConnection(std::unique_ptr<Connection> real) : real_(std::move(real)) {}

    Rows run(const Statement& statement) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    std::optional<FileIdentity> openedFile() const override { return real_->openedFile(); }

    /// What was sent between the latest BEGIN and its end, without the queries.
    QStringList lastSave() const;

    /// All that was sent, spelled out, with "BEGIN", "COMMIT" and "ROLLBACK".
    QStringList sent;
    /// What the server's clock reads. Without a value it is the real one.
    std::optional<DateTime> clock = DateTime{{2026, 3, 14}, {14, 5, 9}};
    /// Fails this step of a transaction, counting its BEGIN as 1 and including its COMMIT.
    int failStep = 0;
    /// Runs at that step, before the failure.
    std::function<void()> onFailStep = [] {};
    /// Fails every statement that contains this text.
    QString failText;
    /// Runs after each commit.
    std::function<void()> afterCommit = [] {};
    /// Runs after each statement that the real connection has answered, with the statement spelled out.
    std::function<void(const QString&)> afterRun = [](const QString&) {};
    static constexpr const char* failure = "The disk is <full>";

private:
    void note(const QString& text);

    std::unique_ptr<Connection> real_;
    int step_ = 0; // 0 outside a transaction
};

} // namespace quenmore
