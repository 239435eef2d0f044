/*
 * Shows the running activities as a list, and for a chosen one a page with its reward tiers,
 * progress and take button. showActivityMain builds the list and, in step with it, m_rows, by
 * which a tapped row's tag is turned into a type and an id. That id is kept in m_selectedId, which
 * the reward page, its timer, the pop-up and the take request all read. First top-up, platform,
 * lamp and bingo entries close this screen and open another. The server's data stays in the player
 * and is looked up afresh by id, so an activity that has ended is met as null.
 */
#include "UI/Shop/InternalActivityFrame.h"

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/OnlineEvent.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/NetCenter/Activity.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Shop/ActivityRules.h"
#include "UI/Shop/FirstTopupFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/LuckyBinggoFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PopIn.h"
#include "UIKit/WayLook.h"

namespace {

// Under one of two buttons side by side, over two lines within its width.
constexpr WayLineLook kBesideAnother{.width = 200, .lines = 2, .fontSize = 14};
constexpr WayLineLook kRowLine{.onDark = true, .fontSize = 14};

constexpr TextId kTitle{800};
constexpr TextId kFirstTopupTime{801};
constexpr TextId kRewardTitle{808};
constexpr TextId kBestReward{809};
constexpr TextId kTimeLeft{810};
constexpr TextId kAllReached{812};
constexpr TextId kTake{813};
constexpr TextId kTierLevel{190};
constexpr TextId kGo{34048};
constexpr TextId kRulesTitle{34599};
constexpr TextId kItemsTitle{42063};
constexpr TextId kOk{1};
// The reward whose status decides whether the first top-up row is listed.
constexpr uint8_t kFirstPurchaseReward = 2;

constexpr const char* kList = "CanvasActivity.ListBox";
constexpr const char* kPop = "ItemInfoAlert";
constexpr const char* kLeft = "CanvasReward.CanvasLeft";
constexpr const char* kRight = "CanvasReward.CanvasRight";
constexpr const char* kTiers = "CanvasReward.CanvasLeft.CanvasItems.ListBox";

// Above the pop-up's shade, which lies above the form's own controls.
D_Control* OverPopShade(D_Control* control) {
    if (control) control->SetEvtPriority(TouchPriority::kList - 1);
    return control;
}

// For these kinds the page replaces the single take button with a panel of two, one to take the
// reward and one that leads to the heroes.
bool ShowsTakePanel(unsigned kind) {
    return kind == kHeroRecruitActivity || kind == kHeroGrowthActivity;
}

}  // namespace

InternalActivityFrame* InternalActivityFrame::m_pThis = nullptr;

InternalActivityFrame* InternalActivityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

InternalActivityFrame::InternalActivityFrame() : FormBase("InternalActivity.xml", {.centered = true, .mutex = true}) {}

int InternalActivityFrame::getActiveStatus(const ActiveInfo* activity, const ActiveSchedule* schedule) {
    return getActivityStatus(activity, schedule);
}

void InternalActivityFrame::Show(bool request, bool once) {
    // A request only asks the server and notes in m_showOnAnswer that the screen is wanted;
    // nothing opens on this call. A call without a request opens the screen, but only after some
    // request has been made.
    if (request) {
        m_requested = true;
        m_showOnAnswer = true;
        RequestActiveInfo();
        return;
    }
    if (!m_requested || (once && m_shownOnce)) return;
    // Offered by itself, the screen waits for something to run.
    if (once && GetMainPlayer()->GetActiveInfos().empty()) return;
    // Set only when the screen really opens, so an offer turned down above for lack of activities
    // can still be made later.
    m_shownOnce = true;
    Show();
}

void InternalActivityFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    ui().SetVisible("ShadeBg", false);  // the layout makes it wider than any screen, centred on the form
    OverShade(ui().OnClick("ShadeBg", this, &InternalActivityFrame::onCloseRewardItems));
    if (D_Control* back = ui().OnClick("BackImg", this, &InternalActivityFrame::onBackActivity))
        back->SetEvtPriority(TouchPriority::kButton);
    if (D_Control* pop = ui().Find(kPop)) {
        pop->SetEvtPriority(TouchPriority::kList);
        pop->setVisible(false);
    }
    const Controls pop = ui().In(kPop);
    OverPopShade(pop.OnClick("CloseImg", this, &InternalActivityFrame::onCloseRewardItems));
    OverPopShade(pop.OnClick("CanvasOK", this, &InternalActivityFrame::onCloseRewardItems));
    const Controls left = ui().In(kLeft);
    left.OnClick("CanvasRule", this, &InternalActivityFrame::onShowActivityRule);
    // Both take buttons share one handler, since showActivityReward shows just one of them, by the
    // activity's kind.
    left.OnClick("CanvasTake", this, &InternalActivityFrame::onTakeReward);
    left.OnClick("CanvasHero.CanvasTake", this, &InternalActivityFrame::onTakeReward);
    ui().In(kRight).OnClick("CanvasHero.CanvasHeroMap", this, &InternalActivityFrame::onShowHeroMap);
}

void InternalActivityFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls left = ui().In(kLeft);
    left.SetTextId("CanvasTake.Label", kTake);
    left.SetTextId("CanvasHero.CanvasTake.Label", kTake);
    left.SetTextId("CanvasHero.CanvasSkip.Label", kGo);
    ui().In(kRight).SetTextId("LabelTip", kBestReward);
    ui().In(kPop).SetTextId("CanvasOK.Label", kOk);
    ui().In(kPop).SetTextId("TitleLabel", kItemsTitle);
}

void InternalActivityFrame::_initData() {
    // The screen starts on its list whatever page it was left on. hideActivityReward goes before
    // showActivityMain because it also resets the title, and Update(0) comes last because it
    // writes times into the rows just built.
    hideRewardItems();
    hideActivityReward();
    showActivityMain();
    Update(0);
}

void InternalActivityFrame::Update(float) {
    const Player& player = *GetMainPlayer();
    // Asks for the activities once, as soon as the city is on screen and none are known. Without
    // m_requested an empty answer would bring a new request on every tick.
    if (IsShown(GameFrame::m_pThis) && player.GetActiveInfos().empty() && !m_requested) {
        RequestActiveInfo();
        m_requested = true;
        return;
    }
    if (!IsShow()) return;
    if (ui().Find("CanvasActivity")->isVisible()) {
        auto* list = ui().Find<D_ListBox>(kList);
        // Row n of the list belongs to m_rows[n]. The loop stops at the shorter of the two, so
        // neither is read past its end.
        for (int index = 0; list && index < list->Count() && index < std::ssize(m_rows); ++index) {
            // Only these rows carry an activity id to count down; the others have id 0 and keep
            // the text they were filled with.
            if (m_rows[index].first != static_cast<int>(E_ActiveType::Internal)) continue;
            getActivityTime(m_time, m_rows[index].second);
            Controls(list->Data(index)).SetText("CanvasItem.CanvasTime.LabelTime_2", m_time);
        }
    }
    if (ui().Find("CanvasReward")->isVisible() && m_selectedId != 0) {
        getActivityTime(m_time, m_selectedId);
        ui().In(kLeft).SetText("LabelTime", Format("%s%s", GetTextInfo(kTimeLeft), m_time));
    }
}

void InternalActivityFrame::UpdateActivityInfo() {
    if (!IsShow()) return;
    // Redraws the page on view from the player's current data. The reward page keeps its
    // m_selectedId, so the player stays on the same activity.
    if (ui().Find("CanvasActivity")->isVisible()) return showActivityMain();
    if (ui().Find("CanvasReward")->isVisible()) showActivityReward();
}

// ---- The list

void InternalActivityFrame::showActivityMain() {
    ui().SetVisible("BackImg", false);
    ui().SetVisible("CanvasActivity", true);
    const Player& player = *GetMainPlayer();
    const int firstTopup = player.GetRewardStatus(kFirstPurchaseReward);
    std::vector<T_UserActiveInfo> entries;
    // A first top-up reward that is already done drops out of the list.
    if (firstTopup != kActivityDone) entries.push_back({.type = E_ActiveType::FirstTopup, .status = firstTopup});
    for (const auto& [id, info] : player.GetActiveInfos()) {
        const ActiveSchedule* schedule = player.GetActiveSchedule(id);
        entries.push_back({.type = E_ActiveType::Internal,
                           .info = &info,
                           .schedule = schedule,
                           .status = getActivityStatus(&info, schedule)});
    }
    // The sort is stable, so entries that compare as equal keep the order in which they were
    // added. The platform entry is added afterwards and is therefore last whatever its status.
    std::stable_sort(entries.begin(), entries.end(), CompareActiveStatus);
    entries.push_back({.type = E_ActiveType::Platform, .status = firstTopup});
    // Entries without a background picture are dropped before m_rows is built. Done later, it
    // would shift the list against m_rows, and a tap would open the wrong activity.
    std::erase_if(entries, [](const T_UserActiveInfo& entry) { return getBkg(entry.type, entry.info).empty(); });
    m_rows.clear();
    for (const T_UserActiveInfo& entry : entries)
        m_rows.emplace_back(static_cast<int>(entry.type), entry.info ? entry.info->id : 0);
    int index = 0;
    ui().FillList(kList, entries, [&](Controls row, const T_UserActiveInfo& entry) {
        const Controls item = row.In("CanvasItem");
        // The tag is the row's place in m_rows, read back by onShowActivityReward and counted up
        // as the rows are filled, so they have to be filled in order.
        item.Root()->setTag(index++);
        item.Root()->SetEvtPriority(TouchPriority::kButton);
        item.OnClick("", this, &InternalActivityFrame::onShowActivityReward);
        item.SetImage("ImgBkg", getBkg(entry.type, entry.info));
        item.SetText("LabelTitle", getTitle(entry.type, entry.info));
        item.SetVisible("CanvasTip", entry.status == kActivityClaimable);
        item.SetVisible("ImgFlag", entry.type != E_ActiveType::Platform);
        item.SetVisible("CanvasTime", entry.type != E_ActiveType::Platform);
        if (entry.type == E_ActiveType::FirstTopup) item.SetTextId("CanvasTime.LabelTime_2", kFirstTopupTime);
        item.SetText("LabelDes", getDesc(entry.type, entry.info));
        // An activity's earned rewards wait for the buildings that keep them: its row says which under its title,
        // where an activity has no description, before it is opened.
        if (entry.info)
            WriteWhatOpens(item.Find("LabelTitle"), TakingWay(*entry.info), WayLine::Below, kRowLine);
        else
            HideWhatOpens(item.Find("LabelTitle"));
    });
}

void InternalActivityFrame::hideActivityMain() {
    ui().SetVisible("CanvasActivity", false);
}

void InternalActivityFrame::onShowActivityReward(D_Control* row) {
    PlayClick();
    const int index = row ? row->getTag() : -1;
    // A missing row gives -1, and a tag beyond m_rows matches no entry; both are ignored.
    if (index < 0 || index >= std::ssize(m_rows)) return;
    // Copied out of m_rows, so the values hold even if closing or redrawing rebuilds the rows.
    const auto [type, id] = m_rows[index];
    hideRewardItems();
    if (type == static_cast<int>(E_ActiveType::FirstTopup)) {
        Close();
        return openFirstTopupFrame();
    }
    if (type == static_cast<int>(E_ActiveType::Platform)) {
        Close();
        return openPlatformActivity();
    }
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(id);
    // The activity may have ended since the list was drawn; the list then simply stays up.
    if (!info) return;
    m_selectedId = id;
    // Lamp and bingo activities have screens of their own, which are handed the id. Any other kind
    // is shown on this screen's reward page, where Update(0) fills in the time left at once.
    switch (info->kind) {
        case kLampWishActivity: Close(); return InternalActivityLamp::Instance()->Show(static_cast<int>(id));
        case kLuckBingoActivity: Close(); return LuckyBinggoFrame::Instance()->Show(static_cast<int>(id));
        default:
            hideActivityMain();
            showActivityReward();
            return Update(0);
    }
}

// ---- The reward page

void InternalActivityFrame::showActivityReward() {
    const Player& player = *GetMainPlayer();
    const ActiveInfo* info = player.GetActiveInfo(m_selectedId);
    if (!info) return;
    const ActiveSchedule* schedule = player.GetActiveSchedule(m_selectedId);
    SetTitle(kRewardTitle);
    ui().SetVisible("BackImg", true);
    ui().SetVisible("CanvasReward", true);
    const Controls left = ui().In(kLeft);
    left.SetText("LabelHeader", getTaskDesc(info->kind));
    // An activity without a best item shows its best hero instead.
    updateBestReward(m_selectedId, info->bestItem == 0);

    ActiveRewardInfo prev{};
    ActiveRewardInfo next{};
    int tier = 0;
    const int progress = schedule ? static_cast<int>(schedule->progress) : 0;
    // A result of 1 means that each tier is reached: the bar is full and the label shows the last
    // threshold against itself. Otherwise prev and next are the tiers on either side of the
    // progress.
    if (getCurrentActiveReward(static_cast<int>(m_selectedId), prev, next, tier) == 1) {
        left.SetTextId("CanvasTip.LabelTip_1", kAllReached);
        left.SetProgress("CanvasProgress.ProUpgrade", 100, 100);
        left.SetText("CanvasProgress.Label", Format("%d/%d", next.threshold, next.threshold));
    } else {
        // Progress is drawn within the current tier. With tiers at 100 and 300 and a progress of
        // 150, the tip says 150 more, the label reads 50/200 and the bar stands at 25.
        const int span = static_cast<int>(next.threshold) - static_cast<int>(prev.threshold);
        const int done = progress - static_cast<int>(prev.threshold);
        left.SetText("CanvasTip.LabelTip_1", Format(GetTextInfo(getTaskProgressID(info->kind)),
                                                    Grouped{static_cast<int>(next.threshold) - progress}, tier));
        // The division is done in floats, as whole numbers would give 0 until the tier was
        // complete. A span of 0 shows a full bar instead of dividing by it.
        left.SetProgress("CanvasProgress.ProUpgrade",
                         span > 0 ? static_cast<int>(float(done) / float(span) * 100) : 100, 100);
        left.SetText("CanvasProgress.Label", Format("%d/%d", done, span));
    }

    bool takeable = false;
    const Way way = TakingWay(*info);
    const bool open = IsOpen(way);
    // The claimed value is a threshold, not a count of tiers. With 100 claimed, a progress of 350
    // and tiers at 100, 300 and 500, the first is taken, the second can be taken and the third is
    // still out of reach.
    const unsigned claimed = schedule ? schedule->claimed : 0;
    const int tiers = player.GetActiveRewardCount(m_selectedId);
    ui().FillList(kTiers, tiers, [&](Controls row, int index) {
        const ActiveRewardInfo& reward = info->tiers[index];
        const Controls item = row.In("CanvasItem");
        item.Root()->setTag(index);
        item.Root()->SetEvtPriority(TouchPriority::kButton);
        item.OnClick("", this, &InternalActivityFrame::onShowRewardItems);
        item.SetText("LabelLvl", Format(GetTextInfo(kTierLevel), index + 1));
        item.SetImage("ImgBox", Format("icon/bag/item%04d.png", reward.boxIcon));
        const bool taken = reward.threshold <= claimed;
        const bool reached = reward.threshold <= static_cast<unsigned>(progress);
        item.SetVisible("ImgSelected", taken);
        // The box is grey both when its reward is taken and when it is not yet reached; the tick
        // tells the two apart.
        item.SetGray("ImgBox", taken || !reached);
        item.SetGray("CanvasBtn.ImgTip", taken || !reached);
        item.SetVisible("CanvasBtn.ImgTip", !taken && reached && open);
        // Set even if the building is missing, since the button must then still take a tap. The
        // take button below reads it, so the tiers have to be filled first.
        if (!taken && reached) takeable = true;
    });

    const bool hero = ShowsTakePanel(info->kind);
    left.SetVisible("CanvasHero", hero);
    left.SetVisible("CanvasTake", !hero);
    const std::string take = hero ? "CanvasHero.CanvasTake" : "CanvasTake";
    // A reward reached behind a building not yet built stays tappable, to say which; grey, with it written below.
    left.SetEnabled(take, takeable);
    left.SetGray(take + ".ImgBkg", !takeable || !open);
    // Beside the way to the heroes, each button's words keep to its own width.
    WriteWhatOpens(left.Find(take), way, WayLine::Below, hero ? kBesideAnother : WayLineLook{});
    if (!hero) return;
    // The way to the heroes waits for the Hall of Heroes: until it stands Go is grey and says so.
    ShowWay(left.Find("CanvasHero.CanvasSkip"), Way::Heroes, WayLine::Below, kBesideAnother);
    // The page is filled again on each refresh and for either kind of hero activity. The earlier
    // handler is removed first, so that a tap cannot also run the one bound for the other kind.
    if (auto* skip = left.Find("CanvasHero.CanvasSkip")) skip->RemoveAllEvent();
    if (info->kind == kHeroRecruitActivity)
        left.OnClick("CanvasHero.CanvasSkip", this, &InternalActivityFrame::onSkipToGetHero);
    else
        left.OnClick("CanvasHero.CanvasSkip", this, &InternalActivityFrame::onSkipToHeroAltar);
}

// Undoes what showActivityReward changed outside its own panel: the back button and the title.
void InternalActivityFrame::hideActivityReward() {
    ui().SetVisible("CanvasReward", false);
    ui().SetVisible("BackImg", false);
    SetTitle(kTitle);
}

void InternalActivityFrame::updateBestReward(unsigned id, bool hero) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(id);
    const Controls right = ui().In(kRight);
    // The two panels are switched before the activity is looked up, so they never show together
    // even when it is gone.
    right.SetVisible("CanvasItem", !hero);
    right.SetVisible("CanvasHero", hero);
    if (!info) return;
    if (!hero) {
        // An item that the tables do not know leaves an empty panel, its cell hidden and its name
        // blank, rather than the previous activity's prize.
        const T_ItemInfo* item = CItemMgr::GetItemDBInfo(static_cast<uint16_t>(info->bestItem));
        auto* cell = right.Find<D_ItemCanvas>("CanvasItem.CanvasItem");
        right.SetVisible("CanvasItem.CanvasItem", item != nullptr);
        if (cell && item) {
            cell->SetItem(static_cast<uint16_t>(info->bestItem), 3);
            cell->SetPointCanvasVisible(false);
        }
        right.SetText("CanvasItem.ItemName", item ? GetTextInfo(item->NameId) : "");
        return;
    }
    const T_HeroInfo* record = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(info->bestHero));
    right.SetImage("CanvasHero.ImgHero", record ? record->Icon_a : "");
    right.SetText("CanvasHero.HeroName", record ? GetTextInfo(record->NameID) : "");
}

void InternalActivityFrame::onBackActivity() {
    // The list is built anew instead of merely shown, so a reward taken on the page is reflected
    // in the rows and their order.
    hideRewardItems();
    hideActivityReward();
    showActivityMain();
    Update(0);
}

void InternalActivityFrame::onTakeReward() {
    PlayClick();
    if (!hasBuilding()) return;
    // The check runs here so that a refusal can be explained without asking the server. A code
    // without a tip ends quietly. The page itself is not changed by the request;
    // UpdateActivityInfo redraws it from the player's data.
    const ERROR_MULT_OPENGIFT code = checkTakeActivityReward(m_selectedId);
    if (code != ERROR_MULT_OPENGIFT::None) {
        if (const TextId tip = getOpenErrorTip(code)) Toast(tip);
        return;
    }
    RequestActiveReward(m_selectedId);
}

void InternalActivityFrame::onShowHeroMap() {
    PlayClick();
    if (const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_selectedId))
        HeroViewerFrame::Instance()->Show(static_cast<int>(info->bestHero), this);
}

void InternalActivityFrame::onSkipToGetHero() {
    PlayClick();
    // Tested before Close, so a refusal leaves the player on this page. The heroes' screen is
    // shown before its tab is chosen.
    if (!PassOrRefuse(Way::Heroes)) return;
    Close();
    HeroFrame::Instance()->Show();
    HeroFrame::Instance()->ChangeTab(E_HeroFrameTab_RecruitList, 0);
}

void InternalActivityFrame::onSkipToHeroAltar() {
    PlayClick();
    if (!PassOrRefuse(Way::Heroes)) return;
    Close();
    HeroFrame::Instance()->Show();
    HeroFrame::Instance()->ChangeTab(E_HeroFrameTab_Main, 0);
}

// ---- The pop-up

void InternalActivityFrame::showPop(bool rules) {
    const Controls pop = ui().In(kPop);
    // Rules and tier items share one pop-up, and the flag picks which part is visible. The OK
    // button belongs to the items alone; the rules are closed by the cross or the shade.
    pop.SetVisible("CanvasRule", rules);
    pop.SetVisible("CanvasItems", !rules);
    pop.SetVisible("CanvasOK", !rules);
    // The tiers lie under the pop-up and must not take its taps; hideRewardItems turns them on
    // again.
    ui().SetEnabled(kTiers, false);
    RaisePop(ui().Find("ShadeBg"), ui().Find(kPop));
}

void InternalActivityFrame::onShowActivityRule() {
    PlayClick();
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_selectedId);
    if (!info) return;
    ui().In(kPop).SetTextId("TitleLabel", kRulesTitle);
    showPop(true);
    // The whole rule text goes into a single list row.
    ui().In(kPop).FillList("CanvasRule.ListBox", 1,
                           [&](Controls row, int) { row.SetText("LabelRule", getTaskRule(info->kind)); });
}

void InternalActivityFrame::onShowRewardItems(D_Control* row) {
    PlayClick();
    if (row) showRewardItems(row->getTag());
}

void InternalActivityFrame::showRewardItems(int tier) {
    const ActiveInfo* info = GetMainPlayer()->GetActiveInfo(m_selectedId);
    // The tier comes from a control's tag, so it is checked against both ends of the tiers before
    // it is used as an index.
    if (!info || tier < 0 || tier >= static_cast<int>(std::size(info->tiers))) return;
    ui().In(kPop).SetTextId("TitleLabel", kItemsTitle);
    showPop(false);
    FillTierItems(ui().In(kPop), "CanvasItems.ListBox", info->tiers[tier]);
}

void InternalActivityFrame::hideRewardItems() {
    // Called on opening, on going back and on closing, whether or not the pop-up is up, so it
    // tolerates a form or controls that are not there. Setting the scale back undoes an opening
    // animation that was stopped partway.
    if (!m_pFrame) return;
    if (D_Control* pop = ui().FindOptional(kPop)) {
        pop->stopAllActions();
        pop->setScale(1);
        pop->setVisible(false);
    }
    ui().Optional().SetVisible("ShadeBg", false);
    ui().Optional().SetEnabled(kTiers, true);
}

void InternalActivityFrame::onCloseRewardItems() {
    hideRewardItems();
}

// ---- Leaving

bool InternalActivityFrame::onBackMenuClick() {
    // Back undoes one layer at a time: first the pop-up, then the reward page in favour of the
    // list, and only from the list the form itself.
    if (const D_Control* pop = m_pFrame ? ui().FindOptional(kPop) : nullptr; pop && pop->isVisible()) {
        hideRewardItems();
        return true;
    }
    if (m_pFrame && ui().Find("CanvasReward")->isVisible()) {
        onBackActivity();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void InternalActivityFrame::_closeClickEvt(D_Control* sender) {
    FormBase::_closeClickEvt(sender);
}

void InternalActivityFrame::_doClose() {
    hideRewardItems();
    FormBase::_doClose();
    // The city's badge is brought up to date last, after the form has closed, as rewards may have
    // been taken meanwhile. The city screen may not exist.
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}

void InternalActivityFrame::openFirstTopupFrame() {
    FirstTopupFrame::Instance()->Show();
}

void InternalActivityFrame::openPlatformActivity() {
    OpenOnlineEvent();
}
