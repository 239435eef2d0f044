/*
 * Decides whether the player can recruit heroes, sends the orders for gems, honor, rainbow stones
 * or fragments, and takes in the answers. Orders that draw heroes or exchange single fragments
 * take one of two forms depending on RecruitsAsCards. The plain answers put the new heroes into
 * the player's list, while the Ex answers deliver cards or just a result and add no hero here.
 * Handlers update the model first and then tell the frames, which may look the heroes up. The free
 * daily draw rests on one stored server time, stamped when an answer reports that draw.
 */
#include <algorithm>

#include "App/AudioManager.h"
#include "App/Format.h"
#include "App/TimeUtil.h"
#include "Data/Records/Hero.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Heroes.h"
#include "Net/NetCenter/Hero.h"
#include "Net/NetCenter/Item.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeroViewerFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

constexpr TextId kExchanged{34565};
constexpr TextId kFragmentsJoined{34763};
constexpr TextId kStackFull{42064};
constexpr SoundId kSoundRecruit = 8;

constexpr uint8_t kGemDraw = 0;
constexpr uint8_t kHonorDraw = 1;
constexpr uint8_t kCrystalShopDraw = 3;
constexpr uint8_t kRainbowDraw = 4;
constexpr uint8_t kFreeDrawTaken = 5;  // only in answers

constexpr uint16_t kFallbackCardItem = 253;
constexpr int kFragmentItemBase = 30000;
constexpr int kRecruitSpendKind = 1000;  // for analytics

void ToastStackFull() {
    Toast(kStackFull, "");
}

void ShowExchange(uint16_t baseId) {
    if (IsShown(g_pHeroClipFrame)) g_pHeroClipFrame->RespHeroClipExchange(baseId);
}

}  // namespace

// ---- Prices

void Player::SetHeroRecruitHonorNum(int count) {
    m_roster->honorRecruits = count;
}

void Player::SetLastFreeRecruitTime(int64_t serverTime) {
    m_roster->lastFreeRecruitTime = serverTime;
}

// Yields 1 or 0. A stored time of 0 means that no free draw was ever taken; otherwise the draw
// returns as soon as the server's day differs from the stored one, not after 24 hours.
int Player::GetFreeHeroCardNum() const {
    return m_roster->lastFreeRecruitTime == 0 || !IsSameDay(m_roster->lastFreeRecruitTime, GetServerTimeLong()) ? 1 : 0;
}

int Player::GetNextFreeHeroCardTime() const {
    if (GetFreeHeroCardNum() > 0) return 0;
    const std::tm now = ConvertSecondToTm(GetServerTimeLong());
    // Seconds until midnight of the server time as converted: at 22:30:00 this is 86400 - 81000 =
    // 5400.
    return kSecondsPerDay - (now.tm_hour * kSecondsPerHour + now.tm_min * kSecondsPerMinute + now.tm_sec);
}

// Not a silent test: a lack of room also opens the alert that leads to the heroes.
bool Player::_checkRoomForHeroes(int count) const {
    if (GetEmptyHeroGridNum() >= count) return true;
    AlertFrame::Instance()->Show(E_AlertType::GoToHeroes, std::vector<int>{});
    return false;
}

bool Player::_isCanCreateHeroByCredit(uint8_t count) const {
    // Room is tested first, so the alert can appear even when the gems would not suffice. The
    // count is widened to 64 bits before the multiplication, which keeps a large price from
    // overflowing.
    return _checkRoomForHeroes(count) &&
           GetCredit() >= int64_t{count} * StaticDB::Instance()->GetHeroSettings().NeedCash;
}

bool Player::_isCanCreateHeroByHonor(uint8_t count) const {
    if (!_checkRoomForHeroes(count)) return false;
    int64_t price = 0;
    // Each honor recruit has its own price, found by its running number: after 3 recruits, an
    // order for 2 adds up the prices of the 4th and the 5th.
    for (int i = 1; i <= count; ++i) price += StaticDB::Instance()->GetHeroDrawHonor(_sum(m_roster->honorRecruits, i));
    // A negative sum from the table refuses the draw instead of making it free.
    return price >= 0 && GetHonorPoint() >= price;
}

int Player::GetExchangableHeroNumByClipId(int itemId) const {
    const int needed = StaticDB::Instance()->GetGlobalValue("suipian_hero");
    // Whole heroes only: 45 fragments at 20 each make 2. A setting of 0 or less gives 0 and avoids
    // a division by zero.
    return needed > 0 ? CItemMgr::Instance()->GetItemNumByID(itemId) / needed : 0;
}

int Player::GetExchangableHeroNum(int baseId) const {
    const T_HeromapInfo* line = StaticDB::Instance()->GetHeromapInfoByHeroId(baseId);
    // Fragments belong to a line of heroes rather than to one hero, so the item follows from the
    // line's FirstId: 12 leads to item 30012. A hero outside the hero map has none.
    return line ? GetExchangableHeroNumByClipId(kFragmentItemBase + line->FirstId) : 0;
}

int Player::GetExchangableHeroTotalNum() const {
    int total = 0;
    for (const T_HeromapInfo& line : StaticDB::Instance()->GetHeromap())
        total += GetExchangableHeroNumByClipId(kFragmentItemBase + line.FirstId);
    return total;
}

// ---- Orders

void Player::_drawHeroes(uint8_t drawKind, uint8_t count) const {
    (RecruitsAsCards() ? RequestCreateHeroEx : RequestCreateHero)(drawKind, count);
}

// A single draw uses the cheapest source first: the free daily draw, then a pick from the crystal
// shop, then gems. Larger counts go straight to gems. The early returns also keep the first two
// out of the spending statistics.
void Player::CreateHeroByCredit(uint8_t count) {
    if (count == 1 && GetFreeHeroCardNum() > 0) return _drawHeroes(kFreeHeroDraw, 1);
    if (count == 1 && CItemMgr::Instance()->GetCrystalShopPickHeroCount() > 0) return _drawHeroes(kCrystalShopDraw, 1);
    _drawHeroes(kGemDraw, count);
    PayAlertFrame::StatisticPayCredit(kRecruitSpendKind, count * StaticDB::Instance()->GetHeroSettings().NeedCash);
}

void Player::CreateHeroByHonor(uint8_t count) {
    _drawHeroes(kHonorDraw, count);
}

void Player::CreateHeroByRainbowStone() {
    _drawHeroes(kRainbowDraw, 1);
}

void Player::CreatePosyByRainbowStone() {
    RequestItemLottery(kRuneLotteryKind);
}

void Player::CreateHeroByHeroClip(int kind) {
    (RecruitsAsCards() ? RequestExchangeHeroChipEx : RequestExchangeHeroChip)(kind);
}

void Player::CreateBatchHeroByHeroClip(int kind, int count) {
    RequestBatchExchangeHeroChip(RecruitsAsCards(), kind, count);
}

// ---- Answers

void Player::_drawShown() {
    _refreshHeroFrame();
    AudioManager::Instance()->PlayEffect(kSoundRecruit);
}

void Player::Server_RespCreateHero(const MSG_RESP_CREATEHERO& msg) {
    // Stamping the present server time makes GetFreeHeroCardNum return 0 for the rest of the day.
    if (msg.drawKind == kFreeDrawTaken) SetLastFreeRecruitTime(GetServerTimeLong());
    // The frame gets a copy whose count is built up from the entries really received and whose
    // base ids come from the player's own hero objects. An entry that yields no hero keeps the
    // message's base id and is still counted.
    MSG_RESP_CREATEHERO known = msg;
    known.count = 0;
    for (const MSG_RESP_HEROINFO_TEMP& entry : Received(msg, msg.heroes, msg.count)) {
        if (const Hero* hero = SetHeroListData(entry)) known.heroes[known.count].baseId = hero->GetBaseID();
        ++known.count;
    }
    HeroFrame::Instance()->RespRecruitHero(known);
    _drawShown();
}

void Player::Server_RespCreateHeroEx(const MSG_RESP_CREATEHEROEX& msg) {
    if (msg.result == MSG_RESP_CREATEHEROEX::kBagFull) ToastStackFull();
    if (msg.result != MSG_RESP_CREATEHEROEX::kRecruited) return;
    MSG_RESP_CREATEHEROEX known = msg;
    // Cut down to the entries really received, so that the span below stays inside the array.
    known.count = static_cast<int16_t>(Received(msg, msg.cards, msg.count).size());
    for (HeroCardEntry& card : std::span(known.cards, known.count)) {
        // A card whose hero has no static record is replaced by a fallback hero and card item,
        // since the frame could not look up the original.
        if (!StaticDB::Instance()->GetHeroInfo(card.baseId)) card = {HeroState::kFallbackBaseId, kFallbackCardItem};
    }
    HeroFrame::Instance()->RespRecruitHero(known);
    _drawShown();
}

void Player::Server_RespItemLottery(const MSG_RESP_ITEMLOTTERY& msg) {
    HeroFrame::Instance()->RespItemLottery(msg);
    _drawShown();
}

// Adds the hero to the list first and sets the talent on the object that comes back; without an
// object the talent is dropped.
void Player::_welcomeHero(int heroId, uint16_t baseId, uint16_t talentId) {
    if (Hero* hero = SetHeroListData({.baseId = baseId, .heroId = static_cast<uint8_t>(heroId)}))
        hero->SetTalentID(talentId);
}

void Player::Server_RespTakeHero(const MSG_RESP_TAKEHERO& msg) {
    _welcomeHero(msg.heroId, msg.baseId, msg.talentId);
}

void Player::Server_RespHeroClipExchange(const MSG_RESP_EXCHANGEHEROCHIP& msg) {
    _welcomeHero(msg.heroId, msg.baseId, msg.talentId);
    ShowExchange(msg.baseId);
}

void Player::Server_RespHeroClipExchangeEx(const MSG_RESP_EXCHANGEHEROCHIPEX& msg) {
    if (msg.result == MSG_RESP_EXCHANGEHEROCHIPEX::kExchanged) Toast(kExchanged);
    if (msg.result == MSG_RESP_EXCHANGEHEROCHIPEX::kBagFull) ToastStackFull();
    // Runs for every result, so an open fragment frame hears of a refusal too.
    ShowExchange(msg.baseId);
}

void Player::Server_RespHeroClipBatchExchange(const MSG_RESP_EXCHANGEHEROCHIPEX2& msg) {
    Toast(kExchanged);
    const auto heroes = Received(msg, msg.heroes, msg.count);
    for (const ExchangedHero& entry : heroes) _welcomeHero(entry.heroId, entry.baseId, entry.talentId);
    // The whole batch joins the list, but the frame is shown only the first hero.
    if (!heroes.empty()) ShowExchange(heroes.front().baseId);
}

void Player::Server_RespClipExchangeHero(const MSG_RESP_CLIP_EXCHANGE_HERO& msg) {
    if (msg.result == MSG_RESP_CLIP_EXCHANGE_HERO::kJoined) Toast(kFragmentsJoined);
    // Also after a refusal, which leaves the exchange button waiting for an answer.
    if (IsShown(HeroViewerFrame::m_pThis)) HeroViewerFrame::m_pThis->Reflash();
}
