/*
 * Puts two kinds of reagent panel on a bare window and checks them against the sample database. A
 * panel gets its reagents from the record that Get_ReagentInfo left or from an exam's code, fills
 * a grid with the items of the chosen reagent, and posts those items to the stock card. The tests
 * compare grid rows, message boxes and the statements that spy records, so changes to the database
 * have to come before the panel loads.
 */
#include "forms/grid/reagent_panel.h"
#include "shared/loaders.h"
#include "shared/reagents.h"
#include "shared/state.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

class Reagents : public LabTest {
protected:
    /// Runs the steps in a window that holds nothing but a panel.
    template <typename Panel>
    void withPanel(const QString& requestNum, const std::function<void(Panel&)>& steps)
    {
        state().context.strRequestNum = requestNum;
        // A failed assertion returns from withPanel alone: the steps are skipped, while the
        // calling test goes on to its later checks.
        ASSERT_TRUE(Get_PatientInformation(requestNum));
        Window form("frmTest");
        auto* panel = new Panel(form);
        form.setLayout(column(panel));
        form.resize(900, 260);
        whenShown("frmTest", [&] { steps(*panel); });
        form.showCentred();
    }

    QStringList rowsOf(const QString& name) const
    {
        const auto& grid = control<Grid>(name);
        QStringList rows;
        for (const int row : grid.itemRows()) {
            QStringList cells;
            // Column 0 is left out, so a ReagentPanel row of eight columns gives seven cells and
            // six bars, and a blank one reads "||||||".
            for (int column = 1; column < grid.columnCount(); ++column)
                cells << grid.cell(row, column);
            rows << cells.join('|');
        }
        return rows;
    }

    QStringList postings() const { return spy->sent.filter("Drug_AddStockCard"); }

    const QStringList moreThanOne{"0|Quenmore|Exam has more than one Item/Reagent!"};
};

TEST_F(Reagents, WithoutAReagentRecordThePanelStaysHiddenAndSendsNothing)
{
    withPanel<ReagentPanel>("1101", [&](ReagentPanel& panel) {
        // Reading the patient has already sent a statement, so the record is emptied to leave what
        // the panel itself sends.
        spy->sent.clear();
        panel.LoadReagents();
        setText(&control("cboReagent"), "Immunoassay analyser");
        panel.postReagents();
        EXPECT_FALSE(panel.isVisible());
        EXPECT_EQ(spy->sent, QStringList());
    });
}

TEST_F(Reagents, TheChosenReagentsItemsArePostedOnce)
{
    // Without a quantity, I101 shows blanks in columns 4 and 6 and is posted as 1 and 1. I102
    // shows 2.5 x 1.1 = 2.75 and is posted as 2.5 and 2.75.
    sql("UPDATE tbCoLabReagentItem SET Quantity = NULL WHERE ItemCode = 'I101'");
    Get_ReagentInfo("AHCV");
    Get_ReagentInfo("APTT"); // has none, and leaves the record
    withPanel<ReagentPanel>("1102", [&](ReagentPanel& panel) {
        panel.LoadReagents();
        EXPECT_EQ(takeMessages(), moreThanOne);
        EXPECT_EQ(textIn("cboReagent"), "");
        control<QComboBox>("cboReagent").setCurrentIndex(0);
        panel.LookupReagentCode();
        EXPECT_EQ(rowsOf("grdReagent"),
                  (QStringList{"I101|Reaction cuvette|piece||12||Eastwick Diagnostics",
                               "I102|Wash buffer|mL|2.5|1.1|2.75|Eastwick Diagnostics"}));
        // The second call must add nothing: the check on the postings expects one line for I101
        // and one for I102.
        panel.postReagents();
        panel.postReagents();
    });
    const QString line =
        "Inventory.dbo.Drug_AddStockCard 'CS', 'MR10', 'L1102', '%1', '3/14/2026', 'CS', 'R1102', "
        "'%2', '0', '%3', 'MT07', 'PRN', '', 'D', 'MT07', 'LAB1', 'LAB1', 'OPD', '', '', 'I', "
        "'0', '1', '', '0', '', '', '', '1', '0', '', '', ''";
    EXPECT_EQ(postings(), (QStringList{line.arg("I101", "1", "1"), line.arg("I102", "2.5", "2.75")}));

    // The items of request 1102 are posted by now, so a new panel shows the reagent's name as
    // plain text, with an empty list and no message.
    withPanel<ReagentPanel>("1102", [&](ReagentPanel& panel) {
        panel.LoadReagents();
        EXPECT_EQ(textIn("cboReagent"), "Immunoassay analyser");
        EXPECT_EQ(control<QComboBox>("cboReagent").count(), 0);
        EXPECT_TRUE(control("cboReagent").isVisible());
    });
    withPanel<MachineReagentPanel>("1102", [&](MachineReagentPanel& panel) {
        panel.LoadReagents("AHCV", "1102");
        EXPECT_EQ(rowsOf("grdMachine"), (QStringList{"Immunoassay analyser", "", "", ""}));
        EXPECT_TRUE(control("lblLabels(19)").isVisible());
        EXPECT_FALSE(control("cboReagent").isVisible());
    });
}

TEST_F(Reagents, AnExamsReagentsAndTheirItemsAreFoundByCodesInAnySpelling)
{
    // Exam codes get lower case and two trailing blanks, reagent codes lower case, and machine
    // codes a trailing blank; both items must still be found.
    sql("UPDATE tbCoLabExamReagent SET ExamCode = lower(ExamCode) || '  ', ReagentCode = lower(ReagentCode)");
    sql("UPDATE tbCoLabReagentItem SET MachineCode = MachineCode || ' '");
    Get_ReagentInfo("AHCV");
    withPanel<ReagentPanel>("1102", [&](ReagentPanel& panel) {
        panel.LoadReagents();
        EXPECT_EQ(takeMessages(), moreThanOne);
        control<QComboBox>("cboReagent").setCurrentIndex(0);
        panel.LookupReagentCode();
        EXPECT_EQ(rowsOf("grdReagent").size(), 2);
    });
}

TEST_F(Reagents, ABadQuantityFailsAndAnUnknownReagentPostsNothing)
{
    Get_ReagentInfo("HBSAG");
    withPanel<ReagentPanel>("1101", [&](ReagentPanel& panel) {
        panel.LoadReagents();
        fill("cboReagent", "Immunoassay analyser");
        panel.LookupReagentCode();
        // Column 4 holds the quantity. A text there makes postReagents fail before any row is
        // posted, as the check after the window shows.
        control<Grid>("grdReagent").setCell(1, 4, "two");
        EXPECT_THAT(failureOf([&] { panel.postReagents(); }), HasText("\"two\" is not a number"));

        fill("cboReagent", "Nobody's reagent");
        panel.LookupReagentCode();
        EXPECT_EQ(rowsOf("grdReagent"), (QStringList{"||||||", "||||||"}));
        panel.postReagents();
    });
    EXPECT_EQ(postings(), QStringList());
}

TEST_F(Reagents, TheMachineListGrowsAndItsItemsAreThoseOfTheOrder)
{
    sql("INSERT INTO TbCoLabReagents VALUES ('R21', 'Spare', 'LAB2'), ('R22', 'Last', 'LAB2')");
    // Links CBC to every reagent, passing over pairs that exist already. That makes five names,
    // one more than the four rows the grid has for a single reagent.
    sql("INSERT OR IGNORE INTO tbCoLabExamReagent SELECT 'CBC', ReagentCode, 1 FROM TbCoLabReagents");
    withPanel<MachineReagentPanel>("1002", [&](MachineReagentPanel& panel) {
        panel.LoadReagents("APTT", "1002");
        EXPECT_FALSE(panel.isVisible());

        panel.LoadReagents("CBC", "1002");
        EXPECT_EQ(takeMessages(), moreThanOne);
        EXPECT_EQ(rowsOf("grdMachine").join('|'),
                  "Immunoassay analyser|Manual ELISA|Hematology analyser|Spare|Last");
        // No row has been chosen, so the lookup takes the first machine, R10, and sends it with
        // the order's number, R1002.
        panel.LookupReagentCode();
        EXPECT_EQ(spy->sent.last(), "LABORATORY..Lab_Inv_RetrieveReagent_PerExam '4', 'R1002', '', 'R10'");
        EXPECT_EQ(rowsOf("grdReagent").last(), "I102|Wash buffer|mL|2.5|1.1|2.75|R10|0.5");
        takePicture("machine-reagent-panel");
    });
}

} // namespace
} // namespace quenmore
