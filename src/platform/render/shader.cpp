/*
 * Stores uniform values by name, one set of which is shared as the globals, and turns shader names
 * into file names.
 */
#include "platform/render/shader.h"

#include <cctype>
#include <filesystem>

#include "platform/core/global.h"
#include "platform/os/paths.h"

namespace gravlin {

const ShaderValues::Value* ShaderValues::Find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

void ShaderValues::Set(std::string_view name, Value value) {
    // A name holds one value, so setting a vector replaces a float of the same name.
    values.insert_or_assign(std::string(name), std::move(value));
}

bool Shader::Exists(std::string_view name) {
    // With an error code, a failed lookup returns false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(Paths::Assets() / "shaders" / FileName(name), error);
}

std::string Shader::FileName(std::string_view name) {
    std::string file;
    unsigned char previous = '/';
    for (const unsigned char letter : name) {
        // An underscore goes only between a lower case letter and a capital, so "WetRoad" gives
        // wet_road.glsl but "HDRSky" gives hdrsky.glsl.
        if (std::isupper(letter) && std::islower(previous)) file += '_';
        file += static_cast<char>(std::isalnum(letter) || letter == '/' ? std::tolower(letter) : '_');
        previous = letter;
    }
    return file + ".glsl";
}

ShaderValues& Shader::Globals() {
    return Global<ShaderValues>();
}

}  // namespace gravlin
