// quenmore-saver TEXT ROUNDS [STEP]
// Saves request 2001 again and again through its window, with TEXT and the round's number in every field, and
// prints each round that is done. With STEP it is killed at that step of its first transaction.

#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "shared/state.h"
#include "support/spy_connection.h"

#include <quenmore/quenmore.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <csignal>
#include <iostream>

using namespace quenmore;

namespace {

void fillAndSave(const QString& text)
{
    const QWidget& window = *QApplication::activeModalWidget();
    for (const char* name : {"txtResult(0)", "txtResult(1)", "txtResult(8)", "rtfComments"})
        setText(window.findChild<QWidget*>(name), text);

    QTimer failure; // only a message box lets events run during a save
    QObject::connect(&failure, &QTimer::timeout, [] { qFatal("The save failed."); });
    failure.start();
    window.findChild<QAbstractButton*>("cmdVerify")->click();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    requireApplication();
    clsResultEntry entry;
    entry.EmployeeCode(argv[1]);

    auto spy = std::make_unique<SpyConnection>(std::move(state().connection));
    spy->failStep = argc > 3 ? std::atoi(argv[3]) : 0;
    spy->onFailStep = [] { std::raise(SIGKILL); };
    state().connection = std::move(spy);

    for (int round = 1; round <= std::atoi(argv[2]); ++round) {
        QTimer::singleShot(0, [&] { fillAndSave(argv[1] + QString::number(round)); });
        entry.Show_ResultEntry("2001");
        std::cout << round << std::endl;
    }
}
