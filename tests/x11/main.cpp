/*
 * Runs the tests inside X11Session, which gtest sets up first.
 */
#include <gtest/gtest.h>

#include "x11_session.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new X11Session);  // gtest owns it
    return RUN_ALL_TESTS();
}
