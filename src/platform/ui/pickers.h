#pragma once

#include "platform/text/dates.h"

#include <QDateTimeEdit>

namespace quenmore {

/// A date or time field that reads the same in every locale, can be typed with or without its separators, and
/// is not changed by a mouse wheel that turns over it in passing.
class Picker : public QDateTimeEdit {
public:
    /// Takes in a half-typed section, as leaving the field would. An access key does not leave it.
    void finishEntry();

protected:
    Picker(const QString& format, QWidget* parent);

    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class DatePicker : public Picker {
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate value();
};

/// A or P, typed anywhere in it, sets the half of the day.
class TimePicker : public Picker {
public:
    explicit TimePicker(QWidget* parent = nullptr);

    /// Whether somebody chose this time, as opposed to its being the clock's when the window opened.
    bool isChosen = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A date picker and a time picker side by side: one value, to the minute.
class DateTimePickers : public QWidget {
public:
    DateTimePickers(const QString& dateName, const QString& timeName, const QString& caption,
                    QWidget* parent);

    DateTime value() const;
    /// Shows a starting value, which the user is expected to replace.
    void preset(const DateTime& value);
    /// Shows a saved value. Without one the starting value stays.
    void showSaved(const std::optional<DateTime>& value);

    DatePicker* const date;
    TimePicker* const time;
};

} // namespace quenmore
