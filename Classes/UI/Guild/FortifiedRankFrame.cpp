/*
 * Shows three rankings, of players, guilds and the world, and the member list of a guild picked
 * from the world ranking. _changeKind switches between the rankings and requests page 1 of one
 * whose list is empty; the answers come back through AppendItem, which fills the list and the
 * player's own row. Clicking a world row looks up the guild in m_guilds, filled by
 * AppendItemConsortia, and requests its members, which AppendItemConsortia_Member lists. Control
 * tags carry the kinds, guild ids and member pages from the filling code to the click handlers.
 */
#include "UI/Guild/FortifiedRankFrame.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/ChoosePlayer.h"
#include "Model/Player.h"
#include "Net/NetCenter/Guild.h"
#include "Net/NetCenter/Territory.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"
#include "UIKit/PageBar.h"
#include "UIKit/Pager.h"
#include "UIKit/ShadeFrame.h"

namespace {

using Kind = TERRIROTY_RANK_TYPE;

constexpr TextId kTitle{151000};
constexpr TextId kLoading{22};
constexpr TextId kTabTexts[] = {TextId{34665}, TextId{34666}, TextId{34667}};
constexpr TextId kKills{34668};
constexpr TextId kPersonScore{34669};
constexpr TextId kGuildScore{34672};
constexpr TextId kLeader{36099};
constexpr TextId kVisit{1206};

constexpr int kShadeZ = 3, kFrameZ = 4;
// Eight digits stay below the largest int, so a typed page of 99999999 still converts.
constexpr int kPageDigits = 8;
constexpr int kMemberPage = 10;
// kKinds, kTabs, kTabTexts, kLists and kOwn share one order, and an index into one serves for all.
// A new kind needs an entry in each.
constexpr Kind kKinds[] = {Kind::Person, Kind::Guild, Kind::World};
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
// How far below the top of its tab each caption line begins, before the UI scale.
constexpr float kChosenCaptionDrop = 101, kPlainCaptionDrop = 92;
constexpr const char* kLists[] = {"CanvsMain.CanvasScore", "CanvsMain.CanvasGroup", "CanvsMain.CanvasWorld"};
constexpr const char* kOwn[] = {"CanvsMain.SelfInfoCanvs.CanvasScore", "CanvsMain.SelfInfoCanvs.CanvasGroup",
                                "CanvsMain.SelfInfoCanvs.CanvasWorld"};
constexpr const char* kMain = "CanvsMain";
constexpr const char* kLoadingLabel = "CanvsMain.LabelLoading";
constexpr const char* kPersonPager = "CanvsMain.PageCanvsScore";
constexpr const char* kWorldPager = "CanvsMain.PageCanvsWorld";
constexpr const char* kEditPage = "CanvsMain.PageCanvsWorld.CanvasPage.CanvasPageWorld.EditPage";
constexpr const char* kSearch = "CanvsMain.PageCanvsWorld.CanvasPage.CanvasPageWorld.ImgPageSearch";
constexpr const char* kMembersView = "CanvsMember";
constexpr const char* kMembersInfo = "CanvsMember.InfoCanvs";
constexpr const char* kMembersLoading = "CanvsMember.LabelLoading";
constexpr const char* kMembers = "CanvsMember.MemberListBox";
constexpr const char* kMembersPager = "CanvsMember.PageCanvs";
// The member pages ask for another guild's list; the layout's page label carries the kind.
constexpr int kMemberListKind = MSG_REQUEST_CONSORTIAMEMBER::kOtherGuild;

size_t IndexOf(Kind kind) {
    // Kinds are numbered from 1, in the order of kKinds. A value of 0 would wrap round to the
    // largest size_t, and the clamp turns it into the last index, 2.
    return std::clamp<size_t>(static_cast<size_t>(kind) - 1, 0, std::size(kKinds) - 1);
}

Player& Me() {
    return *GetMainPlayer();
}

// True when the touch that ended on a row was not a click for the list around it. A control
// outside any list never counts as dragged.
bool Dragged(const D_Control* control) {
    const D_ListBox* list = D_ListBox::Around(control);
    return list && !list->IsClicked();
}

// The entries of a page up to the first that ends it, and only those that arrived whole.
std::span<const TERRIROTY_RANK_INFO> PageEntries(const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    const auto entries = Received(msg, msg.entries);
    // Ranks 11, 12, 0, 13 give two entries: the first rank that is not positive ends the page,
    // whatever follows it.
    const auto end = std::ranges::find_if(entries, [](const TERRIROTY_RANK_INFO& entry) { return entry.rank <= 0; });
    return entries.first(static_cast<size_t>(end - entries.begin()));
}

// The own entry, when it arrived whole and is ranked.
const TERRIROTY_RANK_INFO* OwnEntry(const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    // The length must reach past the end of the own entry before it is read, since a shorter
    // message does not contain it.
    const bool whole = msg.head.length >= offsetof(MSG_RESP_TERRIROTY_RANKINFO, own) + sizeof(TERRIROTY_RANK_INFO);
    return whole && msg.own.rank > 0 ? &msg.own : nullptr;
}

// The whole text must be one positive int: "12" gives 12, while "12a", "0", an empty text and a
// number too large for int give nothing.
std::optional<int> TypedNumber(std::string_view typed) {
    int number = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error != std::errc{} || end != typed.data() + typed.size() || number <= 0) return std::nullopt;
    return number;
}

}  // namespace

FortifiedRankFrame* FortifiedRankFrame::m_pThis = nullptr;

FortifiedRankFrame* FortifiedRankFrame::Instance() {
    return GlobalFrame(m_pThis);
}

FortifiedRankFrame::FortifiedRankFrame()
    : FormBase("FortifiedRank.xml", {.centered = true, .mutex = false}), m_pShade(engine::makeRef<ShadeFrame>()) {
    // The frame brings its own shade in place of the form's. Both stay out of the frame manager's
    // list and have fixed depths, 3 for the shade and 4 for the frame, so the shade lies beneath.
    m_shade = false;
    SetIgnoreAppendToFrameMgr(true);
    SetZOrder(kFrameZ);
    m_pShade->SetZOrder(kShadeZ);
    m_pShade->SetIgnoreAppendToFrameMgr(true);
}

FortifiedRankFrame::~FortifiedRankFrame() = default;

// ---- Set-up

void FortifiedRankFrame::_initUI() {
    FormBase::_initUI();
    for (size_t at = 0; at < std::size(kTabs); ++at) {
        // The tag is the tab's kind; _tabClick and _changeKind read it back instead of comparing
        // names.
        ui().SetTag(kTabs[at], static_cast<int>(kKinds[at]));
        ui().OnClick(kTabs[at], this, &FortifiedRankFrame::_tabClick);
    }
    ui().OnClick("BackImg", this, &FortifiedRankFrame::_backClick);
    // The first two pagers share a handler that tells them apart by m_kind. The member pager has
    // its own, because its buttons carry the target page in their tags.
    for (const char* button : kPageButtons) {
        ui().In(kPersonPager).OnClick(button, this, &FortifiedRankFrame::_pageClick);
        ui().In(kWorldPager).OnClick(button, this, &FortifiedRankFrame::_pageClick);
        ui().In(kMembersPager).OnClick(button, this, &FortifiedRankFrame::_memberPageClick);
    }
    // Member pages count from 0, so the first-page button can have its tag for good. The other
    // three get theirs with each answer.
    ui().In(kMembersPager).SetTag("FristCanvs", 0);
    ui().In(kMembersPager).SetTag("PageLabel", kMemberListKind);
    ui().OnClick(kSearch, this, &FortifiedRankFrame::_pageSearchClick);
    if (auto* edit = ui().Find<D_EditBox>(kEditPage)) {
        edit->setInputMaxLength(kPageDigits);
        edit->SetNumberOnly(true);
    }
}

void FortifiedRankFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    for (size_t at = 0; at < std::size(kTabs); ++at) ui().In(kTabs[at]).SetTextId("Label", kTabTexts[at]);
    ui().SetTextId(kLoadingLabel, kLoading);
    ui().SetTextId(kMembersLoading, kLoading);
}

// Every opening forgets what the last one showed and starts on the players.
void FortifiedRankFrame::_initData() {
    m_pShade->Show();
    m_members.clear();
    m_guilds.clear();
    m_person = m_world = Paging{};
    // Emptying the lists also matters for _changeKind, which takes a filled list as current and
    // would not ask for it again.
    for (const char* list : kLists) ui().FillList(list, 0, [](Controls, int) {});
    ui().SetVisible(kLoadingLabel, true);
    ui().SetText(kEditPage, "");
    _showRankings();
    _changeKind(Kind::Person);
}

void FortifiedRankFrame::_doClose() {
    m_pShade->Close();
    FormBase::_doClose();
}

// Closing brings the war map back if its frame exists. _visitClick calls the base class's Close
// instead, just to avoid this.
void FortifiedRankFrame::Close(bool animate) {
    FormBase::Close(animate);
    if (FortifiedWarMapFrame::m_pThis) FortifiedWarMapFrame::m_pThis->ShowFrame(0);
}

bool FortifiedRankFrame::onBackMenuClick() {
    // With the member list open, back returns to the rankings and counts as handled; only a
    // further back reaches the form.
    if (const D_Control* members = ui().FindOptional(kMembersView); IsShow() && members && members->isVisible()) {
        _showRankings();
        return true;
    }
    return FormBase::onBackMenuClick();
}

void FortifiedRankFrame::_showRankings() {
    ui().SetVisible("BackImg", false);
    ui().SetVisible(kMembersView, false);
    ui().SetVisible(kMain, true);
}

void FortifiedRankFrame::_backClick() {
    PlayClick();
    _showRankings();
}

// ---- The kinds

void FortifiedRankFrame::_tabClick(D_Control* tab) {
    const auto kind = static_cast<Kind>(tab->getTag());
    // The chosen tab does nothing, so tapping it repeatedly sends no requests.
    if (kind == m_kind) return;
    PlayClick();
    _changeKind(kind);
}

// Marks the tab, shows the lists, own row and pager of the kind, and requests data only if there
// is none. It also leaves the member view, since the lists belong to the main one.
void FortifiedRankFrame::_changeKind(Kind kind) {
    for (const char* tab : kTabs) {
        const Controls face = ui().In(tab);
        const bool chosen = face.Root() && face.Root()->getTag() == static_cast<int>(kind);
        face.SetVisible("ImgSelected", chosen);
        face.SetVisible("Img", !chosen);
        face.SetStyle("Label", chosen ? LabelUtils::kSelectedTabStyle : LabelUtils::kPlainTabStyle);
        // The chosen tab's caption sits lower than the others'.
        if (face.Root())
            DropTabCaption(face, std::trunc(face.Root()->getContentSize().height),
                           chosen ? kChosenCaptionDrop : kPlainCaptionDrop);
    }
    m_kind = kind;
    _showRankings();
    for (size_t at = 0; at < std::size(kKinds); ++at) {
        ui().SetVisible(kOwn[at], kKinds[at] == kind);
        ui().SetVisible(kLists[at], kKinds[at] == kind);
    }
    ui().SetVisible(kPersonPager, kind == Kind::Person);
    ui().SetVisible(kWorldPager, kind == Kind::World);
    const auto* list = ui().Find<D_ListBox>(kLists[IndexOf(kind)]);
    // A list filled since the opening is shown again as it is, at the page it was left on.
    // Switching tabs back and forth therefore costs no request.
    if (list && list->Count() > 0) {
        ui().SetVisible(kLoadingLabel, false);
        return;
    }
    _request(kind, 1);
    // Hides the parts of the own row until an answer fills them, so that no values from an earlier
    // opening stand there.
    _fillEntry(ui().In(kOwn[IndexOf(kind)]), kind, nullptr);
}

void FortifiedRankFrame::_request(Kind kind, int page) {
    ui().SetVisible(kLoadingLabel, true);
    RequestFortifiedRankInfo(kind, page);
}

// ---- Pages

void FortifiedRankFrame::AppendItem(const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    const Kind kind = msg.kind;
    // The kind comes from the message, so other values are dropped here before IndexOf could clamp
    // them onto a wrong list.
    if (kind != Kind::Person && kind != Kind::Guild && kind != Kind::World) return;
    const int pages = Pager::PagesFor(std::max(0, msg.total), kTerritoryRankPage);
    // The message's page is unsigned: 4294967295 would turn negative as an int, and is held at
    // 2147483647 instead.
    const int page = static_cast<int>(std::min<uint32_t>(msg.page, INT32_MAX));
    // Guilds match neither branch, because that ranking has no pager and needs no page kept.
    if (kind == Kind::Person) {
        ui().In(kPersonPager).SetText("PageLabel", Format("%d / %d", page, pages));
        m_person = {page, pages};
    } else if (kind == Kind::World) {
        ui().SetText(kEditPage, Format("%d", page));
        m_world = {page, pages};
    }
    _fillList(kind, msg);
    _fillEntry(ui().In(kOwn[IndexOf(kind)]), kind, OwnEntry(msg));
}

void FortifiedRankFrame::_fillList(Kind kind, const MSG_RESP_TERRIROTY_RANKINFO& msg) {
    const auto entries = PageEntries(msg);
    ui().SetVisible(kLoadingLabel, false);
    ui().FillList(kLists[IndexOf(kind)], static_cast<int>(entries.size()), [&](Controls row, int index) {
        const TERRIROTY_RANK_INFO& entry = entries[static_cast<size_t>(index)];
        _fillEntry(row.In("CanvasItem"), kind, &entry);
        if (kind != Kind::World) return;
        // The row's tag is the guild id with which _worldRowClick finds the summary in m_guilds.
        row.SetTag("CanvasItem", entry.guildId);
        row.OnClick("CanvasItem", this, &FortifiedRankFrame::_worldRowClick);
    });
}

// Serves both list rows and the own row, which name their parts alike. Without an entry it hides
// those parts and leaves. Players show a name and kills where guilds show a banner with a name and
// power.
void FortifiedRankFrame::_fillEntry(const Controls& item, Kind kind, const TERRIROTY_RANK_INFO* entry) {
    const bool person = kind == Kind::Person;
    const char* const parts[] = {"LabelIndex", person ? "LabelName" : "CanvasConsortia",
                                 person ? "CanvasKill" : "CanvasPower", "CanvasScore"};
    for (const char* part : parts) item.SetVisible(part, entry != nullptr);
    if (!entry) return;
    item.SetText("LabelIndex", Format("%d", entry->rank));
    item.SetText("CanvasScore.LabelNum", Format("%d", Grouped{entry->score}));
    if (person) {
        item.SetText("LabelName", entry->name.str());
        item.SetTextId("CanvasKill.Label", kKills);
        item.SetText("CanvasKill.LabelNum", Format("%d", Grouped{entry->kills}));
        item.SetTextId("CanvasScore.Label", kPersonScore);
        return;
    }
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(entry->bannerId);
    // Hidden when the banner is unknown, since a reused row could otherwise keep another guild's
    // picture.
    item.SetVisible("CanvasConsortia.Img", banner != nullptr);
    if (banner) item.SetImage("CanvasConsortia.Img", banner->ImageIcon);
    item.SetText("CanvasConsortia.Label", entry->name.str());
    item.SetText("CanvasPower.Label", Format("%d", Grouped{entry->power}));
    item.SetTextId("CanvasScore.Label", kGuildScore);
}

void FortifiedRankFrame::_pageClick(D_Control* button) {
    PlayClick();
    // Guilds have no paging of their own, so this must come before _paging is asked.
    if (m_kind == Kind::Guild) return;
    const Paging& paging = _paging(m_kind);
    const auto step = PageStepOf(button);
    if (paging.page < 0 || !step) return;
    // Previous and next stop at the ends: on page 5 of 5, next stays at 5 and that page is simply
    // requested again. The stored page changes only when the answer arrives.
    int page = paging.page;
    switch (*step) {
        case PageStep::First: page = 1; break;
        case PageStep::Previous: page = page > 1 ? page - 1 : page; break;
        case PageStep::Next: page = page < paging.pages ? page + 1 : page; break;
        case PageStep::Last: page = paging.pages; break;
    }
    _request(m_kind, page);
}

void FortifiedRankFrame::_pageSearchClick() {
    PlayClick();
    const std::optional<int> typed = TypedNumber(ui().GetText(kEditPage));
    if (!typed) return;
    // A number past the end goes to the last known page: 99 typed with 12 pages requests 12.
    _request(m_kind, std::min(*typed, m_world.pages));
}

// ---- A guild's members

void FortifiedRankFrame::AppendItemConsortia(const MSG_RESP_RANKCONSORTIA& msg) {
    // Summaries are added up by guild id, a newer one replacing the older, and stay until the next
    // opening. Rows of an earlier world page thus still find theirs.
    for (const MSG_RESP_RANKCONSORTIA_TEMP& guild : Received(msg, msg.entries, msg.count))
        m_guilds[guild.guildId] = guild;
}

void FortifiedRankFrame::_worldRowClick(D_Control* row) {
    if (m_kind != Kind::World || Dragged(row)) return;
    PlayClick();
    const int guildId = row->getTag();
    ui().SetVisible("BackImg", true);
    ui().SetVisible(kMembersView, true);
    ui().SetVisible(kMain, false);
    const auto found = m_guilds.find(guildId);
    if (found == m_guilds.end()) return;
    const MSG_RESP_RANKCONSORTIA_TEMP& guild = found->second;
    // The old guild's rows go before the new request, and the map of their controls with them, so
    // that no control leads to a member of the previous guild.
    ui().FillList(kMembers, 0, [](Controls, int) {});
    m_members.clear();
    ui().SetVisible(kMembersLoading, true);
    const Controls info = ui().In(kMembersInfo);
    const T_CorpsBannerInfo* banner = StaticDB::Instance()->GetCorpsBannerInfo(guild.bannerId);
    info.SetVisible("MarkImg", banner != nullptr);
    if (banner) info.SetImage("MarkImg", banner->ImageIcon);
    info.SetText("NameLabel", guild.name.str());
    // The rank in this message counts from 0, unlike that of the ranking entries, which is shown
    // as it comes.
    info.SetText("RankCanvas.LabelNum", Format("%d", guild.rank + 1));
    info.SetText("WealthCanvas.LabelNum", Format("%d", Grouped{guild.wealth}));
    info.SetText("MemberCanvas.LabelNum", Format("%d/%d", guild.members, guild.maxMembers));
    // Names the guild whose members are awaited. AppendItemConsortia_Member compares each answer
    // with it, so it has to be set before the request goes out.
    ui().SetTag(kMembers, guildId);
    // The pager stays hidden until an answer has set its tags, since its buttons would otherwise
    // lead to the previous guild's pages.
    ui().SetVisible(kMembersPager, false);
    RequestConsortiaMember(guildId, 0, MSG_REQUEST_CONSORTIAMEMBER::kOtherGuild);
}

void FortifiedRankFrame::AppendItemConsortia_Member(const MSG_RESP_CONSORTIAMEMBER& msg) {
    const D_Control* list = ui().FindOptional(kMembers);
    // Drops a late answer for a guild that was opened before this one.
    if (!list || msg.guildId != list->getTag()) return;
    ui().SetVisible(kMembersLoading, false);
    const Controls pager = ui().In(kMembersPager);
    ui().SetTag(kMembersPager, msg.guildId);
    ui().SetVisible(kMembersPager, true);
    const int pages = Pager::PagesFor(static_cast<int>(std::min<uint32_t>(msg.total, INT32_MAX)), kMemberPage);
    // Pages count from 0 in the message and from 1 on the label. For page 1 of 3 pages the label
    // reads 2/3, and the previous, next and last buttons get 0, 2 and 2.
    pager.SetText("PageLabel", Format("%d/%d", msg.page + 1, pages));
    pager.SetTag("PreCanvs", msg.page - 1);
    pager.SetTag("NextCanvs", msg.page + 1);
    pager.SetTag("LastCanvs", pages - 1);
    // The keys are controls of the rows about to be filled anew, so the old pairs must go first.
    m_members.clear();
    const int64_t own = Me().GetUserId();
    const auto entries = Received(msg, msg.entries, msg.count);
    // One blank row follows the last member, so 10 members make 11 rows. An empty answer gets no
    // rows at all.
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    ui().FillList(kMembers, rows, [&](Controls row, int index) {
        const bool blank = index >= std::ssize(entries);
        row.SetVisible("ItemCanvs", !blank);
        if (blank) return;
        const ConsortiaMemberEntry& member = entries[static_cast<size_t>(index)];
        const Controls item = row.In("ItemCanvs");
        // The row's canvas and, further down, its visit button both lead to the same user id.
        m_members[row.Find("ItemCanvs")] = member.userId;
        if (auto* name = item.FindOptional<D_Label>("Name");
            name && g_Lang == kLangEnglish && name->GetBmpFont().empty())
            name->SetBmpFont("font_1.fnt");
        item.SetText("Name", member.name.str());
        item.SetText("BattlePowerCanvas.LabelNum", Format("%d", Grouped{member.power}));
        const int wealth = WealthOf(member);
        item.SetText("WealthCanvas.LabelNum", Format("%d", Grouped{wealth}));
        // The title follows from the member's wealth, except that the leader has a fixed one.
        // Without a matching record the label is emptied, which clears what a reused row showed.
        const T_ConsortiaJob* job = StaticDB::Instance()->GetConsortiaJob(wealth);
        item.SetText("JobLabel", member.job == CONSORTIA_LEADER ? GetTextInfo(kLeader)
                                 : job                          ? GetTextInfo(job->NameID)
                                                                : std::string());
        const bool mine = member.userId == own;
        item.SetVisible("ViewCanvs", !mine);
        // The player's own row ends here, so its button is hidden and never enters m_members.
        if (mine) return;
        item.SetTextId("ViewCanvs.TxtLabel", kVisit);
        if (D_Control* visit = item.OnClick("ViewCanvs", this, &FortifiedRankFrame::_visitClick)) {
            visit->SetEvtPriority(TouchPriority::kList);
            m_members[visit] = member.userId;
        }
    });
}

void FortifiedRankFrame::_memberPageClick(D_Control* button) {
    PlayClick();
    const D_Control* bar = ui().FindOptional(kMembersPager);
    const D_Control* label = ui().In(kMembersPager).FindOptional("PageLabel");
    if (!bar) return;
    const auto kind = static_cast<MSG_REQUEST_CONSORTIAMEMBER::ListKind>(label ? label->getTag() : kMemberListKind);
    // The three tags make up the request: the guild from the pager, the page from the button and
    // the kind of list from the label. On the first page the previous button carries -1, which is
    // raised to 0.
    RequestConsortiaMember(bar->getTag(), std::max(0, button->getTag()), kind);
}

void FortifiedRankFrame::_visitClick(D_Control* button) {
    if (Dragged(button)) return;
    const auto found = m_members.find(button);
    // A button without an entry, such as one whose pairs were cleared for a new guild, does
    // nothing.
    if (found == m_members.end()) return;
    PlayClick();
    // The id is copied out before the frames close, so that the visit does not depend on the map
    // entry still being there.
    const int64_t user = found->second;
    // The visit leaves the war: its map and the events that led to it go too, rather than coming back over the
    // visited city.
    FormBase::Close();
    if (IsShown(FortifiedWarMapFrame::m_pThis)) FortifiedWarMapFrame::m_pThis->onBackMenuClick();
    if (IsShown(ConsortiaActivityFrame::m_pThis)) ConsortiaActivityFrame::m_pThis->Close(false);
    Me().VisitPlayer(user, E_ChoosePlayerEntrance::Rank);
    GetChoosePlayer()->SetGuildIdentity("", 0);
}
