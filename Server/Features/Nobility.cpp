// Titles of nobility. Each title's award (gems, honour, hero shards) is taken once; the server keeps the titles whose
// award was taken and the highest title reached, and tells the game whether the current title's award is taken.
#include "Server/Features/Nobility.h"

#include <set>

#include "Net/Messages/Role.h"
#include "Server/Feature.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

struct Nobility {
    std::set<int> awarded;  // the titles whose award was taken
    int highest = 0;        // the highest title reached
    int told = -1;          // the award flag the game last heard, -1 before
    SAVED_AS("nobility", awarded, highest, told)
};

const Row& titles(const Account& account) {
    return account.world().table("Rank.xml");
}

const Row* titleRow(const Account& account, int title) {
    const auto& rows = titles(account).rows;
    return title >= 0 && title < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(title)] : nullptr;
}

bool hasAward(const Row& row) {
    return row.number("Cash") > 0 || row.number("Honor") > 0 || row.number("Shard") > 0;
}

// 1 when there is nothing to take for the current title.
uint8_t awardFlag(const Account& account) {
    const int title = titleOf(account);
    const Row* row = titleRow(account, title);
    if (!row || !hasAward(*row)) return 1;
    return account.state<Nobility>().awarded.contains(title) ? 1 : 0;
}

void claim(Account& account, const MSG_REQUEST_GAINNOBILITYAWARD&) {
    const int title = titleOf(account);
    const Row* row = titleRow(account, title);
    if (!row || !hasAward(*row) || account.state<Nobility>().awarded.contains(title))
        return account.refuse(MSG_RESP_GAINNOBILITYAWARD{.taken = awardFlag(account)},
                              "no award for this title, or taken already");
    earn(account, Currency::Credit, row->number("Cash"));
    earn(account, Currency::Honor, row->number("Honor"));
    earn(account, Currency::HeroClip, row->number("Shard"));
    Nobility& nobility = account.state<Nobility>();
    nobility.awarded.insert(title);
    nobility.told = 1;
    account.send(MSG_RESP_GAINNOBILITYAWARD{.taken = 1});
}

// A new title brings a new award to take: the game hears of it as the battle power crosses the threshold.
void followTitle(Account& account) {
    const int title = titleOf(account);
    const uint8_t flag = awardFlag(account);
    const Nobility& seen = std::as_const(account).state<Nobility>();
    if (seen.highest >= title && seen.told == flag) return;
    Nobility& nobility = account.state<Nobility>();
    nobility.highest = std::max(nobility.highest, title);
    if (std::exchange(nobility.told, flag) != flag) account.send(MSG_RESP_GAINNOBILITYAWARD{.taken = flag});
}

void noteLogin(Account& account) {
    Nobility& nobility = account.state<Nobility>();
    nobility.highest = std::max(nobility.highest, titleOf(account));
    nobility.told = awardFlag(account);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.nobilityAwardTaken = awardFlag(owner);
}

const auto kNobility = Feature()
                           .handles(claim)
                           .afterChange(followTitle)
                           .onLogin(LoginStep::Early, noteLogin)
                           .onRoleInfo(describe);

}  // namespace

int titleOf(const Account& account) {
    const int power = balance(account, Currency::BattlePower);
    int title = 0;
    const auto& rows = titles(account).rows;
    for (size_t place = 0; place < rows.size(); ++place)
        if (power >= rows[place].number("Might")) title = static_cast<int>(place);
    return title;
}

}  // namespace server
