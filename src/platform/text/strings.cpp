#include "platform/text/strings.h"

#include "platform/text/error.h"

#include <QFile>
#include <QStringDecoder>

namespace quenmore {

QString fromUtf8(QByteArrayView bytes, const QString& what)
{
    // A byte order mark is part of the text, as any other character is.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw Error(what + " is not UTF-8 text.");
    return text;
}

QString readTextFile(const QString& path, const QString& what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QString("Cannot read the %1 %2: %3.").arg(what, path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace quenmore
