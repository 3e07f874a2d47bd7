/*
 * Builds a sample database in a temporary folder and drives the one shared component against it,
 * timing openings, saves and bare commits. Each Laboratory keeps a direct connection of its own,
 * while the component works through a second one that connect() wraps in a TimedConnection. During
 * a save the direct connection serves as observer: after each statement outside a transaction, and
 * after each commit, its data version tells whether something was committed. The component, the
 * connected laboratory and the running count are shared by all laboratories, so connect() must
 * come before any use of the component.
 */
#include "laboratory.h"

#include "platform/db/embedded.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/ui/grid.h"
#include "shared/settings.h"
#include "shared/state.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quenmore {
namespace {

std::optional<clsResultEntry> component;
const Laboratory* connected = nullptr;

/// A save in progress, and what it has made durable so far.
struct Counting {
    Connection& observer; ///< another connection to the same file
    QString dataVersion;  ///< the observer's, which changes with every commit that another connection makes
    QStringList commits;
};
std::optional<Counting> counting;

QString dataVersion(Connection& connection)
{
    // SQLite leaves this value unchanged for commits made on the asking connection itself, so the
    // observer must not be the connection that saves.
    return (*connection.firstRow(query("PRAGMA data_version")))[0].text();
}

/// Tells which of a save's statements made a durable commit: its transaction, and any statement outside one
/// that wrote, since that commits on its own. A statement that changed nothing leaves nothing to put on the
/// disk, and the observer does not see it.
class TimedConnection : public Connection {
public:
    explicit TimedConnection(std::unique_ptr<Connection> real) : real_(std::move(real)) {}

    Rows run(const Statement& statement) override
    {
        Rows rows = real_->run(statement);
        // Inside a transaction nothing is durable yet; commit() notes those statements together as
        // one entry.
        if (!inTransaction_)
            noteCommit(statement.kind == Statement::Kind::Procedure ? statement.text
                                                                    : excerpt(statement.text));
        return rows;
    }
    void begin() override
    {
        real_->begin();
        inTransaction_ = true;
    }
    void rollback() override
    {
        // Cleared before the call, so that the flag is down even if the rollback throws. In
        // commit() it falls only after success, since a failed commit may leave the transaction
        // open.
        inTransaction_ = false;
        real_->rollback();
    }
    void commit() override
    {
        real_->commit();
        inTransaction_ = false;
        noteCommit("the save's transaction");
    }
    std::optional<FileIdentity> openedFile() const override { return real_->openedFile(); }

private:
    static void noteCommit(const QString& what)
    {
        if (!counting)
            return;
        const QString now = dataVersion(counting->observer);
        // The new version is stored whether or not it differs, so that each commit is compared
        // with the state just before it and counted once.
        if (now != std::exchange(counting->dataVersion, now))
            counting->commits << what;
    }

    std::unique_ptr<Connection> real_;
    bool inTransaction_ = false;
};

/// Halfway between the row's limits, so that the save asks no question.
QString normalResult(const Grid& grid, int row)
{
    // Limits of 1 and 9, as addPanel() writes them, give 5. A row without two readable limits, or
    // with an upper limit of zero or less, gets "5" as well.
    const auto lower = parseNumber(grid.cell(row, 6));
    const auto upper = parseNumber(grid.cell(row, 7));
    return lower && upper && *upper > 0 ? numberText((*lower + *upper) / 2) : "5";
}

} // namespace

Laboratory::Laboratory() : folder_(QCoreApplication::applicationDirPath() + "/bench-XXXXXX")
{
    if (!folder_.isValid())
        throw Error(folder_.errorString());
    createEmbeddedSample(folder_.filePath("lab.db"));
    direct_ = openEmbedded(folder_.filePath("lab.db"), laboratoryCatalog);
    // Takes the rows of commitRows(), so that the bare commits leave the sample's own tables
    // alone.
    direct_->run(query("CREATE TABLE OneRow (Line INTEGER PRIMARY KEY)"));
}

Laboratory::~Laboratory()
{
    // The component must let go of this database before the members close the direct connection
    // and then delete the folder. If another laboratory is connected, the component is that one's
    // and stays.
    if (connected == this) {
        component.reset();
        connected = nullptr;
    }
}

void Laboratory::connect()
{
    if (connected == this)
        return;
    // The old component goes before the settings change, and the new one is made only once they
    // are written and closed.
    component.reset();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()));
    QFile settings(settingsPath());
    if (!settings.open(QIODevice::WriteOnly))
        throw Error(settings.errorString());
    settings.write(("[Connection]\nServer=sqlite:" + folder_.filePath("lab.db") + '\n').toUtf8());
    settings.close();

    component.emplace();
    component->EmployeeCode("MT07");
    // Wrapped only now, so that commits pass through the timing from here on; the real connection
    // moves into the wrapper, which owns it.
    state().connection = std::make_unique<TimedConnection>(std::move(state().connection));
    connected = this;
}

double Laboratory::open(const QString& request, const Steps& steps)
{
    connect();
    return whenPainted([&] { component->Show_ResultEntry(request.toStdString()); }, steps);
}

Laboratory::Saved Laboratory::save(QWidget& window)
{
    counting.emplace(*direct_, dataVersion(*direct_));
    // Ends the count on a throw too. Counting refers to direct_, so it must not outlive this
    // laboratory.
    const auto stopCounting = qScopeGuard([] { counting.reset(); });
    const auto start = Clock::now();
    click(window, "cmdVerify");
    const double elapsed = millisecondsSince(start);
    if (window.isVisible())
        throw Error("The window stayed open after the save.");
    // An empty list would also leave the floor with no commits to time.
    if (counting->commits.isEmpty())
        throw Error("Nothing was saved.");
    return {elapsed, counting->commits};
}

double Laboratory::openAndSave(const QString& request)
{
    // Connecting before the clock starts keeps a change of database out of the time; the connect()
    // inside open() then returns at once.
    connect();
    const auto start = Clock::now();
    open(request, [&](QWidget& window) {
        fillResults(window);
        save(window);
    });
    return millisecondsSince(start);
}

double Laboratory::commitRows(int commits)
{
    const auto start = Clock::now();
    // No transaction is open here, so each INSERT commits on its own.
    for (int commit = 0; commit < commits; ++commit)
        direct_->run(query("INSERT INTO OneRow DEFAULT VALUES"));
    return millisecondsSince(start);
}

QString Laboratory::addPanel(int items, bool withFormulas)
{
    const QString panel = QString("PANEL%1").arg(items);
    const auto itemCode = [&](int position) { return QString("%1-%2").arg(panel).arg(position); };
    // One transaction for the whole panel: it appears complete or not at all, and a large panel
    // does not pay for a commit per statement.
    Transaction transaction(*direct_);
    direct_->run(query("INSERT INTO tbCoLabValues (Code, Exam, FormType, ValueType) VALUES (?, ?, 'P', '1')",
                       panel, panel));
    for (int position = 1; position <= items; ++position) {
        const QString code = itemCode(position);
        // In PANEL10, item 5 gets "RF|PANEL10-1|PANEL10-2" and item 10 refers to items 6 and 7;
        // the other items get an empty formula.
        const QString formula = withFormulas && position % 5 == 0
                                    ? QString("RF|%1|%2").arg(itemCode(position - 4), itemCode(position - 3))
                                    : "";
        direct_->run(
            query("INSERT INTO tbCoLabValues (Code, Exam, FormType) VALUES (?, ?, '1')", code, code));
        direct_->run(query("INSERT INTO tbCoLabExamItem VALUES (?, ?, ?)", panel, position, code));
        direct_->run(query("INSERT INTO tbCoLabCalculation VALUES (?, '*', ?)", code, formula));
        direct_->run(
            query("INSERT INTO tbCoLabNormalValue VALUES (?, 1, 'Adult', NULL, '1-9', 'mmol/L', '1', '9', "
                  "'2-18', 'mg/dL', '2', '18', '2')",
                  code));
    }
    direct_->run(
        query("INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate) "
              "VALUES (?, '100231', ?, ?, ?, 'A', getdate())",
              panel, panel, panel, panel));
    transaction.commit();
    return panel;
}

void Laboratory::multiply(const QString& request, int copies)
{
    // Numbers the copies from 10000000 up. With 1,000 copies n ends at 10000999, and n / 10 is a
    // whole-number division, so requests C10000000 to C10000009 all belong to patient H1000000.
    const QString numbers = QString("WITH RECURSIVE copy(n) AS (SELECT 10000000 UNION ALL "
                                    "SELECT n + 1 FROM copy LIMIT %1) ")
                                .arg(copies);
    // Columns that must differ from copy to copy; any other column keeps the saved value. NULL
    // lets SQLite number the row itself where the column is an INTEGER PRIMARY KEY.
    const QHash<QString, QString> ownValues{{"RequestNum", "'C' || n"},
                                            {"IDNum", "'V' || n"},
                                            {"RefNum", "'R' || n"},
                                            {"HospNum", "'H' || (n / 10)"},
                                            {"Line", "NULL"}};

    direct_->run(query("PRAGMA foreign_keys = OFF")); // the copies are whole by construction
    Transaction transaction(*direct_);
    direct_->run(query(numbers + "INSERT INTO tbPatient (HospNum, PatientName, Sex, Age) "
                                 "SELECT 'H' || (n / 10), 'Patient', 'F', '40' FROM copy WHERE n % 10 = 0"));
    for (const Row& table :
         direct_->run(query("SELECT t.name FROM sqlite_master t, pragma_table_info(t.name) c "
                            "WHERE t.type = 'table' AND c.name = 'RequestNum'"))) {
        const QString name = table[0].text();
        // This row serves only to show that there is something to copy and to name the columns.
        // The INSERT below takes every row of the request, so three saved rows and 1,000 copies
        // make 3,000.
        const auto saved =
            direct_->firstRow(query("SELECT * FROM " + name + " WHERE RequestNum = ?", request));
        if (!saved)
            continue;
        QStringList values;
        for (const QString& column : saved->columns())
            values << ownValues.value(column, "saved." + column);
        direct_->run(
            query(numbers + QString(", saved AS MATERIALIZED (SELECT * FROM %1 WHERE RequestNum = ?) "
                                    "INSERT INTO %1 SELECT %2 FROM copy CROSS JOIN saved")
                                .arg(name, values.join(", ")),
                  request));
    }
    transaction.commit();
    // Moves the copies from the write-ahead log into the database file and empties the log, so
    // that later measurements do not start with it. It must follow the commit.
    direct_->run(query("PRAGMA wal_checkpoint(TRUNCATE)"));
}

void fillResults(QWidget& window)
{
    // A window without "grdEntry", or with another class under that name, gives null here and is
    // left as it is.
    if (auto* grid = dynamic_cast<Grid*>(window.findChild<QWidget*>("grdEntry"))) {
        for (const int row : grid->itemRows())
            grid->setCell(row, resultColumn, normalResult(*grid, row));
    }
}

} // namespace quenmore
