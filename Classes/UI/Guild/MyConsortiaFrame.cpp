// The guild screen's frame: its tabs and pages, the paged lists, the guild ranking and search, another guild's page and
// the join; the founding, the editing and the rename. The own guild, donations and research are in
// MyConsortiaFrameGuild.cpp.
#include "UI/Guild/MyConsortiaFrame.h"
#include "Guide/StepManager.h"
#include "UI/Guide/FeatureGuides.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Model/Player/GuildState.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/TypedTexts.h"
#include "Net/NetCenter/Guild.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"
#include "UIKit/Pager.h"
#include "UIKit/Prices.h"

namespace {

constexpr TextId kTitle{36000};
constexpr TextId kGuildsTab{36001};
constexpr TextId kFoundTab{36002};
constexpr TextId kJoin{36006};
constexpr TextId kAsked{175322};
constexpr TextId kAskedAlready{175323};
constexpr TextId kNoLongerAsked{175482};
constexpr TextId kSearchTip{36014};
constexpr TextId kMineTab{36015};
constexpr TextId kPresentTab{36016};
constexpr TextId kResearchTab{36017};
constexpr TextId kNoneFound{36028};
constexpr TextId kInAGuild{36032};
constexpr TextId kLongProclamation{36033};
constexpr TextId kTooWeak{36034};
constexpr TextId kFull{36037};
constexpr TextId kRequestsTab{36174};
constexpr TextId kCaravanLevel{74};
constexpr TextId kBadLimit{34232};
constexpr TextId kLongName{553};
constexpr TextId kNameFirst{174790};
constexpr TextId kSameName{901};
constexpr TextId kSearch{134000};
constexpr TextId kName{36007};
constexpr TextId kNameTip{36156};
constexpr TextId kBanner{36008};
constexpr TextId kChoose{36024};
constexpr TextId kMemo{36009};
constexpr TextId kMemoTip{36023};
constexpr TextId kLimit{36010};
constexpr TextId kOk{1};
constexpr TextId kRename{903};
constexpr TextId kRenameTitle{904};
constexpr TextId kSpecialBanners{36144};
constexpr TextId kPlainBanners{36145};

// The banner set on the founding form when it opens, so a player who chooses none founds with this
// one.
constexpr int kPresetBanner = 37;
constexpr int kLastPage = 1 << 20;  // past any list; keeps the sums of a page from overflowing
// Also the number of cells that _chooseClick looks for in a banner row, ItemCanvs_1 to
// ItemCanvs_10, so the layout has to change along with it.
constexpr int kBannersARow = 10;
constexpr int kMemoTipNumber = 85;
// Counted in bytes, not characters: _okClick compares it with the size of the notice's text, where
// one character may take several bytes.
constexpr size_t kMostMemoBytes = 256;
constexpr int kLimitDigits = 16;
constexpr int kMostLimit = 150000;
constexpr int kBannerGlow = 22;
constexpr int kBannerSparkle = 23;

constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3", "CanvasTab_4"};
// _changeShowCanvas hides these before it shows one of them. A page left out of this list would
// stay visible under the next one.
constexpr const char* kPages[] = {"CanvsRank",      "CanvsCreate",   "CanvsSearch", "CanvsMyself",
                                  "CanvsPresent",   "CanvsResearch", "CanvsMember", "CanvsBanner",
                                  "CanvasBuffInfo", "CanvasVote",    "CanvsReview"};
// The pages reached from a tab page, which the back button leaves.
constexpr const char* kSubPages[] = {"CanvsMember", "CanvsBanner", "CanvasBuffInfo", "CanvasVote"};
// Each of these has a PageCanvs whose buttons _initUI wires to _pageClick. A page added here also
// needs a branch in _pageClick, which chooses the request by the visible page.
constexpr const char* kPagedLists[] = {"CanvsRank",    "CanvsMember", "CanvsMyself",
                                       "CanvsPresent", "CanvasVote",  "CanvsReview"};
constexpr const char* kRankListBox = "CanvsRank.ConsortiaListBox";
constexpr const char* kSearchListBox = "CanvsSearch.ConsortiaListBox";
constexpr const char* kCreate = "CanvsCreate";
constexpr const char* kPop = "CanvasPop";

Player& Me() {
    return *GetMainPlayer();
}

// Counts the UTF-8 characters by leaving out continuation bytes, whose top two bits are 10. A
// letter stored as 0xC3 0xA9 counts once: 0xC3 masks to 0xC0 and is counted, 0xA9 masks to 0x80
// and is not.
int CodePoints(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

int LongestName() {
    return static_cast<int>(IsHalvexVersion() ? TypedText::kGuildNameRegional : TypedText::kGuildName);
}

const T_CorpsBannerInfo* BannerOf(int id) {
    return StaticDB::Instance()->GetCorpsBannerInfo(id);
}

D_EditBox* Edit(const Controls& controls, std::string_view path) {
    return controls.Find<D_EditBox>(path);
}

std::string EditText(const Controls& controls, std::string_view path) {
    const D_EditBox* edit = Edit(controls, path);
    return edit ? edit->GetText() : std::string();
}

void SetEditText(const Controls& controls, std::string_view path, const std::string& text) {
    if (D_EditBox* edit = Edit(controls, path)) edit->SetText(text);
}

}  // namespace

MyConsortiaFrame* g_pMyConsortiaFrame = nullptr;

MyConsortiaFrame* MyConsortiaFrame::Instance() {
    return GlobalFrame(g_pMyConsortiaFrame);
}

MyConsortiaFrame::MyConsortiaFrame() : FormBase("MyConsortia.xml", {.centered = true, .mutex = true}) {}

void MyConsortiaFrame::Show() {
    FormBase::Show();
    StepManager::Instance()->CheckGuideByFormShow(GuideFrameMyConsortia::Instance());
}

// Tab 0 means the plain way of showing. Another tab is opened only when it fits the player: tabs
// from CONSORTIA_TAB_MINE on need a guild, the lower ones need the player to have none. On a
// mismatch the form is shown, but the requested tab is not applied.
void MyConsortiaFrame::ShowFrame(int tab) {
    if (tab == 0) return FormBase::ShowFrame(0);
    Show();
    if (_inGuild() == (tab >= CONSORTIA_TAB_MINE)) ChangeTab(static_cast<E_MyConsortiaFrameTab>(tab));
}

void MyConsortiaFrame::Close(bool animate) {
    FormBase::Close(animate);
    // The three arrays decay to pointers in this list, so their length of two is written out in
    // the inner loop and must follow the declarations.
    for (EffectSlot* pair : {m_ownBanner, m_otherBanner, m_createBanner})
        for (int i = 0; i < 2; ++i) pair[i].Stop();
}

// Peels off one layer for each press: first the rename pop-up, then a sub-page, and only then the
// form's own handling. Testing the sub-page first would leave the page beneath an open pop-up.
bool MyConsortiaFrame::onBackMenuClick() {
    if (ui().Find(kPop) && ui().Find(kPop)->isVisible()) {
        _showRenamePop(false);
        return true;
    }
    // The visibility of BackImg is the mark that there is somewhere to go back to;
    // _changeShowCanvas sets it for the sub-pages.
    if (D_Control* back = ui().Find("BackImg"); back && back->isVisible()) {
        _backBtnClick();
        return true;
    }
    return FormBase::onBackMenuClick();
}

bool MyConsortiaFrame::_inGuild() const {
    return Me().GetConsortia().guildId != kNoGuild;
}

bool MyConsortiaFrame::_leads() const {
    return _inGuild() && Me().GetConsortia().leaderId == Me().GetUserId();
}

// The leader or a deputy. m_ownJob is looked at only inside a guild, so a job left over from an
// earlier guild gives no rights.
bool MyConsortiaFrame::_manages() const {
    return _leads() || (_inGuild() && m_ownJob == CONSORTIA_DEPUTY);
}

// ---- Set-up

void MyConsortiaFrame::_initUI() {
    FormBase::_initUI();
    // No tag is given here because _initData writes the tab numbers into the controls, and those
    // numbers depend on whether the player has a guild. The search button keeps one fixed tag
    // instead.
    for (const char* tab : kTabs) OverShade(ui().OnClick(tab, this, &MyConsortiaFrame::_tabClick));
    OverShade(ui().OnClick("SearchImg", this, &MyConsortiaFrame::_tabClick, CONSORTIA_TAB_SEARCH));
    OverShade(ui().OnClick("BackImg", this, &MyConsortiaFrame::_backBtnClick));
    // The tag 0 is a placeholder until _drawPager writes the page that each button leads to.
    for (const char* page : kPagedLists)
        for (const char* button : kPageButtons)
            OverShade(ui().In(page).In("PageCanvs").OnClick(button, this, &MyConsortiaFrame::_pageClick, 0));
    for (const char* list : {kRankListBox, kSearchListBox, "CanvsMember.MemberListBox", "CanvsMyself.MemberListBox",
                             "CanvsPresent.MemberListBox", "CanvsResearch.ResearchListBox", "CanvsReview.ReviewListBox",
                             "CanvasVote.MemberListBox", "CanvsBanner.BannerListBox_1", "CanvsBanner.BannerListBox_2",
                             "CanvasBuffInfo.CanvsTop.InfoListBox"})
        OverShade(ui().Find(list));
    const Controls search = ui().In("CanvsSearch");
    OverShade(search.OnClick("CanvsSearch", this, &MyConsortiaFrame::_searchBtnClick));
    if (D_EditBox* name = Edit(search, "NameEdit")) {
        // Two limits hold at once: characters, for what the player may type, and bytes, for what
        // the message field can carry. A name in a multi-byte script may reach the second first.
        name->setInputLimits(LongestName(), kFieldBytes<decltype(MSG_REQUEST_RANKCONSORTIA::search)>);
        OverShade(name);
    }
    OverShade(ui().In("CanvsMember").OnClick("InfoCanvs.JionCanvs", this, &MyConsortiaFrame::_jionClick));

    const Controls create = ui().In(kCreate);
    // The notice goes out in the same field when the guild is founded and when it is edited.
    static_assert(kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::proclamation)> ==
                  kFieldBytes<decltype(MSG_REQUEST_EDITCONSORTIA::proclamation)>);
    // Each row gives a box, its limit in characters and its limit in bytes. The power limit is
    // sent as a number and not as text, so it has no field size to give.
    for (const auto& [path, characters, bytes] :
         {std::tuple{"NameEdit", static_cast<size_t>(LongestName()),
                     kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::name)>},
          std::tuple{"MemoEdit", TypedText::kProclamation,
                     kFieldBytes<decltype(MSG_REQUEST_CREATECONSORTIA::proclamation)>},
          std::tuple{"BattlePowerEdit", static_cast<size_t>(kLimitDigits), size_t{0}}}) {
        if (D_EditBox* edit = Edit(create, path)) {
            edit->setInputLimits(characters, bytes);
            OverShade(edit);
        }
    }
    OverShade(create.OnClick("CanvsChoose", this, &MyConsortiaFrame::_chooseClick));
    OverShade(create.OnClick("CanvasOk", this, &MyConsortiaFrame::_okClick));
    OverShade(create.OnClick("CanvsRename", this, &MyConsortiaFrame::_renameClick));
    ui().OnClick("ShadeBg", this, &MyConsortiaFrame::_hideRenamePop);
    const Controls pop = ui().In(kPop);
    OverShade(pop.OnClick("CloseImg", this, &MyConsortiaFrame::_hideRenamePop));
    OverShade(pop.OnClick("CanvasMain.CanvsOK", this, &MyConsortiaFrame::_renameOkClick));
    if (D_EditBox* name = Edit(pop, "CanvasMain.NameEditBox")) {
        name->setInputLimits(LongestName(), kFieldBytes<decltype(MSG_REQUEST_CONSORTIARENAME::name)>);
        OverShade(name);
    }

    const Controls own = ui().In("CanvsMyself.InfoCanvs");
    OverShade(own.OnClick("EditCanvs", this, &MyConsortiaFrame::_editClick));
    OverShade(own.OnClick("LoginOutCanvs", this, &MyConsortiaFrame::_leaveClick));
    OverShade(own.OnClick("DismissCanvs", this, &MyConsortiaFrame::_dismissClick));
    OverShade(own.OnClick("InvitationCanvs", this, &MyConsortiaFrame::_inviteClick));
    OverShade(own.OnClick("VoteCanvs", this, &MyConsortiaFrame::_voteCanvsClick));
    // Both menus share tags 1 and 2 for visiting and adding a friend, so one handler can serve
    // them.
    for (const char* menu : {"CanvasMenu_1", "CanvasMenu_2"}) {
        const Controls buttons = ui().In(menu);
        OverShade(buttons.OnClick("CanvasVisit", this, &MyConsortiaFrame::_menuBtnClick, 1));
        OverShade(buttons.OnClick("CanvasAddFriend", this, &MyConsortiaFrame::_menuBtnClick, 2));
    }
    const Controls full = ui().In("CanvasMenu_1");
    int tag = 3;
    // The tag grows with the order of this list: CanvasRemove gets 3, CanvasGiven 4, CanvasRemoval
    // 5 and CanvasAccredit 6. _menuBtnClick receives the button with that tag, so reordering the
    // names would change what each button asks for.
    for (const char* button : {"CanvasRemove", "CanvasGiven", "CanvasRemoval", "CanvasAccredit"})
        OverShade(full.OnClick(button, this, &MyConsortiaFrame::_menuBtnClick, tag++));

    const Controls present = ui().In("CanvsPresent.InfoCanvs");
    if (D_EditBox* clips = Edit(present, "HeroClipEdit")) {
        clips->SetNumberOnly(true);
        clips->setInputMaxLength(kLimitDigits);
        OverShade(clips);
    }
    OverShade(present.OnClick("BtnCanvs_1", this, &MyConsortiaFrame::_donateClick));
    OverShade(present.OnClick("ClainBtnCanvs", this, &MyConsortiaFrame::_claimClick));
    OverShade(ui().In("CanvasBuffInfo").OnClick("UpgradeCanvs", this, &MyConsortiaFrame::_upgradeBuffClick));
}

void MyConsortiaFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    ui().SetTextId("CanvasTab_4.Label", kRequestsTab);
    const Controls search = ui().In("CanvsSearch");
    search.SetTextId("CanvsSearch.Label", kSearch);
    search.SetTextId("NameLabel", kName);
    const Controls create = ui().In(kCreate);
    create.SetTextId("NameLabel", kName);
    // The name's line says how long a name may be, as the notice's does.
    create.SetText("NameLabelTip",
                   Format("%s %s", Format(GetTextInfo(kMemoTip), LongestName()), GetTextInfo(kNameTip)));
    create.SetTextId("MarkLabel", kBanner);
    create.SetTextId("CanvsChoose.Label", kChoose);
    create.SetTextId("MemoLabel", kMemo);
    create.SetText("MemoLabelTip", Format(GetTextInfo(kMemoTip), kMemoTipNumber));
    create.SetTextId("BattlePowerLabel", kLimit);
    create.SetTextId("CanvasOk.LabelEditOk", kOk);
    create.SetTextId("CanvsRename.Label", kRename);
    ui().SetTextId("CanvasPop.TitleLabel", kRenameTitle);
    ui().SetTextId("CanvsBanner.TipCanvs1.LabelTip_1", kSpecialBanners);
    ui().SetTextId("CanvsBanner.TipCanvs2.LabelTip_2", kPlainBanners);
    _setGuildTexts();
}

void MyConsortiaFrame::_initData() {
    // Clearing the tab lets the ChangeTab at the end run in full. Without it, a form opened again
    // on the tab it was left on would return early and keep the old page.
    m_tab = 0;
    ui().SetVisible("BackImg", false);
    ui().SetVisible("SearchImg", true);
    ui().SetVisible("CanvsRank.LabelLoading", true);
    ui().SetVisible("CanvsMyself.LabelLoading", true);
    // Emptied lists are more than tidiness: ChangeTab takes a count of 0 as the sign that the
    // members or donors still have to be requested.
    for (const char* list : {"CanvsMyself.MemberListBox", "CanvsPresent.MemberListBox", kRankListBox, kSearchListBox,
                             "CanvsResearch.ResearchListBox", "CanvsReview.ReviewListBox"})
        ui().FillList(list, 0, [](Controls, int) {});
    ui().SetVisible("CanvasTab_4.NumCanvas", false);
    SetEditText(ui(), "CanvsPresent.InfoCanvs.HeroClipEdit", "");
    ui().SetVisible("CanvsRank.PageCanvs", false);
    ui().SetVisible("CoolingTimeCanvas", false);
    _showRenamePop(false);
    const Controls tabs = ui();
    if (!_inGuild()) {
        // Without a guild the four tab controls shrink to two, and their tags now mean ranking and
        // founding. ChangeTab compares these tags to find the chosen tab.
        tabs.SetTag(kTabs[0], CONSORTIA_TAB_RANK);
        tabs.SetTextId("CanvasTab_1.Label", kGuildsTab);
        tabs.SetTag(kTabs[1], CONSORTIA_TAB_CREATE);
        tabs.SetTextId("CanvasTab_2.Label", kFoundTab);
        tabs.SetVisible(kTabs[2], false);
        tabs.SetVisible(kTabs[3], false);
        if (Me().GetJoinConsortiaCoolTime() > 0) {
            ui().SetVisible("CoolingTimeCanvas", true);
            // Writes the remaining time at once, so the cooldown label does not show an old text
            // until the next frame.
            Update(0);
        }
        RequestRankConsortia(0, MSG_REQUEST_RANKCONSORTIA::kRanking);
    } else {
        const int guildId = Me().GetConsortia().guildId;
        // Relies on the four guild tabs having consecutive values from CONSORTIA_TAB_MINE on, in
        // the order in which the controls stand.
        for (int at = 0; at < 4; ++at) tabs.SetTag(kTabs[at], CONSORTIA_TAB_MINE + at);
        tabs.SetVisible(kTabs[2], true);
        tabs.SetTextId("CanvasTab_1.Label", kMineTab);
        tabs.SetTextId("CanvasTab_2.Label", kPresentTab);
        tabs.SetTextId("CanvasTab_3.Label", kResearchTab);
        // The fourth tab, with the requests to join, is for those who manage the guild; the same
        // test guards the request for that list below.
        tabs.SetVisible(kTabs[3], _manages());
        ui().SetVisible("CanvsMyself.LabelLoading", true);
        ui().SetVisible("CanvsMyself.PageCanvs", false);
        // The list's tag remembers whose members it holds.
        ui().SetTag("CanvsMyself.MemberListBox", guildId);
        RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kMembers);
        RequestBuyBufferInfo();
        if (_manages()) {
            ui().SetText("CanvsReview.PageCanvs.PageLabel", "1/1");
            RequestConsortiaAuthUser(0);
        }
    }
    // Reads the tag written above, so the same line opens the ranking for a player without a guild
    // and the own guild for a member. It has to come after both branches.
    if (D_Control* first = ui().Find(kTabs[0])) ChangeTab(static_cast<E_MyConsortiaFrameTab>(first->getTag()));
}

// ---- Tabs and pages

void MyConsortiaFrame::_tabClick(D_Control* tab) {
    if (tab) ChangeTab(static_cast<E_MyConsortiaFrameTab>(tab->getTag()));
}

void MyConsortiaFrame::ChangeTab(E_MyConsortiaFrameTab tab) {
    if (tab == m_tab) return;
    // The name check comes before m_tab changes: when it fails, the old tab stays both current and
    // displayed, and a second tap tries again.
    if (tab == CONSORTIA_TAB_CREATE && !Me().CheckName()) return;
    m_tab = tab;
    PlayClick();
    for (const char* path : kTabs) {
        // A tab is lit when its tag equals the new tab, so the highlight follows whatever set of
        // tabs _initData has laid out.
        const Controls canvas = ui().In(path);
        const bool chosen = canvas.Root() && canvas.Root()->getTag() == tab;
        canvas.SetVisible("ImgSelected", chosen);
        canvas.SetVisible("Img", !chosen);
    }
    // Reset before the page is switched, because _changeShowCanvas turns these two round for
    // sub-pages but does not turn them back for the others.
    ui().SetVisible("BackImg", false);
    ui().SetVisible("SearchImg", true);
    switch (tab) {
        case CONSORTIA_TAB_RANK: return _changeShowCanvas("CanvsRank");
        // The choose button is switched on here, and _showCreateCanvs reads m_tab, already set
        // above, to lay the form out for founding and not for editing.
        case CONSORTIA_TAB_CREATE: ui().SetVisible("CanvsCreate.CanvsChoose", true); return _showCreateCanvs();
        case CONSORTIA_TAB_SEARCH:
            _changeShowCanvas("CanvsSearch");
            ui().FillList(kSearchListBox, 0, [](Controls, int) {});
            return ui().SetTextId("CanvsSearch.LabelTip", kSearchTip);
        case CONSORTIA_TAB_MINE: {
            _changeShowCanvas("CanvsMyself");
            _initMySelfInfo();
            const auto* members = ui().Find<D_ListBox>("CanvsMyself.MemberListBox");
            // Only an empty list is asked for. Going to and fro between tabs keeps the page of
            // members that was loaded, until Reflash empties it.
            if (members && members->Count() == 0)
                RequestConsortiaMember(Me().GetConsortia().guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kMembers);
            return;
        }
        case CONSORTIA_TAB_PRESENT: {
            _drawPresentInfo();
            const auto* donors = ui().Find<D_ListBox>("CanvsPresent.MemberListBox");
            // As with the members, an empty list triggers the request. The pager is hidden
            // meanwhile, since its page count and tags would belong to an earlier answer.
            if (donors && donors->Count() == 0) {
                ui().SetVisible("CanvsPresent.PageCanvs", false);
                ui().SetVisible("CanvsPresent.LabelLoading", true);
                RequestConsortiaMember(Me().GetConsortia().guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kDonations);
            }
            _changeShowCanvas("CanvsPresent");
            // Unlike the donor list, the stored money is asked for on each switch to this tab.
            return RequestStorgeMoney();
        }
        case CONSORTIA_TAB_RESEARCH: _changeShowCanvas("CanvsResearch"); return _initItems_Research();
        case CONSORTIA_TAB_REVIEW: return _changeShowCanvas("CanvsReview");
    }
}

void MyConsortiaFrame::_changeShowCanvas(const char* page) {
    // Everything is hidden first, menus and rename pop-up included, so that one page at a time is
    // shown whichever way the player came.
    for (const char* each : kPages) ui().SetVisible(each, false);
    _hideMenus();
    _showRenamePop(false);
    ui().SetVisible(page, true);
    // The names are compared as string views; comparing the bare pointers would test addresses,
    // which need not match for equal texts.
    const bool sub = std::ranges::any_of(kSubPages, [&](const char* name) { return std::string_view(name) == page; });
    if (sub) {
        ui().SetVisible("BackImg", true);
        ui().SetVisible("SearchImg", false);
    }
}

void MyConsortiaFrame::_backBtnClick() {
    ui().SetVisible("BackImg", false);
    ui().SetVisible("SearchImg", true);
    // The tab is not changed by opening a sub-page, so m_tab still tells where the player came
    // from, and going back means showing that tab's main page.
    switch (m_tab) {
        case CONSORTIA_TAB_RANK: return _changeShowCanvas("CanvsRank");
        case CONSORTIA_TAB_CREATE: return _changeShowCanvas(kCreate);
        case CONSORTIA_TAB_SEARCH: return _changeShowCanvas("CanvsSearch");
        case CONSORTIA_TAB_MINE:
            // The banner page is two levels deep here: it was opened from the edit form, so back
            // leads to that form first. The form itself is not among kSubPages, which is why the
            // back button has to be switched on by hand.
            if (ui().Find("CanvsBanner")->isVisible()) {
                _changeShowCanvas(kCreate);
                ui().SetVisible("BackImg", true);
                ui().SetVisible("SearchImg", false);
                return;
            }
            _changeShowCanvas("CanvsMyself");
            return _initMySelfInfo();
        case CONSORTIA_TAB_RESEARCH: return _changeShowCanvas("CanvsResearch");
        default: return;
    }
}

void MyConsortiaFrame::_hideMenus() {
    for (const char* menu : {"CanvasMenu_1", "CanvasMenu_2"}) {
        if (D_Control* shown = ui().Find(menu)) {
            // Running actions are stopped before hiding, so that none goes on changing the menu
            // once it is out of sight.
            shown->stopAllActions();
            shown->setVisible(false);
        }
    }
}

// The page label reads "page/pages"; the buttons carry the page that each leads to.
void MyConsortiaFrame::_drawPager(Controls pager, int page, int total) const {
    // The page can come straight from a message, so it is clamped to 0 to 1048576 before the
    // neighbouring pages are worked out from it.
    page = std::clamp(page, 0, kLastPage);
    // A list with nothing in it is still one page, its first: "1/1", never "1/0".
    WritePageTags(pager, page, std::max(1, Pager::PagesFor(total, kGuildPageSize)), false);
}

void MyConsortiaFrame::_pageClick(D_Control* button) {
    if (!button) return;
    const int page = std::max(0, button->getTag());
    // The visible page decides which request goes out, not the tab, because another guild's
    // members can be paged through while the ranking tab is current.
    if (ui().Find("CanvsRank")->isVisible()) return RequestRankConsortia(page, MSG_REQUEST_RANKCONSORTIA::kRanking);
    if (ui().Find("CanvasVote")->isVisible()) return RequestConsortiaVoteInfo(page);
    if (ui().Find("CanvsReview")->isVisible()) return RequestConsortiaAuthUser(page);
    for (const char* list : {"CanvsMyself", "CanvsMember", "CanvsPresent"}) {
        const Controls shown = ui().In(list);
        if (!shown.Root() || !shown.Root()->isVisible()) continue;
        D_Control* bar = shown.Find("PageCanvs");
        D_Control* label = shown.Find("PageCanvs.PageLabel");
        // For member lists the pager itself carries the rest of the question: the bar's tag is the
        // guild id and the label's tag the kind of list. Whoever fills such a list must set both,
        // or the next page would be asked for with old values.
        if (bar && label)
            RequestConsortiaMember(bar->getTag(), page,
                                   static_cast<MSG_REQUEST_CONSORTIAMEMBER::ListKind>(label->getTag()));
        return;
    }
}

// ---- The guild lists

void MyConsortiaFrame::_fillGuildRows(const char* list, const MSG_RESP_RANKCONSORTIA& msg, bool search) {
    const auto entries = Received(msg, msg.entries, msg.count);
    // The ranking gets one row more than it has entries, with its content hidden: 8 entries make 9
    // rows, and row index 8 is the blank one. Search results get none.
    const int spacer = search ? 0 : 1;
    ui().FillList(list, static_cast<int>(entries.size()) + spacer, [&](Controls row, int index) {
        if (index >= static_cast<int>(entries.size())) return row.SetVisible("ItemCanvs", false);
        const MSG_RESP_RANKCONSORTIA_TEMP& entry = entries[index];
        // Rows carry only the guild id in their tags. The join button and the guild's page look
        // the rest up in m_guilds, so an entry has to be stored here for its row to work.
        m_guilds[entry.guildId] = entry;
        const Controls item = row.In("ItemCanvs");
        row.SetVisible("ItemCanvs", true);
        row.SetTag("ItemCanvs", entry.guildId);
        item.OnClick("", this, &MyConsortiaFrame::_consortiaItemClick);
        const T_CorpsBannerInfo* banner = BannerOf(entry.bannerId);
        item.SetVisible("MarkImg", banner != nullptr);
        if (banner) item.SetImage("MarkImg", banner->ImageIcon);
        item.SetText("NameLabel", entry.name.str());
        item.SetText("MemberCanvas.LabelNum", Format("%d/%d", entry.members, entry.maxMembers));
        item.SetText("LimitBattlePowerCanvas.LabelNum", FormatCount(entry.minPower));
        item.SetText("CarvanCanvas.LabelNum", Format(GetTextInfo(kCaravanLevel), entry.caravanLevel));
        item.SetTag("JionCanvs", entry.guildId);
        OverShade(item.OnClick("JionCanvs", this, &MyConsortiaFrame::_jionClick));
        _showJoin(item, entry.guildId);
        // Runs after _showJoin, which greys the button by the asked mark alone. A guild not asked
        // is greyed as well when the player already has a guild; an asked one is left as it is.
        if (search && !entry.asked) item.SetGray("JionCanvs.ImgBkg", _inGuild());
        if (search && g_Lang == kLangEnglish)
            if (auto* label = item.FindOptional<D_Label>("NameLabel"); label && label->GetBmpFont().empty())
                label->SetBmpFont("font_1.fnt");
    });
}

void MyConsortiaFrame::AppendItems_Rank(const MSG_RESP_RANKCONSORTIA& msg) {
    // An empty answer leaves the ranking on screen and its entries in place, but a pending
    // question about a request still has to be settled.
    if (msg.count <= 0) return _tellTheMarkAsked();
    // The guild whose page is open keeps its entry should it have left this page of the ranking.
    const auto open = m_guilds.find(m_askedAgain);
    // Copied by value, because the clear below would destroy the entry that the iterator points
    // to.
    const std::optional<MSG_RESP_RANKCONSORTIA_TEMP> kept =
        open == m_guilds.end() ? std::nullopt : std::optional{open->second};
    m_guilds.clear();
    if (kept) m_guilds[kept->guildId] = *kept;
    // Kept so that _askTheMarkAgain can ask for this same page of the ranking, where the row
    // stands.
    m_rankPage = std::max(0, msg.page);
    ui().SetVisible("CanvsRank.LabelLoading", false);
    ui().SetVisible("CanvsRank.PageCanvs", true);
    _drawPager(ui().In("CanvsRank.PageCanvs"), msg.page, msg.total);
    _fillGuildRows(kRankListBox, msg, false);
    _tellTheMarkAsked();
}

void MyConsortiaFrame::AppendItems_Search(const MSG_RESP_RANKCONSORTIA& msg) {
    // The old results go even when nothing was found. m_guilds is not cleared here, so rows of the
    // ranking can still be looked up after a search.
    ui().FillList(kSearchListBox, 0, [](Controls, int) {});
    if (msg.count <= 0) {
        ui().SetTextId("CanvsSearch.LabelTip", kNoneFound);
        return _tellTheMarkAsked();
    }
    _fillGuildRows(kSearchListBox, msg, true);
    _tellTheMarkAsked();
}

void MyConsortiaFrame::_searchBtnClick() {
    PlayClick();
    ui().FillList(kSearchListBox, 0, [](Controls, int) {});
    const std::string wanted = EditText(ui(), "CanvsSearch.NameEdit");
    if (wanted.empty()) return;
    // Saved before the box is emptied, since a tap on a requested guild may have to repeat this
    // search. An empty search returns above and leaves the last one in force.
    m_lastSearch = wanted;
    RequestRankConsortia(0, MSG_REQUEST_RANKCONSORTIA::kSearch, wanted);
    SetEditText(ui(), "CanvsSearch.NameEdit", "");
}

void MyConsortiaFrame::_consortiaItemClick(D_Control* row) {
    // The control may sit inside a list or on its own. Inside one, the tap counts only if the list
    // itself reports a click.
    if (auto* list = D_ListBox::Around(row); list && !list->IsClicked()) return;
    const int guildId = row->getTag();
    // A member who taps the own guild goes to the own guild's tab and not to the page made for
    // other guilds.
    if (_inGuild() && guildId == Me().GetConsortia().guildId) {
        if (D_Control* first = ui().Find(kTabs[0])) ChangeTab(static_cast<E_MyConsortiaFrameTab>(first->getTag()));
        return;
    }
    _changeShowCanvas("CanvsMember");
    const auto stored = m_guilds.find(guildId);
    // A copy, with an empty entry standing in when the guild is not stored, so the page can still
    // be filled with blank values.
    const MSG_RESP_RANKCONSORTIA_TEMP entry = stored == m_guilds.end() ? MSG_RESP_RANKCONSORTIA_TEMP{} : stored->second;
    _showBanner("CanvsMember.InfoCanvs.MarkImg", entry.bannerId, m_otherBanner);
    const Controls info = ui().In("CanvsMember.InfoCanvs");
    info.SetText("NameLabel", entry.name.str());
    // The rank counts from 0 in the message: the first guild arrives as 0 and is shown as 1.
    info.SetNumber("RankCanvas.LabelNum", entry.rank + 1);
    info.SetCount("WealthCanvas.LabelNum", entry.wealth);
    info.SetText("MemberCanvas.LabelNum", Format("%d/%d", entry.members, entry.maxMembers));
    info.SetTag("JionCanvs", guildId);
    _showJoin(info, guildId);
    // The same rule as in the search rows: once _showJoin has drawn the mark, membership of a
    // guild greys the button too.
    if (!entry.asked) info.SetGray("JionCanvs.ImgBkg", _inGuild());
    ui().SetTag("CanvsMember.MemberListBox", guildId);
    // The previous guild's members are removed and the pager hidden before the request goes out,
    // so they are not seen under the new guild's name while the answer is awaited.
    ui().FillList("CanvsMember.MemberListBox", 0, [](Controls, int) {});
    ui().SetVisible("CanvsMember.LabelLoading", true);
    ui().SetVisible("CanvsMember.PageCanvs", false);
    RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kOtherGuild);
}

void MyConsortiaFrame::_jionClick(D_Control* button) {
    if (auto* list = D_ListBox::Around(button); list && !list->IsClicked()) return;
    // The order of the checks decides which message the player gets. A full guild reports that it
    // is full even when it was asked already, and an asked guild is asked about again before the
    // power limit is looked at.
    if (_inGuild()) return Toast(kInAGuild);
    if (!Me().CheckName()) return;
    const auto stored = m_guilds.find(button->getTag());
    if (stored == m_guilds.end()) return;
    const MSG_RESP_RANKCONSORTIA_TEMP& guild = stored->second;
    if (guild.members >= guild.maxMembers) return Toast(kFull);
    if (guild.asked) return _askTheMarkAgain(guild.guildId);
    if (Me().GetBattlePower() < static_cast<int64_t>(guild.minPower)) return Toast(kTooWeak);
    // Noted before the request, because JoinAsked is told no guild id and takes it from here.
    m_joinAsking = guild.guildId;
    RequestJoinConsortia(guild.guildId);
}

// The server tells an applicant nothing when a leader refuses him, so a tap on Requested asks the list that the row
// came from again, whose answer brings the server's mark: the request waits still, or the button offers Join again.
void MyConsortiaFrame::_askTheMarkAgain(int guildId) {
    m_askedAgain = guildId;
    // The answer has to contain the guild to bring its mark, so the search is repeated when the
    // row came from a search; otherwise the stored page of the ranking is asked for.
    if (m_tab == CONSORTIA_TAB_SEARCH && !m_lastSearch.empty())
        return RequestRankConsortia(0, MSG_REQUEST_RANKCONSORTIA::kSearch, m_lastSearch);
    RequestRankConsortia(m_rankPage, MSG_REQUEST_RANKCONSORTIA::kRanking);
}

void MyConsortiaFrame::_tellTheMarkAsked() {
    // Taking the id and clearing it in one step makes each tap give one message. Ordinary list
    // answers come through here too, find kNoGuild and end silently.
    const int guildId = std::exchange(m_askedAgain, kNoGuild);
    const auto stored = m_guilds.find(guildId);
    if (guildId == kNoGuild || stored == m_guilds.end()) return;
    const Controls info = ui().In("CanvsMember.InfoCanvs");
    // The open page may by now belong to another guild, so its button is redrawn only if its tag
    // is still the one that was asked about.
    if (ui().Find("CanvsMember")->isVisible() && info.Find("JionCanvs")->getTag() == guildId) _showJoin(info, guildId);
    Toast(stored->second.asked ? kAskedAlready : kNoLongerAsked);
}

// A guild asked already says so on its button, greyed: a second request would change nothing. The mark is the
// server's, as every list brings it, so it holds after a restart and goes once the leader has decided.
void MyConsortiaFrame::_showJoin(const Controls& holder, int guildId) const {
    const auto stored = m_guilds.find(guildId);
    // A guild that is not stored counts as not asked and gets the plain join button.
    const bool asked = stored != m_guilds.end() && stored->second.asked;
    holder.SetTextId("JionCanvs.TxtLabel", asked ? kAsked : kJoin);
    holder.SetGray("JionCanvs.ImgBkg", asked);
}

void MyConsortiaFrame::JoinAsked() {
    // Clears the pending id as it reads it, so a second call without a new request finds kNoGuild
    // and changes nothing unless that id is stored.
    const auto stored = m_guilds.find(std::exchange(m_joinAsking, kNoGuild));
    if (stored == m_guilds.end()) return;
    // The mark is stored before the test for a frame, so it is kept even when there is nothing on
    // screen to redraw.
    stored->second.asked = 1;
    if (!GetFrame()) return;
    // The same guild may stand in the ranking and in the search results, so both lists are
    // redrawn. The ranking's blank last row is hidden and therefore passed over.
    for (const char* name : {kRankListBox, kSearchListBox}) {
        auto* list = ui().FindOptional<D_ListBox>(name);
        for (int row = 0; list && row < list->Count(); ++row) {
            const Controls item = Controls(list->Data(row)).In("ItemCanvs");
            if (item.Root()->isVisible()) _showJoin(item, item.Root()->getTag());
        }
    }
    const Controls info = ui().In("CanvsMember.InfoCanvs");
    _showJoin(info, info.Find("JionCanvs")->getTag());
}

void MyConsortiaFrame::Update(float dt) {
    // The cooldown concerns only players without a guild. At 0 or below, the text is left alone
    // and the whole canvas is hidden.
    if (IsShow() && !_inGuild()) {
        const float left = Me().GetJoinConsortiaCoolTime();
        if (left > 0) ui().SetText("CoolingTimeLabel", FormateTime(static_cast<int64_t>(left)));
        ui().SetVisible("CoolingTimeCanvas", left > 0);
    }
    // Outside the condition, because the vote's countdown has to go on for members as well.
    _countVoteDown(dt);
}

// ---- Refreshes

void MyConsortiaFrame::Reflash(int what) {
    const int guildId = Me().GetConsortia().guildId;
    auto emptyList = [&](const char* list) { ui().FillList(list, 0, [](Controls, int) {}); };
    // Each code empties what has gone out of date and asks for it again. The steps after the
    // switch then redraw the current tab, so a case need not draw anything itself.
    switch (what) {
        case 1:
            _initData();
            StepManager::Instance()->CheckGuideByFormShow(GuideFrameMyConsortia::Instance());
            break;
        case 2:
            emptyList("CanvsMyself.MemberListBox");
            emptyList("CanvsPresent.MemberListBox");
            for (const char* page : {"CanvsMyself", "CanvsPresent"}) {
                ui().In(page).SetVisible("LabelLoading", true);
                ui().In(page).SetVisible("PageCanvs", false);
            }
            ui().SetTag("CanvsMyself.MemberListBox", guildId);
            emptyList("CanvsReview.ReviewListBox");
            ui().SetVisible("CanvasTab_4.NumCanvas", false);
            // Both lists were emptied, but only the one on screen is asked for now. The other is
            // requested by ChangeTab, which finds it empty when the player goes there.
            if (m_tab == CONSORTIA_TAB_MINE) RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kMembers);
            if (m_tab == CONSORTIA_TAB_PRESENT)
                RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kDonations);
            RequestConsortiaAuthUser(0);
            break;
        // No request is needed here: the step after the switch refills the empty list if the
        // research tab is current, and ChangeTab does so otherwise.
        case 4: emptyList("CanvsResearch.ResearchListBox"); break;
        case 5:
            emptyList("CanvsResearch.ResearchListBox");
            emptyList("CanvsMyself.MemberListBox");
            emptyList("CanvsPresent.MemberListBox");
            ui().SetVisible("CanvsPresent.LabelLoading", true);
            ui().SetVisible("CanvsPresent.PageCanvs", false);
            RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kDonations);
            break;
        case 6:
            emptyList("CanvsReview.ReviewListBox");
            ui().SetVisible("CanvasTab_4.NumCanvas", false);
            RequestConsortiaAuthUser(0);
            break;
        case 7:
            if (ui().Find(kCreate)->isVisible()) {
                _editClick();
            } else if (ui().Find("CanvsMyself")->isVisible()) {
                // ChangeTab returns early for the current tab, so m_tab is cleared to force the
                // own guild's page to be built again.
                m_tab = 0;
                ChangeTab(CONSORTIA_TAB_MINE);
            }
            break;
        default: break;
    }
    if (m_tab == CONSORTIA_TAB_RESEARCH) {
        const auto* research = ui().Find<D_ListBox>("CanvsResearch.ResearchListBox");
        // An open buff page stays open; only when it is hidden is the research page brought to the
        // front.
        if (!ui().Find("CanvasBuffInfo")->isVisible()) _changeShowCanvas("CanvsResearch");
        if (research && research->Count() == 0) _initItems_Research();
    }
    if (m_tab == CONSORTIA_TAB_MINE) _initMySelfInfo();
    if (m_tab == CONSORTIA_TAB_PRESENT) _drawPresentInfo();
    _hideMenus();
}

// ---- Founding and editing

// A banner of the table on an image; a priced one glows.
void MyConsortiaFrame::_showBanner(const char* path, int bannerId, EffectSlot (&effects)[2]) {
    // Stopped before the lookup, so that changing from a priced banner to a free or unknown one
    // leaves no glow behind.
    for (EffectSlot& effect : effects) effect.Stop();
    const T_CorpsBannerInfo* banner = BannerOf(bannerId);
    ui().SetVisible(path, banner != nullptr);
    if (!banner) return;
    ui().SetImage(path, banner->ImageIcon);
    // On the form, this tag is the record of the chosen banner, which DoCreateConsortia and
    // DoEditConsortia read back when sending.
    ui().SetTag(path, bannerId);
    if (banner->Cash > 0) {
        effects[0].Start(kBannerGlow, ui().Find(path));
        effects[1].Start(kBannerSparkle, ui().Find(path));
    }
}

void MyConsortiaFrame::_showCreateCanvs() {
    _changeShowCanvas(kCreate);
    _showRenamePop(false);
    const Controls create = ui().In(kCreate);
    create.SetVisible("ProduceCanvas", false);
    create.SetVisible("CanvsRename", false);
    D_EditBox* name = Edit(create, "NameEdit");
    // One form serves two uses, told apart by the tab. Founding starts with empty boxes and shows
    // the price; editing starts from the guild's present values.
    if (m_tab == CONSORTIA_TAB_CREATE) {
        const int price = StaticDB::Instance()->GetConsortiaSettings().CreateMoney;
        create.SetCount("CanvasOk.NumLabel", price);
        create.SetColor("CanvasOk.NumLabel", PriceColor(Me().GetMoney() >= price));
        create.SetVisible("NameLabelTip", true);
        create.SetVisible("CanvasOk.NumLabel", true);
        create.SetVisible("CanvasOk.ProduceImage", true);
        create.SetVisible("CanvasOk.LabelEditOk", false);
        if (name) {
            name->SetEditEnable(true);
            name->SetText("");
        }
        SetEditText(create, "MemoEdit", "");
        SetEditText(create, "BattlePowerEdit", "");
        // Zeroed first because _showBanner writes the tag only for a banner it finds in the table.
        // Otherwise the id of an earlier choice could be sent.
        create.SetTag("MarkImg", 0);
        return _showBanner("CanvsCreate.MarkImg", kPresetBanner, m_createBanner);
    }
    const MSG_RESP_CONSORTIAMYSELF& guild = Me().GetConsortia();
    create.SetVisible("NameLabelTip", false);
    create.SetVisible("CanvasOk.NumLabel", false);
    create.SetVisible("CanvasOk.ProduceImage", false);
    create.SetVisible("CanvasOk.LabelEditOk", true);
    if (name) {
        // The name is shown but locked while editing, since RequestEditConsortia carries no name;
        // it is changed through the rename pop-up, which the leader alone is offered.
        name->SetEditEnable(false);
        name->SetText(guild.name.str());
    }
    SetEditText(create, "MemoEdit", guild.proclamation.str());
    _showBanner("CanvsCreate.MarkImg", guild.bannerId, m_createBanner);
    create.SetVisible("CanvsRename", _leads());
    SetEditText(create, "BattlePowerEdit", Format("%d", guild.joinCondition));
}

void MyConsortiaFrame::_chooseClick() {
    _changeShowCanvas("CanvsBanner");
    const auto* plain = ui().Find<D_ListBox>("CanvsBanner.BannerListBox_2");
    // The banners come from a fixed table, so the two lists are filled on the first visit and used
    // again afterwards.
    if (!plain || plain->Count() > 0) return;
    const std::vector<T_CorpsBannerInfo>& banners = StaticDB::Instance()->GetCorpsBanners();
    std::vector<std::vector<const T_CorpsBannerInfo*>> special;
    std::vector<std::vector<const T_CorpsBannerInfo*>> ordinary;
    // Cuts the table into rows of ten: 23 banners give rows from 0 to 9, 10 to 19 and 20 to 22.
    // The first banner of a row decides for the whole row whether it goes to the priced list or to
    // the plain one.
    for (size_t start = 0; start < banners.size(); start += kBannersARow) {
        std::vector<const T_CorpsBannerInfo*> row;
        for (size_t at = start; at < std::min(banners.size(), start + kBannersARow); ++at) row.push_back(&banners[at]);
        (banners[start].Cash >= 1 ? special : ordinary).push_back(std::move(row));
    }
    auto fill = [&](const char* list, const std::vector<std::vector<const T_CorpsBannerInfo*>>& rows) {
        ui().FillList(list, rows, [&](Controls row, const std::vector<const T_CorpsBannerInfo*>& cells) {
            // Cells count from 1 in the layout but from 0 in the vector. In a row of three
            // banners, cells 4 to 10 are hidden, which also clears what a row used before may have
            // shown.
            for (int cell = 1; cell <= kBannersARow; ++cell) {
                const std::string path = Format("ItemCanvs_%d", cell);
                const bool used = cell <= static_cast<int>(cells.size());
                row.SetVisible(path, used);
                if (!used) continue;
                row.SetTag(path, cells[cell - 1]->ID);
                row.SetImage(path + ".ImageBanner", cells[cell - 1]->ImageIcon);
                OverShade(row.OnClick(path, this, &MyConsortiaFrame::_bannerClick));
            }
        });
    };
    fill("CanvsBanner.BannerListBox_1", special);
    fill("CanvsBanner.BannerListBox_2", ordinary);
}

void MyConsortiaFrame::_bannerClick(D_Control* cell) {
    if (auto* list = D_ListBox::Around(cell); list && !list->IsClicked()) return;
    _changeShowCanvas(kCreate);
    // Founding is a tab page of its own, so the search button returns. Editing was reached from
    // the own guild's page, so the back button stays.
    if (m_tab == CONSORTIA_TAB_CREATE) {
        ui().SetVisible("BackImg", false);
        ui().SetVisible("SearchImg", true);
    } else {
        ui().SetVisible("BackImg", true);
        ui().SetVisible("SearchImg", false);
    }
    const int bannerId = cell->getTag();
    const T_CorpsBannerInfo* banner = BannerOf(bannerId);
    // A banner costs nothing if it is unknown, has no price or is the one the guild already has,
    // so going back to the present banner removes the charge.
    const bool free = !banner || banner->Cash < 1 || (_inGuild() && Me().GetConsortia().bannerId == bannerId);
    const Controls create = ui().In(kCreate);
    // The visibility of this canvas is more than display: _okClick takes the banner's price from
    // it and counts a hidden one as 0.
    create.SetVisible("ProduceCanvas", !free);
    if (!free) create.SetCount("ProduceCanvas.NumLabel", banner->Cash);
    _showBanner("CanvsCreate.MarkImg", bannerId, m_createBanner);
}

void MyConsortiaFrame::_okClick() {
    PlayClick();
    const Controls create = ui().In(kCreate);
    int gems = 0;
    if (create.Find("ProduceCanvas")->isVisible()) {
        const std::string shown = create.GetText("ProduceCanvas.NumLabel");
        std::from_chars(shown.data(), shown.data() + shown.size(), gems);
    }
    if (EditText(create, "MemoEdit").size() > kMostMemoBytes) return Toast(kLongProclamation);
    if (m_tab == CONSORTIA_TAB_CREATE) {
        // What the form lacks is said before any price is asked.
        if (!_foundingFormReads()) return;
        const int price = StaticDB::Instance()->GetConsortiaSettings().CreateMoney;
        // Too little gold is settled first, and the banner's gems travel along as the dialog's
        // extra value. With enough gold, the player is asked about the banner alone or, when that
        // is free, not at all.
        if (Me().GetMoney() < price)
            return PayAlertFrame::DoPay(E_PayInfoType::Money, price, E_PayAlertType::CreateConsortia, {gems}, this);
        if (gems < 1) return DoCreateConsortia();
        return PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::CreateConsortia, {}, this);
    }
    // Editing costs nothing in itself, so a dialog appears only for a priced banner.
    if (gems < 1) return DoEditConsortia();
    PayAlertFrame::DoPay(E_PayInfoType::Credit, gems, E_PayAlertType::EditConsortia, {}, this);
}

// The limit box holds a plain number or nothing; what it holds is clamped, and the box shows what was read.
bool MyConsortiaFrame::_readLimit(int& limit) {
    const std::string typed = EditText(ui(), "CanvsCreate.BattlePowerEdit");
    limit = 0;
    // Reading must use up the whole text, and writing the number again must give the same text. So
    // 12a fails because the reading stops at the a, 007 fails because it comes back as 7, and an
    // empty box passes as 0.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), limit);
    if (!typed.empty() &&
        (error != std::errc() || end != typed.data() + typed.size() || Format("%d", limit) != typed)) {
        Toast(kBadLimit);
        return false;
    }
    // Written before the clamp: for 200000 the box keeps 200000 while the caller gets 150000.
    SetEditText(ui(), "CanvsCreate.BattlePowerEdit", Format("%d", limit));
    limit = std::clamp(limit, 0, kMostLimit);
    return true;
}

bool MyConsortiaFrame::_foundingFormReads() {
    const std::string name = EditText(ui().In(kCreate), "NameEdit");
    // A name of spaces alone is no name, as the guild house reads it.
    if (name.find_first_not_of(' ') == std::string::npos) {
        Toast(kNameFirst);
        return false;
    }
    if (CodePoints(name) > LongestName()) {
        Toast(kLongName);
        return false;
    }
    int limit = 0;
    // The number is dropped here; the call is made for its verdict and its message.
    // DoCreateConsortia reads it again when it sends.
    return _readLimit(limit);
}

void MyConsortiaFrame::DoCreateConsortia() {
    const Controls create = ui().In(kCreate);
    int limit = 0;
    // Read again here because the payment dialogs may have stood between the first check and this
    // call.
    if (!_readLimit(limit)) return;
    const std::string name = EditText(create, "NameEdit");
    if (!name.empty() && CodePoints(name) > LongestName()) return Toast(kLongName);
    const D_Control* mark = create.Find("MarkImg");
    // Short of gold, the player comes here only through the dialog that has agreed to pay what is missing in gems.
    const bool shortOfGold = Me().GetMoney() < StaticDB::Instance()->GetConsortiaSettings().CreateMoney;
    RequestCreateConsortia(name, EditText(create, "MemoEdit"), static_cast<uint8_t>(mark ? mark->getTag() : 0),
                           static_cast<uint32_t>(limit), shortOfGold);
}

void MyConsortiaFrame::DoEditConsortia() {
    const Controls create = ui().In(kCreate);
    int limit = 0;
    if (!_readLimit(limit)) return;
    // The banner's id is narrowed to eight bits for the message, so ids above 255 would not fit. A
    // missing control is sent as 0.
    const D_Control* mark = create.Find("MarkImg");
    RequestEditConsortia(static_cast<uint32_t>(limit), static_cast<uint8_t>(mark ? mark->getTag() : 0),
                         EditText(create, "MemoEdit"));
}

// ---- The rename

void MyConsortiaFrame::_renameClick() {
    const int price = StaticDB::Instance()->GetGlobalValue("alliance_name");
    // A negative price stops the rename before the pop-up opens.
    if (price < 0) return;
    _showRenamePop(true);
    SetEditText(ui(), "CanvasPop.CanvasMain.NameEditBox", "");
    ui().SetCount("CanvasPop.CanvasMain.CanvsOK.Label", price);
    ui().SetColor("CanvasPop.CanvasMain.CanvsOK.Label", PriceColor(Me().GetCredit() >= price));
}

void MyConsortiaFrame::_showRenamePop(bool shown) {
    ui().SetVisible(kPop, shown);
    ui().SetVisible("ShadeBg", shown);
    // While the pop-up is open, the form's close button and the two boxes beneath it are disabled,
    // so they do not react through it. Hiding it must go through here too, or they would stay
    // disabled.
    if (m_pCloseImg) m_pCloseImg->SetEnabled(!shown);
    ui().SetEnabled("CanvsCreate.MemoEdit", !shown);
    ui().SetEnabled("CanvsCreate.BattlePowerEdit", !shown);
}

void MyConsortiaFrame::_hideRenamePop() {
    PlayClick();
    _showRenamePop(false);
}

void MyConsortiaFrame::_renameOkClick() {
    const std::string name = EditText(ui(), "CanvasPop.CanvasMain.NameEditBox");
    // A name equal to the last one sent is ignored, so pressing again does not ask for the same
    // rename twice.
    if (name.empty() || name == m_lastRename) return;
    if (name == Me().GetConsortia().name.str()) return Toast(kSameName);
    PlayClick();
    const int price = StaticDB::Instance()->GetGlobalValue("alliance_name");
    // The price is looked up again and compared with the player's credit: with too little, the
    // alert is about missing resources, otherwise it asks to confirm the rename.
    AlertFrame::Instance()->Show(Me().GetCredit() < price ? E_AlertType::NeedResources : E_AlertType::RenameGuild,
                                 std::vector<int>{}, this);
}

void MyConsortiaFrame::Rename() {
    // The name is read from the box once more at this point, and it is noted as the last one sent,
    // which _renameOkClick compares with.
    m_lastRename = EditText(ui(), "CanvasPop.CanvasMain.NameEditBox");
    RequestConsortiaRename(m_lastRename);
}
