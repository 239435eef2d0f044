// The guild screen's pages of the own guild: its information and members, the member menus, the join requests, the
// leader vote, the donations with the guild's aid, and the research.
#include <algorithm>
#include <charconv>
#include <ranges>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/TextUtil.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/ChoosePlayer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/NetCenter/Guild.h"
#include "UI/City/BuyBuffFrame.h"
#include "UI/Flow/ExitFrame.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Social/InviteFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/PageBar.h"
#include "UIKit/Pager.h"
#include "UIKit/Prices.h"

using namespace engine::actions;

namespace {

constexpr TextId kEdit{36021};
constexpr TextId kLeave{36020};
constexpr TextId kDisband{36172};
constexpr TextId kInvite{36022};
constexpr TextId kVote{36107};
constexpr TextId kNoRequests{173450};  // the join requests page with none waiting
constexpr TextId kVoteTip{36125};
constexpr TextId kVisit{1206};
constexpr TextId kAddFriend{34108};
constexpr TextId kExpel{36048};
constexpr TextId kHandOver{36049};
constexpr TextId kRemoveDeputy{36178};
constexpr TextId kDeputy{36173};
constexpr TextId kLeader{36099};
constexpr TextId kAccept{36175};
constexpr TextId kRefuse{36179};
constexpr TextId kAway{36140};
constexpr TextId kNoLeavingInVote{36138};
constexpr TextId kOthersRemain{36169};
constexpr TextId kTooPoorToInvite{36132};
constexpr TextId kVoted{36112};
constexpr TextId kNoVote{36113};
constexpr TextId kDonate{36103};
constexpr TextId kYourClips{36136};
constexpr TextId kAid{36228};
constexpr TextId kOwnWealth{36154};
constexpr TextId kPerPurchase{170600};
constexpr TextId kBadDonation{36150};
constexpr TextId kUpgrade{52};
constexpr TextId kTopLevel{36005};
constexpr TextId kOpensAt{36153};
constexpr TextId kBought{36108};
constexpr TextId kBuy{134001};
constexpr TextId kMembers{36133};
constexpr TextId kLootBonus{36116};
constexpr TextId kLessDamage{36117};
constexpr TextId kPaidByGuild{60021};
constexpr TextId kLeadersOnly{36120};
constexpr TextId kLevelTooLow{36121};
constexpr TextId kOtherOnSale{36122};
constexpr TextId kFundsTooLow{36123};

// Sits in the same control tags as buff ids. BuffOf refuses everything below 1, so -1 cannot be
// taken for a research.
constexpr int kGuildRow = -1;  // the research list's row of the guild level
constexpr float kPop = 1.06f;
constexpr float kPopSeconds = 0.1f;
constexpr float kMenuLift = 10;
// Share of the width difference between menu and row by which _memberItemClick shifts the menu in
// the right-to-left layout.
constexpr float kRightToLeftShift = 0.72f;
constexpr int kGuildBuildingSubType = 13;
constexpr int kAidButtonMinimum = 1;
constexpr int kLastPage = 1 << 20;  // past any list; keeps the sums of a page from overflowing
constexpr engine::Color3 kTypeColour(142, 219, 255);
constexpr engine::Color3 kTypeColourRtl(103, 73, 37);

// Dereferences the pointer without a check, so the helpers and handlers built on it need a main
// player to exist.
Player& Me() {
    return *GetMainPlayer();
}

// The leader and the deputies are named by their job. Everybody else gets the title that the job
// table gives for their wealth, or an empty string when no record matches.
std::string JobTitle(int job, int wealth) {
    if (job == CONSORTIA_LEADER) return GetTextInfo(kLeader);
    if (job == CONSORTIA_DEPUTY) return GetTextInfo(kDeputy);
    const T_ConsortiaJob* title = StaticDB::Instance()->GetConsortiaJob(wealth);
    return title ? GetTextInfo(title->NameID) : std::string();
}

// Takes raw tags and ids: 0, negative numbers and kGuildRow give null without a table lookup, so
// callers need just one null check.
const T_BuffInfo* BuffOf(int id) {
    return id > 0 ? StaticDB::Instance()->GetBuffInfo(id) : nullptr;
}

// Null stands for "no such level". The callers rely on that when they ask for GuildLevel() + 1 to
// find out whether the guild is at the top.
const T_ConsortiaLevelInfo* LevelRecord(int level) {
    return level > 0 ? StaticDB::Instance()->GetConsortiaLvlInfo(static_cast<uint8_t>(level)) : nullptr;
}

// The guild's level as the tables count it, from 1.
int GuildLevel() {
    // The stored level counts from 0, so a stored 2 reads the record of level 3. Compare FrontID
    // with this value, not with the stored one.
    return Me().GetConsortia().level + 1;
}

int Funds() {
    return Me().GetConsortia().funds;
}

// English names take the bitmap font where the label has none of its own.
void UseBitmapFontInEnglish(const Controls& row, std::string_view path) {
    if (g_Lang != kLangEnglish) return;
    if (auto* label = row.FindOptional<D_Label>(path); label && label->GetBmpFont().empty())
        label->SetBmpFont("font_1.fnt");
}

}  // namespace

// Writes the fixed captions by text id. Captions that depend on the state, such as those of the
// research rows, are set where the rows are filled.
void MyConsortiaFrame::_setGuildTexts() {
    const Controls own = ui().In("CanvsMyself.InfoCanvs");
    own.SetTextId("EditCanvs.TxtLabel", kEdit);
    own.SetTextId("LoginOutCanvs.TxtLabel", kLeave);
    own.SetTextId("DismissCanvs.TxtLabel", kDisband);
    own.SetTextId("InvitationCanvs.TxtLabel", kInvite);
    own.SetTextId("VoteCanvs.TxtLabel", kVote);
    ui().SetTextId("CanvasVote.InfoCanvs.TipLabel", kVoteTip);
    // Both member menus offer the visit and the friend request. The buttons that change a member's
    // standing exist in CanvasMenu_1 alone, so they are captioned separately below.
    for (const char* menu : {"CanvasMenu_1", "CanvasMenu_2"}) {
        ui().In(menu).SetTextId("CanvasVisit.Label", kVisit);
        ui().In(menu).SetTextId("CanvasAddFriend.Label", kAddFriend);
    }
    const Controls full = ui().In("CanvasMenu_1");
    full.SetTextId("CanvasRemove.Label", kExpel);
    full.SetTextId("CanvasGiven.Label", kHandOver);
    full.SetTextId("CanvasRemoval.Label", kRemoveDeputy);
    full.SetTextId("CanvasAccredit.Label", kDeputy);
    const Controls present = ui().In("CanvsPresent.InfoCanvs");
    present.SetTextId("BtnCanvs_1.Label", kDonate);
    present.SetTextId("HeroClipLabel", kYourClips);
    present.SetTextId("ClaimTitleLabel", kAid);
    present.SetTextId("WealthTitleLabel", kOwnWealth);
    ui().SetTextId("CanvasBuffInfo.UpgradeBtnTip", kPaidByGuild);
}

// ---- The own guild

void MyConsortiaFrame::_initMySelfInfo() {
    if (!_inGuild()) return;
    const MSG_RESP_CONSORTIAMYSELF& guild = Me().GetConsortia();
    _showBanner("CanvsMyself.InfoCanvs.MarkImg", guild.bannerId, m_ownBanner);
    const Controls info = ui().In("CanvsMyself.InfoCanvs");
    info.SetText("NameLabel", guild.name.str());
    // Ranks are stored from 0 and shown from 1, so a stored 4 reads 5. The lookup is guarded by
    // contains because operator[] would insert an empty guild; a guild that is not in the map
    // shows 1.
    info.SetNumber("RankCanvas.LabelNum", m_guilds.contains(guild.guildId) ? m_guilds[guild.guildId].rank + 1 : 1);
    info.SetCount("WealthCanvas.LabelNum", guild.funds);
    info.SetText("MemberCanvas.LabelNum", Format("%d/%d", guild.members, guild.maxMembers));
    info.SetText("ProclaimLabel", guild.proclamation.str());
    info.SetVisible("InvitationCanvs", IsHalvexVersion() && _manages());
    info.SetVisible("EditCanvs", _manages());
    // Exactly one of the two ways out is shown: the leader can disband the guild, everybody else
    // can leave it.
    info.SetVisible("LoginOutCanvs", !_leads());
    info.SetVisible("DismissCanvs", _leads());
    // Must come after the line that shows the edit button by role, because a running vote takes
    // the button away even from those who manage the guild.
    if (guild.vote) info.SetVisible("EditCanvs", false);
    info.SetVisible("VoteCanvs", guild.vote != 0);
}

// Editing has no page of its own: it hides the own page and reuses the controls of the creation
// page.
void MyConsortiaFrame::_editClick() {
    ui().SetVisible("CanvsMyself", false);
    ui().SetVisible("CanvsCreate.CanvsChoose", true);
    _showCreateCanvs();
    ui().SetVisible("BackImg", true);
    ui().SetVisible("SearchImg", false);
}

// Leaving goes through the expel dialog with the player's own id as its subject. While a leader
// vote runs, the dialog is not opened at all.
void MyConsortiaFrame::_leaveClick() {
    if (Me().GetConsortia().vote) return Toast(kNoLeavingInVote);
    ExitFrame::Instance()->Show(E_ExitFrameType::ExpelMember, {Me().GetUserId()}, this);
}

void MyConsortiaFrame::_dismissClick() {
    // The guild can be disbanded with a single member left. With 1 the dialog opens, with 2 or
    // more the toast says that others remain.
    if (Me().GetConsortia().members >= 2) return Toast(kOthersRemain);
    ExitFrame::Instance()->Show(E_ExitFrameType::ExpelMember2, {Me().GetUserId()}, this);
}

// Guild invitations belong to another edition; here the button stays hidden.
void MyConsortiaFrame::_inviteClick() {
    if (!IsHalvexVersion()) return;
    // The guild's funds are compared here, not the player's own money; having exactly InviteMoney
    // is enough.
    if (Funds() < StaticDB::Instance()->GetConsortiaSettings().InviteMoney) return Toast(kTooPoorToInvite);
    InviteFrame::Instance()->Show(this);
}

void MyConsortiaFrame::_voteCanvsClick() {
    _changeShowCanvas("CanvasVote");
    // While the list is empty no time has been drawn yet, so the label stays hidden until
    // AppendItems_Vote shows it with the seconds of the answer.
    const auto* list = ui().Find<D_ListBox>("CanvasVote.MemberListBox");
    if (list && list->Count() == 0) ui().SetVisible("CanvasVote.InfoCanvs.TimeLabel", false);
    // Asks for the first page, since pages count from 0.
    RequestConsortiaVoteInfo(0);
}

// Looks up the user that a row, a button or an opened menu stands for. 0 means that none is
// stored, and the handlers take it as "do nothing".
int64_t MyConsortiaFrame::_userOf(const D_Control* control) const {
    const auto found = m_rows.find(control);
    return found == m_rows.end() ? 0 : found->second;
}

// ---- Member lists: the own members, the donations and another guild's members

void MyConsortiaFrame::AppendItems_Member(const MSG_RESP_CONSORTIAMEMBER& msg) {
    const bool own = _inGuild() && msg.guildId == Me().GetConsortia().guildId;
    const bool donations = own && msg.listKind == MSG_REQUEST_CONSORTIAMEMBER::kDonations;
    const char* page = donations ? "CanvsPresent" : own ? "CanvsMyself" : "CanvsMember";
    const Controls shown = ui().In(page);
    shown.SetVisible("LabelLoading", false);
    // The pager remembers the guild and the kind of list it shows. _menuBtnClick reads the guild
    // id back from here to find whose member is being visited.
    shown.SetTag("PageCanvs", msg.guildId);
    shown.SetTag("PageCanvs.PageLabel", msg.listKind);
    _drawPager(shown.In("PageCanvs"), msg.page, static_cast<int>(msg.total));
    shown.SetVisible("PageCanvs", true);
    const auto entries = Received(msg, msg.entries, msg.count);
    // A list that is not empty gets one more row than it has members, and that last row is blank.
    // Ten members make 11 rows, where index 10 hides its ItemCanvs; no members make no rows.
    const int rows = static_cast<int>(entries.size()) + (entries.empty() ? 0 : 1);
    shown.FillList("MemberListBox", rows, [&](Controls row, int index) {
        if (index >= static_cast<int>(entries.size())) return row.SetVisible("ItemCanvs", false);
        const ConsortiaMemberEntry& member = entries[index];
        // The player's own row tells his current job. It is stored before the own page and the
        // join requests tab are redrawn at the end of this method.
        if (own && member.userId == Me().GetUserId()) m_ownJob = member.job;
        const Controls item = row.In("ItemCanvs").Optional();
        row.SetVisible("ItemCanvs", true);
        // Keyed by the inner ItemCanvs because that control is what the click handler receives.
        m_rows[row.Find("ItemCanvs")] = member.userId;
        item.OnClick("", this, &MyConsortiaFrame::_memberItemClick);
        item.SetText("NameLabel", member.name.str());
        UseBitmapFontInEnglish(item, "NameLabel");
        if (donations) {
            item.SetCount("HeroClipCanvs.LabelNum", member.clipsDonated);
            // Places run on across the pages: the first row of page 0 is 1 and the first row of
            // page 1 is kGuildPageSize + 1. A negative page from the answer counts as 0.
            item.SetText("TopLabel", Format("%d.", std::clamp(msg.page, 0, kLastPage) * kGuildPageSize + index + 1));
        } else {
            // Absence is shown for members of the own guild alone. In another guild's list the
            // label is hidden whatever the entry says.
            const bool away = member.offline == kMemberOffline;
            item.SetVisible("LogoutLabel", own && away);
            if (own && away)
                item.SetText("LogoutLabel", Format(GetTextInfo(kAway), std::max<int>(1, member.daysOffline)));
            item.SetText("BattlePowerCanvas.LabelNum", FormatCount(member.power));
        }
        item.SetCount("WealthCanvas.LabelNum", WealthOf(member));
        item.SetCount("ContributeCanvas.LabelNum", member.contribution);
        // The job goes into the tag as well as the text, since _memberItemClick decides from the
        // tag which menu the member gets.
        item.SetTag("JobLabel", member.job);
        item.SetText("JobLabel", JobTitle(member.job, WealthOf(member)));
    });
    // The own page's head is redrawn on its own tab alone, while the join requests tab follows the
    // role after every answer about the own guild.
    if (own && m_tab == CONSORTIA_TAB_MINE) _initMySelfInfo();
    if (own) ui().SetVisible("CanvasTab_4", _manages());
}

// Opens the menu for a tapped row of a member list or of the join requests. It stores the row's
// user on the menu itself, which is how _menuBtnClick later knows whom a button is about.
void MyConsortiaFrame::_memberItemClick(D_Control* row) {
    // Runs before the checks, so tapping one's own row still closes an open menu though it opens
    // none.
    _hideMenus();
    const int64_t user = _userOf(row);
    if (user == Me().GetUserId()) return;
    // Ignores a touch that the surrounding list does not count as a click. A control outside any
    // list passes.
    if (auto* list = D_ListBox::Around(row); list && !list->IsClicked()) return;
    const Controls item(row);
    const D_Control* job = item.FindOptional("JobLabel");
    // A row without a job label, or one whose label has no job tag set by a member list, needs a
    // default; a missing label counts as a plain member.
    const int memberJob = job ? job->getTag() : CONSORTIA_MEMBER;
    const bool onOwnLists = m_tab == CONSORTIA_TAB_MINE || m_tab == CONSORTIA_TAB_PRESENT;
    // The full menu needs rights over this very member. Somebody who manages the guild but does
    // not lead it gets it for a plain member, gets the short one for a deputy, and nobody gets it
    // for the leader.
    const bool full =
        onOwnLists && memberJob != CONSORTIA_LEADER && (memberJob == CONSORTIA_DEPUTY ? _leads() : _manages());
    const char* path = full ? "CanvasMenu_1" : "CanvasMenu_2";
    D_Control* menu = ui().Find(path);
    if (!menu) return;
    m_rows[menu] = user;
    const Controls buttons(menu);
    buttons.SetText("NameLabel", item.GetText("NameLabel"));
    if (full) {
        // The leader sees one of these two buttons: taking the post away from a deputy, or giving
        // it to somebody who has none.
        buttons.SetVisible("CanvasRemoval", _leads() && memberJob == CONSORTIA_DEPUTY);
        buttons.SetVisible("CanvasAccredit", _leads() && memberJob != CONSORTIA_DEPUTY);
        // Handing the guild over stays visible to those who do not lead, but grey and disabled,
        // whereas the two deputy buttons above disappear.
        buttons.SetEnabled("CanvasGiven", _leads());
        buttons.SetGray("CanvasGiven.ImgBkg", !_leads());
    }
    // Beside the row, towards the middle of the screen.
    const engine::Size rowSize = row->getContentSize();
    const engine::Size menuSize = menu->getContentSize();
    // Row and menu have different parents, so the place is worked out in world coordinates and
    // turned into the menu parent's space afterwards.
    const engine::Point corner = row->getParent()->convertToWorldSpace(row->getPosition());
    // With a row 600 wide at x 100 and a menu 200 wide, the usual layout gives 100 + 600 - 200 =
    // 500, and right to left gives 100 + 400 * 0.72 = 388. Vertically, half the height difference
    // is taken off: a menu of 300 beside a row of 100 starts 100 lower.
    engine::Point at{
        IsArial() ? corner.x - (menuSize.width - rowSize.width) * kRightToLeftShift
                  : corner.x + rowSize.width - menuSize.width,
        corner.y - static_cast<float>(static_cast<int>(menuSize.height) - static_cast<int>(rowSize.height)) * 0.5f};
    at = menu->getParent()->convertToNodeSpace(at);
    if (full) at.y += kMenuLift * D_UI::Instance()->GetScale();
    menu->setPosition(at);
    menu->setVisible(true);
    // Starts the pop from the normal size: it grows to 1.06 within 0.1 seconds and shrinks back in
    // the same time.
    menu->setScale(1.0f);
    menu->runAction(sequence({scaleTo(kPopSeconds, kPop), scaleTo(kPopSeconds, 1.0f)}));
}

// Handles the buttons of both member menus; the button's tag picks the action.
void MyConsortiaFrame::_menuBtnClick(D_Control* button) {
    int64_t user = 0;
    // Climbs from the button until a parent has a user stored, which is the menu that
    // _memberItemClick registered. The user is read before the menus are hidden.
    for (engine::Node* node = button->getParent(); node && !user; node = node->getParent())
        user = _userOf(dynamic_cast<D_Control*>(node));
    _hideMenus();
    if (user == 0) return;
    PlayClick();
    switch (button->getTag()) {
        case 1: {
            // A visited player's city needs the name and banner of his guild. On the own tabs that
            // is the player's guild; elsewhere it is the guild whose id AppendItems_Member tagged
            // on the pager, provided it is still in m_guilds.
            if (m_tab == CONSORTIA_TAB_MINE || m_tab == CONSORTIA_TAB_PRESENT) {
                GetChoosePlayer()->SetGuildIdentity(Me().GetConsortia().name.str(), Me().GetConsortia().bannerId);
            } else {
                const D_Control* bar = ui().Find("CanvsMember.PageCanvs");
                const auto stored = bar ? m_guilds.find(bar->getTag()) : m_guilds.end();
                if (stored != m_guilds.end())
                    GetChoosePlayer()->SetGuildIdentity(stored->second.name.str(), stored->second.bannerId);
            }
            Me().VisitPlayer(user, E_ChoosePlayerEntrance::Guild);
            return Close();
        }
        case 2: Me().Addfriend(0, user); return;
        // Expelling a member and handing over the guild ask through ExitFrame first. The two job
        // changes below are requested at once.
        case 3: return ExitFrame::Instance()->Show(E_ExitFrameType::ExpelMember3, {user}, this);
        case 4: return ExitFrame::Instance()->Show(E_ExitFrameType::HandOverGuild, {user}, this);
        case 5: return RequestConsortiaSetJob(user, CONSORTIA_MEMBER);
        case 6: return RequestConsortiaSetJob(user, CONSORTIA_DEPUTY);
        default: return;
    }
}

// ---- Join requests

void MyConsortiaFrame::Server_RespConsortiaAuthUser(const MSG_RESP_CONSORTIAAUTHUSER& msg) {
    ui().SetVisible("CanvasTab_4.NumCanvas", false);
    _drawPager(ui().In("CanvsReview.PageCanvs"), msg.page, static_cast<int>(msg.count));
    ui().SetVisible("CanvsReview.PageCanvs", true);
    const auto entries = Received(msg, msg.entries, msg.onPage);
    // Depends on the entries of this page, not on the total count.
    ui().SetVisible("CanvsReview.LabelEmpty", entries.empty());
    if (entries.empty()) ui().SetTextId("CanvsReview.LabelEmpty", kNoRequests);
    ui().FillList("CanvsReview.ReviewListBox", entries, [&](Controls row, const ConsortiaAuthEntry& applicant) {
        D_Control* item = row.Find("ItemCanvs");
        m_rows[item] = applicant.userId;
        const Controls cells(item);
        cells.OnClick("", this, &MyConsortiaFrame::_memberItemClick);
        cells.SetText("NameLabel", applicant.name.str());
        UseBitmapFontInEnglish(cells, "NameLabel");
        cells.SetText("BattlePowerCanvas.LabelNum", FormatCount(applicant.power));
        // The buttons are registered besides the row because _agreeClick and _refuseClick look up
        // the tapped button itself and do not climb to its row.
        m_rows[OverShade(cells.OnClick("AgreeCanvs", this, &MyConsortiaFrame::_agreeClick))] = applicant.userId;
        m_rows[OverShade(cells.OnClick("RefuseCanvs", this, &MyConsortiaFrame::_refuseClick))] = applicant.userId;
        cells.SetTextId("AgreeCanvs.TxtLabel", kAccept);
        cells.SetTextId("RefuseCanvs.TxtLabel", kRefuse);
    });
    ui().SetNumber("CanvasTab_4.NumCanvas.NumLabel", msg.count);
    // Hidden at the start of the method and shown again here when requests remain, so that a count
    // of 0 leaves no badge.
    ui().SetVisible("CanvasTab_4.NumCanvas", msg.count > 0);
}

// Shares its pattern with _refuseClick: the same request carries 1 to accept and 0 to refuse, and
// a button without a stored applicant sends nothing.
void MyConsortiaFrame::_agreeClick(D_Control* button) {
    if (auto* list = D_ListBox::Around(button); list && !list->IsClicked()) return;
    if (const int64_t user = _userOf(button)) RequestDealConsortiaAuthUser(user, 1);
}

void MyConsortiaFrame::_refuseClick(D_Control* button) {
    if (auto* list = D_ListBox::Around(button); list && !list->IsClicked()) return;
    if (const int64_t user = _userOf(button)) RequestDealConsortiaAuthUser(user, 0);
}

// ---- The leader vote

void MyConsortiaFrame::AppendItems_Vote(const MSG_RESP_CONSORTIAVOTEINFO& msg) {
    // A negative rest counts as 0, the value at which _countVoteDown stands still.
    m_voteSeconds = static_cast<float>(std::max(0, msg.secondsLeft));
    m_voted = msg.voted == 1;
    const Controls page = ui().In("CanvasVote");
    page.SetVisible("LabelLoading", false);
    page.SetVisible("PageCanvs", true);
    page.SetVisible("InfoCanvs.TimeLabel", true);
    page.SetText("InfoCanvs.TimeLabel", FormateTime(static_cast<int64_t>(m_voteSeconds)));
    const int pages = Pager::PagesFor(static_cast<int>(msg.total), kGuildPageSize);
    WritePageTags(page.In("PageCanvs"), std::clamp(msg.page, 0, kLastPage), pages, true);
    const auto entries = Received(msg, msg.entries, msg.count);
    page.FillList("MemberListBox", entries, [&](Controls row, const ConsortiaVoteEntry& candidate) {
        const Controls item = row.In("ItemCanvs");
        item.SetText("NameLabel", candidate.name.str());
        UseBitmapFontInEnglish(item, "NameLabel");
        // The title tells the leader from everybody else. A deputy among the candidates is passed
        // as a plain member and so gets the title of his wealth.
        const bool leads = candidate.userId == Me().GetConsortia().leaderId;
        item.SetText("JobLabel", JobTitle(leads ? CONSORTIA_LEADER : CONSORTIA_MEMBER, candidate.wealth));
        item.SetCount("VoteCountLabel", candidate.votes);
        item.SetCount("WealthCanvas.LabelNum", candidate.wealth);
        item.SetVisible("VoteCanvs", !m_voted);
        item.SetTextId("VoteCanvs.TxtLabel", kVote);
        // Buttons are connected for a player who may still vote; after his vote they are hidden by
        // the line above.
        if (!m_voted)
            m_rows[OverShade(item.OnClick("VoteCanvs", this, &MyConsortiaFrame::_voteClick))] = candidate.userId;
    });
}

// Refuses with the matching toast when the player has voted or when the guild has no vote running,
// and requests the vote for the button's candidate otherwise.
void MyConsortiaFrame::_voteClick(D_Control* button) {
    PlayClick();
    if (m_voted) return Toast(kVoted);
    if (!Me().GetConsortia().vote) return Toast(kNoVote);
    if (const int64_t user = _userOf(button)) RequestConsortiaVote(user);
}

void MyConsortiaFrame::Server_RespConsortiaVote(const MSG_RESP_CONSORTIAVOTE& msg) {
    auto* list = ui().Find<D_ListBox>("CanvasVote.MemberListBox");
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls item = Controls(static_cast<D_Control*>(list->Data(index))).In("ItemCanvs");
        // Rows are told apart by the user stored for their vote button. Those of other candidates
        // are passed over.
        if (_userOf(item.FindOptional("VoteCanvs")) != msg.userId) continue;
        const std::string shown = item.GetText("VoteCountLabel");
        int votes = 0;
        std::from_chars(shown.data(), shown.data() + shown.size(), votes);
        item.SetCount("VoteCountLabel", votes + 1);
    }
}

void MyConsortiaFrame::_countVoteDown(float dt) {
    // The clamp below ends at exactly 0, which makes this comparison reliable. With 0.3 seconds
    // left and a step of 0.5 the label is written once more with 0, and later calls return here.
    if (m_voteSeconds == 0) return;
    m_voteSeconds = std::max(0.0f, m_voteSeconds - dt);
    ui().SetText("CanvasVote.InfoCanvs.TimeLabel", FormateTime(static_cast<int64_t>(m_voteSeconds)));
}

void MyConsortiaFrame::SetProclaim(const MSG_RESP_CONSORTIAPROCLAIM&) {}

// ---- Donations and aid

void MyConsortiaFrame::UpdateHeroClip() {
    if (IsShow() && m_tab == CONSORTIA_TAB_PRESENT) _drawPresentInfo();
}

void MyConsortiaFrame::_drawPresentInfo() {
    const Controls info = ui().In("CanvsPresent.InfoCanvs");
    info.SetCount("HeroClipCanvs.LabelNum", Me().GetHeroClip());
    // This is the player's own guild wealth, not the guild's funds that the own page shows.
    info.SetCount("WealthCanvas.WealthLabel", Me().GetGuildMoney());
    _updateAidBtnStatus();
}

// The button itself shows the aid that can be claimed. It works from 1 upwards and is grey and
// disabled at 0; this also undoes the lock that _claimClick sets.
void MyConsortiaFrame::_updateAidBtnStatus() {
    const int aid = static_cast<int>(Me().GetConsortiaStorgeMoney());
    const Controls info = ui().In("CanvsPresent.InfoCanvs");
    info.SetEnabled("ClainBtnCanvs", aid >= kAidButtonMinimum);
    info.SetGray("ClainBtnCanvs.ImgBkg", aid < kAidButtonMinimum);
    info.SetCount("ClainBtnCanvs.Label", aid);
}

void MyConsortiaFrame::_donateClick() {
    const Controls info = ui().In("CanvsPresent.InfoCanvs");
    auto* edit = info.Find<D_EditBox>("HeroClipEdit");
    const std::string typed = edit ? edit->GetText() : std::string();
    // The field is emptied as soon as it has been read, so a refused amount has to be typed again.
    if (edit) edit->SetText("");
    int amount = 0;
    // The whole text must be a number from 1 to the clips held. An empty field, "+5" and a number
    // too large for int give an error, while "12a" parses as 12 but stops before the end and is
    // refused as well.
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), amount);
    if (error != std::errc() || end != typed.data() + typed.size() || amount < 1 || amount > Me().GetHeroClip())
        return Toast(kBadDonation);
    // Nothing is donated here yet: the payment dialog gets the amount both as the price and as its
    // argument.
    PayAlertFrame::DoPay(E_PayInfoType::HeroClip, amount, E_PayAlertType::GuildDonateFirst, {amount}, this);
}

void MyConsortiaFrame::_claimClick() {
    const Controls info = ui().In("CanvsPresent.InfoCanvs");
    // Locked before the request goes out, so that a second tap cannot send it twice.
    // _updateAidBtnStatus opens the button again if there is aid.
    info.SetEnabled("ClainBtnCanvs", false);
    info.SetGray("ClainBtnCanvs.ImgBkg", true);
    RequestGetStorgeMoney();
}

// ---- Research

namespace {

// What a research's level does, in the words of its details: "Loot bonus 10%".
std::string EffectOf(const T_BuffInfo& buff) {
    // Damage reduction is looked at first, so a record with both effects names that one.
    // _showBuffClick chooses in the same order, which keeps list and details in step.
    if (buff.LowerHurt >= 1) return Format("%s %d%%", GetTextInfo(kLessDamage), buff.LowerHurt);
    if (buff.ResourcesAddition != 0) return Format("%s %d%%", GetTextInfo(kLootBonus), buff.ResourcesAddition);
    // Neither effect is set; the research list then hides the line.
    return {};
}

}  // namespace

// The research that the members may buy charges of, while some are left.
bool MyConsortiaFrame::_buffActive(int buffId) const {
    // A buffId of 0 asks whether any research at all is on sale; another id must match the one on
    // sale.
    const GuildBuffState& buffs = Me().GetGuildBuffs();
    return buffs.onSaleAmount > 0 && buffs.onSaleId != 0 && (buffId == 0 || static_cast<int>(buffs.onSaleId) == buffId);
}

// Builds the research list once: a list that already has rows is left alone, so it has to be
// emptied before a changed state can show. The first row is the guild level, followed by one row
// for each research group.
void MyConsortiaFrame::_initItems_Research() {
    auto* list = ui().Find<D_ListBox>("CanvsResearch.ResearchListBox");
    if (!list || list->Count() > 0) return;
    std::map<int, int> owned;  // group -> buff id
    const MSG_RESP_CONSORTIAMYSELF& guild = Me().GetConsortia();
    // Owned ids are sorted by group, and ids without a record are dropped here. That is why the
    // lookup for an owned group further down can rely on a record.
    for (const uint8_t id : Received(guild, guild.buffIds, guild.buffCount))
        if (const T_BuffInfo* buff = BuffOf(id)) owned[buff->GroupID] = id;
    std::vector<const T_BuffInfo*> shown;
    int lastGroup = -1;
    for (const T_BuffInfo& buff : StaticDB::Instance()->GetBuffs()) {
        // Keeps one record per group and relies on the records of a group lying next to each
        // other. Groups 1, 1, 1, 2, 2 make two rows. A group the guild does not own is represented
        // by its first record, an owned one by the record the guild has.
        if (buff.GroupID == lastGroup) continue;
        lastGroup = buff.GroupID;
        const auto ownedId = owned.find(buff.GroupID);
        shown.push_back(ownedId == owned.end() ? &buff : BuffOf(ownedId->second));
    }
    const T_ConsortiaLevelInfo* level = LevelRecord(GuildLevel());
    // Without a level record the guild row is left out and the research rows move up. With it,
    // index 1 is shown[0].
    const int guildRows = level ? 1 : 0;
    ui().FillList(
        "CanvsResearch.ResearchListBox", guildRows + static_cast<int>(shown.size()), [&](Controls row, int index) {
            const Controls item = row.In("ItemCanvs");
            // The row and its upgrade button both open the details. The upgrade itself is started
            // there, by _upgradeBuffClick.
            OverShade(item.OnClick("UpgradeCanvs", this, &MyConsortiaFrame::_showBuffClick));
            OverShade(item.OnClick("BuyCanvs", this, &MyConsortiaFrame::_buyBuffClick));
            item.OnClick("", this, &MyConsortiaFrame::_showBuffClick);
            if (index < guildRows) {
                row.SetTag("ItemCanvs", kGuildRow);
                item.SetImage("ItemSlot.ItemImg", level->ImageIcon);
                item.SetTextId("NameLabel", level->NameID);
                item.SetVisible("NumLabel", false);
                item.SetTag("UpgradeCanvs", kGuildRow);
                // At the top level the button says so and the price is hidden.
                const bool top = LevelRecord(GuildLevel() + 1) == nullptr;
                item.SetTextId("UpgradeCanvs.TxtLabel", top ? kTopLevel : kUpgrade);
                item.SetVisible("MoneyCanvas", !top);
                item.SetCount("MoneyCanvas.LabelNum", level->UpgradeMoney);
                // The guild pays for level and research, so the colours of the prices follow its
                // funds.
                item.SetColor("MoneyCanvas.LabelNum", PriceColor(Funds() >= level->UpgradeMoney));
                item.SetVisible("LabelTip", false);
                item.SetVisible("BuyCanvs", false);
                return;
            }
            const T_BuffInfo& buff = *shown[index - guildRows];
            row.SetTag("ItemCanvs", buff.ID);
            item.SetImage("ItemSlot.ItemImg", buff.ImageIcon);
            item.SetVisible("NumLabel", true);
            item.SetText("NumLabel", Format(GetTextInfo(kPerPurchase), Grouped{buff.Num}));
            item.SetTextId("NameLabel", buff.NameID);
            item.SetVisible("LabelTip", false);
            item.SetTag("UpgradeCanvs", buff.ID);
            item.SetTextId("UpgradeCanvs.TxtLabel",
                           StaticDB::Instance()->GetBuffInfoNextLvl(buff.ID) ? kUpgrade : kTopLevel);
            // Only the first level of a research can be locked in this list. With FrontID 4 it is
            // locked at guild level 3 and open at 4; a research of a higher level shows its effect
            // instead.
            const bool locked = buff.Level == 1 && buff.FrontID > GuildLevel();
            const T_ConsortiaLevelInfo* needed = LevelRecord(buff.FrontID);
            // The row says what the research does, as its details do, until a later guild level opens it.
            const std::string effect = EffectOf(buff);
            item.SetVisible("LabelTip", locked || !effect.empty());
            item.SetText(
                "LabelTip",
                locked ? Format(GetTextInfo(kOpensAt), needed ? GetTextInfo(needed->NameID) : std::string()) : effect);
            item.SetVisible("MoneyCanvas", !locked);
            item.SetCount("MoneyCanvas.LabelNum", buff.CostMoney);
            item.SetColor("MoneyCanvas.LabelNum", PriceColor(Funds() >= buff.CostMoney));
            item.SetTag("BuyCanvs", buff.ID);
            item.SetVisible("BuyCanvs", true);
            const bool thisOne = _buffActive(buff.ID);
            item.SetTextId("BuyCanvs.TxtLabel", thisOne ? kBought : kBuy);
            // The research on sale is never grey, since its button leads to the purchase of
            // charges. Any other is grey when the guild level is too low, another one is on sale
            // or the player does not manage. This changes the picture alone; _buyBuffClick gives
            // the reason on a tap.
            item.SetGray("BuyCanvs.ImgBkg", !thisOne && (buff.FrontID > GuildLevel() || _buffActive() || !_manages()));
        });
}

// Fills the detail page for the guild level or for one research, depending on the tag, and
// switches to it at the end. An unknown id returns earlier and leaves the current page in place.
void MyConsortiaFrame::_showBuffClick(D_Control* control) {
    if (auto* list = D_ListBox::Around(control); list && !list->IsClicked()) return;
    PlayClick();
    const int tag = control->getTag();
    const Controls detail = ui().In("CanvasBuffInfo");
    // One row of the detail list: what is improved, and by how much.
    struct Line {
        std::string type;
        std::string value;
    };
    std::vector<Line> lines;
    if (tag == kGuildRow) {
        const T_ConsortiaLevelInfo* current = LevelRecord(GuildLevel());
        const T_ConsortiaLevelInfo* next = LevelRecord(GuildLevel() + 1);
        if (!current) return;
        detail.SetImage("CanvsTop.CanvasItem.IconImg", current->ImageIcon);
        detail.SetTextId("CanvsTop.LabelName", current->NameID);
        detail.SetTextId("ContentCanvs.ContentLabel", current->TextId);
        detail.SetVisible("CanvsTop.LabelTip", false);
        // Button and hint go together and disappear at the last level.
        detail.SetVisible("UpgradeCanvs", next != nullptr);
        detail.SetVisible("UpgradeBtnTip", next != nullptr);
        detail.SetTag("UpgradeCanvs", kGuildRow);
        detail.SetCount("UpgradeCanvs.NumLabel", current->UpgradeMoney);
        detail.SetColor("UpgradeCanvs.NumLabel", PriceColor(Funds() >= current->UpgradeMoney));
        // Grey but still open to taps for those who do not manage; _upgradeBuffClick answers them
        // with a toast.
        detail.SetGray("UpgradeCanvs.ImgBkg", !_manages());
        // Shows the present size and the gain: 30 members now and 35 at the next level read "30 +
        // 5". At the top level it is the plain "30".
        lines.push_back({GetTextInfo(kMembers),
                         next ? Format("%d + %d", current->LeaguerNum, next->LeaguerNum - current->LeaguerNum)
                              : Format("%d", current->LeaguerNum)});
    } else {
        const T_BuffInfo* current = BuffOf(tag);
        if (!current) return;
        const T_BuffInfo* upper = StaticDB::Instance()->GetBuffInfoNextLvl(tag);
        // At the top level the record is compared with itself, so the gain comes out as 0, as in
        // "20% + 0%".
        const T_BuffInfo& next = upper ? *upper : *current;
        detail.SetImage("CanvsTop.CanvasItem.IconImg", current->ImageIcon);
        detail.SetTextId("CanvsTop.LabelName", current->NameID);
        detail.SetTextId("ContentCanvs.ContentLabel", current->TextId);
        // Hidden first and shown again below just when a next level exists and is open, because
        // the same controls still carry the state of the last item shown.
        detail.SetVisible("UpgradeBtnTip", false);
        detail.SetVisible("UpgradeCanvs", false);
        detail.SetVisible("CanvsTop.LabelTip", false);
        if (upper) {
            const T_ConsortiaLevelInfo* needed = LevelRecord(upper->FrontID);
            // The guild level is tested against the next level's record. If it is too low, the
            // name of the needed level takes the place of the button.
            if (upper->FrontID > GuildLevel()) {
                detail.SetVisible("CanvsTop.LabelTip", true);
                detail.SetText("CanvsTop.LabelTip",
                               Format(GetTextInfo(kOpensAt), needed ? GetTextInfo(needed->NameID) : std::string()));
            } else {
                // The tag is the id of the present level, not of the next one. _upgradeBuffClick
                // looks up the next level from it.
                detail.SetTag("UpgradeCanvs", tag);
                detail.SetCount("UpgradeCanvs.NumLabel", current->UpgradeMoney);
                detail.SetColor("UpgradeCanvs.NumLabel", PriceColor(Funds() >= current->UpgradeMoney));
                detail.SetVisible("UpgradeCanvs", true);
                detail.SetVisible("UpgradeBtnTip", true);
                detail.SetGray("UpgradeCanvs.ImgBkg", !(current->FrontID <= GuildLevel() && _manages()));
            }
        }
        // The gain is the difference between the two records: 5 now and 8 next read "5% + 3%".
        if (current->LowerHurt >= 1) {
            lines.push_back({GetTextInfo(kLessDamage),
                             Format("%d%% + %d%%", current->LowerHurt, next.LowerHurt - current->LowerHurt)});
        } else if (current->ResourcesAddition != 0) {
            lines.push_back({GetTextInfo(kLootBonus), Format("%d%% + %d%%", current->ResourcesAddition,
                                                             next.ResourcesAddition - current->ResourcesAddition)});
        } else {
            lines.push_back({"", Format("%d%% + %d%%", 0, 0)});
        }
    }
    detail.FillList("CanvsTop.InfoListBox", lines, [&](Controls row, const Line& line) {
        row.SetText("ItemTypeLabel", line.type);
        row.SetText("ItemValueLabel", line.value);
        row.SetColor("ItemTypeLabel", IsArial() ? kTypeColourRtl : kTypeColour);
    });
    _changeShowCanvas("CanvasBuffInfo");
}

// Checks role, guild level and funds in that order, so the toast names the first obstacle. Nothing
// is sent here; ExitFrame asks for confirmation with the kind of upgrade and the research id.
void MyConsortiaFrame::_upgradeBuffClick(D_Control* button) {
    PlayClick();
    const int tag = button->getTag();
    if (tag == kGuildRow) {
        const T_ConsortiaLevelInfo* current = LevelRecord(GuildLevel());
        if (!current) return;
        if (!_manages()) return Toast(kLeadersOnly);
        // The price of a step is kept in the record it starts from, so the present level's
        // UpgradeMoney is due for the next level.
        if (Funds() < current->UpgradeMoney) return Toast(kFundsTooLow);
        return ExitFrame::Instance()->Show(E_ExitFrameType::UpgradeGuild, {MSG_REQUEST_CONSORTIAUPGRADE::kLevel, 0},
                                           this);
    }
    // The needed guild level comes from the next record but the price from the present one. At the
    // top level next is null and the tap does nothing.
    const T_BuffInfo* current = BuffOf(tag);
    const T_BuffInfo* next = current ? StaticDB::Instance()->GetBuffInfoNextLvl(tag) : nullptr;
    if (!next) return;
    if (!_manages()) return Toast(kLeadersOnly);
    if (next->FrontID > GuildLevel()) return Toast(kLevelTooLow);
    if (Funds() < current->UpgradeMoney) return Toast(kFundsTooLow);
    ExitFrame::Instance()->Show(E_ExitFrameType::UpgradeGuild, {MSG_REQUEST_CONSORTIAUPGRADE::kResearch, tag}, this);
}

// Has two meanings: for the research already on sale it takes any member to the purchase of
// charges, and for another one it lets those who manage put it on sale.
void MyConsortiaFrame::_buyBuffClick(D_Control* button) {
    if (auto* list = D_ListBox::Around(button); list && !list->IsClicked()) return;
    PlayClick();
    const T_BuffInfo* buff = BuffOf(button->getTag());
    if (!buff) return;
    if (_buffActive(buff->ID)) {
        // The purchase screen belongs to the guild building, so that building is searched for in
        // the player's city. If there is none, the checks below go on and _buffActive() stops the
        // request at the latest.
        for (Building* building : std::views::values(Me().GetBuildingList())) {
            const T_BuildInfo* info = building->GetBuildInfo();
            if (info && info->Type == 0 && info->SubType == kGuildBuildingSubType) {
                Close();
                return BuyBuffFrame::Instance()->Show(building);
            }
        }
    }
    if (!_manages()) return Toast(kLeadersOnly);
    if (buff->Level == 1 && buff->FrontID > GuildLevel()) return Toast(kLevelTooLow);
    // One research can be on sale at a time, so a second one has to wait until the charges of the
    // first are gone.
    if (_buffActive()) return Toast(kOtherOnSale);
    if (Funds() < buff->CostMoney) return Toast(kFundsTooLow);
    RequestBuyBuffer(0, buff->ID, buff->Num);
}
