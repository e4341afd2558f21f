/*
 * Derives a display title from the program's path.
 */
#include "application_title.h"

#include <cctype>

namespace vorl {

std::string applicationTitle(std::string_view programPath, std::string_view separators) {
    // With no separator, npos + 1 wraps to 0 and the whole path is the name.
    std::string_view name = programPath.substr(programPath.find_last_of(separators) + 1);
    std::string title(name.substr(0, name.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    }
    return title;
}

}  // namespace vorl
