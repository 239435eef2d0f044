// Small lights that loop around a control, in front of it and behind it, each leaving a fading trail.
#pragma once

#include <vector>

#include "Engine/SpriteBatch.h"

// Not a node: its layers live in the control's parent, from `PlayWhitTarget` until `Stop` or its own end.
class EllipseMoveNode : public engine::Object {
public:
    enum class PathMode { TopToBottom, LeftToRight, Alternating };

    // A value with the most that chance adds or takes away.
    struct Varied {
        float value = 0;
        float variance = 0;

        float draw() const;
    };

    // In the order of a UI effect's parameters.
    struct Settings {
        int pictureId = 0;
        Varied period;  // seconds per loop
        float spawnInterval = 0;
        float trailInterval = 0;
        Varied trailLife;
        Varied trailSpeedY;
        Varied trailSpeedX;
        float spin = 0;    // degrees per second
        float margin = 0;  // kept free at the control's edges, and half the loop's width
        Varied scale;
        engine::Color4 color;
        engine::Color4 colorVariance;
        PathMode pathMode = PathMode::Alternating;
        int depthOffset = 1;
    };

    ~EllipseMoveNode() override;

    void init(const Settings& settings);
    // `total` lights appear one after the other, scaled by the smaller ratio.
    bool PlayWhitTarget(engine::Node* target, int total, float ratioX, float ratioY);
    void Stop();

private:
    struct EllipseMoveData {
        float phaseTime = 0;
        float carry = 0;
        float period = 0;
        float semiLength = 0;
        bool recolorDue = false;
        engine::Ref<engine::SpriteBatch> front;
        engine::Ref<engine::SpriteBatch> back;
        engine::Ref<engine::Sprite> sprite;
    };

    struct Trail {
        engine::Ref<engine::Sprite> sprite;
        engine::Point velocity;
        float alpha = 0;
        float alphaSpeed = 0;
        float scaleSpeed = 0;
    };

    // The long axis of a loop, in the control's coordinates.
    struct Chord {
        engine::Point from;
        engine::Point to;
        engine::Point flip{1, 1};
    };

    void addOrbiter();
    Chord chooseChord(float overhang) const;
    engine::SpriteBatch* addLayer(const Chord& chord, engine::Texture* texture, int depthOffset) const;
    void recolor(engine::Sprite& sprite) const;
    void OnFrame(float dt);
    void advanceOrbiter(EllipseMoveData& orbiter, float dt, bool trailDue);
    void addTrail(const engine::Sprite& orbiter, bool behind);
    bool advanceTrail(Trail& trail, float dt) const;

    Settings m_settings;
    engine::Ref<engine::Node> m_target;
    int m_total = 0;
    int m_newest = 0;  // the index of the last orbiter made
    float m_ratio = 1;
    float m_spawnTimer = 0;
    float m_trailTimer = 0;
    std::vector<EllipseMoveData> m_orbiters;
    std::vector<Trail> m_trails;
};
