/*
 * Works out folders from the environment, the running executable and the desktop's own list of
 * user folders. Nothing is remembered, so each call looks again.
 */
#include "platform/os/paths.h"

#include "platform/core/text.h"
#include "platform/os/process.h"
#include "platform/storage/files.h"

namespace gravlin::Paths {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    return Process::Environment("HOME").value_or(".");
}

fs::path UserFolder(const char* variable, const char* belowHome) {
    const fs::path named = Process::Environment(variable).value_or("");
    // An unset variable gives an empty path, which is not absolute, so it falls back on the home
    // folder just as a relative one does.
    return named.is_absolute() ? named : Home() / belowHome;
}

}  // namespace

fs::path Program() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}
fs::path Assets() {
    return Program() / "assets";
}
fs::path Data() {
    return UserFolder("XDG_DATA_HOME", ".local/share") / "gravlin";
}
fs::path Config() {
    return UserFolder("XDG_CONFIG_HOME", ".config") / "gravlin";
}

fs::path Videos() {
    const Result<std::string> userDirs = Files::Read(Config().parent_path() / "user-dirs.dirs");
    for (const std::string& line : Split(userDirs ? *userDirs : "", '\n')) {
        const std::vector<std::string> pieces = Split(line, '"');
        // XDG_VIDEOS_DIR="$HOME/Films" is cut at its quotes into the name with its equals sign,
        // the folder, and an empty rest.
        if (pieces.size() == 3 && pieces[0] == "XDG_VIDEOS_DIR=")
            return ReplaceAll(pieces[1], "$HOME", Home().string());
    }
    return UserFolder("XDG_VIDEOS_DIR", "Videos");
}

}  // namespace gravlin::Paths
