#include "platform/report/template_fields.h"

#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QRegularExpression>
#include <kainjow/mustache.hpp>

#include <deque>

namespace quenmore {
namespace {

using kainjow::mustache::data;

/// Keeps what was typed: markup characters, line breaks and runs of blanks.
std::string escapedHtml(const std::string& value)
{
    const QString html =
        QString::fromStdString(value).toHtmlEscaped().replace(crlf, "\n").replace('\r', '\n');
    if (html == html.simplified())
        return html.toStdString();
    return "<span style=\"white-space: pre-wrap\">" + QString(html).replace('\n', "<br>").toStdString() +
           "</span>";
}

const Field* fieldOf(const Row& row, const QString& column)
{
    bool isPosition = false;
    const int position = column.toInt(&isPosition);
    return isPosition ? &row[position] : row.find(column);
}

/// The values of a column that are not blank, row by row.
QStringList filledValues(const Rows& rows, const QString& column)
{
    QStringList values;
    for (const Row& row : rows) {
        const Field* field = fieldOf(row, column);
        if (!field)
            throw Error(QString("there is no column %1.").arg(column));
        if (!isBlank(field->text()))
            values << field->text();
    }
    return values;
}

/// Answers Mustache's look-ups straight from the rows, so that names match in any case and an empty text
/// counts as false.
class Fields final : public kainjow::mustache::basic_context<std::string> {
public:
    explicit Fields(const TemplateData& source) : source_(source) {}

    void push(const data* item) override
    {
        const auto row = rowOf_.find(item);
        openRows_.push_back(row == rowOf_.end() ? nullptr : row->second);
    }

    void pop() override { openRows_.pop_back(); }

    const data* get(const std::string& tag) const override
    {
        static const QRegularExpression syntax(
            R"(^(?<name>[\w.]+)(?:\[(?<element>\d+)(?<rest>\.\.)?\])?(?::(?<format>date|datetime))?)"
            R"((?:(?<test>!?(?:==|[=~]))(?<operand>.*))?$)");
        const QString name = QString::fromStdString(tag);
        if (const auto table = source_.tables.find(name.toLower()); table != source_.tables.end())
            return listOf(table->second);
        if (name.startsWith("subreport ")) {
            if (const auto html = source_.subreports.find(name.section(' ', 1).toLower());
                html != source_.subreports.end())
                return textOf(html->second());
        }

        const auto match = syntax.match(name);
        if (!match.hasMatch())
            throw unknownField(name);
        const auto shown = [&](QString text) {
            if (match.hasCaptured(u"element")) {
                const int element = match.captured("element").toInt();
                text = listElements(text).mid(element, match.hasCaptured(u"rest") ? -1 : 1).join('|');
            }
            if (match.hasCaptured(u"format")) {
                const auto value = Field(text).dateTime();
                text = !value                               ? ""
                       : match.captured("format") == "date" ? dateText(value->date)
                                                            : dateTimeText(*value);
            }
            return text;
        };
        if (!match.hasCaptured(u"test"))
            return textOf(shown(lookUp(match.captured("name"))));

        const QString test = match.captured("test");
        const QString operand = match.captured("operand");
        const auto passes = [&](const QString& value) {
            const QString text = shown(value);
            const bool holds = test.endsWith(u"==") ? text == operand
                               : test.endsWith('=') ? sameCode(text, operand)
                                                    : text.contains(operand);
            return holds != test.startsWith('!');
        };
        return &kept_.emplace_back(std::ranges::any_of(valuesOf(match.captured("name")), passes));
    }

    // The partials are in their places before the text is parsed.
    const data* get_partial(const std::string&) const override { return nullptr; }

private:
    static Error unknownField(const QString& name)
    {
        return Error(QString("there is no field %1.").arg(name));
    }

    /// For "table.any.column", each value of the column that is not blank; else the one value.
    QStringList valuesOf(const QString& name) const
    {
        const auto table = source_.tables.find(name.section('.', 0, 0).toLower());
        if (table != source_.tables.end() && name.contains(".any."))
            return filledValues(table->second, name.section('.', 2));
        return {lookUp(name)};
    }

    QString lookUp(const QString& name) const
    {
        if (const auto table = source_.tables.find(name.section('.', 0, 0).toLower());
            table != source_.tables.end() && name.contains('.')) {
            if (table->second.empty())
                return {};
            if (name.contains(".any."))
                return filledValues(table->second, name.section('.', 2)).value(0);
            if (const Field* field = fieldOf(table->second.front(), name.section('.', 1)))
                return field->text();
        }
        for (auto row = openRows_.rbegin(); row != openRows_.rend(); ++row) {
            if (const Field* field = *row ? fieldOf(**row, name) : nullptr)
                return field->text();
        }
        if (const auto text = source_.texts.find(name.toLower()); text != source_.texts.end())
            return text->second;
        throw unknownField(name);
    }

    const data* textOf(const QString& text) const
    {
        return isBlank(text) ? &kept_.emplace_back(false) : &kept_.emplace_back(text.toStdString());
    }

    const data* listOf(const Rows& rows) const
    {
        const data& list = kept_.emplace_back(kainjow::mustache::list(rows.size()));
        for (std::size_t index = 0; index < rows.size(); ++index)
            rowOf_[&list.list_value()[index]] = &rows[index];
        return &list;
    }

    const TemplateData& source_;
    std::vector<const Row*> openRows_; // one for each open section; null where it is not over a table
    mutable std::deque<data> kept_;    // Mustache holds on to the pointers that it is given
    mutable std::map<const data*, const Row*> rowOf_;
};

/// The text with each partial in its place, so that sections and partials can be measured together before the
/// renderer descends into them. `depth` is how deep the text itself stands, and `partials` are those that it
/// stands in, the innermost last. A partial that comes again among them is named at once, because the depth
/// would run out at whichever tag came next, often that of an innocent partial beside it.
QString withPartials(const QString& text, const TemplateData& data, int depth,
                     const QStringList& partials = {})
{
    const QString partial = partials.isEmpty() ? QString() : partials.back();
    QString whole;
    int open = 0; // the sections that this text has opened and not yet closed
    qsizetype from = 0;
    for (qsizetype start; (start = text.indexOf("{{", from)) >= 0;) {
        const qsizetype braces = text.mid(start, 3) == "{{{" ? 3 : 2;
        const qsizetype end = text.indexOf(QString(braces, '}'), start + braces);
        if (end < 0)
            break; // the renderer tells of the unclosed tag
        whole += text.mid(from, start - from);
        from = end + braces;
        const QString tag = text.mid(start, from - start);
        const QString inside = text.mid(start + braces, end - start - braces).trimmed();
        const QChar kind = braces == 3 || inside.isEmpty() ? QChar() : inside[0];

        if (kind == '=')
            throw Error(QString("the delimiters cannot be changed, at %1.").arg(tag.left(60)));
        if ((kind == '#' || kind == '^' || kind == '>') && depth + open >= deepestNesting) {
            throw Error(QString("partials and sections nest more than %1 deep, at %2.")
                            .arg(deepestNesting)
                            .arg(tag.left(60)));
        }
        if (kind == '>') {
            const QString name = inside.mid(1).trimmed();
            if (partials.contains(name))
                throw Error(includingItself("partial", name, partials) + '.');
            whole += withPartials(data.partial(name), data, depth + open + 1, partials + QStringList{name});
            continue;
        }
        if (kind == '#' || kind == '^')
            ++open;
        if (kind == '/' && --open < 0 && !partial.isEmpty())
            throw Error(
                QString("the partial %1 closes a section that it did not open, at %2.").arg(partial, tag));
        whole += tag;
    }
    if (open > 0 && !partial.isEmpty())
        throw Error(QString("the partial %1 leaves a section open.").arg(partial));
    return whole + text.mid(from);
}

} // namespace

QString includingItself(const QString& kind, const QString& name, const QStringList& within)
{
    const QStringList between = within.mid(within.indexOf(name) + 1);
    return QString("the %1 %2 includes itself").arg(kind, name) +
           (between.isEmpty() ? "" : " through " + between.join(", "));
}

QString fillFields(const QString& text, const TemplateData& data, Markup markup)
{
    kainjow::mustache::mustache parsed(withPartials(text, data, 0).toStdString());
    parsed.set_custom_escape(
        [markup](const std::string& value) { return markup == Markup::Html ? escapedHtml(value) : value; });
    Fields fields(data);
    const std::string filled = parsed.is_valid() ? parsed.render(fields) : "";
    if (!parsed.is_valid())
        throw Error(QString::fromStdString(parsed.error_message()) + '.');
    return QString::fromStdString(filled);
}

} // namespace quenmore
