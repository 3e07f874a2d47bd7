/*
 * Tests the windows frmPapsmear and frmThyroid, which are reached through the chooser frmBethesda
 * and save into the same table, tbLabResultCytology. Findings are stored as lists joined by bars,
 * where the position tells which box or option is meant, so the tests set controls, save, and
 * compare lists or printed words. The chooser's keys have to be set up before the window is
 * opened, which openAs() does for the Cytology tests. Several tests save first and then pad,
 * damage or replace the stored row to see how it is read back.
 */
#include "shared/state.h"
#include "support/every_window.h"

#include <QApplication>

namespace quenmore {
namespace {

const QString viewerTitle = "Department of Laboratory Medicine";
const QStringList replaceIt{"308|Quenmore|This request already has a saved result. Replace it?"};

/// Has the chooser take these keys, and expects it to close with the window that they open.
auto choosing(const QString& keys)
{
    // The keys are copied into both lambdas because they run after choosing() has returned. The
    // test is held by reference, so it must outlive the chooser, as it does when the chooser opens
    // during that test.
    return [keys](LabTest& test) {
        test.whenShown("frmBethesda", [&test, keys] {
            test.takePicture("frmBethesda");
            test.press(keys);
            EXPECT_FALSE(test.isOpen());
        });
    };
}

// Shows how controls map to positions. Boxes 0 and 3 of chkSpecimen give '1|0|0|1'. In the second
// list optCondition fills positions 0 to 2 and chkRejected follows, so optCondition(2) and
// chkRejected(2) set positions 2 and 5. A text has a position of its own, as Cracked slide has at
// 9, and keeps it when empty. The non-epithelial text has no list: it is added to the remarks on a
// new line behind a fixed label.
const SampleEntry papSmear{
    .request = "4003",
    .window = "frmPapsmear",
    .viewerTitle = viewerTitle,
    .typed = {{"txtCytology", "C26-77"},
              {"txtLMP", "Feb '26"},
              {"dtSubmitted", "03/12/2026"},
              {"dtSubmittedTime", "08:15 AM"},
              {"dtLRADate", "03/13/2026"},
              {"dtLRATime", "09:30 AM"},
              {"chkSpecimen(0)", "1"},
              {"chkSpecimen(3)", "1"},
              {"optCondition(2)", "1"},
              {"chkRejected(2)", "1"},
              {"txtSAOthers", "Cracked slide"},
              {"txtSAUnsatisfactory", "Lubricant"},
              {"optGeneral(0)", "1"},
              {"chkGCNegative(1)", "1"},
              {"optConsistent(1)", "1"},
              {"chkGCNonNeo(2)", "1"},
              {"optSA(1)", "1"},
              {"chkSquamous(2)", "1"},
              {"optHighgrade(1)", "1"},
              {"optAtypical(0)", "1"},
              {"optAdenocarcinoma(2)", "1"},
              {"txtGlandularOthers", "Small cell"},
              {"txtNonEpithelial", "Sarcoma"},
              {"optHormonal(1)", "1"},
              {"txtMaturationIndex", "0/40/60"},
              {"txtRemarks", "Colposcopy advised."}},
    .statements = {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '4003', '', 'MT07', '3/12/2026 8:15:00 AM', "
                   "'3/13/2026 9:30:00 AM', 'C26-77', NULL",
                   "Laboratory..Lab_Save_Papsmear 0, '4003', 'C26-77', 'Feb '26', '1|0|0|1', "
                   "'0|0|1|0|0|1|0|0|0|Cracked slide|0|0|0|0|0|0|0|Lubricant|', "
                   "'1|0|1|0|0|0|0|0|0|0|1|0|0|0|0|1|0|0', '0|0|1|0|0|0|1|0|1|0|0', "
                   "'0|1|0|0|0|0|0|0|1|0|0|Small cell', '0|1|0|0/40/60', '03/14/2026 02:05 PM', "
                   "'Colposcopy advised.\r\nNon-Epithelial Malignant Neoplasm : Sarcoma', 'P02', 'D03', "
                   "'Dr. Helen Quiambao', 'R01', '03/12/2026 08:15 AM', '03/13/2026 09:30 AM'",
                   "laboratory..LAB_Save_VerifyResults '4003', 'MT07'"},
    .printed = {"Cytology No. C26-77", "Submitted 03/12/2026 08:15 AM", "Feb '26", "Poor fixation",
                "Others: Cracked slide", "Others: Lubricant",
                "Negative for intraepithelial lesion or malignancy", "Candida", "Moderate inflammation",
                "Atrophy", "(ASC-H)", "Severe dysplasia", "Atypical endocervical cells", "Extrauterine",
                "Small cell", "Incompatible with age", "Maturation index: 0/40/60", "Colposcopy advised.",
                "Sarcoma"},
    .onTheWay = choosing("Alt+U")};

// The same procedure saves this format, with NULL for the pap smear's lists and the thyroid lists
// at the end. The bar in Left|right is kept because that text comes last in its list, where it
// can't move a finding. In the chooser this format is one Down below the pap smear. The dates are
// not typed, so the day in the statements is the one the window starts with.
const SampleEntry thyroidAspirate{
    .request = "4004",
    .window = "frmThyroid",
    .viewerTitle = viewerTitle,
    .typed = {{"txtCytology", "T26-9"},
              {"dtSubmittedTime", "08:15 AM"},
              {"dtLRATime", "09:30 AM"},
              {"chkUnsatisfactory(2)", "1"},
              {"chkBenign(0)", "1"},
              {"chkBenign(3)", "1"},
              {"chkAtypia", "1"},
              {"chkFollicular(1)", "1"},
              {"chkSuspicious(5)", "1"},
              {"txtSuspicious", "Left|right"},
              {"chkMalignant(0)", "1"},
              {"chkMalignant(3)", "1"},
              {"txtMalignant", "Insular"},
              {"TComments", "Nuclear grooves."},
              {"txtNonEpithelial", "Sarcoma"}},
    .statements = {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '4004', '', 'MT07', '3/14/2026 8:15:00 AM', "
                   "'3/14/2026 9:30:00 AM', 'T26-9', NULL",
                   "Laboratory..Lab_Save_Papsmear 0, '4004', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
                   "'03/14/2026 02:05 PM', NULL, 'P02', 'D01', 'Dr. Imelda Farrow', 'R01', "
                   "'03/14/2026 08:15 AM', '03/14/2026 09:30 AM', '0|0|1|0|0|0|0|0|0|0', '1|0|0|1|0|0', '1', "
                   "'0|1', '0|0|0|0|0|1|Left|right', '1|0|0|1|0|0|0|0|0|0|Insular', "
                   "'Nuclear grooves.\r\nNon-Epithelial Malignant Neoplasm : Sarcoma'",
                   "laboratory..LAB_Save_VerifyResults '4004', 'MT07'"},
    .printed = {"Cytology No. T26-9", "Cyst fluid only", "Benign", "Riedel's", "Atypia", "Hurthle",
                "Left|right", "Medullary Thyroid Carcinoma", "Insular", "Nuclear grooves.", "Sarcoma"},
    .reopens = false,
    .onTheWay = choosing("Down Alt+U")};

INSTANTIATE_TEST_SUITE_P(Cytology, EveryWindow, testing::Values(papSmear, thyroidAspirate));

class Cytology : public LabTest {
protected:
    // Opens request 4003 for either format, not the entry's own request, so that both windows can
    // meet the same saved row. The chooser comes up on the way, hence its keys are set first.
    void openAs(const SampleEntry& format, Steps steps)
    {
        format.onTheWay(*this);
        open("4003", format.window, std::move(steps));
    }

    // Leaves a saved row in which nothing was chosen or typed, as a start for tests that alter it
    // or save over it.
    void savePapSmear()
    {
        openAs(papSmear, [&] { press("Alt+V"); });
    }
};

/// Gives each list back as a `char(n)` column does: padded with blanks to the column's width.
void padListsAsTheServerDoes(const SampleDatabase& database)
{
    // Collects one assignment per list. A NULL is kept as NULL, since printf would turn it into 80
    // blanks and the format not in use would seem to have lists. arg() fills in each %1 and leaves
    // %-80s alone.
    QStringList padded;
    for (const char* list : {"Specimen", "SpAdequacy", "Generalcategory", "Squamous", "Glandular", "Vaginal",
                             "ThyroidUnsatisfactory", "ThyroidBenign", "ThyroidAtypia", "ThyroidFollicular",
                             "ThyroidSuspicious", "ThyroidMalignant"})
        padded << QString("%1 = iif(%1 IS NULL, NULL, printf('%-80s', %1))").arg(list);
    database.sql(
        "CREATE TRIGGER padded AFTER INSERT ON tbLabResultCytology BEGIN UPDATE tbLabResultCytology SET " +
        padded.join(", ") + " WHERE RequestNum = new.RequestNum; END");
}

TEST_F(Cytology, ListsPaddedByTheServerKeepTheirLastFindings)
{
    // Must come before the first save, because the trigger acts on rows as they are inserted.
    padListsAsTheServerDoes(*this);
    const auto storedLists = [&] {
        return sql(
            "SELECT Specimen, Vaginal, ThyroidBenign, ThyroidAtypia, ThyroidFollicular, ThyroidMalignant "
            "FROM tbLabResultCytology");
    };

    openAs(papSmear, [&] {
        fill("txtCytology", "C26-78");
        for (const char* name : {"chkSpecimen(0)", "chkSpecimen(3)", "optHormonal(1)"})
            fill(name, "1");
        fill("txtMaturationIndex", "0/40/60");
        printWhenShown(viewerTitle);
        press("Alt+S");
    });
    for (const char* word :
         {"Specimen type", "Cervical", "Endometrial", "Incompatible with age", "Maturation index: 0/40/60"})
        EXPECT_THAT(printed, HasText(word));
    // The line break limits the match to a line that ends in Vaginal, so the word may still stand
    // elsewhere in the print.
    for (const char* word : {"Vaginal\n", "adequacy", "categorization", "abnormalities"})
        EXPECT_THAT(printed, testing::Not(HasText(word)));

    const QStringList stored = storedLists();
    openAs(papSmear, [&] {
        // Padding alone must not make a list count as damaged.
        EXPECT_EQ(takeMessages(), QStringList());
        for (const char* name : {"chkSpecimen(0)", "chkSpecimen(3)", "optHormonal(1)"})
            EXPECT_EQ(textIn(name), "1") << name;
        EXPECT_EQ(textIn("txtMaturationIndex"), "0/40/60");
        press("Alt+V");
    });
    // The quotes are part of the check: with the closing one right after the last value, no
    // padding can have been sent back.
    EXPECT_THAT(spy->lastSave().first(), HasText("'1|0|0|1'"));
    EXPECT_THAT(spy->lastSave().first(), HasText("'0|1|0|0/40/60'"));
    EXPECT_EQ(storedLists(), stored);

    sql("DELETE FROM tbLabLogbook");
    openAs(thyroidAspirate, [&] {
        // Box 5 of chkBenign, box 1 of chkFollicular and the single chkAtypia are the last values
        // of their lists, directly before the padding, so a 1 followed by blanks must still be
        // read as a 1.
        for (const char* name : {"chkBenign(0)", "chkBenign(5)", "chkAtypia", "chkFollicular(0)",
                                 "chkFollicular(1)", "chkMalignant(0)", "chkMalignant(9)"})
            fill(name, "1");
        fill("txtMalignant", "Insular");
        printWhenShown(viewerTitle);
        press("Alt+S");
    });
    for (const char* word : {"Benign", "granulomatous", "Atypia of Undetermined", "Follicular Neoplasm",
                             "Hurthle", "Other malignancy: Insular"})
        EXPECT_THAT(printed, HasText(word));
    for (const char* word : {"Unsatisfactory", "Suspicious for"})
        EXPECT_THAT(printed, testing::Not(HasText(word)));
}

TEST_F(Cytology, ChooserAlsoLeadsToHistopathology)
{
    // Histopathology is the third choice, two steps down. Tab and Return confirm it here in place
    // of Alt+U.
    choosing("Down Down Tab Return")(*this);
    open("4003", "frmHistopath", [] {});
    EXPECT_EQ(request().strValueType, "H");
}

TEST_F(Cytology, FindingsCanBeTakenBackAndNoTextShiftsThem)
{
    sql("UPDATE tbLabMaster SET RequestDate = '2026-03-10 07:45:00'");
    openAs(papSmear, [&] {
        // Takes the date from one pair of fields and the time from the other, so one comparison
        // covers both pairs.
        EXPECT_EQ(textIn("dtSubmitted") + ' ' + textIn("dtLRATime"), "03/10/2026 07:45 AM");
        fill("chkUnsatisfactory(0)", "0");
        EXPECT_EQ(walk("Return", 1).last(), "chkUnsatisfactory(0)");
        press("Space Return");
        EXPECT_EQ(focus(), "optGeneral(0)");

        // The later choices undo earlier ones. optGeneral(2) clears chkGCNegative(0), so the
        // general list ends up with a single 1, and unticking chkSquamous(2) also clears
        // optHighgrade(1) under it.
        for (const char* name :
             {"chkGCNegative(0)", "optGeneral(2)", "optSA(0)", "chkSquamous(2)", "optHighgrade(1)"})
            fill(name, "1");
        fill("chkSquamous(2)", "0");
        fill("txtSAOthers", "gone with the next choice");
        fill("optCondition(0)", "1");
        EXPECT_EQ(textIn("chkUnsatisfactory(0)"), "1");

        // This text is followed by another bar in its list, so a bar inside it would shift what
        // comes after. Typed or pasted, each one becomes a slash: a|b and |c are saved as a/b/c.
        fill("txtSAUnsatisfactory", "a|b");
        paste("|c");
        press("Alt+V");
    });
    // Columns are joined by bars just as the lists are, so the blank columns between them show
    // where one list ends. The empty tenth value is txtSAOthers, cleared by optCondition(0).
    EXPECT_EQ(sql("SELECT SpAdequacy, ' ', Generalcategory, ' ', Squamous FROM tbLabResultCytology"),
              QStringList{"1|0|0|0|0|0|0|0|0||0|0|0|0|0|0|0|a/b/c|| |0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1|0| |"
                          "0|1|0|0|0|0|0|0|0|0|0"});
}

TEST_F(Cytology, RequestDateGivenAsTheServersTextIsRead)
{
    // One text has two blanks before the hour, the other has seven decimals and an offset. Both
    // must give 07:45 AM, so the offset does not change the time.
    for (const char* requested : {"Mar 10 2026  7:45AM", "2026-03-10 07:45:00.0000000 +08:00"}) {
        sql(QString("UPDATE tbLabMaster SET RequestDate = '%1'").arg(requested));
        openAs(papSmear, [&] {
            EXPECT_EQ(textIn("dtSubmitted") + ' ' + textIn("dtLRATime"), "03/10/2026 07:45 AM") << requested;
        });
    }
}

TEST_F(Cytology, DamagedListsShowWhatCanBeReadAndSaySoOnce)
{
    savePapSmear();
    // Two lists are altered but one message is expected. On saving, the unreadable x becomes 0 and
    // the absent fourth value is filled with 0, which turns 1|x|1 into 1|0|1|0.
    sql("UPDATE tbLabResultCytology SET Specimen = '1|x|1', Vaginal = NULL");
    openAs(papSmear, [&] {
        EXPECT_THAT(takeMessages(), testing::ElementsAre(HasText("saved findings are incomplete")));
        press("Alt+V");
    });
    EXPECT_THAT(spy->lastSave().first(), HasText("'1|0|1|0'"));
}

TEST_F(Cytology, ResultThatIsNotShownIsOnlyReplacedWithConsent)
{
    savePapSmear();
    // The order matters: the thyroid format replaces the saved pap smear, and the pap smear then
    // replaces the thyroid result, so each pass opens the format that is not the saved one.
    for (const SampleEntry* format : {&thyroidAspirate, &papSmear}) {
        const QStringList before = wholeContent();
        openAs(*format, [&] {
            press("Alt+V");
            EXPECT_EQ(takeMessages(), replaceIt);
            EXPECT_EQ(wholeContent(), before);
            // The first Alt+V had no consent and must have written nothing. With Yes the same key
            // saves, and the procedure's first argument is 1 instead of the 0 of a new result.
            answers = {QMessageBox::Yes};
            press("Alt+V");
            EXPECT_EQ(takeMessages(), replaceIt);
        });
        EXPECT_THAT(spy->lastSave().first(), HasText("Lab_Save_Papsmear 1,"));
    }
}

TEST_F(Cytology, NothingChosenPrintsNoFinding)
{
    for (const SampleEntry* format : {&thyroidAspirate, &papSmear}) {
        sql("DELETE FROM tbLabLogbook");
        openAs(*format, [&] {
            printWhenShown(viewerTitle);
            press("Alt+S");
        });
        // The word without its first letter matches both Malignant and malignancy. The bar would
        // show up if a raw list were printed.
        for (const char* word :
             {"|", "alignan", "Benign", "adequacy", "categorization", "abnormalities", "Vaginal"})
            EXPECT_THAT(printed, testing::Not(HasText(word)));
    }
}

} // namespace
} // namespace quenmore
