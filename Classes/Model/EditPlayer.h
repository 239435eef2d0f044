// The layout editor's copy of the own city, and the three home layouts that it keeps.
#pragma once

#include <ctime>
#include <map>
#include <vector>

#include "Engine/Object.h"
#include "Scene/Nodes/INode.h"
#include "Model/PlayerBase.h"
#include "Net/Messages/Building.h"
#include "Scene/Maps/MapInfo.h"

struct BuildingNode;
class INode;

class EditPlayer : public PlayerBase {
public:
    static constexpr int kLayoutSlots = 3;

    EditPlayer() : PlayerBase(PlayerView::Edit) {}
    ~EditPlayer() override;

    void ResetAll() override;
    void UpdatePlayerData(E_UpdatePlayerType changed) override;
    void PickUpGameObject(GameObject* object, bool moving) override;
    void Update(float seconds);
    void MoveEndGameObject(GameObject* object, uint16_t x, uint16_t y) override;

    // ---- The edited buildings: all but the obstacles

    std::vector<Building*> GetEditBuildings() const;
    int GetEditableCount() const { return m_editableCount; }
    void SetEditableCount(int count) { m_editableCount = count; }
    void ClearEditBuildingData();
    // The node that shows it, on the map or not.
    INode* GetRetainedNode(int buildingId) const;
    // (-1, -1) for an unknown id.
    Cell GetBuildingPos(int buildingId) const;
    // Writes the cell of every building on the map into its record.
    void CallBackForeachBuildingUpdatePos(INode* node);

    // The group that the next tap on the map places from; null for none.
    BuildingNode* GetPlacingBuilding() const { return m_placing; }
    void SetPlacingBuilding(BuildingNode* group) { m_placing = group; }
    bool IsModified() const { return m_modified; }
    void SetBuildingModifyFlag(bool modified);
    bool IsAwaitingAnswer() const { return m_awaiting; }
    void SetAwaitingAnswer(bool awaiting) { m_awaiting = awaiting; }
    bool CheckCanLeaveEditMode() const { return !m_awaiting; }

    // ---- What the scene and the HUD ask

    void AddBuilding(BuildingNode* group, int x, int y);
    void RemoveBuilding(Building* building);
    void RemoveAllBuildings();
    void SaveBuildingPosModify();

    // ---- The stored layouts

    int GetHomeLayoutIndex() const;
    void SetHomeLayoutIndex(int index);
    void SetLoadedLayoutIndex(int index) { m_layoutIndex = index; }
    bool SaveHomeLayout(int index);
    bool LoadHomeLayout(int index);
    bool SwitchToHomeLayout(int index);
    // Loads the chosen layout again, as last stored.
    void ReloadCurrentLayout();
    // Puts the own city's buildings where the stored layout has them.
    bool UpdateSelfScene(int index);
    void ExitEditMode();

    // ---- Answers

    void Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg);
    void Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg);
    void Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg);
    void Server_RespChangeBuildingPos(const MSG_RESP_CHANGEBUILDINGPOS& msg);
    // The owner's identity, from a role message that the own city's copy was made with.
    void TakeIdentity(const MSG_DBSERVER_ROLEINFO& role);

private:
    struct Edited {
        Building* building = nullptr;
        engine::Ref<INode> node;
    };

    void _removeAtOnce(Building* building);
    // The end of a demolition's gain: the building goes unless it has gone already.
    void _callBackDelteBuilding(Building* building, int buildingId);

    BuildingNode* m_placing = nullptr;
    bool m_modified = false;
    int m_editableCount = 0;
    std::time_t m_saveTime = 0;
    bool m_awaiting = false;
    int m_layoutIndex = 0;
    std::map<int, Edited> m_editBuildings;
};

EditPlayer* GetEditPlayer();

// The messages that a visit to the city would bring, made locally: 60 buildings or 17 sign texts to a message.
std::vector<MSG_RESP_BUILDINFO> MakeLocalBuildingMessages(const PlayerBase& owner);
std::vector<MSG_RESP_DECORATIONS> MakeLocalSignMessages(const PlayerBase& owner);
// The role record that a visit to the owner's city would bring, with the fields that a local copy needs.
MSG_DBSERVER_ROLEINFO MakeLocalRoleInfo(const PlayerBase& owner);
