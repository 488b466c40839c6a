/*
 * Starts Xvfb, waits until it announces its display number in a file, and points DISPLAY at it.
 * The destructor undoes this, so windows must be opened in between.
 */
#include "support/virtual_display.h"

#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <thread>

namespace gravlin {
namespace {

constexpr auto kStartLimit = std::chrono::seconds(10);

/// The server writes its display's number alone on a line once it takes clients.
std::optional<std::string> AnnouncedNumber(const std::filesystem::path& file) {
    std::ifstream lines(file);
    static const std::regex number("[0-9]+");
    for (std::string line; std::getline(lines, line);) {
        // The whole line has to be digits, so a complaint that merely contains a number is passed
        // over.
        if (std::regex_match(line, number)) return line;
    }
    return std::nullopt;
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height)
    : announcement(std::filesystem::temp_directory_path() / fmt::format("gravlin-display-{}", getpid())) {
    if (const char* display = std::getenv("DISPLAY")) previousDisplay = display;
    // With -displayfd 1 the server picks a free display itself and writes its number to standard
    // output, which goes to the announcement file.
    server.emplace(Command{.arguments = {"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                         fmt::format("{}x{}x24", width, height)},
                           .outputFile = announcement});
    const auto due = std::chrono::steady_clock::now() + kStartLimit;
    while (!AnnouncedNumber(announcement)) {
        if (!server->IsRunning() || std::chrono::steady_clock::now() > due)
            throw std::runtime_error("the virtual display did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    setenv("DISPLAY", (":" + *AnnouncedNumber(announcement)).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
    // The server ends first, since the file removed below takes its output.
    server.reset();
    previousDisplay ? setenv("DISPLAY", previousDisplay->c_str(), 1) : unsetenv("DISPLAY");
    std::filesystem::remove(announcement);
}

}  // namespace gravlin
