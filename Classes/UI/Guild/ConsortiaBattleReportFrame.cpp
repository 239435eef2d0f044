/*
 * Shows the result of a finished guild-battle fight, with ShowConsortiaBattleResult as the way in:
 * it opens the frame, clears what an earlier result left, then draws outcome, points and losses in
 * that order. The message supplies stars and points, the chosen player the name in the title, and
 * the main player the fallen heroes and soldiers. Running effects are kept in m_effects, slot 0
 * for the victory or defeat light and slots 1 to 3 for the stars, and are stopped before new ones
 * play. The exit button closes the frame before it changes the game state and resets the chosen
 * player.
 */
#include "UI/Guild/ConsortiaBattleReportFrame.h"

#include <map>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "Battle/Presentation/GameAIManager.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Net/Messages/GuildBattle.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"

namespace {

constexpr TextId kExit{67};
constexpr TextId kVictory{36165};
constexpr TextId kDefeat{36166};
constexpr TextId kDoesNotCount{34600};
constexpr int kWonEffect = 8, kLostEffect = 12;
constexpr int kStarEffects[] = {29, 30, 31};  // the first, second and third star
constexpr int kWonMusic = 801, kLostMusic = 802;
constexpr const char* kLosses = "CanvasLeft.ListBoxBattle";

UIEffectPlayer& Effects() {
    return *UIEffectPlayer::GetInstance();
}

}  // namespace

ConsortiaBattleReportFrame* ConsortiaBattleReportFrame::m_pThis = nullptr;

ConsortiaBattleReportFrame* ConsortiaBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

ConsortiaBattleReportFrame::ConsortiaBattleReportFrame()
    : BaseFrame("ConsortiaBattleReport.xml", {.centered = true, .mutex = true}) {}

void ConsortiaBattleReportFrame::_initUI() {
    BaseFrame::_initUI();
    OverShade(ui().OnClick("ExitBtn", this, &ConsortiaBattleReportFrame::_exitClick));
}

void ConsortiaBattleReportFrame::_setText() {
    BaseFrame::_setText();
    ui().SetTextId("ExitBtn.Label", kExit);
    ui().SetTextId("CanvasCenter.LabelOutTime", kDoesNotCount);
}

void ConsortiaBattleReportFrame::_initData() {
    _stopEffects();
    ui().SetVisible("CanvasLeft", false);
}

void ConsortiaBattleReportFrame::Close(bool) {
    // The effects play on controls of this frame, so they stop before it closes.
    _stopEffects();
    BaseFrame::Close(false);
}

// Each slot is marked kNotPlayed once handled, so a second call finds nothing to stop and no
// handle is stopped twice.
void ConsortiaBattleReportFrame::_stopEffects() {
    for (int& effect : m_effects) {
        if (effect != UIEffectPlayer::kNotPlayed) Effects().StopEffect(effect);
        effect = UIEffectPlayer::kNotPlayed;
    }
}

void ConsortiaBattleReportFrame::ShowConsortiaBattleResult(const MSG_RESP_CONSORTIA_BATTLE_RESULT& msg) {
    Show();
    const Controls view = ui();
    // Emptied up front, because the steps below can return without filling the list and would
    // leave the last fight's cells in it.
    view.FillList(kLosses, 0, [](Controls, int) {});
    view.SetVisible("CanvasLeft", false);
    _stopEffects();
    _showOutcome(msg.won);
    const Controls centre = view.In("CanvasCenter");
    // The flag decides, not the points: a counted fight worth 0 points still shows "+0".
    const bool counted = msg.scored != 0;
    centre.SetVisible("LabelTitle", counted);
    centre.SetVisible("CanvasIntegra", counted);
    centre.SetVisible("LabelOutTime", !counted);
    // An uncounted victory ends here too, so its losses are not listed.
    if (!counted) return;
    centre.SetText("CanvasIntegra.LabelNum", Format("+%d", static_cast<int>(msg.scoreGained)));
    if (msg.won > 0) _showLosses();
}

void ConsortiaBattleReportFrame::_showOutcome(int stars) {
    const Controls flag = ui().In("CanvasWinFlag");
    const bool won = stars > 0;
    flag.SetVisible("ImageWinBkg", !won);
    flag.SetVisible("CanvasPlay", won);
    // "Brannoch has fallen", "Brannoch still stands".
    const std::string outcome = GetTextInfo(won ? kVictory : kDefeat);
    const std::string name = GetChoosePlayer()->GetName();
    // Without a name the outcome stands alone, with no leading space.
    ui().SetText("CanvasCenter.LabelTitle", name.empty() ? outcome : Format("%s %s", Isolated(name), outcome));
    if (won) {
        D_Control* play = flag.Find("CanvasPlay");
        m_effects[0] = Effects().PlayEffect(kWonEffect, play);
        // Two stars fill slots 1 and 2 and leave slot 3 unplayed; a count above three is cut to
        // the three effects there are.
        for (int star = 0; star < std::min(stars, 3); ++star)
            m_effects[star + 1] = Effects().PlayEffect(kStarEffects[star], play);
    } else {
        m_effects[0] = Effects().PlayEffect(kLostEffect, flag.Find("ImageWinBkg"));
    }
    AudioManager::Instance()->PlayBackground(static_cast<SoundId>(won ? kWonMusic : kLostMusic));
}

// The fallen heroes that the player still holds, in the order they fell, then each soldier kind once, with its count.
void ConsortiaBattleReportFrame::_showLosses() {
    Player& player = *GetMainPlayer();
    std::vector<const Hero*> heroes;
    // An id that no longer resolves to a hero is skipped.
    for (const uint16_t heroId : player.GetBattleLostHeroes())
        if (const Hero* hero = player.GetHeroById(heroId)) heroes.push_back(hero);
    // Entries of one kind are merged and the kinds sorted by id: (5, 3), (2, 4), (5, 1) become
    // kind 2 with 4 and kind 5 with 4.
    std::map<int, int> soldiers;
    for (const T_BattleLostSoldierInfo& loss : player.GetBattleLostSoldiers())
        if (loss.count > 0 && StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(loss.soldierId)))
            soldiers[loss.soldierId] += loss.count;
    if (heroes.empty() && soldiers.empty()) return;
    const Controls view = ui();
    view.SetVisible("CanvasLeft", true);
    const int cells = static_cast<int>(heroes.size() + soldiers.size());
    // Moves on by one per soldier cell, so the cells must be filled in ascending order: with two
    // heroes and three kinds, cells 0 and 1 are heroes and cells 2 to 4 walk the map.
    auto soldier = soldiers.begin();
    view.FillList(kLosses, cells, [&](Controls cell, int index) {
        auto* head = cell.Find<D_HeroHeadItem>("HeroHead");
        if (!head) return;
        head->ClearItem();
        head->SetLevelCanvasVisible(true);
        if (index < static_cast<int>(heroes.size())) return head->SetHero(heroes[static_cast<size_t>(index)]);
        head->SetSoldierInfo(StaticDB::Instance()->GetSoldierInfo(static_cast<uint16_t>(soldier->first)));
        head->SetLevel(player.GetBattleSoldierLevel(soldier->first));
        head->SetNumber(soldier->second);
        ++soldier;
    });
}

void ConsortiaBattleReportFrame::_exitClick() {
    PlayClick();
    Close();
    GameLogic::Instance()->SetGameState(E_Game_State::Home);
    GameAIManager::Instance()->setCurrHome(GetMainPlayer());
    GetChoosePlayer()->ResetAll();
}
