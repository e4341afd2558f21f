// Feeds any text to the field's integer reader and to the handlers, checking
// the reader against a plain second reading of the syntax and the handlers
// against the rule for a changed field text.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "address_oracle.h"
#include "address_sync.h"
#include "fake_controls.h"
#include "integer_text.h"
#include "plain_integer_reader.h"

namespace vorl::fuzz {
namespace {

using oracle::kLimit;

// A handled field text runs the change handling once more at most, when the
// boxes' sum is written back; anything deeper means the handlers loop.
constexpr int kDeepestChangeHandling = 2;

std::string printable(std::string_view text) {
    std::string shown;
    for (unsigned char c : text.substr(0, 80)) {
        if (c >= 0x20 && c < 0x7F) {
            shown += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return text.size() > 80 ? shown + "..." : shown;
}

void require(bool holds, const std::string& what, std::string_view text) {
    if (!holds) {
        std::fprintf(stderr, "%s, for the text '%s' (%zu bytes)\n", what.c_str(), printable(text).c_str(), text.size());
        std::abort();
    }
}

std::string shown(std::optional<std::int32_t> read) {
    return read ? std::to_string(*read) : "no integer";
}

std::uint16_t boxesPattern(const testing::FakeForm& form) {
    std::uint16_t pattern = 0;
    for (int box = 1; box <= 16; ++box) {
        if (form.boxes.at(static_cast<std::size_t>(box - 1)).ticked) {
            pattern |= static_cast<std::uint16_t>(oracle::weightOfBox(box));
        }
    }
    return pattern;
}

void requireShown(const testing::FakeForm& form, std::uint16_t pattern, std::string_view text) {
    require(boxesPattern(form) == pattern,
            "the boxes show " + std::to_string(boxesPattern(form)) + ", not " + std::to_string(pattern), text);
    for (int bank = 1; bank <= 2; ++bank) {
        const std::string& caption = form.displays.at(static_cast<std::size_t>(bank - 1)).caption;
        const std::string expected = oracle::bankPicture(bank, pattern);
        require(caption == expected,
                "display " + std::to_string(bank) + " shows '" + caption + "', not '" + expected + "'", text);
    }
}

// Rule A: a field text whose low 16 bits the boxes already show is kept as
// typed; any other text gives way to the limited value of its low 16 bits.
void checkChangeFrom(std::optional<int> start, const std::string& text, std::int32_t value) {
    testing::FakeForm form;
    int depth = 0;
    int deepest = 0;
    form.field.onChange = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        fieldTextChanged(form.controls);
        --depth;
    };
    if (start) {
        form.typeText(std::to_string(*start));
    }
    const std::string startText = form.field.text();
    const std::uint16_t startPattern = boxesPattern(form);
    const auto startCaptions = form.displays;
    deepest = 0;

    form.typeText(text);

    require(deepest <= kDeepestChangeHandling, "the change handling nested too deeply", text);
    if (text == startText) {
        require(form.field.text() == startText && boxesPattern(form) == startPattern &&
                    form.displays.at(0).caption == startCaptions.at(0).caption &&
                    form.displays.at(1).caption == startCaptions.at(1).caption,
                "an unchanged text changed the window", text);
        return;
    }
    const auto pattern = static_cast<std::uint16_t>(static_cast<std::uint32_t>(value));
    if (pattern == startPattern) {
        require(form.field.text() == text, "a text the boxes already show was rewritten as '" + form.field.text() + "'",
                text);
        requireShown(form, pattern, text);
        return;
    }
    const int limited = std::min<int>(pattern, kLimit);
    require(form.field.text() == std::to_string(limited),
            "the field reads '" + form.field.text() + "', not the limited value " + std::to_string(limited), text);
    requireShown(form, static_cast<std::uint16_t>(limited), text);
}

}  // namespace
}  // namespace vorl::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorl::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto read = vorl::parseInteger(text);
    const auto plain = plainReadInteger(text);
    require(read == plain,
            "the two readers disagree: the program's reads " + shown(read) + ", the plain one " + shown(plain), text);

    // Starts: the fresh window, the text's own value (kept, or limited when
    // above the range), and a value that differs from it.
    const std::int32_t value = read.value_or(0);
    const int own = std::min<int>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(value)), kLimit);
    checkChangeFrom(std::nullopt, text, value);
    checkChangeFrom(own, text, value);
    checkChangeFrom(own == 0 ? 1 : own - 1, text, value);
    return 0;
}
