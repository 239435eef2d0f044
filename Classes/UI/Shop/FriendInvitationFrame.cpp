/*
 * Runs the invitation window: the player's own code to copy, a field for a friend's code, and a
 * block of rewards for each invitation task. The page is the single row of a list box, so it
 * scrolls as a whole; _initUI builds that row and showMain fills it from the player's data. Task
 * blocks are clones of a hidden template, thrown away and built anew on each refresh. Taps on
 * rewards and on the code window's button are checked for building and bag space here before a
 * request goes out. Shades, touch layers and setMainTouchEnable together keep the page still while
 * a window lies over it.
 */
#include "UI/Shop/FriendInvitationFrame.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/PlatformImpl.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/NetCenter/Activity.h"
#include "UI/Shop/GiftItemCell.h"
#include "UI/Shop/RewardRoom.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/GoodsLook.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kTitle{853}, kCopyTip1{854}, kCopyTip2{855}, kFriendTip{857}, kInvitedUntil{858}, kRewardsTitle{859};
constexpr TextId kGetTip{867}, kOk{1}, kRewardTip{868}, kBadCode{872};
constexpr TextId kRule1{873}, kRule2{874}, kRule3{875}, kRule4{876}, kRuleTitle{34599};
constexpr TextId kTaken{34218}, kEnterCode{40068}, kHeld{42026};
constexpr int kClaimableEffect = 108;
// A reward's place shares a decimal tag with its task's kind, so kTaskRewards must not go above
// 10. Both numbers also match the cells named ItemCanvas_1 and up in the layout.
constexpr int kTaskRewards = 6, kNewRewards = 5;
constexpr int kItemFlags = 7, kPopItemFlags = 3;
// Layout units before scaling; the code multiplies them by Scale() wherever it places or measures
// a block.
constexpr float kTaskX = 40, kTaskStep = 240, kTaskTop = 50;
constexpr float kCellScale = 0.8f;

constexpr const char* kList = "CanvasMain.ListBox";
constexpr const char* kCodeWindow = "CanvasInputCode";
constexpr const char* kPop = kGiftItemPop;
constexpr const char* kRules = "CanvasRule";

float Scale() {
    return D_UI::Instance()->GetScale();
}

std::string DateOf(int64_t seconds) {
    // A negative time is raised to 0, so it prints as the start of the Unix epoch instead of a
    // date before it. The date follows the device's time zone, so players in different zones can
    // read different days for the same moment.
    const time_t when = static_cast<time_t>(std::max<int64_t>(seconds, 0));
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d", &local);
    return text;
}

float TextWidth(D_Label* label) {
    // Measures the drawn text and not the label's box, which may be much wider. A missing label
    // counts as 0.
    return label ? label->getFontContentSize().width : 0;
}

// The layers of touches, each asked before the one below: the page's list, the code window's shade, the code window
// and then its buttons (its edit box is asked as early), the pop-ups' shade, and the pop-ups and then their buttons.
// A window takes the taps that miss its buttons.
constexpr int kPageLayer = TouchPriority::kList;
// A lower number is asked earlier. The chain hangs on two anchors, so it holds only as long as
// kTextField is lower than kList - 2; otherwise the code window's shade or body would be asked
// before its buttons.
constexpr int kCodeShadeLayer = TouchPriority::kList - 1;
constexpr int kCodeWindowLayer = TouchPriority::kList - 2;
constexpr int kCodeButtonLayer = TouchPriority::kTextField;
constexpr int kPopShadeLayer = TouchPriority::kTextField - 1;
constexpr int kPopLayer = TouchPriority::kTextField - 2;
constexpr int kPopButtonLayer = TouchPriority::kTextField - 3;

// Hands the control back so that it can wrap an OnClick call, and lets a missing control pass
// through as null.
D_Control* InLayer(int layer, D_Control* control) {
    if (control) control->SetEvtPriority(layer);
    return control;
}

D_Control* OverPopShade(D_Control* control) {
    // The page's controls share the list's own layer, so a shade that is showing is asked before
    // them.
    return InLayer(kPageLayer, control);
}

const InviteScheduleInfo* ScheduleOf(uint8_t kind) {
    // Can be null for a task without recorded progress; callers then count both progress and
    // claimed as 0.
    return GetMainPlayer()->GetInviteScheduleInfo(kind);
}

// Where a label's text ends in the reading direction: right of its start in left-to-right languages, left of it in
// Arabic, where a label's text keeps to the right of its box.
float TextEnd(D_Label* label) {
    // With a box at 100 that is 200 wide and text 50 wide, the text ends at 150 in left-to-right
    // languages and at 100 + 200 - 50 = 250 in Arabic.
    return IsArial() ? label->getPositionX() + label->getContentSize().width - TextWidth(label)
                     : label->getPositionX() + TextWidth(label);
}

// Puts `control` after `end` in the reading direction, `gap` away.
void PlaceAfter(D_Control* control, float end, float gap, float width) {
    // Positions are left edges, so the Arabic case also takes off the control's own width: end
    // 250, gap 8 and width 30 give 212, which leaves the right edge at 242.
    control->setPositionX(IsArial() ? end - gap - width : end + gap);
}

float ShownWidth(const D_Control* control) {
    // The content size leaves out the control's own scale, so an icon at 0.8 has to be multiplied
    // to get the width it takes on screen.
    return control->getContentSize().width * control->getScale();
}

// Makes `control` `grow` points taller, and its parents with it up to the list's row, keeping its top where it was:
// positions count from a canvas's foot, so what lies above the grown control rises with it and what lies below stays.
void GrowDownward(D_Control& control, const D_Control& row, int grow) {
    D_Control* grown = &control;
    // A negative grow shrinks the control and its parents by the same path.
    grown->ResetSize(grown->Width(), grown->Height() + grow);
    // Climbs one parent at a time and stops once the row itself has been resized, or earlier at a
    // parent that is not a D_Control.
    while (grown != &row) {
        auto* parent = dynamic_cast<D_Control*>(grown->getParent());
        if (!parent) return;
        for (engine::Node* child : parent->getChildren()) {
            auto* sibling = dynamic_cast<D_Control*>(child);
            // A sibling moves if its top is above the grown control's foot. With that foot at 100,
            // one at 40 and 50 high has its top at 90 and stays; one at 300 rises by grow.
            if (sibling && sibling != grown &&
                sibling->getPositionY() + static_cast<float>(sibling->Height()) > grown->getPositionY())
                sibling->setPositionY(sibling->getPositionY() + static_cast<float>(grow));
        }
        parent->ResetSize(parent->Width(), parent->Height() + grow);
        grown = parent;
    }
}

// The task area holds every task that the server sends, each a step below the last: the page grows or shrinks to it,
// and the list scrolls over the whole page.
void FitTaskArea(D_ListBox& list, D_Canvas& area, size_t tasks) {
    // Three tasks at scale 1 need 3 * 240 + 50 = 770. If the area was 530 high for two tasks, grow
    // is 240. Rounding up keeps a fractional scale from cutting off the last block.
    const float wanted = (static_cast<float>(tasks) * kTaskStep + kTaskTop) * Scale();
    const int grow = static_cast<int>(std::ceil(wanted)) - area.Height();
    D_Canvas* row = list.Data(0);
    // When the height already fits, nothing is touched and the list keeps its scroll position; a
    // change in height sends it back to the top.
    if (grow == 0 || !row) return;
    GrowDownward(area, *row, grow);
    list.ResetSize(list.Width(), list.Height());
    list.GotoFirstItem();
}

}  // namespace

FriendInvitationFrame* FriendInvitationFrame::m_pThis = nullptr;

FriendInvitationFrame* FriendInvitationFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FriendInvitationFrame::FriendInvitationFrame() : FormBase("FriendInvitation.xml", {.centered = true, .mutex = true}) {}

TextId FriendInvitationFrame::getRewardTip(InviteReward kind) {
    // The ids do not run in the order of the cases: Levels takes 865 and Friends 864. The kind is
    // cast from a number in the task data, so an unknown one can arrive and gets 0.
    switch (kind) {
        case InviteReward::Dungeons: return 860;
        case InviteReward::Power: return 861;
        case InviteReward::Gems: return 862;
        case InviteReward::GuildWealth: return 863;
        case InviteReward::Levels: return 865;
        case InviteReward::Friends: return 864;
    }
    return 0;
}

const char* FriendInvitationFrame::getRewardIcon(InviteReward kind) {
    switch (kind) {
        case InviteReward::Dungeons: return "ui/res/dunge/dungeon_fire.png";
        case InviteReward::Power: return "ui/res/power_img.png";
        case InviteReward::Gems: return "ui/res/cash_cangray.png";
        case InviteReward::GuildWealth: return "ui/res/Consortia/consortia_wealth_self.png";
        // Null means that the kind has no picture, as for Levels and Friends; both layout helpers
        // then set the text without an icon.
        default: return nullptr;
    }
}

void FriendInvitationFrame::setClipboardData(const char* text) {
    if (text) PlatformImpl::getInstance()->CopyToClipboard(text);
}

// Adds up the rewards for entering a code and asks whether the bag can take them together. Places
// without an item or with a count of 0 are left out.
ERROR_MULT_OPENGIFT FriendInvitationFrame::checkInputCode() {
    std::vector<ItemInfo> items;
    for (int index = 0; index < kNewRewards; ++index) {
        const InviteNewReward* reward = GetMainPlayer()->GetNewInvitedRewardInfo(index);
        if (reward && reward->itemId != 0 && reward->count != 0) items.push_back({reward->itemId, reward->count});
    }
    return checkEnoughBag(items);
}

// Checks the bag for the rewards of the task that are reached but not yet claimed, and not just
// for the one tapped. With claimed 3, progress 10 and thresholds 3, 5, 10 and 20, the rewards at 5
// and 10 are counted. Rewards of kInviteCreditKind are left out of the count.
ERROR_MULT_OPENGIFT FriendInvitationFrame::checkTakeReward(const InviteActiveInfo* block, int progress, int claimed) {
    if (!block) return ERROR_MULT_OPENGIFT::NotInBulk;
    std::vector<ItemInfo> items;
    for (const InviteTaskReward& reward : block->rewards) {
        const int64_t threshold = reward.threshold;
        if (threshold == 0 || threshold <= claimed || threshold > progress || reward.kind == kInviteCreditKind)
            continue;
        items.push_back({reward.itemId, reward.count});
    }
    return checkEnoughBag(items);
}

// ---- Building

void FriendInvitationFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().OnClick("RuleImg", this, &FriendInvitationFrame::onShowRuleWindowEvt, 0);
    for (const char* shade : {"ShadeBg", "ItemShadeBg"}) {
        if (auto* image = ui().Find<D_Image>(shade)) image->SetImage("ui/res/shade.png");
        ui().SetVisible(shade, false);
    }
    InLayer(kCodeShadeLayer, ui().OnClick("ShadeBg", this, &FriendInvitationFrame::onCloseInputCodeWindowEvt));
    InLayer(kPopShadeLayer, ui().OnClick("ItemShadeBg", this, &FriendInvitationFrame::onCloseItemInfoWindowEvt));
    // One row holds the whole page, which is why the other methods reach it through Data(0) and
    // first check that the list is not empty.
    ui().FillList(kList, 1, [&](Controls row, int) {
        const Controls page = row.In("CanvasItem");
        OverPopShade(page.OnClick("CanvasCopy", this, &FriendInvitationFrame::onCopyInviteCodeEvt));
        OverPopShade(page.OnClick("CanvasInput", this, &FriendInvitationFrame::onShowInputCodeWindowEvt));
        // This canvas is the template for the task blocks: it stays hidden, and
        // updateFriendRewardCanvas shows its clones.
        page.SetVisible("CanvasTask", false);
    });
    const Controls window = ui().In(kCodeWindow);
    InLayer(kCodeWindowLayer, window.Root());
    InLayer(kCodeButtonLayer, window.OnClick("CloseImg", this, &FriendInvitationFrame::onCloseInputCodeWindowEvt));
    // Opens the same rules as the page's own button; the handler does not look at the tags 0 and
    // 1.
    InLayer(kCodeButtonLayer, window.OnClick("RuleImg", this, &FriendInvitationFrame::onShowRuleWindowEvt, 1));
    InLayer(kCodeButtonLayer,
            window.OnClick("CanvasMain.CanvasGet", this, &FriendInvitationFrame::onTakeInvitedRewardEvt));
    if (auto* edit = window.Find<D_EditBox>("CanvasMain.CanvasEdit.ContentEdit"))
        edit->setInputMaxLength(static_cast<int>(kInviteCodeWidth));
    // The item pop-up and the rules share one shade and one close handler, so closing either goes
    // through hidePopWindow, which hides both.
    for (const char* pop : {kPop, kRules}) {
        InLayer(kPopLayer, ui().Find(pop));
        InLayer(kPopButtonLayer,
                ui().In(pop).OnClick("CloseImg", this, &FriendInvitationFrame::onCloseItemInfoWindowEvt));
    }
}

void FriendInvitationFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    // The page's labels exist only after _initUI has filled the list, so they are skipped while it
    // is empty.
    if (D_ListBox* list = ui().Find<D_ListBox>(kList); list && list->Count() > 0) {
        const Controls page = Controls(list->Data(0)).In("CanvasItem");
        page.SetTextId("LabelCopyTip1", kCopyTip1);
        page.SetTextId("LabelCopyTip2", kCopyTip2);
        page.SetTextId("LabelFriendTip", kFriendTip);
        page.SetTextId("LabelInvitationReward", kRewardsTitle);
    }
    const Controls window = ui().In(kCodeWindow);
    window.SetTextId("TitleLabel", kTitle);
    window.SetTextId("CanvasMain.LabelGetTip", kGetTip);
    window.SetTextId("CanvasMain.CanvasGet.Label", kOk);
    window.SetTextId("CanvasMain.LabelRewardTip", kRewardTip);
    ui().In(kPop).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

void FriendInvitationFrame::_initData() {
    showMain();
}

void FriendInvitationFrame::Refresh() {
    // A refresh goes through showMain, which also closes an open code window or pop-up.
    if (!IsShow()) return;
    showMain();
}

void FriendInvitationFrame::SuccesGetInivtedReward() {
    if (IsShow()) hideInputCodeWindow();
}

// ---- The main page

void FriendInvitationFrame::showMain() {
    // Returns to the bare page: every window and shade is hidden first, and then the page gets its
    // touches back, since an open window had switched them off.
    for (const char* hidden : {"ShadeBg", kCodeWindow, "ItemShadeBg", kPop, kRules}) ui().SetVisible(hidden, false);
    setMainTouchEnable(true);
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    if (!list || list->Count() == 0) return;
    const Controls page = Controls(list->Data(0)).In("CanvasItem");
    const Player& player = *GetMainPlayer();
    // onCopyInviteCodeEvt reads the code back from this label, so it has to hold the bare code
    // without added text.
    page.SetText("CanvasCopy.Label", player.GetInviteCode());
    auto* tip = page.Find<D_Label>("LabelFriendTip");
    // The count is placed by the width of its box, so its text can change later without a new
    // layout.
    if (D_Control* count = page.Find("LabelFriendCount"); tip && count)
        PlaceAfter(count, TextEnd(tip), 8 * Scale(), count->getContentSize().width);
    updateInvitationCount();
    page.SetText("LabelFriendInvitation",
                 Format(GetTextInfo(kInvitedUntil), DateOf(player.GetFriendInvitionTime()).c_str()));
    updateFriendRewardCanvas();
    updateInvitedButton();
}

void FriendInvitationFrame::updateInvitationCount() {
    D_ListBox* list = IsShow() ? ui().Find<D_ListBox>(kList) : nullptr;
    if (!list || list->Count() == 0) return;
    Controls(list->Data(0))
        .In("CanvasItem")
        .SetText("LabelFriendCount", Format("%d", GetMainPlayer()->GetInvitePlayerNumber()));
}

void FriendInvitationFrame::updateInvitedButton() {
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    if (!list || list->Count() == 0) return;
    const Controls page = Controls(list->Data(0)).In("CanvasItem");
    // A code's reward can be taken once; afterwards the button is disabled, grayed and carries
    // another text.
    const bool taken = GetMainPlayer()->IsGetInvitedReward();
    page.SetEnabled("CanvasInput", !taken);
    page.SetGray("CanvasInput.Img", taken);
    page.SetTextId("CanvasInput.Label", taken ? kTaken : kEnterCode);
}

// Lays out the tip, the icon and the count one after another in the reading direction, each from
// where the one before ends. At scale 1, with a tip that ends at 150 and an icon 40 wide, the icon
// sits at 156 and the count at 156 + 40 + 6 = 202; without a picture the count sits at 170.
void FriendInvitationFrame::setRewardHeader(D_Label* tip, D_Image* icon, D_Label* count, InviteReward kind) {
    if (!tip || !count) return;
    tip->SetText(GetTextInfo(getRewardTip(kind)));
    const float scale = Scale();
    const float tipEnd = TextEnd(tip);
    const char* picture = getRewardIcon(kind);
    if (icon) icon->setVisible(picture != nullptr);
    if (!picture || !icon) return PlaceAfter(count, tipEnd, 20 * scale, count->getContentSize().width);
    icon->SetImage(picture);
    // The scale has to be set before ShownWidth is asked, or the count would be placed by the
    // wrong width.
    icon->setScale(kind == InviteReward::Gems || kind == InviteReward::GuildWealth ? 0.8f : 1.0f);
    const float iconWidth = ShownWidth(icon);
    PlaceAfter(icon, tipEnd, 6 * scale, iconWidth);
    // Centres the icon on the tip's line: a tip at 200 that is 30 high and an icon shown 40 high
    // give 200 + (30 - 40) / 2 = 195. The Dungeons picture is raised by a further 40 units.
    icon->setPositionY(tip->getPositionY() +
                       (tip->getContentSize().height - icon->getContentSize().height * icon->getScale()) / 2 +
                       (kind == InviteReward::Dungeons ? 40 * scale : 0));
    // In Arabic the row runs to the left, so the icon ends at its left edge, which is its
    // position.
    PlaceAfter(count, IsArial() ? icon->getPositionX() : icon->getPositionX() + iconWidth, 6 * scale,
               count->getContentSize().width);
}

void FriendInvitationFrame::setConditionBottom(D_Label* condition, D_Image* icon, D_Canvas* cell, InviteReward kind) {
    if (!condition || !cell) return;
    const float scale = Scale();
    const char* picture = getRewardIcon(kind);
    // The line hangs under the reward's cell: a cell at 300 and a label 20 high give 300 - 20 - 4
    // = 276 at scale 1.
    const float below = cell->getPositionY() - condition->getContentSize().height - 4 * scale;
    condition->setPositionY(below);
    // Reading starts at the cell's right edge in Arabic and at its left edge elsewhere.
    const float start = IsArial() ? cell->getPositionX() + cell->getContentSize().width : cell->getPositionX();
    if (!picture || !icon) {
        if (icon) icon->setVisible(false);
        if (!IsArial()) condition->setPositionX(start);
        return;
    }
    icon->SetImage(picture);
    icon->setScale(kind == InviteReward::Gems || kind == InviteReward::GuildWealth ? 0.8f : 1.0f);
    const float iconWidth = ShownWidth(icon);
    icon->setPositionY(below + (kind == InviteReward::Dungeons ? 20 * scale : 0));
    PlaceAfter(icon, start, 0, iconWidth);
    PlaceAfter(condition, IsArial() ? icon->getPositionX() : icon->getPositionX() + iconWidth, 5 * scale,
               condition->getContentSize().width);
}

void FriendInvitationFrame::updateFriendRewardCanvas() {
    // The effects were started on controls inside the old blocks, so they are stopped before
    // RemoveAll takes those blocks away.
    for (EffectSlot& effect : m_claimable) effect.Stop();
    m_claimable.clear();
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    if (!list || list->Count() == 0) return;
    const Controls page = Controls(list->Data(0)).In("CanvasItem");
    auto* area = page.Find<D_Canvas>("CanvasTaskList");
    auto* model = page.Find<D_Canvas>("CanvasTask");
    if (!area || !model) return;
    area->RemoveAll();
    auto* modelItem = Controls(model).Find<D_ItemCanvas>("ItemCanvas_1.IconImg");
    const float scale = Scale();
    const std::vector<InviteActiveInfo> tasks = GetMainPlayer()->GetInvitedScheduleRewardInfo();
    // Must come before the loop: blocks are placed down from the area's top, so its final height
    // has to be known. The count is capped just as the loop is.
    FitTaskArea(*list, *area, std::min(tasks.size(), kInviteTaskCount));
    for (size_t index = 0; index < tasks.size() && index < kInviteTaskCount; ++index) {
        const InviteActiveInfo& task = tasks[index];
        // A task of kind 0 ends the list; entries after it are not drawn.
        if (task.kind == 0) break;
        const InviteScheduleInfo* schedule = ScheduleOf(task.kind);
        const int progress = schedule ? schedule->progress : 0;
        const int claimed = schedule ? schedule->claimed : 0;
        D_Canvas* copy = model->Clone();
        if (!copy) continue;
        copy->setVisible(true);
        // Positions count from the foot, so the first block is the highest. In an area 770 high at
        // scale 1 the first of three stands at 770 - 240 - 50 = 480 and the third at 770 - 720 -
        // 50 = 0.
        copy->setPosition(kTaskX * scale, area->getContentSize().height -
                                              static_cast<float>(index + 1) * kTaskStep * scale - kTaskTop * scale);
        area->Append(copy, Format("TaskCanvas_%d", static_cast<int>(index + 1)));
        const Controls block(copy);
        // The condition line stays hidden unless the loop below finds a reward that is not reached
        // yet.
        block.SetVisible("LabelCondition", false);
        block.SetVisible("ImgConditionIcon", false);
        const auto kind = static_cast<InviteReward>(task.kind);
        setRewardHeader(block.Find<D_Label>("LabelTip"), block.Find<D_Image>("ImgTaskIcon"),
                        block.Find<D_Label>("LabelCount"), kind);
        block.SetText("LabelCount", Format("%d", progress));
        bool conditionShown = false;
        for (int place = 0; place < kTaskRewards; ++place) {
            const InviteTaskReward& reward = task.rewards[place];
            const Controls cell = block.In(Format("ItemCanvas_%d", place + 1));
            // Packs kind and place into one tag for onClickItemWindowEvt: kind 3 and place 2 give
            // 32, which it splits again with / 10 and % 10.
            OverPopShade(cell.OnClick("", this, &FriendInvitationFrame::onClickItemWindowEvt, task.kind * 10 + place));
            if (reward.itemId == 0 || reward.count == 0) {
                cell.SetVisible("", false);
                continue;
            }
            cell.SetVisible("", true);
            // A clone leaves out the item cells: each reward gets a copy of the template's first one.
            auto* item = cell.Optional().Find<D_ItemCanvas>("IconImg");
            if (!item && modelItem) {
                item = dynamic_cast<D_ItemCanvas*>(modelItem->Clone());
                if (item) {
                    item->setPosition(modelItem->getPosition());
                    // Added under the name that the template uses, so that a lookup by that name
                    // finds it in this cell.
                    cell.Find<D_Canvas>("")->Append(item, "IconImg");
                }
            }
            ShowGiftItem(item, reward.itemId, kItemFlags);
            if (item) item->setScale(kCellScale);
            // The copied icon joins the cell after its other children, so the count and the
            // claimed mark are lifted above it: with the icon at order 5 they get 6 and 7.
            for (int layer = 1; const char* above : {"NumLabel", "ImgSelected"})
                if (D_Control* control = cell.Find(above)) control->setZOrder((item ? item->getZOrder() : 0) + layer++);
            cell.SetText("NumLabel", Format("%d", Grouped{reward.count}));
            const int64_t threshold = reward.threshold;
            // The claimed value is a level and not a list: rewards with thresholds up to it count
            // as taken. With claimed 5, progress 12 and thresholds 5, 10 and 20, the first is
            // marked and grayed, the second gets the effect, and the third shows 12/20.
            const bool taken = claimed >= threshold;
            cell.SetVisible("ImgSelected", taken);
            if (item) GoodsLook::SetGray(Controls(item), taken);
            if (taken) continue;
            if (progress >= threshold) {
                m_claimable.emplace_back().Start(kClaimableEffect, cell.Find("BkImg"));
            } else if (!conditionShown) {
                // Just the first unreached reward of a block shows its condition, as the block has
                // a single label and icon for it.
                conditionShown = true;
                block.SetText("LabelCondition", Format("%d/%d", progress, static_cast<int>(threshold)));
                block.SetVisible("LabelCondition", true);
                block.SetVisible("ImgConditionIcon", true);
                setConditionBottom(block.Find<D_Label>("LabelCondition"), block.Find<D_Image>("ImgConditionIcon"),
                                   cell.Find<D_Canvas>(""), kind);
            }
        }
    }
}

// ---- Claiming

void FriendInvitationFrame::onClickItemWindowEvt(D_Control* sender) {
    PlayClick();
    const int kind = sender->getTag() / 10;
    const int place = sender->getTag() % 10;
    // The tag's last digit can be up to 9, so it is checked before it is used as an index into the
    // rewards.
    if (place >= kTaskRewards) return;
    // Tasks and progress are read again at the tap, so the decision rests on the player's present
    // data and not on what was drawn. The task is found by kind because the tag holds no index.
    const std::vector<InviteActiveInfo> tasks = GetMainPlayer()->GetInvitedScheduleRewardInfo();
    const auto task = std::ranges::find(tasks, static_cast<uint8_t>(kind), &InviteActiveInfo::kind);
    if (task == tasks.end()) return;
    const InviteScheduleInfo* schedule = ScheduleOf(static_cast<uint8_t>(kind));
    const int progress = schedule ? schedule->progress : 0;
    const int claimed = schedule ? schedule->claimed : 0;
    const InviteTaskReward& reward = task->rewards[place];
    const int64_t threshold = reward.threshold;
    // A reward that is already taken or not yet reached shows its item's details; the steps below
    // are for claimable ones.
    if (claimed >= threshold || progress < threshold) return showItemInfo(reward.itemId);
    if (!hasBuilding()) return;
    // The bag is checked before the request, so a full one stops the claim here. An error without
    // a text of its own stops it silently.
    if (const ERROR_MULT_OPENGIFT code = checkTakeReward(&*task, progress, claimed);
        code != ERROR_MULT_OPENGIFT::None) {
        if (const TextId tip = getOpenErrorTip(code)) Toast(tip);
        return;
    }
    // The threshold tells the server which reward of the task is meant.
    RequestGetInviteReward(static_cast<uint8_t>(kind), static_cast<int>(threshold));
}

void FriendInvitationFrame::onShowInputCodeWindowEvt(D_Control*) {
    PlayClick();
    showShadeBg();
    // The page is frozen while the code window is open; hideInputCodeWindow undoes this.
    setMainTouchEnable(false);
    ui().SetVisible(kCodeWindow, true);
    const Controls rewards = ui().In(kCodeWindow).In("CanvasMain.CanvasReward");
    for (int index = 0; index < kNewRewards; ++index) {
        const InviteNewReward* reward = GetMainPlayer()->GetNewInvitedRewardInfo(index);
        const Controls cell = rewards.In(Format("ItemCanvas_%d", index + 1));
        const bool shown = reward && reward->itemId != 0 && reward->count != 0;
        cell.SetVisible("", shown);
        if (!shown) continue;
        // Here the tag is the item id itself, unlike the packed tag of the task rewards, so these
        // cells need a handler of their own.
        InLayer(kCodeButtonLayer,
                cell.OnClick("", this, &FriendInvitationFrame::onShowItemInfoWindowEvt, reward->itemId));
        ShowGiftItem(cell.Find<D_ItemCanvas>("IconImg"), reward->itemId, kPopItemFlags);
        cell.SetText("NumLabel", Format("%d", Grouped{reward->count}));
    }
}

void FriendInvitationFrame::onTakeInvitedRewardEvt(D_Control*) {
    const auto* edit = ui().In(kCodeWindow).Find<D_EditBox>("CanvasMain.CanvasEdit.ContentEdit");
    const std::string code = edit ? edit->GetText() : std::string();
    // An empty field or the player's own code is turned down here, with no request sent.
    if (code.empty() || code == GetMainPlayer()->GetInviteCode()) return Toast(kBadCode);
    if (!hasBuilding()) return;
    if (const ERROR_MULT_OPENGIFT error = checkInputCode(); error != ERROR_MULT_OPENGIFT::None) {
        if (const TextId tip = getOpenErrorTip(error)) Toast(tip);
        return;
    }
    // substr counts bytes, so at most kInviteCodeWidth bytes are sent, whatever the edit box let
    // in.
    RequestInputInviteCode(code.substr(0, kInviteCodeWidth));
}

void FriendInvitationFrame::onCloseInputCodeWindowEvt(D_Control*) {
    PlayClick();
    hideInputCodeWindow();
}

// Closes without a click sound, so that the back key, the refreshing code and the close button's
// handler can share it.
void FriendInvitationFrame::hideInputCodeWindow() {
    hideShadeBg();
    ui().SetVisible(kCodeWindow, false);
    setMainTouchEnable(true);
}

void FriendInvitationFrame::showShadeBg() {
    ui().SetVisible("ShadeBg", true);
}

void FriendInvitationFrame::hideShadeBg() {
    ui().SetVisible("ShadeBg", false);
}

// ---- Pop-ups

void FriendInvitationFrame::onShowRuleWindowEvt(D_Control*) {
    PlayClick();
    ui().SetVisible(kRules, true);
    // The rules use the pop-ups' shade and not the code window's, since they can be opened from
    // that window and must lie over it.
    ui().SetVisible("ItemShadeBg", true);
    setMainTouchEnable(false);
    const Controls rules = ui().In(kRules);
    rules.SetTextId("TitleLabel", kRuleTitle);
    const std::string date = DateOf(GetMainPlayer()->GetFriendInvitionTime());
    // The first three rules are fixed text; the fourth has the closing date put into it.
    rules.SetText("LabelRule", GetTextInfo(kRule1) + "\r\n" + GetTextInfo(kRule2) + "\r\n" + GetTextInfo(kRule3) +
                                   "\r\n" + Format(GetTextInfo(kRule4), date.c_str()));
}

void FriendInvitationFrame::onCloseRuleWindowEvt(D_Control*) {
    PlayClick();
    hidePopWindow();
}

void FriendInvitationFrame::onShowItemInfoWindowEvt(D_Control* sender) {
    PlayClick();
    showItemInfo(sender->getTag());
}

void FriendInvitationFrame::onCloseItemInfoWindowEvt(D_Control*) {
    PlayClick();
    hidePopWindow();
}

void FriendInvitationFrame::showItemInfo(int itemId) {
    const T_ItemInfo* item = GiftItemPopRecord(itemId);
    // Checked before the page is frozen: an id without a record opens no pop-up, and with nothing
    // to close, the page would never be released.
    if (!item) return;
    setMainTouchEnable(false);
    RaisePop(ui().Find("ItemShadeBg"), ui().Find(kPop));
    FillGiftItemPop(ui().In(kPop), *item, kPopItemFlags);
}

void FriendInvitationFrame::hidePopWindow() {
    CloseGiftItemPop(ui(), "ItemShadeBg");
    ui().SetVisible(kRules, false);
    // A pop-up may have been opened from the code window. In that case the page stays frozen until
    // that window closes too.
    const D_Control* window = ui().FindOptional(kCodeWindow);
    if (!window || !window->isVisible()) setMainTouchEnable(true);
}

// Switches the list's scrolling and the page's two buttons. The reward cells are not switched
// here; they rely on lying in a lower touch layer than the shades.
void FriendInvitationFrame::setMainTouchEnable(bool on) {
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    if (!list) return;
    list->SetScrollEnabled(on);
    if (list->Count() == 0) return;
    const Controls page = Controls(list->Data(0)).In("CanvasItem");
    for (const char* path : {"CanvasCopy", "CanvasInput"})
        if (D_Control* control = page.Find(path)) control->SetTouchEnable(on);
}

void FriendInvitationFrame::onCopyInviteCodeEvt(D_Control*) {
    PlayClick();
    D_ListBox* list = ui().Find<D_ListBox>(kList);
    if (!list || list->Count() == 0) return;
    const std::string code = Controls(list->Data(0)).In("CanvasItem").GetText("CanvasCopy.Label");
    setClipboardData(code.c_str());
}

// ---- Leaving

bool FriendInvitationFrame::onBackMenuClick() {
    if (!IsShow()) return FormBase::onBackMenuClick();
    const auto shown = [&](const char* path) {
        const D_Control* control = ui().FindOptional(path);
        return control && control->isVisible();
    };
    // Looks from the top down: a pop-up or the rules, then the code window, and finally the form
    // itself, so each press closes one layer.
    if (shown(kPop) || shown(kRules)) {
        hidePopWindow();
        return true;
    }
    if (shown(kCodeWindow)) {
        hideInputCodeWindow();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void FriendInvitationFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}

void FriendInvitationFrame::_doClose() {
    // Stopped before the base class closes the form, while the controls that the effects were
    // started on are still there.
    for (EffectSlot& effect : m_claimable) effect.Stop();
    m_claimable.clear();
    FormBase::_doClose();
}
