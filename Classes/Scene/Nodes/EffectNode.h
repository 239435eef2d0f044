// One picture, or a looping animation, moved and faded by the script of its status: halos, marks and flashes.
#pragma once

#include <optional>

#include "Scene/Nodes/INode.h"

// The play ends when the script's last counted step has; that also counts as the node's arrival.
class EffectNode : public INode {
public:
    EffectNode();

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    void PlayAndStop(int statusId, int frame, bool flag) override;
    void stop() override;
    void ResumeActions() override;
    // Only turns: to the status of its direction when there are several, else by rotating.
    float MoveTo(float speed, float x, float y) override;
    void SetMoveEndEvent(NodeHandler handler) override;

    engine::Sprite* GetTextureBase() override;
    engine::Size getContentSize() const override;
    void setVisible(bool visible) override;

    void PlayStopCallback();

private:
    friend class EffectScript;

    // The opacity runs back and forth between two bounds.
    struct Fade {
        static constexpr int kEndless = -1;

        float alpha = 0;
        float rate = 0;  // per second
        float low = 0;
        float high = 0;
        int bounces = kEndless;  // at the low end, until the fade is over
    };

    void CreateAction(int statusId);
    void showPicture(NodeStatus& played);
    void runCounted(engine::IntervalAction* action);
    void _CreatFadeEffect(const EffectData& step, bool bouncing, int bounces);
    // False when the node has had its one initial hide.
    bool beginHide(float seconds);
    bool isHiding() const { return hideTimer > 0; }
    void OnFrame(float dt);
    void advanceFade(float dt);

    engine::Sprite* const sprite;
    std::optional<engine::Point> m_baseScale;  // the node's at its first play
    int pendingActions = 0;
    Fade m_fade;
    float hideTimer = 0;
    bool m_hidOnce = false;
};
