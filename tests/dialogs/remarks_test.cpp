/*
 * Runs the remarks window over the fixture's entry object and compares the shared result header
 * before and after. Finish must write the header and clear blnRemarksCancelled, while Back must
 * set the flag and leave the header alone. The other tests cover the prompts for missing input and
 * the search for a technologist.
 */
#include "dialogs/frmRemarksInput.h"
#include "shared/state.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

class Remarks : public LabTest {
protected:
    void run(Steps steps)
    {
        whenShown("frmRemarksInput", std::move(steps));
        frmRemarksInput().showCentred();
    }

    static QString header()
    {
        const SavedResultHeader& saved = state().header;
        QStringList values{saved.strAccessionNum, saved.strResultMethod, saved.strRemarks};
        // A time that is not set gives an empty part, so the seven places keep their order.
        for (const auto& time :
             {saved.dtResultDate, saved.dtSampleSubmitted, saved.dtResultFinished, saved.dtLRATime})
            values << (time ? isoText(*time) : "");
        return values.join('|');
    }
};

TEST_F(Remarks, FinishFillsTheHeaderAndBackLeavesIt)
{
    // The apostrophe typed below is stored as a backtick. No step enters the 14:05:00 of the first
    // three times; the 08:30 is typed.
    const QString entered = "A-1|Slide|Patient`s second sample|2026-03-14 14:05:00|2026-03-11 14:05:00|"
                            "2026-03-12 14:05:00|2026-03-13 08:30:00";
    // Set beforehand, so that the check for false proves that Finish cleared it.
    state().blnRemarksCancelled = true;
    run([&] {
        fill("txtAccNum", "A-1");
        fill("dtSubmitted", "03/11/2026");
        fill("dtFinishedDate", "03/12/2026");
        fill("dtLRADate", "03/13/2026");
        fill("dtLRATime", "08:30 AM");
        type("\nSlide\nPatient's second sample");
        takePicture("frmRemarksInput");
        press("Alt+F");
    });
    EXPECT_EQ(header(), entered);
    EXPECT_FALSE(state().blnRemarksCancelled);

    run([&] {
        EXPECT_EQ(textIn("txtAccNum"), ""); // a new result
        press("Alt+B");
    });
    EXPECT_EQ(header(), entered);
    EXPECT_TRUE(state().blnRemarksCancelled);

    entry->EditMode(true);
    // The clock moves on, so a header that took today's date instead of the saved ones would
    // differ from the expected text.
    spy->clock->date = QDate(2026, 4, 1);
    run([&] {
        EXPECT_EQ(textIn("txtMedTech"), "Lorna Abad");
        press("Alt+F");
    });
    EXPECT_EQ(header(), entered);
    EXPECT_FALSE(state().blnRemarksCancelled);
}

TEST_F(Remarks, AsksForTheSampleNumberAndTheTimes)
{
    run([&] {
        // Two blanks do not count as a sample number, so the first Return brings the first
        // message.
        type("  \nA-1\n\n\n");
        EXPECT_EQ(focus(), "dtSubmittedTime");
        type("0900A\n\n\n\n\n");
        EXPECT_EQ(focus(), "dtLRATime");
        EXPECT_EQ(takeMessages(),
                  (QStringList{"64|Incomplete Data|You have to fill-in the SAMPLE NUMBER first.",
                               "64|Message|Please input the sample submitted time.",
                               "64|Message|Please input the time Recorded in LRA Logbook."}));
    });
}

TEST_F(Remarks, SearchCompletesATechnologistsNameOrLeavesIt)
{
    run([&] {
        for (const auto& [typed, shown] :
             {std::pair{"hall", "Halloran,Desmond Cruz"}, {"%", "%"}, {"", ""}}) {
            // The same window serves the three inputs, so each one replaces what the previous
            // search left. "%" must not act as a wildcard that finds somebody.
            fill("txtMedTech", typed);
            press("Return");
            EXPECT_EQ(textIn("txtMedTech"), shown);
        }
    });
    EXPECT_THAT(spy->sent, testing::Contains("sp_listsearchmedtech 0, 'hall'"));
}

} // namespace
} // namespace quenmore
