#pragma once

#include "platform/text/dates.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace quenmore {

/// One value of a result. Every engine hands it over as text (a date in its ISO form, a bit as 0 or 1).
class Field {
public:
    Field() = default;
    explicit Field(QString text) : text_(std::move(text)) {}

    bool isNull() const { return !text_; }

    /// A null reads as empty.
    QString text() const { return text_.value_or(QString()); }
    /// A null or empty value reads as 0; any other text that is no number is an error.
    double number() const;
    bool boolean() const;
    /// Nothing for a null, an empty text or the zero date, which is what a server makes of an empty text.
    std::optional<DateTime> dateTime() const;

private:
    std::optional<QString> text_;
};

/// One row, read by position (from 0) or by name (in any case). A missing column is an error.
class Row {
public:
    Row(QStringList columns, std::vector<Field> fields);

    const Field& operator[](int position) const;
    const Field& operator[](const QString& column) const;
    const Field* find(QStringView column) const;

    const QStringList& columns() const { return columns_; }
    int size() const { return int(fields_.size()); }

private:
    QStringList columns_; // implicitly shared by the rows of one result
    std::vector<Field> fields_;
};

using Rows = std::vector<Row>;

} // namespace quenmore
