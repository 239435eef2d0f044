/*
 * Runs one shared dialog that presents a sand table level-up, a building's figures or upgrade, an
 * event notice or the boss's rewards. Each public Show method stores its subject and sets m_tab
 * before calling Show; _initData then reads the tab, switches the canvases and fills the chosen
 * one. The confirm button closes the dialog first and acts on the same tab afterwards, so m_tab
 * and m_field have to survive the close. The slots' x positions are read from the layout in
 * _initUI and are the base for spreading one, two or three entries evenly.
 */
#include "UI/SandTable/STAlertFrame.h"

#include <cstring>
#include <random>

#include "App/AudioManager.h"
#include "App/CmdMgr.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Item.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/SandTable/ST_EventShopFrame.h"
#include "UI/SandTable/ST_StreasureChestFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

using enum E_STAlertFrameTab;

namespace {

constexpr int kZOrder = 101;
// Five minutes, given to the player as the shop's remaining time when the shop notice is
// confirmed.
constexpr int kShopSeconds = 300;
constexpr SoundId kUpgradeSound = 159;
// Applied on top of the piece's own scale and the UI scale.
constexpr float kPreviewScale = 0.3f;
// The preview's node, beside the slot's own controls.
constexpr int kPreviewTag = 0x5A7;
// The picture for a resource plot whose ImgId2 is 0.
constexpr int kResourcePiece = 20312;
// One of these is drawn at random for a monster plot whose ImgId2 is 0.
constexpr int kMonsterPieces[] = {10229, 10239, 10329, 10339, 10419, 10439};
constexpr TextId kNotEnough{34356};
constexpr TextId kRedEssence{34357};
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};
constexpr const char* kLevelSlots[] = {"field1", "field2", "field3"};
constexpr const char* kRewardSlots[] = {"ItemCanvas", "ResCanvas1", "ResCanvas2"};

struct Currency {
    const char* image;
    TextId name;
};

// An unknown kind yields an empty image path and name id 0; _initBossReward checks for that 0 and
// shows an empty name instead of looking up a text.
Currency RewardLook(uint8_t kind) {
    switch (kind) {
        case SandTableReward::kRedEssence: return {"ui/res/redCrystal.png", 34357};
        case SandTableReward::kBlueEssence: return {"ui/res/blueCrystal.png", 34345};
        case SandTableReward::kMoney: return {"ui/res/money.png", 1643};
        case SandTableReward::kCrystal: return {"ui/res/crystal.png", 1642};
        default: return {"", 0};
    }
}

// Null when the field has no building or the building has no such level. Callers ask for the
// current level plus one and take null to mean that there is nothing to upgrade to.
const T_STL_BuildLvlInfo* LevelOf(const SandTableField& field, int level) {
    const T_STL_BuildInfo* building = field.GetBuildInfo();
    return building ? StaticDB::Instance()->GetBuildSTLLvlInfo(building->Id, static_cast<uint8_t>(level)) : nullptr;
}

}  // namespace

STAlertFrame* STAlertFrame::m_pThis = nullptr;

STAlertFrame* STAlertFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STAlertFrame::STAlertFrame() : FormBase("SandTableAlert.xml", {.centered = true, .mutex = true}) {}

void STAlertFrame::ShowSTLvlUp() {
    m_tab = LevelUp;
    Show();
}

void STAlertFrame::ShowFieldInfo(SandTableField* field) {
    // The figures come from the level record, so a field without one is refused before m_field or
    // m_tab changes.
    if (!field || !field->GetLvlInfo()) return;
    m_field = field;
    m_tab = FieldInfo;
    Show();
}

void STAlertFrame::ShowUpgradeInfo(SandTableField* field) {
    // A field at its top level is refused here, yet _initUpgrade and _submit still check for a
    // missing next level, because the field can change after this test.
    if (!field || field->IsMaxLvl() || !field->GetLvlInfo()) return;
    m_field = field;
    m_tab = Upgrade;
    Show();
}

void STAlertFrame::ShowAdvancedEventTrigger(int flags) {
    // The first matching bit wins: flags of 3 open the chest alone, and flags with none of the
    // three low bits, such as 0 or 8, open nothing.
    if (flags & 1) {
        m_tab = Chest;
    } else if (flags & 2) {
        m_tab = Shop;
    } else if (flags & 4) {
        m_tab = Boss;
    } else {
        return;
    }
    Show();
}

void STAlertFrame::ShowBossReward(const MSG_RESP_SAND_TABLE_BATTLE_RESULT* msg) {
    if (!msg) return;
    // The whole message is copied, so the reward tab does not depend on the caller's message
    // staying alive.
    std::memcpy(&m_reward, msg, sizeof(m_reward));
    m_tab = BossReward;
    Show();
}

void STAlertFrame::Reflash(SandTableField* field) {
    // Fields are compared by base id rather than by pointer, so another object for the same field
    // also counts. The other tabs, Upgrade included, are not refilled.
    if (IsShow() && m_tab == FieldInfo && field && m_field && m_field->GetBaseID() == field->GetBaseID())
        _initFieldInfo();
}

bool STAlertFrame::onBackMenuClick() {
    // While the dialog is hidden the key goes to the base class; otherwise it closes the dialog
    // and true reports it as handled.
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(true);
    return true;
}

void STAlertFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    view.OnClick("SubMitCanvas", this, &STAlertFrame::_clickEvt);
    // The positions are read here, before _initLevelUp and _initBossReward move the slots, so each
    // later arrangement starts from the designed places and not from the previous arrangement. A
    // slot missing from the layout keeps 0.
    for (int slot = 0; slot < 3; ++slot) {
        if (D_Control* field = view.In("STLvlUpCanvas").Find(kLevelSlots[slot]))
            m_levelSlots[slot] = field->getPositionX();
        if (D_Control* reward = view.In("BossRSCanvas").Find(kRewardSlots[slot]))
            m_rewardSlots[slot] = reward->getPositionX();
    }
    SetZOrder(kZOrder);
}

void STAlertFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.In("STLvlUpCanvas").SetTextId("tipLabel", 34359);
    view.In("InfoCanvs").SetTextId("LvlLabel", 34071);
    view.In("InfoCanvs").SetTextId("OutputLabel", 1002);
    view.In("UpgradeCanvs").SetTextId("OutputCanvs.Label", 1002);
    view.In("InfoCanvs").SetTextId("StockLabel", 1003);
    view.In("UpgradeCanvs").SetTextId("StockCanvs.Label", 1003);
    view.In("SubMitCanvas").SetTextId("Label", 1);
    view.In("BossRSCanvas").SetTextId("EventTip", 34434);
}

void STAlertFrame::_initData() {
    FormBase::_initData();
    // The canvases are switched before the filling, since the fill methods can return early and
    // would otherwise leave another tab's canvas on screen.
    _changeTab();
    switch (m_tab) {
        case LevelUp: return _initLevelUp();
        case FieldInfo: return _initFieldInfo();
        case Upgrade: return _initUpgrade();
        case Shop:
        case Chest:
        case Boss: return _initEvent();
        case BossReward: return _initBossReward();
    }
}

// FieldCanvs, with the name and the preview, is shared by FieldInfo and Upgrade, while the other
// canvases follow their own tabs. The confirm button carries a plain label except on Upgrade,
// where the price and its icon take the label's place.
void STAlertFrame::_changeTab() {
    const Controls view = ui();
    view.SetVisible("STLvlUpCanvas", m_tab == LevelUp);
    view.SetVisible("FieldCanvs", m_tab == FieldInfo || m_tab == Upgrade);
    view.SetVisible("InfoCanvs", m_tab == FieldInfo);
    view.SetVisible("UpgradeCanvs", m_tab == Upgrade);
    view.SetVisible("EventCanvas", m_tab == Shop || m_tab == Chest || m_tab == Boss);
    view.SetVisible("BossRSCanvas", m_tab == BossReward);
    const Controls submit = view.In("SubMitCanvas");
    submit.SetVisible("Label", m_tab != Upgrade);
    submit.SetVisible("NumLabel", m_tab == Upgrade);
    submit.SetVisible("ProduceImage", m_tab == Upgrade);
}

// Chooses the second picture id that _showPreview passes to GetPuzzle: the plot's own ImgId2 if
// set, else one by type. False means the plot is unknown. A type without a picture is only logged
// and leaves `image` as the caller set it, which is 0 in _showPreview.
bool STAlertFrame::_getTempFieldImg(int plotId, int& image) const {
    const T_STL_PLOT* plot = StaticDB_ST::Instance()->GetSTLPlotInfo(plotId);
    if (!plot) return false;
    if (plot->ImgId2 != 0) {
        image = plot->ImgId2;
    } else if (plot->Type == SandTableField::kResource) {
        image = kResourcePiece;
    } else if (plot->Type == SandTableField::kMonster) {
        // Static, so the generator is seeded once and carries on between calls; opening the same
        // plot again may show a different monster.
        static std::minstd_rand dice{std::random_device{}()};
        // The distribution includes both ends, hence the size minus one: six pictures give the
        // indexes 0 to 5.
        image = kMonsterPieces[std::uniform_int_distribution<int>(0, std::size(kMonsterPieces) - 1)(dice)];
    } else {
        Log("assert: a sand-table piece of type %d has no picture", static_cast<int>(plot->Type));
    }
    return true;
}

void STAlertFrame::_showPreview(const char* slot, int plotId, int level) {
    D_Control* holder = ui().Find(slot);
    PuzzleScene* scene = SceneManager::GetInstance()->GetPuzzleScene();
    const T_STL_PLOT* plot = StaticDB_ST::Instance()->GetSTLPlotInfo(plotId);
    // Clearing needs the holder alone. The scene and the plot are tested only after the old piece
    // is gone, so a failed lookup leaves an empty slot and not the previous plot's picture.
    if (!holder) return;
    while (holder->getChildByTag(kPreviewTag)) holder->removeChildByTag(kPreviewTag);
    int image = 0;
    if (!scene || !plot || !_getTempFieldImg(plotId, image)) return;
    engine::Node* piece = scene->GetPuzzle(plot->ImgId, image, 0, level);
    // The factors multiply: a piece of scale 1 on a UI scale of 2 ends at 0.6.
    piece->setScale(piece->getScale() * kPreviewScale * D_UI::Instance()->GetScale());
    piece->setPosition(holder->Width() / 2, holder->Height() / 2);
    // The tag is what the next call searches for to remove this piece.
    holder->addChild(piece, 1, kPreviewTag);
}

void STAlertFrame::_initLevelUp() {
    const Controls view = ui().In("STLvlUpCanvas");
    const PuzzlePlayer* table = PuzzlePlayer::Existing();
    // Without a sand table the level reads 0, count stays 0 and all three slots are hidden.
    view.SetText("lvlLabel", Format(GetTextInfo(195), table ? table->GetLevel() : 0));
    int count = 0;
    if (table) {
        for (const auto& [id, plot] : table->GetNewPlots()) {
            // Plots past the third get no preview but are still counted, so four or more use the
            // same arrangement as three.
            if (count < 3) _showPreview((std::string("STLvlUpCanvas.") + kLevelSlots[count]).c_str(), id, 1);
            ++count;
        }
    }
    for (int slot = 0; slot < 3; ++slot) {
        view.SetVisible(kLevelSlots[slot], slot < count);
        D_Control* field = view.Find(kLevelSlots[slot]);
        if (!field) continue;
        // One plot moves to the middle slot. Two plots sit halfway between neighbouring slots:
        // with slots at 0, 100 and 200 they go to 50 and 150. In the other cases the recorded
        // position is written back, which undoes an earlier arrangement.
        float x = m_levelSlots[slot];
        if (count == 1 && slot == 0) x = m_levelSlots[1];
        if (count == 2)
            x = slot == 0 ? (m_levelSlots[0] + m_levelSlots[1]) / 2 : (m_levelSlots[1] + m_levelSlots[2]) / 2;
        field->setPositionX(x);
    }
    SetTitle("");
}

void STAlertFrame::_initFieldInfo() {
    if (!m_field || !m_field->GetBuildInfo()) return;
    const T_STL_BuildInfo& building = *m_field->GetBuildInfo();
    const Controls field = ui().In("FieldCanvs");
    field.SetTextId("ProName", building.NameId);
    // Name and picture need only the building and the plot, so they are set before the level
    // record is checked.
    if (m_field->GetPlot()) _showPreview("FieldCanvs.Field", m_field->GetPlot()->Id, m_field->GetLvl());
    const T_STL_BuildLvlInfo* level = m_field->GetLvlInfo();
    if (!level) return;
    const Controls info = ui().In("InfoCanvs");
    if (IsArial()) {
        const std::pair<const char*, const char*> pairs[] = {
            {"LvlNum", "LvlLabel"}, {"OutputNum", "OutputLabel"}, {"StockNum", "StockLabel"}};
        for (const auto& [value, title] : pairs) {
            auto* number = info.Find<D_Label>(value);
            auto* label = info.Find<D_Label>(title);
            if (!number || !label) continue;
            number->SetHorizontalAlignment(D_TextAlignmentH::Right);
            // The title's letters are taken to end at the right edge of its box. A title at x 100,
            // 80 wide with 50 of text, starts its letters at 130; at UI scale 1 a number 40 wide
            // then goes to 80, leaving a gap of 10.
            const float textStart = label->getPositionX() + label->Width() - label->getFontContentSize().width;
            number->setPositionX(textStart - 10 * D_UI::Instance()->GetScale() - number->Width());
        }
    }
    info.SetText("LvlNum", Format("%u", static_cast<unsigned>(m_field->GetLvl())));
    info.SetText("OutputNum", Format("%u", static_cast<unsigned>(level->Resource_Productivity)));
    // Amount in store over the level's capacity.
    info.SetText("StockNum", Format("%d/%u", static_cast<int>(m_field->GetStorage()),
                                    static_cast<unsigned>(level->Resources_Stored)));
    info.SetTextId("TipLabel", building.TextId);
    SetTitle(Format("%sLV%d", GetTextInfo(building.NameId), m_field->GetLvl()));
}

void STAlertFrame::_initUpgrade() {
    if (!m_field || !m_field->GetBuildInfo()) return;
    const T_STL_BuildInfo& building = *m_field->GetBuildInfo();
    const int level = m_field->GetLvl();
    const T_STL_BuildLvlInfo* current = LevelOf(*m_field, level);
    // A null `next` means there is no higher level. It then decides the price, the new figures,
    // the arrows and the title: level 3 reads LV3-LV4 with a next level and LV3 without.
    const T_STL_BuildLvlInfo* next = LevelOf(*m_field, level + 1);
    const Controls view = ui().In("UpgradeCanvs");
    view.SetText("StarCanvs.CurNum", Format("%d", level));
    if (current) {
        view.SetText("StarCanvs.NewNum", Format("%d", level + 1));
        view.SetText("OutputCanvs.CurNum", Format("%d", Grouped{current->Resource_Productivity}));
        view.SetText("StockCanvs.CurNum", Format("%d", Grouped{current->Resources_Stored}));
    }
    if (next) {
        view.SetText("OutputCanvs.NewNum", Format("%d", Grouped{next->Resource_Productivity}));
        view.SetText("StockCanvs.NewNum", Format("%d", Grouped{next->Resources_Stored}));
        const Controls submit = ui().In("SubMitCanvas");
        // The price is taken from the record of the level being reached, not the current one, and
        // _submit tests the same figure again.
        submit.SetText("NumLabel", Format("%u", static_cast<unsigned>(next->UpGold)));
        // With a price of 500, holding 499 turns the number red and holding 500 keeps it white.
        submit.SetColor("NumLabel",
                        GetMainPlayer()->GetRedEssence() < static_cast<uint32_t>(next->UpGold) ? kRed : kWhite);
    }
    if (m_field->GetPlot()) _showPreview("FieldCanvs.Field", m_field->GetPlot()->Id, level);
    ui().In("FieldCanvs").SetText("ProName", Format("%s", GetTextInfo(building.NameId)));
    // StarCanvs.NewNum is written whenever the current level has a record, so it too must be
    // hidden when no next level exists.
    for (const char* part : {"StarCanvs.NewImg", "StarCanvs.ArrowImg", "OutputCanvs.ArrowImg", "StockCanvs.ArrowImg",
                             "StarCanvs.NewNum", "OutputCanvs.NewNum", "StockCanvs.NewNum"})
        view.SetVisible(part, next != nullptr);
    SetTitle(next ? Format("%sLV%d-LV%d", GetTextInfo(building.NameId), level, level + 1)
                  : Format("%sLV%d", GetTextInfo(building.NameId), level));
}

void STAlertFrame::_initEvent() {
    SetTitle(TextId{68});
    const Controls view = ui().In("EventCanvas");
    switch (m_tab) {
        case Shop:
            view.SetImage("EventImg", "ui/res/main/build.png");
            view.SetTextId("EventTip", 34428);
            break;
        case Chest:
            view.SetImage("EventImg", "ui/res/defensivebattle/chest.png");
            view.SetTextId("EventTip", 34427);
            break;
        // Only Boss arrives here, because _initData calls this method for Shop, Chest and Boss
        // alone.
        default:
            view.SetImage("EventImg", "ui/res/smain/boss_tip.png");
            view.SetTextId("EventTip", 34429);
            break;
    }
}

void STAlertFrame::_initBossReward() {
    const Controls view = ui().In("BossRSCanvas");
    // Collects the visible entries from left to right, so the placement below depends on how many
    // there are and not on which ones.
    std::vector<D_Control*> shown;
    const Controls item = view.In("ItemCanvas");
    const bool hasItem = m_reward.itemId != 0;
    view.SetVisible("ItemCanvas", hasItem);
    if (hasItem) {
        if (auto* cell = item.Find<D_ItemCanvas>("item")) cell->SetItem(m_reward.itemId, 7);
        item.SetText("itemNum", Format("X%d", static_cast<int>(m_reward.itemCount)));
        const T_ItemInfo* info = CItemMgr::GetItemDBInfo(m_reward.itemId);
        // An item without a database record still shows its cell and count, with an empty name.
        item.SetText("Name", info ? GetTextInfo(info->NameId) : std::string());
        shown.push_back(item.Root());
    }
    for (int slot = 0; slot < 2; ++slot) {
        const char* name = kRewardSlots[slot + 1];
        // A rewardCount of 1 shows the first resource only, since 1 >= 1 holds and 1 >= 2 does
        // not. However large the count, the loop reads just two entries.
        const bool present = m_reward.rewardCount >= slot + 1;
        view.SetVisible(name, present);
        if (!present) continue;
        const SandTableReward& reward = m_reward.rewards[slot];
        const Currency look = RewardLook(reward.kind);
        const Controls canvas = view.In(name);
        canvas.SetImage("res", look.image);
        canvas.SetText("Name", look.name ? GetTextInfo(look.name) : std::string());
        canvas.SetText("resNum", Format("%d", Grouped{static_cast<int>(reward.amount)}));
        shown.push_back(canvas.Root());
    }
    // A single entry takes the middle slot. Two entries move a third of the way from the outer
    // slots towards the middle: slots at 0, 90 and 180 put them at 30 and 150.
    const float* x = m_rewardSlots;
    if (shown.size() == 1) shown[0]->setPositionX(x[1]);
    if (shown.size() == 2) {
        shown[0]->setPositionX(x[0] * 2 / 3 + x[1] / 3);
        shown[1]->setPositionX(x[1] / 3 + x[2] * 2 / 3);
    }
    // Three entries are put back on their recorded places, because an earlier reward with fewer
    // entries may have moved them.
    if (shown.size() == 3)
        for (size_t slot = 0; slot < 3; ++slot) shown[slot]->setPositionX(x[slot]);
    SetTitle(TextId{44212});
}

// For the level-up tab, PlayUpgradeSTL is called once the base class has done its closing.
// Existing() may give null, and then nothing is played.
void STAlertFrame::_doClose() {
    FormBase::_doClose();
    if (m_tab == LevelUp)
        if (PuzzlePlayer* table = PuzzlePlayer::Existing()) table->PlayUpgradeSTL();
}

void STAlertFrame::_closeClickEvt(D_Control* sender) {
    PlayClick();
    Close(false);
    // Dismissing the boss notice is an answer as well: listeners receive false here and true when
    // _submit confirms it.
    if (m_tab == Boss) NC::Notify(NC::Cmd::SandTableBossOpened, false);
    (void)sender;
}

void STAlertFrame::_clickEvt(D_Control*) {
    PlayClick();
    // The dialog closes before _submit, which may open another frame or show a toast.
    Close(false);
    _submit();
}

// Carries out the confirmed tab's action. LevelUp, FieldInfo and BossReward only inform, so for
// them the button does no more than close the dialog.
void STAlertFrame::_submit() {
    switch (m_tab) {
        case Upgrade: {
            if (!m_field || !m_field->GetBuildInfo()) return;
            // The next level is looked up again instead of being kept from _initUpgrade, since the
            // field may have changed while the dialog was open.
            const T_STL_BuildLvlInfo* next = LevelOf(*m_field, m_field->GetLvl() + 1);
            if (!next) return;
            // Essence equal to the price is enough. The dialog is already closed by now, so a
            // shortage is told by a toast and no request is sent.
            if (GetMainPlayer()->GetRedEssence() < static_cast<uint32_t>(next->UpGold))
                return Toast(kNotEnough, GetTextInfo(kRedEssence));
            // This method changes neither the level nor the essence itself; it only asks for the
            // upgrade by the field's base id.
            RequestUpgradeSandTableBuilding(m_field->GetBaseID());
            AudioManager::Instance()->PlayEffect(kUpgradeSound);
            return;
        }
        case Shop:
            // Set before the shop frame opens, so the time is in place when that frame appears.
            GetMainPlayer()->SetSTShopRemainTime(kShopSeconds);
            ST_EventShopFrame::Instance()->Show();
            return;
        case Chest: ST_StreasureChestFrame::Instance()->Show(); return;
        case Boss: NC::Notify(NC::Cmd::SandTableBossOpened, true); return;
        default: return;
    }
}
