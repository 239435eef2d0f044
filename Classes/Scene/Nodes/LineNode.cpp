/*
 * Lays a beam of segments towards the target and reports its arrival after a computed time. Play
 * only stores the status; MoveTo uses it to find the record, so Play comes first.
 */
#include "Scene/Nodes/LineNode.h"

#include <algorithm>
#include <cmath>

LineNode::LineNode() {
    moveType = MoveType::Travels;
    becomeComposite();
}

void LineNode::Play(int statusId) {
    status = statusId;
}

float LineNode::MoveTo(float speed, float x, float y) {
    m_timeLeft = 0;
    if (const auto* info = findRecord<LineInfo>(status)) {
        const engine::Point offset = wholeOffsetTo(x, y);
        turnTowards(x, y);
        laySegments(*info, std::hypot(offset.x, offset.y) * inverseScale());
        m_timeLeft = speed > 0 ? info->duration / speed : 0;
    }
    schedule(&LineNode::OnFrame);
    return m_timeLeft;
}

void LineNode::laySegments(const LineInfo& info, float length) {
    // An interval of 0 would never advance the loop below.
    if (info.interval <= 0) return;
    for (int start = 0; start < length; start += info.interval) {
        INode* segment = makeInner(info.actionId);
        segment->setScale(1);
        // With a length of 250 and an interval of 100, the segments at 0, 100 and 200 get 1, 1 and
        // 0.5.
        segment->setScaleY(std::min((length - start) / info.interval, 1.0f));
        segment->setPosition(0, start);
        segment->Play(status);
        addChild(segment);
        m_segments.push_back(segment);
    }
}

NodeList* LineNode::GetNodeList() {
    return &m_segments;
}

void LineNode::OnFrame(float dt) {
    if ((m_timeLeft -= dt) > 0) return;
    // Unscheduled before the handler runs, as that may start another move.
    unschedule(&LineNode::OnFrame);
    notifyMoveEnd();
}
