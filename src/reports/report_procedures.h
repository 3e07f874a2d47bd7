#pragma once

#include <QStringList>

// A report is printed in three steps: Load_Report, Load_SubReport for each subreport that needs values, and
// Show_Report. There is one current report at a time.

namespace quenmore {

/// The path of a template in the component's own folder.
QString templatePath(const QString& fileName);

/// Opens a template, points its tables at the catalog `DBName` and fills its parameter fields in order.
void Load_Report(const QString& File, const QString& DBName, const QStringList& Params);

void Load_SubReport(const QString& SubreportName, const QString& DBName, const QStringList& Params);

/// Shows the current report in the viewer until that closes, or prints it unasked. Either releases it.
void Show_Report(bool ShowGroupTree, const QString& Caption, bool DirectPrint);

} // namespace quenmore
