/*
 * Shows the monster team whose id is in m_teamId, the action points an attack costs, and the two
 * attack buttons. The id must be set before the frame is filled, since the team, the cost and the
 * fast-attack limit are all looked up by it. _showCosts leaves the cost in m_spCost for
 * _mayAttack, and UpdateFastAttactBtn leaves its verdict in m_fastGrey for the click handler. An
 * attack that passes its checks closes the frame and is handed to the main player.
 */
#include "UI/SandTable/SandTableMonsterFrame.h"

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Data/Records/Reward.h"
#include "Data/Records/SandTable.h"
#include "Data/StaticDB.h"
#include "Data/StaticDB_ST.h"
#include "Model/CHeroTeamMgr.h"
#include "Model/Player.h"
#include "SandTable/PuzzlePlayer.h"
#include "Scene/Maps/ShadowBase.h"
#include "Scene/Nodes/INode.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kCancel{67};
constexpr TextId kAttack{1207};
constexpr TextId kTooStrong{910};
constexpr TextId kNoQuickAttack{911};
constexpr TextId kQuickAttacks{912};
constexpr TextId kTooStrongForQuickAttack{913};
constexpr TextId kLevel{190};
constexpr TextId kNoHeroInTeam{34343};
constexpr int kCells = 9;
constexpr float kTeamScale = 1.3f;
constexpr float kFigureScale = 0.55f;
constexpr int kFigureZ = 11, kTipZ = 10;
constexpr int kQuickFightPrivilege = 2;
constexpr int kNoPassPrice = 10;
constexpr int kLevelStyle = 55;
constexpr float kLevelFontSize = 30;
constexpr engine::Color3 kLevelColour{254, 246, 182};
constexpr engine::Color3 kShort{255, 0, 0};
constexpr engine::Color3 kEnough{255, 255, 255};

constexpr const char* kAttackButton = "BtnCanvas.BtnAttack";
constexpr const char* kFastButton = "BtnCanvas.BtnFastAttack";
constexpr const char* kCancelButton = "BtnCanvas.BtnCancel";

// Cells are numbered from 0, so the nine paths run from Cell0 to Cell8 and match the indexes of
// the team list.
std::string CellPath(int cell) {
    return Format("HeroTeamCanvas.CellCanvas.Cell%d", cell);
}

// The figure that a preview cell shows: the hero standing on its shadow, with its level as its tip.
void PlaceMember(D_Control* holder, const ST_MONSTER& member) {
    INode* node = ActionPlayer::GetInstance()->GetHeroNodeByHeroBaseId(member.HeroId, false);
    if (!node) return;
    const float width = static_cast<float>(holder->Width());
    const float height = static_cast<float>(holder->Height());
    // The factors multiply the scale the node came with, so figures of different sizes keep their
    // proportions. The position is cut to whole units: a holder 75 wide puts the figure at 37, not
    // 37.5.
    node->setScale(node->getScale() * kFigureScale * D_UI::Instance()->GetScale());
    node->setPosition(static_cast<float>(static_cast<int>(width / 2)), static_cast<float>(static_cast<int>(height / 2)));
    holder->addChild(node, kFigureZ);
    node->PlayWithoutMap();
    ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, 0, 0, true);

    auto* level = engine::make<D_Label>(holder->Width(), static_cast<int>(kLevelFontSize * 1.4f));
    level->SetLabelStyle(kLevelStyle);
    level->SetBmpFont("font_1.fnt");
    level->SetFontSize(kLevelFontSize);
    level->SetColor(kLevelColour);
    level->SetText(Format(GetTextInfo(kLevel), member.Level), true);
    level->setPosition(static_cast<float>((holder->Width() - level->Width()) / 2), 0);
    level->setZOrder(kTipZ);
    node->AddTip(level);

    // The shadow is a child of the holder, not of the figure, and its z order of 10 keeps it
    // beneath the figure at 11.
    auto* shadow = engine::make<ShadowBase>();
    shadow->AddShadow(node, 0, 0);
    holder->addChild(shadow, kTipZ);
}

}  // namespace

SandTableMonsterFrame* SandTableMonsterFrame::m_pThis = nullptr;

SandTableMonsterFrame* SandTableMonsterFrame::Instance() {
    return GlobalFrame(m_pThis);
}

SandTableMonsterFrame::SandTableMonsterFrame()
    : FormBase("SandTableMonster.xml", {.centered = true, .mutex = true}) {}

void SandTableMonsterFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    view.SetVisible("HeroTeamCanvas.Bkg", false);
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one = view.In(CellPath(cell));
        one.SetVisible("TouchArea.ImgBack", false);
        one.SetVisible("TouchArea.Label", false);
        if (D_Control* area = one.Find("TouchArea")) area->SetTouchEnable(false);
    }
    if (D_Control* team = view.Find("HeroTeamCanvas")) team->setScale(kTeamScale);
    for (const char* button : {kAttackButton, kFastButton, kCancelButton})
        view.OnClick(button, this, &SandTableMonsterFrame::_btnClickEvt);
    view.SetVisible(Format("%s.TipLabel", kFastButton), false);
}

void SandTableMonsterFrame::_setText() {
    FormBase::_setText();
    const Controls view = ui();
    view.SetTextId(Format("%s.Label", kCancelButton), kCancel);
    view.SetTextId(Format("%s.Label", kAttackButton), kAttack);
    view.SetTextId(Format("%s.TipLabel", kFastButton), kTooStrong);
}

void SandTableMonsterFrame::_initData() {
    _showTeam();
    _showCosts();
    UpdateFastAttactBtn();
}

void SandTableMonsterFrame::_showTeam() {
    std::vector<ST_MONSTER> team;
    StaticDB_ST::Instance()->GetSTMonsterTeam(m_teamId, team);
    for (int cell = 0; cell < kCells; ++cell) {
        const Controls one = ui().In(CellPath(cell));
        one.SetVisible("SelectImg", false);
        D_Control* holder = one.Find("ImgHero");
        if (!holder) continue;
        // A refill would otherwise stack new figures on the old ones. Clearing comes before the
        // size test, so cells past the team's end are emptied as well.
        holder->removeAllChildren();
        if (cell < std::ssize(team)) PlaceMember(holder, team[cell]);
    }
}

void SandTableMonsterFrame::_showCosts() {
    const int cost = StaticDB_ST::Instance()->GetKillSTMosterSPCost(m_teamId);
    // A cost of 0 or less becomes 1, so an attack is never priced as free.
    m_spCost = cost > 0 ? cost : 1;
    const bool short_ = GetPuzzlePlayer()->GetSP() < m_spCost;
    for (const char* button : {kAttackButton, kFastButton}) {
        const Controls costs = ui().In(Format("%s.CostCanvas", button));
        costs.SetText("NumLabel", Format("%d", m_spCost));
        costs.SetTag("NumLabel", m_spCost);
        costs.SetColor("NumLabel", short_ ? kShort : kEnough);
    }
}

void SandTableMonsterFrame::UpdateFastAttactBtn() {
    // The call can come from outside the frame, so it does nothing while there is no layout to
    // update.
    if (!ui()) return;
    Player& player = *GetMainPlayer();
    // Without a VIP record these values stand, which leaves the button grey and the tip hidden.
    int times = 0;
    bool tip = false;
    if (const T_VipInfo* vip = StaticDB::Instance()->GetVipInfo(player.GetVipLevel())) {
        times = player.GetVipSandTimes();
        const int cost = StaticDB_ST::Instance()->GetGodKillSTMosterCost(m_teamId);
        // The tip appears when the privilege's parameter is under the monster's cost. A cost of 0
        // is read as 10, so a parameter of 9 raises the tip and 10 does not. Without a privilege
        // of this type there is no tip, and the remaining times alone decide.
        const int limit = cost > 0 ? cost : kNoPassPrice;
        const auto privilege = std::ranges::find(vip->Privileges, kQuickFightPrivilege, &T_VipPrivilege::type);
        tip = privilege != vip->Privileges.end() && privilege->param1 < limit;
    }
    const Controls button = ui().In(kFastButton);
    // Undoes the touch lock that a fast attack sets in _btnClickEvt. A grey button stays touchable
    // too, so that a click on it can be answered with a message.
    if (D_Control* root = button.Root()) root->SetTouchEnable(true);
    button.SetVisible("TipLabel", tip);
    button.SetText("Label", Format(GetTextInfo(kQuickAttacks), times));
    m_fastGrey = times <= 0 || tip;
    button.SetGray("BkImg", m_fastGrey);
}

bool SandTableMonsterFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    Close(false);
    return true;
}

bool SandTableMonsterFrame::_mayAttack() {
    // An id of 0 means that no team is enabled. The frame stays open in this case, unlike when
    // points are short.
    if (CHeroTeamMgr::Instance()->GetEnableHeroTeamId() == 0) {
        Toast(kNoHeroInTeam);
        return false;
    }
    // Points equal to the cost are enough. When they fall short, the frame closes before the
    // purchase is started.
    if (GetPuzzlePlayer()->GetSP() < m_spCost) {
        Close(false);
        GetPuzzlePlayer()->BuySp(-1);
        return false;
    }
    return true;
}

void SandTableMonsterFrame::_btnClickEvt(D_Control* button) {
    PlayClick();
    const Controls view = ui();
    if (button == view.Find(kCancelButton)) return Close(false);
    if (button == view.Find(kAttackButton)) {
        if (!_mayAttack()) return;
        const int team = CHeroTeamMgr::Instance()->GetEnableHeroTeamId();
        Close(true);
        GetMainPlayer()->AttackSandTableMonster(team);
        return;
    }
    if (button != view.Find(kFastButton)) return;
    const Controls fast = view.In(kFastButton);
    if (m_fastGrey) return Toast(kNoQuickAttack);
    if (fast.Find("TipLabel") && fast.Find("TipLabel")->isVisible()) return Toast(kTooStrongForQuickAttack);
    if (!_mayAttack()) return;
    // Locked before the request goes out, so that a second tap cannot send another;
    // UpdateFastAttactBtn unlocks it when the frame is next filled.
    button->SetTouchEnable(false);
    Close(true);
    GetMainPlayer()->FastAttackSandTableMonster();
}
