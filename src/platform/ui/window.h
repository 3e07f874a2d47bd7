#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/messages.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace quenmore {

/// A modal window that is worked from the keyboard. Unlike a plain dialog it has no default button and Esc
/// does not close it; its focus order crosses tab pages; and a field can refuse to be left.
///
/// Every handler that is given to it runs `guarded`. A rule for a control also holds for what lies inside the
/// control, so a rule for `this` holds throughout the window.
class Window : public QDialog {
public:
    explicit Window(const QString& name);

    /// Shows the window at a position in twips, or as near to it as the screen allows, until it closes.
    void showModal(int top, int left);
    void showCentred();

    // Controls. One that is given no place in a layout stays hidden, and can still be filled and read.

    template <typename Control>
    Control* make(const QString& name, const QString& caption = {})
    {
        auto* control = new Control(unplaced_);
        identify(control, name, caption);
        return control;
    }

    template <typename Control>
    QList<Control*> makeArray(const QString& name, const QStringList& captions,
                              Control* (Window::*maker)(const QString&,
                                                        const QString&) = &Window::make<Control>)
    {
        QList<Control*> array;
        for (const QString& caption : captions)
            array << (this->*maker)(elementName(name, int(array.size())), caption);
        return array;
    }

    QLineEdit* textBox(const QString& name, const QString& caption);
    QList<QLineEdit*> textBoxes(const QString& name, const QStringList& captions);
    QPlainTextEdit* multiLineBox(const QString& name, const QString& caption);
    QPushButton* button(const QString& name, const QString& caption, std::function<void()> onClick);

    // Focus. Tab, Enter, a click on another control and an access key all ask the field's check first. A grid
    // ends its entry under way first, and keeps the focus if the entry is refused.

    /// The first control that can take the focus has it when the window opens.
    template <typename... Controls>
    void setFocusOrder(const Controls&... controls)
    {
        focusOrder_ = widgets(controls...);
    }

    template <typename... Controls>
    void moveOnWithEnter(const Controls&... controls)
    {
        enterMovesOn_ << widgets(controls...);
    }

    /// Moving on from `field` leads to `target`, if that is shown, whatever the focus order says.
    void continueAt(QWidget* field, QWidget* target);

    /// The check is told where the focus is going, and keeps it in the field by returning false.
    void checkOnLeaving(QWidget* field, std::function<bool(QWidget* target)> check);

    /// No check ever holds up this button.
    void exemptFromChecks(QAbstractButton* button) { exempt_ << button; }

    /// What Tab does. False if the field's check kept the focus.
    bool moveOn(bool forward = true);
    /// Whether the focus may go from its field to `target`: what Tab, a click and an access key ask first,
    /// for a key of the window's own that stands for one of them.
    bool mayGoTo(QWidget* target);

    // Keys. `Qt::Key_Return` stands for both Enter keys.

    /// The control does not see the key.
    void onKey(QWidget* control, Qt::Key key, std::function<void()> handler);
    /// The control sees the key unless the handler returns true.
    void previewKey(QWidget* control, Qt::Key key, std::function<bool()> handler);

    /// Changes what is typed or pasted before the control receives it. An empty answer drops it. Marks that
    /// turn the direction of text are dropped everywhere, whatever the filters.
    void filterTyping(QWidget* control, std::function<QString(const QString& typed)> filter);
    void typeInUpperCase(QWidget* control);
    void typeBackquoteForApostrophe();

protected:
    /// Where controls wait that have no place in the layout.
    QWidget* unplaced() const { return unplaced_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename Signature>
    struct Rule {
        QWidget* control;
        std::function<Signature> apply;
        int key = 0;
    };

    void run(const std::function<QPoint(const QRect& screen)>& position);
    bool mayLeave(QWidget* field, QWidget* target);
    QString filtered(QWidget* control, QString typed) const;
    bool takesKey(QWidget* control, QKeyEvent* event);
    bool takesTyping(QWidget* control, QKeyEvent* event);
    bool holdsFocus(const QWidget* control) const;
    bool takesClick(QWidget* clicked);
    bool takesAccessKey(QWidget* owner, const QShortcutEvent* event);

    QWidget* unplaced_;
    QWidgetList focusOrder_;
    QWidgetList enterMovesOn_;
    QWidgetList exempt_;
    QHash<QWidget*, QWidget*> continuations_;
    std::vector<Rule<bool(QWidget*)>> checks_;
    std::vector<Rule<bool()>> keyRules_;
    std::vector<Rule<QString(const QString&)>> typingFilters_;
    QPointer<QWidget> leftByMouse_; // Qt moves the focus before it delivers the click
    bool retyping_ = false;
};

} // namespace quenmore
