/*
 * Shows a resource field that players can take from one another: its holder, the time held, its
 * output and stock, and a button to attack. _doInitData rebuilds everything and keeps pointers to
 * two labels and to the field's PVP record, which Update uses to refresh the texts without
 * rebuilding the list. Those label pointers must be dropped whenever the list is emptied. The
 * button is locked with a countdown during the protection time, and afterwards works only while
 * the player's hero stands on the field.
 */
#include "UI/SandTable/STL_SrResBuildFrame.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB_ST.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/SandTable/STMainFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kTitle{34320};
constexpr TextId kAttack{34323};
constexpr TextId kOwnField{34324};
constexpr TextId kNoHero{34343};
constexpr TextId kFree{34328};
// Four hours, measured against the record's secondsHeld.
constexpr int kProtection = SandTableField::kHoldSeconds;  // 14400
constexpr float kPreviewScale = 0.5f;
// The picture's node, beside the slot's own controls.
constexpr int kPreviewTag = 0x5A7;
constexpr const char* kButton = "AttackBtn";
constexpr const char* kFont = "font_1.fnt";

// One line of the information list. The holder's name has bitmapFont false and keeps the layout's
// font; the other rows switch to kFont unless IsArial() holds.
struct Row {
    TextId type;
    std::string value;
    bool bitmapFont;
};

std::string Held(int seconds) {
    return FormateTime(seconds, E_FormateTimeType::Second);
}

}  // namespace

STL_SrResBuildFrame* STL_SrResBuildFrame::m_pThis = nullptr;

STL_SrResBuildFrame* STL_SrResBuildFrame::Instance() {
    return GlobalFrame(m_pThis);
}

STL_SrResBuildFrame::STL_SrResBuildFrame() : FormBase("STL_SrResBuild.xml", {.centered = true, .mutex = true}) {}

void STL_SrResBuildFrame::Show(SandTableField* field) {
    m_field = field;
    FormBase::Show();
}

void STL_SrResBuildFrame::Reflash(SandTableField* field) {
    // Fields are matched by id, so news of another field, or news that comes while the window is
    // hidden, changes nothing.
    if (IsShow() && field && m_field && field->GetID() == m_field->GetID()) _doInitData();
}

bool STL_SrResBuildFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(true);
    return true;
}

void STL_SrResBuildFrame::_initUI() {
    FormBase::_initUI();
    ui().OnClick(kButton, this, &STL_SrResBuildFrame::_clickEvt);
}

void STL_SrResBuildFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In("CanvasMain").SetTextId("LabelName", kTitle);
    ui().SetTextId("ContentLabel", kAttack);
}

void STL_SrResBuildFrame::_initData() {
    FormBase::_initData();
    _doInitData();
    const T_STL_BuildInfo* building = m_field ? m_field->GetBuildInfo() : nullptr;
    if (!building) return;
    // The building's own name and description replace the general texts from _setText; without a
    // building this part is skipped.
    SetTitle(building->NameId);
    ui().In("CanvasMain").SetTextId("LabelName", building->NameId);
    ui().SetTextId("ContentLabel", building->TextId);
}

void STL_SrResBuildFrame::_doInitData() {
    const Controls view = ui();
    // The labels belong to list rows that are about to be emptied, so they are cleared first and
    // Update cannot write to a row that is gone.
    m_heldLabel = m_stockLabel = nullptr;
    m_record = nullptr;
    // The emptied list, removed picture and hidden button form the blank state that remains if the
    // field or the sand table is missing below.
    view.In("InfoCanvs").FillList("InfoListBox", 0, [](Controls, int) {});
    D_Control* slot = view.In("CanvasMain").Find("BuildingImg");
    if (slot)
        while (slot->getChildByTag(kPreviewTag)) slot->removeChildByTag(kPreviewTag);
    view.SetVisible(kButton, false);
    PuzzlePlayer* table = PuzzlePlayer::Existing();
    if (!m_field || !table) return;

    const T_STL_PLOT* plot = m_field->GetPlot();
    PuzzleScene* scene = SceneManager::GetInstance()->GetPuzzleScene();
    if (slot && plot && scene) {
        engine::Node* piece = scene->GetPuzzle(plot->ImgId, plot->ImgId2, 0, 1);
        piece->setScale(piece->getScale() * kPreviewScale * D_UI::Instance()->GetScale());
        piece->setPosition(slot->Width() / 2, slot->Height() / 2);
        slot->addChild(piece, 1, kPreviewTag);
    }

    const Player* player = GetMainPlayer();
    const int64_t holder = m_field->GetHolder();
    std::string holderName;
    // The player's own name is at hand; another holder's comes from the table's owner information,
    // and the name stays empty if that has no entry.
    if (holder == player->GetUserId()) {
        holderName = player->GetName();
    } else if (const MSG_RESP_SANDTABLEOWNERINFO* owner = table->GetSandTableOwnerInfo(holder)) {
        holderName = owner->name.str();
    }
    m_record = plot ? table->GetSandTablePvpFieldById(plot->Id) : nullptr;
    // Without a record the time counts as 0, which the second row shows as the kFree text.
    const int held = m_record ? m_record->secondsHeld : 0;
    const T_STL_BuildLvlInfo* level = m_field->GetLvlInfo();
    // The order matters: further down, index 1 is picked up as the time held and index 4 as the
    // stock.
    std::vector<Row> rows = {{34321, holderName, false},
                             {34325, held == 0 ? GetTextInfo(kFree) : Held(held), true},
                             {34071, Format("%d", m_field->GetLvl()), true},
                             {1002, Format("%d", Grouped{level ? level->Resource_Productivity : 0}), true}};
    const int stored = static_cast<int>(m_field->GetStorage());
    // The owner sees the stock even when it is 0; others see the row only when something is
    // stored. Without the row there is no index 4 to pick up.
    const bool withStock = m_field->IsOwer() || stored > 0;
    if (withStock)
        rows.push_back(
            {1003, Format("%d/%u", stored, static_cast<unsigned>(level ? level->Resources_Stored : 0)), true});
    view.In("InfoCanvs").FillList("InfoListBox", rows, [&](Controls row, const Row& entry) {
        row.SetTextId("ItemTypeLabel", entry.type);
        row.SetText("ItemValueLabel", entry.value);
        if (auto* value = row.Find<D_Label>("ItemValueLabel"); value && entry.bitmapFont && !IsArial())
            value->SetBmpFont(kFont);
    });
    if (auto* list = view.In("InfoCanvs").Find<D_ListBox>("InfoListBox")) {
        if (list->Count() > 1) m_heldLabel = Controls(list->Data(1)).Find<D_Label>("ItemValueLabel");
        if (withStock && list->Count() > 4) {
            m_stockLabel = Controls(list->Data(4)).Find<D_Label>("ItemValueLabel");
            // The tag remembers the amount on display, so Update can tell whether the text has to
            // change.
            if (m_stockLabel) m_stockLabel->setTag(stored);
        }
    }

    const Controls button = view.In(kButton);
    // The cases are tested in order: own field, no record, protected, open to attack. Ownership
    // comes first, so a player's own field never shows the countdown or the attack text.
    if (m_field->IsOwer()) {
        button.SetTextId("TxtLabel", kOwnField);
        button.SetVisible("TxtLabel", true);
        button.SetVisible("TimeLabel", false);
        view.SetEnabled(kButton, false);
        button.SetGray("Img", true);
    } else if (!m_record) {
        button.SetVisible("TxtLabel", false);
        button.SetVisible("TimeLabel", false);
        view.SetEnabled(kButton, false);
        button.SetGray("Img", true);
    } else if (held >= 1 && held < kProtection) {
        // Reached for 1 to 14399 seconds held: after 14000 the countdown shows 400 seconds. Both 0
        // and 14400 or more fall through to the attackable case.
        button.SetText("TimeLabel", Held(kProtection - held));
        button.SetVisible("TimeLabel", true);
        button.SetVisible("TxtLabel", false);
        view.SetEnabled(kButton, false);
        button.SetGray("Img", true);
    } else {
        _showAttackable();
    }
    // Hidden at the start, the button reappears only once its text and state are settled.
    view.SetVisible(kButton, true);
}

void STL_SrResBuildFrame::_showAttackable() {
    const Controls button = ui().In(kButton);
    PuzzlePlayer* table = PuzzlePlayer::Existing();
    // An attack needs the hero on this very field: the hero's cell id must equal the field's base
    // id, otherwise the button stays grey and disabled.
    const bool here = table && m_field && table->GetHeroCellId() == m_field->GetBaseID();
    button.SetTextId("TxtLabel", kAttack);
    button.SetVisible("TxtLabel", true);
    button.SetVisible("TimeLabel", false);
    ui().SetEnabled(kButton, here);
    button.SetGray("Img", !here);
}

void STL_SrResBuildFrame::Update(float) {
    // The record supplies the time held, so without one nothing is refreshed, the stock included.
    if (!IsShow() || !m_record || !m_field) return;
    const int held = m_record->secondsHeld;
    // A visible TimeLabel means the countdown is running. When the time held reaches 14400,
    // _showAttackable hides the label, so this branch is not entered again until the next rebuild.
    if (const D_Control* time = ui().In(kButton).Find("TimeLabel"); time && time->IsVisibleEx()) {
        if (held >= 1 && held < kProtection) {
            ui().In(kButton).SetText("TimeLabel", Held(kProtection - held));
        } else {
            _showAttackable();
        }
    }
    if (m_heldLabel) m_heldLabel->SetText(held == 0 ? std::string() : Held(held));
    if (m_stockLabel) {
        const int stored = static_cast<int>(m_field->GetStorage());
        // The text is rewritten only when the amount differs from the tag, which is then updated
        // to match.
        if (stored != m_stockLabel->getTag()) {
            const T_STL_BuildLvlInfo* level = m_field->GetLvlInfo();
            m_stockLabel->SetText(level ? Format("%d/%u", stored, static_cast<unsigned>(level->Resources_Stored))
                                        : Format("%d", Grouped{stored}));
            m_stockLabel->setTag(stored);
        }
    }
}

void STL_SrResBuildFrame::_closeClickEvt(D_Control* sender) {
    // Cleared before the base class handles the close, so Update has no labels left to write to.
    m_heldLabel = m_stockLabel = nullptr;
    FormBase::_closeClickEvt(sender);
    // m_pThis is tested directly, so nothing is refreshed when the main frame does not exist.
    if (STMainFrame::m_pThis) STMainFrame::m_pThis->RefreshTipBtn(false);
}

void STL_SrResBuildFrame::_clickEvt(D_Control*) {
    PlayClick();
    // Team id 0 is taken as having no hero able to fight, and the player is told so before the
    // field is looked at.
    if (CHeroTeamMgr::Instance()->GetEnableHeroTeamId() == 0) return Toast(kNoHero);
    PuzzlePlayer* table = PuzzlePlayer::Existing();
    if (!m_field || !table) return;
    // The record is fetched again at the click, so the attack goes to the user it names now;
    // without a record nothing is sent.
    if (const MSG_RESP_SANDTABLEPVPFIELD_TEMP* record = table->GetSandTablePvpFieldById(m_field->GetBaseID()))
        GetMainPlayer()->AttackSandTablePlayer(record->userId);
}
