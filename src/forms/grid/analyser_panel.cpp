/*
 * Fetches an analyser's readings for a sample and copies them into the window's result grid.
 * search() either lists the samples of the run date or shows one sample's readings and keeps its
 * number and date in shown_. matches() pairs the readings with result rows by exam code, both for
 * using and for resetting them. useResults() notes in used_ which sample was taken, and
 * Mark_InstrumentResultsUsed() reads that to flag the database rows. A change of number or date
 * clears the readings, so the buttons do not act on those of an earlier search.
 */
#include "forms/grid/analyser_panel.h"

#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/conversion.h"
#include "shared/loaders.h"
#include "shared/state.h"

#include <QCoreApplication>
#include <QStyle>

namespace quenmore {
namespace {

// The search and the marking of used results both filter on this value, so rows stored under
// another instrument are neither found nor flagged by way of the panel.
const QString analyser = QStringLiteral("ALCYON-300i");

/// The columns of a sample's results that have a meaning here.
enum Downloaded { Reference = 0, Reading = 1, Unit = 2, Code = 4 };

/// Shows whatever columns the database gives.
void showRows(Grid& grid, const Rows& rows)
{
    // Needs at least one row, since the column names come from the first. Both calls in search()
    // make sure of that.
    std::vector<Grid::Column> columns;
    for (const QString& name : rows.front().columns())
        columns.push_back({name});
    Items items;
    for (const Row& row : rows) {
        QStringList& cells = items.emplace_back();
        for (int column = 0; column < row.size(); ++column) // by position: a column may have no name
            cells << row[column].text();
    }
    grid.setColumns(columns);
    grid.setItems(items);
    grid.setCurrentCell(1, 0);
}

/// Reading the style's images for this icon takes longer than building the rest of the panel, so they are
/// read once. The application keeps them, and lets them go when it ends.
QIcon searchIcon(const QStyle& style)
{
    constexpr const char* kept = "quenmoreSearchIcon";
    // The property is an invalid variant until the first call has stored the icon.
    if (const QVariant icon = qApp->property(kept); icon.isValid())
        return icon.value<QIcon>();
    const QIcon icon = style.standardIcon(QStyle::SP_FileDialogContentsView);
    qApp->setProperty(kept, icon);
    return icon;
}

} // namespace

AnalyserPanel::AnalyserPanel(Window& window, NormalValuesGrid& items, QLineEdit& txtAccNum)
    : items_(items),
      txtAccNum(txtAccNum),
      dtRunDate(window.make<DatePicker>("dtRunDate", "Run Date:")),
      txtSampleNum(window.textBox("txtSampleNum", "Sample Number:")),
      msfgDLresult(window.make<Grid>("msfgDLresult", "Results of the sample")),
      mshSamples(window.make<Grid>("mshSamples", "Samples")),
      cmdSearchSampleNum(window.button("cmdSearchSampleNum", {}, [this] { search(); })),
      cmdChangeSample(window.button("cmdChangeSample", "&Change Sample [ F6 ]", [this] { changeSample(); })),
      cmdCancel(window.button("cmdCancel", "&Hide [ F5 ]", [this] { dismiss(); })),
      cmdUse(window.button("cmdResetResult(0)", "<< &Use Result", [this] { useResults(); })),
      cmdReset(window.button("cmdResetResult(1)", "&Reset Result >>", [this] { resetResults(); })),
      cmdSelect(window.button("cmdSelect", "Select", [this] { selectSample(); })),
      cmdHide(window.button("cmdHide", "Hide", [this] { fraSamples->hide(); })),
      fraSamples(frame("fraSamples", {},
                       column(label("Samples downloaded from machine today.", "Label3"), growing(mshSamples),
                              row(stretch, cmdSelect, cmdHide))))
{
    identify(this, "pctLIS", "Analyser results");
    cmdSearchSampleNum->setIcon(searchIcon(*style()));
    cmdSearchSampleNum->setAccessibleName("Search");
    cmdSearchSampleNum->setToolTip("Search");
    for (Grid* grid : {msfgDLresult, mshSamples})
        grid->setSelectionBehavior(Grid::SelectRows);

    QFormLayout* fields = labelled(dtRunDate);
    fields->addRow(labelFor(txtSampleNum), row(txtSampleNum, cmdSearchSampleNum));
    setLayout(row(column(fields, row(cmdUse, cmdReset), stretch, row(cmdChangeSample, cmdCancel)),
                  growing(msfgDLresult), growing(fraSamples)));
    setFixedHeight(210);
    fraSamples->hide();
    hide();
    ClearLISGrid();

    // Editing the number makes the readings stale at once, so the use and reset buttons go off
    // until the next search succeeds.
    connect(txtSampleNum, &QLineEdit::textChanged, this, [this] { ClearLISGrid(); });
    window.onKey(txtSampleNum, Qt::Key_Return, [this] { search(); });
    window.onKey(mshSamples, Qt::Key_Return, [this] { selectSample(); });

    dtRunDate->setKeyboardTracking(false); // a half-typed date is not worth a search
    connect(dtRunDate, &QDateTimeEdit::dateChanged, this, [this] {
        ClearLISGrid();
        // Tells the check on leaving the date box that this date has been searched already.
        // Without it, typing a date and tabbing out would search twice.
        searchedForNewDate_ = true;
        guarded([&] { search(); });
    });
    window.checkOnLeaving(dtRunDate, [this](QWidget*) {
        // Turns typed text into a date now, which may fire dateChanged and set the flag before the
        // next line reads it. exchange also clears the flag, so leaving again with the same date
        // does search.
        dtRunDate->interpretText();
        if (!std::exchange(searchedForNewDate_, false))
            guarded([&] { search(); });
        return true;
    });
}

QWidgetList AnalyserPanel::focusOrder() const
{
    return widgets(dtRunDate, txtSampleNum, cmdSearchSampleNum, mshSamples, cmdSelect, cmdHide, msfgDLresult,
                   cmdUse, cmdReset, cmdChangeSample, cmdCancel);
}

void AnalyserPanel::toggle()
{
    // Called outright because the signals cannot be relied on here: the date's are blocked below,
    // and setting the number to the text it already has emits nothing.
    ClearLISGrid();
    if (isVisible())
        return dismiss();
    {
        // Setting today's date would otherwise start a search through dateChanged, before the
        // sample number is filled in, on top of the one at the end.
        const QSignalBlocker searchOnlyOnce(dtRunDate);
        dtRunDate->setDate(Get_ServerDate().date);
    }
    show();
    txtSampleNum->setText(txtAccNum.text());
    txtSampleNum->setFocus();
    search();
}

void AnalyserPanel::dismiss()
{
    // The focus moves to the result grid before the panel disappears, but only if it was inside
    // the panel; elsewhere it is left alone.
    if (isAncestorOf(window()->focusWidget()))
        items_.setFocus();
    hide();
}

void AnalyserPanel::changeSample()
{
    // An empty number makes search() list the samples of the run date.
    txtSampleNum->clear();
    search();
}

void AnalyserPanel::selectSample()
{
    // The first column of the list is taken as the sample number.
    txtSampleNum->setText(mshSamples->cell(mshSamples->currentRow(), 0));
    txtSampleNum->setFocus();
    search();
}

void AnalyserPanel::ClearLISGrid()
{
    msfgDLresult->setItems({});
    cmdUse->setEnabled(false);
    cmdReset->setEnabled(false);
}

void AnalyserPanel::search()
{
    const Sample sample{txtSampleNum->text().trimmed(), dateText(dtRunDate->date())};
    const bool listsSamples = sample.number.isEmpty();
    // "0" asks for the list of samples and "1" for the results of one. The number fills the last
    // two parameters alike, and is empty for a list.
    const Rows rows =
        cnLab().run(procedure("Laboratory..sp_InstrumentGetHemaSampleNum", QString(listsSamples ? "0" : "1"),
                              sample.runDate, analyser, sample.number, sample.number));
    if (listsSamples) {
        fraSamples->setVisible(!rows.empty());
        if (!rows.empty()) {
            showRows(*mshSamples, rows);
            mshSamples->setFocus();
        }
    } else if (rows.empty()) {
        ClearLISGrid();
        showMessage("Sample number not found.", MessageStyle::Exclamation);
        txtSampleNum->setFocus();
    } else {
        showRows(*msfgDLresult, rows);
        // Kept from the values that were searched, not read from the boxes later, so that
        // useResults() records the sample these rows came from.
        shown_ = sample;
        cmdUse->setEnabled(true);
        cmdReset->setEnabled(true);
        cmdUse->setFocus();
        fraSamples->hide();
    }
}

// Yields every pair of equal codes, as reading row and result row. With readings A, B and result
// rows B, A, A, the pairs are A with the second, A with the third and B with the first. If two
// readings share a code, the later one is written last and stays.
std::vector<std::pair<int, int>> AnalyserPanel::matches() const
{
    std::vector<std::pair<int, int>> pairs;
    for (const int downloaded : msfgDLresult->itemRows()) {
        for (const int row : items_.itemRows()) {
            if (sameCode(items_.cell(row, item::ExamCode), msfgDLresult->cell(downloaded, Code)))
                pairs.emplace_back(downloaded, row);
        }
    }
    return pairs;
}

void AnalyserPanel::useResults()
{
    // Stores a cell edit in progress first, so that both the matching and the recalculation see
    // it.
    items_.finishEntry();
    if (!showMessage("Are you sure you want to use this sample number?", MessageStyle::YesNo))
        return items_.Recalc_Formulas();

    // Converting can fail, so all of it is done before the first cell changes. A reading replaces both
    // results of its row: one that a factor cannot convert has no SI result, as from the host's sample.
    const auto pairs = matches();
    QStringList siResults;
    for (const auto& [downloaded, row] : pairs) {
        const QString value = msfgDLresult->cell(downloaded, Reading);
        // Text that is not a number, such as a remark, goes into both result columns unchanged. A
        // number is converted, and an empty string stands in if that fails. Each pair adds exactly
        // one entry, which keeps this list in step with takeFirst() below.
        const auto si = parseNumber(value) ? convertBack(items_.cell(row, item::Factor), value,
                                                         items_.cell(row, item::ExamCode))
                                           : value;
        siResults << si.value_or(QString());
    }
    for (const auto& [downloaded, row] : pairs) {
        const QString value = msfgDLresult->cell(downloaded, Reading);
        items_.setResults(row, siResults.takeFirst(), value);
        items_.setCell(row, item::CUnit, msfgDLresult->cell(downloaded, Unit));
        // Text alone does not replace the window's sample number, though the sample still counts
        // as used.
        if (parseNumber(value))
            txtAccNum.setText(shown_.number);
        // Overwritten for each pair, so the reference of the last one remains. Without a pair, an
        // earlier choice stays in force.
        used_ = Sample{shown_.number, shown_.runDate, msfgDLresult->cell(downloaded, Reference)};
    }
    items_.Recalc_Formulas();
}

void AnalyserPanel::resetResults()
{
    items_.finishEntry();
    // The sample number and the note of the used sample are cleared only if some row matches;
    // otherwise the reset changes neither.
    for (const auto& [downloaded, row] : matches()) {
        items_.setResults(row, {}, {});
        items_.setCell(row, item::CUnit, {});
        txtAccNum.clear();
        used_.reset();
    }
    items_.Recalc_Formulas();
}

void AnalyserPanel::Mark_InstrumentResultsUsed() const
{
    const QString hostSample = context().CurrentSampleNum();
    const QString hostInstrument = context().CurrentInstrument();
    for (const int row : items_.itemRows()) {
        const QString requestNum = items_.cell(row, item::RequestNum);
        const QString code = items_.cell(row, item::ExamCode);
        // A sample chosen in the panel takes precedence over the one the host passed. With
        // neither, nothing is updated.
        if (used_) {
            // Only rows with status '0' are touched, so one that is already flagged keeps its
            // request and user. Style 101 writes the date as mm/dd/yyyy, the form in which runDate
            // was kept. This branch also stores the request number, while the one below expects it
            // to be there.
            cnLab().run(query("update laboratory..tbLabInstrumentDLHemaResult "
                              "set Status = '1', Requestnum = ?, RefNum = ?, UserID = ? "
                              "where status = '0' and convert(varchar(10), ResultDate, 101) = ? "
                              "and Instrumentid = ? and (reserve10 = ? or ExamName = ?) and SampleNum = ?",
                              requestNum, request().strRefNum, context().strEmployeeCode, used_->runDate,
                              analyser, code, used_->lastReference, used_->number));
        } else if (!hostSample.isEmpty() && !hostInstrument.isEmpty()) {
            cnLab().run(query("update laboratory..tbLabInstrumentDLHemaResult set Status = '1' "
                              "where status = '0' and requestnum = ? and Instrumentid = ? and reserve10 = ? "
                              "and SampleNum = ?",
                              requestNum, hostInstrument, code, hostSample));
        }
    }
}

} // namespace quenmore
