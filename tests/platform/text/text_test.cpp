#include "platform/text/dates.h"
#include "platform/text/numbers.h"
#include "support/printers.h"

namespace quenmore {
namespace {

TEST(Numbers, OnlyPlainNumbersAreRead)
{
    for (const auto& [text, number] :
         {std::pair{u" 12 ", 12.0}, {u".5", 0.5}, {u"-3.", -3.0}, {u"+1e3", 1000.0}})
        EXPECT_EQ(parseNumber(text), number);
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
    for (const Case& each : {Case{2.675, "2.68", "2.68"},
                             {2.665, "2.66", "2.67"},
                             {1.005, "1", "1.01"},
                             {-0.001, "0", "0.00"},
                             {1234567.5, "1234567.5", "1234567.50"}}) {
        EXPECT_EQ(roundedText(each.value), each.halfEven);
        EXPECT_EQ(twoDecimalsText(each.value), each.twoDecimals);
    }
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
    EXPECT_EQ(numberText(0.00001), "0.00001");
}

TEST(Dates, EveryFormReadsBack)
{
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

} // namespace
} // namespace quenmore
