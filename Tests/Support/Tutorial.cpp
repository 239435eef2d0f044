#include "Support/Tutorial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Engine/Image.h"
#include "Engine/Layer.h"
#include "Engine/NineSlice.h"
#include "Engine/Runtime.h"
#include "Engine/Sprite.h"
#include "Guide/HomeCamera.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/SkipPlace.h"
#include "Guide/Step.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "Support/DropPoint.h"
#include "Support/InSight.h"
#include "Support/Results.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/BattleReportFrame.h"
#include "UI/Battle/DefensiveBattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Battle/RacingFrame.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Guide/GuideStepFrame.h"
#include "UI/Hero/HeroSiteFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FormCover.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr double kLongestBattle = 240;
constexpr int kMostTaps = 120;
constexpr const char* kFunctionButton = "ButtomCanvas.FunctionBtn";
constexpr float kSkipWidth = 168;     // the skip button's own width, in design units
constexpr float kPlaceSlack = 1;      // pixels that a button's size may be off by
constexpr float kBoxFrame = 20;       // the gold frame of a guide's box, in design units; its words keep inside it
constexpr float kWindowTrim = 30;     // design units of a framed window's gold trim, inside which its content lies
constexpr float kFingertipSlack = 3;  // pixels between where a fingertip is drawn and where it should touch
constexpr double kUnveiledShare = 1 - 77 / 255.0;  // of a pixel's brightness under the veil's 30 % black
constexpr double kVeilSlack = 0.02;
constexpr float kVeilRim = 24;        // pixels past the hole where its soft rim may reach
constexpr float kPulseShare = 0.25f;  // of the hole's size, past it, where its pulse may reach
constexpr int kVeilSampleStep = 4;    // pixels between the sampled ones, each way
constexpr int kDrawnDifference = 30;  // of the three channels together, where a card lies over what is behind it
// Of a pointed control, inside the hole: a centred focus takes 90 % of each side, and a hole that follows a control
// sliding into place is a frame behind it.
constexpr float kLitShare = 0.6f;
// A step that turns the camera with nothing of the display to keep clear of brings its target this share of the open
// part, either way, from the part's middle.
constexpr float kNearTheMiddle = 1.0f / 6;
// Of the city's usual zoom, the least that a guide's city step shows the town at.
constexpr float kLeastStepZoom = 0.84f;

StepManager& Steps() {
    return *StepManager::Instance();
}

const BarracksStep* Barracks() {
    return dynamic_cast<const BarracksStep*>(Steps().GetCurStep());
}

int SoldiersToLay() {
    int left = 0;
    for (const auto& [kind, soldier] : GetMainPlayer()->GetBattleSoldiers()) left += soldier.count;
    return left;
}

void PracticeBattle(Driver& game, const TutorialShot& shot) {
    game.waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    game.run(1);
    shot("practice_prepare");
    const std::optional<engine::Point> drop = DropPoint({.sides = 120, .bottom = 180, .top = 140});
    ASSERT_TRUE(drop);
    for (int taps = 0; taps < 60 && SoldiersToLay() > 0; ++taps) game.tapAt(*drop);
    game.run(8);
    shot("practice_fight");
    game.waitUntil([] { return IsShown(g_pBattleReportFrame); }, kLongestBattle);
    game.run(2);
    shot("practice_result");
    ExpectRewardsWithoutZeroOrGap();
    game.tap(g_pBattleReportFrame, "ExitBtn");
}

// Whether the node lies in a screen's layout, such as the guide's own: its cards and their Next.
bool OwnedBy(const BaseFrame& screen, const engine::Node& node) {
    const engine::Node* root = screen.GetFrame() ? screen.GetFrame()->GetRoot() : nullptr;
    for (const engine::Node* at = &node; at; at = at->getParent())
        if (at == root) return true;
    return false;
}

void ExpectWordsInsideTheFrame(const IGuideFrame& guide) {
    D_Canvas* box = guide.GetCurrentBox();
    const D_Control* words = box ? Controls(box).FindOptional("ContentCanvs.TxtLabel") : nullptr;
    if (!words || !box->IsVisibleEx()) return;
    // The frame shrinks with a card that is drawn smaller.
    const float frame = kBoxFrame * D_UI::Instance()->GetScale() * box->getScale();
    const engine::Rect outer = box->getWorldBoundingBox(), inner = words->getWorldBoundingBox();
    EXPECT_TRUE(inner.minX() >= outer.minX() + frame && inner.maxX() <= outer.maxX() - frame)
        << "the words of guide step " << guide.GetSubStep() << " run into the frame of their box";
    // Nor above or below it, as a card of more lines than its box holds would.
    const auto* label = dynamic_cast<const D_Label*>(words);
    // Every card's words are set in the one type of the cards: a card grows to hold them rather than shrink them.
    if (label) {
        EXPECT_NEAR(label->GetFittedFontSize(), label->GetFontSize(), 0.01f)
            << "the words of guide step " << guide.GetSubStep() << " of " << typeid(guide).name()
            << " are set smaller than the cards' type: " << label->GetText();
    }
    const engine::Node* drawn = label && label->GetTextNode() ? label->GetTextNode() : nullptr;
    if (!drawn) return;
    constexpr float kRounding = 1;  // pixels: lines are laid at half pixels
    const engine::Rect lines = drawn->getWorldBoundingBox();
    EXPECT_TRUE(lines.minY() >= outer.minY() + frame - kRounding && lines.maxY() <= outer.maxY() - frame + kRounding)
        << "the words of guide step " << guide.GetSubStep()
        << " run over the top or foot of their box: " << lines.minY() << "-" << lines.maxY() << " in " << outer.minY()
        << "-" << outer.maxY() << " less " << frame << ": " << label->GetText();
}

// A step's card leaves in sight what the step explains, and the title and close button of the window that holds it.
void ExpectCardClear(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    const engine::Node* target = guide.GetPointedTarget();
    if (!box || !box->IsVisibleEx()) return;
    const engine::Rect card = box->getWorldBoundingBox();
    if (target) {
        const engine::Rect aim = target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize()));
        EXPECT_FALSE(card.intersects(aim)) << "the card of step " << guide.GetSubStep() << " covers what it explains";
        const engine::Rect& explained = guide.GetExplainedArea();
        EXPECT_FALSE(!explained.isEmpty() && card.intersects(explained))
            << "the card of step " << guide.GetSubStep() << " covers the rows or area it explains";
        // Nor any part of it, such as a label of a form; a list's later rows only where the window leaves room.
        for (const IGuideFrame::KeepOff& part : guide.GetExplainedParts()) {
            if (part.weight < IGuideFrame::kMustStayInSight) continue;
            EXPECT_FALSE(card.intersects(part.area))
                << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name()
                << " covers a part it explains at " << part.area.origin.x << "," << part.area.origin.y;
        }
        // Nor the control that the step waits for a tap on, such as the button under a pointed icon.
        const engine::Node* awaited = guide.GetTouchTarget();
        if (awaited && awaited != box && awaited != target) {
            EXPECT_FALSE(card.intersects(awaited->getWorldBoundingBox()))
                << "the card of step " << guide.GetSubStep() << " covers the control it waits for";
        }
    }
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!window || !window->GetFrame() || !window->WantsShade()) return;
    for (const char* part : {"TitleBkgCanvs", "CloseImg"}) {
        const D_Control* control = Controls(window->GetFrame()->GetRoot()).FindOptional(part);
        if (!control || !control->IsVisibleEx()) continue;
        EXPECT_FALSE(card.intersects(control->getWorldBoundingBox()))
            << "the card of step " << guide.GetSubStep() << " covers the window's " << part;
    }
    // Nor the rows of words and figures that the player reads on the window before the tap that the step asks for,
    // whichever step shows the card.
    struct Rows {
        const BaseFrame* screen;
        std::vector<const char*> paths;
    };
    const Rows kept[] = {
        {HeroSiteFrame::m_pThis,
         {"TopCanvs.AtrCanvs.PowerLabel", "TopCanvs.AtrCanvs.AtkLabel", "TopCanvs.AtrCanvs.HpLabel",
          "TopCanvs.AtrCanvs.AtkSpeedLabel", "TopCanvs.AtrCanvs.MoveSpeedLabel", "TopCanvs.AtrCanvs.EmptyTip"}},
        {DefensiveBattleFrame::s_pThis,
         {"CanvsMain.CanvasPage_1.LabelDone", "CanvsMain.CanvasPage_1.LabelDoneNum",
          "CanvsMain.CanvasPage_1.CountCanvs", "CanvsMain.CanvasPage_1.LabelTip"}},
        {g_pTrainingFrame,
         {"CanvasInfo.CanvasLeft.NameLabel", "CanvasInfo.InfoCanvsRight_Buttom.DefenseListBox",
          "CanvasInfo.InfoCanvsRight_Buttom.CanvasAttackRatio.NameLabel",
          "CanvasInfo.InfoCanvsRight_Buttom.CanvasAttackRatio", "CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn"}},
        {g_pRacingFrame,
         {"CanvasMain.CanvsTop.CanvasTime.LabelNumTag", "CanvasMain.CanvsTop.CanvasTime.LabelNum",
          "CanvasMain.CanvsTop.CanvasTime.LabelTime", "CanvasMain.CanvsTop.CanvasRight.CanvasItem1",
          "CanvasMain.CanvsTop.CanvasRight.CanvasItem2", "CanvasMain.CanvsTop.CanvasRight.RewardTimeLabel"}},
    };
    for (const Rows& rows : kept) {
        if (rows.screen != window) continue;
        for (const char* path : rows.paths) {
            const D_Control* row = Controls(window->GetFrame()->GetRoot()).FindOptional(path);
            if (!row || !row->IsVisibleEx()) continue;
            const auto* label = dynamic_cast<const D_Label*>(row);
            const engine::Node* drawn = label && label->GetTextNode() ? label->GetTextNode() : row;
            EXPECT_FALSE(card.intersects(drawn->getWorldBoundingBox()))
                << "the card of step " << guide.GetSubStep() << " covers " << path;
        }
    }
}

// The cards that find no place within reach in some windows, each with why, and the furthest that it may stand.
struct FarCard {
    bool (*of)(const IGuideFrame&);
    int step;
    int width;  // of the window, or 0 for every window
    bool arabic;
    float most;  // design units
    const char* why;
};
template <class Guide>
bool Of(const IGuideFrame& guide) {
    return dynamic_cast<const Guide*>(&guide) != nullptr;
}
const FarCard kFarCards[] = {
    // The Spell Workshop's "Tap a spell to brew it": under the row of spells the line about the bottles, which the
    // step explains, and the note on the spells' levels fill the window from frame to frame; the card stands under
    // the note, at the window's foot.
    {Of<GuideFrameMagic>, 18, 0, false, 110, "the spells' line and note fill the room under the spells"},
    {Of<GuideFrameMagic>, 18, 0, true, 110, "the spells' line and note fill the room under the spells"},
    // The tower kinds fill the window from frame to frame, and at 1024x768 the display's columns take the room
    // beside it; the card stands under the window's foot.
    {Of<GuideFrameTowerEvolution>, 4, 1024, true, 120, "the display's columns take the room beside the window"},
    // Under the trial's levels the attempts' swords and the line on the trial fill the room; the card stands under
    // them.
    {Of<GuideFrameHeroTrial>, 4, 1024, true, 120, "the attempts and the trial's line fill the room under the levels"},
};

// A step's card stands within reach of what it points at or explains: no further from it than three of the gaps a
// card keeps, where the player reads the card and finds what it names at one look. A card further off, at the foot of
// a neighbouring panel or across the window, leaves the player looking for it. Where no place within reach covers
// nothing, the table names why, and how far the card may stand.
void ExpectCardWithinReach(const IGuideFrame& guide) {
    constexpr float kReach = 48;  // design units
    const D_Canvas* box = guide.GetCurrentBox();
    const engine::Node* target = guide.GetPointedTarget();
    if (!box || !box->IsVisibleEx() || !target || guide.IsStandingAside()) return;
    const engine::Rect card = box->getWorldBoundingBox();
    const auto gap = [&](const engine::Rect& aim) {
        return std::max({card.minX() - aim.maxX(), aim.minX() - card.maxX(), card.minY() - aim.maxY(),
                         aim.minY() - card.maxY(), 0.0f});
    };
    // What it points at, or the whole button lit round a picture on it, as the player sees it lit.
    const engine::Rect aim = target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize()));
    const engine::Rect lit = PlayerGuide::Instance()->GetFocusRect();
    float apart = lit.isEmpty() ? gap(aim) : std::min(gap(aim), gap(lit));
    // Or beside what else it explains, such as the list whose tab it lights, its later rows included.
    if (const engine::Rect& explained = guide.GetExplainedArea(); !explained.isEmpty())
        apart = std::min(apart, gap(explained));
    for (const IGuideFrame::KeepOff& part : guide.GetExplainedParts()) apart = std::min(apart, gap(part.area));
    const float scale = D_UI::Instance()->GetScale();
    float most = kReach;
    std::string why;
    for (const FarCard& far : kFarCards) {
        const int width = static_cast<int>(D_UI::GetScreenSize().width);
        if (!far.of(guide) || far.step != guide.GetSubStep() || (far.width != 0 && far.width != width) ||
            far.arabic != (g_Lang == kLangArabic))
            continue;
        most = far.most;
        why = far.why;
    }
    EXPECT_LE(apart, most * scale + kPlaceSlack)
        << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name() << " at " << card.minX() << ","
        << card.minY() << " to " << card.maxX() << "," << card.maxY() << " stands " << apart / scale
        << " units from what it points at, " << aim.minX() << "," << aim.minY() << " to " << aim.maxX() << ","
        << aim.maxY() << " (card scale " << box->getScale() << ")" << (why.empty() ? "" : ", further than where ")
        << why;
}

// A step's card lies wholly on the screen, and wholly inside the window that holds what the step points at, or wholly
// beside it: never across its frame, where it reads as part of neither.
void ExpectCardInItsWindow(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    if (!box || !box->IsVisibleEx()) return;
    const engine::Rect card = box->getWorldBoundingBox();
    const engine::Size screen = D_UI::GetScreenSize();
    EXPECT_TRUE(card.minX() >= -kPlaceSlack && card.minY() >= -kPlaceSlack &&
                card.maxX() <= screen.width + kPlaceSlack && card.maxY() <= screen.height + kPlaceSlack)
        << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name()
        << " leaves the screen: " << card.minX() << "," << card.minY() << " to " << card.maxX() << "," << card.maxY();
    const engine::Node* target = guide.GetPointedTarget();
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!target || !IsShown(window) || !window->GetFrame() || !OwnedBy(*window, *target)) return;
    D_Control* root = window->GetFrame()->GetRoot();
    const D_Control* ground = Controls(root).FindOptional("FrameBkgCanvs");
    const engine::Rect frame = (ground && ground->IsVisibleEx() ? ground : root)->getWorldBoundingBox();
    const bool inside = card.minX() >= frame.minX() - kPlaceSlack && card.maxX() <= frame.maxX() + kPlaceSlack &&
                        card.minY() >= frame.minY() - kPlaceSlack && card.maxY() <= frame.maxY() + kPlaceSlack;
    const engine::Rect overlap = card.intersection(frame);
    const bool beside = overlap.isEmpty() || overlap.size.width <= kPlaceSlack || overlap.size.height <= kPlaceSlack;
    EXPECT_TRUE(inside || beside) << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name()
                                  << " at " << card.minX() << "," << card.minY() << " to " << card.maxX() << ","
                                  << card.maxY() << " lies across the frame of its window, " << frame.minX() << ","
                                  << frame.minY() << " to " << frame.maxX() << "," << frame.maxY();
}

// A toast said during a guide stands wholly inside the free part of the window open under it, within its trim, or
// wholly beside it: never across its frame.
void ExpectToastsOffTheWindowsFrame(const std::string& where) {
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!IsShown(window) || !window->GetFrame() || !window->WantsShade() || !MsgInfoFrame::m_pThis) return;
    const D_Control* ground = Controls(window->GetFrame()->GetRoot()).FindOptional("FrameBkgCanvs");
    if (!ground || !ground->IsVisibleEx()) return;
    const engine::Rect frame = ground->getWorldBoundingBox();
    const float trim = kWindowTrim * D_UI::Instance()->GetScale();
    const engine::Rect inner(frame.minX() + trim, frame.minY() + trim, frame.size.width - 2 * trim,
                             frame.size.height - 2 * trim);
    for (const engine::Rect& toast : ShownToasts()) {
        const bool inside = toast.minX() >= inner.minX() - kPlaceSlack && toast.maxX() <= inner.maxX() + kPlaceSlack &&
                            toast.minY() >= inner.minY() - kPlaceSlack && toast.maxY() <= inner.maxY() + kPlaceSlack;
        const engine::Rect both = toast.intersection(frame);
        const bool beside =
            !toast.intersects(frame) || both.size.width <= kPlaceSlack || both.size.height <= kPlaceSlack;
        EXPECT_TRUE(inside || beside) << "a toast at " << toast.minX() << "," << toast.minY() << " to " << toast.maxX()
                                      << "," << toast.maxY() << " lies across the frame of the window at " << where;
    }
}

// A step's card never lies on the city's display, its buttons and words where they show, whether it speaks of a
// window or of the city, unless the step points at one of them.
void ExpectCardOffTheDisplay(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    if (!box || !box->IsVisibleEx() || guide.IsStandingAside()) return;
    const engine::Rect card = box->getWorldBoundingBox();
    const engine::Node* target = guide.GetPointedTarget();
    const engine::Rect aim =
        target ? target->nodeToWorld().apply(engine::Rect({0, 0}, target->getContentSize())) : engine::Rect();
    // What the ground of the window under the card hides is not seen.
    for (const engine::Rect& part : ControlsOverTheMapInSight()) {
        if (!aim.isEmpty() && part.intersects(aim)) continue;
        EXPECT_FALSE(card.intersects(part))
            << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name() << " at " << card.minX()
            << "," << card.minY() << " to " << card.maxX() << "," << card.maxY() << " lies on the display's "
            << part.minX() << "," << part.minY() << " to " << part.maxX() << "," << part.maxY();
    }
}

// Nor on the count of a list's pager, which tells how far the list runs: a card covers its steps only where the window
// leaves no other room, and never its count.
void ExpectCardOffThePager(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!box || !box->IsVisibleEx() || guide.IsStandingAside() || !IsShown(window) || !window->GetFrame()) return;
    const engine::Rect card = box->getWorldBoundingBox();
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        const auto* pager = dynamic_cast<const D_Control*>(&node);
        if (!pager || pager->GetName() != "PageCanvs") {
            for (const engine::Node* child : node.getChildren()) visit(*child);
            return;
        }
        for (const engine::Node* part : pager->getChildren()) {
            const auto* shown = dynamic_cast<const D_Control*>(part);
            if (!shown || !shown->IsVisibleEx() || shown->GetName() != "PageLabel") continue;
            const engine::Rect at = shown->getWorldBoundingBox();
            EXPECT_FALSE(card.intersects(at))
                << "the card of step " << guide.GetSubStep() << " of " << typeid(guide).name() << " at " << card.minX()
                << "," << card.minY() << " to " << card.maxX() << "," << card.maxY() << " lies on the pager's "
                << shown->GetName() << " at " << at.minX() << "," << at.minY() << " to " << at.maxX() << ","
                << at.maxY();
        }
    };
    visit(*window->GetFrame()->GetRoot());
}

// A HUD button that the veil holds back shows no glow, which would ask for a tap that it does not answer.
void ExpectNoGlowHeldBack(const std::string& where) {
    GameFrame* hud = GameFrame::m_pThis;
    const D_Control* gift = IsShown(hud) ? Driver::find(hud, "GiftBagCanvas") : nullptr;
    if (!gift || !gift->IsVisibleEx()) return;
    if (!PlayerGuide::Instance()->HoldsBack(gift->getWorldBoundingBox())) return;
    EXPECT_FALSE(hud->IsGiftBagGlowing()) << "the gift bag's button glows under the veil at " << where;
}

// A card that waits for a tap on itself shows the Next that moves the guide on, whether it explains a control or
// nothing: without it the player sees no way on, and the window's own buttons do not answer during the guide.
void ExpectNextOnACardThatWaits(const IGuideFrame& guide) {
    D_Canvas* box = guide.GetCurrentBox();
    if (!box || !box->IsVisibleEx() || guide.GetTouchTarget() != box) return;
    const D_Control* next = Controls(box).FindOptional("StepBtn");
    EXPECT_TRUE(next && next->IsVisibleEx()) << "the card of step " << guide.GetSubStep() << " waits with no Next";
}

// The hand's fingertip touches what the step points at, in its middle, or at its corner for a control placed by it.
void ExpectFingertipOnTarget(const IGuideFrame& guide) {
    const INode* hand = guide.GetHand();
    const std::optional<engine::Point> tip = hand ? DrawnFingertip(*hand) : std::nullopt;
    if (!tip) return;
    const engine::Point placed = hand->convertToWorldSpace({0, 0});
    EXPECT_LT(tip->distanceTo(placed), kFingertipSlack)
        << "the hand of step " << guide.GetSubStep() << " is drawn away from where it was put";
    const engine::Node* target = guide.GetPointedTarget();
    if (!target) return;
    const engine::Size size = target->getContentSize();
    const engine::Point aim = target->getAnchorPoint() == engine::Point(0, 0)
                                  ? target->convertToWorldSpace({0, 0})
                                  : target->convertToWorldSpace({size.width / 2, size.height / 2});
    EXPECT_LT(tip->distanceTo(aim), kFingertipSlack)
        << "the fingertip of step " << guide.GetSubStep() << " at " << tip->x << "," << tip->y
        << " is off its target at " << aim.x << "," << aim.y;
}

// Where a step in the city points at one of the player's buildings, the camera has brought it into the open part of
// the window, and of the city's other buildings and the home map's sites one at most shows in part under the display's
// bars, columns and buttons (two in a 4:3 window): the rest stand whole in the open, cut only by the window's edge, or
// out of sight.
void ExpectTheCityViewOpen(const IGuideFrame& guide) {
    const auto* target = dynamic_cast<const INode*>(guide.GetPointedTarget());
    SelfScene* home = HomeScene();
    const GameFrame* hud = GameFrame::m_pThis;
    if (!target || !home || !home->GetMapLayer() || !IsShown(hud) || hud->IsAllHidden()) return;
    if (FrameManager::Instance()->IsShowPop()) return;
    const auto& buildings = GetMainPlayer()->GetBuildingList();
    if (std::ranges::none_of(buildings, [target](const auto& entry) { return entry.second->node == target; })) return;
    const std::string step = "guide step " + std::to_string(guide.GetSubStep());
    EXPECT_THAT(WhatHidesOnTheMap(target), testing::IsEmpty()) << step << " points at what the display hides";
    // The step comes back to about the city's usual zoom: drawn back to clear a site at the ground's corner, the town
    // stood small at the window's foot.
    EXPECT_GE(home->GetMapLayer()->GetZoomScale(), home->UsualZoom() * kLeastStepZoom)
        << step << " draws the camera far back";
    ExpectInTheOpenWithItsMarks(target, step);
    constexpr const char* kEdge = "the window's edge";
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    std::vector<std::string> under;
    const auto check = [&](const engine::Node* node, const std::string& what) {
        if (!node || node == target || !DrawnBox(node).intersects(window)) return;
        for (const std::string& cover : WhatHidesOnTheMap(node))
            if (cover != kEdge) {
                under.push_back(what + " under " + cover);
                return;
            }
    };
    for (const HomeLandmark site : {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard,
                                    HomeLandmark::TeamSite, HomeLandmark::Caravan})
        check(home->GetMapLayer()->GetMapNode(static_cast<int>(site)),
              "site " + std::to_string(static_cast<int>(site)));
    for (const auto& [id, building] : buildings)
        if (building->node && building->GetClass() != BuildingClass::Obstacle)
            check(building->node, "building of kind " + std::to_string(building->GetBaseID()));
    // A 4:3 window's display leaves too little free for a town and the sites beyond its corners: two there.
    const engine::Size size = engine::Director::instance().getWinSize();
    EXPECT_LE(under.size(), size.width < size.height * 1.5f ? 2u : 1u)
        << step << " leaves places under the display: " << testing::PrintToString(under);
}

// A hand asks for a tap on its target; on the tab already open, that tap would change nothing.
void ExpectNoHandOnTheOpenTab(const IGuideFrame& guide) {
    auto* target = dynamic_cast<D_Control*>(guide.GetPointedTarget());
    const D_Control* chosen = target ? Controls(target).FindOptional("ImgSelected") : nullptr;
    if (!chosen || !chosen->isVisible()) return;
    EXPECT_EQ(guide.GetHand(), nullptr) << "the hand of step " << guide.GetSubStep()
                                        << " rests on the tab already open";
    EXPECT_NE(guide.GetTouchTarget(), target) << "step " << guide.GetSubStep() << " waits for a tap on the open tab";
}

}  // namespace

// A shown skip button lies wholly on the screen, at its one size, beside the window open under the tutorial and over
// nothing that the window shows: not on its frame or ground, no words, no control that answers a touch, nor the
// window's title ribbon and close button. Where the window leaves it no room, it waits out of sight.
void ExpectSkipOffTheWindow(const D_Control* skip, const std::string& where) {
    if (!skip || !skip->IsVisibleEx()) return;
    const engine::Rect box = skip->getWorldBoundingBox();
    const engine::Size screen = D_UI::GetScreenSize();
    EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= screen.width && box.maxY() <= screen.height)
        << "the skip button leaves the screen at " << where;
    // One size on every screen, the screen's scale of its own: it reads as the tutorial's, not as the window's.
    EXPECT_NEAR(box.size.width, kSkipWidth * D_UI::Instance()->GetScale(), kPlaceSlack)
        << "the skip button changes its size at " << where;
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!IsShown(window) || !window->GetFrame() || !(window->WantsShade() || window->DrawnOver())) {
        // Over the city it covers no button or words of the city's display or the chat's tab.
        for (const BaseFrame* over : ScreensOverTheMap()) {
            const std::function<void(const engine::Node&)> look = [&](const engine::Node& node) {
                if (!node.isVisible()) return;
                const auto* control = dynamic_cast<const D_Control*>(&node);
                const auto* label = dynamic_cast<const D_Label*>(&node);
                const bool button = control && control->IsTouchEnable() && !dynamic_cast<const D_ListBox*>(control) &&
                                    control != over->GetFrame()->GetRoot();
                const engine::Node* words = label && !label->GetText().empty() ? label->GetTextNode() : nullptr;
                const engine::Rect seen = words ? words->getWorldBoundingBox() : node.getWorldBoundingBox();
                if ((button || (words && words->isVisible())) && box.intersects(seen) &&
                    seen.size.width * seen.size.height < screen.width * screen.height / 4) {
                    ADD_FAILURE() << "the skip button covers " << over->GetLayoutFile() << "'s "
                                  << (control ? control->GetName() : "words") << " at " << where;
                    return;
                }
                for (const engine::Node* child : node.getChildren()) look(*child);
            };
            look(*over->GetFrame()->GetRoot());
        }
        return;
    }
    D_Control* root = window->GetFrame()->GetRoot();
    // A list clips what it holds to the window; only the head's parts stand out of it.
    const D_Control* ground = Controls(root).FindOptional("FrameBkgCanvs");
    if (ground && ground->IsVisibleEx()) {
        EXPECT_FALSE(box.intersects(ground->getWorldBoundingBox()))
            << "the skip button lies on the window at " << where;
    }
    const std::function<void(const engine::Node&)> visit = [&](const engine::Node& node) {
        if (!node.isVisible()) return;
        for (const engine::Node* child : node.getChildren()) visit(*child);
        const auto* control = dynamic_cast<const D_Control*>(&node);
        if (!control || control == root || control->GetName() == "FrameBkgCanvs") return;
        const auto* label = dynamic_cast<const D_Label*>(control);
        const bool head = control->GetName() == "TitleBkgCanvs" || control->GetName() == "CloseImg";
        const bool list = dynamic_cast<const D_ListBox*>(control) != nullptr;
        const bool shows = (label && !label->GetText().empty()) || (control->IsTouchEnable() && !list) || head;
        engine::Rect seen = control->getWorldBoundingBox();
        if (ground && !head) seen = seen.intersection(ground->getWorldBoundingBox());
        if (shows && !seen.isEmpty() && box.intersects(seen)) {
            ADD_FAILURE() << "the skip button lies over the window's " << control->GetName() << " at " << where;
        }
    };
    visit(*root);
    // Nor on the window that a question over it keeps drawn beneath: its frame, title or close button.
    const BaseFrame* beneath = window->DrawnOver();
    if (!beneath || !beneath->GetFrame() || !beneath->GetFrame()->IsVisible()) return;
    for (const char* part : {"FrameBkgCanvs", "TitleBkgCanvs", "CloseImg"}) {
        const D_Control* control = Controls(beneath->GetFrame()->GetRoot()).FindOptional(part);
        if (control && control->IsVisibleEx() && box.intersects(control->getWorldBoundingBox()))
            ADD_FAILURE() << "the skip button lies over the " << part << " of the window beneath at " << where;
    }
}
namespace {

// The screen as the player sees it without the guide's own layer (its cards, hand and skip button), with or without
// the overlay's veil. Both are drawn from one state of the game, so that they differ only by the veil.
engine::Image UnderTheCards(bool veiled) {
    PlayerGuide* overlay = PlayerGuide::Instance();
    engine::Layer* cards = overlay->GetTopLayer();
    const bool overlayShown = overlay->isVisible(), cardsShown = cards->isVisible();
    overlay->setVisible(overlayShown && veiled);
    cards->setVisible(false);
    engine::Image screen = engine::Runtime::capture();
    overlay->setVisible(overlayShown);
    cards->setVisible(cardsShown);
    return screen;
}

// The brightness of a screen's pixels where `counts` holds, sampled on a grid; `counts` takes world coordinates.
double Brightness(const engine::Image& screen, const std::function<bool(engine::Point)>& counts) {
    double sum = 0;
    for (int row = 0; row < screen.height(); row += kVeilSampleStep) {
        for (int x = 0; x < screen.width(); x += kVeilSampleStep) {
            if (!counts({static_cast<float>(x), static_cast<float>(screen.height() - 1 - row)})) continue;
            const engine::Color4 pixel = screen.pixel(x, row);
            sum += pixel.r + pixel.g + pixel.b;
        }
    }
    return sum;
}

// A step that lights a control darkens the rest of the screen, the city or the window that the step points into: by
// the veil's 30 % black well away from the hole, while the hole's middle keeps its brightness.
void ExpectVeilAroundTheHole(const std::string& where) {
    const PlayerGuide& overlay = *PlayerGuide::Instance();
    const engine::Rect hole = overlay.GetFocusRect();
    if (hole.isEmpty() || overlay.IsStandingAside()) return;
    const engine::Image veiled = UnderTheCards(true), bare = UnderTheCards(false);
    // The hole's rim fades, and its pulse reaches a little past it; the overlay's own skip button lies over the veil.
    const float rim = std::max(hole.size.width, hole.size.height) * kPulseShare + kVeilRim;
    const engine::Rect around(hole.minX() - rim, hole.minY() - rim, hole.size.width + 2 * rim,
                              hole.size.height + 2 * rim);
    const D_Control* skip = OverlaySkip();
    const engine::Rect button = skip && skip->IsVisibleEx() ? skip->getWorldBoundingBox() : engine::Rect();
    const auto away = [&](engine::Point at) { return !around.contains(at) && !button.contains(at); };
    const double bright = Brightness(bare, away);
    ASSERT_GT(bright, 0) << where << " lights the whole screen";
    EXPECT_NEAR(Brightness(veiled, away) / bright, kUnveiledShare, kVeilSlack)
        << "the screen away from the hole of " << where << " is not dimmed by the veil";
    const engine::Rect middle(hole.minX() + hole.size.width / 4, hole.minY() + hole.size.height / 4,
                              hole.size.width / 2, hole.size.height / 2);
    const auto inside = [&](engine::Point at) { return middle.contains(at); };
    if (const double lit = Brightness(bare, inside); lit > 0) {
        EXPECT_GT(Brightness(veiled, inside) / lit, 1 - kVeilSlack) << "the hole of " << where << " is dimmed";
    }
}

// A step that lights what it points at, with a hand, a card or both, shows the veil with its hole there; a hand alone
// on a spot of the map points at no control and lights nothing.
void ExpectVeilOnALitStep(const IGuideFrame& guide) {
    if (!guide.GetPointedTarget() || guide.IsStandingAside()) return;
    const PlayerGuide& overlay = *PlayerGuide::Instance();
    const engine::Sprite* veil = overlay.GetVeil();
    EXPECT_TRUE(overlay.IsShown() && overlay.isVisible() && veil && veil->isVisible() &&
                !overlay.GetFocusRect().isEmpty())
        << "guide step " << guide.GetSubStep() << " lights its target without the veil and its hole";
    // The hole lies on the screen over what the step points at: over the spot that a tap must hit, and over most of a
    // control, so that the control stands lit in the veil, whether it lies in a window, on the display or on the map.
    const engine::Node& target = *guide.GetPointedTarget();
    const engine::Rect hole = overlay.GetFocusRect();
    const engine::Size screen = D_UI::GetScreenSize();
    const engine::Point aim =
        target.getAnchorPoint() == engine::Point(0, 0)
            ? target.convertToWorldSpace({0, 0})
            : target.convertToWorldSpace({target.getContentSize().width / 2, target.getContentSize().height / 2});
    EXPECT_TRUE(aim.x >= 0 && aim.y >= 0 && aim.x <= screen.width && aim.y <= screen.height && hole.contains(aim))
        << "the hole of guide step " << guide.GetSubStep() << " at " << hole.origin.x << "," << hole.origin.y << " "
        << hole.size.width << "x" << hole.size.height << " misses its target at " << aim.x << "," << aim.y;
    if (dynamic_cast<const D_Control*>(&target)) {
        const engine::Rect box = target.nodeToWorld().apply(engine::Rect({0, 0}, target.getContentSize()));
        const engine::Rect lit = box.intersection(hole);
        const float area = box.size.width * box.size.height;
        EXPECT_GE(area > 0 ? lit.size.width * lit.size.height / area : 1, kLitShare)
            << "the hole of guide step " << guide.GetSubStep() << " leaves much of its control under the veil";
        // As drawn: the control's middle half keeps its brightness under the veil, wherever the window that holds it
        // has settled, and not only the box that the overlay reports.
        const engine::Rect middle(box.minX() + box.size.width / 4, box.minY() + box.size.height / 4, box.size.width / 2,
                                  box.size.height / 2);
        const auto inside = [&](engine::Point at) { return middle.contains(at) && at.y < screen.height; };
        if (const double bright = Brightness(UnderTheCards(false), inside); bright > 0) {
            EXPECT_GT(Brightness(UnderTheCards(true), inside) / bright, 1 - kVeilSlack)
                << "the drawn hole of guide step " << guide.GetSubStep() << " is off its control at " << middle.origin.x
                << "," << middle.origin.y;
        }
    }
}

// A window that moves under a lit step, as one does while it swells open, takes the hole with its control: a step with
// a card and no hand lit the spot where the swelling window had put the control, beside it once the window stood still.
void ExpectHoleFollowsItsWindow(Driver& game, const IGuideFrame& guide) {
    const engine::Node* target = guide.GetPointedTarget();
    const BaseFrame* window = FrameManager::Instance()->GetTopFrame();
    if (!target || guide.IsStandingAside() || !IsShown(window) || window == &guide || !window->GetFrame()) return;
    D_Control* root = window->GetFrame()->GetRoot();
    const engine::Node* holder = target;
    while (holder && holder != root) holder = holder->getParent();
    if (!holder) return;
    const engine::Point shift{14, -10};
    root->setPosition(root->getPosition() + shift);
    game.run(0.2);
    ExpectVeilOnALitStep(guide);
    root->setPosition(root->getPosition() - shift);
    game.run(0.2);
}

// A card that lights nothing holds back every other touch until its Next, and says so: the veil darkens the whole
// screen around it, the city's display and any window under it included.
void ExpectVeilAroundAWaitingCard(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    if (!box || !box->IsVisibleEx() || guide.GetPointedTarget() || guide.IsStandingAside()) return;
    const PlayerGuide& overlay = *PlayerGuide::Instance();
    const engine::Sprite* veil = overlay.GetVeil();
    EXPECT_TRUE(overlay.IsShown() && overlay.isVisible() && veil && veil->isVisible())
        << "the card of step " << guide.GetSubStep() << " holds back the screen with no veil over it";
    const engine::Rect card = box->getWorldBoundingBox();
    const auto away = [&](engine::Point at) { return !card.contains(at); };
    const double bright = Brightness(UnderTheCards(false), away);
    ASSERT_GT(bright, 0);
    EXPECT_NEAR(Brightness(UnderTheCards(true), away) / bright, kUnveiledShare, kVeilSlack)
        << "the screen around the card of step " << guide.GetSubStep() << " is not dimmed by the veil";
}

// The overlay's bright box sits on the control it points at, not beside it.
void ExpectFocusOn(const D_Control& control) {
    const engine::Rect hole = PlayerGuide::Instance()->GetFocusRect();
    const engine::Rect box = control.getWorldBoundingBox();
    const engine::Point middle = hole.center(), aim = box.center();
    EXPECT_TRUE(std::abs(middle.x - aim.x) < box.size.width / 10 && std::abs(middle.y - aim.y) < box.size.height / 10)
        << "the focus at " << middle.x << "," << middle.y << " is off the control at " << aim.x << "," << aim.y;
}

// The first city step lights the barracks as it is drawn, not a spot of its roof.
void ExpectHoleOverTheBarracks() {
    IMap* map = HomeMap();
    const INode* node = map ? map->GetNodeByData(GetMainPlayer()->FindBuilding(BuildingKind::Barracks)) : nullptr;
    ASSERT_NE(node, nullptr);
    const engine::Rect drawn = DrawnBox(node);
    const engine::Rect lit = drawn.intersection(PlayerGuide::Instance()->GetFocusRect());
    EXPECT_GE(lit.size.width * lit.size.height / (drawn.size.width * drawn.size.height), kLitShare)
        << "the hole over the barracks leaves most of it under the veil";
    // The city's display is hidden at this step: nothing of it weighs on the view, which turns the barracks to the
    // middle of the window's open part, the town round it, where a line with no name written on it, weighed as a bar,
    // drew the town up into the window's corner with half the window forest.
    const engine::Rect open = SelfScene::OpenPart();
    const engine::Point away = drawn.center() - open.center();
    EXPECT_TRUE(std::abs(away.x) <= open.size.width * kNearTheMiddle &&
                std::abs(away.y) <= open.size.height * kNearTheMiddle)
        << "the barracks at " << drawn.center().x << "," << drawn.center().y << ", the open part's middle at "
        << open.center().x << "," << open.center().y;
    // Nothing is picked yet: the plate of a picked building's name is not drawn, empty, across the city.
    const D_Control* plate = Driver::find(GameFrame::m_pThis, "ButtomCanvas.ButtomTitleBack");
    EXPECT_FALSE(plate && plate->IsVisibleEx()) << "the name's plate stands empty over the city";
}

// A card that the step shows is drawn: where it stands, most of the screen differs from the screen without the guide's
// layer. A card whose pictures were let go while a window covered the guide is shown only to the dispatcher, which
// hands it the taps that the player aims at what he sees behind it.
void ExpectCardDrawn(const IGuideFrame& guide) {
    const D_Canvas* box = guide.GetCurrentBox();
    if (!box || !box->IsVisibleEx() || guide.IsStandingAside()) return;
    const engine::Image shown = engine::Runtime::capture(), bare = UnderTheCards(true);
    const engine::Rect card = box->getWorldBoundingBox();
    int samples = 0, differing = 0;
    for (int row = 0; row < shown.height(); row += kVeilSampleStep) {
        for (int x = 0; x < shown.width(); x += kVeilSampleStep) {
            if (!card.contains({static_cast<float>(x), static_cast<float>(shown.height() - 1 - row)})) continue;
            const engine::Color4 a = shown.pixel(x, row), b = bare.pixel(x, row);
            ++samples;
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kDrawnDifference;
        }
    }
    EXPECT_GT(differing, samples / 2) << "the card of step " << guide.GetSubStep() << " is not drawn";
}

}  // namespace

std::optional<engine::Point> DrawnFingertip(const INode& hand) {
    for (const engine::Node* child : hand.getChildren()) {
        const auto* picture = dynamic_cast<const engine::Sprite*>(child);
        if (!picture || !picture->isVisible() || picture->getContentSize().width <= 0) continue;
        const engine::Size size = picture->getContentSize();
        return picture->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    return std::nullopt;
}

bool TapOverlayFocus(Driver& game) {
    const engine::Rect hole = PlayerGuide::Instance()->GetFocusRect();
    if (hole.size.width <= 0) return false;
    game.tapAt({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2});
    return true;
}

const D_Control* OverlaySkip() {
    for (const engine::Node* child : PlayerGuide::Instance()->getChildren())
        if (const auto* skip = dynamic_cast<const D_Control*>(child); skip && skip->isVisible()) return skip;
    return nullptr;
}

void WalkFirstTimeSteps(Driver& game, const TutorialShot& given) {
    const TutorialShot shot = given ? given : [](const std::string&) {};
    // The practice battle, explained on two pages first.
    game.waitUntil([] { return IsShown(GuideFrameDungen::m_pThis); });
    game.run(0.5);
    shot("step_1");
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, "GuideFrameBase.CanvasMain.NumLabel"), "1/5");
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    EXPECT_EQ(Driver::text(GuideFrameDungen::m_pThis, "GuideFrameBase.CanvasMain.NumLabel"), "2/5");
    shot("step_2");
    game.tap(GuideFrameDungen::m_pThis, "CanvasContent.StepBtn");
    PracticeBattle(game, shot);

    // The barracks, filled under the overlay's pointing.
    game.waitUntil([] { return IsShown(GuideFrameBarracks::m_pThis); });
    game.run(0.5);
    shot("step_3");
    EXPECT_EQ(Driver::text(GuideFrameBarracks::m_pThis, "GuideFrameBase.CanvasMain.NumLabel"), "3/5");
    game.tap(GuideFrameBarracks::m_pThis, "CanvasContent.StepBtn");
    std::set<int> pointedAt;
    bool held = false;
    for (int taps = 0; taps < kMostTaps && Barracks(); ++taps) {
        game.run(0.5);
        if (!Barracks()) break;
        const int sub = Barracks()->GetSubStep();
        if (pointedAt.insert(sub).second) {
            shot("barracks_" + std::to_string(sub));
            ExpectSkipOffTheWindow(OverlaySkip(), "barracks step " + std::to_string(sub));
            ExpectVeilAroundTheHole("barracks step " + std::to_string(sub));
        }
        if (sub == BarracksStep::TapFunction) ExpectFocusOn(*Driver::find(GameFrame::Instance(), kFunctionButton));
        if (sub == BarracksStep::TapBarracks) ExpectHoleOverTheBarracks();
        if (sub == BarracksStep::TrainSoldier && !held) {
            // The window's tip says what the step's tap does: it fills the housing.
            EXPECT_EQ(Driver::text(BarracksFrame::Instance(), "CanvasMain.CanvasTop.LabelTip"),
                      GetTextInfo(TextId{173603}));
            // As the screen invites, the first soldier is held to train many: the queue stops at the room.
            const engine::Rect hole = PlayerGuide::Instance()->GetFocusRect();
            game.holdAt({hole.origin.x + hole.size.width / 2, hole.origin.y + hole.size.height / 2}, 3);
            held = true;
            const int barracks = GetMainPlayer()->FindBuilding(BuildingKind::Barracks)->GetID();
            EXPECT_LE(GetMainPlayer()->GetHousedSoldierSpace(barracks) + GetMainPlayer()->_getSoldierNum(barracks),
                      BarracksStep::kRoom);
            continue;
        }
        if (!TapOverlayFocus(game)) game.run(1);  // a soldier in training: the step waits for it
    }
    ASSERT_FALSE(Steps().IsStepRunning()) << "the barracks step ended";
    // The card asks for the housing to be filled, whatever the account held before: the step ends when it is.
    const int barracks = GetMainPlayer()->FindBuilding(BuildingKind::Barracks)->GetID();
    EXPECT_EQ(GetMainPlayer()->GetHousedSoldierSpace(barracks), BarracksStep::kRoom) << "the barracks is full";
    game.run(1);
}

void SkipFirstGuides(Driver& game) {
    game.waitUntil([] { return Steps().GetCurGuideFrame() != nullptr; });
    game.run(0.5);
    IGuideFrame* guide = Steps().GetCurGuideFrame();
    game.tap(guide, "CanvasSkip");
    game.run(0.5);
    EXPECT_EQ(Steps().GetGuideBits() & GuideSub_DungenBattleDone, GuideSub_DungenBattleDone);
    EXPECT_EQ(Steps().GetCurGuideFrame(), nullptr);
}

void WalkToTheHallsGuide(Driver& game) {
    WalkFirstTimeSteps(game);
    game.waitUntil([] { return Steps().GetCurGuideFrame() == GuideFrameMagic::m_pThis; });
    FollowGuide(game);
    game.waitUntil([] { return Steps().GetCurGuideFrame() == GuideFrameHeroAltar::m_pThis; });
}

int FollowGuide(Driver& game, const TutorialShot& given) {
    const TutorialShot shot = given ? given : [](const std::string&) {};
    int taps = 0;
    std::set<int> seen;
    IGuideFrame* const guide = Steps().GetCurGuideFrame();
    // The guide that its end lets begin is another's to follow.
    for (int round = 0; round < kMostTaps && guide && Steps().GetCurGuideFrame() == guide; ++round) {
        if (!guide->IsShow()) {
            game.run(1);  // it waits for the world: a job, an answer, a screen
            continue;
        }
        if (seen.insert(guide->GetSubStep()).second) {
            shot("guide_" + std::to_string(guide->GetSubStep()));
            ExpectWordsInsideTheFrame(*guide);
            ExpectCardClear(*guide);
            ExpectCardInItsWindow(*guide);
            ExpectCardWithinReach(*guide);
            ExpectCardOffTheDisplay(*guide);
            ExpectCardOffThePager(*guide);
            ExpectNextOnACardThatWaits(*guide);
            ExpectCardDrawn(*guide);
            ExpectFingertipOnTarget(*guide);
            ExpectTheCityViewOpen(*guide);
            ExpectNoHandOnTheOpenTab(*guide);
            ExpectVeilOnALitStep(*guide);
            ExpectVeilAroundAWaitingCard(*guide);
            ExpectNoGlowHeldBack("guide step " + std::to_string(guide->GetSubStep()));
            ExpectVeilAroundTheHole("guide step " + std::to_string(guide->GetSubStep()));
            ExpectSkipOffTheWindow(guide->ui().FindOptional("CanvasSkip"),
                                   "guide step " + std::to_string(guide->GetSubStep()));
            ExpectHoleFollowsItsWindow(game, *guide);
        }
        ExpectToastsOffTheWindowsFrame("guide step " + std::to_string(guide->GetSubStep()));
        // The skip button stays off the window while the step goes on, as the window's pages change under it.
        ExpectSkipOffTheWindow(guide->ui().FindOptional("CanvasSkip"),
                               "before a tap on guide step " + std::to_string(guide->GetSubStep()));
        const int before = guide->GetSubStep();
        const engine::Node* target = guide->GetTouchTarget();
        // A card that waits for a tap on itself is moved on by its Next, as the player is shown.
        if (target && target == guide->GetCurrentBox()) {
            const D_Control* next = Controls(guide->GetCurrentBox()).FindOptional("StepBtn");
            if (next && next->IsVisibleEx()) target = next;
        }
        // A guide points only at what the player can see and touch.
        if (const auto* control = dynamic_cast<const D_Control*>(target)) {
            EXPECT_TRUE(control->IsVisibleEx()) << "step " << before << " points at the hidden " << control->GetName();
            // Nor does the guide's own skip button cover it.
            const D_Control* skip = guide->ui().FindOptional("CanvasSkip");
            if (skip && skip->IsVisibleEx()) {
                EXPECT_FALSE(skip->getWorldBoundingBox().intersects(control->getWorldBoundingBox()))
                    << "the skip button covers what step " << before << " points at";
            }
        }
        const engine::Size size = target ? target->getContentSize() : engine::Size();
        const bool corner = target && target->getAnchorPoint() == engine::Point(0, 0);
        const engine::Point at = !target
                                     ? engine::Point(D_UI::GetScreenSize().width / 2, D_UI::GetScreenSize().height / 2)
                                 : corner ? target->convertToWorldSpace({0, 0})
                                          : target->convertToWorldSpace({size.width / 2, size.height / 2});
        // A control of the game's own windows, which the tap presses when it ends the guide.
        auto* control = dynamic_cast<D_Control*>(const_cast<engine::Node*>(target));
        const engine::Ref<D_Control> pressed(control && !OwnedBy(*guide, *control) ? control : nullptr);
        // The tap as `Driver::tapAt` makes it, with a look at who took it as it comes down.
        engine::TouchDispatcher& touches = engine::TouchDispatcher::instance();
        touches.press(at);
        const bool ended = !guide->IsShow();
        const auto& claimants = touches.lastClaimants();
        const bool reached = pressed && std::ranges::find(claimants, pressed.get()) != claimants.end();
        game.run(1.0 / 60);
        touches.lift(at);
        ++taps;
        game.run(0.5);
        if (Steps().GetCurGuideFrame() == guide && guide->GetSubStep() == before) game.run(1);
        // The tap that ends the guide on a control leaves nothing for a second tap: the control took it, or the step
        // did the control's work, which closed or covered it (a dialog that the step opened over the control's window,
        // which stays drawn beneath it, covers it too).
        if (pressed && ended && !reached && pressed->isRunning() && pressed->IsVisibleEx() &&
            pressed->IsTouchEnable() && !IsCoveredByLaterForm(*pressed, at) && !IsUnderShownForm(*pressed)) {
            ADD_FAILURE() << "the guide ended on " << pressed->GetName() << ", which still waits for a tap";
        }
    }
    EXPECT_NE(Steps().GetCurGuideFrame(), guide) << "the guide came to its end";
    return taps;
}
