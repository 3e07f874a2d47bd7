#pragma once

#include "platform/db/log_on.h"

#include <QDir>

namespace quenmore {

QString settingsPath();

/// The workstation user's connection settings, read anew on every call. A missing value is empty. The catalog
/// is the "Database" setting, which no connection of the component uses.
LogOn readSettings();

/// The connection string for a catalog on the server that the settings name.
QString connectionStringFor(const QString& catalog);

/// Refuses to go on once the settings name another database than `server`, the one that this program works
/// on. A report read from there would show another database's patient beside a result that is not there.
/// A relative file name is read from `folder`, as it was when the program began to work on `server`.
void requireSettingsNaming(const QString& server, const QDir& folder);

} // namespace quenmore
