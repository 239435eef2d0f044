/*
 * Draws one lamp-wish activity from the main player's records and sends the wish, claim and log
 * requests for it. Show(int) stores the activity id that the drawing and the requests read, and
 * showActivityReward then rebuilds the whole page, again on each UpdateFrame while the screen is
 * open. Wishing starts the lamp's movie and sends the request at once; what was won arrives
 * separately through ShowItems and waits in m_pending until Update hands it on. The log loads
 * itself page by page, as AppendRecord asks for the next page after a full one. The items, rules
 * and log share a single pop-up, of which showPop shows one page.
 */
#include "UI/Shop/InternalActivityLamp.h"

#include <algorithm>
#include <ctime>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/CItemMgr.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/NetCenter/Activity.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Shop/ActivityRules.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/WayLook.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"

namespace {

constexpr TextId kTitle{800};
constexpr TextId kRewardTitle{808};
constexpr TextId kBestReward{809};
constexpr TextId kTimeLeft{810};
constexpr TextId kAllReached{812};
constexpr TextId kTake{813};
constexpr TextId kWish{838};
constexpr TextId kGemsToNextWish{839};
constexpr TextId kRule1{841};
constexpr TextId kRule2{842};
constexpr TextId kRule3{843};
constexpr TextId kLogTitle{844};
constexpr TextId kLampName{852};
constexpr TextId kRecharge{720};
constexpr TextId kRulesTitle{34599};
constexpr TextId kItemsTitle{42063};
constexpr TextId kBagFull{34616};
constexpr TextId kOk{1};
constexpr int kGemsTab = 4;
// Serves both as the number of wishes that enables the big button and as the number of empty bag
// slots it needs.
constexpr int kTenWishes = 10;
// Pages count from 0, so the log asks for ten pages at most.
constexpr int kLastLogPage = 9;
constexpr int kLightNode = 21038, kFogNode = 21039, kStarNode = 21040;

constexpr const char* kLeft = "CanvasReward.CanvasLeft";
constexpr const char* kOperate = "CanvasReward.CanvasLeft.CanvasOperate";
constexpr const char* kMovie = "CanvasReward.CanvasLeft.CanvasMovie";
constexpr const char* kRight = "CanvasReward.CanvasRight";
constexpr const char* kTiers = "CanvasReward.CanvasLeft.CanvasItems.ListBox";
constexpr const char* kPop = "ItemInfoAlert";

// The pop itself gets kList in _initUI; its buttons get one less, so that they do not share a
// priority with the panel they lie on. Null passes through.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// Returns null when the holder is missing, the id is unknown or no node is given, so callers must
// test the result before playing it. The node becomes a child of the holder, which is why clearing
// the holder's children is enough to remove it.
INode* PlaceNode(int id, D_Control* holder, engine::Point at) {
    int level = 0;
    if (!holder || !NodeManager::GetInstance()->GetNodeInfo(id, &level)) return nullptr;
    INode* node = NodeManager::GetInstance()->GetNode(id);
    if (!node) return nullptr;
    node->setPosition(at);
    node->setScale(1.5f);
    holder->addChild(node);
    return node;
}

// A point in the control's own coordinates, for placing a child: a control of 100 by 60 gives (50,
// 30). The control must not be null, as this runs before PlaceNode gets to check its holder.
engine::Point Centre(const D_Control* control) {
    return {control->Width() / 2.0f, control->Height() / 2.0f};
}

}  // namespace

InternalActivityLamp* InternalActivityLamp::m_pThis = nullptr;

InternalActivityLamp* InternalActivityLamp::Instance() {
    return GlobalFrame(m_pThis);
}

InternalActivityLamp::InternalActivityLamp() : FormBase("InternalActivityLamp.xml", {.centered = true, .mutex = true}) {}

// The id has to be stored before the screen opens, since everything that fills the page looks the
// activity up by m_activityId.
void InternalActivityLamp::Show(int activityId) {
    m_activityId = static_cast<uint32_t>(activityId);
    Show();
}

void InternalActivityLamp::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);
    // A tap beside the pop-up closes it, just like its close image and its OK button.
    OverShade(ui().OnClick("ShadeBg", this, &InternalActivityLamp::onCloseRewardItems));
    if (D_Control* back = ui().OnClick("BackImg", this, &InternalActivityLamp::onBackToActivity))
        back->SetEvtPriority(TouchPriority::kButton);
    if (D_Control* pop = ui().Find(kPop)) {
        pop->SetEvtPriority(TouchPriority::kList);
        pop->setVisible(false);
    }
    const Controls pop = ui().In(kPop);
    OverPopShade(pop.OnClick("CloseImg", this, &InternalActivityLamp::onCloseRewardItems));
    OverPopShade(pop.OnClick("CanvasRewardInfo.CanvasOK", this, &InternalActivityLamp::onCloseRewardItems));
    const Controls left = ui().In(kLeft);
    left.OnClick("CanvasRule", this, &InternalActivityLamp::onShowActivityRule);
    left.OnClick("CanvasLog", this, &InternalActivityLamp::onShowActivityLog);
    left.OnClick("CanvasAction.CanvasTake", this, &InternalActivityLamp::onTakeReward);
    left.OnClick("CanvasAction.CanvasRecharge", this, &InternalActivityLamp::onRechargeCredit);
    ui().In(kOperate).OnClick("CanvasWish", this, &InternalActivityLamp::onWishReward);
    ui().In(kOperate).OnClick("CanvasWish10", this, &InternalActivityLamp::onWishReward10);
    ui().In(kRight).OnClick("CanvasHero.CanvasHeroMap", this, &InternalActivityLamp::onShowHeroMap);
}

// Some of these are only starting texts: showActivityReward later replaces the title and the
// header, and updateWishCount adds the number of wishes to the wish button.
void InternalActivityLamp::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().In(kOperate).SetTextId("LabelHeader", kLampName);
    ui().In(kOperate).SetTextId("CanvasWish.Label", kWish);
    ui().In(kRight).SetTextId("LabelTip", kBestReward);
    ui().In(kPop).SetTextId("CanvasRewardInfo.CanvasOK.Label", kOk);
    ui().In(kLeft).SetTextId("CanvasAction.CanvasTake.Label", kTake);
    ui().In(kLeft).SetTextId("CanvasAction.CanvasRecharge.Label", kRecharge);
}

// Hides the pop-up first so that one left open earlier does not return with the page. Update(0) is
// there to write the remaining time without waiting for the next tick.
void InternalActivityLamp::_initData() {
    hidePopWindow();
    showActivityReward();
    Update(0);
}

void InternalActivityLamp::UpdateFrame() {
    if (IsShow()) showActivityReward();
}

void InternalActivityLamp::Update(float) {
    // Runs before the visibility test, so winnings are handed on even while this screen is hidden.
    // Each call takes one list: two queued lists need two calls.
    if (!m_pending.empty()) {
        GetRewardFrame::Instance()->GoShowLampWishItems(m_pending.front());
        m_pending.pop_front();
    }
    // An id of 0 means that no activity has been chosen yet, so there is no time to show.
    if (!IsShow() || !ui().Find("CanvasReward")->isVisible() || m_activityId == 0) return;
    getActivityTime(m_time, m_activityId);
    ui().In(kOperate).SetText("LabelTime", Format("%s%s", GetTextInfo(kTimeLeft), m_time));
}

void InternalActivityLamp::ShowItems(const std::vector<ItemInfo>& items) {
    // An empty list is dropped here, so Update never opens the reward screen with nothing in it.
    if (!items.empty()) m_pending.push_back(items);
}

// ---- The page

void InternalActivityLamp::showActivityReward() {
    SetTitle(kRewardTitle);
    ui().SetVisible("BackImg", true);
    ui().SetVisible("CanvasReward", true);
    const Player& player = *GetMainPlayer();
    const ActiveInfo* info = player.GetActiveInfo(m_activityId);
    // Without a record the title and canvas are already switched, but the contents stay as they
    // were.
    if (!info) return;
    ui().In(kOperate).SetText("LabelHeader", getTaskDesc(info->kind));
    // A best item of 0 means that the main prize is a hero.
    updateBestReward(m_activityId, info->bestItem == 0);
    initLampMovie();
    updateWishCount();
    updateWish10Status();

    const LampWishState& lamp = player.getLampWishUserInfo();
    const Controls left = ui().In(kLeft);
    left.SetText("CanvasProgress.Label", "");
    ActiveRewardInfo prev{};
    ActiveRewardInfo next{};
    int index = 0;
    // Negative progress is raised to 0 because it is cast to unsigned below, where -1 would become
    // 4294967295 and count every tier as reached.
    const int progress = std::max(lamp.progress, 0);
    const int tiers = player.GetActiveRewardCount(m_activityId);
    // The call also fills prev, next and index, which the other branch relies on. Testing for zero
    // tiers keeps that branch from dividing by zero.
    if (getCurrentLampActiveReward(static_cast<int>(m_activityId), progress, prev, next, index) == 1 || tiers == 0) {
        left.SetTextId("CanvasTip.LabelTip", kAllReached);
        left.SetProgress("CanvasProgress.ProUpgrade", 100, 100);
    } else {
        const float span = static_cast<float>(next.threshold) - static_cast<float>(prev.threshold);
        // Two equal thresholds would give a division by zero, so such a step counts as complete.
        const float within = span > 0 ? (static_cast<float>(progress) - static_cast<float>(prev.threshold)) / span : 1;
        // Every tier takes an equal part of the bar, whatever its threshold. With 4 tiers, index
        // 1, thresholds 10 and 30 and progress 20, within is 0.5 and share is 0.25 + 0.125 =
        // 0.375, which the cast below cuts to 37 of 100.
        const float share = static_cast<float>(index) / tiers + within / tiers;
        // The text receives the progress and what is still lacking: at 20 with the next threshold
        // at 30, that is 20 and 10.
        left.SetText("CanvasTip.LabelTip",
                     Format(GetTextInfo(getTaskProgressID(info->kind)), progress, static_cast<int>(next.threshold) - progress));
        left.SetProgress("CanvasProgress.ProUpgrade", static_cast<int>(share * 100), 100);
    }

    bool takeable = false;
    ui().FillList(kTiers, tiers, [&](Controls row, int tier) {
        const ActiveRewardInfo& reward = info->tiers[tier];
        const Controls item = row.In("CanvasItem");
        // The tag carries the tier's index to onShowRewardItems, which receives only the tapped
        // control.
        item.Root()->setTag(tier);
        item.Root()->SetEvtPriority(TouchPriority::kButton);
        item.OnClick("", this, &InternalActivityLamp::onShowRewardItems);
        item.SetText("LabelLvl", Format("%d", reward.threshold));
        item.SetImage("ImgBox", Format("icon/bag/item%04d.png", reward.boxIcon));
        // claimed is compared with thresholds, so it is a progress value and not a number of
        // tiers. With thresholds 10, 30 and 60, progress 40 and claimed 10, the first tier is
        // taken, the second can be taken and the third is out of reach.
        const bool taken = reward.threshold <= static_cast<uint32_t>(std::max(lamp.claimed, 0));
        const bool reached = reward.threshold <= static_cast<uint32_t>(progress);
        item.SetVisible("ImgSelected", taken);
        item.SetGray("ImgBox", taken || !reached);
        // One reached and unclaimed tier is enough to enable the take button.
        if (!taken && reached) takeable = true;
    });
    // Tiers reached behind a building not yet built stay tappable, to say which; grey, with it written below.
    const Way way = TakingWay(*info);
    left.SetEnabled("CanvasAction.CanvasTake", takeable);
    left.SetGray("CanvasAction.CanvasTake.ImgBkg", !takeable || !IsOpen(way));
    WriteWhatOpens(left.Find("CanvasAction.CanvasTake"), way, WayLine::Below, {.fontSize = 14});
}

// The item and hero panels exclude each other and are switched before the record is checked, so
// the right one shows even without a record.
void InternalActivityLamp::updateBestReward(unsigned id, bool hero) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(id);
    const Controls right = ui().In(kRight);
    right.SetVisible("CanvasItem", !hero);
    right.SetVisible("CanvasHero", hero);
    if (!info) return;
    if (!hero) {
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(info->bestItem));
        if (auto* cell = right.Find<D_ItemCanvas>("CanvasItem.CanvasItem"); cell && item) {
            cell->SetItem(item->Id, 3);
            cell->SetPointCanvasVisible(false);
        }
        right.SetText("CanvasItem.ItemName", item ? GetTextInfo(item->NameId) : "");
        return;
    }
    const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(info->bestHero));
    right.SetImage("CanvasHero.ImgHero", record ? record->Icon_a : "");
    right.SetText("CanvasHero.HeroName", record ? GetTextInfo(record->NameID) : "");
}

void InternalActivityLamp::updateWishCount() {
    const Player& player = *GetMainPlayer();
    const LampWishState& lamp = player.getLampWishUserInfo();
    const Controls operate = ui().In(kOperate);
    const bool any = lamp.wishes != 0;
    // Where IsArial() holds, the count goes in front of the word: "(3) Wish" instead of "Wish
    // (3)".
    if (any)
        operate.SetText("CanvasWish.Label", IsArial() ? Format("(%d) %s", lamp.wishes, GetTextInfo(kWish))
                                                      : Format("%s (%d)", GetTextInfo(kWish), lamp.wishes));
    else
        operate.SetTextId("CanvasWish.Label", kWish);
    operate.SetEnabled("CanvasWish", any);
    // With wishes left but the way closed, the button is grey yet still enabled, so a tap reaches
    // the hasBuilding check in onWishReward.
    operate.SetGray("CanvasWish.ImgBkg", !any || !IsOpen(Way::ActivityRewards));
    operate.SetVisible("LabelTip", !any);
    // At least 1, because the amount is used as a divisor in the remainder below.
    const int charge = std::max(player.getAddWishCharge(), 1);
    // With 100 per wish and 250 charged, the remainder is 50 and 50 more are needed. At exactly
    // 200 the text says 100, never 0.
    if (!any) operate.SetText("LabelTip", Format(GetTextInfo(kGemsToNextWish), charge - std::max(lamp.charged, 0) % charge));
}

void InternalActivityLamp::updateWish10Status() {
    const LampWishState& lamp = GetMainPlayer()->getLampWishUserInfo();
    const Controls operate = ui().In(kOperate);
    operate.SetText("CanvasWish10.Label", IsArial() ? Format("%dx %s", kTenWishes, GetTextInfo(kWish))
                                                    : Format("%s x%d", GetTextInfo(kWish), kTenWishes));
    // Nine wishes leave the button disabled and grey; ten enable it. As with the single wish, a
    // closed way only greys it.
    operate.SetEnabled("CanvasWish10", lamp.wishes > kTenWishes - 1);
    operate.SetGray("CanvasWish10.ImgBkg", lamp.wishes < kTenWishes || !IsOpen(Way::ActivityRewards));
}

// ---- The lamp's movie

void InternalActivityLamp::initLampMovie() {
    const Controls movie = ui().In(kMovie);
    D_Control* star = movie.Find("CanvasStar");
    if (star) {
        // Every redraw of the page comes through here, so the old star must go first or another
        // would be stacked on it each time.
        star->removeAllChildren();
        if (INode* node = PlaceNode(kStarNode, star, Centre(star))) {
            node->Play(0);
            node->PlayWithoutMap();
        }
    }
    if (D_Control* ground = movie.Find("ImgBkg")) {
        // The endless turn is stopped before a new one starts; otherwise each redraw would add a
        // further rotation to the same image. One turn takes two seconds.
        ground->stopAllActions();
        ground->runAction(engine::actions::repeatForever(engine::actions::rotateBy(2.0f, 360.0f)));
    }
}

void InternalActivityLamp::showLampRunMovie() {
    const Controls movie = ui().In(kMovie);
    if (D_Control* light = movie.Find("CanvasLight")) light->removeAllChildren();
    if (D_Control* fog = movie.Find("CanvasFog")) fog->removeAllChildren();
    if (D_Control* lamp = movie.Find("ImgLamp")) {
        // A second wish may come in mid-swing, so the lamp is stopped and set upright before it
        // swings again. The whole swing lasts 0.05 + 0.1 + 0.05 = 0.2 seconds.
        lamp->stopAllActions();
        lamp->setRotation(0);
        using namespace engine::actions;
        lamp->runAction(sequence({rotateTo(0.05f, -10.0f), rotateTo(0.1f, 10.0f), rotateTo(0.05f, 0.0f)}));
    }
    runNodeMovie();
}

// Plays the light and the fog once both holders are found; with either missing, neither plays.
// Each node reports its end to onPlayStop, which removes it.
void InternalActivityLamp::runNodeMovie() {
    const Controls movie = ui().In(kMovie);
    D_Control* light = movie.Find("CanvasLight");
    D_Control* fog = movie.Find("CanvasFog");
    if (!light || !fog) return;
    light->removeAllChildren();
    if (INode* node = PlaceNode(kLightNode, light, Centre(light))) {
        node->SetTarget(this);
        node->SetPlayStopEvent([this](INode* stopped) {
            onPlayStop(stopped);
            return true;
        });
        node->PlayWithoutMap();
        node->Play(0, 0, false);
    }
    fog->removeAllChildren();
    // The fog is placed by the size of the light's holder, not of its own: a light of 200 by 100
    // puts it at about (230, 95).
    if (INode* node = PlaceNode(kFogNode, fog, {light->Width() * 1.15f, light->Height() * 0.95f})) {
        node->SetTarget(this);
        node->SetPlayStopEvent([this](INode* stopped) {
            onPlayStop(stopped);
            return true;
        });
        node->PlayWithoutMap();
        node->Play(0, 0, false);
    }
}

void InternalActivityLamp::onPlayStop(INode* node) {
    if (!node) return;
    // The parent has to be read before the node is removed, as it tells the light from the fog
    // afterwards.
    const bool light = node->getParent() == ui().In(kMovie).FindOptional("CanvasLight");
    node->removeFromParent();
    // The light's end decides when the lamp comes to rest; fog still playing then is cleared with
    // it. Fog that ends first only removes itself.
    if (light) showLampWaitMovie();
}

// Puts the lamp back at rest by undoing what showLampRunMovie started. The star and the turning
// ground are left alone, as they belong to the resting picture.
void InternalActivityLamp::showLampWaitMovie() {
    const Controls movie = ui().In(kMovie);
    if (D_Control* light = movie.Find("CanvasLight")) light->removeAllChildren();
    if (D_Control* fog = movie.Find("CanvasFog")) fog->removeAllChildren();
    if (D_Control* lamp = movie.Find("ImgLamp")) {
        lamp->stopAllActions();
        lamp->setRotation(0);
    }
}

// ---- Wishing and claiming

void InternalActivityLamp::onWishReward() {
    PlayClick();
    // The checks come before the movie and the request, so a refused tap neither swings the lamp
    // nor sends anything.
    if (!hasBuilding()) return;
    if (CItemMgr::Instance()->GetEmptyItemGridNum() < 1) return Toast(kBagFull);
    showLampRunMovie();
    RequestLampWish(static_cast<int>(m_activityId));
}

void InternalActivityLamp::onWishReward10() {
    PlayClick();
    if (!hasBuilding()) return;
    // Ten wishes ask for ten empty slots in advance; with nine the player gets the bag-full
    // message and no wish is made.
    if (CItemMgr::Instance()->GetEmptyItemGridNum() < kTenWishes) return Toast(kBagFull);
    showLampRunMovie();
    RequestLampWish10(static_cast<int>(m_activityId), kTenWishes);
}

void InternalActivityLamp::onTakeReward() {
    PlayClick();
    if (!hasBuilding()) return;
    const ERROR_MULT_OPENGIFT code = checkTakeActivityReward(m_activityId);
    if (code != ERROR_MULT_OPENGIFT::None) {
        // A refusal without a text of its own ends silently; either way no request is sent.
        if (const TextId tip = getOpenErrorTip(code)) Toast(tip);
        return;
    }
    // The request names only the activity, not a tier.
    RequestLampWishGetReward(static_cast<int>(m_activityId));
}

void InternalActivityLamp::onRechargeCredit() {
    PlayClick();
    ShopFrame::Instance()->Show(kGemsTab);
}

void InternalActivityLamp::onShowHeroMap() {
    PlayClick();
    if (const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_activityId))
        HeroViewerFrame::Instance()->Show(static_cast<int>(info->bestHero), this);
}

// ---- The pop-up

void InternalActivityLamp::showShadeBg() {
    ui().SetVisible("ShadeBg", true);
}

// The page must be one of the three names below, or the pop-up would come up with all of them
// hidden.
void InternalActivityLamp::showPop(const char* page) {
    const Controls pop = ui().In(kPop);
    // Comparing through std::string matters: two const char pointers would be compared by address
    // and not by their text.
    for (const char* each : {"CanvasRewardInfo", "CanvasRule", "CanvasRecord"}) pop.SetVisible(each, std::string(each) == page);
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
}

void InternalActivityLamp::onShowRewardItems(D_Control* row) {
    PlayClick();
    if (row) showRewardItems(row->getTag());
}

void InternalActivityLamp::showRewardItems(int tier) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_activityId);
    // The tier comes from a control's tag, so it is checked against the size of the array before
    // it is used as an index.
    if (!info || tier < 0 || tier >= static_cast<int>(std::size(info->tiers))) return;
    ui().In(kPop).SetTextId("TitleLabel", kItemsTitle);
    showPop("CanvasRewardInfo");
    FillTierItems(ui().In(kPop), "CanvasRewardInfo.CanvasItems.ListBox", info->tiers[tier]);
}

void InternalActivityLamp::onShowActivityRule() {
    PlayClick();
    showShadeBg();
    showActivityRule();
}

void InternalActivityLamp::showActivityRule() {
    ui().In(kPop).SetTextId("TitleLabel", kRulesTitle);
    showPop("CanvasRule");
    // The second rule contains the amount needed per wish, so it is formatted on its own before
    // the three texts are joined with blank lines.
    const std::string rules = Format("%s\n\n%s\n\n%s\n\n", GetTextInfo(kRule1),
                                     Format(GetTextInfo(kRule2), GetMainPlayer()->getAddWishCharge()), GetTextInfo(kRule3));
    ui().In(kPop).FillList("CanvasRule.ListBox", 1, [&](Controls row, int) { row.SetText("LabelRule", rules); });
}

void InternalActivityLamp::onShowActivityLog() {
    PlayClick();
    showShadeBg();
    showActivityLog();
}

void InternalActivityLamp::showActivityLog() {
    ui().In(kPop).SetTextId("TitleLabel", kLogTitle);
    showPop("CanvasRecord");
    // Filling with zero rows empties the list, since AppendRecord only ever adds to it.
    ui().In(kPop).FillList("CanvasRecord.ListBox", 0, [](Controls, int) {});
    // Set before the request, so that a late answer from an earlier opening is dropped: if that
    // one was waiting for page 3, its answer no longer matches 0.
    m_expectedPage = 0;
    RequestLampWishRecord(static_cast<int>(m_activityId), 0);
}

void InternalActivityLamp::AppendRecord(const LampWishRecord* records, int count, int page) {
    // Only the page being waited for is accepted, which keeps the rows in order and ignores a page
    // that arrives twice.
    if (!IsShow() || page != m_expectedPage || !ui().In(kPop).Find("CanvasRecord")->isVisible()) return;
    auto* list = ui().In(kPop).Find<D_ListBox>("CanvasRecord.ListBox");
    if (!list) return;
    int filled = 0;
    // An item id of 0 ends the records of a page that is not full, even when count is larger.
    for (; filled < count && records[filled].itemId != 0; ++filled) {
        const LampWishRecord& record = records[filled];
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(record.itemId);
        const Controls row = Controls(list->Append(false)).In("CanvasItem");
        // Numbers run on across pages of ten: the fifth record of page 2 is 2 * 10 + 4 + 1 = 25.
        row.SetText("LabelIndex", Format("%d", page * 10 + filled + 1));
        row.SetImage("ImgItem", item ? item->GetIcon() : "");
        row.SetText("LabelCount", IsArial() ? Format("%dX", static_cast<int>(record.count))
                                            : Format("X%d", static_cast<int>(record.count)));
        row.SetText("LabelName", item ? GetTextInfo(item->NameId) : "");
        const std::time_t when = record.time;
        std::tm local{};
        // Shows the time in the device's own time zone. The formatted text takes 19 characters,
        // well within the buffer.
        localtime_r(&when, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
        row.SetText("LabelTime", text);
    }
    ++m_expectedPage;
    // A zero id within the page means the log has ended, and no further page is asked for. After
    // page 9 the expected page is 10, which ends the chain as well.
    if (filled == count && m_expectedPage <= kLastLogPage)
        RequestLampWishRecord(static_cast<int>(m_activityId), m_expectedPage);
}

void InternalActivityLamp::hidePopWindow() {
    if (!m_pFrame) return;
    ui().Optional().SetVisible("ShadeBg", false);
    if (D_Control* pop = ui().FindOptional(kPop)) {
        // The pop-up may be closed in the middle of an animation, so its actions are stopped and
        // its scale restored, or it could keep a wrong size the next time it opens.
        pop->stopAllActions();
        pop->setScale(1);
        pop->setVisible(false);
    }
}

void InternalActivityLamp::onCloseRewardItems() {
    hidePopWindow();
}

// ---- Leaving

void InternalActivityLamp::onBackToActivity() {
    Close(true);
    // Returns to the list without requesting the activities again.
    InternalActivityFrame::Instance()->Show(false, false);
}

// Back undoes one layer at a time: an open pop-up first, then this screen in favour of the
// activity list, and otherwise what the base class does. The frame is tested first because the
// controls can't be searched without it.
bool InternalActivityLamp::onBackMenuClick() {
    if (const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr; pop && pop->isVisible()) {
        hidePopWindow();
        return true;
    }
    if (IsShow()) {
        onBackToActivity();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void InternalActivityLamp::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
    // Winnings still waiting are dropped, so Update does not reveal them after the player has
    // closed the screen.
    m_pending.clear();
}

void InternalActivityLamp::_doClose() {
    FormBase::_doClose();
    // The city screen's activity hint is refreshed on closing, if that screen exists, since claims
    // made here may have changed it.
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}
