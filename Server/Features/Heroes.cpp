/*
 * Keeps an account's roster of heroes and computes each hero's level, skill level and battle power
 * from the table rows. Heroes enter through addHero and leave through removeHero, and both work on
 * the one saved Roster that the lookups read. Requests from the game buy slots, station heroes on
 * buildings or ask for the roster again. Other features hook in with keepHeroes: their callbacks
 * say whether a hero is in use, drop what they hold for it, and fill in its extended entry. The
 * roster goes out in pages, at login and on request.
 */
#include "Server/Features/Heroes.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "Server/Feature.h"
#include "Server/Features/City.h"

namespace server {
namespace {

constexpr int kFirstHeroes[] = {211, 503};
// Hero ids travel as one byte, so 255 is both the highest id and the most heroes that a roster can
// hold.
constexpr int kMostHeroes = UINT8_MAX;
constexpr int kDefaultPace = 1000;  // what an empty "Move_Speed" reads as

// The key is the hero's own id, unique within the account; several heroes may share one baseId.
// unlockedSlots counts only the slots added to those that the hero halls give.
struct Roster {
    std::map<int, Hero> heroes;
    int unlockedSlots = 0;
    SAVED_AS("heroes", heroes, unlockedSlots)
};

const Row& heroTable(const Account& account) {
    return account.world().table("Hero.xml");
}

// Fodder does not.
bool fights(const Account& account, int baseId) {
    // A baseId without a row counts as no fighter, so addHero gives such a hero no talent and
    // mayTakePost turns it away.
    const Row* kind = heroTable(account).find("Id", baseId);
    return kind && kind->number("UnFight") == 0;
}

// The first row of each mark is its level 1.
int drawTalent(World& world) {
    // try_emplace keeps the first row seen of a mark and ignores later ones, so each mark weighs
    // the same however many levels it has. Rows with marks 1, 1, 1 and 2 leave two entries, and
    // the draw picks index 0 or 1.
    std::map<int, int> firstOfMark;
    for (const Row& talent : world.table("Talent.xml").rows)
        firstOfMark.try_emplace(talent.number("Mark"), talent.number("Id"));
    // An empty map has no entry to step to, and the range below would end at -1. 0 stands for no
    // talent, as heroPower reads it.
    if (firstOfMark.empty()) return 0;
    return std::next(firstOfMark.begin(), world.random(0, static_cast<int>(firstOfMark.size()) - 1))->second;
}

void giveFirstHeroes(Account& account) {
    for (const int baseId : kFirstHeroes) addHero(account, baseId);
}

void buySlots(Account& account, const MSG_REQUEST_ADDHEROGRID& request) {
    if (request.count == 0 || request.count > lockedHeroSlots(account))
        return account.refuse(
            MSG_RESP_ADDHEROGRID{.unlockedSlots = static_cast<uint8_t>(account.state<Roster>().unlockedSlots)},
            "no slots named, or more than are locked");
    // The price is per slot. When the credit does not suffice, the answer is the balance restated,
    // and no slot is unlocked.
    if (!spend(account, Currency::Credit, request.count * heroTable(account).number("TakeHeroCash")))
        return restateBalance(account, Currency::Credit);
    unlockHeroSlots(account, request.count);
}

// ---- Posts

int markOf(const Account& account, int heroId) {
    // An id outside the roster, or a hero whose baseId has no row, gives 0. Heroes are compared by
    // mark and not by id, so two copies of one character clash.
    const auto hero = heroesOf(account).find(heroId);
    const Row* kind = hero == heroesOf(account).end() ? nullptr : heroTable(account).find("Id", hero->second.baseId);
    return kind ? kind->number("Mark") : 0;
}

// One character stands on at most one post of a kind.
bool mayTakePost(Account& account, int heroId, BuildingKind kind) {
    const Hero* hero = changeHero(account, heroId);
    return hero && fights(account, hero->baseId) &&
           std::ranges::none_of(std::views::values(buildingsOf(account)), [&](const Building& post) {
               // This also matches the hero itself, so a hero already on a post of this kind
               // cannot move straight to another of the same kind; it has to be taken off first.
               return kindOf(account, post) == kind && markOf(account, post.heroId) == markOf(account, heroId);
           });
}

void announcePost(Account& account, const Building& post, int heroId) {
    // The kind is read from the building at run time, because station also announces the post that
    // a hero leaves, which is of another kind than the one requested.
    if (kindOf(account, post) == BuildingKind::Totem)
        return account.send(MSG_RESP_SETHEROTOTEM{.buildingId = post.id, .heroId = heroId});
    account.send(MSG_RESP_SETHEROBASE{.buildingId = post.id, .heroId = heroId});
}

// A refusal restates who stands on the building named, so that its screen shows the truth again.
template <BuildingKind Kind>
void refusePost(Account& account, int buildingId, std::string_view reason) {
    // The building id comes from the request and may name nothing; the answer then shows the post
    // as empty.
    const Building* post = findBuilding(account, buildingId);
    const int heroId = post ? post->heroId : Building::kNoHero;
    if constexpr (Kind == BuildingKind::Totem)
        account.refuse(MSG_RESP_SETHEROTOTEM{.buildingId = buildingId, .heroId = heroId}, reason);
    else
        account.refuse(MSG_RESP_SETHEROBASE{.buildingId = buildingId, .heroId = heroId}, reason);
}

template <class Request, BuildingKind Kind>
void station(Account& account, const Request& request) {
    const Building* post = findBuilding(account, request.buildingId);
    // A building at level 0 takes no hero, and each request type reaches only its own kind of
    // building.
    if (!post || post->level == 0 || kindOf(account, *post) != Kind)
        return refusePost<Kind>(account, request.buildingId, "no such post standing");
    // A request that names no hero clears the post, so it needs neither the fighter check nor a
    // search for a former post.
    if (request.heroId != Building::kNoHero) {
        if (!mayTakePost(account, request.heroId, Kind))
            return refusePost<Kind>(account, request.buildingId,
                                    "no such fighter, or one of its kind stands on a post");
        for (const Building& former : std::views::values(buildingsOf(account))) {
            if (former.heroId == request.heroId) announcePost(account, former, Building::kNoHero);
        }
    }
    if (!stationHero(account, post->id, request.heroId))
        return refusePost<Kind>(account, request.buildingId, "the hero may not stand there");
    announcePost(account, *post, request.heroId);
}

// Features register while their file's constants are initialised, and the order between files is
// not fixed. A static inside the function is built at the first call, so the list exists whichever
// file comes first.
std::vector<HeroKeeper>& keepers() {
    static std::vector<HeroKeeper> all;
    return all;
}

// ---- Login

// The game builds its teams when this arrives; a hero that it leaves out has no team and no runes.
void sendExtendedHeroes(Account& account) {
    std::vector<HeroExtendEntry> entries;
    for (const int heroId : std::views::keys(heroesOf(account))) {
        HeroExtendEntry& entry = entries.emplace_back(HeroExtendEntry{.heroId = static_cast<uint8_t>(heroId)});
        for (const HeroKeeper& keeper : keepers())
            if (keeper.describe) keeper.describe(account, heroId, entry);
    }
    std::span<const HeroExtendEntry> unsent = entries;
    // The body runs before the test, so an empty roster still sends one page with a count of 0.
    do {
        MSG_RESP_EXTENDHEROINFO page{.userId = account.id()};
        page.count = FillEntries(page.heroes, unsent);
        unsent = unsent.subspan(page.count);
        account.send(page);
    } while (!unsent.empty());
}

void sendOwnHeroes(Account& account) {
    sendHeroes(account, account);
    sendExtendedHeroes(account);
}

void answerHeroes(Account& account, const MSG_REQUEST_HEROINFO&) {
    sendOwnHeroes(account);
}

void describe(const Account& owner, MSG_DBSERVER_ROLEINFO& role) {
    role.unlockedHeroSlots = static_cast<uint8_t>(owner.state<Roster>().unlockedSlots);
}

const auto kHeroes = Feature()
                         .handles(buySlots)
                         .handles(station<MSG_REQUEST_SETHEROBASE, BuildingKind::HeroSite>)
                         .handles(station<MSG_REQUEST_SETHEROTOTEMBASE, BuildingKind::Totem>)
                         .handles(answerHeroes)
                         .onCreate(giveFirstHeroes)
                         .onLogin(LoginStep::Heroes, sendOwnHeroes)
                         .onRoleInfo(describe);

}  // namespace

const std::map<int, Hero>& heroesOf(const Account& account) {
    return account.state<Roster>().heroes;
}

Hero* changeHero(Account& account, int heroId) {
    auto& heroes = account.state<Roster>().heroes;
    const auto found = heroes.find(heroId);
    return found == heroes.end() ? nullptr : &found->second;
}

// Seconds until revival stop at 0 once the time has passed; without that, a negative difference
// would turn into a huge unsigned number.
MSG_RESP_HEROINFO_TEMP entryOf(const Account& account, const Hero& hero) {
    return {.exp = hero.exp,
            .skillExp = static_cast<uint32_t>(hero.skillExp),
            .revivalSeconds = static_cast<uint32_t>(std::max<Time>(hero.revivesAt - account.now(), 0)),
            .baseId = static_cast<uint16_t>(hero.baseId),
            .heroId = static_cast<uint8_t>(hero.id),
            .talentId = static_cast<uint8_t>(hero.talentId)};
}

int freeHeroSlots(const Account& account) {
    const auto& [heroes, unlocked] = account.state<Roster>();
    // The cap keeps the slots within the ids that addHero can give out. With more heroes than
    // slots the result below is 0, not negative.
    const int slots = std::min(totalOf(account, BuildingKind::HeroHall, "Hero_Max_Number") + unlocked, kMostHeroes);
    return std::max(slots - static_cast<int>(heroes.size()), 0);
}

int lockedHeroSlots(const Account& account) {
    return heroTable(account).number("MaxChargeHeroNum") - account.state<Roster>().unlockedSlots;
}

// Adds without checking against lockedHeroSlots, which the caller has to do first, as buySlots
// does. The message carries the new total, not the number added.
void unlockHeroSlots(Account& account, int count) {
    const int unlocked = account.state<Roster>().unlockedSlots += count;
    account.send(MSG_RESP_ADDHEROGRID{.unlockedSlots = static_cast<uint8_t>(unlocked)});
}

// Takes the lowest free id, so the id of a removed hero is given out again: with 1, 2 and 4 taken,
// the next is 3. Free slots are not checked here; only running out of ids throws.
Hero& addHero(Account& account, int baseId) {
    auto& heroes = account.state<Roster>().heroes;
    int id = 1;
    while (heroes.contains(id)) ++id;
    if (id > kMostHeroes) throw std::runtime_error("no hero id is free");
    return heroes[id] = {
               .id = id, .baseId = baseId, .talentId = fights(account, baseId) ? drawTalent(account.world()) : 0};
}

// Returns a value so that a feature can register by initialising a constant at namespace scope, as
// the rune board does.
bool keepHeroes(HeroKeeper keeper) {
    keepers().push_back(std::move(keeper));
    return true;
}

bool heroInUse(const Account& account, int heroId) {
    return std::ranges::any_of(std::views::values(buildingsOf(account)),
                               [&](const Building& post) { return post.heroId == heroId; }) ||
           std::ranges::any_of(keepers(),
                               [&](const HeroKeeper& keeper) { return keeper.holds && keeper.holds(account, heroId); });
}

// Does not ask heroInUse, and release may simply discard what a keeper holds, as the rune board
// does with its runes, so callers should ask first. The keepers must let go before the id is free,
// or the next hero to get it would inherit their data.
void removeHero(Account& account, int heroId) {
    if (!heroesOf(account).contains(heroId)) return;
    for (const HeroKeeper& keeper : keepers())
        if (keeper.release) keeper.release(account, heroId);
    account.state<Roster>().heroes.erase(heroId);
}

int heroLevel(const Account& account, const Hero& hero) {
    const Row* kind = heroTable(account).find("Id", hero.baseId);
    if (!kind) return 0;
    const int highest = std::max(kind->number("MaxLvl"), 1);
    int level = 1;
    for (const Row& row : account.world().table("HeroLevels.xml").rows) {
        const int threshold = row.number("Exp");
        // Each threshold reached adds one level, up to the kind's highest, and a threshold of 0 is
        // skipped. With thresholds 0, 100 and 300, a hero with 150 experience is level 2.
        if (threshold != 0 && hero.exp >= threshold) level = std::min(level + 1, highest);
    }
    return level;
}

namespace {

void sendEntries(Account& receiver, UserId owner, std::span<const MSG_RESP_HEROINFO_TEMP> unsent) {
    // An empty list still sends one empty page, which tells the receiver that the owner has no
    // heroes.
    do {
        MSG_RESP_HEROINFO page{.userId = owner};
        page.count = FillEntries(page.heroes, unsent);
        unsent = unsent.subspan(page.count);
        receiver.send(page);
    } while (!unsent.empty());
}

// The skill level that the hero's skill experience reaches; the thresholds grow with the hero's quality.
int skillLevel(const Account& account, const Row& kind, const Hero& hero) {
    const Row& levels = account.world().table("HeroSkillLevels.xml");
    const double factors[] = {1.0, levels.real("Quality_Blue"), levels.real("Quality_Purple")};
    const int quality = kind.number("Quality");
    // Quality indexes the factors, so a value outside 0 to 2 must not reach the array. It gives a
    // threshold of 0 instead, which ends the loop at level 1.
    const bool known = quality >= 0 && quality < static_cast<int>(std::size(factors));
    int level = 1;
    for (const Row& row : levels.rows) {
        const double scaled = known ? row.number("Exp") * factors[quality] : 0.0;
        // Clamped before the cast, since converting a double beyond the range of uint32_t is
        // undefined. The fraction is cut off: 25 times 1.5 gives 37.
        const auto threshold = static_cast<uint32_t>(std::clamp(scaled, 0.0, 1.0 * UINT32_MAX));
        if (threshold == 0) break;
        if (static_cast<uint32_t>(hero.skillExp) >= threshold) ++level;
    }
    return level;
}

// Skills are rows of one family ("Mark") by level; the lowest id of a family and level counts.
bool hasSkill(const Account& account, int family, int level) {
    const Row* found = nullptr;
    for (const Row& skill : account.world().table("Skill.xml").rows) {
        if (skill.number("Mark") != family || skill.number("Lvl") != level) continue;
        if (!found || skill.number("Id") < found->number("Id")) found = &skill;
    }
    return found != nullptr;
}

}  // namespace

void sendHeroes(Account& receiver, const Account& owner) {
    std::vector<MSG_RESP_HEROINFO_TEMP> entries;
    for (const Hero& hero : std::views::values(heroesOf(owner))) entries.push_back(entryOf(owner, hero));
    sendEntries(receiver, owner.id(), entries);
}

void sendHeroes(Account& account, const std::vector<int>& heroIds) {
    std::vector<MSG_RESP_HEROINFO_TEMP> entries;
    for (const int heroId : heroIds) {
        const auto hero = heroesOf(account).find(heroId);
        if (hero != heroesOf(account).end()) entries.push_back(entryOf(account, hero->second));
    }
    // Ids that are not in the roster are skipped, and when none is left nothing is sent, unlike
    // the whole roster above.
    if (!entries.empty()) sendEntries(account, account.id(), entries);
}

// Training (skill and level), quality and pace, and the talent; each step is rounded to single precision.
int heroSkillLevel(const Account& account, const Hero& hero) {
    const Row* kind = heroTable(account).find("Id", hero.baseId);
    return kind ? skillLevel(account, *kind, hero) : 0;
}

int heroPower(const Account& account, const Hero& hero) {
    const Row* kind = heroTable(account).find("Id", hero.baseId);
    if (!kind) return 0;
    const Row* talent = hero.talentId == 0 ? nullptr : account.world().table("Talent.xml").find("Id", hero.talentId);
    const int talentPower = talent ? talent->number("BattlePower") : 0;
    const int skill = skillLevel(account, *kind, hero);
    // A hero whose first skill has no row at the level reached has no power at all, whatever its
    // other values.
    if (!hasSkill(account, kind->number("Skill1"), skill)) return 0;
    const int level = heroLevel(account, hero);
    const int pace = kind->number("Move_Speed") != 0 ? kind->number("Move_Speed") : kDefaultPace;
    // Only the level term is divided by 100. With 10 * skill 2 and 5 * level 4 * 100 / 100,
    // training is 20 + 20 = 40. A quality of 3, a speed of 20 and a talent of 5 then give 40 * 3 +
    // 20 + 5 = 145.
    const auto training = static_cast<float>(kind->number("SkillLv_Type") * skill +
                                             kind->number("Lv_Type") * level * kind->number("Lv_Kind") / 100.0);
    const auto quality = static_cast<float>(kind->number("Quality_Kind") * kind->real("Quality_Type") / 100.0);
    const auto speed = static_cast<float>(pace / 180.0 * level * kind->number("Speed_Type"));
    return static_cast<int>(training * quality + speed + static_cast<float>(talentPower));
}

}  // namespace server
