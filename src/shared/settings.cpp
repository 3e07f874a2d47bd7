#include "shared/settings.h"

#include "platform/db/connection.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace quenmore {
namespace {

/// A value runs to the end of its line, commas and semicolons included, which is why QSettings cannot read
/// it. What QSettings writes is understood too: quotes around the value, and a backslash before a quote or a
/// backslash.
QString settingValue(QString text)
{
    static const QRegularExpression escaped(R"(\\([\\"]))");
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
        text = text.mid(1, text.size() - 2);
    return text.replace(escaped, "\\1");
}

} // namespace

QString settingsPath(const QDir& folder)
{
    const QString configuration = qEnvironmentVariable("XDG_CONFIG_HOME");
    return folder.filePath((configuration.isEmpty() ? QDir::homePath() + "/.config" : configuration) +
                           "/TALVEN Current User.conf");
}

namespace {

LogOn settingsIn(const QString& text)
{
    QHash<QString, QString> values;
    bool inSection = false;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().startsWith('['))
            inSection = sameName(line.trimmed(), u"[Connection]");
        else if (inSection)
            values[line.section('=', 0, 0).trimmed().toLower()] = settingValue(line.section('=', 1));
    }
    return {.server = values["server"],
            .catalog = values["database"],
            .user = values["user"],
            .password = values["password"]};
}

QString readSettingsFile(const QString& path)
{
    return readTextFile(path, "settings file");
}

} // namespace

LogOn readSettings()
{
    const QString path = settingsPath();
    return QFileInfo::exists(path) ? settingsIn(readSettingsFile(path)) : LogOn{};
}

void requireSettingsNaming(const QString& server, const QDir& folder)
{
    const QString notPrinted = "The report is not printed, because ";
    const QString path = settingsPath(folder);
    QString named;
    try {
        // A missing file is a fault here, as an unreadable one is: without it the database cannot be checked.
        named = settingsIn(readSettingsFile(path)).server;
    } catch (const Error& error) {
        throw Error(notPrinted + "the settings that name its database cannot be read. " + error.what());
    }
    if (isBlank(named))
        throw Error(notPrinted +
                    QString("the settings (%1) now name no database, and this program works on \"%2\".")
                        .arg(excerpt(path), excerpt(server)));
    if (!sameServer(absoluteServer(named, folder), server))
        throw Error(notPrinted +
                    QString("the settings (%1) now name the database \"%2\" and not \"%3\", which "
                            "this program works on.")
                        .arg(excerpt(path), excerpt(named), excerpt(server)));
}

QString connectionStringFor(const QString& catalog)
{
    LogOn logOn = readSettings();
    logOn.catalog = catalog;
    return logOn.toConnectionString();
}

} // namespace quenmore
