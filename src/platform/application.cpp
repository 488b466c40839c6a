/*
 * Holds the program's one shared state; quitting only records a request and its exit code.
 */
#include "platform/application.h"

#include "platform/core/global.h"

namespace gravlin {

Application& Application::Current() {
    return Global<Application>();
}

void Application::Quit(int exitCode) {
    Current().quitRequested = true;
    Current().exitCode = exitCode;
}

}  // namespace gravlin
