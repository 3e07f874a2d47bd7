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

/// The first value of a column that is not blank.
QString anyValue(const Rows& rows, const QString& column)
{
    for (const Row& row : rows) {
        const Field* field = fieldOf(row, column);
        if (!field)
            throw Error(QString("there is no column %1.").arg(column));
        if (!isBlank(field->text()))
            return field->text();
    }
    return {};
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
            R"((?:(?<test>[=~])(?<operand>.*))?$)");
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
        QString text = lookUp(match.captured("name"));
        if (match.hasCaptured(u"element")) {
            const int element = match.captured("element").toInt();
            text = text.section('|', element, match.hasCaptured(u"rest") ? -1 : element);
        }
        if (match.hasCaptured(u"format")) {
            const auto value = Field(text).dateTime();
            text = !value                               ? ""
                   : match.captured("format") == "date" ? dateText(value->date)
                                                        : dateTimeText(*value);
        }
        if (!match.hasCaptured(u"test"))
            return textOf(text);
        const QString operand = match.captured("operand");
        return &kept_.emplace_back(match.captured("test") == "=" ? text == operand : text.contains(operand));
    }

    const data* get_partial(const std::string& name) const override
    {
        return textOf(source_.partial(QString::fromStdString(name)));
    }

private:
    static Error unknownField(const QString& name)
    {
        return Error(QString("there is no field %1.").arg(name));
    }

    QString lookUp(const QString& name) const
    {
        if (const auto table = source_.tables.find(name.section('.', 0, 0).toLower());
            table != source_.tables.end() && name.contains('.')) {
            if (table->second.empty())
                return {};
            if (name.contains(".any."))
                return anyValue(table->second, name.section('.', 2));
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

} // namespace

QString fillFields(const QString& text, const TemplateData& data, Markup markup)
{
    kainjow::mustache::mustache parsed(text.toStdString());
    parsed.set_custom_escape(
        [markup](const std::string& value) { return markup == Markup::Html ? escapedHtml(value) : value; });
    Fields fields(data);
    const std::string filled = parsed.is_valid() ? parsed.render(fields) : "";
    if (!parsed.is_valid())
        throw Error(QString::fromStdString(parsed.error_message()) + '.');
    return QString::fromStdString(filled);
}

} // namespace quenmore
