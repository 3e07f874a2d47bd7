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
    Report report(const QString& text, const QStringList& parameters = {})
    {
        QFile file(folder.filePath("Test.RPT"));
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        file.write(text.toUtf8());
        return {file.fileName(), source(parameters)};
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

TEST_F(Reports, OnlyAPrintedReportPostsThePatient)
{
    const QString queue = "SELECT Code, IDNum, HospNum, EmployeeCode FROM tbPatientQueue";
    open("2001", "frmAPTT", [&] {
        whenShown("frmReportViewer", [&] {
            whenShown("QPrintDialog", [&] { press("Esc"); });
            click("cmdPrintReport");
            whenShown("QPrintDialog", [&] {
                auto& dialog = dynamic_cast<QPrintDialog&>(window());
                dialog.printer()->setOutputFileName(folder.filePath("no such folder/out.pdf"));
                dialog.done(QDialog::Accepted);
            });
            click("cmdPrintReport");
            EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|The report could not be printed."});
            ASSERT_TRUE(isOpen());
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

} // namespace
} // namespace quenmore
