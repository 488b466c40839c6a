#include "support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/os/paths.h"

namespace gravlin {

Sandbox::Sandbox() {
    std::string name = std::filesystem::temp_directory_path() / "gravlin-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    setenv("HOME", folder.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_VIDEOS_DIR", (folder / "videos").c_str(), 1);
    // Compiled shaders are worth keeping from run to run, but not in the user's cache.
    setenv("MESA_SHADER_CACHE_DIR", (Paths::Program() / "shader-cache").c_str(), 1);
    // Keeps the user's keyring, and any services that they have running, out of reach.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("GRAVLIN_SERVICES_URL", "http://127.0.0.1:9", 1);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace gravlin
