// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "vorl_program.h"
#include "window_geometry.h"
#include "wine_launch.h"
#include "x11_session.h"

// What is Windows' own in the window: Windows, not a window manager, frames
// it, and Wine shows that frame's wishes to X11 as hints.
namespace {

// _MOTIF_WM_HINTS: flags, then the functions the window allows.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmFuncResize = 1L << 1;
constexpr long kMwmFuncMinimize = 1L << 3;
constexpr long kMwmFuncMaximize = 1L << 4;
constexpr long kMwmFuncClose = 1L << 5;

class WineWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        x_ = X11Session::client();
        ASSERT_NE(x_, nullptr) << "no X server";
        program_ = std::make_unique<VorlProgram>(*x_);
        ASSERT_TRUE(program_->window()) << "no viewable window named Vorl";
    }

    XClient* x_ = nullptr;
    std::unique_ptr<VorlProgram> program_;
};

TEST_F(WineWindowTest, HasAFixedFrameThatOffersMinimiseAndCloseButNotMaximise) {
    const std::optional<std::vector<long>> motif = x_->longsProperty(*program_->window(), "_MOTIF_WM_HINTS");
    ASSERT_TRUE(motif) << "no _MOTIF_WM_HINTS";
    ASSERT_GE(motif->size(), 2u);
    ASSERT_TRUE((*motif)[0] & kMwmHintsFunctions);
    const long functions = (*motif)[1];
    EXPECT_FALSE(functions & kMwmFuncResize) << "a resizing frame";
    EXPECT_FALSE(functions & kMwmFuncMaximize);
    EXPECT_TRUE(functions & kMwmFuncMinimize);
    EXPECT_TRUE(functions & kMwmFuncClose);
}

TEST_F(WineWindowTest, AltF4EndsTheProgramWithCodeZero) {
    ASSERT_TRUE(program_->keys("alt+F4"));
    const std::optional<int> status = program_->process().waitForExit(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "still running 30 s after Alt+F4";
    EXPECT_EQ(describeWaitStatus(*status), "exit code 0");
}

// A Wine prefix in which Windows is in dark mode, as Settings sets it for the user.
std::string darkModePrefix() {
    const std::string prefix = VORL_WINE_PREFIX "-dark";
    const bool set =
        runInPrefix(prefix, {"reg", "add", R"(HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize)", "/v",
                             "AppsUseLightTheme", "/t", "REG_DWORD", "/d", "0", "/f"});
    EXPECT_TRUE(set) << "dark mode not set in " << prefix;
    return prefix;
}

// The lightest pixel in [left, right) x [top, bottom) of the client area.
int lightestIn(const WindowImage& image, int left, int top, int right, int bottom) {
    int lightest = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            lightest = std::max(lightest, image.lightness(x, y));
        }
    }
    return lightest;
}

// The lightest pixel of "Address:", for telling light ink from dark.
int lightestInLabel(const WindowImage& image) {
    using namespace geometry;
    return lightestIn(image, kAddressLabelLeft, kAddressLabelTop, kFieldLeft, kAddressLabelTop + 12);
}

// Windows in dark mode, as Settings sets it for the user: the whole window
// follows, boxes included, and a box reads ticked or clear at a glance.
TEST(WineDarkModeTest, DrawsTheWindowLightOnDarkWhenWindowsIsInDarkMode) {
    using namespace geometry;
    XClient* x = X11Session::client();
    ASSERT_NE(x, nullptr) << "no X server";
    VorlProgram program(*x, programLaunchInPrefix(darkModePrefix()));
    ASSERT_TRUE(program.window()) << "no viewable window named Vorl";

    // "Address:" in a light ink; the window shows before its first paint.
    constexpr int kLightInk = 155;
    const WindowImage image =
        program.imageOnceShown([&](const WindowImage& shown) { return lightestInLabel(shown) > kLightInk; });
    EXPECT_GT(lightestInLabel(image), kLightInk) << "no light text in the address label";
    // Right of the field, the window's own background.
    EXPECT_TRUE(image.isDark(kClientWidth - 40, kFieldTop + kFieldHeight / 2));

    // Focused, with Cb1 ticked: the clear box next to it stays close to the
    // window's dark background, and the ticked one shows its light tick.
    const auto lightestInBox = [](const WindowImage& shown, std::size_t box) {
        const int left = kGroup1Left + kBoxLeft[box];
        const int top = kGroupTop + kBoxTop;
        return lightestIn(shown, left + 3, top + 3, left + kBoxSize - 3, top + kBoxSize - 3);
    };
    ASSERT_TRUE(program.click(kFieldLeft + 10, kFieldTop + kFieldHeight / 2));
    ASSERT_TRUE(program.keys("ctrl+a"));
    ASSERT_TRUE(program.type("1"));
    const WindowImage focused =
        program.imageOnceShown([&](const WindowImage& shown) { return lightestInBox(shown, 0) > kLightInk; });
    EXPECT_GT(lightestInBox(focused, 0), kLightInk) << "no tick in the ticked box";
    constexpr int kNearBackground = 80;
    EXPECT_LT(lightestInBox(focused, 1), kNearBackground) << "the clear box stands out from the window";
}

// The program takes no command line, and keeps Qt's own options from Qt too:
// the light window in dark mode is asked for where Qt reads its platform's
// options otherwise, in the environment.
TEST(WineDarkModeTest, TheEnvironmentNotTheCommandLineAsksForTheLightWindow) {
    using namespace geometry;
    XClient* x = X11Session::client();
    ASSERT_NE(x, nullptr) << "no X server";
    const std::string prefix = darkModePrefix();
    struct Case {
        const char* asked;
        ProgramLaunch launch;
        bool light;
    };
    ProgramLaunch fromEnvironment = programLaunchInPrefix(prefix);
    fromEnvironment.setup.environment = {{"QT_QPA_PLATFORM", "windows:darkmode=0"}};
    ProgramLaunch fromCommandLine = programLaunchInPrefix(prefix);
    fromCommandLine.command.insert(fromCommandLine.command.end(), {"-platform", "windows:darkmode=0"});
    const Case cases[] = {
        {"QT_QPA_PLATFORM=windows:darkmode=0", fromEnvironment, true},
        {"-platform windows:darkmode=0, kept from Qt", fromCommandLine, false},
    };
    constexpr int kLightInk = 155;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        VorlProgram program(*x, c.launch);
        ASSERT_TRUE(program.window()) << "no viewable window named Vorl";
        // Right of the field, the window's own background, once "Address:"
        // is drawn in an ink of the other kind.
        const auto background = [](const WindowImage& image) {
            return image.lightness(kClientWidth - 40, kFieldTop + kFieldHeight / 2);
        };
        const WindowImage image = program.imageOnceShown([&](const WindowImage& shown) {
            return c.light ? background(shown) > kLightInk : lightestInLabel(shown) > kLightInk;
        });
        EXPECT_EQ(background(image) > kLightInk, c.light) << "background lightness " << background(image);
    }
}

}  // namespace
