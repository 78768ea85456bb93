/*
 * Compiles shader programs on demand and sets their uniforms. `use` must come before `set`: it
 * reads the sources once, turns the global `keywordsOn` into one bit for each declared keyword,
 * and links and keeps a program for each combination met. `current_` points at the one in use,
 * whose uniform locations `locate` remembers. The `set` methods write to whichever program OpenGL
 * has current, so another shader's `use` must not come between.
 */
#include "engine/render/shader.h"

#include "engine/system/assets.h"
#include "engine/system/startup_error.h"

#include <GLES3/gl3.h>

#include <set>
#include <sstream>

namespace gfx {
namespace {

std::set<std::string, std::less<>> keywordsOn;

std::string preamble(const std::string& switches)
{
    // The version must stand on the first line, which is why the assets leave it to this text.
    std::string text = "#version 300 es\nprecision highp float;\n";
    std::istringstream names(switches);
    for (std::string name; names >> name;)
        text += fmt::format("#define {}\n", name);
    // Restarts the count, so that compiler messages give the line numbers of the asset.
    return text + "#line 1\n";
}

void addDeclaredKeywords(const std::string& source, std::vector<std::string>& keywords)
{
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string hash, pragma, name;
        if (words >> hash >> pragma >> name && hash == "#pragma" && pragma == "keyword" &&
            std::ranges::find(keywords, name) == keywords.end())
            keywords.push_back(name);
    }
}

void attachStage(GLuint program, GLenum stage, const std::string& file, const std::string& body,
                 const std::string& switches)
{
    const std::string source = preamble(switches) + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        // A longer log is cut to fit, with its closing zero.
        char complaint[512] = {};
        glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
        throw StartupError(fmt::format("The shader {} does not compile: {}", file, complaint));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: OpenGL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

}

void enableShaderKeyword(std::string_view name)
{
    keywordsOn.emplace(name);
}

void disableShaderKeyword(std::string_view name)
{
    // Switching off a keyword that is not on does nothing.
    if (const auto found = keywordsOn.find(name); found != keywordsOn.end())
        keywordsOn.erase(found);
}

bool isShaderKeywordEnabled(std::string_view name)
{
    return keywordsOn.contains(name);
}

Shader::Shader(std::string name, std::string switches) : Shader(name, name, std::move(switches)) {}

Shader::Shader(std::string vertexName, std::string fragmentName, std::string switches)
    : vertexName_(std::move(vertexName)), fragmentName_(std::move(fragmentName)), switches_(std::move(switches))
{
}

void Shader::use()
{
    // Empty text means not read yet, so the files are read at the first use and kept.
    if (vertexSource_.empty())
        read();
    unsigned keywordsBits = 0;
    // With the first and third keywords on, the bits are 1 + 4 = 5. There can be no more keywords
    // than `unsigned` has bits.
    for (std::size_t i = 0; i < keywords_.size(); ++i)
        keywordsBits |= isShaderKeywordEnabled(keywords_[i]) ? 1u << i : 0u;
    auto found = programs_.find(keywordsBits);
    // A combination is linked when first met, which can cost time in the middle of a frame. If
    // `link` throws, nothing is stored.
    if (found == programs_.end())
        found = programs_.emplace(keywordsBits, link(keywordsBits)).first;
    // Stays valid as more programs are added, since a map does not move its elements.
    current_ = &found->second;
    glUseProgram(current_->id);
}

void Shader::read()
{
    vertexSource_ = assets::read("shaders/" + vertexName_ + ".vert");
    fragmentSource_ = assets::read("shaders/" + fragmentName_ + ".frag");
    // The order of discovery, vertex stage first, fixes each keyword's bit, on which `use` and
    // `link` must agree.
    addDeclaredKeywords(vertexSource_, keywords_);
    addDeclaredKeywords(fragmentSource_, keywords_);
}

Shader::Program Shader::link(unsigned keywordsBits) const
{
    std::string switches = switches_;
    for (std::size_t i = 0; i < keywords_.size(); ++i) {
        // The blank separates the names for `preamble`, which splits the text at blanks again.
        if (keywordsBits & (1u << i))
            switches += " " + keywords_[i];
    }

    const GLuint program = glCreateProgram();
    // Both stages get the same switches, so what they declare for each other under a keyword
    // agrees.
    attachStage(program, GL_VERTEX_SHADER, vertexName_ + ".vert", vertexSource_, switches);
    attachStage(program, GL_FRAGMENT_SHADER, fragmentName_ + ".frag", fragmentSource_, switches);
    glLinkProgram(program);

    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char complaint[512] = {};
        glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
        throw StartupError(fmt::format("The shader {} does not link: {}", fragmentName_, complaint));
    }
    return {program, {}};
}

int Shader::locate(const char* uniform)
{
    const std::string_view wanted = uniform;
    // Compares the text, so equal names at different addresses share an entry.
    for (const auto& [name, location] : current_->locations) {
        if (name == wanted)
            return location;
    }
    // The view keeps the caller's pointer, so the name must outlive this shader, as a literal
    // does. A missing uniform is remembered as -1, which the `glUniform` calls ignore.
    return current_->locations.emplace_back(wanted, glGetUniformLocation(current_->id, uniform)).second;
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
    // Not transposed: glm stores columns one after another, as OpenGL expects.
    glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::set(const char* uniform, std::span<const Vec4> values)
{
    // An empty span has no front; the uniform then keeps its former values.
    if (!values.empty())
        glUniform4fv(locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

}
