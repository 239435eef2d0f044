/*
 * Fills and runs the menu of one stronghold on a canvas that it is given and does not create.
 * SetVisible stores the node, lets _setUp choose the items by owner, level, battle and the
 * player's job, and then lets _stack close the gaps. A click hides the menu first and then passes
 * the node to the map frame, the army frame or the player model.
 */
#include "UI/Guild/FortifiedPointMenu.h"

#include "App/Format.h"
#include "Data/Text.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Net/Messages/Guild.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"

namespace {

constexpr TextId kInfo{34335};
constexpr TextId kMove{34360};
constexpr TextId kAttack{1207};
constexpr TextId kWatch{34700};
constexpr TextId kGather{34702};
constexpr TextId kBreak{34701};
constexpr TextId kGatherHere{34689};
constexpr int kItemPriority = -6;
constexpr int kBattleState = 2;
constexpr int kMoveTag = 2, kAttackTag = 1;

constexpr const char* kItems[] = {"CanvasInfo", "CanvasMove", "CanvasView", "CanvasAssemble", "CanvasBreak"};

Player& Me() {
    return *GetMainPlayer();
}

// Decides both whether the gathering item is offered and, in _gatherClicked, whether the call may
// be made or only read.
bool CallsTheGuild() {
    const int job = Me().GetConsortiaJob();
    return job == CONSORTIA_LEADER || job == CONSORTIA_DEPUTY;
}

}  // namespace

FortifiedPointMenu::FortifiedPointMenu(D_Canvas* menuCanvas, FortifiedWarMapFrame* owner)
    : m_canvas(menuCanvas), m_owner(owner) {
    const Controls menu(m_canvas);
    // One handler serves the items and tells them apart by control name, so the names in kItems
    // must match those tested in _onMenuItemClicked.
    for (const char* item : kItems)
        if (D_Control* control = menu.OnClick(item, this, &FortifiedPointMenu::_onMenuItemClicked))
            control->SetEvtPriority(kItemPriority);
    if (m_canvas) m_canvas->setVisible(false);
}

void FortifiedPointMenu::SetTexts() {
    const Controls menu(m_canvas);
    menu.SetTextId("CanvasInfo.CanvasLab.Label", kInfo);
    menu.SetTextId("CanvasMove.CanvasLab.Label", kMove);
    menu.SetTextId("CanvasView.CanvasLab.Label", kWatch);
    menu.SetTextId("CanvasAssemble.CanvasLab.Label", kGather);
}

void FortifiedPointMenu::SetVisible(int nodeId, int level) {
    // Must come before _stack, which places the items by the visibility that is set here.
    _setUp(nodeId, level);
    _stack();
}

// The items that are shown close up from the top, so that a hidden one leaves no gap.
void FortifiedPointMenu::_stack() {
    if (!m_canvas) return;
    // The layout's places are read once, before the first move. Read later, they would be the
    // places of an earlier, shorter menu.
    if (m_places.empty())
        for (const char* item : kItems)
            if (const D_Control* control = Controls(m_canvas).Find(item)) m_places.push_back(control->getPosition());
    size_t next = 0;
    for (const char* item : kItems) {
        D_Control* control = Controls(m_canvas).Find(item);
        if (!control || !control->isVisible() || next >= m_places.size()) continue;
        // Places go by the count of shown items, not by their index: if only CanvasMove and
        // CanvasAssemble show, they take the first and second place.
        control->setPosition(m_places[next++]);
    }
}

void FortifiedPointMenu::_setUp(int nodeId, int level) {
    m_nodeId = nodeId;
    m_level = level;
    if (!m_canvas) return;
    // Ids start above 0, so the -1 of a closing call hides the canvas here.
    m_canvas->setVisible(nodeId > 0);
    const Player& me = Me();
    const HoldSimInfo* node = me.GetHoldSimInfo(nodeId);
    if (!node) return;
    const Controls menu(m_canvas);
    menu.SetVisible("CanvasInfo", level > 0);
    menu.SetVisible("CanvasAssemble", CallsTheGuild());
    menu.SetVisible("CanvasMove", me.CheckCanArrivedNode(nodeId));
    menu.SetVisible("CanvasView", node->state == kBattleState);
    menu.SetVisible("CanvasBreak", false);
    const auto mine = static_cast<uint32_t>(me.GetConsortiaId());
    // The label's tag changes together with its text, so the tag always says which of the two the
    // item now means.
    const auto readsMove = [&](TextId text, int tag) {
        menu.SetTextId("CanvasMove.CanvasLab.Label", text);
        menu.SetTag("CanvasMove.CanvasLab.Label", tag);
    };
    if (node->owner == mine) {
        readsMove(kMove, kMoveTag);
        // Only the leader gets the break item, and only on an own node whose openTime still lies
        // ahead. This branch returns, so the rules for other guilds' nodes below do not touch it.
        if (node->openTime > me.GetServerTimeLong() && me.GetConsortiaJob() == CONSORTIA_LEADER) {
            menu.SetVisible("CanvasBreak", true);
            UpdateAccetLabel(me.GetJvdianBrokenTimes());
        }
        return;
    }
    if (level == 0) {
        // Level 0 takes back the gathering item that was shown above for a leader or deputy.
        menu.SetVisible("CanvasAssemble", false);
        if (me.IsMyBornJvdianId(nodeId)) readsMove(kMove, kMoveTag);
        return;
    }
    readsMove(kAttack, kAttackTag);
}

bool FortifiedPointMenu::IsVisible() const {
    return m_canvas && m_canvas->isVisible();
}

void FortifiedPointMenu::SetPosition(engine::Point position, float scale) {
    if (!m_canvas) return;
    m_canvas->setPosition(position);
    m_canvas->setScale(scale);
}

engine::Size FortifiedPointMenu::GetContentSize() const {
    return m_canvas ? m_canvas->getContentSize() : engine::Size{};
}

void FortifiedPointMenu::UpdateAccetLabel(int breaksLeft) {
    const Controls menu(m_canvas);
    // The item stays in the menu when no breaks are left, showing the count, but it turns gray and
    // takes no touches.
    menu.SetText("CanvasBreak.CanvasLab.Label", Format(GetTextInfo(kBreak), breaksLeft));
    const bool left = breaksLeft > 0;
    menu.SetGray("CanvasBreak.ImgBkg", !left);
    menu.SetGray("CanvasBreak.ImgIcon", !left);
    if (D_Control* item = menu.Find("CanvasBreak")) item->SetTouchEnable(left);
}

void FortifiedPointMenu::_onMenuItemClicked(D_Control* item) {
    PlayClick();
    const std::string name = item ? item->GetName() : std::string();
    // Both are copied because the hiding call below overwrites the members with -1 and 0.
    const int node = m_nodeId;
    const int level = m_level;
    SetVisible(-1, 0);
    if (name == "CanvasInfo") {
        m_owner->SetFreezeTouch(true);
        FortifiedArmyStatusFrame::Instance()->ShowPointArmyStatus(node);
    } else if (name == "CanvasMove") {
        m_owner->SetFreezeTouch(true);
        FortifiedArmyStatusFrame::Instance()->ShowMyArmyStatus(node);
    } else if (name == "CanvasView") {
        Me().ViewJudian(node, level);
    } else if (name == "CanvasAssemble") {
        // _gatherClicked reads the node from the member, so it is put back for the call and
        // cleared again after it.
        m_nodeId = node;
        _gatherClicked();
        m_nodeId = -1;
    } else if (name == "CanvasBreak") {
        m_owner->_setBreadCityInfoCanvasVisible(true, node);
    }
}

// A member without the right gets the present call's text to read. A leader or deputy is first
// asked about replacing when a call already stands at some node, and otherwise gets the form, with
// a default text if this node has none.
void FortifiedPointMenu::_gatherClicked() {
    const SJvdainGatherInfo* call = Me().GetJvdainGatherInfo(static_cast<uint32_t>(m_nodeId));
    std::string text = call ? call->name : std::string();
    if (!CallsTheGuild()) return m_owner->_setAssembleInfoCanvasVisible(true, text, false, m_nodeId);
    if (Me().GetEarliestJvdainGatherJvdianId() > 0) return m_owner->_setAssembleInfoReplaceTipVisible(true, m_nodeId);
    if (text.empty()) text = GetTextInfo(kGatherHere);
    m_owner->_setAssembleInfoCanvasVisible(true, text, true, m_nodeId);
}
