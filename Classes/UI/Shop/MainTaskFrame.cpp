/*
 * Shows the player's current main task on a card whose single button either claims the reward or
 * leads to the place where the task is done. _lookUp finds the task's record, _initData draws it,
 * and _clickEvt chooses between _claim and _route from the progress flags. A claim may first stop
 * at a question about full stores, then plays its effect and sends the request after a short
 * delay. m_busy covers that delay, and _stopEffect ends both the effect and the wait.
 */
#include "UI/Shop/MainTaskFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "App/AudioManager.h"
#include "App/Globals.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Task.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/GuideFrameMainTaskCompleted.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/Task.h"
#include "Net/NetCenter/Task.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/WayLook.h"

namespace {

constexpr TextId kTitle{37213};
constexpr TextId kInProgress{37214}, kDone{37215};
constexpr TextId kRewardCaption{37216};
constexpr TextId kGo{37217}, kClaim{37218};
constexpr SoundId kClaimSound = 10;
constexpr int kClaimEffect = 46;
constexpr float kClaimDelay = 0.5f;
constexpr float kStatusGap = 8;
constexpr float kModelScale = 0.5f;
constexpr int kBuildingModelTag = 1;  // the building model drawn in the picture area

constexpr const char* kInfo = "CanvasMain.CanvsTop.InfoCanvs";
constexpr const char* kBottom = "CanvasMain.ButtomCanvas";
constexpr const char* kGoButton = "CanvasMain.ButtomCanvas.GoBtn";

// Buildings by base id that lead the routing, and the tasks with a way of their own.
constexpr int kNameTask = 100, kClipExchangeTask = 119, kAttackTask = 134, kDefenceTask = 168, kFriendsTask = 174,
              kBattlePowerTask = 176, kSecondSoldierTask = 178, kHelpTask = 179;
// What a task counts, as the table numbers it: the campaign's deeds lead to its map.
constexpr uint8_t kDungeonStarsFeat = 7, kDungeonsWonFeat = 16;
constexpr int kSecondSoldier = 2;
constexpr uint8_t kBattlePowerTip = 0, kHelpTip = 1;

// Needs BuildID to be 0, because the building decides the route when one is set.
bool InTheCampaign(const MainTaskInfo& task) {
    return task.BuildID == 0 && (task.Feat == kDungeonStarsFeat || task.Feat == kDungeonsWonFeat);
}

// Over Go, reaching inward from its outer edge.
constexpr WayLineLook kGoLine{.width = 440, .fontSize = 14, .lean = true};

// The way that a task's Go leads into, when it waits for something: the hero screen for the Hall of Heroes, the
// monster siege for its battle power.
std::optional<Way> WayOfRoute(const MainTaskInfo& task) {
    // These conditions repeat the branches of _route that open the hero screen and the siege. If a
    // route changes there, change it here as well, or Go will be gated for the wrong place. No
    // value means that Go isn't held back.
    if (task.BuildID == 0 && task.BuildID2 == kHeroAltar && task.TaskID != kClipExchangeTask) return Way::Heroes;
    if (task.BuildID == 0 && task.BuildID2 == 0 && task.TaskID == kDefenceTask) return Way::MonsterAttack;
    return std::nullopt;
}

// Pairs a reward field of the task with its picture, so that _showReward can walk the fields in a
// loop.
struct RewardLook {
    int MainTaskInfo::*amount;
    const char* picture;
};
// The order is a ranking, since _showReward stops at the first amount that isn't 0: a task with
// both Cash and Gold shows the Cash.
constexpr std::array kRewards{RewardLook{&MainTaskInfo::Cash, "ui/res/cash_cangray.png"},
                              RewardLook{&MainTaskInfo::Crystal, "ui/res/crystal.png"},
                              RewardLook{&MainTaskInfo::Gold, "ui/res/money.png"},
                              RewardLook{&MainTaskInfo::HeroChip, "ui/res/hero_clip.png"},
                              RewardLook{&MainTaskInfo::Honor, "ui/res/main/main_honor.png"}};

struct PictureLook {
    const char* file;
    float width, height;
};
constexpr PictureLook kDungeonPicture{"ui/res/main/attack_dungen.png", 124, 124};
constexpr PictureLook kAttackPicture{"ui/res/main/attack_player.png", 152, 137};
constexpr float kIconWidth = 152, kIconHeight = 137;

// Exactly 1 counts as set; any other value reads as not set.
bool Set(uint8_t flag) {
    return flag == 1;
}

// May give null when none is built, so the result is tested before use.
Building* Highest(uint16_t baseId) {
    return GetMainPlayer()->GetBuildingByBaseIdMaxLvl(baseId);
}

// The first barracks with no trained soldiers waiting to be collected, else the highest.
Building* ChosenBarracks() {
    Player& player = *GetMainPlayer();
    for (const auto& [id, building] : player.GetBuildingList()) {
        if (building->GetBaseID() != kBarracksBase) continue;
        // No list at all and an empty list both mean that nothing waits to be collected.
        const auto* waiting = player.GetCompleteSoldier(id);
        if (!waiting || waiting->empty()) return building;
    }
    return Highest(kBarracksBase);
}

// The highest hero site, unless it is busy and another one is free.
Building* ChosenHeroSite() {
    Building* highest = Highest(kHeroSiteBase);
    // The time is cut to whole seconds here, so a highest site with 0.6 seconds left counts as
    // free. If every site is busy, the highest is returned after all.
    if (!highest || static_cast<int>(highest->GetSpareTime()) == 0) return highest;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList())
        if (building->GetBaseID() == kHeroSiteBase && building->GetSpareTime() <= 0) return building;
    return highest;
}

}  // namespace

MainTaskFrame* MainTaskFrame::m_pThis = nullptr;

MainTaskFrame* MainTaskFrame::Instance() {
    return GlobalFrame(m_pThis);
}

MainTaskFrame::MainTaskFrame() : FormBase("MainTaskFrame.xml", {.centered = true, .mutex = true}) {}

// Refreshes m_task from the player's current task id and tells whether there is a task to show. It
// is false both when the record is unknown and when all main tasks are finished.
bool MainTaskFrame::_lookUp() {
    m_task = StaticDB::Instance()->GetMainTaskInfo(GetMainPlayer()->GetMainTask().id);
    return m_task && !GetMainPlayer()->IsAllMainTaskFinished();
}

void MainTaskFrame::Show() {
    if (!_lookUp()) return Close(false);
    FormBase::Show();
}

void MainTaskFrame::Refresh() {
    if (!IsShow()) return;
    // Progress or a new task redraws the open card. When nothing is left, the card closes and the
    // guide for completed main tasks takes over.
    if (_lookUp()) return _initData();
    Close(false);
    GuideFrameMainTaskCompleted::Instance()->Show();
}

void MainTaskFrame::Close(bool animate) {
    // Also drops a claim still waiting out its delay, so the delayed call can't run on a closed
    // card.
    _stopEffect();
    FormBase::Close(animate);
}

void MainTaskFrame::_initUI() {
    FormBase::_initUI();
    // Without both panels of the layout the button is left without a handler.
    if (!ui().FindOptional<D_Control>(kInfo) || !ui().FindOptional<D_Control>(kBottom)) return;
    OverShade(ui().OnClick(kGoButton, this, &MainTaskFrame::_clickEvt));
}

void MainTaskFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kBottom).SetTextId("RewardLabel", kRewardCaption);
}

void MainTaskFrame::_initData() {
    if (!m_task) return;
    const AchievementTask& progress = GetMainPlayer()->GetMainTask();
    const bool finished = Set(progress.finished);
    // Only a reward still to be claimed offers Claim; one claimed leads to its goal as Go does.
    const bool claimable = finished && !Set(progress.claimed);
    const Controls info = ui().In(kInfo);
    // The name is written before the status label is placed, because the status goes after the
    // name's text and moves with its length.
    info.SetTextId("NameLabel", m_task->NameID);
    PlaceAfterText(*info.Find<D_Label>("NameLabel"), *info.Find<D_Label>("StatusLabel"), kStatusGap);
    info.SetTextId("StatusLabel", finished ? kDone : kInProgress);
    info.SetTextId("ContentLabel", m_task->TextId);
    info.SetTextId("TipLabel", m_task->TextId2);
    ui().SetTextId(std::string(kGoButton) + ".Label", claimable ? kClaim : kGo);
    // While the task's way is shut, Go is grey and says what opens it.
    D_Control* go = ui().Find(kGoButton);
    // A finished task is never held back by a shut way, as its reward can be claimed here. The
    // other branch has to undo the grey and the line, which may remain from the task shown before.
    if (const std::optional<Way> way = WayOfRoute(*m_task); way && !finished) {
        ShowWay(go, *way, WayLine::Above, kGoLine);
    } else {
        ui().SetGray(kGoButton, false);
        HideWhatOpens(go);
    }
    _showReward();
    _showPicture();
    // A fresh draw ends any wait, so the button answers again.
    m_busy = false;
}

void MainTaskFrame::_showReward() {
    const Controls reward = ui().In(kBottom).In("CashCanvs");
    for (const RewardLook& look : kRewards) {
        if (const int amount = m_task->*look.amount; amount != 0) {
            reward.SetCount("NumLabel", amount);
            reward.SetImage("RewardImg", look.picture);
            return;
        }
    }
    // A task without any of these rewards must clear the number left from the last one.
    reward.SetText("NumLabel", "");
}

void MainTaskFrame::_showPicture() {
    auto* area = ui().In(kInfo).Find<D_Canvas>("BuildingImage");
    area->RemoveAll();
    // Only the building shown last time: the canvas's own background is a child too.
    area->removeChildByTag(kBuildingModelTag);
    int baseId = m_task->BuildID;
    int level = m_task->BuildLevel;
    // A task that names its building in BuildID2 shows it at the level of the player's highest
    // one. If none is built, the level of the task stays, and a level of 0 is raised to 1 below.
    if (baseId == 0 && m_task->BuildID2 != 0) {
        baseId = m_task->BuildID2;
        if (const Building* built = Highest(m_task->BuildID2)) level = built->GetLvl();
    }
    const engine::Size size = area->getContentSize();
    if (baseId != 0) {
        engine::Node* model = ActionPlayer::GetInstance()->GetNodeWithShadow(baseId, std::max(level, 1));
        if (!model) return;
        model->setAnchorPoint({0, 0});
        // Multiplies the model's own scale instead of replacing it: 1 * 0.5 with an interface
        // scale of 2 gives 1.
        model->setScale(model->getScale() * kModelScale * D_UI::Instance()->GetScale());
        model->setPosition({size.width / 2, size.height / 2});
        model->setTag(kBuildingModelTag);
        area->addChild(model);
        return;
    }
    PictureLook look{m_task->ImageIcon.c_str(), kIconWidth, kIconHeight};
    int sizeMode = 0;
    // Campaign and attack tasks have fixed pictures that go before the task's own icon. Any other
    // task without an icon leaves the area empty.
    if (InTheCampaign(*m_task)) {
        look = kDungeonPicture;
        sizeMode = 1;
    } else if (m_task->TaskID == kAttackTask) {
        look = kAttackPicture;
        sizeMode = 1;
    } else if (m_task->ImageIcon.empty()) {
        return;
    }
    auto* picture = engine::make<D_Image>(static_cast<int>(look.width), static_cast<int>(look.height));
    picture->SetSizeMode(static_cast<D_ImgSizeMode>(sizeMode));
    picture->SetImage(look.file);
    // Centred, with the fraction cut off so that the picture sits on whole units: (301 - 124) / 2
    // = 88.5 becomes 88.
    picture->setPosition({static_cast<float>(static_cast<int>((size.width - look.width) / 2)),
                          static_cast<float>(static_cast<int>((size.height - look.height) / 2))});
    area->Append(picture, "Img");
}

void MainTaskFrame::_stopEffect() {
    // -1 stands for no effect playing.
    if (m_effect != -1) UIEffectPlayer::GetInstance()->StopEffect(m_effect);
    m_effect = -1;
    // The delayed claim runs as an action on this button, so stopping its actions cancels the
    // claim too.
    if (D_Control* go = ui().FindOptional<D_Control>(kGoButton)) go->stopAllActions();
    m_busy = false;
}

void MainTaskFrame::ClaimPastStores() {
    // Claims without asking about the stores again. The state is tested anew, because the card may
    // have closed or the task changed while the question was open.
    if (!IsShow() || !m_task || m_busy) return;
    const AchievementTask& progress = GetMainPlayer()->GetMainTask();
    if (Set(progress.finished) && !Set(progress.claimed)) _claim();
}

void MainTaskFrame::_claim() {
    // Comes first because it clears m_busy, which is set again below for the new claim.
    _stopEffect();
    D_Control* go = ui().Find<D_Control>(kGoButton);
    m_effect = UIEffectPlayer::GetInstance()->PlayEffect(kClaimEffect,
                                                         ui().Find<D_Control>(std::string(kGoButton) + ".BkgImg"));
    m_busy = true;
    go->runAction(engine::actions::sequence(
        {engine::actions::delay(kClaimDelay), engine::actions::call([this] { _playCallback(); })}));
}

// Gold or crystal of the reward that the Treasury or the Crystal Vault has no room for is named before the claim, as
// a pouch's is before its use: the server keeps only what the store holds.
bool MainTaskFrame::_askBeforeFillingPastStores() {
    const Player& player = *GetMainPlayer();
    const auto past = [](int64_t amount, int64_t held, int64_t most) {
        // What is left of the amount once the free room is used: 500 with 900 held of 1000 leaves
        // 400. Held above the limit counts as no room, and an amount that fits gives 0. The sums
        // run in 64 bits and are clamped before they are narrowed to int.
        return static_cast<int>(std::clamp<int64_t>(amount - std::max<int64_t>(0, most - held), 0, INT32_MAX));
    };
    const int gold = past(m_task->Gold, player.GetMoney(), player.GetMaxMoney());
    const int crystal = past(m_task->Crystal, player.GetCrystal(), player.GetMaxCrystal());
    if (gold == 0 && crystal == 0) return false;
    // The card stays beneath the question, and claims on its answer.
    AlertFrame::Instance()->Show(E_AlertType::ClaimPastStores, {gold, crystal}, nullptr, false);
    // True means that the question is up, and the caller must not claim by itself.
    return true;
}

void MainTaskFrame::_playCallback() {
    // The id is read when the delay ends, not when the button was tapped.
    GetMainPlayer()->GainAchievementAward(GetMainPlayer()->GetMainTask().id);
    m_busy = false;
}

void MainTaskFrame::_clickEvt(D_Control*) {
    if (!m_task) return;
    const AchievementTask& progress = GetMainPlayer()->GetMainTask();
    if (Set(progress.finished) && !Set(progress.claimed)) {
        AudioManager::Instance()->PlayEffect(kClaimSound);
        // A tap during the delay is swallowed, so one reward isn't claimed twice.
        if (m_busy || _askBeforeFillingPastStores()) return;
        return _claim();
    }
    PlayClick();
    // Tested before the card closes, so a refusal leaves it on the screen.
    if (const std::optional<Way> way = WayOfRoute(*m_task); way && !PassOrRefuse(*way)) return;
    Close(false);
    _route();
}

// Decides by BuildID first, then by BuildID2, and by the task id after those. Where no building is
// found, the card has closed and nothing opens.
void MainTaskFrame::_route() {
    Player& player = *GetMainPlayer();
    const MainTaskInfo& task = *m_task;
    // Level 1 or below means that the building is still to be placed, so the shop opens at it. A
    // target of level 5, say, leads to the highest one already standing.
    if (task.BuildID != 0 && task.BuildLevel <= 1) return ShopFrame::Instance()->ShowBuilding(task.BuildID);
    if (task.BuildID != 0) {
        Building* building = Highest(task.BuildID);
        if (!building) return;
        player.MoveNodeByBuilding(building);
        if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
        return;
    }
    switch (task.BuildID2) {
        case kSpellRoom:
            if (Building* room = Highest(kSpellRoom)) PropRoomFrame::Instance()->Show(room);
            return;
        case kHeroAltar:
            // The exchange task shares the altar's id but has a screen of its own, so it is tested
            // before the hero screen.
            if (task.TaskID == kClipExchangeTask) return HeroClipFrame::Instance()->ShowType(0);
            return HeroFrame::Instance()->Show();
        case kBarracksBase:
            if (Building* barracks = ChosenBarracks()) {
                BarracksFrame::Instance()->Show(barracks->GetID());
                if (task.TaskID == kSecondSoldierTask) BarracksFrame::Instance()->ShowSoldier(kSecondSoldier);
            }
            return;
        case kHeroSiteBase:
            if (Building* site = ChosenHeroSite()) HeroSiteFrame::Instance()->Show(site);
            return;
        case kTrainingBase: return TrainingFrame::Instance()->Show();
        case kGuildHouse: return MyConsortiaFrame::Instance()->Show();
        default: break;
    }
    if (task.TaskID == kNameTask) return CreateRoleFrame::Instance()->Show();
    if (InTheCampaign(task)) return DungenMainFrame::Instance()->Show();
    switch (task.TaskID) {
        case kAttackTask: return GameFrame::Instance()->ShowAttack(GameFrame::AttackChoice::Raid);
        case kDefenceTask:
            // Going there is reported for this task as part of the route, before the siege screen
            // opens.
            RequesCompleteActiveTask(kDefenceTask);
            if (SelfScene* home = HomeScene(); home && home->GetMapLayer())
                home->ShowInTheOpen(home->GetMapLayer()->GetMapNode(0));
            return DefensiveBattleFrame::Instance()->Show();
        case kFriendsTask: return SocialFrame::Instance()->DoExpand(true);
        case kBattlePowerTask: return GameFrame::Instance()->GuideBtnTip(kBattlePowerTip);
        case kHelpTask: return GameFrame::Instance()->GuideBtnTip(kHelpTip);
        default: break;
    }
    // Any other building named in BuildID2 has no screen here, so the view moves to it if the
    // player has one.
    if (Building* building = player.GetBuildingByBaseId(task.BuildID2)) player.MoveNodeByBuilding(building);
}
