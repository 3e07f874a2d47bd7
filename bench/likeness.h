#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace quenmore {

/// The toolkit's own controls that a painted window shows, each with its text at its place: what the toolkit
/// must do for that window anyway, whatever the product adds.
///
/// - A control is noted as the toolkit's class that it is or derives from. A frame or a tab widget is noted,
///   and so are the controls that it shows; a control's own parts (a grid's headers and scroll bars, a combo
///   box's line edit) come with it. Hidden controls, such as those on the tab pages behind, are left out.
/// - A grid or a list comes with its rows, its cells' texts and its columns' widths.
/// - A widget of a kind that this does not know is an error, so that no floor silently misses a control.
class Likeness {
public:
    explicit Likeness(const QWidget& window);

    /// Milliseconds until a dialog of the window's size, holding a bare copy of each control at its place and
    /// nothing behind them (no layouts, data or signals), has first painted.
    double paint() const;

    /// "45 controls: 20 QLabel, 18 QLineEdit, 1 QTableView (25 rows), ..."
    QString summary() const;

private:
    struct Control {
        QString kind;
        QRect place; ///< in the window
        std::function<QWidget*(QWidget* dialog)> make;
        int rows = -1; ///< of a grid or a list
    };

    void note(const QWidget& window, const QWidget& widget);
    void noteChildren(const QWidget& window, const QWidget& parent);

    QSize size_;
    std::vector<Control> controls_;
};

} // namespace quenmore
