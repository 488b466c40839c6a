#pragma once

#include <dlfcn.h>

#include <string>

namespace gravlin {

/// A library opened when it is first needed, so that a process that never needs it does not pay for it.
/// It stays loaded for good: libraries that start threads cannot be unloaded safely.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::string& file) : handle(dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)) {}

    /// Null when the library or the function is missing.
    template <class Function>
    Function* Find(const char* name) const {
        return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
    }

private:
    void* handle;
};

}  // namespace gravlin
