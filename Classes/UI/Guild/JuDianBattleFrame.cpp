/*
 * Runs a territory fight as a state machine whose clock is m_countDown, with ChangeStatus doing
 * the entry work of each state and Update moving on when time runs out. BattleInit restarts the
 * cycle, _enterHeroes brings the fighters in through delayed calls to itself, and _playStrikes
 * replays an outcome already held by DungePlayer, so nothing is decided here. After a bout the
 * frame asks for the next one and keeps asking until BattleInit or ShowBattleReport changes the
 * state. Fighters, names and outcome are read from DungePlayer, which has to be filled before
 * BattleInit runs.
 */
#include "UI/Guild/JuDianBattleFrame.h"

#include <algorithm>
#include <cfloat>
#include <ctime>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Competition.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Engine/Actions.h"
#include "Model/DungePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Territory.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/TorchScene.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JuDianBattleReportFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"

namespace {

namespace act = engine::actions;

constexpr TextId kEndBattle{1504};
constexpr TextId kShrine{31969};
constexpr TextId kTired{34693};
constexpr TextId kTeam{34694};
constexpr TextId kBattleBuff{34704}, kHoldersBuff{34705};
constexpr float kFirstCountDown = 10;
// Running out of this time changes no state: Update has no case for the entry, which ends in
// _enterHeroes once no hero is waiting.
constexpr float kEnteringTime = 15.5f;
constexpr float kPrepareTime = 1.5f;
constexpr float kExtraBattleTime = 0.5f;
constexpr float kRoundEndTime = 3;
constexpr float kWaitNextTime = 5;
constexpr float kEntryStep = 0.2f;
constexpr float kBigDigitsFrom = 3;
constexpr int kShrinePercent = 100;
constexpr int kLanguageWithBitmapNames = 2;
// Marks the delayed step of the entry chain, so that _endClick can cancel that step without
// touching other actions on the same control.
constexpr int kEntryActionTag = 3332;
constexpr int kMapNode = 1;
constexpr int kTerritoryMap = 16;
constexpr int kLastBout = -1;

constexpr const char* kTime = "CanvasCenter.CanvasTime";
constexpr const char* kEnd = "CanvasCenter.BtnEndBattle";
constexpr const char* kSides[] = {"RightCanvs", "LeftCanvs"};  // the first side stands on the right

// Null both when the side has no fighter at this index and when the fighter has no node on the
// field; callers have to test for it.
INode* NodeOf(int side, int index) {
    Hero* hero = GetDungePlayer()->GetJuDianFighter(side, index);
    return hero ? hero->node : nullptr;
}

}  // namespace

JuDianBattleFrame* JuDianBattleFrame::m_pThis = nullptr;

JuDianBattleFrame* JuDianBattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

JuDianBattleFrame::JuDianBattleFrame() : PlayerInfoFrame("JuDianBattle.xml") {}

void JuDianBattleFrame::Show() {
    if (IsShow()) return;
    PlayerInfoFrame::Show();
}

// The argument is ignored. Strikes stop first, so the per-frame callback does not go on hitting
// nodes behind a closed frame.
void JuDianBattleFrame::Close(bool) {
    _stopStrikes();
    PlayerInfoFrame::Close(false);
}

void JuDianBattleFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    const Controls view = ui();
    YieldToShade(view.OnClick(kEnd, this, &JuDianBattleFrame::_endClick));
    // A label that already has a bitmap font keeps it; the default fills in where none is set.
    if (g_Lang == kLanguageWithBitmapNames)
        for (const char* side : kSides)
            if (auto* label = view.FindOptional<D_Label>(Format("%s.NameLabel", side));
                label && label->GetBmpFont().empty())
                label->SetBmpFont("font_1.fnt");
}

void JuDianBattleFrame::_setText() {
    PlayerInfoFrame::_setText();
    ui().SetTextId(Format("%s.Label", kEnd), kEndBattle);
}

// Opening the frame starts a bout at once, so the bout's data must be in DungePlayer by then.
void JuDianBattleFrame::_initData() {
    PlayerInfoFrame::_initData();
    BattleInit();
}

// ---- A bout

void JuDianBattleFrame::BattleInit() {
    _stopStrikes();
    m_countDown = kFirstCountDown;
    // ChangeStatus ignores a change to the current state. Clearing it to -1 makes the entry run
    // again even if the last bout was still in JuDianHeroesEnter.
    m_status = -1;
    m_strikesShown = 0;
    ChangeStatus(JuDianHeroesEnter);
    const Controls view = ui();
    // Undoes the disabling done when the previous bout ran out of time or the button was clicked.
    view.SetEnabled(kEnd, true);
    _fillSide(kSides[0], 0);
    _fillSide(kSides[1], 1);

    StaticDB& tables = *StaticDB::Instance();
    SceneBattleProcessor* processor = SceneBattleProcessor::Instance();
    const int first = processor->GetTerritoryBuff(), second = processor->GetTerritoryRewardBuff();
    std::string buffs;
    // The second buff is looked up inside the first one's branch, so it is listed only below a
    // first buff. With no first buff the text stays empty and the whole panel is hidden.
    if (const T_FortBuffInfo* buff = tables.GetFortBuffInfo(first)) {
        buffs = GetTextInfo(kBattleBuff) + buff->GetDisc(1) + "\n";
        if (const T_FortBuffInfo* other = tables.GetFortBuffInfo(second))
            buffs += GetTextInfo(kHoldersBuff) + other->GetDisc(1);
    }
    view.SetText("BottomCanvs.DescLabel", buffs);
    view.SetVisible("BottomCanvs", !buffs.empty());
    // Buff ids count from 1 and the node's animations from 0: buff 3 plays animation 2.
    if (TorchScene* scene = SceneManager::GetInstance()->GetTorchScene(kTerritoryMap))
        if (IMap* map = scene->GetMapLayer())
            if (INode* node = map->GetMapNode(kMapNode)) node->Play(first - 1);
}

// Side 0 is the attackers and side 1 the defenders, the same numbering that GetJuDianFighter and
// the strikes use.
void JuDianBattleFrame::_fillSide(const char* canvas, int side) {
    const MSG_RESP_TERRITORY_BATTLE_INFO& bout = GetDungePlayer()->GetJuDianBattleInfo();
    const JudianLineupView& lineup = side == 0 ? bout.attackers : bout.defenders;
    const Controls panel = ui().In(canvas);
    panel.SetText("NameLabel", bout.names[side].str());
    int power = 0;
    // The loop stops at the first null fighter, so a side's indexes must run from 0 without gaps
    // or later heroes are left out of the sum.
    for (int index = 0; Hero* hero = GetDungePlayer()->GetJuDianFighter(side, index); ++index)
        power += hero->GetPower();
    panel.SetText("ScoreLabel", Format("%d", Grouped{power}));
    StaticDB& tables = *StaticDB::Instance();
    const int shrine = side == 0 ? bout.attackerShrine : bout.defenderShrine;
    panel.SetText("SanLabel", Format(GetTextInfo(kShrine), tables.GetShrineGain(shrine) / kShrinePercent));
    panel.SetText("StateLabel", Format(GetTextInfo(kTired), tables.GetJuDianDeBuff(lineup.debuffLevel)));
    panel.SetText("CorpsNameLabel", bout.guildNames[side].str());
    panel.SetText("TeamNumLabel", Format(GetTextInfo(kTeam), Format("%d", static_cast<int>(bout.hudValues[side]))));
    // hudValues holds the two team numbers first and then the two flag ids: side 1 reads its team
    // from [1] and its flag from [3].
    if (const ConsortiaBronInfo* born =
            GetMainPlayer()->GetConsortiaBronInfoByFlagId(static_cast<int>(bout.hudValues[2 + side])))
        panel.SetImage("CorpsIcon", born->flagImage);
}

// Stores the new state before doing its entry work, so calls made from that work, such as
// _enterHeroes, already see it.
void JuDianBattleFrame::ChangeStatus(E_JuDianBattleStatus status) {
    if (status == m_status) return;
    m_status = status;
    const Controls time = ui().In(kTime);
    switch (status) {
        case JuDianWaitNext: break;
        case JuDianHeroesEnter:
            time.SetVisible("LabelTime", false);
            time.SetVisible("LabelTime_1", false);
            m_countDown = kEnteringTime;
            _enterHeroes();
            break;
        case JuDianPrepare:
            time.SetVisible("LabelTime", true);
            m_countDown = kPrepareTime;
            _redraw();
            break;
        case JuDianBattle:
            // The extra half second keeps the last tick from falling exactly on the limit. With a
            // BattleTime of 60 the clock starts at 60.5, stands at 0.5 after 60 one-second updates
            // and reaches 0 on the next.
            m_countDown = static_cast<float>(StaticDB::Instance()->GetBest3Settings().BattleTime) + kExtraBattleTime;
            SceneBattleProcessor::Instance()->SetTerritoryStartTime(std::time(nullptr));
            _redraw();
            SceneBattleInterface::Instance()->SetDefenderBattlePower(0, 0);
            // The bout is the one the server decided: its strikes land on the field as their time comes.
            m_boutClock = 0;
            m_strikesShown = 0;
            m_striking = true;
            // Runs each frame, apart from the slower Update, so strikes land close to their
            // millisecond marks.
            schedule(&JuDianBattleFrame::_playStrikes);
            break;
        case JuDianRoundEnd:
            _stopStrikes();
            m_countDown = kRoundEndTime;
            time.SetVisible("LabelTime", true);
            _redraw();
            break;
        case JuDianOver:
            _stopStrikes();
            m_countDown = 0;
            time.SetVisible("LabelTime", false);
            if (D_Control* digits = time.Find("LabelTime_1")) {
                digits->stopAllActions();
                digits->setVisible(false);
            }
            JuDianBattleReportFrame::Instance()->Show();
            break;
    }
}

// Heroes walk in one at a time every 0.2 s; when none wait, the preparation begins.
void JuDianBattleFrame::_enterHeroes() {
    // The delayed call may arrive after the state has moved on; it then ends the chain instead of
    // bringing in more heroes.
    if (m_status != JuDianHeroesEnter) return;
    DungePlayer& dungeon = *GetDungePlayer();
    if (dungeon.GetWaitingEnterHeroCount() <= 0) {
        // Each fighter's bar starts at the life the earlier bouts left it.
        ActionPlayer* actions = ActionPlayer::GetInstance();
        for (int side = 0; side < 2; ++side)
            for (int index = 0; Hero* hero = dungeon.GetJuDianFighter(side, index); ++index) {
                if (!hero->node) continue;
                actions->InitCurHp(hero->node, hero->GetMaxHP(), side == 0);
                // Carried-over life counts only when hasState is set, and is capped at the
                // maximum. With a maximum of 1000 and 400 left, the bar is created at 1000,
                // changed by -600 and set to 400; without saved state the change is 0.
                const int life = hero->strongholdBonuses.hasState != 0
                                     ? std::min(hero->GetMaxHP(), hero->strongholdBonuses.hp)
                                     : hero->GetMaxHP();
                actions->__ModifyHp(hero->node, life - hero->GetMaxHP());
                actions->SetCurHp(hero->node, life);
            }
        if (m_status == JuDianHeroesEnter) ChangeStatus(JuDianPrepare);
        return;
    }
    dungeon.DoJuDianHeroEnter();
    // Each step schedules the next, so the check for waiting heroes also runs once more, 0.2 s
    // after the last one entered, and that run starts the preparation.
    if (D_Control* holder = ui().Find(kTime))
        holder->runAction(act::tagged(kEntryActionTag,
                                      act::sequence({act::delay(kEntryStep), act::call([this] { _enterHeroes(); })})));
}

void JuDianBattleFrame::_playStrikes(float dt) {
    if (!m_striking) return;
    m_boutClock += dt;
    const bout::Outcome& outcome = GetDungePlayer()->GetJuDianBout();
    ActionPlayer* actions = ActionPlayer::GetInstance();
    const auto now = static_cast<int>(m_boutClock * 1000);
    // One frame lands every strike that is due, so a slow frame catches up. At 1.25 s, now is
    // 1250: strikes at 900 and 1200 land, one at 1300 waits. This needs the strikes sorted by
    // time.
    while (m_strikesShown < std::ssize(outcome.strikes) &&
           outcome.strikes[static_cast<size_t>(m_strikesShown)].atMilliseconds <= now) {
        // The index advances before the nodes are checked, so a strike whose fighter has no node
        // is skipped and cannot hold up those after it.
        const bout::Strike& strike = outcome.strikes[static_cast<size_t>(m_strikesShown++)];
        INode* striker = NodeOf(strike.side, strike.from);
        INode* struck = NodeOf(1 - strike.side, strike.to);
        if (!striker || !struck) continue;
        actions->PlayStatus(striker, ActionType::Attack,
                            ActionPlayer::GetDir(striker->getPositionX(), striker->getPositionY(),
                                                 struck->getPositionX(), struck->getPositionY()),
                            false);
        actions->HurtNode(struck, strike.damage, ActionPlayer::kNoCast, HitKind::Normal);
        // Sets the bar to the life recorded in the outcome, so the display ends on that figure
        // rather than on a sum of the damage shown.
        actions->SetCurHp(struck, strike.lifeLeft);
        if (strike.lifeLeft <= 0) actions->NodeDead(struck, false);
    }
    // A bout that one side lost ends when the last strike has landed.
    if (outcome.winner != bout::kNoWinner && m_strikesShown >= std::ssize(outcome.strikes) &&
        now >= outcome.endsAtMilliseconds) {
        // Cleared before the report so it is sent once; the callback stays scheduled but returns
        // at its first line until _stopStrikes removes it.
        m_striking = false;
        GetMainPlayer()->FinishAttack(0);
    }
}

// Leaves m_strikesShown alone, so the count of the finished bout can still be read until the next
// one resets it.
void JuDianBattleFrame::_stopStrikes() {
    m_striking = false;
    unschedule(&JuDianBattleFrame::_playStrikes);
}

// Ignored outside the battle state, so a second end of the same bout, after the countdown has
// already closed it, does not restart the pause.
void JuDianBattleFrame::BattleRoundEnd() {
    if (m_status != JuDianBattle) return;
    ChangeStatus(JuDianRoundEnd);
}

// The message is not read here; the call cuts short whatever state is running and opens the
// report.
void JuDianBattleFrame::ShowBattleReport(const MSG_RESP_TERRITORY_BATTLE_INFO*) {
    ChangeStatus(JuDianOver);
}

// ---- The clock

void JuDianBattleFrame::Update(float dt) {
    const Controls time = ui().In(kTime);
    // Hides the previous big digit before the state is handled, since the waiting and over states
    // return without reaching _redraw.
    if (D_Control* digits = time.Find("LabelTime_1")) {
        digits->stopAllActions();
        digits->setVisible(false);
    }
    m_countDown = std::max(0.0f, m_countDown - dt);
    switch (m_status) {
        case JuDianWaitNext:
            if (m_countDown <= 0) {
                // Asks again every 5 seconds while the frame is shown. This state is left when a
                // new bout or the report arrives, not by the clock.
                if (IsShow()) GetMainPlayer()->ViewJudian(kLastBout, 0);
                m_countDown = kWaitNextTime;
            }
            return;
        case JuDianPrepare:
            if (m_countDown <= 0) ChangeStatus(JuDianBattle);
            break;
        case JuDianBattle:
            if (m_countDown <= 0) {
                // The state changes before FinishAttack, so strikes have stopped and a
                // BattleRoundEnd arriving from here on finds the bout already closed.
                ChangeStatus(JuDianRoundEnd);
                GetMainPlayer()->FinishAttack(0);
                ui().SetEnabled(kEnd, false);
                SceneBattleProcessor::Instance()->EndBattle();
            }
            break;
        case JuDianRoundEnd:
            if (m_countDown <= FLT_EPSILON) {
                if (IsShow()) GetMainPlayer()->ViewJudian(kLastBout, 0);
                ChangeStatus(JuDianWaitNext);
                m_countDown = kWaitNextTime;
            }
            break;
        case JuDianOver: return;
        default: break;
    }
    _redraw();
}

void JuDianBattleFrame::_redraw() {
    const Controls time = ui().In(kTime);
    time.SetText("LabelTime", FormateTime(static_cast<int64_t>(m_countDown), E_FormateTimeType::Second));
    // Compared before the fraction is cut off: 3.5 shows no big digit, 2.5 shows 2 and 0.5 shows
    // 0. The 3 appears when the clock stands at exactly 3, as at the start of the pause.
    if (m_countDown > kBigDigitsFrom) return;
    D_Control* digits = time.Find("LabelTime_1");
    if (!digits) return;
    digits->stopAllActions();
    time.SetText("LabelTime_1", Format("%d", static_cast<int>(m_countDown)));
    digits->setVisible(true);
    // The animation leaves the digit enlarged and transparent, so scale and opacity are reset
    // before each run.
    digits->setScale(1);
    digits->setOpacity(255);
    digits->runAction(act::spawn({act::scaleBy(0.6f, 2), act::fadeOut(1)}));
}

// ---- Leaving

void JuDianBattleFrame::_endClick() {
    PlayClick();
    // Cancels the pending entry step, which would otherwise go on bringing in heroes after the
    // player has left.
    if (D_Control* holder = ui().Find(kTime)) holder->stopActionByTag(kEntryActionTag);
    ui().SetEnabled(kEnd, false);
    // Once the fight is over the click just shows the report again; the teardown below is for
    // leaving a fight still under way.
    if (m_status == JuDianOver) return JuDianBattleReportFrame::Instance()->Show();
    _stopStrikes();
    Close(false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetDungePlayer()->ResetAll();
    FortifiedWarMapFrame::Instance()->ShowFrame(0);
    // Leaving passes 1, where the end of a bout passes 0.
    GetMainPlayer()->FinishAttack(1);
    SceneBattleProcessor::Instance()->EndBattle();
}
