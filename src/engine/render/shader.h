#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

/// Global switches by name, off at first. A shader that declares one with a line `#pragma keyword NAME` in either
/// stage is compiled with NAME defined while it is on.
void enableShaderKeyword(std::string_view name);
void disableShaderKeyword(std::string_view name);
bool isShaderKeywordEnabled(std::string_view name);

/// The program in the assets "shaders/NAME.vert" and "shaders/NAME.frag", compiled when it is first used.
/// The files leave out the version and the default precision, and give their attributes explicit locations.
class Shader {
public:
    /// Each of the blank-separated `switches` is defined for the preprocessor of both stages.
    explicit Shader(std::string name, std::string switches = {});
    /// For programs that share their vertex stage.
    Shader(std::string vertexName, std::string fragmentName, std::string switches);
    Shader(const Shader&) = delete;

    /// Makes it the current program, as its keywords stand. Throws `StartupError` when it does not compile.
    void use();

    // Uniforms of the current program, named by string literals. One that the program lacks is ignored.
    void set(const char* uniform, int value);
    void set(const char* uniform, float value);
    void set(const char* uniform, Vec2 value);
    void set(const char* uniform, Vec3 value);
    void set(const char* uniform, Vec4 value);
    void set(const char* uniform, Color value);
    void set(const char* uniform, const Mat4& value);
    void set(const char* uniform, std::span<const Vec4> values);

private:
    /// One compiled combination of the keywords.
    struct Program {
        unsigned id = 0;
        std::vector<std::pair<std::string_view, int>> locations;
    };

    void read();
    Program link(unsigned keywordsBits) const;
    int locate(const char* uniform);

    std::string vertexName_, fragmentName_, switches_;
    std::string vertexSource_, fragmentSource_;
    std::vector<std::string> keywords_;    ///< Those that the stages declare.
    std::map<unsigned, Program> programs_; ///< By the keywords that are on, one bit each.
    Program* current_ = nullptr;
};

}
