// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <gtest/gtest.h>

// Xlib after it, in a block of its own so that sorting keeps the order.
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "address_oracle.h"
#include "drop_window.h"
#include "step_rhythm.h"
#include "vorl_program.h"
#include "window_geometry.h"
#include "x11_session.h"

namespace {

using namespace geometry;

// A point in the field's text, left of its step buttons, and in each button.
const int kFieldTextX = kFieldLeft + 18;
const int kFieldTextY = kFieldTop + kFieldHeight / 2;
const int kStepButtonX = kFieldLeft + kFieldWidth - kStepButtonWidth / 2 - 1;
const int kUpButtonY = kFieldTop + 5;
const int kDownButtonY = kFieldTop + kFieldHeight - 5;

// Centre of box Cb<n>.
std::pair<int, int> boxCentre(int n) {
    const auto bank = static_cast<std::size_t>((n - 1) / 8);
    const auto position = static_cast<std::size_t>((n - 1) % 8);
    return {kGroupLeft[bank] + kBoxLeft[position] + kBoxSize / 2, kGroupTop + kBoxTop + kBoxSize / 2};
}

const SwitchPicture kAllClear = expectedPicture(0);

// The rhythm of a held step button, as the sleeps below need it.
const std::chrono::milliseconds kFirstBeat{vorl::oracle::kFirstBeat};
const std::chrono::milliseconds kBeatInterval{vorl::oracle::kBeatInterval};

// _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFuncAll = 1L << 0;
constexpr long kMwmFuncMove = 1L << 2;
constexpr long kMwmFuncMaximize = 1L << 4;
constexpr long kMwmFuncClose = 1L << 5;
constexpr long kMwmDecorAll = 1L << 0;
constexpr long kMwmDecorMaximize = 1L << 6;

// In Motif hints the ALL bit turns the meaning of the other bits around: they
// then name what is taken away.
bool mwmGrants(long field, long allBit, long bit) {
    return (field & allBit) != 0 ? (field & bit) == 0 : (field & bit) != 0;
}

class VorlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        x_ = X11Session::client();
        ASSERT_NE(x_, nullptr) << "no X server";
        x_->takeBells();
        program_ = std::make_unique<VorlProgram>(*x_);
        ASSERT_TRUE(program_->window()) << "no viewable window named Vorl";
        window_ = *program_->window();
        ASSERT_EQ(program_->settledPicture(kAllClear), kAllClear) << "the window does not open on address 0";
    }

    void TearDown() override { program_.reset(); }

    void clickBox(int n) {
        const auto [x, y] = boxCentre(n);
        ASSERT_TRUE(program_->click(x, y));
    }

    // The field loses the keyboard to a clicked box; a click gives it back.
    std::optional<std::string> fieldTextAfterFocusing() {
        if (!program_->click(kFieldTextX, kFieldTextY)) {
            return std::nullopt;
        }
        return program_->fieldText();
    }

    XClient* x_ = nullptr;
    std::unique_ptr<VorlProgram> program_;
    Window window_ = 0;
};

TEST_F(VorlWindowTest, IsNamedVorlAndCarriesA32PixelIcon) {
    EXPECT_EQ(x_->textProperty(window_, "_NET_WM_NAME"), "Vorl");
    EXPECT_EQ(x_->textProperty(window_, "WM_NAME"), "Vorl");

    // WM_CLASS is "instance\0class\0".
    const std::optional<std::string> wmClass = x_->textProperty(window_, "WM_CLASS");
    ASSERT_TRUE(wmClass);
    const std::size_t split = wmClass->find('\0');
    ASSERT_NE(split, std::string::npos);
    EXPECT_EQ(std::string(wmClass->c_str() + split + 1), "Vorl");

    // _NET_WM_ICON is a run of images: width, height, then ARGB pixels.
    const std::optional<std::vector<long>> icon = x_->longsProperty(window_, "_NET_WM_ICON");
    ASSERT_TRUE(icon);
    bool has32 = false;
    for (std::size_t at = 0; at + 2 <= icon->size();) {
        const long width = (*icon)[at];
        const long height = (*icon)[at + 1];
        const std::size_t end = at + 2 + static_cast<std::size_t>(width * height);
        ASSERT_LE(end, icon->size()) << "truncated icon image";
        if (width == 32 && height == 32) {
            const bool visible =
                std::any_of(icon->begin() + static_cast<long>(at) + 2, icon->begin() + static_cast<long>(end),
                            [](long argb) { return ((argb >> 24) & 0xff) != 0; });
            EXPECT_TRUE(visible) << "the 32x32 icon is fully transparent";
            has32 = true;
        }
        at = end;
    }
    EXPECT_TRUE(has32) << "no 32x32 image in _NET_WM_ICON";
}

TEST_F(VorlWindowTest, Opens658By193CentredOnTheScreen) {
    const XRectangle area = x_->geometry(window_);
    EXPECT_EQ(area.width, kClientWidth);
    EXPECT_EQ(area.height, kClientHeight);
    EXPECT_NEAR(area.x, (VirtualScreen::kWidth - kClientWidth) / 2, 2);
    EXPECT_NEAR(area.y, (VirtualScreen::kHeight - kClientHeight) / 2, 2);
}

TEST_F(VorlWindowTest, CanBeNeitherResizedNorMaximised) {
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_NE(XGetWMNormalHints(x_->display(), window_, &hints, &supplied), 0) << "no WM_NORMAL_HINTS";
    ASSERT_TRUE(hints.flags & PMinSize);
    ASSERT_TRUE(hints.flags & PMaxSize);
    EXPECT_EQ(std::pair(hints.min_width, hints.min_height), std::pair(kClientWidth, kClientHeight));
    EXPECT_EQ(std::pair(hints.max_width, hints.max_height), std::pair(kClientWidth, kClientHeight));

    const std::optional<std::vector<long>> motif = x_->longsProperty(window_, "_MOTIF_WM_HINTS");
    ASSERT_TRUE(motif) << "no _MOTIF_WM_HINTS: a window manager would offer maximise";
    ASSERT_GE(motif->size(), 3u);
    const long flags = (*motif)[0];
    const long functions = (*motif)[1];
    const long decorations = (*motif)[2];
    // Without the flag the window manager ignores the field and grants everything.
    ASSERT_TRUE(flags & kMwmHintsFunctions);
    EXPECT_FALSE(mwmGrants(functions, kMwmFuncAll, kMwmFuncMaximize));
    EXPECT_TRUE(mwmGrants(functions, kMwmFuncAll, kMwmFuncClose));
    EXPECT_TRUE(mwmGrants(functions, kMwmFuncAll, kMwmFuncMove));
    ASSERT_TRUE(flags & kMwmHintsDecorations);
    EXPECT_FALSE(mwmGrants(decorations, kMwmDecorAll, kMwmDecorMaximize));
}

TEST_F(VorlWindowTest, StartsWithTheFieldFocusedAndItsZeroSelected) {
    // Typing straight away must replace the 0, not add to it.
    ASSERT_TRUE(program_->type("300"));
    EXPECT_EQ(program_->fieldText(), "300");
}

TEST_F(VorlWindowTest, TypedAddressShowsInBoxesAndDisplays) {
    struct Case {
        std::string address;
        SwitchPicture picture;
    };
    const Case cases[] = {
        {"300", expectedPicture(300)},
        {"4660", expectedPicture(4660)},
        {vorl::oracle::kLimitText, expectedPicture(static_cast<std::uint16_t>(vorl::oracle::kLimit))},
        {"0", kAllClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        ASSERT_TRUE(program_->keys("ctrl+a"));
        ASSERT_TRUE(program_->type(c.address));
        EXPECT_EQ(program_->fieldText(), c.address);
        EXPECT_EQ(program_->settledPicture(c.picture), c.picture);
    }
}

TEST_F(VorlWindowTest, ClickedBoxesAddUpInTheField) {
    struct Step {
        int box;
        std::uint16_t sum;
    };
    // Bank 2's leftmost box, bank 1's leftmost, and the first again.
    const auto cb9 = static_cast<std::uint16_t>(vorl::oracle::weightOfBox(9));
    const auto cb1 = static_cast<std::uint16_t>(vorl::oracle::weightOfBox(1));
    const Step steps[] = {
        {9, cb9},
        {1, static_cast<std::uint16_t>(cb9 + cb1)},
        {9, cb1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE("click Cb" + std::to_string(step.box));
        clickBox(step.box);
        const SwitchPicture picture = expectedPicture(step.sum);
        EXPECT_EQ(program_->settledPicture(picture), picture);
        EXPECT_EQ(fieldTextAfterFocusing(), std::to_string(step.sum));
    }
}

TEST_F(VorlWindowTest, StepButtonsCountWithinTheRange) {
    struct Step {
        std::string button;
        int y;
        std::string field;
    };
    const Step steps[] = {
        {"up", kUpButtonY, "1"},     {"up", kUpButtonY, "2"},     {"down", kDownButtonY, "1"},
        {"down", kDownButtonY, "0"}, {"down", kDownButtonY, "0"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(program_->click(kStepButtonX, step.y));
        EXPECT_EQ(fieldTextAfterFocusing(), step.field);
    }
}

TEST_F(VorlWindowTest, HeldStepButtonStopsWhenTheContextMenuTakesItsRelease) {
    ASSERT_TRUE(program_->type("100"));
    ASSERT_TRUE(program_->press(kStepButtonX, kUpButtonY));
    // Held through the first beat and a few repeats.
    std::this_thread::sleep_for(kFirstBeat + 3 * kBeatInterval);
    ASSERT_TRUE(program_->keys("Menu"));
    ASSERT_TRUE(program_->release());
    ASSERT_TRUE(program_->keys("Escape"));
    const std::optional<std::string> stopped = program_->fieldText();
    // A field still stepping loses the select-all before the copy.
    ASSERT_TRUE(stopped) << "no copy of the field's text";
    EXPECT_GT(std::stoi(*stopped), 100) << "the hold never repeated";
    // A hold left running would step on each of these beats.
    std::this_thread::sleep_for(5 * kBeatInterval);
    EXPECT_EQ(program_->fieldText(), stopped);
}

TEST_F(VorlWindowTest, EnterRingsTheBellOnceAndChangesNothing) {
    const SwitchPicture picture300 = expectedPicture(300);
    ASSERT_TRUE(program_->type("300"));
    ASSERT_EQ(program_->settledPicture(picture300), picture300);
    ASSERT_EQ(x_->takeBells(), 0);

    ASSERT_TRUE(program_->keys("Return"));
    // Reading the field is a round trip through the program: by its end the
    // program has handled Enter, and the server has passed on its bells.
    EXPECT_EQ(program_->fieldText(), "300");
    EXPECT_EQ(x_->takeBells(), 1);
    EXPECT_EQ(program_->settledPicture(picture300), picture300);
}

TEST_F(VorlWindowTest, TextDraggedOutOfTheFieldIsCopiedAndThePointerLetGo) {
    // The other program's window stands right of this one.
    constexpr int kOtherLeft = 1020;
    constexpr int kOtherTop = 100;
    constexpr int kOtherSize = 200;
    const XRectangle area = x_->geometry(window_);
    ASSERT_GT(kOtherLeft, area.x + area.width);
    const int otherX = kOtherLeft + kOtherSize / 2 - area.x;  // in this window's client pixels
    const int otherY = kOtherTop + kOtherSize / 2 - area.y;
    // Low on the text's line, so that going down the pointer leaves the
    // field's one-line text before it has gone far enough to start a drag.
    const int kPressY = kFieldTextY + 3;
    constexpr int kFirstSteps = 14;
    // A person's drag lingers over its target: time for whatever the drag
    // set going in the program to run before the release.
    constexpr std::chrono::milliseconds kLinger{300};

    struct Path {
        const char* name;
        int dx;
        int dy;
    };
    const Path paths[] = {{"out of the line downwards", 0, 1}, {"along the line", 1, 0}};
    const std::string address = "300";
    ASSERT_TRUE(program_->type(address));
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        DropWindow other(kOtherLeft, kOtherTop, kOtherSize, kOtherSize);
        ASSERT_TRUE(program_->keys("ctrl+a"));
        ASSERT_TRUE(program_->press(kFieldTextX, kPressY));
        for (int step = 1; step <= kFirstSteps; ++step) {
            ASSERT_TRUE(program_->move(kFieldTextX + step * path.dx, kPressY + step * path.dy));
        }
        ASSERT_TRUE(program_->move(otherX - 10, otherY));
        ASSERT_TRUE(program_->move(otherX, otherY));
        ASSERT_TRUE(other.waitForDragOver(program_->responseTimeout())) << "no drag reached the other window";
        other.serveFor(kLinger);
        ASSERT_TRUE(program_->release());
        EXPECT_EQ(other.waitForDrop(program_->responseTimeout()), address);

        ASSERT_TRUE(program_->click(otherX, otherY));
        EXPECT_TRUE(other.waitForPress(program_->responseTimeout()))
            << "a click on the other window did not reach it: the program holds the pointer";
        EXPECT_EQ(program_->fieldText(), address);
    }
}

TEST_F(VorlWindowTest, TextDraggedWithinTheFieldMoves) {
    ASSERT_TRUE(program_->type("12"));
    ASSERT_TRUE(program_->keys("shift+Left"));
    ASSERT_TRUE(program_->press(kFieldTextX, kFieldTextY));
    for (int x = kFieldTextX - 1; x >= kFieldLeft + 2; --x) {
        ASSERT_TRUE(program_->move(x, kFieldTextY));
    }
    ASSERT_TRUE(program_->release());
    // A copy would have doubled the 2.
    EXPECT_EQ(program_->fieldText(), "21");
}

TEST_F(VorlWindowTest, ClosingTheWindowEndsTheProgramWithCodeZero) {
    x_->askToClose(window_);
    const std::optional<int> status = program_->process().waitForExit(std::chrono::seconds(10));
    ASSERT_TRUE(status) << "still running 10 s after WM_DELETE_WINDOW";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 0");
}

}  // namespace
