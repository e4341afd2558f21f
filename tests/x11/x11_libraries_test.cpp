// GoogleTest first: Xlib defines None and Bool as macros, which break its headers.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "vorl_program.h"
#include "x11_session.h"

// The Wayland client library, and libffi that it brings, serve Wayland
// sessions only: the program loads them where Wayland is tried, and an X11
// start maps neither.
namespace {

const std::vector<std::string> kWaylandOnly{"/libwayland-client.so", "/libffi.so"};

// The files of the process's mappings whose paths hold one of the parts.
std::vector<std::string> mappedFiles(const std::string& process, const std::vector<std::string>& parts) {
    std::ifstream maps("/proc/" + process + "/maps");
    std::vector<std::string> mapped;
    std::string line;
    while (std::getline(maps, line)) {
        const std::string::size_type path = line.find('/');
        if (path == std::string::npos) {
            continue;
        }
        const std::string file = line.substr(path);
        for (const std::string& part : parts) {
            if (file.find(part) != std::string::npos && std::find(mapped.begin(), mapped.end(), file) == mapped.end()) {
                mapped.push_back(file);
            }
        }
    }
    return mapped;
}

std::string joined(const std::vector<std::string>& files) {
    std::string all;
    for (const std::string& file : files) {
        all += file + " ";
    }
    return all;
}

}  // namespace

TEST(X11Start, MapsNoWaylandClientLibrary) {
    // The names are those of the files the library maps, here where it is
    // loaded: a list gone stale cannot pass.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_EQ(mappedFiles("self", kWaylandOnly).size(), kWaylandOnly.size())
        << joined(mappedFiles("self", kWaylandOnly));

    XClient* x = X11Session::client();
    ASSERT_NE(x, nullptr) << "no X server";
    VorlProgram program(*x);
    ASSERT_TRUE(program.window()) << "no viewable window named Vorl";
    const std::vector<std::string> mapped = mappedFiles(std::to_string(program.process().pid()), kWaylandOnly);
    EXPECT_TRUE(mapped.empty()) << joined(mapped);
}
