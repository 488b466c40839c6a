/*
 * Maps each Kind to the GL calls that create and delete it, so that the Object template can own
 * any of them, and adds small helpers for attributes and state.
 */
#include "platform/render/gl/gl_object.h"

#include <string_view>

namespace gravlin::gl {

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

// Expects a name from the current context: a new context hands out the same numbers again, which
// is why Object checks IsLive first.
void Delete(Kind kind, GLuint name) {
    switch (kind) {
        case Kind::Buffer: return glDeleteBuffers(1, &name);
        case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
        case Kind::Texture: return glDeleteTextures(1, &name);
        case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
        case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
        case Kind::Program: return glDeleteProgram(name);
    }
}

void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, int divisor) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a byte of 255 reads as 1. The offset counts bytes
    // into the bound array buffer.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    // 0 steps once per vertex, 1 once per instance.
    glVertexAttribDivisor(location, divisor);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

bool IsSoftware() {
    // Needs a current context, without which glGetString gives null.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace gravlin::gl
