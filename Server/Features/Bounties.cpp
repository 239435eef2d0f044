// The bounty board. Opening it deals a set of bounties, one more for each battle power threshold passed, each counting
// a deed from the moment it was dealt or asking for a donation. Claimed bounties open the tiers of the set's chest;
// when every tier is claimed early, the time left pays an award and ends the set. A set that runs out, or ends so,
// is followed by a cool-down, which gems may cut short, and then by a new set.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Net/Messages/Task.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Bounties.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Tasks.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

// Charged by open alone, and once per account, since nothing here sets the board back to Closed
// after the first deal.
constexpr int kOpeningPrice = 10000;  // money
// Checked on opening only; a board already open keeps running whatever the centre's level.
constexpr int kLowestCentreLevel = 7;
constexpr Time kSetSeconds = 12 * kSecondsPerHour;
constexpr Time kCoolDownSeconds = kSecondsPerHour;
constexpr int kBaseValuePerCentreLevel = 1000;
constexpr int kFirstBounties = 4;
// This kind and the next are MakeId groups of "ExtPowerTaskComplete.xml", not bounties; deal never
// offers them.
constexpr int kTimeOutAwardKind = 200;
constexpr int kChestKind = 201;
constexpr float kTimeAwardMinutes = 960;  // over which a time-out award grows to its full amount
constexpr int kQuickFinishPrices = 0;  // of "QuestCashCost.xml", which also prices the refreshes
// Values of a bounty row's TaskType, which tell donate the currency to take. They are not MakeId
// kinds, unlike the levy below.
constexpr int kDonateMoney = 20, kDonateCrystal = 21;
constexpr int kSoldierLevy = 111;

// The bounty kinds that this server can count, and what each counts; 0 for a donation.
const std::map<int, Feat> kCountedKinds{{101, Feat::DungeonsWon},
                                        {103, Feat::RaidsWon},
                                        {106, Feat::HeroesRecruited},
                                        {107, Feat::SpellsPrepared}};
// deal offers a kind only if it stands here or in kCountedKinds, so a new kind needs an entry in
// one of them and code that moves its progress.
constexpr int kDonationKinds[] = {110, kSoldierLevy};

// One dealt bounty. Progress is relative to the deal: with 40 deeds in deedsBefore and 43 done
// now, it is 3. Once finished is set, progress is no longer counted and claimed may follow, once.
struct Bounty {
    int taskId = 0;
    int64_t deedsBefore = 0;  // of its feat, when it was dealt
    int progress = 0;
    bool finished = false;
    bool claimed = false;
    SAVED_FIELDS(taskId, deedsBefore, progress, finished, claimed)
};

// The saved board of one account. A running set and a cool-down share endsAt, so each change of
// state must set it anew. The two use counts outlive a set and go back to zero with the new day,
// not with a deal.
struct BountyBoard {
    // Kept as a plain number for saving; stateOf turns it back into the enum.
    int state = static_cast<int>(BountyBoardState::Closed);
    std::vector<Bounty> bounties;
    int tiersClaimed = 0;
    Time endsAt = 0;  // of the set, or of the cool-down
    int quickFinishes = 0;
    int refreshes = 0;
    // Fixed when the set is dealt, so a centre raised during the set changes neither its needs nor
    // its rewards.
    int baseValue = 0;
    // Above zero only between the claim of the last chest tier and the claim of this award or the
    // end of the set. It holds the time left at that claim and does not tick down.
    int timeAwardSeconds = 0;  // while the award for the time left is due
    SAVED_AS("bounty_board", state, bounties, tiersClaimed, endsAt, quickFinishes, refreshes, baseValue,
             timeAwardSeconds)
};

const BountyBoard& boardOf(const Account& account) {
    return account.state<BountyBoard>();
}

BountyBoardState stateOf(const Account& account) {
    return static_cast<BountyBoardState>(boardOf(account).state);
}

// ---- The tables

struct BountyRow {
    const Row* group;  // its kind's
    const Row* row;
};

// Finds a task by its id across all groups. The group is handed back too, because the kind
// (MakeId) stands there while needs and rewards stand on the row.
std::optional<BountyRow> bountyRow(const Account& account, int taskId) {
    for (const Row& group : account.world().table("ExtPowerDetailTask.xml").rows)
        if (const Row* row = group.find("TaskId", taskId)) return BountyRow{&group, row};
    return std::nullopt;
}

const Row* completionGroup(const Account& account, int kind) {
    return account.world().table("ExtPowerTaskComplete.xml").find("MakeId", kind);
}

// The chest's row, or the time-out award's.
const Row* completionRow(const Account& account, int kind) {
    // The chest's data lies on two levels: the group holds the tiers' thresholds and RewardNum,
    // its first row the task id and the rewards. An empty group gives null, which callers take as
    // no such award.
    const Row* group = completionGroup(account, kind);
    return group && !group->rows.empty() ? &group->rows.front() : nullptr;
}

int chestId(const Account& account) {
    const Row* chest = completionRow(account, kChestKind);
    return chest ? chest->number("TaskId") : 0;
}

int timeAwardId(const Account& account) {
    const Row* award = completionRow(account, kTimeOutAwardKind);
    return award ? award->number("TaskId") : 0;
}

const Row* priceList(const Account& account) {
    return account.world().table("QuestCashCost.xml").find("TypeId", kQuickFinishPrices);
}

// The gems of the n-th use today; 0 past the most.
int priceOfUse(const Account& account, int use) {
    const Row* list = priceList(account);
    // Callers pass the count of uses so far plus one, and take a price of 0 as a refusal. A use
    // without a row is thus refused rather than given for nothing.
    if (!list || use > list->number("MaxNum")) return 0;
    const Row* price = list->find("UseTimes", use);
    return price ? price->number("CashCost") : 0;
}

// ---- The need formula: "name%times,per,plus" is the base value times `times` over `per`, plus `plus`, rounded up;
// the same as the client reckons it. Another text is read as a plain number.

struct Reckoning {
    int baseValue = 0;
    int bounties = 0;     // on the board, for the level flag
    int secondsLeft = 0;  // for the time flag
};

// Empty parts are kept, so a field's position holds even when one before it is blank; a text
// without the separator comes back as one part.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

// With a base value of 7000, "name%3,2,5" gives 7000 * 3 / 2 + 5 = 10505. A formula that lacks a
// factor or a divisor, or whose divisor is below 1, gives -1, which callers must not mistake for
// an amount. A well-formed one gives at least 1.
int reckon(const std::string& text, const Reckoning& with, bool byBounties = false, bool byTime = false) {
    if (text.find('%') == std::string::npos) return std::atoi(text.c_str());
    const std::vector<std::string> fields = split(text, ',');
    if (fields.size() < 2) return -1;
    const std::vector<std::string> first = split(fields[0], '%');
    const double per = std::atof(fields[1].c_str());
    if (first.size() < 2 || per < 1) return -1;
    // The quotient is narrowed to float before the product is taken. Keep the types and the order:
    // the rounding up at the end can turn a tiny difference into a whole unit.
    float amount = static_cast<float>(with.baseValue) * static_cast<float>(std::atof(first[1].c_str()) / per);
    if (byBounties) amount *= static_cast<float>(with.bounties);
    // Two hours left are 7200 / 60 / 960 = 0.125 of the amount, and a whole set of twelve hours is
    // 0.75. An amount of 70 with four bounties and two hours left becomes 280, then 35.
    if (byTime) amount = amount * static_cast<float>(with.secondsLeft) / 60 / kTimeAwardMinutes;
    // Added last, so neither the bounties nor the time scale it.
    if (fields.size() > 2) amount += static_cast<float>(std::atof(fields[2].c_str()));
    return std::max(1, static_cast<int>(std::ceil(amount)));
}

// Secondsleft here is the time held for the award, not the running clock; it is 0 while no award
// is due.
Reckoning reckoningOf(const Account& account) {
    const BountyBoard& board = boardOf(account);
    return {.baseValue = board.baseValue,
            .bounties = static_cast<int>(board.bounties.size()),
            .secondsLeft = board.timeAwardSeconds};
}

int needOf(const Account& account, const BountyRow& bounty) {
    if (bounty.row->has("Condition_Rate")) return reckon(bounty.row->text("Condition_Rate"), reckoningOf(account));
    // At least 1, so that a row without a need is not finished before anything is done.
    return std::max(1, bounty.row->number("Condition_Num"));
}

// ---- What the client is told

int secondsLeft(const Account& account) {
    // Held at 0 between the moment the period runs out and the call of runTheClock that ends it.
    return static_cast<int>(std::max<Time>(0, boardOf(account).endsAt - account.now()));
}

int claimedCount(const BountyBoard& board) {
    return static_cast<int>(std::ranges::count(board.bounties, true, &Bounty::claimed));
}

// Gives a number of tiers, not which ones, and payTiers reads it as tiers 1 to that number; so the
// thresholds must rise from tier to tier. With thresholds 2, 4 and 6, five claimed bounties earn
// two tiers.
int tiersEarned(const Account& account) {
    const Row* chest = completionGroup(account, kChestKind);
    if (!chest) return 0;
    const int claimed = claimedCount(boardOf(account));
    int earned = 0;
    for (const char* tier : {"FistReward", "SecondReward", "ThirdReward"})
        if (earned < chest->number("RewardNum") && chest->number(tier) > 0 && claimed >= chest->number(tier)) ++earned;
    return earned;
}

ExtBattleTask entryOf(const Bounty& bounty) {
    return {.progress = bounty.progress,
            .taskId = static_cast<uint16_t>(bounty.taskId),
            .finished = static_cast<uint8_t>(bounty.finished),
            .claimed = static_cast<uint8_t>(bounty.claimed)};
}

// In the chest's entry the two flag fields carry counts: the tiers earned and the tiers already
// paid.
ExtBattleTask chestEntry(const Account& account) {
    return {.taskId = static_cast<uint16_t>(chestId(account)),
            .finished = static_cast<uint8_t>(tiersEarned(account)),
            .claimed = static_cast<uint8_t>(boardOf(account).tiersClaimed)};
}

void sendBoard(Account& account) {
    const BountyBoard& board = boardOf(account);
    std::vector<ExtBattleTask> entries;
    for (const Bounty& bounty : board.bounties) entries.push_back(entryOf(bounty));
    // The chest goes last, after the bounties, and is left out while no bounties have been dealt.
    if (!board.bounties.empty() && chestId(account) != 0) entries.push_back(chestEntry(account));
    MSG_RESP_EXTBATTLETASKINFO info{.state = stateOf(account),
                                    .quickFinishesUsed = static_cast<uint16_t>(board.quickFinishes),
                                    .refreshesUsed = static_cast<uint16_t>(board.refreshes),
                                    .secondsLeft = secondsLeft(account),
                                    .baseValue = board.baseValue};
    info.count = FillEntries(info.entries, entries);
    account.send(info);
}

void sendBounty(Account& account, const Bounty& bounty) {
    account.send(MSG_RESP_UPDATEBATTLETASK{.entry = entryOf(bounty)});
}

void sendChest(Account& account) {
    if (chestId(account) != 0) account.send(MSG_RESP_UPDATEBATTLETASK{.entry = chestEntry(account)});
}

// ---- Dealing

int64_t deedsOf(Account& account, int kind);

// Four bounties, and one more for each battle power threshold passed.
int bountiesDue(const Account& account) {
    // A slot without a positive MaxPower adds nothing. With two thresholds passed the set has 4 +
    // 2 = 6 bounties, unless kMostBounties is lower.
    const int power = balance(account, Currency::BattlePower);
    int count = kFirstBounties;
    for (const Row& slot : account.world().table("ExtPowerTask.xml").rows)
        if (slot.number("MaxPower") > 0 && power >= slot.number("MaxPower")) ++count;
    return std::min(count, kMostBounties);
}

bool dealable(int kind) {
    return kCountedKinds.contains(kind) || std::ranges::count(kDonationKinds, kind) > 0;
}

// Replaces the whole set, so whatever was left unclaimed is gone. It neither charges nor tells the
// client; callers pay before it and send the board after it.
void deal(Account& account) {
    std::vector<int> offered;  // task ids
    for (const Row& group : account.world().table("ExtPowerDetailTask.xml").rows)
        if (dealable(group.number("MakeId")))
            for (const Row& row : group.rows) offered.push_back(row.number("TaskId"));
    BountyBoard& board = account.state<BountyBoard>();
    board.bounties.clear();
    board.tiersClaimed = 0;
    board.timeAwardSeconds = 0;
    // A centre of level 7 gives 7000; without a centre the value is that of level 1, so that
    // formulas never work from zero.
    board.baseValue = kBaseValuePerCentreLevel * std::max(1, highestLevel(account, BuildingKind::Centre));
    const int due = bountiesDue(account);
    // Drawn without replacement, so no task comes twice in a set and findBounty can tell bounties
    // apart by id alone. If the tables offer fewer than are due, the set is smaller. The check for
    // an empty list also keeps the upper bound of the draw from falling to -1.
    while (std::ssize(board.bounties) < due && !offered.empty()) {
        const auto picked = offered.begin() + account.world().random(0, static_cast<int>(offered.size()) - 1);
        board.bounties.push_back({.taskId = *picked});
        offered.erase(picked);
    }
    std::ranges::sort(board.bounties, {}, &Bounty::taskId);
    // Deeds done before this moment are thereby left out; for a donation it is 0 and goes unused.
    for (Bounty& bounty : board.bounties) bounty.deedsBefore = deedsOf(account, bounty.taskId);
    board.state = static_cast<int>(BountyBoardState::Running);
    board.endsAt = account.now() + kSetSeconds;
}

// The bounties stay on the board and are still shown, but findBounty no longer gives them, so
// rewards not claimed by now are lost. So is a time award not yet claimed.
void coolDown(Account& account) {
    BountyBoard& board = account.state<BountyBoard>();
    board.state = static_cast<int>(BountyBoardState::CoolingDown);
    board.endsAt = account.now() + kCoolDownSeconds;
    board.timeAwardSeconds = 0;
}

// ---- Progress

std::optional<Feat> featOf(const Account& account, int taskId) {
    // Empty both for an unknown task and for a donation, so countProgress passes over either.
    const std::optional<BountyRow> bounty = bountyRow(account, taskId);
    if (!bounty) return std::nullopt;
    const auto found = kCountedKinds.find(bounty->group->number("MakeId"));
    if (found == kCountedKinds.end()) return std::nullopt;
    return found->second;
}

int64_t deedsOf(Account& account, int taskId) {
    const std::optional<Feat> feat = featOf(account, taskId);
    return feat ? deedsDone(account, *feat) : 0;
}

Bounty* findBounty(Account& account, int taskId) {
    // Every change to a bounty goes through here, so this one check keeps the board still while it
    // is closed or cooling down. The pointer leads into the saved vector and does not outlive a
    // new deal.
    if (stateOf(account) != BountyBoardState::Running) return nullptr;
    std::vector<Bounty>& bounties = account.state<BountyBoard>().bounties;
    const auto found = std::ranges::find(bounties, taskId, &Bounty::taskId);
    return found == bounties.end() ? nullptr : &*found;
}

// Tells the client of the counted bounties that have moved.
void countProgress(Account& account) {
    if (stateOf(account) != BountyBoardState::Running) return;
    for (const Bounty& seen : boardOf(account).bounties) {
        const std::optional<Feat> feat = featOf(account, seen.taskId);
        // A finished bounty is left alone: one finished for gems keeps its low progress, and
        // counting it again would clear its flag.
        if (!feat || seen.finished) continue;
        // Capped while still 64 bits wide, so that narrowing to int cannot overflow.
        const int progress = static_cast<int>(
            std::min<int64_t>(deedsDone(account, *feat) - seen.deedsBefore, kLargestBalance));
        if (progress == seen.progress) continue;
        // Never null here: the set is running and the id was just read from the board.
        Bounty& bounty = *findBounty(account, seen.taskId);
        bounty.progress = progress;
        bounty.finished = progress >= needOf(account, *bountyRow(account, bounty.taskId));
        sendBounty(account, bounty);
    }
}

// ---- Rewards

bool payBounty(Account& account, const BountyRow& bounty) {
    const Row& row = *bounty.row;
    const Reckoning with = reckoningOf(account);
    if (const int itemId = row.number("ItemID"); itemId != 0 && !giveItems(account, {{itemId, std::max(1, row.number("ItemNum"))}}))
        return false;
    if (const int heroId = row.number("HeroID"); heroId != 0) {
        const int heroes = std::max(1, row.number("HeroNum"));
        if (freeHeroSlots(account) < heroes) return false;
        for (int hero = 0; hero < heroes; ++hero) addHero(account, heroId);
    }
    earn(account, Currency::Credit, row.number("Cash"));
    // A malformed formula reckons to -1; the floor of 0 makes it pay nothing instead of taking
    // something away.
    store(account, Currency::Money, std::max(0, reckon(row.text("Gold"), with)));
    store(account, Currency::Crystal, std::max(0, reckon(row.text("Crystal"), with)));
    earn(account, Currency::Honor, std::max(0, reckon(row.text("Honor"), with)));
    earn(account, Currency::HeroClip, std::max(0, reckon(row.text("HeroChip"), with)));
    return true;
}

// The tiers from `first` to `last`, counted from 1, all or none.
bool payTiers(Account& account, int first, int last) {
    const Row* chest = completionRow(account, kChestKind);
    if (!chest) return false;
    const Reckoning with = reckoningOf(account);
    // Items of both tiers are gathered first, adding up if they share an id, and handed over in
    // one call. Honour follows only once that has succeeded, so a refusal leaves nothing half
    // paid.
    Items items;
    int honour = 0;
    for (int tier = first; tier <= last; ++tier) {
        if (tier == 1) honour += reckon(chest->text("Honor"), with);
        if (tier == 2 && chest->number("ItemID") != 0)
            items[chest->number("ItemID")] += reckon(chest->text("ItemNum"), with, chest->number("QuestNum") == 1);
        if (tier == 3 && chest->number("ItemID2") != 0)
            items[chest->number("ItemID2")] += reckon(chest->text("ItemNum2"), with, chest->number("QuestNum2") == 1);
    }
    if (!items.empty() && !giveItems(account, items)) return false;
    earn(account, Currency::Honor, std::max(0, honour));
    return true;
}

void claimBounty(Account& account, Bounty& bounty) {
    if (!bounty.finished || bounty.claimed) return;
    if (!payBounty(account, *bountyRow(account, bounty.taskId))) return;
    bounty.claimed = true;
    sendBounty(account, bounty);
    // One more claimed bounty may earn the next tier, so the chest is restated too.
    sendChest(account);
}

void claimChest(Account& account) {
    const int earned = tiersEarned(account);
    const int claimed = boardOf(account).tiersClaimed;
    // One claim pays every tier earned and not yet paid: with three earned and one claimed, tiers
    // 2 and 3. Only after payment is the count raised, so a refused claim can be made again.
    if (earned <= claimed || !payTiers(account, claimed + 1, earned)) return;
    account.state<BountyBoard>().tiersClaimed = earned;
    sendChest(account);
    const Row* chest = completionGroup(account, kChestKind);
    // Reached once in a set, because after the last tier nothing more is earned. The set keeps
    // running until the award is claimed or the time runs out.
    if (chest && earned == chest->number("RewardNum") && timeAwardId(account) != 0) {
        account.state<BountyBoard>().timeAwardSeconds = secondsLeft(account);
        account.send(MSG_RESP_REMAINTIMETASKAWARD{.awardId = static_cast<uint16_t>(timeAwardId(account)),
                                                  .secondsLeft = secondsLeft(account)});
    }
}

void claimTimeAward(Account& account) {
    const Row* award = completionRow(account, kTimeOutAwardKind);
    const Row* chest = completionRow(account, kChestKind);
    if (!award || boardOf(account).timeAwardSeconds <= 0) return;
    const bool byBounties = chest && chest->number("QuestNum2") == 1;
    // Must come before coolDown, which clears the held seconds that the amount is reckoned from.
    // That clearing, with the change of state, also stops a second claim.
    earn(account, Currency::HeroClip, reckon(award->text("HeroChip"), reckoningOf(account), byBounties, true));
    coolDown(account);
    sendBoard(account);
}

// ---- Requests

void claim(Account& account, const MSG_REQUEST_GAINBATTLETASKAWARD& request) {
    const int id = static_cast<int>(request.taskId);
    if (stateOf(account) != BountyBoardState::Running) return sendBoard(account);
    // The award's and the chest's ids are tried before the bounties, as all three kinds of claim
    // arrive in the same request.
    if (id == timeAwardId(account)) return claimTimeAward(account);
    if (id == chestId(account)) return claimChest(account);
    if (Bounty* bounty = findBounty(account, id)) claimBounty(account, *bounty);
}

void open(Account& account, const MSG_REQUEST_BATTLETASKGUIDE&) {
    // The price is tried last, so nothing is taken when the state or the centre's level forbids
    // opening. The board is sent either way, which tells the client whether it opened.
    if (stateOf(account) == BountyBoardState::Closed && highestLevel(account, BuildingKind::Centre) >= kLowestCentreLevel &&
        pay(account, {Currency::Money, kOpeningPrice}, true))
        deal(account);
    sendBoard(account);
}

void answerBoard(Account& account, const MSG_REQUEST_GOSENDGETTASK&) {
    sendBoard(account);
}

void speedUp(Account& account, const MSG_REQUEST_SPEEDBATTLETASK& request) {
    Bounty* bounty = findBounty(account, request.taskId);
    const std::optional<BountyRow> row = bountyRow(account, request.taskId);
    // Everything that can refuse is checked before the gems are spent, and a row must allow quick
    // finishing through UseCash.
    if (!bounty || bounty->finished || !row || row->row->number("UseCash") == 0) return sendBoard(account);
    const int price = priceOfUse(account, boardOf(account).quickFinishes + 1);
    if (price <= 0 || !spend(account, Currency::Credit, price)) return sendBoard(account);
    ++account.state<BountyBoard>().quickFinishes;
    bounty = findBounty(account, request.taskId);
    // Progress stays as it was; the flag alone makes the bounty claimable.
    bounty->finished = true;
    sendBounty(account, *bounty);
}

void refresh(Account& account, const MSG_REQUEST_REFRESHBATTLETASK&) {
    // A cool-down that has already run out is not sold: runTheClock is about to deal the new set
    // for nothing.
    if (stateOf(account) != BountyBoardState::CoolingDown || secondsLeft(account) <= 0) return sendBoard(account);
    // Refreshes use the same price list as quick finishes but have their own count, so one does
    // not make the other dearer.
    const int price = priceOfUse(account, boardOf(account).refreshes + 1);
    if (price <= 0 || !spend(account, Currency::Credit, price)) return sendBoard(account);
    ++account.state<BountyBoard>().refreshes;
    deal(account);
    sendBoard(account);
}

void donate(Account& account, const MSG_REQUEST_DONATERESOURCETASK& request) {
    Bounty* bounty = findBounty(account, request.taskId);
    const std::optional<BountyRow> row = bountyRow(account, request.taskId);
    // Refused, the board is restated as it stands.
    const auto refuse = [&](std::string_view reason) {
        account.noteRefusal(MSG_RESP_EXTBATTLETASKINFO::kId, reason);
        sendBoard(account);
    };
    if (!bounty || bounty->finished || !row) return refuse("no such bounty open");
    const int kind = row->row->number("TaskType");
    if (kind != kDonateMoney && kind != kDonateCrystal) return refuse("the bounty takes no donation");
    const Currency currency = kind == kDonateMoney ? Currency::Money : Currency::Crystal;
    // The whole need is paid in one donation; there are no part payments, and a need of 0 or less
    // is refused.
    const int need = needOf(account, *row);
    if (need <= 0 || !pay(account, {currency, need}, true)) {
        restateBalance(account, currency);
        return refuse("cannot pay what the bounty needs");
    }
    bounty->progress = need;
    bounty->finished = true;
    sendBounty(account, *bounty);
}

void runTheClock(Account& account) {
    const BountyBoardState state = stateOf(account);
    if (state == BountyBoardState::Closed || account.now() < boardOf(account).endsAt) return;
    // One step a call, and the next period counts from now, not from the old end. After a long gap
    // the player therefore gets a full period, not a string of missed ones.
    state == BountyBoardState::Running ? coolDown(account) : deal(account);
    sendBoard(account);
}

void newDay(Account& account) {
    if (boardOf(account).quickFinishes == 0 && boardOf(account).refreshes == 0) return;
    BountyBoard& board = account.state<BountyBoard>();
    board.quickFinishes = 0;
    board.refreshes = 0;
}

// Counting hangs on afterChange, so features whose feats are counted need not know of the board.
// Given soldiers are no feat and come in through soldiersGivenToBounty instead.
const auto kBounties = Feature()
                           .handles(claim)
                           .handles(open)
                           .handles(answerBoard)
                           .handles(speedUp)
                           .handles(refresh)
                           .handles(donate)
                           .onLogin(LoginStep::Late, sendBoard)
                           .onTime(runTheClock)
                           .onNewDay(newDay)
                           .afterChange(countProgress);

}  // namespace

void soldiersGivenToBounty(Account& account, int taskId, int count) {
    Bounty* bounty = findBounty(account, taskId);
    const std::optional<BountyRow> row = bountyRow(account, taskId);
    if (!bounty || bounty->finished || !row || row->group->number("MakeId") != kSoldierLevy || count <= 0) return;
    // Soldiers add up over several gifts, unlike a donation of money. The sum is taken in 64 bits
    // and capped before narrowing, so a large gift cannot overflow.
    bounty->progress = static_cast<int>(std::min<int64_t>(int64_t{bounty->progress} + count, kLargestBalance));
    bounty->finished = bounty->progress >= needOf(account, *row);
    sendBounty(account, *bounty);
}

}  // namespace server
