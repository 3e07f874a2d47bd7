#pragma once

#include "platform/db/connection.h"

namespace quenmore {

/// Opens an existing embedded database. One file holds every catalog.
std::unique_ptr<Connection> openEmbedded(const QString& path, const QString& catalog);

/// Writes a new embedded database with the sample data. It never overwrites a file.
void createEmbeddedSample(const QString& path);

} // namespace quenmore
