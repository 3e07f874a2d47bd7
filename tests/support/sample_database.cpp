/*
 * Gives each test its own database file and settings, and a second connection to look at the data
 * past the component.
 */
#include "support/sample_database.h"

#include "platform/db/embedded.h"
#include "shared/settings.h"

namespace quenmore {

SampleDatabase::SampleDatabase()
{
    createEmbeddedSample(databasePath);
    direct = openEmbedded(databasePath, "LABORATORY");
    // Must come before writeSettings, so that settingsPath() is asked for only once the
    // configuration folder is the temporary one.
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    writeSettings("Server=sqlite:" + databasePath);
}

void SampleDatabase::writeSettings(const QString& lines) const
{
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("[Connection]\n" + lines + '\n').toUtf8());
}

QStringList SampleDatabase::sql(const QString& text) const
{
    QStringList lines;
    for (const Row& row : direct->run(query(text))) {
        QStringList values;
        for (int position = 0; position < row.size(); ++position)
            values << row[position].text();
        lines << values.join('|');
    }
    return lines;
}

QStringList SampleDatabase::wholeContent() const
{
    QStringList content;
    // Lists each table's name before its rows, in whatever order the database returns them.
    for (const QString& table : sql("SELECT name FROM sqlite_master WHERE type = 'table'"))
        content << table << sql("SELECT * FROM " + table);
    return content;
}

} // namespace quenmore
