#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace quenmore {

/// A reading of the laboratory's wall clock. It has no time zone, so no daylight-saving rule can shift it.
struct DateTime {
    QDate date;
    QTime time;

    bool operator==(const DateTime&) const = default;
};

// None of these texts depends on the workstation's locale.

/// "12/26/2026"
QString dateText(QDate date);

/// "12/26/2026 02:05 PM", which the exams' own save procedures take.
QString dateTimeText(const DateTime& value);

/// "12/26/2026 2:05:00 PM", which the logbook and the grid windows' procedures take.
QString defaultDateText(const DateTime& value);

/// "2026-12-26 14:05:00", which the embedded database stores.
QString isoText(const DateTime& value);

/// Reads any of the four forms above, and the two that the server writes by itself: "Mar 14 2026  2:05PM" and
/// a `datetimeoffset`'s "2026-03-14 14:05:00.0000000 +08:00", whose offset is left aside. A date alone means
/// its midnight.
std::optional<DateTime> parseDateTime(const QString& text);

} // namespace quenmore
