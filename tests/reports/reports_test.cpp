/*
 * Checks report templates, printing to a file, and which database a printed page is read from. The
 * first tests build a Report from template text and read its words back from a PDF; most others
 * open a form, press Alt+P and work the report viewer and its print dialog. Steps for a window are
 * registered with whenShown before the key or click that opens it, so they nest in the order in
 * which the windows appear. The queue table shows whether a print counted as done. Several tests
 * skip themselves where the system or the user cannot provide the mounts, owners or attributes
 * that they need.
 */
#include "platform/db/embedded.h"
#include "platform/report/report.h"
#include "reports/frmReportViewer.h"
#include "reports/report_procedures.h"
#include "shared/patient_queue.h"
#include "shared/settings.h"
#include "shared/state.h"
#include "support/lab_fixture.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTest>
#include <SQLiteCpp/SQLiteCpp.h>

#include <fcntl.h>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <thread>

namespace quenmore {
namespace {

/// Takes a privilege out of this thread's effective set, where the windows and the printing run, or puts it
/// back, which the thread keeps the right to do. The other threads keep theirs.
bool setEffective(int capability, bool on)
{
    // The 0 stands for the calling thread. Version 3 spreads the capabilities over two 32-bit
    // words, hence the array.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, sets) != 0)
        return false;
    // CAP_FOWNER, for example, is 3, which gives word 0 and the mask 8.
    const __u32 bit = 1u << (capability % 32);
    __u32& effective = sets[capability / 32].effective;
    effective = on ? effective | bit : effective & ~bit;
    // The sets go back as they were read but for this one bit. The permitted set is left alone,
    // and it is what lets the thread raise the bit again later.
    return syscall(SYS_capset, &header, sets) == 0;
}

class Reports : public LabTest {
protected:
    /// Writes a file of the test's own templates, such as "partials/x.html", and gives its path.
    QString write(const QString& name, const QString& text) const
    {
        // QFile makes no folders, so the one in a name such as "partials/x.html" has to be there
        // first.
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        // Truncate lets a test write a shorter text over an earlier one without leaving a tail of
        // it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // Adds the closing "=== end" line, so the texts given here leave it out, while a partial
    // written with write has to bring its own. Each call writes over the same Test.RPT.
    Report report(const QString& text, const QStringList& parameters = {})
    {
        return {write("Test.RPT", text + "\n=== end\n"), source(parameters)};
    }

    // Leaves the source's file unset. The test that ties a report to one database file sets it for
    // itself.
    Report::Source source(const QStringList& parameters) const
    {
        return {"TITLE", {.server = "sqlite:" + databasePath, .catalog = "STATION"}, parameters};
    }

    /// Prints from the open viewer to a file of this name, typed in the print dialog. Asked whether to
    /// replace the file that is there, the answer is Yes.
    void printTo(const QString& output)
    {
        // Looked up before printing, since afterwards the file is there in either case. isFile
        // follows links, so a link to an earlier report counts as replacing, while a device, a
        // pipe or a link to nothing does not.
        const bool replaces = QFileInfo(output).isFile();
        whenShown("QPrintDialog", [&] {
            // The Yes is in force only while the dialog is worked and is cleared at once, so that
            // no later question takes it.
            answers = {QMessageBox::Yes};
            printInDialog(output);
            answers.clear();
            if (replaces) {
                EXPECT_THAT(takeMessages(), testing::ElementsAre(HasText("already exists"))) << output;
            }
        });
        click("cmdPrintReport");
    }

    /// Checks that the one message is the failure to print to this file, and that the viewer stays open.
    void expectPrintFailed(const QString& output)
    {
        // Taking the messages also empties the list, so the next print in a loop is judged by its
        // own message alone.
        const QStringList messages = takeMessages();
        ASSERT_EQ(messages.size(), 1) << output;
        // Only the start and the final full stop are fixed here, because the reason in between
        // differs with the kind of output.
        EXPECT_TRUE(
            messages[0].startsWith("48|Quenmore|The report could not be printed to " + output + ": ") &&
            messages[0].endsWith("."))
            << messages[0];
        EXPECT_TRUE(isOpen());
    }

    // sql gives each row as one string with its fields joined by bars, so a posted patient reads
    // "P|V2001|100552|MT07" and an empty list means that nothing was posted.
    const QString queue = "SELECT Code, IDNum, HospNum, EmployeeCode FROM tbPatientQueue";

    QString textOf(const Report& report) const
    {
        {
            // The writer finishes the PDF when it is destroyed, so it has a block of its own that
            // ends before the file is read.
            QPdfWriter pdf(printedPath);
            report.fill().print(pdf, {0});
        }
        // Cutting at "Page 1" drops the page number and what follows it, and simplified turns line
        // breaks and runs of spaces into single spaces, so the expected texts need not know the
        // layout.
        return textOfPdf(printedPath).section("Page 1", 0, 0).simplified();
    }
};

TEST_F(Reports, FieldsComeFromParametersTablesAndSubreports)
{
    // The number of values picks the parameters line. Three fit the second, giving B=1, C=2 and
    // A=3, hence "3/1" and no "no C". One or four fit neither, so the first line serves: A=1 and B
    // empty, or A=1 and B=2 with the rest unused.
    const QString fields = "parameters A, B\nparameters B, C, A\n---\n{{title}} {{a}}/{{B}}{{^C}} no C{{/C}}";
    EXPECT_EQ(textOf(report(fields, {"1"})), "TITLE 1/ no C");
    EXPECT_EQ(textOf(report(fields, {"1", "2", "3"})), "TITLE 3/1");
    EXPECT_EQ(textOf(report(fields, {"1", "2", "3", "4"})), "TITLE 1/2 no C");
    // L splits at the bars and counts from 0: L[1] is "1", so "yes" shows, and L[2..] is "a|b".
    // There is no star in the value, so the ~ section is left out and the !~ one prints "plain".
    EXPECT_EQ(textOf(report("parameters L\n---\n{{#L[1]=1}}yes{{/L[1]=1}} {{L[2..]}} {{#L~*}}star{{/L~*}}"
                            "{{#L!~*}} plain{{/L!~*}}",
                            {"0|1|a|b"})),
              "yes a|b plain");

    Report withSubreport = report("---\n({{{subreport Staff}}})\n=== subreport Staff\nparameters Status\n"
                                  "table staff = Elsewhere.dbo.Quenmore_SearchDoctors('', Status)\n"
                                  "---\n{{#staff}}{{0}} {{doctor}}{{/staff}}");
    // The subreport has a source of its own, whose single value "I" becomes Status and goes on
    // into the table's procedure.
    withSubreport.setSubreport("Staff", source({"I"}));
    EXPECT_EQ(textOf(withSubreport), "(D04 Dr. Ruben Castell )");
    // A name that the template has no subreport for is refused, and the message says which.
    EXPECT_THAT(failureOf([&] { withSubreport.setSubreport("Other", {}); }), HasText("Other"));
}

TEST_F(Reports, AFaultyTemplateIsNamedWithItsFault)
{
    const QString doctors = "table t = L.dbo.Quenmore_SearchDoctors('', 'A')\n---\n";
    // Each text gets its closing line from report, so the fault found is the one meant and not a
    // missing end.
    for (const auto& [text, fault] : std::vector<std::pair<QString, QString>>{
             {"", "body"},
             {"nonsense\n---\nx", "nonsense"},
             {"table t = NoCatalog()\n---\nx", "NoCatalog"},
             {"table t = L.dbo.Quenmore_SearchDoctors(Who)\n---\nx", "Who"},
             {"---\n{{#open}}", "open"},
             {"---\n{{> absent}}", "absent"},
             {doctors + "{{t.Surname}}", "Surname"},
             {doctors + "{{t.7}}", "7"}}) {
        // Building and filling are both inside the call, so the test holds whichever of the two
        // finds the fault.
        EXPECT_THAT(failureOf([&] { report(text).fill(); }),
                    testing::AllOf(HasText("Test.RPT"), HasText(fault)));
    }
    EXPECT_THAT(failureOf([&] { Load_Report(templatePath("None.RPT"), "LABORATORY", {}); }),
                HasText("None.RPT"));
    EXPECT_EQ(failureOf([&] { Show_Report(false, "", false); }), "No report is open.");
}

TEST_F(Reports, PartialsAndSectionsNestOnlySoDeep)
{
    // For a depth of 2 this gives {{#A}}{{#A}}x{{/A}}{{/A}}.
    const auto nested = [](int depth) {
        return QString("{{#A}}").repeated(depth) + "x" + QString("{{/A}}").repeated(depth);
    };
    write("partials/sections.html", nested(16) + "\n=== end\n");
    // Sixteen levels pass when they stand in the template itself, as the last check shows, but not
    // when they come through a partial: the partial counts towards the same limit. The 100,000
    // levels have to end in the same message and not in an exhausted stack.
    for (const QString& body : {nested(100'000), QString("{{> sections}}")}) {
        EXPECT_THAT(failureOf([&] { report("parameters A\n---\n" + body, {"1"}).fill(); }),
                    testing::AllOf(HasText("Test.RPT"), HasText("deep"), HasText("{{#A}}")));
    }
    EXPECT_EQ(textOf(report("parameters A\n---\n" + nested(16), {"1"})), "x");
}

TEST_F(Reports, APartialThatIncludesItselfIsNamedAndNotTheOneBesideIt)
{
    // plain is included beside each faulty partial and is sound itself, so a message that names it
    // would blame the wrong one. Partials of page text end in .html, and included table
    // definitions in .tables.
    write("partials/plain.html", "<p>plain</p>\n=== end\n");
    write("partials/plain.tables", "# nothing\n=== end\n");
    write("partials/loop.html", "{{> plain}}{{> loop}}\n=== end\n");
    write("partials/loop.tables", "include plain.tables\ninclude loop.tables\n=== end\n");
    // ping and pong include each other, so the loop closes only at the second step, and the
    // message has to name both.
    write("partials/ping.html", "{{> plain}}{{> pong}}\n=== end\n");
    write("partials/pong.html", "{{> plain}}{{> ping}}\n=== end\n");
    for (const auto& [text, fault] : std::vector<std::pair<QString, QString>>{
             {"---\n{{> plain}}{{> loop}}", "the partial loop includes itself."},
             {"include plain.tables\ninclude loop.tables\n---\nx",
              "the included file loop.tables includes itself."},
             {"---\n{{> plain}}{{> ping}}", "the partial ping includes itself through pong."}}) {
        EXPECT_THAT(failureOf([&] { report(text).fill(); }),
                    testing::AllOf(HasText("Test.RPT"), HasText(fault), testing::Not(HasText("plain"))));
    }
}

TEST_F(Reports, ATemplateOrPartialThatIsCutShortIsRefused)
{
    const auto delivered = [](const QString& name) {
        QFile file(templatePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    // The cut template is written into the test's folder and finds its partials beside it there,
    // so all the delivered ones are copied along.
    for (const QString& name : QDir(templatePath("partials")).entryList(QDir::Files))
        write("partials/" + name, delivered("partials/" + name));
    const QString aptt = delivered("LabPrint_APTT.RPT");
    const auto print = [&](const QString& text) {
        return failureOf([&] { Report(write("LabPrint_APTT.RPT", text), source({"", "2001"})).fill(); });
    };

    // The whole template has to pass first. Otherwise a refusal below could have another cause
    // than the cut.
    EXPECT_EQ(print(aptt), "");
    // The length is taken without trailing white space, because losing just the last line break
    // leaves a whole template. The longest cut tried therefore ends in "=== en".
    for (qsizetype cut = 0; cut < aptt.trimmed().size(); ++cut) {
        ASSERT_THAT(print(aptt.left(cut)), testing::AllOf(HasText("LabPrint_APTT.RPT"), HasText("=== end")))
            << "cut at " << cut;
    }
    for (const QString partial : {"heading.html", "request.tables"}) {
        const QString whole = delivered("partials/" + partial);
        write("partials/" + partial, whole.left(whole.size() / 2));
        EXPECT_THAT(print(aptt),
                    testing::AllOf(HasText("LabPrint_APTT.RPT"), HasText(partial), HasText("=== end")));
        // Made whole again, so that the next round has one damaged partial and not two.
        write("partials/" + partial, whole);
    }
}

TEST_F(Reports, OnlyAPrintedReportPostsThePatient)
{
    // A device of the test's own that takes no page (a pipe where devices cannot be made), and a link to it:
    // neither is a file that a report could replace.
    const QString device = folder.filePath("full"), link = folder.filePath("link to full");
    if (mknod(device.toUtf8(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
        ASSERT_EQ(mkfifo(device.toUtf8(), 0600), 0);
    }
    ASSERT_TRUE(QFile::link(device, link));
    // lstat looks at the name itself, so a link shows as a link and not as what it leads to.
    // Nothing at the name gives 0.
    const auto kind = [](const QString& path) {
        struct stat status {};
        return lstat(path.toUtf8(), &status) == 0 ? status.st_mode & S_IFMT : 0;
    };
    // Remembered and not assumed, since it may be a device or a pipe.
    const auto deviceKind = kind(device);

    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            // Leaving the dialog prints nothing and says nothing: a message from here would be
            // counted with the first failed print below.
            whenShown("QPrintDialog", [&] { press("Esc"); });
            click("cmdPrintReport");
            for (const QString& output : {folder.filePath("no such folder/out.pdf"), device, link}) {
                printTo(output);
                expectPrintFailed(output);
                // With the viewer gone, the next click would have no window to go to, so the steps
                // stop here.
                ASSERT_TRUE(isOpen());
            }
            press("Esc");
            EXPECT_FALSE(isOpen());
        });
        press("Alt+P");
    });
    EXPECT_EQ(sql(queue), QStringList());
    // A report put in place by renaming would have turned either of these into a regular file.
    EXPECT_EQ(kind(device), deviceKind);
    EXPECT_EQ(kind(link), S_IFLNK);

    // The same request, printed properly, does post the patient, so the empty queue above is due
    // to the failed prints and not to the request.
    open("2001", "frmAPTT", [&] {
        printWhenShown("APTT Result");
        press("Alt+P");
    });
    EXPECT_EQ(sql(queue), QStringList{"P|V2001|100552|MT07"});
}

TEST_F(Reports, APrintReplacesAnEarlierFileWholeAndFollowsALink)
{
    // The link is made before its target exists and serves in the second round, where the report
    // has to land in the target.
    const QString earlier = folder.filePath("APTT.pdf"), link = folder.filePath("latest.pdf");
    ASSERT_TRUE(QFile::link(earlier, link));
    for (const QString& output : {earlier, link}) {
        QFile file(earlier); // longer than a report, so that a tail of it would show
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(200'000, 'x'));
        file.close();
        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                printTo(output);
                EXPECT_EQ(takeMessages(), QStringList());
                // A print that succeeds closes the viewer; one that fails leaves it open.
                EXPECT_FALSE(isOpen());
            });
            press("Alt+P");
        });
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-")) << output;
        // The end of the file is checked as well as its start, since 200,000 bytes of x would
        // still follow a report written over them without cutting the file.
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << output;
        EXPECT_THAT(textOfPdf(earlier).simplified().toStdString(), testing::HasSubstr("Request 2001"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), earlier);
    }
}

TEST_F(Reports, ReplacingIsDoneOnlyToTheFileThatTheQuestionNamed)
{
    // While the question shows, the name is made to lead elsewhere, as a careless hand on the shared folder
    // might: a Yes is an answer about the file named, and may not reach the one there now.
    const QDir top(folder.path());
    // Both files have the same name in different folders, so that once "out" becomes a link to
    // "other", the very path asked about leads to the other file.
    const QString asked = top.filePath("out/APTT.pdf"), other = top.filePath("other/APTT.pdf");
    const QByteArray earlierContent = "an earlier report\n", otherContent = "another file\n";
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(content), content.size());
    };
    // A file that cannot be opened reads as empty, which differs from both contents used here.
    const auto contentOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Hidden entries are listed too, so that a temporary file left behind by a refused print would
    // show.
    const auto entriesOf = [](const QString& path) {
        return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        QString earlierNow, otherNow; // where the two files are once the name has changed
        const char* refusal;
    };
    // std::rename is used because it moves onto a name already taken, which QFile::rename refuses
    // to do. An empty third field means that the change destroys the earlier file, so its content
    // is not looked for afterwards.
    const Case table[] = {{"the file turned into a link to another",
                           [&] {
                               std::rename(qPrintable(asked), qPrintable(asked + ".moved"));
                               QFile::link(other, asked);
                           },
                           asked + ".moved", other, "The file was moved or replaced"},
                          {"another file renamed over it",
                           [&] { std::rename(qPrintable(other), qPrintable(asked)); },
                           {},
                           asked,
                           "The file was moved or replaced"},
                          {"its folder turned into a link to another",
                           [&] {
                               std::rename(qPrintable(top.filePath("out")),
                                           qPrintable(top.filePath("out.moved")));
                               QFile::link(top.filePath("other"), top.filePath("out"));
                           },
                           top.filePath("out.moved/APTT.pdf"), other, "Its folder was moved or replaced"},
                          {"the file deleted and another written at its name",
                           [&] {
                               QFile::remove(asked);
                               write(asked, otherContent);
                           },
                           {},
                           asked,
                           "The file was moved or replaced"},
                          {"its folder deleted and another made at its name, with another file in it",
                           [&] {
                               QDir(top.filePath("out")).removeRecursively();
                               top.mkdir("out");
                               write(asked, otherContent);
                           },
                           {},
                           asked,
                           "Its folder was moved or replaced"}};
    // The file system gives a file or folder made at once where another was deleted the deleted one's
    // number, so that a print that only compared numbers would take the new one for the one asked about.
    ASSERT_TRUE(top.mkdir("out"));
    write(asked, earlierContent);
    // Other work on the machine may take a number first, so each is made again a few times, the deleted
    // one's number staying free meanwhile.
    const std::optional<FileIdentity> deletedFile = FileIdentity::of(asked),
                                      deletedFolder = FileIdentity::of(top.filePath("out"));
    bool fileReused = false, folderReused = false;
    // Each try deletes the file and makes it again at once, and stops as soon as the new one has
    // the deleted one's identity.
    for (int attempt = 0; attempt < 20 && !fileReused; ++attempt) {
        QFile::remove(asked);
        write(asked, otherContent);
        fileReused = FileIdentity::of(asked) == deletedFile;
    }
    // Comes after the file's loop, since emptying the folder also removes the file that the loop
    // above works on.
    for (int attempt = 0; attempt < 20 && !folderReused; ++attempt) {
        QDir(top.filePath("out")).removeRecursively();
        ASSERT_TRUE(top.mkdir("out"));
        folderReused = FileIdentity::of(top.filePath("out")) == deletedFolder;
    }
    const bool numbersReused = fileReused && folderReused;
    for (const auto& [change, make, earlierNow, otherNow, refusal] : table) {
        // After an earlier case "out" may be a link. QFile::remove takes away the link itself and
        // fails on a real folder, which removeRecursively then deletes with its content.
        for (const char* each : {"out", "out.moved", "other"}) {
            QFile::remove(top.filePath(each));
            QDir(top.filePath(each)).removeRecursively();
        }
        ASSERT_TRUE(top.mkdir("out") && top.mkdir("other"));
        write(asked, earlierContent);
        write(other, otherContent);
        QStringList otherFolder;
        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                whenShown("QPrintDialog", [&] {
                    whenShown("QMessageBox", [&] {
                        // Runs while the question is on the screen, so after the file was looked
                        // at and before the answer. The folder is listed right after the change,
                        // to be compared once the print has been refused.
                        make();
                        otherFolder = entriesOf(QFileInfo(otherNow).path());
                        press("Alt+Y"); // which presses the button a moment later, as it shows it pressed
                        // The step has to last until the box has closed, because the button works
                        // a moment after the key.
                        EXPECT_TRUE(QTest::qWaitFor([&] { return !isOpen(); }));
                    });
                    printInDialog(asked);
                });
                click("cmdPrintReport");
                // The question comes first and the refusal second, both with the path as it was
                // typed, and the reason tells a changed file from a changed folder.
                EXPECT_THAT(takeMessages(),
                            testing::ElementsAre("308|Quenmore|" + asked +
                                                     " already exists.\nDo you want to replace it?",
                                                 "48|Quenmore|The report could not be printed to " + asked +
                                                     ": " + refusal + " after it was chosen."))
                    << change;
                EXPECT_TRUE(isOpen()) << change;
            });
            press("Alt+P");
        });
        EXPECT_EQ(sql(queue), QStringList()) << change;
        // The other file has to keep its bytes, and its folder may hold nothing new, not even a
        // temporary file.
        EXPECT_EQ(contentOf(otherNow), otherContent) << change;
        EXPECT_EQ(entriesOf(QFileInfo(otherNow).path()), otherFolder) << change;
        if (!earlierNow.isEmpty()) {
            EXPECT_EQ(contentOf(earlierNow), earlierContent) << change;
        }
    }
    // The cases have all run by now, so a failure among them still counts. Skipping just tells
    // that the two cases of something deleted and made again proved nothing.
    if (!numbersReused)
        GTEST_SKIP()
            << "This file system gives a file or folder made again a new number, so the cases of one "
               "deleted and made again show nothing here.";
}

TEST_F(Reports, ANameTypedForPrintingIsLookedAtBeforeAnythingOpensIt)
{
    const QString pipe = folder.filePath("pipe"), toPipe = folder.filePath("link to pipe"),
                  earlier = folder.filePath("earlier.pdf"),
                  nowhere = folder.filePath("no such folder/out.pdf"),
                  toNowhere = folder.filePath("link to nowhere"), made = folder.filePath("new.pdf"),
                  toNew = folder.filePath("link to new");
    ASSERT_EQ(mkfifo(pipe.toUtf8(), 0600), 0);
    // Two of the links lead to names that do not exist. For new.pdf the folder is there, so a
    // report can be made through the link; for the other the folder is missing too.
    ASSERT_TRUE(QFile::link(pipe, toPipe) && QFile::link(nowhere, toNowhere) && QFile::link(made, toNew));
    const QByteArray content = "an earlier report\n";
    {
        QFile file(earlier);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    // The system follows 40 links in a row, and no more, nor round and round.
    const QDir links(folder.filePath("links"));
    ASSERT_TRUE(links.mkpath("."));
    // Builds the links from the last to the first: forty-40 leads to the earlier report, forty-39
    // to forty-40, and so on. The first is returned, so opening it follows exactly as many links
    // as the length says.
    const auto chain = [&](const QString& name, int length) {
        for (int index = length; index > 0; --index) {
            const QString target =
                index == length ? earlier : links.filePath(name + QString::number(index + 1));
            EXPECT_TRUE(QFile::link(target, links.filePath(name + QString::number(index))));
        }
        return links.filePath(name + "1");
    };
    const QString forty = chain("forty-", 40), fortyOne = chain("forty-one-", 41),
                  round = links.filePath("round");
    ASSERT_TRUE(QFile::link(round, round));
    // Should anything open the pipe to write, this reader lets it go on, so that the test fails where the
    // window would hang.
    const std::jthread reader([&pipe = std::as_const(pipe)](std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Opening a pipe to read without blocking returns at once, even with no writer, and
            // lets a writer waiting in its own open go on. When the test ends, the jthread is
            // asked to stop and is joined.
            close(::open(pipe.toUtf8(), O_RDONLY | O_NONBLOCK));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // Each entry gives its name, its kind in octal and its link target, so a name that changed
    // from a pipe or link into a file shows as well. A new regular file reads "new.pdf 100000 ",
    // with a space at the end because it has no target.
    const auto entries = [&] {
        QStringList each;
        for (const QFileInfo& entry :
             QDir(folder.path())
                 .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            struct stat status {};
            lstat(entry.filePath().toUtf8(), &status);
            each << QString("%1 %2 %3")
                        .arg(entry.fileName())
                        .arg(status.st_mode & S_IFMT, 0, 8)
                        .arg(entry.symLinkTarget());
        }
        return each;
    };
    const QStringList before = entries();

    const QString refusal = "48|Quenmore|The report could not be printed to %1: %2.";
    // Refusals repeat the name as typed. The question names the file that is reached instead:
    // forty-1 asks about earlier.pdf.
    const std::pair<QString, QString> refused[] = {
        {pipe, refusal.arg(pipe, "Not a regular file")},
        {toPipe, refusal.arg(toPipe, "Not a regular file")},
        {folder.path(), refusal.arg(folder.path(), "Not a regular file")},
        {folder.path() + '/', refusal.arg(folder.path() + '/', "Not a regular file")},
        {"/", refusal.arg("/", "Not a regular file")},
        {nowhere, refusal.arg(nowhere, "No such file or directory")},
        {toNowhere, refusal.arg(toNowhere, "No such file or directory")},
        {"", "48|Quenmore|Type the name of the file to print to."},
        {fortyOne, refusal.arg(fortyOne, "Too many levels of symbolic links")},
        {round, refusal.arg(round, "Too many levels of symbolic links")},
        {earlier, "308|Quenmore|" + earlier + " already exists.\nDo you want to replace it?"},
        {forty, "308|Quenmore|" + earlier + " already exists.\nDo you want to replace it?"}};
    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            for (const auto& [name, message] : refused) {
                whenShown("QPrintDialog", [&] {
                    printInDialog(name); // the question is answered No
                    EXPECT_THAT(takeMessages(), testing::ElementsAre(message)) << name;
                    // The dialog stays after a refusal or a No, so that another name can be typed.
                    EXPECT_TRUE(isOpen()) << name;
                });
                click("cmdPrintReport");
                ASSERT_TRUE(isOpen());
            }
            // Compared before the one print that is meant to succeed, so anything made or replaced
            // by a refused name shows here.
            EXPECT_EQ(entries(), before);
            // The link leads to a file that is not there yet, so no question is due, and the
            // report is made at the link's end.
            printTo(toNew);
            EXPECT_EQ(takeMessages(), QStringList());
            EXPECT_FALSE(isOpen());
        });
        press("Alt+P");
    });
    EXPECT_EQ(sql(queue), QStringList{"P|V2001|100552|MT07"});
    EXPECT_THAT(entries(), testing::UnorderedElementsAreArray(QStringList(before) << "new.pdf 100000 "));
    EXPECT_THAT(textOfPdf(made).simplified().toStdString(), testing::HasSubstr("Request 2001"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);

    // Nor is a pipe opened should it take the place of a file after the dialog has closed.
    QPrinter printer;
    printer.setOutputFileName(pipe);
    // This call goes past the dialog, so printing has to look at the name for itself. failureOf
    // gives the bare text, so the first two fields of the message are cut off.
    EXPECT_EQ(failureOf([&] { printPages(report("---\nx").fill(), printer); }),
              refusal.arg(pipe, "Not a regular file").section('|', 2));
}

TEST_F(Reports, AFileThatNoReportCanReplaceIsRefusedBeforeAnyQuestion)
{
    // An append-only file, or one in an append-only folder, cannot be renamed over, nor can a file that
    // another is mounted on. A new file in an append-only folder can be made.
    const QDir top(folder.path());
    ASSERT_TRUE(top.mkdir("kept"));
    const QString appended = top.filePath("appended.pdf"), kept = top.filePath("kept/APTT.pdf"),
                  newInKept = top.filePath("kept/new.pdf"), mounted = top.filePath("mounted.pdf"),
                  onIt = top.filePath("on it.pdf");
    const QByteArray content = "an earlier report\n";
    for (const QString& path : {appended, kept, mounted, onIt}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    // True only if the command started, ended normally and returned 0, so a system without it
    // leads to the skip below.
    const auto chattr = [](const char* flag, const QString& path) {
        QProcess process;
        process.start("chattr", {flag, path});
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    };
    // Set up before the flags are, so that it also runs when the test is skipped halfway. Files
    // and folders left append-only could not be deleted with the test's folder.
    const auto cleared = qScopeGuard([&] { chattr("-a", appended), chattr("-a", top.filePath("kept")); });
    if (!chattr("+a", appended) || !chattr("+a", top.filePath("kept")))
        GTEST_SKIP() << "This file system or user cannot make a file append-only.";
    // Binds one file over the other, so that reading the second shows the first. Both hold the
    // same text, which lets one loop at the end check them all alike.
    if (mount(onIt.toUtf8(), mounted.toUtf8(), nullptr, MS_BIND, nullptr) != 0)
        GTEST_SKIP() << "A file cannot be mounted here: " << strerror(errno);
    const auto unmount = qScopeGuard([&] { EXPECT_EQ(umount(mounted.toUtf8()), 0) << strerror(errno); });
    // Lists the test's folder first and "kept" last, so a file made in "kept" that sorts after
    // APTT.pdf comes at the very end. The final comparison relies on this when it appends new.pdf.
    const auto entries = [&] {
        QStringList each;
        for (const QString& name : {QString(), QString("kept")})
            each << QDir(top.filePath(name))
                        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        return each;
    };
    const QStringList before = entries();

    const QString refusal = "48|Quenmore|The report could not be printed to %1: %2.";
    const std::pair<QString, QString> refused[] = {
        {appended, refusal.arg(appended, "The file is append-only")},
        {kept, refusal.arg(kept, "Its folder is append-only")},
        {mounted, refusal.arg(mounted, "Another file is mounted on it")}};
    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            for (const auto& [name, message] : refused) {
                whenShown("QPrintDialog", [&] {
                    printInDialog(name);
                    // One message and no question: asking whether to replace a file that cannot be
                    // replaced would promise what printing could not do.
                    EXPECT_THAT(takeMessages(), testing::ElementsAre(message)) << name;
                    EXPECT_TRUE(isOpen()) << name;
                });
                click("cmdPrintReport");
                ASSERT_TRUE(isOpen());
            }
            // The same append-only folder takes a new file, so it is replacing that is refused and
            // not the folder as such.
            printTo(newInKept);
            EXPECT_EQ(takeMessages(), QStringList());
            EXPECT_FALSE(isOpen());
        });
        press("Alt+P");
    });
    EXPECT_EQ(entries(), QStringList(before) << "new.pdf");
    EXPECT_THAT(textOfPdf(newInKept).simplified().toStdString(), testing::HasSubstr("Request 2001"));
    for (const QString& path : {appended, kept, mounted}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content) << path;
    }
}

TEST_F(Reports, InAStickyFolderOnlyAFileThatTheUserMayReplaceIsAskedAbout)
{
    // In a folder with the sticky bit, such as a shared one for everyone's reports, a file can be renamed
    // over only by its owner, the folder's, or one privileged to act for any owner. Printing runs as root
    // here, without that privilege where the case says so.
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give files to other owners.";
    const passwd *nobody = getpwnam("nobody"), *daemon = getpwnam("daemon");
    ASSERT_TRUE(nobody && daemon);
    const QString shared = folder.filePath("shared"), earlier = shared + "/APTT.pdf";
    const QByteArray content = "another user's report\n";
    struct Case {
        const char* what;
        uid_t folderOwner, fileOwner;
        mode_t folderMode;
        bool privileged, refused;
    };
    const Case table[] = {
        {"another's file in another's sticky folder", nobody->pw_uid, daemon->pw_uid, 01777, false, true},
        {"the same, with the privilege", nobody->pw_uid, daemon->pw_uid, 01777, true, false},
        {"one's own file in another's sticky folder", nobody->pw_uid, 0, 01777, false, false},
        {"another's file in one's own sticky folder", 0, daemon->pw_uid, 01777, false, false},
        {"another's file in another's folder without the bit", nobody->pw_uid, daemon->pw_uid, 0777, false,
         false}};
    for (const auto& [what, folderOwner, fileOwner, folderMode, privileged, refused] : table) {
        // The owner, mode and content of the case before are dropped with the folder, and each
        // case starts from a new one.
        QDir(shared).removeRecursively();
        ASSERT_TRUE(QDir(folder.path()).mkdir("shared"));
        {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(content), content.size());
        }
        ASSERT_EQ(chown(earlier.toUtf8(), fileOwner, fileOwner == 0 ? 0 : daemon->pw_gid), 0);
        // The -1 leaves the folder's group as it is.
        ASSERT_EQ(chown(shared.toUtf8(), folderOwner, uid_t(-1)), 0);
        // Set on its own after the folder is made, since the umask would cut the mode that a new
        // folder gets, and the sticky bit has to be there exactly when the case says so.
        ASSERT_EQ(chmod(shared.toUtf8(), folderMode), 0);
        // Every case uses the same request, so a row left by the case before would look like a
        // posting of this one.
        sql("DELETE FROM tbPatientQueue");
        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                ASSERT_TRUE(setEffective(CAP_FOWNER, privileged));
                // Puts the privilege back when the steps end, also through the early return below.
                const auto restored = qScopeGuard([] { EXPECT_TRUE(setEffective(CAP_FOWNER, true)); });
                if (!refused) {
                    printTo(earlier);
                    EXPECT_EQ(takeMessages(), QStringList()) << what;
                    EXPECT_FALSE(isOpen()) << what;
                    return;
                }
                whenShown("QPrintDialog", [&] {
                    answers = {QMessageBox::Yes}; // which no question may take
                    printInDialog(earlier);
                    answers.clear();
                    EXPECT_TRUE(isOpen()) << what;
                });
                click("cmdPrintReport");
                // Had a question been asked, the prepared Yes would have answered it, and its text
                // would stand here beside the refusal.
                EXPECT_THAT(takeMessages(),
                            testing::ElementsAre("48|Quenmore|The report could not be printed to " + earlier +
                                                 ": Another user owns it, in a folder that lets only a "
                                                 "file's owner replace it."))
                    << what;
                ASSERT_TRUE(isOpen());
                press("Esc");
            });
            press("Alt+P");
        });
        // Holds for refused and printed cases alike: the report takes the earlier file's place,
        // and no helper file is left beside it.
        EXPECT_EQ(
            QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"APTT.pdf"})
            << what;
        EXPECT_EQ(sql(queue), refused ? QStringList() : QStringList{"P|V2001|100552|MT07"}) << what;
        if (refused) {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), content) << what;
        } else {
            EXPECT_THAT(textOfPdf(earlier).simplified().toStdString(), testing::HasSubstr("Request 2001"))
                << what;
        }
    }
}

TEST_F(Reports, AReprintedFileKeepsItsOwnerGroupAndMode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can give a file to another owner.";
    const QString earlier = folder.filePath("APTT.pdf"), link = folder.filePath("latest.pdf");
    ASSERT_TRUE(QFile::link(earlier, link));
    struct Case {
        QString output;
        const char *user, *group;
        mode_t mode;
    };
    // One round prints to the file by its own name and one through the link. Under the common
    // umask of 022 a new file would get 0644, so neither 0640 nor 0604 could come about by itself.
    for (const auto& [output, user, group, mode] :
         {Case{earlier, "nobody", "adm", 0640}, Case{link, "daemon", "nogroup", 0604}}) {
        const passwd* owner = getpwnam(user);
        const struct group* team = getgrnam(group);
        ASSERT_TRUE(owner && team) << user << ':' << group;
        {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("an earlier report\n");
        }
        ASSERT_EQ(chown(earlier.toUtf8(), owner->pw_uid, team->gr_gid), 0);
        ASSERT_EQ(chmod(earlier.toUtf8(), mode), 0);
        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                printTo(output);
                EXPECT_EQ(takeMessages(), QStringList());
            });
            press("Alt+P");
        });
        struct stat status {};
        ASSERT_EQ(lstat(earlier.toUtf8(), &status), 0);
        EXPECT_EQ(status.st_uid, owner->pw_uid) << output;
        EXPECT_EQ(status.st_gid, team->gr_gid) << output;
        // The mask takes off the bits for the kind of file and leaves the permissions with the
        // set-ID and sticky bits.
        EXPECT_EQ(status.st_mode & 07777, mode) << output;
        EXPECT_THAT(textOfPdf(earlier).simplified().toStdString(), testing::HasSubstr("Request 2001"));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(Reports, ABareNameIsPrintedInTheHomeFolderAndAskedAboutThere)
{
    const QString home = folder.filePath("home"), work = folder.filePath("work");
    ASSERT_TRUE(QDir(folder.path()).mkdir("home") && QDir(folder.path()).mkdir("work"));
    const QByteArray earlierHome = qgetenv("HOME");
    const QString workingDirectory = QDir::currentPath();
    // The home folder and the working directory belong to the whole process, so they are put back
    // however the test ends. Otherwise later tests would run with folders that are gone.
    const auto backHome = qScopeGuard([&] {
        QDir::setCurrent(workingDirectory);
        qputenv("HOME", earlierHome);
    });
    qputenv("HOME", home.toUtf8());
    QDir::setCurrent(work);
    const QByteArray content = "an earlier report\n";
    const QString inHome = home + "/rel.pdf", inWork = work + "/rel.pdf";
    const QString question = "308|Quenmore|" + inHome + " already exists.\nDo you want to replace it?";

    // In the first round the earlier report is in the home folder and has to be asked about. In
    // the second it is in the working directory, where the same bare name must neither bring a
    // question nor be written to.
    for (const QString& earlier : {inHome, inWork}) {
        // Both go, because the first round leaves a report in the home folder that would bring a
        // question in the second.
        QFile::remove(inHome), QFile::remove(inWork);
        {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(content), content.size());
        }
        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                if (earlier == inHome) { // asked, and answered No: the dialog stays, and the file too
                    whenShown("QPrintDialog", [&] {
                        printInDialog("rel.pdf");
                        EXPECT_THAT(takeMessages(), testing::ElementsAre(question));
                        EXPECT_TRUE(isOpen());
                    });
                    click("cmdPrintReport");
                    QFile file(inHome);
                    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                    EXPECT_EQ(file.readAll(), content);
                }
                // The second try in the first round answers Yes and replaces the file. In the
                // second round no question comes, and the Yes goes unused.
                whenShown("QPrintDialog", [&] {
                    answers = {QMessageBox::Yes};
                    printInDialog("rel.pdf");
                    answers.clear();
                });
                click("cmdPrintReport");
                EXPECT_FALSE(isOpen());
            });
            press("Alt+P");
        });
        // The question answered No was taken inside the dialog, so the first round leaves just the
        // one answered Yes.
        EXPECT_THAT(takeMessages(), earlier == inHome ? QStringList{question} : QStringList()) << earlier;
        EXPECT_THAT(textOfPdf(inHome).simplified().toStdString(), testing::HasSubstr("Request 2001"));
        if (earlier == inWork) {
            QFile file(inWork);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), content);
        }
    }
}

TEST_F(Reports, ALinkIsFollowedAsTheSystemFollowsIt)
{
    // "via" leads into deep/inner, where "report.pdf" climbs out of the folder that the link reached, to
    // deep/x/real.pdf. Read as text, it would lead to x/real.pdf, an unrelated file.
    const QDir top(folder.path());
    ASSERT_TRUE(top.mkpath("deep/inner") && top.mkdir("x"));
    // The targets are relative and are stored as written, which is what lets the way through "via"
    // differ from a reading of the path as text.
    ASSERT_TRUE(QFile::link("deep/inner", top.filePath("via")) &&
                QFile::link("../x/real.pdf", top.filePath("deep/inner/report.pdf")));
    const QByteArray content = "an unrelated file\n";
    {
        QFile file(top.filePath("x/real.pdf"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    const QString typed = top.filePath("via/report.pdf"), reached = top.filePath("deep/x/real.pdf");

    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            // Where the folder that the system reaches is not there, nothing is touched.
            whenShown("QPrintDialog", [&] {
                printInDialog(typed);
                EXPECT_THAT(takeMessages(),
                            testing::ElementsAre("48|Quenmore|The report could not be printed to " + typed +
                                                 ": No such file or directory."));
                EXPECT_TRUE(isOpen());
            });
            click("cmdPrintReport");
            // The very name refused a moment ago is good once this folder exists, so the refusal
            // depended on the folder that the links reach and not on x, which was there all along.
            ASSERT_TRUE(top.mkdir("deep/x"));
            whenShown("QPrintDialog", [&] {
                printInDialog(typed);
                EXPECT_EQ(textIn("filename"), reached); // so the printer that the dialog sets up names it
            });
            click("cmdPrintReport");
            EXPECT_EQ(takeMessages(), QStringList());
            EXPECT_FALSE(isOpen());
        });
        press("Alt+P");
    });
    EXPECT_THAT(textOfPdf(reached).simplified().toStdString(), testing::HasSubstr("Request 2001"));
    QFile file(top.filePath("x/real.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    for (const auto& [link, target] :
         {std::pair{"via", "deep/inner"}, std::pair{"deep/inner/report.pdf", "../x/real.pdf"}}) {
        // readlink adds no closing zero. The buffer starts as zeros and its last byte is held
        // back, so the text always ends.
        char text[64] = {};
        EXPECT_GT(readlink(top.filePath(link).toUtf8(), text, sizeof text - 1), 0) << link;
        EXPECT_STREQ(text, target);
    }
}

TEST_F(Reports, AReprintedFileKeepsItsAccessListAndAttributesAndTakesNoOther)
{
    // The folder gives each new file an access list, which a reprint may not take in place of the earlier
    // file's: a reader named there could then read a report that the earlier file kept from him.
    const QString shelf = folder.filePath("shelf"), earlier = shelf + "/APTT.pdf";
    ASSERT_TRUE(QDir(folder.path()).mkdir("shelf"));
    // The -d makes this a default list, which the folder hands on to each file made in it, so also
    // to a new file written to replace the report.
    ASSERT_EQ(QProcess::execute("setfacl", {"-d", "-m", "u:nobody:r", shelf}), 0);
    // An attribute that is missing, or longer than 256 bytes, comes back empty.
    const auto attribute = [&](const char* name) {
        QByteArray value(256, '\0');
        const ssize_t size = getxattr(earlier.toUtf8(), name, value.data(), value.size());
        return size < 0 ? QByteArray() : value.left(size);
    };
    // The first round's file has a list of its own to keep. The second has none, and has to stay
    // without one although the folder would give it one.
    for (const QString& ownList : {QString("u:daemon:r,g:adm:rw"), QString()}) {
        QFile::remove(earlier);
        {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("an earlier report\n");
        }
        if (setxattr(earlier.toUtf8(), "user.ward", "B3", 2, 0) != 0)
            GTEST_SKIP() << "This file system keeps no attributes: " << strerror(errno);
        ASSERT_EQ(QProcess::execute("setfacl", {"-b", earlier}), 0); // the list that the folder gave it
        if (!ownList.isEmpty()) {
            ASSERT_EQ(QProcess::execute("setfacl", {"-m", ownList, earlier}), 0);
        }
        // On a file with an access list the group bits of the mode are the list's mask, so 0660
        // keeps the rw of adm in force. Set after the list, since setfacl works out the mask anew.
        ASSERT_EQ(chmod(earlier.toUtf8(), ownList.isEmpty() ? 0640 : 0660), 0);
        const QByteArray accessList = attribute("system.posix_acl_access");
        // Checks the setup: the file has a list exactly in the round that gave it one. Without
        // this the comparison after printing could pass on two empty values.
        ASSERT_EQ(accessList.isEmpty(), ownList.isEmpty());
        struct stat before {};
        ASSERT_EQ(stat(earlier.toUtf8(), &before), 0);

        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                printTo(earlier);
                EXPECT_EQ(takeMessages(), QStringList());
            });
            press("Alt+P");
        });
        EXPECT_THAT(textOfPdf(earlier).simplified().toStdString(), testing::HasSubstr("Request 2001"));
        EXPECT_EQ(attribute("user.ward"), "B3") << ownList;
        EXPECT_EQ(attribute("system.posix_acl_access"), accessList) << ownList;
        struct stat after {};
        ASSERT_EQ(stat(earlier.toUtf8(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << ownList;
    }
}

TEST_F(Reports, APrintOntoAFullDiskSaysSoAndKeepsTheFileThatItWouldReplace)
{
    // A report takes some 20 kB. The disks hold the earlier file and no more, or a part of a report, which
    // fills them midway and leaves the last bytes waiting to be written as the report ends.
    const QString disk = folder.filePath("disk"), earlier = disk + "/APTT.pdf";
    ASSERT_TRUE(QDir(folder.path()).mkdir("disk"));
    const QByteArray content = "an earlier report\n";
    // With pages of 4 kB the short earlier file takes one. That leaves 4 kB of the 8k disk and 16
    // kB of the 20k one, and the empty 16k disk has the same 16 kB, so a report of 20 kB fits on
    // none.
    for (const auto& [size, replaces] :
         {std::pair{"size=8k", true}, {"size=16k", false}, {"size=20k", true}}) {
        const std::string what = std::string(size) + (replaces ? ", replacing" : "");
        if (mount("tmpfs", disk.toUtf8(), "tmpfs", MS_NODEV | MS_NOSUID | MS_NOEXEC, size) != 0)
            GTEST_SKIP() << "A small disk cannot be mounted here: " << strerror(errno);
        // Belongs to the round, so each disk is gone before the next is mounted at the same place.
        // The files opened on it are closed in inner blocks, as an open one would keep it busy.
        const auto unmount = qScopeGuard([&] { EXPECT_EQ(umount(disk.toUtf8()), 0) << strerror(errno); });
        if (replaces) {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(content), content.size());
        }

        open("2001", "frmAPTT", [&] {
            whenShown("frmReportViewer", [&] {
                printTo(earlier);
                EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|The report could not be printed to " +
                                                      earlier + ": No space left on device."})
                    << what;
                EXPECT_TRUE(isOpen()) << what;
            });
            press("Alt+P");
        });
        EXPECT_EQ(sql(queue), QStringList()) << what;
        // What was written of the new report has to be gone: the disk holds the earlier file, or
        // nothing where there was none.
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  replaces ? QStringList{"APTT.pdf"} : QStringList())
            << what;
        if (replaces) {
            QFile file(earlier);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), content) << what;
        }
    }
}

TEST_F(Reports, AQueuePostingRefusedAtPrintTimeSaysWhatWasNotDone)
{
    const QString other = folder.filePath("other.db");
    createEmbeddedSample(other);
    // A reader of the test's own, which goes on reading the file that it opened, and its log.
    SQLite::Database saved(databasePath.toStdString());
    // One read while the name still leads to this file, so that the connection has its log open
    // before the rename.
    saved.execAndGet("SELECT count(*) FROM tbPatientQueue");
    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", "31");
        whenShown("frmReportViewer", [&] {
            // By the time the viewer shows, the result has been saved. The name now leads to
            // another database, so the page can still be printed, but the posting that follows it
            // cannot be made.
            std::rename(qPrintable(other), qPrintable(databasePath));
            printTo(printedPath);
            // The message may not claim that nothing was saved, since the result was. What is
            // missing is the posting alone.
            EXPECT_THAT(takeMessages(),
                        testing::ElementsAre(testing::AllOf(
                            HasText("48|Quenmore|"), HasText("patient was not posted to the queue"),
                            HasText(databasePath), testing::Not(HasText("nothing was saved")))));
        });
        press("Alt+P");
    });
    // Read through the connection opened earlier, because the path now leads to the other
    // database: the 31 is in the original file, and its queue is empty.
    EXPECT_EQ(saved.execAndGet("SELECT group_concat(PatientValue) FROM tbLabResultAPTT").getString(), "31");
    EXPECT_EQ(saved.execAndGet("SELECT count(*) FROM tbPatientQueue").getInt(), 0);
}

TEST_F(Reports, QueuePostingsWaitForThePatientsOtherRequests)
{
    struct Case {
        const char *formType, *valueType, *section, *ownStatus, *otherStatus, *posted;
    };
    state().request = {.strHospNum = "100231", .strIDNum = "V1001", .strRefNum = "R1001"};
    for (const Case& each : {Case{"P", "1", "A", "S", "V", "WP"},
                             {"H", "U", "A", "V", "C", "WP"},
                             {"B", "", "M", "S", "S", "W"},
                             {"J", "", "A", "S", "S", "P"},
                             {"J", "", "A", "R", "S", "P"},
                             {"P", "1", "A", "S", "X", ""},
                             {"P", "1", "A", "S", "", ""},
                             {"P", "5", "A", "R", "C", ""}}) {
        state().request.strFormType = each.formType;
        state().request.strValueType = each.valueType;
        // The other request as the tables give it, and as the server may: in another case, padded.
        for (const QString spelling : {"'%1'", "lower('%1') || '  '"}) {
            sql("DELETE FROM tbPatientQueue");
            const auto spelt = [&](const QString& text) { return QString(spelling).arg(text); };
            // Turns 1003 into another request of the same patient, with the same numbers and
            // section as 1001 and a status of its own. Request 1001 keeps the plain spelling, so
            // just the other one varies.
            sql(QString(
                    "UPDATE tbLabMaster SET IDNum = iif(RequestNum = '1001', 'V1001', %1), "
                    "RefNum = iif(RequestNum = '1001', 'R1001', %2), "
                    "SectionID = iif(RequestNum = '1001', '%3', %4), "
                    "RequestStatus = iif(RequestNum = '1001', '%5', %6) WHERE RequestNum IN ('1001', '1003')")
                    .arg(spelt("V1001"), spelt("R1001"), each.section, spelt(each.section), each.ownStatus,
                         spelt(each.otherStatus)));
            Save_PatientQueue("");
            postPrintedToQueue();
            // The codes are joined without a separator: "WP" means two rows, W and P, and an empty
            // text means that nothing was posted.
            EXPECT_EQ(sql("SELECT Code FROM tbPatientQueue").join(""), each.posted)
                << each.formType << each.otherStatus << " " << spelling.toStdString();
        }
    }
}

TEST_F(Reports, APageIsReadOnlyFromTheDatabaseThatTheSaveWroteTo)
{
    const QString other = folder.filePath("other.db");
    createEmbeddedSample(other);
    // Another name of each file, and a working directory below the database's folder.
    QDir(folder.path()).mkdir("sub");
    QFile::link(databasePath, folder.filePath("link.db"));
    QFile::link(folder.path(), folder.filePath("alias"));
    QFile::link(other, folder.filePath("other-link.db"));
    ASSERT_EQ(::link(qPrintable(databasePath), qPrintable(folder.filePath("hard.db"))), 0);
    // The folder again through a bind mount, where the system allows one.
    const QString mirror = folder.filePath("mirror");
    QDir(folder.path()).mkdir("mirror");
    // Where the mount is not allowed, "mirror" stays an empty folder. The last case then names a
    // database that is not there and expects a refusal, so the test need not be skipped.
    const bool mirrored =
        mount(qPrintable(folder.path()), qPrintable(mirror), nullptr, MS_BIND, nullptr) == 0;
    const auto unmount = qScopeGuard([&] {
        if (mirrored) {
            EXPECT_EQ(umount(qPrintable(mirror)), 0) << strerror(errno);
        }
    });
    const QString workingDirectory = QDir::currentPath();
    const auto backHome = qScopeGuard([&] { QDir::setCurrent(workingDirectory); });
    // From here "../lab.db" is the test's database, while "lab.db" is a name in "sub" at which
    // there is no file. The entry is made after the change, so that it starts from this directory.
    QDir::setCurrent(folder.filePath("sub"));
    makeEntry(); // so that relative names are read from there

    // The text differs from the settings that the test started with, by a "/./" and a user, but
    // the file is the same. What counts is the file reached, not the wording.
    const QString sameFile = "Server=sqlite:" + folder.path() + "/./lab.db\nUser=someone";
    struct Case {
        QString settings;
        bool beforeTheRequest;
        bool prints;
    };
    // The first row has the settings changed before the form opens, the second just before saving.
    // The rows that print reach the one file by other spellings, links, a hard link or the bind
    // mount.
    const Case table[] = {{"Server=sqlite:" + other, true, false},
                          {"Server=sqlite:" + other, false, false},
                          {"Server=db.example.org", false, false},
                          {"Server=sqlite:" + folder.filePath("other-link.db"), false, false},
                          {"Server=sqlite:lab.db", false, false}, // the working directory holds none
                          {"Server=sqlite:" + folder.filePath("sub/lab.db"), false, false},
                          {sameFile, true, true},
                          {"Server=sqlite:" + folder.filePath("link.db"), false, true},
                          {"Server=sqlite:" + folder.filePath("alias/lab.db"), false, true},
                          {"Server=sqlite:" + folder.filePath("sub/../lab.db"), false, true},
                          {"Server=sqlite:../lab.db", false, true},
                          {"Server=sqlite:./../alias/link.db", false, true},
                          {"Server=sqlite:" + folder.filePath("hard.db"), false, true},
                          {"Server=sqlite:" + mirror + "/lab.db", false, mirrored}};
    int value = 30;
    for (const auto& [settings, beforeTheRequest, prints] : table) {
        // The values run from 31 to 44 over the fourteen cases, so a page or a saved row left from
        // an earlier round cannot pass for this one's.
        const QString typed = QString::number(++value);
        if (beforeTheRequest)
            writeSettings(settings);
        open("2001", "frmAPTT", [&] {
            fill("txtResult(1)", typed);
            writeSettings(settings);
            if (prints)
                printWhenShown("APTT Result");
            press("Alt+P");
        });
        if (prints) {
            EXPECT_THAT(printed, testing::AllOf(HasText(typed), HasText("Request 2001"))) << settings;
            EXPECT_THAT(takeMessages(), testing::IsEmpty()) << settings;
        } else {
            EXPECT_THAT(takeMessages(),
                        testing::ElementsAre(testing::AllOf(HasText("48|Quenmore|"), HasText("not printed"))))
                << settings;
        }
        // The result is saved in every case, also where the print is refused.
        EXPECT_EQ(sql("SELECT PatientValue FROM tbLabResultAPTT"), QStringList{typed});
        writeSettings("Server=sqlite:" + databasePath);
    }
    // None of the cases may have written a result into the other database, though several had the
    // settings point at it.
    EXPECT_EQ(openEmbedded(other, "LABORATORY")->run(query("SELECT * FROM tbLabResultAPTT")).size(), 0);
}

TEST_F(Reports, APageComesOnlyFromTheFileThatTheObjectOpened)
{
    // The other database holds another haemoglobin for the same patient, which a page from it would show.
    const QString path = folder.filePath("shift.db"), link = folder.filePath("current.db"),
                  other = folder.filePath("other.db");
    struct Case {
        const char* change;
        bool throughLink, writeAheadLog, saved;
    };
    // A file moved away or renamed over leaves its write-ahead log beside the name, where the engine would
    // take it for the other database's own.
    const Case table[] = {{"renamed over", false, true, false},
                          {"renamed over", false, false, true},
                          {"moved away", false, true, true},
                          {"turned to another file", true, true, true},
                          {"turned to another file", true, false, false}};
    for (const auto& [change, throughLink, writeAheadLog, saved] : table) {
        const QString what = QString("%1, %2, %3")
                                 .arg(change, writeAheadLog ? "write-ahead log" : "rollback journal",
                                      saved ? "saved" : "not saved");
        // Releases the entry object first, so that it no longer holds the files of the case before
        // when they are deleted.
        entry.reset();
        for (const QString& file : {path, other, link, path + ".moved"})
            QFile::remove(file);
        for (const QString& file : {path, other}) {
            createEmbeddedSample(file);
            // The journal mode is kept in the database file, so it also holds for the connections
            // opened later.
            if (!writeAheadLog)
                openEmbedded(file, "LABORATORY")->run(query("PRAGMA journal_mode = DELETE"));
        }
        openEmbedded(other, "LABORATORY")
            ->run(query("UPDATE tbLabResultNormalValues SET sResult = '999' WHERE ExamCode = 'HGB'"));
        ASSERT_TRUE(QFile::link(path, link));
        writeSettings("Server=sqlite:" + (throughLink ? link : path));
        makeEntry();
        // A reader of the test's own, which goes on reading the file that it opened, and its log.
        SQLite::Database opened(path.toStdString());
        opened.execAndGet("SELECT count(*) FROM tbLabResultAPTT");
        const QString otherNow = throughLink ? other : path;
        const auto bytesOf = [](const QString& file) {
            QFile opened(file);
            return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
        };
        const QByteArray otherBytes = bytesOf(other);
        // "moved away" keeps the original under another name before the other file takes its
        // place, while "renamed over" replaces it directly. Through a link, neither file moves and
        // the link alone is turned.
        const auto replace = [&] {
            if (throughLink) {
                QFile::remove(link), QFile::link(other, link);
                return;
            }
            if (std::strcmp(change, "moved away") == 0)
                std::rename(qPrintable(path), qPrintable(path + ".moved"));
            std::rename(qPrintable(other), qPrintable(path));
        };
        if (saved) {
            open("2001", "frmAPTT", [&] {
                fill("txtResult(1)", "31");
                // The change comes right after the commit and before the page is read, so the save
                // belongs to the first file and the print would meet the second.
                spy->afterCommit = replace;
                press("Alt+P");
            });
            // The reader opened before the change still sees the original file, and the saved
            // result has to be in it.
            EXPECT_EQ(opened.execAndGet("SELECT count(*) FROM tbLabResultAPTT").getInt(), 1) << what;
        } else {
            // Once the choice of report shows, the window's own connection reads nothing more.
            open("0902", "frmWithNormalValues", [&] {
                click("cmdPrintTabular");
                replace();
                click("cmdRegular");
            });
        }
        // The message names the database as the settings do, so by the link where one was used.
        EXPECT_THAT(takeMessages(),
                    testing::ElementsAre(testing::AllOf(HasText("48|Quenmore|The report is not printed"),
                                                        HasText(throughLink ? link : path))))
            << what;
        // Compared inside EXPECT_TRUE, so that a failure does not print two whole databases.
        EXPECT_TRUE(bytesOf(otherNow) == otherBytes) << what;
        // SQLite may write a log back into its database when the last connection closes, so the
        // bytes are compared once more after the object has let go.
        entry.reset();
        EXPECT_TRUE(bytesOf(otherNow) == otherBytes) << what << ", the object released";
    }
}

TEST_F(Reports, APrintFromAFileMovedAwaySaysWhatIsAtItsNameNow)
{
    const QString moved = databasePath + ".moved";
    for (const auto& [left, said] : {std::pair{"nothing", "does not exist"}, {"a folder", "is a folder"}}) {
        open("2001", "frmAPTT", [&] {
            fill("txtResult(1)", "31");
            // Runs once the result is committed, so the file goes missing between the save and the
            // reading of the page.
            spy->afterCommit = [&] {
                std::rename(qPrintable(databasePath), qPrintable(moved));
                if (std::strcmp(left, "a folder") == 0)
                    QDir(folder.path()).mkdir("lab.db");
            };
            press("Alt+P");
        });
        EXPECT_THAT(takeMessages(), testing::ElementsAre(HasText(
                                        "48|Quenmore|The report is not printed, because the database file " +
                                        databasePath + " " + said + ".")))
            << left;
        // The folder has to go before the file can be renamed back to this name. In the round that
        // left nothing there, this does nothing.
        QDir(folder.path()).rmdir("lab.db");
        std::rename(qPrintable(moved), qPrintable(databasePath));
    }
}

TEST_F(Reports, ASubreportWithoutASourceOfItsOwnReadsOnlyFromTheReportsFile)
{
    // The main section reads no table, so the subreport's is the first connection that the report opens.
    Report::Source ours = source({});
    // Ties the source to the file that is at the path now, so that a later change of file can be
    // noticed.
    ours.file = FileIdentity::of(databasePath);
    const Report withSubreport(write("Test.RPT",
                                     "---\n({{{subreport Staff}}})\n=== subreport Staff\n"
                                     "table staff = Elsewhere.dbo.Quenmore_SearchDoctors('', 'I')\n"
                                     "---\n{{#staff}}{{0}}{{/staff}}\n=== end\n"),
                               ours);
    // The subreport was given no source through setSubreport, yet it finds its table, so it reads
    // by the report's own.
    EXPECT_EQ(textOf(withSubreport), "(D04 )");

    const QString other = folder.filePath("other.db");
    createEmbeddedSample(other);
    // The same report is filled a second time, and its path now leads to another database. The
    // first filling succeeded, so the refusal is due to the change alone.
    ASSERT_EQ(std::rename(qPrintable(other), qPrintable(databasePath)), 0);
    EXPECT_THAT(failureOf([&] { withSubreport.fill(); }),
                HasText("The report is not printed, because the database file " + databasePath));
}

TEST_F(Reports, AnUnchangedRelativeNamePrintsAfterTheHostChangesItsDirectory)
{
    const QString workingDirectory = QDir::currentPath();
    const QByteArray settingsFolder = qgetenv("XDG_CONFIG_HOME");
    const auto backHome = qScopeGuard([&] {
        QDir::setCurrent(workingDirectory);
        qputenv("XDG_CONFIG_HOME", settingsFolder);
    });
    ASSERT_TRUE(QDir(folder.path()).mkdir("conf"));
    // The database's name alone is relative, and then the settings folder's too.
    for (const QByteArray& settingsIn : {settingsFolder, QByteArray("conf")}) {
        QDir::setCurrent(folder.path());
        qputenv("XDG_CONFIG_HOME", settingsIn);
        writeSettings("Server=sqlite:lab.db");
        // The entry is made while the relative names still lead to the right places. The directory
        // then changes to the root, where neither lab.db nor conf would be found if they were
        // looked up afresh.
        makeEntry();
        QDir::setCurrent(QDir::rootPath());
        open("2001", "frmAPTT", [&] {
            fill("txtResult(1)", "31");
            printWhenShown("APTT Result");
            press("Alt+P");
        });
        EXPECT_THAT(takeMessages(), testing::IsEmpty()) << settingsIn.toStdString();
        EXPECT_THAT(printed, HasText("Request 2001")) << settingsIn.toStdString();
    }
}

TEST_F(Reports, SettingsThatCannotBeReadOrNameNoDatabaseStopThePrintAndSayWhy)
{
    // Stops in the middle of a name, which the table ends with "ña" in UTF-16 or with the Latin-1
    // byte for ñ. That byte followed by an a is not valid UTF-8.
    const QByteArray settings = "[Connection]\nServer=sqlite:" + databasePath.toUtf8() + "\nUser=Pe";
    struct Case {
        QByteArray bytes; // none: the file is removed
        const char* fault;
    };
    const Case table[] = {
        {{}, "does not exist"},
        {QStringEncoder(QStringEncoder::Utf16LE)(QString::fromUtf8(settings + "ña")), "not UTF-8"}, // UTF-16
        {settings + '\xf1' + 'a', "not UTF-8"},                                                     // Latin-1
        {"[Connection]\nUser=lab\n", "name no database"}};
    int value = 30;
    // No round puts the settings right again, so from the second on the form is also opened with
    // faulty ones, and saving still has to work.
    for (const auto& [bytes, fault] : table) {
        const QString typed = QString::number(++value);
        open("2001", "frmAPTT", [&] {
            fill("txtResult(1)", typed);
            QFile file(settingsPath());
            if (bytes.isEmpty()) {
                ASSERT_TRUE(file.remove());
            } else {
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                ASSERT_EQ(file.write(bytes), bytes.size());
                // Closed before the key is pressed, so that the bytes are in the file when the
                // print reads it.
                file.close();
            }
            press("Alt+P");
        });
        EXPECT_THAT(takeMessages(),
                    testing::ElementsAre(testing::AllOf(HasText("48|Quenmore|The report is not printed"),
                                                        HasText(settingsPath()), HasText(fault))))
            << fault;
        // The print is refused after the save, so each round's value, from 31 to 34, is in the
        // database.
        EXPECT_EQ(sql("SELECT PatientValue FROM tbLabResultAPTT"), QStringList{typed});
    }
}

} // namespace
} // namespace quenmore
