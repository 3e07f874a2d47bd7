#include "platform/ui/messages.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>

namespace quenmore {
namespace {

QMessageBox::Icon iconOf(MessageStyle style)
{
    switch (style) {
    case MessageStyle::Critical:
        return QMessageBox::Critical;
    case MessageStyle::Exclamation:
    case MessageStyle::YesNoDefaultNo:
        return QMessageBox::Warning;
    case MessageStyle::Information:
    case MessageStyle::YesNo:
        return QMessageBox::Information;
    case MessageStyle::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

bool showMessage(const QString& text, MessageStyle style, const QString& title)
{
    requireApplication();
    QWidget* const owner = QApplication::activeModalWidget();
    // On a busy machine Qt can miss the focus coming back, which would leave the access keys dead.
    const auto reactivate = qScopeGuard([owner] {
        if (owner)
            owner->activateWindow();
    });
    QMessageBox box(iconOf(style), title, {}, QMessageBox::Ok, owner);
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (style == MessageStyle::YesNo || style == MessageStyle::YesNoDefaultNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(style == MessageStyle::YesNo ? QMessageBox::Yes : QMessageBox::No);
    }
    return box.exec() == QMessageBox::Yes;
}

} // namespace quenmore
