/*
 * Tests the component from the outside, as a host uses it: through clsResultEntry, through the
 * calls by name of automation.h, and through the settings file that leads to the database. The
 * fixture supplies one entry object, and since a second one is refused, tests that make their own
 * reset it first. The last three tests move, replace or cut the database file under an open
 * object, and check that the call fails with the file's name and that nothing lands in the wrong
 * file.
 */
#include "entry/dispatch.h"
#include "platform/db/embedded.h"
#include "platform/db/log_on.h"
#include "shared/settings.h"
#include "shared/state.h"
#include "support/lab_fixture.h"

#include <quenmore/automation.h>

#include <QDir>
#include <QScopeGuard>
#include <QStringEncoder>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace quenmore {
namespace {

using Entry = LabTest;

TEST(Dispatch, FormatCodesPickTheWindow)
{
    // Each pair is a form type and a value type. After "P" the value type decides, so "P/5" and
    // "5/" reach the same window. The last row shows that codes are compared whole, with their
    // case and blanks: "h/A", "H /A" and "H/AB" find nothing. "9" has a window by itself but not
    // as a panel.
    const std::pair<QString, QString> table[] = {
        {"frmAPTT", "H/A,H/B"},
        {"frmUrinalysis", "H/U"},
        {"frmHistopath", "H/H"},
        {"frmBethesda", "H/P"},
        {"frmStool", "H/S"},
        {"frmHIV", "H/W"},
        {"frmAssay", "H/Z"},
        {"frmBodyFluid", "H/L"},
        {"frmFecalysis", "H/T,H/E,H/O"},
        {"frmSpermCount", "H/F"},
        {"frmWithCutOff", "P/5,P/D,P/N,D/,D/Q,5/,5/A,W/"},
        {"frmNVExams", "P/2,P/3,P/6,2/,3/,6/,9/x"},
        {"frmWithNormalValues", "P/1,P/7,P/8,P/B,1/,7/,8/,B/any"},
        {"frmCS", "J/,J/1"},
        {"frmSpecificFormat", "4/"},
        {"frmCrossmatching", "X/1,X/2"},
        {"none", "/,h/A,H/a,H/,H/AB,H /A,H/Q,P/9,P/4,P/A,P/,X/3,X/,23/"},
    };
    for (const auto& [name, pairs] : table) {
        for (const QString& pair : pairs.split(',')) {
            // A null result stands for no window, which the table writes as "none".
            const WindowKind* window = windowFor(pair.section('/', 0, 0), pair.section('/', 1));
            EXPECT_EQ(window ? window->name : "none", name) << pair;
        }
    }
}

TEST_F(Entry, UnknownAndUnformattedRequestsOpenNothing)
{
    // A request that opens comes first, so the refusals below happen with an earlier request
    // already in the shared state.
    open("2001", "frmAPTT", [] {});
    // The quote has to travel as part of the number. Read as SQL, the condition would hold for
    // other rows and a window could open.
    entry->Show_ResultEntry("2001' OR '1'='1");
    entry->Show_ResultEntry("9001");
    EXPECT_EQ(takeMessages(), QStringList({"48|Invalid Request|Request number not found.",
                                           "64|Invalid Exam Format|Exam not yet formatted."}));
}

TEST_F(Entry, NothingOfOneRequestReachesTheNext)
{
    // The blanks around the number must go before it is stored, as the query below expects plain
    // "2001".
    open(" 2001 ", "frmAPTT", [&] {
        // The window is open at this point, so a second request is refused and the first one stays
        // current.
        EXPECT_THAT(failureOf([&] { entry->Show_ResultEntry("2002"); }), HasText("still open"));
        fill("rtfComments", "First patient");
        press("Alt+S");
    });
    EXPECT_EQ(sql("SELECT RequestNum, Remarks FROM tbLabResult WHERE RequestNum LIKE '2%'"),
              QStringList{"2001|First patient"});

    // The saved result's entry mode replaces the host's: 7 is expected, not the 2 set next.
    sql("UPDATE tbLabLogbook SET EntryMode = 7");
    entry->EntryMode(2);
    open("2001", "frmAPTT", [&] { EXPECT_EQ(context().intEntryMode, 7); });

    entry->Instrument("ALCYON-300i");
    entry->SampleNum("S-100");
    // Makes the call fail while it loads request 2001, after an instrument and a sample number
    // were set for it.
    spy->failText = "Lab_GetResultHcodes";
    EXPECT_EQ(failureOf([&] { entry->Show_ResultEntry("2001"); }), SpyConnection::failure);
    spy->failText.clear();
    open("2002", "frmAPTT", [&] {
        // Request 2002 has no saved result, so the host's 2 is back. The remarks, the instrument
        // and the sample number of the failed call must be gone as well.
        EXPECT_EQ(context().intEntryMode, 2);
        EXPECT_EQ(state().header.strRemarks + context().CurrentInstrument() + context().CurrentSampleNum(),
                  "");
    });
}

TEST_F(Entry, ARefusedSecondInstanceLeavesTheFirstWorking)
{
    // The failing constructor must not tear down the state and the connection that the first
    // object still uses, which the next call proves.
    EXPECT_THAT(failureOf([] { clsResultEntry second; }), HasText("Only one"));
    // The call passes the top first, then the left, in units of a fifteenth of a pixel: 1500 / 15
    // = 100 and 300 / 15 = 20.
    whenShown("frmAPTT", [&] { EXPECT_EQ(window().pos(), QPoint(20, 100)); });
    entry->Show_ResultEntry("2001", 1500, 300);
}

TEST_F(Entry, ConnectionStringComesFromTheSettings)
{
    const QString tail = ";Persist Security Info=False;Initial Catalog=LABORATORY;Data Source=";
    // Without a user the string asks for integrated security; with one it names the password even
    // if that is empty. The "Database" setting gives way to the catalog asked for. A value is
    // quoted if it has a leading blank, a semicolon or a quote. One that holds both kinds of quote
    // is put in double quotes, with the inner one doubled. Lines under another section do not
    // count.
    const std::pair<QString, QString> table[] = {
        {"", ";Integrated Security=SSPI" + tail},
        {"User=lab\nServer=db,1433\nDatabase=Other", ";User ID=lab;Password =" + tail + "db,1433"},
        {"user = lab\nPassword=a=b{c}\nServer=db\\lab", ";User ID=lab;Password =a=b{c}" + tail + "db\\lab"},
        {"User=\" lab\"\nPassword=a;b", ";User ID=\" lab\";Password =\"a;b\"" + tail},
        {"User=o'neil\nPassword=a\"b", ";User ID=\"o'neil\";Password ='a\"b'" + tail},
        {"User=u\nPassword='a\";\n[Other]\nUser=x", ";User ID=u;Password =\"'a\"\";\"" + tail},
    };
    for (const auto& [settings, expected] : table) {
        writeSettings(settings);
        const QString text = ConnSettings().connStr(regLabDB, "LABORATORY").c_str();
        EXPECT_EQ(text, "Provider=SQLOLEDB.8" + expected);
        LogOn logOn = readSettings();
        logOn.catalog = "LABORATORY";
        // Parsing the string has to give back the same values, so the quoting loses nothing.
        EXPECT_EQ(LogOn::fromConnectionString(text), logOn);
    }
}

TEST_F(Entry, CallsByName)
{
    // A call fails properly if its status is not 0 and the last error names the culprit. A failed
    // creation returns null, which the "!" at the call turns into a status of 1.
    const auto fails = [](int status, const char* naming) {
        return status != 0 && QString(quenmore_last_error()).contains(naming);
    };
    // The fixture's object has to go, or creating another one by name would be refused.
    entry.reset();
    EXPECT_TRUE(fails(!quenmore_create("Quenmore.clsOther"), "clsOther"));
    EXPECT_TRUE(fails(quenmore_set(nullptr, "Clerk", "True"), "object"));

    // Class, property and method names are matched without regard to case; the calls below rely on
    // it too.
    quenmore_object* object = quenmore_create("quenmore.CLSRESULTENTRY");
    ASSERT_TRUE(object);
    EXPECT_TRUE(fails(quenmore_set(object, "Colour", "Red"), "Colour"));
    EXPECT_TRUE(fails(quenmore_set(object, "Clerk", "perhaps"), "perhaps"));
    EXPECT_TRUE(fails(quenmore_set(object, "EntryMode", "40000"), "40000"));
    EXPECT_TRUE(fails(quenmore_call(object, "Show_ResultEntry", 0, nullptr, nullptr), "arguments"));
    EXPECT_EQ(quenmore_set(object, "employeecode", "Ñ1"), 0);
    // A null argument counts as left out, and a position may have a fraction.
    const char* request[] = {"2001", nullptr, "150.5"};
    whenShown("frmAPTT", [&] { press("Alt+V"); });
    EXPECT_EQ(quenmore_call(object, "show_resultentry", 3, request, nullptr), 0);
    // The code with its accented letter must arrive in the logbook as it was set.
    EXPECT_EQ(sql("SELECT VerifiedBy FROM tbLabLogbook WHERE RequestNum LIKE '2%'"), QStringList{"Ñ1"});
    quenmore_release(object);

    // These settings name no server, so the entry object cannot be made. ConnSettings still can,
    // because it does not need the database.
    writeSettings("Database=Archive");
    EXPECT_TRUE(fails(!quenmore_create("Quenmore.clsResultEntry"), "TALVEN Current User.conf"));
    object = quenmore_create("Quenmore.ConnSettings");
    const char* result = nullptr;
    const char* kinds[] = {"3", "5"};
    EXPECT_EQ(quenmore_call(object, "connStr", 1, kinds, &result), 0);
    EXPECT_STREQ(result, "Archive");
    // Passing the array from its second element hands over "5", which is not a known kind.
    EXPECT_TRUE(fails(quenmore_call(object, "connStr", 1, kinds + 1, &result), "regSQLval"));
    quenmore_release(object);
}

TEST_F(Entry, AnObjectReleasedDuringItsCallLivesUntilTheCallHasReturned)
{
    entry.reset();
    quenmore_object* object = quenmore_create("Quenmore.clsResultEntry");
    ASSERT_TRUE(object);
    whenShown("frmAPTT", [&] {
        // The release comes while Show_ResultEntry is still running on the object. If it destroyed
        // the object at once, the save that follows would work on freed memory.
        quenmore_release(object); // as a host's timer would, while the window is open
        fill("rtfComments", "Kept");
        press("Alt+S");
    });
    const char* request[] = {"2001"};
    // Starts as a non-null pointer, so the check for null proves that the call wrote to it.
    const char* result = "";
    EXPECT_EQ(quenmore_call(object, "Show_ResultEntry", 1, request, &result), 0);
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(sql("SELECT Remarks FROM tbLabResult WHERE RequestNum = '2001'"), QStringList{"Kept"});
    EXPECT_FALSE(state().connection) << "The release took effect when the call returned.";
}

TEST_F(Entry, TextThatIsNotUtf8IsRefusedByName)
{
    entry.reset();
    quenmore_object* entryObject = quenmore_create("Quenmore.clsResultEntry");
    quenmore_object* settings = quenmore_create("Quenmore.ConnSettings");
    ASSERT_TRUE(entryObject && settings);
    // Passes no place for a result, which is allowed.
    const auto call = [](quenmore_object* object, const char* method, std::vector<const char*> arguments) {
        return quenmore_call(object, method, int(arguments.size()), arguments.data(), nullptr);
    };
    // Each row has a call with malformed text and the words that the error must contain. A bad
    // value is reported under its property or parameter. A bad name is reported by its kind, since
    // it cannot be quoted itself.
    const std::pair<std::function<int()>, const char*> table[] = {
        {[&] { return !quenmore_create("Quenmore.clsResult\xc3"); }, "class name"},
        {[&] {
             // The literal is split because a hex escape takes in every hex digit that follows,
             // and "E" is one.
             return quenmore_set(entryObject, "EmployeeCode",
                                 "\xff\xfe"
                                 "E");
         },
         "EmployeeCode"},
        {[&] { return quenmore_set(entryObject, "EmployeeName", "Abad \xed\xa0\x80"); }, "EmployeeName"},
        {[&] { return quenmore_set(entryObject, "Instrument", "\xc0\xaf"); }, "Instrument"},
        {[&] { return quenmore_set(entryObject, "Clerk", "True\x80"); }, "Clerk"},
        {[&] {
             // Split for the same reason, before the "C".
             return quenmore_set(entryObject,
                                 "Employee\xff"
                                 "Code",
                                 "MT07");
         },
         "property name"},
        {[&] { return call(entryObject, "Show_\xffResultEntry", {"2001"}); }, "method name"},
        {[&] { return call(entryObject, "Show_ResultEntry", {"2001\xff"}); }, "RequestNum"},
        {[&] {
             return call(entryObject, "Show_ResultEntry", {"2001", "1\xff"});
         },
         "Top"},
        {[&] {
             return call(settings, "connStr", {"regLabDB", "LAB\xe2\x82"});
         },
         "regSQLdb"},
    };
    for (const auto& [refused, naming] : table) {
        EXPECT_NE(refused(), 0) << naming;
        EXPECT_THAT(QString(quenmore_last_error()), testing::AllOf(HasText(naming), HasText("UTF-8")));
    }
    // Well-formed text is passed on byte for byte: the leading mark is not stripped, and the
    // letter and its accent are not joined into one character. The hex form read back below would
    // show either change.
    EXPECT_EQ(quenmore_set(entryObject, "EmployeeCode", "\xef\xbb\xbfN\xcc\x83"), 0);
    whenShown("frmAPTT", [&] { press("Alt+S"); });
    EXPECT_EQ(call(entryObject, "Show_ResultEntry", {"2001"}), 0);
    EXPECT_EQ(sql("SELECT hex(EmployeeCode) FROM tbLabLogbook WHERE RequestNum = '2001'"),
              QStringList{"EFBBBF4ECC83"});
    quenmore_release(entryObject);
    quenmore_release(settings);
}

TEST_F(Entry, ASettingsFileThatCannotServeIsNamedWithWhatIsWrong)
{
    entry.reset();
    const auto creationFailure = [] { return failureOf([] { clsResultEntry entry; }); };
    // Writes the bytes as they are, for content that is not plain UTF-8 lines. The assertion needs
    // a function that returns nothing, as this lambda does.
    const auto writeBytes = [](const QByteArray& bytes) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const QString lines = "[Connection]\nServer=sqlite:" + databasePath + "\n";
    // A byte order mark in front of UTF-8 is accepted.
    writeBytes("\xef\xbb\xbf" + lines.toUtf8());
    EXPECT_NO_THROW(clsResultEntry());
    for (const QStringConverter::Encoding encoding : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        // UTF-16 is refused in both byte orders, first with a mark and then without one, where
        // nothing announces the encoding.
        writeBytes(QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(lines));
        EXPECT_THAT(creationFailure(), testing::AllOf(HasText(settingsPath()), HasText("not UTF-8 text")));
        writeBytes(QStringEncoder(encoding)(lines));
        EXPECT_THAT(creationFailure(), testing::AllOf(HasText(settingsPath()), HasText("not UTF-8 text")));
    }

    // A name of five million characters must be quoted in part: enough to recognise it, at least
    // 40 characters, yet with the whole message below 400. The first form is a file path, the
    // second a plain server name.
    for (const QString& server :
         {"sqlite:" + folder.filePath(QString(5'000'000, 'x')), QString(5'000'000, 'x')}) {
        writeSettings("Server=" + server);
        const QString failure = creationFailure();
        EXPECT_THAT(failure, HasText(QString(40, QChar('x'))));
        EXPECT_LT(failure.size(), 400) << failure.left(400).toStdString();
    }

    // A pipe would hold the host until something wrote to it, which this does after a while.
    QFile::remove(settingsPath());
    // Opening a pipe for reading blocks until a writer opens it.
    ASSERT_EQ(mkfifo(settingsPath().toUtf8(), 0600), 0);
    std::atomic<bool> created = false;
    // Frees a reader that did block, so that the test fails instead of hanging. Without a reader
    // the non-blocking open fails and is tried again, for up to 100 × 50 ms = 5 s.
    std::thread writer([&] {
        for (int attempt = 0; attempt < 100 && !created; ++attempt) {
            if (const int pipe = ::open(settingsPath().toUtf8(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                ::close(pipe);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    EXPECT_THAT(creationFailure(), testing::AllOf(HasText(settingsPath()), HasText("not a regular file")));
    // Set before the join, which would otherwise wait until the writer has used up its attempts.
    created = true;
    writer.join();
}

TEST_F(Entry, ASaveToAFileMovedOrReplacedFailsAndKeepsTheEntries)
{
    // A folder of links to the current files, as servers keep them: current.db -> archive/shift.db, and
    // now -> archive/2026, so that now/.. is archive, where a reading of ".." by the text alone would make
    // it the folder above, in which another database stands.
    const QString path = folder.filePath("archive/shift.db");
    const QString link = folder.filePath("current.db");
    const QString other = folder.filePath("other.db");
    const QString decoy = folder.filePath("shift.db");
    QDir(folder.path()).mkpath("archive/2026");
    ASSERT_EQ(symlink("archive/2026", qPrintable(folder.filePath("now"))), 0);
    createEmbeddedSample(decoy);
    // One case names the database by a relative path, so the test works inside the folder. The
    // guard puts the old directory back even if an assertion leaves the test early.
    const QString workingFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto restoreWorkingFolder = qScopeGuard([&] { QDir::setCurrent(workingFolder); });

    const auto removeAll = [&] {
        // The log and its index go with the database, since a leftover log would be taken for that
        // of the new file.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(path + suffix), QFile::remove(other + suffix);
    };
    const auto removeLog = [&] { QFile::remove(path + "-wal"); };
    struct Case {
        const char* change;
        QString named;
        std::function<void()> apply;
    };
    // Each case says what happens to the file, the name by which the settings reach it, and the
    // step that does it. std::rename is used because it replaces an existing target, which
    // QFile::rename refuses to do.
    const Case table[] = {
        {"deleted", path, removeAll},
        {"renamed over by a copy", path,
         [&] { QFile::copy(path, other), std::rename(qPrintable(other), qPrintable(path)); }},
        {"replaced by another", path,
         [&] { createEmbeddedSample(other), std::rename(qPrintable(other), qPrintable(path)); }},
        {"its write-ahead log deleted", path, removeLog},
        {"its write-ahead log deleted, named through a link", link, removeLog},
        {"its write-ahead log deleted, named by a relative path", "current.db", removeLog},
        {"its write-ahead log deleted, named with .. after a linked folder",
         folder.filePath("now/../shift.db"), removeLog},
        // Whoever opens the link now finds the other file, so a result saved to the first would be lost.
        {"named through a link that turns to another database", link,
         [&] {
             // The opened file itself stays untouched here; only the name leads elsewhere.
             createEmbeddedSample(other), QFile::remove(link), symlink(qPrintable(other), qPrintable(link));
         }},
    };
    for (const auto& [change, named, apply] : table) {
        // The connection has to close before its files are removed and made anew for the next
        // case.
        entry.reset();
        removeAll();
        createEmbeddedSample(path);
        // The last case leaves the link turned elsewhere, and symlink fails if the name exists, so
        // it is removed first.
        QFile::remove(link), symlink("archive/shift.db", qPrintable(link));
        writeSettings("Server=sqlite:" + named);
        entry.emplace();
        open("2001", "frmAPTT", [&] {
            fill("rtfComments", "Not lost");
            // Comes between the entry and the save, when the object already has the old file open.
            apply();
            press("Alt+S");
            // Exactly one message is expected, with the name as the settings give it. filePath
            // leaves an absolute name alone and puts the working directory before "current.db".
            EXPECT_THAT(takeMessages(), testing::ElementsAre(testing::AllOf(
                                            HasText("16|Save_Entries"),
                                            HasText(QDir::current().filePath(named)), HasText("moved"))))
                << change;
            EXPECT_TRUE(isOpen()) << change;
            EXPECT_EQ(textIn("rtfComments"), "Not lost") << change;
        });
        // The failed save must not have reached another database either, the decoy included. In
        // some cases a file is gone by now, hence the check that it exists.
        for (const QString& database : {path, other, decoy}) {
            if (QFile::exists(database)) {
                EXPECT_EQ(openEmbedded(database, "LABORATORY")
                              ->run(query("SELECT * FROM tbLabResult WHERE RequestNum = '2001'"))
                              .size(),
                          0)
                    << change << " " << database;
            }
        }
    }
}

TEST_F(Entry, TheObjectsConnectionReadsNothingOnceTheNameLeadsToAnotherFile)
{
    // Under a rollback journal. A crashed writer of the other database left a journal of that database's
    // pages, which the engine would take for the journal of the file that the object opened, and play into
    // it.
    const QString path = folder.filePath("shift.db"), kept = folder.filePath("kept.db"),
                  other = folder.filePath("other.db"), crashed = folder.filePath("crashed.db");
    // A missing file reads as empty, so the comparison further down also notices a journal that
    // was created where there was none.
    const auto bytesOf = [](const QString& file) {
        QFile opened(file);
        return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    };
    const auto hemoglobin = [](const QString& file) {
        return openEmbedded(file, "LABORATORY")
            ->run(
                query("SELECT sResult FROM tbLabResultNormalValues WHERE RequestNum = '0902' AND ExamCode = "
                      "'HGB'"))
            .front()[0]
            .text();
    };
    struct Case {
        const char* change;
        bool lockedElsewhere; ///< the moved file, by another station; the other file then comes alone
    };
    for (const auto& [change, lockedElsewhere] :
         {Case{"renamed over with a crashed writer's journal", false},
          {"moved away while another station holds it locked", true}}) {
        entry.reset();
        for (const QString& file : {path, kept, other, crashed, crashed + "-journal", path + "-journal"})
            QFile::remove(file);
        for (const QString& file : {path, other}) {
            createEmbeddedSample(file);
            openEmbedded(file, "LABORATORY")->run(query("PRAGMA journal_mode = DELETE"));
        }
        // A second hard link to the same file. When another file takes over the path, this name
        // still reaches the one that the object opened.
        ASSERT_EQ(::link(qPrintable(path), qPrintable(kept)), 0); // the object's file, by a name that stays
        {
            const auto writer = openEmbedded(other, "LABORATORY");
            // Three values tell the outcomes apart: 128 is in the object's file, 999 is committed
            // in the other one, and 1000 is the change that was under way. The journal keeps the
            // pages from before that change, so playing it into the object's file could bring 999
            // there.
            writer->run(query("UPDATE tbLabResultNormalValues SET sResult = '999' WHERE ExamCode = 'HGB'"));
            writer->run(query("PRAGMA synchronous = OFF")); // its journal then tells its length by its size
            Transaction crashing(*writer);
            writer->run(query("UPDATE tbLabResultNormalValues SET sResult = '1000' WHERE ExamCode = 'HGB'"));
            // Copied in the middle of the transaction, the file and its journal look as a crash
            // would leave them. The block then ends and closes the writer.
            ASSERT_TRUE(QFile::copy(other, crashed));
            if (!lockedElsewhere) {
                ASSERT_TRUE(QFile::copy(other + "-journal", crashed + "-journal"));
            }
        }
        writeSettings("Server=sqlite:" + path);
        // The object opens the path before the files change places.
        makeEntry();
        const auto station = openEmbedded(kept, "LABORATORY");
        if (lockedElsewhere) {
            // Taken after the object has connected, so that only its later reads would meet the
            // lock.
            station->run(query("BEGIN EXCLUSIVE"));
            ASSERT_EQ(std::rename(qPrintable(path), qPrintable(path + ".moved")), 0);
        }
        // Read before the failing call, to show afterwards that it changed neither the file nor
        // the journal.
        const QByteArray otherBytes = bytesOf(crashed), journalBytes = bytesOf(crashed + "-journal");
        ASSERT_EQ(std::rename(qPrintable(crashed), qPrintable(path)), 0);
        if (!lockedElsewhere) {
            // Under this name the engine would look for the journal of the database at the path.
            ASSERT_EQ(std::rename(qPrintable(crashed + "-journal"), qPrintable(path + "-journal")), 0);
        }

        const auto asked = std::chrono::steady_clock::now();
        EXPECT_THAT(failureOf([&] { entry->Show_ResultEntry("0902"); }),
                    testing::AllOf(HasText(path), HasText("moved, deleted or replaced")))
            << change;
        // The move has to be noticed at once; waiting for the other station's lock to clear would
        // take longer.
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2)) << change;
        EXPECT_TRUE(bytesOf(path) == otherBytes) << change;
        EXPECT_TRUE(bytesOf(path + "-journal") == journalBytes) << change;
        entry.reset();
        // Gives up the exclusive lock, which would keep the next line from reading the file.
        if (lockedElsewhere)
            station->run(query("ROLLBACK"));
        EXPECT_EQ(hemoglobin(kept), "128") << change;
    }
}

TEST_F(Entry, ASaveToAFileCutShortNamesTheFileAndKeepsTheEntries)
{
    const QString path = folder.filePath("journal.db");
    const std::pair<const char*, double> table[] = {{"emptied", 0.0}, {"cut in half", 0.5}};
    for (const auto& [change, kept] : table) {
        entry.reset();
        QFile::remove(path);
        createEmbeddedSample(path);
        // Keeps the pages in the database file itself instead of a write-ahead log, so that
        // cutting the file really takes them away.
        openEmbedded(path, "LABORATORY")->run(query("PRAGMA journal_mode = DELETE"));
        // The fraction is applied to the size of the fresh file: 8192 bytes at 0.5 would leave
        // 4096, and 0.0 leaves none.
        const auto size = qint64(double(QFileInfo(path).size()) * kept);
        writeSettings("Server=sqlite:" + path);
        entry.emplace();
        open("2001", "frmAPTT", [&] {
            fill("rtfComments", "Not lost");
            // Cuts the file in place, so its name still leads to the file that the object opened.
            // A check for a moved or replaced file alone would not notice.
            QFile::resize(path, size);
            press("Alt+S");
            EXPECT_THAT(takeMessages(),
                        testing::ElementsAre(
                            testing::AllOf(HasText("16|Save_Entries"), HasText("The database file " + path))))
                << change;
            EXPECT_TRUE(isOpen()) << change;
            EXPECT_EQ(textIn("rtfComments"), "Not lost") << change;
        });
        // The failed save must not write to the damaged file. The engine takes an empty file for a
        // new database, so a write there could make it grow.
        EXPECT_EQ(QFileInfo(path).size(), size) << change;
    }
}

} // namespace
} // namespace quenmore
