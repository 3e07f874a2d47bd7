#pragma once

#include "platform/db/log_on.h"

namespace quenmore {

QString settingsPath();

/// The workstation user's connection settings, read anew on every call. A missing value is empty. The catalog
/// is the "Database" setting, which no connection of the component uses.
LogOn readSettings();

/// The connection string for a catalog on the server that the settings name.
QString connectionStringFor(const QString& catalog);

/// Refuses to go on once the settings name another database than `server`, the one that this program works
/// on. A report read from there would show another database's patient beside a result that is not there.
void requireSettingsNaming(const QString& server);

} // namespace quenmore
