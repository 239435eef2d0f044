/*
 * Shows the dungeon chapters as three tabbed lists and a single chapter as a map of flags, from
 * which a dungeon is attacked or swept. m_tab holds either a list's kind or SubMap, and _changeTab
 * builds the page that belongs to it; m_groupId has to be set before the map is asked for. On the
 * map a tap runs through _selectDungen to _showRewards, and a second tap on the same flag attacks.
 * Map files are kept per chapter once read, while the flags are built anew each time, which also
 * drops the selection.
 */
#include "UI/Battle/DungenMainFrame.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "App/Tinyxml_loader.h"
#include "App/Xml.h"
#include "Data/Records/Dungeon.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Guide/StepManager.h"
#include "Model/FunctionHelp.h"
#include "Model/Player.h"
#include "Model/WantOfTroops.h"
#include "Scene/Nodes/DrawnBox.h"
#include "UI/Battle/SweepSetting.h"
#include "UI/City/GameFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/ControlCopy.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/Prices.h"

namespace {

using namespace engine::actions;

constexpr TextId kNormalTab{34044};
constexpr TextId kEliteTab{34374};
constexpr TextId kHellTab{34531};
constexpr TextId kNotOpen{34544};
constexpr TextId kAttack{1207};
constexpr TextId kSweep{34551};
constexpr TextId kAttemptsFull{34018};
// What opens a dungeon still locked: a win in another, or a win with so many stars.
constexpr TextId kOpensWithAWin{173911};
constexpr TextId kOpensWithStars{173912};

// Per tab: the tip, and the page title.
struct TabTexts {
    TextId tip;
    TextId title;
};
// Indexed by the list tabs, 0 to 2. SubMap has no entry, so code that reads this must have dealt
// with the map first.
constexpr TabTexts kTabTexts[] = {
    {TextId{34014}, TextId{34013}}, {TextId{34373}, kEliteTab}, {TextId{34532}, kHellTab}};
constexpr TextId kTabLabels[] = {kNormalTab, kEliteTab, kHellTab};
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
constexpr const char* kClosedDoors[] = {"icon/dunge/0.png", "icon/dunge/0_0.png", "icon/dunge/000.png"};

constexpr const char* kList = "CanvasMain.ListBoxDungen";
constexpr const char* kTop = "CanvasMain.CanvasTop";
constexpr const char* kSubMap = "CanvasSub.ListBoxSub";
constexpr const char* kBottom = "CanvasSub.ButtomCanvas";
constexpr const char* kPickHint = "CanvasSub.LabelPick";
constexpr TextId kPickAFlag{174791};
// The dungeon guide sends its flag straight to the battle, whose scouting shows what the dungeon pays.
constexpr TextId kTheLitFlagAttacks{175460};
constexpr const char* kClean = "CanvasSub.ButtomCanvas.CanvasClean";
constexpr const char* kMoreHints[] = {"CanvasSub.ImgMoreLeft", "CanvasSub.ImgMoreRight"};
constexpr float kHintSlack = 2;      // points of the map that may lie past an edge without an arrow
constexpr float kSlideShare = 0.6f;  // of the view, that a tap on an arrow slides the map

constexpr int kFirstClosedGroup = 22;
constexpr int kLastClosedGroup = 25;
constexpr int kOpenNameStyle = 1;
constexpr int kChosenTabStyle = 71;
constexpr int kOtherTabStyle = 72;
constexpr engine::Color3 kClosedName{107, 114, 127};
constexpr engine::Color3 kAffordable{192, 154, 0};
constexpr uint8_t kGreyStarOpacity = 200;
constexpr int kThreeStars = 3;

// Where a node's pin lies in it: the dungeon's place on the map.
constexpr engine::Point kNodePin{75, 86};
// The locked template has a pin of its own; with the open flag's pin a locked dungeon would stand
// off its place.
constexpr engine::Point kLockPin{45, 75};

constexpr float kSelectedScale = 1.2f;
// How far inside the map's frame a chosen flag keeps, in the layout's points.
constexpr float kChosenFlagMargin = 8;

// Chapters 22 to 25 stay closed whatever the player has unlocked.
bool IsClosedForever(int groupId) {
    return groupId >= kFirstClosedGroup && groupId <= kLastClosedGroup;
}

// Odd types are elite: 1 and 3 are, 0 and 2 are not.
bool IsElite(const T_DungenInfo& dungeon) {
    return dungeon.Type % 2 == 1;
}

int PassedIn(const T_DungenGroup& group) {
    return GetMainPlayer()->GetPassDungensNum(group.KindID);
}

// A hidden template's copy, shown.
D_Canvas* CopyOf(D_Canvas* source) {
    // A missing template gives null, which the callers test before they place the copy.
    if (!source) return nullptr;
    D_Canvas* copy = source->Clone();
    CopyControls(*source, *copy, CopyFor::Clone);
    copy->setVisible(true);
    return copy;
}

bool TutorialRuns() {
    return StepManager::Instance()->IsGuiding();
}

// Compares the running guide with the dungeon guide's own frame; with no guide running the answer
// is false.
bool DungeonGuideLeads() {
    const IGuideFrame* guide = StepManager::Instance()->GetCurGuideFrame();
    return guide && guide == GuideFrameDungenSub::m_pThis;
}

}  // namespace

DungenMainFrame* DungenMainFrame::m_pThis = nullptr;

DungenMainFrame* DungenMainFrame::Instance() {
    return GlobalFrame(m_pThis);
}

DungenMainFrame::DungenMainFrame() : FormBase("DungenMain.xml", {.centered = true, .mutex = true}) {}

int DungenMainFrame::SweepPrice(uint16_t dungeonId) {
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(dungeonId);
    if (!dungeon) return 0;
    // Half the gold, rounded half up by the added 0.5 before the cut to int: 101 gold costs 51.
    // Types 2 and 3 cost the full amount and higher types double, so 300 becomes 600. An unknown
    // dungeon costs 0.
    if (dungeon->Type <= 1) return static_cast<int>(dungeon->Gold * 0.5 + 0.5);
    if (dungeon->Type <= 3) return dungeon->Gold;
    return 2 * dungeon->Gold;
}

// ---- Showing

void DungenMainFrame::ShowDungeon(E_DungenGroupTab tab) {
    // For the player of last time the last view stays.
    const auto user = static_cast<uint64_t>(GetMainPlayer()->GetUserId());
    // Only a change of player takes over the tab argument; for the same player it is ignored in
    // favour of the remembered view.
    if (!m_lastUserKnown || user != m_lastUser) {
        // Noting the player here also keeps _initData from seeing a new player and putting the tab
        // back to Normal.
        m_lastUser = user;
        m_lastUserKnown = true;
        m_groupId = 0;
        m_selectedDungeon = 0;
        m_subMapOffset = {};
        m_tab = tab;
    }
    // A frame already open is refilled in place.
    IsShow() ? _initData() : Show();
}

void DungenMainFrame::ShowSubByGroupId(int groupId) {
    m_groupId = static_cast<uint16_t>(groupId);
    // The old selection may belong to another chapter, so it does not carry over.
    m_selectedDungeon = 0;
    m_tab = E_DungenGroupTab::SubMap;
    IsShow() ? _initData() : Show();
    // Comes after the frame has been filled, so that a guide step finds the chapter's flags in
    // place.
    StepManager::Instance()->checkStep();
}

void DungenMainFrame::ShowRefreshFrame() {
    if (!IsShow()) Show();
    // Building the map again reads stars and locks afresh, and it drops the chosen flag.
    if (m_tab == E_DungenGroupTab::SubMap) _showSubDungen();
}

void DungenMainFrame::ShowFrame(int) {
    if (GameFrame::m_pThis) GameFrame::m_pThis->Show();
    FormBase::ShowFrame();
    // The player's money may have changed while another frame was up, and the price's colour
    // depends on it.
    if (m_tab == E_DungenGroupTab::SubMap && m_selectedDungeon != 0) _refreshSweepPrice();
}

void DungenMainFrame::_doClose() {
    if (m_tab == E_DungenGroupTab::SubMap) {
        // The offset has to be read before the base class closes the frame; _showSubDungen uses it
        // when the chapter is shown again.
        if (auto* list = ui().FindOptional<D_ListBox>(kSubMap)) m_subMapOffset = list->GetViewOffset();
    }
    FormBase::_doClose();
}

bool DungenMainFrame::onBackMenuClick() {
    // On the map, back means back to the chapter list, and true reports the press as handled. Only
    // from a list does it go to the base class.
    if (m_tab != E_DungenGroupTab::SubMap) return FormBase::onBackMenuClick();
    PlayClick();
    _backToList();
    return true;
}

void DungenMainFrame::Update(float) {
    if (!IsShow()) return;
    _update();
    // Runs at each tick because the map can be dragged at any time, which changes what lies beyond
    // its edges.
    _showMoreHints();
}

// ---- Set-up

void DungenMainFrame::_initUI() {
    FormBase::_initUI();
    OverShade(ui().OnClick("BackImg", this, &DungenMainFrame::_backToList));
    // The tags count from 0 and are cast to the tab enum in _tabClick, so kTabs, kTabLabels and
    // kTabTexts must keep the same order.
    for (int tab = 0; tab < std::ssize(kTabs); ++tab)
        OverShade(ui().OnClick(kTabs[tab], this, &DungenMainFrame::_tabClick, tab));
    OverShade(ui().OnClick(kTop, this, &DungenMainFrame::_leadToMoreAttempts));
    OverShade(ui().In(kTop).OnClick("ImgAdd", this, &DungenMainFrame::_leadToMoreAttempts));
    OverShade(ui().In(kBottom).OnClick("CanvasAttack", this, &DungenMainFrame::_doAttack));
    OverShade(ui().In(kBottom).OnClick("CanvasClean", this, &DungenMainFrame::_doSweep));
    OverShade(ui().Find(kList));
    OverShade(ui().Find(kSubMap));
    for (const char* hint : kMoreHints) OverShade(ui().OnClick(hint, this, &DungenMainFrame::_moreClick));
    // The map's own arrows stand for the row's: a second pair would show beside them, one on a flag.
    if (auto* map = ui().FindOptional<D_ListBox>(kSubMap)) {
        D_Control* left = ui().FindOptional(kMoreHints[0]);
        D_Control* right = ui().FindOptional(kMoreHints[1]);
        // The layout is mirrored for IsArial, so the two arrows change places in the call.
        map->SetMoreHints(IsArial() ? right : left, IsArial() ? left : right);
    }
    // These are templates that the map copies; they stay hidden themselves.
    for (const char* hidden : {"CanvasItemNode", "CanvasItemNodeLock", "MapBkgCanvas", "ImageLineNode"})
        ui().In("CanvasSub").SetVisible(hidden, false);
}

void DungenMainFrame::_setText() {
    FormBase::_setText();
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) ui().In(kTabs[tab]).SetTextId("Label", kTabLabels[tab]);
    ui().In(kBottom).SetTextId("CanvasAttack.Label", kAttack);
    ui().In(kBottom).SetTextId("CanvasClean.Label", kSweep);
    // Only starting values: _setTitles replaces the tip and the title with those of the chosen
    // tab.
    ui().SetTextId("CanvasMain.CanvasTip.LabelTip", kTabTexts[0].tip);
    ui().SetText("CanvasMain.CanvasTip.LabelTipTag", "");
    ui().SetTextId("CanvasMain.LabelDungen", kTabTexts[0].title);
}

void DungenMainFrame::_initData() {
    const auto user = static_cast<uint64_t>(GetMainPlayer()->GetUserId());
    // Makes the same check as ShowDungeon, for openings that did not come through it. Without it a
    // second account would see the chapter and map position of the first.
    if (!m_lastUserKnown || user != m_lastUser) {
        m_tab = E_DungenGroupTab::Normal;
        m_groupId = 0;
        m_selectedDungeon = 0;
        m_subMapOffset = {};
        m_lastUser = user;
        m_lastUserKnown = true;
    }
    if (m_pFrame) m_pFrame->GetRoot()->SetEnabled(true);
    ui().SetNumber("CanvasMain.CanvasTop.StarCanvas.LabelNum", GetMainPlayer()->GetDungensStarSum());
    _changeTab(m_tab);
    _update();
}

// ---- The chapter list

void DungenMainFrame::_changeTab(E_DungenGroupTab tab) {
    // Set first, because the methods called below read m_tab and not the argument.
    m_tab = tab;
    if (tab == E_DungenGroupTab::SubMap) {
        _showPage(true);
        _showSubDungen();
        return;
    }
    // Order matters: the first call builds the rows and tags them with their chapter, and the
    // second walks those rows and reads the tags to set them open or closed.
    _initDungenMainList();
    _updateDungenMainList();
    _updateTabBtn();
    _showPage(false);
}

void DungenMainFrame::_showPage(bool subMap) {
    ui().SetVisible("CanvasMain", !subMap);
    for (const char* tab : kTabs) ui().SetVisible(tab, !subMap);
    ui().SetVisible("CanvasSub", subMap);
    ui().SetVisible("BackImg", subMap);
    ui().SetVisible("TitleBkgCanvs", true);
    _setTitles();
    // While a tutorial runs the page on view does not scroll, so the row or flag it points at
    // stays where it is.
    if (auto* list = ui().FindOptional<D_ListBox>(subMap ? kSubMap : kList)) list->SetScrollEnabled(!TutorialRuns());
}

void DungenMainFrame::_setTitles() {
    if (m_tab == E_DungenGroupTab::SubMap) {
        const T_DungenGroup* group = StaticDB::Instance()->GetDungenGroup(m_groupId);
        // Passed dungeons of the chapter's total follow the name, as in "(3/8)".
        if (group)
            SetTitle(Format("%s (%d/%d)", group->GetName(), PassedIn(*group), static_cast<int>(group->Dungens.size())));
        return;
    }
    // The map has returned above, so m_tab can serve as an index into kTabTexts from here on.
    const int kind = static_cast<int>(m_tab);
    SetTitle(kTabTexts[kind].title);
    ui().SetVisible("CanvasMain.LabelDungen", true);
    ui().SetVisible("CanvasMain.LabelDungenNum", true);
    ui().SetText("CanvasMain.LabelDungenNum", Format("(%d/%d)", GetMainPlayer()->GetPassDungensNumAll(kind),
                                                     static_cast<int>(StaticDB::Instance()->GetDungensSum(kind))));
    ui().SetTextId("CanvasMain.CanvasTip.LabelTip", kTabTexts[kind].tip);
    ui().SetTextId("CanvasMain.LabelDungen", kTabTexts[kind].title);
}

void DungenMainFrame::_initDungenMainList() {
    const int kind = static_cast<int>(m_tab);
    std::vector<const T_DungenGroup*> groups;
    for (const auto& [id, group] : StaticDB::Instance()->GetDungenGroups()) {
        if (group.Group == kind) groups.push_back(&group);
    }
    // The row layout carries two counters and two doors. The first tab uses the battle counter and
    // the wooden door, the others the elite counter and the stone door; the unused pair is hidden
    // because a row holds both.
    const char* numbers = kind == 0 ? "BattleNumCanvas" : "EliteNumCanvas";
    const char* otherNumbers = kind == 0 ? "EliteNumCanvas" : "BattleNumCanvas";
    const char* door = kind == 0 ? "WoodDoor" : "StoneDoor";
    const char* otherDoor = kind == 0 ? "StoneDoor" : "WoodDoor";
    ui().FillList(kList, groups, [&](Controls row, const T_DungenGroup* group) {
        const Controls item = row.In("CanvasItem");
        // The tag is how the chapter is found again, both when the row is updated and when it is
        // tapped.
        item.SetTag("", group->KindID);
        OverShade(item.OnClick("", this, &DungenMainFrame::_listClick));
        item.SetText("LabelName", group->GetName());
        item.SetVisible(numbers, true);
        item.SetVisible(otherNumbers, false);
        item.SetVisible(door, true);
        item.SetVisible(otherDoor, false);
        item.SetText(Format("%s.LabelNum", numbers),
                     Format("%d/%d", PassedIn(*group), static_cast<int>(group->Dungens.size())));
    });
}

void DungenMainFrame::_updateDungenMainList() {
    auto* list = ui().FindOptional<D_ListBox>(kList);
    if (!list) return;
    const int kind = static_cast<int>(m_tab);
    const char* numbers = kind == 0 ? "BattleNumCanvas" : "EliteNumCanvas";
    const char* door = kind == 0 ? "WoodDoor" : "StoneDoor";
    for (int index = 0; index < list->Count(); ++index) {
        const Controls item = Controls(list->Data(index)).In("CanvasItem");
        const int groupId = item.Root() ? item.Root()->getTag() : 0;
        const T_DungenGroup* group = StaticDB::Instance()->GetDungenGroup(static_cast<uint16_t>(groupId));
        if (!group) continue;
        // Two conditions have to hold: the chapter is not in the closed range, and the player has
        // unlocked it.
        const bool open = !IsClosedForever(groupId) && GetMainPlayer()->IsUnLockDungens(group->KindID);
        item.SetVisible("NotOpen", !open);
        if (!open) item.SetTextId("NotOpen", kNotOpen);
        item.SetVisible(numbers, open);
        // A closed row takes no taps, so _listClick meets only open chapters.
        item.Root()->SetTouchEnable(open);
        if (open) {
            item.SetStyle("LabelName", kOpenNameStyle);
            item.SetImage(Format("%s.ImgBkg", door), group->Icon);
            item.SetText(Format("%s.LabelNum", numbers),
                         Format("%d/%d", PassedIn(*group), static_cast<int>(group->Dungens.size())));
        } else {
            // The clamp keeps the index within the three door pictures even for a chapter whose
            // group is outside 0 to 2.
            item.SetImage(Format("%s.ImgBkg", door), kClosedDoors[std::clamp<int>(group->Group, 0, 2)]);
            item.SetColor("LabelName", kClosedName);
        }
    }
}

void DungenMainFrame::_updateTabBtn() {
    for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
        const bool chosen = tab == static_cast<int>(m_tab);
        const Controls button = ui().In(kTabs[tab]);
        button.SetVisible("ImgSelected", chosen);
        button.SetVisible("Img", !chosen);
        button.SetStyle("Label", chosen ? kChosenTabStyle : kOtherTabStyle);
    }
}

void DungenMainFrame::_update() {
    const Player& player = *GetMainPlayer();
    const Controls top = ui().In(kTop);
    // Below the cap the time to the next attempt is shown; at the cap or above, a text says that
    // the attempts are full.
    const bool belowCap = player.GetEctypeNum() < StaticDB::Instance()->GetDungenNum();
    if (belowCap) {
        top.SetText("LabelTime", FormateTime(player.GetEctypeRefreshTime(), E_FormateTimeType::Second));
    } else {
        top.SetTextId("LabelTime", kAttemptsFull);
    }
    // The way to more attempts opens only at exactly 0: with 3 left under a cap of 10 the clock
    // runs, but there is no plus sign. The whole top bar is a button too, so it is enabled and
    // disabled along with the sign.
    const bool noneLeft = belowCap && player.GetEctypeNum() == 0;
    top.SetVisible("ImgAdd", noneLeft);
    top.SetEnabled("", noneLeft);
    top.SetNumber("LabelNum", player.GetEctypeNum());
}

void DungenMainFrame::_tabClick(D_Control* tab) {
    PlayClick();
    const auto chosen = static_cast<E_DungenGroupTab>(tab->getTag());
    // A tap on the current tab is ignored, which spares building the list again.
    if (chosen != m_tab) _changeTab(chosen);
}

void DungenMainFrame::_listClick(D_Control* cell) {
    // A touch that ended a drag of the list is not taken as a choice. A cell outside a list passes
    // the test.
    if (auto* list = D_ListBox::Around(cell); list && !list->IsClicked()) return;
    PlayClick();
    m_groupId = static_cast<uint16_t>(cell->getTag());
    m_selectedDungeon = 0;
    _changeTab(E_DungenGroupTab::SubMap);
}

void DungenMainFrame::_leadToMoreAttempts() {
    PlayClick();
    FunctionHelp::WantToDo(FHELP_TYPE::RefreshDungenTime, this);
}

// ---- A chapter's map

bool DungenMainFrame::_loadGroupMap(uint16_t groupId) {
    // The entry's mere presence means that the file was tried before; an empty one reports the
    // chapter as having no map.
    if (m_nodes.contains(groupId)) return !m_nodes[groupId].empty();
    // Made before the file is read: a missing file is not tried again.
    std::map<uint16_t, T_DungenNodeData>& nodes = m_nodes[groupId];
    std::vector<T_DungenLineData>& lines = m_lines[groupId];
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument(
        FrameManager::Instance()->GetFolder() + Format("dungen_%d.xml", groupId), true);
    const TiXmlElement* root = document ? document->RootElement() : nullptr;
    if (!root) return false;
    // The file's parts are told apart by order alone: the root's first child holds the dungeons,
    // the next one the paths.
    const TiXmlElement* nodeList = root->FirstChildElement();
    for (const TiXmlElement* node : XmlChildren(nodeList)) {
        // A missing or unreadable number becomes 0 through atoi, and a repeated ID overwrites the
        // earlier position.
        const auto id = static_cast<uint16_t>(std::atoi(XmlAttribute(node, "ID").c_str()));
        nodes[id] = {id,
                     {static_cast<float>(std::atoi(XmlAttribute(node, "X").c_str())),
                      static_cast<float>(std::atoi(XmlAttribute(node, "Y").c_str()))}};
    }
    const TiXmlElement* pathList = nodeList ? nodeList->NextSiblingElement() : nullptr;
    for (const TiXmlElement* path : XmlChildren(pathList)) {
        // A path joins two dungeons by their IDs, and its points are the places of the dots
        // between them, still unscaled.
        T_DungenLineData line{static_cast<uint16_t>(std::atoi(XmlAttribute(path, "Id0").c_str())),
                              static_cast<uint16_t>(std::atoi(XmlAttribute(path, "Id1").c_str()))};
        for (const TiXmlElement* point : XmlChildren(path)) {
            line.points.push_back({static_cast<float>(std::atoi(XmlAttribute(point, "XX").c_str())),
                                   static_cast<float>(std::atoi(XmlAttribute(point, "YY").c_str()))});
        }
        lines.push_back(std::move(line));
    }
    // Paths alone do not make a map; at least one dungeon must have a place.
    return !nodes.empty();
}

void DungenMainFrame::_showSubDungen() {
    m_tab = E_DungenGroupTab::SubMap;
    // The selection and the shine point into the cell that is emptied below, so they are forgotten
    // before the controls go.
    m_selectedDungeon = 0;
    m_selectedNode = nullptr;
    m_shine = nullptr;
    ui().SetVisible(kBottom, false);
    ui().SetTextId(kPickHint, DungeonGuideLeads() ? kTheLitFlagAttacks : kPickAFlag);
    ui().SetVisible(kPickHint, true);
    if (m_mapCell) m_mapCell->RemoveAll();
    m_mapCell = nullptr;
    auto* list = ui().FindOptional<D_ListBox>(kSubMap);
    if (!list) return;
    list->RemoveAll();
    // The list holds a single cell, as wide as the whole map, and the list's scrolling is what
    // moves the map.
    D_Canvas* cell = list->Append(false);
    if (!cell) return;
    m_mapCell = cell;
    _setTitles();
    if (!_loadGroupMap(m_groupId)) return;

    // A cell that still bears this chapter's tag gets the saved offset back. For another chapter
    // the saved offset means nothing and is dropped.
    if (cell->getTag() == m_groupId) {
        list->AdjustViewOffset(m_subMapOffset);
    } else {
        m_subMapOffset = {};
    }
    cell->setTag(m_groupId);

    // The ground goes in first, then the paths, then the flags, so that each lies over the one
    // before.
    if (D_Canvas* ground = CopyOf(ui().In("CanvasSub").Find<D_Canvas>("MapBkgCanvas"))) {
        ground->setPosition({0, 0});
        cell->Append(ground, "MapBkg");
        Controls(ground).SetImage("Img", Format("ui/res/dunge/map_%d.png", m_groupId));
    }
    // Positions in the map file are in the layout's points and need this factor to fit the cell.
    const float scale = D_UI::Instance()->GetScale();
    const auto width = static_cast<float>(cell->Width());
    _addPaths(*cell, scale, width);
    _addNodes(*cell, scale, width);
    ui().In("CanvasSub").SetVisible("ImageLineNode", false);
    _showMoreHints();
}

void DungenMainFrame::_addPaths(D_Canvas& map, float scale, float width) {
    auto* dot = ui().In("CanvasSub").Find<D_Image>("ImageLineNode");
    if (!dot) return;
    const PlayerBase& player = *GetMainPlayer();
    for (const T_DungenLineData& line : m_lines[m_groupId]) {
        // A path looks open only if the dungeons at both its ends can be attacked.
        const bool open = player.IsCanAtkDungens(line.firstId) && player.IsCanAtkDungens(line.secondId);
        for (size_t index = 0; index < line.points.size(); ++index) {
            auto* point = dynamic_cast<D_Image*>(dot->Clone());
            if (!point) return;
            point->SetSizeMode(dot->GetSizeMode());
            point->SetImage(open ? "ui/res/dunge/unlock_path.png" : "ui/res/dunge/lock_path.png");
            const float x = line.points[index].x * scale;
            // In the mirrored layout x is measured from the right: on a map 1000 wide, a dot at
            // 200 goes to 800.
            point->setPosition({IsArial() ? width - x : x, line.points[index].y * scale});
            point->setVisible(true);
            map.Append(point, Format("%d_%d_%d", line.firstId, line.secondId, static_cast<int>(index)));
        }
    }
}

void DungenMainFrame::_addNodes(D_Canvas& map, float scale, float width) {
    const T_DungenGroup* group = StaticDB::Instance()->GetDungenGroup(m_groupId);
    if (!group) return;
    const PlayerBase& player = *GetMainPlayer();
    const Controls sub = ui().In("CanvasSub");
    for (const T_DungenInfo& dungeon : group->Dungens) {
        const auto found = m_nodes[m_groupId].find(dungeon.ID);
        // A dungeon that the map file does not place gets no flag at all.
        if (found == m_nodes[m_groupId].end()) continue;
        const engine::Point at = found->second.position;
        const bool open = player.IsCanAtkDungens(dungeon.ID);
        // Open and locked dungeons come from different templates, so each branch below touches
        // only the controls of its own.
        D_Canvas* node = CopyOf(sub.Find<D_Canvas>(open ? "CanvasItemNode" : "CanvasItemNodeLock"));
        if (!node) return;
        const Controls look(node);
        if (open) {
            // The parts set below are tested first; a template that lacks one ends the drawing of
            // flags.
            if (!look.FindOptional("ImageDungeFlag") || !look.FindOptional("CanvasStar") ||
                !look.FindOptional("ImageNoPass") || !look.FindOptional("ImageDifficulty") ||
                !look.FindOptional("CanvasStar.ImgStar_1"))
                return;
            const int stars = player.GetDungensStar(dungeon.ID);
            look.SetVisible("CanvasStar", stars > 0);
            constexpr const char* kStars[kThreeStars] = {"CanvasStar.ImgStar_1", "CanvasStar.ImgStar_2",
                                                         "CanvasStar.ImgStar_3"};
            for (int star = 1; const char* path : kStars) {
                // star counts from 1 and goes up after the comparison: with 2 stars won, the first
                // two stay bright and the third turns grey.
                const bool grey = star++ > stars;
                look.SetGray(path, grey);
                if (auto* image = look.FindOptional<D_Image>(path)) image->setOpacity(grey ? kGreyStarOpacity : 255);
            }
            node->SetTouchEnable(true);
            node->SetZoomEnable(false);
            look.OnClick("", this, &DungenMainFrame::_itemClick);
            look.SetImage("ImageDungeFlag",
                          IsElite(dungeon) ? "ui/res/dunge/dunge_elite_flag.png" : "ui/res/dunge/dunge_flag.png");
            look.SetVisible("ImageNoPass", false);
            look.SetVisible("ImageDifficulty", false);
            look.SetVisible("ImageDungeShine", false);
            // Moves the node so that its pin, not its corner, meets the dungeon's place. At scale
            // 1 a place at 300 puts the node at 225. Mirrored on a width of 1000 it goes to 625,
            // and the pin 75 further on lies at 700, which is 300 from the right.
            const float x = IsArial() ? width - (at.x + kNodePin.x) * scale : (at.x - kNodePin.x) * scale;
            node->setPosition({x, (at.y - kNodePin.y) * scale});
        } else {
            look.SetImage("ImageDungeFlag",
                          IsElite(dungeon) ? "ui/res/dunge/dunge_elite_flag2.png" : "ui/res/dunge/dunge_flag2.png");
            look.SetVisible("ImageDungeLock2", IsElite(dungeon));
            look.SetVisible("ImageDungeLock", !IsElite(dungeon));
            look.SetVisible("ImageDifficulty", false);
            // Same reckoning with the lock's pin: a place at 300 gives 255, or 655 when mirrored
            // on a width of 1000.
            const float x = IsArial() ? width - (at.x + kLockPin.x) * scale : (at.x - kLockPin.x) * scale;
            node->setPosition({x, (at.y - kLockPin.y) * scale});
            // A locked flag says on a tap what opens it.
            node->SetTouchEnable(true);
            node->SetZoomEnable(false);
            look.OnClick("", this, &DungenMainFrame::_lockedClick);
        }
        // The ID serves as tag and as name: clicks and CollectFlags read the tag, while
        // _showRewards finds the shine by the name.
        node->setTag(dungeon.ID);
        // Appending gives it a canvas child's priority, which would leave its taps to the shade.
        if (map.Append(node, Format("%d", dungeon.ID))) OverShade(node);
    }
}

// A drag of the map is no click: the list tells its controls.
void DungenMainFrame::_itemClick(D_Control* node) {
    PlayClick();
    const auto dungeonId = static_cast<uint16_t>(node->getTag());
    // The second tap on a chosen flag attacks. After the map is rebuilt m_selectedNode is null, so
    // the first tap only selects again.
    if (dungeonId == m_selectedDungeon && node == m_selectedNode) return _doAttack();
    _selectDungen(dungeonId, node);
}

// The first win that the locked dungeon waits for, by the name of the dungeon to win and the stars it needs.
void DungenMainFrame::_lockedClick(D_Control* node) {
    PlayClick();
    const T_DungenInfo* dungeon = StaticDB::Instance()->GetDungenInfo(static_cast<uint16_t>(node->getTag()));
    if (!dungeon) return;
    const PlayerBase& player = *GetMainPlayer();
    for (const auto& [needed, stars] : dungeon->LimitID) {
        // Conditions already met are passed over: with 3 stars needed and 2 won, this one is
        // named. If all are met, or those open name unknown dungeons, nothing is said.
        if (player.GetDungensStar(needed) >= stars) continue;
        const T_DungenInfo* first = StaticDB::Instance()->GetDungenInfo(needed);
        if (!first) continue;
        // Any win brings at least the one star, so a need of 1 is worded as a win and only higher
        // needs as stars.
        if (stars > 1) return Toast(kOpensWithStars, first->GetName(), static_cast<int>(stars));
        return Toast(kOpensWithAWin, first->GetName());
    }
}

void DungenMainFrame::_selectDungen(uint16_t dungeonId, D_Control* node) {
    // The growing is made of relative steps, so one cut short could leave any size; the old flag
    // is stopped and put back to exactly 1.
    if (m_selectedNode) {
        m_selectedNode->stopAllActions();
        m_selectedNode->setScale(1.0f);
    }
    if (m_shine) m_shine->setVisible(false);
    m_shine = nullptr;
    m_selectedNode = node;
    m_selectedDungeon = dungeonId;
    if (node) {
        // The factors multiply: 1 goes to 1.2, on to 1.44, and back to 1.2, the size that
        // _bringIntoView reckons with.
        node->runAction(sequence(
            {scaleBy(0.1f, kSelectedScale), scaleBy(0.08f, kSelectedScale), scaleBy(0.08f, 1 / kSelectedScale)}));
    }
    StepManager::Instance()->checkStep();
    // Must come before _bringIntoView: it switches on the shine, which belongs to the box measured
    // there.
    _showRewards(dungeonId);
    _bringIntoView(node);
}

// A chosen flag grows: the map slides, as far as it goes, so that the grown flag with its shine and its stars lies
// whole inside the map's frame, which would otherwise cut it at the edge where the player found it, and clear of the
// arrows over the frame's edges.
void DungenMainFrame::_bringIntoView(D_Control* node) {
    auto* list = ui().FindOptional<D_ListBox>(kSubMap);
    if (!list || !node) return;
    const float scale = node->getScale();
    // The animation has only just been started, so the final size is set for the measuring and
    // taken back at once.
    node->setScale(kSelectedScale);
    const engine::Rect grown = DrawnBox(node);
    node->setScale(scale);
    const engine::Point low = list->convertToWorldSpace({0, 0});
    const engine::Point high = list->convertToWorldSpace({static_cast<float>(list->Width()), 0});
    // Flags and arrows are measured in window pixels, but the list's offset is in its own points;
    // this factor converts the shift at the end.
    const float unit = list->convertToWorldSpace({1, 0}).x - low.x;  // the window's pixels to a point of the list
    if (unit <= 0) return;
    // Each side keeps the width that its arrow takes from the frame's edge, shown or not: the slide may bring it in.
    float left = 0, right = 0;
    for (const char* path : kMoreHints) {
        const D_Control* hint = ui().FindOptional(path);
        if (!hint) continue;
        const engine::Rect at = hint->getWorldBoundingBox();
        // An arrow at the left takes the strip from the frame's left edge to the arrow's right
        // side, one at the right the strip from its left side to the frame's right edge.
        _atLeftEdge(*hint) ? void(left = std::max(left, at.maxX() - low.x))
                           : void(right = std::max(right, high.x - at.minX()));
    }
    const float margin = kChosenFlagMargin * unit;
    float shift = 0;
    // With the frame's edge at 800, an arrow strip of 40 and a margin of 8, a flag reaching to 790
    // has to end at 752, which gives a shift of -38.
    if (grown.maxX() > high.x - right - margin) shift = high.x - right - margin - grown.maxX();
    // Tested second and with the shift already applied, so for a flag wider than the free space
    // the left side wins.
    if (grown.minX() + shift < low.x + left + margin) shift = low.x + left + margin - grown.minX();
    if (shift != 0) list->AdjustViewOffset(list->GetViewOffset() + engine::Point(shift / unit, 0));
    _showMoreHints();
}

bool DungenMainFrame::_atLeftEdge(const D_Control& hint) const {
    const auto* list = ui().FindOptional<D_ListBox>(kSubMap);
    if (!list) return false;
    const engine::Rect at = hint.getBoundingBox(), map = list->getBoundingBox();
    // Compares the two centres, both doubled, which saves the halving: an arrow from 20 to 60
    // gives 80, a map from 0 to 800 gives 800, so the arrow is at the left. Both boxes are in
    // their parent's coordinates.
    return at.minX() + at.maxX() < map.minX() + map.maxX();
}

// A tap on an arrow slides the map most of a view that way, as far as it goes.
void DungenMainFrame::_moreClick(D_Control* hint) {
    PlayClick();
    auto* list = ui().FindOptional<D_ListBox>(kSubMap);
    if (!list || !hint) return;
    // On a view 1000 wide the map slides by 600, so part of what was visible stays on screen as a
    // landmark.
    const float step = static_cast<float>(list->Width()) * kSlideShare;
    // A larger offset moves the content to the right and uncovers what lies to the left.
    list->AdjustViewOffset(list->GetViewOffset() + engine::Point(_atLeftEdge(*hint) ? step : -step, 0));
    _showMoreHints();
}

// An arrow over each edge of the map beyond which more of it lies, so that a flag cut by the frame reads as a map that
// goes on.
void DungenMainFrame::_showMoreHints() {
    const auto* list = ui().FindOptional<D_ListBox>(kSubMap);
    for (const char* name : kMoreHints) {
        D_Control* hint = ui().FindOptional(name);
        if (!hint) continue;
        // The arrows have no meaning on the chapter lists, and without the list there is nothing
        // to measure.
        if (!list || m_tab != E_DungenGroupTab::SubMap) {
            hint->setVisible(false);
            continue;
        }
        const float offset = list->GetViewOffset().x;
        // Takes the smaller and the larger of the two limits, so it does not matter which way
        // round the list reports them.
        const float leftmost = std::min(list->GetViewMinOffset().x, list->GetViewMaxOffset().x);
        const float rightmost = std::max(list->GetViewMinOffset().x, list->GetViewMaxOffset().x);
        // The left arrow shows while the content can still move right, the right arrow in the
        // opposite case. With the limit at 0, an offset of -1 stays within the slack and shows no
        // left arrow, while -3 does.
        hint->setVisible(_atLeftEdge(*hint) ? offset < rightmost - kHintSlack : offset > leftmost + kHintSlack);
        if (hint->isVisible()) _keepHintOffFlags(*hint, *list);
    }
}

namespace {

void CollectFlags(const engine::Node& node, std::vector<engine::Rect>& flags) {
    // A hidden control is skipped with all its children.
    if (!node.isVisible()) return;
    const auto* control = dynamic_cast<const D_Control*>(&node);
    // A flag is a control with a positive tag, the dungeon's ID, that holds a flag picture. The
    // search does not go below it, since its drawn box already covers its parts.
    if (control && control->getTag() > 0 && Controls(const_cast<D_Control*>(control)).FindOptional("ImageDungeFlag")) {
        flags.push_back(DrawnBox(&node));
        return;
    }
    for (const engine::Node* child : node.getChildren()) CollectFlags(*child, flags);
}

}  // namespace

// An arrow over the map's edge stands at the middle of its height unless a flag lies there, which it would hide: it
// then stands just above or below the flags at that edge, nearest the middle, still over the map.
void DungenMainFrame::_keepHintOffFlags(D_Control& hint, const D_ListBox& map) {
    const engine::Node* parent = hint.getParent();
    if (!parent) return;
    // The height is stored the first time an arrow is seen, and try_emplace leaves it alone
    // afterwards. Each call thus starts from the layout's own place and shifts do not add up.
    const auto home = m_hintHome.try_emplace(&hint, hint.getPositionY()).first->second;
    hint.setPositionY(home);
    // Window pixels to one unit of the parent's height, needed to turn the shift found below back
    // into a position.
    const float perUnit = parent->convertToWorldSpace({0, 1}).y - parent->convertToWorldSpace({0, 0}).y;
    if (perUnit == 0) return;
    const engine::Rect at = hint.getWorldBoundingBox(), frame = map.getWorldBoundingBox();
    const float gap = kChosenFlagMargin * D_UI::Instance()->GetScale() / 2;
    std::vector<engine::Rect> flags;
    CollectFlags(map, flags);
    std::vector<std::pair<float, float>> taken;
    // Only flags that share some width with the arrow matter. Their vertical spans are widened by
    // the gap, so that the arrow does not touch them.
    for (const engine::Rect& flag : flags)
        if (flag.maxX() > at.minX() && flag.minX() < at.maxX())
            taken.emplace_back(flag.minY() - gap, flag.maxY() + gap);
    const float height = at.size.height;
    // Tells whether an arrow whose lower edge is at low misses the spans. Touching counts as
    // clear: with a height of 40 and a span from 100 to 180, both 60 and 180 are free.
    const auto clear = [&](float low) {
        return std::ranges::none_of(taken,
                                    [&](const auto& span) { return span.first < low + height && span.second > low; });
    };
    if (clear(at.minY())) return;
    std::optional<float> best;
    // The nearest free place must border on some span, so only the two places next to each are
    // tried. For an arrow at 120 with a height of 40 and a span from 100 to 180 these are 180 and
    // 60; both are 60 away, and the first one tried, 180, is kept.
    for (const auto& [from, to] : taken)
        for (const float low : {to, from - height}) {
            // A candidate must lie wholly within the map's frame and also miss the other flags.
            if (low < frame.minY() || low + height > frame.maxY() || !clear(low)) continue;
            if (!best || std::abs(low - at.minY()) < std::abs(*best - at.minY())) best = low;
        }
    // With no free place the arrow stays at its usual height.
    if (best) hint.setPositionY(home + (*best - at.minY()) / perUnit);
}

void DungenMainFrame::_showRewards(uint16_t dungeonId) {
    // An ID of 0 or an unknown one hides the rewards and brings back the hint to pick a flag.
    const T_DungenInfo* dungeon = dungeonId == 0 ? nullptr : StaticDB::Instance()->GetDungenInfo(dungeonId);
    ui().SetVisible(kBottom, dungeon != nullptr);
    ui().SetVisible(kPickHint, dungeon == nullptr);
    if (!dungeon) return;
    const Controls bottom = ui().In(kBottom);
    bottom.SetText("LabelName", dungeon->GetName());
    bottom.SetCount("MoneyCanvas.LabelNum", dungeon->Gold);
    bottom.SetCount("CrystalCanvas.LabelNum", dungeon->Crystal);
    bottom.SetCount("CashCanvas.LabelNum", dungeon->Honor);
    // The range from 0 to the dungeon's chip count is written the other way round in the mirrored
    // layout.
    bottom.SetText("HeroClipCanvas.LabelNum",
                   IsArial() ? Format("%d - 0", dungeon->HeroChip) : Format("0 - %d", dungeon->HeroChip));
    if (m_mapCell) {
        // The node is named after the dungeon's ID, so the shine is found through that name. It is
        // remembered so that the next selection can switch it off.
        m_shine = Controls(m_mapCell).FindOptional(Format("%d.ImageDungeShine", dungeonId));
        if (m_shine) m_shine->setVisible(true);
    }
    // Sweeping is offered only for a dungeon won with all three stars; the price is worked out
    // only then.
    const bool swept = GetMainPlayer()->GetDungensStar(dungeonId) >= kThreeStars;
    ui().SetVisible(kClean, swept);
    if (swept) _refreshSweepPrice();
}

void DungenMainFrame::_refreshSweepPrice() {
    const int price = SweepPrice(m_selectedDungeon);
    ui().SetCount(Format("%s.NumLabel", kClean), price);
    // The colour compares the price with the player's money, so it needs a new call whenever the
    // money may have changed.
    ui().SetColor(Format("%s.NumLabel", kClean), NeedColor(price, GetMainPlayer()->GetMoney(), kAffordable));
}

void DungenMainFrame::_doAttack() {
    PlayClick();
    Player& player = *GetMainPlayer();
    if (m_selectedDungeon == 0) return;
    // Troops are tested before attempts, so a player who lacks both hears of the troops first.
    if (!player.CheckBattle()) return RefuseForWantOfTroops();
    if (player.GetEctypeNum() > 0) return player.AttackDungen(m_selectedDungeon);
    Close();
    // Close may have left no layout, hence the test.
    if (m_pFrame) m_pFrame->GetRoot()->SetEnabled(true);
    FunctionHelp::WantToDo(FHELP_TYPE::RefreshDungenTime, this);
}

void DungenMainFrame::_doSweep() {
    PlayClick();
    Player& player = *GetMainPlayer();
    // Asks for the three stars again at the moment of the tap, apart from the visibility of the
    // button.
    if (player.GetDungensStar(m_selectedDungeon) < kThreeStars) return;
    if (player.GetEctypeNum() <= 0) {
        Close();
        if (m_pFrame) m_pFrame->GetRoot()->SetEnabled(true);
        return FunctionHelp::WantToDo(FHELP_TYPE::RefreshDungenTime, this);
    }
    const int price = SweepPrice(m_selectedDungeon);
    // With enough money the sweep dialog takes over; otherwise the payment window gets the price
    // and the dungeon.
    if (player.GetMoney() >= price)
        return SweepSetting::Instance()->Show(E_SweepType::Dungeon, this, m_selectedDungeon);
    PayAlertFrame::DoPay(E_PayInfoType::Money, price, E_PayAlertType::EctypeClean, {m_selectedDungeon}, this, true,
                         true);
}

void DungenMainFrame::_backToList() {
    if (m_tab != E_DungenGroupTab::SubMap) return;
    const T_DungenGroup* group = StaticDB::Instance()->GetDungenGroup(m_groupId);
    // Saved before the page changes, so that entering the same chapter again can return to this
    // spot.
    if (auto* list = ui().FindOptional<D_ListBox>(kSubMap)) m_subMapOffset = list->GetViewOffset();
    // Returns to the tab that the chapter belongs to, which need not be the one last viewed, as
    // ShowSubByGroupId opens a chapter directly. An unknown chapter leads to the first tab.
    m_tab = static_cast<E_DungenGroupTab>(group ? group->Group : 0);
    // _changeTab does not touch the star total, so it is brought up to date here.
    ui().SetNumber("CanvasMain.CanvasTop.StarCanvas.LabelNum", GetMainPlayer()->GetDungensStarSum());
    _changeTab(m_tab);
}
