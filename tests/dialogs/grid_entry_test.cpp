/*
 * Drives a grdEntry in a bare window by keys, clicks and pasted text, and compares the cells and
 * the focus afterwards. The handlers that a host would set are set here, and the steps are handed
 * to whenShown before the window is shown.
 */
#include "dialogs/grdEntry.h"
#include "platform/ui/window.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

using GridEntry = LabTest;

TEST_F(GridEntry, EachColumnHasItsEditorAndFilter)
{
    Window host("host");
    auto* grid = host.make<grdEntry>("grid");
    // Column 3 stays disabled, so that the walk with Return further down has something to skip.
    grid->ReadProperties({{"Rows", 3}, {"Cols", 5}, {"Increment", 5}});
    for (const int column : {1, 2, 4})
        grid->EnableColumn(column, true);
    grid->columnControl(1, grdEntry::WithArrows);
    grid->columnformat(2, grdEntry::DigitsAndPoint);
    grid->columnformat(4, grdEntry::UpperCase);
    EXPECT_ANY_THROW(grid->EnableColumn(101, true));
    int buttonClicks = 0;
    grid->on.Change = [&] { grid->storeText(); };
    grid->on.ButtonClick = [&] { ++buttonClicks; };
    // A handler gets the key by reference and swallows it by setting it to 0.
    grid->on.KeyPress = [](int& character) { character = character == '#' ? 0 : character; };
    grid->on.KeyDown = [](int& key, int) { key = key == Qt::Key_Up ? 0 : key; };
    host.setLayout(column(grid));
    host.setFocusOrder(grid);
    host.resize(500, 200);

    whenShown("host", [&] {
        EXPECT_EQ(grid->Text(), "1");
        type("a 7.");
        click("UpDown(1)");
        type("\n1.2x.3\nab#c\n");
        // The cells hold "2", "1.2.3" and "ABC". The arrow raised "1" to "2" and nothing typed
        // there stayed. The "x" was filtered out, a second point was not, and the handler took the
        // "#".
        EXPECT_EQ(textIn("grid[1,1]") + textIn("grid[1,2]") + textIn("grid[1,4]"), "21.2.3ABC");
        EXPECT_EQ(walk("Return", 3).join(' '), "grid[2,1] grid[2,2] grid[2,4] grid[2,4]");
        // Pasted text passes the same filters, and the invisible direction mark is dropped too.
        paste(u"a#\u202Eb"_qs);
        EXPECT_EQ(textIn("grid[2,4]"), "AB");
        press("Up");
        click("cmdEntry");
        EXPECT_EQ(buttonClicks, 1);
        // The Up before it was swallowed, so Left starts from row 2 and ends on the disabled
        // column 3, where neither button nor editor may show.
        press("Left");
        EXPECT_EQ(focus(), "grid[2,3]");
        EXPECT_FALSE(control("cmdEntry").isVisible() || grid->editor()->isVisible());
    });
    host.showCentred();

    grdEntry copy;
    copy.ReadProperties(grid->WriteProperties());
    EXPECT_TRUE(copy.WriteProperties() == grid->WriteProperties());
}

TEST_F(GridEntry, LeftAndRightLeaveTheCellWhateverTheEditorHolds)
{
    Window host("host");
    auto* grid = host.make<grdEntry>("grid");
    grid->ReadProperties({{"Rows", 2}, {"Cols", 4}});
    for (const int column : {1, 2, 3}) {
        grid->EnableColumn(column, true);
        grid->columnControl(column, grdEntry::TextOnly);
    }
    grid->on.Change = [&] { grid->storeText(); };
    host.setLayout(column(grid));
    host.setFocusOrder(grid);
    host.resize(500, 200);

    whenShown("host", [&] {
        press("Right");
        type("12");
        // The list starts with the cell that has the focus. Left goes to the next cell although
        // the caret stands behind "12", and stays put at column 1.
        EXPECT_EQ(walk("Left", 2).join(' '), "grid[1,2] grid[1,1] grid[1,1]");
        type("3");
        press("Home");
        EXPECT_EQ(walk("Right", 3).join(' '), "grid[1,1] grid[1,2] grid[1,3] grid[1,3]");
        EXPECT_EQ(textIn("grid[1,1]") + textIn("grid[1,2]"), "312");
    });
    host.showCentred();
}

} // namespace
} // namespace quenmore
