/*
 * Checks the microscopy result windows from typing to printing. Six samples, each with the texts
 * to type, the statements a first save should send and the words the report should show, are
 * handed to the EveryWindow suite. The Microscopy tests then cover what differs between windows:
 * required fields, the way Enter and Tab lead through the fields, prefilled findings, and when a
 * patient enters the queue. Windows are opened by request number, except frmSemenAnalysis, which
 * is opened directly after its state has been loaded.
 */
#include "forms/microscopy/frmSemenAnalysis.h"
#include "shared/loaders.h"
#include "shared/settings.h"
#include "support/every_window.h"

#include <QComboBox>
#include <QRegularExpression>

namespace quenmore {
namespace {

using Entries = std::vector<SampleEntry::Typed>;

/// A text for each element of an array in turn, then the other entries.
Entries entries(const QString& array, const QStringList& texts, const Entries& others)
{
    // The number of entries so far is the index of the next element, so the array's texts have to
    // go in before the others: the second text of xCbo goes to xCbo(1).
    Entries all;
    for (const QString& text : texts)
        all.push_back({elementName(array, int(all.size())), text});
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

// What the logbook receives when neither a time nor a sample number is typed: the test's clock
// twice, then an empty number. It stands above the samples because constants at namespace level
// are initialised in the order in which they are written, and the samples are built from it.
const QString logbookAtTheClock = "'3/14/2026 2:05:00 PM', '3/14/2026 2:05:00 PM', ''";

// Lists the statements in the order they are expected. Without a summary there are three: logbook,
// exam, verification. With one there are five, as the old summary is deleted before the logbook
// entry and the new one is saved between exam and verification. Texts are joined in as they are,
// so the caller supplies finished arguments.
QStringList firstSave(const QString& request, const QString& logbook, const QString& exam,
                      const QString& summary = {})
{
    QStringList statements{
        "Laboratory..Lab_ResultEntryDLL_SaveToLogbook '" + request + "', '', 'MT07', " + logbook, exam};
    if (!summary.isEmpty()) {
        statements.prepend("Lab_DeleteDump_ResultSummary '" + request + "'");
        statements << "Lab_SaveDump_ResultSummary '" + request + "', '" + summary + "'";
    }
    return statements << "laboratory..LAB_Save_VerifyResults '" + request + "', 'MT07'";
}

void openSemenAnalysis(LabTest&)
{
    // Request 3005 opens frmSpermCount when it goes through the usual entry, so this function does
    // the preparation itself: request number, settings, heading and patient have to be in place
    // before enterResult. The unused parameter gives it the shape that openWindow takes.
    state().context.strRequestNum = "3005";
    state().logOn = readSettings();
    loadHospitalHeading();
    Get_PatientInformation("3005");
    frmSemenAnalysis().enterResult(0, 0);
}

// The same typed time is expected in two forms: 08:10 AM becomes '3/14/2026 8:10:00 AM' in the
// logbook and '03/14/2026 08:10 AM' in the exam's statement, where the finishing time comes last.
// The summary has an order of its own, with rtfResult(0) between Albumin, xCbo(5), and WBC,
// xCbo(6). The report pairs fields across two columns, so Color, xCbo(0), shares a line with
// Reaction, xCbo(2). Members are named in the order of their declaration, which C++ demands.
const SampleEntry urinalysis{
    .request = "3001",
    .window = "frmUrinalysis",
    .typed = entries("xCbo",
                     {"Amber", "Hazy", "6.5", "1.020", "Trace", "2+", "5-10", "1", "0-2", "Few", "Many",
                      "Rare", "None", "Moderate"},
                     {{"txtAccNum", "U-17"},
                      {"dtSubmittedTime", "08:10 AM"},
                      {"dtLRATime", "08:20 AM"},
                      {"dtFinishedTime", "09:30 AM"},
                      {"txtMethod", "Dipstick"},
                      {"rtfResult(0)", "Ketones <5"},
                      {"rtfResult(1)", "Uric acid"},
                      {"rtfResult(2)", "Hyaline\r\nGranular"},
                      {"rtfComments", "Midstream"}}),
    .statements = firstSave(
        "3001", "'3/14/2026 8:10:00 AM', '3/14/2026 8:20:00 AM', 'U-17'",
        "Laboratory..Lab_Save_Urinalysis 0, '3001', '03/14/2026 08:10 AM', '03/14/2026 08:20 AM', 'U-17', "
        "'Amber', 'Hazy', '6.5', '1.020', 'Trace', '2+', '5-10', '1', '0-2', 'Few', 'Many', 'Rare', 'None', "
        "'Moderate', 'Ketones <5', 'Uric acid', 'Hyaline\r\nGranular', 'Midstream', 'Dipstick', "
        "'03/14/2026 09:30 AM'",
        "Color=Amber; Transparency=Hazy; Reaction=6.5; Spec. Gravity=1.020; Sugar=Trace; Albumin=2+; "
        "Others: Ketones <5; WBC=5-10; RBC=1; Epithelial Cells=0-2; Mucus Threads=Few; Bacteria=Many; "
        "Amorphous Urates=Rare; Amorphous Phosphates=None; Yeast Cells=Moderate; Crystals: Uric acid; "
        "Casts: Hyaline\r\nGranular;Remarks: Midstream;"),
    .printed = {"Sample No. U-17", "Method Dipstick", "Color Amber Reaction 6.5",
                "Transparency Hazy Specific Gravity 1.020", "Sugar Trace Albumin 2+", "Others Ketones <5",
                "WBC 5-10 Bacteria Many", "RBC 1 Amorphous Urates Rare",
                "Epithelial Cells 0-2 Amorphous Phosphates None", "Mucus Threads Few Yeast Cells Moderate",
                "Crystals Uric acid", "Casts Hyaline", "Granular", "Midstream"}};

// The consistency is the last element, xCbo(10), and is saved after the remarks, although it is
// printed on the second line of findings. No times are typed, so the clock fills the logbook and
// the finishing time as well.
const SampleEntry fecalysis{
    .request = "3002",
    .window = "frmFecalysis",
    .typed = entries("xCbo",
                     {"Green", "Streaks", "Trace", "Few", "Positive", "Negative", "Ascaris", "Hookworm",
                      "Trichuris", "E. coli cyst", "Soft"},
                     {{"txtMethod", "Direct smear"}, {"rtfComments", "Repeat in a week"}}),
    .statements = firstSave(
        "3002", logbookAtTheClock,
        "Laboratory..Lab_Save_Fecalysis 0, '3002', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', 'Green', "
        "'Streaks', 'Trace', 'Few', 'Positive', 'Negative', 'Ascaris', 'Hookworm', 'Trichuris', "
        "'E. coli cyst', 'Repeat in a week', 'Soft', 'Direct smear', '03/14/2026 02:05 PM'",
        "Color=Green; Blood: Gross=Streaks; Urobilin=Trace; Mucus=Few; Occult Blood=Positive; "
        "Bilirubin=Negative; Ova or Parasites: a)=Ascaris; b)=Hookworm; c)=Trichuris; Amoeba=E. coli cyst; "
        "Consistency=Soft; Remarks: Repeat in a week"),
    .printed = {"Method Direct smear", "Color Green Mucus Few", "Consistency Soft Occult Blood Positive",
                "Blood: Gross Streaks Bilirubin Negative", "Urobilin Trace", "a) Ascaris", "b) Hookworm",
                "c) Trichuris", "Amoeba E. coli cyst", "Repeat in a week"}};

// This window has a single rtfResult without an index, so it stands among the other entries. Its
// viewer has a title of its own, which is why viewerTitle is given here and not in the other
// samples.
const SampleEntry stool{
    .request = "3003",
    .window = "frmStool",
    .viewerTitle = "Stool Analysis Result",
    .typed = entries("xCbo", {"Black", "Watery", "Positive", "6.5"},
                     {{"txtAccNum", "S-4"},
                      {"dtSubmittedTime", "08:10 AM"},
                      {"dtLRATime", "08:20 AM"},
                      {"dtFinishedTime", "09:30 AM"},
                      {"txtMethod", "Guaiac"},
                      {"rtfResult", "No ova seen"},
                      {"rtfComments", "Patient's second sample"}}),
    .statements = firstSave(
        "3003", "'3/14/2026 8:10:00 AM', '3/14/2026 8:20:00 AM', 'S-4'",
        "Laboratory..Lab_Save_StoolExam 0, '3003', '03/14/2026 08:10 AM', '03/14/2026 08:20 AM', 'S-4', "
        "'Black', 'Watery', 'Positive', '6.5', 'No ova seen', 'Patient's second sample', 'Guaiac', "
        "'03/14/2026 09:30 AM'",
        "Color=Black; Consistency=Watery; Occult Blood=Positive; Stool pH=6.5; Result: No ova seen; "
        "Comments: Patient's second sample;"),
    .printed = {"Method Guaiac", "Color Black Occult Blood Positive", "Consistency Watery Stool pH 6.5",
                "No ova seen", "Patient's second sample"}};

// The 22 texts fill xCbo(0) to xCbo(21). The last, "No growth", has no argument of its own: it is
// added to the remarks on a new line, as "Culture/Sensitivity: No growth". The call of firstSave
// leaves the summary out, so neither of the two summary statements is expected.
const SampleEntry bodyFluid{
    .request = "3004",
    .window = "frmBodyFluid",
    .typed = entries("xCbo", {"Straw",       "Hazy",       "3 mL",      "7.4",      "1.010",  "None",
                              "Present",     "Fair",       "Low",       "850 /uL",  "Mixed",  "40 /uL",
                              "Photometric", "4.1 mmol/L", "28 g/L",    "190 U/L",  "Benign", "To follow",
                              "No cocci",    "Negative",   "No hyphae", "No growth"},
                     {{"txtMethod", "Counting chamber"},
                      {"txtDC", "Neutrophils 60"},
                      {"txtRBC(0)", "85"},
                      {"txtRBC(1)", "15"},
                      {"txtRemarks", "Left knee"}}),
    .statements = firstSave(
        "3004", logbookAtTheClock,
        "Laboratory..Lab_Save_BodyFluids 0, '3004', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', 'Straw', "
        "'Hazy', '3 mL', '7.4', '1.010', 'None', 'Present', 'Fair', 'Low', '850 /uL', 'Mixed', '40 /uL', "
        "'Photometric', '4.1 mmol/L', '28 g/L', '190 U/L', 'Benign', 'To follow', 'No cocci', 'Negative', "
        "'No hyphae', 'Neutrophils 60', '85', '15', 'Left knee\r\nCulture/Sensitivity: No growth', "
        "'Counting chamber', '03/14/2026 02:05 PM'"),
    .printed = {"Method Counting chamber", "Color Straw Fibrin Clot Formation Present",
                "Transparency Hazy Mucin Clot Test Fair", "Volume 3 mL Viscosity Low",
                "pH 7.4 WBC Count 850 /uL", "Specific Gravity 1.010 RBC Count 40 /uL",
                "(for CSF) None RBC, Not Crenated 85 %", "Differential Count Mixed RBC, Crenated 15 %",
                "Neutrophils 60", "Method Photometric LDH 190 U/L", "Glucose 4.1 mmol/L Cytology Benign",
                "Total Protein 28 g/L Cell Block To follow", "Gram's Stain No cocci",
                "AFB Negative KOH Staining No hyphae", "Left knee\nCulture/Sensitivity: No growth"}};

// Twelve texts go to txtResult(0) to txtResult(11). The percent signs are typed here, and the
// report repeats them as they are.
const SampleEntry spermCount{
    .request = "3005",
    .window = "frmSpermCount",
    .typed =
        entries("txtResult",
                {"Gray", "Musty", "Normal", "3 mL", "60%", "48 M/mL", "70%", "12%", "2%", "3%", "4%", "9%"},
                {{"txtMethod", "Manual"}, {"rtfComments", "Complete sample"}}),
    .statements = firstSave(
        "3005", logbookAtTheClock,
        "Laboratory..Lab_Save_SpermCount 0, '3005', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', 'Gray', "
        "'Musty', 'Normal', '3 mL', '60%', '48 M/mL', '70%', '12%', '2%', '3%', '4%', '9%', "
        "'Complete sample', 'Manual', '03/14/2026 02:05 PM'",
        "Color=Gray; Odor=Musty; Viscosity=Normal; Volume=3 mL; Motility=60%; Total Cell Count=48 M/mL; "
        "Normal Cells=70%; Dead Cells=12%; Double Head=2%; Pin Head=3%; Long Tailed=4%; Amorphous Forms=9%; "
        "Remarks: Complete sample; "),
    .printed = {"Method Manual", "Color Gray Volume 3 mL", "Odor Musty Motility 60%",
                "Viscosity Normal Total Cell Count 48 M/mL", "Normal Cells 70% Pin Head 3%",
                "Dead Cells 12% Long Tailed 4%", "Double Head 2% Amorphous Forms 9%", "Complete sample"}};

// Shares request 3005 with the sperm count, hence openWindow. The submitted time is typed but the
// LRA time is not, so the logbook gets 8:10 from the entry and 2:05 PM from the clock. The
// percentages are typed as bare numbers: "65" is printed as "65 %". The line "> 20 million/ml"
// belongs to the report and is not typed.
const SampleEntry semenAnalysis{
    .request = "3005",
    .window = "frmSemenAnalysis",
    .typed = entries("txtResult",
                     {"Gray", "3 mL", "7.8", "Normal", "25 min", "65", "35", "III", "80", "20", "48 M/mL"},
                     {{"dtSubmittedTime", "08:10 AM"},
                      {"dtFinishedTime", "09:30 AM"},
                      {"txtMethod", "Manual"},
                      {"txtAbnormal", "Coiled tails"},
                      {"rtfComments", "Complete sample"}}),
    .statements = firstSave(
        "3005", "'3/14/2026 8:10:00 AM', '3/14/2026 2:05:00 PM', ''",
        "Laboratory..Lab_Save_SemenAnalysis 0, '3005', '03/14/2026 08:10 AM', '03/14/2026 02:05 PM', '', "
        "'Gray', '3 mL', '7.8', 'Normal', '25 min', '65', '35', 'III', '80', '20', '48 M/mL', 'Coiled tails', "
        "'Complete sample', 'Manual', '03/14/2026 09:30 AM'"),
    .printed = {"Method Manual", "Color Gray Viscosity Normal", "Volume 3 mL Liquefaction Time 25 min",
                "pH 7.8", "Liquefaction 65 % Normal Forms 80 %", "Non-motile 35 % Abnormal Forms 20 %",
                "Grade III", "Coiled tails", "Sperm Count 48 M/mL", "> 20 million/ml", "Complete sample"},
    .openWindow = openSemenAnalysis};

// GoogleTest runs every test of EveryWindow once for each sample named here, so a new sample has
// no effect until it is added to this list.
INSTANTIATE_TEST_SUITE_P(Microscopy, EveryWindow,
                         testing::Values(urinalysis, fecalysis, stool, bodyFluid, spermCount, semenAnalysis));

class Microscopy : public LabTest {
protected:
    /// Where the focus goes, with the arrays' names left out: "txtMethod 0 1 rtfComments".
    QString path(const QString& key, int times)
    {
        // The walk starts with the field that has the focus, so ten presses give eleven names. The
        // pattern shortens "xCbo(10)" to "10" but leaves "rtfResult(0)" and "txtRBC(1)" whole,
        // which keeps fields outside the main array recognisable.
        return walk(key, times)
            .join(' ')
            .replace(QRegularExpression(R"((?:xCbo|txtResult)\((\d+)\))"), "\\1");
    }

    QString listedFindings(int count) const
    {
        // Blank findings keep their place between the bars, so eleven blank boxes give ten bars
        // and nothing else.
        QStringList texts;
        for (int index = 0; index < count; ++index)
            texts << textIn(elementName("xCbo", index));
        return texts.join('|');
    }

    const QStringList noSampleNumber{"64|Incomplete Data|You have to fill-in the SAMPLE NUMBER first."};
    const QStringList noSubmittedTime{"64|Message|Please input the sample submitted time."};
};

TEST_F(Microscopy, UrinalysisAsksForNumberAndTimesThenEnterCrossesToTheSecondPage)
{
    open("3001", "frmUrinalysis", [&] {
        press("Return");
        EXPECT_EQ(takeMessages(), noSampleNumber);
        // The apostrophe is turned into a grave accent as it is typed. The Enters then run into
        // the missing submitted time, and the next text typed goes into that field.
        type("U'1\n\n");
        EXPECT_EQ(textIn("txtAccNum"), "U`1");
        EXPECT_EQ(takeMessages(), noSubmittedTime);
        type("0810A\n");
        press("Tab Return"); // the LRA date does not take Enter
        EXPECT_EQ(takeMessages(), QStringList{"64|Message|Please input the time Recorded in LRA Logbook."});
        type("0820A");
        EXPECT_EQ(path("Return", 10),
                  "dtLRATime dtFinishedDate dtFinishedTime txtMethod 0 1 2 3 4 5 rtfResult(0)");
        // Tab leaves rtfResult(0) for xCbo(6), where the next walk begins.
        press("Tab");
        EXPECT_EQ(path("Return", 8), "6 7 8 9 10 11 12 13 rtfResult(1)");
        // A field on a hidden page would not be visible, so this shows that the page was turned
        // along with the focus.
        EXPECT_TRUE(control("rtfResult(1)").isVisible());
    });
}

TEST_F(Microscopy, UrinalysisPostsThePatientOnlyOnceSaved)
{
    open("3001", "frmUrinalysis", [&] {
        type("U-1");
        // Makes the saving of the summary fail, which comes after the exam's statement and before
        // the verification. The first Alt+S must therefore show one message and leave the queue
        // empty; the second, with the failure lifted, puts the patient in.
        spy->failText = "Lab_SaveDump";
        press("Alt+S");
        EXPECT_EQ(takeMessages().size(), 1);
        EXPECT_EQ(sql("SELECT * FROM tbPatientQueue"), QStringList());
        spy->failText.clear();
        press("Alt+S");
    });
    EXPECT_EQ(sql("SELECT Code, IDNum FROM tbPatientQueue"), QStringList{"W|V3001"});
}

TEST_F(Microscopy, PatientsNumbersAndListNamesAreReadAsTheServerReadsThem)
{
    // The server pads the patient's number, and spells the visit, the order and the lists' names in another
    // case. Another pending request of the same visit and order keeps the patient out of the queue.
    sql("UPDATE tbLabMaster SET HospNum = '100713  ' WHERE RequestNum = '3001'");
    // Request 3011 belongs to the same visit and order as 3001, spelled in lower case and with
    // trailing blanks for the visit.
    sql("INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate) "
        "VALUES ('3011', '100713', 'v3001  ', 'r3001', 'FBS', 'A', '2026-03-14 08:00:00')");
    // Lists of even categories get lower-case names, the odd ones two trailing blanks. The boxes
    // xCbo(0) and xCbo(1) read categories 0 and 1, so checking these two covers both spellings.
    sql("UPDATE tbCoLabValueList SET List = iif(Category % 2 = 0, lower(List), List || '  ')");
    open("3001", "frmUrinalysis", [&] {
        for (const QString box : {"xCbo(0)", "xCbo(1)"})
            EXPECT_GT(control<QComboBox>(box).count(), 1) << box.toStdString();
        type("U-1");
        press("Alt+S");
    });
    // Request 3001 itself is saved. The queue stays empty because 3011 is still pending.
    EXPECT_EQ(sql("SELECT RequestStatus FROM tbLabMaster WHERE RequestNum = '3001'"), QStringList{"S"});
    EXPECT_EQ(sql("SELECT * FROM tbPatientQueue"), QStringList());

    sql("UPDATE tbLabMaster SET RequestStatus = 'S' WHERE RequestNum = '3011'");
    // With 3011 finished, saving 3001 once more brings the patient into the queue, under the
    // number with its padding kept.
    open("3001", "frmUrinalysis", [&] { press("Alt+S"); });
    EXPECT_EQ(sql("SELECT Code, IDNum, HospNum FROM tbPatientQueue"), QStringList{"W|V3001|100713  "});
}

TEST_F(Microscopy, FecalysisStartsFilledOnlyForExam106AndASavedBlankStaysBlank)
{
    open("3002", "frmFecalysis", [&] {
        EXPECT_EQ(listedFindings(11), "||||||||||");
        // Enter visits the consistency, xCbo(10), straight after the colour, so the order on the
        // window differs from that of the indexes.
        EXPECT_EQ(path("Return", 12), "txtMethod 0 10 1 2 3 4 5 6 7 8 9 rtfComments");
        // Eight Tabs close the circle from the remarks through the buttons, the tab strip and the
        // report's date and time back to the method.
        EXPECT_EQ(
            path("Tab", 8),
            "rtfComments cmdExam cmdSave sstbMain dtReportDate dtReportTime cmdPrint cmdVerify txtMethod");
    });
    // The request's ItemID refers to this row; the sample's own exam for request 3002 leaves the
    // findings blank. Ten boxes then start filled, and the eleventh, the consistency, stays blank.
    sql("INSERT INTO tbCoLabValues (Code, Exam, FormType, ValueType) VALUES ('106', 'Fecalysis', 'H', 'E')");
    sql("UPDATE tbLabMaster SET ItemID = '106' WHERE RequestNum = '3002'");
    open("3002", "frmFecalysis", [&] {
        EXPECT_EQ(listedFindings(11),
                  "Brown|Clear|1.015|6.0|Negative *|Negative|Negative|Negative|Negative|Negative|");
        // One default is blanked and another replaced before saving, to tell saved values from
        // defaults on the next opening.
        fill("xCbo(0)", "");
        fill("xCbo(1)", "it's");
        press("Alt+S");
    });
    // The first box must come back blank and not as "Brown". The third returns the default that
    // was saved untouched.
    open("3002", "frmFecalysis", [&] { EXPECT_EQ(listedFindings(3), "|it`s|1.015"); });
}

TEST_F(Microscopy, FecalysisKnowsExam106PaddedByTheServer)
{
    // Both the exam's code and the request's ItemID carry the padding, and the defaults must still
    // appear.
    sql("INSERT INTO tbCoLabValues (Code, Exam, FormType, ValueType) VALUES ('106   ', 'Fecalysis', 'H', 'E')");
    sql("UPDATE tbLabMaster SET ItemID = '106   ' WHERE RequestNum = '3002'");
    open("3002", "frmFecalysis", [&] { EXPECT_EQ(listedFindings(2), "Brown|Clear"); });
}

TEST_F(Microscopy, StoolStartsFilledAndAsksOnlyForTheSampleNumber)
{
    open("3003", "frmStool", [&] {
        EXPECT_EQ(listedFindings(4), "Light Brown|Hard|Normal Stool|Normal Stool");
        press("Return");
        EXPECT_EQ(takeMessages(), noSampleNumber);
        type("S-1");
        // The empty times are passed without a message. The finishing date is named twice because
        // Enter does not leave it, so a Tab has to lead on to the finishing time.
        EXPECT_EQ(path("Return", 6),
                  "txtAccNum dtSubmitted dtSubmittedTime dtLRADate dtLRATime dtFinishedDate dtFinishedDate");
        press("Tab");
        EXPECT_EQ(path("Return", 6), "dtFinishedTime txtMethod 0 1 2 3 rtfResult");
    });
}

TEST_F(Microscopy, BodyFluidAndSpermCountAreEnteredFromTheMethodToTheRemarks)
{
    open("3004", "frmBodyFluid", [&] {
        // Enter goes from xCbo(10) to txtDC. Tab then leads through xCbo(11) and the two txtRBC
        // fields to xCbo(12), from where Enter runs on to the remarks.
        EXPECT_EQ(path("Return", 12), "txtMethod 0 1 2 3 4 5 6 7 8 9 10 txtDC");
        EXPECT_EQ(path("Tab", 4), "txtDC 11 txtRBC(0) txtRBC(1) 12");
        EXPECT_EQ(path("Return", 10), "12 13 14 15 16 17 18 19 20 21 txtRemarks");
        EXPECT_EQ(
            path("Tab", 8),
            "txtRemarks cmdVerify cmdPrint cmdExam cmdSave sstbMain dtReportDate dtReportTime txtMethod");
    });
    open("3005", "frmSpermCount", [&] {
        EXPECT_EQ(path("Return", 13), "txtMethod 0 1 2 3 4 5 6 7 8 9 10 11 rtfComments");
        EXPECT_EQ(path("Tab", 5), "rtfComments cmdVerify cmdPrint cmdExam cmdSave txtMethod");
    });
}

TEST_F(Microscopy, SemenAnalysisLeadsToTheRemarksOnItsSecondPage)
{
    // Registered before the window is opened at the end of the test, since the steps run while it
    // is shown.
    whenShown("frmSemenAnalysis", [&] {
        press("Return Return");
        EXPECT_EQ(takeMessages(), noSubmittedTime);
        type("0810A");
        // The method comes before the finishing time here. Enter passes over txtAbnormal, which
        // the Tabs below reach from the report's time.
        EXPECT_EQ(
            path("Return", 15),
            "dtSubmittedTime dtFinishedDate txtMethod dtFinishedTime 0 1 2 3 4 5 6 7 8 9 10 rtfComments");
        EXPECT_EQ(
            path("Tab", 8),
            "rtfComments sstbMain cmdVerify cmdPrint cmdExam cmdSave dtReportDate dtReportTime txtAbnormal");
        fill("dtReportTime", "03:00 PM");
        // Alt+2 must put the focus into the remarks on the second page.
        press("Alt+2");
        EXPECT_EQ(focus(), "rtfComments");
    });
    openSemenAnalysis(*this);
}

} // namespace
} // namespace quenmore
