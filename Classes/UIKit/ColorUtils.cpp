/*
 * Greys or restores a sprite by swapping in a shader from the shared cache; a null sprite is
 * ignored.
 */
#include "UIKit/ColorUtils.h"

#include "Engine/Shader.h"
#include "Engine/Sprite.h"

void ColorUtils::AddColorGray(engine::Sprite* sprite) {
    if (sprite) sprite->setShader(engine::ShaderCache::instance().find(engine::kGrayShader));
}

void ColorUtils::RemoveColorGray(engine::Sprite* sprite) {
    if (sprite) sprite->setShader(engine::ShaderCache::instance().find(engine::kStandardShader));
}
