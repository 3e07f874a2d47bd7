#include "platform/text/strings.h"

#include "platform/text/error.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quenmore {

namespace {

char16_t asciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

/// The code without its padding, each character in the one case that stands for all of its cases.
QString folded(QStringView code)
{
    QString folded;
    folded.reserve(code.size());
    for (const char32_t character : withoutPadding(code).toUcs4()) {
        const char32_t own = QChar::toCaseFolded(character);
        const bool crossesIntoAscii = character >= 0x80 && own < 0x80;
        folded += QStringView(QChar::fromUcs4(crossesIntoAscii ? character : own));
    }
    return folded;
}

} // namespace

int compareCodes(QStringView one, QStringView other)
{
    one = withoutPadding(one);
    other = withoutPadding(other);
    // Codes are ASCII but for the odd one, which alone pays for folding.
    for (qsizetype at = 0; at < one.size() && at < other.size(); ++at) {
        const char16_t a = one[at].unicode(), b = other[at].unicode();
        if (a >= 0x80 || b >= 0x80)
            return folded(one.sliced(at)).compare(folded(other.sliced(at)));
        if (asciiLower(a) != asciiLower(b))
            return asciiLower(a) < asciiLower(b) ? -1 : 1;
    }
    return one.size() == other.size() ? 0 : one.size() < other.size() ? -1 : 1;
}

int compareUtf8Codes(std::string_view one, std::string_view other)
{
    const auto isAscii = [](std::string_view text) {
        return std::ranges::all_of(text, [](char each) { return static_cast<unsigned char>(each) < 0x80; });
    };
    if (!isAscii(one) || !isAscii(other))
        return compareCodes(QString::fromUtf8(one.data(), qsizetype(one.size())),
                            QString::fromUtf8(other.data(), qsizetype(other.size())));
    while (one.ends_with(' '))
        one.remove_suffix(1);
    while (other.ends_with(' '))
        other.remove_suffix(1);
    for (std::size_t at = 0; at < one.size() && at < other.size(); ++at) {
        const char16_t a = asciiLower(char16_t(one[at])), b = asciiLower(char16_t(other[at]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    return one.size() == other.size() ? 0 : one.size() < other.size() ? -1 : 1;
}

QString codeKey(QStringView code)
{
    return folded(code);
}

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
