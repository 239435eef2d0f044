// The month card, the activities and the player's progress in them, the lucky bingo, the lamp wish, and the
// store charges that the server confirms.
#include "Model/Player/Offers.h"

#include <algorithm>
#include <utility>

#include "App/TimeUtil.h"
#include "Data/StaticDB.h"
#include "Guide/StepManager.h"
#include "Model/Player.h"
#include "Net/Messages/Shop.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/GetRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/LuckyBinggoFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kOneTimeOffer = 10250;

// Ids and counts are cut to 16 bits, so both must lie between 0 and 65,535; 65,537 would come out
// as 1.
ItemInfo Item(int32_t id, int32_t count) {
    return {static_cast<uint16_t>(id), static_cast<uint16_t>(count)};
}

// Each set's leading non-zero ids with their counts; the sets that hold something.
std::vector<std::vector<ItemInfo>> RewardLists(std::span<const ActiveRewardSet> sets) {
    // A set ends at its first zero id: ids 101, 102, 0, 104 give two items, and the last one is
    // not reached. A set that starts with zero adds no list at all.
    std::vector<std::vector<ItemInfo>> lists;
    for (const ActiveRewardSet& set : sets) {
        std::vector<ItemInfo> items;
        for (size_t i = 0; i < std::size(set.itemIds) && set.itemIds[i] != 0; ++i)
            items.push_back(Item(set.itemIds[i], set.counts[i]));
        if (!items.empty()) lists.push_back(std::move(items));
    }
    return lists;
}

// Opens the reward window only when there is something in it, so an answer without items passes
// unseen.
void ShowRewardLists(std::span<const ActiveRewardSet> sets) {
    const auto lists = RewardLists(sets);
    if (!lists.empty()) GetRewardFrame::Instance()->GoShowItemsAry(lists);
}

void RefreshActivities() {
    if (InternalActivityFrame::m_pThis) InternalActivityFrame::m_pThis->UpdateActivityInfo();
}

void RefreshBingo() {
    if (IsShown(LuckyBinggoFrame::s_pInst)) LuckyBinggoFrame::s_pInst->Refresh();
}

}  // namespace

// ---- The month card

void Player::SetMonthCardOverTime(uint32_t time) {
    m_offers->monthCardEnd = time;
}

void Player::SetMonthLastClaimTime(uint32_t time) {
    m_offers->monthCardLastClaim = time;
}

uint32_t Player::GetMonthCardOverTime() const {
    return m_offers->monthCardEnd;
}

uint32_t Player::GetMonthLastClaimTime() const {
    return m_offers->monthCardLastClaim;
}

// Counts a begun day as a whole one: 1 second left gives 1 day, 86,400 seconds still give 1, and
// 86,401 give 2. The end time is widened to 64 bits before the subtraction so that a card long
// over gives a negative number, which the floor turns into 0, and not a huge one.
int Player::GetMonthCardLeftDays() const {
    const int64_t left = int64_t{m_offers->monthCardEnd} - GetServerTimeLong();
    if (left == 0) return 0;
    return static_cast<int>(std::max<int64_t>(0, (left + kSecondsPerDay - 1) / kSecondsPerDay));
}

// Needs a running card and a last claim on another day than the server's present one. The server's
// clock decides, not the device's.
bool Player::CainClaimMonthCardAward() const {
    return GetMonthCardLeftDays() > 0 &&
           !IsSameDay(static_cast<time_t>(m_offers->monthCardLastClaim), static_cast<time_t>(GetServerTimeLong()));
}

void Player::Server_RespUpdateMonthCardStatus(const MSG_RESP_UPDATE_MONTHCARD& msg) {
    if (msg.userId != GetUserId()) return;
    // Taken before the new end time is stored, as the old value is gone afterwards. The extra VIP
    // attempts are given only when the card goes from 0 days to some; extending a card with 3 days
    // left does not give them again.
    const int daysBefore = GetMonthCardLeftDays();
    SetMonthCardOverTime(msg.endTime);
    SetMonthLastClaimTime(msg.lastClaimTime);
    if (IsShown(CashRewardFrame::m_pThis)) CashRewardFrame::m_pThis->Refresh();
    if (daysBefore == 0 && GetMonthCardLeftDays() > 0) _updateVipMonthAdditonTimes(true);
    if (GameFrame::m_pThis) GameFrame::m_pThis->ReflashTip(E_GameFrame_TipType::CashReward, GameFrame::kCountHere);
}

// ---- Store charges

void Player::Server_RespChargeserverAmazon(const MSG_CHARGESERVER_AMAZON&) {
    // The arrival of the answer is enough to take the one-time offer out of the shop; its contents
    // are not read. The data is changed first, so the refresh below no longer lists the offer.
    StaticDB::Instance()->RemoveCashShopInfo(kOneTimeOffer);
    if (ShopFrame::m_pThis) ShopFrame::m_pThis->RefreshCashShop();
}

void Player::Server_RespChargeSucceedToPlayer(const MSG_RESP_CHARGESUCCEEDTOPLAYER& msg) {
    QueuePurchaseConfirmation(msg.count);
    CheckNotify();
}

// ---- Activities

const std::map<uint32_t, ActiveInfo>& Player::GetActiveInfos() const {
    return m_offers->activities;
}

const ActiveInfo* Player::GetActiveInfo(uint32_t activityId) const {
    const auto found = m_offers->activities.find(activityId);
    return found == m_offers->activities.end() ? nullptr : &found->second;
}

const ActiveSchedule* Player::GetActiveSchedule(uint32_t activityId) const {
    const auto found = m_offers->schedules.find(activityId);
    return found == m_offers->schedules.end() ? nullptr : &found->second;
}

// The number of reward tiers in use, as counted when the activity arrived; 0 for an unknown
// activity.
int Player::GetActiveRewardCount(uint32_t activityId) const {
    const auto found = m_offers->rewardSets.find(activityId);
    return found == m_offers->rewardSets.end() ? 0 : found->second;
}

// Also lets the activity screen open by itself again with the next login's first answer. The bingo
// and lamp wish data are not touched.
void Player::ClearActiveInfo() {
    m_offers->activities.clear();
    m_offers->rewardSets.clear();
    m_offers->schedules.clear();
    m_offers->activitiesShown = false;
}

// Activities come as a batch, one to a message. The first message empties the old tables, each one
// adds its part, and only the last one touches the screens, so they never show half a batch.
void Player::Server_RespActiveInfo(const MSG_RESP_ACTIVE_INFO& msg) {
    // The schedules are not cleared here; they also arrive through Server_RespActiveUserInfo, and
    // a new one replaces the old one of the same activity.
    if (msg.batchPosition == MSG_RESP_ACTIVE_INFO::kFirst) {
        m_offers->activities.clear();
        m_offers->rewardSets.clear();
    }
    // An id of 0 means that the message carries no activity. The rest of the message is still
    // looked at, so an empty batch can also reach the closing step.
    if (const ActiveInfo& activity = msg.activity; activity.id != 0) {
        m_offers->activities[activity.id] = activity;
        // Tiers fill the array from the front, and the first threshold of 0 ends them: 100, 300, 0
        // gives 2. With no zero in it the search stops at the end, and the whole array counts.
        const auto unused =
            std::ranges::find_if(activity.tiers, [](const ActiveRewardInfo& tier) { return tier.threshold == 0; });
        m_offers->rewardSets[activity.id] = static_cast<uint16_t>(unused - std::begin(activity.tiers));
    }
    if (msg.activity.kind == kLuckBingoActivity) m_offers->bingoConfig = msg.bingo;
    if (const ActiveSchedule& schedule = msg.schedule; schedule.activityId != 0)
        m_offers->schedules[schedule.activityId] = schedule;
    // Zero means not given and keeps the earlier charge; if none ever came, getAddWishCharge falls
    // back on the default.
    if (msg.wishCharge != 0) m_offers->wishCharge = msg.wishCharge;
    if (msg.batchPosition != MSG_RESP_ACTIVE_INFO::kLast) return;
    GameFrame* hud = GameFrame::m_pThis;
    if (hud) hud->UpdateInteralActivityTipVisible();
    // The screen opens by itself with the login's first answer when something runs, and whenever the player asked;
    // not by itself over the name that the city asks for, whose form comes first. Only the login's own offer gives way
    // to a running guide, and to a window up, which it would replace (the event news, the arena's line-up): the
    // city's offer opens it once the city is idle. A tap on the city's button that the guide let through opens the
    // screen, where it was swallowed while a guide waited unseen and the button seemed dead.
    const bool firstOfLogin = !m_offers->activitiesShown && !m_offers->activities.empty() && !GameFrame::NameIsDue();
    // Marked as shown even when a guide or another window keeps the screen from opening below, so
    // a later batch in the same login does not open it unasked.
    if (firstOfLogin) m_offers->activitiesShown = true;
    // Asked before the condition below and not inside it, so the player's request is looked up
    // even when the city screen is hidden.
    const bool asked = InternalActivityFrame::m_pThis && InternalActivityFrame::m_pThis->TakeShowOnAnswer();
    const bool idle = !StepManager::Instance()->IsGuiding() && !FrameManager::Instance()->IsWindowUp();
    if (IsShown(hud) && (asked || (firstOfLogin && idle)))
        InternalActivityFrame::Instance()->Show(false, false);
    else
        RefreshActivities();
}

// The schedule is stored before the screen and the badge are refreshed, as both should show the
// new one.
void Player::Server_RespActiveUserInfo(const MSG_RESP_ACTIVEUSERINFO& msg) {
    m_offers->schedules[msg.schedule.activityId] = msg.schedule;
    RefreshActivities();
    if (GameFrame::m_pThis) GameFrame::m_pThis->UpdateInteralActivityTipVisible();
}

void Player::Server_RespActiveReward(const MSG_RESP_ACTIVE_REWARD& msg) {
    ShowRewardLists(Received(msg, msg.sets));
}

// ---- Lucky bingo

const LuckBingoState& Player::GetLuckBingoState() const {
    return m_offers->bingo;
}

int Player::GetLuckbingoStampCount() const {
    return m_offers->bingo.freeChances;
}

const LuckBingoConfig& Player::GetLuckBingoConfig() const {
    return m_offers->bingoConfig;
}

// The full state refreshes the activity screen as well as the bingo; Server_RespUpdateLuckbingo,
// which follows a change in play, refreshes only the bingo screen.
void Player::Server_RespLuckbingoUserinfo(const MSG_RESP_LUCKBINGO_USERINFO& msg) {
    m_offers->bingo = msg.state;
    RefreshBingo();
    RefreshActivities();
}

void Player::Server_RespUpdateLuckbingo(const MSG_RESP_UPDATE_LUCKBINGO& msg) {
    m_offers->bingo = msg.state;
    RefreshBingo();
}

// The answer's contents are not used: the kind and amount of money shown come from the config that
// arrived with the activity, so that has to be there first.
void Player::Server_RespCheckLuckbingo(const MSG_RESP_CHECK_LUCKBINGO&) {
    if (IsShown(LuckyBinggoFrame::s_pInst))
        LuckyBinggoFrame::s_pInst->UpdateGetMoneyTypReward(m_offers->bingoConfig.moneyKind,
                                                           m_offers->bingoConfig.moneyAmount);
}

void Player::Server_RespGetrewardLuckbingo(const MSG_RESP_GETREWARD_LUCKBINGO& msg) {
    if (msg.result == MSG_RESP_GETREWARD_LUCKBINGO::kGiven && IsShown(LuckyBinggoFrame::s_pInst))
        LuckyBinggoFrame::s_pInst->UpdateGetItemReward(static_cast<int>(msg.itemId), static_cast<int>(msg.count));
}

// Ready when no cell of the grid is 0 and the reward has not been taken yet; a single open cell is
// enough to say no.
bool Player::IsLuckBingoBigRewardReady() const {
    const LuckBingoState& bingo = m_offers->bingo;
    if (bingo.bigRewardTaken != 0) return false;
    return std::ranges::all_of(
        bingo.grid, [](const auto& row) { return std::ranges::all_of(row, [](int32_t cell) { return cell != 0; }); });
}

// Copies the grid and the taken lines into plain int arrays, the form that GetGiftSlostStatus is
// given. The screen's own rule decides about each line, so the badge and the screen agree; status
// 1 is the one that counts as ready. The second array takes its length from the state, so the copy
// fits and a changed number of lines carries through to the loop.
bool Player::IsLuckBingoRewardReady() const {
    const LuckBingoState& bingo = m_offers->bingo;
    int stamps[4][4];
    int taken[std::size(LuckBingoState{}.linesTaken)];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) stamps[row][column] = bingo.grid[row][column];
    std::ranges::copy(bingo.linesTaken, taken);
    for (int line = 0; line < static_cast<int>(std::size(taken)); ++line)
        if (LuckyBinggoFrame::GetGiftSlostStatus(line, stamps, taken) == 1) return true;
    return false;
}

// The plain count is tested first, so the grid is gone through only when no free chance is left.
bool Player::ShouldShowLuckBingoTipBubble() const {
    return m_offers->bingo.freeChances > 0 || IsLuckBingoBigRewardReady() || IsLuckBingoRewardReady();
}

// ---- The lamp wish

const LampWishState& Player::getLampWishUserInfo() const {
    return m_offers->lampWish;
}

int Player::getAddWishCharge() const {
    return m_offers->wishCharge != 0 ? m_offers->wishCharge : OfferState::kDefaultWishCharge;
}

void Player::Server_RespLampWishUserInfo(const MSG_RESP_LAMPWISH_USERINFO& msg) {
    m_offers->lampWish = msg.state;
    RefreshActivities();
}

void Player::Server_RespLampWishUpdateUserInfo(const MSG_RESP_UPDATE_LAMPWISH& msg) {
    m_offers->lampWish = msg.state;
    if (InternalActivityLamp::m_pThis) InternalActivityLamp::m_pThis->UpdateFrame();
}

// Passes the length of the record array, not a number of records received, so the lamp screen has
// to deal with unused entries itself.
void Player::Server_RespLampWishRecord(const MSG_RESP_LAMPWISH_RECORD& msg) {
    InternalActivityLamp::Instance()->AppendRecord(msg.records, static_cast<int>(std::size(msg.records)),
                                                   static_cast<int>(msg.page));
}

void Player::Server_RespLampWish(const MSG_RESP_LAMP_WISH& msg) {
    InternalActivityLamp::Instance()->ShowItems({Item(msg.itemId, static_cast<int32_t>(msg.count))});
}

// Checks each slot by itself, so a gap does not end the list: ids 5, 0, 7 with counts above zero
// give two items, where RewardLists would stop after the first. A slot needs both an id and a
// count above zero.
void Player::Server_RespLampWish10(const MSG_RESP_LAMP_WISH_MULTI& msg) {
    std::vector<ItemInfo> items;
    for (size_t i = 0; i < std::size(msg.itemIds); ++i)
        if (msg.itemIds[i] > 0 && msg.counts[i] > 0) items.push_back(Item(msg.itemIds[i], msg.counts[i]));
    InternalActivityLamp::Instance()->ShowItems(items);
}

// These rewards open in the general reward window, grouped by set, and not on the lamp screen like
// the wishes above.
void Player::Server_RespLampWishGetReward(const MSG_RESP_GETREWARD_LAMPWISH& msg) {
    ShowRewardLists(Received(msg, msg.sets));
}
