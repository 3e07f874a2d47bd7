/*
 * Drives one window of text boxes, a memo, a combo box, tab pages, a grid and two buttons, and
 * checks its rules for moving the focus, leaving a box, filtering text and ending grid entries. A
 * test registers any rules of its own on form, then hands run the steps to take while the window
 * shows. The steps work through keys, mouse and clipboard, and the results are read from the
 * controls, saves and finished.
 */
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "support/screen_script.h"

#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QScreen>
#include <QTest>

namespace quenmore {
namespace {

class WindowRules : public testing::Test, public ScreenScript {
protected:
    WindowRules()
    {
        // Columns count from 0 and rows from 1, so grid[1,2] is the Result of k1. Result and Note,
        // the columns given true, are the ones where Return stops.
        grid->setColumns({{"Key", 0}, {"Exam"}, {"Result", 1000, true}, {"Unit"}, {"Note", 1000, true}});
        grid->setItems({{"k1", "One", "old"}, {"k2", "Two"}});
        grid->onEntryFinished = [&](int row, int column) { finished << grid->cell(row, column); };
        // The middle page is off, so the focus order has to pass over paged(1).
        tabs->setTabEnabled(1, false);
        combo->setEditable(true);
        form.setLayout(column(labelled(first, second), memo, combo, tabs, grid, save, exit));
        form.setFocusOrder(first, second, paged, grid, save);
        form.moveOnWithEnter(first, second);
        form.exemptFromChecks(exit);
    }

    void run(Steps steps)
    {
        // The steps are registered first, because showModal returns only once the window has
        // closed.
        whenShown("frmTest", std::move(steps));
        form.showModal(30000, 30000);
    }

    // The order of these members matters: form comes before the controls that it makes, and paged
    // before the tabs that hold its boxes.
    Window form{"frmTest"};
    int saves = 0;
    QStringList finished;
    QLineEdit* first = form.textBox("first", "First");
    QLineEdit* second = form.textBox("second", "Se&cond");
    QPlainTextEdit* memo = form.multiLineBox("memo", "Memo");
    QComboBox* combo = form.make<QComboBox>("combo");
    QList<QLineEdit*> paged = form.textBoxes("paged", {"A", "B", "C"});
    QTabWidget* tabs = pages("tabs", {{"&1", paged[0]}, {"&2", paged[1]}, {"&3", paged[2]}});
    Grid* grid = form.make<Grid>("grid");
    QPushButton* save = form.button("save", "&Save", [this] { ++saves; });
    QPushButton* exit = form.button("exit", "E&xit", [this] { form.reject(); });
};

TEST_F(WindowRules, FocusOrderTurnsPagesAndTheWindowStaysOnTheScreen)
{
    run([&] {
        EXPECT_TRUE(form.screen()->geometry().contains(form.geometry()));
        EXPECT_EQ(walk("Tab", 5).join(' '), "first second paged(0) paged(2) grid[1,2] save");
        EXPECT_EQ(walk("Shift+Tab", 4).join(' '), "save grid[1,2] paged(2) paged(0) second");
        EXPECT_EQ(tabs->currentIndex(), 0);
    });
}

TEST_F(WindowRules, ARefusedMoveKeepsTheFocusAndCancelsItsClick)
{
    // The message shows only while the box is empty, so one message for each move means that the
    // check ran once for it.
    form.checkOnLeaving(first, [&](QWidget*) {
        return !first->text().isEmpty() || showMessage("Empty", MessageStyle::Information);
    });
    // Filled so that a middle click which got through would leave text in the second box.
    QApplication::clipboard()->setText("pasted", QClipboard::Selection);
    const std::vector<Steps> moves{[&] { press("Tab"); },
                                   [&] { press("Return"); },
                                   [&] { press("Alt+S"); },
                                   [&] { press("Alt+C"); },
                                   [&] { press("Alt+3"); },
                                   [&] { click("second"); },
                                   [&] { click("second", Qt::MiddleButton); },
                                   [&] { click("second", Qt::RightButton); },
                                   [&] { click("save"); },
                                   [&] { click("grid[2,2]"); }};
    run([&] {
        for (const Steps& move : moves) {
            move();
            EXPECT_EQ(takeMessages().size(), 1) << &move - moves.data();
            EXPECT_EQ(focus(), "first") << &move - moves.data();
        }
        EXPECT_EQ(saves, 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(textIn("second"), "");
        EXPECT_FALSE(QApplication::activePopupWidget());

        // With text in the box the same click saves. Emptied again, the box would refuse, but exit
        // is exempt and closes the window.
        type("x");
        click("save");
        EXPECT_EQ(saves, 1);
        fill("first", "");
        click("exit");
        EXPECT_FALSE(isOpen());
    });
}

TEST_F(WindowRules, TypingAndPastingAreFilteredAndAFailingHandlerIsShown)
{
    form.typeBackquoteForApostrophe();
    form.typeInUpperCase(grid);
    form.onKey(&form, Qt::Key_F2, [] { throw std::runtime_error("<5"); });
    run([&] {
        type("it's");
        paste(" it's");
        // Full Unicode upper case would turn the µ into a Greek capital mu; the grid has to keep
        // it.
        fill("grid[1,2]", "it's 5 µg");
        paste(" it's");
        press("F2");
        EXPECT_EQ(textIn("first"), "it`s it`s");
        EXPECT_EQ(textIn("grid[1,2]"), "IT`S 5 µG IT`S");
        EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|<5"});
        EXPECT_EQ(focus(), "grid[1,2]");
    });
}

TEST_F(WindowRules, DirectionMarksAreDroppedWhereverTheyAreTypedOrPasted)
{
    // Without its marks this reads "1.5 2", so typed and then pasted it gives "1.5 21.5 2".
    const QString marked = u"\u202E1.5\u202C \u2066\u202A\u202B\u202D\u2067\u20682\u2069"_qs;
    // Hebrew and Arabic letters are text and not marks, so they have to come through whole.
    const QString rightToLeft = u" \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"_qs;
    const auto pasteFromMenu = [&](const char* box, const QString& text) {
        QApplication::clipboard()->setText(text);
        click(box, Qt::RightButton);
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        QTest::keyClick(menu, Qt::Key_P);
    };
    const auto pasteWithMiddleButton = [&](const char* box, const QString& text) {
        QApplication::clipboard()->setText(text, QClipboard::Selection);
        click(box, Qt::MiddleButton);
    };
    run([&] {
        for (const char* box : {"first", "memo", "combo", "grid[1,2]"}) {
            fill(box, "");
            type(marked);
            paste(marked);
            type(rightToLeft);
            paste(rightToLeft);
            EXPECT_EQ(textIn(box), "1.5 21.5 2" + rightToLeft + rightToLeft) << box;
        }
        for (const char* box : {"second", "memo"}) {
            fill(box, "");
            pasteFromMenu(box, "\u202Ea");
            pasteWithMiddleButton(box, "\u202Bb");
            EXPECT_EQ(textIn(box), "ab") << box;

            QMimeData dragged;
            dragged.setText("\u202Ec");
            // A drag refused as it enters cannot end in a drop, which would be another way in for
            // the marks. The memo takes drags at its viewport.
            QDragEnterEvent drag({2, 2}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
            QApplication::sendEvent(&control(box) == memo ? memo->viewport() : &control(box), &drag);
            EXPECT_FALSE(drag.isAccepted()) << box;
        }
    });
}

TEST_F(WindowRules, GridEntriesEndOnceHoweverTheyEndAndPassingChangesNothing)
{
    run([&] {
        click("grid[1,2]");
        EXPECT_EQ(walk("Return", 4).join(' '), "grid[1,2] grid[1,4] grid[2,2] grid[2,4] grid[2,4]");
        // From grid[2,4] this leads to grid[1,3], in Unit, where typing changes nothing and
        // finishes no entry.
        press("Up Left");
        type("locked");
        press("Left");
        EXPECT_EQ(finished, QStringList());
        EXPECT_EQ(textIn("grid[1,2]") + textIn("grid[1,3]"), "old");

        // During an entry Left moves the caret within the text, so 13, Left and 2 make 123. The
        // line break ends that entry and puts a into grid[1,4].
        type("13");
        press("Left");
        type("2\na");
        click("grid[2,2]");
        type("b");
        click("save");
        click("grid[2,4]");
        type("c");
        press("Tab");
        EXPECT_EQ(finished.join(' '), "123 a b c");

        // With no items there is no row to type into, and typing may not make one.
        grid->setItems({});
        fill("grid[1,2]", "x");
        EXPECT_EQ(textIn("grid[1,2]"), "");
        EXPECT_TRUE(grid->itemRows().empty());
    });
}

} // namespace
} // namespace quenmore
