#pragma once

#include <QClipboard>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

// Text reaches a box by keys, by an input method, and by pasting from a key, from the box's menu or with the
// middle button. Every paste is made to arrive as an input method's text, so that whatever filters typing
// filters pasting too, in one place.

namespace quenmore {

/// The line edit or multi-line box that a widget is, holds or is the viewport of, if the user can change its
/// text. The line edit inside a picker does not count: the picker takes only what it can read.
QWidget* editableBox(QWidget* widget);

/// Whether a key pastes, and from which clipboard.
std::optional<QClipboard::Mode> pasteMode(const QKeyEvent& key);

/// Puts a text where the box's cursor stands, in place of any selection, as an input method types it.
void typeIn(QWidget* box, const QString& text);

/// The box's menu of Undo, Cut, Copy, Paste, Delete and Select All, as Qt's own but for its Paste, which
/// types.
void showEditMenu(QWidget* box, const QPoint& globalPosition);

/// What the middle button does where a selection can be pasted: it types the selection at a point of the box,
/// or of its viewport if it has one.
void typeSelectionAt(QWidget* box, const QPoint& point);

} // namespace quenmore
