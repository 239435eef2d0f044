/*
 * Runs the torch war window as five views on one layout: the guild's standing, the ranking, the
 * list of runners, and the two hero choices for a grab or an interception. _setFrameTab switches
 * between them, empties the lists and sends the request that the view needs; the answers come back
 * through the Append and Resp methods, which fill the rows. Between answers Update counts the runs
 * on locally and asks again when one is over. A click stores its guild or runner before it changes
 * the view, and _beginClick joins that target with the chosen hero.
 */
#include "UI/Guild/FlameFrame.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Guild.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Flame.h"
#include "Net/Messages/Guild.h"
#include "Net/NetCenter/Flame.h"
#include "Scene/Effects/UIEffectPlayer.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"

namespace {

constexpr TextId kTitle{44014};
constexpr TextId kTabNames[] = {TextId{44026}, TextId{44027}, TextId{44028}};
constexpr TextId kNotOpen{44022};
constexpr TextId kNoPart{44015};
constexpr TextId kChooseTip{44024};
constexpr TextId kNoHeroTip{44046};
constexpr TextId kNoneRunningTip{175480};
constexpr TextId kGrab{44031};
constexpr TextId kIntercept{44032};
constexpr TextId kAttack{1207};
constexpr TextId kAttemptsFull{34018};
constexpr TextId kNotRunning{36160};  // before the war and after it
constexpr TextId kEndsIn{44038};
constexpr TextId kRewardNow{44039};
constexpr TextId kRewards{44040};
constexpr TextId kClaim{34049};
constexpr TextId kWithTorches{44044};
constexpr TextId kAllGuilds{42022};
constexpr TextId kHowTo[] = {TextId{44041}, TextId{44042}, TextId{44043}};
constexpr TextId kHowToTags[] = {TextId{44027}, TextId{44028}, TextId{44040}};

constexpr int kPageSize = 10;
constexpr int kLowestLevel = 20;
constexpr int kRunDistance = 90000;  // a run's bar is this over the hero's pace
constexpr int kPercent = 100;
constexpr int kBannerEffects[] = {22, 23};
constexpr int kArabic = 15;
constexpr float kTimeGap = 10;
constexpr int kRedBelow = 120;
constexpr engine::Color3 kWhite{255, 255, 255};
constexpr engine::Color3 kRed{255, 0, 0};
// Eight digits reach 99,999,999 at most, which still fits an int when the page is read.
constexpr size_t kEditLength = 8;
constexpr const char* kAttackFlag = "ui/res/main/attack.png";
constexpr const char* kHiddenName = "?????";

constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
// How far below the top of its tab each caption line begins, before the UI scale.
constexpr float kChosenCaptionDrop = 106, kPlainCaptionDrop = 96;
constexpr const char* kMain = "MainCanvas";
constexpr const char* kSelf = "MainCanvas.SelfInfoCanvs";
constexpr const char* kGuildHead = "MainCanvas.SelfInfoCanvs.ConsortiaInfoCanvs";
constexpr const char* kDefendList = "MainCanvas.DefendListBox";
constexpr const char* kGrabList = "MainCanvas.GrabListBox";
constexpr const char* kPages = "MainCanvas.PageCanvs";
constexpr const char* kEditPage = "MainCanvas.PageCanvs.CanvasPage.EditPage";
constexpr const char* kInfo = "InfoCanvas";
constexpr const char* kLeft = "InfoCanvas.CanvasLeft";
constexpr const char* kBegin = "InfoCanvas.CanvasLeft.CanvasBegin";
constexpr const char* kGrabHeroes = "InfoCanvas.GrabCanvas.GrabHeroListBox";
constexpr const char* kNoneRunning = "InfoCanvas.GrabCanvas.LabelEmpty";
constexpr const char* kDefendCanvas = "InfoCanvas.DefendCanvas";
constexpr const char* kOwnSlot = "InfoCanvas.DefendCanvas.HeroCanvsLeft";
constexpr const char* kRunnerSlot = "InfoCanvas.DefendCanvas.HeroCanvsRight";
constexpr const char* kHeroList = "InfoCanvas.ListBoxCanvs.HeroListBox";
constexpr const char* kBase = "BaseInfoCanvas";
constexpr const char* kBottom = "BaseInfoCanvas.ButtomCanvas";

Player& Me() {
    return *GetMainPlayer();
}

const FlameState& Flame() {
    return Me().GetFlameState();
}

const MSG_RESP_FLAME_INFO& Record() {
    return Flame().record;
}

// A user id of 0 means that no record has come yet. The comparison with the player's id also turns
// away a record that was kept for another user.
bool RecordIsMine() {
    return Record().userId != 0 && Record().userId == Me().GetUserId();
}

// Pages of ten; at least none.
int PagesOf(int total) {
    // For example, 25 entries give two full pages and a third for the other five, 20 give exactly
    // two, and a negative total counts as 0.
    return std::max(0, total) / kPageSize + (std::max(0, total) % kPageSize != 0 ? 1 : 0);
}

// The length of a run in seconds: a pace of 300 gives 90000 / 300 = 300. The result is 0 for an
// unknown hero or one without a pace, so callers must check it or raise it before they divide by
// it.
int BarMaximum(int baseId) {
    const T_HeroInfo* info = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(baseId));
    return info && info->Move_Speed > 0 ? kRunDistance / info->Move_Speed : 0;
}

std::string HeroPicture(int baseId) {
    const T_HeroInfo* info = StaticDB::Instance()->GetHeroInfo(static_cast<uint16_t>(baseId));
    return info ? info->Icon_s : std::string();
}

// The share of the maximum that a guild's torches make, in the steps that the ranking shows.
int ShownShare(int held, int maximum) {
    // Without a maximum the share is 0, which also avoids a division by zero. Otherwise the whole
    // percentage is rounded to a step: 30 of 40 is 75 and stays 75, 199 of 200 is 99 and shows 75,
    // and 1 of 200 is cut to 0. Everything from 1 to 49 shows 25, even where that is more than the
    // real share.
    if (maximum <= 0) return 0;
    const int share = held * kPercent / maximum;
    if (share >= 75 && share < 100) return 75;
    if (share >= 50 && share < 75) return 50;
    if (share >= 1 && share < 50) return 25;
    return share;
}

// Rounds to whole seconds: 1.6 becomes 2, while anything below 0.5 becomes 0. The runs therefore
// move on only when Update is called with steps of about a second, and Update(0) redraws them
// without moving time.
int Step(float dt) {
    return static_cast<int>(dt + 0.5f);
}

const T_CorpsBannerInfo* BannerOf(int bannerId) {
    return StaticDB::Instance()->GetCorpsBannerInfo(bannerId);
}

void FillHead(const Controls& at, const Hero* hero) {
    auto* head = at.FindOptional<D_HeroHeadItem>("");
    if (!head) return;
    // Cleared first, so a null hero leaves an empty head and not the one shown before.
    head->ClearItem();
    if (!hero) return;
    head->SetHero(hero);
    head->SetLevelCanvasVisible(true);
    head->SetStarCanvasVisible(true);
}

}  // namespace

FlameFrame* FlameFrame::m_pThis = nullptr;

FlameFrame* FlameFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FlameFrame::FlameFrame() : FormBase("Flame.xml", {.centered = true, .mutex = true}) {}

// The view is drawn at once from the record at hand while a new one is on its way; RecordIsMine
// keeps the figures blank if there is none for this player.
void FlameFrame::Show(E_FlameFrameTab tab) {
    FormBase::Show();
    RequestFlameInfo();
    _setFrameTab(tab);
}

void FlameFrame::Close(bool) {
    if (!IsShow()) return;
    FormBase::Close(false);
    _stopBannerEffects();
}

void FlameFrame::_doClose() {
    FormBase::_doClose();
    _stopBannerEffects();
}

bool FlameFrame::onBackMenuClick() {
    // The back picture is visible in the two hero choices alone, so there the back key returns to
    // the list behind them. In the other views the base class handles it.
    if (const D_Control* back = ui().FindOptional<D_Control>("BackImg"); back && back->isVisible()) {
        _backClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void FlameFrame::_initUI() {
    FormBase::_initUI();
    const Controls view = ui();
    for (int tag = 1; const char* tab : kTabs) {
        // The tags run from 1 to 3 in the order of kTabs; _tabClickEvt and _markTabs both rely on
        // that order.
        view.SetTag(tab, tag++);
        OverShade(view.OnClick(tab, this, &FlameFrame::_tabClickEvt));
    }
    OverShade(view.OnClick("BackImg", this, &FlameFrame::_backClick));
    OverShade(view.OnClick(Format("%s.ReflashCanvs", kSelf), this, &FlameFrame::_reloadClick));
    OverShade(view.OnClick(Format("%s.SwitchCanvs", kSelf), this, &FlameFrame::_switchClick));
    for (const char* button : kPageButtons)
        OverShade(view.OnClick(Format("%s.%s", kPages, button), this, &FlameFrame::_pageClick));
    OverShade(view.OnClick(Format("%s.CanvasPage.ImgPageSearch", kPages), this, &FlameFrame::_searchClick));
    if (auto* edit = view.FindOptional<D_EditBox>(kEditPage)) {
        edit->setInputMaxLength(kEditLength);
        edit->SetNumberOnly(true);
    }
    OverShade(view.OnClick(kBegin, this, &FlameFrame::_beginClick));
    OverShade(view.OnClick(Format("%s.CanvasOK", kBottom), this, &FlameFrame::_claimClick));
}

void FlameFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const Controls view = ui();
    for (size_t i = 0; i < std::size(kTabs); ++i) view.SetTextId(Format("%s.Label", kTabs[i]), kTabNames[i]);
    view.SetTextId(Format("%s.LabelTip", kInfo), kChooseTip);
    view.SetTextId(Format("%s.ListBoxCanvs.LabelTip", kInfo), kNoHeroTip);
    view.SetTextId(kNoneRunning, kNoneRunningTip);
    const Controls right = view.In(Format("%s.CanvasRight", kBase));
    for (size_t i = 0; i < std::size(kHowTo); ++i) {
        right.SetTextId(Format("CanvsItem_%d.LabelContent", i + 1), kHowTo[i]);
        right.SetTextId(Format("CanvsItem_%d.LabelTag", i + 1), kHowToTags[i]);
    }
    const Controls bottom = view.In(kBottom);
    bottom.SetTextId("LabelTimeTag", kEndsIn);
    bottom.SetTextId("CanvasOK.Label", kClaim);
    view.SetTextId(Format("%s.SwitchCanvs.TxtLabel", kSelf), m_rankKind == 0 ? kWithTorches : kAllGuilds);
}

// Forgets the answers, pages and choices of an earlier visit.
void FlameFrame::_initData() {
    m_rank = Stamped<MSG_RESP_FLAME_RANK>();
    m_defend = Stamped<MSG_RESP_FLAME_DEFEND_LIST>();
    m_grab = Stamped<MSG_RESP_FLAME_GRAB_HERO>();
    m_runners.clear();
    m_running.clear();
    // _setFrameTab ignores a change to the tab it is already on; with None here, the next real
    // view is set up in full.
    m_tab = E_FlameFrameTab::None;
    m_runner.reset();
    // -1 says that no page has been asked for yet. _setFrameTab raises it to 0 on the first visit
    // and keeps a later page, so coming back from a hero choice opens the page the player left.
    m_rankPage = m_defendPage = -1;
    m_rankPages = m_defendPages = 0;
    m_rankKind = 0;
    ui().SetTextId(Format("%s.SwitchCanvs.TxtLabel", kSelf), kWithTorches);
}

// ---- The views

void FlameFrame::_markTabs() {
    // The two hero choices have no tab of their own: a grab keeps the second tab marked and an
    // interception the third. For the other views the enum's value is compared with the tag
    // directly, so the two must stay in step.
    int marked = static_cast<int>(m_tab);
    if (m_tab == E_FlameFrameTab::Grab) marked = 2;
    if (m_tab == E_FlameFrameTab::Defend) marked = 3;
    const Controls view = ui();
    for (int tag = 1; const char* name : kTabs) {
        const Controls tab = view.In(name);
        const bool chosen = tag++ == marked;
        tab.SetVisible("ImgSelected", chosen);
        tab.SetVisible("Img", !chosen);
        tab.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        // The chosen tab's caption sits lower than the others'.
        if (const D_Control* measure = view.FindOptional(chosen ? kTabs[0] : kTabs[1]))
            DropTabCaption(tab, measure->getContentSize().height, chosen ? kChosenCaptionDrop : kPlainCaptionDrop);
    }
}

// The single place where the view changes. A click must store m_grabGuild or m_runner before it
// calls this, because the requests and the runner's head below are made from them.
void FlameFrame::_setFrameTab(E_FlameFrameTab tab) {
    if (tab == m_tab) return;
    // Set before the drawing and the requests, since the methods called below choose their work by
    // m_tab.
    m_tab = tab;
    _markTabs();
    const Controls view = ui();
    const bool listed = tab == E_FlameFrameTab::Ranking || tab == E_FlameFrameTab::DefendList;
    const bool choosing = tab == E_FlameFrameTab::Grab || tab == E_FlameFrameTab::Defend;
    view.SetVisible(kBase, tab == E_FlameFrameTab::Info);
    view.SetVisible(kMain, listed);
    view.SetVisible(kInfo, choosing);
    view.SetVisible("BackImg", choosing);
    switch (tab) {
        case E_FlameFrameTab::Info: _reflashBaseInfo(); break;
        case E_FlameFrameTab::Ranking:
        case E_FlameFrameTab::DefendList: {
            const bool ranking = tab == E_FlameFrameTab::Ranking;
            view.SetVisible(Format("%s.ReflashCanvs", kSelf), !ranking);
            view.SetVisible(Format("%s.SwitchCanvs", kSelf), ranking);
            view.SetVisible(kDefendList, !ranking);
            view.SetVisible(kGrabList, ranking);
            // Both lists are emptied, so no rows of an earlier visit can be tapped while the new
            // page is under way.
            view.FillList(kDefendList, 0, [](Controls, int) {});
            view.FillList(kGrabList, 0, [](Controls, int) {});
            view.SetImage(Format("%s.ImgFlag", kLeft), kAttackFlag);
            _reflashPage();
            _reflashRankInfo();
            if (ranking) {
                m_rankPage = std::max(m_rankPage, 0);
                RequestFlameRank(m_rankPage, m_rankKind);
            } else {
                m_defendPage = std::max(m_defendPage, 0);
                RequestFlameDefendList(m_defendPage);
            }
            break;
        }
        case E_FlameFrameTab::Grab:
        case E_FlameFrameTab::Defend: {
            const bool grabbing = tab == E_FlameFrameTab::Grab;
            view.SetVisible(Format("%s.GrabCanvas", kInfo), grabbing);
            view.SetVisible(kDefendCanvas, !grabbing);
            _setAction(false);
            view.SetTextId(Format("%s.Label", kBegin), grabbing ? kGrab : kAttack);
            // Drops the free heroes gathered for an earlier choice, so they are not offered again
            // for this one.
            Me().ClearFlameFreeHeroes();
            if (grabbing) {
                m_grab = Stamped<MSG_RESP_FLAME_GRAB_HERO>();
                m_running.clear();
                view.FillList(kGrabHeroes, 0, [](Controls, int) {});
                view.SetVisible(kNoneRunning, false);
                ReflashSelGrabHero();
            } else {
                const Controls runner = view.In(kRunnerSlot);
                if (auto* head = runner.FindOptional<D_HeroHeadItem>("HeadCanvs")) {
                    head->ClearItem();
                    // Without a chosen runner the head stays clear and the two names below are
                    // blank.
                    if (m_runner) {
                        head->SetHeroId(m_runner->baseId);
                        head->SetLevel(m_runner->level);
                        head->SetLevelCanvasVisible(true);
                    }
                }
                runner.SetText("ConsortiaNameLabel", m_runner ? m_runner->guildName.str() : std::string());
                runner.SetText("UserNameLabel", m_runner ? m_runner->ownerName.str() : std::string());
                FillHead(view.In(kOwnSlot), nullptr);
                // The player's own slot stays grey until _chooseHero puts a hero into it.
                view.SetGray(kOwnSlot, true);
                RequestFlameDefendHero();
            }
            _updateRemainTime();
            break;
        }
        case E_FlameFrameTab::None: break;
    }
    // Emptied for each view, because Reflash fills the hero list only when it has no rows; without
    // this a new choice would still show the cells of the last one.
    view.FillList(kHeroList, 0, [](Controls, int) {});
    Reflash();
}

void FlameFrame::Reflash() {
    // Does nothing while there is no layout to draw on.
    if (!ui()) return;
    switch (m_tab) {
        case E_FlameFrameTab::Info: _reflashBaseInfo(); break;
        case E_FlameFrameTab::Ranking:
        case E_FlameFrameTab::DefendList: _reflashRankInfo(); break;
        default: break;
    }
    // A list that already has rows is left alone, since a refill would throw away the player's
    // chosen hero.
    if (auto* list = ui().FindOptional<D_ListBox>(kHeroList); !list || list->Count() == 0) ReflashFlameFreeHero(false);
    _reflashNumber();
    // No time passes here; the call redraws the bars and the clocks from the present values.
    Update(0);
}

// ---- The own guild

void FlameFrame::_stopBannerEffects() {
    // Each handle is set back to -1 as it is stopped, so this can be called as often as needed, as
    // the closing and tab code does.
    for (int& effect : m_bannerEffects) UIEffectPlayer::GetInstance()->StopEffect(std::exchange(effect, -1));
}

// Callers stop the running effects first, because new handles are written over the old ones. A
// guild without a known banner has the mark hidden, and the effects play just for banners whose
// Cash is above 0.
void FlameFrame::_showBanner(const Controls& at, const std::string& path) {
    const T_CorpsBannerInfo* banner = BannerOf(Me().GetConsortia().bannerId);
    at.SetVisible(path, banner != nullptr);
    if (!banner) return;
    at.SetImage(path, banner->ImageIcon);
    if (banner->Cash <= 0) return;
    D_Control* mark = at.Find(path);
    for (size_t i = 0; i < std::size(kBannerEffects); ++i)
        m_bannerEffects[i] = UIEffectPlayer::GetInstance()->PlayEffect(kBannerEffects[i], mark);
}

void FlameFrame::_reflashBaseInfo() {
    _stopBannerEffects();
    const Controls base = ui().In(kBase);
    const Controls left = base.In("CanvasLeft");
    _showBanner(left, "MarkImg");
    left.SetText("Name", Me().GetConsortia().name.str());
    const Controls bottom = base.In("ButtomCanvas");
    // Without a record of this player the rewards are hidden and both numbers are blanked, so
    // nothing of another user stays on the screen.
    if (!RecordIsMine()) {
        bottom.SetVisible("", false);
        left.SetText("CanvasItem_1.LabelNum", "");
        left.SetText("CanvasItem_2.LabelNum", "");
        return;
    }
    const MSG_RESP_FLAME_INFO& record = Record();
    bottom.SetVisible("", true);
    if (record.closeSeconds == 0) bottom.SetTextId("LabelTime", kNotRunning);
    bottom.SetVisible("CanvasReward.CashCanvas", false);
    left.SetText("CanvasItem_1.LabelNum", Format("%d/%d", record.rankPosition, record.rankCount));
    // torchId serves as a rank that counts from 0, so 0 is shown as 1. The value -1, which
    // _tabClickEvt takes as having no part, reads 0 here and is hidden in _reflashRankInfo.
    left.SetText("CanvasItem_2.LabelNum", Format("%d", record.torchId + 1));
    int count = record.rankPosition;
    int rowId = 0;
    // Two cases: with a reward waiting, the count and the table row come from the record.
    // Otherwise the panel previews what the present standing would bring, with the row found by
    // percentage. A position of 12 out of 40 gives 12 * 100 / 40 = 30, and a rankCount of 0 gives
    // 0 without dividing.
    if (record.rewardMark == 1) {
        bottom.SetTextId("LabelTitle", kRewards);
        count = record.rewardCount;
        rowId = record.rewardRow;
    } else {
        bottom.SetTextId("LabelTitle", record.closeSeconds > 0 ? kRewardNow : kRewards);
        const int percent = record.rankCount == 0 ? 0 : record.rankPosition * kPercent / record.rankCount;
        rowId = StaticDB::Instance()->GetFlameRewardIndex(static_cast<uint16_t>(percent));
    }
    const bool claimable = record.rewardMark == 1;
    bottom.SetEnabled("CanvasOK", claimable);
    bottom.SetGray("CanvasOK.ImgBkg", !claimable);
    const FlameReward* row = StaticDB::Instance()->GetFlameReward(static_cast<uint8_t>(rowId));
    // The amount is the count times the row's factor, cut to a whole number: 12 with a factor of
    // 1.5 gives 18. A missing row shows zeros.
    const auto times = [&](double factor) { return row ? static_cast<int>(count * factor) : 0; };
    bottom.SetText("CanvasReward.HonorCanvas.Label", Format("%d", Grouped{times(row ? row->honorTimes : 0)}));
    bottom.SetText("CanvasReward.HeroClipCanvas.Label", Format("%d", Grouped{times(row ? row->chipTimes : 0)}));
    bottom.SetText("CanvasReward.CashCanvas.Label", Format("%d", Grouped{times(row ? row->creditTimes : 0)}));
    _updateEndRemainTime();
}

void FlameFrame::_reflashRankInfo() {
    _stopBannerEffects();
    const Controls head = ui().In(kGuildHead);
    _showBanner(head, "MarkImg");
    head.SetText("NameLabel", Me().GetConsortia().name.str());
    head.SetText("NumCanvas.NumLabel", Format("%d/%d", Flame().rankPosition, Flame().rankCount));
    // The same 0-based rank as in _reflashBaseInfo; the label is hidden at -1 instead of showing
    // 0.
    const int rank = Record().torchId;
    head.SetVisible("RankLabel", rank != -1);
    head.SetText("RankLabel", Format("%d", rank + 1));
}

void FlameFrame::_reflashPage() {
    const int page = m_tab == E_FlameFrameTab::DefendList ? m_defendPage : m_rankPage;
    // Pages count from 0 inside and from 1 in the field. The -1 of a list not yet asked for is
    // shown as page 1.
    if (auto* edit = ui().FindOptional<D_EditBox>(kEditPage)) edit->SetText(Format("%d", std::max(page, 0) + 1));
}

// ---- The lists

void FlameFrame::AppendRankInfo(const MSG_RESP_FLAME_RANK* msg) {
    // Unlike the other two answers this one is taken on any tab, so the ranking stays current
    // behind a hero choice; the page field is rewritten only while the ranking is open, since the
    // runners' list shares it.
    if (!msg || !IsShown(this)) return;
    m_rank = *msg;
    const Controls view = ui();
    const int total = m_rank.guildCount;
    m_rankPage = total == 0 ? 0 : m_rank.page;
    m_rankPages = PagesOf(total);
    if (m_tab == E_FlameFrameTab::Ranking) _reflashPage();
    if (total == 0) {
        view.FillList(kGrabList, 0, [](Controls, int) {});
        return;
    }
    // The last page may be short: of 25 guilds, page 2 holds 25 - 20 = 5. A page beyond the end
    // gives a negative number, which becomes 0 rows.
    const int onPage = std::clamp(total - m_rankPage * kPageSize, 0, kPageSize);
    const auto entries = Received(m_rank, m_rank.entries, onPage);
    const int ownGuild = Me().GetConsortiaId();
    const int rows = static_cast<int>(entries.size());
    // One row more than there are entries is made and its content hidden, so the list ends in a
    // blank row. The function captures locals by reference and so relies on being run before
    // FillList returns.
    view.FillList(kGrabList, rows + (rows > 0 ? 1 : 0), [&](Controls row, int index) {
        row.SetVisible("ItemCanvs", index < rows);
        if (index >= rows) return;
        const FlameRankEntry& entry = entries[static_cast<size_t>(index)];
        const Controls item = row.In("ItemCanvs");
        item.SetText("TopLabel", Format("%d", entry.rank + 1));
        const bool own = static_cast<int>(entry.guildId) == ownGuild;
        // A guild can't grab from itself, so its own row has no button.
        item.SetVisible("GrabCanvs", !own);
        if (!own) {
            // The guild's id travels as the button's tag, where _grabClick reads it.
            OverShade(item.OnClick("GrabCanvs", this, &FlameFrame::_grabClick, static_cast<int>(entry.guildId)));
            item.SetEnabled("GrabCanvs", true);
            item.SetGray("GrabCanvs.ImgBkg", false);
            item.SetTextId("GrabCanvs.TxtLabel", kGrab);
        }
        item.SetText("NumCanvas.LabelNum", Format("%d", entry.shown));
        item.SetText("NumCanvas1.LabelNum", Format("%d%%", ShownShare(entry.held, entry.maximum)));
        // Set on every row, the own guild's included, so the ranking gives ranks and numbers
        // without names.
        item.SetText("Name", kHiddenName);
    });
}

void FlameFrame::AppendDefendInfo(const MSG_RESP_FLAME_DEFEND_LIST* msg) {
    // An answer that arrives after the player has left the list is dropped; otherwise it would
    // rewrite the page field that the ranking shares.
    if (!msg || !IsShown(this) || m_tab != E_FlameFrameTab::DefendList) return;
    m_defend = *msg;
    const Controls view = ui();
    const int total = m_defend.runnerCount;
    m_defendPage = total == 0 ? 0 : m_defend.page;
    m_defendPages = PagesOf(total);
    _reflashPage();
    const int onPage = std::clamp(total - m_defendPage * kPageSize, 0, kPageSize);
    const auto entries = Received(m_defend, m_defend.runners, total == 0 ? 0 : onPage);
    // A copy that this frame changes: _updateDefendPro counts secondsLeft down in it, and the rows
    // refer to it by index.
    m_runners.assign(entries.begin(), entries.end());
    if (m_runners.empty()) {
        view.FillList(kDefendList, 0, [](Controls, int) {});
        return;
    }
    const int rows = static_cast<int>(m_runners.size());
    // The extra row is again blank. It has no runner behind it, which is why loops over the rows
    // are bounded by m_runners.
    view.FillList(kDefendList, rows + 1, [&](Controls row, int index) {
        row.SetVisible("ItemCanvs", index < rows);
        if (index >= rows) return;
        const FlameRunner& runner = m_runners[static_cast<size_t>(index)];
        const Controls item = row.In("ItemCanvs");
        const T_CorpsBannerInfo* banner = BannerOf(runner.bannerId);
        item.SetVisible("MarkImg", banner != nullptr);
        if (banner) item.SetImage("MarkImg", banner->ImageIcon);
        item.SetText("Name", runner.guildName.str());
        OverShade(item.OnClick("DefendCanvs", this, &FlameFrame::_defendClick, index));
        item.SetTextId("DefendCanvs.TxtLabel", kIntercept);
        const int maximum = BarMaximum(runner.baseId);
        item.SetVisible("TimeCanvas", maximum > 0);
        // A hero without a known pace has no bar length, so the time canvas stays hidden and
        // _updateDefendPro skips that row as well.
        if (maximum <= 0) return;
        item.SetImage("TimeCanvas.HeroImage", HeroPicture(runner.baseId));
        item.SetProgress("TimeCanvas.TimePro", 0, maximum);
    });
    // Puts the texts, bars and pictures in place at once, without waiting for the next Update.
    _updateDefendPro(0);
}

void FlameFrame::RespFlameGrabHero(const MSG_RESP_FLAME_GRAB_HERO* msg) {
    if (!msg || !IsShown(this) || m_tab != E_FlameFrameTab::Grab) return;
    m_grab = *msg;
    m_running.clear();
    for (const FlameRunningHero& entry : Received(m_grab, m_grab.running, m_grab.runningCount))
        if (Me().GetHeroById(entry.heroId)) m_running.push_back(entry);
    ui().FillList(kGrabHeroes, m_running, [&](Controls row, const FlameRunningHero& entry) {
        const Hero* hero = Me().GetHeroById(entry.heroId);
        const Controls item = row.In("ItemCanvs");
        item.SetImage("HeroImage", HeroPicture(hero->GetBaseID()));
        // A maximum of at least 1 keeps the bar valid when the hero's pace is unknown.
        item.SetProgress("TimePro", 0, std::max(1, BarMaximum(hero->GetBaseID())));
    });
    // The panel says what it is for while none of the player's heroes runs home from this guild.
    ui().SetVisible(kNoneRunning, m_running.empty());
    _updateGrabPro(0);
}

void FlameFrame::ReflashSelGrabHero() {
    // -1 stands for no guild chosen. Outside the grab view nothing is asked, since
    // RespFlameGrabHero would drop the answer anyway.
    if (m_tab == E_FlameFrameTab::Grab && m_grabGuild != -1) RequestFlameGrabHero(m_grabGuild);
}

// ---- The time bars

void FlameFrame::_placeOnBar(const Controls& row, int value, int maximum) {
    D_Control* bar = row.Find("TimePro");
    D_Control* picture = row.Find("HeroImage");
    if (!bar || !picture || maximum <= 0) return;
    const float along = bar->getContentSize().width * static_cast<float>(value) / static_cast<float>(maximum);
    const float half = picture->getContentSize().width / 2;
    const float x = g_Lang == kArabic ? bar->getContentSize().width - along - half : along - half;
    picture->setPositionX(bar->getPositionX() + x);
}

void FlameFrame::_updateDefendPro(float dt) {
    if (m_tab != E_FlameFrameTab::DefendList) return;
    auto* list = ui().FindOptional<D_ListBox>(kDefendList);
    if (!list) return;
    const int step = Step(dt);
    bool reachedEnd = false;
    // Both bounds are needed: the list has one blank row more than there are runners, and it may
    // also hold fewer rows than m_runners.
    for (size_t index = 0; index < m_runners.size() && static_cast<int>(index) < list->Count(); ++index) {
        FlameRunner& runner = m_runners[index];
        // Counted down before the check of the bar's maximum, so a runner without a bar still
        // reaches its end.
        runner.secondsLeft = std::max(0, runner.secondsLeft - step);
        reachedEnd = reachedEnd || runner.secondsLeft == 0;
        const Controls bar = Controls(list->Data(static_cast<int>(index))).In("ItemCanvs.TimeCanvas");
        const int maximum = BarMaximum(runner.baseId);
        if (maximum <= 0) continue;
        bar.SetText("TimeLabel", FormateTime(runner.secondsLeft));
        bar.SetColor("TimeLabel", runner.secondsLeft >= kRedBelow ? kWhite : kRed);
        // The bar shows the time already run: with a maximum of 300 and 100 seconds left it stands
        // at 200, and the text is red because 100 is under 120. A run with more time left than the
        // maximum stays at 0.
        const int value = std::max(0, maximum - runner.secondsLeft);
        bar.SetProgress("TimePro", value, maximum);
        _placeOnBar(bar, value, maximum);
    }
    // Asked once after the loop, however many runs have ended; the answer replaces m_runners as a
    // whole.
    if (reachedEnd) RequestFlameDefendList(m_defendPage);
}

void FlameFrame::_updateGrabPro(float dt) {
    if (m_tab != E_FlameFrameTab::Grab) return;
    auto* list = ui().FindOptional<D_ListBox>(kGrabHeroes);
    if (!list) return;
    const int step = Step(dt);
    bool arrived = false;
    for (size_t index = 0; index < m_running.size(); ++index) {
        FlameRunningHero& entry = m_running[index];
        // Here the time counts up and stops at the total. Both values are unsigned, so without
        // this cap the subtraction for the label below could wrap round to a huge number.
        entry.elapsedSeconds = std::min(entry.totalSeconds, entry.elapsedSeconds + static_cast<uint32_t>(step));
        arrived = arrived || entry.elapsedSeconds >= entry.totalSeconds;
        // The time has been counted already, so an entry without a row can still report its
        // arrival.
        if (static_cast<int>(index) >= list->Count()) continue;
        const Controls row = Controls(list->Data(static_cast<int>(index))).In("ItemCanvs");
        const Hero* hero = Me().GetHeroById(entry.heroId);
        // The hero may have gone since the answer came, so it is looked up again and a missing one
        // gets a maximum of 1. The bar's length follows the hero's pace and not totalSeconds.
        const int maximum = hero ? std::max(1, BarMaximum(hero->GetBaseID())) : 1;
        row.SetText("TimeLabel", FormateTime(entry.totalSeconds - entry.elapsedSeconds));
        row.SetProgress("TimePro", static_cast<int>(entry.elapsedSeconds), maximum);
        _placeOnBar(row, static_cast<int>(entry.elapsedSeconds), maximum);
    }
    if (arrived) ReflashSelGrabHero();
}

void FlameFrame::_reflashNumber() {
    const Controls left = ui().In(kLeft);
    int count = 0;
    if (m_tab == E_FlameFrameTab::Grab) count = Flame().grabsLeft;
    if (m_tab == E_FlameFrameTab::Defend) count = Flame().defencesLeft;
    left.SetText("NumLabel", Format("%d", count));
    // With all attempts of the day still there, the time label says so instead of showing a wait.
    if (count >= FlameState::kDailyCount) left.SetTextId("TimeLabel", kAttemptsFull);
}

void FlameFrame::_updateRemainTime() {
    if (m_tab != E_FlameFrameTab::Grab && m_tab != E_FlameFrameTab::Defend) return;
    const float cooldown = m_tab == E_FlameFrameTab::Grab ? Flame().grabCooldown : Flame().defendCooldown;
    // Rounded up, so 0.2 seconds still reads as 1. At 0 the label is not touched, which leaves the
    // text that _reflashNumber put there.
    const auto seconds = static_cast<int64_t>(std::ceil(cooldown));
    if (seconds > 0) ui().In(kLeft).SetText("TimeLabel", FormateTime(seconds));
}

void FlameFrame::_updateEndRemainTime() {
    if (m_tab != E_FlameFrameTab::Info || !RecordIsMine()) return;
    const Controls bottom = ui().In(kBottom);
    const int32_t left = Record().closeSeconds;
    // 0 means that the war is not running and shows a text instead of a time. A negative value is
    // shown as a time of zero.
    if (left != 0) {
        bottom.SetText("LabelTime", FormateDateTime(std::max(0, left)));
    } else {
        bottom.SetTextId("LabelTime", kNotRunning);
    }
    // Arabic keeps the positions of the layout; for other languages the time is placed again after
    // its caption, as the width of that text varies.
    if (g_Lang == kArabic) return;
    if (auto* tag = bottom.FindOptional<D_Label>("LabelTimeTag"); tag && bottom.Find("LabelTime"))
        PlaceAfterText(*tag, *bottom.Find("LabelTime"), kTimeGap);
}

// The four helpers each check the tab themselves, so they can be called together whatever the
// view.
void FlameFrame::Update(float dt) {
    if (!IsShown(this)) return;
    _updateDefendPro(dt);
    _updateGrabPro(dt);
    _updateRemainTime();
    _updateEndRemainTime();
}

// ---- The free heroes

void FlameFrame::ReflashFlameFreeHero(bool force) {
    // The two list views have no hero choice. Elsewhere a filled list is kept unless force is set,
    // and a forced refill also clears the chosen hero.
    if (m_tab == E_FlameFrameTab::Ranking || m_tab == E_FlameFrameTab::DefendList) return;
    auto* list = ui().FindOptional<D_ListBox>(kHeroList);
    if (!force && list && list->Count() > 0) return;
    _initHeroList();
}

void FlameFrame::_initHeroList() {
    std::vector<const Hero*> heroes;
    // Ids without a hero of the player are skipped, and so are heroes below level 20. If none
    // remain, the tip about having no hero takes the place of the one that asks for a choice.
    for (const uint32_t heroId : Flame().heroes)
        if (const Hero* hero = Me().GetHeroById(heroId); hero && hero->GetLvl() >= kLowestLevel) heroes.push_back(hero);
    std::ranges::sort(heroes, SortHero);
    // It points to a cell of the list that is about to be refilled. It has to be forgotten first,
    // or the next tap would try to unmark a cell that may be gone.
    m_selectedCell = nullptr;
    const Controls view = ui();
    view.FillList(kHeroList, heroes, [&](Controls row, const Hero* hero) {
        OverShade(row.OnClick("HeroCanvs", this, &FlameFrame::_heroClick, static_cast<int>(hero->GetID())));
        row.SetVisible("HeroCanvs.SelectImg", false);
        FillHead(row.In("HeroCanvs.HeadCanvs"), hero);
    });
    view.SetVisible(Format("%s.LabelTip", kInfo), !heroes.empty());
    view.SetVisible(Format("%s.ListBoxCanvs.LabelTip", kInfo), heroes.empty());
    // The new cells start unmarked, so the choice, the own slot and the button have to go back to
    // nothing chosen too.
    _resetChoice();
}

void FlameFrame::_resetChoice() {
    m_selectedHero = 0;
    if (m_tab == E_FlameFrameTab::Defend) {
        FillHead(ui().In(kOwnSlot), nullptr);
        ui().SetGray(kOwnSlot, true);
    }
    _setAction(false);
}

// A grey button still takes its tap, to say what it waits for.
void FlameFrame::_setAction(bool enabled) {
    ui().SetGray(Format("%s.ImgBkg", kBegin), !enabled);
}

void FlameFrame::_chooseHero(int heroId) {
    const Hero* hero = Me().GetHeroById(static_cast<uint32_t>(heroId));
    // 0 stands for no hero, and _beginClick tests for it. An id that no longer leads to a hero
    // clears the choice instead of keeping a stale one.
    m_selectedHero = hero ? heroId : 0;
    if (m_tab == E_FlameFrameTab::Defend) {
        FillHead(ui().In(kOwnSlot), hero);
        ui().SetGray(kOwnSlot, hero == nullptr);
    }
    _setAction(hero != nullptr);
}

void FlameFrame::_heroClick(D_Control* cell) {
    // A finger lifted after scrolling the list is not a choice.
    if (auto* list = ui().FindOptional<D_ListBox>(kHeroList); list && list->IsDragged()) return;
    PlayClick();
    // The old mark goes before the new one is set; the other way round, a second tap on the same
    // cell would leave it unmarked though still chosen.
    if (m_selectedCell) Controls(m_selectedCell).SetVisible("SelectImg", false);
    m_selectedCell = cell;
    Controls(cell).SetVisible("SelectImg", true);
    _chooseHero(cell->getTag());
}

// ---- The buttons

void FlameFrame::_tabClickEvt(D_Control* tab) {
    PlayClick();
    _stopBannerEffects();
    const int tag = tab->getTag();
    // The standing is open to everyone. The other two tabs need a record of this player, no
    // waiting time before the torches, and a part in the war; without the record the tap does
    // nothing, and the other two cases say why.
    if (tag == 1) return _setFrameTab(E_FlameFrameTab::Info);
    if (!RecordIsMine()) return;
    if (Flame().torchCooldown > 0) return Toast(kNotOpen);
    if (Record().torchId == -1) return Toast(kNoPart);
    _setFrameTab(tag == 2 ? E_FlameFrameTab::Ranking : E_FlameFrameTab::DefendList);
}

void FlameFrame::_backClick() {
    PlayClick();
    // Each hero choice returns to the list it was opened from: an interception to the runners, a
    // grab to the ranking.
    _setFrameTab(m_tab == E_FlameFrameTab::Defend ? E_FlameFrameTab::DefendList : E_FlameFrameTab::Ranking);
}

void FlameFrame::_grabClick(D_Control* button) {
    PlayClick();
    m_grabGuild = button->getTag();
    _setFrameTab(E_FlameFrameTab::Grab);
}

void FlameFrame::_defendClick(D_Control* button) {
    PlayClick();
    const int index = button->getTag();
    // The tag is the row's index from when the list was filled, so it is checked against the
    // runners held now.
    if (index < 0 || index >= static_cast<int>(m_runners.size())) return;
    // A copy is kept, so the chosen runner stays the same when a later answer replaces m_runners.
    m_runner = m_runners[static_cast<size_t>(index)];
    _setFrameTab(E_FlameFrameTab::Defend);
}

void FlameFrame::_reloadClick() {
    PlayClick();
    RequestFlameDefendList(std::max(m_defendPage, 0));
}

void FlameFrame::_switchClick() {
    PlayClick();
    ui().FillList(kGrabList, 0, [](Controls, int) {});
    // The other list has its own length, so the page and the page count start again at 0; the
    // answer brings the real count through AppendRankInfo.
    m_rankPage = 0;
    m_rankPages = 0;
    m_rankKind = m_rankKind == 0 ? 1 : 0;
    ui().SetTextId(Format("%s.SwitchCanvs.TxtLabel", kSelf), m_rankKind == 0 ? kWithTorches : kAllGuilds);
    RequestFlameRank(0, m_rankKind);
}

void FlameFrame::_requestPage(int page) {
    if (m_tab == E_FlameFrameTab::DefendList) {
        // The page is stored before the answer comes, so a quick second tap goes on from the page
        // just asked for; the answer then sets it again.
        m_defendPage = page;
        RequestFlameDefendList(page);
    } else {
        m_rankPage = page;
        RequestFlameRank(page, m_rankKind);
    }
}

void FlameFrame::_pageClick(D_Control* button) {
    PlayClick();
    const auto step = PageStepOf(button);
    if (!step) return;
    const bool defending = m_tab == E_FlameFrameTab::DefendList;
    // A page of -1 counts as the first one. Where PageAfter yields no page, nothing is asked.
    const int page = std::max(defending ? m_defendPage : m_rankPage, 0);
    const int pages = defending ? m_defendPages : m_rankPages;
    if (const auto next = PageAfter(*step, page, pages)) _requestPage(*next);
}

void FlameFrame::_searchClick() {
    PlayClick();
    const int pages = m_tab == E_FlameFrameTab::DefendList ? m_defendPages : m_rankPages;
    if (const auto page = TypedPage(ui().GetText(kEditPage), pages)) _requestPage(*page);
}

void FlameFrame::_beginClick() {
    PlayClick();
    // The button takes its tap even when grey, so the missing hero is dealt with here: the message
    // asks for a choice if the list has heroes, and otherwise says that there is none to send.
    if (m_selectedHero == 0) {
        const auto* heroes = ui().FindOptional<D_ListBox>(kHeroList);
        return Toast(heroes && heroes->Count() > 0 ? kChooseTip : kNoHeroTip);
    }
    if (m_tab == E_FlameFrameTab::Grab) return Me().DoRequestFlameGrab(m_selectedHero, m_grabGuild);
    // The run is named by its owner and run id and not by its place in the list, which may have
    // changed since the runner was chosen.
    if (m_tab == E_FlameFrameTab::Defend && m_runner)
        Me().DoFlameDefend(m_selectedHero, m_runner->ownerId, static_cast<int>(m_runner->runId));
}

// No check is made here: _reflashBaseInfo enables the button only while the record's rewardMark is
// 1.
void FlameFrame::_claimClick() {
    PlayClick();
    RequestFlameReward();
}
