// A flying head that leaves bursts of particles behind. The node stays where it is; the head flies inside it.
#pragma once

#include "Scene/Nodes/INode.h"

class ParticleTool;

class CometNode : public INode {
public:
    CometNode();

    using INode::MoveEndCallback;
    using INode::Play;
    void Play(int statusId) override;
    float MoveTo(float speed, float x, float y) override;
    void ResumeActions() override;
    NodeList* GetNodeList() override;

protected:
    // Makes the head of the status's record; null when there is no record.
    INode* addHead(int statusId);
    INode* head() const { return m_head.empty() ? nullptr : m_head.front(); }
    void startFragments();
    void stopFragments();

    virtual void OnFrame(float dt);
    // The size of a record's burst when every record emits.
    virtual int burstSize(int recordId, const CometData& record) const;
    virtual float fragmentLifeOffset() const { return 0; }

private:
    void CreateFrag(CometData& record, int count);
    bool MoveEndCallback(INode* arrived);
    void OnPlayEnd(ParticleTool* fragments);

    CometData* m_record = nullptr;
    NodeList m_head;
    float m_fragmentTimer = 0;
};
