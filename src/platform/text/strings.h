#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace quenmore {

/// The line break of every text that goes to the database.
inline const QString crlf = QStringLiteral("\r\n");

inline bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

inline bool sameName(QStringView one, QStringView other)
{
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

/// A code, flag or operator read from the hospital's tables without the blanks that a `char(n)` column pads
/// it with.
inline QStringView withoutPadding(QStringView code)
{
    while (code.endsWith(u' '))
        code.chop(1);
    return code;
}

/// A text without the blanks on either side, as the embedded database's trim() takes them off: other white
/// space is part of the text.
inline QStringView withoutBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    return withoutPadding(text);
}

/// Orders two codes as the server's usual collation does: blanks at their end and the case of their letters
/// do not count. A character outside ASCII never equals one inside it (the Kelvin sign is no K), so that an
/// index that folds the case of ASCII alone finds every code that this order calls the same. The embedded
/// database's `server` collation is this same order.
int compareCodes(QStringView one, QStringView other);

/// The same order for codes in UTF-8, which spares most of them a conversion.
int compareUtf8Codes(std::string_view one, std::string_view other);

/// Whether two codes are the same to the server.
inline bool sameCode(QStringView one, QStringView other)
{
    return compareCodes(one, other) == 0;
}

/// One spelling for all the spellings of a code that are the same to the server, to key a hash or a map by.
QString codeKey(QStringView code);

/// Whether `code` is one of `codes`, as the server compares codes.
inline bool isOneOf(QStringView code, std::initializer_list<const char*> codes)
{
    return std::ranges::any_of(codes,
                               [&](const char* each) { return sameCode(code, QString::fromLatin1(each)); });
}

/// The elements of a list stored as one text, joined by "|", each read without the blanks at its end: a
/// `char(n)` column pads the whole list to its width, which would otherwise stick to the last element.
QStringList listElements(QStringView stored);

/// A value as an error may quote it: its first line, cut short if long.
QString excerpt(QStringView text);

/// What keeps a path from naming a regular file ("does not exist", "is a folder"); empty if nothing does.
QString whyNotAFile(const QString& path);

/// Bytes that must be UTF-8 text, taken exactly as they are. `what` names them in the error.
QString fromUtf8(QByteArrayView bytes, const QString& what);

/// The whole of a UTF-8 text file or resource. `what` names the kind of file in the error.
QString readTextFile(const QString& path, const QString& what);

} // namespace quenmore
