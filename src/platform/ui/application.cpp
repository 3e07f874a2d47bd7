/*
 * Prepares the process for showing windows: a QApplication that exists is kept, and otherwise one
 * is made once a probe has found a display.
 */
#include "platform/ui/application.h"

#include "platform/text/error.h"

#include <QApplication>
#include <xcb/xcb.h>

namespace quenmore {
namespace {

bool hasDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Only X11 is probed; a Wayland session or another chosen platform passes untested.
    if (platform.isEmpty() ? !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") : platform != "xcb")
        return true;
    xcb_connection_t* server = xcb_connect(nullptr, nullptr);
    const bool reached = !xcb_connection_has_error(server);
    // xcb_connect returns an object even when it fails, so it is released either way.
    xcb_disconnect(server);
    return reached;
}

} // namespace

void requireApplication()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QCoreApplication::instance())
        throw Error("The host's Qt application cannot show windows: it is not a QApplication.");
    if (!hasDisplay())
        throw Error("There is no display to show the windows on.");

    // QApplication keeps references to these, so they must outlive it.
    static int argc = 1;
    static char name[] = "Quenmore";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // lives as long as the process: Qt does not survive being made twice
    QApplication::setStyle("Fusion");
    QApplication::setQuitOnLastWindowClosed(false);
}

} // namespace quenmore
