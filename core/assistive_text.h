#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorl {

// What a screen reader is told about the window's controls, as facts: the
// words themselves belong to the Qt layer, which says them in the user's
// language.

// What a caption names, for saying aloud: "Config1" for the frame captioned
// "Config1:". Screen readers would speak the colon.
std::string captionName(std::string_view caption);

// The places, counted from 1 at the left, at which a bank's picture shows
// the set glyph. Reads a display text or the design caption, position k at
// character 2(k - 1).
std::vector<int> positionsShownSet(std::string_view picture);

}  // namespace vorl
