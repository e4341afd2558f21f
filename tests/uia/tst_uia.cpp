// What a Windows screen reader meets in Vorl's window, asked through UI
// Automation as a screen reader asks it: the program is started, its window
// found, and every control read by its name and control type, in the language
// the program was started in.
//
// Wine's UI Automation does not answer everything yet. A check whose question
// Wine answers with E_NOTIMPL reports itself skipped, naming what was not
// answered; once Wine answers, the check holds the answer to the oracle.
//
// Usage: tst_uia PROGRAM.exe LANGUAGE [gtest options], LANGUAGE en or de.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "address_oracle.h"
#include "spoken_words.h"
#include "ui_automation.h"

namespace {

using vorl::oracle::SpokenLanguage;

// What the test is started with.
std::wstring gProgram;
const SpokenLanguage* gLanguage = &vorl::oracle::kEnglish;

// Holds one reference to a COM object.
template <typename T>
class Com {
public:
    Com() = default;
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() { reset(); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For an out parameter: whatever was held is let go first.
    T** put() {
        reset();
        return &p_;
    }
    void reset() {
        if (p_ != nullptr) {
            p_->Release();
            p_ = nullptr;
        }
    }

private:
    T* p_ = nullptr;
};

class Variant {
public:
    Variant() { VariantInit(&v_); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(&v_); }
    VARIANT* put() {
        VariantClear(&v_);
        return &v_;
    }
    const VARIANT& operator*() const { return v_; }

private:
    VARIANT v_;
};

std::string utf8(const wchar_t* text, int length) {
    if (text == nullptr || length == 0) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), size, nullptr, nullptr);
    return out;
}

// Takes over a BSTR that a call handed out.
std::string taken(BSTR text) {
    std::string out = utf8(text, text == nullptr ? 0 : static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return out;
}

std::string hex(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

struct Control {
    uia::ControlTypeId type;
    std::string name;
};

const char* typeName(uia::ControlTypeId type) {
    for (const auto& [known, name] : uia::kControlTypeNames) {
        if (known == type) {
            return name;
        }
    }
    return "other";
}

// One control a line, as a failing comparison shows it.
std::string printed(const std::vector<Control>& controls) {
    std::string out;
    for (const Control& c : controls) {
        out += std::string(typeName(c.type)) + " (" + std::to_string(c.type) + ") \"" + c.name + "\"\n";
    }
    return out;
}

// The window's controls below the window, in the order of its tree: the
// caption and the field with its step buttons, then each bank's group with
// its boxes and its picture, at the start value 0.
std::vector<Control> expectedControls(const SpokenLanguage& language) {
    std::vector<Control> controls{{uia::kText, vorl::oracle::kFieldCaption},
                                  {uia::kSpinner, vorl::oracle::kFieldName},
                                  {uia::kButton, language.increase},
                                  {uia::kButton, language.decrease}};
    for (int bank = 1; bank <= 2; ++bank) {
        controls.push_back({uia::kGroup, vorl::oracle::bankName(bank)});
        for (int box = 8 * bank - 7; box <= 8 * bank; ++box) {
            controls.push_back({uia::kCheckBox, vorl::oracle::switchName(box, language)});
        }
        controls.push_back({uia::kImage, vorl::oracle::pictureWords(bank, 0, language)});
    }
    return controls;
}

Control controlOf(uia::IUIAutomationElement* element) {
    Control c{0, {}};
    element->get_CurrentControlType(&c.type);
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    c.name = taken(name);
    return c;
}

// A question Wine does not answer yet skips the check, named; any other
// failure fails it.
#define ASSERT_ANSWERED(hr, question)                                                    \
    do {                                                                                 \
        const HRESULT answer = (hr);                                                     \
        if (answer == E_NOTIMPL) {                                                       \
            GTEST_SKIP() << "not answered by this Wine yet (E_NOTIMPL): " << (question); \
        }                                                                                \
        ASSERT_EQ(answer, S_OK) << (question);                                           \
    } while (false)

class UiAutomationTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(setUpError_.empty()) << setUpError_; }

    // Nothing here fails a check: a test suite whose set-up fails is reported
    // skipped. What went wrong is kept, and each check fails with it.
    static void SetUpTestSuite() {
        if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
            setUpError_ = "COM did not start";
            return;
        }
        const HRESULT made = CoCreateInstance(uia::kCUIAutomation, nullptr, CLSCTX_INPROC_SERVER, uia::kIUIAutomation,
                                              reinterpret_cast<void**>(automation_.put()));
        if (made != S_OK) {
            setUpError_ = "no UI Automation client object: " + hex(made);
            return;
        }
        startProgram();
        if (window_ == nullptr) {
            setUpError_ = "the program showed no window";
            return;
        }
        if (automation_->ElementFromHandle(window_, windowElement_.put()) != S_OK ||
            automation_->CreateTrueCondition(everything_.put()) != S_OK) {
            setUpError_ = "UI Automation did not reach the program's window";
            windowElement_.reset();
            return;
        }
        readControls();
    }

    static void TearDownTestSuite() {
        controlElements_.clear();
        everything_.reset();
        windowElement_.reset();
        automation_.reset();
        endProgram();
        CoUninitialize();
    }

    // The element of the control of that type and name.
    static uia::IUIAutomationElement* element(uia::ControlTypeId type, const std::string& name) {
        for (std::size_t i = 0; i < controls_.size(); ++i) {
            if (controls_[i].type == type && controls_[i].name == name) {
                return controlElements_[i]->get();
            }
        }
        ADD_FAILURE() << "no " << typeName(type) << " \"" << name << "\"";
        return nullptr;
    }

    static inline Com<uia::IUIAutomation> automation_;
    static inline Com<uia::IUIAutomationElement> windowElement_;
    static inline Com<uia::IUIAutomationCondition> everything_;
    static inline std::vector<Control> controls_;
    static inline std::vector<std::unique_ptr<Com<uia::IUIAutomationElement>>> controlElements_;
    static inline HWND window_ = nullptr;
    static inline std::string setUpError_;

private:
    static void startProgram() {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring command = L"\"" + gProgram + L"\"";
        if (!CreateProcessW(gProgram.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &process_)) {
            return;
        }
        CloseHandle(process_.hThread);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(VORL_WINE_START_SECONDS);
        while (window_ == nullptr && std::chrono::steady_clock::now() < deadline) {
            EnumWindows(&takeProgramWindow, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    static BOOL CALLBACK takeProgramWindow(HWND window, LPARAM) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process_.dwProcessId && IsWindowVisible(window)) {
            window_ = window;
            return FALSE;
        }
        return TRUE;
    }

    static void endProgram() {
        if (process_.hProcess == nullptr) {
            return;
        }
        if (window_ != nullptr) {
            PostMessageW(window_, WM_CLOSE, 0, 0);
        }
        if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) {
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hProcess);
    }

    // Qt makes the window's UI Automation tree on the first question: the
    // controls are read once they are all there, or as far as they came.
    static void readControls() {
        const std::size_t wanted = expectedControls(*gLanguage).size();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(VORL_WINE_START_SECONDS);
        do {
            controls_.clear();
            controlElements_.clear();
            Com<uia::IUIAutomationElementArray> found;
            if (windowElement_->FindAll(uia::TreeScope_Descendants, everything_.get(), found.put()) != S_OK) {
                return;
            }
            // Wine answers finding nothing with no array at all.
            int length = 0;
            if (found) {
                found->get_Length(&length);
            }
            for (int i = 0; i < length; ++i) {
                auto e = std::make_unique<Com<uia::IUIAutomationElement>>();
                if (found->GetElement(i, e->put()) == S_OK) {
                    controls_.push_back(controlOf(e->get()));
                    controlElements_.push_back(std::move(e));
                }
            }
            if (controls_.size() >= wanted) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        } while (std::chrono::steady_clock::now() < deadline);
    }

    static inline PROCESS_INFORMATION process_{};
};

// The whole window as a screen reader finds it, printed: the window itself,
// then every control below it.
TEST_F(UiAutomationTest, NamesAndControlTypes) {
    const Control window = controlOf(windowElement_.get());
    std::printf("%s", printed({window}).c_str());
    std::printf("%s", printed(controls_).c_str());
    EXPECT_EQ(printed({window}), printed({{uia::kWindow, vorl::oracle::kWindowName}}));
    EXPECT_EQ(printed(controls_), printed(expectedControls(*gLanguage)));
}

// The field's value and range, as a spinner tells them.
TEST_F(UiAutomationTest, FieldValueAndRange) {
    uia::IUIAutomationElement* field = element(uia::kSpinner, vorl::oracle::kFieldName);
    ASSERT_NE(field, nullptr);
    Variant value;
    ASSERT_ANSWERED(field->GetCurrentPropertyValue(uia::kValueValueProperty, value.put()), "the field's value");
    ASSERT_EQ((*value).vt, VT_BSTR);
    EXPECT_EQ(utf8((*value).bstrVal, static_cast<int>(SysStringLen((*value).bstrVal))), "0");

    const std::pair<uia::PropertyId, double> range[] = {{uia::kRangeValueValueProperty, 0},
                                                        {uia::kRangeValueMinimumProperty, 0},
                                                        {uia::kRangeValueMaximumProperty, vorl::oracle::kLimit}};
    for (const auto& [property, expected] : range) {
        ASSERT_ANSWERED(field->GetCurrentPropertyValue(property, value.put()), "the field's range");
        ASSERT_EQ((*value).vt, VT_R8) << property;
        EXPECT_EQ((*value).dblVal, expected) << property;
    }
}

// Each box tells whether it is ticked (none is at the start) and, as its help
// text, the bit it stands for.
TEST_F(UiAutomationTest, BoxStatesAndBits) {
    for (int box = 1; box <= 16; ++box) {
        uia::IUIAutomationElement* e = element(uia::kCheckBox, vorl::oracle::switchName(box, *gLanguage));
        ASSERT_NE(e, nullptr);
        Variant state;
        ASSERT_ANSWERED(e->GetCurrentPropertyValue(uia::kToggleStateProperty, state.put()), "a box's toggle state");
        ASSERT_EQ((*state).vt, VT_I4);
        EXPECT_EQ((*state).lVal, uia::ToggleState_Off) << box;
        Variant help;
        ASSERT_ANSWERED(e->GetCurrentPropertyValue(uia::kHelpTextProperty, help.put()), "a box's help text");
        ASSERT_EQ((*help).vt, VT_BSTR);
        EXPECT_EQ(utf8((*help).bstrVal, static_cast<int>(SysStringLen((*help).bstrVal))),
                  vorl::oracle::switchDescription(box, *gLanguage));
    }
}

// A screen reader's walk through the tree, from the window down, meets the
// same controls in the same order.
TEST_F(UiAutomationTest, TreeWalk) {
    Com<uia::IUIAutomationTreeWalker> walker;
    ASSERT_ANSWERED(automation_->get_ControlViewWalker(walker.put()), "the control view's tree walker");
    std::vector<Control> walked;
    // Depth first, each element's children before its next sibling.
    std::vector<std::unique_ptr<Com<uia::IUIAutomationElement>>> path;
    auto first = std::make_unique<Com<uia::IUIAutomationElement>>();
    HRESULT hr = walker->GetFirstChildElement(windowElement_.get(), first->put());
    ASSERT_ANSWERED(hr, "the tree walker's first child");
    if (*first) {
        path.push_back(std::move(first));
    }
    while (!path.empty()) {
        uia::IUIAutomationElement* current = path.back()->get();
        walked.push_back(controlOf(current));
        auto child = std::make_unique<Com<uia::IUIAutomationElement>>();
        ASSERT_ANSWERED(walker->GetFirstChildElement(current, child->put()), "the tree walker's first child");
        if (*child) {
            path.push_back(std::move(child));
            continue;
        }
        // No child: on to the next sibling of this element or of the nearest
        // ancestor that has one.
        while (!path.empty()) {
            auto next = std::make_unique<Com<uia::IUIAutomationElement>>();
            ASSERT_ANSWERED(walker->GetNextSiblingElement(path.back()->get(), next->put()),
                            "the tree walker's next sibling");
            path.pop_back();
            if (*next) {
                path.push_back(std::move(next));
                break;
            }
        }
    }
    EXPECT_EQ(printed(walked), printed(expectedControls(*gLanguage)));
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tst_uia PROGRAM.exe en|de [gtest options]\n");
        return 2;
    }
    const std::string program = argv[1];
    gProgram.assign(program.begin(), program.end());
    gLanguage = std::string(argv[2]) == "de" ? &vorl::oracle::kGerman : &vorl::oracle::kEnglish;
    return RUN_ALL_TESTS();
}
