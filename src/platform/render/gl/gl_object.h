#pragma once

#include <epoxy/gl.h>

#include <utility>

#include "platform/render/device_copy.h"

namespace gravlin::gl {

/// Numbers the GL contexts that this process has had. Meshes and textures may outlive the one they were sent to.
inline unsigned contextSerial = 0;

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one GL object.
/// Asks for the object that the context has of its own, such as the window's framebuffer, instead of a new one.
struct ContextsOwn {};

template <Kind kind>
class Object {
public:
    Object() {}
    explicit Object(ContextsOwn) : name(0) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() {
        if (name != 0 && IsLive()) Delete(kind, name);
    }

    operator GLuint() const { return name; }
    /// False once its context has gone, which takes the object with it.
    bool IsLive() const { return context == contextSerial; }

private:
    GLuint name = Create(kind);
    unsigned context = contextSerial;
};

using Buffer = Object<Kind::Buffer>;
using VertexArray = Object<Kind::VertexArray>;

/// Points a vertex attribute at the bound array buffer: floats, or bytes that read as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, size_t stride, size_t offset, int divisor = 0);

/// Replaces a buffer's contents, and leaves it bound.
template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, list.size() * sizeof(list[0]), list.data(), usage);
}

void SetEnabled(GLenum capability, bool enabled);
/// Whether the context draws on the CPU.
bool IsSoftware();

/// What a mesh or texture keeps in this context, or null.
template <class Data>
Data* LiveCopy(const DeviceCopy& slot) {
    Data* data = static_cast<Data*>(slot.data.get());
    return data && data->IsLive() ? data : nullptr;
}

template <class Data>
Data& CopyOf(const DeviceCopy& slot, auto... arguments) {
    if (!LiveCopy<Data>(slot)) {
        slot.data = std::make_unique<Data>(arguments...);
        slot.stale = true;
    }
    return static_cast<Data&>(*slot.data);
}

}  // namespace gravlin::gl
