/*
 * Applies the server's answers about the player's buildings to the model, then brings the scene,
 * the frames and the reminders into line with it. Handlers that name a building look it up by id
 * and skip it when it is not held, except that a create answer then makes a new one. Level changes
 * go through _setLevel, which swaps the granted attributes and ends the job, so a new job has to
 * be started after it. Building and removal may each take two answers: one starts the job, a later
 * one completes it.
 */
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Guide/GuidePayment.h"
#include "Guide/StepManager.h"
#include "Model/LabelManager.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/NewBuilding.h"
#include "Model/Player.h"
#include "Model/Reminder.h"
#include "Net/Messages/Building.h"
#include "Net/NetCenter/Item.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/BuildUpgradeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/ShopFrame.h"

namespace {

constexpr TextId kJobFinished{31646};
constexpr engine::Color3 kGemColor{255, 69, 231};
// Compared with the city center's level: at 5 the edit button is hidden, from 6 on it is shown.
constexpr int kLevelThatOpensTheEditor = 6;

// Call it after StartJob, since the delay is the time the building has left. The reminder is keyed
// by the building's id, which the withdrawals below use as well.
void RemindOfJob(const Building* building) {
    Remind(E_NotificationType::BuildingJob, building->GetID(),
           Format(GetTextInfo(kJobFinished), GetTextInfo(building->GetBuildInfo()->NameId)),
           static_cast<int>(building->GetSpareTime()));
}

void RefreshHudButtons() {
    GameFrame::Instance()->RefreshTipBtn(true);
}

// Expects the building to carry its new level already.
void AnnounceOpenings(const Building* finished) {
    const int level = finished->GetLvl();
    if (finished->Is(BuildingKind::HeroHall) && level == 1) NC::Notify(NC::Cmd::HeroBuildingCompleted);
    // Asks from the level before, so that a level just reached can itself be the answer. On
    // reaching 4 the question is put for 3: an answer of 4 fetches the shop's items, an answer of
    // 6 does not.
    const bool shopGrows = finished->Is(BuildingKind::CityCenter) &&
                           StaticDB::Instance()->GetNextUnlockCrystalShopLevel(level - 1) == level;
    if (shopGrows || (finished->Is(BuildingKind::CrystalShop) && level == 1)) RequestWaterShopItem();
}

}  // namespace

// Null for an unknown kind or an id already held. The caller adds it.
Building* Player::_newBuilding(uint16_t baseId, int buildingId, int level, uint16_t x, uint16_t y) {
    // The id is checked first, so a repeated answer cannot create a second building under the same
    // id.
    return GetBuilding(buildingId) ? nullptr : NewBuilding(baseId, buildingId, level, x, y);
}

void Player::Server_RespBuildingInfo(const MSG_RESP_BUILDINFO& msg) {
    for (const BuildingEntry& entry : Received(msg, msg.buildings, msg.count)) {
        // The message counts levels from 0, the model from 1: index 2 is level 3.
        Building* building = _newBuilding(entry.baseId, entry.buildingId, entry.levelIndex + 1, entry.x, entry.y);
        if (!building) continue;
        // The job and the stored amount are set before the building is added, so whatever reads it
        // from then on sees its full state.
        building->StartJob(entry.jobSeconds);
        building->SetStored(entry.stored);
        _addBuilding(building, false);
        RemindOfJob(building);
        RestNotifiProduceStore(building);
    }
    // The list may come in several messages. The steps below wait for the last one, so that the
    // count registered for loading covers all the buildings.
    if (msg.isLast != 1) return;
    GameLogic::Instance()->RegisterLoad(E_LoadSetup::Buildings, this, &Player::LoadBuilding, GetBuildingCount());
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
    _reFlashCanPromotion();
}

void Player::Server_RespCreateBuilding(const MSG_RESP_CREATEBUILD& msg) {
    const int level = _sum(msg.levelIndex, 1);
    Building* building = GetBuilding(msg.buildingId);
    // A building already held means an upgrade or a changed job, not a new building.
    if (building) {
        const bool changed = building->GetLvl() != level;
        // Has to precede StartJob, because _setLevel sets the job to 0 and would wipe out the new
        // one.
        if (changed) _setLevel(building, level);
        building->StartJob(msg.jobSeconds);
        // The look changes only once the new level is in effect. While a job still runs, only the
        // progress display is updated.
        if (changed && building->IsIdle()) {
            _showNewLook(building);
            _reflashSingleBuildTime(building);
        }
        HomeScene()->UpdateBuildingProgress(building);
        UpdateBuildingInfo(building);
    } else {
        // Gives null here only for an unknown kind, since the id was just found to be free. The
        // answer is then dropped.
        building = _newBuilding(msg.baseId, msg.buildingId, level, msg.x, msg.y);
        if (!building) return;
        building->StartJob(msg.jobSeconds);
        _addBuilding(building, true);
    }
    RemindOfJob(building);
    SayGuidedPayment(msg.baseId);
    ShopFrame::Instance()->RefreshBuildNum(false);
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
    StepManager::Instance()->checkModuleStep();
}

// Ends its job, and exchanges what the old level granted for what the new one does.
void Player::_setLevel(Building* building, int level) {
    // The old level's attributes are taken back before the level changes, and the new level's are
    // granted after it. Swapping these steps would leave the wrong amounts granted.
    ApplyBuildingAttri(building->GetID(), false);
    building->StartJob(0);
    // Clamped before the cast to eight bits: with a LevelCount of 10, a raise from 10 to 11 stays
    // at 10.
    building->SetLvl(static_cast<uint8_t>(std::clamp<int>(level, 0, building->GetBuildInfo()->LevelCount)));
    ApplyBuildingAttri(building->GetID(), true);
}

// A building without a node is not drawn yet, so there is nothing to replace. Call it after the
// level or kind has been changed.
void Player::_showNewLook(Building* building) {
    if (!building->node) return;
    HomeScene()->ReplaceBuilding(building, building->node);
    HomeScene()->UpdateBuildingProgress(building);
    BaseScene::UdataBuildingCapacity(building);
    _reFlashBuildingBindHerosNode(building);
    if (building->Is(BuildingKind::GuildHouse)) UpdateConsortiaBuilding();
}

void Player::Server_RespBuildCompleted(const MSG_RESP_BUILDCOMPLETE& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    // The answer names no level, so the held one is raised by one.
    _setLevel(building, building->GetLvl() + 1);
    WithdrawReminder(E_NotificationType::BuildingJob, building->GetID());
    RestNotifiProduceStore(building);

    const uint16_t kind = building->GetBaseID();
    // Level 1 means a wall just built, not upgraded. Its look is not replaced; instead the scene
    // offers the next wall from this position as long as the limit allows: with 12 of 50 it goes
    // on, at 50 it stops.
    if (building->Is(BuildingKind::Wall) && building->GetLvl() == 1) {
        HomeScene()->UpdateBuildingProgress(building);
        if (GetBuildingNumByID(kind) < GetBuildingMaxNumByID(kind))
            HomeScene()->ContinuouslyBuild(kind, building->GetPosX(), building->GetPosY());
    } else if (building->node) {
        _showNewLook(building);
        const bool isCenter = building->Is(BuildingKind::CityCenter);
        // The city center refreshes the shop's building numbers too, even if the shop does not
        // list it as related.
        if (isCenter || ShopFrame::Instance()->IsRelatedBuilding(kind)) ShopFrame::Instance()->RefreshBuildNum(true);
        if (isCenter) GameFrame::Instance()->ShowEditButton(building->GetLvl() >= kLevelThatOpensTheEditor);
        StepManager::Instance()->BuildCompleted(building, true);
    }
    UpdateBuildingInfo(building);
    _reflashSingleBuildTime(building);
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
    if (IsShown(g_pBuildUpgradeFrame)) g_pBuildUpgradeFrame->Reflash(building->GetID());
    AnnounceOpenings(building);
}

void Player::RespCancelBuild(int buildingId) {
    Building* building = GetBuilding(buildingId);
    if (!building) return;
    // Above level 0 an upgrade was cancelled, and the building stays at its present level. At
    // level 0 it was never finished, so it is removed.
    if (building->GetLvl() > 0) {
        building->StartJob(0);
        HomeScene()->UpdateBuildingProgress(building);
        UpdateBuildingInfo(building);
    } else {
        _demolish(building);
    }
    RefreshHudButtons();
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
    // Uses the id passed in, because the building may no longer exist after _demolish.
    WithdrawReminder(E_NotificationType::BuildingJob, buildingId);
}

void Player::Server_RespGainresBuilding(const MSG_RESP_GAINRESBUILDING& msg) {
    Building* mine = GetBuilding(msg.buildingId);
    if (!mine) return;
    // The server's amount replaces the held one; it is not a difference.
    mine->SetStored(msg.stored);
    RefreshHudButtons();
    HomeScene()->SetBuildingGainres(mine);
    BaseScene::UdataBuildingCapacity(mine);
    RestNotifiProduceStore(mine);
}

void Player::Server_RespChangeBuilding(const MSG_RESP_CHANGEBUILDING& msg) {
    Building* tower = GetBuilding(msg.buildingId);
    // An unknown kind is refused before anything changes, since _setLevel reads the level count
    // from the kind's record.
    if (!tower || !StaticDB::Instance()->GetBuildInfo(msg.baseId)) return;
    tower->SetBaseID(msg.baseId);
    _setLevel(tower, _sum(msg.levelIndex, 1));
    _refreshTower(tower->GetID());
    _showNewLook(tower);
    RefreshHudButtons();
}

void Player::Server_RespDelBuilding(const MSG_RESP_DELETEBUILDING& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    // No time left means the building goes at once. Otherwise the removal runs as a job, and
    // Server_RespDelBuildingCompleted finishes it.
    if (msg.jobSeconds == 0) {
        _demolish(building);
    } else {
        building->StartJob(msg.jobSeconds);
        HomeScene()->UpdateBuildingProgress(building);
        UpdateBuildingInfo(building);
    }
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
}

void Player::Server_RespDelBuildingCompleted(const MSG_RESP_DELBUILDCOMPLETE& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    // Ended before any animation, so the building no longer counts as busy while its gain floats
    // up.
    building->StartJob(0);
    HomeScene()->UpdateBuildingProgress(building);
    // The gain is shown only for a drawn building and outside layout editing. In all other cases
    // the building is removed immediately.
    if (msg.gems != 0 && building->node && GameLogic::Instance()->GetState() != E_Game_State::EditLayout) {
        // The selection is dropped first, so the player does not keep hold of a building about to
        // vanish.
        if (building == GetPickedBuilding()) PickUpGameObject(nullptr, false);
        ActionPlayer::GetInstance()->PlayCollectAction(building->node, msg.gems);
        // Removal waits until the label is done. The id is copied because the message does not
        // outlive this call, and the lookup guards against a building removed in the meantime: the
        // pointer is only compared until the id proves to lead to it still.
        LabelManager::Instance()->FloatGain(building->node, msg.gems, kGemColor,
                                            [this, building, id = int{msg.buildingId}] {
                                                if (GetBuilding(id) == building) _demolish(building);
                                            });
    } else {
        _demolish(building);
    }
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
}

void Player::Server_RespAddBuildingQueue(const MSG_RESP_ADDBUILDINGQUEUE& msg) {
    // The message carries the new maximum itself, not the number of places added.
    SetBuildingQueueMax(msg.queueMax);
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
}

void Player::Server_RespRepairBuildComplete(const MSG_RESP_REPAIRBUILDCOMPLETE& msg) {
    Building* building = GetBuilding(msg.buildingId);
    if (!building) return;
    building->StartJob(msg.jobSeconds);
    // A building that is not drawn only gets its job time; the displays and the guide are left
    // alone.
    if (!building->node) return;
    UpdatePlayerData(E_UpdatePlayerType::BuildQueue);
    UpdateBuildingInfo(building);
    // The false sets a repair apart from a finished build, which passes true.
    StepManager::Instance()->BuildCompleted(building, false);
}

void Player::Server_RespBuildingShoping(const MSG_RESP_BUILDINGSHOPING& msg) {
    // Other results leave the running protection time as it was.
    if (msg.result == MSG_RESP_BUILDINGSHOPING::kBought)
        m_protectionSeconds = static_cast<float>(msg.protectionSeconds);
}

void Player::Server_RespUpgradeWall(const MSG_RESP_UPGRADEWALL& msg) {
    // Each wall found goes up one level, and unknown ids are skipped. The walls are collected so
    // that the scene replaces them in one call at the end rather than one by one.
    std::vector<Building*> walls;
    for (const uint16_t id : Received(msg, msg.wallIds, msg.count)) {
        Building* wall = GetBuilding(id);
        if (!wall) continue;
        _setLevel(wall, wall->GetLvl() + 1);
        UpdateBuildingInfo(wall);
        walls.push_back(wall);
    }
    HomeScene()->ReplaceBatchBuilding(walls);
}
