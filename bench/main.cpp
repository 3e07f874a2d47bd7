// quenmore-bench [FILTER]
//
// Measures each figure beside its floor, and fails if one is over its limit. FILTER is a regular expression
// for the names to run. Without a screen it starts one of its own.

#include "forms/common/result_form.h"
#include "forms/microscopy/frmSemenAnalysis.h"
#include "laboratory.h"
#include "likeness.h"
#include "platform/ui/application.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <unistd.h>

namespace quenmore {
namespace {

constexpr int rounds = 21;

/// Measures an opening against a likeness of the window that it opened: a bare dialog that holds the same
/// controls, which the first, uncounted round notes once the window has painted.
Medians openingBeside(const std::function<double(const Steps& painted)>& open)
{
    std::optional<Likeness> likeness;
    const Steps note = [&](QWidget& window) {
        if (!likeness)
            likeness.emplace(window);
    };
    Medians medians = interleaved(
        rounds, [&] { return open(note); }, [&] { return likeness->paint(); });
    medians.floorIs = likeness->summary();
    return medians;
}

double bareDocument()
{
    QTemporaryFile file;
    file.open();
    const auto start = Clock::now();
    QString html = "<table width='100%'>";
    for (int row = 1; row <= 25; ++row)
        html += QString("<tr><td>Item %1</td><td>5</td><td>mmol/L</td><td>1 - 9</td></tr>").arg(row);
    QTextDocument document;
    document.setHtml(html + "</table>");
    QPdfWriter pdf(&file);
    document.print(&pdf);
    return millisecondsSince(start);
}

Medians opening(const QString& request)
{
    Laboratory lab;
    return openingBeside([&](const Steps& painted) { return lab.open(request, painted); });
}

/// The windows behind the chooser are timed from its button.
Medians openingByChoice(const QString& request, const QString& option)
{
    Laboratory lab;
    return openingBeside([&](const Steps& painted) {
        double elapsed = 0;
        lab.open(request, [&](QWidget& chooser) {
            click(chooser, option);
            elapsed = whenPainted([&] { click(chooser, "cmdUse"); }, painted);
        });
        return elapsed;
    });
}

/// No request leads to this window, so it is made directly, for a request that is already loaded.
Medians openingSemenAnalysis()
{
    Laboratory lab;
    lab.open("3005");
    return openingBeside([](const Steps& painted) {
        return whenPainted([] { frmSemenAnalysis().enterResult(0, 0); }, painted);
    });
}

/// From the click until the window has closed, against as many commits of one row as the save made.
Medians savingPanel()
{
    Laboratory lab;
    const QString request = lab.addPanel(25, false);
    QStringList commits;
    const auto save = [&] {
        double elapsed = 0;
        lab.open(request, [&](QWidget& window) {
            fillResults(window);
            const auto saved = lab.save(window);
            elapsed = saved.milliseconds;
            commits = saved.commits;
        });
        return elapsed;
    };
    Medians medians = interleaved(rounds, save, [&] { return lab.commitRows(int(commits.size())); });
    medians.floorIs = QString("%1 durable commits of one row, as the save made: %2")
                          .arg(commits.size())
                          .arg(commits.join(", "));
    return medians;
}

/// A report is opened by its window, which knows the template and its parameters.
Medians reporting(Laboratory& lab, const QString& request)
{
    const auto report = [&] {
        double elapsed = 0;
        lab.open(request, [&](QWidget& window) {
            elapsed = whenPainted([&] { dynamic_cast<ResultForm&>(window).Print_Result(); });
        });
        return elapsed;
    };
    lab.openAndSave(request);
    return interleaved(rounds, report, bareDocument);
}

/// A digit and the Enter that recomputes the formulas, each with its repainting: the mean of the two.
double keystroke(Laboratory& lab, const QString& request)
{
    constexpr int entries = 10;
    double elapsed = 0;
    lab.open(request, [&](QWidget& window) {
        auto& grid = control<Grid>(window, "grdEntry");
        fillResults(window);
        for (int entry = 0; entry < entries; ++entry) {
            grid.setCurrentCell(1, resultColumn);
            grid.openEditor();
            QApplication::processEvents();
            const QString ratio = grid.cell(5, resultColumn);
            const auto start = Clock::now();
            for (const Qt::Key key : {entry % 2 ? Qt::Key_7 : Qt::Key_8, Qt::Key_Return}) {
                QTest::keyClick(grid.editor(), key);
                QApplication::processEvents();
                QApplication::sendPostedEvents(); // the repainting that those events asked for
            }
            elapsed += millisecondsSince(start);
            if (grid.cell(5, resultColumn) == ratio)
                throw Error("The formula was not recomputed.");
        }
    });
    return elapsed / (2 * entries);
}

Medians typing()
{
    Laboratory lab;
    const QString large = lab.addPanel(200, true);
    const QString small = lab.addPanel(10, true);
    return interleaved(
        11, [&] { return keystroke(lab, large); }, [&] { return keystroke(lab, small); });
}

Medians amongAMillion(const QString& request)
{
    Laboratory large, small;
    large.openAndSave(request);
    large.multiply(request, 1'000'000);
    small.openAndSave(request);
    small.multiply(request, 1'000);
    // Changing the database opens a new connection, which the first save warms.
    const auto inUse = [&](Laboratory& lab) {
        lab.openAndSave(request);
        return lab.openAndSave(request);
    };
    return interleaved(
        rounds, [&] { return inUse(large); }, [&] { return inUse(small); });
}

double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        throw Error(statm.errorString());
    return statm.readAll().split(' ').value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

Medians memory(const QStringList& requests)
{
    Laboratory lab;
    double after50 = 0;
    for (int round = 1; round <= 500; ++round) {
        lab.openAndSave(requests[round % requests.size()]);
        if (round == 50)
            after50 = residentMegabytes();
    }
    return {residentMegabytes(), after50};
}

void registerComparisons()
{
    // First, before the others leave freed memory behind that would hide a leak.
    compare("memory/500-rounds", 1.05, "MB", [] { return memory({"1003", "2001", "3001", "4001"}); });

    constexpr std::pair<const char*, const char*> windows[] = {{"frmWithNormalValues", "1001"},
                                                               {"frmWithCutOff", "1101"},
                                                               {"frmNVExams", "1201"},
                                                               {"frmSpecificFormat", "1301"},
                                                               {"frmAPTT", "2001"},
                                                               {"frmHIV", "2003"},
                                                               {"frmAssay", "2004"},
                                                               {"frmCrossmatching", "2006"},
                                                               {"frmUrinalysis", "3001"},
                                                               {"frmFecalysis", "3002"},
                                                               {"frmStool", "3003"},
                                                               {"frmBodyFluid", "3004"},
                                                               {"frmSpermCount", "3005"},
                                                               {"frmCS", "4001"},
                                                               {"frmHistopath", "4002"},
                                                               {"frmBethesda", "4003"}};
    for (const auto& window : windows)
        compare(QString("open/") + window.first, 1.75, "ms", [window] { return opening(window.second); });
    compare("open/frmSemenAnalysis", 1.75, "ms", openingSemenAnalysis);
    compare("open/frmPapsmear", 1.75, "ms", [] { return openingByChoice("4003", "optChoice(0)"); });
    compare("open/frmThyroid", 1.75, "ms", [] { return openingByChoice("4004", "optChoice(1)"); });

    compare("save/25-row-panel", 6, "ms", savingPanel);
    compare("report/25-row-panel", 4, "ms", [] {
        Laboratory lab;
        return reporting(lab, lab.addPanel(25, false));
    });
    compare("report/APTT", 4, "ms", [] {
        Laboratory lab;
        return reporting(lab, "2001");
    });
    compare("keystroke/200-rows", 2, "ms", typing);
    compare("million/glucose", 1.25, "ms", [] { return amongAMillion("1003"); });
    compare("million/APTT", 1.25, "ms", [] { return amongAMillion("2001"); });
}

} // namespace
} // namespace quenmore

int main(int argc, char** argv)
{
    using namespace quenmore;
    try {
        requireApplication();
    } catch (const Error& error) {
        // A window costs what it does only where it is filled on a screen, so without one the benchmark runs
        // on a screen of its own, as the tests do.
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        static char withDisplay[] = WITH_DISPLAY;
        std::vector<char*> command{withDisplay};
        command.insert(command.end(), argv, argv + argc + 1); // with the null that ends it
        execv(withDisplay, command.data());
        std::perror(withDisplay);
        return 1;
    }
    // Offscreen, Qt remarks on every window that it cannot place.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    registerComparisons();
    return runComparisons(argc > 1 ? argv[1] : ".") ? 0 : 1;
}
