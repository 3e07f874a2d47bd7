// The editor, its keys and its events. The settings are in grdEntry_settings.cpp.

#include "dialogs/grdEntry.h"

#include "platform/text/numbers.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QKeyEvent>

#include <cmath>

namespace quenmore {
namespace {

// Passes over a handler that the host has not set. Arguments are forwarded as they are, so a
// handler that takes a reference can change the caller's variable; the key events rely on this.
template <typename Handler, typename... Arguments>
void notify(const Handler& handler, Arguments&&... arguments)
{
    if (handler)
        handler(std::forward<Arguments>(arguments)...);
}

/// A null character for one that the format drops.
QChar filtered(QChar character, int format)
{
    const bool isDigit = character >= '0' && character <= '9';
    switch (format) {
    case grdEntry::Digits:
        return isDigit ? character : QChar();
    case grdEntry::DigitsAndPoint:
        return isDigit || character == '.' ? character : QChar();
    case grdEntry::UpperCase: // Latin only: the capital of the micro sign reads as "mega"
        return character.script() == QChar::Script_Latin ? character.toUpper() : character;
    default:
        return character;
    }
}

} // namespace

// The buttons look up their handlers when clicked, so the host can set them after construction.
grdEntry::grdEntry(QWidget* parent)
    : Grid(parent),
      cmdEntry(editorButton("cmdEntry", Qt::NoArrow, [this] { notify(on.ButtonClick); })),
      cmdUp(editorButton("UpDown(0)", Qt::UpArrow, [this] { stepValue(1); })),
      cmdDown(editorButton("UpDown(1)", Qt::DownArrow, [this] { stepValue(-1); }))
{
    editor()->setObjectName("txtEntry");
    cmdEntry->setText("...");
    setCols(2);
    paintEditor();
}

QToolButton* grdEntry::editorButton(const QString& name, Qt::ArrowType arrow, std::function<void()> onClick)
{
    auto* button = new QToolButton(viewport());
    button->setObjectName(name);
    button->setArrowType(arrow);
    // A click on the button must leave the focus in the editor.
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    connect(button, &QToolButton::clicked, this, [onClick = std::move(onClick)] { guarded(onClick); });
    return button;
}

/// Enters the cell even if it is the current one already.
void grdEntry::enterCell(int row, int column)
{
    finishEntry();
    // Moving to the current cell is no change of cell, so the leave and enter events are raised by
    // hand.
    if (row == currentRow() && column == currentColumn()) {
        cellLeft();
        cellEntered();
    }
    moveTo(row, column);
}

// `entered_` is emptied before the handler runs, so a handler that moves again cannot report the
// same cell twice. If the cell's row has been removed, the persistent index is invalid and nothing
// is reported. The host counts rows one higher than the model: model row 0 is its row 1.
void grdEntry::cellLeft()
{
    if (const QPersistentModelIndex left = std::exchange(entered_, {}); left.isValid())
        notify(on.LeaveCell, left.row() + 1, left.column());
}

void grdEntry::cellEntered()
{
    // Set before the handlers run, so that a move made by one of them is matched by a LeaveCell.
    entered_ = currentIndex();
    notify(on.RowColChange);
    notify(on.EnterCell);
}

void grdEntry::editorChanged(const QString&)
{
    notify(on.Change);
}

void grdEntry::placeEditor(const QRect& cell)
{
    const int control = currentEditing().control;
    const bool arrows = control == WithArrows;
    const bool button = !arrows && control != TextOnly;
    const int width = arrows ? pixels(255) : button ? pixels(285) : 0;
    // `right()` is the last pixel inside the cell, hence the 1. In a cell from 100 to 179, a
    // button 19 pixels wide covers 161 to 179 and the editor ends at 160.
    const QRect side(cell.right() + 1 - width, cell.top(), width, cell.height());

    editor()->setGeometry(cell.adjusted(0, 0, -width, 0));
    cmdEntry->setGeometry(side);
    // The lower arrow starts where the upper one ends, so an odd height leaves no gap: 21 pixels
    // split into 11 and 10.
    cmdUp->setGeometry(side.adjusted(0, 0, 0, -side.height() / 2));
    cmdDown->setGeometry(side.adjusted(0, cmdUp->height(), 0, 0));
    cmdEntry->setVisible(button);
    cmdUp->setVisible(arrows);
    cmdDown->setVisible(arrows);
    // An empty cell starts at 1, but one that the user has just cleared counts as modified and
    // stays empty.
    if (arrows && Text().isEmpty() && !editor()->isModified())
        editor()->setText("1");
}

// The host's handler runs first, so the step starts from any text it has set. Text that is no
// number counts as 0, and fractions are rounded before the step: with an increment of 1, 3.2 goes
// up to 4. Down from 0 stays at 0.
void grdEntry::stepValue(int direction)
{
    notify(direction > 0 ? on.UpClick : on.DownClick);
    const double value = std::nearbyint(parseNumber(Text()).value_or(0));
    setText(numberText(direction < 0 && value == 0 ? 0 : value + direction * increment_));
}

bool grdEntry::navigate(QKeyEvent& key)
{
    int code = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    const int pressed = code;
    notify(on.KeyDown, code, int(key.modifiers()));
    // The host may have changed the code, and 0 means that it has dealt with the key. A key that
    // arrived as 0 is not mistaken for that.
    if (code == 0 && pressed != 0)
        return true;

    if (code == Qt::Key_Return) {
        if (isEditable(currentRow(), currentColumn()))
            moveOnWithEnter();
        return true;
    }
    // The arrows leave the cell whatever the editor holds, and a technologist corrects with Backspace. Only
    // at either end of the row does the text cursor move.
    if (code == Qt::Key_Left || code == Qt::Key_Right)
        return moveSideways(code == Qt::Key_Left ? -1 : 1, fixedCols_);
    // Built anew because the host may have replaced the code. It carries no text, so the filter
    // below reads the original key.
    QKeyEvent meant(QEvent::KeyPress, code, key.modifiers());
    // Ctrl alone marks a command. Ctrl with Alt can type a character on some keyboard layouts, so
    // that text is still filtered.
    const bool isCommand = (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
    return Grid::navigate(meant) || (!isCommand && filterTyping(key.text()));
}

// Goes to the next editable column, or else to the first editable one of the next row. With
// columns 0 to 4 of which 2 and 4 are editable, Enter leads from 2 to 4, then to 2 in the row
// below. The last row leads back to its own first editable column, except from its last column,
// where Enter does nothing.
void grdEntry::moveOnWithEnter()
{
    const auto editableFrom = [&](int column) -> std::optional<int> {
        for (; column < columnCount(); ++column) {
            if (columnSetup(column).editable)
                return column;
        }
        return std::nullopt;
    };
    const int lastRow = rowCount() - 1;
    if (const auto column = editableFrom(currentColumn() + 1))
        enterCell(currentRow(), *column);
    else if (currentRow() < lastRow || currentColumn() < columnCount() - 1)
        enterCell(std::min(currentRow() + 1, lastRow), editableFrom(0).value_or(0));
}

/// What the current column takes of a typed or pasted text, once the host has seen each character.
QString grdEntry::admitted(const QString& typed)
{
    QString wanted;
    for (const QChar character : typed) {
        int code = character.unicode();
        notify(on.KeyPress, code);
        // Control characters skip the column's format, so Backspace still reaches the editor. A
        // code that the host sets to 0 also counts as one and is then dropped as null.
        const bool isControl = QChar(code).category() == QChar::Other_Control;
        if (const QChar kept = isControl ? QChar(code) : filtered(QChar(code), currentEditing().format);
            !kept.isNull())
            wanted += kept;
    }
    return wanted;
}

/// False if the editor can have the key as it is.
bool grdEntry::filterTyping(const QString& typed)
{
    if (!isEditable(currentRow(), currentColumn()))
        return false;
    const QString wanted = admitted(typed);
    // In a digits column "5" comes back unchanged and is left to the editor, while "a" comes back
    // empty and the key is swallowed. In an upper-case column "a" becomes "A", which is inserted
    // here in place of the key.
    if (wanted == typed)
        return false;
    if (!wanted.isEmpty()) {
        if (editor()->isHidden())
            moveTo(currentRow(), currentColumn());
        editor()->insert(wanted);
    }
    return true;
}

void grdEntry::focusReceived()
{
    // With no current cell the column is -1, which becomes 0.
    setCurrentCell(1, std::max(0, currentColumn()));
}

void grdEntry::focusInEvent(QFocusEvent* event)
{
    // A click chooses its own cell, and the return from a message box is no new arrival.
    const Qt::FocusReason reason = event->reason();
    const bool arrives = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::ShortcutFocusReason || reason == Qt::OtherFocusReason;
    if (arrives && rowCount() > 1)
        guarded([&] { focusReceived(); });
    Grid::focusInEvent(event);
}

bool grdEntry::eventFilter(QObject* watched, QEvent* event)
{
    // This event comes when the editor itself is hidden, not just its window, and the buttons
    // beside it must go too.
    if (watched == editor() && event->type() == QEvent::HideToParent) {
        for (QToolButton* button : {cmdEntry, cmdUp, cmdDown})
            button->hide();
    }
    if (watched == editor() && event->type() == QEvent::InputMethod) { // a paste, or an input method
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString wanted; // nothing, if the host fails
        guarded([&] { wanted = admitted(input->commitString()); });
        // The event is changed in place and passed on, so the editor inserts the admitted text
        // over the same range.
        input->setCommitString(wanted, input->replacementStart(), input->replacementLength());
    }
    return Grid::eventFilter(watched, event);
}

void grdEntry::mousePressEvent(QMouseEvent* event)
{
    // Converts to twips: 10 pixels become 150.
    const QPointF twips = event->position() * 15;
    guarded([&] {
        notify(on.MouseDown, int(event->button()), int(event->modifiers()), float(twips.x()),
               float(twips.y()));
        // Between the two events, so MouseDown still finds the old current cell and Click the new
        // one.
        Grid::mousePressEvent(event);
        notify(on.Click);
    });
}

void grdEntry::showEvent(QShowEvent* event)
{
    Grid::showEvent(event);
    guarded([&] {
        notify(on.Show);
        // Checked after the Show handler, which may have chosen a cell itself.
        if (!currentIndex().isValid() && rowCount() > 1 && columnCount() > 1)
            enterCell(1, 1);
    });
}

void grdEntry::scrollContentsBy(int dx, int dy)
{
    Grid::scrollContentsBy(dx, dy);
    // The editor was placed over the cell's former rectangle, which the scrolling has moved.
    closeEditor();
    guarded([&] { finishEntry(); });
}

} // namespace quenmore
