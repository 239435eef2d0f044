// The layout editor's copy of the own city.
#pragma once

#include <vector>

#include "Model/PlayerBase.h"

class EditPlayer : public PlayerBase {
public:
    EditPlayer() : PlayerBase(PlayerView::Edit) {}

    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void Update(float seconds);
    std::vector<Building*> GetEditBuildings() const;
    int GetEditableCount() const;
    void SetAwaitingAnswer(bool awaiting);
    void Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg);
    void Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg);
    void Server_RespChangeBuildingPos(const MSG_RESP_CHANGEBUILDINGPOS& msg);
    void ExitEditMode();
    void RemoveAllBuildings();
    void ReloadCurrentLayout();
};

EditPlayer* GetEditPlayer();
