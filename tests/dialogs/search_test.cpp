/*
 * Checks that a doctor is found by code in either letter case, and that the list yields the chosen
 * row or, after Esc, nothing.
 */
#include "dialogs/search.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

using Search = LabTest;

TEST_F(Search, DoctorsAreFoundByCodeOrChosenFromTheList)
{
    const auto doctor = [](const QString& code) {
        const auto chosen = showSearchForm(SearchKind::Doctor, {code, "A"});
        return chosen ? (*chosen)["DoctorID"].text() : "nobody";
    };
    EXPECT_EQ(doctor("d02"), "D02");
    EXPECT_EQ(doctor("D04"), "nobody"); // no longer active
    EXPECT_EQ(doctor("%"), "nobody");

    whenShown("frmSearch", [&] {
        takePicture("frmSearch");
        // A search without a match must leave the window ready for the next one.
        type("no such name\n");
        fill("txtSearch", "p0");
        press("Down Return");
    });
    EXPECT_EQ(doctor(""), "P01");
    whenShown("frmSearch", [&] {
        press("Esc");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(doctor(""), "nobody");
}

} // namespace
} // namespace quenmore
