/*
 * Drives the APTT result window by keys and checks what its commands save, who may verify, and
 * what is shown again and printed. The function given to open() works while the window is shown;
 * checks after it read the database, the messages or the printed text. Where statements matter,
 * the spy connection supplies those sent. The last test needs no window and covers the line that
 * carries a captioned finding inside the remarks.
 */
#include "forms/common/captioned_line.h"
#include "support/lab_fixture.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

namespace quenmore {
namespace {

using ResultFormTest = LabTest;

TEST_F(ResultFormTest, VerifiesByCommandAndMode)
{
    struct Case {
        bool verifyMode;
        bool savedBefore;
        const char* key;
        const char* steps;
    };
    // Verify mode changes nothing until the request is in the log book; from then on both keys
    // verify before the result is written. The cases saved before rely on the row left by the pass
    // ahead of them, so they stay last.
    for (const Case& each : {Case{false, false, "Alt+S", "Logbook APTT 0"},
                             {false, false, "Alt+V", "Logbook APTT 0 Verify"},
                             {true, false, "Alt+S", "Logbook APTT 0"},
                             {true, false, "Alt+V", "Logbook APTT 0 Verify"},
                             {false, true, "Alt+S", "APTT 1"},
                             {false, true, "Alt+V", "APTT 1 Verify"},
                             {true, true, "Alt+S", "Verify APTT 1"},
                             {true, true, "Alt+V", "Verify APTT 1"}}) {
        if (!each.savedBefore)
            sql("DELETE FROM tbLabLogbook");
        entry->VerifyMode(each.verifyMode);
        open("2001", "frmAPTT", [&] { press(each.key); });

        QStringList steps;
        // A statement with none of these words adds an empty string, and the extra blank after
        // joining then fails the comparison.
        for (const QString& statement : spy->lastSave())
            steps << QRegularExpression("Logbook|APTT \\d|Verify").match(statement).captured();
        EXPECT_EQ(steps.join(' '), each.steps) << each.verifyMode << each.savedBefore << each.key;
    }
}

TEST_F(ResultFormTest, ClerkCannotVerifyEvenAfterAFailedSave)
{
    entry->Clerk(true);
    open("2001", "frmAPTT", [&] {
        spy->failText = "Lab_Save_APTT";
        press("Alt+S");
        EXPECT_EQ(takeMessages().size(), 1);
        spy->failText.clear();
        EXPECT_EQ(focus(), "dtLRADate");

        fill("txtResult(1)", "35");
        // Neither key may save or close for a clerk; the open window with the typed 35 still in
        // place shows it.
        press("Alt+V Alt+P");
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(textIn("txtResult(1)"), "35");
        click("cmdSave");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(sql("SELECT RequestNum, VerifiedBy FROM tbLabLogbook WHERE RequestNum LIKE '2%'"),
              QStringList{"2001|"});
}

TEST_F(ResultFormTest, NeitherEscNorEnterClosesAndExitSavesNothing)
{
    const QStringList before = wholeContent();
    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", "35");
        fill("dtReportTime", "03:10 PM");
        press("Esc Return");
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(focus(), "dtReportTime");
        press("Alt+X");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(wholeContent(), before);
}

TEST_F(ResultFormTest, AReportThatFailsToOpenLeavesTheResultSaved)
{
    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", "35");
        sql("ALTER TABLE tbPatient RENAME TO tbPatientAway"); // which only the report reads from here on
        press("Alt+P");
        sql("ALTER TABLE tbPatientAway RENAME TO tbPatient");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_THAT(takeMessages(),
                testing::ElementsAre(HasText("48|Quenmore|Cannot fill the report LabPrint_APTT")));
    EXPECT_EQ(sql("SELECT PatientValue FROM tbLabResultAPTT"), QStringList{"35"});
}

TEST_F(ResultFormTest, AwkwardAndLongTextIsStoredReloadedAndPrintedAsTyped)
{
    const QString awkward = "O'Neil \"x\"; --<b>&amp; {{title}} ñÅµ";
    QString comments = "  two\u00a0blanks\r\n\r\n" + QString(300, 'W');
    for (int line = 1; comments.size() < 100'000; ++line)
        comments += QString("\r\nLine %1 of a long comment, which runs on over a good many pages.").arg(line);
    comments += "\r\nThe very end.";

    open("2001", "frmAPTT", [&] {
        fill("txtResult(1)", awkward);
        fill("txtResult(2)", QString(120, 'Q'));
        control<QPlainTextEdit>("rtfComments").insertPlainText(comments);
        printWhenShown("APTT Result");
        press("Alt+P");
    });
    EXPECT_EQ(sql("SELECT Remarks FROM tbLabResult WHERE RequestNum LIKE '2%'"), QStringList{comments});
    open("2001", "frmAPTT", [&] {
        EXPECT_EQ(textIn("txtResult(1)"), awkward);
        EXPECT_EQ(textIn("rtfComments"), comments);
    });

    for (const QString& word : awkward.split(' '))
        EXPECT_THAT(printed, HasText(word));
    EXPECT_EQ(printed.count('Q'), 120 + 1); // and one in the address
    EXPECT_GE(printed.count('W'), 300);
    // The first three lines are left out: the one with special blanks, the empty one and the run
    // of W, which is counted above.
    for (const QString& line : comments.split("\r\n").sliced(3))
        ASSERT_TRUE(printed.contains(line)) << line;
    // A form feed stands for each page, so the patient's name must occur once a page, and the last
    // page bears its number twice, as in "Page 20 of 20".
    const qsizetype pages = printed.count('\f');
    EXPECT_EQ(printed.count("Peñaflor, Joaquín R. ·"), pages);
    EXPECT_THAT(printed, HasText(QString("Page %1 of %1").arg(pages)));
}

TEST_F(ResultFormTest, MissingSavedTimesShowTheServersClock)
{
    open("2001", "frmAPTT", [&] { press("Alt+S"); });
    sql("UPDATE tbLabResult SET LRATime = NULL, SampleSubmitted = '1900-01-01 00:00:00', Remarks = NULL");
    // Central European clocks jump from 2:00 to 3:00 on this night, so a detour through local time
    // there would move the value.
    spy->clock = DateTime{{2026, 3, 29}, {2, 30}};
    spy->sent.clear();
    open("2001", "frmAPTT", [&] {
        EXPECT_EQ(textIn("dtLRADate") + textIn("dtLRATime"), "03/29/202602:30 AM");
        EXPECT_EQ(textIn("dtSubmitted"), "03/29/2026");
        EXPECT_EQ(textIn("dtFinishedDate"), "03/14/2026");
    });
    // Two fields lack their time, yet the server's clock is asked for once.
    EXPECT_EQ(spy->sent.filter("getdate").size(), 1);
}

TEST(CaptionedLine, TravelsAsTheLastLineOfTheRemarks)
{
    struct Case {
        QString remarks, caption, finding, sent;
    };
    // The line follows a line break unless the remarks are empty, and a caption ending in a colon
    // gets no second one. In the last case an empty finding adds nothing, and "Culture: typed"
    // stays in the remarks because it is not the last line.
    for (const Case& each : {Case{"", "Culture", "None", "Culture: None"},
                             {"One\r\n", "Neoplasm :", "a: b", "One\r\n\r\nNeoplasm : a: b"},
                             {"Culture: typed\r\nTwo", "Culture", "", "Culture: typed\r\nTwo"}}) {
        EXPECT_EQ(withCaptionedLine(each.remarks, each.caption, each.finding), each.sent);
        EXPECT_EQ(splitCaptionedLine(each.sent, each.caption).remarks, each.remarks);
        EXPECT_EQ(splitCaptionedLine(each.sent, each.caption).finding, each.finding);
    }
}

} // namespace
} // namespace quenmore
