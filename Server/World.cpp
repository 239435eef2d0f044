/*
 * Keeps the accounts and the world's own state in memory, loaded once from the database, and
 * changes them inside transact(). A change touches stores, transact() runs the changed hooks for
 * the touched accounts, and commit() writes the slots that differ. Messages wait in the outbox
 * until the commit is through; an exception leads to rollBack() instead. Time comes in two steps:
 * passTime() queues the online accounts and catchUpSome() works the queue off, while find()
 * catches one account up on demand.
 */
#include "Server/World.h"

#include "Net/Messages/Role.h"
#include "Server/Database.h"
#include "Server/Log.h"
#include "Server/Registry.h"

namespace server {
namespace {

// Marks the world's own records in the database. Account ids start far above it, so the two cannot
// be mixed up.
constexpr UserId kWorldOwner = 0;
constexpr UserId kFirstUserId = 100001;

struct Calendar {
    int64_t day = 0;  // of the last daily reset, counted from 1970
    SAVED_AS("calendar", day)
};

// The arguments go to the hooks as references to the same objects, so one hook sees and can extend
// what an earlier one did, as with the role in roleInfo().
template <class Hooks, class... Args>
void runAll(const Hooks& hooks, Args&... args) {
    for (const auto& hook : hooks) hook(args...);
}

}  // namespace

// Accounts and the world note their touches in one shared list, which is what commit() walks.
Account::Account(World& world, UserId id) : m_world(world), m_id(id) {
    noteTouchesIn(world.m_touchedStores);
}

// Each pair of answer and reason is logged once per account object: emplace() reports false for a
// pair already in the set.
void Account::noteRefusal(uint16_t answerId, std::string_view reason) {
    if (m_refusalsLogged.emplace(answerId, std::string(reason)).second)
        log("refused " + std::to_string(answerId) + " to " + std::to_string(m_id) + ": " + std::string(reason));
}

Time Account::now() const {
    return m_world.now();
}

// Nothing is sent here. The message waits for the end of transact(), and one for an offline
// account is dropped.
void Account::sendBytes(std::span<const uint8_t> message) {
    if (m_online) m_world.m_outbox.emplace_back(m_id, MessageBuffer(message));
}

// The complemented seed gives the clock a sequence of its own, and a fixed seed still makes both
// sequences repeatable.
World::World(Options options)
    : m_options(std::move(options)),
      m_tables(m_options.resources),
      m_database(std::make_unique<Database>(m_options.data / "accounts.db")),
      m_dice(m_options.seed.value_or(std::random_device{}())),
      m_clockDice(~m_options.seed.value_or(std::random_device{}())) {
    noteTouchesIn(m_touchedStores);
    for (Database::Record& record : m_database->readAll()) {
        StateStore* store = this;
        // The first record of an owner creates its account and later ones find it. Map nodes do
        // not move, so the pointer holds.
        if (record.owner != kWorldOwner)
            store = &m_accounts.try_emplace(record.owner, *this, record.owner).first->second;
        store->m_slots[record.key].stored = std::move(record.value);
    }
}

// Defined here because the unique_ptr needs the complete Database, which the header only declares.
World::~World() = default;

void World::setPorts(uint16_t game, uint16_t web) {
    m_options.port = game;
    m_options.webPort = web;
}

int World::random(int lowest, int highest) {
    // A highest below lowest counts as lowest, so random(5, 3) gives 5; the distribution requires
    // an ordered range.
    return std::uniform_int_distribution(lowest, std::max(lowest, highest))(*m_throwing);
}

// ---- Accounts

Account* World::find(UserId id) {
    const auto found = m_accounts.find(id);
    if (found == m_accounts.end()) return nullptr;
    catchUp(found->second);
    return &found->second;
}

Account* World::lastSeen(UserId id) {
    const auto found = m_accounts.find(id);
    return found == m_accounts.end() ? nullptr : &found->second;
}

Account& World::createAccount() {
    // One above the highest id in use: 100001 first, then 100002. After a rollback the same id is
    // given out again.
    const UserId id = m_accounts.empty() ? kFirstUserId : m_accounts.rbegin()->first + 1;
    Account& account = m_accounts.try_emplace(id, *this, id).first->second;
    // Noted before the hooks run, so that rollBack() also erases the account when one of them
    // throws.
    m_uncommittedAccounts.push_back(id);
    // Starts on today's date; with day 0 the first catch-up would run a daily reset at once.
    account.state<Calendar>().day = m_now / kSecondsPerDay;
    runAll(registry().created, account);
    return account;
}

MSG_DBSERVER_ROLEINFO World::roleInfo(Account& owner) {
    MSG_DBSERVER_ROLEINFO role{.userId = owner.id()};
    runAll(registry().roleInfo, owner, role);
    return role;
}

void World::logIn(Account& account) {
    // Must come first, as sendBytes() drops messages to an offline account.
    account.m_online = true;
    for (const auto& [step, push] : registry().login) push(account);
    // Last, because it ends the client's loading: what came after it would be left out of the city.
    account.send(roleInfo(account));
}

void World::logOut(UserId id) {
    Account& account = m_accounts.at(id);
    // A second logout does nothing. An unknown id has already thrown in at(), which abandons the
    // transaction.
    if (!std::exchange(account.m_online, false)) return;
    runAll(registry().logout, account);
    // Cleared after the hooks, which may still need it.
    account.m_transient.clear();
}

// ---- Time

// A second that comes before the last one's queue is through leaves the queue as it is: those still in it catch up
// to the later time, and the others at the next second.
void World::passTime() {
    m_idleWrites.clear();
    m_writes.clear();
    struct ClockDice {
        World& world;
        explicit ClockDice(World& w) : world(w) { world.m_throwing = &world.m_clockDice; }
        // Restores the requests' dice even when a hook throws.
        ~ClockDice() { world.m_throwing = &world.m_dice; }
    };
    {
        const ClockDice clock(*this);
        runAll(registry().worldTime, *this);
    }
    if (!m_dueAccounts.empty()) return;
    for (const Account& account : accounts()) {
        if (account.isOnline()) m_dueAccounts.push_back(account.id());
    }
}

void World::catchUpSome(size_t most) {
    for (; most > 0 && !m_dueAccounts.empty(); --most) {
        const auto found = m_accounts.find(m_dueAccounts.front());
        // Removed before the hooks run, so an account whose hooks throw does not block the queue.
        // Accounts gone or offline use up a turn as well.
        m_dueAccounts.pop_front();
        if (found != m_accounts.end() && found->second.isOnline()) catchUp(found->second);
    }
}

void World::catchUp(Account& account) {
    // Set before the hooks, so a hook that calls find() on this account does not start over.
    if (std::exchange(account.m_caughtUpTo, m_now) == m_now) return;
    runAll(registry().time, account);

    const int64_t today = m_now / kSecondsPerDay;
    // Several missed days bring one reset: from day 10 to day 13 the newDay hooks run once.
    if (std::as_const(account).state<Calendar>().day >= today) return;
    account.state<Calendar>().day = today;
    account.send(MSG_RESP_INITDAILYDATA{.timeLong = m_now, .timeShort = m_now % kSecondsPerDay});
    runAll(registry().newDay, account);
}

// ---- Transactions

bool World::transact(const std::function<void()>& change) {
    try {
        change();
        // What the hooks change in turn is noted after the rest, and hooked as well.
        for (size_t at = 0; at < m_touchedStores.size(); ++at) {
            // Indexed because a hook may lengthen the list. The world is skipped: it is no
            // Account, and the cast would be wrong.
            if (m_touchedStores[at] != this) runAll(registry().changed, static_cast<Account&>(*m_touchedStores[at]));
        }
        commit();
    } catch (const std::exception& error) {
        log(std::string("change abandoned: ") + error.what());
        rollBack();
        return false;
    }
    for (const auto& [id, message] : std::exchange(m_outbox, {})) {
        if (m_delivery) m_delivery(id, message);
    }
    return true;
}

void World::forEachStore(const std::function<void(UserId, StateStore&)>& visit) {
    visit(kWorldOwner, *this);
    for (Account& account : accounts()) visit(account.id(), account);
}

void World::commit() {
    std::vector<Database::Record> records;
    std::vector<Slot*> changed;
    for (StateStore* touched : std::exchange(m_touchedStores, {})) {
        StateStore& store = *touched;
        const UserId owner = touched == this ? kWorldOwner : static_cast<Account*>(touched)->id();
        store.m_touched = false;
        for (auto& [key, slot] : store.m_slots) {
            if (!std::exchange(slot.touched, false)) continue;
            Json::Value value = slot.write(slot.value);
            // A touched slot that writes the same value as before is noted as idle and spares the
            // database a record.
            if (value == slot.stored) {
                m_idleWrites.push_back(std::to_string(owner) + "/" + key);
                continue;
            }
            m_writes.push_back(std::to_string(owner) + "/" + key);
            records.push_back({owner, key, std::move(value)});
            changed.push_back(&slot);
        }
    }
    m_database->write(records);
    // Replaced only after the write has returned; had it thrown, rollBack() would still need the
    // old values. records[i] and changed[i] belong together.
    for (size_t i = 0; i < records.size(); ++i) changed[i]->stored = std::move(records[i].value);
    m_uncommittedAccounts.clear();
}

void World::rollBack() {
    ++m_abandoned;
    m_outbox.clear();
    // Emptied before the new accounts are erased, as it may point to them.
    m_touchedStores.clear();
    for (const UserId id : std::exchange(m_uncommittedAccounts, {})) m_accounts.erase(id);
    // Makes the next catchUp() run again within the same second, since its effects were undone.
    for (Account& account : accounts()) account.m_caughtUpTo = -1;
    forEachStore([](UserId, StateStore& store) {
        store.m_touched = false;
        // Keeps the stored value alone and drops the live one along with its touched mark.
        for (auto& [key, slot] : store.m_slots) slot = {.stored = std::move(slot.stored)};
    });
}

}  // namespace server
