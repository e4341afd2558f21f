// Runs the fuzz target over every file of the given corpus folders, with the
// ordinary compiler and no fuzzing engine, so each test run replays them.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being replayed, for naming it when a check fails: the target's
// checks abort, and the input is named then, not before every run.
std::string replaying;

// The checks abort from the target's own code, not from inside the C
// library, so stderr (unbuffered) is safe to write to here.
extern "C" void nameFailedInput(int signal) {
    std::fputs("while replaying ", stderr);
    std::fputs(replaying.c_str(), stderr);
    std::fputs("\n", stderr);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    for (int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL}) {
        std::signal(signal, nameFailedInput);
    }
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::size_t inFolder = 0;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            replaying = entry.path().string();
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++inFolder;
        }
        // An empty or mistyped folder must not pass as a clean replay.
        if (inFolder == 0) {
            std::fprintf(stderr, "no inputs in %s\n", argv[i]);
            return 1;
        }
        replayed += inFolder;
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
