#pragma once

#include "platform/ui/grid.h"
#include "support/printers.h"

#include <QMessageBox>

#include <deque>

namespace quenmore {

/// Works real windows with real key and mouse events.
///
/// Every window here is modal, so the key that opens one does not return until it has closed. A test
/// therefore says beforehand, with `whenShown`, what to do in it. Message boxes are noted and answered by
/// themselves, unless a test names "QMessageBox" to `whenShown` and answers the next one itself.
///
/// A control is named by its object name, and a grid's cell as "grdEntry[2,3]": row 2, column 3.
class ScreenScript : private QObject {
public:
    ScreenScript();
    ~ScreenScript() override;

    using Steps = std::function<void()>;

    /// Runs `steps` in the next window, which must have this name. If they leave it open, it is closed.
    void whenShown(const QString& name, Steps steps);

    /// The innermost window that the script is working in.
    QWidget& window() const;
    bool isOpen() const { return window().isVisible(); }

    template <typename Control = QWidget>
    Control& control(const QString& name) const
    {
        return dynamic_cast<Control&>(find(name));
    }

    /// The name of the control that has the focus, or of the cell if that is a grid.
    QString focus() const;
    /// A box's or a cell's text, a picker's as it is shown, or "1" or "0" for a check box or an option.
    QString textIn(const QString& name) const;

    /// Keys as Qt spells them, separated by blanks: "Return", "Alt+V", "Tab Tab F5".
    void press(const QString& keys);
    /// Types into whatever has the focus. A line break is Enter.
    void type(const QString& text);
    /// Pastes into whatever has the focus, with Ctrl+V.
    void paste(const QString& text);
    void click(const QString& name, Qt::MouseButton button = Qt::LeftButton);
    /// Puts the focus on a control, past any check, and makes it show what `textIn` would return.
    void fill(const QString& name, const QString& text);

    /// The names of the controls that have the focus in turn, as `key` is pressed `times` times.
    QStringList walk(const QString& key, int times);

    /// The messages since the last call, each as "style|title|text".
    QStringList takeMessages() { return std::exchange(messages_, {}); }
    /// The answers to the coming questions. Without one, a box gets its default.
    std::deque<QMessageBox::StandardButton> answers;

    /// Saves a picture of the window if the environment names a folder in QUENMORE_PICTURES.
    void takePicture(const QString& name) const;

private:
    struct Expected {
        QString name;
        Steps steps;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void workIn(QDialog& dialog);
    void answer(QMessageBox& box);
    QWidget& find(const QString& name) const;
    QWidget& keyboardTarget() const;

    std::deque<Expected> expected_;
    std::vector<QWidget*> windows_;
    QStringList messages_;
};

} // namespace quenmore
