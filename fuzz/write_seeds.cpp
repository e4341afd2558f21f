// Writes the reader's table of cases into a folder, one file per row, as the
// fuzzer's seeds. Written by the build from the table itself, the seeds
// cannot fall behind it.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "integer_text_cases.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Rows taken out of the table must not linger as seeds.
    const std::filesystem::path folder = argv[1];
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto& cases = vorl::oracle::integerTextCases();
    for (std::size_t row = 0; row < cases.size(); ++row) {
        char name[32];
        std::snprintf(name, sizeof name, "row-%02zu", row + 1);
        std::ofstream file(folder / name, std::ios::binary);
        file.write(cases[row].text.data(), static_cast<std::streamsize>(cases[row].text.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "cannot write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
