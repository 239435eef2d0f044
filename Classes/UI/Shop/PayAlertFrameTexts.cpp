// What the spend dialog says.
#include "App/Format.h"
#include "App/GameState.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Item.h"
#include "Data/Records/Magic.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/Prices.h"

namespace {

using enum E_PayAlertType;
using enum E_PayInfoType;

constexpr TextId kNotice{68};
constexpr TextId kGemsName{1601};
constexpr TextId kMoneyShortTitle{1628};
constexpr TextId kCrystalShortTitle{1629};
constexpr TextId kMoneyShort{1631};
constexpr TextId kCrystalShort{1632};
constexpr TextId kBuildersBusyTitle{1636};
constexpr TextId kBuildersBusy{1637};
constexpr TextId kFinishNowTitle{1638};
constexpr TextId kFinishNow{1639};
constexpr TextId kBuyGoods{1640};
constexpr TextId kBuyAmountOfGoods{1641};
constexpr TextId kCrystalName{1642};
constexpr TextId kMoneyName{1643};
constexpr TextId kProtectionName{1644};
constexpr TextId kBusyAndMoneyShort{1655};
constexpr TextId kBusyAndCrystalShort{1656};
constexpr TextId kSpendGems{1674};
constexpr TextId kBuySupplies{10304};
constexpr TextId kDungeonAttemptsTitle{34019};
constexpr TextId kDungeonAttempts{34020};
constexpr TextId kSpendGuildWealth{34230};
constexpr TextId kGuildWealthTitle{34231};
constexpr TextId kSkipBossWait{34275};
constexpr TextId kSandTableStamina{34339};
constexpr TextId kFinishSpell{34614};
constexpr TextId kTerritoryStamina{34769};
constexpr TextId kFinishBountyTitle{40062};
constexpr TextId kFinishBounty{40063};
constexpr TextId kRefreshBountiesTitle{40064};
constexpr TextId kRefreshBounties{40065};
constexpr TextId kUnlockSlots{42059};
constexpr TextId kRefreshGoods{42071};
constexpr TextId kBeyondTheTreasuries{173601};
constexpr TextId kBeyondTheVaults{173602};

constexpr uint16_t kRefillItem = 48;
// The values 0, 1 and 2 are matched against the first parameter of FillStorage, so their order
// must not change.
enum StorageResource { kStoredMoney, kStoredCrystal, kStoredOther };

// Both texts are shown as they stand, so a wording that needs arguments does not belong in this
// table.
struct Wording {
    TextId title;
    TextId text;
};

// The actions whose words never vary.
const std::map<E_PayAlertType, Wording> kWordings = {
    {AddBuildingQueue, {1653, 1654}},
    {CreateHeroByClip, {34056, 34057}},
    {ReviveHero, {85001, 1820}},
    {ReviveJudianLineUp, {85001, 1820}},
    {GuildDonateFirst, {36056, 36055}},
    {GuildDonateSecond, {36056, 36054}},
    {AddMemoryLock, {kNotice, 34780}},
    {AddHeroGrid, {kNotice, 708}},
    {SandTableSnatchBattle, {kNotice, 34319}},
    {SandTableBossAttack, {kNotice, 34425}},
    {RefreshHeroTalent, {kNotice, 34520}},
};

template <class... Args>
std::string Text(TextId id, const Args&... args) {
    // The placeholders are in the text table, so the number, type and order of the arguments must
    // agree with the wording there.
    return Format(GetTextInfo(id), args...);
}

// Null for a spell without a record at its level.
const std::string* SpellName(int magicId) {
    // The id is cut to 8 bits for both lookups, and the name is taken from the record at the
    // player's present level.
    const auto id = static_cast<uint8_t>(magicId);
    const T_MagicLvlInfo* level = StaticDB::Instance()->GetMagicLvlInfo(id, GetMainPlayer()->GetMagicLevel(id));
    return level ? &GetTextInfo(level->NameID) : nullptr;
}

std::string SpellList(const std::vector<int>& magicIds) {
    // Spells without a name are left out and get no comma. Two names give " Heal, Rage ", with the
    // outer spaces for Tidied to sort out; if none is found, only the spaces remain.
    std::string list;
    for (const int id : magicIds) {
        // Arabic joins its names with its own comma, which a Latin one reads odd beside.
        if (const std::string* name = SpellName(id))
            list += std::string(list.empty() ? "" : IsArial() ? "، " : ", ") + *name;
    }
    return " " + list + " ";
}

// A padded piece joins words written without spaces; where the wording spaces its argument itself, the doubled space
// and the space before the closing question mark are taken out.
std::string Tidied(const std::string& text) {
    // "Buy  Heal ?" first loses its doubled space, giving "Buy Heal ?", and then the one before
    // the mark, giving "Buy Heal?". Going byte by byte is fine in UTF-8, where a space byte is
    // never part of another character.
    std::string tidy;
    for (const char c : text) {
        if (c == ' ' && (tidy.empty() || tidy.back() == ' ')) continue;
        tidy += c;
    }
    // The second mark is the Arabic question mark.
    for (const std::string_view mark : {"?", "\u061F"}) {
        const std::string spaced = " " + std::string(mark);
        for (size_t at = tidy.find(spaced); at != std::string::npos; at = tidy.find(spaced, at)) tidy.erase(at, 1);
    }
    while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
    return tidy;
}

const char* CurrencyPicture(E_PayInfoType kind, E_PayAlertType action) {
    // The picture must match the figure that _showPrice prints, not the kind of spend: a gold
    // shortfall is priced in gems and so gets the gem picture, while ConfirmMagicProps prints its
    // amount in gold.
    if (action == ConfirmMagicProps) return "ui/res/money.png";
    if (action == BuyJudianStamina && kind == Crystal) return "ui/res/crystal.png";
    if (kind == HeroClip) return "ui/res/hero_clip.png";
    if (kind != GuildWealth) return "ui/res/cash_cangray.png";
    return action == InviteToConsortia ? "ui/res/Consortia/consortia_wealth.png"
                                       : "ui/res/Consortia/consortia_wealth_self.png";
}

}  // namespace

// A shortfall that the stores could never hold says so after the offer of gems, which pays it all the same.
std::string PayAlertFrame::_withStoresNote(const std::string& shortfall) const {
    // The whole cost is compared with the stores, not the missing part.
    const std::string note = BeyondTheStores(m_info.kind, m_info.amount);
    return note.empty() ? shortfall : shortfall + "\n" + note;
}

std::string BeyondTheStores(E_PayInfoType kind, int amount) {
    if (kind != Money && kind != Crystal) return {};
    const IPlayer& player = *GetMainPlayer();
    const int room = kind == Money ? player.GetMaxMoney() : player.GetMaxCrystal();
    // With room for 5000, a cost of 5000 gives no note, as it can still be saved up; 8000 gives
    // the note, naming 5000.
    if (amount <= room) return {};
    return Text(kind == Money ? kBeyondTheTreasuries : kBeyondTheVaults, Grouped{room});
}

void PayAlertFrame::_say(TextId title, const std::string& text) {
    SetTitle(title);
    SetTip(text);
}

void PayAlertFrame::_describeSpend() {
    // The order decides which words win: ending a job comes first, then stamina, then the fixed
    // wordings, and the shortfall serves whatever is left.
    if (m_finishesWork) return _describeBuilders();
    if (m_action == BuyJudianStamina) return _describeStamina();
    const auto fixed = kWordings.find(m_action);
    fixed == kWordings.end() ? _describeShortfall() : _say(fixed->second.title, GetTextInfo(fixed->second.text));
}

void PayAlertFrame::_describeBuilders() {
    // A balance below zero comes from a gold or crystal shortfall, so one test for Money settles
    // which text applies. The minus sign shows -300 as 300.
    if (m_info.left < 0)
        return _say(kFinishNowTitle,
                    _withStoresNote(
                        Text(m_info.kind == Money ? kBusyAndMoneyShort : kBusyAndCrystalShort, Grouped{-m_info.left})));
    // These three actions wait for a builder; the speeding ones fall through to the plain words
    // about finishing now.
    if (IsOneOf(m_action, CreateBuilding, UpgradeBuilding, RemoveBuilding))
        return _say(kBuildersBusyTitle, GetTextInfo(kBuildersBusy));
    _say(kFinishNowTitle, GetTextInfo(kFinishNow));
}

void PayAlertFrame::_describeShortfall() {
    // A shortfall of -300 reads as 300, and for guild wealth left already holds the amount. Gem
    // spends leave it at 0, which is why the default case shows the price instead.
    const Grouped figure{std::abs(m_info.left)};
    switch (m_info.kind) {
        case Money: return _say(kMoneyShortTitle, _withStoresNote(Text(kMoneyShort, figure)));
        case Crystal: return _say(kCrystalShortTitle, _withStoresNote(Text(kCrystalShort, figure)));
        case GuildWealth: return _say(kGuildWealthTitle, Text(kSpendGuildWealth, figure));
        default: return _say(kGemsName, Text(kSpendGems, Grouped{std::abs(m_info.price)}));
    }
}

void PayAlertFrame::_describeStamina() {
    const std::string& currency = GetTextInfo(m_info.kind == Crystal ? kCrystalName : kGemsName);
    const int stamina = m_params.empty() ? 0 : m_params[0];
    const int suppliesLeft = GetMainPlayer()->GetLeftJvdianSpSupplyTimes();
    // The Arabic wording takes the currency before the amount, so the first two arguments change
    // places.
    _say(kNotice, IsArial() ? Text(kTerritoryStamina, currency, m_info.amount, stamina, suppliesLeft)
                            : Text(kTerritoryStamina, m_info.amount, currency, stamina, suppliesLeft));
    // With no purchases left the dialog can only be closed. _initData makes the button visible
    // again at the next opening.
    ui().SetVisible("CanvasMain.SubMitCanvas", suppliesLeft > 0);
}

void PayAlertFrame::_describeStorage() {
    // The caller has checked for two parameters. A resource outside the three known values keeps
    // the general words.
    if (m_params[0] == kStoredOther) return _say(kBuySupplies, GetTextInfo(kBuySupplies));
    if (m_params[0] != kStoredMoney && m_params[0] != kStoredCrystal) return;
    const std::string& resource = GetTextInfo(m_params[0] == kStoredMoney ? kMoneyName : kCrystalName);
    SetTitle(Text(kBuyGoods, resource));
    SetTip(Text(kBuyAmountOfGoods, Format("%d", m_params[1]), resource));
}

// The words that depend on the action's parameters replace the general ones.
void PayAlertFrame::_describeAction() {
    // Where the parameter count does not suit a case, the words from _describeSpend stay, so a
    // caller passing too few still gets a readable dialog.
    const std::vector<int>& p = m_params;
    switch (m_action) {
        case FillStorage:
            if (p.size() >= 2) _describeStorage();
            return;
        case SpeedUpgradeMagic:
            // The spell is named only when the list is exactly one 0; otherwise, or without a
            // name, the general words about finishing remain.
            if (const std::string* spell =
                    p == std::vector{0} ? SpellName(GetMainPlayer()->GetUpgradeMagicId()) : nullptr)
                SetTip(Text(kFinishSpell, *spell));
            return;
        case BuyProtection:
            if (p.size() != 2) return;
            SetTitle(Text(kBuyGoods, GetTextInfo(kProtectionName)));
            // Widened before multiplying, since 596524 hours times 3600 is 2147486400, more than a
            // 32-bit int holds.
            return SetTip(
                Text(kBuyAmountOfGoods, FormateTime(int64_t{p[1]} * kSecondsPerHour), GetTextInfo(kProtectionName)));
        case AddEctypeNum: return _say(kDungeonAttemptsTitle, Text(kDungeonAttempts, m_info.price));
        case QuickFinishRewardTask:
            if (p.size() == 2) _say(kFinishBountyTitle, Text(kFinishBounty, p[1]));
            return;
        case RefreshRewardTask:
            if (p.size() == 1) _say(kRefreshBountiesTitle, Text(kRefreshBounties, p[0]));
            return;
        case EnterConsortiaBoss:
            if (p.size() != 1) return;
            _say(kNotice, GetTextInfo(kSkipBossWait));
            // p[0] is the wait in seconds. _initData stopped any earlier countdown before coming
            // here.
            return _startTimer(static_cast<float>(p[0]));
        case RefreshItemShop:
        case RefreshGuildMarket:
            // Parameters 2, 5 and 1 read as "(2/5)"; the third is not shown.
            if (p.size() == 3) _say(kNotice, Format("%s (%d/%d)", GetTextInfo(kRefreshGoods), p[0], p[1]));
            return;
        case AddItemGrid:
        case AddJewelryGrid:
            if (p.size() == 1) _say(kNotice, Text(kUnlockSlots, p[0]));
            return;
        case AddSandTableSp:
            if (p.size() != 2) return;
            // With p[1] at 0 or below, the button stays in view but is grey and dead, unlike the
            // stamina dialog, which hides it.
            ui().SetEnabled("CanvasMain.SubMitCanvas", p[1] > 0);
            ui().SetGray("CanvasMain.SubMitCanvas.ImgBkg", p[1] <= 0);
            return _say(kNotice, Text(kSandTableStamina, m_info.price, p[0], p[1]));
        case ConfirmMagicProps: return _say(kNotice, Tidied(Text(kBuyGoods, SpellList(p))));
        // The tip is left as _describeSpend wrote it, and a caller may replace it through SetTip.
        case BuyAllRareGoods: return SetTitle(kNotice);
        case FillStorageByItem:
            SetTitle(kNotice);
            if (const T_ItemInfo* item = StaticDB::Instance()->GetItemDBInfo(kRefillItem))
                SetTip(Text(kBuyGoods, GetTextInfo(item->NameId)));
            return;
        default: return;
    }
}

void PayAlertFrame::_showPrice() {
    const Controls confirm = ui().In("CanvasMain.SubMitCanvas");
    confirm.SetImage("ProduceImage", CurrencyPicture(m_info.kind, m_action));
    // These show the full amount against the balance in their own currency, because the price of
    // ConfirmMagicProps is merely the gems for what is missing. Spells for 900 gold with 600 in
    // hand show 900, marked as not affordable.
    if (IsOneOf(m_action, ConfirmMagicProps, BuyJudianStamina, AddMemoryLock))
        return ShowPrice(confirm, "NumLabel", m_info.amount, _balance() >= m_info.amount);
    // Guild wealth and clips count as affordable here without a look at the balance; for the rest
    // the player's gems must reach the price.
    ShowPrice(confirm, "NumLabel", m_info.price, !_isPricedInGems() || GetMainPlayer()->GetCredit() >= m_info.price);
}
