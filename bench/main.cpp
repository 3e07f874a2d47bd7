// quenmore-bench [FILTER]
//
// Measures each figure beside its floor, and fails if one is over its limit. FILTER is a regular expression
// for the names to run. Without a screen it starts one of its own.

#include "forms/common/result_form.h"
#include "forms/microscopy/frmSemenAnalysis.h"
#include "laboratory.h"
#include "platform/ui/application.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <unistd.h>

namespace quenmore {
namespace {

constexpr int rounds = 21;

QString sizeText(QSize size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

/// Labelled fields in columns: the bare controls of a floor dialog.
struct Fields {
    static constexpr int atMost = 30;

    int rows;
    int columns;

    int count() const { return rows * columns; }

    void layOut(QDialog& dialog) const
    {
        auto* layout = new QHBoxLayout(&dialog);
        for (int column = 0; column < columns; ++column) {
            auto* form = new QFormLayout;
            for (int row = 1; row <= rows; ++row)
                form->addRow(QString("Field %1").arg(rows * column + row), new QLineEdit);
            layout->addLayout(form);
        }
    }

    /// As many as a dialog of that size holds, up to thirty in columns of up to ten. Of the arrangements of
    /// thirty, the narrowest comes first: three columns of ten.
    static Fields fitting(QSize size)
    {
        Fields most{0, 0};
        for (int columns = 1; columns <= atMost; ++columns) {
            for (int rows = 1; rows <= std::min(10, atMost / columns); ++rows) {
                const Fields fields{rows, columns};
                if (fields.count() > most.count() && fields.fit(size))
                    most = fields;
            }
        }
        if (most.count() == 0)
            throw Error("Not one field fits in " + sizeText(size) + '.');
        return most;
    }

    bool fit(QSize size) const
    {
        QDialog dialog;
        layOut(dialog);
        const QSize least = dialog.minimumSizeHint();
        return least.width() <= size.width() && least.height() <= size.height();
    }
};

/// The floor of an opening: labelled fields in a dialog of the window's own size, because under X the first
/// paint of a window costs more the larger it is. Thirty fields fill an ordinary window; a smaller one gets
/// as many as it holds, since the dialog could not be smaller than they need.
double bareDialog(QSize size, Fields fields)
{
    return whenPainted(
        [&] {
            QDialog dialog;
            fields.layOut(dialog);
            dialog.resize(size);
            dialog.exec();
        },
        [&](QWidget& dialog) {
            if (dialog.size() != size)
                throw Error("The floor dialog is " + sizeText(dialog.size()) + ", and its window " +
                            sizeText(size) + '.');
        });
}

/// Measures an opening against the bare dialog at the size of the window that it opened, which the first,
/// uncounted round finds out.
Medians openingBeside(const std::function<double(QSize& size)>& open)
{
    QSize size;
    std::optional<Fields> fields;
    Medians medians = interleaved(
        rounds, [&] { return open(size); },
        [&] {
            if (!fields)
                fields = Fields::fitting(size);
            return bareDialog(size, *fields);
        });
    if (fields->count() < Fields::atMost)
        medians.floorIs =
            QString("%1 fields, as many as the window's %2 holds").arg(fields->count()).arg(sizeText(size));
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
    return openingBeside(
        [&](QSize& size) { return lab.open(request, [&](QWidget& window) { size = window.size(); }); });
}

/// The windows behind the chooser are timed from its button.
Medians openingByChoice(const QString& request, const QString& option)
{
    Laboratory lab;
    return openingBeside([&](QSize& size) {
        double elapsed = 0;
        lab.open(request, [&](QWidget& chooser) {
            click(chooser, option);
            elapsed = whenPainted([&] { click(chooser, "cmdUse"); },
                                  [&](QWidget& window) { size = window.size(); });
        });
        return elapsed;
    });
}

/// No request leads to this window, so it is made directly, for a request that is already loaded.
Medians openingSemenAnalysis()
{
    Laboratory lab;
    lab.open("3005");
    return openingBeside([](QSize& size) {
        return whenPainted([] { frmSemenAnalysis().enterResult(0, 0); },
                           [&](QWidget& window) { size = window.size(); });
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
