// Guilds: the list and its search, founding, editing and renaming, joining, requests, jobs and leaving, donations,
// the guild's aid and its research. The world holds the guilds; a few are founded from the content at the start, with
// members who are not players. Such a guild takes whoever may join at once; a guild led by a player takes requests,
// which its leader or a deputy decides on.
#include <algorithm>
#include <cctype>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "Net/Messages/Guild.h"
#include "Net/Messages/Role.h"
#include "Net/Messages/TypedTexts.h"
#include "Server/Feature.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Guild.h"
#include "Server/Features/Role.h"
#include "Server/Features/TerritoryWar.h"
#include "Server/Features/Torch.h"
#include "Server/Features/Wallet.h"
#include "Server/Text.h"

namespace server {
namespace {

// Cap on the battle power that a guild may ask of those who join; create and edit both apply it.
constexpr int kMostBattlePowerAsked = 150000;
constexpr Time kJoinCooldown = kSecondsPerHour;  // after leaving a guild
constexpr int kDailyAidPerLevel = 300;           // money a member may claim each day, for each guild level
constexpr int kMostRequests = 50;
// Members who are not players have ids past every account's.
constexpr int64_t kFirstFoundedMemberId = 8'000'000'000;
constexpr int kHeroClipGift = 1;     // the donation kind of hero clips
constexpr int kFoundersBanner = 37;  // the one that the founding form offers first

using Founding = MSG_RESP_CREATECONSORTIA;
using Joining = MSG_RESP_JOINCONSORTIA;
using Leaving = MSG_RESP_CONSORTIADELMEMBER;
using Renaming = MSG_RESP_CONSORTIARENAME;

// One entry in a guild's member list, for players and for the members that come from the content.
// Go through nameOfMember and powerOfMember to read the name and power, since a player's entry is
// made without them.
struct GuildMember {
    int64_t userId = 0;
    std::string name;  // of a member who is not a player; a player's comes from the account
    // Like the name, this serves the members who are not players; a player's power is read from
    // the account's balance.
    int power = 0;
    int job = CONSORTIA_MEMBER;
    int clips = 0;  // hero clips donated
    int donations = 0;
    SAVED_FIELDS(userId, name, power, job, clips, donations)
};

// Guilds sit by value in one vector, so a pointer or reference to one holds only until a guild is
// founded or removed.
struct Guild {
    int id = 0;
    std::string name;
    std::string proclamation;
    int banner = 0;
    int minPower = 0;
    int level = 0;  // from 0; the level table counts from 1
    int funds = 0;
    std::vector<int> research;  // owned buff ids, one of each group
    // Keeps its value when the last charge is sold; an amount below 1 is what marks the sale as
    // over.
    int onSaleId = 0;           // the research whose charges the members may buy
    int onSaleAmount = 0;
    std::vector<GuildMember> members;
    std::vector<int64_t> requests;  // user ids, oldest first
    SAVED_FIELDS(id, name, proclamation, banner, minPower, level, funds, research, onSaleId, onSaleAmount, members,
                 requests)
};

struct Guilds {
    bool founded = false;  // the content's guilds exist
    // Counted up for each new guild and not lowered when one goes, so an id is not given out
    // twice.
    int lastId = 0;
    std::vector<Guild> guilds;
    bool bannersKnown = false;  // every guild's banner is one of the table's
    SAVED_AS("guilds", founded, lastId, guilds, bannersKnown)
};

// The player's side of belonging to a guild. The guild id here and the entry in the guild's member
// list must agree, so create, admit and dropMember change both.
struct Membership {
    int guildId = kNoGuild;
    Time mayJoinAt = 0;
    // Grows with each new day in growAid, is emptied by claimAid, and is lost on leaving the
    // guild.
    int aid = 0;  // money waiting to be claimed
    // The member's own guild wealth was once a copy of the guild's funds; an account saved then starts again from what
    // it gave its guild.
    bool ownWealth = false;
    std::map<int, int> buffCharges;  // of the guild's research, bought with the own wealth: charges by buff id
    SAVED_AS("guildMembership", guildId, mayJoinAt, aid, ownWealth, buffCharges)
};

// ---- The tables

const Row* corpsGroup(World& world, int kind) {
    // The table holds several groups side by side, told apart by KindID: the callers below read 0
    // for the levels, 1 for the research and 3 for the banners. A missing group gives null, which
    // each of them checks.
    for (const Row& group : world.table("Corps.xml").rows)
        if (group.number("KindID") == kind) return &group;
    return nullptr;
}

// From level 1.
const Row* levelRecord(World& world, int level) {
    // Guild levels are stored from 0 and this table counts from 1, so callers pass guild.level + 1
    // for the guild's present level.
    const Row* levels = corpsGroup(world, 0);
    return levels ? levels->find("Level", level) : nullptr;
}

const Row* researchRecord(World& world, int buffId) {
    const Row* research = corpsGroup(world, 1);
    // An id of 0 or less stands for no research and is not looked up, so an empty sale can be
    // passed in as it is.
    return research && buffId > 0 ? research->find("ID", buffId) : nullptr;
}

// The next step of a research is the row of the same group whose level is one higher. Null means
// that the research is at its top.
const Row* nextResearch(World& world, const Row& buff) {
    const Row* research = corpsGroup(world, 1);
    if (!research) return nullptr;
    for (const Row& row : research->rows)
        if (row.number("GroupID") == buff.number("GroupID") && row.number("Level") == buff.number("Level") + 1)
            return &row;
    return nullptr;
}

const Row* bannerRow(World& world, int banner) {
    const Row* banners = corpsGroup(world, 3);
    return banners && banner > 0 ? banners->find("ID", banner) : nullptr;
}

// An unknown banner costs nothing, which fits knownBanner: the guild does not get that banner
// either. A negative price in the table counts as 0.
int bannerGems(World& world, int banner) {
    const Row* row = bannerRow(world, banner);
    return row ? std::max(0, row->number("Cash")) : 0;
}

// A guild always flies a banner of the table: one that it does not know gives way to `otherwise`.
int knownBanner(World& world, int banner, int otherwise) {
    return bannerRow(world, banner) ? banner : otherwise;
}

int maxMembers(World& world, const Guild& guild) {
    // When the table lacks the level, the limit is 0, so join and decide treat the guild as full.
    const Row* level = levelRecord(world, guild.level + 1);
    return level ? level->number("LeaguerNum") : 0;
}

int renamePrice(World& world) {
    for (const Row& value : world.table("Global.xml").rows)
        if (value.text("Key") == "alliance_name") return value.number("Value");
    // Marks a missing price; rename refuses on it, where 0 would mean that a new name is free.
    return -1;
}

// ---- The guilds

void foundFromContent(World& world, Guilds& all) {
    // The flag is saved with the guilds, so the content is read once. A content guild that has
    // gone since does not come back at the next start.
    all.founded = true;
    // The ids run on through all the content guilds: if the first has five members, the second
    // starts at 8000000005. contentMember turns them back into a place by subtraction.
    int64_t nextMemberId = kFirstFoundedMemberId;
    for (const Row& row : world.table("GuildRivals.xml").rows) {
        // The content counts levels from 1 and the guild from 0, so 3 becomes 2; a level of 0
        // stays at 0 and does not turn negative.
        Guild guild{.id = ++all.lastId,
                    .name = row.text("Name"),
                    .proclamation = row.text("Proclamation"),
                    .banner = row.number("Banner"),
                    .minPower = row.number("MinPower"),
                    .level = std::max(0, row.number("Level") - 1),
                    .funds = row.number("Funds")};
        for (const Row& member : row.rows) {
            // The list is still empty while the first entry is being built, so the first member of
            // each content guild becomes its leader.
            guild.members.push_back({.userId = nextMemberId++,
                                     .name = member.text("Name"),
                                     .power = member.number("Power"),
                                     .job = guild.members.empty() ? CONSORTIA_LEADER : CONSORTIA_MEMBER,
                                     .clips = member.number("Clips")});
        }
        all.guilds.push_back(std::move(guild));
    }
}

// The way to reach the guilds for all code here. The first call founds the content's guilds, so
// reading world.state<Guilds>() directly could find an empty list.
Guilds& guildsOf(World& world) {
    Guilds& all = world.state<Guilds>();
    if (!all.founded) foundFromContent(world, all);
    if (!all.bannersKnown) {
        // Guilds were once founded without a banner when the form had none to offer.
        all.bannersKnown = true;
        for (Guild& guild : all.guilds) guild.banner = knownBanner(world, guild.banner, kFoundersBanner);
    }
    return all;
}

// The pointer leads into the stored vector. Founding a guild may move it and removing one does, so
// look the guild up again after either.
Guild* findGuild(World& world, int guildId) {
    for (Guild& guild : guildsOf(world).guilds)
        if (guild.id == guildId) return &guild;
    return nullptr;
}

// Null both for a player in no guild and for one whose guild id is no longer found.
Guild* guildOf(Account& account) {
    const int id = account.state<Membership>().guildId;
    return id == kNoGuild ? nullptr : findGuild(account.world(), id);
}

// Gives the entry itself, so that callers can change the job or the clips in place. Adding or
// removing a member makes the pointer stale.
GuildMember* memberOf(Guild& guild, int64_t userId) {
    for (GuildMember& member : guild.members)
        if (member.userId == userId) return &member;
    return nullptr;
}

// If no member carries the leader's job, the first in the list counts as leader. Null is thus left
// for a guild without members.
const GuildMember* leaderOf(const Guild& guild) {
    for (const GuildMember& member : guild.members)
        if (member.job == CONSORTIA_LEADER) return &member;
    return guild.members.empty() ? nullptr : &guild.members.front();
}

// Ids below the first content id belong to accounts. The split is by number alone, so it works
// without looking the account up.
bool isPlayer(const GuildMember& member) {
    return member.userId < kFirstFoundedMemberId;
}

// Decides how join treats an applicant: a guild led by a player collects a request, any other
// admits at once.
bool ledByPlayer(const Guild& guild) {
    const GuildMember* leader = leaderOf(guild);
    return leader && isPlayer(*leader);
}

// The members hear the funds in the broadcast that tells of what changed them.
void changeFunds(Guild& guild, int change) {
    // The funds stop at 0 rather than going negative. Since that would hide a payment that was too
    // large, the callers that spend compare the price with the funds first.
    guild.funds = std::max(0, guild.funds + change);
}

// A player's name is read from the account each time, so a change of name shows in the guild
// without any update here. The stored name is the fallback when the account is not found.
std::string nameOfMember(World& world, const GuildMember& member) {
    if (!isPlayer(member)) return member.name;
    Account* account = world.find(member.userId);
    return account ? nameOf(*account) : member.name;
}

int powerOfMember(World& world, const GuildMember& member) {
    if (!isPlayer(member)) return member.power;
    Account* account = world.find(member.userId);
    return account ? balance(*account, Currency::BattlePower) : member.power;
}

int wealthOf(const GuildMember& member) {
    // What a member has given in all: each clip counts 1 and each donation counts
    // kWealthADonation.
    return kWealthADonation * member.donations + member.clips;
}

// Goes by leaderOf, so it also holds for the first member of a guild in which nobody has the
// leader's job. mayManage below looks at the member's own job instead.
bool leads(const Guild& guild, int64_t userId) {
    const GuildMember* leader = leaderOf(guild);
    return leader && leader->userId == userId;
}

bool mayManage(Guild& guild, int64_t userId) {
    const GuildMember* member = memberOf(guild, userId);
    return member && (member->job == CONSORTIA_LEADER || member->job == CONSORTIA_DEPUTY);
}

// Folds case of the Latin letters, so that two names that differ only so are one.
std::string folded(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed: tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A guild that is being renamed passes its own id, so that it may change the case of its own name.
// The default of 0 matches no guild, since ids start at 1.
bool nameTaken(World& world, std::string_view name, int exceptId = 0) {
    const std::string wanted = folded(name);
    return std::ranges::any_of(guildsOf(world).guilds, [&](const Guild& guild) {
        return guild.id != exceptId && folded(guild.name) == wanted;
    });
}

bool nameUsable(std::string_view name) {
    // The second test turns away an empty name and one made of spaces alone, as neither has a
    // character that is not a space.
    return printableWithin(name, TypedText::kGuildName) && name.find_first_not_of(' ') != std::string::npos;
}

// ---- What the members hear

MSG_RESP_CONSORTIAMYSELF recordOf(World& world, const Guild* guild) {
    // Without a guild the record goes out with kNoGuild and nothing else filled in, which is how a
    // player learns of being in none.
    MSG_RESP_CONSORTIAMYSELF record{.guildId = kNoGuild};
    if (!guild) return record;
    record.guildId = guild->id;
    const GuildMember* leader = leaderOf(*guild);
    record.leaderId = leader ? leader->userId : 0;
    int power = 0;
    for (const GuildMember& member : guild->members) power += powerOfMember(world, member);
    record.power = static_cast<uint32_t>(power);
    record.name = FixedText<32>(guild->name);
    record.proclamation = FixedText<256>(guild->proclamation);
    record.leaderName = FixedText<32>(leader ? nameOfMember(world, *leader) : "");
    // The waiting time is capped before the cast, so that a very long one cannot wrap to a
    // negative number.
    record.torchCooldown = static_cast<int32_t>(std::min<Time>(torchWarOpensIn(world), INT32_MAX));
    record.funds = guild->funds;
    record.joinCondition = guild->minPower;
    record.members = static_cast<uint16_t>(guild->members.size());
    record.maxMembers = static_cast<uint16_t>(maxMembers(world, *guild));
    record.bannerId = static_cast<uint8_t>(guild->banner);
    // The level is sent as it is stored, counted from 0.
    record.level = static_cast<uint8_t>(guild->level);
    std::vector<uint8_t> research;
    for (const int id : guild->research) research.push_back(static_cast<uint8_t>(id));
    record.buffCount = FillEntries(record.buffIds, research);
    fillTerritoryBuffs(world, guild->id, record);
    return record;
}

void sendRecord(Account& account) {
    account.send(recordOf(account.world(), guildOf(account)));
}

void keepOwnWealthApart(Account& account) {
    Membership& membership = account.state<Membership>();
    // The conversion runs once for an account; the flag is set before the work and saved with the
    // membership.
    if (membership.ownWealth) return;
    membership.ownWealth = true;
    Guild* guild = guildOf(account);
    const GuildMember* self = guild ? memberOf(*guild, account.id()) : nullptr;
    // A member keeps at most what they gave. With 120 clips given, a balance of 5000 becomes 120
    // and one of 50 stays at 50. Without a guild it becomes 0.
    setBalance(account, Currency::GuildMoney, self ? std::min(self->clips, balance(account, Currency::GuildMoney)) : 0);
}

void welcome(Account& account) {
    // Goes first at login, so that the own wealth is set right before the game hears of the guild.
    keepOwnWealthApart(account);
    sendRecord(account);
}

// The name that a broadcast carries: the guild's new name, or that of the member it tells of, who may just have left.
std::string subjectName(World& world, const Guild& guild, E_ConsortiaChatBro kind, int64_t subject) {
    if (kind == CHATBRO_RENAMED) return guild.name;
    const auto member = std::ranges::find(guild.members, subject, &GuildMember::userId);
    // A member who is still in the list may be a content member without an account, so the list is
    // asked before the world.
    if (member != guild.members.end()) return nameOfMember(world, *member);
    // Subject 0 names nobody and gives an empty name.
    Account* account = subject == 0 ? nullptr : world.find(subject);
    return account ? nameOf(*account) : std::string();
}

// Copies the guild as it stands now: funds, level, leader, proclamation. Build the news after the
// change it tells of, or the members hear the old figures. Callers add what was given or which
// buff it was.
MSG_RESP_CONSORTIACHATBRO newsOf(World& world, const Guild& guild, E_ConsortiaChatBro kind, int64_t subject) {
    const GuildMember* leader = leaderOf(guild);
    MSG_RESP_CONSORTIACHATBRO news{.guildId = guild.id,
                                   .subjectId = subject,
                                   .newLeaderId = leader ? leader->userId : 0,
                                   .name = FixedText<32>(subjectName(world, guild, kind, subject)),
                                   .leaderName = FixedText<32>(leader ? nameOfMember(world, *leader) : ""),
                                   .proclamation = FixedText<256>(guild.proclamation),
                                   .funds = guild.funds,
                                   .joinCondition = guild.minPower,
                                   .kind = kind,
                                   .bannerId = static_cast<uint8_t>(guild.banner),
                                   .level = static_cast<uint8_t>(guild.level)};
    return news;
}

// To every member who is a player and here, and to `also` (who may just have left).
void tellMembers(World& world, const Guild& guild, const MSG_RESP_CONSORTIACHATBRO& news, int64_t also = 0) {
    // The loop passes over `also`, who is told at the end. They hear the news exactly once,
    // whether they are still a member or have just left.
    for (const GuildMember& member : guild.members)
        if (isPlayer(member) && member.userId != also)
            if (Account* account = world.find(member.userId)) account->send(news);
    if (also)
        if (Account* account = world.find(also)) account->send(news);
}

void tellMembers(World& world, const Guild& guild, E_ConsortiaChatBro kind, int64_t subject, int64_t also = 0) {
    tellMembers(world, guild, newsOf(world, guild, kind, subject), also);
}

// ---- Lists

int powerOf(World& world, const Guild& guild) {
    // Worked out anew on each call from the members' present power; no total is stored that would
    // have to be kept up to date.
    int power = 0;
    for (const GuildMember& member : guild.members) power += powerOfMember(world, member);
    return power;
}

// The rank is taken as the caller gives it; answerRanking counts from 0. The field that tells
// whether the asker has a request waiting is left for the caller to set.
MSG_RESP_RANKCONSORTIA_TEMP entryOf(World& world, const Guild& guild, int rank) {
    const int power = powerOf(world, guild);
    return {.name = FixedText<64>(guild.name),
            .guildId = guild.id,
            .rank = rank,
            .wealth = guild.funds,
            .power = power,
            .minPower = static_cast<uint32_t>(guild.minPower),
            .members = static_cast<uint8_t>(guild.members.size()),
            .maxMembers = static_cast<uint8_t>(maxMembers(world, guild)),
            .bannerId = static_cast<uint8_t>(guild.banner),
            .caravanLevel = 1};
}

// The richest first, or on the power board the strongest; the older of two equal guilds first.
std::vector<const Guild*> ranking(World& world, MSG_REQUEST_RANKCONSORTIA::ListKind kind) {
    // The list points into the stored guilds, so it must be used up before a guild is founded or
    // removed.
    std::vector<const Guild*> order;
    for (const Guild& guild : guildsOf(world).guilds) order.push_back(&guild);
    if (kind == MSG_REQUEST_RANKCONSORTIA::kPower) {
        // The sort keeps equal guilds in the order of the vector, which is the order of founding,
        // since new guilds are added at its end.
        std::ranges::stable_sort(order, std::greater{}, [&](const Guild* guild) { return powerOf(world, *guild); });
    } else {
        std::ranges::stable_sort(order, [](const Guild* a, const Guild* b) { return a->funds > b->funds; });
    }
    return order;
}

int64_t firstOfPage(int page) {
    // A negative page counts as the first. The product is taken in 64 bits because the page comes
    // from the client and a huge one would overflow an int.
    return static_cast<int64_t>(std::max(0, page)) * kGuildPageSize;
}

void answerRanking(Account& account, const MSG_REQUEST_RANKCONSORTIA& request) {
    World& world = account.world();
    // The whole order is worked out before the search narrows it. A guild found by name therefore
    // shows its place among all guilds, not among the matches.
    const std::vector<const Guild*> order =
        ranking(world, static_cast<MSG_REQUEST_RANKCONSORTIA::ListKind>(request.listKind));
    std::vector<MSG_RESP_RANKCONSORTIA_TEMP> found;
    // Both sides of the comparison are folded, so a search finds names whatever the case of their
    // Latin letters.
    const std::string wanted = folded(request.search.view());
    // A search cut inside a letter would find the names that hold the letter's first bytes.
    if (request.listKind == MSG_REQUEST_RANKCONSORTIA::kSearch && !printableLength(wanted))
        account.noteRefusal(MSG_RESP_RANKCONSORTIA::kId, "a search cut inside a letter");
    for (size_t rank = 0; rank < order.size(); ++rank)
        if (request.listKind != MSG_REQUEST_RANKCONSORTIA::kSearch ||
            folded(order[rank]->name).find(wanted) != std::string::npos) {
            found.push_back(entryOf(world, *order[rank], static_cast<int>(rank)));
            // Tells the game whether this player already waits for an answer from the guild.
            found.back().asked =
                std::ranges::find(order[rank]->requests, account.id()) != order[rank]->requests.end() ? 1 : 0;
        }
    // An empty text is contained in every name, so an empty search would list all the guilds; it
    // gets none instead.
    if (request.listKind == MSG_REQUEST_RANKCONSORTIA::kSearch && (wanted.empty() || !printableLength(wanted)))
        found.clear();
    // The total counts every match, not just those on this page, so that the game can tell how
    // many pages there are.
    MSG_RESP_RANKCONSORTIA answer{.listKind = static_cast<uint32_t>(request.listKind),
                                  .page = std::max(0, request.page),
                                  .total = static_cast<int32_t>(found.size())};
    // Page 2 skips twice kGuildPageSize entries. A page past the end comes out empty and is still
    // answered.
    const auto page = found | std::views::drop(firstOfPage(request.page)) | std::views::take(kGuildPageSize);
    answer.count = FillEntries(answer.entries, std::vector(page.begin(), page.end()));
    account.send(answer);
}

void answerMembers(Account& account, const MSG_REQUEST_CONSORTIAMEMBER& request) {
    World& world = account.world();
    MSG_RESP_CONSORTIAMEMBER answer{
        .page = std::max(0, request.page), .guildId = request.guildId, .listKind = request.listKind};
    Guild* guild = findGuild(world, request.guildId);
    // An unknown guild gets an answer too, with no members in it.
    if (!guild) return account.send(answer);
    std::vector<const GuildMember*> order;
    for (const GuildMember& member : guild->members) order.push_back(&member);
    if (request.listKind == MSG_REQUEST_CONSORTIAMEMBER::kDonations) {
        // The sort is stable, so members who gave equally stay in the order of the member list.
        std::ranges::stable_sort(order, [](auto* a, auto* b) { return a->clips > b->clips; });
    } else {
        // The leader, the deputies, then the others by battle power.
        auto rankOfJob = [](int job) { return job == CONSORTIA_LEADER ? 0 : job == CONSORTIA_DEPUTY ? 1 : 2; };
        // The jobs are compared first and the power within the same job. A deputy thus stands
        // above an ordinary member who is stronger.
        std::ranges::stable_sort(order, [&](auto* a, auto* b) {
            if (rankOfJob(a->job) != rankOfJob(b->job)) return rankOfJob(a->job) < rankOfJob(b->job);
            return powerOfMember(world, *a) > powerOfMember(world, *b);
        });
    }
    answer.total = static_cast<uint32_t>(order.size());
    std::vector<ConsortiaMemberEntry> entries;
    for (const GuildMember* member :
         order | std::views::drop(firstOfPage(request.page)) | std::views::take(kGuildPageSize)) {
        // A content member has no account to look up, which leaves `other` null and shows the
        // member as present.
        const Account* other = isPlayer(*member) ? world.find(member->userId) : nullptr;
        // The player who asks is never shown as away to themselves.
        const bool away = other && !other->isOnline() && other->id() != account.id();
        entries.push_back({.name = FixedText<32>(nameOfMember(world, *member)),
                           .power = powerOfMember(world, *member),
                           .clipsDonated = member->clips,
                           .userId = member->userId,
                           .donations = member->donations,
                           .offline = away ? kMemberOffline : uint8_t{0},
                           .job = static_cast<uint8_t>(member->job),
                           .contribution = wealthOf(*member)});
    }
    answer.count = FillEntries(answer.entries, entries);
    account.send(answer);
}

// ---- Founding, editing, renaming

void create(Account& account, const MSG_REQUEST_CREATECONSORTIA& request) {
    World& world = account.world();
    auto refuse = [&](uint32_t why, std::string_view reason) {
        account.refuse(MSG_RESP_CREATECONSORTIA{.result = why}, reason);
    };
    const std::string name(request.name.view());
    const std::string proclamation(request.proclamation.view());
    // All the checks stand before the payment, because pay already takes the money. Nothing after
    // it can fail, so nobody pays for a guild that is not founded. A new condition belongs up
    // here.
    if (guildOf(account)) return refuse(Founding::kInAGuild, "already in a guild");
    if (!nameUsable(name)) return refuse(Founding::kBadName, "the name cannot be used");
    if (nameTaken(world, name)) return refuse(Founding::kNameTaken, "the name is taken");
    if (!printableWithin(proclamation, TypedText::kProclamation))
        return refuse(Founding::kLongProclamation, "the proclamation is too long, or cut inside a letter");
    const int price = world.table("Corps.xml").number("CreateMoney");
    // The price may be beyond what the treasury holds at all, so the gold that is missing is paid in gems when asked.
    if (!pay(account, {Currency::Money, price}, request.usesGems != 0, bannerGems(world, request.bannerId)))
        return refuse(Founding::kCannotPay, "cannot pay for the founding");
    Guilds& all = guildsOf(world);
    // The lowest power is capped while it is still unsigned: 4000000000 becomes 150000, where
    // casting it first would give a negative number.
    Guild guild{.id = ++all.lastId,
                .name = name,
                .proclamation = proclamation,
                .banner = knownBanner(world, request.bannerId, kFoundersBanner),
                .minPower = std::clamp(static_cast<int>(std::min<uint32_t>(request.minPower, kMostBattlePowerAsked)), 0,
                                       kMostBattlePowerAsked)};
    guild.members.push_back({.userId = account.id(), .job = CONSORTIA_LEADER});
    // The vector gets a copy, so the local guild stays good for the answer below even when adding
    // it moves all the others.
    all.guilds.push_back(guild);
    Membership& membership = account.state<Membership>();
    membership.guildId = guild.id;
    // Requests to other guilds lapse.
    for (Guild& other : all.guilds) std::erase(other.requests, account.id());
    // The founder gets the new guild's details in this answer; no broadcast is needed while there
    // is no other member.
    account.send(MSG_RESP_CREATECONSORTIA{.result = MSG_RESP_CREATECONSORTIA::kCreated,
                                          .guildId = guild.id,
                                          .name = FixedText<32>(guild.name),
                                          .proclamation = FixedText<256>(guild.proclamation),
                                          .joinCondition = guild.minPower,
                                          .bannerId = static_cast<uint8_t>(guild.banner),
                                          .caravanLevel = 1});
}

void edit(Account& account, const MSG_REQUEST_EDITCONSORTIA& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    // A deputy may edit as well as the leader, while renaming is left to the leader.
    if (!guild || !mayManage(*guild, account.id()))
        return account.refuse(MSG_RESP_EDITCONSORTIA{.result = MSG_RESP_EDITCONSORTIA::kNotLeader},
                              "may not manage the guild");
    const std::string proclamation(request.proclamation.view());
    if (!printableWithin(proclamation, TypedText::kProclamation))
        return account.refuse(MSG_RESP_EDITCONSORTIA{.result = MSG_RESP_EDITCONSORTIA::kBadWords},
                              "the proclamation is too long, or cut inside a letter");
    // Keeping the banner is free. The payment is the last check, so the texts and the power are
    // not changed by a request that is refused.
    if (request.bannerId != guild->banner && !spend(account, Currency::Credit, bannerGems(world, request.bannerId)))
        return account.refuse(MSG_RESP_EDITCONSORTIA{.result = MSG_RESP_EDITCONSORTIA::kCannotPay},
                              "cannot pay for the banner");
    guild->proclamation = proclamation;
    // An unknown banner, for which bannerGems asks nothing, leaves the guild with the one it had.
    guild->banner = knownBanner(world, request.bannerId, guild->banner);
    // The minimum is taken while the number is unsigned, so the result lies between 0 and the cap.
    guild->minPower = static_cast<int>(std::min<uint32_t>(request.minPower, kMostBattlePowerAsked));
    account.send(MSG_RESP_EDITCONSORTIA{.result = MSG_RESP_EDITCONSORTIA::kSaved});
    // The editor is named as `also` and so hears the news once, like every other member, after the
    // answer.
    tellMembers(world, *guild, CHATBRO_EDITED, account.id());
}

void rename(Account& account, const MSG_REQUEST_CONSORTIARENAME& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    const std::string name(request.name.view());
    // Reads the guild's name at the time of the call. A refusal therefore restates the old name,
    // and the success has to be answered after the new name is set.
    auto answer = [&](uint32_t result) {
        if (result != Renaming::kRenamed) account.noteRefusal(Renaming::kId, "the guild cannot take the name");
        account.send(MSG_RESP_CONSORTIARENAME{.result = result,
                                              .renamerId = account.id(),
                                              .guildId = guild ? guild->id : kNoGuild,
                                              .name = FixedText<32>(guild ? guild->name : "")});
    };
    if (!guild || !leads(*guild, account.id()) || !nameUsable(name)) return answer(Renaming::kUnusable);
    // The guild itself is left out of the comparison, so a change from small to capital letters is
    // allowed.
    if (nameTaken(world, name, guild->id)) return answer(Renaming::kTaken);
    const int price = renamePrice(world);
    // The price is tested for -1 first, so a table without the price cannot lead to a payment of a
    // negative sum.
    if (price < 0 || !spend(account, Currency::Credit, price)) return answer(Renaming::kCannotPay);
    guild->name = name;
    answer(Renaming::kRenamed);
    tellMembers(world, *guild, CHATBRO_RENAMED, account.id(), 0);
}

void answerProclamation(Account& account, const MSG_REQUEST_CONSORTIAPROCLAIM&) {
    account.send(MSG_RESP_CONSORTIAPROCLAIM{});
}

// ---- Joining and leaving

void admit(World& world, Guild& guild, Account& joiner) {
    // Puts a player into a guild, for join and decide alike. Both have made sure that there is
    // room and that the player is in no guild; nothing is checked again here. The new entry gets
    // the member's job by default.
    guild.members.push_back({.userId = joiner.id()});
    joiner.state<Membership>().guildId = guild.id;
    // Clears the requests in this guild as well as in the others, so that no leader can later
    // accept someone who has a place.
    for (Guild& other : guildsOf(world).guilds) std::erase(other.requests, joiner.id());
    // The new member gets the full record first and the news of the joining second, so the game
    // knows the guild that the news speaks of.
    sendRecord(joiner);
    tellMembers(world, guild, CHATBRO_JOINED, joiner.id(), 0);
}

void join(Account& account, const MSG_REQUEST_JOINCONSORTIA& request) {
    World& world = account.world();
    Membership& membership = account.state<Membership>();
    Guild* guild = findGuild(world, request.guildId);
    auto answer = [&](uint32_t result, int cooldown = 0) {
        if (result != Joining::kAsked) account.noteRefusal(Joining::kId, "the guild cannot be joined now");
        account.send(MSG_RESP_JOINCONSORTIA{.result = result, .cooldownSeconds = cooldown});
    };
    // The answer carries the seconds still to wait: leaving at 1000 with a cooldown of 3600 allows
    // joining at 4600, so at 4000 it says 600.
    if (account.now() < membership.mayJoinAt)
        return answer(Joining::kTooSoon, static_cast<int>(membership.mayJoinAt - account.now()));
    // A player who has a guild already gets the same answer as one who names an unknown guild.
    if (!guild || guildOf(account)) return answer(Joining::kNoSuchGuild);
    if (static_cast<int>(guild->members.size()) >= maxMembers(world, *guild)) return answer(Joining::kFull);
    if (balance(account, Currency::BattlePower) < guild->minPower) return answer(Joining::kTooWeak);
    // A guild without a player at its head has nobody to decide on requests, so the player is
    // admitted here.
    if (!ledByPlayer(*guild)) {
        // The membership arrives before the answer, so the game tells of a place taken, not of a request sent.
        admit(world, *guild, account);
        return answer(Joining::kAsked);
    }
    // Asking twice leaves one request in its old place, and the player is answered as if it were
    // new.
    if (std::ranges::find(guild->requests, account.id()) == guild->requests.end()) {
        // The oldest request makes way when the list is full: with 50 waiting, the 51st player
        // pushes out the first.
        if (static_cast<int>(guild->requests.size()) >= kMostRequests) guild->requests.erase(guild->requests.begin());
        guild->requests.push_back(account.id());
    }
    answer(Joining::kAsked);
}

// The member goes; a guild that nobody is left in goes too.
void dropMember(World& world, Guild& guild, int64_t userId) {
    // Asked before the entry is erased; afterwards leaderOf would name someone else or nobody.
    const bool wasLeader = leads(guild, userId);
    std::erase_if(guild.members, [&](const GuildMember& member) { return member.userId == userId; });
    // A member from the content has no account, so there is no membership to clear.
    if (Account* gone = world.find(userId)) {
        Membership& membership = gone->state<Membership>();
        membership.guildId = kNoGuild;
        // Applies to members who were expelled as well as to those who left of their own will.
        membership.mayJoinAt = gone->now() + kJoinCooldown;
        membership.aid = 0;
        membership.buffCharges.clear();  // the game drops them as it hears the member left
    }
    // Sent after the erasure, so the member who has gone is no longer in the list and has to be
    // named as `also` to hear of it.
    tellMembers(world, guild, CHATBRO_LEFT, userId, userId);
    if (wasLeader && !guild.members.empty()) {
        // New members are added at the end, so the first in the list is the one who has been there
        // longest. The job is set before the broadcast, which reads the leader from the list.
        guild.members.front().job = CONSORTIA_LEADER;
        tellMembers(world, guild, CHATBRO_LEADER, guild.members.front().userId);
    }
    if (!guild.members.empty()) return;
    const int goneId = guild.id;  // `guild` is among those that the erasing moves
    // From here on the caller's reference to the guild is no longer valid, so both callers end
    // right after this call.
    std::erase_if(guildsOf(world).guilds, [goneId](const Guild& each) { return each.id == goneId; });
}

// Leaving, disbanding (the leader alone) and expelling are one request.
void removeMember(Account& account, const MSG_REQUEST_CONSORTIADELMEMBER& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    auto answer = [&](uint32_t reason) {
        if (reason == Leaving::kNotAllowed || reason == Leaving::kOthersRemain)
            account.noteRefusal(Leaving::kId, "the member may not leave or be removed");
        account.send(MSG_RESP_CONSORTIADELMEMBER{.reason = reason});
    };
    if (!guild) return answer(Leaving::kNotAllowed);
    if (request.memberId == account.id()) {
        // A leader with other members has to hand the guild over or remove them first.
        if (leads(*guild, account.id()) && guild->members.size() > 1) return answer(Leaving::kOthersRemain);
        const bool disbanding = guild->members.size() == 1;
        // The answer is chosen and sent before the member is dropped, since the guild may be gone
        // after that.
        answer(disbanding ? Leaving::kDisbanded : Leaving::kLeft);
        return dropMember(world, *guild, account.id());
    }
    GuildMember* target = memberOf(*guild, request.memberId);
    const GuildMember* self = memberOf(*guild, account.id());
    // The leader may remove anyone but the leader; a deputy may remove ordinary members but not
    // another deputy. A target outside the guild is null and refused.
    const bool allowed =
        target && self && target->job != CONSORTIA_LEADER &&
        (self->job == CONSORTIA_LEADER || (self->job == CONSORTIA_DEPUTY && target->job != CONSORTIA_DEPUTY));
    if (!allowed) return answer(Leaving::kNotAllowed);
    answer(Leaving::kLeft);
    dropMember(world, *guild, request.memberId);
}

void setJob(Account& account, const MSG_REQUEST_CONSORTIASETJOB& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    GuildMember* target = guild ? memberOf(*guild, request.memberId) : nullptr;
    // The leader's job can neither be given nor taken here; it passes through handOver, so the
    // guild cannot come to have two leaders.
    const bool allowed = target && leads(*guild, account.id()) && target->job != CONSORTIA_LEADER &&
                         (request.job == CONSORTIA_MEMBER || request.job == CONSORTIA_DEPUTY);
    if (!allowed)
        return account.refuse(MSG_RESP_CONSORTIASETJOB{.result = MSG_RESP_CONSORTIASETJOB::kRefused},
                              "may not give that job");
    target->job = request.job;
    account.send(MSG_RESP_CONSORTIASETJOB{.result = MSG_RESP_CONSORTIASETJOB::kSet});
    tellMembers(world, *guild, CHATBRO_VOTE, request.memberId);  // the broadcast of a member's job
}

void handOver(Account& account, const MSG_REQUEST_CONSORTIAGIVEN& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    GuildMember* heir = guild ? memberOf(*guild, request.memberId) : nullptr;
    // Naming oneself is refused: the two steps below would otherwise work on one and the same
    // entry.
    if (!heir || heir->userId == account.id() || !leads(*guild, account.id()))
        return account.refuse(MSG_RESP_CONSORTIASETJOB{.result = MSG_RESP_CONSORTIASETJOB::kRefused},
                              "may not hand the guild over to that member");
    // leads has shown above that this player is in the list, so memberOf cannot give null here.
    // Both jobs are changed before the broadcast, which carries the new leader.
    memberOf(*guild, account.id())->job = CONSORTIA_MEMBER;
    heir->job = CONSORTIA_LEADER;
    tellMembers(world, *guild, CHATBRO_LEADER, heir->userId);
}

void answerRequests(Account& account, const MSG_REQUEST_CONSORTIAAUTHUSER& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    MSG_RESP_CONSORTIAAUTHUSER answer{.page = std::max(0, request.page)};
    // A player without the right to decide sees an empty list rather than a refusal.
    if (!guild || !mayManage(*guild, account.id())) return account.send(answer);
    std::vector<ConsortiaAuthEntry> entries;
    for (const int64_t id :
         guild->requests | std::views::drop(firstOfPage(request.page)) | std::views::take(kGuildPageSize)) {
        Account* applicant = world.find(id);
        // An applicant who is no longer found leaves the page shorter but still counts in the
        // total below.
        if (!applicant) continue;
        entries.push_back({.name = FixedText<32>(nameOf(*applicant)),
                           .userId = id,
                           .power = balance(*applicant, Currency::BattlePower)});
    }
    // All the waiting requests, while onPage tells how many entries this message holds.
    answer.count = static_cast<uint32_t>(guild->requests.size());
    answer.onPage = FillEntries(answer.entries, entries);
    account.send(answer);
}

void decide(Account& account, const MSG_REQUEST_DEALCONSORTIAAUTHUSER& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    // The applicant must be waiting in this very guild, so a leader cannot pull in a player who
    // never asked.
    if (!guild || !mayManage(*guild, account.id()) ||
        std::ranges::find(guild->requests, request.applicantId) == guild->requests.end())
        return account.refuse(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = MSG_RESP_DEALCONSORTIAAUTHUSER::kApplicantTaken},
                              "no such request, or the applicant is in a guild");
    // Taken off the list before the choice is looked at, so a request that is turned down or that
    // has lapsed is gone in either case.
    std::erase(guild->requests, request.applicantId);
    Account* applicant = world.find(request.applicantId);
    // Accepting takes exactly 1; any other value turns the applicant down, who is not told of it
    // here.
    if (request.accept != 1)
        return account.send(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = MSG_RESP_DEALCONSORTIAAUTHUSER::kDealt});
    // The applicant may have found a guild since asking, and must not be entered in two member
    // lists.
    if (!applicant || guildOf(*applicant))
        return account.refuse(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = MSG_RESP_DEALCONSORTIAAUTHUSER::kApplicantTaken},
                              "no such request, or the applicant is in a guild");
    if (static_cast<int>(guild->members.size()) >= maxMembers(world, *guild)) {
        // A full guild keeps the request for later. It goes back to the front, wherever it stood
        // before, and so counts as the oldest from then on.
        guild->requests.insert(guild->requests.begin(), request.applicantId);
        return account.refuse(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = MSG_RESP_DEALCONSORTIAAUTHUSER::kFull},
                              "the guild is full");
    }
    // The answer to the one who decides goes out before admit tells all the members.
    account.send(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = MSG_RESP_DEALCONSORTIAAUTHUSER::kDealt});
    admit(world, *guild, *applicant);
}

// No leader vote ever starts here: the members who are not players never leave their leader.
void answerVote(Account& account, const MSG_REQUEST_CONSORTIAVOTEINFO& request) {
    account.send(MSG_RESP_CONSORTIAVOTEINFO{.page = std::max(0, request.page), .voted = 1});
}

void vote(Account& account, const MSG_REQUEST_CONSORTIAVOTE&) {
    account.refuse(MSG_RESP_CONSORTIAVOTEINFO{.voted = 1}, "no leader vote runs");
}

// ---- Donations, aid and research

void donate(Account& account, const MSG_REQUEST_CONSORTIAPRESENT& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    GuildMember* self = guild ? memberOf(*guild, account.id()) : nullptr;
    // The amount is tested before spend is called, since a negative one would turn the donation
    // into a gain. spend comes last, so the clips are taken only when everything else holds. A
    // refusal restates the balance, so that the game shows the true number of clips.
    if (!self || request.kind != kHeroClipGift || request.amount < 1 ||
        !spend(account, Currency::HeroClip, request.amount))
        return restateBalance(account, Currency::HeroClip);
    // Each clip given adds one to the guild's funds, one to the giver's own guild wealth, which the caravan, the buffs
    // and the boss's rest take, and one to the guild points that the caravan's rewards ask for.
    self->clips += request.amount;
    earn(account, Currency::GuildMoney, request.amount);
    earn(account, Currency::GuildPoints, request.amount);
    // The funds change before newsOf copies them, so the members hear the new sum along with the
    // clips given.
    changeFunds(*guild, request.amount);
    // The broadcast of a donation, which names what was given.
    MSG_RESP_CONSORTIACHATBRO news = newsOf(world, *guild, CHATBRO_JOB, account.id());
    news.given = request.amount;
    tellMembers(world, *guild, news);
}

void answerAid(Account& account, const MSG_REQUEST_STORGEMONEY&) {
    account.send(MSG_RESP_STORGE_MONEY{.userId = account.id(),
                                       .storage = static_cast<uint32_t>(account.state<Membership>().aid)});
}

void claimAid(Account& account, const MSG_REQUEST_GETSTORGEMONEY&) {
    Membership& membership = account.state<Membership>();
    // With nothing to claim, or without a guild, no money moves, but the answer below still tells
    // the storage and the balance.
    if (guildOf(account) && membership.aid > 0) {
        earn(account, Currency::Money, membership.aid);
        membership.aid = 0;
    }
    account.send(MSG_RESP_GET_STORGE_MONEY{.userId = account.id(),
                                           .storage = static_cast<uint32_t>(membership.aid),
                                           .money = static_cast<uint32_t>(balance(account, Currency::Money))});
}

void growAid(Account& account) {
    // Adds to what is still unclaimed. The stored level counts from 0, so a new guild gives 300 a
    // day and one at stored level 4 gives 1500.
    if (const Guild* guild = guildOf(account))
        account.state<Membership>().aid += kDailyAidPerLevel * (guild->level + 1);
}

// Compares groups, not ids: a guild that holds a higher level of a research owns the group of its
// lower levels too. The id is written only when one is found, so callers set their own starting
// value.
bool ownsGroupOf(World& world, const Guild& guild, const Row& buff, int* ownedId = nullptr) {
    for (const int id : guild.research) {
        const Row* owned = researchRecord(world, id);
        if (owned && owned->number("GroupID") == buff.number("GroupID")) {
            if (ownedId) *ownedId = id;
            return true;
        }
    }
    return false;
}

void upgrade(Account& account, const MSG_REQUEST_CONSORTIAUPGRADE& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    // Refused, the guild's record is restated: its level, funds and research as they stand.
    const auto refuse = [&](std::string_view reason) {
        account.noteRefusal(MSG_RESP_CONSORTIAMYSELF::kId, reason);
        sendRecord(account);
    };
    if (!guild || !mayManage(*guild, account.id())) return refuse("not in a guild, or no right to upgrade it");
    // Raising the guild itself. Any other kind raises one of its research buffs, further down.
    if (request.kind == MSG_REQUEST_CONSORTIAUPGRADE::kLevel) {
        // The present level's row holds the price of leaving it. At stored level 0 the price comes
        // from the row for level 1, and the row for level 2 must exist, or the guild is at its
        // top.
        const Row* current = levelRecord(world, guild->level + 1);
        if (!current || !levelRecord(world, guild->level + 2) || guild->funds < current->number("UpgradeMoney"))
            return refuse("the guild is at its top level, or short of funds");
        changeFunds(*guild, -current->number("UpgradeMoney"));
        ++guild->level;
        return tellMembers(world, *guild, CHATBRO_LEVEL_UP, account.id());
    }
    const Row* current = researchRecord(world, request.buffId);
    const Row* next = current ? nextResearch(world, *current) : nullptr;
    int owned = 0;
    // The request must name the level that the guild owns now. A repeated request still names the
    // old level and is refused, so it cannot pay for a second step.
    if (!next || !ownsGroupOf(world, *guild, *current, &owned) || owned != request.buffId ||
        next->number("FrontID") > guild->level + 1 || guild->funds < current->number("UpgradeMoney"))
        return refuse("no such research to raise, its level not reached, or short of funds");
    changeFunds(*guild, -current->number("UpgradeMoney"));
    // Replaced in place, which keeps one id for each group.
    std::ranges::replace(guild->research, request.buffId, next->number("ID"));
    // Charges still on sale move to the new level with the research. Those that members hold
    // already follow in heldCharges.
    if (guild->onSaleId == request.buffId) guild->onSaleId = next->number("ID");
    MSG_RESP_CONSORTIACHATBRO news = newsOf(world, *guild, CHATBRO_BUFF, account.id());
    // The news names the level just reached, not the one that was asked to be raised.
    news.buffId = static_cast<uint8_t>(next->number("ID"));
    tellMembers(world, *guild, news);
}

// ---- The members' charges of the guild's research

// The charges held, each under the level of its research that the guild owns now, as the game keeps them.
std::map<int, int>& heldCharges(Account& account) {
    std::map<int, int>& charges = account.state<Membership>().buffCharges;
    const Guild* guild = guildOf(account);
    // Charges belong to the guild's research, so a player without a guild has none, whatever was
    // saved.
    if (!guild) {
        charges.clear();
        return charges;
    }
    std::map<int, int> current;
    for (const auto& [buffId, count] : charges) {
        const Row* buff = researchRecord(account.world(), buffId);
        // Stays at the saved id when the guild does not own the group.
        int owned = buffId;
        if (buff && count > 0) (void)ownsGroupOf(account.world(), *guild, *buff, &owned);
        // Adds up, because two saved ids may lead to the same level: with 2 charges of a lower
        // level and 1 of the level owned now, the member holds 3 of the latter. Ids missing from
        // the table and counts of 0 or less are dropped.
        if (buff && count > 0) current[owned] += count;
    }
    // Stored back and returned by reference, so callers change the saved charges directly. Each
    // call replaces the content, so iterators from an earlier one must not be kept.
    charges = std::move(current);
    return charges;
}

int chargesHeld(const std::map<int, int>& charges) {
    int total = 0;
    for (const int count : std::views::values(charges)) total += count;
    return total;
}

// The guild house's level decides how many charges a member holds in all, and of how many kinds; the game's record
// has room for four kinds.
bool roomForCharge(Account& account, int buffId) {
    // Brings the charges up to date before counting, so that two levels of one research do not
    // pass for two kinds.
    const std::map<int, int>& charges = heldCharges(account);
    const int kinds = std::min<int>(totalOf(account, BuildingKind::GuildHouse, "MaxBuyMagicKind"),
                                    std::size(MSG_DBSERVER_ROLEINFO{}.guildBuffIds));
    // A kind that is held already takes no new place among the kinds. If the house allows 10
    // charges of 2 kinds and the member holds 3 of one and 2 of another, more of either fit, but a
    // third kind does not.
    return chargesHeld(charges) < totalOf(account, BuildingKind::GuildHouse, "Soldiers_Total_Number") &&
           (charges.contains(buffId) || std::ssize(charges) < kinds);
}

// The charges held, in the first `Width` kinds.
template <size_t Width>
void describeCharges(Account& account, uint8_t (&ids)[Width], uint8_t (&counts)[Width]) {
    // The map is ordered by id, so the lowest buff ids take the slots, and any kind beyond the
    // width is left out.
    size_t slot = 0;
    for (const auto& [buffId, count] : heldCharges(account)) {
        if (slot == Width) break;
        ids[slot] = static_cast<uint8_t>(buffId);
        // The count goes out in one byte and is held at 255; a larger one would wrap to a small
        // number.
        counts[slot++] = static_cast<uint8_t>(std::min(count, UINT8_MAX));
    }
}

void describeHeldBuffs(Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    describeCharges(owner, role.guildBuffIds, role.guildBuffCounts);
}

// The buff on sale, and the member's charges as the server holds them.
void sendOffer(Account& account) {
    // Outside a guild the offer goes out with zeros and no charges.
    const Guild* guild = guildOf(account);
    MSG_RESP_BUYBUFFERINFO offer{.buffId = static_cast<uint32_t>(guild ? guild->onSaleId : 0),
                                 .amount = static_cast<uint32_t>(guild ? guild->onSaleAmount : 0)};
    describeCharges(account, offer.heldIds, offer.heldCounts);
    account.send(offer);
}

void answerOffer(Account& account, const MSG_REQUEST_BUYBUFFERINFO&) {
    sendOffer(account);
}

// Kind 0: the leader or a deputy buys a research's charges for the members out of the guild's funds (the first level
// of a research the guild does not own yet makes it the guild's). Kind 1: a member buys one of those charges.
void buy(Account& account, const MSG_REQUEST_BUYBUFFER& request) {
    World& world = account.world();
    Guild* guild = guildOf(account);
    // This answer also serves where the guild may not buy. It restates what is on sale at the time
    // of the call, so the game can correct what it shows.
    auto soldOut = [&] {
        account.send(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::SoldOut,
                                        .kind = static_cast<BuyBufferKind>(request.kind),
                                        .buffId = static_cast<uint32_t>(guild ? guild->onSaleId : 0),
                                        .amount = static_cast<uint32_t>(guild ? guild->onSaleAmount : 0)});
    };
    if (!guild) return soldOut();
    if (static_cast<BuyBufferKind>(request.kind) == BuyBufferKind::MemberCharge) {
        // What a member buys is whatever the guild has on sale, not the id in the request.
        const Row* buff = researchRecord(world, guild->onSaleId);
        if (!buff || guild->onSaleAmount < 1) return soldOut();
        // Whatever the game counted, the server's own count of the charges decides; refused, the game hears it.
        if (!roomForCharge(account, guild->onSaleId)) {
            account.refuse(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::NoRoom,
                                              .kind = BuyBufferKind::MemberCharge,
                                              .buffId = static_cast<uint32_t>(guild->onSaleId),
                                              .amount = static_cast<uint32_t>(guild->onSaleAmount)},
                           "the member holds as many charges as the guild house keeps");
            // The refusal is followed by the charges as the server holds them, so a game that
            // counted wrongly is put right.
            return sendOffer(account);
        }
        // The payment is the last test of this branch. Once it has gone through, the stock falls
        // and the charge is entered without further conditions.
        if (!spendOwnGuildWealth(account, buff->number("Buy_PersonalMoney")))
            return account.refuse(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::TooPoor,
                                                     .kind = BuyBufferKind::MemberCharge,
                                                     .buffId = static_cast<uint32_t>(guild->onSaleId),
                                                     .amount = static_cast<uint32_t>(guild->onSaleAmount)},
                                  "short of the member's own guild wealth");
        --guild->onSaleAmount;
        // A kind that the member does not hold yet starts from 0 in the map.
        ++heldCharges(account)[guild->onSaleId];
        return account.send(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::Bought,
                                               .kind = BuyBufferKind::MemberCharge,
                                               .buffId = static_cast<uint32_t>(guild->onSaleId),
                                               .amount = static_cast<uint32_t>(guild->onSaleAmount)});
    }
    const Row* buff = researchRecord(world, request.buffId);
    int owned = 0;
    const bool ownsGroup = buff && ownsGroupOf(world, *guild, *buff, &owned);
    // The guild may buy when the last lot is sold out, the buyer manages the guild and the funds
    // reach. A research it owns must be asked for at the level it holds; a new one must be at
    // level 1 and allowed at the guild's level, which is compared counted from 1.
    const bool buyable = buff && mayManage(*guild, account.id()) && guild->onSaleAmount < 1 &&
                         (ownsGroup ? owned == request.buffId
                                    : buff->number("Level") == 1 && buff->number("FrontID") <= guild->level + 1) &&
                         guild->funds >= buff->number("CostMoney");
    if (!buyable) return soldOut();
    changeFunds(*guild, -buff->number("CostMoney"));
    // Added only for a new group, so buying charges again does not enter the research twice.
    if (!ownsGroup) guild->research.push_back(request.buffId);
    guild->onSaleId = request.buffId;
    // At least one charge goes on sale, even where the table gives no number, so that the guild
    // gets something for its funds.
    guild->onSaleAmount = std::max(1, buff->number("Num"));
    account.send(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::Bought,
                                    .kind = BuyBufferKind::GuildResearch,
                                    .buffId = static_cast<uint32_t>(guild->onSaleId),
                                    .amount = static_cast<uint32_t>(guild->onSaleAmount)});
    MSG_RESP_CONSORTIACHATBRO news = newsOf(world, *guild, CHATBRO_BUFF, account.id());
    // The buyer has the answer already; this tells all the members, the buyer included, that
    // charges are on sale and what the funds are now.
    news.buffId = static_cast<uint8_t>(request.buffId);
    tellMembers(world, *guild, news);
}

const auto kGuild = Feature()
                        .onLogin(LoginStep::Late, welcome)
                        .onNewDay(growAid)
                        .onRoleInfo(describeHeldBuffs)
                        .handles(answerRanking)
                        .handles(answerMembers)
                        .handles(answerProclamation)
                        .handles(create)
                        .handles(edit)
                        .handles(rename)
                        .handles(join)
                        .handles(removeMember)
                        .handles(setJob)
                        .handles(handOver)
                        .handles(answerRequests)
                        .handles(decide)
                        .handles(answerVote)
                        .handles(vote)
                        .handles(donate)
                        .handles(answerAid)
                        .handles(claimAid)
                        .handles(upgrade)
                        .handles(answerOffer)
                        .handles(buy);

}  // namespace

// The id comes from the guild that was found, so a saved id whose guild is gone also gives
// kNoGuild.
int guildIdOf(Account& account) {
    const Guild* guild = guildOf(account);
    return guild ? guild->id : kNoGuild;
}

bool sameGuild(Account& one, Account& other) {
    const int guild = guildIdOf(one);
    // Two players who are both without a guild do not count as being in the same one.
    return guild != kNoGuild && guild == guildIdOf(other);
}

bool managesGuild(Account& account) {
    Guild* guild = guildOf(account);
    return guild && mayManage(*guild, account.id());
}

bool leadsGuild(Account& account) {
    const Guild* guild = guildOf(account);
    return guild && leads(*guild, account.id());
}

void sendGuildRecord(Account& account) {
    sendRecord(account);
}

int guildLevelOf(Account& account) {
    const Guild* guild = guildOf(account);
    // 0 stands both for no guild and for a guild at its first level; ask guildIdOf where the
    // difference matters.
    return guild ? guild->level : 0;
}

int guildFundsOf(Account& account) {
    return guildFunds(account.world(), guildIdOf(account));
}

bool spendGuildFunds(Account& account, int amount) {
    return spendGuildFunds(account.world(), guildIdOf(account), amount);
}

int guildFunds(World& world, int guildId) {
    const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId);
    return guild ? guild->funds : 0;
}

bool spendGuildFunds(World& world, int guildId, int amount) {
    Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId);
    // A negative amount is refused because taking it away would add to the funds. An amount of 0
    // succeeds.
    if (!guild || amount < 0 || guild->funds < amount) return false;
    // The members are not told of this payment; a caller that wants them to hear the new funds
    // calls tellGuild afterwards.
    changeFunds(*guild, -amount);
    return true;
}

int ownGuildWealthOf(Account& account) {
    return balance(account, Currency::GuildMoney);
}

// Uses up one charge and returns the bonus from its row, or 0 when the player holds none, which
// leaves everything as it was.
int useGuildBuffCharge(Account& account, int buffId) {
    std::map<int, int>& charges = heldCharges(account);
    const Row* used = researchRecord(account.world(), buffId);
    for (auto held = charges.begin(); used && held != charges.end(); ++held) {
        const Row* buff = researchRecord(account.world(), held->first);
        // Matches by group, so a charge counts for any level of its research, and the bonus
        // returned is that of the level held.
        if (!buff || buff->number("GroupID") != used->number("GroupID")) continue;
        // A kind with no charges left is taken out, which frees its place for another. The
        // iterator is dead after the erasing, so the function must return without going on with
        // the loop.
        if (--held->second <= 0) charges.erase(held);
        return buff->number("ResourcesAddition");
    }
    return 0;
}

bool spendOwnGuildWealth(Account& account, int amount) {
    // The own wealth can be spent only while in a guild. The balance is restated so that the game
    // shows it unchanged.
    if (!guildOf(account)) {
        restateBalance(account, Currency::GuildMoney);
        return false;
    }
    return spend(account, Currency::GuildMoney, amount);
}

std::vector<UserId> guildPlayers(World& world, int guildId) {
    std::vector<UserId> players;
    if (const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId))
        for (const GuildMember& member : guild->members)
            if (isPlayer(member)) players.push_back(member.userId);
    // Members from the content are left out, since they have no account that could be reached.
    return players;
}

void tellGuild(World& world, int guildId, E_ConsortiaChatBro kind, UserId subject) {
    if (const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId))
        tellMembers(world, *guild, kind, subject);
}

std::vector<int> guildIds(World& world) {
    std::vector<int> ids;
    for (const Guild& guild : guildsOf(world).guilds) ids.push_back(guild.id);
    return ids;
}

// A copy of what other features need, so it stays good when the guild changes or goes, but does
// not follow the changes.
std::optional<GuildView> guildView(World& world, int guildId) {
    const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId);
    if (!guild) return std::nullopt;
    GuildView view{.id = guild->id, .name = guild->name, .banner = guild->banner, .power = powerOf(world, *guild)};
    for (const GuildMember& member : guild->members)
        view.members.push_back({.userId = member.userId,
                                .name = nameOfMember(world, member),
                                .power = powerOfMember(world, member),
                                .isPlayer = isPlayer(member)});
    return view;
}

std::optional<ContentMember> contentMember(World& world, UserId id) {
    // Ids of accounts lie below the content's, so players are turned away without searching the
    // guilds.
    if (id < kFirstFoundedMemberId) return std::nullopt;
    // The place counts through all the content guilds together: id 8000000003 has place 3,
    // whichever guild it is in.
    for (const Guild& guild : guildsOf(world).guilds)
        for (const GuildMember& member : guild.members)
            if (member.userId == id)
                return ContentMember{
                    .name = member.name, .power = member.power, .place = static_cast<int>(id - kFirstFoundedMemberId)};
    return std::nullopt;
}

std::string guildProclamation(World& world, int guildId) {
    const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId);
    return guild ? guild->proclamation : std::string();
}

// The same entry as in the ranking, with the rank passed in by the caller; whether somebody has a
// request waiting is not filled in.
std::optional<MSG_RESP_RANKCONSORTIA_TEMP> guildEntry(World& world, int guildId, int rank) {
    const Guild* guild = guildId == kNoGuild ? nullptr : findGuild(world, guildId);
    if (!guild) return std::nullopt;
    return entryOf(world, *guild, rank);
}

}  // namespace server
