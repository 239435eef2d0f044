// A parent for many sprites of one texture, which all take its blend function.
#pragma once

#include <string>

#include "Engine/Sprite.h"

namespace engine {

// The renderer batches by itself, so there is no capacity to reserve and any node may be a child.
class SpriteBatch : public Node {
public:
    SpriteBatch() = default;
    explicit SpriteBatch(Texture* texture) : m_texture(texture) {}

    // Autoreleased; null when the picture is missing, which is reported.
    static SpriteBatch* fromFile(const std::string& file);
    bool setFile(const std::string& file);
    void setTexture(Texture* texture) { m_texture = texture; }
    Texture* getTexture() const { return m_texture; }

    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;
    void setBlendFunc(const BlendFunc& blend) override;

private:
    Ref<Texture> m_texture;
};

}  // namespace engine
