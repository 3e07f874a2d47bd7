#pragma once

#include <QList>
#include <QString>

// The plain-text digest that is stored beside a result: "Color=Yellow; ... Remarks: none;". Other programs
// read it, so its separators stay as uneven as they are. Blank findings are left out; no text is trimmed.

namespace quenmore {

struct EnteredFinding {
    QString caption;
    QString text;
};
using EnteredFindings = QList<EnteredFinding>;

QString urinalysisSummary(const EnteredFindings& findings, const QString& others, const QString& crystals,
                          const QString& casts, const QString& remarks);
QString fecalysisSummary(const EnteredFindings& findings, const QString& remarks);
QString stoolSummary(const EnteredFindings& findings, const QString& result, const QString& comments);
QString spermCountSummary(const EnteredFindings& findings, const QString& remarks);

} // namespace quenmore
