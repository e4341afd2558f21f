#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "virtual_screen.h"
#include "x_client.h"

// One Xvfb for the whole test program, and the test's connection to it. Every
// X client started after SetUp, the program under test included, finds it
// through DISPLAY.
class X11Session : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    // Null when the server could not be started or reached.
    static XClient* client();

private:
    std::unique_ptr<VirtualScreen> screen_;
    std::unique_ptr<XClient> client_;
};
