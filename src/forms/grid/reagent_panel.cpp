#include "forms/grid/reagent_panel.h"

#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/loaders.h"
#include "shared/reagents.h"
#include "shared/state.h"

namespace quenmore {
namespace {

// What the inventory can be asked for.
const QString itemsOfExam = "1";
const QString reagentsOfExam = "3";
const QString itemsOfOrder = "4";

Rows retrieve(const QString& what, const QString& key, const QString& reagentCode)
{
    return cnLab().run(
        procedure("LABORATORY..Lab_Inv_RetrieveReagent_PerExam", what, key, QString(""), reagentCode));
}

bool examUsesReagent()
{
    return !isBlank(state().reagent.strReagentCode);
}

Rows postings(const QString& requestNum)
{
    return cnLab().run(procedure("Lab_CheckReagents", request().strRefNum, stockDocument(requestNum)));
}

/// The machine that the request is posted under, if there is exactly one.
std::optional<QString> postedMachine(const QString& requestNum)
{
    const Rows rows = postings(requestNum);
    return rows.size() == 1 ? std::optional(rows.front()["MachineDescription"].text()) : std::nullopt;
}

QStringList reagentNames(const QString& examCode)
{
    QStringList names;
    for (const Row& row : retrieve(reagentsOfExam, examCode, state().reagent.strExamReagentCode))
        names << row["Reagent"].text();
    return names;
}

/// Empty for a name that the inventory does not know.
QString codeOfReagent(const QString& name)
{
    const auto row = cnLab().firstRow(
        query("SELECT reagentcode FROM Build_file..TbCoLabReagents WHERE Reagent = ?", name));
    return row ? (*row)["ReagentCode"].text() : QString();
}

QString figure(const Field& field)
{
    return field.isNull() ? QString() : numberText(field.number());
}

} // namespace

ReagentPanelBase::ReagentPanelBase(Window& window, int codeWidth, std::vector<FurtherColumn> furtherColumns)
    : QWidget(&window),
      cboReagent(window.make<QComboBox>("cboReagent", "Machine/Reagent used :")),
      grdReagent(window.make<Grid>("grdReagent", "Reagent List")),
      lists(row()),
      caption_(labelFor(cboReagent)),
      frmReagent(frame("frmReagent", "Reagent List", grdReagent)),
      codeWidth_(codeWidth),
      furtherColumns_(std::move(furtherColumns))
{
    cboReagent->setEditable(true); // a posted machine need not be in the list
    cboReagent->setInsertPolicy(QComboBox::NoInsert);
    caption_->setObjectName("lblLabels(19)");
    SetupReagentGrid(0);

    lists->addWidget(frmReagent, 4);
    setLayout(column(row(caption_, growing(cboReagent), stretch), lists));
    layout()->setContentsMargins({});
    for (QWidget* part : widgets(this, caption_, cboReagent, frmReagent))
        part->hide();
}

void ReagentPanelBase::offerChoice(qsizetype reagents)
{
    if (reagents == 0)
        return;
    if (reagents > 1)
        showMessage("Exam has more than one Item/Reagent!", MessageStyle::Plain);
    cboReagent->show();
    showCaption();
}

void ReagentPanelBase::showCaption()
{
    caption_->show();
    show();
}

void ReagentPanelBase::SetupReagentGrid(int items)
{
    std::vector<Grid::Column> columns{{"", 0},
                                      {"Exam Code", codeWidth_},
                                      {"Description", 3500},
                                      {"Unit", 1000},
                                      {"Qty", 500, false, Qt::AlignRight},
                                      {"Price", 800, false, Qt::AlignRight},
                                      {"Amount", 800, false, Qt::AlignRight}};
    for (const FurtherColumn& further : furtherColumns_)
        columns.push_back(further.setup);
    grdReagent->setColumns(std::move(columns));
    grdReagent->setRowCount(1);
    grdReagent->setRowCount(items + 1);
}

void ReagentPanelBase::showItems(const Rows& items)
{
    SetupReagentGrid(int(items.size()));
    for (int row = 1; const Row& item : items) {
        const Field& quantity = item["Quantity"];
        const Field& price = item["Amount"];
        QStringList cells{
            item["ReagentCode"].text(),
            item["ItemName"].text(),
            item["Unit"].text(),
            figure(quantity),
            figure(price),
            quantity.isNull() || price.isNull() ? "" : numberText(price.number() * quantity.number())};
        for (const FurtherColumn& further : furtherColumns_)
            cells << item[further.field].text();
        for (int column = ItemCode; const QString& text : cells)
            grdReagent->setCell(row, column++, text);
        ++row;
    }
    frmReagent->show();
    show();
}

ReagentPanel::ReagentPanel(Window& window)
    : ReagentPanelBase(window, 700, {{{"MachineCode", 800}, "Suppliername"}})
{}

void ReagentPanel::LoadReagents()
{
    if (!examUsesReagent())
        return;
    if (const auto machine = postedMachine(requestNumber())) {
        setText(cboReagent, *machine);
        return offerChoice(1);
    }
    cboReagent->clear();
    cboReagent->addItems(reagentNames(request().strExamCode));
    cboReagent->setCurrentIndex(-1); // Qt would choose the first for the user
    offerChoice(cboReagent->count());
}

void ReagentPanel::LookupReagentCode()
{
    chosenCode = codeOfReagent(textOf(cboReagent));
    LoadReagentItems();
}

void ReagentPanel::LoadReagentItems()
{
    const Rows items = retrieve(itemsOfExam, request().strExamCode.trimmed(), chosenCode.trimmed());
    if (items.empty())
        SetupReagentGrid(grdReagent->rowCount() - 1);
    else
        showItems(items);
}

void ReagentPanel::postReagents() const
{
    if (textOf(cboReagent).isEmpty() || !examUsesReagent() || !postings(requestNumber()).empty())
        return;
    const QDate today = Get_ServerDate().date;
    for (const int row : grdReagent->itemRows()) {
        const Consumption used{.machineCode = chosenCode,
                               .itemCode = grdReagent->cell(row, ItemCode).trimmed(),
                               .date = today,
                               .quantity = numberIn(row, Quantity),
                               .amount = numberIn(row, Amount)};
        if (!used.itemCode.isEmpty())
            Add_StockCard(used);
    }
}

/// An empty cell counts as 1.
double ReagentPanel::numberIn(int row, ItemColumn column) const
{
    const QString text = grdReagent->cell(row, column);
    if (isBlank(text))
        return 1;
    if (const auto number = parseNumber(text))
        return *number;
    throw Error(QString("The reagent's %1 \"%2\" is not a number.").arg(grdReagent->cell(0, column), text));
}

MachineReagentPanel::MachineReagentPanel(Window& window)
    : ReagentPanelBase(window, 1000,
                       {{{"Machine Code", 800}, "MachineCode"}, {{"Wastage", 1000}, "wastage"}}),
      grdMachine(window.make<Grid>("grdMachine", "Machine List")),
      machineFrame_(frame("Frame2", "Machine List", grdMachine))
{
    lists->insertWidget(0, machineFrame_, 1);
    machineFrame_->hide();
}

void MachineReagentPanel::LoadReagents(const QString& examCode, const QString& requestNum)
{
    SetupMachineGrid();
    Get_ReagentInfo(examCode);
    if (!examUsesReagent())
        return;
    if (const auto machine = postedMachine(requestNum)) {
        listMachines({*machine});
        return showCaption();
    }
    const QStringList machines = reagentNames(examCode);
    listMachines(machines);
    offerChoice(machines.size());
}

void MachineReagentPanel::LookupReagentCode()
{
    chosenCode = codeOfReagent(state().reagent.strReagentName);
    LoadReagentItems();
}

void MachineReagentPanel::LoadReagentItems()
{
    showItems(retrieve(itemsOfOrder, request().strRefNum.trimmed(), chosenCode.trimmed()));
}

void MachineReagentPanel::SetupMachineGrid()
{
    grdMachine->setColumns({{"", 0}, {"Machine Name", 1500}});
    grdMachine->setRowCount(1);
    grdMachine->setRowCount(5);
}

void MachineReagentPanel::listMachines(const QStringList& machines)
{
    grdMachine->setRowCount(std::max(grdMachine->rowCount(), int(machines.size()) + 1));
    for (int row = 1; const QString& machine : machines)
        grdMachine->setCell(row++, 1, machine);
    machineFrame_->setVisible(!machines.isEmpty());
}

} // namespace quenmore
