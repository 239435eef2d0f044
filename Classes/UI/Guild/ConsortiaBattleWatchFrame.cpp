/*
 * Turns the raid's HUD into one for a guild battle by replacing the loot with a single figure, the
 * score at stake. _initRightTop takes the stake from the player's guild-battle data; SetDamageStar
 * lowers the target when more stars are won, and a repeating action on the label walks the shown
 * figure down to it. m_scoreStep tells whether that count runs, and _stopScore ends it from
 * wherever the fight is reset or finished. The server's result closes this frame and is passed on
 * to the report frame.
 */
#include "UI/Guild/ConsortiaBattleWatchFrame.h"

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/ScreenUtil.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/GuildBattle.h"
#include "UI/Guild/ConsortiaBattleReportFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

using namespace engine::actions;

namespace {

constexpr TextId kScoreAtStake{34604};
constexpr float kScoreTickSeconds = 0.02f;
constexpr int kScoreSteps = 50;
constexpr int kScoreCountTag = 0x4C03;
constexpr const char* kScore = "CanvasRightTop.ScoreCanvas.LabelNum";
// The loot of a raid, which a guild-battle fight does not take.
constexpr const char* kLootRows[] = {"MoneyCanvas", "CrystalCanvas", "HonorCanvas", "DefeatHonorCanvas"};

// What the stake comes down to as stars are won: half at the first, 70 % at the second, all at the third.
int LeftAfterStars(int stake, int stars) {
    if (stars >= 3) return 0;
    // The share taken is cut to a whole number, not the rest: of 25, two stars take 17 and leave
    // 8, one star takes 12 and leaves 13.
    if (stars == 2) return stake - static_cast<int>(stake * 0.7);
    if (stars == 1) return stake - static_cast<int>(stake * 0.5);
    return stake;
}

}  // namespace

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::m_pThis = nullptr;

ConsortiaBattleWatchFrame* ConsortiaBattleWatchFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ConsortiaBattleWatchFrame::ConsortiaBattleWatchFrame() : BattleFrame("ConsortiaBattleWatch.xml") {}

void ConsortiaBattleWatchFrame::Show() {
    if (IsShow()) return;
    BattleFrame::Show();
}

void ConsortiaBattleWatchFrame::_initUI() {
    BattleFrame::_initUI();
    setLabelBoarder(ui().Find<D_Label>(kScore));
}

void ConsortiaBattleWatchFrame::_setText() {
    BattleFrame::_setText();
    ui().SetTextId("CanvasRightTop.LabelLoot", kScoreAtStake);
}

void ConsortiaBattleWatchFrame::_initData() {
    _stopScore();
    // Left at the last fight's count, it would hold back the first stars of the new one.
    m_starsShown = 0;
    BattleFrame::_initData();
    // A guild battle lays no spells, takes no loot and has no other opponent to look for.
    const Controls view = ui();
    // Hidden after the base set-up, so that nothing it shows of these stays.
    for (const char* part : {"CanvasMagic", "CanvasNext", "BtnSpeed", "CanvasCenter.BtnFastAttack", "CanvasBosses",
                             "CanvasFortified", "CanvasFortifiedTip"})
        view.SetVisible(part, false);
}

void ConsortiaBattleWatchFrame::_initRightTop() {
    const Controls panel = ui().In("CanvasRightTop");
    panel.SetVisible("", true);
    panel.SetText("LabelName", _defender() ? _defender()->GetName() : std::string());
    panel.SetTextId("LabelLoot", kScoreAtStake);
    for (const char* row : kLootRows) panel.SetVisible(row, false);
    panel.SetVisible("ScoreCanvas", true);
    // An old count must end before the figures are set, or it would go on stepping the new stake.
    _stopScore();
    m_stake = static_cast<int>(GetMainPlayer()->GetConsortiaBattle().watchValue);
    m_shownScore = m_targetScore = m_stake;
    panel.SetCount("ScoreCanvas.LabelNum", m_stake);
}

int ConsortiaBattleWatchFrame::SendSoldier(int* x, int* y) {
    const int laid = BattleFrame::SendSoldier(x, y);
    if (laid == static_cast<int>(E_BattleFrame_SelecteType::Soldier)) return kLaidSoldier;
    if (laid == static_cast<int>(E_BattleFrame_SelecteType::Hero)) return kLaidHero;
    return -1;
}

// ---- The stars and the score at stake

void ConsortiaBattleWatchFrame::SetDamageStar(int percent, int stars) {
    if (!IsShow()) return;
    BattleFrame::SetDamageStar(percent, stars);
    // Only a higher star count moves the score; a repeated or lower one changes nothing.
    if (stars > m_starsShown) {
        _aimScore(LeftAfterStars(m_stake, stars));
        m_starsShown = std::clamp(stars, 0, 3);
    }
}

void ConsortiaBattleWatchFrame::_aimScore(int target) {
    m_targetScore = target;
    if (m_shownScore == target) return;
    const int difference = target - m_shownScore;
    const bool running = m_scoreStep != 0;
    // From 1000 to 500 the step is -10, which takes 50 ticks of 0.02 s, one second. From 60 to 30
    // the division gives 0, so the step becomes -1 and takes 30 ticks.
    m_scoreStep = difference / kScoreSteps != 0 ? difference / kScoreSteps : (difference > 0 ? 1 : -1);
    // A running count picks up the new step and target by itself; a second action would step it
    // twice per tick.
    if (running) return;
    if (D_Control* label = ui().Find(kScore))
        label->runAction(tagged(kScoreCountTag,
                                repeatForever(sequence({delay(kScoreTickSeconds), call([this] { _stepScore(); })}))));
}

void ConsortiaBattleWatchFrame::_stepScore() {
    if (m_scoreStep == 0) return _stopScore();
    // Held at the target, since the step rarely divides the distance evenly: from 1025 to 500 by
    // -10, the figure goes from 505 to 500, not 495.
    m_shownScore = m_scoreStep > 0 ? std::min(m_shownScore + m_scoreStep, m_targetScore)
                                   : std::max(m_shownScore + m_scoreStep, m_targetScore);
    ui().SetNumber(kScore, m_shownScore);
    if (m_shownScore == m_targetScore) _stopScore();
}

void ConsortiaBattleWatchFrame::_stopScore() {
    // Cleared before the frame is checked, so the state is reset even when there is no label to
    // stop.
    m_scoreStep = 0;
    if (!m_pFrame) return;
    if (D_Control* label = ui().FindOptional(kScore)) label->stopActionByTag(kScoreCountTag);
}

// ---- The result

void ConsortiaBattleWatchFrame::RespConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg) {
    SetStatus(E_BattleStatus::Ended);
    _stopScore();
    // Closed without animation before the report opens, so that the two screens do not overlap.
    Close(false);
    ConsortiaBattleReportFrame::Instance()->ShowConsortiaBattleResult(msg);
}
