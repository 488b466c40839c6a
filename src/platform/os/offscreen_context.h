#pragma once

namespace gravlin {

/// An OpenGL ES 3 context that needs no display, current on this thread while it lives.
class OffscreenContext {
public:
    /// Throws std::runtime_error, with a line fit to show, when the system has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display = nullptr;
    void* context = nullptr;
};

}  // namespace gravlin
