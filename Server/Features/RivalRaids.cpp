// The rival cities raid the player's city while the player is away: each carries off a share of the gold and crystal,
// files its report in the mailbox, and at the next login the game is told who came (1114).
#include <algorithm>
#include <utility>
#include <vector>

#include "Net/Messages/Mail.h"
#include "Server/Feature.h"
#include "Server/Features/Battle.h"
#include "Server/Features/City.h"
#include "Server/Features/Mail.h"
#include "Server/Features/Presence.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

constexpr size_t kMostRaidsAway = 3;  // however long the player stays away
constexpr int kShareTaken = 10;       // in percent of what the city holds
constexpr uint8_t kRaidResult = 50;   // half the city destroyed, its keep standing: a one-star raid
constexpr size_t kRaidingRivals = 3;  // the weakest, who dare to come

struct Raid {
    int64_t rival = 0;
    std::string name;
    int power = 0;
    Time at = 0;
    SAVED_FIELDS(rival, name, power, at)
};

struct RivalRaids {
    Time lookedAt = 0;  // when the city was last caught up, or its player left; a raid is due a whole interval after
    int nextRival = 0;  // counted from 0, among the raiding rivals
    std::vector<Raid> unseen;  // since the player was last here, the oldest first
    SAVED_AS("rivalRaids", lookedAt, nextRival, unseen)
};

void raid(Account& account, RivalRaids& raids, const RivalStanding& rival, Time at) {
    const int money = balance(account, Currency::Money) * kShareTaken / 100;
    const int crystal = balance(account, Currency::Crystal) * kShareTaken / 100;
    setBalance(account, Currency::Money, balance(account, Currency::Money) - money);
    setBalance(account, Currency::Crystal, balance(account, Currency::Crystal) - crystal);
    fileRaidReport(account, {.attacker = rival.userId,
                             .attackerName = rival.name,
                             .result = kRaidResult,
                             .money = money,
                             .crystal = crystal,
                             .at = at});
    raids.unseen.push_back({.rival = rival.userId, .name = rival.name, .power = rival.power, .at = at});
}

// Raids fall only while nobody is here to defend, and never on a shielded city. While the player is here nothing is
// written: the interval counts from the second the player leaves.
void raidWhileAway(Account& account) {
    if (account.isOnline()) return;
    const Time every = account.world().options().rivalRaidSeconds;
    const Time now = account.now();
    const Time lookedAt = lastLeft(account, std::as_const(account).state<RivalRaids>().lookedAt);
    if (lookedAt == 0 || every <= 0) {
        if (lookedAt != now) account.state<RivalRaids>().lookedAt = now;
        return;
    }
    if (lookedAt + every > now) return;
    RivalRaids& raids = account.state<RivalRaids>();
    raids.lookedAt = lookedAt;
    std::vector<RivalStanding> rivals = rivalStandings(account.world());
    std::ranges::sort(rivals, {}, &RivalStanding::power);
    rivals.resize(std::min(rivals.size(), kRaidingRivals));
    for (; raids.lookedAt + every <= now; raids.lookedAt += every) {
        if (rivals.empty() || raids.unseen.size() >= kMostRaidsAway || isProtected(account)) continue;
        raids.nextRival %= static_cast<int>(rivals.size());
        raid(account, raids, rivals[raids.nextRival++], raids.lookedAt + every);
    }
}

// What came while the player was away; the game shows it at home and the list starts again.
void tellOfRaids(Account& account) {
    RivalRaids& raids = account.state<RivalRaids>();
    if (raids.unseen.empty()) return;
    MSG_RESP_BATTLEEMAILNOTICE notice{};
    std::vector<BattleNoticeEntry> entries;
    for (const Raid& raid : raids.unseen)
        entries.push_back({.attackerName = raid.name,
                           .battlePower = raid.power,
                           .secondsAgo = static_cast<int32_t>(std::max<Time>(account.now() - raid.at, 0))});
    notice.count = FillEntries(notice.entries, entries);
    account.send(notice);
    raids.unseen.clear();
}

void noteLeaving(Account& account) {
    account.state<RivalRaids>().lookedAt = account.now();
}

const auto kRivalRaids = Feature().onTime(raidWhileAway).onLogin(LoginStep::Early, tellOfRaids).onLogout(noteLeaving);

}  // namespace
}  // namespace server
