// The guild's two guides: one from the finished guild house to the guild screen, for a player without a guild, and one
// through the own guild's pages once the player has joined one.
#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kNotInGuild = -1;
constexpr TextId kGuildHouseBuilt{37014};
constexpr TextId kGuildList{37015};
constexpr TextId kFoundAGuild{37016};

struct Page {
    E_MyConsortiaFrameTab tab;
    TextId text;
    const char* button;
    // What its card explains and leaves in sight: the page's head, empty for none, and its list.
    const char* head;
    const char* list;
};
// The own guild's pages in the order that the member's guide shows them.
constexpr Page kOwnGuildPages[] = {
    {CONSORTIA_TAB_MINE, TextId{37017}, "CanvasTab_1", "CanvsMyself.InfoCanvs", "CanvsMyself.MemberListBox"},
    {CONSORTIA_TAB_PRESENT, TextId{37018}, "CanvasTab_2", "CanvsPresent.InfoCanvs", "CanvsPresent.MemberListBox"},
    {CONSORTIA_TAB_RESEARCH, TextId{37019}, "CanvasTab_3", "", "CanvsResearch.ResearchListBox"}};

enum Steps { kText = 0, kHouseHand = 1, kGuildButtonHand = 2, kListHand = 3, kFoundingHand = 4 };

bool InGuild() {
    return GetMainPlayer()->GetConsortiaId() != kNotInGuild;
}

bool AtHome() {
    return GameLogic::Instance()->GetState() == E_Game_State::Home;
}

D_Control* OnGuildScreen(const char* path) {
    return g_pMyConsortiaFrame ? GuideTarget("GuideFrameConsortia", g_pMyConsortiaFrame->ui(), path) : nullptr;
}

}  // namespace

// ---- The guild house

GuideFrameConsortia* GuideFrameConsortia::m_pThis = nullptr;

GuideFrameConsortia* GuideFrameConsortia::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameConsortia::GuideFrameConsortia() : FeatureGuide(GuideSub_Consortia) {}

bool GuideFrameConsortia::CheckBegin() {
    if (InGuild()) {
        StepManager::Instance()->FinishGuideSub(m_guideBit);
        return false;
    }
    if (!AtHome() || _screenUp()) return false;
    m_building = GetMainPlayer()->GetBuildingByBaseId(kGuildHouse);
    if (!m_building) return false;
    m_named = _nodeOf(m_building);
    Show();
    return false;  // the data step makes the guide current
}

void GuideFrameConsortia::CheckStep() {
    // Asking to join a guild, or founding one, is what it would lead to: a member is past it.
    if (IsShow() && InGuild()) Close(true);
}

void GuideFrameConsortia::_doStep() {
    switch (m_subStep) {
        case kText: _tellOfTheBuilding(kGuildHouseBuilt); break;
        case kHouseHand:
            if (_pickedWith(m_hudControl)) return _goTo(kGuildButtonHand);
            _closeAll();
            _pointAtBuilding();
            break;
        case kGuildButtonHand:
            _closeAll();
            _select(m_building);
            _setHand(m_hudControl);
            break;
        case kListHand:
            _deselect();
            MyConsortiaFrame::Instance()->Show();
            // The card leaves the list's first guilds in sight, which it explains.
            _text(m_leftBox, kGuildList, OnGuildScreen("CanvasTab_1"), true,
                  {OnGuildScreen("CanvsRank.ConsortiaListBox")});
            break;
        case kFoundingHand:
            MyConsortiaFrame::Instance()->ChangeTab(CONSORTIA_TAB_CREATE);
            // The card leaves the whole form in sight: what founding asks, the notes under it and what it costs.
            _text(m_leftBox, kFoundAGuild, OnGuildScreen("CanvasTab_2"), true,
                  {OnGuildScreen("CanvsCreate.NameLabel"), OnGuildScreen("CanvsCreate.NameEdit"),
                   OnGuildScreen("CanvsCreate.NameLabelTip"), OnGuildScreen("CanvsCreate.MarkLabel"),
                   OnGuildScreen("CanvsCreate.CanvsChoose"), OnGuildScreen("CanvsCreate.MemoLabel"),
                   OnGuildScreen("CanvsCreate.MemoEdit"), OnGuildScreen("CanvsCreate.MemoLabelTip"),
                   OnGuildScreen("CanvsCreate.BattlePowerLabel"), OnGuildScreen("CanvsCreate.BattlePowerEdit"),
                   OnGuildScreen("CanvsCreate.CanvasOk")});
            break;
        default: return Close(true);
    }
    ++m_subStep;
}

// ---- The own guild

GuideFrameMyConsortia* GuideFrameMyConsortia::m_pThis = nullptr;

GuideFrameMyConsortia* GuideFrameMyConsortia::Instance() {
    return GlobalFrame(m_pThis);
}

GuideFrameMyConsortia::GuideFrameMyConsortia() : FeatureGuide(GuideSub_MyConsortia) {}

bool GuideFrameMyConsortia::CheckBegin() {
    if (!AtHome() || !InGuild() || !IsShown(g_pMyConsortiaFrame)) return false;
    Show();
    return IsShow();
}

void GuideFrameMyConsortia::_doStep() {
    if (m_subStep >= static_cast<int>(std::size(kOwnGuildPages)) || !g_pMyConsortiaFrame) return Close(true);
    const Page& page = kOwnGuildPages[m_subStep];
    g_pMyConsortiaFrame->ChangeTab(page.tab);
    _text(m_leftBox, page.text, OnGuildScreen(page.button), true,
          {*page.head ? OnGuildScreen(page.head) : nullptr, OnGuildScreen(page.list)});
    ++m_subStep;
}
