#include <quenmore/quenmore.h>

#include "platform/text/error.h"
#include "platform/text/strings.h"
#include "shared/settings.h"

namespace quenmore {

std::string ConnSettings::connStr(regSQLval regType, const std::string& regSQLdb) const
{
    switch (regType) {
    case regUser:
        return readSettings().user.toStdString();
    case regPassword:
        return readSettings().password.toStdString();
    case regServer:
        return readSettings().server.toStdString();
    case regString:
        return readSettings().catalog.toStdString();
    case regLabDB:
        return connectionStringFor(fromUtf8(regSQLdb, "regSQLdb")).toStdString();
    }
    throw Error(QString("%1 is not a value of regSQLval.").arg(int(regType)));
}

} // namespace quenmore
