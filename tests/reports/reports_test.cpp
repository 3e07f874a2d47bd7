#include "platform/db/embedded.h"
#include "platform/report/report.h"
#include "reports/report_procedures.h"
#include "shared/patient_queue.h"
#include "shared/state.h"
#include "support/lab_fixture.h"

#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace quenmore {
namespace {

class Reports : public LabTest {
protected:
    /// Writes a file of the test's own templates, such as "partials/x.html", and gives its path.
    QString write(const QString& name, const QString& text) const
    {
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        file.write(text.toUtf8());
        return file.fileName();
    }

    Report report(const QString& text, const QStringList& parameters = {})
    {
        return {write("Test.RPT", text + "\n=== end\n"), source(parameters)};
    }

    Report::Source source(const QStringList& parameters) const
    {
        return {"TITLE", {.server = "sqlite:" + databasePath, .catalog = "STATION"}, parameters};
    }

    QString textOf(const Report& report) const
    {
        {
            QPdfWriter pdf(printedPath);
            report.fill().print(pdf, {0});
        }
        return textOfPdf(printedPath).section("Page 1", 0, 0).simplified();
    }
};

TEST_F(Reports, FieldsComeFromParametersTablesAndSubreports)
{
    const QString fields = "parameters A, B\nparameters B, C, A\n---\n{{title}} {{a}}/{{B}}{{^C}} no C{{/C}}";
    EXPECT_EQ(textOf(report(fields, {"1"})), "TITLE 1/ no C");
    EXPECT_EQ(textOf(report(fields, {"1", "2", "3"})), "TITLE 3/1");
    EXPECT_EQ(textOf(report(fields, {"1", "2", "3", "4"})), "TITLE 1/2 no C");
    EXPECT_EQ(textOf(report("parameters L\n---\n{{#L[1]=1}}yes{{/L[1]=1}} {{L[2..]}} {{#L~*}}star{{/L~*}}"
                            "{{#L!~*}} plain{{/L!~*}}",
                            {"0|1|a|b"})),
              "yes a|b plain");

    Report withSubreport = report("---\n({{{subreport Staff}}})\n=== subreport Staff\nparameters Status\n"
                                  "table staff = Elsewhere.dbo.Quenmore_SearchDoctors('', Status)\n"
                                  "---\n{{#staff}}{{0}} {{doctor}}{{/staff}}");
    withSubreport.setSubreport("Staff", source({"I"}));
    EXPECT_EQ(textOf(withSubreport), "(D04 Dr. Ruben Castell )");
    EXPECT_THAT(failureOf([&] { withSubreport.setSubreport("Other", {}); }), HasText("Other"));
}

TEST_F(Reports, AFaultyTemplateIsNamedWithItsFault)
{
    const QString doctors = "table t = L.dbo.Quenmore_SearchDoctors('', 'A')\n---\n";
    for (const auto& [text, fault] : std::vector<std::pair<QString, QString>>{
             {"", "body"},
             {"nonsense\n---\nx", "nonsense"},
             {"table t = NoCatalog()\n---\nx", "NoCatalog"},
             {"table t = L.dbo.Quenmore_SearchDoctors(Who)\n---\nx", "Who"},
             {"---\n{{#open}}", "open"},
             {"---\n{{> absent}}", "absent"},
             {doctors + "{{t.Surname}}", "Surname"},
             {doctors + "{{t.7}}", "7"}}) {
        EXPECT_THAT(failureOf([&] { report(text).fill(); }),
                    testing::AllOf(HasText("Test.RPT"), HasText(fault)));
    }
    EXPECT_THAT(failureOf([&] { Load_Report(templatePath("None.RPT"), "LABORATORY", {}); }),
                HasText("None.RPT"));
    EXPECT_EQ(failureOf([&] { Show_Report(false, "", false); }), "No report is open.");
}

TEST_F(Reports, PartialsAndSectionsNestOnlySoDeep)
{
    const auto nested = [](int depth) {
        return QString("{{#A}}").repeated(depth) + "x" + QString("{{/A}}").repeated(depth);
    };
    write("partials/sections.html", nested(16) + "\n=== end\n");
    for (const QString& body : {nested(100'000), QString("{{> sections}}")}) {
        EXPECT_THAT(failureOf([&] { report("parameters A\n---\n" + body, {"1"}).fill(); }),
                    testing::AllOf(HasText("Test.RPT"), HasText("deep"), HasText("{{#A}}")));
    }
    EXPECT_EQ(textOf(report("parameters A\n---\n" + nested(16), {"1"})), "x");
}

TEST_F(Reports, APartialThatIncludesItselfIsNamedAndNotTheOneBesideIt)
{
    write("partials/plain.html", "<p>plain</p>\n=== end\n");
    write("partials/plain.tables", "# nothing\n=== end\n");
    write("partials/loop.html", "{{> plain}}{{> loop}}\n=== end\n");
    write("partials/loop.tables", "include plain.tables\ninclude loop.tables\n=== end\n");
    write("partials/ping.html", "{{> plain}}{{> pong}}\n=== end\n");
    write("partials/pong.html", "{{> plain}}{{> ping}}\n=== end\n");
    for (const auto& [text, fault] : std::vector<std::pair<QString, QString>>{
             {"---\n{{> plain}}{{> loop}}", "loop"},
             {"include plain.tables\ninclude loop.tables\n---\nx", "loop.tables"},
             {"---\n{{> plain}}{{> ping}}", "ping"}}) {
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
    for (const QString& name : QDir(templatePath("partials")).entryList(QDir::Files))
        write("partials/" + name, delivered("partials/" + name));
    const QString aptt = delivered("LabPrint_APTT.RPT");
    const auto print = [&](const QString& text) {
        return failureOf([&] { Report(write("LabPrint_APTT.RPT", text), source({"", "2001"})).fill(); });
    };

    EXPECT_EQ(print(aptt), "");
    for (qsizetype cut = 0; cut < aptt.trimmed().size(); ++cut) {
        ASSERT_THAT(print(aptt.left(cut)), testing::AllOf(HasText("LabPrint_APTT.RPT"), HasText("=== end")))
            << "cut at " << cut;
    }
    for (const QString partial : {"heading.html", "request.tables"}) {
        const QString whole = delivered("partials/" + partial);
        write("partials/" + partial, whole.left(whole.size() / 2));
        EXPECT_THAT(print(aptt),
                    testing::AllOf(HasText("LabPrint_APTT.RPT"), HasText(partial), HasText("=== end")));
        write("partials/" + partial, whole);
    }
}

TEST_F(Reports, OnlyAPrintedReportPostsThePatient)
{
    const QString queue = "SELECT Code, IDNum, HospNum, EmployeeCode FROM tbPatientQueue";
    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            whenShown("QPrintDialog", [&] { press("Esc"); });
            click("cmdPrintReport");
            // A device that cannot be opened, and one that takes no page.
            for (const QString& output : {folder.filePath("no such folder/out.pdf"), QString("/dev/full")}) {
                whenShown("QPrintDialog", [&] {
                    auto& dialog = dynamic_cast<QPrintDialog&>(window());
                    dialog.printer()->setOutputFileName(output);
                    dialog.done(QDialog::Accepted);
                });
                click("cmdPrintReport");
                const QStringList messages = takeMessages();
                ASSERT_EQ(messages.size(), 1) << output;
                EXPECT_TRUE(messages[0].startsWith("48|Quenmore|The report could not be printed"))
                    << messages[0];
                EXPECT_THAT(messages[0], HasText(output));
                ASSERT_TRUE(isOpen());
            }
            press("Esc");
            EXPECT_FALSE(isOpen());
        });
        press("Alt+P");
    });
    EXPECT_EQ(sql(queue), QStringList());

    open("2001", "frmAPTT", [&] {
        printWhenShown("APTT Result");
        press("Alt+P");
    });
    EXPECT_EQ(sql(queue), QStringList{"P|V2001|100552|MT07"});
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
                             {"P", "1", "A", "S", "X", ""},
                             {"P", "1", "A", "S", "", ""},
                             {"P", "5", "A", "R", "C", ""}}) {
        state().request.strFormType = each.formType;
        state().request.strValueType = each.valueType;
        sql("DELETE FROM tbPatientQueue");
        sql(QString(
                "UPDATE tbLabMaster SET IDNum = 'V1001', RefNum = 'R1001', SectionID = '%1', RequestStatus = "
                "iif(RequestNum = '1001', '%2', '%3') WHERE RequestNum IN ('1001', '1003')")
                .arg(each.section, each.ownStatus, each.otherStatus));
        Save_PatientQueue("");
        postPrintedToQueue();
        EXPECT_EQ(sql("SELECT Code FROM tbPatientQueue").join(""), each.posted)
            << each.formType << each.otherStatus;
    }
}

TEST_F(Reports, APageIsReadOnlyFromTheDatabaseThatTheSaveWroteTo)
{
    const QString other = folder.filePath("other.db");
    createEmbeddedSample(other);
    const QString sameFile = "Server=sqlite:" + folder.path() + "/./lab.db\nUser=someone";
    struct Case {
        QString settings;
        bool beforeTheRequest;
        bool prints;
    };
    const Case table[] = {{"Server=sqlite:" + other, true, false},
                          {"Server=sqlite:" + other, false, false},
                          {"Server=db.example.org", false, false},
                          {sameFile, true, true}};
    int value = 30;
    for (const auto& [settings, beforeTheRequest, prints] : table) {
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
            EXPECT_THAT(printed, testing::AllOf(HasText(typed), HasText("Request 2001")));
        } else {
            EXPECT_THAT(takeMessages(),
                        testing::ElementsAre(testing::AllOf(HasText("48|Quenmore|"), HasText("not printed"))))
                << settings;
        }
        EXPECT_EQ(sql("SELECT PatientValue FROM tbLabResultAPTT"), QStringList{typed});
        writeSettings("Server=sqlite:" + databasePath);
    }
    EXPECT_EQ(openEmbedded(other, "LABORATORY")->run(query("SELECT * FROM tbLabResultAPTT")).size(), 0);
}

} // namespace
} // namespace quenmore
