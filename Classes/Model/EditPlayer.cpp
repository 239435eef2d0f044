/*
 * Runs the layout editor on its own set of the player's buildings. The server's building list
 * fills it; the movable ones also go into m_editBuildings with their nodes, so that they can leave
 * the map and come back. Edits happen on nodes in the edit scene, and the cells are copied into
 * the building records before anything is sent or stored. A save asks the server first, and the
 * layout is written to local data only once the server accepts. Leaving the editor applies the
 * stored layout to the home scene and then clears the editing state.
 */
#include "Model/EditPlayer.h"

#include "App/GameLogic.h"
#include "App/UserLocalData.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/Building.h"
#include "Model/LabelManager.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/NewBuilding.h"
#include "Model/Player.h"
#include "Net/Messages/Building.h"
#include "Net/Messages/Role.h"
#include "Net/NetCenter/Building.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/EditScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Scene/Scenes/WallNode.h"
#include "UI/City/EditFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kSaveRefused{34283};
constexpr TextId kSaved{34251};
constexpr TextId kSavedHint{34270};
constexpr engine::Color3 kGemColor{255, 69, 231};
constexpr auto kHomeLayouts = E_UserLocalDataType::HomeLayout;

bool InEditor() {
    return GameLogic::Instance()->GetState() == E_Game_State::EditLayout;
}

EditScene* Scene() {
    return SceneManager::GetInstance()->GetEditScene();
}

// Null while the editor has no HUD, so each use tests it first.
EditFrame* Hud() {
    return g_pEditFrame;
}

// Towers change kind as they evolve, so any of them takes the place of any other.
bool IsEvolvingTower(const T_BuildInfo* info) {
    // Type 1 with SubType 1, 2, 3 or 5 counts; SubType 4 does not, so such a building matches by
    // its exact base id alone.
    return info && info->Type == 1 && (info->SubType == 1 || info->SubType == 2 || info->SubType == 3 || info->SubType == 5);
}

// Decides whether a stored entry may still place this building. A tower stored as SubType 1 that
// is now SubType 3 has another base id but keeps its cell; any other building whose base id
// changed does not.
bool Matches(const Building* building, const BuildingPosInfo& entry) {
    if (entry.baseId == building->GetBaseID()) return true;
    if (!IsEvolvingTower(building->GetBuildInfo())) return false;
    // A temporary building, used just to look up the kind of the stored base id.
    Building sample;
    sample.SetBaseID(static_cast<uint16_t>(entry.baseId));
    return IsEvolvingTower(sample.GetBuildInfo());
}

}  // namespace

EditPlayer* GetEditPlayer() {
    static EditPlayer instance;
    return &instance;
}

EditPlayer::~EditPlayer() = default;

// Leaves m_editBuildings and m_layoutIndex as they are; ExitEditMode clears the former itself with
// ClearEditBuildingData.
void EditPlayer::ResetAll() {
    if (SceneManager::GetInstance()->HasEditScene()) Scene()->ResetAll();
    PlayerBase::ResetAll();
    m_placing = nullptr;
    m_modified = false;
    m_editableCount = 0;
    m_saveTime = 0;
    m_awaiting = false;
}

void EditPlayer::UpdatePlayerData(E_UpdatePlayerType) {}

void EditPlayer::Update(float seconds) {
    for (const auto& [id, building] : m_buildings) {
        building->Update(seconds);
        // Movable buildings have their job set to 0 when they are received, so the regular redraw
        // of progress covers the fixed ones.
        if (!building->IsMovable() && SceneManager::GetInstance()->HasEditScene())
            Scene()->UpdateBuildingProgress(building);
    }
}

void EditPlayer::PickUpGameObject(GameObject* object, bool moving) {
    PlayerBase::PickUpGameObject(object, moving);
    if (Hud() && Hud()->IsShow()) Hud()->RefreshTipBtn(true);
}

// Changes the record only: the modified flag is not touched, and objects that are not buildings
// are ignored.
void EditPlayer::MoveEndGameObject(GameObject* object, uint16_t x, uint16_t y) {
    if (auto* building = dynamic_cast<Building*>(object)) building->SetPos(x, y);
}

// ---- The edited buildings

std::vector<Building*> EditPlayer::GetEditBuildings() const {
    std::vector<Building*> buildings;
    for (const auto& [id, edited] : m_editBuildings) buildings.push_back(edited.building);
    return buildings;
}

void EditPlayer::ClearEditBuildingData() {
    m_editBuildings.clear();
}

INode* EditPlayer::GetRetainedNode(int buildingId) const {
    const auto found = m_editBuildings.find(buildingId);
    return found == m_editBuildings.end() ? nullptr : found->second.node.get();
}

// Gives {-1, -1} for an id that is not being edited, which includes fixed buildings.
Cell EditPlayer::GetBuildingPos(int buildingId) const {
    const auto found = m_editBuildings.find(buildingId);
    if (found == m_editBuildings.end()) return {-1, -1};
    return {found->second.building->GetPosX(), found->second.building->GetPosY()};
}

// Called for every node of the map. It skips nodes without a building, fixed buildings, and
// records that are not the very object this player holds under that id.
void EditPlayer::CallBackForeachBuildingUpdatePos(INode* node) {
    Building* building = BuildingOf(node);
    if (building && building->IsMovable() && GetBuilding(building->GetID()) == building)
        building->SetPos(node->cellX, node->cellY);
}

void EditPlayer::SetBuildingModifyFlag(bool modified) {
    m_modified = modified;
    if (Hud() && Hud()->IsShow()) Hud()->Refresh();
}

// ---- What the scene and the HUD ask

void EditPlayer::AddBuilding(BuildingNode* group, int x, int y) {
    if (Hud()) Hud()->AddBuilding(group, x, y);
}

void EditPlayer::RemoveBuilding(Building* building) {
    if (!building || !building->IsMovable() || !Hud()) return;
    WallNode* group = Scene()->GetWallNode();
    if (!IsWallRowPicked() || !group) {
        Hud()->RemoveBuilding(building, true);
        return;
    }
    // The records are gathered before NodeMoveEnd and the removals, so the loop below does not
    // walk the group's own list while those calls change things.
    std::vector<Building*> walls;
    for (INode* wall : group->GetWallList()) {
        if (Building* record = BuildingOf(wall)) walls.push_back(record);
    }
    Scene()->NodeMoveEnd(true);
    for (Building* wall : walls) Hud()->RemoveBuilding(wall, false);
    Hud()->SetRefreshStatus(true, true);
    SetBuildingModifyFlag(true);
}

void EditPlayer::RemoveAllBuildings() {
    if (InEditor() && Hud()) Hud()->RemoveAllBuilding();
}

// Does nothing without an unsaved change or when the HUD forbids saving. The modified flag stays
// set here; it is cleared when the server's acceptance arrives and the layout is stored.
void EditPlayer::SaveBuildingPosModify() {
    if (!InEditor() || !m_modified || !Hud() || !Hud()->IsCanSave()) return;
    // The nodes' cells must reach the records before the request is made, or it would go out with
    // the records' earlier positions.
    if (IMap* map = Scene()->GetMapLayer()) map->ForeachNode([this](INode* node) { CallBackForeachBuildingUpdatePos(node); });
    RequestChangeBuildingPos();
    m_saveTime = std::time(nullptr);
}

// ---- The stored layouts

int EditPlayer::GetHomeLayoutIndex() const {
    return UserLocalData::Instance()->GetHomeLayoutIndex();
}

void EditPlayer::SetHomeLayoutIndex(int index) {
    if (UserLocalData::Instance()->GetHomeLayoutIndex() != index) UserLocalData::Instance()->SetHomeLayoutIndex(index);
}

// Stores the current cells of all edited buildings under the slot. If local data refuses the
// layout, the result is false and the modified flag keeps its value.
bool EditPlayer::SaveHomeLayout(int index) {
    if (SceneManager::GetInstance()->HasEditScene()) {
        if (IMap* map = Scene()->GetMapLayer())
            map->ForeachNode([this](INode* node) { CallBackForeachBuildingUpdatePos(node); });
    }
    BuildingLayout layout;
    for (const auto& [id, edited] : m_editBuildings) {
        const Building* building = edited.building;
        layout[id] = {.id = id, .baseId = building->GetBaseID(), .x = building->GetPosX(), .y = building->GetPosY()};
    }
    if (!UserLocalData::Instance()->UpdateLayout(kHomeLayouts, index, std::move(layout))) return false;
    m_modified = false;
    UserLocalData::Instance()->FlushData(kHomeLayouts);
    return true;
}

// Rebuilds the map from a stored slot; false, with the map's buildings left in place, when the
// slot is empty. Buildings that cannot be placed go to the HUD's list.
bool EditPlayer::LoadHomeLayout(int index) {
    Scene()->NodeMoveEnd(false);
    m_modified = false;
    const BuildingLayout* stored = UserLocalData::Instance()->GetLayout(kHomeLayouts, index);
    if (!stored) return false;
    // A copy, so that the loops below do not depend on a pointer into UserLocalData while scene
    // and HUD calls run.
    const BuildingLayout layout = *stored;
    // All nodes come off before any goes back. Otherwise a building moving from (10, 10) to (12,
    // 10) could find that cell still held by one that has yet to move.
    for (const auto& [id, edited] : m_editBuildings) {
        if (edited.building->node) Scene()->RemoveNode(edited.building->node);
    }
    if (Hud()) Hud()->ClearBuildingList();
    for (auto& [id, edited] : m_editBuildings) {
        Building* building = edited.building;
        const auto entry = layout.find(id);
        bool placed = false;
        // A cell needs both coordinates above 0; an entry with x 0 counts as not placed.
        if (entry != layout.end() && Matches(building, entry->second) && entry->second.x > 0 && entry->second.y > 0) {
            building->SetPos(static_cast<uint16_t>(entry->second.x), static_cast<uint16_t>(entry->second.y));
            IMap* map = Scene()->GetMapLayer();
            if (map && map->AddNodeToCell(0, building->GetPosX(), building->GetPosY(), edited.node, building)) {
                Scene()->AddDefenseInfo(edited.node, building);
                placed = true;
            }
        }
        // One reason is enough to land here: no entry, another kind, no valid cell, or a cell the
        // map refuses. The layout then differs from the stored one, so it counts as modified.
        if (!placed) {
            if (Hud()) Hud()->ListBoxAddBuilding(building, edited.node, false);
            m_modified = true;
        }
    }
    if (Hud()) {
        Hud()->SetRefreshStatus(true, false);
        Hud()->ShowLoadHomeBtn(Hud()->GetCanMoveBuildingCount() > 0);
        Hud()->Refresh();
    }
    // The slot becomes current only if everything found its place. With 39 of 40 buildings placed,
    // m_layoutIndex keeps the earlier slot, and that is the one ExitEditMode applies.
    if (!m_modified) m_layoutIndex = index;
    PickUpGameObject(nullptr, false);
    return true;
}

// An empty slot is first filled with the arrangement on the map, so switching to it starts from a
// copy of the present layout. Valid slots run from 0 to kLayoutSlots - 1.
bool EditPlayer::SwitchToHomeLayout(int index) {
    if (index < 0 || index >= kLayoutSlots) return false;
    if (!UserLocalData::Instance()->GetLayout(kHomeLayouts, index) && !SaveHomeLayout(index)) return false;
    return LoadHomeLayout(index);
}

void EditPlayer::ReloadCurrentLayout() {
    LoadHomeLayout(Hud() ? Hud()->GetHomeLayoutIndex() : GetHomeLayoutIndex());
    // Must follow the load, which resets the flag at its start.
    SetBuildingModifyFlag(true);
}

// Applies a stored slot to the main player's own buildings in the home scene, not to the editor's
// records.
bool EditPlayer::UpdateSelfScene(int index) {
    const BuildingLayout* stored = UserLocalData::Instance()->GetLayout(kHomeLayouts, index);
    if (!stored) return false;
    Player* owner = GetMainPlayer();
    SelfScene* home = HomeScene();
    std::vector<Building*> movable;
    for (const auto& [id, building] : owner->GetBuildingList()) {
        if (!building->IsMovable()) continue;
        // Collected first and placed in a second pass, so that all old cells are free before the
        // first building goes to its new one.
        movable.push_back(building);
        home->RemoveBuilding(building);
    }
    for (Building* building : movable) {
        const auto entry = stored->find(building->GetID());
        if (entry == stored->end() || entry->second.x < 0 || entry->second.y < 0) continue;
        building->SetPos(static_cast<uint16_t>(entry->second.x), static_cast<uint16_t>(entry->second.y));
        home->AddBuilding(building, false);
        const T_BuildInfo* info = building->GetBuildInfo();
        if (building->HoldsHero()) {
            // For a building that holds a hero, the stored value is the hero's id; a dead hero's
            // position has to follow the building.
            if (Hero* hero = owner->GetHeroById(static_cast<uint32_t>(building->GetStored())))
                GameAIManager::Instance()->updateDeadHeroPos(hero, building->GetID());
        } else if (info && info->Type == 0) {
            BaseScene::UdataBuildingCapacity(building);
        } else if (info && info->Type == 1 && (info->SubType == 2 || info->SubType == 3 || info->SubType == 5)) {
            owner->InsertUpdateHeroTowerID(building->GetID());
        }
    }
    // Both run after the loop, when the buildings have their new cells and the hero towers are
    // registered again.
    owner->UpdateConsortiaBuilding();
    owner->ReflashHeroTower();
    return true;
}

// The order matters: the index is set first because the next steps read it back, and the state is
// reset while the edit scene still exists, since ResetAll works on that scene. Unsaved edits are
// dropped, as the home scene is built from the stored slot.
void EditPlayer::ExitEditMode() {
    SetHomeLayoutIndex(m_layoutIndex);
    UserLocalData::Instance()->FlushData(kHomeLayouts);
    UpdateSelfScene(GetHomeLayoutIndex());
    RequestChangeBuildingPos2(GetHomeLayoutIndex());
    if (Hud()) Hud()->Close(false);
    ResetAll();
    ClearEditBuildingData();
    SceneManager::GetInstance()->DeleteEditScene();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
}

// ---- Answers

void EditPlayer::Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg) {
    for (const BuildingEntry& entry : Received(msg, msg.buildings, msg.count)) {
        // The message counts levels from 0, so index 0 makes a level 1 building.
        Building* building = NewBuilding(entry.baseId, entry.buildingId, entry.levelIndex + 1, entry.x, entry.y);
        if (!building) continue;
        building->StartJob(entry.jobSeconds);
        if (!_addBuilding(building, true)) {
            // A building that was not accepted into the list has no other owner, so it is
            // destroyed here.
            GameObjectManager::Instance()->DestoryObject(building);
            continue;
        }
        if (!building->IsMovable()) continue;
        // A movable building is shown as finished, whatever work is under way on it, and with a
        // level of at least 1, so that it can be arranged.
        building->StartJob(0);
        if (building->GetLvl() == 0) building->SetLvl(1);
        m_editBuildings[building->GetID()] = {building, building->node};
    }
}

// The selection is dropped first, so that it does not point at a removed building, and the edit
// entry is erased while the record can still give its id.
void EditPlayer::_removeAtOnce(Building* building) {
    if (building == GetPickedBuilding()) {
        PickUpGameObject(nullptr, false);
        if (Hud() && Hud()->IsShow()) Hud()->RefreshTipBtn(false);
    }
    m_editBuildings.erase(building->GetID());
    _removeBuilding(building);
}

void EditPlayer::Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    // Time left means that the demolition has only begun; the building stays until
    // Server_RespDelBuildingCompleted. With 0 seconds it goes now.
    if (msg.jobSeconds > 0) {
        building->StartJob(msg.jobSeconds);
        if (SceneManager::GetInstance()->HasEditScene()) Scene()->UpdateBuildingProgress(building);
        if (Hud() && Hud()->IsShow()) Hud()->RefreshTipBtn(false);
    } else {
        _removeAtOnce(building);
    }
}

void EditPlayer::Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    building->StartJob(0);
    // Without gems to show, or without a node to show them on, there is nothing to wait for.
    if (msg.gems <= 0 || !building->node) return _removeAtOnce(building);
    if (building == GetPickedBuilding()) {
        PickUpGameObject(nullptr, false);
        if (Hud() && Hud()->IsShow()) Hud()->RefreshTipBtn(false);
    }
    ActionPlayer::GetInstance()->PlayCollectAction(building->node, msg.gems);
    // The building is removed when the floating label ends, as the label needs its node until
    // then. The id is copied because the message does not outlive this call.
    LabelManager::Instance()->FloatGain(
        building->node, msg.gems, kGemColor,
        [this, building, id = int{msg.buildingId}] { _callBackDelteBuilding(building, id); });
}

void EditPlayer::_callBackDelteBuilding(Building* building, int buildingId) {
    // The building may have gone while the label floated, so the pointer is only compared with
    // what the id finds now, and not followed before that.
    if (GetBuilding(buildingId) == building) _removeAtOnce(building);
}

void EditPlayer::Server_RespChangeBuildingPos(const MSG_RESP_CHANGEBUILDINGPOS& msg) {
    if (!InEditor()) return;
    // A refusal leaves the modified flag set, so the player can save again.
    if (msg.result != MSG_RESP_CHANGEBUILDINGPOS::kAccepted) {
        m_awaiting = false;
        Toast(kSaveRefused);
        return;
    }
    m_saveTime = 0;
    const int chosen = Hud() ? Hud()->GetHomeLayoutIndex() : m_layoutIndex;
    m_awaiting = false;
    if (SaveHomeLayout(chosen)) {
        SetBuildingModifyFlag(false);
        Toast(kSaved);
        Toast(kSavedHint);
        m_layoutIndex = chosen;
        SetHomeLayoutIndex(chosen);
        UserLocalData::Instance()->FlushData(kHomeLayouts);
    } else {
        // The server has accepted but local data has not stored the layout, so it still counts as
        // unsaved.
        SetBuildingModifyFlag(true);
        Toast(kSaveRefused);
    }
}

// Copies the role's identity and figures into this player; the level index counts from 0, so 0
// becomes level 1.
void EditPlayer::TakeIdentity(const MSG_DBSERVER_ROLEINFO& role) {
    SetUserId(role.userId);
    SetName(role.name.str());
    SetCredit(role.credit);
    SetMoney(role.money);
    SetHonorPoint(role.honor);
    SetCrystal(role.crystal);
    SetExp(role.exp);
    SetMutetime(role.muteTime);
    SetLogoutTime(role.logoutTime);
    SetLevel(role.levelIndex + 1);
    SetBattlePower(role.battlePower);
    SetBuildingQueueMax(role.buildQueueMax);
}
