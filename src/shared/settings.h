#pragma once

#include "platform/db/log_on.h"

#include <QDir>

namespace quenmore {

/// Where the settings file is, a relative folder read from `folder`.
QString settingsPath(const QDir& folder = QDir::current());

/// The workstation user's connection settings, read anew on every call. A missing value is empty. The catalog
/// is the "Database" setting, which no connection of the component uses.
LogOn readSettings();

/// The connection string for a catalog on the server that the settings name.
QString connectionStringFor(const QString& catalog);

/// Refuses to go on once the settings name another database than `server`, the one that this program works
/// on. A report read from there would show another database's patient beside a result that is not there.
/// A relative name, of the settings folder or of the file that they name, is read from `folder`, as it was
/// when the program began to work on `server`.
void requireSettingsNaming(const QString& server, const QDir& folder);

} // namespace quenmore
