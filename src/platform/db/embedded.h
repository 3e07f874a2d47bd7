#pragma once

#include "platform/db/connection.h"

#include <QDir>

namespace quenmore {

/// The path made absolute and otherwise left as it is named: ".." after a link to a folder leads out of the
/// folder that the link reaches, which tidying the text would not know.
QString absoluteDatabasePath(const QString& path, const QDir& folder = QDir::current());

/// Opens an existing embedded database. One file holds every catalog.
std::unique_ptr<Connection> openEmbedded(const QString& path, const QString& catalog);

/// Writes a new embedded database with the sample data. It never overwrites a file.
void createEmbeddedSample(const QString& path);

} // namespace quenmore
