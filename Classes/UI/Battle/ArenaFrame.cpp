/*
 * Runs the arena window through its modes: placing the defence, preparing an attack, fighting, the
 * result and the replay. Show() resets the window and calls SetStatus(), which arranges the
 * controls; Update() then drives the clock. A fight starts at once or after the server's answer in
 * RespRacingBegin(). Heroes picked in the bar reach the map through SendHero(), _placeOwnHero()
 * and _setHeroPos(), which also remembers an attacker's zone and point for the next fight.
 * BattleEnd() reports the outcome and switches to the result, and Close() takes the placed heroes
 * off before the scene is deleted.
 */
#include "UI/Battle/ArenaFrame.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/Random.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/SceneArenaInterface.h"
#include "Battle/Simulation/CBaseSoldier.h"
#include "Battle/Simulation/SceneArenaProcessor.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/Objects/GameObjectManager.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Jewelry.h"
#include "Net/Messages/Racing.h"
#include "Net/NetCenter/Request.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/ArenaScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/HeroChoice.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/Battle/RacingSetting.h"
#include "UI/City/HelpFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Guide/GuideFrameRacingBattle.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UI/Social/SocialFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Paid.h"
#include "UIKit/ShownBox.h"

using namespace engine::actions;

namespace {

constexpr TextId kExit{67};
constexpr TextId kNoFightToBegin{149000};
constexpr TextId kOk{1};
constexpr TextId kReset{60308};
constexpr TextId kRank{102500};
constexpr TextId kPlacementHint{102501};
constexpr TextId kFight{102502};
// The result's panels of heroes: the player's own first in the reading order, on the right in Arabic as in every other
// window, though the arena itself keeps its sides.
const char* OwnSide() {
    return IsArial() ? "CanvasWinFlag.CanvasRight" : "CanvasWinFlag.CanvasLeft";
}
// The result's rank reads from its word to its figure and the places climbed: from the right in Arabic. The arena's
// form keeps its sides for both languages, so this row turns by itself, each word kept against its neighbour.
void ReadRankFromTheRight(const Controls& rank) {
    for (const char* part : {"LabelTitle", "LabelRank", "CanvasUp"}) rank.Mirror(part);
    // The arrow and the places climbed, which have no names to be found by.
    if (D_Control* climbed = rank.Find("CanvasUp")) {
        // Each part is mirrored inside its canvas: with a canvas 100 wide, a part 20 wide at 10
        // moves to 100 - 20 - 10 = 70.
        for (engine::Node* part : climbed->getChildren())
            if (auto* control = dynamic_cast<D_Control*>(part))
                control->setPositionX(climbed->Width() - control->Width() - control->getPositionX());
    }
    for (const char* figure : {"LabelRank", "CanvasUp.LabelNum"})
        if (auto* label = rank.Find<D_Label>(figure)) label->SetHorizontalAlignment(D_TextAlignmentH::Right);
    if (auto* word = rank.Find<D_Label>("LabelTitle")) word->SetHorizontalAlignment(D_TextAlignmentH::Left);
}
const char* TheirSide() {
    return IsArial() ? "CanvasWinFlag.CanvasLeft" : "CanvasWinFlag.CanvasRight";
}

constexpr TextId kOwnHeroes{102503};
constexpr TextId kTheirHeroes{102504};
constexpr TextId kNoneOfYours{172500};
constexpr TextId kNoneOfTheirs{172501};
constexpr TextId kDefenceSaved{102505};
constexpr TextId kDefenceEmpty{102506};
constexpr TextId kSixPlaced{102507};
constexpr TextId kFriendLost{102542};
constexpr TextId kFriendWon{102543};
constexpr TextId kAskForChallenges{102544};
constexpr TextId kShareTheWin{102545};
constexpr TextId kHowToWin{102546};
constexpr TextId kShareText{102547};
constexpr TextId kPrepareHint{102550};
constexpr TextId kVictoryWord{100200};
constexpr TextId kDefeatWord{100201};
constexpr TextId kTimeUpWord{173300};

constexpr float kPrepareSeconds = 30;
constexpr float kRegionalPrepareSeconds = 20;
constexpr float kFightSeconds = 180;
constexpr float kLastSeconds = 3;
constexpr float kHeroBarSlide = 0.3f;
constexpr float kCameraGlide = 1;  // the clock ticks once a second, so each glide ends as the next begins
constexpr float kSelectedScale = 1.1f;
constexpr float kButtonGap = 20;
constexpr int kFacingAttacker = 6;
constexpr int kFacingDefender = 2;
constexpr int kAttackerCamp = 0;
constexpr int kDefenderCamp = 1;
constexpr int kLastZone = 2;
// An opponent with this rank makes the fight a practice: it begins without asking the server, and
// BattleEnd() reports nothing.
constexpr int kPracticeRank = -1;
constexpr int kFriendLeft = 2;
constexpr SoundId kMusicWon = 801;
constexpr SoundId kMusicLost = 802;
constexpr int kVictoryEffect = 100;
constexpr int kRegionalVictoryEffect = 43;
constexpr int kShareGlint = 6;
constexpr int kHelpOnArena = 2;
constexpr int kVictorySparks[] = {102, 103, 104};
constexpr int kDefeatEffect = 12;
constexpr int kFriendVictory = 48;
constexpr int kFriendDefeat = 49;
using FightEnd = MSG_REQUEST_RACINGBATTLEEND;

constexpr const char* kTop = "CanvasTop";
constexpr const char* kHeroBar = "CanvasHero";
constexpr const char* kHeroList = "CanvasHero.ListBoxHero";
constexpr const char* kResult = "CanvasWinFlag";
constexpr const char* kCentre = "CanvasWinFlag.CanvasCenter";
constexpr const char* kDigit = "CanvasTop.CanvasTime.LabelTime_1";
constexpr const char* kClock = "CanvasTop.CanvasTime";
constexpr const char* kPrepareTip = "CanvasTop.LabelHint";
constexpr const char* kBars[] = {"CanvasTop.CanvasPlayer_1.Progress", "CanvasTop.CanvasPlayer_2.Progress"};
constexpr const char* kNames[] = {"CanvasTop.CanvasPlayer_1.LabelName", "CanvasTop.CanvasPlayer_2.LabelName"};
constexpr const char* kBadges[] = {"CanvasTop.CanvasPlayer_1.ImgNobility", "CanvasTop.CanvasPlayer_2.ImgNobility"};
constexpr const char* kExits[] = {"CloseImg", "CanvasExit", "CanvasWinFlag.CanvasReportExit",
                                  "CanvasWinFlag.HalvexCanvs.CanvasHalvexExit"};
constexpr const char* kSharePanel = "CanvasWinFlag.HalvexCanvs";
constexpr const char* kShare = "CanvasWinFlag.HalvexCanvs.CanvasShare";

E_Game_State State() {
    return GameLogic::Instance()->GetState();
}

bool FriendFight() {
    return State() == E_Game_State::FriendArena;
}

ArenaScene* Arena() {
    return SceneManager::GetInstance()->GetArenaScene();
}

// Null while there is no arena scene, so each caller checks the answer before it places or removes
// a node.
IMap* ArenaMap() {
    ArenaScene* arena = Arena();
    return arena ? arena->GetMapLayer() : nullptr;
}

std::string BadgeOf(int battlePower) {
    const T_NobilityInfo* title = StaticDB::Instance()->GetNobilityInfoByBattlePower(battlePower);
    return title ? title->Icon : std::string();
}

// Adds a half and cuts off the rest, so 2.4 gives 2 and 2.5 gives 3. This rounds correctly only
// for values that are not negative.
int Rounded(float seconds) {
    return static_cast<int>(seconds + 0.5f);
}

// Awakened first, then higher, then better. The order among equals is left to the sort.
bool SortArenaHero(const Hero* a, const Hero* b) {
    // The records are used without a null check, because _candidates() sorts only heroes that have
    // one.
    const T_HeroInfo* left = InfoOf(a);
    const T_HeroInfo* right = InfoOf(b);
    if (left->Awake != right->Awake) return left->Awake > right->Awake;
    if (a->GetLvl() != b->GetLvl()) return a->GetLvl() > b->GetLvl();
    return left->Quality > right->Quality;
}

// The friend fight's end, which the friend's game hears of: 0 lost, 1 won, 2 left.
void SendFriendResult(uint8_t result) {
    RacingEnemyInfo3 friendRecord = GetMainPlayer()->GetFriendRacingEnemy();
    SendRequest(MSG_REQUEST_FRIENDRACINGEND{
        .userId = GetMainPlayer()->GetUserId(), .friendId = friendRecord.userId, .result = result});
}

}  // namespace

ArenaFrame* g_pArenaFrame = nullptr;

ArenaFrame* ArenaFrame::Instance() {
    return GlobalFrame(g_pArenaFrame);
}

ArenaFrame::ArenaFrame() : BaseFrame("arena.xml") {}

// ---- Set-up

void ArenaFrame::_initUI() {
    BaseFrame::_initUI();
    for (const char* exit : kExits) ui().OnClick(exit, this, &ArenaFrame::_btnClick);
    ui().OnClick("CanvasTop.CanvasStart", this, &ArenaFrame::_startClick);
    ui().OnClick("CanvasRest", this, &ArenaFrame::_restClick);
    ui().OnClick("CanvasCheck", this, &ArenaFrame::_checkClick);
    // The places from the layout. A fight slides the hero bar away and the placement shifts the
    // reset button, so Show() needs these two values to put them back.
    if (D_Control* bar = ui().Find(kHeroBar)) m_heroBarY = bar->getPositionY();
    if (D_Control* rest = ui().Find("CanvasRest")) m_restX = rest->getPositionX();
    ui().OnClick(kShare, this, &ArenaFrame::_shareClick);
    // Shares go through the regional edition's messengers only.
    ui().SetVisible(kSharePanel, false);
    ui().SetVisible("CanvasWinFlag.CanvasCenter.LabelTip", false);
    // Belongs in the set-up and not in Show(), as mirroring the row a second time would turn it
    // back.
    if (IsArial()) ReadRankFromTheRight(ui().In("CanvasWinFlag.CanvasCenter.CanvasRank"));
}

void ArenaFrame::_setText() {
    BaseFrame::_setText();
    const Controls view = ui();
    view.SetTextId("CanvasExit.Label", kExit);
    view.SetTextId("CanvasWinFlag.CanvasReportExit.Label", kExit);
    view.SetTextId("CanvasWinFlag.HalvexCanvs.CanvasHalvexExit.Label", kExit);
    view.SetTextId("CanvasWinFlag.CanvasCenter.CanvasRank.LabelTitle", kRank);
    // OwnSide() and TheirSide() change with the language. Titles, empty texts and the lists of
    // _fillResults() all go through them, so they stay together on one side.
    view.SetTextId(std::string(OwnSide()) + ".LabelTitle", kOwnHeroes);
    view.SetTextId(std::string(TheirSide()) + ".LabelTitle", kTheirHeroes);
    for (const auto& [side, none] : {std::pair{OwnSide(), kNoneOfYours}, std::pair{TheirSide(), kNoneOfTheirs}})
        if (auto* heroes = view.FindOptional<D_ListBox>(std::string(side) + ".ListBoxBattle"))
            heroes->SetEmptyText(GetTextInfo(none));
    view.SetTextId("CanvasTop.LabelTip", kPlacementHint);
    view.SetTextId(kPrepareTip, kPrepareHint);
    view.SetTextId("CanvasTop.CanvasStart.Label", kFight);
    view.SetTextId("CanvasRest.Label", kReset);
    view.SetTextId("CanvasCheck.Label", kOk);
}

// ---- Showing

void ArenaFrame::Show(int status) {
    const auto wanted = static_cast<E_ARANA_STATUS>(status);
    if (!IsShow()) BaseFrame::Show();
    const Controls view = ui();
    // Emptying the list drops its rows. m_selected points to an item in such a row, so it has to
    // be cleared as well.
    view.FillList(kHeroList, 0, [](Controls, int) {});
    m_selected = nullptr;
    view.SetVisible(kDigit, false);
    m_practice = false;
    m_startRequested = false;
    m_timeUp = false;
    m_ownResults.clear();
    m_enemyResults.clear();
    for (int bar = 0; bar < 2; ++bar) InitProgressMax(bar, 1);
    if (D_Control* bar = view.Find(kHeroBar)) {
        // A slide begun by the last fight could still be running and would move the bar away from
        // its restored place.
        bar->stopAllActions();
        bar->setPositionY(m_heroBarY);
    }
    if (IsShown(g_pRacingFrame)) g_pRacingFrame->Close(false);
    // Has to precede _fillHeroBar(), which reads m_status to choose the line-up and to decide
    // which heroes go back on the map.
    SetStatus(wanted);
    view.SetVisible("CanvasTop.LabelTip", wanted == E_ARANA_STATUS::Placement);
    _fillHeroBar();

    const Player& player = *GetMainPlayer();
    if (wanted == E_ARANA_STATUS::Placement) {
        for (const char* shown : {"CloseImg", "CanvasTop", "CanvasCheck", "CanvasRest", "CanvasHero"})
            view.SetVisible(shown, true);
        view.SetVisible("CanvasExit", false);
        // In this mode the player's heroes stand in the defender's zones, so the name goes to the
        // second slot and the first stays blank.
        view.SetText(kNames[0], "");
        view.SetText(kNames[1], player.GetName());
        for (const char* badge : kBadges) view.SetVisible(badge, false);
        // Side by side about the middle, the reset on the left.
        if (D_Control* rest = view.Find("CanvasRest"))
            rest->setPositionX(m_restX - rest->getContentSize().width / 2 - kButtonGap);
        if (D_Control* check = view.Find("CanvasCheck"))
            check->setPositionX(m_restX + check->getContentSize().width / 2 + kButtonGap);
        if (ArenaScene* arena = Arena()) arena->CameraMoveToRight(0);
        return;
    }
    view.SetVisible("CloseImg", false);
    view.SetVisible(kTop, true);
    m_replay = wanted == E_ARANA_STATUS::Replay;
    view.SetVisible("CanvasExit", m_replay);
    view.SetVisible("CanvasRest", !m_replay);
    view.SetVisible(kHeroBar, !m_replay);
    if (m_replay) {
        for (const char* badge : kBadges) view.SetVisible(badge, false);
        // The attacker has index 0 among the names. The player's name goes there if the report
        // says that the player attacked, and to index 1 otherwise; SetSendHeroInfo() sorts the
        // heroes by the same test.
        const RacingReportInfo& report = RacingFrame::Instance()->GetRacingReportInfo();
        const bool attacked = report.attacker == 1;
        view.SetText(kNames[attacked ? 0 : 1], player.GetName());
        view.SetText(kNames[attacked ? 1 : 0], report.otherName.str());
        view.SetVisible(kClock, true);
        // A replay's clock starts from the full 180 seconds. Update() stops it at zero and ends
        // nothing.
        m_countdown = kFightSeconds;
    } else {
        const RacingEnemyInfo3 opponent = _opponent();
        m_practice = opponent.rank == kPracticeRank;
        // A ladder opponent without heroes leaves nothing to fight. The battle is ended as lost,
        // the game goes back home and the ladder is requested again, all before the rest of the
        // window is set up. Friend fights are exempt from this test.
        if (!FriendFight() && opponent.heroCount == 0) {
            SceneArenaInterface::Instance()->EndBattle(false);
            GetMainPlayer()->RacingBattleEnd(FightEnd::kLost);
            GameLogic::Instance()->SetGameState(E_Game_State::Home);
            GetMainPlayer()->GetRacingInfo();
            return;
        }
        for (const char* badge : kBadges) view.SetVisible(badge, true);
        view.SetImage(kBadges[0], BadgeOf(static_cast<int>(player.GetBattlePower())));
        view.SetImage(kBadges[1], BadgeOf(opponent.battlePower));
        view.SetText(kNames[0], player.GetName());
        view.SetText(kNames[1], opponent.name.str());
    }
    view.SetVisible(kResult, false);
    view.SetVisible("CanvasCheck", false);
    // The placement moved this button aside to make room for the check button. Here it stands
    // alone, so it returns to the middle.
    if (D_Control* rest = view.Find("CanvasRest")) rest->setPositionX(m_restX);
}

RacingEnemyInfo3 ArenaFrame::_opponent() const {
    if (FriendFight()) return GetMainPlayer()->GetFriendRacingEnemy();
    // Starts with all fields zero. If nothing is filled in, heroCount stays 0, and Show() takes
    // that as an opponent without heroes.
    RacingEnemyInfo3 opponent{};
    RacingFrame::Instance()->GetRacingEnemyInfo(opponent);
    return opponent;
}

// One hero of each kind, the highest; on equal levels the later one of the line-up.
std::vector<Hero*> ArenaFrame::_candidates(bool defence) const {
    const RacingSetting& lineUps = *RacingSetting::Instance();
    const auto& chosen = defence ? lineUps.GetDefenceHeroes() : lineUps.GetAttackHeroes();
    std::map<uint16_t, Hero*> byKind;
    for (const auto& [id, stale] : chosen) {
        // The pointer kept in the line-up is passed over and the id is looked up in the roster
        // again. Heroes without a record, or with UnFight set, are left out.
        Hero* hero = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(id));
        const T_HeroInfo* info = InfoOf(hero);
        if (!info || info->UnFight) continue;
        // A reference into the map, so assigning to it changes the entry; a kind met for the first
        // time starts as null. Levels 40 and 55 of one kind leave only the 55.
        Hero*& kept = byKind[info->Mark];
        if (!kept || hero->GetLvl() >= kept->GetLvl()) kept = hero;
    }
    std::vector<Hero*> heroes;
    for (const auto& [mark, hero] : byKind) heroes.push_back(hero);
    std::ranges::sort(heroes, SortArenaHero);
    return heroes;
}

void ArenaFrame::_fillHeroBar() {
    const bool placing = m_status == E_ARANA_STATUS::Placement;
    const std::vector<Hero*> heroes = _candidates(placing);
    // Saved defence places go by the hero's kind (Mark), while m_attackCells goes by the hero's
    // id. During a running guide step the saved defence is not set out, and all heroes stay free
    // in the bar.
    std::map<int, int> savedDefence;
    GetMainPlayer()->GetRacingDefHeroPos(savedDefence);
    const bool guiding = StepManager::Instance()->IsStepRunning();

    auto* list = ui().FillList(kHeroList, heroes, [&](Controls row, Hero* hero) {
        D_Control* item = row.OnClick("CanvasItem", this, &ArenaFrame::_listClick);
        if (!item) return;
        // The tag carries the hero's id. SendHero() and the second pass below get from the item
        // back to the hero through it.
        item->setTag(static_cast<int>(hero->GetID()));
        item->SetTouchEnable(true);
        item->setScale(1.0f);
        row.SetVisible("CanvasItem.ImageSelected", false);
        if (auto* head = row.Find<D_HeroHeadItem>("CanvasItem.HeroHead")) {
            head->SetHero(hero);
            head->SetLevelCanvasVisible(true);
            head->SetSelected(false);
            head->SetGray(false);
        }
    });
    if (!list) return;
    // A second pass over finished rows, because _placeOwnHero() turns an item grey and
    // untouchable, which the filling above would set back. The -1 pair leaves the point open: a
    // remembered one is used for an attack, or else a free one in the zone.
    for (int at = 0; at < list->Count(); ++at) {
        D_Control* item = Controls(list->Data(at)).FindOptional("CanvasItem");
        Hero* hero = item ? GetMainPlayer()->GetHeroById(static_cast<uint32_t>(item->getTag())) : nullptr;
        if (!hero) continue;
        const int heroId = static_cast<int>(hero->GetID());
        if (placing && !guiding) {
            const auto saved = savedDefence.find(InfoOf(hero)->Mark);
            if (saved == savedDefence.end()) continue;
            _placeOwnHero(item, hero, Arena() ? Arena()->GetCellTypeInfoByCamp(kDefenderCamp, saved->second) : nullptr,
                          -1, -1);
            savedDefence.erase(saved);
        } else if (m_status == E_ARANA_STATUS::Prepare) {
            const auto cell = m_attackCells.find(heroId);
            if (cell == m_attackCells.end()) continue;
            const CellTypeInfo* zone = Arena() ? Arena()->GetCellTypeInfoByCamp(kAttackerCamp, cell->second) : nullptr;
            _placeOwnHero(item, hero, zone, -1, -1);
        }
    }
    // The bar is filled with empty places to its width.
    D_Canvas* pattern = list->GetTemplate();
    // A list 900 wide with items 100 wide has 9 places, so 5 heroes are followed by 4 empty ones.
    // Without a template or a width the count is 0 and nothing is added.
    const float width = pattern ? pattern->getContentSize().width : 0;
    const int places = width > 0 ? static_cast<int>(list->getContentSize().width / width) : 0;
    while (list->Count() < places) {
        D_Canvas* empty = list->Append(false);
        // If no row can be added, Count() stops growing, and without this break the loop would not
        // end.
        if (!empty) break;
        const Controls row(empty);
        row.SetVisible("CanvasItem.ImageSelected", false);
        if (auto* head = row.Find<D_HeroHeadItem>("CanvasItem.HeroHead")) head->ClearItem();
        if (D_Control* item = row.FindOptional("CanvasItem")) {
            // The tag -1 and the disabled touch mark an empty place: _restClick() skips the tag,
            // and SendHero() turns away an item that cannot be touched.
            item->setTag(-1);
            item->SetTouchEnable(false);
        }
    }
    // Heroes that left the roster since the last fight lose their places.
    std::erase_if(m_attackCells, [](const auto& cell) { return !GetMainPlayer()->GetHeroById(cell.first); });
    // Points are forgotten together with the zones above, so that _freePosition() does not keep a
    // place for a hero who is gone.
    std::erase_if(m_positions, [](const auto& place) { return !GetMainPlayer()->GetHeroById(place.first); });
}

// ---- The status machine

void ArenaFrame::SetStatus(E_ARANA_STATUS status) {
    using enum E_ARANA_STATUS;
    const Controls view = ui();
    view.SetVisible("ShadeBg", false);
    view.SetVisible(kResult, false);
    view.SetVisible(kPrepareTip, status == Prepare);
    // Set before the switch, because Update() and _placeEnemies(), called from the cases below,
    // already act on the new status.
    m_status = status;
    switch (status) {
        case Placement:
            view.SetVisible(kClock, false);
            view.SetVisible("CanvasTop.CanvasStart", false);
            for (const char* shown : {kHeroBar, "CanvasRest", "CanvasExit"}) view.SetVisible(shown, true);
            break;
        case Prepare:
            for (const char* shown : {kClock, "CanvasTop.CanvasStart", kHeroBar, "CanvasRest"})
                view.SetVisible(shown, true);
            m_countdown = IsHalvexVersion() ? kRegionalPrepareSeconds : kPrepareSeconds;
            // A step of 0 takes nothing off the countdown. It shows the clock at once instead of
            // at the next tick.
            Update(0);
            break;
        case Fight: {
            view.SetVisible(kClock, true);
            view.SetVisible("CanvasExit", true);
            view.SetVisible("CanvasTop.CanvasStart", false);
            view.SetVisible("CanvasRest", false);
            if (D_Control* bar = view.Find(kHeroBar)) {
                bar->stopAllActions();
                // Moves the bar down by its height plus its y, so that it ends just below zero.
                // With height 120 and y 10 it moves by 130 and stops at -120.
                bar->runAction(moveBy(kHeroBarSlide, {0, -(bar->getContentSize().height + bar->getPositionY())}));
            }
            // The opponent's heroes come onto the map only at this point, and before
            // StartBattle(), since _setHeroPos() hands each of them to the battle.
            _placeEnemies();
            m_countdown = kFightSeconds;
            Update(0);
            SceneArenaInterface::Instance()->StartBattle();
            if (ArenaScene* arena = Arena()) arena->PlayMapNode();
            break;
        }
        case Result:
            for (const char* hidden : {kClock, kHeroBar, "CanvasRest", "CanvasExit"}) view.SetVisible(hidden, false);
            view.SetVisible("ShadeBg", true);
            view.SetVisible(kResult, true);
            break;
        case Replay:
            for (const char* hidden : {kClock, kHeroBar, "CanvasRest", "CanvasTop.CanvasStart"})
                view.SetVisible(hidden, false);
            view.SetVisible("CanvasExit", true);
            if (ArenaScene* arena = Arena()) arena->PlayMapNode();
            break;
        case None: break;
    }
}

void ArenaFrame::_placeEnemies() {
    const RacingEnemyInfo3 opponent = _opponent();
    // The count is cut to the size of the array, so a greater number in the message cannot lead
    // past its end.
    for (int index = 0; index < std::min<int>(opponent.heroCount, std::size(opponent.heroes)); ++index) {
        const RacingHeroEntry& entry = opponent.heroes[index];
        Hero* hero = GameObjectManager::Instance()->CreateHero(entry.baseId);
        if (!hero) continue;
        GameLogic::Instance()->PushNodeObjectCache(hero);
        // The index serves as the id and may equal the id of one of the player's own heroes. The
        // tables kept by hero id stay unmixed, because _setHeroPos() writes nothing to them for a
        // defender in a fight.
        hero->SetID(static_cast<uint32_t>(index));
        hero->SetLvl(entry.level);
        hero->SetTalentID(entry.talentId);
        hero->SetSkillLvl(entry.skillLevel);
        // All slots start at zero and at most kSlots are copied, so a short list leaves the
        // remaining slots empty.
        Hero::Posys runes{};
        for (int rune = 0; rune < std::min<int>(entry.posyCount, Hero::kSlots); ++rune)
            runes[rune] = entry.posyIds[rune];
        hero->SetPosyInfo(entry.posyCount, runes);
        hero->SetHallowId(entry.hallowId);
        hero->SetPlayerId(opponent.userId);
        if (const HeroJewelry* jewels = GetMainPlayer()->GetUserBattleHeroJewelry(opponent.userId, entry.baseId))
            hero->SetJewelryInfo(jewels->jewelIds);
        m_enemyResults[entry.baseId] = entry.level;
        // Zones end at 2, so an entry with cell 5 is put in zone 2. The point inside the zone is
        // chosen by _freePosition(), as -1 is passed for both coordinates.
        const CellTypeInfo* zone =
            Arena() ? Arena()->GetCellTypeInfoByCamp(kDefenderCamp, std::min<int>(entry.cell, kLastZone)) : nullptr;
        _setHeroPos(hero, zone, -1, -1);
    }
}

// ---- Clocks

void ArenaFrame::Update(float dt) {
    using enum E_ARANA_STATUS;
    // While the window is hidden or the guide lies over it, no time is taken off, so the countdown
    // waits.
    if (!IsShow() || IsShown(GuideFrameRacingBattle::m_pThis)) return;
    if (m_status == Replay) {
        m_countdown = std::max(0.0f, m_countdown - dt);
        return _showCountdown();
    }
    if (m_status != Prepare && m_status != Fight) return;
    if (m_status == Fight) _followFight();
    // Compared before the subtraction, so the clock does not go below zero: with 0.5 seconds left
    // and a step of 1, the phase ends now.
    if (m_countdown <= dt) {
        if (D_Control* digit = ui().Find(kDigit)) digit->stopAllActions();
        ui().SetVisible(kDigit, false);
        if (m_status == Prepare) {
            if (m_practice || FriendFight()) return SetStatus(Fight);
            // While the server's answer is awaited, the countdown stays where it is and each tick
            // comes here again. The flag lets only the first one send the request;
            // RespRacingBegin() carries on from there.
            if (!m_startRequested) {
                m_startRequested = true;
                GetMainPlayer()->RacingBattleBegin();
            }
        } else {
            // Set before the fight is ended, since BattleEnd() reads it to tell a defeat by time
            // from an ordinary one.
            m_timeUp = true;
            SceneArenaInterface::Instance()->EndBattle(true);
            SetStatus(Result);
        }
        return;
    }
    m_countdown -= dt;
    _showCountdown();
    if (m_countdown <= kLastSeconds) _lastSeconds();
}

// The camera frames both keeps and the heroes still standing between the panels over the arena, as they walk the roads
// towards the bases.
void ArenaFrame::_followFight() {
    ArenaScene* arena = Arena();
    if (!arena) return;
    std::vector<engine::Rect> fighters;
    for (const CBaseSoldier* hero : SceneArenaProcessor::Instance()->GetRegion().GetHeroList())
        if (hero && hero->HasHP() && hero->GetINode()) fighters.push_back(DrawnBox(hero->GetINode()));
    std::vector<engine::Rect> panels;
    for (const char* panel : {kTop, "CanvasExit"}) {
        const D_Control* control = ui().FindOptional(panel);
        // Only a panel that is really on the screen takes room from the arena, so a hidden one
        // does not narrow the view.
        if (!control || !control->IsVisibleEx()) continue;
        if (const engine::Rect box = ShownBox(*control); !box.isEmpty()) panels.push_back(box);
    }
    arena->FrameFight(panels, fighters, kCameraGlide);
}

void ArenaFrame::_showCountdown() {
    ui().SetText("CanvasTop.CanvasTime.LabelTime", FormateTime(Rounded(m_countdown), E_FormateTimeType::Second));
}

void ArenaFrame::_lastSeconds() {
    D_Control* digit = ui().Find(kDigit);
    if (!digit) return;
    // Called once for each tick of the last three seconds. The previous run left the digit
    // enlarged and faded, so it is stopped, and scale and opacity are restored before the next run
    // begins.
    digit->stopAllActions();
    ui().SetVisible(kDigit, true);
    ui().SetText(kDigit, Format("%d", Rounded(m_countdown)));
    digit->setScale(1);
    digit->setOpacity(255);
    digit->runAction(spawn({scaleBy(0.6f, 2.0f), fadeOut(1.0f)}));
}

void ArenaFrame::RespRacingBegin(bool begun) {
    // An answer that arrives after the preparation is over is ignored, so it can neither restart a
    // fight nor end one.
    if (m_status != E_ARANA_STATUS::Prepare) return;
    if (begun) return SetStatus(E_ARANA_STATUS::Fight);
    // The server holds no fight to begin: this one ends before its start, lost, and the ladder is shown as it stands.
    SceneArenaInterface::Instance()->EndBattle(false);
    GetMainPlayer()->RacingBattleEnd(FightEnd::kLost);
    Toast(kNoFightToBegin);
    _leave();
}

void ArenaFrame::StartFight() {
    // The flag is shared with Update(), so the button and the end of the countdown send one
    // request between them. Practice and friend fights go straight to Fight without the server.
    if (m_status == E_ARANA_STATUS::Fight || m_startRequested) return;
    m_startRequested = true;
    if (m_practice || FriendFight()) return SetStatus(E_ARANA_STATUS::Fight);
    GetMainPlayer()->RacingBattleBegin();
}

// ---- Dropping heroes

void ArenaFrame::_select(D_Control* item, bool selected) {
    // Null is accepted, so callers can pass m_selected without asking whether anything is chosen.
    // An item with a visible head is marked on the head, one without on its own picture.
    if (!item) return;
    const Controls view(item);
    if (auto* head = view.FindOptional<D_HeroHeadItem>("HeroHead"); head && head->isVisible()) {
        head->SetSelected(selected);
    } else {
        view.SetVisible("ImageSelected", selected);
    }
    item->setScale(selected ? kSelectedScale : 1.0f);
}

void ArenaFrame::_listClick(D_Control* item) {
    // A touch that the surrounding list does not count as a click leaves the selection alone.
    if (auto* list = D_ListBox::Around(item); list && !list->IsClicked()) return;
    _choose(item);
}

void ArenaFrame::_choose(D_Control* item) {
    PlayClick();
    // The old item is released before the new one is marked, so choosing the same item twice
    // leaves it selected.
    _select(m_selected, false);
    m_selected = item;
    _select(item, true);
}

void ArenaFrame::SendHero(int x, int y, const CellTypeInfo* zone) {
    using enum E_ARANA_STATUS;
    if (!zone || !IsShow() || !m_selected || m_status == Fight) return;
    // The defence is placed only in the defender's zones and an attack only in the attacker's. A
    // touch in the other half is ignored, and the hero stays selected.
    if (zone->Type == kAttackerCamp && m_status == Placement) return;
    if (zone->Type == kDefenderCamp && m_status == Prepare) return;
    if (m_status != Placement && m_status != Prepare) return;
    // Touch is off for empty places and for heroes already on the map, so a hero cannot be sent
    // twice.
    if (!m_selected->IsTouchEnable()) return;
    // Tested before the selection is given up, so the hero is still chosen after the message.
    if (std::ssize(m_placedNodes) >= kMostPlaced) return Toast(kSixPlaced);
    Hero* hero = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(m_selected->getTag()));
    if (!hero) return;
    // Clears the selection as it takes the item, so the next touch on the map does not send this
    // hero again.
    D_Control* item = std::exchange(m_selected, nullptr);
    _placeOwnHero(item, hero, zone, x, y);
}

void ArenaFrame::_placeOwnHero(D_Control* item, Hero* hero, const CellTypeInfo* zone, int x, int y) {
    // Without a zone the item is left as it is, so the hero can still be placed by hand.
    if (!zone) return;
    _select(item, false);
    if (item) {
        item->SetTouchEnable(false);
        if (auto* head = Controls(item).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetGray(true);
    }
    // A copy goes onto the map and into the battle; the roster's own hero is only read.
    // m_ownResults is filled from the original below.
    Hero* copy = hero->Clone();
    if (!copy) return;
    GameLogic::Instance()->PushNodeObjectCache(copy);
    // A negative x means that no point was given. For an attack the hero's last point is taken if
    // there is one; otherwise, and in the placement, the negative value passes on to
    // _setHeroPos(), which looks for a free place.
    if (x < 0 && m_status != E_ARANA_STATUS::Placement) {
        if (const auto remembered = m_positions.find(static_cast<int>(hero->GetID()));
            remembered != m_positions.end()) {
            x = static_cast<int>(remembered->second.x);
            y = static_cast<int>(remembered->second.y);
        }
    }
    _setHeroPos(copy, zone, x, y);
    m_ownResults[hero->GetBaseID()] = hero->GetLvl();
}

// A place inside the zone that no remembered hero holds yet, one axis at a time; any place of it when all are taken.
engine::Point ArenaFrame::_freePosition(const CellTypeInfo& zone) const {
    IMap* map = ArenaMap();
    if (!map) return {};
    const auto taken = [&](auto coordinate, int value) {
        return std::ranges::any_of(m_positions, [&](const auto& place) {
            const Cell cell = map->GetCellPosition(static_cast<int>(place.second.x), static_cast<int>(place.second.y),
                                                   nullptr, false);
            return coordinate(cell) == value;
        });
    };
    const auto pick = [&](int low, int high, auto coordinate) {
        // The upper bound is excluded. With columns 4 to 7 and heroes in 4 and 5, the answer is 6.
        // When all are taken a random one is drawn, and the floor of 1 keeps the range from being
        // empty.
        for (int value = low; value < high; ++value)
            if (!taken(coordinate, value)) return value;
        return low + static_cast<int>(RandomIndex(static_cast<size_t>(std::max(1, high - low))));
    };
    const int column = pick(zone.x, zone.x2, [](const Cell& cell) { return cell.x; });
    const int row = pick(zone.y, zone.y2, [](const Cell& cell) { return cell.y; });
    return map->GetRandomPositionByCell(0, column, row);
}

void ArenaFrame::_setHeroPos(Hero* hero, const CellTypeInfo* zone, int x, int y) {
    IMap* map = ArenaMap();
    if (!map || !zone || !hero) return;
    ActionPlayer& actions = *ActionPlayer::GetInstance();
    INode* node = actions.GetHeroNode(hero, true);
    if (!node) return;
    actions.RegisterRole(node);
    // The camp of the zone decides side and facing here, whereas SetHeroPos() goes by the hero's
    // owner.
    const bool attacker = zone->Type == kAttackerCamp;
    const int facing = attacker ? kFacingAttacker : kFacingDefender;
    actions.PlayAction(node, ActionType::Stand, facing, 0, true);
    const int heroId = static_cast<int>(hero->GetID());
    engine::Point place(static_cast<float>(x), static_cast<float>(y));
    if (x < 0 || y < 0) place = _freePosition(*zone);
    // Only an attacker's point is kept for the next fight. _freePosition() looks at the same
    // table, so it also avoids the places of attackers put down before.
    if (m_status != E_ARANA_STATUS::Placement && attacker) m_positions[heroId] = place;
    node->setPosition(place);
    node->direction = static_cast<int8_t>(facing);
    const T_HeroInfo* info = InfoOf(hero);
    map->AddNode(node, hero, info ? info->Move_Type : 0, info ? static_cast<float>(info->Move_Speed) : 1000.0f);
    if (attacker) {
        // A hero in an attacker's zone during the placement is only shown, with no entry in the
        // tables and none in the battle.
        if (m_status == E_ARANA_STATUS::Placement) return;
        m_attackCells[heroId] = zone->Id;
        // The nodes in this list count towards the limit in SendHero() and are taken off by
        // _resetPos(). Heroes of the opponent are not entered, so they affect neither.
        m_placedNodes.emplace_back(node);
        SceneArenaInterface::Instance()->AddAttackerHero(node, hero, static_cast<uint8_t>(zone->Id));
    } else if (m_status == E_ARANA_STATUS::Placement) {
        // The placement hands nothing to the battle. It notes the zone, which _checkClick() later
        // sends to the server.
        m_defenceCells[heroId] = zone->Id;
        m_placedNodes.emplace_back(node);
    } else {
        SceneArenaInterface::Instance()->AddDefenderHero(node, hero, static_cast<uint8_t>(zone->Id));
    }
}

// Puts a hero on an exact point that the caller knows. Unlike _setHeroPos() it has no zone,
// remembers nothing for the next fight and does not enter the hero in the battle.
void ArenaFrame::SetHeroPos(Hero* hero, int x, int y) {
    IMap* map = ArenaMap();
    if (!map || !hero) return;
    ActionPlayer& actions = *ActionPlayer::GetInstance();
    INode* node = actions.GetHeroNode(hero, true);
    if (!node) return;
    actions.RegisterRole(node);
    const int facing = hero->GetPlayerId() == GetMainPlayer()->GetUserId() ? kFacingAttacker : kFacingDefender;
    actions.PlayAction(node, ActionType::Stand, facing, 0, true);
    node->setPosition(engine::Point(static_cast<float>(x), static_cast<float>(y)));
    const T_HeroInfo* info = InfoOf(hero);
    map->AddNode(node, hero, info ? info->Move_Type : 0, info ? static_cast<float>(info->Move_Speed) : 1000.0f);
}

void ArenaFrame::SetSendHeroInfo(int side, int heroId, int level) {
    // Side 0 is the attacker. If the player attacked in the report, heroes of side 0 go to the
    // player's own results; if the player defended, those of side 1 do.
    const bool attacked = RacingFrame::Instance()->GetRacingReportInfo().attacker == 1;
    const int ownSide = attacked ? 0 : 1;
    (side == ownSide ? m_ownResults : m_enemyResults)[heroId] = level;
}

// Leaves m_attackCells and m_positions alone. Close() also comes through here, and the next
// preparation puts the heroes back from those two tables; only _restClick() and RemoveHero() empty
// them on purpose.
void ArenaFrame::_resetPos() {
    if (IMap* map = ArenaMap())
        for (const auto& node : m_placedNodes) map->RemoveNode(node);
    m_placedNodes.clear();
    m_defenceCells.clear();
    m_ownResults.clear();
    _select(m_selected, false);
    m_selected = nullptr;
}

void ArenaFrame::RemoveHero(int heroId) {
    // The id -1 forgets the places of all heroes, any other id those of one. Nodes already on the
    // map are not touched.
    if (heroId == -1) {
        m_attackCells.clear();
        m_positions.clear();
        return;
    }
    m_attackCells.erase(heroId);
    m_positions.erase(heroId);
}

// ---- Bars

void ArenaFrame::InitProgressMax(int side, int hp) {
    const int bar = side == 1 ? 1 : 0;
    // At least 1, so the bar does not get a maximum of zero. Any side other than 1 means the first
    // bar.
    m_barMaxima[bar] = std::max(hp, 1);
    ui().SetProgress(kBars[bar], hp, m_barMaxima[bar]);
}

void ArenaFrame::SetProgress(int side, int hp) {
    const int bar = side == 1 ? 1 : 0;
    // Kept within the bar: with a maximum of 500, a value of -20 shows as 0 and 600 as 500.
    // InitProgressMax() has to set the maximum first.
    ui().SetProgress(kBars[bar], std::clamp(hp, 0, m_barMaxima[bar]), m_barMaxima[bar]);
}

// ---- Buttons

void ArenaFrame::_btnClick(D_Control* button) {
    // Serves all the exits and the back key, which passes null for the button. A replay goes back
    // to the ladder window, a running fight is given up, and any other status simply leaves.
    PlayClick();
    if (m_replay) {
        GameLogic::Instance()->SetGameState(E_Game_State::Home);
        GameBattlePlayer::Instance()->Quit();
        RacingFrame::Instance()->ShowFrame(0);
        return;
    }
    if (m_status == E_ARANA_STATUS::Fight) {
        // The regional edition's exit ends the fight where it stands, and shows its result.
        if (IsHalvexVersion() && button && button->GetName() == "CanvasExit")
            return SceneArenaInterface::Instance()->EndBattle(true);
        // Leaving a running fight counts as lost for the server, and a friend is told that the
        // player left. This comes before _leave(), because FriendFight() reads the game state,
        // which _leave() changes.
        SceneArenaInterface::Instance()->EndBattle(false);
        GetMainPlayer()->RacingBattleEnd(FightEnd::kLost);
        if (FriendFight()) SendFriendResult(kFriendLeft);
    }
    _leave();
}

void ArenaFrame::_leave() {
    // Asked before the state changes to Home, since after that FriendFight() would no longer be
    // true and the ladder would be requested for a friend fight too.
    if (!FriendFight()) GetMainPlayer()->GetRacingInfo();
    if (IsHalvexVersion() && IsShown(HalvexShareFrame::m_pThis)) HalvexShareFrame::m_pThis->Close(false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
}

void ArenaFrame::_startClick() {
    PlayClick();
    // The regional edition opens the exit window for this step instead of starting directly.
    // StartFight() repeats the checks below, so it can also be called from elsewhere.
    if (IsHalvexVersion()) return ExitFrame::Instance()->Show(E_ExitFrameType::StartArenaFight);
    if (m_status == E_ARANA_STATUS::Fight || m_startRequested) return;
    StartFight();
}

void ArenaFrame::_restClick() {
    PlayClick();
    _resetPos();
    if (m_status != E_ARANA_STATUS::Placement) {
        // Outside the placement, the remembered zones and points go too, and the battle drops its
        // attackers. Otherwise the next preparation would bring back the heroes just taken off.
        m_attackCells.clear();
        m_positions.clear();
        SceneArenaInterface::Instance()->ResetAttackerHero();
    }
    auto* list = ui().FindOptional<D_ListBox>(kHeroList);
    for (int at = 0; list && at < list->Count(); ++at) {
        D_Control* item = Controls(list->Data(at)).FindOptional("CanvasItem");
        if (!item || item->getTag() == -1) continue;
        // Undoes what _placeOwnHero() did to the item, so that SendHero() accepts the hero again.
        item->SetTouchEnable(true);
        _select(item, false);
        if (auto* head = Controls(item).FindOptional<D_HeroHeadItem>("HeroHead")) head->SetGray(false);
    }
}

// The defence as the server keeps it: a hero of the defence line-up of the same kind stands in for the one placed.
void ArenaFrame::_checkClick() {
    PlayClick();
    MSG_REQUEST_UPDATERACINGHERO3 request{};
    const auto& lineUp = RacingSetting::Instance()->GetDefenceHeroes();
    for (const auto& [heroId, zone] : m_defenceCells) {
        // Stops when the request's array is full; any further heroes are not sent.
        if (request.count == std::size(request.heroes)) break;
        const Hero* hero = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(heroId));
        if (!hero) continue;
        const T_HeroInfo* info = InfoOf(hero);
        // Goes through the whole line-up, so if several heroes share the kind, the last one found
        // is sent. If none does, the placed hero stays.
        for (const auto& [otherId, other] : lineUp) {
            const Hero* owned = GetMainPlayer()->GetHeroById(static_cast<uint32_t>(otherId));
            if (owned && otherId != heroId && info && InfoOf(owned) && InfoOf(owned)->Mark == info->Mark) hero = owned;
        }
        // The level travels as one less than the hero's own, and not below zero: 30 is sent as 29
        // and 1 as 0.
        request.heroes[request.count++] = {.baseId = static_cast<uint16_t>(hero->GetID()),
                                           .level = static_cast<uint8_t>(std::max(0, hero->GetLvl() - 1)),
                                           .cell = static_cast<uint8_t>(zone),
                                           .skillLevel = 1,
                                           .talentId = static_cast<uint8_t>(hero->GetTalentID())};
    }
    // With no hero to send, the player gets a message and the server keeps the defence that it
    // has.
    if (request.count == 0) return Toast(kDefenceEmpty);
    GetMainPlayer()->UpdateRacingHero(request);
    Toast(kDefenceSaved);
}

bool ArenaFrame::onBackMenuClick() {
    if (!IsShow()) return false;
    // The back key acts as the close button only while that button is shown. In the other modes
    // the base window decides.
    if (ui().FindOptional("CloseImg") && ui().Find("CloseImg")->isVisible()) {
        _btnClick(nullptr);
        return true;
    }
    return BaseFrame::onBackMenuClick();
}

// ---- The end

void ArenaFrame::BattleEnd(int honour, int result, bool showHonour) {
    const bool won = result == FightEnd::kWon;
    // A replay shows an old fight and a practice does not count, so neither is reported to the
    // server or to a friend.
    if (!m_replay && !m_practice) {
        GetMainPlayer()->RacingBattleEnd(static_cast<int8_t>(result));
        if (FriendFight()) SendFriendResult(static_cast<uint8_t>(result));
    }
    const Controls centre = ui().In(kCentre);
    const bool honourShown = !FriendFight() && showHonour && !m_practice;
    centre.SetVisible("CanvasHonor", honourShown);
    ShowPaid(centre.In("CanvasHonor"), "LabelNum", static_cast<uint8_t>(honour));
    const bool rankShown = !FriendFight() && !m_replay && showHonour;
    centre.SetVisible("CanvasRank", rankShown);
    if (rankShown) {
        const int own = GetMainPlayer()->GetRacingRank();
        const int theirs = _opponent().rank;
        // A smaller number is a better rank. Winning at rank 120 against rank 95 shows 95 with 25
        // places climbed; a defeat, or a win against rank 130, shows 120 without the arrow.
        const bool climbed = won && !m_practice && theirs > 0 && theirs < own;
        centre.SetNumber("CanvasRank.LabelRank", climbed ? theirs : own);
        centre.SetVisible("CanvasRank.CanvasUp", climbed);
        if (climbed) centre.SetNumber("CanvasRank.CanvasUp.LabelNum", own - theirs);
    }
    // Frees the slots of an earlier result, because _playEffect() plays nothing when all of them
    // are taken.
    _stopEffects();
    centre.SetVisible("CanvasPlay", won);
    centre.SetVisible("ImageWinBkg", !won);
    // The banner's picture carries no word, so the line under it says how the fight went.
    centre.SetVisible("LabelTip", true);
    if (IsHalvexVersion() && FriendFight()) {
        centre.SetTextId("LabelTip", won ? kFriendWon : kFriendLost);
    } else {
        // A win is tested first, so a fight won when the time ran out still reads as a victory.
        centre.SetTextId("LabelTip", won ? kVictoryWord : m_timeUp ? kTimeUpWord : kDefeatWord);
    }
    if (won) {
        if (FriendFight()) {
            _playEffect("CanvasWinFlag.CanvasCenter.CanvasPlay", kFriendVictory);
        } else {
            _playEffect("CanvasWinFlag.CanvasCenter.CanvasPlay",
                        IsHalvexVersion() ? kRegionalVictoryEffect : kVictoryEffect);
            for (const int spark : kVictorySparks) _playEffect("CanvasWinFlag.CanvasCenter.CanvasPlay", spark);
        }
        AudioManager::Instance()->PlayBackground(kMusicWon, false);
    } else {
        _playEffect("CanvasWinFlag.CanvasCenter.ImageWinBkg", FriendFight() ? kFriendDefeat : kDefeatEffect);
        AudioManager::Instance()->PlayBackground(kMusicLost, false);
    }
    ui().SetVisible(kTop, false);
    ui().SetVisible("CanvasExit", false);
    // Comes after the texts and pictures are set, as it is what makes the result panel visible.
    SetStatus(E_ARANA_STATUS::Result);
    _showShare(won);
    _fillResults();
}

// The regional edition offers to share a fight's end with messenger friends in place of the plain exit.
void ArenaFrame::_showShare(bool won) {
    const bool sharing = IsHalvexVersion() && !m_practice;
    ui().SetVisible(kSharePanel, sharing);
    ui().SetVisible("CanvasWinFlag.CanvasReportExit", !sharing);
    if (!sharing) return;
    const TextId caption = !won ? kHowToWin : FriendFight() ? kAskForChallenges : kShareTheWin;
    ui().SetTextId(std::string(kShare) + ".Label", caption);
    if (!won) _playEffect(kShare, kShareGlint);
    // _shareClick() reads this tag: 1 offers sharing after a win, 0 leads to the help after a
    // defeat.
    ui().SetTag(kShare, won ? 1 : 0);
    // Takes back the grey picture and the disabled touch that PromptCompleted() may have left from
    // an earlier fight.
    ui().SetGray(std::string(kShare) + ".ImgBkg", false);
    ui().SetEnabled(kShare, true);
}

void ArenaFrame::_shareClick(D_Control* button) {
    PlayClick();
    // After a win against a friend the prompt opens for that friend alone. After a ladder win the
    // panel hides behind the share dialog, and ShowFrame() brings it back. After a defeat the
    // arena is left for the help page about it.
    if (button->getTag() == 1) {
        if (FriendFight()) {
            HalvexPromptFrame::Instance()->Show(E_HalvexPromptType::ArenaGiveRaceNum, {_opponent().userId}, this);
            return;
        }
        ui().SetVisible(kSharePanel, false);
        // The opponent's name is read from the second slot, where Show() put it for an attack.
        HalvexShareFrame::Instance()->Show(Format(GetTextInfo(kShareText), Isolated(ui().GetText(kNames[1]))),
                                           E_HalvexShareTextType::ArenaLadder, this);
        return;
    }
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    SocialFrame::Instance()->DoExpand(false);
    HelpFrame::Instance()->ShowTab(kHelpOnArena);
}

// The share dialog brings the HUD back as it closes.
void ArenaFrame::ShowFrame(int) {
    // The conditions match those of _showShare(), so the panel returns only where it had been
    // offered.
    if (m_status == E_ARANA_STATUS::Result && IsHalvexVersion() && !m_practice) ui().SetVisible(kSharePanel, true);
}

void ArenaFrame::PromptCompleted() {
    // Greyed and disabled, the button can be used once for each result; _showShare() enables it
    // again.
    ui().SetGray(std::string(kShare) + ".ImgBkg", true);
    ui().SetEnabled(kShare, false);
}

void ArenaFrame::_fillResults() {
    for (const auto& [side, results] : {std::pair{OwnSide(), &m_ownResults}, std::pair{TheirSide(), &m_enemyResults}}) {
        const std::string path = std::string(side) + ".ListBoxBattle";
        // Each entry is a hero's base id with a level, so the row is drawn from these two numbers
        // and needs no Hero object. Heroes with the same base id share one row.
        ui().FillList(path, *results, [](Controls row, const std::pair<const int, int>& entry) {
            if (auto* head = row.Find<D_HeroHeadItem>("CanvasItem.HeroHead")) {
                head->SetHeroId(entry.first);
                head->SetLevel(entry.second);
                head->SetLevelCanvasVisible(true);
            }
        });
    }
}

void ArenaFrame::_playEffect(const char* path, int effectId) {
    // Takes the first free slot. When all are in use the effect is left out, without any message.
    for (int& slot : m_effects) {
        if (slot != UIEffectPlayer::kNotPlayed) continue;
        slot = UIEffectPlayer::GetInstance()->PlayEffect(effectId, ui().Find(path));
        return;
    }
}

void ArenaFrame::_stopEffects() {
    for (int& slot : m_effects) {
        UIEffectPlayer::GetInstance()->StopEffect(slot);
        // Marks the slot as free, so that _playEffect() can use it again and the same effect is
        // not stopped twice.
        slot = UIEffectPlayer::kNotPlayed;
    }
}

void ArenaFrame::Close(bool animate) {
    // A window that is not shown has nothing to clear, so a second call does nothing.
    if (!IsShow()) return;
    BaseFrame::Close(animate);
    _stopEffects();
    // Needs the map to take the nodes off, so it has to come before the scene is deleted below.
    _resetPos();
    SceneManager::GetInstance()->DeleteArenaScene();
}
