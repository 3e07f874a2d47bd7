#pragma once

#include "support/tds.h"

#include <mutex>
#include <thread>

namespace quenmore {

/// Stands in for a SQL Server on a loopback port. It notes what the real driver sends, and answers from a
/// script.
class ScriptedServer {
public:
    /// A script throws one of these to close the link, or to say nothing more on it.
    struct HangUp {
        QByteArray unfinishedAnswer;
    };
    struct FallSilent {};

    /// Gives the answer to a statement, to "BEGIN", "COMMIT" and "ROLLBACK", and to "LOG ON". It runs on the
    /// server's threads, one at a time. An `Error` that it throws goes to the client.
    using Script = std::function<QByteArray(const Statement&)>;

    ScriptedServer();
    ~ScriptedServer();

    /// "127.0.0.1,PORT"
    QString address() const;

    void answerWith(Script script);
    /// Closes every open link, as a server does that is restarted.
    void dropLinks();

    /// What has arrived since the last call, spelled out.
    QStringList takeReceived();
    LogOn lastLogOn();

private:
    void acceptLinks();
    void serve(int link);
    QByteArray answer(tds::Message kind, const QByteArray& request);

    const int listener_;
    std::thread acceptor_;
    std::vector<std::thread> servers_;

    std::mutex mutex_; // guards all below
    std::vector<int> links_;
    Script script_;
    QStringList received_;
    LogOn logOn_;
};

} // namespace quenmore
