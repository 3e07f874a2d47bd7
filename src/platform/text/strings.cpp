#include "platform/text/strings.h"

#include "platform/text/error.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace quenmore {

QString excerpt(QStringView text)
{
    qsizetype end = std::min(text.size(), qsizetype(100));
    for (const char lineBreak : {'\n', '\r'}) {
        if (const qsizetype at = text.indexOf(QLatin1Char(lineBreak)); at >= 0)
            end = std::min(end, at);
    }
    return end < text.size() ? text.first(end).toString() + QChar(0x2026) : text.toString();
}

QString whyNotAFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile())
        return {};
    if (file.isDir())
        return "is a folder";
    return file.exists() ? "is not a regular file" : "does not exist";
}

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
    // Only a regular file is opened: a pipe would hold the caller until something wrote to it.
    if (const QString fault = whyNotAFile(path); !fault.isEmpty())
        throw Error(QString("The %1 %2 %3.").arg(what, excerpt(path), fault));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw Error(QString("Cannot read the %1 %2: %3.").arg(what, excerpt(path), file.errorString()));
    const QByteArray bytes = file.readAll();
    const QString named = QString("The %1 %2").arg(what, excerpt(path));
    if (bytes.contains('\0')) // as in UTF-16, which is valid UTF-8 where it holds only ASCII
        throw Error(named + " is not UTF-8 text.");
    QString text = fromUtf8(bytes, named);
    if (text.startsWith(QChar::ByteOrderMark)) // which some editors put before UTF-8 too
        text.remove(0, 1);
    return text;
}

} // namespace quenmore
