#pragma once

namespace gravlin {

namespace detail {
void AtEngineExit(void (*destroy)());
/// Destroys every global, the newest first.
void DestroyGlobals();
}  // namespace detail

/// The process's one `T`, made on first use. It goes with the engine, after the last scene object, so a test or an
/// in-process restart begins as clean as a new process. Main thread only.
template <class T>
T& Global() {
    static constinit T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AtEngineExit([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace gravlin
