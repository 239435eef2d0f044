// The programs that turn texels into pixels, by key.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Texel times vertex colour.
constexpr std::string_view kStandardShader = "ShaderPositionTextureColor";
// The texel's luma with its own alpha; ignores the vertex colour.
constexpr std::string_view kGrayShader = "ShaderPositionTextureGray";

// Compiled when first drawn with.
class Shader {
public:
    explicit Shader(std::string expression) : m_expression(std::move(expression)) {}

private:
    friend class Device;

    struct Program {
        unsigned handle = 0;
        int projectionSlot = -1;
        int thresholdSlot = -1;
    };

    std::string m_expression;
    mutable Program m_plain;
    mutable Program m_alphaTested;  // for stencils
};

class ShaderCache {
public:
    static ShaderCache& instance();

    // Null for an unknown key. Shaders live as long as the process.
    const Shader* find(std::string_view key) const;
    // `expression` is GLSL for the pixel, from the vec4 values `texel` and `color`. A key keeps its first shader.
    const Shader* add(std::string_view key, std::string expression);

private:
    ShaderCache();

    std::map<std::string, Shader, std::less<>> m_shaders;
};

}  // namespace engine
