/*
 * Sets up the component for a test and carries a report from its viewer through the print dialog
 * to readable text. The constructor clears the shared state and calls makeEntry, which puts a
 * SpyConnection around the component's connection. The printing helpers only queue their work, so
 * they must be called before the key that opens the viewer.
 */
#include "support/lab_fixture.h"

#include "shared/state.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace quenmore {

QString textOfPdf(const QString& path)
{
    QProcess converter;
    converter.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(converter.waitForFinished(120'000) && converter.exitCode() == 0) << "Cannot read " << path;
    return QString::fromUtf8(converter.readAllStandardOutput()).replace(QRegularExpression(" +"), " ");
}

LabTest::LabTest()
{
    state() = {};
    makeEntry();
}

void LabTest::makeEntry()
{
    entry.reset();
    entry.emplace();
    entry->EmployeeCode("MT07");
    entry->EmployeeName("Lorna Abad");
    auto watched = std::make_unique<SpyConnection>(std::move(state().connection));
    // state() will own the spy; this plain pointer is taken before the move and lasts only as long
    // as that connection does.
    spy = watched.get();
    state().connection = std::move(watched);
}

void LabTest::open(const QString& request, const QString& windowName, Steps steps)
{
    // Announced first, because Show_ResultEntry returns only after the window has closed.
    whenShown(windowName, std::move(steps));
    entry->Show_ResultEntry(request.toStdString());
}

void LabTest::printWhenShown(const QString& viewerTitle)
{
    whenShown("frmReportViewer", [this, viewerTitle] {
        EXPECT_EQ(window().windowTitle(), viewerTitle);
        takePicture("frmReportViewer");
        // Without this, a print that fails could pass with the file of an earlier one.
        QFile::remove(printedPath);
        whenShown("QPrintDialog", [this] { printInDialog(printedPath); });
        press("Alt+P");
        EXPECT_FALSE(isOpen());
        printed = textOfPdf(printedPath);
    });
}

void LabTest::printInDialog(const QString& path)
{
    auto& printers = control<QComboBox>("printers");
    printers.setCurrentIndex(printers.count() - 1); // "Print to File", never a real printer
    // Its list of completions comes up whenever the folder has loaded, and would take the click meant for
    // Print.
    control<QLineEdit>("filename").setCompleter(nullptr);
    fill("filename", path);
    const QWidget& print = *window().findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // The click goes to the native window, so the button's centre is translated into that window's
    // coordinates.
    QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {},
                      print.mapTo(&window(), print.rect().center()));
}

} // namespace quenmore
