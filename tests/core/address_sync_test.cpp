/*
 * Checks single actions on a fake form, where the field's text, sixteen boxes and two displays
 * have to agree. The table test types a start text into a fresh form, runs one action and compares
 * all three parts with the oracle. Other tests read the field's list of replacements, which shows
 * how often and in what order its text was written, something the final state cannot tell.
 * Expectations around the limit are derived from the oracle's limit and not written out as
 * numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "address_field.h"
#include "address_oracle.h"
#include "fake_controls.h"

namespace vorl::testing {
namespace {

// The design caption lacks the trailing blank but shows the same picture, and
// stands where no handling has run (a down step at 0 changes nothing).
std::string picture(std::string caption) {
    // Only a caption of 15 characters is padded; one of another length goes into the comparison as
    // it is.
    if (caption.size() == 15) {
        caption += ' ';
    }
    return caption;
}

// The description goes into the failure trace. The function is stored and runs later, once the
// row's form exists and holds its start text.
struct Action {
    std::string description;
    std::function<void(FakeForm&)> run;
};

Action text(const std::string& t) {
    // The lambda keeps its own copy of the text, because t may refer to a temporary that is gone
    // by the time the row runs.
    return {"text becomes '" + t + "'", [t](FakeForm& form) { form.typeText(t); }};
}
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
Action leaveFieldByClicking(int box) {
    return {"press on Cb" + std::to_string(box) + " from the field", [box](FakeForm& form) {
                // Leaving comes before the click, as when a press takes the focus away. From 65536
                // the field is first cut to the limit and the tick then passes it; without the
                // leave, the click would start from boxes that are all clear.
                limitFieldOnLeave(form.field);
                form.clickBox(box);
            }};
}
// Ticks the boxes from Cb1 on until their sum passes the limit, as all
// sixteen together do; which box passes it depends on the limit.
Action tickInTurnPastTheLimit() {
    const int last = oracle::boxThatPassesTheLimit();
    return {"Cb1 to Cb" + std::to_string(last) + " ticked in turn", [last](FakeForm& form) {
                for (int box = 1; box <= last; ++box) {
                    form.clickBox(box);
                }
            }};
}

using oracle::kLimit;
using oracle::kLimitBoxes;
using oracle::kLimitText;

const int kBelowLimit = kLimit - 1;
const std::string kBelowLimitText = std::to_string(kBelowLimit);
// A box clear at the limit, so its tick there passes the limit.
const int kClearAtLimit = oracle::boxClearAtLimit();

struct Row {
    std::string start;  // a text typed into the fresh window first; "0" keeps it fresh
    Action action;
    std::string fieldAfter;
    int shown;  // the pattern the boxes and pictures show afterwards
};

// The start text matters as much as the action. Typing 65536 at 5 changes the boxes to none, so
// their sum 0 is written back; typed at 0 it matches the clear boxes and stays until the field is
// left. In the same way 03 becomes 3 at 0, while 007 stays at 7. A text that is no number, or is
// too large for 32 bits such as 2147483648, counts as 0. The lowest start, -2147483648, has no low
// bits set, and a step down from it is raised to 0.
std::vector<Row> edgeCases() {
    return {
        {"0", text("3"), "3", 3},
        {"0", text("03"), "3", 3},
        {"0", text("300"), "300", 300},
        {"0", text("32768"), "32768", 32768},
        {"0", text(kLimitText), kLimitText, kLimit},
        {"0", text("65535"), kLimitText, kLimit},
        {"0", text("-1"), kLimitText, kLimit},
        {"5", text("65536"), "0", 0},
        {"0", text("65536"), "65536", 0},
        {"0", text("65792"), "256", 256},
        {"65536", leaveField(), kLimitText, kLimit},
        {"65536", leaveFieldByClicking(kClearAtLimit), kLimitText, kLimit},
        {"", leaveField(), "", 0},
        {"7", text("007"), "007", 7},
        {"5", text(""), "0", 0},
        {"0", text(""), "", 0},
        {"5", text("5."), "0", 0},
        {"0", text("$FF"), "255", 255},
        {"0", text("$FFFFFFFF"), kLimitText, kLimit},
        {"0", text("2147483648"), "2147483648", 0},
        {"32768", stepDown(), "32767", 32767},
        {kLimitText, stepUp(), kLimitText, kLimit},
        {kLimitText, stepDown(), kBelowLimitText, kBelowLimit},
        {"0", stepDown(), "0", 0},
        {"0", click(9), "32768", 32768},
        {"0", click(16), "256", 256},
        {"0", click(8), "128", 128},
        {kLimitText, click(kClearAtLimit), kLimitText, kLimit},
        {"0", tickInTurnPastTheLimit(), kLimitText, kLimit},
        {"-2147483648", stepDown(), "0", 0},
        {"0", text("00"), "00", 0},
    };
}

TEST(AddressSync, EdgeCasesLeaveFieldBoxesAndDisplaysInLine) {
    for (const Row& row : edgeCases()) {
        SCOPED_TRACE("start '" + row.start + "', " + row.action.description);
        // A new form for each row keeps one row's boxes and displays out of the next. The checks
        // are expectations, so a failing row does not hide those after it.
        FakeForm form;
        form.typeText(row.start);
        row.action.run(form);
        EXPECT_EQ(form.field.text(), row.fieldAfter);
        const auto shown = static_cast<std::uint16_t>(row.shown);
        EXPECT_EQ(picture(form.displays[0].caption), oracle::bankPicture(1, shown));
        EXPECT_EQ(picture(form.displays[1].caption), oracle::bankPicture(2, shown));
        EXPECT_EQ(form.tickedBoxes(), oracle::boxesOf(shown));
    }
}

// The field stands alone here, with no boxes to rewrite its text first. The step is taken from the
// number read and then held between 0 and the limit: $FFFFFFFF reads as -1 and goes up to 0,
// 2147483647 goes up to the limit without overflowing, and junk counts as 0 and goes up to 1.
TEST(AddressField, StepsFromTheValueWithoutWrapping) {
    const struct {
        std::string text;
        StepDirection direction;
        std::string after;
    } cases[] = {
        {"2147483647", StepDirection::Up, kLimitText},
        {"-2147483648", StepDirection::Down, "0"},
        {"$FFFFFFFF", StepDirection::Up, "0"},
        {kLimitText, StepDirection::Up, kLimitText},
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
    EXPECT_EQ(form.displays[0].caption, oracle::designPicture());
    EXPECT_EQ(form.displays[1].caption, oracle::designPicture());
    // The text changes but its value is still 0, so no box changes; the displays have to be
    // redrawn all the same.
    form.typeText("00");
    EXPECT_EQ(form.displays[0].caption, oracle::bankPicture(1, 0));
    EXPECT_EQ(form.displays[1].caption, oracle::bankPicture(2, 0));
}

TEST(AddressSync, OnlyWholeRowSumsReachTheField) {
    FakeForm form;
    form.typeText("65535");
    // Showing 65535 ticks every box one by one; none of their partial sums may
    // reach the field, only the limited total of the whole row, once.
    EXPECT_EQ(form.field.replacements, (std::vector<std::string>{"65535", kLimitText}))
        << "the typed text, then the limit, and no partial sum";
}

TEST(AddressSync, TickingInTurnShowsEverySumUpToTheLimit) {
    FakeForm form;
    const int last = oracle::boxThatPassesTheLimit();
    int expected = 0;
    // Stops one box short of the one that passes the limit, so each sum in the loop is expected
    // uncut.
    for (int box = 1; box < last; ++box) {
        form.clickBox(box);
        expected += oracle::weightOfBox(box);
        EXPECT_EQ(form.field.text(), std::to_string(expected)) << "after Cb" << box;
    }
    form.clickBox(last);
    EXPECT_EQ(form.field.text(), kLimitText) << "Cb1 to Cb" << last << " add up to more than the limit";
    EXPECT_EQ(form.tickedBoxes(), kLimitBoxes);
}

TEST(AddressSync, BoxWritesRaiseOneChangeOnlyWhenTheTextDiffers) {
    FakeForm form;
    form.typeText(kLimitText);
    // Drops the entries made by typing the limit, so the list holds only what the clicks write.
    form.field.replacements.clear();
    form.clickBox(kClearAtLimit);
    EXPECT_TRUE(form.field.replacements.empty()) << "the limited sum is the text already shown: no write";
    // Boxes are numbered from 1 but stored from 0.
    EXPECT_FALSE(form.boxes[kClearAtLimit - 1].ticked) << "the tick past the limit is undone";
    const int ticked = kLimitBoxes.front();
    // Clearing a box ticked at the limit leaves a smaller sum, which needs no cutting and differs
    // from the text shown, so exactly one write is due.
    form.clickBox(ticked);
    EXPECT_EQ(form.field.replacements, (std::vector<std::string>{std::to_string(kLimit - oracle::weightOfBox(ticked))}))
        << "clearing Cb" << ticked << " at the limit writes the rest once";
}

}  // namespace
}  // namespace vorl::testing
