#pragma once

#include "platform/db/connection.h"
#include "screen.h"

#include <quenmore/quenmore.h>

#include <QTemporaryDir>

namespace quenmore {

/// A fresh sample database, and the component working on it. It lies beside the program, because a temporary
/// folder may be in memory, where a commit costs nothing.
class Laboratory {
public:
    Laboratory();
    ~Laboratory();

    /// Milliseconds from `Show_ResultEntry` to the first paint.
    double open(const QString& request, const Steps& steps = {});
    /// What a user waits for in a save, and what it made durable.
    struct Saved {
        /// From the click on "Verify && Save" until the window has closed.
        double milliseconds;
        /// In order: "the save's transaction", or the statement that committed on its own.
        QStringList commits;
    };
    Saved save(QWidget& window);
    /// Milliseconds for opening, filling in any result grid, saving and closing.
    double openAndSave(const QString& request);
    /// Milliseconds for that many durable commits of one row each.
    double commitRows(int commits);

    /// Adds a request for a panel of that many items, and returns its number. With formulas, every fifth item
    /// is the ratio of two others.
    QString addPanel(int items, bool withFormulas);
    /// Copies a saved request, with all that hangs on it, for other patients who have ten each.
    void multiply(const QString& request, int copies);

private:
    /// Points the component at this database; there is only one component, and there may be two of these.
    void connect();

    QTemporaryDir folder_;
    std::unique_ptr<Connection> direct_;
};

/// Types a result into every row of the window's item grid, if it has one.
void fillResults(QWidget& window);

inline constexpr int resultColumn = 3;

} // namespace quenmore
