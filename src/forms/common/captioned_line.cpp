/*
 * Adds a captioned finding to the remarks as their last line and takes it out again; both
 * directions build the caption in one helper, so they agree on colon and space.
 */
#include "forms/common/captioned_line.h"

#include "platform/text/strings.h"

namespace quenmore {
namespace {

/// The caption and one colon, whether or not the caption ends with its own.
QString lead(const QString& caption)
{
    return (caption.endsWith(':') ? caption : caption + ':') + ' ';
}

} // namespace

QString withCaptionedLine(const QString& remarks, const QString& caption, const QString& finding)
{
    if (isBlank(finding))
        return remarks;
    return (remarks.isEmpty() ? "" : remarks + crlf) + lead(caption) + finding;
}

RemarksAndFinding splitCaptionedLine(const QString& saved, const QString& caption)
{
    // Without a line break lastIndexOf gives -1, so the last line starts at 0.
    const qsizetype lastLine = saved.lastIndexOf('\n') + 1;
    const QString finding = saved.mid(lastLine + lead(caption).size());
    if (!saved.mid(lastLine).startsWith(lead(caption)) || isBlank(finding))
        return {saved, {}};
    const QString before = saved.left(lastLine);
    return {before.left(before.size() - (before.endsWith(crlf) ? 2 : 1)), finding};
}

} // namespace quenmore
