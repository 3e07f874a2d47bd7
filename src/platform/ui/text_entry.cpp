#include "platform/ui/text_entry.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace quenmore {

QWidget* editableBox(QWidget* widget)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable())
        return editableBox(combo->lineEdit());
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->isReadOnly() || qobject_cast<QAbstractSpinBox*>(line->parentWidget()) ? nullptr : line;
    auto* memo = qobject_cast<QPlainTextEdit*>(widget);
    if (!memo && widget && widget->parentWidget()) {
        memo = qobject_cast<QPlainTextEdit*>(widget->parentWidget());
        memo = memo && memo->viewport() == widget ? memo : nullptr;
    }
    return memo && !memo->isReadOnly() ? memo : nullptr;
}

std::optional<QClipboard::Mode> pasteMode(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Paste))
        return QClipboard::Clipboard;
    if (key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
        QApplication::clipboard()->supportsSelection())
        return QClipboard::Selection;
    return std::nullopt;
}

void typeIn(QWidget* box, const QString& text)
{
    QInputMethodEvent input;
    input.setCommitString(text);
    QApplication::sendEvent(box, &input);
}

void showEditMenu(QWidget* box, const QPoint& globalPosition)
{
    auto* line = qobject_cast<QLineEdit*>(box);
    auto* memo = qobject_cast<QPlainTextEdit*>(box);
    const bool selected = line ? line->hasSelectedText() : memo->textCursor().hasSelection();
    const bool empty = line ? line->text().isEmpty() : memo->document()->isEmpty();

    auto* menu = new QMenu(box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled,
                         std::function<void()> action) {
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        menu->addAction(shortcut.isEmpty() ? caption : caption + '\t' + shortcut, box, std::move(action))
            ->setEnabled(enabled);
    };
    const auto slot = [box](const char* name) {
        return [box, name] { QMetaObject::invokeMethod(box, name); };
    };

    add("&Undo", QKeySequence::Undo, line ? line->isUndoAvailable() : memo->document()->isUndoAvailable(),
        slot("undo"));
    add("&Redo", QKeySequence::Redo, line ? line->isRedoAvailable() : memo->document()->isRedoAvailable(),
        slot("redo"));
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, slot("cut"));
    add("&Copy", QKeySequence::Copy, selected, slot("copy"));
    add("&Paste", QKeySequence::Paste, !QApplication::clipboard()->text().isEmpty(),
        [box] { typeIn(box, QApplication::clipboard()->text()); });
    add("Delete", QKeySequence::UnknownKey, selected,
        [line, memo] { line ? line->del() : memo->textCursor().removeSelectedText(); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, !empty, slot("selectAll"));
    menu->popup(globalPosition);
}

void typeSelectionAt(QWidget* box, const QPoint& point)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setCursorPosition(line->cursorPositionAt(point));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        memo->setTextCursor(memo->cursorForPosition(point));
    typeIn(box, QApplication::clipboard()->text(QClipboard::Selection));
}

} // namespace quenmore
