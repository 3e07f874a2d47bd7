/*
 * Types whole and shortened dates and times into two pickers of one open form and checks the text
 * shown after Return.
 */
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

using Pickers = LabTest;

TEST_F(Pickers, TakeWhatIsTypedWithOrWithoutSeparators)
{
    struct Case {
        const char *picker, *typed, *shown;
    };
    open("2001", "frmAPTT", [&] {
        // The rows run in order on the same form: a part left out comes from the value before, so
        // 12 after 03/05/2026 gives 12/05/2026.
        for (const Case& each : {Case{"dtLRADate", "01/31/2025", "01/31/2025"},
                                 {"dtLRADate", "02282026", "02/28/2026"},
                                 {"dtLRADate", "3/5/2026", "03/05/2026"},
                                 {"dtLRADate", "12", "12/05/2026"},
                                 {"dtLRATime", "12:30 AM", "12:30 AM"},
                                 {"dtLRATime", "0915p", "09:15 PM"},
                                 {"dtLRATime", "1:05 a", "01:05 AM"},
                                 {"dtLRATime", "7", "07:05 AM"}}) {
            fill(each.picker, each.typed);
            press("Return");
            EXPECT_EQ(textIn(each.picker), each.shown);
        }
    });
}

} // namespace
} // namespace quenmore
