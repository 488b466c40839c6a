/*
 * Closes one descriptor exactly when its owner goes; -1 marks an empty owner, which is what a move
 * leaves behind.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace gravlin {

/// Owns an open file or socket and closes it.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // The old descriptor lands in the by-value parameter and closes with it, so assigning {}
    // closes early.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (number >= 0) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }

private:
    int number = -1;
};

}  // namespace gravlin
