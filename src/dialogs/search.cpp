#include "dialogs/search.h"

#include "platform/text/strings.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "shared/state.h"

namespace quenmore {
namespace {

struct ListColumn {
    QString field;
    QString header;
    int width;
};

class frmSearch : public Window {
public:
    frmSearch(const QString& title, Rows rows, std::vector<ListColumn> columns)
        : Window("frmSearch"), rows_(std::move(rows)), columns_(std::move(columns))
    {
        setWindowTitle(title);
        std::vector<Grid::Column> headers;
        for (const ListColumn& column : columns_)
            headers.push_back({column.header, column.width});
        grdMatches->setColumns(headers);
        grdMatches->setSelectionBehavior(Grid::SelectRows);
        grdMatches->setFocusPolicy(Qt::NoFocus); // the keys stay with the search box
        showMatches();

        setLayout(column(labelled(txtSearch), grdMatches,
                         row(stretch, button("cmdChoose", "&Choose", [this] { choose(); }),
                             button("cmdCancel", "Cancel", [this] { reject(); }))));
        resize(620, 380);
        setFocusOrder(txtSearch);

        connect(txtSearch, &QLineEdit::textChanged, this, [this] { guarded([&] { showMatches(); }); });
        connect(grdMatches, &Grid::doubleClicked, this, [this] { choose(); });
        onKey(txtSearch, Qt::Key_Return, [this] { choose(); });
        onKey(txtSearch, Qt::Key_Up, [this] { step(-1); });
        onKey(txtSearch, Qt::Key_Down, [this] { step(1); });
        onKey(this, Qt::Key_Escape, [this] { reject(); });
    }

    std::optional<Row> chosen;

private:
    void showMatches()
    {
        matches_.clear();
        QList<QStringList> items;
        for (const Row& row : rows_) {
            QStringList cells;
            for (const ListColumn& column : columns_)
                cells << row[column.field].text();
            if (cells.join(' ').contains(txtSearch->text().trimmed(), Qt::CaseInsensitive)) {
                items << cells;
                matches_.push_back(&row);
            }
        }
        grdMatches->setItems(items);
        grdMatches->setCurrentCell(1, 0);
    }

    void step(int rows)
    {
        grdMatches->setCurrentCell(std::clamp(grdMatches->currentRow() + rows, 1, grdMatches->rowCount() - 1),
                                   0);
    }

    void choose()
    {
        if (matches_.empty())
            return;
        chosen = *matches_[grdMatches->currentRow() - 1];
        accept();
    }

    Rows rows_;
    std::vector<ListColumn> columns_;
    std::vector<const Row*> matches_;
    QLineEdit* txtSearch = textBox("txtSearch", "&Search");
    Grid* grdMatches = make<Grid>("grdMatches", "Matches");
};

std::optional<Row> chooseFrom(const QString& title, Rows rows, std::vector<ListColumn> columns)
{
    frmSearch search(title, std::move(rows), std::move(columns));
    search.showCentred();
    return search.chosen;
}

} // namespace

std::optional<Row> showSearchForm(SearchKind kind, const QStringList& arguments)
{
    if (kind == SearchKind::ExamCode) {
        return chooseFrom("Normal Values", cnLab().run(procedure("Quenmore_SearchExamCodes", arguments)),
                          {{"Code", "Code", 800},
                           {"Description", "Description", 3000},
                           {"sNValue", "Normal Value", 1500},
                           {"sUnit", "Unit", 1000}});
    }
    const Statement doctors =
        procedure("Quenmore_SearchDoctors", arguments.value(0).trimmed(), arguments.value(1));
    if (!isBlank(arguments.value(0)))
        return cnLab().firstRow(doctors);
    return chooseFrom("Doctors", cnLab().run(doctors),
                      {{"DoctorID", "Code", 800}, {"Doctor", "Doctor", 4000}});
}

} // namespace quenmore
