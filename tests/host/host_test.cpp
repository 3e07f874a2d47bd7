/*
 * Runs the built host program and library from outside, as separate processes. One test reads the
 * exit code and error line of bad command lines, one drives the program's windows with real key
 * presses through xdotool, and one lists the library's exported symbols with nm. The first two
 * work on the fixture's sample database, and the keyboard test needs a display with a window
 * manager that reports the active window.
 */
#include "reports/report_procedures.h"
#include "support/sample_database.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace quenmore {
namespace {

class Host : public testing::Test, public SampleDatabase {
protected:
    /// The exit code, a colon, and all that the program printed.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        // EXPECT is used because a function that returns a value cannot hold an ASSERT, so a
        // program that fails to start is reported and the text is still returned.
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return QString::number(process.exitCode()) + ':' + process.readAll();
    }

    static QString host() { return templatePath("quenmore-host"); }

    static QString runWithoutDisplay(const QStringList& arguments)
    {
        // The variable is removed for the child process alone; this process keeps its own display.
        return run("env", QStringList{"-u", "DISPLAY", host()} + arguments);
    }
};

TEST_F(Host, AnErrorIsOneLineThatNamesWhatIsWrong)
{
    const QString created = folder.filePath("new.db");
    EXPECT_EQ(runWithoutDisplay({"--create-sample", created}), "0:");

    const auto expectError = [](const QStringList& arguments, const QString& naming) {
        const QString output = runWithoutDisplay(arguments);
        EXPECT_TRUE(output.startsWith("1:") && output.count('\n') == 1 && output.contains(naming)) << output;
    };
    // The file was made just above, so a second creation must fail and name the path.
    expectError({"--create-sample", created}, created);
    expectError({"--colour"}, "colour");
    expectError({"--top", "high", "2001"}, "high");
    expectError({"2001"}, "no display");
    expectError({}, "no display");
    // The settings change comes last because it affects later runs. The same request that met "no
    // display" above now names the database, so a database that cannot be opened is reported ahead
    // of the missing display.
    writeSettings("Server=sqlite:/nowhere/lab.db");
    expectError({"2001"}, "/nowhere/lab.db");
}

TEST_F(Host, PicksARequestAndSavesItThroughTheRealKeyboard)
{

    QProcess process;
    process.start(host(), {"--employee-code", "MT09"});

    // Each window in turn becomes the active one, and gets its keys.
    QString active;
    // The command prints the process id of the active window and then the window's own id. The
    // first part shows that the window belongs to the program, and the whole differs from the
    // previous text once another window is active. The old text is copied first because the
    // polling overwrites it.
    const auto inNextWindow = [&](const QStringList& keys) {
        const QString previous = active;
        const auto changed = [&] {
            active = run("xdotool", {"getactivewindow", "getwindowpid", "getactivewindow"});
            return active.startsWith(QString("0:%1\n").arg(process.processId())) && active != previous;
        };
        // A wait that runs out leaves this lambda before any key is sent, so keys do not go to
        // some other program's window.
        ASSERT_TRUE(QTest::qWaitFor(changed, 30'000));
        run("xdotool", QStringList{"key"} + keys);
    };
    inNextWindow({"2", "0", "0", "2", "Return"});
    // Three Returns move from the first date box to the patient value, where 42 is typed, and
    // alt+v verifies it.
    inNextWindow({"Return", "Return", "Return", "4", "2", "alt+v"});
    inNextWindow({"Escape"});

    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    EXPECT_EQ(
        sql("SELECT RequestNum, PatientValue, VerifiedBy FROM tbLabResultAPTT NATURAL JOIN tbLabLogbook"),
        QStringList{"2002|42|MT09"});
}

TEST_F(Host, TheLibraryExportsOnlyItsPublicInterface)
{
    // The C functions must match to the end of the line. The C++ names are matched by their
    // beginning only, since the demangled text goes on with members and parameter lists.
    const QRegularExpression isPublic(R"(^(quenmore_\w+$|quenmore::(clsResultEntry::|ConnSettings::|)"
                                      R"(createSampleDatabase|openDisplay|listRequests)))");
    // The first two characters are the exit code and colon that run puts in front.
    const QString symbols = run("nm", {"-DCj", "--defined-only", templatePath("libquenmore.so")}).mid(2);
    // Without this check an empty list would pass, as the loop would have nothing to test.
    EXPECT_THAT(symbols, HasText("quenmore_create"));
    for (const QString& symbol : symbols.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(symbol.contains(isPublic)) << symbol;
}

} // namespace
} // namespace quenmore
