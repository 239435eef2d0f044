#include "Engine/Shader.h"

namespace engine {

ShaderCache::ShaderCache() {
    add(kStandardShader, "texel * color");
    add(kGrayShader, "vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a)");
}

ShaderCache& ShaderCache::instance() {
    static auto* cache = new ShaderCache;
    return *cache;
}

const Shader* ShaderCache::find(std::string_view key) const {
    const auto found = m_shaders.find(key);
    return found == m_shaders.end() ? nullptr : &found->second;
}

const Shader* ShaderCache::add(std::string_view key, std::string expression) {
    return &m_shaders.try_emplace(std::string(key), std::move(expression)).first->second;
}

}  // namespace engine
