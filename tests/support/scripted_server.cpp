/*
 * Plays a database server on a loopback socket: one thread accepts links, and a thread for each
 * link reads requests, turns them into statements and sends back what the script gives for them.
 * `mutex_` guards the links, the script and the notes that these threads share with the test's own
 * thread. The threads block in socket calls, so shutting the sockets down is what ends them.
 */
#include "support/scripted_server.h"

#include "platform/text/error.h"
#include "support/spy_connection.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace quenmore {
namespace {

using tds::Message;

// Read and written as raw memory, so the fields must add up to the wire's 8 bytes: 1 + 1 + 2 + 4,
// without padding.
struct PacketHeader {
    Message kind;
    bool isLast;
    quint16_be size; // with this header
    quint32 unused = 0;
};

void receive(int link, void* data, ssize_t size)
{
    // With MSG_WAITALL a short count means that the link was closed or failed. The empty `HangUp`
    // then ends `serve` without a test failure.
    if (size > 0 && recv(link, data, size, MSG_WAITALL) != size)
        throw ScriptedServer::HangUp();
}

std::pair<Message, QByteArray> receiveMessage(int link)
{
    QByteArray message;
    for (;;) {
        PacketHeader header;
        receive(link, &header, sizeof header);
        QByteArray content(header.size - sizeof header, 0);
        receive(link, content.data(), content.size());
        message += content;
        if (header.isLast)
            return {header.kind, message};
    }
}

void sendAnswer(int link, const QByteArray& answer, bool isWhole = true)
{
    // An answer of 5000 bytes goes as 4088 and 912, in packets of 4096 and 920. Without `isWhole`
    // no packet is marked as the last, so the client still expects more.
    constexpr qsizetype room = 4096 - sizeof(PacketHeader);
    QByteArray packets;
    for (qsizetype start = 0; start < answer.size(); start += room) {
        const QByteArray content = answer.mid(start, room);
        const PacketHeader header{Message::Answer, isWhole && start + room >= answer.size(),
                                  quint16_be(content.size() + sizeof(PacketHeader))};
        packets.append(reinterpret_cast<const char*>(&header), sizeof header).append(content);
    }
    send(link, packets.constData(), packets.size(), MSG_NOSIGNAL);
}

} // namespace

ScriptedServer::ScriptedServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const sockaddr_in anyPort{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(bind(listener_, reinterpret_cast<const sockaddr*>(&anyPort), sizeof anyPort), 0);
    EXPECT_EQ(listen(listener_, 8), 0);
    // Started in the body because the thread uses `mutex_` and `links_`, which are declared, and
    // so constructed, after `acceptor_`.
    acceptor_ = std::thread([this] { acceptLinks(); });
}

ScriptedServer::~ScriptedServer()
{
    // The order matters. Once the acceptor has ended, no links or threads are added, so both lists
    // can be walked without the lock, which the serving threads may still need to finish.
    // Descriptors are closed last, so that no number is reused while a thread still holds it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    dropLinks();
    for (std::thread& server : servers_)
        server.join();
    for (const int link : links_)
        close(link);
    close(listener_);
}

QString ScriptedServer::address() const
{
    sockaddr_in bound{};
    socklen_t size = sizeof bound;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&bound), &size);
    return QString("127.0.0.1,%1").arg(ntohs(bound.sin_port));
}

void ScriptedServer::answerWith(Script script)
{
    const std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

void ScriptedServer::dropLinks()
{
    const std::lock_guard lock(mutex_);
    for (const int link : links_)
        shutdown(link, SHUT_RDWR);
}

QStringList ScriptedServer::takeReceived()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(received_, {});
}

LogOn ScriptedServer::lastLogOn()
{
    const std::lock_guard lock(mutex_);
    return logOn_;
}

void ScriptedServer::acceptLinks()
{
    for (int link; (link = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const std::lock_guard lock(mutex_);
        links_.push_back(link);
        servers_.emplace_back([this, link] { serve(link); });
    }
}

void ScriptedServer::serve(int link)
{
    try {
        for (;;) {
            const auto [kind, request] = receiveMessage(link);
            sendAnswer(link, answer(kind, request));
        }
    } catch (FallSilent) {
        // The link stays open, so the client waits until `dropLinks` or the destructor shuts it
        // down.
        return;
    } catch (const HangUp& hangUp) {
        sendAnswer(link, hangUp.unfinishedAnswer, false);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    shutdown(link, SHUT_RDWR);
}

QByteArray ScriptedServer::answer(Message kind, const QByteArray& request)
{
    if (kind == Message::Greeting)
        return tds::greeting();
    if (kind == Message::Cancel)
        return tds::cancelled();

    // Held while the script runs, so a script must not call this server's locking methods, such as
    // `takeReceived`: it would deadlock.
    const std::lock_guard lock(mutex_);
    if (kind == Message::LogOn)
        logOn_ = tds::readLogOn(request);
    const Statement statement = kind == Message::LogOn         ? query("LOG ON")
                                : kind == Message::Transaction ? tds::readTransaction(request)
                                : kind == Message::Call        ? tds::readCall(request)
                                                               : tds::readBatch(request);
    received_ << spelledOut(statement);
    try {
        const QByteArray scripted = script_ ? script_(statement) : QByteArray();
        // At log-on the script's bytes are dropped, but it still runs and can throw to refuse the
        // client.
        return (kind == Message::LogOn ? tds::loggedOn() : scripted) + tds::end(kind);
    } catch (const Error& error) {
        return tds::error(error.what()) + tds::end(kind);
    }
}

} // namespace quenmore
