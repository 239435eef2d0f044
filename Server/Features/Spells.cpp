#include "Server/Features/Spells.h"

#include <algorithm>

#include "Net/Messages/Magic.h"
#include "Server/Feature.h"
#include "Server/Features/City.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Research.h"
#include "Server/Features/Tasks.h"

namespace server {
namespace {

struct Spells {
    std::vector<int> charges;  // at most one of each spell
    Research research;
    SAVED_AS("spells", charges, research)
};

const Row& spellTable(const Account& account) {
    return account.world().table("Magic.xml");
}

// Null for an unknown spell, or past its top level.
const Row* levelRow(const Account& account, int spellId, int levelsAhead = 0) {
    const Row* spell = spellTable(account).find("SkillID", spellId);
    return spell ? spell->level(spellLevel(account, spellId) + levelsAhead) : nullptr;
}

bool roomReaches(const Account& account, int level) {
    return highestLevel(account, BuildingKind::SpellRoom) >= std::max(level, 1);
}

bool isUnlocked(const Account& account, int spellId) {
    const Row* spell = spellTable(account).find("SkillID", spellId);
    return spell && roomReaches(account, spell->number("BuildLevel"));
}

// The game has asked the player about any gems that make up the price.
bool payMoney(Account& account, int price) {
    if (pay(account, {Currency::Money, price}, true)) return true;
    restateBalance(account, Currency::Money);
    return false;
}

void sendSpells(Account& account);

// A refusal restates the charges held, the levels and what is being upgraded.
void refuse(Account& account, std::string_view reason) {
    account.noteRefusal(MSG_RESP_MAGICINFO::kId, reason);
    sendSpells(account);
}

// ---- Charges

void buy(Account& account, const MSG_REQUEST_BUYMAGICPROPS& request) {
    const int spellId = request.magicId;
    std::vector<int>& charges = account.state<Spells>().charges;
    if (!isUnlocked(account, spellId) || std::ranges::count(charges, spellId) > 0)
        return refuse(account, "no such spell, locked, or its charge is held");
    if (std::ssize(charges) >= totalOf(account, BuildingKind::SpellRoom, "MaxBuyMagicKind"))
        return refuse(account, "the spell room holds no more kinds");
    const Row* level = levelRow(account, spellId);
    if (!level) return refuse(account, "no level of the spell");
    if (!payMoney(account, level->number("Gold"))) return;
    charges.push_back(spellId);
    countDeed(account, Feat::SpellsPrepared);
    account.send(MSG_RESP_BUYMAGICPROPS{.magicId = spellId});
}

void sell(Account& account, const MSG_REQUEST_SOLDMAGICPROPS& request) {
    const Row* level = levelRow(account, request.magicId);
    if (!level || !takeSpell(account, request.magicId)) return refuse(account, "no charge of the spell held");
    store(account, Currency::Money, level->number("Gold"));
    account.send(MSG_RESP_SOLDMAGICPROPS{.magicId = request.magicId});
}

// ---- Upgrades

void finishUpgrade(Account& account) {
    account.send(MSG_RESP_UPGRADEMAGICCOMPLETE{.magicId = account.state<Spells>().research.finish()});
}

void upgrade(Account& account, const MSG_REQUEST_UPGRADEMAGIC& request) {
    const int spellId = request.magicId;
    Research& research = account.state<Spells>().research;
    if (research.isRunning() || !isUnlocked(account, spellId) || !levelRow(account, spellId, 1))
        return refuse(account, "an upgrade runs, or no such spell, locked, or at its top level");
    const Row& level = *levelRow(account, spellId);
    if (!roomReaches(account, level.number("UpgradeBuildLevel")))
        return refuse(account, "the spell room is too low for the upgrade");
    if (!payMoney(account, level.number("UpgradeGold"))) return;
    research.start(spellId, account.now() + level.number("UpgradeTime"));
    account.send(MSG_RESP_UPGRADEMAGIC{.magicId = spellId, .seconds = research.secondsLeft(account.now())});
}

void speedUpUpgrade(Account& account, const MSG_REQUEST_SPEEDUPGRADEMAGIC&) {
    const Research& research = account.state<Spells>().research;
    if (!research.isRunning()) return refuse(account, "no upgrade runs");
    if (!spend(account, Currency::Credit, gemsForTime(research.secondsLeft(account.now()))))
        return restateBalance(account, Currency::Credit);
    finishUpgrade(account);
}

void finishWhatIsDue(Account& account) {
    if (std::as_const(account).state<Spells>().research.isDue(account.now())) finishUpgrade(account);
}

void sendSpells(Account& account) {
    const auto& [charges, research] = std::as_const(account).state<Spells>();
    std::vector<MagicLevelEntry> levels;
    for (const Row& spell : spellTable(account).rows) {
        const int spellId = spell.number("SkillID");
        levels.push_back({static_cast<uint16_t>(research.levelOf(spellId) - 1), static_cast<uint16_t>(spellId)});
    }
    MSG_RESP_MAGICINFO message{.upgradeSeconds = research.secondsLeft(account.now()),
                               .upgradingId = static_cast<int16_t>(research.upgrading)};
    message.propCount = FillEntries(message.props, charges);
    message.levelCount = FillEntries(message.levels, levels);
    account.send(message);
}

void answerSpells(Account& account, const MSG_REQUEST_MAGICINFO&) {
    sendSpells(account);
}

const auto kSpells = Feature()
                         .handles(buy)
                         .handles(sell)
                         .handles(upgrade)
                         .handles(speedUpUpgrade)
                         .handles(answerSpells)
                         .onTime(finishWhatIsDue)
                         .onLogin(LoginStep::Late, sendSpells);

}  // namespace

int spellLevel(const Account& account, int spellId) {
    return account.state<Spells>().research.levelOf(spellId);
}

bool takeSpell(Account& account, int spellId) {
    return std::erase(account.state<Spells>().charges, spellId) > 0;
}

}  // namespace server
