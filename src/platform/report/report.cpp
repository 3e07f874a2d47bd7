/*
 * Turns a template into pages: every section has a source, its tables are read by calling
 * procedures there, and the rows fill its text. The constructor gives each section a source, so
 * that filling can count on one, and a subreport's may be replaced before then. Connections live
 * for a single fill. A subreport is read in the midst of filling the report's text, when a field
 * asks for it.
 */
#include "platform/report/report.h"

#include "platform/db/connection.h"
#include "platform/report/template_fields.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QFileInfo>

#include <span>

namespace quenmore {
namespace {

/// Reads the tables of a report's sections, which share a connection where they share a log-on.
class TableReader {
public:
    TemplateData read(const ReportTemplate::Section& section, const Report::Source& source)
    {
        TemplateData data{.texts = parameterTexts(section, source.parameters)};
        for (const auto& table : section.tables) {
            // Only what follows the first dot of the location is kept: "Lab.dbo.Results" with the
            // catalog "Archive" calls "Archive.dbo.Results".
            Statement call =
                procedure(source.logOn.catalog + table.location.mid(table.location.indexOf('.')));
            for (const QString& argument : table.arguments)
                call.add(argumentText(argument, data));
            data.tables[table.name.toLower()] = connection(source).run(call);
        }
        // Set after the calls, so in a table's argument "title" can only mean a parameter of that
        // name, while in the text it means the source's title.
        data.texts["title"] = source.title;
        return data;
    }

private:
    // Pairs the values with the list of names that has as many, the last such list if several do,
    // or else with the first list. The names of all lists are entered as empty beforehand, so a
    // field may name a parameter that this caller does not pass. With the lists (a, b) and (a, b,
    // c), three values fill the second, while one value fills a and leaves b and c empty.
    static std::map<QString, QString> parameterTexts(const ReportTemplate::Section& section,
                                                     const QStringList& values)
    {
        std::map<QString, QString> texts;
        const QStringList* chosen = nullptr;
        for (const QStringList& names : section.parameters) {
            if (!chosen || names.size() == values.size())
                chosen = &names;
            for (const QString& name : names)
                texts[name.toLower()] = "";
        }
        for (int index = 0; chosen && index < std::min(chosen->size(), values.size()); ++index)
            texts[chosen->at(index).toLower()] = values[index];
        return texts;
    }

    // A quoted argument is passed without its quotes; any other must name a parameter, in any case
    // of letters. The message starts in lower case because filling puts it behind its own "Cannot
    // fill the report".
    static QString argumentText(const QString& argument, const TemplateData& data)
    {
        if (argument.startsWith('\''))
            return argument.mid(1, argument.size() - 2);
        if (const auto found = data.texts.find(argument.toLower()); found != data.texts.end())
            return found->second;
        throw Error(QString("there is no parameter %1.").arg(argument));
    }

    /// The name is read anew, and may lead to a file renamed over the one meant, or through a link turned
    /// since: its page would show another database's result as this one's.
    Connection& connection(const Report::Source& source)
    {
        const QString connectionString = source.logOn.toConnectionString();
        auto& connection = connections_[connectionString];
        if (!connection) {
            connection = openConnectionTo(connectionString, source.file);
            if (!connection)
                throw anotherFile(embeddedPath(source.logOn.server));
        }
        return *connection;
    }

    static NotPrinted anotherFile(const QString& path)
    {
        return NotPrinted(QString("The report is not printed, because the database file %1 %2.")
                              .arg(excerpt(path), whereTheNameLeads(path)));
    }

    std::map<QString, std::unique_ptr<Connection>> connections_;
};

} // namespace

Report::Report(const QString& path, Source source) : template_(ReportTemplate::read(path))
{
    for (const auto& section : template_.sections)
        setSource(section,
                  section.name.isEmpty() ? source : Source{source.title, source.logOn, {}, source.file});
}

void Report::setSubreport(const QString& name, Source source)
{
    const auto section = std::ranges::find(template_.sections, name, &ReportTemplate::Section::name);
    // The empty name belongs to the report itself, whose source comes from the constructor alone.
    if (name.isEmpty() || section == template_.sections.end())
        throw Error(QString("The report template %1 has no subreport \"%2\".").arg(template_.path, name));
    setSource(*section, std::move(source));
}

void Report::setSource(const ReportTemplate::Section& section, Source source)
{
    // Reading replaces all that stands before the first dot, so a location without one is refused
    // here, before the source is kept.
    for (const auto& table : section.tables) {
        if (!table.location.contains('.'))
            throw Error(QString("The report template %1 is malformed: the location %2 names no catalog.")
                            .arg(template_.path, table.location));
    }
    sources_[section.name] = std::move(source);
}

Pages Report::fill() const
try {
    TableReader reader;
    // The functions made here and below refer to the reader and the sections, and run only during
    // the return statement, while both still exist.
    const auto dataOf = [&](const ReportTemplate::Section& section) {
        TemplateData data = reader.read(section, sources_.at(section.name));
        data.partial = [this](const QString& name) { return template_.partial(name + ".html"); };
        return data;
    };

    const ReportTemplate::Section& report = template_.sections.front();
    TemplateData data = dataOf(report);
    for (const auto& subreport : std::span(template_.sections).subspan(1))
        data.subreports[subreport.name.toLower()] = [&] {
            // Runs at each look-up, so a subreport shown twice is read twice. Its own data lists
            // no subreports, so one cannot show another.
            return fillFields(subreport.body, dataOf(subreport), Markup::Html);
        };
    // The footer is filled from the rows already read, and without HTML escapes, because it is
    // drawn as plain text.
    return {fillFields(report.body, data, Markup::Html), fillFields(report.footer, data, Markup::PlainText)};
} catch (const NotPrinted&) {
    // Comes before the wider handler, which would blame the template and lose the type by which a
    // caller can tell a refusal.
    throw; // the template is not at fault
} catch (const std::exception& error) {
    throw Error(
        QString("Cannot fill the report %1: %2").arg(QFileInfo(template_.path).fileName(), error.what()));
}

} // namespace quenmore
