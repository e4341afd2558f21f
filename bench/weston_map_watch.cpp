#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "map_watch.h"

namespace {

using Clock = MapWatch::Clock;

// The module writes as soon as the frame comes, with its time: reading the
// log now and then costs the measured program nothing and loses no precision.
constexpr auto kReadEvery = std::chrono::milliseconds(5);

// steady_clock is the monotonic clock the module stamps its lines with.
Clock::time_point fromMonotonicSeconds(double seconds) {
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

class WestonMapWatch : public MapWatch {
public:
    explicit WestonMapWatch(std::string mapLog) : mapLog_(std::move(mapLog)) {}

    bool begin() override {
        std::ifstream log(mapLog_);
        log.seekg(0, std::ios::end);
        seen_ = log ? static_cast<std::streamoff>(log.tellg()) : -1;
        return seen_ >= 0;
    }

    std::optional<Clock::time_point> awaitMap(pid_t pid, Clock::time_point deadline) override {
        while (Clock::now() < deadline) {
            std::ifstream log(mapLog_);
            log.seekg(seen_);
            std::string line;
            // Only whole lines: the module may be half-way through one.
            while (std::getline(log, line) && !log.eof()) {
                seen_ += static_cast<std::streamoff>(line.size() + 1);
                std::istringstream fields(line);
                pid_t owner = 0;
                double seconds = 0;
                if (fields >> owner >> seconds && owner == pid) {
                    return fromMonotonicSeconds(seconds);
                }
            }
            std::this_thread::sleep_for(kReadEvery);
        }
        return std::nullopt;
    }

private:
    std::string mapLog_;
    std::streamoff seen_ = 0;
};

}  // namespace

std::unique_ptr<MapWatch> watchWestonMaps(const std::string& mapLog) {
    return std::make_unique<WestonMapWatch>(mapLog);
}
