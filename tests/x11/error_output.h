#pragma once

#include <string>

// What a started program writes to stderr, kept in memory: hand fd() to its
// ChildSetup.
class ErrorOutput {
public:
    ErrorOutput();
    ~ErrorOutput();
    ErrorOutput(const ErrorOutput&) = delete;
    ErrorOutput& operator=(const ErrorOutput&) = delete;

    int fd() const { return fd_; }
    std::string text() const;

private:
    int fd_;
};
