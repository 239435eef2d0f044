/*
 * Shows the player's present title of nobility beside the next one, with the award of whichever of
 * the two is tapped, the table of all titles and a page of description. Showing the form opens the
 * first tab, which tags the two title buttons with their table indexes, and the award panel is
 * then drawn for one of those indexes. A separate pair of switches stores in the user defaults
 * which battle power is to be shown and tells the city screen to refresh it.
 */
#include "UI/Social/NobilityFrame.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Records/Reward.h"
#include "Data/StaticDB.h"
#include "Engine/UserDefault.h"
#include "Model/Player.h"
#include "Net/NetCenter/Role.h"
#include "Net/NetCenter/Task.h"
#include "UI/City/GameFrame.h"
#include "UIKit/ClickSound.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"
#include "UIKit/LabelUtils.h"

namespace {

constexpr TextId kTabCurrent{34185}, kTabTable{34207}, kTabAbout{36162};
constexpr TextId kTitle{155022};
constexpr TextId kAwardTitle{155020};
constexpr TextId kCurrentPower{932}, kFullPower{931};
constexpr TextId kClaim{34049};
constexpr TextId kAbout{155021};
constexpr TextId kShow{934}, kShown{935};
constexpr TextId kPower{36162};
constexpr TextId kYourTitle{34205}, kNextTitle{34206};
constexpr TextId kNotOpen{36160};
constexpr TextId kNoAward{34208}, kAwardWithBonus{34209};
constexpr int kNobilityTask = 176;
constexpr int kNobilityTip = 0;
constexpr const char* kShowsCurrentKey = "active_curr_btpw";

constexpr const char* kTabs[] = {"CanvasTab_1", "CanvasTab_2", "CanvasTab_3"};
// How far below the top of its tab each caption line begins, before the UI scale.
constexpr float kChosenCaptionDrop = 101, kPlainCaptionDrop = 92;
constexpr const char* kPages[] = {"CanvsMain.CanvasPage_1", "CanvsMain.CanvasPage_2", "CanvsMain.CanvasPage_3"};
constexpr const char* kBottom = "CanvsMain.CanvasPage_1.BottomCanvas";
constexpr const char* kCurrentButton = "CanvsMain.CanvasPage_1.NobilityCanvs1";
constexpr const char* kNextButton = "CanvsMain.CanvasPage_1.NobilityCanvs2";
constexpr const char* kClaimButton = "CanvsMain.CanvasPage_1.BottomCanvas.RecieveCanvas";
constexpr const char* kCurrentSwitch = "CanvsMain.CanvasPage_1.BottomCanvas.CurrBattlePowerCanvas";
constexpr const char* kFullSwitch = "CanvsMain.CanvasPage_1.BottomCanvas.BattlePowerCanvas";
constexpr const char* kTitleList = "CanvsMain.CanvasPage_2.ListBoxNobilityLevel";

constexpr engine::Color3 kOwnName{255, 246, 149}, kOwnTip{130, 190, 228}, kOwnPower{130, 190, 228},
    kOwnPowerNumber{255, 255, 255};
constexpr engine::Color3 kOtherName{196, 196, 196}, kOtherTip{240, 93, 93}, kOtherPower{196, 196, 196},
    kOtherPowerNumber{222, 121, 82};

const T_NobilityInfo* Title(int index) {
    return StaticDB::Instance()->GetNobilityInfo(index);
}

// A player without a title record counts as index 0, so the two buttons then stand for entries 0
// and 1 of the table.
int OwnTitle() {
    const T_NobilityInfo* own = GetMainPlayer()->GetNobilibyInfo();
    return own ? own->Index : 0;
}

// One amount above zero is enough. The percentage in Num does not count: a title with Num 5 but no
// cash, honor or shard is treated as having no award.
bool HasAward(const T_NobilityInfo& title) {
    return title.Cash > 0 || title.Honor > 0 || title.Shard > 0;
}

// Until the player has pressed a switch there is no stored value, and the current power is the
// default.
bool ShowsCurrentPower() {
    return engine::UserDefault::instance().getBool(kShowsCurrentKey, true);
}

}  // namespace

NobilityFrame* NobilityFrame::m_pThis = nullptr;

NobilityFrame* NobilityFrame::Instance() {
    return GlobalFrame(m_pThis);
}

NobilityFrame::NobilityFrame() : FormBase("Nobility.xml", {.centered = true, .mutex = true}) {}

void NobilityFrame::_initUI() {
    FormBase::_initUI();
    if (!m_pFrame) return;
    // The tags run from 1 to 3, in step with the values of E_NobilityFrameTab.
    for (int tag = 1; const char* tab : kTabs) ui().OnClick(tab, this, &NobilityFrame::_btnClick, tag++);
    ui().OnClick(kCurrentButton, this, &NobilityFrame::_btnClick);
    ui().OnClick(kNextButton, this, &NobilityFrame::_btnClick);
    ui().OnClick(kClaimButton, this, &NobilityFrame::_btnClick);
    // Both the switch and its marker start hidden in both rows. _showSwitches later reveals one of
    // them per row, once the stored choice has been read.
    for (const char* path : {kCurrentSwitch, kFullSwitch}) {
        const Controls power = ui().In(path);
        power.OnClick("ActiveBtn", this, &NobilityFrame::_onSwitchBattlePower);
        power.SetVisible("ActiveBtn", false);
        power.SetVisible("Label3", false);
    }
}

void NobilityFrame::_setText() {
    FormBase::_setText();
    SetTitle(kTitle);
    const TextId tabs[] = {kTabCurrent, kTabTable, kTabAbout};
    // Captions and tabs are paired by position, so the order of this array has to follow kTabs.
    for (int index = 0; index < 3; ++index) ui().In(kTabs[index]).SetTextId("Label", tabs[index]);
    const Controls bottom = ui().In(kBottom);
    bottom.SetTextId("LabelTitle", kAwardTitle);
    bottom.SetTextId("CurrBattlePowerCanvas.Label1", kCurrentPower);
    bottom.SetTextId("BattlePowerCanvas.Label1", kFullPower);
    bottom.SetTextId("RecieveCanvas.LabelText", kClaim);
    for (const char* power : {"CurrBattlePowerCanvas", "BattlePowerCanvas"}) {
        bottom.In(power).SetTextId("ActiveBtn.LabelText", kShow);
        bottom.In(power).SetTextId("Label3", kShown);
    }
    const Controls about = ui().In(kPages[2]);
    about.SetTextId("LabelContent", kAbout);
    if (auto* content = about.Find<D_Label>("LabelContent"); content && IsArial())
        content->SetHorizontalAlignment(D_TextAlignmentH::Right);
}

void NobilityFrame::_initData() {
    // The first tab is drawn before the table is filled; the two do not depend on each other.
    // Opening the screen is itself enough to report the task as complete and to clear the city's
    // tip, with no further tap.
    _setFrameTab(E_NobilityFrameTab::Current);
    _appendNobilityLevelInfo();
    RequesCompleteActiveTask(kNobilityTask);
    if (GameFrame::m_pThis) GameFrame::m_pThis->ClearTip(kNobilityTip);
    _showSwitches(ShowsCurrentPower());
}

// The chosen power's switch gives way to its "shown" marker.
void NobilityFrame::_showSwitches(bool current) {
    // With `current` true, the current power's row shows its marker and the full power's row shows
    // its button. So the one button on view is the one that would change the choice.
    ui().In(kCurrentSwitch).SetVisible("ActiveBtn", !current);
    ui().In(kCurrentSwitch).SetVisible("Label3", current);
    ui().In(kFullSwitch).SetVisible("ActiveBtn", current);
    ui().In(kFullSwitch).SetVisible("Label3", !current);
}

void NobilityFrame::_btnClick(D_Control* sender) {
    PlayClick();
    // Taps are told apart by control name and not by tag, because the tags of the two title
    // buttons hold title indexes. An index of 2 there would otherwise read as the second tab.
    const std::string& name = sender->GetName();
    for (int tag = 1; const char* tab : kTabs) {
        if (name == tab) return _setFrameTab(static_cast<E_NobilityFrameTab>(tag));
        ++tag;
    }
    // These are the last parts of the paths in kCurrentButton and kNextButton. The tag is the
    // title index that _updateNobilityButton put there.
    if (name == "NobilityCanvs1" || name == "NobilityCanvs2") return _refreshNobilityRewardInfo(sender->getTag());
    if (name == "RecieveCanvas") RequestGainNobilityAward();
}

void NobilityFrame::_setFrameTab(E_NobilityFrameTab tab) {
    m_tab = tab;
    for (int index = 0; index < 3; ++index) {
        // Tabs count from 0 here and from 1 in the enum, so index 2 answers to About, which is 3.
        const bool chosen = index + 1 == static_cast<int>(tab);
        ui().SetVisible(kPages[index], chosen);
        const Controls look = ui().In(kTabs[index]);
        look.SetVisible("ImgSelected", chosen);
        look.SetVisible("Img", !chosen);
        // The middle tab takes the tab styles shared through LabelUtils while its neighbours use
        // style numbers of their own, so a change to the shared styles reaches just this one.
        const bool table = index + 1 == static_cast<int>(E_NobilityFrameTab::Table);
        look.SetStyle("Label",
                      chosen ? (table ? LabelUtils::kSelectedTabStyle : 2) : (table ? LabelUtils::kPlainTabStyle : 69));
        if (look.Root())
            DropTabCaption(look, look.Root()->getContentSize().height, chosen ? kChosenCaptionDrop : kPlainCaptionDrop);
    }
    // The other two pages need nothing more: _initData has filled the table and _setText has
    // written the description.
    if (tab != E_NobilityFrameTab::Current) return;
    // The buttons have to be tagged before the award panel is drawn, since the panel finds the
    // button to highlight by comparing tags with the chosen index.
    _refreshNobilityButton();
    _refreshNobilityRewardInfo(OwnTitle());
    const Player& player = *GetMainPlayer();
    ui().In(kBottom).SetText("CurrBattlePowerCanvas.Label2", Format("%d", Grouped{player.GetCurrentBattlePower()}));
    ui().In(kBottom).SetText("BattlePowerCanvas.Label2",
                             Format("%d", Grouped{static_cast<int>(player.GetBattlePower())}));
}

void NobilityFrame::_refreshNobilityButton() {
    const int own = OwnTitle();
    _updateNobilityButton(kCurrentButton, own, own);
    // With a present title of 5 the buttons stand for 5 and 6. If the table ends at 5, entry 6 is
    // not found and the second button turns into a grey "not open" one.
    _updateNobilityButton(kNextButton, own + 1, own);
}

void NobilityFrame::_updateNobilityButton(const char* path, int index, int own) {
    const Controls button = ui().In(path);
    // An empty path addresses the button itself. Its tag is what a tap later passes on as the
    // title to show.
    button.SetTag("", index);
    const Controls sub = button.In("SubCanvs");
    sub.SetTextId("LabelPower", kPower);
    // The highlight is cleared here and given back by _refreshNobilityRewardInfo to the button
    // whose title is on view.
    button.SetVisible("SelectBkImg", false);
    const T_NobilityInfo* title = Title(index);
    // Besides having a record, the title must be the player's own or the one right after it;
    // otherwise the button is grey and takes no taps.
    const bool live = title && (index == own || index == own + 1);
    button.SetGray("BkImg", !live);
    button.SetEnabled("", live);
    const bool mine = index == own;
    sub.SetTextId("LabelTip", mine ? kYourTitle : kNextTitle);
    sub.SetColor("LabelName", mine ? kOwnName : kOtherName);
    sub.SetColor("LabelTip", mine ? kOwnTip : kOtherTip);
    sub.SetColor("LabelPower", mine ? kOwnPower : kOtherPower);
    sub.SetColor("LabelPowerNum", mine ? kOwnPowerNumber : kOtherPowerNumber);
    button.SetVisible("LabelNotOpen", !title);
    button.SetVisible("SubCanvs", title != nullptr);
    // Without a record there is no name, power or icon to write, so the work ends once the
    // replacement label has its words.
    if (!title) return button.SetTextId("LabelNotOpen", kNotOpen);
    sub.SetTextId("LabelName", title->RankId);
    sub.SetText("LabelPowerNum", Format("%d", Grouped{title->Might}));
    sub.SetImage("ImgIcon", title->Icon);
}

void NobilityFrame::_refreshNobilityRewardInfo(int index) {
    const T_NobilityInfo* title = Title(index);
    // An index without a record leaves the panel and the highlight as they were.
    if (!title) return;
    const Controls bottom = ui().In(kBottom);
    struct Award {
        const char* cell;
        const char* picture;
        int amount;
    };
    // All three cells are shown whatever their amounts, so an award of cash alone still lists 0
    // honor and 0 shards.
    for (const Award& award : {Award{"RewardCanvas1", "ui/res/cash.png", title->Cash},
                               Award{"RewardCanvas2", "ui/res/main/main_honor.png", title->Honor},
                               Award{"RewardCanvas3", "ui/res/hero_clip.png", title->Shard}}) {
        bottom.SetImage(Format("%s.Img", award.cell), award.picture);
        bottom.SetText(Format("%s.LabelNum", award.cell), Format("%d", Grouped{award.amount}));
        bottom.SetVisible(award.cell, true);
    }
    const bool award = HasAward(*title);
    bottom.SetText("LabelTip", award ? Format(GetTextInfo(kAwardWithBonus), title->Num) : GetTextInfo(kNoAward));
    bottom.SetVisible("ImgArenaAddPower", award);
    bottom.SetVisible("RecieveCanvas", award);
    // Three things must hold for a claim: the title on view is the player's own, it has an award,
    // and that award has not been gained yet. Looking at the next title therefore turns the button
    // grey, and going back to the own title can turn it on again.
    SetRecieveEnable(index == OwnTitle() && award && GetMainPlayer()->GetNobilityGainAward() != 1);
    for (const char* path : {kCurrentButton, kNextButton}) {
        const Controls button = ui().In(path);
        // For example, with the buttons tagged 5 and 6 and index 6 on view, the second one changes
        // to its selected background and the first one back to its plain background.
        const bool chosen = button.Root()->getTag() == index;
        button.SetVisible("BkImg", !chosen);
        button.SetVisible("SelectBkImg", chosen);
    }
}

void NobilityFrame::SetRecieveEnable(bool enable) {
    // This method is public and may be called when there is no layout to change; it then does
    // nothing.
    if (!m_pFrame) return;
    ui().SetEnabled(kClaimButton, enable);
    ui().In(kClaimButton).SetGray("BkImg", !enable);
}

void NobilityFrame::_appendNobilityLevelInfo() {
    const auto& titles = StaticDB::Instance()->GetNobilities();
    // The row count is the size of the table, so each index passed to the callback is a valid
    // position in it and the rows keep the table's order.
    ui().FillList(kTitleList, static_cast<int>(titles.size()), [&](Controls row, int index) {
        const T_NobilityInfo& title = titles[static_cast<size_t>(index)];
        const Controls item = row.In("CanvasRankItem");
        item.SetImage("ImgNobility", title.Icon);
        item.SetTextId("LabeNobilityName", title.RankId);
        item.SetText("PowerCanvas.LabelNum", Format("%d", Grouped{title.Might}));
        // The doubled percent sign prints one, so a Num of 5 reads "5%".
        item.SetText("PressPowerCanvas.LabelNum", Format("%d%%", title.Num));
        item.SetText("HonorCanvas.LabelNum", FormatCount(title.Honor));
        item.SetText("CashCanvas.LabelNum", FormatCount(title.Cash));
        item.SetText("HeroClipCanvas.LabelNum", FormatCount(title.Shard));
    });
}

void NobilityFrame::_onSwitchBattlePower(D_Control* sender) {
    PlayClick();
    // Both switches are called ActiveBtn and share this handler, so the canvas around the pressed
    // one tells which power was chosen.
    const bool current = sender->getParent() == ui().Find(kCurrentSwitch);
    // The choice is stored before the city is told to refresh, so a read of the setting during
    // that refresh finds the new value.
    engine::UserDefault::instance().setBool(kShowsCurrentKey, current);
    _showSwitches(current);
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdatePlayerInfoData(E_UpdatePlayerType::BattlePower, false);
}
