// A projectile that flies straight or in an arc, as its status says.
#pragma once

#include "Scene/Nodes/INode.h"

class FlyerNode : public INode {
public:
    FlyerNode();

    using INode::Play;
    void Play(int statusId) override;
    void stop() override;
    // A flight that leaving the scene interrupted ends at once.
    void ResumeActions() override;
    // Flies at the status's speed, not at `speed`.
    float MoveTo(float speed, float x, float y) override;
    void MoveEndCallback() override;
    void PlayEndCallback() override;
    engine::Sprite* GetTextureBase() override;
    NodeList* GetNodeList() override;

private:
    void borrowPictures(int nodeId);
    void showOwnFrames(NodeStatus& played);
    void dropPicture();

    engine::Sprite* picture = nullptr;
    NodeList m_borrowed;  // the node whose pictures are shown, if any
    bool m_flying = false;
};
