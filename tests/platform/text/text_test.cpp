/*
 * Checks the conversions of numbers, texts and dates with tables of inputs and their exact
 * results. Numbers are read, rounded and written by their decimal value at fifteen digits,
 * excerpts are cut to a line, and dates are written in four forms and read back from these and
 * several others. The functions are called directly and the tests share no state, so each can be
 * run alone.
 */
#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "support/printers.h"

#include <bit>
#include <cstring>
#include <iomanip>
#include <random>

namespace quenmore {
namespace {

TEST(Numbers, OnlyPlainNumbersAreRead)
{
    for (const auto& [text, number] :
         {std::pair{u" 12 ", 12.0}, {u".5", 0.5}, {u"-3.", -3.0}, {u"+1e3", 1000.0}})
        EXPECT_EQ(parseNumber(text), number);
    // A value too large for a double, such as 1e999, is no number here and does not become
    // infinity.
    for (const QString text : {"", ".", "<5", "1,5", "1.2.3", "1-2", "inf", "NaN", "1e999", "0x10"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Numbers, RoundOnTheDecimalValue)
{
    struct Case {
        double value;
        const char* halfEven;
        const char* twoDecimals;
    };
    // The double nearest 2.675 lies just below it, so rounding the binary value would give 2.67.
    // On the decimal value it is a tie. Ties go to the even digit in the first column and away
    // from zero in the second, hence 2.66 and 2.67 for 2.665. A value that rounds to zero loses
    // its minus sign.
    for (const Case& each : {Case{2.675, "2.68", "2.68"},
                             {2.665, "2.66", "2.67"},
                             {1.005, "1", "1.01"},
                             {-0.001, "0", "0.00"},
                             {1234567.5, "1234567.5", "1234567.50"}}) {
        EXPECT_EQ(roundedText(each.value), each.halfEven);
        EXPECT_EQ(twoDecimalsText(each.value), each.twoDecimals);
    }
    // The sum is 0.30000000000000004 as a double, and fifteen digits bring it back to 0.3. Small
    // numbers are written out without an exponent.
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(0.00001), "0.00001");
}

// Rounding to hundredths by way of a multiplication by 100 would overflow for 1e307, as the
// largest double is about 1.8e308. For 1.79769313486231e306 the product still fits.
TEST(Numbers, NumbersTooLargeForAFractionRoundToThemselves)
{
    const auto whole = [](const QString& digits, int length) { return digits.leftJustified(length, '0'); };
    const double largest = std::numeric_limits<double>::max();
    struct Case {
        double value;
        QString text;       // also rounded, since it has no fraction
        double twoDecimals; // written as Qt writes it with two decimals
    };
    // The nearest 15 digits of the largest doubles lie beyond them, so those keep the 15 digits below.
    for (const Case& each :
         {Case{largest, whole("179769313486231", 309), 1.79769313486231e308},
          {-largest, '-' + whole("179769313486231", 309), -1.79769313486231e308},
          {1e307, whole("1", 308), 1e307},
          // just below the values whose hundredths no double holds, so rounded as it always was
          {1.79769313486231e306, whole("179769313486231", 307), 1.79769313486231e306}}) {
        EXPECT_EQ(numberText(each.value), each.text) << each.value;
        EXPECT_EQ(roundedText(each.value), each.text) << each.value;
        EXPECT_EQ(twoDecimalsText(each.value), QString::number(each.twoDecimals, 'f', 2)) << each.value;
    }
}

TEST(Numbers, TheDecimalValueIsThatOfFifteenDigits)
{
    // The reference is the plain but slow way: write the value with fifteen digits and read it
    // back. decimalValue() must give the same double.
    const auto ofFifteenDigits = [](double value) { return QString::number(value, 'g', 15).toDouble(); };
    // Comparing the bytes tells 0.0 from -0.0, which == would call equal.
    const auto same = [](double one, double other) { return std::memcmp(&one, &other, sizeof one) == 0; };
    std::vector<double> values{0.0,
                               -0.0,
                               1.5 * 0.7,
                               0.01886749267578125,
                               -292412377032120.5,
                               4816087326172085,
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity()};
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937_64 random(18);
    for (int each = 0; each < 20'000; ++each) {
        // Yields thousandths below 1000, scaled by a power of two from -20 to 19, which gives
        // values of ordinary size.
        values.push_back(std::ldexp(double(random() % 1'000'000) / 1000, int(random() % 40) - 20));
        const std::uint64_t bits = random();
        // Any bit pattern is taken as a double, which reaches extreme exponents that the line
        // above does not.
        values.push_back(std::bit_cast<double>(bits));
    }
    // A NaN may have many bit patterns, so comparing bytes would say nothing about it.
    std::erase_if(values, [](double value) { return std::isnan(value); });
    // Seventeen digits identify a double exactly, so the value printed on a failure can be used to
    // reproduce it.
    for (const double value : values)
        ASSERT_TRUE(same(decimalValue(value), ofFifteenDigits(value))) << std::setprecision(17) << value;
}

TEST(Strings, AnExcerptIsItsFirstLineCutBetweenCharacters)
{
    const auto as = [](int count) { return QString(count, 'a'); };
    const auto cutAfter = [&](int count) { return as(count) + QChar(0x2026); };
    // The limit is 100 UTF-16 units, and a cut moves back to the last whole character. After 99
    // letters the e would still fit as unit 100, but its accent would be unit 101, so both go. The
    // ellipsis also marks a text that was short but had more lines.
    for (const auto& [text, expected] : std::initializer_list<std::pair<QString, QString>>{
             {as(100), as(100)},
             {as(101), cutAfter(100)},
             {as(99) + "🧪 tube", cutAfter(99)},       // a surrogate pair across unit 100
             {as(99) + "𠜎", cutAfter(99)},              // one that ends the text
             {as(99) + "e\u0301 ok", cutAfter(99)},      // a letter and its accent stay together
             {as(98) + "👩‍🔬 lab", cutAfter(98)}, // as an emoji sequence does
             {as(98) + "🇵🇭 flag", cutAfter(98)},         // and a flag's two letters
             {"first line\r\nsecond", "first line…"},
             {"first line\nsecond" + as(200), "first line…"},
             {"", ""}}) {
        const QString excerpted = excerpt(text);
        EXPECT_EQ(excerpted, expected) << text;
        // At most 100 units and the ellipsis, however the cut fell.
        EXPECT_LE(excerpted.size(), 101) << text;
    }
}

TEST(Dates, EveryFormIsWrittenInFull)
{
    struct Case {
        DateTime value;
        const char* date;
        const char* dateTime;
        const char* byDefault;
        const char* iso;
    };
    // Midnight and noon are both written as 12, with AM and PM. The form without seconds cuts
    // them, so 11:59:59 stays 11:59. A year below 1000 is filled up to four digits in each form.
    for (const Case& each : {Case{{{2026, 1, 2}, {0, 5, 9}},
                                  "01/02/2026",
                                  "01/02/2026 12:05 AM",
                                  "1/2/2026 12:05:09 AM",
                                  "2026-01-02 00:05:09"},
                             {{{2026, 12, 26}, {11, 59, 59}},
                              "12/26/2026",
                              "12/26/2026 11:59 AM",
                              "12/26/2026 11:59:59 AM",
                              "2026-12-26 11:59:59"},
                             {{{999, 10, 9}, {12, 0}},
                              "10/09/0999",
                              "10/09/0999 12:00 PM",
                              "10/9/0999 12:00:00 PM",
                              "0999-10-09 12:00:00"},
                             {{{2027, 3, 31}, {23, 7}},
                              "03/31/2027",
                              "03/31/2027 11:07 PM",
                              "3/31/2027 11:07:00 PM",
                              "2027-03-31 23:07:00"}}) {
        EXPECT_EQ(dateText(each.value.date), each.date);
        EXPECT_EQ(dateTimeText(each.value), each.dateTime);
        EXPECT_EQ(defaultDateText(each.value), each.byDefault);
        EXPECT_EQ(isoText(each.value), each.iso);
    }
}

TEST(Dates, EveryFormReadsBack)
{
    // Both times are written as 12:30, so only AM and PM tell them apart, and 12 AM must read back
    // as hour 0. They have no seconds, because dateTimeText() drops these and the value would not
    // come back equal.
    const DateTime night{{2026, 1, 2}, {0, 30}};
    const DateTime noon{{2026, 12, 26}, {12, 30}};
    EXPECT_EQ(dateTimeText(night), "01/02/2026 12:30 AM");
    EXPECT_EQ(defaultDateText(noon), "12/26/2026 12:30:00 PM");
    for (const auto text : {dateTimeText, defaultDateText, isoText}) {
        EXPECT_EQ(parseDateTime(text(night)), night);
        EXPECT_EQ(parseDateTime(text(noon)), noon);
    }
    EXPECT_EQ(parseDateTime("26/12/2026"), std::nullopt);
}

TEST(Dates, ReadNearlyTheWindowsFormsAsWritten)
{
    // Fractions of a second are dropped. Without AM or PM the hour is taken from the 24-hour
    // clock, so 2:05:00 is at night, and an hour of 13 with PM stays 13. A small pm, minutes of
    // one digit, text left over or a day that does not exist make the whole text unreadable.
    const DateTime afternoon{{2026, 12, 26}, {14, 5}};
    const struct {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {" 12/26/2026 2:05:00 PM ", afternoon},
        {"12/26/2026 2:05PM", afternoon},
        {"12/26/2026 2:05:00.250 PM", afternoon},
        {"12/26/2026 02:05:09 PM", DateTime{{2026, 12, 26}, {14, 5, 9}}},
        {"12/26/2026 2:05:00", DateTime{{2026, 12, 26}, {2, 5}}},
        {"12/26/2026 12:05:00 AM", DateTime{{2026, 12, 26}, {0, 5}}},
        {"12/26/2026 13:05:00 PM", DateTime{{2026, 12, 26}, {13, 5}}},
        {"12/26/2026 2:05:00 pm", std::nullopt},
        {"12/26/2026 2:5:00 PM", std::nullopt},
        {"12/26/2026 2:05:00 PM x", std::nullopt},
        {"123/26/2026 2:05:00 PM", std::nullopt},
        {"2/30/2026 2:05:00 PM", std::nullopt},
        {"12/26/2026 2:60:00 PM", std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(parseDateTime(each.text), each.value) << each.text;
}

TEST(Dates, ReadTheFormsThatTheServerWrites)
{
    // A day or hour of one digit is padded with a second space. Month names are English, in any
    // case. An offset is left out of the value and not applied, so 14:05 at +08:00 stays 14:05,
    // but it must have two digits for its hour and follow the ISO form.
    const struct {
        const char* text;
        std::optional<DateTime> value;
    } cases[] = {
        {"Mar 14 2026  2:05PM", DateTime{{2026, 3, 14}, {14, 5}}},
        {"Mar  4 2026 12:05AM", DateTime{{2026, 3, 4}, {0, 5}}},
        {"dec 26 2026 11:59AM", DateTime{{2026, 12, 26}, {11, 59}}},
        // a datetimeoffset: the clock as it reads where the value was written
        {"2026-03-14 14:05:00.0000000 +08:00", DateTime{{2026, 3, 14}, {14, 5}}},
        {"2026-03-14 02:05:09.1234567 -05:00", DateTime{{2026, 3, 14}, {2, 5, 9}}},
        {"2026-03-14 14:05:00 +00:00", DateTime{{2026, 3, 14}, {14, 5}}},
        {"Mrz 14 2026  2:05PM", std::nullopt},
        {"Feb 30 2026  2:05PM", std::nullopt},
        {"Mar 14 2026  2:05", std::nullopt},
        {"Mar 14 26  2:05PM", std::nullopt},
        {"2026-03-14 14:05:00 +8:00", std::nullopt},
        {"03/14/2026 02:05 PM +08:00", std::nullopt},
    };
    for (const auto& each : cases)
        EXPECT_EQ(parseDateTime(each.text), each.value) << each.text;
}

} // namespace
} // namespace quenmore
