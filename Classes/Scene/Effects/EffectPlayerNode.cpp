/*
 * Creates the nodes that look after an effect; a picture node whose file cannot be loaded is given
 * up and null returned.
 */
#include "Scene/Effects/EffectPlayerNode.h"

using engine::make;

EffectPlayerNode::EffectPlayerNode() {
    setVisible(false);
}

EffectPlayerNode* EffectPlayerNode::create() {
    return make<EffectPlayerNode>();
}

EffectSprite* EffectSprite::create(const std::string& picture) {
    auto* sprite = make<EffectSprite>();
    // The sprite is autoreleased, so one without its picture needs no freeing here.
    return sprite->setFile(picture) ? sprite : nullptr;
}

EffectSprite* EffectSprite::create(const std::string& picture, const engine::Rect& rect) {
    auto* sprite = make<EffectSprite>();
    return sprite->setFile(picture, rect) ? sprite : nullptr;
}

EffectSpriteBatchNode* EffectSpriteBatchNode::create(const std::string& picture, int) {
    auto* batch = make<EffectSpriteBatchNode>();
    return batch->setFile(picture) ? batch : nullptr;
}
