/*
 * Strips the markup from Markdown and manual pages and folds the blanks, so that texts can be
 * compared by their words alone. Both markup readers first work line by line, where headings, list
 * marks and roff requests can be told by how a line starts, then join the lines and treat what may
 * stand anywhere in them. Each ends in plainAsRead, so the steps before it may leave stray blanks
 * and line breaks behind.
 */
#include "prose_reading.h"

#include <regex>
#include <sstream>
#include <vector>

namespace vorl::oracle {
namespace {

// A last line without a line break still counts, and a closing line break adds no empty line.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A request's arguments, a quoted one kept whole.
std::vector<std::string> requestArguments(std::string_view rest) {
    std::vector<std::string> arguments;
    // The first group matches even for "", which gives an empty argument; a quote without its
    // partner falls to the second group and keeps its mark.
    const std::regex argument(R"re("([^"]*)"|(\S+))re");
    const std::string text(rest);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), argument); it != std::sregex_iterator(); ++it) {
        arguments.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
    return arguments;
}

std::string roffLineAsRead(const std::string& line) {
    if (!line.starts_with('.')) {
        return line;
    }
    const std::size_t nameEnd = std::min(line.find(' '), line.size());
    const std::string request = line.substr(1, nameEnd - 1);
    const std::vector<std::string> arguments = requestArguments(std::string_view(line).substr(nameEnd));
    std::string words;
    if (request == "B" || request == "I" || request == "SH" || request == "SS") {
        for (const std::string& argument : arguments) {
            words += (words.empty() ? "" : " ") + argument;
        }
    } else if (request.size() == 2 && std::string_view("BIR").find(request[0]) != std::string_view::npos &&
               std::string_view("BIR").find(request[1]) != std::string_view::npos) {
        for (const std::string& argument : arguments) {
            words += argument;
        }
    }
    return words;
}

// Links and pictures read as their words, emphasis as the words it marks.
// Emphasis opens before a word and closes after one; an underscore or an
// asterisk inside a word is the word's own.
std::string withoutInlineMarkup(const std::string& text) {
    // Links go first: in [*a*](x) the brackets would hide the asterisks from both emphasis
    // patterns, which look for a blank, a parenthesis, punctuation or an end of the text beside
    // them.
    static const std::regex linked(R"(!?\[([^\]]*)\]\([^)]*\))");
    static const std::regex emphasisOpen(R"((^|[\s(])[*_]+(?=\S))");
    static const std::regex emphasisClose(R"((\S)[*_]+(?=$|[\s).,;:!?]))");
    std::string read = std::regex_replace(text, linked, "$1");
    read = std::regex_replace(read, emphasisOpen, "$1");
    return std::regex_replace(read, emphasisClose, "$1");
}

}  // namespace

std::string plainAsRead(std::string_view text) {
    std::string words;
    bool blank = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            // A blank is only noted here and written before the next word, so none leads or
            // trails: "  a \n b " gives "a b".
            blank = !words.empty();
            continue;
        }
        if (blank) {
            words += ' ';
            blank = false;
        }
        words += c;
    }
    return words;
}

std::string markdownAsRead(std::string_view markdown) {
    // Fence lines must go before backticks are paired below, as their three would upset the
    // pairing. The lines between fences stay and are read like the rest.
    const std::regex fence(R"(^\s*```.*$)");
    const std::regex heading(R"(^\s*#+\s+)");
    const std::regex listMark(R"(^\s*([-*+]|[0-9]+\.)\s+)");
    std::string text;
    for (std::string line : linesOf(markdown)) {
        if (!std::regex_match(line, fence)) {
            text += std::regex_replace(std::regex_replace(line, heading, ""), listMark, "") + '\n';
        }
    }
    // Code spans, which may run over a line break, read as they stand; the
    // markup around them is dropped. A backtick without its pair stays.
    std::string read;
    std::size_t at = 0;
    for (;;) {
        // In "see `x` now" open is 4 and close is 6: "see " loses its markup, x is taken as it is,
        // and the search goes on at 7. Without a closing backtick the rest is read as prose.
        const std::size_t open = text.find('`', at);
        const std::size_t close = open == std::string::npos ? open : text.find('`', open + 1);
        if (close == std::string::npos) {
            read += withoutInlineMarkup(text.substr(at));
            break;
        }
        read += withoutInlineMarkup(text.substr(at, open - at)) + text.substr(open + 1, close - open - 1);
        at = close + 1;
    }
    return plainAsRead(read);
}

std::string roffAsRead(std::string_view roff) {
    std::string text;
    for (const std::string& line : linesOf(roff)) {
        text += roffLineAsRead(line) + '\n';
    }
    // Removed only after the requests are read, so that a line starting with \&. stays text and
    // keeps its dot.
    const std::regex noWord(R"(\\&)");
    text = std::regex_replace(text, noWord, "");
    const std::regex dash(R"(\\-)");
    return plainAsRead(std::regex_replace(text, dash, "-"));
}

}  // namespace vorl::oracle
