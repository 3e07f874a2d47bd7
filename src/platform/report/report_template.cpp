/*
 * Reads a template file into sections, the report first and then its subreports. Each section has
 * declarations up to a line "---" and a body after it, which is kept as it is for filling later.
 * Included files are read at once and add their declarations to the section that includes them,
 * whereas partials named in a body are only fetched when it is filled. Both come from the same
 * folder and must be whole.
 */
#include "platform/report/report_template.h"

#include "platform/report/template_fields.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QRegularExpression>

namespace quenmore {
namespace {

/// A file that stops short of this line was cut, as by a copy that broke off, and would print a page without
/// its last findings or signatures as if it were whole. So every template and partial ends with it.
const QString endLine = "=== end";

/// The text of a template or partial, without its end line.
QString wholeText(const QString& path, const QString& what)
{
    // Blank lines after the end line are allowed. The end line itself becomes an empty one, so the
    // text still ends with a line break: "a", "b" and the end line give "a\nb\n".
    QStringList lines = readTextFile(path, what).split('\n');
    while (!lines.isEmpty() && isBlank(lines.back()))
        lines.removeLast();
    if (lines.isEmpty() || lines.back().trimmed() != endLine) {
        throw Error(QString("The %1 %2 is not whole: it does not end with the line \"%3\".")
                        .arg(what, path, endLine));
    }
    lines.back() = "";
    return lines.join('\n');
}

// Empty text gives an empty list, so a table declared with "()" calls its procedure without
// arguments.
QStringList commaSeparated(const QString& text)
{
    QStringList items = text.split(',', Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

/// `including` are the files whose declarations the line stands in, the innermost last.
void declare(ReportTemplate& file, const QString& line, const QStringList& including = {})
{
    // Matches what follows the keyword: "rows = Lab.dbo.Results(id, 'x')" gives the name "rows",
    // the location "Lab.dbo.Results" and two arguments. A table line that does not match falls
    // through to the last branch and is reported as malformed.
    static const QRegularExpression table(R"(^(\w+) *= *([\w.]+)\((.*)\)$)");
    ReportTemplate::Section& section = file.sections.back();
    const QString keyword = line.section(' ', 0, 0);
    const QString rest = line.section(' ', 1).trimmed();

    if (keyword == "parameters") {
        section.parameters.push_back(commaSeparated(rest));
    } else if (const auto match = table.match(rest); keyword == "table" && match.hasMatch()) {
        section.tables.push_back({match.captured(1), match.captured(2), commaSeparated(match.captured(3))});
    } else if (keyword == "footer") {
        section.footer = rest;
    } else if (keyword == "include") {
        // Only the chain of open files counts, so the same file may be included twice side by
        // side. This test precedes the one for depth, so that a loop is named as such and not as
        // deep nesting.
        if (including.contains(rest)) {
            throw Error(QString("The report template %1 is malformed: %2.")
                            .arg(file.path, includingItself("included file", rest, including)));
        }
        if (including.size() >= deepestNesting) {
            throw Error(
                QString("The report template %1 is malformed: includes nest more than %2 deep, at \"%3\".")
                    .arg(file.path)
                    .arg(deepestNesting)
                    .arg(line.left(60)));
        }
        QString included;
        // Only the reading is guarded. Errors in the included lines already name the template, and
        // would otherwise be wrapped again at every level.
        try {
            included = file.partial(rest);
        } catch (const std::exception& error) {
            throw Error(
                QString("The report template %1 cannot include %2: %3").arg(file.path, rest, error.what()));
        }
        // An included file can hold nothing but declarations: a "---" or a subreport line in it is
        // malformed, as only the template's own lines are tested for those.
        for (const QString& each : included.split('\n'))
            declare(file, each, including + QStringList{rest});
    } else if (!isBlank(line) && !line.startsWith('#')) {
        throw Error(QString("The report template %1 is malformed at \"%2\".").arg(file.path, line.left(60)));
    }
}

} // namespace

ReportTemplate ReportTemplate::read(const QString& path)
{
    const QString subreport = "=== subreport ";
    // Starts with one unnamed section, the report itself, so there is always a last section to add
    // to and a first one to fill.
    ReportTemplate file{path, {{}}};
    bool inBody = false;
    for (const QString& line : wholeText(path, "report template").split('\n')) {
        // Tested before the body, since this line also ends the body above it. A "---" within a
        // body is ordinary text.
        if (line.startsWith(subreport)) {
            file.sections.push_back({.name = line.mid(subreport.size()).trimmed()});
            inBody = false;
        } else if (inBody) {
            file.sections.back().body += line + '\n';
        } else if (line == "---") {
            inBody = true;
        } else {
            declare(file, line);
        }
    }
    // Also catches a section that never reached its "---", whose body is still empty.
    if (std::ranges::any_of(file.sections, [](const Section& section) { return isBlank(section.body); }))
        throw Error(QString("The report template %1 is malformed: a body is missing.").arg(path));
    return file;
}

// Needs nothing but the path, so it already works while the template is being read. The name is
// used as given: an include line writes the extension itself, while filling adds ".html".
QString ReportTemplate::partial(const QString& fileName) const
{
    return wholeText(QFileInfo(path).dir().filePath("partials/" + fileName), "report partial");
}

} // namespace quenmore
