#include "platform/text/strings.h"

#include "platform/text/error.h"

#include <QFile>

namespace quenmore {

QString readTextFile(const QString& path, const QString& what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QString("Cannot read the %1 %2: %3.").arg(what, path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace quenmore
