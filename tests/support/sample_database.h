#pragma once

#include "platform/db/connection.h"
#include "support/printers.h"

#include <QTemporaryDir>

namespace quenmore {

/// A fresh sample database in a folder of its own, and settings that point at it.
class SampleDatabase {
public:
    SampleDatabase();

    void writeSettings(const QString& lines) const;

    /// Runs SQL on a connection of the test's own. Each row comes back as its values joined by "|".
    QStringList sql(const QString& text) const;
    /// Every row of every table.
    QStringList wholeContent() const;

    QTemporaryDir folder;
    const QString databasePath = folder.filePath("lab.db");
    std::unique_ptr<Connection> direct;
};

} // namespace quenmore
