#include "platform/ui/window.h"

#include "platform/ui/focus_order.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>

namespace quenmore {
namespace {

/// A box that asks for three lines and takes what more there is.
class MultiLineBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    QSize sizeHint() const override { return {200, 3 * fontMetrics().lineSpacing() + 12}; }
    QSize minimumSizeHint() const override { return {80, fontMetrics().lineSpacing() + 12}; }
};

/// The control that a click on this widget would give the focus to, if any.
QWidget* clickTarget(QWidget* clicked)
{
    for (QWidget* each = clicked; !each->isWindow(); each = each->parentWidget()) {
        if (!each->isEnabled())
            return nullptr;
        if ((each->focusPolicy() & Qt::ClickFocus) || qobject_cast<QTabBar*>(each))
            return each;
    }
    return nullptr;
}

} // namespace

Window::Window(const QString& name) : QDialog(QApplication::activeModalWidget()), unplaced_(new QWidget(this))
{
    setObjectName(name);
    setAttribute(Qt::WA_QuitOnClose, false); // when a host ends is its own business
    unplaced_->hide();
}

void Window::showModal(int top, int left)
{
    run([&](const QRect&) { return QPoint(pixels(left), pixels(top)); });
}

void Window::showCentred()
{
    run([&](const QRect& screen) { return screen.center() - rect().center(); });
}

void Window::run(const std::function<QPoint(const QRect& screen)>& position)
{
    const QScreen* wanted = QGuiApplication::screenAt(position(screen()->availableGeometry()));
    const int titleBar = windowFlags().testFlag(Qt::FramelessWindowHint) ? 0 : 32;
    const QRect room = (wanted ? wanted : screen())->availableGeometry().adjusted(0, 0, 0, -titleBar);
    const QSize asked = testAttribute(Qt::WA_Resized) ? size() : QSize();
    resize(sizeHint().expandedTo(asked).boundedTo(room.size()));

    const QPoint corner = position(room);
    move(std::max(room.left(), std::min(corner.x(), room.right() + 1 - width())),
         std::max(room.top(), std::min(corner.y(), room.bottom() + 1 - height())));

    setModal(true);
    show(); // only now do the layouts know what is hidden
    if (QWidget* first = nextInFocusOrder(*this, focusOrder_, nullptr, true))
        focusOn(first);
    qApp->installEventFilter(this);
    exec();
    qApp->removeEventFilter(this);
    if (parentWidget()) // as after a message box
        parentWidget()->activateWindow();
}

QLineEdit* Window::textBox(const QString& name, const QString& caption)
{
    auto* box = make<QLineEdit>(name, caption);
    box->setMaxLength(std::numeric_limits<int>::max()); // Qt's own limit would silently cut a long paste
    return box;
}

QList<QLineEdit*> Window::textBoxes(const QString& name, const QStringList& captions)
{
    return makeArray(name, captions, &Window::textBox);
}

QPlainTextEdit* Window::multiLineBox(const QString& name, const QString& caption)
{
    auto* box = make<MultiLineBox>(name, caption);
    box->setTabChangesFocus(true);
    return box;
}

QPushButton* Window::button(const QString& name, const QString& caption, std::function<void()> onClick)
{
    auto* button = make<QPushButton>(name, caption);
    button->setText(caption);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [onClick = std::move(onClick)] { guarded(onClick); });
    return button;
}

void Window::continueAt(QWidget* field, QWidget* target)
{
    continuations_[field] = target;
}

void Window::checkOnLeaving(QWidget* field, std::function<bool(QWidget*)> check)
{
    checks_.push_back({field, std::move(check)});
}

bool Window::moveOn(bool forward)
{
    QWidget* field = focusWidget();
    QWidget* target = forward ? continuations_.value(field) : nullptr;
    if (!target || !isReachable(target))
        target = nextInFocusOrder(*this, focusOrder_, field, forward);
    if (!target || !mayLeave(field, target))
        return false;
    focusOn(target, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

bool Window::mayGoTo(QWidget* target)
{
    return mayLeave(focusWidget(), target);
}

bool Window::mayLeave(QWidget* field, QWidget* target)
{
    // A grid's entry ends while its cell still has the focus, so that a refused one keeps it there.
    for (QWidget* each = field; each && each != this; each = each->parentWidget()) {
        auto* grid = dynamic_cast<Grid*>(each);
        if (grid && !contains(grid, target) && !guarded([&] { grid->finishEntry(); }))
            return false;
    }
    return std::ranges::all_of(checks_, [&](const auto& check) {
        return !contains(check.control, field) || contains(check.control, target) || check.apply(target);
    });
}

void Window::onKey(QWidget* control, Qt::Key key, std::function<void()> handler)
{
    previewKey(control, key, [handler = std::move(handler)] {
        handler();
        return true;
    });
}

void Window::previewKey(QWidget* control, Qt::Key key, std::function<bool()> handler)
{
    keyRules_.push_back({control, std::move(handler), key});
}

void Window::filterTyping(QWidget* control, std::function<QString(const QString&)> filter)
{
    typingFilters_.push_back({control, std::move(filter)});
}

void Window::typeInUpperCase(QWidget* control)
{
    // Letter by letter and Latin only: the capital of the micro sign is a Greek mu, which reads as "mega".
    filterTyping(control, [](QString typed) {
        for (QChar& character : typed)
            character = character.script() == QChar::Script_Latin ? character.toUpper() : character;
        return typed;
    });
}

void Window::typeBackquoteForApostrophe()
{
    filterTyping(this, [](QString typed) { return typed.replace('\'', '`'); });
}

QString Window::filtered(QWidget* control, QString typed) const
{
    // Marks that turn the order of what follows them: "\u202E1.5" shows as "5.1".
    typed.removeIf([](QChar character) {
        return (character >= QChar(0x202A) && character <= QChar(0x202E)) ||
               (character >= QChar(0x2066) && character <= QChar(0x2069));
    });
    for (const auto& filter : typingFilters_) {
        if (!typed.isEmpty() && contains(filter.control, control))
            typed = filter.apply(typed);
    }
    return typed;
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (!widget || retyping_ || widget->window() != this)
        return QDialog::eventFilter(watched, event);

    bool taken = true; // a rule that fails must not let its event through
    switch (event->type()) {
    case QEvent::KeyPress:
        guarded([&] { taken = takesKey(widget, static_cast<QKeyEvent*>(event)); });
        return taken;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        guarded([&] { taken = takesClick(widget); });
        return taken;
    case QEvent::Shortcut:
        guarded([&] { taken = takesAccessKey(widget, static_cast<QShortcutEvent*>(event)); });
        return taken;
    case QEvent::InputMethod: { // what a dead key, an input method or a paste types
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString wanted;
        guarded([&] { wanted = filtered(widget, input->commitString()); });
        input->setCommitString(wanted, input->replacementStart(), input->replacementLength());
        return false;
    }
    // Only a box that the press of the button was let into may take a paste.
    case QEvent::ContextMenu:
        if (QWidget* box = editableBox(widget)) {
            if (holdsFocus(box))
                showEditMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (QWidget* box = editableBox(widget);
            box && QApplication::clipboard()->supportsSelection() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            if (holdsFocus(box))
                typeSelectionAt(box, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return false;
    case QEvent::DragEnter: // a drop would pass every filter of typed text
        if (editableBox(widget)) {
            event->ignore();
            return true;
        }
        return false;
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && !leftByMouse_)
            leftByMouse_ = widget;
        return false;
    default:
        return false;
    }
}

bool Window::takesKey(QWidget* control, QKeyEvent* event)
{
    leftByMouse_ = nullptr;
    // A key that its control ignores comes by again, once for each of the control's parents.
    if (focusWidget() && control != focusWidget() &&
        (control->isAncestorOf(focusWidget()) || control->focusPolicy() == Qt::NoFocus))
        return false;

    if (const auto clipboard = pasteMode(*event)) {
        if (QWidget* box = editableBox(control)) {
            typeIn(box, QApplication::clipboard()->text(*clipboard));
            return true;
        }
    }

    const int key = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const bool isTab = key == Qt::Key_Tab || key == Qt::Key_Backtab;
    const auto held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    if (held == Qt::AltModifier && !event->text().isEmpty())
        return true; // an access key that nothing answers, which Qt would type over the field's text
    if (held)
        return isTab && !mayLeave(control, this); // Ctrl+Tab turns the page
    if (key == Qt::Key_Return && shift && qobject_cast<QPlainTextEdit*>(control))
        return false; // a line break, even in a box where Enter moves on
    if (isTab && (shift || key == Qt::Key_Backtab)) {
        moveOn(false);
        return true;
    }

    for (const auto& rule : keyRules_) {
        if (rule.key == key && contains(rule.control, control) && rule.apply())
            return true;
    }
    const auto holdsControl = [&](const QWidget* each) { return contains(each, control); };
    if (isTab || (key == Qt::Key_Return && std::ranges::any_of(enterMovesOn_, holdsControl))) {
        moveOn();
        return true;
    }
    if (auto* button = qobject_cast<QPushButton*>(control); button && key == Qt::Key_Return) {
        if (!event->isAutoRepeat()) // a key held down to run through the fields must not save or exit
            button->click();
        return true;
    }
    return takesTyping(control, event);
}

bool Window::takesTyping(QWidget* control, QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.isEmpty() || typed.front().category() == QChar::Other_Control)
        return false;
    const QString wanted = filtered(control, typed);
    if (wanted == typed)
        return false;
    if (!wanted.isEmpty()) {
        const QScopedValueRollback retyping(retyping_, true);
        QKeyEvent replacement(QEvent::KeyPress, event->key(), event->modifiers(), wanted);
        QApplication::sendEvent(control, &replacement);
    }
    return true;
}

/// Whether the control, or the one that it is part of, has the focus.
bool Window::holdsFocus(const QWidget* control) const
{
    return focusWidget() && (contains(control, focusWidget()) || contains(focusWidget(), control));
}

bool Window::takesClick(QWidget* clicked)
{
    QWidget* field = leftByMouse_ ? leftByMouse_.data() : focusWidget();
    leftByMouse_ = nullptr;
    QWidget* target = clickTarget(clicked);
    if (!target || exempt_.contains(target) || mayLeave(field, target))
        return false;
    // A grid's cell editor hides when it loses the focus, and comes back on its own cell when the focus
    // returns as it left, by a click; that return is no click of the user's.
    (field->isVisible() ? field : clickTarget(field->parentWidget()))->setFocus(Qt::MouseFocusReason);
    leftByMouse_ = nullptr;
    return true;
}

bool Window::takesAccessKey(QWidget* owner, const QShortcutEvent* event)
{
    const auto* caption = qobject_cast<QLabel*>(owner);
    if (!exempt_.contains(owner) && !mayLeave(focusWidget(), caption ? caption->buddy() : owner))
        return true;
    // Qt would click a tenth of a second later, after whatever is typed next.
    auto* button = qobject_cast<QPushButton*>(owner);
    if (!button || event->isAmbiguous())
        return false;
    button->click();
    return true;
}

void Window::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event); // past QDialog, whose Enter presses a button and whose Esc closes
}

void Window::paintEvent(QPaintEvent*)
{
    if (!windowFlags().testFlag(Qt::FramelessWindowHint))
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace quenmore
