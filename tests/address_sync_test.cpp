/*
 * Drives the handlers of the field, the boxes and the displays through a fake form and checks that
 * all three agree after an action. A table of rows carries most cases, each run on a form of its
 * own; smaller tests cover stepping on a bare field, the captions before any handling, and box
 * clicks. Where the order or number of writes matters, the tests compare the field's recorded
 * replacements, since the final text alone would not show a partial sum written on the way.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "address_field.h"
#include "fake_controls.h"

namespace vorl::testing {
namespace {

using Positions = std::vector<int>;

// Expected display text from the positions that show the set glyph, built
// independently of the code under test.
std::string pictureOf(const Positions& setPositions) {
    // Each position adds two characters, so the picture is 16 long and ends in a blank.
    std::string text;
    for (int position = 1; position <= 8; ++position) {
        const bool set = std::find(setPositions.begin(), setPositions.end(), position) != setPositions.end();
        text += set ? "| " : ": ";
    }
    return text;
}

// The design caption lacks the trailing blank but shows the same picture, and
// stands where no handling has run (a down step at 0 changes nothing).
std::string picture(std::string caption) {
    if (caption.size() == 15) {
        caption += ' ';
    }
    return caption;
}

// A deferred user action; its description names the row in the trace of a failure.
struct Action {
    std::string description;
    std::function<void(FakeForm&)> run;
};

// The text is captured by copy because the action runs after the argument it was built from may be
// gone.
Action text(const std::string& t) {
    return {"text becomes '" + t + "'", [t](FakeForm& form) { form.typeText(t); }};
}
// The step is handed only the field, so the boxes and displays can follow only through the field's
// change callback.
Action stepUp() {
    return {"up", [](FakeForm& form) { stepFieldValue(form.field, StepDirection::Up); }};
}
Action stepDown() {
    return {"down", [](FakeForm& form) { stepFieldValue(form.field, StepDirection::Down); }};
}
Action click(int box) {
    return {"Cb" + std::to_string(box) + " clicked", [box](FakeForm& form) { form.clickBox(box); }};
}
Action leaveField() {
    return {"focus leaves the field", [](FakeForm& form) { limitFieldOnLeave(form.field); }};
}
// The limit must run before the click. From 65536, leaving gives 65500; ticking box 1 then makes
// 65501, which is limited to 65500 again.
Action leaveFieldByClicking(int box) {
    return {"press on Cb" + std::to_string(box) + " from the field", [box](FakeForm& form) {
                limitFieldOnLeave(form.field);
                form.clickBox(box);
            }};
}
Action clickAllInTurn() {
    return {"Cb1 to Cb16 ticked in turn", [](FakeForm& form) {
                for (int box = 1; box <= 16; ++box) {
                    form.clickBox(box);
                }
            }};
}

// The banks list the display positions that show the set glyph, and ticked lists box numbers. Bank
// 1 rises from 1 at box 1 to 128 at box 8; bank 2 falls from 32768 at box 9 to 256 at box 16, its
// position 8.
struct Row {
    std::string start;  // a text typed into the fresh window first; "0" keeps it fresh
    Action action;
    std::string fieldAfter;
    Positions bank1;
    Positions bank2;
    std::vector<int> ticked;
};

// The low byte of 65500 is 220, or 4 + 8 + 16 + 64 + 128, which are positions 3, 4, 5, 7 and 8;
// the high byte is full.
const Positions k65500Bank1{3, 4, 5, 7, 8};
const Positions kAll{1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<int> k65500Boxes{3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// The same text can end differently by its start. The low 16 bits of 65536 are 0, so from 5 the
// boxes change and the field is rewritten as 0, while a fresh form already shows 0 and keeps the
// text as typed. Texts that are no integer, such as "5." or 2147483648, count as 0 in the same
// way.
std::vector<Row> edgeCases() {
    return {
        {"0", text("3"), "3", {1, 2}, {}, {1, 2}},
        {"0", text("03"), "3", {1, 2}, {}, {1, 2}},
        {"0", text("300"), "300", {3, 4, 6}, {8}, {3, 4, 6, 16}},
        {"0", text("32768"), "32768", {}, {1}, {9}},
        {"0", text("65500"), "65500", k65500Bank1, kAll, k65500Boxes},
        {"0", text("65535"), "65500", k65500Bank1, kAll, k65500Boxes},
        {"0", text("-1"), "65500", k65500Bank1, kAll, k65500Boxes},
        {"5", text("65536"), "0", {}, {}, {}},
        {"0", text("65536"), "65536", {}, {}, {}},
        {"0", text("65792"), "256", {}, {8}, {16}},
        {"65536", leaveField(), "65500", k65500Bank1, kAll, k65500Boxes},
        {"65536", leaveFieldByClicking(1), "65500", k65500Bank1, kAll, k65500Boxes},
        {"", leaveField(), "", {}, {}, {}},
        {"7", text("007"), "007", {1, 2, 3}, {}, {1, 2, 3}},
        {"5", text(""), "0", {}, {}, {}},
        {"0", text(""), "", {}, {}, {}},
        {"5", text("5."), "0", {}, {}, {}},
        {"0", text("$FF"), "255", kAll, {}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"0", text("$FFFFFFFF"), "65500", k65500Bank1, kAll, k65500Boxes},
        {"0", text("2147483648"), "2147483648", {}, {}, {}},
        {"32768",
         stepDown(),
         "32767",
         kAll,
         {2, 3, 4, 5, 6, 7, 8},
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}},
        {"65500", stepUp(), "65500", k65500Bank1, kAll, k65500Boxes},
        {"65500", stepDown(), "65499", {1, 2, 4, 5, 7, 8}, kAll, {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"0", stepDown(), "0", {}, {}, {}},
        {"0", click(9), "32768", {}, {1}, {9}},
        {"0", click(16), "256", {}, {8}, {16}},
        {"0", click(8), "128", {8}, {}, {8}},
        {"65500", click(1), "65500", k65500Bank1, kAll, k65500Boxes},
        {"0", clickAllInTurn(), "65500", k65500Bank1, kAll, k65500Boxes},
        {"-2147483648", stepDown(), "0", {}, {}, {}},
        {"0", text("00"), "00", {}, {}, {}},
    };
}

TEST(AddressSync, EdgeCasesLeaveFieldBoxesAndDisplaysInLine) {
    for (const Row& row : edgeCases()) {
        SCOPED_TRACE("start '" + row.start + "', " + row.action.description);
        FakeForm form;
        // The fake field begins with the text 0, so typing 0 is no change and runs no handler.
        form.typeText(row.start);
        row.action.run(form);
        EXPECT_EQ(form.field.text(), row.fieldAfter);
        EXPECT_EQ(picture(form.displays[0].caption), pictureOf(row.bank1));
        EXPECT_EQ(picture(form.displays[1].caption), pictureOf(row.bank2));
        EXPECT_EQ(form.tickedBoxes(), row.ticked);
    }
}

// These fields have no change callback, so only the text left by the step is checked. The text
// $FFFFFFFF reads as -1 and steps up to 0, and junk counts as 0 and steps up to 1.
TEST(AddressField, StepsFromTheValueWithoutWrapping) {
    const struct {
        std::string text;
        StepDirection direction;
        std::string after;
    } cases[] = {
        {"2147483647", StepDirection::Up, "65500"},
        {"-2147483648", StepDirection::Down, "0"},
        {"$FFFFFFFF", StepDirection::Up, "0"},
        {"65500", StepDirection::Up, "65500"},
        {"0", StepDirection::Down, "0"},
        {"junk", StepDirection::Up, "1"},
    };
    for (const auto& c : cases) {
        FakeField field;
        field.text_ = c.text;
        stepFieldValue(field, c.direction);
        EXPECT_EQ(field.text(), c.after) << c.text
                                         << (c.direction == StepDirection::Up ? " stepped up" : " stepped down");
    }
}

TEST(AddressSync, DisplaysKeepTheDesignCaptionUntilTheFirstHandling) {
    FakeForm form;
    EXPECT_EQ(form.displays[0].caption, ": : : : : : : :");
    EXPECT_EQ(form.displays[1].caption, ": : : : : : : :");
    // The text 00 has the value 0 but differs from the text 0, so the handling runs and writes
    // captions with the trailing blank.
    form.typeText("00");
    EXPECT_EQ(form.displays[0].caption, ": : : : : : : : ");
    EXPECT_EQ(form.displays[1].caption, ": : : : : : : : ");
}

// Typing goes through the recorded replacement too, which is why the typed text stands first in
// the list.
TEST(AddressSync, OnlyWholeRowSumsReachTheField) {
    FakeForm form;
    form.typeText("65535");
    // Step 4 ticks fifteen boxes one by one; none of their partial sums may be
    // written, only the limited total, then nothing more.
    EXPECT_EQ(form.field.replacements, (std::vector<std::string>{"65535", "65500"}));
}

TEST(AddressSync, TickingInTurnShowsEverySumUpToTheLimit) {
    FakeForm form;
    int expected = 0;
    for (int box = 1; box <= 15; ++box) {
        form.clickBox(box);
        // Box 8 gives 1 << 7, or 128, and box 9 gives 1 << 15, or 32768.
        expected += box <= 8 ? 1 << (box - 1) : 1 << (24 - box);
        EXPECT_EQ(form.field.text(), std::to_string(expected)) << "after Cb" << box;
    }
    // This is 65535 without the 256 of box 16, still under the limit. Ticking box 16 makes 65535,
    // which is cut by 35, so boxes 1, 2 and 6 end up cleared.
    EXPECT_EQ(expected, 65279);
    form.clickBox(16);
    EXPECT_EQ(form.field.text(), "65500");
    EXPECT_EQ(form.tickedBoxes(), k65500Boxes);
}

TEST(AddressSync, BoxWritesRaiseOneChangeOnlyWhenTheTextDiffers) {
    FakeForm form;
    form.typeText("65500");
    // Drops the write made by the setup, so that only writes caused by the clicks are counted.
    form.field.replacements.clear();
    form.clickBox(1);  // 65501 limits to the text already shown
    EXPECT_TRUE(form.field.replacements.empty());
    // The lowest bit of 65500 is clear, so the box loses its tick again even though the field is
    // not written.
    EXPECT_FALSE(form.boxes[0].ticked);
    // Box 3 weighs 4 and is ticked at 65500, so the click clears it and leaves 65496.
    form.clickBox(3);
    EXPECT_EQ(form.field.replacements, (std::vector<std::string>{"65496"}));
}

}  // namespace
}  // namespace vorl::testing
