// Everything that the features act on: the accounts, the state they share, the tables and the clock.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <ranges>
#include <string>
#include <vector>

#include "Server/Account.h"
#include "Server/Options.h"
#include "Server/Tables.h"

struct MSG_DBSERVER_ROLEINFO;

namespace server {

class Database;

// Its own state<T>() holds what belongs to no single account, such as guilds and rankings.
class World : public StateStore {
public:
    explicit World(Options options);
    ~World();

    // ---- For features

    const Options& options() const { return m_options; }
    Time now() const { return m_now; }

    // A file of "zt_data/", such as table("Building.xml").
    const Row& table(const std::string& file) { return m_tables.get(file); }

    // Fair dice, both ends included. Not for secrets. The world's own second throws other dice than the requests do,
    // so that what the rivals do on the server's clock never changes how a player's own draws and battles fall.
    int random(int lowest, int highest);

    // The account with its due jobs finished, whether or not the player is here; null for an unknown id.
    Account* find(UserId id);
    Account& createAccount();

    // Every account as it was last seen, in order of id.
    auto accounts() { return std::views::values(m_accounts); }
    // One of them; null for an unknown id.
    Account* lastSeen(UserId id);

    // Counts the transactions that were abandoned, after each of which saved state is as it was before it: what was
    // worked out from the state in the meantime may be wrong.
    int64_t abandoned() const { return m_abandoned; }

    // The slots, as "owner/key", that were taken to be changed and were found as they were stored, since the world's
    // last second began. A quiet second costs nothing only while this stays empty.
    const std::vector<std::string>& idleWrites() const { return m_idleWrites; }
    // The slots, as "owner/key", that went to the database since the world's last second began.
    const std::vector<std::string>& writes() const { return m_writes; }

    // The role record of `owner`, to which every feature adds its fields.
    MSG_DBSERVER_ROLEINFO roleInfo(Account& owner);

    // ---- For the server's own use

    using Delivery = std::function<void(UserId, const MessageBuffer&)>;
    void deliverThrough(Delivery delivery) { m_delivery = std::move(delivery); }
    void setPorts(uint16_t game, uint16_t web);
    void setTime(Time now) { m_now = now; }

    // Runs `change`, commits, and only then lets its messages out. If it throws or the commit fails, saved state is
    // put back, nothing is sent and the answer is false.
    bool transact(const std::function<void()>& change);

    // The rest run inside transact().
    // The hooks of the world's second, and the online accounts queued for catchUpSome().
    void passTime();
    void catchUpSome(size_t most);
    bool hasDueAccounts() const { return !m_dueAccounts.empty(); }
    void logIn(Account& account);
    void logOut(UserId id);

private:
    friend class Account;

    void catchUp(Account& account);
    void commit();
    void rollBack();
    void forEachStore(const std::function<void(UserId, StateStore&)>& visit);

    Options m_options;
    Tables m_tables;
    std::unique_ptr<Database> m_database;
    Time m_now = 0;
    std::mt19937 m_dice;
    std::mt19937 m_clockDice;
    std::mt19937* m_throwing = &m_dice;
    std::map<UserId, Account> m_accounts;
    std::vector<UserId> m_uncommittedAccounts;
    std::vector<StateStore*> m_touchedStores;
    std::deque<UserId> m_dueAccounts;  // online at the last second, and not yet caught up  // since the last commit, in
                                       // the order of their first change
    std::vector<std::pair<UserId, MessageBuffer>> m_outbox;
    Delivery m_delivery;
    int64_t m_abandoned = 0;
    std::vector<std::string> m_idleWrites;
    std::vector<std::string> m_writes;
};

}  // namespace server
