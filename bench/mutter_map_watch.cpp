#include <ctime>
#include <fstream>
#include <regex>
#include <string>
#include <thread>

#include "map_watch.h"

namespace {

using Clock = MapWatch::Clock;
using namespace std::chrono_literals;

// Read as the weston log is: now and then, losing no precision, as each line
// carries its time.
constexpr auto kReadEvery = 5ms;

// What mutter logs, with MUTTER_DEBUG=window-state, as a window shows: GLib
// stamps it with the local time of day, to the millisecond.
const std::regex kShown(R"(^\S+: (\d\d):(\d\d):(\d\d)\.(\d\d\d): WINDOW_STATE: Showing window )");

// The local time of day as a point on the steady clock: the latest such
// point that is not in the future.
Clock::time_point fromTimeOfDay(std::chrono::milliseconds logged) {
    const auto realNow = std::chrono::system_clock::now();
    const Clock::time_point steadyNow = Clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(realNow);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto now =
        std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec) +
        std::chrono::duration_cast<std::chrono::milliseconds>(realNow -
                                                              std::chrono::system_clock::from_time_t(seconds));
    auto ago = now - logged;
    if (ago < 0ms) {
        ago += 24h;
    }
    return steadyNow - ago;
}

// mutter names no process in its log: the first window shown after begin()
// is taken, as the bench starts one program at a time.
class MutterMapWatch : public MapWatch {
public:
    explicit MutterMapWatch(std::string mutterLog) : mutterLog_(std::move(mutterLog)) {}

    bool begin() override {
        std::ifstream log(mutterLog_);
        log.seekg(0, std::ios::end);
        seen_ = log ? static_cast<std::streamoff>(log.tellg()) : -1;
        return seen_ >= 0;
    }

    std::optional<Clock::time_point> awaitMap(pid_t, Clock::time_point deadline) override {
        while (Clock::now() < deadline) {
            std::ifstream log(mutterLog_);
            log.seekg(seen_);
            std::string line;
            // Only whole lines: mutter may be half-way through one.
            while (std::getline(log, line) && !log.eof()) {
                seen_ += static_cast<std::streamoff>(line.size() + 1);
                std::smatch time;
                if (std::regex_search(line, time, kShown)) {
                    return fromTimeOfDay(
                        std::chrono::hours(std::stoi(time[1])) + std::chrono::minutes(std::stoi(time[2])) +
                        std::chrono::seconds(std::stoi(time[3])) + std::chrono::milliseconds(std::stoi(time[4])));
                }
            }
            std::this_thread::sleep_for(kReadEvery);
        }
        return std::nullopt;
    }

private:
    std::string mutterLog_;
    std::streamoff seen_ = 0;
};

}  // namespace

std::unique_ptr<MapWatch> watchMutterMaps(const std::string& mutterLog) {
    return std::make_unique<MutterMapWatch>(mutterLog);
}
