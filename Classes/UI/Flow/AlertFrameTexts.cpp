// What each kind of alert says and shows.
#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "UI/City/LoginFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/HeroSlotOffers.h"
#include "UIKit/Prices.h"

namespace {

using enum E_AlertType;

constexpr TextId kNone{0};
constexpr TextId kNotice{68};
constexpr TextId kLinkTitle{65};
constexpr TextId kLayoutTitle{34243};
constexpr TextId kNoConnection{551};
constexpr TextId kBindQuestion{34097};
constexpr TextId kBountyNotDone{40072};
constexpr TextId kOpenChestQuestion{34491};
constexpr TextId kSecondLine{815};
constexpr TextId kUseItem{34158};
constexpr TextId kFreeGems{34280};
constexpr TextId kOfferWall{34244};
constexpr TextId kOneSlot{706};
constexpr TextId kSeveralSlots{707};

constexpr int kBountyRefreshItem = 54;
constexpr int kConfirmedChestItem = 91;

enum Hidden { kNoClose = 1, kNoOk = 2 };

struct AlertRow {
    E_AlertType type;
    TextId message = kNone;
    TextId title = kNotice;
    int hidden = 0;
    TextId okLabel = kNone;
};

// clang-format off
constexpr AlertRow kRows[] = {
    {LinkLost, kNoConnection, kLinkTitle},      {NeedResources, 69},
    {OpenGiftShop, 34777},                      {ConfirmAttack, 1519},
    {CancelBuilding, 1657},                     {UpgradeWalls, 1658},
    {CountNotice, 5},                           {LoginFailed, kNoConnection},
    {LoginRefused, 554},                        {GoToHeroes, 91003},
    {GoToTraining, 60503, kNotice, 0, 173730}, {AccountBanned, 75},
    {IdleTooLong, 17, 18, 0, 19},               {EndBattle, 76},
    {DevourHeroes, 1821},                       {FeedHeroItems, 34525},
    {ConfirmBind, 756},                         {Binding, 34111, kNotice, kNoClose | kNoOk},
    {BindSucceeded, 34101},                     {BindFailed, 34102},
    {Switching, 34114, kNotice, kNoClose | kNoOk},
    {SwitchSucceeded, 34115},                   {SwitchFailed, 34109},
    {NeedsPermission, 34116},                   {GoToSettings, 34125},
    {SwitchGameCenter, 34124},                  {DefenceWon, 34175, kNone},
    {DefenceLost, 34176, kNone},                {DefenceNotice, 34177, kNone},
    {LadderRefreshClosed, 34203, kNone},        {LadderRefreshForGems, 34202},
    {LadderRefresh, 31351},                     {E_AlertType::HalvexNotice, 37072},
    {SessionExpired, 37104, kNotice, kNoClose}, {LoginForbidden, 37105},
    {HalvexLoginFailed, kNoConnection, kNotice, kNoClose},
    {ReturnHome, 31342},                        {Blank},
    {ChangeBuilding, 34210},                    {DeleteBuilding, 31224},
    {ReconnectCountdown},                       {OwnerCountNotice, 31645},
    {GuildInvitation, 34230},                   {LayoutMessage, kNone, kLayoutTitle},
    {LeaveLayoutEditor, 34250, kLayoutTitle},   {ClearLayout, 34256, kLayoutTitle},
    {LayoutNotice, 34269, kLayoutTitle},        {ReloadLayout, 34273, kLayoutTitle},
    {BattlePowerTooLow, 34549, kLayoutTitle},   {DonateResource},
    {BountyResult, 40091},                      {BountyNotice, 40087},
    {BountyCountNotice, 40084},                 {BountyOwnerNotice, 40085},
    {BountyRefreshCountdown, 40092, 40064},     {OpenBountyBoard, 40901},
    {EnterGuildBoss, 36147, kNotice, 0, 36148}, {UnlockHeroSlots, 708, kNotice, kNoOk},
    {SellItem, 42060},                          {UseItem, 42019},
    {ItemNotice, 42058},                        {RefreshTalent, 34302},
    {ReplaceTalent, 34303},                     {ReplaceChest, 34424},
    {VideoOffers, kNone, kNotice, kNoOk},       {BattleOverReturnHome, 44023},
    {CashOffers, kNone, kNotice, kNoOk},        {DeleteFriend, 34402},
    {FriendNotice1, 34397},                     {FriendNotice2, 34400},
    {FriendNotice3, 34403},                     {TalentNotice, 34303},
    {MeltRune, 34418},                          {UpgradeTalent, 34555},
    {SetUpTeamDefend, 34611},                   {SetUpTeamDungeon, 34611},
    {SellSpell, 34623},                         {ReloadForUpdate, 555, kLinkTitle},
    {OwnerNotice1, 774},                        {ConfirmAccountChange, 764},
    {TwoLineNotice, 814, kNotice, kNoClose},    {CheckLuckyBingo, 828},
    {OwnerNotice2, 870},                        {PlainNotice, 877},
    {EquipmentProperty, 1517},                  {ForgeWithGems, 1674},
    {ActivateShrine, 1821},                     {RenameGuild, 10313},
    {FreeText},                                 {OpenPacksPastStores, 173770, kNotice, 0, 173773},
    {UseItemPastStore, 174640, kNotice, 0, 174642},
    {ClaimPastStores, 174930, kNotice, 0, 174933},
};
// clang-format on

std::string UseItemQuestion(TextId question, int itemId) {
    if (itemId == kConfirmedChestItem) return GetTextInfo(kOpenChestQuestion);
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(itemId);
    const int held = CItemMgr::Instance()->GetItemNumByID(itemId);
    return item && held > 0 ? Format(GetTextInfo(question), GetTextInfo(item->NameId), held) : "";
}

// What opening the packs would leave behind, named before they are opened.
std::string PacksPastStoresQuestion(int itemId, int count, int gold, int crystal) {
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(itemId);
    if (!item || (gold <= 0 && crystal <= 0)) return "";
    const std::string& name = GetTextInfo(item->NameId);
    if (gold > 0 && crystal > 0)
        return Format(GetTextInfo(TextId{173770}), count, name, Grouped{gold}, Grouped{crystal});
    if (gold > 0) return Format(GetTextInfo(TextId{173771}), count, name, Grouped{gold});
    return Format(GetTextInfo(TextId{173772}), count, name, Grouped{crystal});
}

// What using the items would leave behind, named before they are used.
std::string UseItemPastStoreQuestion(int itemId, int count, int lost) {
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(itemId);
    if (!item || lost <= 0) return "";
    const TextId question = ItemEffect{item->ItemType} == ItemEffect::Crystal ? TextId{174641} : TextId{174640};
    return Format(GetTextInfo(question), count, GetTextInfo(item->NameId), Grouped{lost});
}

// What of a task's reward the Treasury and the Crystal Vault would leave behind, named before it is claimed.
std::string ClaimPastStoresQuestion(int gold, int crystal) {
    if (gold > 0 && crystal > 0) return Format(GetTextInfo(TextId{174932}), Grouped{gold}, Grouped{crystal});
    if (gold > 0) return Format(GetTextInfo(TextId{174930}), Grouped{gold});
    return crystal > 0 ? Format(GetTextInfo(TextId{174931}), Grouped{crystal}) : "";
}

std::string JewelName(int jewelId) {
    const T_EquipmentProperty* jewel = StaticDB::Instance()->GetEquipmentProperty(jewelId);
    return jewel ? GetTextInfo(jewel->NameID) : "";
}

}  // namespace

void AlertFrame::_describe() {
    const AlertRow* row = std::ranges::find(kRows, m_type, &AlertRow::type);
    if (row == std::end(kRows)) return;
    SetTitle(row->title);
    SetTip(_message(row->message));
    if (row->hidden & kNoClose) ui().SetVisible("CloseImg", false);
    if (row->hidden & kNoOk) ui().SetVisible("CanvasMain.SubMitCanvas", false);
    if (row->okLabel != kNone) SetBtnLabel(GetTextInfo(row->okLabel));
    _showExtras();
}

// A kind whose parameters are not those that it needs gets no message.
std::string AlertFrame::_message(TextId id) const {
    const std::string& text = GetTextInfo(id);
    const size_t count = m_params.size();
    const auto withFirstIf = [&](bool given) { return given ? Format(text, _param(0)) : ""; };
    const Player& player = *GetMainPlayer();
    switch (m_type) {
        case OwnerCountNotice:
        case GuildInvitation:
        case ReloadLayout:
        case BattlePowerTooLow: return Format(text, Grouped{_param(0)});
        case TwoLineNotice: return Format(text, _param(0));
        case CountNotice: return withFirstIf(count >= 1);
        case UpgradeWalls:
        case ForgeWithGems: return withFirstIf(count >= 2);
        case BountyCountNotice:
        case BountyOwnerNotice: return withFirstIf(count == 1);
        case LoginRefused: return count >= 1 ? Format(text, _param(0)) : GetTextInfo(kNoConnection);
        case AccountBanned: return IsHalvexVersion() && !player.GetBanNotice().empty() ? player.GetBanNotice() : text;
        case ConfirmBind: return _param(0) != 0 ? text : GetTextInfo(kBindQuestion);
        case DefenceWon:
        case DefenceLost: return Format(text, player.GetDefensiveBattleWave());
        case LadderRefreshClosed: return Format(text, StaticDB::Instance()->GetCloseRacingRefreshRankId());
        case LadderRefreshForGems: return Format(text, StaticDB::Instance()->GetRacingRefreshCash());
        case ChangeBuilding: return Format(text, _param(2));
        case DonateResource: return count == 3 ? Format("%s%d", GetTextInfo(_param(2)), _param(1)) : "";
        case BountyResult: return count != 1 ? "" : _param(0) != 0 ? text : GetTextInfo(kBountyNotDone);
        case UseItem: return count >= 1 ? UseItemQuestion(id, _param(1)) : "";
        case OpenPacksPastStores:
            return count == 4 ? PacksPastStoresQuestion(_param(0), _param(1), _param(2), _param(3)) : "";
        case UseItemPastStore: return count == 5 ? UseItemPastStoreQuestion(_param(0), _param(1), _param(2)) : "";
        case ClaimPastStores: return count == 2 ? ClaimPastStoresQuestion(_param(0), _param(1)) : "";
        case CheckLuckyBingo: return Format(text, player.GetLuckbingoStampCount());
        case EquipmentProperty: return count == 1 ? text + JewelName(_param(0)) : "";
        default: return text;
    }
}

void AlertFrame::_showExtras() {
    switch (m_type) {
        case LinkLost: return StepManager::Instance()->ResetAll();
        case SessionExpired: return LoginFrame::Instance()->ShowHalvexBtn(true);
        case UnlockHeroSlots: return _showSlotOffers();
        case VideoOffers: return _showOffers("CanvasMain.TJOfferCanvas");
        case CashOffers: return _showOffers("CanvasMain.TapcashCanvas");
        case TwoLineNotice: return ui().SetTextId("CanvasMain.TipLabelExt", kSecondLine);
        case UseItem:
            if (!m_params.empty()) CItemMgr::Instance()->SetItemAwaitingConfirm(_param(1));
            return;
        case BountyRefreshCountdown:
            if (const int usable = CItemMgr::Instance()->CanUseItem(kBountyRefreshItem); usable > 0) {
                SetBtnLabel(Format("%s (%d)", GetTextInfo(kUseItem), usable));
            }
            if (m_params.size() == 1) _startTimer(static_cast<float>(_param(0)));
            return;
        default: return;
    }
}

void AlertFrame::_showOffers(const char* second) {
    for (const auto& [path, caption] : {std::pair{"CanvasMain.FreeGemCanvas", kFreeGems}, {second, kOfferWall}}) {
        ui().SetVisible(path, true);
        ui().In(path).SetTextId("Label", caption);
    }
}

void AlertFrame::_showSlotOffers() {
    const auto [one, several] = CurrentHeroSlotOffers();
    ui().SetVisible("CanvasMain.MulBtnCanvas", true);
    _updateMutlBtnData("CanvasMain.MulBtnCanvas.SubmitCanvas_1", one);
    _updateMutlBtnData("CanvasMain.MulBtnCanvas.SubmitCanvas_2", several);
}

void AlertFrame::_updateMutlBtnData(const char* canvas, const HeroSlotOffer& offer) {
    const Controls button = ui().In(canvas).In("BtnCanvas");
    if (!button) return;
    const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(kHeroSlotItem);
    const int price = offer.byItems ? 0 : HeroSlotPrice(offer);
    button.SetVisible("PuchImg", !offer.byItems);
    button.SetImage("PuchImg", "ui/res/cash.png");
    button.SetVisible("ItemIcon", offer.byItems);
    if (item) button.SetImage("ItemIcon", item->GetIcon());
    button.SetText("Label", offer.byItems ? Format("X%d", offer.slots) : Format("%d", Grouped{price}));
    button.SetColor("Label", PriceColor(GetMainPlayer()->GetCredit() >= price));
    button.Root()->SetTouchEnable(offer.enabled);
    button.SetGray("ImgBkg", !offer.enabled);
    ui().In(canvas).SetText("TipLabel", Format(GetTextInfo(offer.slots > 1 ? kSeveralSlots : kOneSlot), offer.slots));
}

void AlertFrame::_startTimer(float seconds) {
    m_countDown.Start(
        seconds, [this](int left) { ui().SetText("CanvasMain.TimeLabel", FormateDateTime(left)); },
        [this] { _stopTimer(); });
}

void AlertFrame::_stopTimer() {
    m_countDown.Stop();
    ui().SetText("CanvasMain.TimeLabel", "");
}
