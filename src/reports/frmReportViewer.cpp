#include "reports/frmReportViewer.h"

#include "platform/text/error.h"
#include "reports/page_view.h"
#include "reports/print_file.h"
#include "shared/patient_queue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace quenmore {

namespace {

/// Qt's print dialog opens the typed file's name to see whether it can write there, which holds the window
/// for good on a pipe, and through a link to a file not yet there makes that file and then removes the link.
/// So a file's name is looked at here instead, and the file looked at, which the question names, is `asked`;
/// a printer is left to Qt's own checks.
void checkFileNameWithoutOpening(QPrintDialog& dialog, std::optional<PrintTarget>& asked)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>("filename");
    if (!buttons || !fileName)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &asked, fileName] {
        asked.reset();
        if (!fileName->isEnabled()) { // printing to a printer
            if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
                dialog.accept();
            return;
        }
        // The dialog puts every relative name in the home folder, so it is read from there here too, and the
        // dialog is then given the whole path of the file reached, which the printer then names.
        const QString typed = fileName->text();
        const QString name =
            typed.isEmpty() || QDir::isAbsolutePath(typed) ? typed : QDir::homePath() + '/' + typed;
        PrintTarget target;
        if (!guarded([&] { target = printTarget(name); }) ||
            (target.earlier && !showMessage(target.path + " already exists.\nDo you want to replace it?",
                                            MessageStyle::YesNoDefaultNo))) {
            fileName->setFocus();
            fileName->selectAll();
            return;
        }
        fileName->setText(target.path);
        asked = target;
        dialog.accept();
    });
}

} // namespace

void printPages(const Pages& pages, QPrinter& printer, const std::optional<PrintTarget>& asked)
{
    std::vector<int> wanted;
    for (int copy = 0; copy < (printer.supportsMultipleCopies() ? 1 : printer.copyCount()); ++copy) {
        for (int page = 0; page < pages.count(); ++page) {
            if (printer.pageRanges().isEmpty() || printer.pageRanges().contains(page + 1))
                wanted.push_back(page);
        }
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(wanted);

    printer.setFullPage(true); // the sheet has margins of its own
    if (!printer.outputFileName().isEmpty())
        return printToFile(pages, printer, asked ? *asked : printTarget(printer.outputFileName()), wanted);
    pages.print(printer, wanted);
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw Error("The report could not be printed.");
}

frmReportViewer::frmReportViewer(const Pages& pages, const QString& caption, bool ShowGroupTree)
    : Window("frmReportViewer"),
      pages_(pages),
      crViewer1(new PageView(pages, this)),
      lblPage(label({}, "lblPage"))
{
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    identify(crViewer1, "crViewer1", "View Report");

    auto* cmdPrintReport = button("cmdPrintReport", "&Print...", [this] { print(); });
    cmdPreviousPage =
        button("cmdPreviousPage", "P&revious", [this] { crViewer1->showPage(crViewer1->currentPage() - 1); });
    cmdNextPage =
        button("cmdNextPage", "&Next", [this] { crViewer1->showPage(crViewer1->currentPage() + 1); });

    auto* cboZoom = make<QComboBox>("cboZoom", "&Zoom");
    cboZoom->addItem("Page width", PageView::fitWidth);
    cboZoom->addItem("Whole page", PageView::fitPage);
    for (const int percent : {50, 75, 100, 150, 200})
        cboZoom->addItem(QString("%1%").arg(percent), percent / 100.0);
    connect(cboZoom, &QComboBox::currentIndexChanged, this,
            [this, cboZoom] { crViewer1->setZoom(cboZoom->currentData().toDouble()); });

    QBoxLayout* sheets = row(growing(crViewer1));
    if (ShowGroupTree) {
        auto* lstGroups = make<QListWidget>("lstGroups", "Pages");
        for (int page = 1; page <= pages.count(); ++page)
            lstGroups->addItem(QString("Page %1").arg(page));
        lstGroups->setFixedWidth(110);
        connect(lstGroups, &QListWidget::currentRowChanged, crViewer1, &PageView::showPage);
        sheets->insertWidget(0, lstGroups);
    }
    setLayout(column(row(cmdPrintReport, stretch, cmdPreviousPage, lblPage, cmdNextPage, stretch,
                         labelFor(cboZoom), cboZoom, button("cmdClose", "&Close", [this] { reject(); })),
                     sheets));
    resize(860, 1000);

    setFocusOrder(crViewer1, cmdPrintReport, cmdPreviousPage, cmdNextPage, cboZoom);
    onKey(this, Qt::Key_Escape, [this] { reject(); });
    connect(crViewer1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showPosition(); });
    showPosition();
}

void frmReportViewer::CheckResults()
{
    guarded(postPrintedToQueue);
}

void frmReportViewer::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle().isEmpty() ? "Laboratory Result" : windowTitle());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages_.count());
    std::optional<PrintTarget> asked;
    checkFileNameWithoutOpening(dialog, asked);
    if (dialog.exec() != QDialog::Accepted)
        return;

    printPages(pages_, printer, asked);
    CheckResults();
    accept();
}

void frmReportViewer::showPosition()
{
    const int page = crViewer1->currentPage() + 1;
    lblPage->setText(QString("Page %1 of %2").arg(page).arg(pages_.count()));
    cmdPreviousPage->setEnabled(page > 1);
    cmdNextPage->setEnabled(page < pages_.count());
}

} // namespace quenmore
