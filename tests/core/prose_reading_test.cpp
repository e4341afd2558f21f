/*
 * Checks three readers that reduce Markdown, manual page source and plain text to the bare words a
 * person would read, with single blanks between them, so that wrapping and markup do not affect a
 * search for a phrase.
 */
#include "prose_reading.h"

#include <gtest/gtest.h>

namespace vorl::oracle {
namespace {

struct Reading {
    const char* text;
    const char* read;
};

// A paragraph re-wrapped or marked up otherwise reads the same; a word left
// out, or kept inside a code span, stays as it is.
TEST(ProseReading, MarkdownReadsAsItsWords) {
    // Marks inside a code span are literal: the underscores and asterisks there stay, while those
    // used for emphasis outside are dropped. Links and images keep only their label, a fence loses
    // its language word, and a backtick without a partner stays.
    const Reading cases[] = {
        {"decimal, or hexadecimal after `$`, `x` or `0x`;", "decimal, or hexadecimal after $, x or 0x;"},
        {"decimal, or hexadecimal after `$`, `x`\nor\n  `0x`;", "decimal, or hexadecimal after $, x or 0x;"},
        {"decimal, or hexadecimal after `$` or `0x`;", "decimal, or hexadecimal after $ or 0x;"},
        {"- **Config1** shows bits *0 to\n  7*, _from the left_.", "Config1 shows bits 0 to 7, from the left."},
        {"## Using it\n\n1. see [docs/windows.md](docs/windows.md)\n![The window](docs/window.png)",
         "Using it see docs/windows.md The window"},
        {"`ui_translations_current`, `lib/packages/*` and `**`", "ui_translations_current, lib/packages/* and **"},
        {"a code span `over a\nline break` and a lone ` mark", "a code span over a line break and a lone ` mark"},
        {"```sh\nscripts/run\n```\nafter the block", "scripts/run after the block"},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(markdownAsRead(c.text), c.read) << c.text;
    }
}

TEST(ProseReading, ManualPageReadsAsItsWords) {
    // Arguments of .BR and .IR are joined without a blank, so "$ ," reads as "$,". The .TH line
    // vanishes, a heading keeps its words, and \& disappears, leaving a dot that starts ordinary
    // text.
    const Reading cases[] = {
        {"pasted:\ndecimal,\nor hexadecimal after\n.BR $ ,\n.B x\nor\n.BR 0x ;\ntext",
         "pasted: decimal, or hexadecimal after $, x or 0x; text"},
        {".TH VORL 1\n.SH NAME\nVorl \\- convert\n.PP\nbits 0 to\n7", "NAME Vorl - convert bits 0 to 7"},
        {".B \"two words\"\n.IR bold italic\n\\&.dot", "two words bolditalic .dot"},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(roffAsRead(c.text), c.read) << c.text;
    }
}

TEST(ProseReading, PlainTextReadsAsItsWords) {
    EXPECT_EQ(plainAsRead("  bits 0 to\n\t7,\r\n  drawn "), "bits 0 to 7, drawn");
}

}  // namespace
}  // namespace vorl::oracle
