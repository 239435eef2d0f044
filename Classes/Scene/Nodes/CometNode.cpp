/*
 * Flies an inner node, the head, to a point and sheds particle bursts from its place at an
 * interval. Play just remembers the status; MoveTo makes the head from the status's record,
 * schedules OnFrame and starts the flight. The head's arrival comes back through MoveEndCallback,
 * which ends the bursts and tells the owner.
 */
#include "Scene/Nodes/CometNode.h"

#include "Scene/Nodes/ParticleTool.h"

CometNode::CometNode() {
    moveType = MoveType::Travels;
    becomeComposite();
}

void CometNode::Play(int statusId) {
    status = statusId;
}

float CometNode::MoveTo(float speed, float x, float y) {
    setScale(1);
    INode* flier = addHead(status);
    startFragments();
    if (!flier) return 0;
    flier->SetTarget(this);
    flier->SetMoveEndEvent([this](INode* arrived) { return MoveEndCallback(arrived); });
    flier->Play(status);
    // The head lives in this node's coordinates: from a node at (100, 50), the target (300, 80)
    // becomes (200, 30).
    return flier->MoveTo(speed, x - getPositionX(), y - getPositionY());
}

INode* CometNode::addHead(int statusId) {
    if (head()) removeChild(head(), true);
    m_head.clear();
    m_record = findRecord<CometData>(statusId);
    if (!m_record) return nullptr;
    m_fragmentTimer = m_record->particles.intervalTime;
    addChild(m_head.emplace_back(makeInner(m_record->flyNodeId)));
    return head();
}

void CometNode::ResumeActions() {
    if (head()) head()->ResumeActions();
}

NodeList* CometNode::GetNodeList() {
    return &m_head;
}

void CometNode::startFragments() {
    schedule(&CometNode::OnFrame);
}

void CometNode::stopFragments() {
    unschedule(&CometNode::OnFrame);
}

void CometNode::OnFrame(float dt) {
    if (!m_record) {
        MoveEndCallback(nullptr);  // nothing flies, but the owner still waits for the arrival
        return;
    }
    if ((m_fragmentTimer -= dt) > 0) return;
    m_fragmentTimer = m_record->particles.intervalTime;
    // A count of zero or more is the burst of this record alone; a negative one makes the records
    // from id 0 up to the first missing id emit.
    if (m_record->firstCount >= 0) {
        CreateFrag(*m_record, m_record->firstCount);
        return;
    }
    for (int id = 0; auto* record = findRecord<CometData>(id); ++id) CreateFrag(*record, burstSize(id, *record));
}

int CometNode::burstSize(int recordId, const CometData& record) const {
    // The negative count holds the size: -5 gives a burst of 5.
    return -(recordId == 0 ? record.firstCount : record.secondCount);
}

void CometNode::CreateFrag(CometData& record, int count) {
    ParticleTool* fragments =
        ParticleTool::AddTo(this, &record.particles, std::bind_front(&CometNode::OnPlayEnd, this));
    fragments->setPosition(head()->getPosition());
    fragments->setRotation(head()->getRotation());
    fragments->SetLifeOffset(fragmentLifeOffset());
    fragments->Play(count);
}

bool CometNode::MoveEndCallback(INode*) {
    stopFragments();
    return notifyMoveEnd();
}

void CometNode::OnPlayEnd(ParticleTool* fragments) {
    removeChild(fragments, true);
}
