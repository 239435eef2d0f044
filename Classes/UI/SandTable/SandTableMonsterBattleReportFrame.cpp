/*
 * Shows how a sand table battle ended and, after some defeats, sells a pass. Show first clears
 * what an earlier result left, then picks a layout by game state and outcome: a line of text for a
 * battle against a player, a defeat with or without the pass, or a victory whose rewards
 * _showRewards fills in. _playEffect records the keys of running effects so that a new result or
 * closing can stop them, and m_lastEffect marks the main one, which ShowFrame replays. The pass
 * button goes to the payment window; the others lead back to the puzzle.
 */
#include "UI/SandTable/SandTableMonsterBattleReportFrame.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/TextUtil.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB_ST.h"
#include "Model/CItemMgr.h"
#include "Model/PayInfoType.h"
#include "Model/Player.h"
#include "Net/NetMessage.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/PayAlertType.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kExit{67};
constexpr TextId kPass{34318};
constexpr TextId kFieldWon{34326};
constexpr TextId kExperience{8};
constexpr TextId kTooFewGems{44213};
constexpr int kItemEffect = 13;
constexpr int kLostEffect = 57;
constexpr int kWonEffect = 71;
constexpr int kFieldWonEffect = 80;
constexpr int kWonMusic = 801, kLostMusic = 802;
// Stands in when the table gives no positive price for the team, so the pass is never offered for
// nothing.
constexpr int kNoPassPrice = 10;
constexpr int kSlots = 4;
constexpr size_t kMostRewards = 7;
// Seven entries from the start of the rewards must end exactly where the message ends.
// _showRewards copies that many bytes, so a change in the message's layout stops the build here
// instead of reading past it.
static_assert(offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, rewards) + kMostRewards * sizeof(SandTableReward) ==
              sizeof(MSG_RESP_SAND_TABLE_BATTLE_RESULT));
constexpr int kItemCellStyle = 2;
constexpr engine::Color3 kShort{255, 0, 0};
constexpr engine::Color3 kEnough{255, 255, 255};

constexpr const char* kRewards = "RewardCanvas";
constexpr const char* kProp = "RewardCanvas.PropRewardCanvas";
constexpr const char* kResources = "RewardCanvas.ResourceRewardCanvas";
constexpr const char* kFail = "FailButtonCanvas";
constexpr const char* kEffectCanvas = "WinEffectCanvas";

const char* PictureOf(int kind) {
    switch (kind) {
        case SandTableReward::kRedEssence: return "ui/res/redCrystal.png";
        case SandTableReward::kBlueEssence: return "ui/res/blueCrystal.png";
        case SandTableReward::kMoney: return "ui/res/money.png";
        case SandTableReward::kCrystal: return "ui/res/crystal.png";
        // A kind without a picture yields an empty path; its amount still takes a place in the
        // list.
        default: return "";
    }
}

}  // namespace

SandTableMonsterBattleReportFrame* SandTableMonsterBattleReportFrame::m_pThis = nullptr;

SandTableMonsterBattleReportFrame* SandTableMonsterBattleReportFrame::Instance() {
    return GlobalFrame(m_pThis);
}

SandTableMonsterBattleReportFrame::SandTableMonsterBattleReportFrame()
    : FormBase("SandTableMonsterBattleReport.xml", {.centered = true, .mutex = true}) {}

void SandTableMonsterBattleReportFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    // All three buttons share one handler, which tells the pass button from the exits by comparing
    // pointers.
    for (const char* button : {"ExitBtn", "FailButtonCanvas.ExitBtn", "FailButtonCanvas.PassBtn"})
        OverShade(view.OnClick(button, this, &SandTableMonsterBattleReportFrame::_buttonClick));
}

void SandTableMonsterBattleReportFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId("ExitBtn.Label", kExit);
    view.SetTextId("FailButtonCanvas.ExitBtn.Label", kExit);
    view.SetTextId("FailButtonCanvas.PassBtn.Label", kPass);
}

int SandTableMonsterBattleReportFrame::_passPrice() const {
    // Depends on m_teamId, so Show has to store the team before it asks for the price.
    const int price = StaticDB_ST::Instance()->GetGodKillSTMosterCost(m_teamId);
    return price > 0 ? price : kNoPassPrice;
}

void SandTableMonsterBattleReportFrame::Show(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result) {
    FormBase::Show();
    const Controls view = ui();
    const E_Game_State state = GameLogic::Instance()->GetState();
    const bool won = result.won == 1;
    // Ends the effects of an earlier result, so that they do not play on beneath the new one.
    _stopEffects();
    if (state == E_Game_State::SandTablePlayer) {
        m_result = result.won;
        // The two texts have neighbouring ids: 34326 for a victory and 34327 for a defeat.
        view.SetTextId("CanvasContent.LabelContent", kFieldWon + (won ? 0 : 1));
        _playEffect(won ? kFieldWonEffect : kLostEffect, kEffectCanvas);
        view.SetVisible("CanvasContent", true);
        view.SetVisible("ExitBtn", true);
        view.SetVisible(kRewards, false);
        view.SetVisible(kFail, false);
        return;
    }
    // Everything optional is hidden first and each branch below reveals only what it needs, so a
    // result with two rewards does not keep the third and fourth of the one before.
    for (int slot = 0; slot < kSlots; ++slot) view.SetVisible(Format("%s.CanvasReward_%d", kResources, slot), false);
    for (const char* hidden : {kProp, "ExitBtn", kFail, "RewardCanvas.ResourceRewardCanvas.CanvasExp", "CanvasContent"})
        view.SetVisible(hidden, false);
    m_result = result.won;
    m_teamId = result.monsterTeamId;
    if (!won) {
        view.SetVisible(kRewards, false);
        // After a defeat by the boss there is only the exit; other defeats offer the pass with its
        // price, in red when the player's credit falls short.
        if (state == E_Game_State::SandTableBoss) {
            view.SetVisible("ExitBtn", true);
        } else {
            const Controls price = view.In("FailButtonCanvas.PassBtn.CostCanvas");
            price.SetText("NumLabel", Format("%d", Grouped{_passPrice()}));
            price.SetColor("NumLabel", GetMainPlayer()->GetCredit() < _passPrice() ? kShort : kEnough);
            if (price.Root()) price.Root()->setVisible(true);
            view.SetVisible(kFail, true);
        }
        _playEffect(kLostEffect, kEffectCanvas);
        AudioManager::Instance()->PlayBackground(static_cast<SoundId>(kLostMusic));
        return;
    }
    view.SetVisible("ExitBtn", true);
    _playEffect(kWonEffect, kEffectCanvas);
    AudioManager::Instance()->PlayBackground(static_cast<SoundId>(kWonMusic));
    // A victory over the boss ends without the reward panel.
    if (state == E_Game_State::SandTableBoss) return view.SetVisible(kRewards, false);
    view.SetVisible(kRewards, true);
    _showRewards(result);
}

void SandTableMonsterBattleReportFrame::_showRewards(const MSG_RESP_SAND_TABLE_BATTLE_RESULT& result) {
    const Controls view = ui();
    // An item id of 0 means that no item was won, and an id without a record is treated the same
    // way; the prop panel then stays hidden.
    if (const T_ItemInfo* item = result.itemId == 0 ? nullptr : CItemMgr::GetItemDBInfo(result.itemId)) {
        const Controls prop = view.In(kProp);
        if (auto* cell = prop.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(result.itemId, kItemCellStyle);
        prop.SetText("LabelName", Format("%s x%d", GetTextInfo(item->NameId).c_str(), result.itemCount));
        _playEffect(kItemEffect, kProp);
        view.SetVisible(kProp, true);
    }
    // The entries run to the result's end: seven fit, six when the boss's mark takes the last place.
    std::array<SandTableReward, kMostRewards> entries{};
    // Copies the entries by their byte offset from the start of the message; the assertion at the
    // top of the file keeps the copy within it.
    std::memcpy(entries.data(),
                reinterpret_cast<const uint8_t*>(&result) + offsetof(MSG_RESP_SAND_TABLE_BATTLE_RESULT, rewards),
                sizeof entries);
    const size_t most = result.kind == MSG_RESP_SAND_TABLE_BATTLE_RESULT::kBossKind
                            ? MSG_RESP_SAND_TABLE_BATTLE_RESULT::kBossRewards
                            : kMostRewards;
    // The count comes from the message and is capped, so a count of 9 reads seven entries, or
    // kBossRewards of them for the boss's kind.
    const int count = static_cast<int>(std::min<size_t>(result.rewardCount, most));
    int slot = 0;
    // Starts at -1 for no experience entry. If several come, the last one counts, and an amount of
    // zero or less shows no line.
    int experience = -1;
    for (int index = 0; index < count; ++index) {
        const SandTableReward& entry = entries[index];
        if (entry.kind == SandTableReward::kExp) {
            experience = entry.amount;
            // Experience has its own line and uses up none of the four places. The loop also runs
            // on once the places are full, so an experience entry at the end is still found.
            continue;
        }
        // A result lists what it paid: a reward of none takes no place.
        if (slot >= kSlots || entry.amount == 0) continue;
        // The place advances only for an entry that is shown, which leaves no gaps: money 500,
        // experience 30, crystal 0 and blue essence 20 fill places 0 and 1.
        const std::string path = Format("%s.CanvasReward_%d", kResources, slot++);
        const Controls canvas = view.In(path);
        canvas.SetImage("ImgBkg", PictureOf(entry.kind));
        canvas.SetText("LabelNum", Format("%d", Grouped{static_cast<int>(entry.amount)}));
        view.SetVisible(path, true);
    }
    if (experience <= 0) return;
    const Controls line = view.In("RewardCanvas.ResourceRewardCanvas.CanvasExp");
    line.SetText("LabelNum", Format("%s%d", GetTextInfo(kExperience).c_str(), experience));
    if (line.Root()) line.Root()->setVisible(true);
}

void SandTableMonsterBattleReportFrame::ShowFrame(int mode) {
    FormBase::ShowFrame(mode);
    // A defeat may be stored as 0, the same as no result yet, so a recorded main effect also
    // counts as a sign that there is something to replay.
    if (m_result != 0 || m_lastEffect) {
        UIEffectPlayer::GetInstance()->StopEffect(m_lastEffect);
        _playEffect(m_result == 1 ? kWonEffect : kLostEffect, kEffectCanvas);
    }
}

void SandTableMonsterBattleReportFrame::_playEffect(int id, const char* on) {
    D_Control* target = ui().Find(on);
    // Without its canvas the effect is not played and no key is recorded.
    if (!target) return;
    const int key = UIEffectPlayer::GetInstance()->PlayEffect(id, target);
    // Only the effect on the main canvas is remembered for replay; the item's effect is merely
    // listed to be stopped.
    if (std::string_view(on) == kEffectCanvas) m_lastEffect = key;
    m_effects.push_back(key);
}

void SandTableMonsterBattleReportFrame::_stopEffects() {
    // The list is emptied before the first effect is stopped, so no key is left to be stopped
    // again later.
    for (const int key : std::exchange(m_effects, {})) UIEffectPlayer::GetInstance()->StopEffect(key);
    m_lastEffect = 0;
}

void SandTableMonsterBattleReportFrame::_doClose() {
    // Effects are stopped while the window is still open, before the base class closes it.
    _stopEffects();
    FormBase::_doClose();
}

void SandTableMonsterBattleReportFrame::_buttonClick(D_Control* button) {
    PlayClick();
    const Controls view = ui();
    if (button == view.Find("FailButtonCanvas.PassBtn")) {
        const int price = _passPrice();
        // The credit is compared again on the click, because it may have changed since the price
        // was coloured.
        if (GetMainPlayer()->GetCredit() < price) return Toast(kTooFewGems);
        PayAlertFrame::DoPay(E_PayInfoType::Credit, price, E_PayAlertType::SandTableSnatchBattle, {}, this, true, true);
        // The report stays open behind the payment; only the exit buttons go on to close it.
        return;
    }
    // Reached by either exit button: the report closes first, then the player returns to the
    // puzzle.
    Close(false);
    GetMainPlayer()->GoToPuzzle();
}
