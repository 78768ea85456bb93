#include "engine/render/shader.h"

#include "engine/system/assets.h"
#include "engine/system/startup_error.h"

#include <GLES3/gl3.h>

#include <sstream>

namespace gfx {
namespace {

std::string preamble(const std::string& switches)
{
    std::string text = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(switches);
    for (std::string name; names >> name;)
        text += fmt::format("#define {}\n", name);
    return text + "#line 1\n";
}

void attachStage(GLuint program, GLenum stage, const std::string& file, const std::string& switches)
{
    const std::string source = preamble(switches) + assets::read("shaders/" + file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char complaint[512] = {};
        glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
        throw StartupError(fmt::format("The shader {} does not compile: {}", file, complaint));
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}

Shader::Shader(std::string name, std::string switches) : Shader(name, name, std::move(switches)) {}

Shader::Shader(std::string vertexName, std::string fragmentName, std::string switches)
    : vertexName_(std::move(vertexName)), fragmentName_(std::move(fragmentName)), switches_(std::move(switches))
{
}

void Shader::use()
{
    if (!program_)
        link();
    glUseProgram(program_);
}

void Shader::link()
{
    const GLuint program = glCreateProgram();
    attachStage(program, GL_VERTEX_SHADER, vertexName_ + ".vert", switches_);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentName_ + ".frag", switches_);
    glLinkProgram(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char complaint[512] = {};
        glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
        throw StartupError(fmt::format("The shader {} does not link: {}", fragmentName_, complaint));
    }
    program_ = program;
}

int Shader::locate(const char* uniform)
{
    const std::string_view wanted = uniform;
    for (const auto& [name, location] : locations_) {
        if (name == wanted)
            return location;
    }
    return locations_.emplace_back(wanted, glGetUniformLocation(program_, uniform)).second;
}

void Shader::set(const char* uniform, int value)
{
    glUniform1i(locate(uniform), value);
}

void Shader::set(const char* uniform, float value)
{
    glUniform1f(locate(uniform), value);
}

void Shader::set(const char* uniform, Vec2 value)
{
    glUniform2f(locate(uniform), value.x, value.y);
}

void Shader::set(const char* uniform, Vec3 value)
{
    glUniform3f(locate(uniform), value.x, value.y, value.z);
}

void Shader::set(const char* uniform, Vec4 value)
{
    glUniform4f(locate(uniform), value.x, value.y, value.z, value.w);
}

void Shader::set(const char* uniform, Color value)
{
    glUniform4f(locate(uniform), value.r, value.g, value.b, value.a);
}

void Shader::set(const char* uniform, const Mat4& value)
{
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::set(const char* uniform, std::span<const Vec4> values)
{
    if (!values.empty())
        glUniform4fv(locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}
