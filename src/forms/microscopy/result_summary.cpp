/*
 * Turns the entered findings and the free texts of a result into one line of text. Each summary
 * writes the findings through entries() as "caption=text; " and adds its own closing texts, which
 * appear even when they are empty.
 */
#include "forms/microscopy/result_summary.h"

#include "platform/text/strings.h"

namespace quenmore {
namespace {

/// Where the microscopic findings begin, in a urinalysis and in a fecalysis alike.
constexpr int firstMicroscopic = 6;

QString entries(const EnteredFindings& findings)
{
    QString text;
    for (const EnteredFinding& finding : findings) {
        if (!isBlank(finding.text))
            text += finding.caption + '=' + finding.text + "; ";
    }
    return text;
}

QString entriesAround(const QString& middle, const EnteredFindings& findings)
{
    // With eight findings, 0 to 5 come before the middle text and 6 and 7 after it. With six or
    // fewer, the second part is empty and the middle text comes last.
    return entries(findings.mid(0, firstMicroscopic)) + middle + entries(findings.mid(firstMicroscopic));
}

} // namespace

QString urinalysisSummary(const EnteredFindings& findings, const QString& others, const QString& crystals,
                          const QString& casts, const QString& remarks)
{
    return entriesAround("Others: " + others + "; ", findings) + "Crystals: " + crystals +
           "; Casts: " + casts + ";Remarks: " + remarks + ';';
}

QString fecalysisSummary(const EnteredFindings& findings, const QString& remarks)
{
    // The middle text is only a heading here: the microscopic entries that follow it are its
    // content, as in "Ova or Parasites: Cysts=2; ".
    return entriesAround("Ova or Parasites: ", findings) + "Remarks: " + remarks;
}

QString stoolSummary(const EnteredFindings& findings, const QString& result, const QString& comments)
{
    return entries(findings) + "Result: " + result + "; Comments: " + comments + ';';
}

QString spermCountSummary(const EnteredFindings& findings, const QString& remarks)
{
    return entries(findings) + "Remarks: " + remarks + "; ";
}

} // namespace quenmore
