/*
 * Plays the user for modal windows. An event filter on the application notices each dialog as it
 * is shown and has workIn run in that dialog's own event loop, where the steps queued by whenShown
 * press keys and click. A key that opens another dialog blocks while workIn runs again for the
 * inner one, so windows_ is a stack whose last entry is the window being worked in. Unannounced
 * message boxes are recorded and answered; other unannounced dialogs fail the test.
 */
#include "support/screen_script.h"

#include "platform/text/error.h"
#include "platform/ui/controls.h"
#include "platform/ui/focus_order.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDateTimeEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quenmore {
namespace {

// Splits a cell's name: "grdEntry[2,3]" gives row 2 and column 3.
struct CellName {
    explicit CellName(const QString& name)
        : row(name.section('[', 1).section(',', 0, 0).toInt()),
          column(name.section(',', 1).remove(']').toInt())
    {}

    int row;
    int column;
};

bool isCell(const QString& name)
{
    return name.endsWith(']');
}

void waitUntilActive(QWidget& window)
{
    // A window that has closed counts as done, or the wait would run on for a focus that can never
    // come.
    const auto isActive = [&] { return !window.isVisible() || QApplication::activeWindow() == &window; };
    // Windows come and go here faster than any hand could make them, and now and then the window manager
    // loses track. It is then asked again, as a click would ask.
    for (int attempt = 1; !QTest::qWaitFor(isActive, 500); ++attempt) {
        // Sixty waits of 500 ms each, so it gives up after about 30 seconds.
        if (attempt == 60)
            throw Error(window.objectName() + " did not get the focus.");
        window.activateWindow();
    }
}

// Adds up icon, buttons and default as one number: an information box with Yes and No that
// defaults to No gives 64 + 4 + 256 = 324.
int styleOf(const QMessageBox& box)
{
    const int icon = box.icon() == QMessageBox::Critical      ? 16
                     : box.icon() == QMessageBox::Warning     ? 48
                     : box.icon() == QMessageBox::Information ? 64
                                                              : 0;
    if (!box.button(QMessageBox::Yes))
        return icon;
    return icon + 4 + (box.defaultButton() == box.button(QMessageBox::No) ? 256 : 0);
}

} // namespace

ScreenScript::ScreenScript()
{
    qApp->installEventFilter(this);
}

ScreenScript::~ScreenScript()
{
    // A window that never came would otherwise go unnoticed, as its steps and their checks simply
    // did not run.
    for (const Expected& window : expected_)
        ADD_FAILURE() << window.name << " never opened.";
    EXPECT_EQ(messages_, QStringList()) << "No test looked at these messages.";
}

void ScreenScript::whenShown(const QString& name, Steps steps)
{
    expected_.push_back({name, std::move(steps)});
}

bool ScreenScript::eventFilter(QObject* watched, QEvent* event)
{
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and do not mean a new dialog.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        if (auto* dialog = qobject_cast<QDialog*>(watched))
            QTimer::singleShot(0, dialog, [this, dialog] { workIn(*dialog); });
    }
    return false;
}

void ScreenScript::workIn(QDialog& dialog)
{
    windows_.push_back(&dialog);
    try {
        waitUntilActive(dialog);
        const QString name =
            dialog.objectName().isEmpty() ? dialog.metaObject()->className() : dialog.objectName();
        const bool expected = !expected_.empty() && expected_.front().name == name;
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        if (box) {
            // Announced boxes are noted too, so a test that answers one itself must still take its
            // message.
            messages_
                << QString("%1|%2|%3").arg(QString::number(styleOf(*box)), box->windowTitle(), box->text());
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
        }
        if (box && !expected) {
            answer(*box);
        } else if (!expected) {
            ADD_FAILURE() << name << " opened unexpectedly.";
        } else {
            const Steps steps = std::move(expected_.front().steps);
            // Removed before the steps run, because windows they open compare their names with the
            // front of the queue.
            expected_.pop_front();
            steps();
        }
    } catch (const std::exception& error) {
        // Exceptions end here, as they must not travel through Qt's event loop.
        ADD_FAILURE() << error.what();
    }
    // Closes what the steps left open; otherwise the call that opened the dialog would never
    // return.
    if (dialog.isVisible())
        dialog.reject();
    windows_.pop_back();
}

void ScreenScript::answer(QMessageBox& box)
{
    // Only a box with a Yes button uses up an answer, which must name a button that the box has.
    if (box.button(QMessageBox::Yes) && !answers.empty()) {
        box.button(answers.front())->click();
        answers.pop_front();
    } else {
        press("Return");
    }
}

QWidget& ScreenScript::window() const
{
    if (windows_.empty())
        throw Error("No window is open.");
    return *windows_.back();
}

QWidget& ScreenScript::find(const QString& name) const
{
    // Cuts off the cell part, so "grdEntry[2,3]" finds the grid itself.
    if (auto* found = window().findChild<QWidget*>(name.section('[', 0, 0)))
        return *found;
    throw Error(window().objectName() + " has no control " + name);
}

QWidget& ScreenScript::keyboardTarget() const
{
    if (!isOpen())
        throw Error(window().objectName() + " has closed.");
    // An open menu or drop-down list takes the keys before the window beneath it.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? *popup->focusWidget() : *popup;
    waitUntilActive(window());
    return window().focusWidget() ? *window().focusWidget() : window();
}

QString ScreenScript::focus() const
{
    QString name;
    for (const QWidget* each = window().focusWidget(); each && !each->isWindow();
         each = each->parentWidget()) {
        // A grid above the focused widget wins over a name already found, so a cell's editor is
        // reported as its cell. Names starting with "qt_" belong to Qt's inner widgets and are
        // passed over.
        if (const auto* grid = dynamic_cast<const Grid*>(each))
            return QString("%1[%2,%3]")
                .arg(grid->objectName())
                .arg(grid->currentRow())
                .arg(grid->currentColumn());
        if (name.isEmpty() && !each->objectName().startsWith("qt_"))
            name = each->objectName();
    }
    return name;
}

QString ScreenScript::textIn(const QString& name) const
{
    const QWidget* widget = &find(name);
    if (isCell(name))
        return control<Grid>(name).cell(CellName(name).row, CellName(name).column);
    if (const auto* picker = qobject_cast<const QDateTimeEdit*>(widget))
        return picker->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isChecked() ? "1" : "0";
    return textOf(widget);
}

void ScreenScript::press(const QString& keys)
{
    // The target is looked up anew for each key, so a key that follows the one closing the window
    // throws.
    for (const QString& name : keys.split(' ')) {
        const QKeyCombination key = QKeySequence(name)[0];
        if (key.key() == Qt::Key_unknown)
            throw Error("There is no key " + name);
        // Through the window, so that the key goes wherever the focus is by then.
        QTest::keyClick(keyboardTarget().window()->windowHandle(), key.key(), key.keyboardModifiers());
    }
    if (isOpen() && !QApplication::activePopupWidget())
        waitUntilActive(window());
}

void ScreenScript::type(const QString& text)
{
    for (const QChar character : text) {
        if (character == '\n') {
            press("Return");
        } else if (character != '\r') {
            // Qt's codes for letters are those of the capitals, so "a" is sent as Key_A with the
            // text "a". Skipping the carriage return makes "\r\n" a single Enter.
            const auto key = Qt::Key(character.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, keyboardTarget().window()->windowHandle(), key, character, {});
        }
    }
}

void ScreenScript::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    press("Ctrl+V");
}

void ScreenScript::click(const QString& name, Qt::MouseButton button)
{
    // Called for its checks alone: it throws if the window has closed and waits until it is
    // active.
    keyboardTarget();
    QWidget* widget = &find(name);
    if (!widget->isVisible())
        throw Error(name + " is not shown.");
    const auto* checkable = qobject_cast<QAbstractButton*>(widget);
    // A check box can be wider than its caption, and a click in the empty middle would miss it; 8
    // pixels from the left hits the box itself.
    QPoint point =
        checkable && checkable->isCheckable() ? QPoint(8, widget->height() / 2) : widget->rect().center();
    if (isCell(name)) {
        auto& grid = control<Grid>(name);
        // Cell rows count from 1 and model rows from 0, while columns agree: "[2,3]" is model row
        // 1, column 3.
        const QModelIndex cell = grid.model()->index(CellName(name).row - 1, CellName(name).column);
        grid.scrollTo(cell);
        widget = grid.viewport();
        point = grid.visualRect(cell).center();
    }
    QTest::mouseClick(window().windowHandle(), button, {}, widget->mapTo(&window(), point));
    if (!QApplication::activePopupWidget())
        waitUntilActive(window());
}

void ScreenScript::fill(const QString& name, const QString& text)
{
    keyboardTarget();
    QWidget* widget = &find(name);
    if (!isReachable(widget))
        throw Error(name + " cannot be reached.");
    focusOn(widget);
    if (isCell(name))
        control<Grid>(name).setCurrentCell(CellName(name).row, CellName(name).column);

    if (qobject_cast<QAbstractButton*>(widget)) {
        // Space toggles, so it is pressed only when the state differs.
        if (textIn(name) != text)
            press("Space");
    } else if (auto* picker = qobject_cast<QDateTimeEdit*>(widget)) {
        // Starts at the first section, so that the typed text fills the picker from its beginning.
        picker->setSelectedSection(picker->sectionAt(0));
        type(text);
    } else {
        press("Ctrl+A");
        // Typing nothing would leave the selected text in place, so an empty text needs Delete.
        text.isEmpty() ? press("Delete") : type(text);
    }
}

QStringList ScreenScript::walk(const QString& key, int times)
{
    // The starting control is included, so walk("Tab", 2) returns three names.
    QStringList names{focus()};
    while (times-- > 0) {
        press(key);
        names << focus();
    }
    return names;
}

void ScreenScript::takePicture(const QString& name) const
{
    if (const QString folder = qEnvironmentVariable("QUENMORE_PICTURES"); !folder.isEmpty())
        window().grab().save(folder + '/' + name + ".png");
}

} // namespace quenmore
