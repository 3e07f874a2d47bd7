#include "reports/frmReportViewer.h"

#include "platform/text/error.h"
#include "reports/page_view.h"
#include "shared/patient_queue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScrollBar>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tuple>

namespace quenmore {

namespace {

Error printFailure(const QString& name, const QString& reason)
{
    return Error(QString("The report could not be printed to %1: %2.").arg(name, reason));
}

/// Looks at the file that a report printed to this name would replace, without opening anything: opening a
/// pipe waits for a reader for good. A link is followed to the file that it names, which is made if it is not
/// there yet. Throws why no report can go there; true if there is a file to replace.
bool checkPrintTarget(const QString& name)
{
    if (name.isEmpty())
        throw Error("Type the name of the file to print to.");
    QString file = name;
    for (int depth = 0; depth < 40 && QFileInfo(file).isSymLink(); ++depth)
        file = QFileInfo(file).symLinkTarget();

    struct stat status {};
    const bool exists = lstat(QFile::encodeName(file), &status) == 0;
    if (!exists && errno != ENOENT)
        throw printFailure(name, qt_error_string(errno));
    // A device or a pipe would be renamed away and a plain file left in its place; so would a link that
    // goes round in a circle.
    if (exists && !S_ISREG(status.st_mode))
        throw printFailure(name, "Not a regular file");
    // The report is written beside the file first, and then takes its place.
    if ((exists && access(QFile::encodeName(file), W_OK) != 0) ||
        access(QFile::encodeName(QFileInfo(file).path()), W_OK | X_OK) != 0)
        throw printFailure(name, qt_error_string(errno));
    return exists;
}

/// Qt's print dialog opens the typed file's name to see whether it can write there, which holds the window
/// for good on a pipe, and through a link to a file not yet there makes that file and then removes the link.
/// So a file's name is looked at here instead; a printer is left to Qt's own checks.
void checkFileNameWithoutOpening(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* fileName = dialog.findChild<QLineEdit*>("filename");
    if (!buttons || !fileName)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
        if (!fileName->isEnabled()) { // printing to a printer
            if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
                dialog.accept();
            return;
        }
        const QString name = fileName->text();
        bool replaces = false;
        if (!guarded([&] { replaces = checkPrintTarget(name); }) ||
            (replaces && !showMessage(name + " already exists.\nDo you want to replace it?",
                                      MessageStyle::YesNoDefaultNo))) {
            fileName->setFocus();
            fileName->selectAll();
            return;
        }
        dialog.accept();
    });
}

/// The report takes the earlier file's place as a new file, which would belong to whoever prints. It keeps
/// the earlier owner and group where the system allows it, or else the group alone.
void keepOwner(const QSaveFile& file, const QString& name)
{
    struct stat earlier {};
    if (stat(QFile::encodeName(name), &earlier) == 0 &&
        fchown(file.handle(), earlier.st_uid, earlier.st_gid) != 0)
        std::ignore = fchown(file.handle(), uid_t(-1), earlier.st_gid);
}

/// Qt's own file output does not look at its writes, so a full disk would pass for a printed report. Here the
/// pages go to a file beside the chosen one, which takes its place only once every page is written, so a
/// failed print leaves the earlier file as it was. A link is followed, and the file it names is replaced.
void printToFile(const Pages& pages, const QPrinter& printer, const std::vector<int>& wanted)
{
    const QString name = printer.outputFileName();
    checkPrintTarget(name); // again, since the name may have changed hands after the dialog closed

    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        throw printFailure(name, file.errorString());
    keepOwner(file, name);
    {
        QPdfWriter pdf(&file);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pages.print(pdf, wanted);
    }
    if (!file.commit())
        throw printFailure(name, file.errorString());
}

} // namespace

void printPages(const Pages& pages, QPrinter& printer)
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
        return printToFile(pages, printer, wanted);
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
    checkFileNameWithoutOpening(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;

    printPages(pages_, printer);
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
