#include "platform/text/strings.h"

#include "platform/text/error.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace quenmore {

QStringList listElements(QStringView stored)
{
    QStringList elements;
    for (const QStringView element : stored.split(u'|'))
        elements << withoutPadding(element).toString();
    return elements;
}

QString excerpt(QStringView text)
{
    qsizetype end = std::min(text.size(), qsizetype(100));
    for (const char lineBreak : {'\n', '\r'}) {
        if (const qsizetype at = text.indexOf(QLatin1Char(lineBreak)); at >= 0)
            end = std::min(end, at);
    }
    if (end == text.size())
        return text.toString();
    // The cut goes before a character that it would split: one of two units, or one with its marks or joined
    // parts. Whether `end` is between two characters depends on the text before it and on the one character
    // at it, so the two units after it are all that need to be looked at.
    const QStringView near = text.first(std::min(text.size(), end + 2));
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, near.data(), near.size());
    characters.setPosition(end);
    if (!characters.isAtBoundary())
        end = characters.toPreviousBoundary();
    return text.first(end).toString() + QChar(0x2026);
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
