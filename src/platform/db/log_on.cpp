/*
 * Writes a log-on as an OLE DB connection string and reads one back. `quoted` and `unquoted` are
 * counterparts, so a change to the quoting in one needs the same change in the other and in the
 * pattern that splits the pairs.
 */
#include "platform/db/log_on.h"

#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QRegularExpression>

namespace quenmore {
namespace {

/// The OLE DB rule: enclose in the kind of quote that the value lacks; if it has both, double the double
/// ones.
QString quoted(QString value)
{
    const bool hasDouble = value.contains('"');
    const bool hasSingle = value.contains('\'');
    // Blanks at either end call for quotes too, because `unquoted` trims a bare value.
    if (!hasDouble && !hasSingle && !value.contains(';') && value == value.trimmed())
        return value;
    // The value a"b becomes 'a"b', a;b becomes "a;b", and a"b'c, which has both kinds, becomes
    // "a""b'c".
    if (hasDouble && !hasSingle)
        return '\'' + value + '\'';
    return '"' + value.replace("\"", "\"\"") + '"';
}

// Relies on the caller's pattern, which lets a value start with a quote only if the same quote
// closes it; the first and last characters can therefore be cut unseen.
QString unquoted(const QString& value)
{
    if (!value.startsWith('"') && !value.startsWith('\''))
        return value.trimmed();
    const QString quote = value.front();
    return value.mid(1, value.size() - 2).replace(quote + quote, quote);
}

} // namespace

QString LogOn::toConnectionString() const
{
    const QString security = user.isEmpty() ? QString(";Integrated Security=SSPI")
                                            : ";User ID=" + quoted(user) + ";Password =" + quoted(password);
    return "Provider=SQLOLEDB.8" + security +
           ";Persist Security Info=False;Initial Catalog=" + quoted(catalog) +
           ";Data Source=" + quoted(server);
}

LogOn LogOn::fromConnectionString(const QString& text)
{
    // \G ties each match to the offset, so stray text between two pairs is an error and is not
    // skipped.
    static const QRegularExpression pair(
        R"(\G([^=;]+)=\s*("(?:[^"]|"")*"|'(?:[^']|'')*'|[^;"']*)\s*(?:;|$))");
    LogOn logOn;
    for (qsizetype offset = 0; offset < text.size();) {
        const auto match = pair.match(text, offset);
        if (!match.hasMatch()) // the text is not repeated here, because it may hold a password
            throw Error("The connection string is malformed.");
        offset = match.capturedEnd();

        const QString key = match.captured(1).trimmed();
        const QString value = unquoted(match.captured(2));
        // Other keys, such as Provider, are passed over. If a key comes twice, the last one wins.
        if (sameName(key, u"Data Source"))
            logOn.server = value;
        else if (sameName(key, u"Initial Catalog"))
            logOn.catalog = value;
        else if (sameName(key, u"User ID"))
            logOn.user = value;
        else if (sameName(key, u"Password"))
            logOn.password = value;
    }
    return logOn;
}

} // namespace quenmore
