#pragma once

#include "platform/db/log_on.h"

namespace quenmore {

QString settingsPath();

/// The workstation user's connection settings, read anew on every call. A missing value is empty. The catalog
/// is the "Database" setting, which no connection of the component uses.
LogOn readSettings();

/// The connection string for a catalog on the server that the settings name.
QString connectionStringFor(const QString& catalog);

} // namespace quenmore
