/*
 * Shows a flyer's pictures and sends it on a timed flight that ends in a notification. Play
 * chooses between a sprite of its own and the pictures of an inner node. MoveTo takes its timing
 * from the status that Play stored, so Play comes first. MoveEndCallback is handed to the flight
 * action, and a return to the scene with a flight unfinished calls it too.
 */
#include "Scene/Nodes/FlyerNode.h"

#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Scene/Nodes/ActionManager.h"

FlyerNode::FlyerNode() {
    moveType = MoveType::Travels;
}

void FlyerNode::Play(int statusId) {
    if (statusId == status) return;
    status = statusId;
    NodeStatus* played = findStatus(statusId);
    if (!played) return;
    // A frame count below 1 is a negated node id: -512 borrows the pictures of node 512.
    if (played->frameCount < 1)
        borrowPictures(-played->frameCount);
    else
        showOwnFrames(*played);
    applyBlend(picture);
}

void FlyerNode::borrowPictures(int nodeId) {
    dropPicture();
    setScale(1);
    INode* lender = makeInner(nodeId);
    addChild(lender);
    lender->Play(status);
    picture = lender->GetTextureBase();
    m_borrowed = {lender};
    becomeComposite();
}

void FlyerNode::showOwnFrames(NodeStatus& played) {
    if (!m_borrowed.empty()) dropPicture();
    if (!picture) picture = addEmptySprite();
    startFrames(played, played.timing.delay);
}

void FlyerNode::dropPicture() {
    // A borrowed picture belongs to the lender, so the lender is removed instead of the sprite.
    if (Node* shown = m_borrowed.empty() ? static_cast<Node*>(picture) : m_borrowed.front()) removeChild(shown, true);
    m_borrowed.clear();
    picture = nullptr;
}

float FlyerNode::MoveTo(float, float x, float y) {
    // Without a status the flight takes no time, but it still ends, so that its owner removes it.
    const NodeStatus* played = findStatus(status);
    float duration = 0;
    m_flying = true;
    runAction(SAME_NAME::ActionManager::GetInstance()->GetFlyAction(
        this, played ? played->timing : FlayAction{}, static_cast<int>(x), static_cast<int>(y), &duration,
        engine::actions::call([this] { MoveEndCallback(); })));
    return duration;
}

void FlyerNode::MoveEndCallback() {
    m_flying = false;
    stop();
    notifyMoveEnd();
}

void FlyerNode::stop() {
    stopAllActions();
    // Clearing the status lets the next Play of the same id past its early return.
    status = kNoStatus;
}

void FlyerNode::ResumeActions() {
    if (m_flying) MoveEndCallback();
}

void FlyerNode::PlayEndCallback() {
    notifyPlayStop();
}

engine::Sprite* FlyerNode::GetTextureBase() {
    return picture;
}

NodeList* FlyerNode::GetNodeList() {
    return m_borrowed.empty() ? nullptr : &m_borrowed;
}
