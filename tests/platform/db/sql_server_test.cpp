/*
 * Sends statements over a connection to a scripted server and checks both what arrives there and
 * what the connection makes of the answer. The function given to answerWith() sees each arriving
 * statement, with LOG ON, BEGIN, COMMIT and ROLLBACK as texts among them, and returns tokens or
 * throws to refuse, fall silent or hang up. What arrived is kept in a log that takeReceived()
 * returns and empties, so a test has to clear it before the part it wants to compare. ServerNames
 * needs no connection, and WindowOnServer puts an entry window in front of such a server with the
 * sample database behind it.
 */
#include "platform/db/sql_server.h"

#include "platform/text/error.h"
#include "support/lab_fixture.h"
#include "support/scripted_server.h"

#include <QElapsedTimer>

namespace quenmore {
namespace {

using namespace std::chrono_literals;

const QString lost = "The connection to the database server was lost. Please try again.";
// Holds characters that mean something in a connection string (semicolon, equals sign, quotes,
// braces), a leading space and a letter outside ASCII, so it arrives whole only if it is quoted
// properly.
const QString password = " p;a'ss\"={w}}örd}";

class SqlServer : public testing::Test {
protected:
    // The members are set up before this body runs, so the connection is already open and its LOG
    // ON is in the log. Dropping it lets each test start from an empty one.
    SqlServer() { server.takeReceived(); }

    void answer(const QByteArray& tokens)
    {
        server.answerWith([=](const Statement&) { return tokens; });
    }

    // A template, because the trouble must be thrown with its own type for the server to tell an
    // Error from a HangUp or a FallSilent. Statements with another text get an empty answer, which
    // counts as success.
    template <typename Trouble>
    void failAt(const QString& text, Trouble trouble)
    {
        server.answerWith([=](const Statement& statement) {
            return statement.text == text ? throw trouble : QByteArray();
        });
    }

    // Runs a save of two calls and returns its error, or an empty text if it was committed. The
    // failure of First is swallowed on purpose: the transaction must remember it and let neither
    // Second nor the commit pass.
    QString failureOfSave()
    {
        return failureOf([&] {
            Transaction transaction(*connection);
            failureOf([&] { connection->run(procedure("First")); }); // a caller that carries on regardless
            connection->run(procedure("Second"));
            transaction.commit();
        });
    }

    QString received() { return server.takeReceived().join(", "); }

    // The order of these three members matters: the log-on needs the server's address, and the
    // connection needs the log-on.
    ScriptedServer server;
    LogOn logOn{
        .server = server.address(), .catalog = "LABORATORY", .user = "lab;user", .password = password};
    std::unique_ptr<Connection> connection = openConnection(logOn.toConnectionString());
};

TEST_F(SqlServer, LogOnArrivesAsItWasSet)
{
    EXPECT_EQ(server.lastLogOn(), (LogOn{"127.0.0.1", "LABORATORY", "lab;user", password}));

    logOn.server.replace(",", "\\LAB, ");
    logOn.password.clear();
    openSqlServer(logOn);
    EXPECT_EQ(server.lastLogOn(), (LogOn{"127.0.0.1", "LABORATORY", "lab;user", ""}));
}

TEST_F(SqlServer, FailedLogOnSaysWhyInTimeAndWithoutThePassword)
{
    const auto expectFailure = [&](const char* reason) {
        QElapsedTimer timer;
        timer.start();
        const QString failure = failureOf([&] { openSqlServer(logOn, {.logOn = 1s}); });
        EXPECT_THAT(failure, HasText("Cannot connect to the database server " + logOn.server));
        EXPECT_THAT(failure, HasText(reason));
        EXPECT_THAT(failure, testing::Not(HasText(logOn.password)));
        // The limit for logging on is one second. The ten allowed here leave room for a slow
        // machine and still catch an attempt that ignores the limit.
        EXPECT_LT(timer.elapsed(), 10'000) << reason;
    };
    // The server's own message repeats the password, so it has to be taken out of the text while
    // the rest of the reason stays.
    failAt("LOG ON", Error("Login failed with " + password));
    expectFailure("Login failed");
    failAt("LOG ON", ScriptedServer::FallSilent());
    expectFailure("Unable to connect");
    logOn.server = "127.0.0.1,1";
    expectFailure("Unable to connect");
    logOn.server = "127.0.0.1,lab";
    expectFailure("not a port number");
    logOn.server = server.address();
    // Inside braces a single closing brace ends the value, and what follows it would be read as
    // another setting. Such a password is refused.
    logOn.password = "a};Server=elsewhere";
    expectFailure("cannot take a setting");
}

TEST_F(SqlServer, StatementsArriveWithTheirValuesBound)
{
    // The values include a null, an empty text, a null QString, digits given as text, and text
    // with a quote, a question mark and a comment sign. Each has to arrive as a value of its own
    // and not as part of the statement.
    for (const Statement& statement :
         {procedure("Plain"),
          procedure("Laboratory..Named", -7, sqlNull, "", QString(), "it's ?; -- µ", "12"),
          procedure("LABORATORY.dbo.Full", "3/14/2026 2:05:00 PM"), query("SELECT getdate() as serverdate"),
          query("Select * from Laboratory..T where A = ? and B in ('X','') and C = ?", "'", 3)}) {
        server.answerWith([&](const Statement& arrived) {
            EXPECT_EQ(arrived.kind, statement.kind);
            EXPECT_EQ(arrived.values, statement.values) << spelledOut(arrived);
            return QByteArray();
        });
        EXPECT_TRUE(connection->run(statement).empty());
        EXPECT_EQ(received(), spelledOut(statement));
    }
}

TEST_F(SqlServer, TextTravelsWholeInBothDirections)
{
    server.answerWith([](const Statement& call) {
        return tds::row({tds::text("Echo", Field(std::get<QString>(call.values.at(0))))});
    });
    const auto echo = [&](const QString& text) {
        return connection->run(procedure("Echo", text)).at(0)[0].text();
    };
    const QString pairs = QString("🧪").repeated(3000);
    // An emoji takes two UTF-16 units, and the x in front shifts every pair by one. A transfer in
    // pieces of any fixed size that splits pairs would therefore show in one of the two texts. The
    // other lengths sit on both sides of a limit, such as the 4000 characters of an nvarchar.
    for (const QString& text :
         {QString("Peña ≥5 µg 血\r\n").repeated(8000), pairs, 'x' + pairs, QString(2047, 'a'),
          QString(2048, 'a'), QString(4000, u'é'), QString(4001, u'é'), QString("  ")})
        EXPECT_TRUE(echo(text) == text) << text.size() << " came back as " << echo(text).size();
    // Half of a surrogate pair is no character and cannot be sent, so a question mark takes its
    // place and the text around it is kept.
    EXPECT_EQ(echo("cut " + pairs.first(1) + " short"), "cut ? short");
}

TEST_F(SqlServer, ColumnsAreHandedOverAsText)
{
    // Fractions of a second are cut and not rounded, so 23:59:59.990 stays on its day. A real is
    // written with its own few digits: 0.0555 and not the longer value it has as a double.
    const std::pair<tds::Cell, const char*> cases[] = {
        {tds::dateTime("When", DateTime{{2026, 3, 14}, {23, 59, 59, 990}}), "2026-03-14 23:59:59"},
        {tds::bit("Yes", true), "1"},
        {tds::bit("No", false), "0"},
        {tds::integer("Count", -12), "-12"},
        {tds::floating("Factor", 0.1), "0.1"},
        {tds::real("Small", 0.0555f), "0.0555"},
        {tds::varchar("Name", "Pe\xF1"
                              "a \xB5g"),
         "Peña µg"},
        {tds::text("Empty", Field("")), ""},
        {tds::text("NoText", {}), nullptr},
        {tds::dateTime("NoDate", {}), nullptr},
        {tds::bit("NoBit", {}), nullptr},
        {tds::floating("NoFactor", {}), nullptr}};
    std::vector<tds::Cell> cells;
    for (const auto& each : cases)
        cells.push_back(each.first);
    answer(tds::row(cells));

    const Row row = connection->run(procedure("Read")).at(0);
    for (const auto& [cell, text] : cases) {
        EXPECT_EQ(row[cell.name].text(), text) << cell.name;
        // A null and an empty QString compare equal, so the line above cannot tell NoText from
        // Empty. Only isNull() can.
        EXPECT_EQ(row[cell.name].isNull(), !text) << cell.name;
    }
}

TEST_F(SqlServer, FirstRowSetIsFoundAmongCountsAndMessagesAndAnErrorAnywhereFailsTheCall)
{
    const QByteArrayList parts{tds::info("Starting"),
                               tds::rowCount(3),
                               tds::rowCount(0),
                               tds::info("Reading"),
                               tds::row({tds::integer("A", 1)}),
                               tds::rowCount(1),
                               tds::row({tds::integer("B", 2)}),
                               tds::info("Finished")};
    for (const Statement& statement : {procedure("Read", 1), query("Read ?", 1), query("Read")}) {
        // With eight parts there are nine places for the error, from before the first part to
        // after the last. Since the last place fails the call too, an answer must be read to its
        // end even when the wanted rows have already come.
        for (int position = 0; position <= parts.size(); ++position) {
            answer(parts.first(position).join() + tds::error("[Lab] Résultat refusé.") +
                   parts.sliced(position).join());
            EXPECT_EQ(failureOf([&] { connection->run(statement); }), "[Lab] Résultat refusé.") << position;

            answer(parts.join());
            EXPECT_EQ(connection->run(statement).at(0)["A"].text(), "1");
        }
    }
    // An error sent by the server does not cost the link: all these failures went by without a new
    // log-on.
    EXPECT_THAT(received(), testing::Not(HasText("LOG ON")));

    // A row set without rows is still the first one and must not be skipped in favour of the next.
    answer(tds::rows({}) + parts.join());
    EXPECT_TRUE(connection->run(procedure("Read")).empty()) << "a later row set has other columns";
}

TEST_F(SqlServer, AnswerThatBreaksOffIsNoSuccess)
{
    // One short column, because the driver itself does not survive every cut: it aborts on one between the
    // descriptions of columns, and asks for a wild amount of memory on one inside a long text's length.
    const QByteArray row = tds::row({tds::varchar("A", "text")});
    const QByteArray whole = tds::rowCount(1) + row + row + tds::info("Finished");
    // The last round sends every token and then hangs up, and even that must not pass for a
    // complete answer.
    for (int size = 1; size <= whole.size(); ++size) {
        failAt("Read", ScriptedServer::HangUp{whole.first(size)});
        EXPECT_EQ(failureOf([&] { connection->run(procedure("Read")); }), lost) << size;
    }
}

TEST_F(SqlServer, TransactionSendsNothingAfterItsFirstFailureAndTheNextOneWorks)
{
    // The driver opens a new transaction with each commit. The last ROLLBACK ends that empty one.
    const QString whole = "BEGIN, First, Second, COMMIT, ROLLBACK";
    // Each case pairs the step that goes wrong with everything that may have arrived by then. A
    // failure at First leaves "BEGIN, First", so Second is not sent although the caller goes on to
    // it.
    const struct {
        QString step, untilThen;
    } cases[] = {{"BEGIN", "BEGIN"},
                 {"First", "BEGIN, First"},
                 {"Second", "BEGIN, First, Second"},
                 {"COMMIT", "BEGIN, First, Second, COMMIT"}};
    for (const auto& [step, untilThen] : cases) {
        SCOPED_TRACE(step.toStdString());
        failAt(step, Error("The log is full."));
        EXPECT_THAT(failureOfSave(), HasText("The log is full."));
        // After an error the link still stands and the open transaction has to be rolled back,
        // except when BEGIN itself was refused.
        EXPECT_EQ(received(), step == "BEGIN" ? untilThen : untilThen + ", ROLLBACK");
        answer({});
        EXPECT_EQ(failureOfSave(), "");
        server.takeReceived();

        failAt(step, ScriptedServer::HangUp());
        EXPECT_EQ(failureOfSave(), lost);
        // Once the link is gone no ROLLBACK can be sent, and the next save begins with a new LOG
        // ON.
        EXPECT_EQ(received(), untilThen);
        answer({});
        EXPECT_EQ(failureOfSave(), "");
        EXPECT_EQ(received(), "LOG ON, " + whole);
    }
}

TEST_F(SqlServer, TroubleAfterTheCommitDoesNotFailTheSave)
{
    // The data is already committed when this ROLLBACK is sent, so reporting its failure would
    // call a finished save lost.
    failAt("ROLLBACK", ScriptedServer::HangUp());
    EXPECT_EQ(failureOfSave(), "");
    server.takeReceived();
    failAt("ROLLBACK", Error("There is no transaction."));
    EXPECT_EQ(failureOfSave(), "");
    connection->run(procedure("Post"));
    // The first LOG ON follows the hang-up of the save before. The second shows that a refused
    // ROLLBACK also gives up the link, so Post starts on a fresh one.
    EXPECT_EQ(received(), "LOG ON, BEGIN, First, Second, COMMIT, ROLLBACK, LOG ON, Post");
}

TEST_F(SqlServer, DroppedIdleLinkFailsOneCallAndIsOpenedAgainWhenTheServerIsBack)
{
    const auto failureOfRead = [&] { return failureOf([&] { connection->run(procedure("Read")); }); };
    server.dropLinks();
    // The call is not repeated behind the caller's back: it fails once, and the next call opens
    // the link again.
    EXPECT_EQ(failureOfRead(), lost);
    failAt("LOG ON", Error("Still starting."));
    EXPECT_THAT(failureOfSave(), HasText("Still starting."));
    answer({});
    EXPECT_EQ(failureOfRead(), "");
}

TEST_F(SqlServer, SilentServerCountsAsALostLink)
{
    // One second replaces the usual limit for an answer, so that each silent step fails quickly.
    connection = openSqlServer(logOn, {.answer = 1s});
    for (const char* step : {"BEGIN", "First", "COMMIT"}) {
        failAt(step, ScriptedServer::FallSilent());
        EXPECT_EQ(failureOfSave(), lost) << step;
    }
}

TEST(ServerNames, AServerIsTheSameByItsHostAndPortHoweverTheyAreWritten)
{
    // A name without a port means 1433, SQL Server's default. Case, spaces and leading zeros do
    // not count.
    const std::pair<const char*, const char*> same[] = {
        {"db", "db,1433"},
        {"db", "db, 1433"},
        {"db,1433", " db , 01433 "},
        {"db", "DB"},
        {"Lab.Example.org", "lab.example.ORG,1433"},
        {"db\\LAB", "DB\\lab"},
        {"db\\LAB,1500", "db,1500"}, // a written port leads past the instance
    };
    // Names are compared as written and not resolved, so localhost is not 127.0.0.1. An instance
    // without a port could listen anywhere and does not equal port 1433. A port that is no number
    // makes the name equal to nothing, not even itself.
    const std::pair<const char*, const char*> apart[] = {
        {"db", "db,1500"},
        {"db", "other"},
        {"localhost", "127.0.0.1"},
        {"db", "db\\LAB"},
        {"db\\LAB", "db\\OTHER"},
        {"db\\LAB", "db\\LAB,1433"},
        {"db", "db,lab"},
        {"db,lab", "db,lab"},
        {"db", "db,1433,1500"},
        {"db", "sqlite:db"},
        {"db", ""},
    };
    for (const auto& [one, other] : same) {
        EXPECT_TRUE(sameServer(one, other)) << one << " and " << other;
        EXPECT_TRUE(sameServer(other, one)) << other << " and " << one;
    }
    for (const auto& [one, other] : apart) {
        EXPECT_FALSE(sameServer(one, other)) << one << " and " << other;
        EXPECT_FALSE(sameServer(other, one)) << other << " and " << one;
    }
}

/// The component on a server that keeps its data in the sample database.
class WindowOnServer : public LabTest {
protected:
    WindowOnServer()
    {
        server.answerWith([this](const Statement& statement) { return serve(statement); });
        // The component made by the base class is closed first and built again after the settings
        // are written, so that it connects to this server.
        entry.reset();
        writeSettings("User=lab\nPassword=a;b\nServer=" + server.address());
        entry.emplace();
        entry->EmployeeCode("MT07");
    }

    QByteArray serve(const Statement& statement)
    {
        // A fixed clock makes the statements predictable: 14:05:09 comes back in the save as
        // 2:05:00 PM, without its seconds.
        if (statement.text.contains("getdate()"))
            return tds::row({tds::dateTime("serverdate", DateTime{{2026, 3, 14}, {14, 5, 9}})});
        // The flag is read and cleared only when this statement arrives, so just the first save to
        // get that far is cut off. Its uncommitted work is discarded before the link drops, and
        // the next attempt starts from the old content.
        if (statement.text.endsWith("VerifyResults") && dropBeforeCommit.exchange(false)) {
            transaction.reset();
            throw ScriptedServer::HangUp();
        }
        if (statement.text == "BEGIN")
            transaction.emplace(*direct);
        else if (statement.text == "COMMIT")
            transaction->commit();
        else if (statement.text == "ROLLBACK")
            transaction.reset();
        else if (statement.text != "LOG ON")
            return tds::rows(direct->run(statement));
        return {};
    }

    std::atomic<bool> dropBeforeCommit = true;
    std::optional<Transaction> transaction;
    ScriptedServer server;
};

TEST_F(WindowOnServer, EntriesSurviveLostLinksAndAreSavedInOneTransactionAndPrinted)
{
    const QString inLogbook = "Select * from Laboratory..tbLabLogbook where RequestNum = '2001'";
    const QStringList save{
        "LOG ON",
        "BEGIN",
        inLogbook,
        "Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2001', '', 'MT07', '3/14/2026 2:05:00 PM', "
        "'3/14/2026 2:05:00 PM', ''",
        "Laboratory..Lab_Save_APTT 0, '2001', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', '', '35.2', "
        "'', '', '', '', '', '', '31.88-43.68 secs.', 'Peña's ≥ 2', '', '03/14/2026 02:05 PM'",
        inLogbook,
        "laboratory..LAB_Save_VerifyResults '2001', 'MT07'",
        "COMMIT"};

    // The entries are typed once. The first Alt+V meets the dropped link, the second is cut off at
    // VerifyResults, and Alt+P then saves, prints and closes the window.
    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", "35.2");
        fill("rtfComments", "Peña's ≥ 2");
        server.dropLinks();
        for (const char* when : {"while idle", "before the commit"}) {
            press("Alt+V");
            ASSERT_EQ(takeMessages(),
                      QStringList{"16|Save_Entries of Result Entry Class|Data was not saved! Error: [" +
                                  lost + "]"})
                << when;
        }
        // Clears the two failed attempts from the log, so that the list compared below begins with
        // the LOG ON of the third.
        server.takeReceived();
        printWhenShown("APTT Result");
        press("Alt+P");
        EXPECT_FALSE(isOpen());
    });
    // Only the first eight statements are compared, since more may follow the COMMIT, such as the
    // driver's closing ROLLBACK.
    EXPECT_EQ(server.takeReceived().mid(0, save.size()), save);
    EXPECT_THAT(printed, HasText("Patient Value 35.2"));
    EXPECT_THAT(printed, HasText("Peña's ≥ 2"));
}

} // namespace
} // namespace quenmore
