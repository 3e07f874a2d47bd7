#pragma once

#include "forms/common/entry_window.h"
#include "forms/common/result_save.h"
#include "platform/ui/pickers.h"
#include "shared/state.h"

namespace quenmore {

// A control can stand in a statement for what it holds: a box for its text, a date picker for its
// "12/26/2026", a pair of pickers for its "12/26/2026 02:05 PM".

inline void appendTo(Statement& statement, const QWidget* box)
{
    statement.add(textOf(box));
}

inline void appendTo(Statement& statement, DatePicker* picker)
{
    statement.add(dateText(picker->value()));
}

inline void appendTo(Statement& statement, const DateTimePickers* pickers)
{
    statement.add(dateTimeText(pickers->value()));
}

/// All that the entry windows have in common: the buttons, the header fields, the checks, and the way from a
/// command to a saved, verified and printed result. A window describes its own fields, statements and report.
class ResultForm : public EntryWindow {
public:
    struct Options {
        QString name;
        QString report; ///< the template's file name
        QString viewerTitle;
        QSize size;              ///< in twips; the window grows if its contents need more
        bool keyPreview = false; ///< whether a typed apostrophe becomes a backquote
        bool savePrints = false; ///< whether the plain save command also prints
        QString methodName = "txtMethod";
        QString methodCaption = "Method";
        QString sampleNumberName = "txtAccNum";
        QString sampleNumberCaption = "Sample Number";
        int sampleNumberLength = 15; ///< 0 for no limit
        QString submittedCaption = "Sample Submitted";
        QString lraCaption = "LRA Logbook Time";
    };

    /// Stores the result in one transaction. If that fails it says so, and returns false.
    bool Save_Entries();

    /// Shows the saved result in the report viewer.
    virtual void Print_Result();

protected:
    explicit ResultForm(const Options& options);

    // What a window overrides, in the order in which a command reaches it.

    /// Whether there is anything to save. A command in a window without it says so and leaves it as it is.
    virtual bool hasResultToSave() const { return true; }
    /// The last word before anything is written. False leaves the window as it is.
    virtual bool confirmSave() { return true; }
    /// What follows the request number in a new logbook entry.
    virtual Values logbookValues() const;
    /// Sends the window's own statements.
    virtual void writeResult(ResultSave& save) = 0;
    virtual void showSaveFailure(const QString& description);
    /// A failure here is shown, but the result stays saved.
    virtual void afterCommit() {}
    virtual QStringList reportParameters() const;
    virtual bool staysOpenAfterSave() const { return false; }

    // What a window describes itself with.

    /// Lays out the window: the body, and the commands at its right with any `extraCommands` among them.
    void setBody(LayoutItem body, const QWidgetList& extraCommands = {});
    /// The header fields that the window shows, in columns from left to right.
    QGroupBox* headerFrame(std::initializer_list<QWidgetList> columns, const QString& name = "fraDates");

    /// Refuses to leave an empty sample number. Moving on from a filled one leads to `next`, if there is one.
    void requireSampleNumber(QWidget* next, const QString& what = "SAMPLE NUMBER");
    /// The same check for a window to run itself. It shows its message, and returns false, if the box is
    /// empty.
    bool checkSampleNumber(const QString& what = "SAMPLE NUMBER");
    /// Refuses to leave the submitted or the LRA time while it still is the report's.
    void requireTimes();

    /// Opens a template with the laboratory's catalog, and each of its `subreports` with
    /// `subreportParameters`, and shows it.
    void showReport(const QString& report, const QStringList& parameters, const QStringList& subreports = {},
                    const QStringList& subreportParameters = {});

    /// For the reports that name the department and who signs them.
    static QStringList signedReportParameters();

    void Enable_Buttons(bool State);

    const Options options;
    /// The server's clock when the window loaded, which every picker starts at.
    const DateTime openedAt;
    bool mVerify = false;

    // The header fields. Those that a window gives no place stay hidden, and are loaded and saved all the
    // same.
    QLineEdit* const txtAccNum;
    QLineEdit* const txtMethod;
    DateTimePickers* const reported;
    DateTimePickers* const submitted;
    DateTimePickers* const lra;
    DateTimePickers* const finished;
    DatePicker* const dtReportDate = reported->date;
    TimePicker* const dtReportTime = reported->time;
    DatePicker* const dtSubmitted = submitted->date;
    TimePicker* const dtSubmittedTime = submitted->time;
    DatePicker* const dtLRADate = lra->date;
    TimePicker* const dtLRATime = lra->time;
    DatePicker* const dtFinishedDate = finished->date;
    TimePicker* const dtFinishedTime = finished->time;

    QPushButton* const cmdVerify;
    QPushButton* const cmdPrint;
    QPushButton* const cmdSave;
    QPushButton* const cmdExam;

private:
    DateTimePickers* pickers(const QString& dateName, const QString& timeName, const QString& caption);
    void Set_MedTechFrame();
    void Process_Entries(bool bVerify, bool bPrint);

    QGroupBox* fraMedTech;
};

} // namespace quenmore
