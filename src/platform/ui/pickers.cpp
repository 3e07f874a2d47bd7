#include "platform/ui/pickers.h"

#include "platform/ui/controls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace quenmore {

Picker::Picker(const QString& format, QWidget* parent) : QDateTimeEdit(parent)
{
    setTimeSpec(Qt::UTC); // no hour of the year is missing there
    setLocale(QLocale::c());
    setDisplayFormat(format);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Picker::finishEntry()
{
    if (hasFocus())
        interpretText();
}

void Picker::keyPressEvent(QKeyEvent* event)
{
    // A full section moves on by itself, and Qt would take the separator typed after it to skip the next.
    const bool isSeparator = event->text() == "/" || event->text() == ":" || event->text() == " ";
    if (!isSeparator || !lineEdit()->hasSelectedText())
        QDateTimeEdit::keyPressEvent(event);
}

void Picker::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

DatePicker::DatePicker(QWidget* parent) : Picker("MM/dd/yyyy", parent)
{
    setCalendarPopup(true);
}

QDate DatePicker::value()
{
    finishEntry();
    return date();
}

TimePicker::TimePicker(QWidget* parent) : Picker("hh:mm AP", parent)
{
    setWrapping(true);
    connect(this, &QDateTimeEdit::timeChanged, this, [this] { isChosen = true; });
}

void TimePicker::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front().toUpper();
    if (typed.isLetterOrNumber())
        isChosen = true; // also when the time typed is the one that stood there
    if (typed == 'A' || typed == 'P') {
        interpretText();
        setTime(QTime(time().hour() % 12 + (typed == 'P' ? 12 : 0), time().minute()));
    } else if (!typed.isLetter()) {
        Picker::keyPressEvent(event);
    }
}

DateTimePickers::DateTimePickers(const QString& dateName, const QString& timeName, const QString& caption,
                                 QWidget* parent)
    : QWidget(parent), date(new DatePicker(this)), time(new TimePicker(this))
{
    identify(this, {}, caption);
    identify(date, dateName, caption);
    identify(time, timeName, caption);

    auto* pair = new QHBoxLayout(this);
    pair->setContentsMargins({});
    pair->setSpacing(4);
    pair->addWidget(date);
    pair->addWidget(time);
    pair->setAlignment(Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

DateTime DateTimePickers::value() const
{
    time->finishEntry();
    return {date->value(), QTime(time->time().hour(), time->time().minute())};
}

void DateTimePickers::preset(const DateTime& value)
{
    date->setDate(value.date);
    time->setTime(QTime(value.time.hour(), value.time.minute()));
    time->isChosen = false;
}

void DateTimePickers::showSaved(const std::optional<DateTime>& value)
{
    if (!value)
        return;
    preset(*value);
    time->isChosen = true;
}

} // namespace quenmore
