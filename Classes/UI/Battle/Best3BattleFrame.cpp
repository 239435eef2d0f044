/*
 * Runs a best-of-three fight as a state machine: heroes enter, a short preparation, the battle,
 * the round's end, then the next round or the report. _setStatus starts each state with its timer
 * and labels, and Update, called once a second, moves on when the timer runs out. Server answers
 * are stored as they come and shown as a cup flying to the winner's side; _roundEnd acts on them
 * after the wait. m_fighting is the round on the field, m_roundIndex the last one answered, and
 * the next round starts only when the two agree.
 */
#include "UI/Battle/Best3BattleFrame.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Battle/SceneBattleInterface.h"
#include "Battle/Simulation/SceneBattleProcessor.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Best3.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/Best3BattleReportFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"

namespace {

namespace act = engine::actions;

constexpr TextId kEndBattle{1504};
constexpr float kEnteringTime = 15.5f;
constexpr float kPrepareTime = 1.5f;
// The half second keeps the cut to whole seconds off the boundary: with one-second ticks a 60 s
// battle goes 60.5, 59.5 and so on, cut to 60, 59, down to 0, and ends on the next tick.
constexpr float kExtraBattleTime = 0.5f;
constexpr float kDecidedWait = 2.5f;
constexpr float kNextRoundWait = 4.5f;
constexpr float kEntryStep = 0.2f;
constexpr float kBigDigitsFrom = 3;
constexpr int kRounds = 3;
constexpr int kFirstNextRound = 2, kLastNextRound = 4;  // a round answer names the round after it, from 1
constexpr int kCupSound = 801;
constexpr int kFlightEffect = 13;
constexpr int kCupEffects[] = {36, 37};
constexpr int kLanguageWithBitmapNames = 2;
constexpr int kEntryActionTag = 3301;

constexpr const char* kTime = "CanvasCenter.CanvasTime";
constexpr const char* kEnd = "CanvasCenter.BtnEndBattle";
constexpr const char* kFlyingCup = "ImageCupIconPlay";

const char* SideOf(bool own) {
    return own ? "RightCanvs" : "LeftCanvs";
}

}  // namespace

Best3BattleFrame* Best3BattleFrame::m_pThis = nullptr;

Best3BattleFrame* Best3BattleFrame::Instance() {
    return GlobalFrame(m_pThis);
}

Best3BattleFrame::Best3BattleFrame() : PlayerInfoFrame("Best3Battle.xml") {}

void Best3BattleFrame::Show() {
    if (IsShow()) return;
    PlayerInfoFrame::Show();
}

void Best3BattleFrame::Close(bool) {
    PlayerInfoFrame::Close(false);
    _clearBattleData();
}

void Best3BattleFrame::_initUI() {
    PlayerInfoFrame::_initUI();
    const Controls view = ui();
    YieldToShade(view.OnClick(kEnd, this, &Best3BattleFrame::_endClick));
    if (g_Lang == kLanguageWithBitmapNames) {
        for (const bool own : {false, true})
            if (auto* label = view.FindOptional<D_Label>(Format("%s.NameLabel", SideOf(own)))) label->SetBmpFont("font_1.fnt");
    }
    // Centred, because _playNobilityEffect scales the cup while moving it and its middle has to
    // land on the target's middle.
    if (D_Control* cup = view.Find(kFlyingCup)) cup->setAnchorPoint({0.5f, 0.5f});
}

void Best3BattleFrame::_setText() {
    PlayerInfoFrame::_setText();
    ui().SetTextId(Format("%s.Label", kEnd), kEndBattle);
}

void Best3BattleFrame::_initData() {
    PlayerInfoFrame::_initData();
    // Lets the first _setStatus through: if the HUD was closed while heroes were entering,
    // m_status still says Entering and the equality check would drop the new start.
    m_statusSet = false;
    ui().SetEnabled(kEnd, true);
    _clearBattleData();
    const int64_t opponent = GetDungePlayer()->GetOpponetId();
    const MSG_RESP_BEST3_INFO& info = GetMainPlayer()->GetBest3State().info;
    // The count is capped to the array before the span is cut. An opponent who is not in it leaves
    // the name label as it was.
    const auto offered = std::span(info.opponents).first(std::min<size_t>(info.opponentCount, std::size(info.opponents)));
    if (const auto found = std::ranges::find(offered, opponent, UserIdOf); found != offered.end())
        ui().SetText("LeftCanvs.NameLabel", found->name.str());
    ui().SetText("RightCanvs.NameLabel", GetMainPlayer()->GetName());
    _setStatus(E_Best3BattleStatus::Entering);
}

void Best3BattleFrame::_clearBattleData() {
    m_roundIndex = 0;
    m_fighting = 0;
    m_roundEnded = false;
    m_roundAnswered = false;
    m_resultArrived = false;
    m_results = {};
    m_round = Stamped<MSG_RESP_BEST3_BATTLE_ROUND>();
    m_result = Stamped<MSG_RESP_BEST3_BATTLE_RESULT>();
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_flightEffect, -1));
    for (const int effect : std::exchange(m_cupEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
    const Controls view = ui();
    if (!view) return;
    for (const bool own : {false, true}) {
        for (const char* cup : {"CupImg1", "CupImg2"}) {
            const std::string path = Format("%s.%s", SideOf(own), cup);
            view.SetGray(path, true);
            if (D_Control* image = view.Find(path)) image->setScale(1);
        }
    }
    if (D_Control* flying = view.Find(kFlyingCup)) {
        // Cut off here, or the flight's last step would light a cup that has just been greyed and
        // start its effects.
        flying->stopAllActions();
        flying->setVisible(false);
    }
}

// ---- The states

void Best3BattleFrame::_setStatus(E_Best3BattleStatus status) {
    // TakeRoundEnd and the server's answer can both set RoundEnd for one round; the second change
    // does nothing, so the wait runs on from the first.
    if (m_statusSet && status == m_status) return;
    m_statusSet = true;
    m_status = status;
    const Controls view = ui();
    const Controls time = view.In(kTime);
    switch (status) {
        case E_Best3BattleStatus::Entering:
            time.SetVisible("LabelTime", false);
            time.SetVisible("LabelTime_1", false);
            m_timer = kEnteringTime;
            m_roundEnded = false;
            m_roundAnswered = false;
            // Has to be last: with no hero waiting it moves on to Prepare inside this call, and a
            // timer set afterwards would overwrite that state's own.
            _sendHeroes();
            break;
        case E_Best3BattleStatus::Prepare:
            time.SetVisible("LabelTime", true);
            m_timer = kPrepareTime;
            _showTime();
            break;
        case E_Best3BattleStatus::Battle:
            m_timer = static_cast<float>(StaticDB::Instance()->GetBest3Settings().BattleTime) + kExtraBattleTime;
            _showTime();
            SceneBattleInterface::Instance()->SetDefenderBattlePower(0, 0);
            SceneBattleInterface::Instance()->Start(GameLogic::Instance()->GetState());
            break;
        case E_Best3BattleStatus::RoundEnd:
            time.SetVisible("LabelTime", false);
            m_timer = _decided() ? kDecidedWait : kNextRoundWait;
            _showTime();
            break;
        case E_Best3BattleStatus::End:
            m_timer = 0;
            time.SetVisible("LabelTime", false);
            time.SetVisible("LabelTime_1", false);
            break;
    }
}

// One hero steps in every 0.2 s; when none wait the preparation begins.
void Best3BattleFrame::_sendHeroes() {
    if (m_status != E_Best3BattleStatus::Entering) return;
    DungePlayer& dungeon = *GetDungePlayer();
    if (dungeon.GetWaitingEnterHeroCount() <= 0) return _setStatus(E_Best3BattleStatus::Prepare);
    dungeon.DoBest3HeroEnter();
    // Tagged, so that _endClick can cancel this step alone.
    if (D_Control* holder = ui().Find(kTime))
        holder->runAction(engine::actions::tagged(kEntryActionTag, act::sequence({act::delay(kEntryStep), act::call([this] { _sendHeroes(); })})));
}

void Best3BattleFrame::Update(float dt) {
    const Controls time = ui().In(kTime);
    if (D_Control* digits = time.Find("LabelTime_1")) {
        // The last digit's fade takes a full second, so it is cut off before _showTime starts the
        // next.
        digits->stopAllActions();
        digits->setVisible(false);
    }
    m_timer = std::max(0.0f, m_timer - dt);
    switch (m_status) {
        case E_Best3BattleStatus::Prepare:
            if (m_timer <= 0) _setStatus(E_Best3BattleStatus::Battle);
            break;
        case E_Best3BattleStatus::Battle:
            if (m_timer <= 0) {
                GetMainPlayer()->FinishAttack(0);
                ui().SetEnabled(kEnd, false);
                SceneBattleProcessor::Instance()->EndBattle();
            }
            break;
        case E_Best3BattleStatus::RoundEnd:
            // Tried again on every tick once the timer is at 0, until an answer lets the fight go
            // on.
            if (m_timer <= 0) _roundEnd();
            return;
        case E_Best3BattleStatus::End: return;
        case E_Best3BattleStatus::Entering: break;
    }
    _showTime();
}

void Best3BattleFrame::_showTime() {
    const Controls time = ui().In(kTime);
    time.SetText("LabelTime", FormateTime(static_cast<int64_t>(m_timer), E_FormateTimeType::Second));
    if (m_status == E_Best3BattleStatus::Entering || m_status == E_Best3BattleStatus::RoundEnd) return;
    // The preparation shows digits from its start: 1.5 gives 1, the next tick 0.5 gives 0, and the
    // one after starts the battle.
    if (m_timer > kBigDigitsFrom) return;
    D_Control* digits = time.Find("LabelTime_1");
    if (!digits) return;
    time.SetText("LabelTime_1", Format("%d", static_cast<int>(m_timer)));
    digits->setVisible(true);
    digits->setScale(1);
    digits->setOpacity(255);
    digits->runAction(act::spawn({act::scaleBy(0.6f, 2), act::fadeOut(1)}));
}

bool Best3BattleFrame::TakeRoundEnd() {
    // Both report methods set m_roundEnded too, so after a server's answer the finish is not asked
    // for again.
    if (m_roundEnded || m_status == E_Best3BattleStatus::End) return false;
    m_roundEnded = true;
    _setStatus(E_Best3BattleStatus::RoundEnd);
    return true;
}

// ---- The rounds' outcomes

bool Best3BattleFrame::_decided() const {
    if (m_resultArrived) return true;
    const int won = static_cast<int>(std::ranges::count(std::span(m_results).first(m_roundIndex + 1), 1));
    // After two rounds, 0 or 2 wins settle the fight; results 1 and 0 give one win each and call
    // for a third round.
    if (m_roundIndex == 1) return won != 1;
    return m_roundIndex >= 2;
}

void Best3BattleFrame::ShowBattleRoundReport(const MSG_RESP_BEST3_BATTLE_ROUND* msg) {
    // A round that the fight does not have, or an answer to a round other than the one just fought, sets nothing up.
    if (!msg || !IsShow() || msg->nextRound < kFirstNextRound || msg->nextRound > kLastNextRound) return;
    if (m_status == E_Best3BattleStatus::End) return;
    // The answer names the coming round, so 2 belongs to the first round, index 0, and 4 to the
    // third, index 2.
    const int index = msg->nextRound - kFirstNextRound;
    if (index != m_fighting || m_roundAnswered || m_resultArrived) return;
    m_roundEnded = true;
    _setStatus(E_Best3BattleStatus::RoundEnd);
    m_roundIndex = index;
    m_results[index] = msg->result;
    // Copied, because _roundEnd hands it to the dungeon only after the wait.
    m_round = *msg;
    m_roundAnswered = true;
    _playNobilityEffect(index);
}

void Best3BattleFrame::ShowBattleReport(const MSG_RESP_BEST3_BATTLE_RESULT* msg) {
    if (!msg || !IsShow() || m_resultArrived) return;
    // The final result replaces all rounds, so the last one, or any whose own answer never came,
    // is filled in as well.
    for (int round = 0; round < kRounds; ++round) m_results[round] = msg->rounds[round];
    m_consumption = GetMainPlayer()->GetConsumptiveScore();
    m_scoreBefore = static_cast<uint32_t>(std::max(0, GetMainPlayer()->GetBest3State().info.score));
    m_result = *msg;
    // Set before the status change, where _decided reads it and picks the 2.5 s wait instead of
    // 4.5 s.
    m_resultArrived = true;
    // In End the player has already left the fight by the button and the report has been waiting
    // for this result.
    if (m_status == E_Best3BattleStatus::End) return _openReport();
    m_roundEnded = true;
    _setStatus(E_Best3BattleStatus::RoundEnd);
    m_roundIndex = m_fighting;
    _playNobilityEffect(m_fighting);
}

// The round's end has been shown: the result screen once the fight is decided, or the next round once its answer
// is here. Until then the HUD waits.
void Best3BattleFrame::_roundEnd() {
    if (m_resultArrived) {
        _setStatus(E_Best3BattleStatus::End);
        return _openReport();
    }
    if (!m_roundAnswered || m_roundIndex != m_fighting) return;
    // An answer repeated for the round just finished now fails the check against m_fighting.
    ++m_fighting;
    // Passed on before Entering, which at once asks the dungeon how many heroes are waiting.
    GetDungePlayer()->Server_RespBest3BattleRound(m_round);
    _setStatus(E_Best3BattleStatus::Entering);
}

void Best3BattleFrame::_openReport() {
    Best3BattleReportFrame::Instance()->Show(m_consumption, m_scoreBefore, &m_result);
}

void Best3BattleFrame::_playNobilityEffect(int round) {
    if (round < 0 || round >= kRounds) return;
    AudioManager::Instance()->PlayEffect(static_cast<SoundId>(kCupSound));
    const bool won = m_results[round] == 1;
    int cup = 0;
    // Counts the rounds so far with the same winner as this one: results 1, 0, 1 at round 2 give
    // 2, so the player's second cup is lit.
    for (int earlier = 0; earlier <= round; ++earlier) cup += (m_results[earlier] == 1) == won ? 1 : 0;
    const Controls view = ui();
    D_Control* flying = view.Find(kFlyingCup);
    D_Control* target = view.Find(Format("%s.CupImg%d", SideOf(won), std::clamp(cup, 1, 2)));
    if (!flying || !target) return;
    const engine::Size frame = view.Root()->getContentSize();
    // The cups have different parents, so the target's middle goes through world coordinates into
    // the space in which the flying cup is placed.
    const engine::Point end = flying->getParent()->convertToNodeSpace(
        target->convertToWorldSpace({target->getContentSize().width / 2, target->getContentSize().height / 2}));
    flying->stopAllActions();
    flying->setVisible(true);
    flying->setPosition(frame.width / 2, frame.height * 2 / 3);
    flying->setScale(1.5f);
    flying->setOpacity(0);
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_flightEffect, -1));
    m_flightEffect = UIEffectPlayer::GetInstance()->PlayEffect(kFlightEffect, flying);
    flying->runAction(act::sequence({
        act::fadeIn(0.5f),
        act::delay(0.5f),
        act::spawn({act::easeIn(act::moveTo(0.6f, end)), act::scaleTo(0.5f, 0.2f)}),
        act::call([this, target, flying] {
            flying->setVisible(false);
            UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_flightEffect, -1));
            Controls(target).SetGray("", false);
            target->setScale(1);
            target->setOpacity(255);
            target->runAction(act::sequence({act::scaleTo(0.2f, 1.3f), act::scaleTo(0.2f, 1)}));
            // These are gathered over the rounds and run on until _clearBattleData stops them.
            for (const int effect : kCupEffects) m_cupEffects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(effect, target));
        }),
    }));
}

void Best3BattleFrame::_endClick() {
    PlayClick();
    if (D_Control* holder = ui().Find(kTime)) holder->stopActionByTag(kEntryActionTag);
    ui().SetEnabled(kEnd, false);
    // The result is here and just its wait is left, so the button skips the wait; no finish is
    // sent.
    if (m_status == E_Best3BattleStatus::RoundEnd && m_resultArrived) {
        _setStatus(E_Best3BattleStatus::End);
        return _openReport();
    }
    GetMainPlayer()->FinishAttack(1);
    SceneBattleProcessor::Instance()->EndBattle();
    // The report is not opened here: ShowBattleReport does that when the result comes in this
    // state.
    _setStatus(E_Best3BattleStatus::End);
}
