// The time-limited activities. They run in rounds that follow one another from the moment the world first ran, each
// as long as the options say; a player's progress and claims belong to the round. The gathering of heroes, the
// training of heroes and the days of play count what the account holds or did; every tier reached is claimed at once,
// with those below it that were not taken.
#include "Server/Features/Activities.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "Net/Messages/Activity.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/City.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr int kGemsItem = 3001;  // given as gems, never into the bag

struct Reward {
    int itemId;
    int count;
};

// One step of an activity. Reward slots that a tier leaves out are zero, and takeTiers() skips
// them.
struct Tier {
    int threshold;
    int boxIcon;
    std::array<Reward, 4> rewards;
};

// Heroes and their levels are read from the account as it stands; the other three are counted in
// the round's record and start again with it.
enum class Measure { HeroesHeld, HeroLevels, DaysPlayed, Wishes, Stamps };

struct Activity {
    uint32_t id;
    uint32_t kind;
    Measure measure;
    uint32_t bestItem;
    uint32_t bestHero;
    // The bingo activity has none: its five tiers are all zero, and a threshold of 0 never exceeds
    // what was claimed, so claim() finds nothing to give and refuses.
    std::array<Tier, 5> tiers;
};

// Boxes 901 to 905 grow from a wooden crate to a golden chest.
const std::array kActivities{
    Activity{kHeroGatheringActivity, 1, Measure::HeroesHeld, 0, 482,
             {{{3, 901, {{{1, 2}, {10, 2}}}},
               {5, 902, {{{2, 1}, {15, 2}}}},
               {8, 903, {{{kGemsItem, 50}, {2, 2}}}},
               {12, 904, {{{3, 1}, {kGemsItem, 100}}}},
               {16, 905, {{{3, 2}, {55, 1}, {kGemsItem, 200}}}}}}},
    Activity{kHeroTrainingActivity, 2, Measure::HeroLevels, 2, 0,
             {{{10, 901, {{{1, 3}, {10, 1}}}},
               {20, 902, {{{2, 1}, {4, 2}}}},
               {40, 903, {{{2, 2}, {5, 2}, {kGemsItem, 60}}}},
               {80, 904, {{{3, 1}, {6, 1}}}},
               {150, 905, {{{3, 2}, {97, 1}, {kGemsItem, 150}}}}}}},
    Activity{kDaysOfPlayActivity, 3, Measure::DaysPlayed, kGemsItem, 0,
             {{{1, 901, {{{10, 2}, {12, 2}, {kGemsItem, 20}}}},
               {2, 902, {{{11, 1}, {13, 1}}}},
               {3, 903, {{{kGemsItem, 50}, {1, 3}}}},
               {5, 904, {{{20, 1}, {2, 2}}}},
               {7, 905, {{{kGemsItem, 150}, {3, 1}, {89, 1}}}}}}},
    Activity{kBingoActivity, 4, Measure::Stamps, 89, 0, {}},
    Activity{kLampActivity, 5, Measure::Wishes, 0, 213,
             {{{1, 901, {{{10, 2}, {kGemsItem, 20}}}},
               {5, 902, {{{11, 1}, {13, 1}}}},
               {10, 903, {{{2, 2}, {kGemsItem, 50}}}},
               {20, 904, {{{3, 1}, {15, 2}}}},
               {40, 905, {{{89, 2}, {kGemsItem, 200}}}}}}},
};

// Gems are not used up by a wish: the total bought in the round is divided by this, and the wishes
// already made are taken off.
constexpr int kWishCharge = 100;  // gems bought for each wish
constexpr size_t kWishRecordsKept = 100;
// wishMany() writes one slot of its answer for each wish, so this may not exceed the room in that
// message's arrays.
constexpr size_t kMostWishesAtOnce = 10;

// What a wish may bring, each as likely as the others.
constexpr Reward kWishPool[] = {{10, 1}, {12, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {1, 2}, {2, 1}};

struct WishRecord {
    int itemId = 0;
    int count = 0;
    Time time = 0;
    SAVED_FIELDS(itemId, count, time)
};

// Kept per account and valid only for the round it names. Code that changes it goes through
// roundsOf(), which replaces a record of an earlier round; reading it directly means comparing the
// round first, as tellProgress() does.
struct ActivityRounds {
    // Running rounds count from 1, so the 0 of a fresh record makes roundsOf() start it properly.
    int64_t round = 0;
    std::map<int, int> claimed;  // the threshold of the highest tier taken, by activity id
    std::map<int, int> told;     // the progress that the game last heard of, by activity id
    int daysPlayed = 0;
    // The -1 matches no real day. A new round puts it back, so one calendar day can count in two
    // rounds.
    int64_t lastDayPlayed = -1;  // days since 1970
    // The bingo card draws on the same total: 100 gems bring both a wish and a stamp.
    int gemsBought = 0;          // in the round, for the lamp's wishes
    int wishesMade = 0;
    std::vector<WishRecord> wishes;  // the newest last
    std::vector<bool> stamps = std::vector<bool>(16);  // the bingo card, row by row
    std::vector<int> lineItems = std::vector<int>(20);  // the pack taken at each line reward, 0 for none
    bool fullCardTaken = false;
    int stampsPlaced = 0;
    SAVED_AS("activity_rounds", round, claimed, told, daysPlayed, lastDayPlayed, gemsBought, wishesMade, wishes, stamps,
             lineItems, fullCardTaken, stampsPlaced)
};

// When this world's activities began: the first moment that it ran.
struct ActivityEpoch {
    Time firstStart = 0;
    SAVED_AS("activity_epoch", firstStart)
};

// At least one second, since roundAt() divides by it and an option of 0 would otherwise fail
// there.
Time roundLength(const World& world) {
    return std::max<Time>(world.options().activityRoundSeconds, 1);
}

Time firstStart(World& world) {
    // A stored 0 means that no start was noted yet. The const look comes first, so the state is
    // taken for change just the once, when the start is set.
    if (const Time first = std::as_const(world).state<ActivityEpoch>().firstStart; first != 0) return first;
    return world.state<ActivityEpoch>().firstStart = world.now();
}

// With a start at 1000 and rounds of 100 seconds, the time 1250 gives 250 / 100 + 1 = 3, the round
// that runs from 1200 to 1299.
int64_t roundAt(World& world) {
    return (world.now() - firstStart(world)) / roundLength(world) + 1;
}

Time roundEnd(World& world) {
    // The first moment after the running round: in the same example, 1000 + 3 * 100 = 1300.
    return firstStart(world) + roundAt(world) * roundLength(world);
}

// The account's record of the running round; a new round starts afresh.
ActivityRounds& roundsOf(Account& account) {
    ActivityRounds& rounds = account.state<ActivityRounds>();
    // Everything of the old round goes at once, including claims, gems counted and wishes not
    // made. There is no timer for it; the change happens when the account's record is next taken.
    if (const int64_t round = roundAt(account.world()); rounds.round != round) rounds = {.round = round};
    return rounds;
}

// Null for an unknown id. Ids from a request must be tested; those of the constants in the table
// may be dereferenced directly.
const Activity* activityOf(uint32_t id) {
    const auto found = std::ranges::find(kActivities, id, &Activity::id);
    return found == kActivities.end() ? nullptr : &*found;
}

// Reads without taking any state for change, which tellProgress() depends on. The caller vouches
// that the record is of the running round.
int progressOf(const Account& account, const ActivityRounds& rounds, const Activity& activity) {
    switch (activity.measure) {
        // Not tied to the round: with 8 heroes, a player who enters a new round can claim the
        // tiers 3, 5 and 8 again at once.
        case Measure::HeroesHeld: return static_cast<int>(heroesOf(account).size());
        case Measure::HeroLevels: {
            int levels = 0;
            // A sum over all heroes, so levels of 10, 20 and 5 make 35 and reach the tiers 10 and
            // 20.
            for (const auto& [id, hero] : heroesOf(account)) levels += heroLevel(account, hero);
            return levels;
        }
        case Measure::DaysPlayed: return rounds.daysPlayed;
        case Measure::Wishes: return rounds.wishesMade;
        case Measure::Stamps: return static_cast<int>(std::ranges::count(rounds.stamps, true));
    }
    return 0;
}

// Takes the record through roundsOf(), so this overload may start a new round for the account.
int progressOf(Account& account, const Activity& activity) {
    return progressOf(account, roundsOf(account), activity);
}

// The same for every player; what differs between them is in scheduleOf().
ActiveInfo recordOf(World& world, const Activity& activity) {
    ActiveInfo info{.id = activity.id,
                    .endTime = static_cast<uint32_t>(roundEnd(world)),
                    .bestItem = activity.bestItem,
                    .bestHero = activity.bestHero,
                    .kind = activity.kind};
    for (size_t index = 0; index < activity.tiers.size(); ++index) {
        const Tier& tier = activity.tiers[index];
        ActiveRewardInfo& entry = info.tiers[index];
        entry.threshold = static_cast<uint32_t>(tier.threshold);
        entry.boxIcon = static_cast<uint32_t>(tier.boxIcon);
        for (size_t slot = 0; slot < tier.rewards.size(); ++slot) {
            entry.itemIds[slot] = static_cast<uint32_t>(tier.rewards[slot].itemId);
            entry.counts[slot] = static_cast<uint32_t>(tier.rewards[slot].count);
        }
    }
    return info;
}

// Has a side effect: it notes the progress as told. Call it only for a schedule that is then sent,
// or tellProgress() will take the game to know a number it never got.
ActiveSchedule scheduleOf(Account& account, const Activity& activity) {
    const int progress = progressOf(account, activity);
    ActivityRounds& rounds = roundsOf(account);
    rounds.told[static_cast<int>(activity.id)] = progress;
    return {.activityId = activity.id,
            .progress = static_cast<uint32_t>(progress),
            .claimed = static_cast<uint32_t>(rounds.claimed[static_cast<int>(activity.id)])};
}

// Login and the daily reset both call this, and the stored day makes the second call on the same
// day do nothing. Days are whole UTC days since 1970.
void countTheDay(Account& account) {
    ActivityRounds& rounds = roundsOf(account);
    const int64_t today = account.now() / kSecondsPerDay;
    if (rounds.lastDayPlayed == today) return;
    rounds.lastDayPlayed = today;
    ++rounds.daysPlayed;
}

// ---- The lamp

int wishesLeft(Account& account) {
    const ActivityRounds& rounds = roundsOf(account);
    // With 250 gems bought and one wish made, 250 / 100 - 1 leaves one; the odd 50 gems count
    // toward the next.
    return std::max(rounds.gemsBought / kWishCharge - rounds.wishesMade, 0);
}

LampWishState lampOf(Account& account) {
    const ActivityRounds& rounds = roundsOf(account);
    return {.wishes = wishesLeft(account),
            .progress = rounds.wishesMade,
            .claimed = roundsOf(account).claimed[static_cast<int>(kLampActivity)],
            .charged = rounds.gemsBought};
}

// Sends the lamp's own state and its general schedule. As the schedule notes the progress,
// tellProgress() does not repeat it afterwards.
void tellLamp(Account& account) {
    account.send(MSG_RESP_UPDATE_LAMPWISH{.state = lampOf(account)});
    account.send(MSG_RESP_ACTIVEUSERINFO{.schedule = scheduleOf(account, *activityOf(kLampActivity))});
}

// The wishes are made all together or not at all, as the bag takes them.
std::optional<std::vector<Reward>> wish(Account& account, int count) {
    // Both bounds of the count are tested here, so the handlers pass the client's number on as it
    // came.
    if (count < 1 || static_cast<size_t>(count) > kMostWishesAtOnce || wishesLeft(account) < count) return std::nullopt;
    std::vector<Reward> won;
    Items items;
    for (int index = 0; index < count; ++index) {
        // Every prize goes to giveItems(), so the pool must not hold kGemsItem, which takeTiers()
        // pays out separately.
        const Reward& reward = kWishPool[account.world().random(0, std::ssize(kWishPool) - 1)];
        won.push_back(reward);
        // The same prize drawn twice is added up for the bag, while `won` keeps the draws apart
        // for the answer and the log.
        items[reward.itemId] += reward.count;
    }
    // Nothing has been counted yet, so a bag that refuses costs no wish; the draws are forgotten
    // and the next try draws anew.
    if (!giveItems(account, items)) return std::nullopt;
    ActivityRounds& rounds = roundsOf(account);
    rounds.wishesMade += count;
    for (const Reward& reward : won) rounds.wishes.push_back({reward.itemId, reward.count, account.now()});
    // Drops the oldest from the front: 95 records and 10 new ones make 105, and the first 5 go.
    if (rounds.wishes.size() > kWishRecordsKept)
        rounds.wishes.erase(rounds.wishes.begin(), rounds.wishes.end() - kWishRecordsKept);
    return won;
}

bool lampRuns(Account& account, int activityId) {
    return account.world().options().activities && static_cast<uint32_t>(activityId) == kLampActivity;
}

void wishOnce(Account& account, const MSG_REQUEST_LAMPWISH& request) {
    // Both a wrong activity and a wish that failed leave `won` empty, so one refusal serves for
    // all cases.
    const auto won = lampRuns(account, request.activityId) ? wish(account, 1) : std::nullopt;
    if (!won) return account.refuse(MSG_RESP_LAMP_WISH{.result = MSG_RESP_LAMP_WISH::kRefused}, "no wish to make");
    account.send(MSG_RESP_LAMP_WISH{.itemId = static_cast<int16_t>(won->front().itemId),
                                    .count = static_cast<uint32_t>(won->front().count)});
    tellLamp(account);
}

void wishMany(Account& account, const MSG_REQUEST_LAMPWISH10& request) {
    const auto won = lampRuns(account, request.activityId) ? wish(account, request.count) : std::nullopt;
    if (!won)
        return account.refuse(MSG_RESP_LAMP_WISH_MULTI{.result = MSG_RESP_LAMP_WISH_MULTI::kRefused}, "not so many wishes");
    MSG_RESP_LAMP_WISH_MULTI answer{};
    // Slots beyond the number of wishes stay zero from the answer's initialisation.
    for (size_t index = 0; index < won->size(); ++index) {
        answer.itemIds[index] = (*won)[index].itemId;
        answer.counts[index] = (*won)[index].count;
    }
    account.send(answer);
    tellLamp(account);
}

// Ten records a page, the newest first.
void wishRecords(Account& account, const MSG_REQUEST_LAMPWISHRECORD& request) {
    MSG_RESP_LAMPWISH_RECORD answer{.page = static_cast<uint32_t>(std::max(request.page, 0))};
    if (!lampRuns(account, request.activityId) || request.page < 0)
        return account.refuse(MSG_RESP_LAMPWISH_RECORD{.result = MSG_RESP_LAMPWISH_RECORD::kRefused}, "no such log");
    const std::vector<WishRecord>& records = roundsOf(account).wishes;
    // The number of newer records to skip. A page past the end is no refusal: the loop does not
    // run and the page goes out empty.
    const size_t first = static_cast<size_t>(request.page) * std::size(answer.records);
    for (size_t index = 0; index < std::size(answer.records) && first + index < records.size(); ++index) {
        // Counts back from the newest. With 25 records, page 1 skips 10 and starts at index 25 - 1
        // - 10 = 14. The loop's test of first + index against the size keeps this subtraction from
        // going below zero.
        const WishRecord& record = records[records.size() - 1 - first - index];
        answer.records[index] = {.itemId = static_cast<uint16_t>(record.itemId),
                                 .count = static_cast<uint32_t>(record.count),
                                 .time = static_cast<uint32_t>(record.time)};
    }
    account.send(answer);
}

// ---- The bingo card

constexpr int kGemsPerStamp = 100;
constexpr int kStampGold = 500;
constexpr uint8_t kStampGoldKind = 1;
constexpr int kCells = 16, kLines = 20;

int stampsLeft(Account& account) {
    const ActivityRounds& rounds = roundsOf(account);
    // With 250 gems and two stamps placed, 1 + 2 - 2 leaves one.
    return std::max(1 + rounds.gemsBought / kGemsPerStamp - rounds.stampsPlaced, 0);  // one stamp is free
}

// The cells of the line behind a border position, clockwise from the top-left corner of the 6 x 6 grid.
std::array<int, 4> lineOf(int position) {
    // Takes positions 0 to 19: the top row from left to right, the right side down, the bottom row
    // from right to left, the left side up. Position 7 becomes row 2, column 5, and position 13
    // becomes row 5, column 2.
    const auto [row, column] = position <= 5    ? std::pair{0, position}
                               : position <= 9  ? std::pair{position - 5, 5}
                               : position <= 15 ? std::pair{5, 15 - position}
                                                : std::pair{20 - position, 0};
    // Corners stand for diagonals: 0 and 10 for the cells 0, 5, 10, 15, and 5 and 15 for 3, 6, 9,
    // 12. Other positions give the column or row they border, so 2 and 13 both mean 1, 5, 9, 13.
    // Each of the ten lines thus has two positions, one at either end.
    const bool corner = (row == 0 || row == 5) && (column == 0 || column == 5);
    std::array<int, 4> cells{};
    for (int step = 0; step < 4; ++step) {
        if (corner)
            cells[step] = row == column ? step * 5 : step * 4 + 3 - step;
        else if (row == 0 || row == 5)
            cells[step] = step * 4 + column - 1;
        else
            cells[step] = (row - 1) * 4 + step;
    }
    return cells;
}

uint16_t giftOf(int position) {
    // The packs repeat after eight positions: position 9 gives 101 + 1 = 102, as position 1 does.
    return static_cast<uint16_t>(101 + position % 8);  // the gift packs 1 to 8
}

// The fixed part of the card, equal for all players; bingoOf() has the player's own part.
LuckBingoConfig cardOf() {
    LuckBingoConfig card{.moneyKind = kStampGoldKind, .expFactor = 1, .expStep = kGemsPerStamp, .moneyAmount = kStampGold};
    for (int position = 0; position < kLines; ++position) card.giftIds[position] = giftOf(position);
    return card;
}

LuckBingoState bingoOf(Account& account) {
    const ActivityRounds& rounds = roundsOf(account);
    // expValue is what was bought toward the next stamp: 50 after 250 gems.
    LuckBingoState state{.bigRewardTaken = rounds.fullCardTaken,
                         .expValue = rounds.gemsBought % kGemsPerStamp,
                         .freeChances = stampsLeft(account)};
    // Stored in one row of 16 and sent as 4 by 4: cell 6 goes to row 1, column 2.
    for (int cell = 0; cell < kCells; ++cell) state.grid[cell / 4][cell % 4] = rounds.stamps[cell] ? 1 : 0;
    for (int position = 0; position < kLines; ++position) state.linesTaken[position] = rounds.lineItems[position];
    return state;
}

bool bingoRuns(Account& account, int activityId) {
    return account.world().options().activities && static_cast<uint32_t>(activityId) == kBingoActivity;
}

void tellBingo(Account& account) {
    account.send(MSG_RESP_UPDATE_LUCKBINGO{.state = bingoOf(account)});
}

// A refused stamp restates the card, which the game believes instead.
void stamp(Account& account, const MSG_REQUEST_CHECKLUCKBINGO& request) {
    ActivityRounds& rounds = roundsOf(account);
    // The order matters: the cell's range is tested before it is used as an index into the stamps.
    if (!bingoRuns(account, request.activityId) || request.cell < 0 || request.cell >= kCells ||
        rounds.stamps[request.cell] || stampsLeft(account) < 1) {
        account.noteRefusal(MSG_RESP_UPDATE_LUCKBINGO::kId, "no stamp, or no such empty cell");
        return tellBingo(account);
    }
    rounds.stamps[request.cell] = true;
    ++rounds.stampsPlaced;
    store(account, Currency::Money, kStampGold);
    account.send(MSG_RESP_CHECK_LUCKBINGO{});
    tellBingo(account);
}

void takeBingoReward(Account& account, const MSG_REQUEST_GETREWARDLUCKBINGO& request) {
    // Rewards are noted by position, not by line, so a full line pays once at each of its two
    // ends.
    ActivityRounds& rounds = roundsOf(account);
    const int position = request.position;
    // The upper bound lets kLuckBingoBigReward itself through; that position means the whole card
    // and is kept away from lineOf() and lineItems below.
    const bool known = bingoRuns(account, request.activityId) && position >= 0 && position <= kLuckBingoBigReward;
    const bool full = std::ranges::all_of(rounds.stamps, [](bool stamped) { return stamped; });
    // `known` stands first so that a position out of range is never used as an index.
    const bool due = known && (position == kLuckBingoBigReward
                                   ? full && !rounds.fullCardTaken
                                   : rounds.lineItems[position] == 0 &&
                                         std::ranges::all_of(lineOf(position), [&](int cell) { return rounds.stamps[cell]; }));
    // The 0 for an unknown position is never given, because `due` is then false and giveItems() is
    // not called.
    const int item = position == kLuckBingoBigReward ? static_cast<int>(activityOf(kBingoActivity)->bestItem) : known ? giftOf(position) : 0;
    if (!due || !giveItems(account, {{item, 1}}))
        return account.refuse(MSG_RESP_GETREWARD_LUCKBINGO{.result = MSG_RESP_GETREWARD_LUCKBINGO::kRefused},
                              "the line is not full, it was taken, or the bag is full");
    // Marked after the bag has taken the item, so a refused reward can be asked for again. Pack
    // ids start at 101 and cannot be mistaken for the 0 that means not taken.
    if (position == kLuckBingoBigReward)
        rounds.fullCardTaken = true;
    else
        rounds.lineItems[position] = item;
    account.send(MSG_RESP_GETREWARD_LUCKBINGO{.itemId = static_cast<uint32_t>(item), .count = 1});
    tellBingo(account);
}

// One message for each activity: the first flagged as the first, the last as the last, any between as neither.
void describeAll(Account& account, const MSG_REQUEST_ACTIVEINFO&) {
    World& world = account.world();
    if (!world.options().activities) {
        // With the activities off, an empty first and an empty last message still open and close
        // the batch.
        account.send(MSG_RESP_ACTIVE_INFO{.batchPosition = MSG_RESP_ACTIVE_INFO::kFirst});
        account.send(MSG_RESP_ACTIVE_INFO{.batchPosition = MSG_RESP_ACTIVE_INFO::kLast});
        return;
    }
    for (size_t index = 0; index < kActivities.size(); ++index) {
        const Activity& activity = kActivities[index];
        // The first test wins, so the table needs at least two activities for a message flagged as
        // the last to be sent.
        const uint8_t position = index == 0                         ? MSG_RESP_ACTIVE_INFO::kFirst
                                 : index + 1 == kActivities.size() ? MSG_RESP_ACTIVE_INFO::kLast
                                                                    : MSG_RESP_ACTIVE_INFO::kMiddle;
        account.send(MSG_RESP_ACTIVE_INFO{.batchPosition = position,
                                          .activity = recordOf(world, activity),
                                          .schedule = scheduleOf(account, activity),
                                          .bingo = activity.id == kBingoActivity ? cardOf() : LuckBingoConfig{},
                                          .wishCharge = activity.id == kLampActivity ? int16_t{kWishCharge} : int16_t{0}});
    }
    // The lamp and the card have their player's state in messages of their own, sent after the
    // batch.
    account.send(MSG_RESP_LAMPWISH_USERINFO{.state = lampOf(account)});
    account.send(MSG_RESP_LUCKBINGO_USERINFO{.state = bingoOf(account)});
}

// Every tier reached and not yet taken, all together or nothing; the sets of the answer by tier.
bool takeTiers(Account& account, const Activity& activity, ActiveRewardSet (&sets)[10]) {
    // With 12 heroes and 3 claimed, the tiers 5, 8 and 12 are due: three of item 2, two of item
    // 15, one of item 3 and 150 gems, after which 12 is stored as claimed.
    const int progress = progressOf(account, activity);
    // A reference into the map, which stays valid while other entries are added; the entry starts
    // at 0 if there was none.
    int& claimed = roundsOf(account).claimed[static_cast<int>(activity.id)];
    Items items;
    int gems = 0;
    int reached = claimed;
    for (size_t index = 0; index < activity.tiers.size(); ++index) {
        const Tier& tier = activity.tiers[index];
        // Tiers already taken, or still out of reach, leave their set in the answer empty.
        if (tier.threshold <= claimed || tier.threshold > progress) continue;
        reached = std::max(reached, tier.threshold);
        for (size_t slot = 0; slot < tier.rewards.size(); ++slot) {
            const Reward& reward = tier.rewards[slot];
            if (reward.itemId == 0 || reward.count == 0) continue;
            // Written before it is known whether the bag takes the items. After false the sets are
            // not to be sent; both callers refuse with a new message.
            sets[index].itemIds[slot] = reward.itemId;
            sets[index].counts[slot] = reward.count;
            if (reward.itemId == kGemsItem)
                gems += reward.count;
            else
                items[reward.itemId] += reward.count;
        }
    }
    // Gems need no room, so a claim of gems alone does not ask the bag.
    if (reached == claimed || (!items.empty() && !giveItems(account, items))) return false;
    // Paid after the bag has accepted, so that a refusal leaves neither gems nor claim behind.
    earn(account, Currency::Credit, gems);
    claimed = reached;
    return true;
}

void claim(Account& account, const MSG_REQUEST_ACTIVEREWARD& request) {
    // Null both for an unknown id and while the activities are off. The lamp's id is accepted here
    // as well.
    const Activity* activity = account.world().options().activities ? activityOf(request.activityId) : nullptr;
    MSG_RESP_ACTIVE_REWARD answer{};
    if (!activity || !takeTiers(account, *activity, answer.sets))
        return account.refuse(MSG_RESP_ACTIVE_REWARD{.result = MSG_RESP_ACTIVE_REWARD::kRefused},
                              "no such activity, no tier reached that was not taken, or the bag is full");
    account.send(answer);
    account.send(MSG_RESP_ACTIVEUSERINFO{.schedule = scheduleOf(account, *activity)});
}

// The lamp's own request for the same tiers. It shares the claimed threshold with claim(), so a
// tier taken by one is gone for the other.
void claimLamp(Account& account, const MSG_REQUEST_LAMPWISHGETREWARD& request) {
    MSG_RESP_GETREWARD_LAMPWISH answer{};
    if (!lampRuns(account, request.activityId) || !takeTiers(account, *activityOf(kLampActivity), answer.sets))
        return account.refuse(MSG_RESP_GETREWARD_LAMPWISH{.result = MSG_RESP_GETREWARD_LAMPWISH::kRefused},
                              "no lamp tier reached that was not taken, or the bag is full");
    account.send(answer);
    tellLamp(account);
}

// The game hears of a change of progress as it happens, after the answers that caused it. Every change of the account
// passes here, so the round's record is only read, and noted again only when the game is told.
void tellProgress(Account& account) {
    if (!account.world().options().activities) return;
    // The const look matters: a state taken for change is hooked again, and this hook would then
    // cause its own next run.
    const ActivityRounds& rounds = std::as_const(account).state<ActivityRounds>();
    if (rounds.round != roundAt(account.world())) return;  // a new round, of which the game has heard nothing yet
    for (const Activity& activity : kActivities) {
        const auto told = rounds.told.find(static_cast<int>(activity.id));
        // An activity with no entry was never described to this player in the round, so there is
        // no number to correct.
        if (told == rounds.told.end() || told->second == progressOf(account, rounds, activity)) continue;
        // scheduleOf() notes the new progress, so the next pass finds no difference and stays
        // silent.
        account.send(MSG_RESP_ACTIVEUSERINFO{.schedule = scheduleOf(account, activity)});
    }
}

void newDay(Account& account) {
    // The reset also reaches accounts whose player is away; their day counts when they log in,
    // through the login hook.
    if (account.isOnline()) countTheDay(account);
}

const auto kActivitiesFeature = Feature()
                                    .handles(describeAll)
                                    .handles(claim)
                                    .handles(claimLamp)
                                    .handles(wishOnce)
                                    .handles(wishMany)
                                    .handles(wishRecords)
                                    .handles(stamp)
                                    .handles(takeBingoReward)
                                    .onLogin(LoginStep::Late, countTheDay)
                                    .onNewDay(newDay)
                                    .afterChange(tellProgress);

}  // namespace

// Gems are counted even while the activities are off; just the messages are left out. A negative
// amount counts as 0, so the total never falls within a round.
void countGemsForActivities(Account& account, int gems) {
    roundsOf(account).gemsBought += std::max(gems, 0);
    if (!account.world().options().activities) return;
    tellLamp(account);
    tellBingo(account);
}

// An unknown id gives 0, the same as an activity without progress.
int activityProgress(Account& account, uint32_t activityId) {
    const Activity* activity = activityOf(activityId);
    return activity ? progressOf(account, *activity) : 0;
}

}  // namespace server
