// A figure that stands, walks and fights in eight directions, five of them drawn.
#pragma once

#include "Scene/Nodes/INode.h"

class RoleNode : public INode {
public:
    // The standing status of direction 0; the drawn directions follow it.
    static constexpr int kStanding = 10;

    RoleNode();

    void Play(int statusId) override;
    // Loops at the status's own pace; the duration is not used.
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    // Asking for the status that is looping leaves it running.
    void Play(int statusId, float duration, bool loop, float speedUp) override;
    void stop() override;

    // Only sets the move up: the map carries it out. `factor` multiplies the figure's speed.
    float MoveTo(float factor, float x, float y) override;
    float JumpTo(float factor, float x, float y, float height, int statusId) override;
    bool IsMoving() override;

    void MoveEndCallback() override;
    void LastFrameCallback() override;
    void PlayEndCallback() override;

    bool GetAttackPoint(int* x, int* y) override;
    engine::Point GetTipPoint() override;
    engine::Size getContentSize() const override;
    // Mirrors the picture only, so that tips stay readable.
    void setScaleX(float scale) override;
    engine::Sprite* GetTextureBase() override;

private:
    void start(int statusId, float duration, bool loop, float speedUp);
    NodeStatus* substituteStatus();
    int standingStatus() const;
    float baseSpeed() const;
    void clearMove();

    engine::Sprite* const sprite;
    bool moving = false;
    int m_askedStatus = kNoStatus;
    engine::Size m_pictureSize;
};
