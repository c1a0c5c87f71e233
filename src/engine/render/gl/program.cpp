/*
 * Compiles one source text into a vertex and a fragment shader, links them and records the active
 * uniforms, so that a caller can walk them and upload values by location. The constructor does all
 * the work that can fail, so a Program that exists is linked. Use has to come before Upload, which
 * writes to whichever program is current.
 */
#include "engine/render/gl/program.h"

#include <GLES3/gl3.h>

namespace Engine {
namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The array starts zeroed, so an object without a log gives an empty string; a long log is cut at
// 2047 characters.
std::string LogOf(GLuint object, decltype(&glGetShaderInfoLog) get) {
    std::array<char, 2048> text{};
    get(object, text.size(), nullptr, text.data());
    return text.data();
}

}  // namespace

Program::Program(const std::string& source) : handle(glCreateProgram()) {
    try {
        Attach(GL_VERTEX_SHADER, Preamble + ("#define VERTEX\n" + source));
        Attach(GL_FRAGMENT_SHADER, Preamble + ("#define FRAGMENT\n" + source));
        Link();
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is freed here.
        glDeleteProgram(handle);
        throw;
    }
}

Program::~Program() {
    glDeleteProgram(handle);
}

void Program::Attach(unsigned stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* start = text.c_str();
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(handle, shader);
    glDeleteShader(shader);  // It lasts as long as it is attached.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw FormatError(LogOf(shader, glGetShaderInfoLog));
}

void Program::Link() {
    glLinkProgram(handle);
    GLint linked = 0;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) throw FormatError(LogOf(handle, glGetProgramInfoLog));

    GLint count = 0;
    glGetProgramiv(handle, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        std::array<char, 128> text{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(handle, i, text.size(), nullptr, &length, &type, text.data());
        const std::string_view name = text.data();
        // GL reports an array by its first element, such as name[0]; cut at the bracket, the id
        // matches the plain name.
        uniforms.push_back({name.substr(0, name.find('[')), glGetUniformLocation(handle, text.data()), type, length});
    }
}

void Program::Use() const {
    glUseProgram(handle);
}

// `values` must not be empty, as its first element is read whatever the type. Elements past the
// shorter of the two lengths are not sent.
void Program::Upload(const Uniform& uniform, std::span<const Vector4> values) {
    const int count = std::min(uniform.length, static_cast<int>(values.size()));
    if (uniform.type == GL_FLOAT_VEC4) return glUniform4fv(uniform.location, count, &values[0].x);
    if (uniform.type == GL_INT || uniform.type == GL_BOOL) {
        return glUniform1i(uniform.location, static_cast<int>(values[0].x));
    }
    const int width = uniform.type == GL_FLOAT_VEC3 ? 3 : uniform.type == GL_FLOAT_VEC2 ? 2 : 1;
    const auto upload = width == 3 ? glUniform3fv : width == 2 ? glUniform2fv : glUniform1fv;
    if (count == 1) return upload(uniform.location, 1, &values[0].x);
    std::vector<float> packed;
    // Drops the unused components: for two vec2 values, i = 3 reads values[1][1].
    for (int i = 0; i < count * width; ++i) packed.push_back(values[i / width][i % width]);
    upload(uniform.location, count, packed.data());
}

}  // namespace Engine
