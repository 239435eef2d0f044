// The node of a ".data" file with statuses of several kinds: it shows an inner node of the class each asks for.
#pragma once

#include "Scene/Nodes/INode.h"

#include <map>

class DataNode : public INode {
public:
    DataNode();

    using INode::Play;
    void Play(int statusId) override;
    void Play(int statusId, float duration, bool loop) override;
    void PlayAndStop(int statusId, int frame, bool flag) override;
    void stop() override;
    void stopAt(int frame) override;
    void ResumeActions() override;
    void RunFlashing() override;
    void StopFlashing() override;
    bool NodeTouched(const engine::Point& point) override;
    float MoveTo(float speed, float x, float y) override;
    bool IsMoving() override;
    void MoveEndCallback() override;
    NodeList* GetNodeList() override;

private:
    INode* inner() const { return m_shown.empty() ? nullptr : m_shown.front(); }
    INode* SetCurNode(int statusId);
    INode* innerOfKind(StatusKind kind);
    bool OnMoveEnd(INode* moved);
    bool OnPlayStop(INode* played);

    NodeList m_shown;  // at most one
    std::map<StatusKind, engine::Ref<INode>> m_inners;
    INode* m_lastUsed = nullptr;
};
