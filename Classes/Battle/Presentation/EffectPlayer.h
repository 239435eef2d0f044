// Plays the scene-wide effects of "xml/act/effect.xml": a shaking map, a thrown unit, a frame round the screen and a
// full-screen animation.
#pragma once

#include <map>
#include <vector>

#include "Engine/Node.h"

class INode;

struct EffectActionData {
    enum class Type { Shake = 0, Throw = 1, ScreenFrame = 2, FullScreen = 3 };

    // Counted from 1; 0 when the row has fewer.
    float p(size_t number) const { return number <= parameters.size() ? parameters[number - 1] : 0; }

    Type type = Type::Shake;
    std::vector<float> parameters;
};

// Rows of sprites along the four edges of the screen. A spread is the most that a value differs either way.
struct ScreenFrameLook {
    static constexpr int kDefaultBlend = -1;

    int rows = 0;
    float spacing = 0;
    float jitter = 0;
    float scale = 1;
    float scaleSpread = 0;
    float opacity = engine::kOpaque;
    float opacitySpread = 0;
    int pictureFolder = 0;
    int blendSource = kDefaultBlend;
    int blendDestination = kDefaultBlend;
    int centerNodeId = 0;
    float fadeSeconds = 0;
};

class EffectPlayer : public engine::Object {
public:
    static EffectPlayer* GetInstance();

    // Only a throw needs the node.
    void Play(INode* node, int effectId);
    // A screen frame stays until one of these ends it.
    void RemoveEffect(int effectId);
    void Clear();
    const EffectActionData* getEffectActionData(int effectId) const;

    // Each round of four moves is `factor` times as wide as the one before.
    void Shake(engine::Node* node, int amplitude, float factor);
    void Eject(INode* node, int height, float riseSeconds, bool remove);
    void ShowSceneNode(int effectId, const ScreenFrameLook& look);
    // The animation is drawn for a screen of this size.
    void PlayFullSceneNode(int nodeId, float width, float height);

private:
    struct ScreenFrame {
        engine::Ref<engine::Node> holder;
        engine::Node* sprites = nullptr;
        float fadeSeconds = 0;
    };

    EffectPlayer();

    std::map<int, EffectActionData> m_effects;
    std::map<int, ScreenFrame> m_frames;
};
