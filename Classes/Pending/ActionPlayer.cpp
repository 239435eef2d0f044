#include "Battle/Presentation/ActionPlayer.h"

// Until the presentation is built, these calls never look at the object.
ActionPlayer* ActionPlayer::GetInstance() {
    alignas(ActionPlayer) static char room[sizeof(ActionPlayer)];
    return reinterpret_cast<ActionPlayer*>(room);
}

void ActionPlayer::OnSchedule(float) {}
void ActionPlayer::InitCurMapInfo(int, int) {}
void ActionPlayer::PlayCollectAction(INode*, int) {}
INode* ActionPlayer::GetHeroNode(const Hero*, bool) {
    return {};
}
void ActionPlayer::RegisterRole(INode*) {}
void ActionPlayer::PlayAction(INode*, ActionType, NodeDir, int, bool) {}

void ActionPlayer::SetNodePosiont(INode*, int, int, NodeDir) {}
