/*
 * Times how long a dialog takes to appear by filtering the application's events while the caller's
 * code opens it. The filter remembers the first dialog shown and waits for its first paint. A zero
 * timer then runs the steps inside the dialog's own event loop and closes it, which lets the
 * blocking open call return. Message boxes are dismissed at once, and their text is thrown as an
 * error afterwards.
 */
#include "screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace quenmore {
namespace {

/// Calls back once the next new window has painted itself and its controls.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(std::function<void(QDialog&)> painted) : painted_(std::move(painted))
    {
        qApp->installEventFilter(this);
    }

    QString message;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                message = box->text();
                QTimer::singleShot(0, box, &QDialog::reject);
            } else if (!window_) {
                window_ = qobject_cast<QDialog*>(watched);
            }
        } else if (event->type() == QEvent::Paint && watched == window_ && !std::exchange(seen_, true)) {
            // A filter sees the event before the window does, so the callback waits for the event
            // loop, by which time the paint has been handled. `seen_` keeps later repaints from
            // counting.
            QTimer::singleShot(0, this, [this] { painted_(*window_); });
        }
        return false;
    }

    std::function<void(QDialog&)> painted_;
    QDialog* window_ = nullptr;
    bool seen_ = false;
};

} // namespace

double whenPainted(const std::function<void()>& open, const Steps& steps)
{
    std::optional<double> elapsed;
    std::exception_ptr failure; // kept until the event loop has returned
    const auto start = Clock::now();
    PaintWatch watch([&](QDialog& window) {
        elapsed = millisecondsSince(start);
        try {
            if (steps)
                steps(window);
        } catch (...) {
            failure = std::current_exception();
        }
        // The steps may have closed the window already.
        if (window.isVisible())
            window.reject();
    });
    open();
    if (!watch.message.isEmpty())
        throw Error(watch.message);
    if (failure)
        std::rethrow_exception(failure);
    if (!elapsed)
        throw Error("No window was painted.");
    return *elapsed;
}

void click(const QWidget& window, const QString& button)
{
    control<QAbstractButton>(window, button).click();
}

} // namespace quenmore
