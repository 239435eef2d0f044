#include "Guide/IGuideFrame.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

#include "App/Format.h"
#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Guide/HomeCamera.h"
#include "Guide/PlayerGuide.h"
#include "Guide/SkipPlace.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/Hand.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefendsiveBattleWatchFrame.h"
#include "UI/Battle/HeroBattleWatchFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/TeamDefendFrame.h"
#include "UI/Battle/TeamDungeonBattleReportFrame.h"
#include "UI/City/EditFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Guild/ConsortiaBattleWatchFrame.h"
#include "UI/Social/VisitFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr TextId kSkipText{20};
constexpr TextId kNextText{103003};
constexpr float kDefaultMargin = 0.2f;  // of the target's size, around it
constexpr float kCornerMargin = 0.5f;   // for a target placed by its lower-left corner
constexpr float kEdgeMargin = 20;
constexpr float kFrameTrim = 30;  // design units of a framed window's gold trim, inside which its content lies
constexpr float kCentreBoxX = 120;
constexpr float kCardGap = 16;  // between a card and what it explains
constexpr float kCardScales[] = {1, 0.85f, 0.7f};
constexpr float kLeastCardScale = 0.6f;  // only where no larger card finds a place inside or beside its window
// A card that finds no room at its own shape tries a narrower, taller one, which wraps its words onto more lines and
// fits beside a list or into a window's side panel: its share of the card's own width and height.
constexpr float kTallWidth = 340.0f / 520;
// A flat card, one or two lines of words with its Next beside them, lies along a band of a window, as under a row of
// cards: its share of the card's own width.
constexpr float kFlatWidth = 1.5f;
// A narrow card of a short line broken in two fits the room beside a button between a window's words and its frame,
// such as beside the siege's Defend: its share of the card's own width, which still holds its Next.
constexpr float kNarrowWidth = 0.45f;
constexpr float kMeasuringHeight = 2000;
constexpr float kWordsPad = 28;
// A card is placed again as the window that it lies over fills, such as a list's rows and pager coming in with the
// server's answer after the step began; a window that keeps changing keeps its card where it was after a few.
constexpr int kMostPlacings = 3;  // design units from a card's head or foot to its words: its frame and a little more
                                  // // design units of room in which words are laid out to be measured
constexpr int kMostTabs = 6;      // of a window's tab bar, "CanvasTab_1" on
// Above the screen's foot by the margin, where its frame shows whole.
constexpr float kCentreBoxY = kEdgeMargin;
constexpr float kStill = 0.5f;  // pixels that a pointed control may move before the hand follows it
// What covering a square pixel of each costs a card's place. From the weight of what the step explains up, a card
// covers it only where no place at any size is free of it; from 1 up, only where no place of its size is; below 1, a
// card shrinks for these only where it then covers nothing.
constexpr float kTargetWeight = 1000;
constexpr float kExplainedWeight = IGuideFrame::kMustStayInSight;
constexpr float kHeadWeight = 2;
constexpr float kTabWeight = 1;
constexpr float kSkipWeight = 1;
constexpr float kLaterRowsWeight = 1;
constexpr float kButtonWeight = 0.25f;
constexpr float kFrameWeight = 1;     // for the part of a card across the frame of the window that holds the target
constexpr float kFieldWeight = 0.1f;  // a field to type into, which says less than a button
constexpr float kDisplayWeight = 1;   // the city's display behind a window, its buttons and words
constexpr float kLargestIcon = 48;    // design units of a picture read with the words beside it
constexpr float kWordsWeight = 0.5f;  // the words of a window, its rows of figures included, read beside a card
constexpr float kLargestButtonShare = 0.25f;  // of the window's area: larger controls are pages and grounds
constexpr float kLargestBandShare = 0.5f;     // of the window's area: larger panels are its pages
constexpr float kLargestRowShare = 0.5f;      // of a list's height: taller rows are a grid's columns
constexpr float kBandEdgeWeight = 0.1f;       // an edge of a band of the window, which a card keeps a margin from
constexpr float kBandMargin = 8;              // design units
constexpr float kPagerWeight = 1;             // a list's pager, whose count tells how far the list runs
constexpr float kLeastCovered = 1;            // square pixels
// Design units between a card and what it points at within which it reads as beside it: a card further off, such as
// one at the foot of a neighbouring panel, leaves the player looking for what it names.
constexpr float kCardReach = 3 * kCardGap;
// What standing beyond that reach costs a card that covers nothing, in square pixels: less than covering anything, so
// that it only sends the search on to the other shapes and sizes for a place beside the target that covers nothing.
constexpr float kBeyondReach = 2 * kLeastCovered;
constexpr float kGridStep = 12;               // pixels between the places tried all over the window
constexpr float kEdgeOff = 1;                 // pixels between a place tried against an edge and the edge

engine::Point WorldCentre(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

// Whether the node lies in the screen's layout.
bool Holds(const BaseFrame* screen, const engine::Node* node) {
    const engine::Node* root = screen && screen->GetFrame() ? screen->GetFrame()->GetRoot() : nullptr;
    for (; root && node; node = node->getParent()) {
        if (node == root) return true;
    }
    return false;
}

// The buttons on a row of a list that a step explains, such as a guild's Join, are what the player goes on to use: a
// card leaves each in sight as it does the list's first rows, and rather covers the list's later rows or its pager.
// Not the row itself, which may take a tap as a whole.
void AddRowsButtons(const engine::Node& row, const engine::Rect& rowBox, std::vector<IGuideFrame::KeepOff>& parts) {
    constexpr float kLargestShare = 0.5f;  // of the row: larger controls are the row's own ground
    const float most = rowBox.size.width * rowBox.size.height * kLargestShare;
    for (const engine::Node* child : row.getChildren()) {
        if (!child->isVisible()) continue;
        const auto* control = dynamic_cast<const D_Control*>(child);
        const engine::Rect box = control ? control->getWorldBoundingBox() : engine::Rect();
        if (control && control->IsTouchEnable() && !box.isEmpty() && box.size.width * box.size.height < most) {
            parts.push_back({box, kExplainedWeight});
            continue;
        }
        AddRowsButtons(*child, rowBox, parts);
    }
}

// The parts of a control that a step explains, with what covering each costs a card: a list's first rows, the head of
// it that shows before any scrolling, whether or not its rows have come yet, and less its later rows that are shown, or
// all the rest of it while none has come; any other control whole. The buttons on its rows apart, which the span of
// what the step explains does not take in.
void AddExplained(const engine::Node& node, std::vector<IGuideFrame::KeepOff>& parts,
                  std::vector<IGuideFrame::KeepOff>& rowsButtons) {
    constexpr float kFirstRows = 1.0f / 3;
    engine::Rect area = node.nodeToWorld().apply(engine::Rect({0, 0}, node.getContentSize()));
    // A line of words is what it writes, as a list's empty line is, which its box holds with room to spare.
    if (const auto* label = dynamic_cast<const D_Label*>(&node); label && label->GetTextNode()) {
        parts.push_back({label->GetTextNode()->getWorldBoundingBox(), kExplainedWeight});
        return;
    }
    const auto* list = dynamic_cast<const D_ListBox*>(&node);
    if (!list) {
        parts.push_back({area, kExplainedWeight});
        return;
    }
    const float rows = area.size.height * kFirstRows;
    const engine::Rect first(area.minX(), area.maxY() - rows, area.size.width, rows);
    parts.push_back({first, kExplainedWeight});
    const engine::Rect later(area.minX(), area.minY(), area.size.width, area.size.height - rows);
    bool anyShown = false;
    for (const D_Canvas* row : list->GetItems()) {
        if (!row->IsVisibleEx()) continue;
        anyShown = true;
        // A row left empty, such as the room kept after a list's last entry, is free room too.
        if (std::ranges::none_of(row->getChildren(), [](const engine::Node* part) { return part->isVisible(); }))
            continue;
        const engine::Rect shown = row->getWorldBoundingBox();
        if (shown.intersects(later)) parts.push_back({shown.intersection(later), kLaterRowsWeight});
        AddRowsButtons(*row, shown, rowsButtons);
    }
    // Rows asked of the server come after the card is placed, down the whole list.
    if (!anyShown) parts.push_back({later, kLaterRowsWeight});
}

// How many parts of the window open under the guide are shown, which changes as the server's answer fills it.
int CountShown(const engine::Node& node) {
    if (!node.isVisible()) return 0;
    int shown = 1;
    for (const engine::Node* child : node.getChildren()) shown += CountShown(*child);
    return shown;
}

// Whether a control shows nothing but empty slots, such as a cell of a grid of heroes with no hero in it yet: it is
// ground like the panel it lies on, and a card may stand on it.
bool ShowsOnlyEmptySlots(const engine::Node& node) {
    bool any = false;
    const std::function<bool(const engine::Node&)> empty = [&](const engine::Node& part) {
        if (!part.isVisible()) return true;
        if (const auto* slot = dynamic_cast<const D_HeroHeadItem*>(&part)) {
            any = any || slot->IsEmptySlot();
            return slot->IsEmptySlot();
        }
        if (const auto* label = dynamic_cast<const D_Label*>(&part); label && !label->GetText().empty()) return false;
        // A picture of its own, such as a lock, says something.
        if (part.getChildren().empty()) return !dynamic_cast<const D_Image*>(&part);
        return std::ranges::all_of(part.getChildren(), [&](const engine::Node* child) { return empty(*child); });
    };
    return empty(node) && any;
}

// The controls that answer a touch in a window, which a card covers only where it finds no other room; not the
// window's ground or its pages, which hold everything else, nor its empty slots.
void AddButtons(const D_Control& root, std::vector<IGuideFrame::KeepOff>& parts) {
    const engine::Rect window = root.getWorldBoundingBox();
    const float most = window.size.width * window.size.height * kLargestButtonShare;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        const auto* control = dynamic_cast<const D_Control*>(&node);
        // A list is ground that its rows lie on, whatever it takes to scroll: its rows' buttons count, its empty
        // part is free room.
        if (control && control != &root && control->IsTouchEnable() && !dynamic_cast<const D_ListBox*>(control)) {
            if (ShowsOnlyEmptySlots(*control)) return;
            const engine::Rect box = control->getWorldBoundingBox().intersection(window);
            if (!box.isEmpty() && box.size.width * box.size.height < most) {
                parts.push_back({box, dynamic_cast<const D_EditBox*>(control) ? kFieldWeight : kButtonWeight});
                return;
            }
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    };
    visit(root);
}

// The words that a window shows, which a card covers only where it finds no other room: each label's drawn text, and
// each small picture read with the words beside it; and each row of a list whole, whose plate reads as one line with
// its words.
void AddWords(const D_Control& root, std::vector<IGuideFrame::KeepOff>& parts) {
    const engine::Rect window = root.getWorldBoundingBox();
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* list = dynamic_cast<const D_ListBox*>(&node)) {
            // Rows laid across it, not a grid's columns, which take its whole height.
            const engine::Rect shown = list->getWorldBoundingBox();
            for (const D_Canvas* row : list->GetItems()) {
                const engine::Rect box = row->getWorldBoundingBox().intersection(shown);
                if (!row->IsVisibleEx() || box.isEmpty() || box.size.height > shown.size.height * kLargestRowShare)
                    continue;
                // A row left empty, such as the room kept after a list's last entry, is free room.
                if (std::ranges::none_of(row->getChildren(),
                                         [](const engine::Node* part) { return part->isVisible(); }))
                    continue;
                parts.push_back({box, kWordsWeight});
            }
        }
        if (const auto* label = dynamic_cast<const D_Label*>(&node); label && !label->GetText().empty()) {
            const engine::Node* drawn = label->GetTextNode();
            const engine::Rect words = (drawn ? drawn : label)->getWorldBoundingBox().intersection(window);
            if (!words.isEmpty()) parts.push_back({words, kWordsWeight});
            return;
        }
        // The small picture that heads a row of words, such as the medal before "Honour", is read with them.
        if (const auto* icon = dynamic_cast<const D_Image*>(&node); icon && !icon->IsTouchEnable()) {
            const engine::Rect box = icon->getWorldBoundingBox().intersection(window);
            const float most = kLargestIcon * D_UI::Instance()->GetScale();
            if (!box.isEmpty() && box.size.width <= most && box.size.height <= most) {
                parts.push_back({box, kWordsWeight});
                return;
            }
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    };
    visit(root);
}

// The edges of a window's bands: the panels drawn on its ground, such as a strip of words under a row of cards, which a
// card lies wholly inside or wholly beside, a margin from the edge; not the window's own ground and frame, its pages,
// a list's rows or a button. Each edge a strip along the band's sides, the margin wide on either side.
void AddBandEdges(const D_Control& root, float margin, std::vector<IGuideFrame::KeepOff>& parts) {
    const engine::Rect window = root.getWorldBoundingBox();
    const float most = window.size.width * window.size.height * kLargestBandShare;
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible() || dynamic_cast<const D_ListBox*>(&node)) return;
        const auto* control = dynamic_cast<const D_Control*>(&node);
        if (control && control != &root && !control->IsTouchEnable() && dynamic_cast<const D_Canvas*>(control) &&
            !control->GetBackgroundFile().empty() && control->GetName() != "FrameBkgCanvs" &&
            control->GetName() != "TitleBkgCanvs") {
            const engine::Rect box = control->getWorldBoundingBox();
            if (!box.isEmpty() && box.size.width * box.size.height < most) {
                const float wide = box.size.width + 2 * margin, high = box.size.height + 2 * margin;
                parts.push_back({{box.minX() - margin, box.minY() - margin, wide, 2 * margin}, kBandEdgeWeight});
                parts.push_back({{box.minX() - margin, box.maxY() - margin, wide, 2 * margin}, kBandEdgeWeight});
                parts.push_back({{box.minX() - margin, box.minY() - margin, 2 * margin, high}, kBandEdgeWeight});
                parts.push_back({{box.maxX() - margin, box.minY() - margin, 2 * margin, high}, kBandEdgeWeight});
            }
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    };
    visit(root);
}

// A list's pager, whose count tells how far the list runs: kept in sight as the window's tabs are, a gap away.
void AddPagers(const D_Control& root, float gap, std::vector<IGuideFrame::KeepOff>& parts) {
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        if (const auto* control = dynamic_cast<const D_Control*>(&node); control && control->GetName() == "PageCanvs") {
            // Its steps and count, which a row laid across the list's width holds in its middle.
            for (const engine::Node* part : control->getChildren()) {
                const auto* shown = dynamic_cast<const D_Control*>(part);
                if (!shown || !shown->IsVisibleEx()) continue;
                const engine::Rect box = shown->getWorldBoundingBox();
                parts.push_back(
                    {{box.minX() - gap, box.minY() - gap, box.size.width + 2 * gap, box.size.height + 2 * gap},
                     kPagerWeight});
            }
            return;
        }
        for (const engine::Node* child : node.getChildren()) visit(*child);
    };
    visit(root);
}

engine::Point WorldOrigin(const engine::Node& node) {
    return node.convertToWorldSpace({0, 0});
}

bool AnchoredAtCorner(const engine::Node& node) {
    return node.getAnchorPoint() == engine::Point(0, 0);
}

// Where a hand touches a node and a tap on it is awaited: the corner of a node placed by its lower-left corner, such as
// a building on the map, else its middle.
engine::Point AimOf(const engine::Node& node) {
    return AnchoredAtCorner(node) ? WorldOrigin(node) : WorldCentre(node);
}

// A picture laid over a button, such as its icon, answers no tap itself: the button under it does, or the button that
// holds it, such as a card of a row whose picture is pointed at. Null when the node answers taps or lies on no button.
D_Control* ButtonUnder(engine::Node* node) {
    auto* picture = dynamic_cast<D_Control*>(node);
    if (!picture || picture->IsTouchEnable() || !picture->getParent()) return nullptr;
    const engine::Point middle = WorldCentre(*picture);
    for (engine::Node* sibling : picture->getParent()->getChildren()) {
        auto* button = dynamic_cast<D_Control*>(sibling);
        if (button && button != picture && button->isVisible() && button->IsTouchEnable() &&
            button->getWorldBoundingBox().contains(middle))
            return button;
    }
    auto* holder = dynamic_cast<D_Control*>(picture->getParent());
    if (dynamic_cast<D_Image*>(picture) && holder && holder->isVisible() && holder->IsTouchEnable()) return holder;
    return nullptr;
}

engine::Rect Around(const engine::Rect& one, const engine::Rect& other) {
    const float left = std::min(one.minX(), other.minX()), bottom = std::min(one.minY(), other.minY());
    return {left, bottom, std::max(one.maxX(), other.maxX()) - left, std::max(one.maxY(), other.maxY()) - bottom};
}

// The tab that its window shows already: a tap on it changes nothing.
bool IsOpenTab(engine::Node* node) {
    auto* control = dynamic_cast<D_Control*>(node);
    const D_Control* chosen = control ? Controls(control).FindOptional("ImgSelected") : nullptr;
    return chosen && chosen->isVisible();
}

// The fields to type into among what a card explains, and the buttons of their form beside them, such as a box for an
// amount and the button that gives it: a card that waits for its Next lets them answer, so that the player may fill the
// form while reading about it.
void AddFields(const engine::Node& node, std::vector<engine::Rect>& openings) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const D_EditBox*>(&node)) {
        const engine::Node* form = node.getParent();
        for (const engine::Node* beside : form ? form->getChildren() : std::vector<engine::Node*>{}) {
            const auto* control = dynamic_cast<const D_Control*>(beside);
            if (control && control->IsVisibleEx() && control->IsTouchEnable() &&
                !dynamic_cast<const D_ListBox*>(control))
                openings.push_back(control->getWorldBoundingBox());
        }
        return;
    }
    for (const engine::Node* child : node.getChildren()) AddFields(*child, openings);
}

// Moves a control so that its lower-left corner lies at `at` in its parent, whatever its anchor.
void PlaceCorner(engine::Node& node, engine::Point at) {
    const engine::Rect box = node.getBoundingBox();
    node.setPosition(node.getPosition() + (at - box.origin));
}

}  // namespace

IGuideFrame::IGuideFrame(std::string layoutFile, int32_t guideBit)
    : BaseFrame(std::move(layoutFile)), m_guideBit(guideBit) {
    // A guide lies over everything and leaves the stack of screens alone, so that it never counts as their top.
    SetIgnoreAppendToFrameMgr(true);
    FrameManager::Instance()->AddTopListener(this, [this](E_TopChange change, const BaseFrame* screen) {
        _topChanged(change == E_TopChange::Opened, screen);
    });
}

IGuideFrame::~IGuideFrame() {
    FrameManager::Instance()->RemoveTopListener(this);
}

void IGuideFrame::_topChanged(bool opened, const BaseFrame* screen) {
    if (!opened) std::erase(m_covering, screen);  // it is closing, though not closed yet
    const bool window = screen && screen != this && (screen->WantsShade() || screen->IsQuestion());
    // A question that the game asks of itself is never the window the guide waits for: it stands aside for it.
    const bool awaited = opened && window && !screen->IsQuestion() && m_awaitingOwnWindow;
    if (awaited) m_awaitingOwnWindow = false;
    if (opened && !awaited && window && m_ownDeeds == 0 && IsShow() &&
        StepManager::Instance()->GetCurGuideFrame() == this && !Holds(screen, m_pointed)) {
        m_covering.push_back(screen);
    }
    ReviewCover(opened ? screen : nullptr);
}

void IGuideFrame::ReviewCover(const BaseFrame* opening) {
    // The window being opened is not shown yet; one that has closed covers nothing.
    std::erase_if(m_covering, [&](const BaseFrame* screen) {
        return (screen != opening && !IsShown(screen)) || Holds(screen, m_pointed);
    });
    const bool aside = IsShow() && !m_covering.empty();
    if (aside == m_standingAside) return;
    m_standingAside = aside;
    if (m_pFrame) {
        // A guide that closed while it stood aside stays hidden; one that comes back brings its pictures with it, as
        // it does when it opens, or its cards would take taps unseen.
        m_pFrame->SetVisible(!aside && IsShow());
        if (!aside && IsShow()) m_pFrame->GetRoot()->reloadTexture();
    }
    PlayerGuide::Instance()->StandAside(aside);
}

void IGuideFrame::_pointAt(engine::Node* target) {
    m_pointed = target;
    // Where the hole stands from what it lights, so that it stays there as a window still opening settles under it.
    const engine::Rect hole = PlayerGuide::Instance()->GetFocusRect();
    m_holeFromAim = target && !hole.isEmpty() ? hole.center() - AimOf(*target) : engine::Point();
    ReviewCover();
}

void IGuideFrame::Show() {
    const OwnDeed deed(*this);
    BaseFrame::Show();
    FrameManager* frames = FrameManager::Instance();
    BaseFrame* top = frames->GetTopFrame();
    // A question is never closed unanswered: no guide begins while one is up.
    if (!m_offeredByScreen && frames->IsShowPop() && top && top != this && !top->IsQuestion()) top->Close(false);
}

void IGuideFrame::Close(bool) {
    BaseFrame::Close(false);
    _removeTouches();
    m_awaitingOwnWindow = false;
    m_covering.clear();
    m_pointed = nullptr;
    m_named = nullptr;
    ReviewCover();
}

bool IGuideFrame::onTouchBegan(const engine::Touch& touch) {
    if (m_standingAside) return false;
    // A field of the form that the card explains takes its touch, and the keys typed after it.
    if (std::ranges::any_of(m_openings, [&](const engine::Rect& opening) { return opening.contains(touch.location); }))
        return false;
    const OwnDeed deed(*this);
    // The control that the tap lands on, of the game's own windows: a tap that ends the guide there, with nothing of
    // the control's work done by the last step (such as starting what the hand points at), goes on to the control,
    // which takes it as any tap and is pressed once. Every other touch stays with the guide.
    auto* control = dynamic_cast<D_Control*>(m_touchTarget);
    const engine::Ref<D_Control> pressed(control && !Holds(this, control) && _hits(touch) ? control : nullptr);
    m_actedForTheTap = false;
    onTouchClick(touch);
    const bool passOn = pressed && !IsShow() && !m_actedForTheTap && pressed->GetEvents().has(D_UI_EvtType::Click) &&
                        pressed->AcceptsTouch(touch);
    return !passOn;
}

bool IGuideFrame::IsPlayShow() {
    if (GameLogic::Instance()->GetState() != E_Game_State::Home) return false;
    const BaseFrame* covering[] = {g_pBattleFrame,
                                   AlertFrame::m_pThis,
                                   ConsortiaBattleWatchFrame::m_pThis,
                                   g_pBattleReportFrame,
                                   g_pDefensiveBattleWatchFrame,
                                   g_pEditFrame,
                                   g_pHeroBattleWatchFrame,
                                   g_pInterludeFrame,
                                   TeamDefendFrame::m_pThis,
                                   TeamDungeonBattleReportFrame::m_pThis,
                                   g_pVisitFrame};
    return std::ranges::none_of(covering, [](const BaseFrame* screen) { return IsShown(screen); });
}

namespace {

// The place nearest `at` where a card of `size` lies a gap away from every button and word of the city's display and
// off each of `also`, wholly on the screen; none where there is none.
std::optional<engine::Point> ClearOfTheDisplay(engine::Point at, engine::Size size,
                                               std::initializer_list<engine::Rect> also) {
    const float scale = D_UI::Instance()->GetScale();
    const engine::Size screen = D_UI::GetScreenSize();
    const float edge = kEdgeMargin * scale, gap = kCardGap * scale, step = kGridStep * scale;
    std::vector<engine::Rect> avoid;
    for (const engine::Rect& part : ControlsOverTheMap()) {
        avoid.emplace_back(part.minX() - gap, part.minY() - gap, part.size.width + 2 * gap, part.size.height + 2 * gap);
    }
    for (const engine::Rect& part : also) {
        if (!part.isEmpty()) avoid.push_back(part);
    }
    const auto clear = [&](engine::Point place) {
        const engine::Rect card(place, size);
        return std::ranges::none_of(avoid, [&](const engine::Rect& part) { return card.intersects(part); });
    };
    if (clear(at)) return at;
    std::optional<engine::Point> best;
    for (float y = edge; y <= screen.height - size.height - edge; y += step) {
        for (float x = edge; x <= screen.width - size.width - edge; x += step) {
            const engine::Point place(x, y);
            if ((!best || place.distanceTo(at) < best->distanceTo(at)) && clear(place)) best = place;
        }
    }
    return best;
}

// What the city shows of the building picked on its map: its name and its row of buttons; empty while none is picked.
engine::Rect PickedBuildingRow() {
    if (!IsShown(GameFrame::m_pThis)) return {};
    const D_Control* row = GameFrame::m_pThis->ui().FindOptional("ButtomCanvas");
    engine::Rect box;
    if (!row || !row->IsVisibleEx()) return box;
    for (const engine::Node* child : row->getChildren()) {
        const auto* part = dynamic_cast<const D_Control*>(child);
        if (!part || !part->IsVisibleEx() || part->getWorldBoundingBox().isEmpty()) continue;
        box = box.isEmpty() ? part->getWorldBoundingBox() : Around(box, part->getWorldBoundingBox());
    }
    return box;
}

}  // namespace

D_Control* GuideTarget(std::string_view guide, const Controls& screen, std::string_view path) {
    if (!screen) return nullptr;
    D_Control* target = screen.FindOptional(path);
    if (!target) {
        const std::string& holder = screen.Root()->GetName();
        engine::reportMissing("guide target",
                              std::string(guide) + ": " + (holder.empty() ? "" : holder + ".") + std::string(path));
    }
    return target;
}

D_Control* IGuideFrame::_target(const Controls& screen, std::string_view path) const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           &std::free);
    return GuideTarget(name ? name.get() : mangled, screen, path);
}

void IGuideFrame::setSkipVisible(bool visible) {
    m_skipWanted = visible;
    if (!m_skipCanvas) return;
    m_skipCanvas->setVisible(visible);
    // Shown beside the window open under the guide, never on it.
    _keepSkipClear(m_skipAvoid);
}

void IGuideFrame::_initUI() {
    BaseFrame::_initUI();
    if (!m_pFrame) return;
    m_pFrame->SetLayer(PlayerGuide::Instance()->GetTopLayer());
    const Controls ui(m_pFrame.get());
    m_skipCanvas = ui.Find<D_Canvas>("CanvasSkip");
    m_skipImage = ui.Find<D_Image>("CanvasSkip.ImgSkip");
    m_skipLabel = ui.Find<D_Label>("CanvasSkip.LabelSkip");
    if (m_skipCanvas) {
        ui.OnClick("CanvasSkip", this, &IGuideFrame::_skipDungenBattle);
        m_skipCanvas->SetEvtPriority(kSkipPriority);
        m_skipWanted = _isDungenBattleGuide();
        m_skipCanvas->setVisible(m_skipWanted);
    }
    ui.SetTextId("CanvasSkip.LabelSkip", kSkipText);
    m_handLayer = ui.Find<D_Canvas>("CanvasBkg");
    m_centreBox = ui.Find<D_Canvas>("CanvasStep_Main");
    m_leftBox = ui.Find<D_Canvas>("CanvasStep_Sub_L");
    m_rightBox = ui.Find<D_Canvas>("CanvasStep_Sub_R");
    m_stepBtn = ui.FindOptional("CanvasStep_Main.StepBtn");
    _learnCardShape();
    for (const char* box : {"CanvasStep_Main", "CanvasStep_Sub_L", "CanvasStep_Sub_R"})
        ui.Optional().SetTextId(std::string(box) + ".StepBtn.Label", kNextText);
}

void IGuideFrame::_initData() {
    BaseFrame::_initData();
    _registerTouches();
}

void IGuideFrame::_registerTouches() {
    engine::TouchDispatcher::instance().addDelegate(this, kTouchPriority, true);
}

void IGuideFrame::_removeTouches() {
    engine::TouchDispatcher::instance().removeDelegate(this);
}

void IGuideFrame::_closeAll() {
    PlayerGuide::Instance()->SetVisible(false, true);
    if (m_handLayer) m_handLayer->removeAllChildren();
    for (D_Canvas* box : {m_leftBox, m_rightBox, m_centreBox}) {
        if (box) box->setVisible(false);
    }
    m_touchTarget = nullptr;
    m_openings.clear();
    m_placing.reset();
    // A hand that the next step shows on a spot of its own must not be drawn back onto this step's target.
    m_pointed = nullptr;
}

void IGuideFrame::_learnCardShape() {
    if (!m_leftBox) return;
    const Controls card(m_leftBox);
    const D_Control* words = card.FindOptional("ContentCanvs.TxtLabel");
    const D_Control* next = card.FindOptional("StepBtn");
    m_cardShape.size = m_leftBox->getContentSize();
    if (words) {
        const engine::Rect at = words->getBoundingBox();
        m_cardShape.words = {at.minX(), at.minY(), m_cardShape.size.width - at.maxX(),
                             m_cardShape.size.height - at.maxY()};
    }
    if (next) {
        // From the side it stands nearer, which a language read from the right mirrors.
        const engine::Rect at = next->getBoundingBox();
        m_cardShape.nextFromLeft = at.minX() < m_cardShape.size.width - at.maxX();
        m_cardShape.next = {m_cardShape.nextFromLeft ? at.minX() : m_cardShape.size.width - at.maxX(), at.minY()};
    }
}

IGuideFrame::CardShape::Margins IGuideFrame::_wordsMargins(CardLayout layout, float nextWidth) const {
    CardShape::Margins margins = m_cardShape.words;
    // Words fitted to their card keep clear of its frame, which the layout's words, in the middle of their room, do.
    margins.top = std::max(margins.top, kWordsPad * D_UI::Instance()->GetScale());
    if (layout == CardLayout::NextUnder) return margins;
    // Words that reach the card's foot keep as far from it as from its head.
    margins.bottom = margins.top;
    if (layout == CardLayout::NextBeside) {
        float& nextSide = m_cardShape.nextFromLeft ? margins.left : margins.right;
        nextSide = m_cardShape.next.x + nextWidth + nextSide / 2;
    }
    return margins;
}

void IGuideFrame::_shapeCard(D_Canvas* box, engine::Size size, CardLayout layout) {
    if (!box) return;
    const Controls card(box);
    box->ResetSize(static_cast<int>(size.width), static_cast<int>(size.height));
    if (D_Control* ground = card.FindOptional("ContentCanvs")) {
        ground->ResetSize(static_cast<int>(size.width), static_cast<int>(size.height));
        PlaceCorner(*ground, {0, 0});
    }
    D_Control* next = card.FindOptional("StepBtn");
    const engine::Size button = next ? next->getContentSize() : engine::Size();
    const CardShape::Margins margins = _wordsMargins(layout, button.width);
    if (D_Control* words = card.FindOptional("ContentCanvs.TxtLabel")) {
        words->ResetSize(static_cast<int>(size.width - margins.left - margins.right),
                         static_cast<int>(size.height - margins.bottom - margins.top));
        PlaceCorner(*words, {margins.left, margins.bottom});
    }
    if (next) {
        const float side = m_cardShape.next.x;
        // Beside the words, level with their middle.
        const float foot = layout == CardLayout::NextBeside ? (size.height - button.height) / 2 : m_cardShape.next.y;
        PlaceCorner(*next, {m_cardShape.nextFromLeft ? side : size.width - side - button.width, foot});
    }
}

engine::Size IGuideFrame::_fittedCard(const std::string& words, float width, CardLayout layout) {
    auto* label = m_leftBox ? Controls(m_leftBox).FindOptional<D_Label>("ContentCanvs.TxtLabel") : nullptr;
    if (!label) return {width, m_cardShape.size.height};
    // Laid out in a card of this width and room enough, the words take the height they need.
    _shapeCard(m_leftBox, {width, kMeasuringHeight * D_UI::Instance()->GetScale()}, layout);
    label->SetText(words, true);
    const D_Control* next = Controls(m_leftBox).FindOptional("StepBtn");
    const engine::Size button = next ? next->getContentSize() : engine::Size();
    const CardShape::Margins margins = _wordsMargins(layout, button.width);
    float height = std::ceil(label->getFontContentSize().height) + margins.top + margins.bottom;
    if (layout == CardLayout::NextBeside) height = std::max(height, button.height + 2 * margins.top);
    return {width, height};
}

void IGuideFrame::_holdWords(D_Canvas* box, const std::string& words) {
    const engine::Size fitted = _fittedCard(words, m_cardShape.size.width, CardLayout::NextUnder);
    // The box measured in is shaped back to its own size.
    _shapeCard(m_leftBox, m_cardShape.size);
    if (box && fitted.height > m_cardShape.size.height) _shapeCard(box, {m_cardShape.size.width, fitted.height});
}

IGuideFrame::CardPlace IGuideFrame::_bestCardPlace(const std::string& words, bool next, const engine::Rect& aim,
                                                   const engine::Node* target) {
    // Each shape as high as its words need: at the layout's width, flat along a band of the window, and narrower and
    // taller where the window leaves no room beside the target at its own width; then smaller.
    const CardLayout own = next ? CardLayout::NextUnder : CardLayout::NoNext;
    const CardLayout flat = next ? CardLayout::NextBeside : CardLayout::NoNext;
    const float width = m_cardShape.size.width;
    const std::pair<engine::Size, CardLayout> shapes[] = {{_fittedCard(words, width, own), own},
                                                          {_fittedCard(words, width * kFlatWidth, flat), flat},
                                                          {_fittedCard(words, width * kTallWidth, own), own},
                                                          {_fittedCard(words, width * kNarrowWidth, own), own}};
    // The largest that covers nothing, else of those that leave in sight the window's head and what the step explains
    // the one that covers least of its other words and buttons, else of those that leave at least what the step
    // explains in sight, inside or beside its window, the one that covers least of the rest; the larger on a tie.
    std::optional<CardPlace> place, clear, sound;
    const auto tryShape = [&](const std::pair<engine::Size, CardLayout>& shape, float shrink) {
        place = _cardPlace({shape.first.width * shrink, shape.first.height * shrink}, aim, target);
        place->scale = shrink;
        place->shape = shape.first;
        place->layout = shape.second;
        if (place->clear && (!clear || place->covered < clear->covered)) clear = place;
        if (place->sound && (!sound || place->covered < sound->covered)) sound = place;
    };
    for (const float shrink : kCardScales) {
        for (const auto& shape : shapes) {
            tryShape(shape, shrink);
            if (place->free) return *place;
        }
    }
    // Where the best covers nothing but stands beyond reach of its target, the least size may find it a place beside.
    if (clear && clear->covered.first == 0 && clear->covered.second <= kBeyondReach) {
        for (const auto& shape : shapes) {
            CardPlace near = _cardPlace(shape.first * kLeastCardScale, aim, target);
            if (!near.free) continue;
            near.scale = kLeastCardScale;
            near.shape = shape.first;
            near.layout = shape.second;
            return near;
        }
    }
    for (const auto& shape : shapes) {
        if (clear || sound) break;
        tryShape(shape, kLeastCardScale);
    }
    return clear ? *clear : sound ? *sound : *place;
}

void IGuideFrame::_putCard(D_Canvas* box, const CardPlace& place) {
    _shapeCard(box, place.shape, place.layout);
    box->setScale(place.scale);
    box->setPosition(place.at);
    // Scaled about its middle: moved so that its corner lies where it was placed.
    const engine::Point corner = box->getWorldBoundingBox().origin;
    box->setPosition(place.at + (place.at - corner));
}

void IGuideFrame::_setContent(D_Canvas* box, TextId text, engine::Node* target, bool hand,
                              std::initializer_list<const engine::Node*> explains) {
    _setContentOf(box, text, target, hand, {explains.begin(), explains.size()});
}

void IGuideFrame::_setContentOf(D_Canvas* box, TextId text, engine::Node* target, bool hand,
                                std::span<const engine::Node* const> explains) {
    if (m_handLayer) m_handLayer->removeAllChildren();
    _closeAll();
    m_explainedParts.clear();
    m_explained = {};
    std::vector<KeepOff> rowsButtons;
    if (target) {
        for (const engine::Node* part : explains) {
            if (part) AddExplained(*part, m_explainedParts, rowsButtons);
        }
    }
    for (const KeepOff& part : m_explainedParts) {
        if (part.weight < kExplainedWeight) continue;
        m_explained = m_explained.isEmpty() ? part.area : Around(m_explained, part.area);
    }
    m_explainedParts.insert(m_explainedParts.end(), rowsButtons.begin(), rowsButtons.end());
    // A hand on the tab already open would ask for a tap that does nothing: the tab stays lit and the card waits for
    // its Next.
    if (hand && IsOpenTab(target)) hand = false;
    m_curBox = box;
    _keepSkipClear({});  // before the card, which keeps clear of it
    for (D_Canvas* card : {m_leftBox, m_rightBox, m_centreBox}) {
        if (!card) continue;
        card->setScale(1);
        _shapeCard(card, m_cardShape.size);
    }
    if (!box) return;
    const float scale = D_UI::Instance()->GetScale();
    const engine::Size screen = D_UI::GetScreenSize();
    // A side card that points at nothing waits for a tap on itself: it is the middle box, whose Next says so, in the
    // middle of the window.
    const bool inTheMiddle = !target && box != m_centreBox;
    if (inTheMiddle) m_curBox = m_centreBox;
    // The middle box keeps its layout's width and grows to hold its words at the cards' one type, as the side cards
    // are fitted to theirs, rather than shrink them.
    if (m_curBox == m_centreBox) _holdWords(m_centreBox, GetTextInfo(text));
    if (inTheMiddle) {
        m_curBox->setPosition((screen.width - m_curBox->Width()) / 2, (screen.height - m_curBox->Height()) / 2);
        // Over a window it speaks of, where it covers least of what the window shows rather than the middle of it.
        const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
        if (IsShown(window) && window->WantsShade() && window->GetFrame() && window != this) {
            const engine::Rect middle(screen.width / 2, screen.height / 2, 0, 0);
            _putCard(m_curBox, _bestCardPlace(GetTextInfo(text), true, middle, window->GetFrame()->GetRoot()));
        }
    }
    if (!target) {
        // The card alone takes the touches until its Next: the rest of the screen says so under the veil.
        PlayerGuide* overlay = PlayerGuide::Instance();
        overlay->SetVisible(true, false);
        overlay->VeilWhole();
    }
    if (target) {
        PlayerGuide* overlay = PlayerGuide::Instance();
        overlay->SetVisible(true, false);
        const engine::Size size = target->getContentSize();
        const engine::Transform toWorld = target->nodeToWorld();
        engine::Rect area = toWorld.apply(engine::Rect({0, 0}, size));
        // The step lights, keeps clear of and waits for the whole button that a pointed picture lies on.
        if (const D_Control* button = ButtonUnder(target)) area = Around(area, button->getWorldBoundingBox());
        _keepSkipClear(area);
        overlay->onSetSpriteAndPositionEx(area.size.width, area.size.height, area.origin, false);
        const engine::Point p = WorldCentre(*target);
        if (hand) _showHand(AimOf(*target));
        if (m_curBox != m_centreBox) {
            const CardPlace place = _bestCardPlace(GetTextInfo(text), !hand, area, target);
            // The box whose frame faces the target.
            m_curBox = place.at.x + place.shape.width * place.scale / 2 < p.x ? m_leftBox : m_rightBox;
            _putCard(m_curBox, place);
        }
    }
    if (D_Control* button = Controls(m_curBox).FindOptional("StepBtn")) button->setVisible(!hand);
    D_Control* button = hand ? ButtonUnder(target) : nullptr;
    m_touchTarget = hand && target ? (button ? button : target) : m_curBox;
    if (m_touchTarget == m_curBox && target) {
        for (const engine::Node* part : explains) {
            if (part) AddFields(*part, m_openings);
        }
        PlayerGuide::Instance()->SetOpenings(m_openings);
    }
    // A middle card that points at a control of the display and names no building, such as the Shop in its corner,
    // stands beside that control as a side card does: at its own place it stood on the window's other side.
    if (m_curBox == m_centreBox && !inTheMiddle && target && !m_named) {
        const engine::Rect lit = target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize()));
        _putCard(m_curBox, _bestCardPlace(GetTextInfo(text), !hand, lit, target));
    } else if (m_curBox == m_centreBox && !inTheMiddle) {
        // A middle card about a building or site of the city stands beside it, as a side card stands beside its
        // control, clear of the display: at its own place over the city it lay across the site that it speaks of,
        // whose tents and plate showed round its edges.
        // Mirrored for a language read from the right.
        float x = g_Lang == kLangArabic ? screen.width - m_curBox->Width() - kCentreBoxX * scale : kCentreBoxX * scale;
        float y = kCentreBoxY * scale;
        // Above a picked building's name and buttons, which the card would hide at its place.
        const engine::Rect row = PickedBuildingRow();
        if (!row.isEmpty() && engine::Rect(x, y, m_curBox->Width(), m_curBox->Height()).intersects(row))
            y = row.maxY() + kCardGap * scale;
        // Off the building its words name: on the window's other side, else above or below it.
        const engine::Rect named = m_named && HomeMap() ? SelfScene::SightOf(m_named) : engine::Rect();
        const engine::Rect lit =
            target ? target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize())) : engine::Rect();
        if (m_named && HomeMap()) {
            const float w = m_curBox->Width();
            const float h = m_curBox->Height();
            const auto covers = [&](float atX, float atY) { return engine::Rect(atX, atY, w, h).intersects(named); };
            if (!named.isEmpty() && covers(x, y)) {
                const float otherX = screen.width - w - x;
                const float above = named.maxY() + kCardGap * scale;
                const float below = named.minY() - h - kCardGap * scale;
                if (!covers(otherX, y)) {
                    x = otherX;
                } else if (above + h <= screen.height) {
                    y = above;
                } else if (below >= 0) {
                    y = below;
                }
            }
        }
        const std::optional<engine::Point> clear =
            ClearOfTheDisplay({x, y}, {m_curBox->Width(), m_curBox->Height()}, {row, named, lit});
        m_curBox->setPosition(clear.value_or(engine::Point(x, y)));
        // Where no place of its size leaves the display and what it speaks of in sight, such as a site that the camera
        // can bring no further from the window's edge than its middle, it stands beside it as a side card stands
        // beside its control, in another shape or smaller: over the site, its tents and plate showed round its edges.
        if (!clear && !named.isEmpty() && !target)
            _putCard(m_curBox, _bestCardPlace(GetTextInfo(text), true, named, nullptr));
    }
    Controls(m_curBox).SetTextId("ContentCanvs.TxtLabel", text);
    m_curBox->setVisible(true);
    _pointAt(target);
    m_placing = Placing{.box = box, .text = text, .target = target, .hand = hand, .parts = ShownParts()};
    for (const engine::Node* part : explains) {
        if (part) m_placing->explains.emplace_back(const_cast<engine::Node*>(part));
    }
}

std::vector<engine::Rect> IGuideFrame::CardAndWhatItNames() const {
    std::vector<engine::Rect> kept;
    if (!IsShow() || m_standingAside || !m_curBox || !m_curBox->IsVisibleEx()) return kept;
    kept.push_back(m_curBox->getWorldBoundingBox());
    if (!m_explained.isEmpty()) kept.push_back(m_explained);
    if (m_pointed) kept.push_back(m_pointed->getWorldBoundingBox());
    if (m_curBox == m_centreBox && m_named && HomeMap()) kept.push_back(SelfScene::SightOf(m_named));
    return kept;
}

std::vector<engine::Rect> IGuideFrame::CurrentCardAndWhatItNames() {
    const IGuideFrame* guide = StepManager::Instance()->GetCurGuideFrame();
    return guide ? guide->CardAndWhatItNames() : std::vector<engine::Rect>{};
}

int IGuideFrame::ShownParts() const {
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!IsShown(window) || window == this || !window->GetFrame()) return 0;
    return CountShown(*window->GetFrame()->GetRoot());
}

void IGuideFrame::_placeAgainAsTheWindowFills() {
    if (!m_placing || !m_curBox || !m_curBox->IsVisibleEx() || m_standingAside) return;
    if (m_placing->placings >= kMostPlacings || ShownParts() == m_placing->parts) return;
    const Placing placing = *m_placing;
    std::vector<const engine::Node*> parts;
    for (const engine::Ref<engine::Node>& part : placing.explains) parts.push_back(part.get());
    _setContentOf(placing.box, placing.text, placing.target.get(), placing.hand, parts);
    if (m_placing) m_placing->placings = placing.placings + 1;
}

IGuideFrame::CardPlace IGuideFrame::_cardPlace(engine::Size card, const engine::Rect& aim,
                                               const engine::Node* target) const {
    const float scale = D_UI::Instance()->GetScale();
    const engine::Size screen = D_UI::GetScreenSize();
    const float edge = kEdgeMargin * scale, gap = kCardGap * scale;
    // What the card must leave in sight, and how much covering each costs: the control that the step explains and
    // what else it explains, the head of the window that holds it (its title, close button and tabs), the skip
    // button, and where it can the window's buttons.
    // A card stands a gap away from what the step points at and explains.
    const auto spaced = [gap](const engine::Rect& area) {
        return engine::Rect(area.minX() - gap, area.minY() - gap, area.size.width + 2 * gap,
                            area.size.height + 2 * gap);
    };
    std::vector<KeepOff> keepOff;
    // How far from each part a place tried against its edge stands: a pixel from a part that holds its gap already,
    // else the gap. None is tried against a window's words and buttons, which lie on rows and panels whose plates
    // reach past them: a card snug against the words would stand on the plate.
    std::vector<std::optional<float>> offs;
    const auto spacedSoFar = [&](bool spacedAlready) { offs.resize(keepOff.size(), spacedAlready ? kEdgeOff : gap); };
    const auto notTriedAgainst = [&] { offs.resize(keepOff.size(), std::nullopt); };
    if (!aim.isEmpty()) keepOff.push_back({spaced(aim), kTargetWeight});
    for (const KeepOff& part : m_explainedParts) {
        keepOff.push_back({spaced(part.area), part.weight});
    }
    spacedSoFar(true);
    // And, where it can, off the span between them, which reads as one.
    if (!m_explained.isEmpty()) keepOff.push_back({m_explained, kLaterRowsWeight});
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (window && window->GetFrame() && (Holds(window, target) || window->WantsShade())) {
        const Controls head(window->GetFrame()->GetRoot());
        for (const char* part : {"TitleBkgCanvs", "TitleLabel", "CloseImg"}) {
            const D_Control* control = head.FindOptional(part);
            if (control && control->IsVisibleEx()) keepOff.push_back({control->getWorldBoundingBox(), kHeadWeight});
        }
        // Its tabs too, which tell what the window shows.
        for (int tab = 1; tab <= kMostTabs; ++tab) {
            const D_Control* control = head.FindOptional(Format("CanvasTab_%d", tab));
            if (control && control->IsVisibleEx()) keepOff.push_back({control->getWorldBoundingBox(), kTabWeight});
        }
        spacedSoFar(false);
        AddButtons(*window->GetFrame()->GetRoot(), keepOff);
        AddWords(*window->GetFrame()->GetRoot(), keepOff);
        notTriedAgainst();
        AddPagers(*window->GetFrame()->GetRoot(), gap, keepOff);
        AddBandEdges(*window->GetFrame()->GetRoot(), kBandMargin * scale, keepOff);
        spacedSoFar(true);
    }
    spacedSoFar(false);
    // Nor on the city's display, its buttons and words, whether the card speaks of a window or of the city: a gap
    // away from each, as a bar's figures and a button's count change and its picture swings. What the window's ground
    // hides of it is no matter.
    for (const engine::Rect& part : ControlsOverTheMapInSight()) keepOff.push_back({spaced(part), kDisplayWeight});
    spacedSoFar(true);
    if (m_skipCanvas && m_skipCanvas->IsVisibleEx()) {
        keepOff.push_back({m_skipCanvas->getWorldBoundingBox(), kSkipWeight});
    }
    spacedSoFar(false);
    // Nor does the card lie across the frame of the window that holds the target: it stands wholly inside the window,
    // clear of its trim, or wholly beside it.
    std::optional<engine::Rect> ground, inner;
    if (window && window->GetFrame() && Holds(window, target)) {
        // Its framed ground where it has one, since the root of a window over the shade may fill the screen.
        const D_Control* framed = Controls(window->GetFrame()->GetRoot()).FindOptional("FrameBkgCanvs");
        ground = (framed && framed->IsVisibleEx() ? framed : window->GetFrame()->GetRoot())->getWorldBoundingBox();
        // Inside its trim, where the window's own content begins.
        const float trim = (framed && framed->IsVisibleEx() ? kFrameTrim : kEdgeMargin) * scale;
        inner =
            engine::Rect(ground->minX() + trim, ground->minY() + trim, std::max(0.0f, ground->size.width - 2 * trim),
                         std::max(0.0f, ground->size.height - 2 * trim));
    }
    // The area that would have to move for the card to lie wholly inside or wholly beside.
    const auto across = [&](const engine::Rect& at) {
        if (!ground || !at.intersects(*ground)) return 0.0f;
        const auto area = [](const engine::Rect& rect) { return rect.size.width * rect.size.height; };
        const float out = area(at) - (at.intersects(*inner) ? area(at.intersection(*inner)) : 0.0f);
        return std::min(area(at.intersection(*ground)), out);
    };

    // Beside the target first, on the side that the reading direction meets first, then above and below it, then
    // the window's corners.
    const float middleY = aim.origin.y + aim.size.height / 2 - card.height / 2;
    const float middleX = aim.origin.x + aim.size.width / 2 - card.width / 2;
    engine::Point after{aim.maxX() + gap, middleY}, before{aim.minX() - gap - card.width, middleY};
    // Beside it still, level with one of its edges, for a target near the head or the foot of its window.
    engine::Point afterTop{after.x, aim.maxY() - card.height}, beforeTop{before.x, aim.maxY() - card.height};
    engine::Point afterFoot{after.x, aim.minY()}, beforeFoot{before.x, aim.minY()};
    if (g_Lang == kLangArabic) {
        std::swap(after, before);
        std::swap(afterTop, beforeTop);
        std::swap(afterFoot, beforeFoot);
    }
    const engine::Point places[] = {after,
                                    before,
                                    afterTop,
                                    beforeTop,
                                    afterFoot,
                                    beforeFoot,
                                    {middleX, aim.minY() - gap - card.height},
                                    {middleX, aim.maxY() + gap},
                                    {edge, screen.height - card.height - edge},
                                    {screen.width - card.width - edge, screen.height - card.height - edge},
                                    {edge, edge},
                                    {screen.width - card.width - edge, edge}};
    // Then anywhere on the screen, nearest the target first, where each of those covers something or crosses the frame.
    // On a grid, and against each edge of what it keeps off and of the window's frame, so that a room barely larger
    // than the card, such as a strip between a list's line and the panel's edge, is found wherever it lies.
    const float step = kGridStep * scale;
    const float lastX = screen.width - card.width - edge, lastY = screen.height - card.height - edge;
    std::vector<float> gridX, gridY, edgesX, edgesY;
    for (float x = edge; x <= lastX; x += step) gridX.push_back(x);
    for (float y = edge; y <= lastY; y += step) gridY.push_back(y);
    const auto addEdges = [&](std::initializer_list<float> xs, std::initializer_list<float> ys) {
        for (const float x : xs) {
            if (x >= edge && x <= lastX) edgesX.push_back(x);
        }
        for (const float y : ys) {
            if (y >= edge && y <= lastY) edgesY.push_back(y);
        }
    };
    // Beside each part, and inside the window's trim against its sides, never touching them.
    for (size_t index = 0; index < keepOff.size(); ++index) {
        const engine::Rect& part = keepOff[index].area;
        if (!offs[index]) continue;
        const float off = *offs[index];
        addEdges({part.maxX() + off, part.minX() - card.width - off},
                 {part.maxY() + off, part.minY() - card.height - off});
    }
    const float off = kEdgeOff;
    if (ground)
        addEdges({ground->maxX() + off, ground->minX() - card.width - off},
                 {ground->maxY() + off, ground->minY() - card.height - off});
    if (inner)
        addEdges({inner->minX() + off, inner->maxX() - card.width - off},
                 {inner->minY() + off, inner->maxY() - card.height - off});
    for (std::vector<float>* edges : {&edgesX, &edgesY}) {
        std::ranges::sort(*edges);
        edges->erase(std::ranges::unique(*edges).begin(), edges->end());
    }
    // The grid first, where a free place lies a step's margin from what it keeps off; the edges where it finds none.
    std::vector<engine::Point> onTheGrid, againstEdges;
    for (const float y : gridY) {
        for (const float x : gridX) onTheGrid.emplace_back(x, y);
        for (const float x : edgesX) againstEdges.emplace_back(x, y);
    }
    for (const float y : edgesY) {
        for (const float x : gridX) againstEdges.emplace_back(x, y);
        for (const float x : edgesX) againstEdges.emplace_back(x, y);
    }
    const engine::Point centre = aim.center() - engine::Point(card.width / 2, card.height / 2);
    for (std::vector<engine::Point>* anywhere : {&onTheGrid, &againstEdges})
        std::ranges::stable_sort(*anywhere, {}, [&](engine::Point at) { return at.distanceTo(centre); });

    // Places are ranked by what they cover, in three orders that never trade against each other: what the step points
    // at and explains, and the window's frame, which a card never lies across; then the window's head and tabs, the
    // skip button and the list's later rows; then the window's words and buttons. Within an order, by the area covered.
    // Of the places that cover nothing, one beside what the step points at, or beside what else it explains, such as
    // the list whose tab it lights, comes first.
    const float reach = kCardReach * scale;
    const auto apart = [](const engine::Rect& at, const engine::Rect& from) {
        return std::max(
            {at.minX() - from.maxX(), from.minX() - at.maxX(), at.minY() - from.maxY(), from.minY() - at.maxY()});
    };
    // The whole of what it explains, a list's later rows included.
    engine::Rect named = m_explained;
    for (const KeepOff& part : m_explainedParts) named = named.isEmpty() ? part.area : Around(named, part.area);
    const auto beyondReach = [&](const engine::Rect& at) {
        return !aim.isEmpty() && apart(at, aim) > reach && (named.isEmpty() || apart(at, named) > reach);
    };
    // Beside what it explains only, it costs half as much: beside what it points at, such as a button to tap, first.
    const auto reachCost = [&](const engine::Rect& at) {
        if (aim.isEmpty() || apart(at, aim) <= reach) return 0.0f;
        return beyondReach(at) ? kBeyondReach : kBeyondReach / 2;
    };
    struct Cost {
        float must = 0, keep = 0, soft = 0;
        bool operator<(const Cost& other) const {
            if (must != other.must) return must < other.must;
            if (keep != other.keep) return keep < other.keep;
            return soft < other.soft;
        }
        bool none() const { return must == 0 && keep == 0 && soft == 0; }
        // Of a cost still being added up, whose every order only grows, and less than a pixel of which is nothing.
        bool surelyWorseThan(const Cost& other) const {
            if (must > other.must + kLeastCovered) return true;
            if (must < other.must) return false;
            if (keep > other.keep + kLeastCovered) return true;
            if (keep < other.keep) return false;
            return soft > other.soft + kLeastCovered;
        }
    };
    engine::Point best = places[0];
    std::optional<Cost> least;
    const auto weigh = [&](engine::Point place) {
        place.x = std::clamp(place.x, edge, std::max(edge, screen.width - card.width - edge));
        place.y = std::clamp(place.y, edge, std::max(edge, screen.height - card.height - edge));
        const engine::Rect at(place, card);
        Cost cost;
        for (const KeepOff& part : keepOff) {
            if (!at.intersects(part.area)) continue;
            const engine::Rect both = at.intersection(part.area);
            const float covered = both.size.width * both.size.height * part.weight;
            (part.weight >= kExplainedWeight ? cost.must : part.weight >= 1 ? cost.keep : cost.soft) += covered;
            // What it covers only grows with the parts still to weigh: a place that covers more than the best so far
            // in one order, and no less in those above it, is no better.
            if (least && cost.surelyWorseThan(*least)) return false;
        }
        cost.must += across(at) * kFrameWeight;
        // What the rounding of areas leaves, less than a pixel, is nothing covered.
        for (float* covered : {&cost.must, &cost.keep, &cost.soft}) {
            if (std::abs(*covered) < kLeastCovered) *covered = 0;
        }
        cost.soft += reachCost(at);
        if (!least || cost < *least) {
            least = cost;
            best = place;
        }
        return cost.none();
    };
    if (!std::ranges::any_of(places, weigh) && !std::ranges::any_of(onTheGrid, weigh))
        std::ranges::any_of(againstEdges, weigh);
    return {.at = best,
            .sound = least->must == 0,
            .clear = least->must == 0 && least->keep == 0,
            .free = least->none(),
            .covered = {least->keep, least->soft}};
}

void IGuideFrame::_setHand(engine::Node* node, bool circle, HandReach reach) {
    _closeAll();
    if (!node) return;
    const engine::Point centre = AimOf(*node);
    float margin = 0;
    if (AnchoredAtCorner(*node)) {
        margin = kCornerMargin;
        circle = true;
    }
    PlayerGuide* overlay = PlayerGuide::Instance();
    overlay->SetVisible(true, false);
    const engine::Rect area = node->nodeToWorld().apply(engine::Rect({0, 0}, node->getContentSize()));
    _keepSkipClear(area);
    engine::Size size = area.size;
    if (circle) size.width = size.height = std::max(size.width, size.height);
    size.width *= 1 + margin;
    size.height *= 1 + margin;
    overlay->onSetSpriteAndPositionEx(size.width, size.height, {centre.x - size.width / 2, centre.y - size.height / 2},
                                      circle);
    _showHand(centre, reach);
    m_touchMargin = 0;
    m_touchTarget = node;
    _pointAt(node);
}

void IGuideFrame::_showHand(engine::Point at, HandReach reach) {
    if (!m_handLayer) return;
    m_handLayer->removeAllChildren();
    INode* hand = MakePointingHand();
    if (!hand) return;
    hand->setPosition(m_handLayer->convertToNodeSpace(at));
    // Turned about its fingertip, the hand reaches down onto the control, or in from its right with its thumb up,
    // which keeps the slim side of the hand towards what lies under the fingertip.
    if (reach == HandReach::FromAbove) hand->setRotation(180);
    if (reach == HandReach::FromTheSide) hand->setRotation(-90);
    m_handLayer->addChild(hand);
    m_hand = hand;
}

void IGuideFrame::KeepOnTarget() {
    _placeAgainAsTheWindowFills();
    if (!m_pointed || m_standingAside) return;
    // The hole follows what it lights on its own: a step with a card and no hand lit the spot where a window that was
    // still growing in had put its control, beside the control once the window stood still.
    PlayerGuide* overlay = PlayerGuide::Instance();
    if (const engine::Rect hole = overlay->GetFocusRect(); !hole.isEmpty()) {
        const engine::Point drift = AimOf(*m_pointed) + m_holeFromAim - hole.center();
        if (std::abs(drift.x) >= kStill || std::abs(drift.y) >= kStill) overlay->MoveFocusBy(drift);
    }
    INode* hand = GetHand();
    if (!hand) return;
    const engine::Point aim = AimOf(*m_pointed);
    const engine::Point shift = aim - hand->convertToWorldSpace({0, 0});
    if (std::abs(shift.x) < kStill && std::abs(shift.y) < kStill) return;
    hand->setPosition(m_handLayer->convertToNodeSpace(aim));
}

INode* IGuideFrame::GetHand() const {
    if (!m_handLayer || !m_hand) return nullptr;
    const auto& shown = m_handLayer->getChildren();
    return std::ranges::find(shown, static_cast<engine::Node*>(m_hand)) != shown.end() ? m_hand : nullptr;
}

void IGuideFrame::_keepSkipClear(const engine::Rect& target) {
    m_skipAvoid = target;
    if (!m_skipCanvas || !m_skipCanvas->getParent()) return;
    if (!m_skipHome) m_skipHome = m_skipCanvas->getPosition();
    // Off what the step points at as well: up or down its side, else on the screen's other side.
    KeepSkipOffWindow(*m_skipCanvas, *m_skipHome, m_skipWanted, target);
}

bool IGuideFrame::_hits(const engine::Touch& touch) const {
    const engine::Node* target = m_touchTarget;
    if (!target) return true;
    float margin = m_touchMargin > 0 ? m_touchMargin : kDefaultMargin;
    if (AnchoredAtCorner(*target) && m_touchMargin == 0) margin = kCornerMargin;
    const engine::Point p = AimOf(*target);
    const engine::Size size = target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize())).size;
    const float width = size.width * (1 + margin);
    const float height = size.height * (1 + margin);
    const engine::Rect hit({p.x - width / 2, p.y - height / 2}, {width, height});
    return hit.contains(touch.location);
}

void IGuideFrame::onTouchClick(const engine::Touch& touch) {
    if (!_hits(touch)) return;
    m_touchMargin = 0;
    _doStep();
}

void IGuideFrame::_skipDungenBattle(D_Control*) {
    StepManager::Instance()->SkipDungenBattle();
}

void IGuideFrame::_centreCameraOn(INode* node) {
    SelfScene* home = SceneManager::GetInstance()->GetSelfScene();
    if (!home || !HomeMap() || !node) return;
    // Held still before and after, as the step holds it.
    HomeMap()->SetOffsetStatus(true);
    home->ShowInTheOpen(node);
}

void IGuideFrame::_select(Building* building) {
    GetMainPlayer()->PickUpGameObject(building, false);
    if (SelfScene* scene = SceneManager::GetInstance()->GetSelfScene()) scene->NodeMoveEnd(true);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

void IGuideFrame::_deselect() {
    GetMainPlayer()->PickUpGameObject(nullptr, false);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

GuideTouchNode* GuideTouchNode::m_pThis = nullptr;

GuideTouchNode* GuideTouchNode::Instance() {
    if (!m_pThis) {
        m_pThis = new GuideTouchNode;
    }
    return m_pThis;
}

void GuideTouchNode::SetTouchEvt(BaseFrame* screen, Callback callback) {
    m_screen = screen;
    m_callback = callback;
}

void GuideTouchNode::onEnter() {
    engine::TouchDispatcher::instance().addDelegate(this, IGuideFrame::kTouchPriority, true);
    engine::Sprite::onEnter();
}

void GuideTouchNode::onExit() {
    engine::TouchDispatcher::instance().removeDelegate(this);
    engine::Sprite::onExit();
}

bool GuideTouchNode::onTouchBegan(const engine::Touch& touch) {
    if (!m_screen || !m_callback || !m_screen->IsShow()) return false;
    (m_screen->*m_callback)(touch);
    return true;
}
