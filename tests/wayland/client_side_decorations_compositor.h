#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct wl_display;

// A compositor of the test's own that offers zxdg_decoration_manager_v1,
// grants the mode a toplevel asks for outright, and configures one that
// leaves the mode to it with client side, as a compositor may (labwc set to
// prefer the client, niri by default, wayfire). It has just the globals a
// client needs to ask: wl_compositor, xdg_wm_base and the decoration
// manager; toplevels are configured at their first commit and never shown. It
// runs in a thread of its own, listening at the path given, and keeps what
// the last toplevel asked.
class ClientSideDecorationsCompositor {
public:
    // What a toplevel asked by its first commit.
    struct Asked {
        std::string appId;
        QSize minimumSize;
        QSize maximumSize;
        std::optional<std::uint32_t> mode;  // nothing where it left the mode to the compositor

        bool operator==(const Asked&) const = default;
    };
    // What the compositor's threads share, and what each global serves.
    struct Record;
    struct Served;

    explicit ClientSideDecorationsCompositor(const QString& socketPath);
    ~ClientSideDecorationsCompositor();
    ClientSideDecorationsCompositor(const ClientSideDecorationsCompositor&) = delete;
    ClientSideDecorationsCompositor& operator=(const ClientSideDecorationsCompositor&) = delete;

    bool isListening() const { return listening_; }
    // Nothing until a toplevel has committed.
    std::optional<Asked> lastAsked() const;

private:
    std::shared_ptr<Record> record_;
    std::vector<std::unique_ptr<Served>> served_;
    wl_display* display_;
    bool listening_ = false;
    std::thread thread_;
};
