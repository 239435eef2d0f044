// The battle HUD's status machine, its count-downs, the loot panel and the reports to the server, the stars, the
// quick rob, the next opponent, the playback speed, and every way out of a battle.
#include "App/Format.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/Replay/GameBattlePlayer.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattlePolicy.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Dungeon.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/ChoosePlayer.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Battle.h"
#include "Net/NetCenter/Battle.h"
#include "Net/NetMessage.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleFrameParts.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DungenMainFrame.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Ticks.h"

using namespace engine::actions;
using namespace battle_hud;

namespace {

// The loot counts at the pace of the gold and crystal bars, by the time that passed rather than by the frames drawn, so
// that what the panel lets go and what the bars take in read alike at every moment.
constexpr float kLootStepSeconds = 0.02f;
// A change is spread over about this many ticks. 1000 gold gives 20 a tick, so 50 ticks or one
// second; 1030 also gives 20 after the division, and a shorter 52nd tick takes up the last 10.
constexpr int kLootSteps = 50;
constexpr float kLastSeconds = 3;
constexpr int kStrengthPrivilege = 1;
constexpr int kUnitReportEntries = 30;
constexpr int kPlunderEntries = 32;
constexpr const char* kMoneyLoot = "CanvasRightTop.MoneyCanvas.LabelNum";
constexpr const char* kCrystalLoot = "CanvasRightTop.CrystalCanvas.LabelNum";
constexpr const char* kDigit = "CanvasCenter.CanvasTime.LabelTime_1";
constexpr const char* kRoomPanel = "CanvasRoom";
constexpr const char* kRoomLine = "CanvasRoom.LabelRoom";
constexpr float kLootPanelPad = 8;  // points under the loot panel's last row, as over its first
constexpr float kRoomGap = 4;       // points between the loot panel and the warning under it
constexpr TextId kGoldRoom{173903}, kCrystalRoom{173904}, kBothRoom{173905};
constexpr TextId kGoldFull{174120}, kCrystalFull{174121}, kBothFull{174122};
constexpr TextId kGoldFullCrystalRoom{174123}, kCrystalFullGoldRoom{174124};

// While the guide's steps run, no troop report goes to the server: both CheckBattle and
// _sendBattlelaySoldiers ask this first.
bool Guiding() {
    return StepManager::Instance()->IsGuiding();
}

int Rounded(float seconds) {
    return static_cast<int>(seconds + 0.5f);
}

// A dungeon won pays its own reward besides what is taken from its camp, so the loot to win counts both.
const T_DungenInfo* ClearedDungeonPays() {
    // Null outside the two dungeon states, so callers use the result as the test for a dungeon as
    // well as for the reward. A result that is not null also means that GetDungePlayer() was not
    // null, which LootToWin and SetDamageStar rely on when they read the camp without a check.
    if (!IsOneOf(State(), E_Game_State::Dungeon, E_Game_State::SecondDungeon)) return nullptr;
    const DungePlayer* dungeon = GetDungePlayer();
    return dungeon ? StaticDB::Instance()->GetDungenInfo(static_cast<uint16_t>(dungeon->GetUserId())) : nullptr;
}

// A dungeon's reward comes before the battle type. Outside dungeons an AttackPlayer battle shows
// 0, and the other types show the defender's own points.
int HonorToWin(const PlayerBase& defender) {
    if (const T_DungenInfo* reward = ClearedDungeonPays()) return reward->Honor;
    return g_BattleType == E_BattleType::AttackPlayer ? 0 : defender.GetHonorPoint();
}

}  // namespace

// What is still to be taken from the defender's stores, and the dungeon's reward that the win pays until a star has
// won it: the reward counts what the camp's mines and stores held, which the battle takes from them as they fall, so
// that the figure counts down as a raid's does, from the one on the campaign's map, and what it came down by is what
// the battle pays.
int battle_hud::LootToWin(const PlayerBase& defender, bool money, int stars) {
    const int stored = money ? defender.GetStorageMoney() : defender.GetStorageCrystal();
    const T_DungenInfo* reward = ClearedDungeonPays();
    // Once a star is won, SetDamageStar has credited the reward, so counting it here as well would
    // offer it twice.
    if (!reward || stars > 0) return stored;
    const DungePlayer* camp = GetDungePlayer();
    const int held = money ? camp->GetCampMoney() : camp->GetCampCrystal();
    // With a reward of 1000, a camp that held 600 and stores still at 600, this gives 600 + 400 =
    // 1000. After 250 is taken it gives 350 + 400 = 750, and after the first star 350. A camp that
    // held more than the reward adds nothing rather than a negative amount.
    return stored + std::max((money ? reward->Gold : reward->Crystal) - held, 0);
}

// A store with no room at all is said to be full, not to have room for none.
std::string battle_hud::StoreRoomWarning(int goldLoot, int goldRoom, int crystalLoot, int crystalRoom) {
    // Loot that exactly fills the room still fits, and an offer of 0 against a room of 0 gives no
    // warning. Full is thus a narrower case of too little room, never one without loot to lose.
    const bool gold = goldLoot > goldRoom, crystal = crystalLoot > crystalRoom;
    const bool goldFull = gold && goldRoom <= 0, crystalFull = crystal && crystalRoom <= 0;
    if (gold && crystal) {
        if (goldFull && crystalFull) return GetTextInfo(kBothFull);
        // The text that calls one store full names the room left in the other, so the figure
        // passed here is the crystal's, and the gold's in the next case.
        if (goldFull) return Format(GetTextInfo(kGoldFullCrystalRoom), Grouped{crystalRoom});
        if (crystalFull) return Format(GetTextInfo(kCrystalFullGoldRoom), Grouped{goldRoom});
        return Format(GetTextInfo(kBothRoom), Grouped{goldRoom}, Grouped{crystalRoom});
    }
    if (gold) return goldFull ? GetTextInfo(kGoldFull) : Format(GetTextInfo(kGoldRoom), Grouped{goldRoom});
    if (crystal)
        return crystalFull ? GetTextInfo(kCrystalFull) : Format(GetTextInfo(kCrystalRoom), Grouped{crystalRoom});
    return {};
}

// ---- Status

float BattleFrame::_prepareSeconds() const {
    return kPrepareSeconds;
}

float BattleFrame::_fightSeconds() const {
    return State() == E_Game_State::TerritoryBoss ? kTerritoryBossSeconds : kFightSeconds;
}

// Asking for the status already held does nothing, so entering a fight twice does not restart its
// clock or its recording. m_status is written before the switch because Update, called from inside
// the cases, branches on it.
void BattleFrame::SetStatus(E_BattleStatus status) {
    using enum E_BattleStatus;
    if (status == m_status) return;
    const E_BattleStatus previous = m_status;
    m_status = status;
    const Controls view = ui();
    const E_Game_State state = State();
    switch (status) {
        case Prepare:
            view.SetTextId("CanvasCenter.CanvasTime.LabelTip", kPrepareTip);
            // Another opponent can be asked for only before the fight and in these two types; the
            // Fighting case hides the button again.
            view.SetVisible("CanvasNext", IsOneOf(g_BattleType, E_BattleType::FindOpponent, E_BattleType::League));
            view.SetVisible("CanvasDamage", false);
            m_countdown = _prepareSeconds();
            _showCountDown();  // also while the battle's guide holds the tick
            // A step of zero refreshes the HUD without using up time. If a derived HUD returns 0
            // from _prepareSeconds, the test 0 <= 0 in Update holds and the fight starts from
            // within this call.
            Update(0);
            return;
        case Fighting:
            // Must come before Update(0) below, which would otherwise measure the fight by what
            // was left of the preparation and could end it at once.
            m_countdown = _fightSeconds();
            GetMainPlayer()->Beginbattle();
            view.SetTextId("CanvasCenter.CanvasTime.LabelTip", kFightTip);
            view.SetVisible("CanvasNext", false);
            view.SetVisible("CanvasCenter.BtnFastAttack", false);
            // Decides the way out later: once it is set, _endClicked and EndBattleFromAlert go by
            // the battle's result, and before that they go straight home or back to the dungeons.
            m_battleBegun = true;
            // These four states show no damage and stars and start no recording here.
            if (!IsOneOf(state, E_Game_State::GuildBoss, E_Game_State::TeamDungeon, E_Game_State::TeamDefendBattle,
                         E_Game_State::TerritoryBoss)) {
                view.SetVisible("CanvasDamage", true);
                SceneBattleProcessor::Instance()->StartREC();
            }
            _showCountDown();  // the fight's whole time, also while the battle's guide holds the tick
            Update(0);
            // The clock can start the fight while the payment for the next opponent, opened by
            // _nextClicked, is still on screen; that offer no longer applies.
            if (IsShown(PayAlertFrame::m_pThis)) PayAlertFrame::m_pThis->Close(false);
            return;
        case FinishRequested:
            // When the request is refused, the old status comes back and the battle goes on. After
            // a time-out m_countdown has not changed, so the next Update finds it still within dt
            // and asks again.
            if (!GetMainPlayer()->FinishAttack(0)) {
                m_status = previous;
                return;
            }
            // Leaving a fight keeps FinishRequested, under which Update does no more than the
            // cool-downs until something ends the battle. Without a fight there is nothing to wind
            // up, and the status goes on to Ended.
            if (previous == Fighting)
                SceneBattleProcessor::Instance()->EndBattle();
            else
                m_status = Ended;
            return;
        case Ended: return;
    }
}

void BattleFrame::RequestFinishBattle() {
    if (IsShow()) SetStatus(E_BattleStatus::FinishRequested);
}

// ---- The tick

void BattleFrame::_showCountDown() {
    ui().SetText("CanvasCenter.CanvasTime.LabelTime",
                 FormateTime(_clockSeconds(m_countdown), E_FormateTimeType::Second));
}

// Derived HUDs may show other figures on the clock. The large digit of the last seconds does not
// come through here but rounds m_countdown itself.
int BattleFrame::_clockSeconds(float left) const {
    return Rounded(left);
}

void BattleFrame::_lastSeconds() {
    const Controls view = ui();
    D_Control* digit = view.Find(kDigit);
    if (!digit) return;
    // The run before may have left the digit doubled in size and faded out, so it is stopped and
    // both values are put back before the next one; otherwise scaleBy would start from the
    // enlarged size.
    digit->stopAllActions();
    view.SetVisible(kDigit, true);
    view.SetText(kDigit, Format("%d", Rounded(m_countdown)));
    digit->setScale(1);
    digit->setOpacity(255);
    digit->runAction(spawn({scaleBy(0.6f, 2.0f), fadeOut(1.0f)}));
}

void BattleFrame::Update(float dt) {
    using enum E_BattleStatus;
    const Controls view = ui();
    if (State() == E_Game_State::Replay) {
        // Replay time passes at the playback speed: at speed 4 a step of 0.5 seconds takes 2 off
        // the clock. It stops at zero and changes no status, since a replay has no phases to run
        // through here.
        m_countdown = std::max(0.0f, m_countdown - dt * static_cast<float>(m_replaySpeed));
        _showCountDown();
        return;
    }
    // Placed before the return below, so the cards' cool-downs go on showing while the guide is
    // open and after the finish was requested.
    _showCoolDowns();
    // An open battle guide holds the clock, the loot and the reports. The other two statuses stop
    // them because the fight is already over for this HUD.
    if (IsShown(GuideFrameBattle::m_pThis) || m_status == FinishRequested || m_status == Ended) return;
    _updateBosses();
    _updateFortified();
    if (D_Control* time = view.Find("CanvasCenter.CanvasTime.LabelTime")) time->stopAllActions();
    // Compared with dt instead of zero, so the clock never goes negative: with 0.4 left and a step
    // of 0.5 the phase ends now. When the preparation ends, SetStatus has already loaded the
    // fight's time, and this step is not taken off it.
    if (m_countdown <= dt) {
        if (D_Control* digit = view.Find(kDigit)) digit->stopAllActions();
        view.SetVisible(kDigit, false);
        if (m_status == Prepare) {
            SetStatus(Fighting);  // the fight starts by itself
        } else if (m_status == Fighting) {
            m_timeRanOut = true;
            SetStatus(FinishRequested);  // the time is up
            return;
        }
    } else {
        m_countdown -= dt;
    }
    _showCountDown();
    if (m_countdown <= kLastSeconds) _lastSeconds();
    UpdateRob();
    // Runs during the preparation too, but not while the guide holds the tick. It is a time base
    // for spacing the reports, not the length of the fight.
    m_battleTime += dt;
    CheckBattle(false);
}

// ---- Reports

void BattleFrame::CheckBattle(bool forced) {
    // After a report at 20 seconds the next one is due from 30 on. Forcing skips this wait but not
    // the test below, so nothing is sent when no mark is set.
    if (m_battleTime - m_lastReportTime < kReportEvery && !forced) return;
    if (!std::ranges::any_of(m_pendingMarks, [](bool mark) { return mark; })) return;
    if (!Guiding()) _sendBattlelaySoldiers();
    m_pendingMarks = {};
    m_lastReportTime = m_battleTime;
}

// A kind beyond what one message holds waits for the next report.
void BattleFrame::_sendBattlelaySoldiers() {
    // Returning here leaves the tallies untouched, so units counted up to now stay in m_laidTally
    // for a later report.
    if (m_status == E_BattleStatus::Prepare || Guiding()) return;
    auto msg = Stamped<MSG_REQUEST_BATTLELAYSOLDIERS>();
    for (auto& [kind, tally] : m_laidTally) {
        // Entries stay in the map with a count of zero after they were reported; skipping them
        // keeps empty lines out of the message.
        if (tally.count == 0) continue;
        if (msg.count == kUnitReportEntries) {
            m_pendingMarks[0] = true;
            break;
        }
        msg.entries[msg.count++] = {tally.soldierId, tally.count};
        // The tallies hold what was laid since the last report, not totals, so a count starts over
        // as soon as it is in the message. Without this the same units would be reported twice.
        tally.count = 0;
    }
    if (msg.count == 0) return;
    msg.head.sequence = static_cast<uint32_t>(NetMessage::Instance()->GetSeqId(false));
    NetMessage::Instance()->SendNetMessage(msg, false, false);
}

// The defender loses the plain sum and the player receives it with the bonus: 200 at a bonus of
// 0.25 takes 200 and credits 250, with fractions cut off. The taken totals keep the plain 200.
// m_defender must not be null; UpdateRob checks it before calling.
void BattleFrame::_gain(int sum, bool money) {
    if (money)
        m_defender->ModifyStorageMoney(-sum);
    else
        m_defender->ModifyStorageCrystal(-sum);
    (money ? m_takenMoney : m_takenCrystal) += sum;
    _credit(static_cast<int>(static_cast<float>(sum) + static_cast<float>(sum) * m_plunderBonus), money);
}

// The player's gold or crystal grows by what the battle brings, as far as the stores hold it.
void BattleFrame::_credit(int gain, bool money) {
    Player& player = *GetMainPlayer();
    const int now = money ? player.GetMoney() : player.GetCrystal();
    const int cap = money ? player.GetMaxMoney() : player.GetMaxCrystal();
    // With 950 held and a cap of 1000, a gain of 30 is added, while a gain of 100 sets the balance
    // to 1000 and the other 50 is lost.
    if (gain + now < cap) {
        if (money)
            player.ModifyMoney(gain);
        else
            player.ModifyCrystal(gain);
    } else if (money) {
        player.UpdateMoney(cap);
    } else {
        player.UpdateCrystal(cap);
    }
}

// Plunder from more buildings than one message holds goes out in further messages.
void BattleFrame::UpdateRob() {
    const E_Game_State state = State();
    if (m_status == E_BattleStatus::Prepare ||
        IsOneOf(state, E_Game_State::GuildBoss, E_Game_State::TerritoryBoss, E_Game_State::GuildBattle))
        return;
    SceneBattleProcessor* battle = SceneBattleProcessor::Instance();
    const auto& money = battle->GetRobMoney();
    const auto& crystal = battle->GetRobCrystal();
    if (money.empty() && crystal.empty()) return;
    // Starts with one message, so back() is valid from the first entry. A building found in both
    // tallies takes two entries, and a 33rd entry opens a second message.
    std::vector<MSG_REQUEST_GETBATTLERESOURCE> reports(1, Stamped<MSG_REQUEST_GETBATTLERESOURCE>());
    int moneySum = 0;
    int crystalSum = 0;
    for (const auto* tally : {&money, &crystal}) {
        for (const auto& [building, amount] : *tally) {
            (tally == &money ? moneySum : crystalSum) += amount;
            if (reports.back().count == kPlunderEntries) reports.push_back(Stamped<MSG_REQUEST_GETBATTLERESOURCE>());
            MSG_REQUEST_GETBATTLERESOURCE& report = reports.back();
            report.entries[report.count++] = {static_cast<uint32_t>(building), static_cast<uint32_t>(amount)};
        }
    }
    // Tallies that add up to nothing are neither sent nor cleared.
    if (moneySum <= 0 && crystalSum <= 0) return;
    // In scene battle mode the server is not told, but the tallies are still cleared and booked to
    // both sides below.
    if (!SceneBattleInterface::Instance()->GetSceneBattleMode())
        for (const MSG_REQUEST_GETBATTLERESOURCE& report : reports) RequesGetbattleResource(report);
    // By now the amounts are held in the reports and the two sums, so nothing reads the tallies
    // after this. Clearing them on each pass keeps the same plunder from being counted again on
    // the next tick.
    battle->ClearRobResource();
    // Without a defender the plunder has been reported and cleared, but no balance on this side
    // changes.
    if (!m_defender) return;
    if (moneySum > 0) _gain(moneySum, true);
    if (crystalSum > 0) _gain(crystalSum, false);
}

// ---- The loot panel

void BattleFrame::_initRightTop() {
    using enum E_Game_State;
    const Controls view = ui();
    const Controls panel = view.In("CanvasRightTop");
    const E_Game_State state = State();
    // Done before the early returns, so that a battle without loot of its own also removes the
    // warning left by the one before.
    _warnOfFullStores();
    if (IsOneOf(state, GuildBoss, TerritoryBoss)) {
        view.SetVisible("CanvasRightTop", false);
        return;
    }
    view.SetVisible("CanvasRightTop", true);
    panel.SetText("LabelName", m_defender ? m_defender->GetName() : std::string());
    const bool nameOnly = IsTeamBattle(state);
    for (const char* part : {"MoneyCanvas", "CrystalCanvas", "LabelLoot"}) panel.SetVisible(part, !nameOnly);
    panel.SetVisible("HonorCanvas", !nameOnly && state != League);
    panel.SetVisible("DefeatHonorCanvas", false);
    panel.SetVisible("DefeatHonorCanvas.LabelDefeat", false);
    if (nameOnly) return;
    // The league uses the gold and crystal rows for its own two rewards by swapping pictures and
    // figures. The other battles therefore set their pictures again below, as the same controls
    // are reused.
    if (state == League) {
        panel.SetTextId("LabelLoot", kLeagueLoot);
        panel.SetImage("MoneyCanvas.ImagePro", "ui/res/main/main_honor.png");
        panel.SetCount("MoneyCanvas.LabelNum", GetMainPlayer()->GetLeagueRewardHonor());
        panel.SetImage("CrystalCanvas.ImagePro", "ui/res/itemshop/exploit.png");
        panel.SetCount("CrystalCanvas.LabelNum", GetMainPlayer()->GetLeagueRewardIntegral());
        return;
    }
    panel.SetTextId("LabelLoot", kLoot);
    panel.SetImage("MoneyCanvas.ImagePro", "ui/res/money.png");
    panel.SetImage("CrystalCanvas.ImagePro", "ui/res/crystal.png");
    // A count still running for the previous opponent is stopped first; the three calls below then
    // set the new figures without animation.
    _stopLoot();
    UpdatePlayerStorage(E_UpdatePlayerType::StoredMoney, false);
    UpdatePlayerStorage(E_UpdatePlayerType::StoredCrystal, false);
    UpdatePlayerStorage(E_UpdatePlayerType::Honor, false);
    if (!IsOneOf(state, Dungeon, SecondDungeon)) _showDefeatHonor();
}

// The loot panel is laid out for every row a battle may show; it ends under the last one that this battle shows (a
// dungeon's has no honour to lose, a team battle's only the opponent's name), and the warning of full stores follows
// it.
void BattleFrame::_fitLootPanel() {
    const Controls view = ui();
    m_lootPanel.Fit(view.FindOptional("CanvasRightTop"), kLootPanelPad);
    D_Control* room = view.FindOptional(kRoomPanel);
    if (!room) return;
    // Kept once, before the first move, because later the control's position is the one set here
    // and the layout's own could not be recovered.
    if (!m_roomAt) m_roomAt = room->getPosition();
    const D_Control* panel = view.FindOptional("CanvasRightTop");
    const bool follows = panel && panel->isVisible();
    // With the panel's foot at 300 and a warning 40 high, y becomes 300 - 4 - 40 = 256. When the
    // loot panel is hidden there is nothing to follow, and the warning goes back to its place in
    // the layout.
    room->setPositionY(follows ? m_lootPanel.Foot() - kRoomGap - room->getContentSize().height : m_roomAt->y);
}

// What the stores cannot hold is left behind when the battle ends, so the loot panel says so before a troop is sent:
// the Treasury's and the Vault's room left beside loot that is more than it.
void BattleFrame::_warnOfFullStores() {
    const Controls view = ui();
    D_Control* panel = view.FindOptional(kRoomPanel);
    if (!panel) return;
    // Only the battles whose loot goes to the player's own stores; not a replay.
    const bool shown =
        m_defender && IsOneOf(State(), E_Game_State::AttackPlayer, E_Game_State::Dungeon, E_Game_State::SecondDungeon);
    const Player& player = *GetMainPlayer();
    // A balance above the cap counts as no room, not as negative room, so the warning never prints
    // a figure below zero.
    const int moneyRoom = std::max(player.GetMaxMoney() - player.GetMoney(), 0);
    const int crystalRoom = std::max(player.GetMaxCrystal() - player.GetCrystal(), 0);
    // LootToWin needs a defender; shown is false without one, so the dereference is not reached.
    const std::string line = shown ? StoreRoomWarning(LootToWin(*m_defender, true, m_stars), moneyRoom,
                                                      LootToWin(*m_defender, false, m_stars), crystalRoom)
                                   : std::string();
    panel->setVisible(!line.empty());
    if (!line.empty()) view.SetText(kRoomLine, line);
}

void BattleFrame::_showDefeatHonor() {
    const Controls panel = ui().In("CanvasRightTop");
    const int rank = GetMainPlayer()->GetRacingRank();
    panel.SetVisible("DefeatHonorCanvas", rank > 0);
    panel.SetVisible("DefeatHonorCanvas.LabelDefeat", rank > 0);
    if (rank <= 0 || !m_defender) return;
    // The loss is a share of the rank's award and is larger against a weaker opponent; equal power
    // does not count as weaker. For an award of 200 the row shows -40 or -20, and in an
    // AttackPlayer battle half of that, -20 or -10.
    const bool weaker = m_defender->GetBattlePower() < GetMainPlayer()->GetBattlePower();
    const bool given = g_BattleType == E_BattleType::AttackPlayer;
    const double factor = given ? (weaker ? 0.1 : 0.05) : (weaker ? 0.2 : 0.1);
    panel.SetCount("DefeatHonorCanvas.LabelNum",
                   -static_cast<int>(StaticDB::Instance()->GetRacingAwardValue(rank) * factor));
}

// Ends both counts but leaves the shown figures where they stand; callers that want the final
// values set them afterwards.
void BattleFrame::_stopLoot() {
    for (const char* path : {kMoneyLoot, kCrystalLoot}) unschedule(path);
    m_moneyStep = 0;
    m_crystalStep = 0;
}

void BattleFrame::_stepLoot(bool money, int ticks) {
    if (!m_defender) return _stopLoot();
    int& shown = money ? m_shownMoney : m_shownCrystal;
    int& stepSize = money ? m_moneyStep : m_crystalStep;
    // Read again on each call, because the defender's stores may fall further while the count is
    // running. The count then heads for the newer figure.
    const int target = LootToWin(*m_defender, money, m_stars);
    const int step = stepSize * ticks;
    // Works in both directions and cannot overshoot. From 1000 towards 400 with a step of 12 and 2
    // ticks passed it shows 976; from 410 it lands on 400 exactly. The step must not be negative,
    // or the bounds of the clamp would cross.
    shown += std::clamp(target - shown, -step, step);
    const char* path = money ? kMoneyLoot : kCrystalLoot;
    ui().SetCount(path, shown);
    if (shown != target) return;
    stepSize = 0;
    unschedule(path);
}

void BattleFrame::UpdatePlayerStorage(E_UpdatePlayerType changed, bool animate) {
    using enum E_UpdatePlayerType;
    if (!m_defender || State() == E_Game_State::League) return;
    const Controls view = ui();
    if (changed == StoredMoney || changed == StoredCrystal) {
        const bool money = changed == StoredMoney;
        const int target = LootToWin(*m_defender, money, m_stars);
        int& shown = money ? m_shownMoney : m_shownCrystal;
        int& stepSize = money ? m_moneyStep : m_crystalStep;
        const char* path = money ? kMoneyLoot : kCrystalLoot;
        _warnOfFullStores();
        if (!animate) {
            shown = target;
            view.SetCount(path, target);
            return;
        }
        // A count that is still scheduled needs no stopping here: its next step finds the target
        // reached and ends itself.
        if (shown == target) return;
        // Differences under 50 would divide to zero and the count would never arrive, so it moves
        // by at least 1.
        stepSize = std::max(1, std::abs(target - shown) / kLootSteps);
        // The tick counter is captured by value and lives in the callback, hence mutable: it keeps
        // its state between calls. Frames in which no whole tick has passed change nothing.
        schedule(path, kLootStepSeconds, [this, money, ticks = Ticks(kLootStepSeconds)](float elapsed) mutable {
            if (const int passed = ticks.Passed(elapsed)) _stepLoot(money, passed);
        });
        return;
    }
    if (changed == Honor) view.SetCount("CanvasRightTop.HonorCanvas.LabelNum", HonorToWin(*m_defender));
}

void BattleFrame::UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) {
    PlayerInfoFrame::UpdatePlayerInfoData(changed, animate);
    using enum E_UpdatePlayerType;
    // The room in the stores depends on both the balance and the cap, so a change to either may
    // raise, alter or remove the warning.
    if (IsOneOf(changed, Money, MaxMoney, Crystal, MaxCrystal)) _warnOfFullStores();
}

// ---- Stars

void BattleFrame::SetDamageStar(int percent, int stars) {
    if (!IsShow()) return;
    const Controls view = ui();
    view.SetText("CanvasDamage.LabelDamage", Format("%d%%", percent));
    for (int star = 1; star <= 3; ++star) {
        // Only stars newly reached are animated: going from 1 to 3 plays the second and the third.
        // This compares with the old m_stars, which is why the field is updated after the loop.
        if (stars < star || m_stars >= star) continue;
        const std::string path = Format("%s.ImageStar_%d", kStars, star);
        D_Control* picture = view.Find(path);
        if (!picture) continue;
        picture->setVisible(true);
        picture->setOpacity(255);
        // Starts at twice the size, and scaleBy with 0.5 brings it down to its normal size.
        picture->setScale(2.0f);
        picture->runAction(spawn({scaleBy(0.3f, 0.5f), fadeIn(0.2f)}));
    }
    m_damagePercent = static_cast<uint8_t>(std::clamp(percent, 0, 100));
    // Has to be taken before m_stars is overwritten. The new value must in turn be stored before
    // UpdatePlayerStorage runs below, since LootToWin reads it to drop the reward.
    const bool firstStar = m_stars == 0 && stars > 0;
    m_stars = static_cast<uint8_t>(std::clamp(stars, 0, 3));
    // The first star wins a dungeon's own reward: the loot to win counts it down, and the player's gold and crystal
    // take it at once, as they take what the camp's stores lose, so that the two figures move together; the victory's
    // answer states the balances the server paid.
    if (const T_DungenInfo* reward = ClearedDungeonPays(); firstStar && reward) {
        const DungePlayer* camp = GetDungePlayer();
        // With a reward of 1000 and a camp that held 600, 400 is credited, the same 400 that
        // LootToWin stops counting. It goes through _credit and not _gain, so it gets no plunder
        // bonus and does not enter the taken totals.
        if (const int gold = reward->Gold - camp->GetCampMoney(); gold > 0) _credit(gold, true);
        if (const int crystal = reward->Crystal - camp->GetCampCrystal(); crystal > 0) _credit(crystal, false);
        UpdatePlayerStorage(E_UpdatePlayerType::StoredMoney, true);
        UpdatePlayerStorage(E_UpdatePlayerType::StoredCrystal, true);
    }
}

// ---- Bosses

void BattleFrame::_updateBosses() {
    if (State() != E_Game_State::TeamDungeon) return;
    const Controls view = ui();
    SceneBattlePolicy& policy = SceneBattleProcessor::Instance()->GetPolicy();
    for (size_t index = 0; index < m_bossList.size(); ++index) {
        const std::string canvas = Format("CanvasBosses.CanvasBoss_%d", static_cast<int>(index));
        // The canvas number is the boss's position in m_bossList, so the order of that list
        // decides which bar belongs to which boss. A boss the policy does not know is drawn as
        // dead, with an empty bar.
        const CBaseSoldier* boss = policy.GetBattleBossHero(m_bossList[index].unitId);
        if (boss) {
            view.SetProgress(canvas + ".ProgressHp", boss->GetCurrHP(), boss->GetMaxHP());
            view.SetVisible(canvas + ".ImgDead", boss->GetIsDead());
        } else {
            view.SetProgress(canvas + ".ProgressHp", 0, 1);
            view.SetVisible(canvas + ".ImgDead", true);
        }
    }
}

void BattleFrame::_updateFortified() {
    if (State() != E_Game_State::TerritoryBoss) return;
    const auto& heroes = GetDungePlayer()->GetBattleHeroMap();
    if (heroes.empty() || !heroes.begin()->second) return;
    const Controls view = ui();
    const CBaseSoldier* boss =
        SceneBattleProcessor::Instance()->GetPolicy().GetBattleBossHero(heroes.begin()->second->GetID());
    // The damage is worked out afresh on each tick. With 5000 health before the battle, 4200 now
    // and the shield gone, it is 800. While a shield holds, what the shield has lost counts
    // instead, and when the boss is not found the sum uses the player's stored damage.
    const int before = GetDungePlayer()->GetBossHP();
    int damage = 0;
    if (!boss)
        damage = before + GetMainPlayer()->GetFortifiedBossDamage();
    else if (boss->GetSheildHP() < 1)
        damage = before - boss->GetCurrHP();
    else
        damage = boss->GetSheidCostHP();
    view.SetText("CanvasFortified.LabelDamage", Format(GetTextInfo(kThisDamage), Grouped{damage}));
    // The best figure only moves up, so a lower reading leaves the record and its label alone.
    if (damage > m_fortifiedRecord) {
        m_fortifiedRecord = damage;
        view.SetText("CanvasFortified.LabelMaxDamage", Format(GetTextInfo(kBestDamage), Grouped{damage}));
    }
}

// ---- Quick rob

void BattleFrame::UpdateFastAttactBtn() {
    const Controls button = ui().In("CanvasCenter.BtnFastAttack");
    Player& player = *GetMainPlayer();
    const T_VipInfo* vip = StaticDB::Instance()->GetVipInfo(player.GetVipLevel());
    const int uses = vip ? player.GetVipRobTimes() : 0;
    bool tooStrong = false;
    const uint32_t power = player.GetBattlePower();
    // Own power is the divisor below, so a power of zero skips the comparison and the opponent
    // does not count as too strong.
    if (vip && player.GetCurrentBattlePower() > 0 && power > 0) {
        // The privilege's param1 is a limit in thousandths of the player's own power. An opponent
        // of 1200 against 1000 gives 1200, which is too strong for a limit of 1100 but not for one
        // of 1200.
        const auto limit = std::ranges::find(vip->Privileges, kStrengthPrivilege, &T_VipPrivilege::type);
        if (limit != vip->Privileges.end())
            tooStrong = static_cast<uint32_t>(limit->param1) < GetChoosePlayer()->GetBattlePower() * 1000u / power;
    }
    // Undoes the lock that _fastAttackClicked puts on the button. It stays touchable even when
    // grey, so that a tap can say why it is refused.
    if (D_Control* root = button.Root()) root->SetTouchEnable(true);
    button.SetVisible("TipLabel", tooStrong);
    button.SetText("Label", Format(GetTextInfo(kQuickRobsLeft), uses));
    button.SetGray("BkImg", uses < 1 || tooStrong);
}

void BattleFrame::_fastAttackClicked() {
    const Controls button = ui().In("CanvasCenter.BtnFastAttack");
    auto* ground = button.Find<D_Image>("BkImg");
    // The button's look carries the reason for a refusal: no uses left is reported first, then an
    // opponent that is too strong, and any other grey state last.
    if (ground && ground->IsGray() && GetMainPlayer()->GetVipRobTimes() < 1) return Toast(kNoQuickRob);
    if (D_Control* tip = button.Find("TipLabel"); tip && tip->isVisible()) return Toast(kTooStrong);
    if (ground && ground->IsGray()) return Toast(kNoQuickRob);
    // Locks the button so that a second tap cannot spend another use.
    if (D_Control* root = button.Root()) root->SetTouchEnable(false);
    // Set directly, because SetStatus would start the fight's clock and the recording for a battle
    // that is not played out here.
    m_status = E_BattleStatus::Fighting;
    m_battleBegun = true;
    Close(false);
    // Set on both sides of Close, so the flag holds while Close runs and also afterwards, whatever
    // Close does to it.
    m_battleBegun = true;
    RequestCleanRobPlayer();
    GetMainPlayer()->ModifyVipRobTimes(-1);
}

// ---- Buttons

void BattleFrame::_btnClick(D_Control* sender) {
    const std::string& name = sender ? sender->GetName() : std::string();
    if (name == "BtnEndBattle") return _endClicked();
    if (name == "CanvasNext") return _nextClicked();
    if (name == "BtnSpeed") return _speedClicked();
    if (name == "BtnFastAttack") return _fastAttackClicked();
}

void BattleFrame::_nextClicked() {
    if (State() == E_Game_State::League) {
        endBattle();
        GetMainPlayer()->AttackLeague(true);
        return;
    }
    // Checked before the payment is offered, so that the player is not charged for an opponent
    // with no troops to send.
    if (!GetMainPlayer()->CheckBattle()) return Toast(kNoTroops);
    PayAlertFrame::DoPay(E_PayInfoType::Money, GetMainPlayer()->GetFindBattleMoney(), E_PayAlertType::AttackNextPlayer,
                         {}, nullptr, true, true);
}

void BattleFrame::_speedClicked() {
    // Goes 1, 2, 4 and back to 1. The same figure drives the playback and the clock in Update, so
    // the two must change together.
    m_replaySpeed = m_replaySpeed == 1 ? 2 : m_replaySpeed == 2 ? 4 : 1;
    GameBattlePlayer::Instance()->SetGameVideoPlayerX(m_replaySpeed);
    ui().SetText("BtnSpeed.Label", Format("%d", m_replaySpeed));
}

void BattleFrame::_goHome() {
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GameBattlePlayer::Instance()->Reset();
}

void BattleFrame::_endClicked() {
    using enum E_Game_State;
    // Kept in a local because the calls below change the game state, while the later tests ask
    // which battle is being left.
    const E_Game_State state = State();
    if (state == Replay) {
        GameLogic::Instance()->SetGameState(Home);
        GameAIManager::Instance()->setCurrHome(GetMainPlayer());
        GameBattlePlayer::Instance()->Quit();
        ReturnTo(g_pEmailFrame);
        return;
    }
    SetStatus(E_BattleStatus::FinishRequested);
    if (m_battleBegun) return;  // the finish answer opens the result
    // Without a fight the HUD leaves in any case, even if FinishAttack refused and SetStatus put
    // the old status back.
    m_status = E_BattleStatus::Ended;
    if (m_defender) m_defender->ResetAll();
    if (IsOneOf(state, Dungeon, SecondDungeon)) {
        // A dungeon left before the fight returns to the state it was entered from and refreshes
        // the dungeon map, instead of going home.
        GameLogic::Instance()->SetGameState(GameLogic::Instance()->GetPreviousState());
        GameAIManager::Instance()->setCurrHome(GetMainPlayer());
        GameBattlePlayer::Instance()->Reset();
        DungenMainFrame::Instance()->ShowRefreshFrame();
        return;
    }
    _goHome();
    if (state == TerritoryBoss) ConsortiaActivityFrame::ReturnFortifiedFrame();
}

// Ends the battle on the HUD's side without asking the server or choosing the next game state;
// _nextClicked uses it to leave a league opponent before asking for another. On a hidden HUD it
// does nothing, so repeated calls are harmless.
void BattleFrame::endBattle() {
    if (!IsShow()) return;
    if (m_defender) m_defender->ResetAll();
    m_status = E_BattleStatus::Ended;
    Close(false);
    GameAIManager::Instance()->endBattle();
}

void BattleFrame::EndBattleFromAlert() {
    if (m_battleBegun) {
        // If no result is stored, nothing is shown, and the return below still keeps a battle that
        // has begun from being reset as one that never started.
        if (const MSG_RESP_FINISHBATTLE* result = GetMainPlayer()->GetFinishBattle())
            BattleReportFrame::Instance()->Show(*result, false);
        return;
    }
    m_status = E_BattleStatus::Ended;
    if (m_defender) m_defender->ResetAll();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->initNPC();
    GameBattlePlayer::Instance()->Reset();
}
