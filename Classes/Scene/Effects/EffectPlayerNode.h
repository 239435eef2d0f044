// Nodes that tie an effect's life to their own.
#pragma once

#include <string>

#include "Engine/SpriteBatch.h"
#include "Scene/Effects/EffectPlayer2.h"

// Stops the effect of its effect node, by default itself, when it is destroyed, and pauses it when it leaves the
// scene while it is held elsewhere.
template <class Base>
class EffectOwner : public Base {
public:
    using Base::Base;
    ~EffectOwner() override { EffectPlayer2::GetInstance()->Stop(m_effectNode); }

    void SetEffectNode(engine::Node* node) { m_effectNode = node; }
    engine::Node* GetEffectNode() const { return m_effectNode; }

    void onExit() override {
        if (this->getReferenceCount() > kOwnReferences) EffectPlayer2::GetInstance()->Pause(m_effectNode);
        Base::onExit();
    }

private:
    static constexpr int kOwnReferences = 2;  // the parent's, and one while it is being removed

    engine::Node* m_effectNode = this;
};

// An invisible child that looks after its parent's effect.
class EffectPlayerNode : public EffectOwner<engine::Node> {
public:
    EffectPlayerNode();
    static EffectPlayerNode* create();
};

// Each `create` gives an autoreleased node, or null when the picture cannot be loaded.
class EffectSprite : public EffectOwner<engine::Sprite> {
public:
    static EffectSprite* create(const std::string& picture);
    static EffectSprite* create(const std::string& picture, const engine::Rect& rect);
};

class EffectSpriteBatchNode : public EffectOwner<engine::SpriteBatch> {
public:
    // A batch grows as needed, whatever the capacity.
    static EffectSpriteBatchNode* create(const std::string& picture, int capacity = 0);
};
