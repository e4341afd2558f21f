#pragma once

namespace vorl::ui {

// What the program asks of the system it runs on, at the three moments where
// systems differ. Each system brings its own implementation.

// Before the application object is made.
void prepareSession();

// Once the application object is made, before the window is.
void sessionStarted();

// Once the event loop has returned with `exitCode`; returns what main returns.
int endSession(int exitCode);

}  // namespace vorl::ui
