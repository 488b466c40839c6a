/*
 * Makes an OpenGL ES context on EGL's surfaceless platform and binds it to the calling thread
 * without a surface, so drawing needs a framebuffer object. Each step runs only if the one before
 * it succeeded, and a single check at the end covers them all.
 */
#include "platform/os/offscreen_context.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

#include <stdexcept>

namespace gravlin {

OffscreenContext::OffscreenContext() {
    if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
        const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    }
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        throw std::runtime_error("OpenGL ES 3 is not available for drawing without a display");
    }
}

OffscreenContext::~OffscreenContext() {
    // Released first, since EGL puts off destroying a context while it is current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
}

}  // namespace gravlin
