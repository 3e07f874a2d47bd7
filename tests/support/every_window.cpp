/*
 * Runs two tests for each SampleEntry, working the real window against a fresh sample database.
 * One saves and prints a result, checks what was sent and printed, then reopens it and saves it
 * untouched; the other makes the save fail at one step after another. The windows are modal, so
 * their work is handed over beforehand as steps, and the checks after openSample run once the
 * windows have closed.
 */
#include "support/every_window.h"

#include "shared/state.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

namespace quenmore {

void EveryWindow::openSample(Steps steps)
{
    // Windows are expected in the order in which they are announced, so the window on the way must
    // be announced before the sample's own.
    if (sample.onTheWay)
        sample.onTheWay(*this);
    if (!sample.openWindow)
        return open(sample.request, sample.window, std::move(steps));
    whenShown(sample.window, std::move(steps));
    sample.openWindow(*this);
}

void EveryWindow::typeSample()
{
    for (const auto& [name, text] : sample.typed)
        fill(name, text);
}

void EveryWindow::expectSampleShown()
{
    for (const auto& [name, text] : sample.typed)
        EXPECT_EQ(textIn(name), text) << name;
}

/// On every page: the window is inside the screen, and no caption is clipped.
void EveryWindow::expectTidyWindow()
{
    EXPECT_TRUE(window().screen()->geometry().contains(window().geometry()));
    auto* tabs = window().findChild<QTabWidget*>();
    // Counts down so that the first page is in front again at the end. A window without tabs gets
    // a single pass as page 0.
    for (int page = tabs ? tabs->count() - 1 : 0; page >= 0; --page) {
        if (tabs && !tabs->isTabEnabled(page))
            continue;
        if (tabs)
            tabs->setCurrentIndex(page);
        // Lets the change of page and its layout take effect before the widths are measured.
        QCoreApplication::processEvents();
        for (const QWidget* each : window().findChildren<QWidget*>()) {
            const bool hasCaption = each->inherits("QLabel") || each->inherits("QAbstractButton");
            if (hasCaption && each->isVisible()) {
                // The style would make even a "..." button as wide as a command.
                const QString text = each->property("text").toString();
                EXPECT_GE(each->width(), text == "..." ? 20 : each->minimumSizeHint().width()) << text;
            }
        }
        takePicture(QString("%1-%2-%3").arg(sample.request, sample.window).arg(page + 1));
    }
}

TEST_P(EveryWindow, ResultIsSentPrintedAndThereOnReopening)
{
    openSample([&] {
        typeSample();
        expectTidyWindow();
        // Queued before Alt+P, since the viewer can open and close again before that press
        // returns.
        printWhenShown(sample.viewerTitle);
        press("Alt+P");
        if (sample.chooseReport)
            sample.chooseReport(*this);
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(spy->lastSave(), sample.statements);
    EXPECT_EQ(sql("SELECT VerifiedBy FROM tbLabLogbook WHERE RequestNum = '" + sample.request + "'"),
              QStringList{"MT07"});

    const QStringList onEveryReport{"HARROWMERE GENERAL HOSPITAL", "14 Alder Quay, Harrowmere",
                                    request().strPatientName,      request().strHospNum,
                                    request().strDoctor,           "Page 1 of"};
    for (const QString& text : onEveryReport + sample.printed)
        EXPECT_THAT(printed, HasText(text));
    if (const QString pictures = qEnvironmentVariable("QUENMORE_PICTURES"); !pictures.isEmpty()) {
        const QString copy = QString("%1/%2-%3.pdf").arg(pictures, sample.request, sample.window);
        // QFile::copy does not overwrite, so the copy from an earlier run has to go first.
        QFile::remove(copy);
        QFile::copy(printedPath, copy);
    }
    if (!sample.reopens)
        return;

    // Saved again a day later and untouched, the result is still the same one.
    const auto withoutTimesOfSaving = [&] {
        sql("UPDATE tbLabResult SET ResultDate = '2026-03-14 14:05:00'");
        sql("UPDATE tbLabLogbook SET VerifiedAt = NULL");
        sql("DELETE FROM tbPatientQueue");
        QStringList content = wholeContent();
        // A row that was written anew may come back at another position, which is no difference
        // here.
        content.sort();
        return content;
    };
    const QStringList before = withoutTimesOfSaving();
    // Moved only after the first snapshot, so that any other date the second save rewrites shows
    // up as a difference.
    spy->clock->date = spy->clock->date.addDays(1);
    openSample([&] {
        expectSampleShown();
        press("Alt+V");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_THAT(withoutTimesOfSaving(), testing::ContainerEq(before));
}

TEST_P(EveryWindow, FailedSaveWritesNothingAndKeepsTheEntries)
{
    const QStringList before = wholeContent();
    openSample([&] {
        typeSample();
        // The comma saves first and then asks whether the window is still open. A failed save
        // leaves it open and the next attempt fails one step later; the first save that gets
        // through all its steps closes it and ends the loop.
        for (spy->failStep = 1; press("Alt+V"), isOpen(); ++spy->failStep) {
            // Taking the messages also empties the list, which has to be empty when the test ends.
            ASSERT_EQ(takeMessages(), QStringList{sample.failureMessage.arg(SpyConnection::failure)});
            ASSERT_THAT(wholeContent(), testing::ContainerEq(before)) << "after step " << spy->failStep;
            ASSERT_EQ(window().cursor().shape(), Qt::ArrowCursor);
            expectSampleShown();
        }
    });
    // The loop stops at the first step that the save no longer reaches. With three statements
    // failStep must be at least 6, so that five steps have failed: the statements and two more.
    EXPECT_GT(spy->failStep, sample.statements.size() + 2);
    EXPECT_EQ(spy->lastSave(), sample.statements);
}

} // namespace quenmore
