/*
 * Plays the opening of a reward box, whose items, heroes and resources fly one after another to
 * their cells, and then offers the buttons that fit the kind of reward. The GoShow methods turn a
 * message or a list into a set and queue it; _showRewardItems starts it at once or leaves it
 * waiting behind the set on show. m_state goes from Idle to Revealing to AllShown, and in an open
 * window it must be back at Idle before the next set can start. Leaving works through the waiting
 * sets first, then hands over to the window that the kind or the owner calls for.
 */
#include "UI/Shop/GetRewardFrame.h"

#include <algorithm>
#include <map>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/Globals.h"
#include "App/HeroImages.h"
#include "App/TextUtil.h"
#include "Data/Lookup.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/Records/Skill.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Model/Player/Vip.h"
#include "Net/Messages/SandTable.h"
#include "Net/NetCenter/Item.h"
#include "UI/City/BagFrame.h"
#include "UI/Hero/EquipmentForgeFrame.h"
#include "UI/Shop/FriendInvitationFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/ItemShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_RewardItemCanvas.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/HeldCount.h"
#include "UIKit/PopIn.h"

using namespace engine::actions;

namespace {

const D_CustomRegistration kRewardCell(&D_RewardItemCanvas::createInstance, {"GetRewardCell.xml"});

constexpr TextId kOk{1};
constexpr TextId kGoldLeftBehind{166000};
constexpr TextId kCrystalLeftBehind{166001};
constexpr TextId kBothLeftBehind{166002};
constexpr const char* kLeftBehind = "LeftBehindLabel";
// Values of ResInfo::kind, the same numbers that key kResourceIcons.
constexpr int16_t kGoldResource = 1, kCrystalResource = 2;
constexpr TextId kNextSpecial{42073};
constexpr TextId kUseAnother{42084};
constexpr TextId kOpenOne{34612};
constexpr TextId kOpenSeveral{34613};
constexpr TextId kInfoTitle{42063};
constexpr TextId kHeroTitle{51};
constexpr TextId kHeld{42026};
constexpr TextId kHeroLevel{60015};

constexpr SoundId kSoundChest = 1041;
constexpr SoundId kSoundLanding = 1042;
constexpr int kEffectChest = 13;
constexpr int kEffectCommon = 14;
constexpr int kEffectOpen = 38;
constexpr int kEffectRareIcon = 63;
constexpr int kEffectRareCell = 64;
constexpr int kEffectRareSparks = 65;

constexpr float kBoxWait = 1.0f;
constexpr float kBoxRise = 0.28f;
constexpr float kBoxRiseBy = 100;
constexpr float kBoxOpenScale = 0.8f;
constexpr float kStepSeconds = 0.2f;
// A little longer than kStepSeconds, so each reward leaves just before the one ahead of it has
// landed.
constexpr float kFlySeconds = 0.22f;
constexpr float kFlyStartScale = 0.3f;
constexpr int kEmptyStepsToEnd = 2;
constexpr float kCloseScale = 0.85f;
// The cap holds for items, heroes and resources separately, so a pack's set may have more entries
// than the grid has cells; _initBox limits what is laid out.
constexpr int kItemsOfAGift = 10;
constexpr int kNoDisplayKind = 5;  // items of this kind have nothing to describe

constexpr const char* kExit = "ExitBtn";
constexpr const char* kShopExit = "ShopExitCa";
constexpr const char* kUseExit = "UseExitCa";
constexpr const char* kMultExit = "MultGiftExitCa";
constexpr const char* kInfo = "ItemInfoAlert";
// The button that ends a reveal or moves on to the next confirms, so it is green as every other OK, where red would
// read as a refusal; a draw, a pack or several packs to open again stand beside it in colours of their own.
constexpr const char* kOkButton = "ui/res/button/btn_245_77.png";

const std::map<int, const char*> kResourceIcons{
    {1, "ui/res/money.png"},      {2, "ui/res/crystal.png"},          {3, "ui/res/main/main_honor.png"},
    {4, "ui/res/hero_clip.png"},  {7, "ui/res/itemshop/exploit.png"}, {8, "ui/res/blueCrystal.png"},
    {9, "ui/res/redCrystal.png"},
};

// The cells and buttons lie over the whole-screen canvas, whose tap closes the details.
D_Control* OverFrame(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

engine::Point Mid(engine::Point a, engine::Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// SpecialDraw is left out: it has no button to draw again, though it leads back to the shop as the
// others do.
bool IsDraw(GetRewardShowType kind) {
    return kind == GetRewardShowType::OneDraw || kind == GetRewardShowType::OneDrawAgain ||
           kind == GetRewardShowType::TenDraws;
}

template <class Entry>
std::vector<Entry> FirstOf(std::span<const Entry> entries, size_t most) {
    // Copies the entries, because the set waits in the queue after the message has been handled.
    // With a limit of 10, a list of 3 is taken whole and a list of 12 loses its last two.
    return {entries.begin(), entries.begin() + std::min(entries.size(), most)};
}

}  // namespace

GetRewardFrame* GetRewardFrame::m_pThis = nullptr;

GetRewardFrame* GetRewardFrame::Instance() {
    return GlobalFrame(m_pThis);
}

GetRewardFrame::GetRewardFrame() : FormBase("GetReward.xml", {.centered = true, .mutex = true}) {
    m_animateShow = false;
}

// ---- Queueing

namespace {

// The free space for gold and crystal at the moment a pack is opened. Both amounts are noted and
// cleared together, so testing one of them for a negative value tells whether a note exists.
struct StoreRoom {
    int64_t gold = -1, crystal = -1;  // -1 while nothing was noted
    uint16_t packId = 0;
};
// Holds a single note: a second NoteStoreRoom overwrites the first, and either GoShowItem or
// PackCountTold clears it.
StoreRoom g_roomAtOpening;

}  // namespace

// Has to run before the pack's contents reach the player's stores, or the room would already be
// used up. With a maximum of 1000 and 900 held it notes 100. A store above its maximum gives 0 and
// not a negative number, which would read as nothing noted.
void GetRewardFrame::NoteStoreRoom(uint16_t packId) {
    const Player& player = *GetMainPlayer();
    g_roomAtOpening = {std::max<int64_t>(0, int64_t{player.GetMaxMoney()} - player.GetMoney()),
                       std::max<int64_t>(0, int64_t{player.GetMaxCrystal()} - player.GetCrystal()), packId};
}

bool GetRewardFrame::AwaitsPack() {
    return g_roomAtOpening.gold >= 0;
}

// Drops the note when the count of the opened pack is told, with an itemId of 0 standing for
// whichever pack is awaited. A count for another item leaves the note in place.
void GetRewardFrame::PackCountTold(uint16_t itemId) {
    if (AwaitsPack() && (itemId == 0 || itemId == g_roomAtOpening.packId)) g_roomAtOpening = {};
}

namespace {

// The gold and crystal of a pack beyond the room noted before it was opened, in the words the battles use.
std::string LeftBehind(const std::vector<ResInfo>& resources, const StoreRoom& room) {
    // Summed first, since a pack may list the same resource more than once, and in 64 bits so that
    // the sums do not overflow.
    int64_t gold = 0, crystal = 0;
    for (const ResInfo& resource : resources) {
        if (resource.kind == kGoldResource) gold += resource.amount;
        if (resource.kind == kCrystalResource) crystal += resource.amount;
    }
    // With room for 100 and 150 gold in the pack, 50 is reported. Without a note the result is 0,
    // so no message appears and not one that calls the whole pack lost.
    gold = room.gold < 0 ? 0 : std::max<int64_t>(0, gold - room.gold);
    crystal = room.crystal < 0 ? 0 : std::max<int64_t>(0, crystal - room.crystal);
    if (gold > 0 && crystal > 0) return Format(GetTextInfo(kBothLeftBehind), Grouped{gold}, Grouped{crystal});
    if (gold > 0) return Format(GetTextInfo(kGoldLeftBehind), Grouped{gold});
    if (crystal > 0) return Format(GetTextInfo(kCrystalLeftBehind), Grouped{crystal});
    return {};
}

}  // namespace

namespace {

// The kinds whose reveal leads to a window of their own when it closes.
bool HasOwnWayBack(GetRewardShowType kind) {
    // Must list the same kinds as the switch in _closeEnd. For a kind missing here, _exitClick
    // would go to the owner, if there is one, and never reach the window _closeEnd has for it.
    switch (kind) {
        case GetRewardShowType::OneDraw:
        case GetRewardShowType::OneDrawAgain:
        case GetRewardShowType::TenDraws:
        case GetRewardShowType::SpecialDraw:
        case GetRewardShowType::Pack:
        case GetRewardShowType::PackInBulk:
        case GetRewardShowType::LampWish:
        case GetRewardShowType::FriendInvite:
        case GetRewardShowType::Equipment: return true;
        default: return false;
    }
}

}  // namespace

// A reveal that follows another, such as the next pack opened from it, speaks for the window beneath the first.
void GetRewardFrame::_keepOwnerWhileShown() {
    // While the frame is open the owner stays; otherwise it is cleared, so the reveal about to
    // start does not return to a window from an earlier one. GoShowItems and GoShowGiven set the
    // owner outright instead.
    if (!IsShow()) m_owner = nullptr;
}

void GetRewardFrame::GoShowItem(const MSG_RESP_GETITEM_GIFT& msg) {
    _keepOwnerWhileShown();
    RewardItems set;
    set.items = FirstOf(Received(msg, msg.items, msg.itemCount), kItemsOfAGift);
    set.heroes = FirstOf(Received(msg, msg.heroes, msg.heroCount), kItemsOfAGift);
    set.resources = FirstOf(Received(msg, msg.resources, msg.resourceCount), kItemsOfAGift);
    set.packId = msg.packId;
    set.packsLeft = msg.packsLeft;
    set.kind = GetRewardShowType::Pack;
    // Needs set.resources filled in above. The exchange reads the note and clears it in one go, so
    // the room counts for this pack and not for a later one.
    set.leftBehind = LeftBehind(set.resources, std::exchange(g_roomAtOpening, {}));
    _queue(std::move(set));
}

void GetRewardFrame::GoShowItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {
    _keepOwnerWhileShown();
    RewardItems set;
    set.items = FirstOf(Received(msg, msg.items, msg.count), kCells);
    // The reply's kind answers the number sent by _buyAgainClick: 2 for ten draws, 1 for one. One
    // draw is marked OneDrawAgain here, which the rest of the code treats like OneDraw.
    set.kind = msg.kind >= 2 ? GetRewardShowType::TenDraws : GetRewardShowType::OneDrawAgain;
    _queue(std::move(set));
}

void GetRewardFrame::GoShowSepcialItemLottery(const MSG_RESP_SPECIALITEMLOTTERY& msg) {
    _keepOwnerWhileShown();
    RewardItems set;
    set.items = {msg.item};
    set.kind = GetRewardShowType::SpecialDraw;
    _queue(std::move(set));
}

void GetRewardFrame::GoShowSTEventItem(const MSG_RESP_GETCURRENTEVENT& msg) {
    _keepOwnerWhileShown();
    RewardItems set;
    set.items = FirstOf(Received(msg, msg.items, msg.count), kCells);
    set.kind = GetRewardShowType::SandTableEvent;
    _queue(std::move(set));
}

// The owner is stored before the empty check, so an empty list changes the window to return to but
// queues nothing. The pointer is only borrowed and has to stay valid until the frame is left.
void GetRewardFrame::GoShowItems(const std::vector<ItemInfo>& items, GetRewardShowType kind, FormBase* owner) {
    m_owner = owner;
    if (items.empty()) return;
    RewardItems set;
    set.items = items;
    set.kind = kind;
    _queue(std::move(set));
}

// Sets no kind, so the set keeps the default of RewardItems. One of the two lists may be empty, as
// the index bounds worked out in _queue allow for that.
void GetRewardFrame::GoShowGiven(const std::vector<ItemInfo>& items, const std::vector<ResInfo>& resources,
                                 FormBase* owner) {
    m_owner = owner;
    if (items.empty() && resources.empty()) return;
    RewardItems set;
    set.items = items;
    set.resources = resources;
    _queue(std::move(set));
}

// Shows the lists one per reveal: the first is queued now and _exitClick takes the others in turn.
// With three lists, the first two presses of the exit button bring the second and the third, and
// the next one leaves. A new call replaces lists still pending from an earlier one.
void GetRewardFrame::GoShowItemsAry(const std::vector<std::vector<ItemInfo>>& lists) {
    m_pendingLists.assign(lists.begin(), lists.end());
    if (m_pendingLists.empty()) return;
    std::vector<ItemInfo> first = std::move(m_pendingLists.front());
    m_pendingLists.pop_front();
    GoShowItems(first, GetRewardShowType::Plain, nullptr);
}

void GetRewardFrame::GoShowLampWishItems(const std::vector<ItemInfo>& items) {
    GoShowItems(items, GetRewardShowType::LampWish, nullptr);
}

void GetRewardFrame::GoShowFriendInviteItems(const std::vector<ItemInfo>& items) {
    GoShowItems(items, GetRewardShowType::FriendInvite, nullptr);
}

void GetRewardFrame::GoShowExchangeEquipment(const std::vector<ItemInfo>& items) {
    GoShowItems(items, GetRewardShowType::Equipment, nullptr);
}

// Lays the three lists end to end under one running index. With 3 items, 1 hero and 2 resources
// the ends are 3, 4 and 6: entries 0 to 2 are items, 3 is the hero, 4 and 5 are resources. The
// sizes must be read before the set is moved into the queue.
void GetRewardFrame::_queue(RewardItems set) {
    set.itemEnd = static_cast<int>(set.items.size());
    set.heroEnd = set.itemEnd + static_cast<int>(set.heroes.size());
    set.resourceEnd = set.heroEnd + static_cast<int>(set.resources.size());
    set.layoutCount = set.resourceEnd;
    m_queue.push_back(std::move(set));
    _showRewardItems();
}

// A hidden frame takes the set and opens. In an open one the state decides: after a finished
// reveal only the buttons are redone, when idle the set starts at once, and during a reveal it
// waits until _flyAllItemsEnd finds it in the queue.
void GetRewardFrame::_showRewardItems() {
    if (m_queue.empty()) return;
    if (!IsShow()) {
        _takeNextSet();
        return Show();
    }
    // Stops a closing animation that may be under way; its last step calls _closeEnd, which would
    // shut the frame on the set that has just arrived.
    if (m_pFrame) m_pFrame->GetRoot()->stopAllActions();
    if (m_state == State::AllShown) return _flyAllItemsEnd();
    if (m_state == State::Idle) {
        _takeNextSet();
        _initData();
    }
}

// The queue must not be empty. A set becomes PackInBulk here and not when it is queued, so sets
// still waiting keep the kind Pack, which _doClose looks for.
void GetRewardFrame::_takeNextSet() {
    m_set = std::move(m_queue.front());
    m_queue.pop_front();
    if (m_set.kind != GetRewardShowType::Pack) return;
    // Goes before the question below, so that the bag judges how many packs can be opened together
    // from the count left after this opening.
    _applyPacksLeft(m_set);
    if (CItemMgr::Instance()->CheckBatchOpenGift(m_set.packId) > 0) m_set.kind = GetRewardShowType::PackInBulk;
}

// The bag learns how many packs are left only as their reveal starts.
void GetRewardFrame::_applyPacksLeft(const RewardItems& set) const {
    // A packId of 0 means that the set did not come from a pack. Otherwise the count is passed on
    // as a locally built update message, so the bag changes by its usual route.
    if (set.packId == 0) return;
    MSG_RESP_UPDATE_ITEM update{};
    update.head = {sizeof(update), MSG_RESP_UPDATE_ITEM::kId};
    update.item = {set.packId, set.packsLeft};
    CItemMgr::Instance()->UpdateOneItem(update);
}

// ---- Set-up

void GetRewardFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    OverShade(ui().OnClick("FrameCa", this, &GetRewardFrame::_hideItemInfo));
    // Emptied first, so that building the layout again does not leave pointers to the previous
    // cells in the list.
    m_cells.clear();
    // Looks for one cell more than kCells on purpose: a layout with too many cells then ends up
    // with a count other than kCells, which _initBox refuses just like one with too few. Stopping
    // at the first gap keeps list index and cell number in step.
    for (int number = 1; number <= kCells + 1; ++number) {
        auto* cell = ui().In("AllItem").FindOptional<D_RewardItemCanvas>(Format("CanvasItem_%d", number));
        if (!cell) break;
        OverFrame(Controls(cell).OnClick("", this, &GetRewardFrame::_goShowItemInfo, number - 1));
        // The position is read before a flight has moved the cell, so it serves as the resting
        // place that RestUI returns to and from which the layouts are worked out.
        m_cells.push_back({number - 1, cell->getPosition(), cell});
    }
    if (D_Control* box = ui().Find("BoxCa")) m_boxPosition = box->getPosition();
    OverFrame(ui().OnClick(kExit, this, &GetRewardFrame::_exitClick));
    for (const char* canvas : {kShopExit, kUseExit, kMultExit})
        OverFrame(ui().In(canvas).OnClick(kExit, this, &GetRewardFrame::_exitClick));
    OverFrame(ui().In(kShopExit).OnClick("BuyBtn", this, &GetRewardFrame::_buyAgainClick));
    OverFrame(ui().In(kUseExit).OnClick("ContinueBtn", this, &GetRewardFrame::_continueClick));
    OverFrame(ui().In(kMultExit).OnClick("BtnOnce", this, &GetRewardFrame::_openOnceClick));
    OverFrame(ui().In(kMultExit).OnClick("BtnMult", this, &GetRewardFrame::_openMultClick));
    OverFrame(ui().In(kInfo).OnClick("CloseImg", this, &GetRewardFrame::_hideItemInfo));
    if (D_Control* info = ui().Find(kInfo)) info->SetEvtPriority(TouchPriority::kList);
    ui().SetVisible("ShadeBg", false);
}

void GetRewardFrame::_setText() {
    FormBase::_setText();
    ui().SetTextId("ExitBtn.Label", kOk);
    for (const char* canvas : {kShopExit, kUseExit, kMultExit}) ui().In(canvas).SetTextId("ExitBtn.Label", kOk);
    ui().In(kInfo).SetTextId("TitleLabel", kInfoTitle);
    ui().In(kInfo).SetTextId("CanvasMain.ShowNumLabel", kHeld);
}

// Runs at the start of each set. _showRewardItems calls it directly when the frame is already
// open, so all that the previous reveal left behind must be reset from here.
void GetRewardFrame::_initData() {
    ui().SetVisible(kLeftBehind, false);
    _initBox();
}

// ---- The reveal

void GetRewardFrame::_initBox() {
    // Set before anything moves, so that a set arriving during the animation waits in the queue
    // and does not cut this one short.
    m_state = State::Revealing;
    m_flying.clear();
    _stopEffects();
    // A step timer left from the previous reveal would otherwise go on while the box is still
    // closed.
    unschedule(&GetRewardFrame::_revealStep);

    if (D_Control* box = ui().Find("BoxCa")) {
        box->stopAllActions();
        box->setVisible(true);
        // The rise further down is relative. Without this reset and the one of the scale, the box
        // would start each further reveal higher and smaller than the last.
        box->setPosition(m_boxPosition);
        box->setScale(1);
        _play(kEffectChest, box);
        AudioManager::Instance()->PlayEffect(kSoundChest);
        // The height is given in layout units: at a scale of 1.5 the box rises by 150.
        const float rise = kBoxRiseBy * D_UI::Instance()->GetScale();
        // The first reward leaves 1.28 s after the start: 1 s of waiting and 0.28 s of rising.
        // _boxFlyEnd hangs on this sequence, so stopping the box's actions also stops the rest of
        // the reveal.
        box->runAction(
            sequence({delay(kBoxWait), spawn({moveBy(kBoxRise, {0, rise}), scaleTo(kBoxRise, kBoxOpenScale)}),
                      call([this] { _boxFlyEnd(); })}));
    }
    for (const char* path : {kExit, kShopExit, kUseExit, kMultExit}) ui().SetVisible(path, false);
    ui().SetText(kLeftBehind, m_set.leftBehind);
    ui().SetVisible(kLeftBehind, !m_set.leftBehind.empty());
    // The follow-up buttons switch themselves off when pressed and are made usable again here for
    // the new set. They stay hidden until _flyAllItemsEnd picks the ones to show.
    for (const char* path :
         {kExit, "ShopExitCa.BuyBtn", "UseExitCa.ContinueBtn", "MultGiftExitCa.BtnOnce", "MultGiftExitCa.BtnMult"})
        if (D_Control* button = ui().Find(path)) button->SetTouchEnable(true);
    ui().SetVisible("AllItem", false);
    _hideItemInfo();
    for (const GiftItemUI& cell : m_cells) cell.RestUI();

    // The layouts below index the grid by fixed slot numbers, so they need it complete. Without
    // that, nothing is put in m_flying: the box still opens and the buttons still come, but no
    // reward is shown.
    if (std::ssize(m_cells) != kCells) return;
    // Slots count from 1, as the cells do in the layout, with 1 to 5 in the first row and 6 to 10
    // in the second.
    const auto at = [&](int slot) { return m_cells[slot - 1].position; };
    // `count` cells side by side a slot apart, about `middle`: a row shorter than the grid's stands in its middle.
    const auto row = [&](engine::Point middle, int count, std::vector<engine::Point>& into) {
        // The distance between the first two slots serves as the step. Four cells stand at -1.5,
        // -0.5, 0.5 and 1.5 steps from the middle, five at -2 to 2, which are the slots
        // themselves. A count of 0 adds nothing.
        const engine::Point step = at(2) - at(1);
        for (int place = 0; place < count; ++place) into.push_back(middle + step * (place - (count - 1) / 2.0f));
    };
    std::vector<engine::Point> targets;
    switch (m_set.layoutCount) {
        // The midpoint of opposite corners is the centre of the whole grid. The cases for two and
        // three also pair a slot of each row to get points halfway between the rows.
        case 1: targets = {Mid(at(1), at(10))}; break;
        case 2: targets = {Mid(at(2), at(7)), Mid(at(4), at(9))}; break;
        case 3: targets = {Mid(at(1), at(7)), Mid(at(3), at(8)), Mid(at(4), at(10))}; break;
        case 4:
        case 5: row(Mid(at(3), at(8)), m_set.layoutCount, targets); break;  // one row, as they fit in one
        case 6:
            // Two rows of three. The outer cells stand between two slots, at columns 1.5 and 4.5,
            // and the middle one in column 3.
            targets = {Mid(at(1), at(2)), at(3), Mid(at(4), at(5)), Mid(at(6), at(7)), at(8), Mid(at(9), at(10))};
            break;
        default:  // none, or a full first row and the rest under it
            if (m_set.layoutCount <= 0) break;
            for (int slot = 1; slot <= kCells / 2; ++slot) targets.push_back(at(slot));
            // Slot 8 is the middle of the second row. Seven entries fill the first row and leave
            // two, at columns 2.5 and 3.5; ten give exactly slots 6 to 10. Entries beyond kCells
            // get no target and are not shown.
            row(at(8), std::min(m_set.layoutCount, kCells) - kCells / 2, targets);
    }
    // One number serves as the index of the entry in the set, of its cell and later of the cell's
    // tag. _itemFlyEnd and _goShowItemInfo rely on that match.
    for (int number = 0; number < std::ssize(targets); ++number)
        m_flying.push_back({number, targets[number], m_cells[number].cell});
}

// Undoes what a flight does to a cell. The actions are stopped first, so that a flight cut off
// halfway neither moves the cell again nor calls _itemFlyEnd for a set that is gone. Touch stays
// off until the next landing.
void GetRewardFrame::GiftItemUI::RestUI() const {
    cell->stopAllActions();
    cell->setPosition(position);
    cell->setRotation(0);
    cell->setScale(1);
    cell->SetTouchEnable(false);
    SetVisiable(false);
    Controls(cell).SetVisible("LabelName", false);
    Controls(cell).SetText("LabelName", "");
}

void GetRewardFrame::GiftItemUI::SetVisiable(bool visible) const {
    cell->setVisible(visible);
}

// Puts the cells' canvas on show and starts the timer. The first step is called directly, so the
// first reward leaves as the box opens and does not wait for the timer.
void GetRewardFrame::_boxFlyEnd() {
    if (D_Control* box = ui().Find("BoxCa.ImgBox")) _play(kEffectOpen, box);
    ui().SetVisible("AllItem", true);
    schedule(&GetRewardFrame::_revealStep, kStepSeconds);
    _revealStep(0);
}

// Launches one reward per step and counts the steps once none are left. With three rewards they
// leave at 0, 0.2 and 0.4 s; the step at 0.4 s already counts as 1, those at 0.6 and 0.8 s as 2
// and 3, and at 3 the reveal ends.
void GetRewardFrame::_revealStep(float) {
    if (!m_flying.empty()) {
        const GiftItemUI next = m_flying.front();
        m_flying.pop_front();
        _showNextItem(next);
        m_emptySteps = 0;
    }
    if (m_flying.empty() && ++m_emptySteps > kEmptyStepsToEnd) {
        m_emptySteps = 0;
        _flyAllItemsEnd();
    }
}

// Fills the cell for its entry and sends it flying. Counts and hero badges are filled in now but
// kept hidden until _itemFlyEnd, so they do not spin along with the picture.
void GetRewardFrame::_showNextItem(const GiftItemUI& flying) {
    const int entry = flying.number;
    if (entry >= m_set.resourceEnd) return;
    D_RewardItemCanvas* cell = flying.cell;
    const Controls parts(cell);
    flying.SetVisiable(true);
    cell->setTag(flying.number);
    // A cell may have held another sort of reward in the previous set, so all three canvases are
    // hidden before the fitting one is shown.
    for (const char* path : {"ItemCanvs", "HeroCanvs", "ResCanvs"}) parts.SetVisible(path, false);

    D_Control* icon = nullptr;
    if (entry < m_set.itemEnd) {
        const ItemInfo& item = m_set.items[entry];
        parts.SetVisible("ItemCanvs", true);
        cell->SetItem(item.itemId);
        // An item without a record still flies in, but gets neither a name nor a count written.
        if (const T_ItemInfo* record = CItemMgr::GetItemDBInfo(item.itemId)) {
            parts.SetText("ItemCanvs.LabelNum", Format("%d", Grouped{item.count}));
            parts.SetTextId("LabelName", record->NameId);
        }
        parts.SetVisible("ItemCanvs.LabelNum", false);
        icon = parts.Find("ItemCanvs.ImgIcon");
    } else if (entry < m_set.heroEnd) {
        // The running index is turned back into a place in the heroes' list: with itemEnd at 3,
        // entry 3 is hero 0. Resources do the same with heroEnd.
        const MSG_RESP_HEROINFO_TEMP& hero = m_set.heroes[entry - m_set.itemEnd];
        parts.SetVisible("HeroCanvs", true);
        const Controls head = parts.In("HeroCanvs");
        if (const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(hero.baseId)) {
            head.SetImage("IconImg", record->Icon_s);
            head.SetImage("CareerImg", Format("icon/Career/%d.png", record->Career));
            parts.SetTextId("LabelName", record->NameID);
            head.SetImage("LightBkImg", GetHeroStageLightResourseS(record->Quality));
        }
        // Level, star and awakening are fixed starting values here and are not read from the
        // message.
        head.SetText("LvlLabel", Format(GetTextInfo(kHeroLevel), 1));
        head.SetText("StarNumLabel", "1");
        head.SetImage("AwakeImg", GetHeroAwakeResources(0));
        for (const char* path : {"CareerImg", "LvlLabel", "StarNumLabel", "StarImg", "AwakeImg"})
            head.SetVisible(path, false);
        icon = head.Find("IconImg");
    } else {
        const ResInfo& resource = m_set.resources[entry - m_set.heroEnd];
        parts.SetText("LabelName", "");
        parts.SetVisible("ResCanvs", true);
        const char* const* image = Find(kResourceIcons, static_cast<int>(resource.kind));
        // A kind without a picture in the table, such as 5, falls back to the gold picture, so the
        // cell is not left without one.
        parts.SetImage("ResCanvs.ImgIcon", image ? *image : "ui/res/money.png");
        parts.SetText("ResCanvs.LabelNum", Format("%d", Grouped{resource.amount}));
        parts.SetVisible("ResCanvs.LabelNum", false);
        icon = parts.Find("ResCanvs.ImgIcon");
    }
    if (icon) {
        icon->setOpacity(0);
        icon->runAction(fadeIn(kFlySeconds));
    }

    const D_Control* grid = ui().Find("AllItem");
    const float scale = D_UI::Instance()->GetScale();
    // Starts above the grid's top edge, centred: half the grid's width less half the width of the
    // shrunken cell. A grid 1000 wide and a cell 100 wide give 500 - 15 = 485. Without a grid the
    // cell starts at its target and only turns and grows there.
    const engine::Point start = grid ? engine::Point(static_cast<float>(static_cast<int>(grid->Width() / 2)) -
                                                         cell->Width() * kFlyStartScale * 0.5f,
                                                     static_cast<float>(static_cast<int>(grid->Height())) + 10 * scale)
                                     : flying.position;
    cell->setPosition(start);
    cell->setRotation(-180);
    cell->setScale(kFlyStartScale);
    // Copied for the callback, which runs after this call has ended, when the flying reference no
    // longer points to a living entry.
    const int number = flying.number;
    cell->runAction(
        sequence({spawn({rotateTo(kFlySeconds, 0), moveTo(kFlySeconds, flying.position), scaleTo(kFlySeconds, 1)}),
                  call([this, number] { _itemFlyEnd(number); })}));
}

// Called as a cell lands; shows what was held back during the flight. It reads m_set by number, so
// the set must still be the one the cell was launched for, which RestUI ensures by stopping old
// flights.
void GetRewardFrame::_itemFlyEnd(int number) {
    D_RewardItemCanvas* cell = m_cells[number].cell;
    const Controls parts(cell);
    parts.SetVisible("LabelName", true);
    if (number < m_set.itemEnd) {
        // Items and heroes can be tapped from now on. Resource cells stay untouchable, as they
        // have no details to show.
        cell->SetTouchEnable(true);
        parts.SetVisible("ItemCanvs.LabelNum", true);
        const T_ItemInfo* record = CItemMgr::GetItemDBInfo(m_set.items[number].itemId);
        D_Control* icon = parts.Find("ItemCanvs.ImgIcon");
        // Qualities 1 and 2 get a single effect, 3 gets three at once, and other values or a
        // missing record get none.
        if (record && (record->Quality == 1 || record->Quality == 2)) _play(kEffectCommon, icon);
        if (record && record->Quality == 3) {
            _play(kEffectRareIcon, icon);
            _play(kEffectRareCell, cell);
            _play(kEffectRareSparks, icon);
        }
    } else if (number < m_set.heroEnd) {
        cell->SetTouchEnable(true);
        const Controls head = parts.In("HeroCanvs");
        for (const char* path : {"CareerImg", "LvlLabel", "StarNumLabel", "StarImg", "AwakeImg"})
            head.SetVisible(path, true);
        const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(m_set.heroes[number - m_set.itemEnd].baseId);
        D_Control* icon = head.Find("IconImg");
        if (record && record->Quality <= kHeroQualityRare) _play(kEffectCommon, icon);
        if (record && record->Quality == kHeroQualityTop) {
            _play(kEffectRareCell, cell);
            _play(kEffectRareSparks, icon);
        }
    } else {
        parts.SetVisible("ResCanvs.LabelNum", true);
    }
    AudioManager::Instance()->PlayEffect(kSoundLanding);
}

// Picks the buttons for the finished set. It runs at the end of a reveal and again when another
// set arrives afterwards, so it begins by hiding all exits, and an offer to draw or open again can
// give way to a plain button.
void GetRewardFrame::_flyAllItemsEnd() {
    m_state = State::AllShown;
    unschedule(&GetRewardFrame::_revealStep);
    for (const char* path : {kExit, kShopExit, kUseExit, kMultExit}) ui().SetVisible(path, false);
    const auto exitAs = [&](const char* ground, TextId caption) {
        ui().SetVisible(kExit, true);
        ui().SetImage("ExitBtn.ImgBkg", ground);
        ui().SetTextId("ExitBtn.Label", caption);
    };
    // Waiting sets come before the offers of the current kind. The next one is only looked at for
    // the caption; _exitClick is what starts it.
    if (!m_queue.empty()) {
        const bool special = m_queue.front().kind == GetRewardShowType::SpecialDraw;
        return exitAs(kOkButton, special ? kNextSpecial : kOk);
    }
    ui().SetImage("ExitBtn.ImgBkg", kOkButton);
    ui().SetTextId("ExitBtn.Label", kOk);
    const T_ItemSettings& prices = StaticDB::Instance()->GetItemSettings();
    const bool packsLeft = m_set.packId != 0 && m_set.packsLeft > 0;
    switch (m_set.kind) {
        case GetRewardShowType::OneDraw:
        case GetRewardShowType::OneDrawAgain:
        case GetRewardShowType::TenDraws: {
            const bool ten = m_set.kind == GetRewardShowType::TenDraws;
            ui().SetVisible(kShopExit, true);
            // The same price by which _buyAgainClick judges the player's credit, so the two
            // choices must be changed together.
            ui().In(kShopExit).SetText("BuyBtn.NumLabel",
                                       Format("%d", Grouped{ten ? prices.CashCost2 : prices.CashCost1}));
            ui().In(kShopExit).SetText("BuyBtn.TimesLabel", ten ? "x10" : "x1");
            return;
        }
        case GetRewardShowType::Pack:
            if (!packsLeft) return exitAs(kOkButton, kOk);
            ui().SetVisible(kUseExit, true);
            ui().In(kUseExit).SetText("ContinueBtn.Label", Format(GetTextInfo(kUseAnother), m_set.packsLeft));
            return;
        case GetRewardShowType::PackInBulk: {
            if (!packsLeft) return exitAs(kOkButton, kOk);
            ui().SetVisible(kMultExit, true);
            const Controls buttons = ui().In(kMultExit);
            buttons.SetTextId("BtnOnce.Label", kOpenOne);
            const int most = CItemMgr::Instance()->CheckBatchOpenGift(m_set.packId);
            buttons.SetText("BtnMult.Label", Format(GetTextInfo(kOpenSeveral), most));
            // The button carries the number of packs in its tag, and _openMultClick opens that
            // many. Caption and tag come from the same answer, so the player gets the number that
            // was shown.
            buttons.SetTag("BtnMult", most);
            return;
        }
        default: return exitAs(kOkButton, kOk);
    }
}

// Keeps each running effect in m_effects, so that _stopEffects can end it when the set changes or
// the frame closes. A missing target is skipped, since the callers pass on lookups that may find
// nothing.
void GetRewardFrame::_play(int effectId, engine::Node* target) {
    if (!target) return;
    m_effects.emplace_back().Start(effectId, target);
}

void GetRewardFrame::_stopEffects() {
    for (EffectSlot& effect : m_effects) effect.Stop();
    m_effects.clear();
}

// ---- Leaving

void GetRewardFrame::_exitClick() {
    PlayClick();
    // Has to come before the queue is looked at: in the state AllShown, _showRewardItems would
    // only redo the buttons and not start the next set.
    m_state = State::Idle;
    if (!m_queue.empty()) return _showRewardItems();
    if (!m_pendingLists.empty()) {
        // Moved out before the pop, which destroys the front element.
        std::vector<ItemInfo> next = std::move(m_pendingLists.front());
        m_pendingLists.pop_front();
        return GoShowItems(next, GetRewardShowType::Plain, nullptr);
    }
    // A reveal whose kind has a way back of its own, such as packs to the bag, shows that window anew.
    if (m_owner && !HasOwnWayBack(m_set.kind)) {
        // Reached with no reveal left to show. The owner is shown again in place of the closing
        // animation and of the choice of window in _closeEnd.
        m_owner->ShowFrame(0);
        return ShowWaitingVipLevelUp();
    }
    // Keeps a second tap from starting the closing over again. The button is switched on again in
    // _doClose or, if a new set stops the closing, in _initBox.
    if (D_Control* exit = ui().Find(kExit)) exit->SetTouchEnable(false);
    _stopEffects();
    _doCloseAction();
}

// Plays the closing animation and calls _closeEnd at its end. Without a root there is nothing to
// animate, and the frame closes at once.
void GetRewardFrame::_doCloseAction() {
    D_Control* root = m_pFrame ? m_pFrame->GetRoot() : nullptr;
    if (!root) return _closeEnd();
    root->stopAllActions();
    root->setScale(1);
    root->runAction(sequence({Swell(kCloseScale), call([this] { _closeEnd(); })}));
}

void GetRewardFrame::_closeEnd() {
    // Closing forgets the kind, so it is read first.
    const GetRewardShowType kind = m_set.kind;
    // Goes before the next window is opened, so that this frame's clean-up is not run over the
    // window that follows.
    Close(true);
    switch (kind) {
        case GetRewardShowType::OneDraw:
        case GetRewardShowType::OneDrawAgain:
        case GetRewardShowType::TenDraws:
        case GetRewardShowType::SpecialDraw: return ItemShopFrame::Instance()->Show();
        case GetRewardShowType::Pack:
        case GetRewardShowType::PackInBulk: return BagFrame::Instance()->newShow();
        case GetRewardShowType::LampWish: return InternalActivityLamp::Instance()->ShowFrame(0);
        case GetRewardShowType::FriendInvite: return FriendInvitationFrame::Instance()->Show();
        case GetRewardShowType::Equipment: return EquipmentForgeFrame::Instance()->ShowFrame(0);
        default: return ShowWaitingVipLevelUp();
    }
}

// The argument makes no difference: the base class is passed false in either case.
void GetRewardFrame::Close(bool) {
    m_owner = nullptr;
    FormBase::Close(false);
}

// Brings the frame back to its resting state however it was closed. The kind returns to Plain and
// the buttons are enabled, so the next opening does not inherit the last reveal.
void GetRewardFrame::_doClose() {
    _stopEffects();
    unschedule(&GetRewardFrame::_revealStep);
    m_state = State::Idle;
    m_set.kind = GetRewardShowType::Plain;
    for (const char* path :
         {kExit, "ShopExitCa.BuyBtn", "UseExitCa.ContinueBtn", "MultGiftExitCa.BtnOnce", "MultGiftExitCa.BtnMult"})
        if (D_Control* button = ui().FindOptional(path)) button->SetTouchEnable(true);
    _hideItemInfo();
    // The bag must not keep packs that were opened, though their reveal never came.
    for (const RewardItems& set : m_queue)
        if (set.kind == GetRewardShowType::Pack) _applyPacksLeft(set);
    // Only after the loop above, which still needs the waiting sets for their pack counts.
    m_queue.clear();
    m_owner = nullptr;
    FormBase::_doClose();
}

// Back closes one layer at a time: first the details, then the frame. It goes straight to Close
// and not through _closeEnd, so the window that belongs to the kind is not opened on this way.
bool GetRewardFrame::onBackMenuClick() {
    const D_Control* info = ui().FindOptional(kInfo);
    if (info && info->isVisible()) {
        _hideItemInfo();
        return true;
    }
    if (IsShow()) {
        Close(false);
        return true;
    }
    return FormBase::onBackMenuClick();
}

// ---- The follow-up buttons

void GetRewardFrame::_buyAgainClick() {
    if (!IsDraw(m_set.kind)) return _exitClick();
    PlayClick();
    CItemMgr& bag = *CItemMgr::Instance();
    // One free place is asked for, whether one or ten draws follow. If the bag is full the click
    // ends here, with the button still usable.
    if (bag.CheckBagGridIsFull(1, ItemShopFrame::Instance())) return;
    const bool ten = m_set.kind == GetRewardShowType::TenDraws;
    const T_ItemSettings& prices = StaticDB::Instance()->GetItemSettings();
    // Makes the frame ready for the reply: GoShowItemLottery queues the new set, and only in the
    // state Idle does it start at once in the open window.
    m_state = State::Idle;
    if (GetMainPlayer()->GetCredit() < (ten ? prices.CashCost2 : prices.CashCost1)) {
        return FunctionHelp::WantToDo(ten ? FHELP_TYPE::PayAlertTenLottery : FHELP_TYPE::PayAlertOnceLottery,
                                      ItemShopFrame::Instance());
    }
    RequestItemLottery(ten ? 2 : 1);
    // Prevents a second paid draw while the reply is on its way; _initBox enables the button when
    // the new set starts.
    if (D_Control* button = ui().Find("ShopExitCa.BuyBtn")) button->SetTouchEnable(false);
}

void GetRewardFrame::_continueClick() {
    // A set that has turned into PackInBulk is not continued here, as it has the two buttons of
    // its own. With no pack left the button acts as the exit.
    if (m_set.kind != GetRewardShowType::Pack || m_set.packId == 0 || m_set.packsLeft == 0) return _exitClick();
    PlayClick();
    CItemMgr& bag = *CItemMgr::Instance();
    if (const ItemUseError error = bag.CheckUseItemValid(m_set.packId); error != ItemUseError::None) {
        // Closed first, because the alert is raised for the bag and not for this frame.
        Close(false);
        return bag.AlertUseItemError(error, BagFrame::Instance());
    }
    FunctionHelp::WantToDo(FHELP_TYPE::AlertUseItem, {-1, m_set.packId, 1}, nullptr);
    if (D_Control* button = ui().Find("UseExitCa.ContinueBtn")) button->SetTouchEnable(false);
    // As with a new draw, Idle lets the reveal of the next pack start as soon as its message
    // arrives.
    m_state = State::Idle;
}

void GetRewardFrame::_openOnceClick() {
    PlayClick();
    // Both buttons are switched off together, since one opening must be answered before another is
    // asked for, whichever button began it.
    for (const char* path : {"MultGiftExitCa.BtnOnce", "MultGiftExitCa.BtnMult"})
        if (D_Control* button = ui().Find(path)) button->SetTouchEnable(false);
    if (m_set.packId == 0 || m_set.packsLeft == 0) return _exitClick();
    CItemMgr::Instance()->BatchOpenGift(m_set.packId, 1);
    m_state = State::Idle;
}

void GetRewardFrame::_openMultClick(D_Control* sender) {
    PlayClick();
    for (const char* path : {"MultGiftExitCa.BtnOnce", "MultGiftExitCa.BtnMult"})
        if (D_Control* button = ui().Find(path)) button->SetTouchEnable(false);
    // The tag is the number of packs set by _flyAllItemsEnd. It is tested as a signed value before
    // it is narrowed to 16 bits, where a negative number would turn into a large count.
    if (m_set.packId == 0 || m_set.packsLeft == 0 || sender->getTag() <= 0) return _exitClick();
    CItemMgr::Instance()->BatchOpenGift(m_set.packId, static_cast<uint16_t>(sender->getTag()));
    m_state = State::Idle;
}

// ---- Details of a reward

void GetRewardFrame::_goShowItemInfo(D_Control* sender) {
    const D_Control* shown = ui().FindOptional(kInfo);
    // While details are open, a tap on another cell closes them and does not switch to that cell;
    // a further tap is needed for that.
    if (shown && shown->isVisible()) return _hideItemInfo();
    const int entry = sender->getTag();
    // The tag is used as an index below, so it must lie within the grid. The branches then sort it
    // by the same bounds that _queue worked out.
    if (entry < 0 || entry > kCells - 1) return;
    const Controls info = ui().In(kInfo);
    const Controls main = info.In("CanvasMain");
    if (entry < m_set.itemEnd) {
        const uint16_t itemId = m_set.items[entry].itemId;
        const T_ItemInfo* record = CItemMgr::GetItemDBInfo(itemId);
        if (!record || record->ItemType == kNoDisplayKind) return;
        // Items and heroes share one pop-up, so each branch hides the other's controls as well as
        // showing its own.
        main.SetVisible("HeroHead", false);
        main.SetVisible("HeroTipLabel", false);
        for (const char* path : {"CanvasItem", "NameLabel", "TipLabel", "ShowNumLabel", "haveNum", "MaxNum"})
            main.SetVisible(path, true);
        info.SetTextId("TitleLabel", kInfoTitle);
        if (auto* cell = main.Find<D_ItemCanvas>("CanvasItem")) cell->SetItem(itemId, 7);
        main.SetTextId("NameLabel", record->NameId);
        const std::string text = record->GetText();
        // Only a text with a "%d" in it is formatted with the record's number; one without is
        // shown as it stands.
        main.SetText("TipLabel", text.find("%d") != std::string::npos ? Format(text, record->Data) : text);
        ShowHeldCount(main, CItemMgr::Instance()->GetItemNumByID(itemId), static_cast<int>(record->StackNum));
    } else if (entry < m_set.heroEnd) {
        const uint16_t baseId = m_set.heroes[entry - m_set.itemEnd].baseId;
        const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(baseId);
        for (const char* path : {"CanvasItem", "NameLabel", "TipLabel", "ShowNumLabel", "haveNum", "MaxNum"})
            main.SetVisible(path, false);
        main.SetVisible("HeroHead", true);
        main.SetVisible("HeroTipLabel", true);
        info.SetTextId("TitleLabel", kHeroTitle);
        if (auto* head = main.Find<D_HeroHeadItem>("HeroHead")) {
            head->SetHeroInfo(record);
            head->SetLevel(1);
            head->SetStarCanvasVisible(true);
            head->SetCareerCanvasVisible(true);
            head->SetLevelCanvasVisible(true);
        }
        // The hero's text is that of the first skill at level 1. If the hero or the skill has no
        // record, the text is emptied, so the previous hero's does not stay.
        const T_SkillInfo* skill = record ? StaticDB::Instance()->GetSkillInfo(record->Skill1, 1) : nullptr;
        main.SetText("HeroTipLabel", skill ? GetTextInfo(skill->TextId) : std::string());
    } else {
        return;
    }
    if (D_Control* pop = ui().Find(kInfo)) {
        pop->setVisible(true);
        PopIn(pop);
    }
}

// Also called when nothing is open, at the start of a reveal and on closing. The actions are
// stopped so that a pop-in cut off halfway does not go on while the pop-up is hidden.
void GetRewardFrame::_hideItemInfo() {
    if (D_Control* pop = ui().FindOptional(kInfo)) {
        pop->stopAllActions();
        pop->setVisible(false);
    }
}
