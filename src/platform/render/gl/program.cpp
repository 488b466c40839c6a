/*
 * Builds a GL program from one shader file: its includes are spliced in, the text is compiled once
 * as a vertex and once as a fragment shader, and the two are linked. Failures on the way are
 * thrown as runtime errors and caught in the constructor, which logs them and leaves the program
 * unlinked. Use then returns false, and callers skip their drawing.
 */
#include "platform/render/gl/program.h"

#include <sstream>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/os/paths.h"
#include "platform/storage/files.h"

namespace gravlin::gl {
namespace {

// Half precision is emulated, and so slower, without a GPU.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr std::string_view kInclude = "#include \"";
constexpr int kDeepestInclude = 8;

// Replaces each include line with the text of that file, read the same way one level deeper. The
// depth limit turns a circular include into an error instead of endless recursion.
std::string ReadSource(const std::string& file, int depth = 0) {
    const Result<std::string> text = Files::Read(Paths::Assets() / "shaders" / file);
    if (!text) throw std::runtime_error(text.Error());
    if (depth > kDeepestInclude) throw std::runtime_error("it includes itself");
    std::string source;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line); source += '\n') {
        // For #include "a.glsl" the last quote is at 16 and the prefix is 10 long, which leaves 6
        // for the name. On other lines the value may wrap round, but it is not used there.
        const size_t length = line.rfind('"') - kInclude.size();
        source += line.starts_with(kInclude) ? ReadSource(line.substr(kInclude.size(), length), depth + 1) : line;
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants #version before all else, so the preamble leads and the caller's defines follow
    // within source.
    const std::string text =
        std::string(kPreamble) + (stage == GL_VERTEX_SHADER ? "#define VERTEX_STAGE\n" : "") + source;
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char message[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    glAttachShader(program, shader);
    // GL keeps an attached shader until its program goes, so it can be given up here, before the
    // throw that might skip it.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(message);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    char message[1024] = "";
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    if (!linked) throw std::runtime_error(message);
}

}  // namespace

Program::Program(const std::string& file, const std::string& defines) {
    try {
        const std::string source = defines + ReadSource(file);
        for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) Attach(program, stage, source);
        Link(program);
    } catch (const std::runtime_error& error) {
        Log::Error("[Graphics] Shader {} cannot be used: {}", file, error.what());
        return;
    }
    linked = true;
    const GLuint block = glGetUniformBlockIndex(program, "View");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(program, block, kViewBlockBinding);
    // glUniform1i acts on the program in use. The base map needs no such call, as samplers start
    // at unit 0, which is kBaseUnit.
    glUseProgram(program);
    glUniform1i(Location("detailMap"), kDetailUnit);
    glUniform1i(Location("shadowMap"), kShadowUnit);
}

bool Program::Use() const {
    if (linked) glUseProgram(program);
    return linked;
}

std::vector<Program::Uniform> Program::Uniforms() const {
    GLint count = 0;
    if (linked) glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Uniform> uniforms;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
        // Members of a uniform block are listed as active too, but have no location, so they are
        // left out.
        if (const GLint location = Location(name); location >= 0) uniforms.push_back({name, location, type});
    }
    return uniforms;
}

}  // namespace gravlin::gl
