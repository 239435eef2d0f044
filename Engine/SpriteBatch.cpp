/*
 * Gives the batch's blend function to children, both as each one joins and whenever the batch's
 * own changes.
 */
#include "Engine/SpriteBatch.h"

#include "Engine/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::fromFile(const std::string& file) {
    auto* batch = make<SpriteBatch>();
    return batch->setFile(file) ? batch : nullptr;
}

bool SpriteBatch::setFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    // After a failed load the earlier texture stays in use.
    if (texture) m_texture = texture;
    return texture != nullptr;
}

void SpriteBatch::addChild(Node* child, int zOrder, int tag) {
    if (child) child->setBlendFunc(getBlendFunc());
    Node::addChild(child, zOrder, tag);
}

void SpriteBatch::setBlendFunc(const BlendFunc& blend) {
    Node::setBlendFunc(blend);
    for (Node* child : getChildren()) child->setBlendFunc(blend);
}

}  // namespace engine
