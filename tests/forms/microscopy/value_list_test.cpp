/*
 * Checks the drop-down lists of the result windows: what typing, keys and the mouse wheel do to a
 * box, which category each box offers, and which database file the lists are read from. The lists
 * are read over a connection of their own, so the later tests move the file or change the working
 * directory between the opening of the object and the reading of the lists. They expect values
 * from the object's own database, or a failure that tells the host what is wrong.
 */
#include "platform/db/embedded.h"
#include "support/lab_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QScopeGuard>
#include <QWheelEvent>

#include <cstdio>

namespace quenmore {
namespace {

using ValueList = LabTest;

TEST_F(ValueList, KeepsExactlyWhatWasTyped)
{
    open("3001", "frmUrinalysis", [&] {
        auto& box = control<QComboBox>("xCbo(6)");
        // The length of the list is kept to show at the end of the loops that typed texts are not
        // added to it.
        const int listed = box.count();
        for (const char* key : {"Return", "Tab"}) {
            // The texts include beginnings of longer ones, such as "1" and "1-2", so that a box
            // completing an entry by itself would be noticed. Outer blanks and an empty text must
            // survive too.
            for (const char* text : {"1", "1-2", "none", " 0-2 ", "0-25", ""}) {
                fill("xCbo(6)", text);
                press(key);
                EXPECT_EQ(textIn("xCbo(6)"), text) << key;
                EXPECT_EQ(focus(), "xCbo(7)");
            }
        }
        EXPECT_EQ(box.count(), listed);

        fill("xCbo(6)", "1-2");
        // One notch of the wheel, sent straight to the box, must not change the finding.
        QWheelEvent wheel({5, 5}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&box, &wheel);
        EXPECT_EQ(textIn("xCbo(6)"), "1-2");

        // QLineEdit takes 32,767 characters unless told otherwise. Adding 40,000 to the three of
        // "1-2" shows that the box has no such limit.
        box.lineEdit()->insert(QString(40'000, 'x'));
        EXPECT_EQ(textIn("xCbo(6)").size(), 40'003);
    });
}

TEST_F(ValueList, TakesAValueThatIsPicked)
{
    open("3001", "frmUrinalysis", [&] {
        EXPECT_EQ(control("xCbo(4)").findChild<QAbstractItemView*>(), nullptr) << "built before it is needed";
        fill("xCbo(4)", "1+");
        press("Down");
        EXPECT_EQ(textIn("xCbo(4)"), "2+");
        // Esc gives up the choice made in the open list and keeps "2+"; Return, below, takes the
        // next value, "3+".
        press("F4 Down Esc");
        EXPECT_EQ(textIn("xCbo(4)"), "2+");
        press("F4 Down Return");
        EXPECT_EQ(textIn("xCbo(4)"), "3+");
        EXPECT_EQ(textIn("xCbo(5)"), "");
    });
}

TEST_F(ValueList, EachBoxOffersItsCategory)
{
    sql("DELETE FROM tbCoLabValueList WHERE Position > 1");
    // Names the value at position 1 after its list and category, so "U4" stands for category 4 of
    // a list beginning with U. Reading item 1 of a box then tells where its list comes from.
    sql("UPDATE tbCoLabValueList SET Value = substr(List, 1, 1) || Category WHERE Position = 1");
    struct Case {
        const char* request;
        const char* window;
        QString lists;
    };
    for (const Case& each :
         {Case{"3001", "frmUrinalysis", "U0 U1 U2 U3 U4 U4 U6 U6 U6 U5 U5 U5 U5 U5"},
          {"3002", "frmFecalysis", "F0 F1 F2 F3 F4 F5 F6 F7 F8 F9 F10"},
          {"3003", "frmStool", "F0 F1 F10 F3"},
          {"3004", "frmBodyFluid",
           "U0 U1 U2 U3 U4 U5 U6 U7 U8 U9 U10 U11 U12 U13 U14 U14 U14 U14 U14 U14 U14 U14"}}) {
        open(each.request, each.window, [&] {
            QStringList lists;
            // There is one box more than there are blanks in the expected text: 13 blanks for the
            // 14 boxes of frmUrinalysis.
            for (int index = 0; index <= each.lists.count(' '); ++index)
                lists << control<QComboBox>(QString("xCbo(%1)").arg(index)).itemText(1);
            EXPECT_EQ(lists.join(' '), each.lists);
        });
    }
    EXPECT_EQ(spy->sent.filter("Lab_Load_"), QStringList()) << "the lists have a connection of their own";
}

QByteArray bytesOf(const QString& path)
{
    // A file that cannot be opened gives empty bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ValueList, AreReadOnlyFromTheFileThatTheObjectOpened)
{
    // An administrator restores a copy while the object lives: the file is moved away by its name alone, and
    // its write-ahead log, which holds the result just saved, stays beside the name that the copy takes.
    const QString path = folder.filePath("shift.db"), other = folder.filePath("other.db");
    createEmbeddedSample(path);
    createEmbeddedSample(other);
    writeSettings("Server=sqlite:" + path);
    makeEntry();
    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", "31");
        press("Alt+S");
    });
    // The rest of the test depends on the saved result still being in the log.
    ASSERT_TRUE(QFileInfo::exists(path + "-wal"));
    const QByteArray otherBytes = bytesOf(other);
    // As the request has been read, which is the last that the object's own connection reads before the
    // lists.
    spy->afterRun = [&](const QString& sent) {
        // Renaming leaves an open file with whoever opened it, so the object still holds the moved
        // file while the path now names the copy.
        if (sent.startsWith("Lab_Get_PatientInformation")) {
            ASSERT_EQ(std::rename(qPrintable(path), qPrintable(path + ".moved")), 0);
            ASSERT_EQ(std::rename(qPrintable(other), qPrintable(path)), 0);
        }
    };
    EXPECT_THAT(failureOf([&] { entry->Show_ResultEntry("3001"); }),
                testing::AllOf(HasText("The window is not opened"), HasText(path), HasText("another file")));
    // SQLite finds a log by the database's name, so opening the copy could write the old log into
    // it. The bytes are compared here and again after the release, as closing a connection can
    // write the log back too.
    EXPECT_TRUE(bytesOf(path) == otherBytes);
    entry.reset();
    EXPECT_TRUE(bytesOf(path) == otherBytes) << "the object released";
    // The saved result is in the log, which the administrator can still put beside its file.
    EXPECT_EQ(std::rename(qPrintable(path + "-wal"), qPrintable(path + ".moved-wal")), 0);
    // The log has been renamed to match the moved file, so SQLite reads both together and finds
    // the one saved result.
    EXPECT_EQ(openEmbedded(path + ".moved", "LABORATORY")
                  ->run(query("SELECT PatientValue FROM tbLabResultAPTT WHERE RequestNum = '2001'"))
                  .size(),
              1);
}

TEST_F(ValueList, SayWhatIsAtTheNameOfAFileMovedAway)
{
    for (const auto& [leftThere, said] :
         {std::pair{"nothing", "which does not exist."}, {"a folder", "which is a folder."}}) {
        const QString path = folder.filePath("moved.db");
        createEmbeddedSample(path);
        writeSettings("Server=sqlite:" + path);
        makeEntry();
        spy->afterRun = [&](const QString& sent) {
            if (sent.startsWith("Lab_Get_PatientInformation")) {
                ASSERT_EQ(std::rename(qPrintable(path), qPrintable(path + ".away")), 0);
                // The second round puts a folder where the file was; the first leaves the name
                // unused. The failure has to tell the two apart.
                if (QString(leftThere) == "a folder") {
                    ASSERT_TRUE(QDir(folder.path()).mkdir("moved.db"));
                }
            }
        };
        EXPECT_THAT(failureOf([&] { entry->Show_ResultEntry("3001"); }), HasText(path + ", " + said))
            << leftThere;
        // The object is released before its files are deleted, so that the next round can create
        // moved.db afresh.
        entry.reset();
        QDir(path).removeRecursively();
        for (const QString& each : QDir(folder.path()).entryList({"moved.db*"}))
            QFile::remove(folder.filePath(each));
    }
}

TEST_F(ValueList, AreReadFromTheObjectsDatabaseAfterTheHostChangesItsDirectory)
{
    const QString workingDirectory = QDir::currentPath();
    const QByteArray settingsFolder = qgetenv("XDG_CONFIG_HOME");
    // Directory and environment belong to the whole process, so they are put back however the test
    // ends, even after a failed assertion.
    const auto backHome = qScopeGuard([&] {
        QDir::setCurrent(workingDirectory);
        qputenv("XDG_CONFIG_HOME", settingsFolder);
    });
    // Marks the values of the object's own database; the sample created elsewhere lacks the mark,
    // so reading the wrong file shows in the first item.
    sql("UPDATE tbCoLabValueList SET Value = 'Ours ' || Value");
    // Where the host goes next, another database by the same relative name.
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(QDir(folder.path()).mkpath("elsewhere/conf") && QDir(folder.path()).mkdir("conf"));
    createEmbeddedSample(elsewhere + "/lab.db");
    struct Case {
        QByteArray settingsIn;
        bool settingsElsewhere;
    };
    // The settings folder is first the fixture's own, then a relative one, which points elsewhere
    // once the directory changes. In the third case other settings are waiting there.
    for (const auto& [settingsIn, settingsElsewhere] :
         {Case{settingsFolder, false}, {"conf", false}, {"conf", true}}) {
        QFile::remove(elsewhere + "/conf/TALVEN Current User.conf");
        QDir::setCurrent(folder.path());
        qputenv("XDG_CONFIG_HOME", settingsIn);
        writeSettings("Server=sqlite:lab.db");
        makeEntry();
        // The change comes after the object is made and before its window opens, when "lab.db"
        // would already name the other database.
        QDir::setCurrent(elsewhere);
        if (settingsElsewhere)
            writeSettings("Server=sqlite:lab.db");
        const std::string what = settingsIn.toStdString() + (settingsElsewhere ? ", settings elsewhere" : "");
        whenShown("frmUrinalysis", [&] {
            EXPECT_THAT(control<QComboBox>("xCbo(0)").itemText(0).toStdString(), testing::StartsWith("Ours "))
                << what;
        });
        EXPECT_EQ(failureOf([&] { entry->Show_ResultEntry("3001"); }), "") << what;
    }
}

TEST_F(ValueList, AListThatCannotBeReadReachesTheHost)
{
    // The failure must come out of Show_ResultEntry and name the table.
    sql("DROP TABLE tbCoLabValueList");
    EXPECT_THAT(failureOf([&] { entry->Show_ResultEntry("3001"); }), HasText("tbCoLabValueList"));
}

} // namespace
} // namespace quenmore
