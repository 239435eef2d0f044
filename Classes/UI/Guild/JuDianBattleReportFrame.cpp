/*
 * Turns the battle info held by DungePlayer into a result form. ShowFrame picks which guild's flag
 * and name to draw, settles m_won and starts the matching effect. The handle of the running effect
 * lives in m_effect, with -1 for none, and both a repeated ShowFrame and _doClose stop it through
 * that field. The exit button closes this form and the battle form, sets the game state to home,
 * resets DungePlayer and then opens the war map.
 */
#include "UI/Guild/JuDianBattleReportFrame.h"

#include <utility>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Model/DungePlayer.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Territory.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JuDianBattleFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kExit{67};
constexpr int kLostEffect = 57;
constexpr int kWonEffect = 80, kWonEffectHalvex = 83;

}  // namespace

JuDianBattleReportFrame* JuDianBattleReportFrame::m_pThis = nullptr;

JuDianBattleReportFrame* JuDianBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

JuDianBattleReportFrame::JuDianBattleReportFrame()
    : FormBase("JuDianBattleReport.xml", {.centered = true, .mutex = true}) {}

void JuDianBattleReportFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("ExitBtn", this, &JuDianBattleReportFrame::_exitClick));
}

void JuDianBattleReportFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("ExitBtn.Label", kExit);
}

void JuDianBattleReportFrame::_initData() {
    FormBase::_initData();
}

void JuDianBattleReportFrame::Show() {
    BaseFrame::Show();
    ShowFrame(0);
}

// The guild shown is the player's own when it fought, else the winner; a winner without a born place leaves the last
// report as it was.
void JuDianBattleReportFrame::ShowFrame(int kind) {
    BaseFrame::ShowFrame(kind);
    const Player& me = *GetMainPlayer();
    const MSG_RESP_TERRITORY_BATTLE_INFO& fight = GetDungePlayer()->GetJuDianBattleInfo();
    const uint32_t winner = fight.hudValue;
    if (me.GetConsortiaBronInfo(winner)) {
        const auto own = static_cast<uint32_t>(me.GetConsortiaId());
        // Slots 2 and 3 of hudValues hold the flag ids of the two sides, and guildNames[0] and [1]
        // their names in the same order, so a flag and a name must be taken from matching slots.
        const ConsortiaBronInfo* right = me.GetConsortiaBronInfoByFlagId(static_cast<int>(fight.hudValues[2]));
        const ConsortiaBronInfo* left = me.GetConsortiaBronInfoByFlagId(static_cast<int>(fight.hudValues[3]));
        std::string name, flag;
        if (right && own == right->guildId) {
            m_won = own == winner;
            name = fight.guildNames[0].str();
            flag = right->flagImage;
        } else if (left && own == left->guildId) {
            m_won = own == winner;
            name = fight.guildNames[1].str();
            flag = left->flagImage;
        } else {
            // The player's guild took no part, so the form shows the winner and plays the winning
            // effect; a right side that is unknown or lost leaves the name in slot 1.
            m_won = true;
            const bool rightWon = right && right->guildId == winner;
            name = fight.guildNames[rightWon ? 0 : 1].str();
            flag = rightWon ? right->flagImage : left ? left->flagImage : std::string();
        }
        ui().SetImage("CorpsCanvas.Icon", flag);
        ui().SetText("CorpsCanvas.Name", name);
    }
    // Swapping in -1 while stopping the old effect keeps a second ShowFrame from leaving two
    // effects running. When the block above was skipped, m_won still holds its earlier value, true
    // at first, and that picks the effect.
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_effect, -1));
    const int effect = m_won ? (IsHalvexVersion() ? kWonEffectHalvex : kWonEffect) : kLostEffect;
    m_effect = UIEffectPlayer::GetInstance()->PlayEffect(effect, ui().Find("WinEffectCanvas"));
}

void JuDianBattleReportFrame::_exitClick() {
    PlayClick();
    Close(false);
    CloseIfPresent(JuDianBattleFrame::m_pThis, false);
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetDungePlayer()->ResetAll();
    FortifiedWarMapFrame::Instance()->ShowFrame(0);
}

void JuDianBattleReportFrame::_doClose() {
    UIEffectPlayer::GetInstance()->StopEffect(std::exchange(m_effect, -1));
    FormBase::_doClose();
}
