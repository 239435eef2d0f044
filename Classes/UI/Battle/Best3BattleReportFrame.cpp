/*
 * Shows the result of a finished best-of-three fight and leads back out of it. Show takes the two
 * scores from before the fight plus the result, and from these fills the gains, the progress to
 * the next level with a possible level-up panel, and the round pictures, whose count of wins picks
 * the music and the outcome effect. Effect handles are kept in two lists so that closing can stop
 * whatever still plays. The exit button closes this window and the fight's HUD, resets the battle
 * and opens the racing window.
 */
#include "UI/Battle/Best3BattleReportFrame.h"

#include <algorithm>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/Records/Competition.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Net/Messages/Best3.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Battle/Best3BattleFrame.h"
#include "UI/Battle/Best3RacingFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

namespace act = engine::actions;

constexpr TextId kExit{67};
constexpr TextId kNextLevel{34478};
constexpr TextId kTopLevel{34479};
constexpr float kPlusGap = 10, kDeltaGap = 4;
constexpr float kSwellDelay = 0.5f;
constexpr int kLevelEffect = 13;
constexpr int kLostEffect = 57;
constexpr int kWonEffect = 80, kWonEffectHalvex = 83;
constexpr int kWonMusic = 801, kLostMusic = 802;
constexpr int kLanguageArabic = 15, kLanguageTurkish = 12, kLanguageEnglish = 2;
constexpr const char* kRewards = "RewardCanvas";

const char* RoundPicture(bool won) {
    switch (g_Lang) {
        case kLanguageArabic: return won ? "ui/res/best3/win_arb.png" : "ui/res/best3/lost_arb.png";
        case kLanguageTurkish: return won ? "ui/res/best3/win_tr.png" : "ui/res/best3/lost_tr.png";
        case kLanguageEnglish: return won ? "ui/res/best3/win_en.png" : "ui/res/best3/lost_en.png";
        default: return won ? "ui/res/best3/win.png" : "ui/res/best3/lost.png";
    }
}

void Swell(D_Control* control) {
    if (!control) return;
    // Starts from full size, so a control caught halfway through an earlier swell does not begin
    // at an odd scale.
    control->setScale(1);
    control->runAction(act::sequence({act::scaleTo(0.1f, 1.06f), act::scaleTo(0.1f, 1)}));
}

}  // namespace

Best3BattleReportFrame* Best3BattleReportFrame::m_pThis = nullptr;

Best3BattleReportFrame* Best3BattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

Best3BattleReportFrame::Best3BattleReportFrame()
    : FormBase("Best3BattleReport.xml", {.centered = true, .mutex = true}) {}

void Best3BattleReportFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    OverShade(view.OnClick("ExitBtn", this, &Best3BattleReportFrame::_exitClick));
    // The layout's places are noted here, because _updateRoundImg moves the pictures and has to
    // start from the same places each time.
    for (int round = 0; round < 3; ++round)
        if (D_Control* image = view.Find(Format("ResultRound.ImgRes%d", round + 1)))
            m_roundX[round] = image->getPositionX();
}

void Best3BattleReportFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("ExitBtn.Label", kExit);
}

void Best3BattleReportFrame::Show(unsigned int consumption, unsigned int scoreBefore,
                                  const MSG_RESP_BEST3_BATTLE_RESULT* msg) {
    if (!msg) return;
    m_animateShow = false;
    FormBase::Show();
    ui().SetVisible("LevelUp", false);
    _updateRewards(consumption, scoreBefore, *msg);
    _updateScoreLevel(scoreBefore, msg->scoreGained);
    _updateRoundImg(*msg);
}

void Best3BattleReportFrame::_updateRewards(unsigned int consumption, unsigned int scoreBefore,
                                            const MSG_RESP_BEST3_BATTLE_RESULT& msg) {
    const Controls view = ui();
    const float scale = D_UI::Instance()->GetScale();
    const struct {
        const char* canvas;
        int64_t value;
        int64_t gain;
    } gains[] = {{"CanvasReward_0", consumption, msg.consumptionScoreGained},
                 {"CanvasReward_1", scoreBefore, msg.scoreGained}};
    // The first gain swells after 0.5 s and the second after 1 s, one after the other.
    float delay = kSwellDelay;
    for (const auto& gain : gains) {
        const Controls canvas = view.In(Format("%s.%s", kRewards, gain.canvas));
        canvas.SetCount("LabelNum", gain.value);
        canvas.SetText("LabelPlus", "+");
        canvas.SetText("LabelDelta", Format("%d", Grouped{static_cast<int>(gain.gain)}));
        auto* number = canvas.Find<D_Label>("LabelNum");
        auto* plus = canvas.Find<D_Label>("LabelPlus");
        auto* delta = canvas.Find<D_Label>("LabelDelta");
        if (!number || !plus || !delta) continue;
        const float numberWidth = number->getFontContentSize().width;
        const float plusWidth = plus->getFontContentSize().width;
        // Left to right, each label follows the drawn text of the one before: at a scale of 1, a
        // number at 100 that is 60 wide puts the plus at 170, and a plus 12 wide puts the gain at
        // 186.
        if (!IsArial()) {
            plus->setPositionX(number->getPositionX() + numberWidth + kPlusGap * scale);
            delta->setPositionX(plus->getPositionX() + plusWidth + kDeltaGap * scale);
        } else {
            // Mirrored: the text stands at the right end of its box, so the row is built
            // leftwards. At a scale of 1, a number box at 100, 200 wide with 60 of text, starts
            // its text at 240; a plus box 20 wide then goes to 210.
            const float numberStart = number->getPositionX() + number->getContentSize().width - numberWidth;
            plus->setPositionX(numberStart - kPlusGap * scale - plus->getContentSize().width);
            delta->setPositionX(plus->getPositionX() + plus->getContentSize().width - plusWidth - kDeltaGap * scale -
                                delta->getContentSize().width);
        }
        delta->runAction(act::sequence({act::delay(delay), act::call([delta] { Swell(delta); })}));
        delay += kSwellDelay;
    }
}

void Best3BattleReportFrame::_updateScoreLevel(unsigned int scoreBefore, int gained) {
    StaticDB& tables = *StaticDB::Instance();
    const uint8_t oldLevel = tables.GetBest3Level(scoreBefore);
    // Summed in 64 bits and held at 0: a score of 10 with a loss of 30 gives 0, where unsigned
    // arithmetic would wrap to a huge score.
    const uint8_t newLevel =
        tables.GetBest3Level(static_cast<uint32_t>(std::max<int64_t>(0, int64_t{scoreBefore} + gained)));
    const T_Best3_Level* record = tables.GetBest3LvlInfo(newLevel);
    const Controls rewards = ui().In(kRewards);
    // A missing record or a maximum of 0 is taken as the top level, with no score to reach.
    if (record && record->MaxScore != 0) {
        rewards.SetTextId("LabelTip", kNextLevel);
        rewards.SetText("LabelScore", Format("%d", Grouped{record->MaxScore}));
    } else {
        rewards.SetTextId("LabelTip", kTopLevel);
        rewards.SetText("LabelScore", "");
    }
    auto* tip = rewards.Find<D_Label>("LabelTip");
    auto* score = rewards.Find<D_Label>("LabelScore");
    if (tip && score) {
        const float tipWidth = tip->getFontContentSize().width;
        score->setPositionX(IsArial() ? tip->getPositionX() + tip->getContentSize().width - tipWidth -
                                            score->getContentSize().width
                                      : tip->getPositionX() + tipWidth);
    }
    // A rise of one level opens the panel; an unchanged or lower level leaves it hidden. The sum
    // is an int, so level 255 does not wrap round to 0.
    if (newLevel != oldLevel + 1) return;
    const Controls levelUp = ui().In("LevelUp");
    levelUp.SetVisible("", true);
    const T_Best3_Level* old = tables.GetBest3LvlInfo(oldLevel);
    levelUp.SetImage("CanvasPop.ImgLvl1", old ? old->Icon : std::string());
    levelUp.SetImage("CanvasPop.ImgLvl2", record ? record->Icon : std::string());
    for (const char* image : {"CanvasPop.ImgLvl1", "CanvasPop.ImgLvl2"})
        m_levelEffects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(kLevelEffect, levelUp.Find(image)));
    D_Control* pop = levelUp.Find("CanvasPop");
    if (!pop) return;
    pop->setScale(0.6f);
    // The panel pops up, stays 3 s, shrinks and hides itself, about 3.3 s in all. Its last step
    // empties the effect list, so _doClose does not stop the same handles again.
    pop->runAction(act::sequence(
        {act::scaleTo(0.1f, 1.06f), act::scaleTo(0.1f, 1), act::delay(3), act::scaleBy(0.1f, 0.6f), act::call([this] {
             for (const int effect : std::exchange(m_levelEffects, {}))
                 UIEffectPlayer::GetInstance()->StopEffect(effect);
             ui().SetVisible("LevelUp", false);
         })}));
}

void Best3BattleReportFrame::_updateRoundImg(const MSG_RESP_BEST3_BATTLE_RESULT& msg) {
    const Controls rounds = ui().In("ResultRound");
    D_Control* images[3] = {rounds.Find("ImgRes1"), rounds.Find("ImgRes2"), rounds.Find("ImgRes3")};
    if (!images[0] || !images[1] || !images[2]) return;
    // A third round counts as fought only if the first two went to different sides.
    const bool third = (msg.rounds[0] == 1) != (msg.rounds[1] == 1);
    if (third) {
        for (int round = 0; round < 3; ++round) images[round]->setPositionX(m_roundX[round]);
    } else {
        // Two pictures are centred on the places of three: with places 100, 200 and 300 they stand
        // at 150 and 250.
        images[0]->setPositionX((m_roundX[0] + m_roundX[1]) / 2);
        images[1]->setPositionX((m_roundX[1] + m_roundX[2]) / 2);
    }
    images[2]->setVisible(third);
    int won = 0;
    for (int round = 0; round < 3; ++round) {
        rounds.SetImage(Format("ImgRes%d", round + 1), RoundPicture(msg.rounds[round] == 1));
        won += msg.rounds[round] == 1 ? 1 : 0;
    }
    // Kept in a field, because ShowFrame plays the outcome again without the message.
    m_won = won >= 2;
    AudioManager::Instance()->PlayBackground(static_cast<SoundId>(m_won ? kWonMusic : kLostMusic));
    _playOutcome();
}

void Best3BattleReportFrame::_playOutcome() {
    // This can run more than once for one result, so the earlier effect is stopped first or two
    // would play together.
    for (const int effect : std::exchange(m_outcomeEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
    const int effect = m_won ? (IsHalvexVersion() ? kWonEffectHalvex : kWonEffect) : kLostEffect;
    m_outcomeEffects.push_back(UIEffectPlayer::GetInstance()->PlayEffect(effect, ui().Find("WinEffectCanvas")));
}

void Best3BattleReportFrame::ShowFrame(int kind) {
    FormBase::ShowFrame(kind);
    _playOutcome();
}

void Best3BattleReportFrame::_exitClick() {
    PlayClick();
    Close(false);
    // Takes the pointer itself, which is null if the HUD was never made. Closing the HUD also
    // stops the cup effects and clears the rounds.
    CloseIfPresent(Best3BattleFrame::m_pThis, false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetDungePlayer()->ResetAll();
    Best3RacingFrame::Instance()->Show();
}

void Best3BattleReportFrame::_doClose() {
    // Stopped before the base closes the window, and the lists are left empty, so a second close
    // finds nothing to stop.
    for (const int effect : std::exchange(m_outcomeEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
    for (const int effect : std::exchange(m_levelEffects, {})) UIEffectPlayer::GetInstance()->StopEffect(effect);
    if (D_Control* levelUp = ui().Find("LevelUp")) {
        levelUp->stopAllActions();
        levelUp->setVisible(false);
    }
    if (D_Control* tip = ui().Find(Format("%s.LabelTip", kRewards))) tip->stopAllActions();
    FormBase::_doClose();
}
