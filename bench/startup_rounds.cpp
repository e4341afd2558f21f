/*
 * Reads the programs to compare from the command line, starts them in rotated rounds through the
 * given probe, and prints two tables. Each successful counted start goes two ways: into its
 * program's Series for the medians, and into a row per round for the ratios. The rows keep the
 * order of the command line whatever the order of starting, so that column 0 is the program the
 * others are compared with. Progress and failed starts go to standard error, apart from the
 * report.
 */
#include "startup_rounds.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "sample_stats.h"

namespace {

ProbedProgram parseProgram(const std::string& spec) {
    const auto first = spec.find('=');
    const auto second = spec.find('=', first + 1);
    // Without any '=', first + 1 wraps round to 0 and the second search finds nothing either, so
    // checking after both searches is enough.
    if (first == std::string::npos || second == std::string::npos) {
        std::fprintf(stderr, "program wanted as NAME=TITLE=PROGRAM, got %s\n", spec.c_str());
        std::exit(2);
    }
    // "a=My Title=/bin/x -v" gives the name "a", the title "My Title" and the arguments "/bin/x"
    // and "-v". A later '=' stays in the command, which is split at white space with no regard to
    // quotes.
    ProbedProgram program{spec.substr(0, first), spec.substr(first + 1, second - first - 1), {}};
    std::istringstream words(spec.substr(second + 1));
    for (std::string word; words >> word;) {
        program.argv.push_back(word);
    }
    return program;
}

// One value per counted start that succeeded; the five vectors grow together.
struct Series {
    std::vector<double> map, content, cpu, rss, pss;
};

}  // namespace

StartupOptions parseStartupOptions(int argc, char** argv) {
    StartupOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option given last, without its value, falls through to parseProgram, which rejects it
        // and exits.
        if (argument == "--rounds" && i + 1 < argc) {
            options.rounds = std::atoi(argv[++i]);
        } else if (argument == "--smaps" && i + 1 < argc) {
            options.smapsDir = argv[++i];
        } else {
            options.programs.push_back(parseProgram(argument));
        }
    }
    // The ratios need a second program. A round count that is not a number reads as 0 and is
    // refused here as well.
    if (options.programs.size() < 2 || options.rounds < 1) {
        std::fprintf(stderr, "usage: %s [--rounds N] [--smaps DIR] NAME=TITLE=PROGRAM...\n", argv[0]);
        std::exit(2);
    }
    return options;
}

void runStartupRounds(const StartupOptions& options, const StartupProbe& probe, FirstFrame firstFrame) {
    const std::size_t count = options.programs.size();
    // Keyed by name, so the programs need distinct names to keep their figures apart.
    std::map<std::string, Series> series;
    // round -> program -> first-content time; NAN where a start failed
    std::vector<std::vector<double>> contentByRound;

    // Round 0 warms the file cache and every program's own caches, and is not counted.
    for (int round = 0; round <= options.rounds; ++round) {
        std::vector<double> content(count, NAN);
        for (std::size_t k = 0; k < count; ++k) {
            // With three programs, round 1 starts them in the order 1, 2, 0 and round 2 in the
            // order 2, 0, 1.
            const std::size_t index = (k + static_cast<std::size_t>(round)) % count;
            const ProbedProgram& program = options.programs[index];
            // The memory map is copied in the last round only, one file per program.
            const std::string smaps = options.smapsDir.empty() || round != options.rounds
                                          ? std::string()
                                          : options.smapsDir + "/" + program.name + ".smaps";
            const auto sample = probe(program, smaps);
            if (!sample) {
                std::fprintf(stderr, "round %d: %s showed no window\n", round, program.name.c_str());
                // The NAN set above stays in this program's place, and the round goes on with the
                // others.
                continue;
            }
            if (round == 0) {
                continue;
            }
            Series& s = series[program.name];
            s.map.push_back(sample->mapMs);
            s.content.push_back(sample->contentMs);
            s.cpu.push_back(sample->cpuMs);
            s.rss.push_back(sample->rssMiB);
            s.pss.push_back(sample->pssMiB);
            content[index] = sample->contentMs;
        }
        if (round > 0) {
            contentByRound.push_back(content);
        }
        std::fprintf(stderr, "round %d of %d done\n", round, options.rounds);
    }

    const bool apart = firstFrame == FirstFrame::AfterMap;
    std::printf(apart ? "| program | window mapped | first content | processor time | RSS 1 s after map | PSS |\n"
                      : "| program | first frame | processor time | RSS 1 s after map | PSS |\n");
    std::printf(apart ? "|---|---:|---:|---:|---:|---:|\n" : "|---|---:|---:|---:|---:|\n");
    for (const ProbedProgram& program : options.programs) {
        // A program whose counted starts all failed gets an empty Series here, and its medians
        // print as NAN.
        const Series& s = series[program.name];
        std::printf("| %s |", program.name.c_str());
        if (apart) {
            std::printf(" %.1f ms |", median(s.map));
        }
        // Where the window maps with its first frame, this first figure stands under the "first
        // frame" heading.
        std::printf(" %.1f ms | %.1f ms | %.1f MiB | %.1f MiB |\n", median(s.content), median(s.cpu), median(s.rss),
                    median(s.pss));
    }
    std::printf("\nFirst %s, %s / other, paired within each round (median, lowest to highest):\n\n",
                apart ? "content" : "frame", options.programs[0].name.c_str());
    std::printf("| ratio | median | range |\n|---|---:|---:|\n");
    for (std::size_t other = 1; other < count; ++other) {
        std::vector<double> ratios;
        for (const auto& round : contentByRound) {
            // A round counts only if both programs succeeded in it. 120 ms against 150 ms gives
            // 0.80, so a ratio below 1 means the first program was quicker.
            if (!std::isnan(round[0]) && !std::isnan(round[other])) {
                ratios.push_back(round[0] / round[other]);
            }
        }
        std::printf("| %s / %s | %.2f | %.2f to %.2f |\n", options.programs[0].name.c_str(),
                    options.programs[other].name.c_str(), median(ratios), minimum(ratios), maximum(ratios));
    }
    std::printf("\n%d rounds, order rotated each round, after one uncounted warm-up round.\n", options.rounds);
}
