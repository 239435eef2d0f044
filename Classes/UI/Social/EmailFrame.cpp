/*
 * Fills and drives a form of three tabs: battle reports, friends' challenges and gifts. Reports
 * pushed in by AppendItem are kept in a store keyed by mail id, and a row's tag or a button's tag
 * carries that id back to the store when it is tapped. Gifts and challenges are not stored here:
 * their rows are drawn from the player model, which also takes the resulting requests. The form
 * must be built before rows can appear, so reports that come earlier wait in the store and the
 * player's list. A flag for the gift list marks whether the form has been opened since the last
 * reset, and decides both the first tab and whether gifts are asked for.
 */
#include "UI/Social/EmailFrame.h"
#include "Data/Records/Building.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <map>
#include <ranges>
#include <utility>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "App/Storage.h"
#include "App/TimeUtil.h"
#include "Battle/Replay/VideoFileManager.h"
#include "Data/Lookup.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Mail.h"
#include "Model/Player/Racing.h"
#include "Model/WantOfTroops.h"
#include "Net/Messages/Friend.h"
#include "Net/Messages/Role.h"
#include "Net/NetCenter/Mail.h"
#include "Scene/Scenes/SceneManager.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/SignedFigure.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"
#include "UIKit/Isolated.h"
#include "UIKit/MsgInfoFrame.h"
#include "UIKit/WayLook.h"

// Starts null, so code that reads it directly has to test it first; Instance() goes through
// GlobalFrame instead.
EmailFrame* g_pEmailFrame = nullptr;

namespace {

constexpr TextId kHeroCount{198};
constexpr TextId kVisit{1206};
constexpr TextId kAttack{1207};
constexpr TextId kNotEnoughMoney{1508};
constexpr TextId kBattleReports{1512};
constexpr TextId kMailTime{1513};
constexpr TextId kNextReset{31341};
constexpr TextId kClaim{34049};
constexpr TextId kDefenceHeld{34104};
constexpr TextId kDefenceLost{34105};
constexpr TextId kRaidWon{95000};
constexpr TextId kRaidLost{95001};
constexpr TextId kReplayFailed{34132};
constexpr TextId kGifts{34240};
constexpr TextId kExpires{34242};
constexpr TextId kHeroJoins{34258};
constexpr TextId kItemForBag{34561};
// The two texts take different arguments in _prizeWords: the siege one a battle's name, the trial
// one a number. A translation's placeholder has to match.
constexpr TextId kSiegePrize{175030}, kTrialPrize{175032};
constexpr TextId kAcceptedToday{37046};
constexpr TextId kAccept{34180};
constexpr TextId kChallengesYou{31340};
constexpr TextId kTooManyChallenges{37072};
constexpr TextId kFriends{37074};

constexpr int kReplayScene = 7;
constexpr uint32_t kInterludeBackDelay = 6;
constexpr int kOffersADay = 5;
constexpr int kChallengesAllowed = 4;
constexpr float kMenuPop = 1.06f;
constexpr float kMenuPopSeconds = 0.1f;
constexpr int kMenuPriority = -7;
constexpr uint8_t kTimeUnits = 1;
// Held as a plain int because it travels in the number lists given to AlertFrame and
// PayAlertFrame.
constexpr int kEntranceMailbox = static_cast<int>(E_ChoosePlayerEntrance::Mailbox);

constexpr engine::Color3 kLostColour{250, 0, 0};
constexpr engine::Color3 kHeldColour{102, 255, 0};
constexpr uint8_t kGreyStar = 100, kLitStar = 255;

// Parallel to kPages and to m_tabs, and indexed by the three tab constants below. A tab added or
// moved in one has to be added or moved in all of them, or a click would open another tab's page.
constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
constexpr const char* kPages[] = {"EMailCanvss", "SocialCanvs", "GoodsCanvas"};
constexpr size_t kMailTab = 0, kSocialTab = 1, kGoodsTab = 2;
constexpr const char* kBattleList = "EMailCanvss.CanvasMain.BattleListBox";
constexpr const char* kMenu = "EMailCanvss.CanvasMenu";
constexpr TextId kNoGifts{34290};
constexpr TextId kNoReports{163200};
constexpr const char* kGoodsList = "GoodsCanvas.CanvasMain.GoodsListBox";
constexpr const char* kSocialList = "SocialCanvs.CanvasMain.ListBox";
constexpr const char* kSocialInfo = "SocialCanvs.CanvasMain.SocialInfoCanvs";

// Tab looks: the label styles of the chosen tab and of the others.
constexpr int kChosenStyle = 71, kOtherStyle = 11, kOtherCountStyle = 72;

// The pictures of a gift's five amounts, in their order.
constexpr const char* kResourcePictures[] = {"icon/shop/4_2_2.png", "icon/shop/4_1_2.png", "ui/res/main/main_honor.png",
                                             "ui/res/hero_clip.png", "icon/shop/4_3_2.png"};
// Indexed by quality: 1 to 4 have a frame. Entry 0 only keeps the index equal to the quality, and
// _setItemQualityEffect hides the frame for 0 and for anything past the end.
constexpr const char* kQualityFrames[] = {"", "ui/res/bag/green_quality.png", "ui/res/bag/blue_quality.png",
                                          "ui/res/bag/purple_quality.png", "ui/res/bag/org_quality.png"};
constexpr int kRunesKind = 3;
constexpr size_t kNicknameShown = 31;
constexpr const char* kDefaultFace = "ui/res/halvex/face.png";
// The network a friend came from: the messenger's own logins, or the other.
constexpr const char* kMessengerMark = "ui/res/halvex/zub1.png";
constexpr const char* kNetworkMark = "ui/res/halvex/kiv1.png";

// Beside the resource's picture, grouped as every count is: "-2,555", "+2,555".
std::string Loss(int amount) {
    // Zero and negative amounts both read "0" with no sign.
    return amount > 0 ? SignedFigure("-%d", Grouped{amount}) : "0";
}

std::string Gain(int amount) {
    return amount > 0 ? SignedFigure("+%d", Grouped{amount}) : "0";
}

// The player's building of that kind, when it stands at level 1 or above.
// A gift of a hero waits for the Hall of Heroes, an item for the Trading Post, gear for the Forge: the ways by which
// each comes into the city.
const Way* WayOfGoods(uint8_t kind) {
    using Goods = MSG_RESP_GOODSEMAILINFO_TEMP;
    // Built once and kept for the life of the program, so the returned pointer stays good.
    // Resources have no entry: callers take null to mean that the gift can be claimed without any
    // building.
    static const std::map<uint8_t, Way> kWays{
        {Goods::kHero, Way::Heroes}, {Goods::kItem, Way::TradingPost}, {Goods::kEquipment, Way::Gear}};
    return Find(kWays, kind);
}

// Left of Claim, over two lines.
constexpr WayLineLook kClaimLine{.width = 260, .lines = 2, .onDark = true, .fontSize = 14};

// Writes the moment the gift runs out, in the device's own time zone. tm_year counts from 1900 and
// tm_mon from 0, hence the two corrections. Hour and minute are padded by hand: five past nine
// gives " 09" and then ":05".
std::string ExpiryText(uint32_t sent) {
    const time_t expiry = static_cast<time_t>(sent) + MSG_RESP_GOODSEMAILINFO_TEMP::kLifeSeconds;
    std::tm local{};
    localtime_r(&expiry, &local);
    std::string text =
        Format("%s %d-%d-%d", GetTextInfo(kExpires), local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    text += Format(local.tm_hour < 10 ? " 0%d" : " %d", local.tm_hour);
    text += Format(local.tm_min < 10 ? ":0%d" : ":%d", local.tm_min);
    return text;
}

}  // namespace

EmailFrame* EmailFrame::Instance() {
    return GlobalFrame(g_pEmailFrame);
}

EmailFrame::EmailFrame() : FormBase("email.xml", {.centered = true, .mutex = true}) {}

// ---- Building

void EmailFrame::_initUI() {
    FormBase::_initUI();
    const Controls form = ui();
    m_tabs.clear();
    // A tab is pushed even when its control is missing, as null, so that the position in m_tabs
    // still equals the tab's index.
    for (const char* tab : kTabs) m_tabs.push_back(OverShade(form.OnClick(tab, this, &EmailFrame::_tabClick)));
    m_socialBadge = form.Find("CanvasTab_2.NumCanvas");
    m_mailPage = form.Find(kPages[kMailTab]);
    m_mailList = form.Find<D_ListBox>(kBattleList);
    m_menu = form.Find(kMenu);
    m_visitButton = OverShade(form.In(kMenu).OnClick("CanvasVisit", this, &EmailFrame::_menuClick));
    m_attackButton = OverShade(form.In(kMenu).OnClick("CanvasAttack", this, &EmailFrame::_menuClick));
    // Without these four the rest of the build is skipped. On a first build the gift and friend
    // lists then stay null, which the methods that fill them test for.
    if (!m_mailList || !m_menu || !m_visitButton || !m_attackButton) return;
    // Were the list to take a tap meant for these buttons, _listClick would hide the menu and
    // clear m_target before _menuClick could read it.
    for (D_Control* button : {m_visitButton, m_attackButton}) button->SetEvtPriority(kMenuPriority);
    OverShade(form.OnClick(kBattleList, this, &EmailFrame::_listClick));
    m_socialPage = form.Find(kPages[kSocialTab]);
    m_socialList = form.Find<D_ListBox>(kSocialList);
    m_socialInfo = form.Find(kSocialInfo);
    m_countdownLabel = form.In(kSocialInfo).Find("TimeCanvs.NumLabel");
    m_goodsPage = form.Find(kPages[kGoodsTab]);
    m_goodsList = form.Find<D_ListBox>(kGoodsList);
    if (m_goodsList) m_goodsList->SetEmptyText(GetTextInfo(kNoGifts));
    m_mailList->SetEmptyText(GetTextInfo(kNoReports));
    for (D_ListBox* list : {m_mailList, m_socialList, m_goodsList}) OverShade(list);

    // Pages that came before the form existed are in the player's list.
    for (const MSG_RESP_EMAILINFO_TEMP& mail : GetMainPlayer()->GetEmailList()) {
        // A report that AppendItem stored before the form was built is kept as it is; only its row
        // is still to be made. The row is filled from the stored copy.
        m_mails.try_emplace(mail.mailId, mail);
        _appendRow(m_mails[mail.mailId]);
    }

    form.SetVisible(kMenu, false);
    form.Optional().SetVisible("TitleBkgCanvs", false);
    if (m_pTitleLabel) m_pTitleLabel->setVisible(false);
    for (const char* tab : kTabs) form.SetVisible(tab, true);
    // Outside the regional edition the friends' tab and page are hidden, and the gifts' tab moves
    // into the gap. Its index stays the same, so _tabClick and _selectTab need no special case.
    if (!IsHalvexVersion()) {
        form.SetVisible(kPages[kSocialTab], false);
        form.SetVisible(kTabs[kSocialTab], false);
        if (m_tabs[kSocialTab] && m_tabs[kGoodsTab]) m_tabs[kGoodsTab]->setPosition(m_tabs[kSocialTab]->getPosition());
    }
}

void EmailFrame::_setText() {
    FormBase::_setText();
    const Controls form = ui();
    form.In(kMenu).SetTextId("CanvasVisit.Label", kVisit);
    form.In(kMenu).SetTextId("CanvasAttack.Label", kAttack);
    form.SetTextId("CanvasTab_1.Label", kBattleReports);
    form.SetTextId("CanvasTab_2.Label", kFriends);
    form.SetTextId("CanvasTab_3.Label", kGifts);
    // The same label on the third tab is left alone here, as ReflashGoodsEmailCount writes the
    // number of gifts into it.
    form.SetText("CanvasTab_1.Label_1", "");
    form.SetText("CanvasTab_2.Label_1", "");
    if (IsHalvexVersion()) {
        const Controls info = form.In(kSocialInfo);
        info.SetTextId("AcceptCanvs.TxtLabel", kAcceptedToday);
        info.SetTextId("TimeCanvs.TxtLabel", kNextReset);
    }
    SetTitle(kBattleReports);
}

// Reports are asked for only when the list is empty; rows already there are kept and just have
// their ages rewritten. On the first opening, or the first after ResetAll, the form starts on the
// reports and asks for the gifts. Later openings return to the tab last chosen.
void EmailFrame::_initData() {
    ui().SetVisible(kMenu, false);
    if (IsHalvexVersion()) _reflashSocialNum();
    if (m_mailList && m_mailList->Count() == 0) GetMainPlayer()->RequestEmail();
    _refreshTimes();
    ReflashGoodsEmailCount();
    // Seconds left in the server's day: at 3,600 seconds into it, 82,800 remain. Update(0) then
    // writes the label at once without taking anything off.
    m_countdown = static_cast<float>(kSecondsPerDay - GetMainPlayer()->GetServerTimeShort());
    Update(0);
    if (!m_goodsListReady) {
        _selectTab(kMailTab);
        _initGoodsList();
    } else {
        _selectTab(m_tab);
    }
}

void EmailFrame::_closeClickEvt(D_Control* sender) {
    if (!IsShow()) return;
    FormBase::_closeClickEvt(sender);
    if (GameFrame::m_pThis) GameFrame::m_pThis->RefreshTipBtn(false);
}

// Rows and store go together, so no row is left whose tag finds nothing. When the form is closed
// the empty list is itself the reminder, since _initData asks again whenever the count is 0.
void EmailFrame::ForgetReports() {
    if (m_mailList) m_mailList->RemoveAll();
    m_mails.clear();
    if (IsShow()) GetMainPlayer()->RequestEmail();
}

// Clearing m_goodsListReady is what makes the next opening start over: _initData then goes to the
// reports and _initGoodsList may ask for gifts again.
void EmailFrame::ResetAll() {
    if (!m_goodsListReady) return;
    if (m_mailList) m_mailList->RemoveAll();
    m_mails.clear();
    if (m_goodsList) m_goodsList->RemoveAll();
    m_goodsListReady = false;
}

// ---- Tabs

void EmailFrame::_tabClick(D_Control* tab) {
    PlayClick();
    const auto found = std::ranges::find(m_tabs, tab);
    if (found != m_tabs.end()) _selectTab(static_cast<size_t>(found - m_tabs.begin()));
}

void EmailFrame::_selectTab(size_t index) {
    m_tab = index;
    const Controls form = ui();
    for (size_t tab = 0; tab < std::size(kTabs); ++tab) {
        const Controls look = form.In(kTabs[tab]);
        const bool chosen = tab == index;
        look.SetVisible("ImgSelected", chosen);
        look.SetVisible("Img", !chosen);
        look.SetStyle("Label", chosen ? kChosenStyle : kOtherStyle);
        look.SetStyle("Label_1", chosen ? kChosenStyle : kOtherCountStyle);
        // Keeps the friends' page hidden outside the regional edition, even if its index were
        // chosen.
        const bool present = tab != kSocialTab || IsHalvexVersion();
        form.SetVisible(kPages[tab], chosen && present);
    }
    // The friends' rows are rebuilt at each selection, from the offers as they now stand. Gifts
    // are asked for at most once between resets, as _initGoodsList checks its flag.
    if (index == kSocialTab) _reflashSocialList();
    if (index == kGoodsTab) _initGoodsList();
}

// ---- Battle reports

void EmailFrame::AppendItem(const MSG_RESP_EMAILINFO_TEMP& mail) {
    // Replaces whatever was stored under this id, but _appendRow does not look for an earlier row.
    // Calling this twice for one report would therefore show it twice.
    m_mails[mail.mailId] = mail;
    _appendRow(mail);
}

void EmailFrame::_appendRow(const MSG_RESP_EMAILINFO_TEMP& mail) {
    // Before the form is first built, the rows wait in the store.
    if (!m_mailList) return;
    D_Canvas* row = m_mailList->Append(false);
    if (!row) return;
    // _refreshTimes finds the row's report in m_mails by this tag.
    row->setTag(mail.mailId);
    _fillMailRow(row, mail);
}

void EmailFrame::_fillMailRow(D_Control* row, const MSG_RESP_EMAILINFO_TEMP& mail) {
    const Controls item = Controls(row).In("ItemCanvas");
    // The stars are the attacker's: a defence holds without any, and the player's own raid needs one to be won.
    const WinFlag result = Player::GetWinFlag(mail.result);
    const bool ownAttack = mail.ownAttack == 1;
    // The same stars read opposite ways. With 2 stars the player's own raid is won, as 2 < 1 is
    // false, while a defence is lost, as 2 >= 1 is true. With none, the raid is lost and the
    // defence held.
    const bool lost = ownAttack ? result.stars < 1 : result.stars >= 1;
    item.SetImage("BkgCanvs.BkgImg_L", lost ? "ui/res/info_bk3.png" : "ui/res/info_bk2.png");
    item.SetVisible("DefenseCanvas.ImgBkg", lost);
    if (ownAttack)
        item.SetTextId("DefenseCanvas.Label", lost ? kRaidLost : kRaidWon);
    else
        item.SetTextId("DefenseCanvas.Label", lost ? kDefenceLost : kDefenceHeld);
    item.SetColor("DefenseCanvas.Label", lost ? kLostColour : kHeldColour);

    constexpr const char* kStars[] = {"StarCanvas.ImgStar_1", "StarCanvas.ImgStar_2", "StarCanvas.ImgStar_3"};
    for (int star = 1; const char* path : kStars) {
        // The counter moves on after the comparison. For 2 stars the tests are 2 < 1, 2 < 2 and 2
        // < 3, so only the third picture turns grey.
        const bool grey = result.stars < star++;
        item.SetGray(path, grey);
        if (D_Control* picture = item.Find(path)) picture->setOpacity(grey ? kGreyStar : kLitStar);
    }
    item.SetText("StarCanvas.LabelDamage", Format("%d%%", result.percent));

    // The mail id given with each handler is what that handler reads back through getTag() to find
    // the report.
    OverShade(item.OnClick("ReportCanvas", this, &EmailFrame::_reportBtnClick, mail.mailId));
    item.SetTextId("ReportCanvas.Label", kBattleReports);
    OverShade(item.OnClick("CenterCanvas", this, &EmailFrame::_itemClick, mail.mailId));
    item.SetText("CenterCanvas.TopCanvas.NameLabel", mail.attackerName.str());
    _showTime(row, mail);
    // The amounts are what the defender lost, so they are loot with a plus on the player's own
    // raid and a loss with a minus on a defence. Honor is shown only for an own raid that brought
    // some.
    const auto amount = ownAttack ? Gain : Loss;
    item.SetText("MoneyCanvas.LabelNum", amount(mail.moneyLost));
    item.SetText("CrystalCanvas.LabelNum", amount(mail.crystalLost));
    item.SetVisible("HonorCanvas", ownAttack && mail.honorLost > 0);
    item.SetText("HonorCanvas.LabelNum", Gain(mail.honorLost));

    // A raid that a rival city made on the player's while away was never recorded.
    const bool replays = (GetMainPlayer()->GetOptionBits() & RoleOption::kMailReplays) != 0 && mail.replayId != 0;
    D_Control* play = OverShade(item.OnClick("ImgPlay", this, &EmailFrame::_replayBtnClick, mail.mailId));
    item.SetGray("ImgPlay", !replays);
    // _replayBtnClick does not look at the option bit or the replay id again. Turning touch off
    // here is what keeps a report with id 0 from being sent for download.
    if (play) play->SetTouchEnable(replays);
}

void EmailFrame::_showTime(D_Control* row, const MSG_RESP_EMAILINFO_TEMP& mail) {
    // A report stamped later than the server clock as known here would give a negative age. With
    // the clock at 1,000 and the mail at 1,003, the result is 0 instead of -3.
    const int64_t ago = std::max<int64_t>(GetMainPlayer()->GetServerTimeLong() - mail.time, 0);
    Controls(row).SetText("ItemCanvas.CenterCanvas.LabelTime",
                          Format(GetTextInfo(kMailTime), FormateTimeSince(ago, kTimeUnits)));
}

void EmailFrame::_refreshTimes() {
    for (int index = 0; m_mailList && index < m_mailList->Count(); ++index) {
        D_Canvas* row = m_mailList->Data(index);
        if (const auto mail = m_mails.find(row->getTag()); mail != m_mails.end()) _showTime(row, mail->second);
    }
}

// The ages are plain text, fixed when written, so they grow stale while the form is hidden. They
// are rewritten only on the change from hidden to shown.
void EmailFrame::ShowFrame(int how) {
    const bool wasShown = IsShow();
    FormBase::ShowFrame(how);
    if (!wasShown && IsShow()) _refreshTimes();
}

void EmailFrame::_listClick(D_Control*) {
    // The list hears a tap on a row before the row does: the row must know whether this tap found the menu open.
    m_menuOpenAtTap = m_menu && m_menu->isVisible();
    // Limits the flag to this one tap. A tap on a part of the list with no row has no _itemClick
    // to use it up.
    scheduleOnce(&EmailFrame::_forgetTap, 0);
    ui().SetVisible(kMenu, false);
    // _itemClick sets the target again when the tap was on a row. This relies on the list hearing
    // the tap first; the other way round, the menu would open with no target.
    m_target = kNoTarget;
}

void EmailFrame::_forgetTap(float) {
    m_menuOpenAtTap = false;
}

void EmailFrame::_itemClick(D_Control* centre) {
    const auto mail = m_mails.find(centre->getTag());
    if (mail == m_mails.end() || !m_menu) return;
    m_target = mail->second.attackerId;
    // Makes a second tap close the menu. By the time the row hears it, _listClick has already
    // hidden the menu, so visibility alone would say closed and the menu would open again. The
    // flag tells the two cases apart, and exchange uses it up.
    if (m_menu->isVisible() || std::exchange(m_menuOpenAtTap, false)) {
        m_menu->setVisible(false);
        return;
    }
    // Over the row's own report and replay buttons, so that the name and the loot stay in view.
    D_Control* row = centre->getParent() ? dynamic_cast<D_Control*>(centre->getParent()) : nullptr;
    const D_Control* report = row ? Controls(row).FindOptional("ReportCanvas") : nullptr;
    const D_Control* replay = row ? Controls(row).FindOptional("ImgPlay") : nullptr;
    // Starts from the report button, or from the tapped centre when the row has none, so there is
    // always a box to place the menu on.
    engine::Rect buttons = (report ? report : centre)->getWorldBoundingBox();
    if (replay) {
        const engine::Rect other = replay->getWorldBoundingBox();
        // The smallest box around both buttons. If one spans x 100 to 160 and the other 170 to
        // 210, the box runs from 100 to 210 and the menu is centred on 155.
        const engine::Point low(std::min(buttons.minX(), other.minX()), std::min(buttons.minY(), other.minY()));
        const engine::Point high(std::max(buttons.maxX(), other.maxX()), std::max(buttons.maxY(), other.maxY()));
        buttons = {low, {high.x - low.x, high.y - low.y}};
    }
    // The boxes are in world coordinates, while setPosition wants those of the menu's parent.
    const engine::Point middle = m_menu->getParent()->convertToNodeSpace(buttons.center());
    m_menu->setScale(1);
    // Half the menu's size is taken off because the position marks its lower left corner: a 200 by
    // 80 menu centred on (500, 300) is put at (400, 260).
    m_menu->setPosition(middle - engine::Point(m_menu->getContentSize().width, m_menu->getContentSize().height) * 0.5f);
    m_menu->setVisible(true);
    m_menu->setScale(1);
    using namespace engine::actions;
    // The two factors cancel out, bringing the menu back to its own size. If a pop is cut short,
    // the scale set to 1 at the next opening clears what is left of it.
    m_menu->runAction(sequence({scaleBy(kMenuPopSeconds, kMenuPop), scaleBy(kMenuPopSeconds, 1 / kMenuPop)}));
}

void EmailFrame::_menuClick(D_Control* button) {
    Player& player = *GetMainPlayer();
    // The pay order carries the whole id, as rivals lie beyond 32 bits.
    const auto lowHalf = static_cast<int>(static_cast<uint32_t>(m_target));
    const auto highHalf = static_cast<int>(m_target >> 32);
    if (button == m_visitButton) {
        player.VisitPlayer(m_target, E_ChoosePlayerEntrance::Mailbox);
        return Close();
    }
    // The checks run from troops to money, and each refusal leaves the mailbox open with its own
    // message. Nothing is paid before both have passed.
    if (!player.CheckBattle()) return RefuseForWantOfTroops();
    const int cost = player.GetFindBattleMoney();
    if (player.GetMoney() < cost) return Toast(kNotEnoughMoney);
    // While an end of protection is set, the attack has to be confirmed first, and no payment
    // starts here. Both lists carry the two halves and the entrance, but the alert's has one more
    // number in front, so the positions differ by one.
    if (player.GetProtectEndTime() != 0) {
        AlertFrame::Instance()->Show(E_AlertType::ConfirmAttack, {1, lowHalf, kEntranceMailbox, highHalf}, this, true,
                                     true);
    } else {
        PayAlertFrame::DoPay(E_PayInfoType::Money, cost, E_PayAlertType::AttackPlayer,
                             {lowHalf, kEntranceMailbox, highHalf}, nullptr, true, true);
    }
}

void EmailFrame::_reportBtnClick(D_Control* button) {
    RequestReadEmail(button->getTag());
}

void EmailFrame::_replayBtnClick(D_Control* button) {
    if (!IsShow()) return;
    const auto mail = m_mails.find(button->getTag());
    if (mail == m_mails.end()) return;
    Close(false);
    InterludeFrame::Instance()->PlayStart(kInterludeBackDelay, this);
    SceneManager::GetInstance()->InitBattleScene(kReplayScene);
    // ReplayBack is told only whether the fetch failed, so the report to return to has to be
    // remembered here.
    m_replayMailId = mail->first;
    VideoFileManager::Instance()->RequestDownload(mail->second.replayId, VideoFileManager::kFromMailbox);
}

void EmailFrame::ReplayBack(int failed) {
    // On failure the interlude is ended by hand and the mailbox comes back with a message.
    // Otherwise the report whose replay was watched is asked for.
    if (failed != 0) {
        InterludeFrame::Instance()->PlayEnd();
        ShowFrame(0);
        return Toast(kReplayFailed);
    }
    RequestReadEmail(m_replayMailId);
}

// ---- Gifts

void EmailFrame::ReflashGoodsEmailCount() {
    // With 12 gifts the tab reads "12/40".
    ui().Optional().SetText("CanvasTab_3.Label_1",
                            Format("%d/%d", GetMainPlayer()->GetGoodsMailCount(), kGoodsMailLimit));
}

void EmailFrame::_initGoodsList() {
    // The flag is set even when there is nothing to ask for, and before any answer comes.
    // Switching tabs while waiting therefore sends no second request.
    if (GetMainPlayer()->GetGoodsMailCount() > 0 && !m_goodsListReady) RequestGoodsEmailInfo();
    m_goodsListReady = true;
}

// Rebuilds the whole list from the player's gifts, so repeated calls leave no doubled rows.
void EmailFrame::ReflashGoodsItems() {
    if (!m_goodsList) return;
    m_goodsList->RemoveAll();
    for (const auto& [id, goods] : GetMainPlayer()->GetGoodsEmails()) _appendGoodsItem(goods);
    ReflashGoodsEmailCount();
}

void EmailFrame::RemoveGoodsItem(int mailId) {
    if (!m_goodsList) return;
    for (int index = 0; index < m_goodsList->Count(); ++index) {
        if (m_goodsList->Data(index)->getTag() != mailId) continue;
        m_goodsList->Remove(index);
        // Removing shifts the later rows and shortens the list, so the loop stops here; a mail id
        // has one row.
        break;
    }
    ReflashGoodsEmailCount();
}

void EmailFrame::_appendGoodsItem(const MSG_RESP_GOODSEMAILINFO_TEMP& goods) {
    using Goods = MSG_RESP_GOODSEMAILINFO_TEMP;
    // A kind outside this range gets no row. The test relies on the kinds being numbered without
    // gaps from resources to equipment, so a new kind has to fit in or widen it.
    if (goods.kind < Goods::kResources || goods.kind > Goods::kEquipment) return;
    D_Canvas* row = m_goodsList->Append(false);
    if (!row) return;
    row->setTag(goods.mailId);
    const Controls item = Controls(row).In("ItemCanvas");
    OverShade(item.OnClick("RewardCanvs", this, &EmailFrame::_goodsItemClick, goods.mailId));
    item.SetTextId("RewardCanvs.Label", kClaim);
    // Until the gift's building stands, Claim is grey and says which.
    if (const Way* way = WayOfGoods(goods.kind)) {
        ShowWay(item.Find("RewardCanvs"), *way, WayLine::Beside, kClaimLine);
    } else {
        item.SetGray("RewardCanvs", false);
        HideWhatOpens(item.Find("RewardCanvs"));
    }
    item.SetText("LabelComment", goods.comment.str());
    // Has to follow the line that writes the comment, since for some gifts it replaces that raw
    // text with a translated one.
    _showGoodsAttachment(row, goods);
    item.SetText("TimeLabel", ExpiryText(goods.sent));
}

// The siege wave's battle number, or the trial's level, follows the comment's first byte.
std::string EmailFrame::_prizeWords(uint8_t code, std::string_view number) {
    int value = 0;
    // Reads the leading digits and needs no terminating zero, which a string_view does not
    // promise. When there are no digits, or the number is too large for an int, value stays 0.
    std::from_chars(number.data(), number.data() + number.size(), value);
    if (code == MSG_RESP_GOODSEMAILINFO_TEMP::kCommentTrialPrize) return Format(GetTextInfo(kTrialPrize), value);
    return Format(GetTextInfo(kSiegePrize), Isolated(GetMainPlayer()->GetDefensiveBattleName(value)));
}

void EmailFrame::_showGoodsAttachment(D_Control* row, const MSG_RESP_GOODSEMAILINFO_TEMP& goods) {
    using Goods = MSG_RESP_GOODSEMAILINFO_TEMP;
    const Controls item = Controls(row).In("ItemCanvas");
    const std::string_view comment = goods.comment.view();
    // The comment's first byte can be a code that picks a ready text. It is read as unsigned
    // because a plain char may be negative; an empty comment counts as 0.
    const auto code = comment.empty() ? 0 : static_cast<uint8_t>(comment.front());
    // The comment's code can mark a gift as a hero whatever its kind says. In either case
    // values[0] is read as the hero's id.
    const bool hero = goods.kind == Goods::kHero || code == Goods::kCommentHero;
    item.SetVisible("ProduceCanvs", !hero);
    item.SetVisible("HeroCanvas", hero);
    const Controls produce = item.In("ProduceCanvs");
    if (hero) {
        if (auto* head = item.Find<D_HeroHeadItem>("HeroCanvas.HeroHead")) {
            head->ClearItem();
            head->SetHeroId(goods.values[0]);
        }
        item.SetText("HeroCanvas.LabelNum", Format(GetTextInfo(kHeroCount), 1));
        if (code == Goods::kCommentHero) item.SetTextId("LabelComment", kHeroJoins);
        return;
    }
    const auto showPicture = [&](const std::string& picture, const std::string& count) {
        produce.SetVisible("Slot.ProduceImg", !picture.empty());
        produce.SetImage("Slot.ProduceImg", picture);
        produce.SetText("Slot.LabelNum", count);
    };
    if (goods.kind == Goods::kResources) {
        if (code == Goods::kCommentSiegePrize || code == Goods::kCommentTrialPrize)
            item.SetText("LabelComment", _prizeWords(code, comment.substr(1)));
        produce.SetVisible("QualityImg", false);
        // One amount is shown, the first above zero, and its position picks the picture. For 0, 0,
        // 500, 0, 20 that is position 2: the third picture with "500". With none above zero the
        // slot shows "0" and no picture.
        const auto first = std::ranges::find_if(goods.values, [](int32_t amount) { return amount > 0; });
        if (first == std::end(goods.values)) return showPicture("", "0");
        return showPicture(kResourcePictures[first - std::begin(goods.values)], Format("%d", Grouped{*first}));
    }
    // For items and equipment the fifth value is the number of pieces; in a gift of resources the
    // same place holds the fifth amount.
    const int count = goods.values[4];
    if (goods.kind == Goods::kItem) {
        if (code == Goods::kCommentItem) item.SetTextId("LabelComment", kItemForBag);
        // Only the low 16 bits name the item: 65,578 gives 42. Equipment below is looked up by the
        // whole value.
        const auto itemId = static_cast<uint16_t>(goods.values[0] & 0xFFFF);
        const T_ItemInfo* info = StaticDB::Instance()->GetItemDBInfo(itemId);
        // An id not in the static data leaves the slot empty, but the row and its Claim button
        // remain.
        if (!info) {
            produce.SetVisible("QualityImg", false);
            return showPicture("", "");
        }
        if (info->TypeId == kRunesKind) {
            produce.SetVisible("QualityImg", false);
            // Runes take their picture from the equipment levels under the same id, and fall back
            // to the item's own icon when no such level is found. They have no quality frame.
            const T_EquipmentLvlInfo* rune = StaticDB::Instance()->GetEquipmentLvlInfo(itemId);
            return showPicture(rune ? Format("icon/Posy/%d.png", rune->Icon) : info->GetIcon(), Format("x%d", count));
        }
        _setItemQualityEffect(row, info->Quality);
        return showPicture(info->GetIcon(), Format("x%d", count));
    }
    const T_EquipmentProperty* equipment =
        StaticDB::Instance()->GetEquipmentProperty(static_cast<uint32_t>(goods.values[0]));
    if (!equipment) {
        produce.SetVisible("QualityImg", false);
        return showPicture("", "");
    }
    _setItemQualityEffect(row, equipment->Quality);
    showPicture(equipment->GetIcon(), Format("x%d", count));
}

void EmailFrame::_setItemQualityEffect(D_Control* row, int quality) {
    const Controls produce = Controls(row).In("ItemCanvas.ProduceCanvs");
    const bool framed = quality >= 1 && quality < std::ssize(kQualityFrames);
    produce.SetVisible("QualityImg", framed);
    produce.SetImage("QualityImg", framed ? kQualityFrames[quality] : "");
}

// The gift and its building are checked again at the tap, as either may have changed since the row
// was drawn. The row stays until RemoveGoodsItem is called.
void EmailFrame::_goodsItemClick(D_Control* button) {
    using Goods = MSG_RESP_GOODSEMAILINFO_TEMP;
    const int mailId = button->getTag();
    const Goods* goods = GetMainPlayer()->GetGoodsEmailInfo(mailId);
    if (!goods) return;
    if (const Way* way = WayOfGoods(goods->kind); way && !PassOrRefuse(*way)) return;
    RequestEmailGoods(mailId);
}

// ---- Friends' challenges, in the regional edition

// One row for each friend who offers a challenge, in the order of their ids.
void EmailFrame::_reflashSocialList() {
    if (!m_socialList) return;
    m_socialList->RemoveAll();
    // The keys are the controls of the rows just removed, so the map has to be emptied with the
    // list or it would point at rows that are gone.
    m_friendRows.clear();
    const RacingState& racing = GetMainPlayer()->GetRacingState();
    const bool canAccept = racing.offersAccepted < kOffersADay;
    const bool messenger = LoggedInByZub();
    int position = 0;
    for (const int64_t userId : std::views::keys(racing.offers)) {
        D_Canvas* canvas = m_socialList->Append(false);
        D_Control* item = canvas ? Controls(canvas).FindOptional("ItemCanvas") : nullptr;
        if (!item) return;
        const Controls row(item);
        item->setTag(position++);
        m_friendRows[item] = userId;
        D_Control* accept = OverShade(row.OnClick("AcceptCanvs", this, &EmailFrame::_socialClick));
        row.SetTextId("AcceptCanvs.Label", kAccept);
        row.SetTextId("ContentLabel", kChallengesYou);
        if (accept) accept->SetTouchEnable(canAccept);
        row.SetGray("AcceptCanvs.ImgBkg", !canAccept);
        const std::string face = _cachedFace(userId);
        // The stock face stands in until ReflashHalvexFriendFace finds the picture on disk. The
        // name is likewise hidden until ReflashHalvexFriendInfo brings it.
        row.SetImage("FaceCanvs.FaceImg", face.empty() ? kDefaultFace : face);
        row.SetImage("FaceTypeImg", messenger ? kMessengerMark : kNetworkMark);
        const MSG_RESP_HALVEXFRIENDINFO* info = GetMainPlayer()->GetHalvexFriendInfo(userId);
        row.SetVisible("NameLabel", info != nullptr);
        if (info) row.SetText("NameLabel", std::string(CutUtf8(info->nickname.view(), kNicknameShown)));
    }
}

void EmailFrame::_reflashSocialNum() {
    const RacingState& racing = GetMainPlayer()->GetRacingState();
    ui().In(kSocialInfo).SetText("AcceptCanvs.NumLabel", Format("%d/%d", racing.offersAccepted, kOffersADay));
    if (!m_socialBadge) return;
    m_socialBadge->setVisible(!racing.offers.empty());
    Controls(m_socialBadge).SetText("NameLabel", Format("%d", static_cast<int>(racing.offers.size())));
}

void EmailFrame::_socialClick(D_Control* accept) {
    if (GetMainPlayer()->GetRacingNum() > kChallengesAllowed) return Toast(kTooManyChallenges);
    // These buttons are given no id, so the row is found by comparing the tapped control with each
    // row's own accept button.
    const auto row = std::ranges::find_if(m_friendRows, [accept](const auto& entry) {
        return Controls(entry.first).FindOptional("AcceptCanvs") == accept;
    });
    if (row == m_friendRows.end()) return;
    D_Control* item = row->first;
    const MSG_RESP_HALVEXFRIENDINFO* info = GetMainPlayer()->GetHalvexFriendInfo(row->second);
    // Without the friend's details there is no offer value to send, so the tap does nothing and
    // the row stays.
    if (!info) return;
    GetMainPlayer()->DoRequestAcceptRacingNum(row->second, static_cast<uint8_t>(info->offerValue));
    _reflashSocialNum();
    // The entry goes before its control does, and item was copied out beforehand because erasing
    // ends the iterator. The list holds the outer canvases, so the loop compares the ItemCanvas
    // inside each.
    m_friendRows.erase(row);
    for (int index = 0; index < m_socialList->Count(); ++index) {
        if (Controls(m_socialList->Data(index)).FindOptional("ItemCanvas") != item) continue;
        m_socialList->Remove(index);
        break;
    }
    // Once the day's five are taken, the rows still on view get the same locked look that
    // _reflashSocialList gives when it builds them.
    if (GetMainPlayer()->GetRacingState().offersAccepted < kOffersADay) return;
    for (const auto& [remaining, userId] : m_friendRows) {
        const Controls left(remaining);
        if (D_Control* button = left.FindOptional("AcceptCanvs")) button->SetTouchEnable(false);
        left.SetGray("AcceptCanvs.ImgBkg", true);
    }
}

void EmailFrame::ReflashHalvexFriendInfo(const MSG_RESP_HALVEXFRIENDINFO* info) {
    if (!info || info->status != MSG_RESP_HALVEXFRIENDINFO::kShown) return;
    for (const auto& [row, userId] : m_friendRows) {
        if (userId != info->userId) continue;
        const Controls item(row);
        item.SetText("NameLabel", std::string(CutUtf8(info->nickname.view(), kNicknameShown)));
        item.SetVisible("NameLabel", true);
        return;
    }
}

void EmailFrame::ReflashHalvexFriendFace(const MSG_RESP_HALVEXFRIENDINFO* info) {
    if (!info) return;
    // The picture is looked up on disk, so its file has to be in place before this is called. If
    // it is not, the face already shown stays.
    const std::string face = _cachedFace(info->userId);
    if (face.empty()) return;
    for (const auto& [row, userId] : m_friendRows)
        if (userId == info->userId) Controls(row).SetImage("FaceCanvs.FaceImg", face);
}

std::string EmailFrame::_cachedFace(int64_t userId) {
    const std::string name = HalvexFaceFile(userId);
    for (const char* kind : {".jpg", ".png"}) {
        // With an error_code, exists() reports trouble instead of throwing, and a file that cannot
        // be checked counts as absent. A .jpg wins over a .png, and an empty result means there is
        // neither.
        std::error_code ignored;
        if (std::filesystem::exists(name + kind, ignored)) return name + kind;
    }
    return {};
}

void EmailFrame::Update(float dt) {
    if (!IsShow()) return;
    // The day ends within this step. With 0.25 seconds left and a step of 0.5, a day is added and
    // the step taken off, leaving 86,399.75, so the overrun counts towards the new day.
    if (m_countdown < dt) {
        m_countdown += kSecondsPerDay;
        if (!GetMainPlayer()->GetRacingState().offers.empty()) {
            // The model is reset before the two redraws, as both read the offers from it.
            GetMainPlayer()->ResetRacingOffers();
            _reflashSocialList();
            _reflashSocialNum();
        }
    }
    m_countdown -= dt;
    if (m_countdownLabel && IsHalvexVersion())
        Controls(m_countdownLabel).SetText("", FormateDateTime(static_cast<int64_t>(m_countdown)));
}
