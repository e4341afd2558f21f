/*
 * Drives a fake form and a small model of the same rules through the same random actions and
 * compares the two after each one. A generator hands out each text together with the number it
 * stands for, so the model never parses anything. Form and model keep their state through the 60
 * actions of a sequence and start anew with the next, so what an early action leaves behind can
 * still show up in a later comparison. The expected box sets and pictures are worked out by the
 * oracle from the model's pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "address_field.h"
#include "address_oracle.h"
#include "fake_controls.h"
#include "integer_text.h"

namespace vorl::testing {
namespace {

// An independent statement of the synchronisation rules: the field's text and
// value, and the pattern the boxes show. It knows nothing of the bit table or
// the parser; texts come from a generator that knows their values, written
// with the prefixes the reader's table lists.
struct Model {
    std::string text = "0";
    std::int64_t value = 0;
    // Never above the limit, since each later assignment stores a number already cut by std::min.
    // The value may lie outside: 65536 can stand in the field while the pattern is 0.
    std::uint16_t pattern = 0;
    bool handled = false;

    static std::uint16_t low16(std::int64_t v) {
        // The unsigned cast keeps the low bits of a negative number as well: -1 gives 65535, and
        // 65792 gives 256.
        return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFF);
    }

    void fieldBecomes(const std::string& t, std::int64_t v) {
        if (t == text) {
            return;
        }
        handled = true;
        const std::uint16_t p = low16(v);
        // A text that names the pattern already shown stays as typed: 007 at pattern 7, or 65536
        // at pattern 0. Otherwise the boxes change and their limited sum replaces the text, so
        // 65792 typed at 0 ends as 256.
        if (p == pattern) {
            text = t;
            value = v;
            return;
        }
        const int q = std::min<int>(p, oracle::kLimit);
        text = std::to_string(q);
        value = q;
        pattern = static_cast<std::uint16_t>(q);
    }
    // Going through fieldBecomes means that a write of the text already shown, such as a step down
    // from 0, changes nothing and leaves handled as it was.
    void write(std::int64_t n) {
        const std::int64_t limited = std::clamp<std::int64_t>(n, 0, oracle::kLimit);
        fieldBecomes(std::to_string(limited), limited);
    }
    void toggle(int box) {
        handled = true;
        // The bit flips in the pattern, not in the value: with 65536 in the field a tick starts
        // from 0.
        const int q = std::min<int>(pattern ^ (1 << oracle::bitOfBox(box)), oracle::kLimit);
        text = std::to_string(q);
        value = q;
        pattern = static_cast<std::uint16_t>(q);
    }
    void leave() {
        // A text whose value is in range is not rewritten, so an empty text or 007 survives
        // leaving the field.
        if (value < 0 || value > oracle::kLimit) {
            write(value);
        }
    }
};

struct GeneratedText {
    std::string text;
    std::int64_t value;
};

class TextGenerator {
public:
    explicit TextGenerator(std::uint32_t seed) : random_(seed) {}

    GeneratedText next() {
        switch (pick(6)) {
            case 0:
                return decimal(range(0, 65535));
            case 1:
                return decimal(range(-70000, 140000));
            case 2:
                return decimal(range(INT32_MIN, INT32_MAX));
            case 3:
                return prefixed(static_cast<std::uint32_t>(range(0, UINT32_MAX)));
            case 4:
                return decimal(range(65400, 65600));
            default: {
                static const char* const junk[] = {"",   " ",   "+",   "-",   "$",          "0x",   "1.5",
                                                   "5.", "12 ", "\t3", "abc", "2147483648", "1\n2", "$100000000"};
                // Each of these counts as 0, even those that begin with a number, such as "12 "
                // and "5.".
                return {junk[pick(std::size(junk))], 0};
            }
        }
    }
    // Gives 0 to n - 1. The distribution includes both ends, so n must be at least 1.
    int pick(std::size_t n) { return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, n - 1)(random_)); }

private:
    std::int64_t range(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }

    GeneratedText decimal(std::int64_t v) {
        // The 64-bit type lets INT32_MIN be negated without overflow. The zeros, sign and blanks
        // added around the digits leave the value v unchanged.
        std::string digits = std::to_string(v < 0 ? -v : v);
        digits.insert(0, static_cast<std::size_t>(pick(3)), '0');
        std::string sign = v < 0 ? "-" : (pick(4) == 0 ? "+" : "");
        return {std::string(static_cast<std::size_t>(pick(3)), ' ') + sign + digits, v};
    }
    // A 32-bit pattern after any of the reader's prefixes, in either case,
    // its digits in the prefix's base and in either case.
    GeneratedText prefixed(std::uint32_t bits) {
        const IntegerPrefix& prefix = kIntegerPrefixes[static_cast<std::size_t>(pick(kIntegerPrefixes.size()))];
        const auto base = static_cast<std::uint32_t>(prefix.base);
        const std::string_view digitSet = pick(2) == 0 ? "0123456789abcdef" : "0123456789ABCDEF";
        std::string digits;
        // The test for empty digits makes the loop run once for 0, which would otherwise be
        // written as a bare prefix.
        for (std::uint32_t rest = bits; digits.empty() || rest != 0; rest /= base) {
            digits.insert(digits.begin(), digitSet[rest % base]);
        }
        std::string written(prefix.text);
        if (pick(2) == 0) {
            std::ranges::transform(written, written.begin(),
                                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
        }
        const bool negative = pick(3) == 0;
        // Negation wraps within 32 bits before the signed reading: FFFFFFFF alone is -1, and with
        // a minus sign it is 1.
        const auto pattern = negative ? 0u - bits : bits;
        return {std::string(negative ? "-" : "") + written + digits, static_cast<std::int32_t>(pattern)};
    }

    std::mt19937 random_;
};

TEST(AddressSync, RandomSequencesKeepFieldBoxesAndDisplaysInLine) {
    TextGenerator generator(20261215);
    for (int sequence = 0; sequence < 200; ++sequence) {
        FakeForm form;
        Model model;
        for (int action = 0; action < 60; ++action) {
            std::string did;
            switch (generator.pick(5)) {
                case 0:
                case 1: {
                    const GeneratedText t = generator.next();
                    did = "text '" + t.text + "'";
                    form.typeText(t.text);
                    model.fieldBecomes(t.text, t.value);
                    break;
                }
                case 2: {
                    const int box = generator.pick(16) + 1;
                    did = "toggle Cb" + std::to_string(box);
                    form.clickBox(box);
                    model.toggle(box);
                    break;
                }
                case 3: {
                    const bool up = generator.pick(2) != 0;
                    did = up ? "up" : "down";
                    stepFieldValue(form.field, up ? StepDirection::Up : StepDirection::Down);
                    // A step counts from the value, not from the pattern: up from 65536 asks for
                    // 65537 and ends at the limit.
                    model.write(model.value + (up ? 1 : -1));
                    break;
                }
                default:
                    did = "leave the field";
                    limitFieldOnLeave(form.field);
                    model.leave();
            }
            SCOPED_TRACE("sequence " + std::to_string(sequence) + ", action " + std::to_string(action) + ": " + did);
            // Assertions stop the test at the first difference, since every later action would
            // start from states that no longer agree.
            ASSERT_EQ(form.field.text(), model.text);
            ASSERT_EQ(form.tickedBoxes(), oracle::boxesOf(model.pattern));
            for (int bank = 1; bank <= 2; ++bank) {
                const std::string picture =
                    model.handled ? oracle::bankPicture(bank, model.pattern) : oracle::designPicture();
                ASSERT_EQ(form.displays.at(bank - 1).caption, picture) << "bank " << bank;
            }
        }
    }
}

}  // namespace
}  // namespace vorl::testing
