#pragma once

#include <string>
#include <string_view>

// Texts as a reader takes them in: the words in order, one blank between
// them, wherever the lines break and whatever marks the words up. A check of
// what a text states reads it this way, so that re-wrapping a paragraph or
// setting a word as code cannot fail it, and a word that is missing still does.
namespace vorl::oracle {

// Plain text, XML or a CMake string: the blanks and line breaks between words
// read as one blank.
std::string plainAsRead(std::string_view text);

// Markdown: code spans, emphasis, links and pictures read as their words;
// headings, list marks and the fences of code blocks are left out.
std::string markdownAsRead(std::string_view markdown);

// A manual page: the font requests read as the words they set (.BR joins
// its words, as it alternates the fonts without a blank); other requests and
// escapes of no word are left out.
std::string roffAsRead(std::string_view roff);

}  // namespace vorl::oracle
