#pragma once

namespace vorl::ui {

// What the program asks of the system it runs on, at the three moments where
// systems differ. Each system brings its own implementation.

// The program's window as the system may need to know it before Qt starts:
// its application id and its fixed client size.
struct WindowFacts {
    const char* appId;
    int clientWidth;
    int clientHeight;
};

// Before the application object is made.
void prepareSession(const WindowFacts& window);

// Once the application object is made, before the window is.
void sessionStarted();

// Once the event loop has returned with `exitCode`; returns what main returns.
int endSession(int exitCode);

}  // namespace vorl::ui
