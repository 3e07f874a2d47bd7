/*
 * Runs the separate saver program against the sample database and checks what a kill or a rival
 * saver leaves there. A saver is killed at a chosen step or after a delay, or runs beside a second
 * one. The tests then read the stored result through SampleDatabase; a save puts one text in
 * several fields, so a mixture of two saves comes back empty.
 */
#include "reports/report_procedures.h"
#include "support/sample_database.h"

#include <QProcess>
#include <QThread>

#include <csignal>

namespace quenmore {
namespace {

class Processes : public testing::Test, public SampleDatabase {
protected:
    static void start(QProcess& saver, const QStringList& arguments)
    {
        saver.start(templatePath("quenmore-saver"), arguments);
    }

    static bool succeeds(QProcess& saver)
    {
        return saver.waitForFinished(300'000) && saver.exitStatus() == QProcess::NormalExit &&
               saver.exitCode() == 0;
    }

    /// The text of the one save that every part of the stored result comes from; empty if they are mixed.
    QString wholeResult() const
    {
        EXPECT_EQ(sql("PRAGMA integrity_check"), QStringList{"ok"});
        // VerifiedBy holds the text without its round: for 'first' in round 1 the other fields
        // hold 'first1', which is LIKE 'first%'.
        return sql("SELECT PatientValue FROM tbLabResultAPTT a JOIN tbLabResult r USING (RequestNum) "
                   "JOIN tbLabLogbook USING (RequestNum) WHERE PatientValue = NormalValue AND PatientValue = Remarks "
                   "AND PatientValue = r.Method AND PatientValue LIKE VerifiedBy || '%'")
            .join(' ');
    }
};

TEST_F(Processes, KilledAtAnyStepLeavesTheOldResult)
{
    for (const QString text : {"first", "second"}) {
        const QStringList before = wholeContent();
        int step = 2;
        // The comma starts the saver anew before the condition looks at it. The loop ends at the
        // first step that the transaction no longer reaches, when the save goes through.
        for (QProcess saver; start(saver, {text, "1", QString::number(step)}), !succeeds(saver); ++step) {
            ASSERT_EQ(saver.exitCode(), SIGKILL) << saver.readAllStandardError().constData();
            ASSERT_EQ(wholeContent(), before) << "killed at step " << step;
        }
        EXPECT_GT(step, 6);
        EXPECT_EQ(wholeResult(), text + '1');
    }
}

TEST_F(Processes, KilledAtAnyMomentLeavesAWholeResult)
{
    for (const int delayMs : {0, 3, 7, 12, 18}) {
        QProcess saver;
        const QString text = QString("after%1ms").arg(delayMs);
        // So many rounds keep it saving when the kill comes; its first output shows that one round
        // is stored.
        start(saver, {text, "100000"});
        ASSERT_TRUE(saver.waitForReadyRead(300'000));
        QThread::msleep(delayMs);
        saver.kill();
        saver.waitForFinished();
        EXPECT_THAT(wholeResult(), HasText(text));
    }
}

TEST_F(Processes, TwoSavingTheSameRequestBothSucceed)
{
    QProcess one;
    QProcess other;
    start(one, {"one", "25"});
    start(other, {"other", "25"});
    EXPECT_TRUE(succeeds(one)) << one.readAllStandardError().constData();
    EXPECT_TRUE(succeeds(other)) << other.readAllStandardError().constData();
    EXPECT_THAT(wholeResult(), testing::AnyOf("one25", "other25"));
    EXPECT_EQ(sql("SELECT count(*) FROM tbLabLogbook WHERE RequestNum = '2001'"), QStringList{"1"});
}

} // namespace
} // namespace quenmore
