// A building or decoration assembled from other nodes, which it plays, moves and stops together.
#pragma once

#include "Scene/Nodes/INode.h"

class MixNode : public INode {
public:
    // A child with this tag is no part.
    static constexpr int kPlainChildTag = -99;

    // A scene node added this way becomes a part, tagged with its index; the forms with a z order add a plain child.
    void addChild(engine::Node* child) override;
    void removeChild(engine::Node* child, bool cleanUp = true) override;
    using INode::addChild;

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration) override;
    void Play(int statusId, float duration, bool loop) override;
    void PlayAndStop(int statusId, int frame, bool flag) override;
    void stop() override;
    void stopAt(int frame) override;
    void ResumeActions() override;
    void RunFlashing() override;
    void StopFlashing() override;

    // Moves the parts, not the node; the move-end handler is called once for each of them.
    float MoveTo(float speed, float x, float y) override;
    void SetTarget(void* target) override;
    void SetMoveEndEvent(NodeHandler handler) override;

    NodeList* GetNodeList() override;
    engine::Size getContentSize() const override;
    bool NodeTouched(const engine::Point& point) override;
    bool GetAttackPoint(int* x, int* y) override;
    void AddTip(engine::Node* tip) override;

    // Grows the box to hold every part as it now stands.
    void SetRectValue();

protected:
    NodeList parts;

private:
    static constexpr int kUnmeasured = 999999;

    template <class Call>
    void forEachPart(Call call);
    template <class... Arguments>
    void playParts(int statusId, Arguments... arguments);
    bool OnNodeMoveEnd(INode* part);
    bool OnPlayStop(INode* part);

    engine::Size contentSize;
    int minX = kUnmeasured;
    int maxX = 0;
    int maxY = 0;
    int minY = 9999;
    int endsSeen = 0;
    int endsAwaited = 0;
};
