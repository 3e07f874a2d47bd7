/*
 * Runs statements against the embedded database and checks the rows, the error texts and the
 * stored content that come of them. Most tests arrange and inspect rows with sql() and send the
 * calls under test through direct->run(), with failure() turning a thrown error into text to
 * match. Where a refused call must leave no trace, wholeContent() is taken before and compared
 * after. The remaining tests open files by path, to see which are refused and with what words.
 */
#include "platform/db/embedded.h"
#include "platform/db/embedded_dialect.h"
#include "platform/db/embedded_procedure.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "support/sample_database.h"

#include <sys/stat.h>

#include <chrono>

namespace quenmore {
namespace {

class Embedded : public testing::Test, public SampleDatabase {
protected:
    // The result is empty when the statement goes through, so a test that expects part of an error
    // text also fails if nothing was refused.
    QString failure(const Statement& statement)
    {
        return failureOf([&] { direct->run(statement); });
    }
};

TEST_F(Embedded, RefusesWhatAServerWould)
{
    // One snapshot serves all the refusals below, including the last, where the error comes from a
    // constraint of the database while a row is being written.
    const QStringList before = wholeContent();
    const QString logbook = "Lab_ResultEntryDLL_SaveToLogbook";
    EXPECT_THAT(failure(procedure("Lab_Nothing")), HasText("Lab_Nothing"));
    EXPECT_THAT(failure(procedure("Payroll..Lab_GetResultHcodes", "1")), HasText("Payroll"));
    EXPECT_THAT(failure(query("select * from Payroll.dbo.tbLabMaster")), HasText("Payroll"));
    EXPECT_THAT(failure(procedure("Lab_GetResultHcodes", "1", "2")), HasText("too many"));
    // Only three values are passed here, and the error must name a parameter that got none. The
    // next two calls pass six values, so they get past this check and fail for their own reasons.
    EXPECT_THAT(failure(procedure(logbook, "2001", "", "MT07")), HasText("@Submitted"));
    // Read with the month first, this date has a month 26. It must be refused with its text and
    // not be taken as a date with the day first.
    EXPECT_THAT(failure(procedure(logbook, "2001", "", "MT07", "26/12/2026", "", "")), HasText("26/12/2026"));
    EXPECT_THAT(failure(procedure(logbook, "no such request", "", "MT07", "", "", "")),
                HasText("FOREIGN KEY"));
    EXPECT_EQ(wholeContent(), before);
}

TEST_F(Embedded, ReadsNumbersAndComparesCodesAsTheWindowsDo)
{
    // The engine's reading and the windows' agree: 11.4 or none.
    for (const auto& [text, isNumber] : {std::pair{"11.4", true},
                                         {"11.4 ", true},
                                         {" 11.4", true},
                                         {"+11.4", true},
                                         {"1.14e1", true},
                                         {"1,000", false},
                                         {"<5", false},
                                         {"", false},
                                         {"1e999", false},
                                         {"inf", false},
                                         {"1.1.4", false}}) {
        // quote() writes a null as the word NULL, so a text that is no number can be told from an
        // empty result. The text is pasted between quotes as it stands, so a case here must not
        // contain a quote itself.
        EXPECT_EQ(sql(QString("SELECT quote(number('%1'))").arg(text)),
                  QStringList{isNumber ? "11.4" : "NULL"})
            << text;
        EXPECT_EQ(parseNumber(QString(text)), isNumber ? std::optional(11.4) : std::nullopt) << text;
    }
    // The columns of a row are joined by a bar: the integer 5 comes back as the real number 5.0,
    // and the 1 says that a null stays null.
    EXPECT_EQ(sql("SELECT number(5), number(NULL) IS NULL"), QStringList{"5.0|1"});

    struct Case {
        QString one, other;
        bool same;
    };
    // Case and trailing spaces do not count, but leading ones do, so an empty code equals one made
    // of spaces. The Kelvin sign U+212A stays apart from k, although Unicode's lower case of it is
    // k.
    for (const auto& [one, other, same] : {Case{"F", "f", true},
                                           {"F ", "f", true},
                                           {"*   ", "*", true},
                                           {"HGB", "hgb   ", true},
                                           {" *", "*", false},
                                           {"S-100", "S-10", false},
                                           {"", "   ", true},
                                           {"Ä", "ä", true},
                                           {"glü  ", "GLÜ", true},
                                           {"\u212A", "k", false},
                                           {"a\tb", "A\tB ", true}}) {
        const std::string trace = one.toStdString() + "|" + other.toStdString();
        EXPECT_EQ(sameCode(one, other), same) << trace;
        // The collation inside the database has to agree with sameCode() in the program, or a code
        // matched in one place would be missed in the other.
        EXPECT_EQ(sql(QString("SELECT '%1' = '%2' COLLATE server").arg(one, other)),
                  QStringList{same ? "1" : "0"})
            << trace;
        // The file's indexes find every code that the server calls the same.
        EXPECT_EQ(sql(withCodeComparisons(
                      QString("SELECT sameCode('%1', '%2'), "
                              "codeIndexKey('%1') = codeIndexKey('%2') OR NOT sameCode('%1', '%2')")
                          .arg(one, other))),
                  QStringList{same ? "1|1" : "0|1"})
            << trace;
    }

    // A code with a letter outside ASCII, saved in another case, is found through the index all the same.
    sql("INSERT INTO tbCoLabValues (Code, Exam, FormType) VALUES ('GLÜ', 'Glücose', '1')");
    sql("INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, sResult, Position) VALUES ('1003', 'glü ', '5', 1)");
    const Rows saved = direct->run(procedure("Lab_FormMaker_GetResult_ReagentValues", "1003"));
    // The next line takes front(), which is undefined on an empty result, so the test must stop
    // here if no row came.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front()["ExamName"].text(), "Glücose");

    // A reagent's posting is found by the order's number in any spelling.
    sql("INSERT INTO tbStockCard (Account, Document, RefNum, ItemCode, PostedOn, Quantity, Amount) "
        "VALUES ('MCHEM', 'L1001', 'R1001', 'I1', '2026-03-14', 1, 1)");
    // The posting is stored under R1001 and asked for with a small letter and two trailing spaces.
    EXPECT_EQ(direct->run(procedure("Lab_CheckReagents", "r1001  ", "L1001")).size(), 1u);
}

TEST_F(Embedded, ThePatientsAndTheOrdersNumbersAreFoundInAnySpelling)
{
    sql("UPDATE tbLabMaster SET HospNum = '100231  ', RefNum = 'r1002 ' WHERE RequestNum IN ('2006', '1002')");
    // An UPDATE that matches no row raises no error, so the count makes sure that both requests
    // exist and took the new spelling.
    EXPECT_EQ(
        sql("SELECT count(*) FROM tbLabMaster WHERE RequestNum IN ('2006', '1002') AND RefNum = 'r1002 '"),
        QStringList{"2"});

    // The stand-in host lists the request, and a new blood type goes on the patient's record.
    const Rows requests = direct->run(procedure("Quenmore_ListRequests"));
    const auto listed =
        std::ranges::find_if(requests, [](const Row& row) { return row["RequestNum"].text() == "2006"; });
    ASSERT_NE(listed, requests.end());
    EXPECT_EQ((*listed)["PatientName"].text(), "Marasigan, Edgar T.");
    // The procedure takes its values by position: the request goes in at index 1 and the blood
    // type at 15. Request 2006 now carries the hospital number with two trailing spaces, so the
    // patient stored under 100231 is reached only if those are ignored.
    QStringList crossmatch(17, "");
    crossmatch[0] = "0";
    crossmatch[1] = "2006";
    crossmatch[15] = "B-";
    direct->run(procedure("Laboratory..Lab_Save_Crossmatching", crossmatch));
    EXPECT_EQ(sql("SELECT BloodType FROM tbPatient WHERE HospNum = '100231'"), QStringList{"B-"});

    // The reagents' items of the order's exams.
    QStringList items;
    // The order is asked for as R1002 while the request now holds it as 'r1002 '.
    for (const Row& row :
         direct->run(procedure("LABORATORY..Lab_Inv_RetrieveReagent_PerExam", "4", "R1002", "", "r20")))
        items << row["ReagentCode"].text();
    EXPECT_EQ(items, QStringList{"I201"});
}

TEST_F(Embedded, ACallIsAtomicInsideAndOutsideATransaction)
{
    // A call of several steps, refused at its last, and one of a single statement, refused once its row is
    // in.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON tbLabResultAPTT BEGIN SELECT raise(ABORT, 'Refused'); END");
    sql("CREATE TRIGGER refuseLine AFTER INSERT ON tbLabResultSummary BEGIN SELECT raise(ABORT, 'Refused'); END");
    const QStringList before = wholeContent();
    for (const Statement& save : {procedure("Lab_Save_APTT", 0, "2001", QStringList(15, "")),
                                  procedure("Lab_SaveDump_ResultSummary", "2001", "APTT 30")}) {
        EXPECT_EQ(failure(save), "Refused");

        Transaction transaction(*direct);
        EXPECT_EQ(failure(save), "Refused");
        // The commit after a refusal must go through and write nothing: the refused call was
        // undone by itself, and the transaction around it stayed usable.
        transaction.commit();
        EXPECT_EQ(wholeContent(), before) << save.text;
    }
}

TEST_F(Embedded, OpensOnlyItsOwnFilesAndWritesToNoOther)
{
    const QString path = folder.filePath("other.db");
    // SQLite by default creates a file that is missing, so the test also checks that none
    // appeared.
    EXPECT_THAT(failureOf([&] { openEmbedded(path, "LABORATORY"); }), HasText(path));
    EXPECT_FALSE(QFile::exists(path));

    // To SQLite an empty file is a valid database without tables, so it takes a check of our own
    // to refuse it. Creating the sample must likewise not replace a file that is already there.
    for (const QByteArray& content : {QByteArray(), QByteArray(5000, 'x')}) {
        QFile file(path);
        // Without a buffer the bytes are in the file as soon as they are written, so both attempts
        // meet them although the file is still open here.
        file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        file.write(content);
        EXPECT_THAT(failureOf([&] { openEmbedded(path, "LABORATORY"); }), HasText(path));
        EXPECT_THAT(failureOf([&] { createEmbeddedSample(path); }), HasText(path));
        EXPECT_EQ(file.size(), content.size());
    }
}

TEST_F(Embedded, AFileThatCannotServeIsNamedWithWhatIsWrong)
{
    const QString pipe = folder.filePath("pipe.db");
    ASSERT_EQ(mkfifo(pipe.toUtf8(), 0600), 0);
    const std::pair<QString, QString> table[] = {
        {folder.path(), "is a folder"}, {pipe, "is not a regular file"}, {pipe + ".none", "does not exist"}};
    for (const auto& [path, fault] : table)
        EXPECT_THAT(failureOf([&] { openEmbedded(path, "LABORATORY"); }),
                    testing::AllOf(HasText(path), HasText(fault)));

    // The header at the start of the file survives the cut, so the damage shows only when a query
    // needs the pages behind it. Here the engine's message has to be joined by the path.
    QFile::resize(databasePath, 4096);
    EXPECT_THAT(failure(query("SELECT count(*) FROM tbLabMaster")),
                testing::AllOf(HasText(databasePath), HasText("malformed")));
}

TEST_F(Embedded, AStatementErrorIsPassedOnWhenTheFileCannotBeAskedWhetherItIsOurs)
{
    // Under a rollback journal a writer that is committing keeps every reader out, so the file cannot answer.
    const QString path = folder.filePath("journal.db");
    createEmbeddedSample(path);
    openEmbedded(path, "LABORATORY")->run(query("PRAGMA journal_mode = DELETE"));
    const auto reader = openEmbedded(path, "LABORATORY"), writer = openEmbedded(path, "LABORATORY");
    // A read that succeeds first shows that the reader was open and working before the writer took
    // its lock.
    reader->run(query("SELECT count(*) FROM tbLabMaster"));
    writer->run(query("BEGIN EXCLUSIVE"));
    // Nor does the question wait for the lock: the error is there to be shown.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(failureOf([&] { reader->run(query("SELECT FROM tbLabMaster")); }),
              "near \"FROM\": syntax error");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(2));
    writer->run(query("ROLLBACK"));
}

TEST(EmbeddedProcedures, EachFileDeclaresTheProcedureOfItsName)
{
    const QFileInfoList files = QDir(":/database/procedures").entryInfoList();
    // Without this check an empty resource folder would pass, since the loop would have nothing to
    // compare.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_EQ(EmbeddedProcedure::named(file.baseName()).name, file.baseName());
}

} // namespace
} // namespace quenmore
