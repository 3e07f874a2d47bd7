/*
 * Keeps one report between calls: loading replaces it, subreport values are added to it, and
 * showing takes it away. Both loading steps build their data source from the shared state and the
 * lab connection, so those must be set up first.
 */
#include "reports/report_procedures.h"

#include "platform/report/report.h"
#include "platform/text/error.h"
#include "reports/frmReportViewer.h"
#include "shared/settings.h"
#include "shared/state.h"

#include <QDir>
#include <QPrinter>
#include <dlfcn.h>

namespace quenmore {
namespace {

std::optional<Report> crReport;

Report& currentReport()
{
    if (!crReport)
        throw Error("No report is open.");
    return *crReport;
}

Report::Source source(const QString& catalog, const QStringList& parameters)
{
    requireSettingsNaming(state().logOn.server, state().settingsFolder);
    return {hospital().strHospitalName, sharedLogOn(catalog), parameters, cnLab().openedFile()};
}

QString findComponentFolder()
{
    Dl_info binary{};
    // The address of a variable defined here makes the lookup name the binary that holds this
    // code, not the host program that loaded it.
    dladdr(&crReport, &binary);
    return QFileInfo(QFile::decodeName(binary.dli_fname)).canonicalPath();
}

// Found as the library loads: its path may be relative, and the host may change its directory later.
const QString componentFolder = findComponentFolder();

} // namespace

QString templatePath(const QString& fileName)
{
    return QDir(componentFolder).filePath(fileName);
}

void Load_Report(const QString& File, const QString& DBName, const QStringList& Params)
{
    // The source is built before the old report is destroyed, so a throw there leaves the old one
    // current.
    crReport.emplace(File, source(DBName, Params));
}

void Load_SubReport(const QString& SubreportName, const QString& DBName, const QStringList& Params)
{
    currentReport().setSubreport(SubreportName, source(DBName, Params));
}

void Show_Report(bool ShowGroupTree, const QString& Caption, bool DirectPrint)
{
    // Taken out before filling, so a failure while filling or printing leaves no report current.
    const Report report = std::move(currentReport());
    crReport.reset();

    const Pages pages = report.fill();
    if (DirectPrint) {
        QPrinter printer(QPrinter::HighResolution);
        printPages(pages, printer);
    } else {
        frmReportViewer(pages, Caption, ShowGroupTree).showCentred();
    }
}

} // namespace quenmore
