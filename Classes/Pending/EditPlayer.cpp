/*
 * Keeps one EditPlayer, reached through GetEditPlayer(); server replies, mode changes and updates
 * leave no trace in it, and its queries report nothing to edit.
 */
#include "Model/EditPlayer.h"

void EditPlayer::Update(float) {}
std::vector<Building*> EditPlayer::GetEditBuildings() const {
    // An empty vector, in step with the count of 0 below.
    return {};
}
int EditPlayer::GetEditableCount() const {
    return {};
}
void EditPlayer::SetAwaitingAnswer(bool) {}
void EditPlayer::Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING&) {}
void EditPlayer::Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE&) {}
void EditPlayer::Server_RespChangeBuildingPos(const MSG_RESP_CHANGEBUILDINGPOS&) {}

EditPlayer* GetEditPlayer() {
    // Constructed on the first call; callers share this object and must not delete it.
    static EditPlayer instance;
    return &instance;
}

void EditPlayer::ExitEditMode() {}

void EditPlayer::RemoveAllBuildings() {}

void EditPlayer::ReloadCurrentLayout() {}

void EditPlayer::UpdatePlayerData(E_UpdatePlayerType) {}
