#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/gl/gl_object.h"

namespace gravlin::gl {

/// Texture units. A named shader's own textures take those from kFirstFreeUnit on.
enum Unit { kBaseUnit, kDetailUnit, kShadowUnit, kFirstFreeUnit };

inline constexpr GLuint kViewBlockBinding = 0;

/// One file of assets/shaders, compiled for both stages. One that does not compile says why, once, and draws nothing.
class Program {
public:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    Program(const std::string& file, const std::string& defines = {});

    /// False if it did not compile.
    bool Use() const;
    /// -1, which GL ignores, for one that it does not use.
    GLint Location(const char* name) const { return glGetUniformLocation(program, name); }
    std::vector<Uniform> Uniforms() const;

private:
    Object<Kind::Program> program;
    bool linked = false;
};

}  // namespace gravlin::gl
