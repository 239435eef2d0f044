// The rune board of each hero: four slots for runes from the bag, and a level that decides which runes it takes.
#include <algorithm>
#include <array>

#include "Net/Messages/Hero.h"
#include "Server/Feature.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Gems.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"

namespace server {
namespace {

using Inlay = MSG_REQUEST_INLAYHEROPOSY;
constexpr int kSlots = 4;

struct Board {
    int level = 0;
    std::array<int, kSlots> runes{};
    SAVED_FIELDS(level, runes)
};

struct RuneBoards {
    std::map<int, Board> boards;  // by hero id; a hero without one has a locked, empty board
    SAVED_AS("runeBoards", boards)
};

const Board* boardOf(const Account& account, int heroId) {
    const auto& boards = account.state<RuneBoards>().boards;
    const auto found = boards.find(heroId);
    return found == boards.end() ? nullptr : &found->second;
}

struct Rune {
    int position = 0;
    int level = 0;
};

// The rune's slot (1 to 4) and level, from its group and level record.
std::optional<Rune> runeOf(const Account& account, int itemId) {
    for (const Row& group : account.world().table("Equipment.xml").rows) {
        if (const Row* level = group.find("Id", itemId)) return Rune{group.number("Position"), level->number("Lvl")};
    }
    return std::nullopt;
}

const Row* boardLevel(const Account& account, int level) {
    return account.world().table("Inscription.xml").find("Lvl", level);
}

int starOf(const Account& account, const Hero& hero) {
    const Row* kind = account.world().table("Hero.xml").find("Id", hero.baseId);
    return kind ? kind->number("Star") : 0;
}

// Whether the rune may go into the slot (0 to 3) of this board.
bool fits(const Account& account, const Board& board, int slot, int itemId) {
    const std::optional<Rune> rune = runeOf(account, itemId);
    const Row* level = boardLevel(account, board.level);
    return rune && level && rune->position == slot + 1 && rune->level <= level->number("LvlMax") &&
           itemCount(account, itemId) > 0;
}

bool inlay(Account& account, const MSG_REQUEST_INLAYHEROPOSY& request, int& posyId) {
    // The slot is checked before it is counted from 0, so that no number the client sends can overflow.
    if (request.slot < 1 || request.slot > kSlots) return false;
    const int slot = request.slot - 1;
    Board* board = changeHero(account, request.heroId) ? &account.state<RuneBoards>().boards[request.heroId] : nullptr;
    if (!board) return false;
    int& held = board->runes[static_cast<size_t>(slot)];
    if (request.mode == Inlay::kTakeOut) {
        posyId = held;
        if (held == 0 || !giveItems(account, {{held, 1}})) return false;
        held = 0;
        return true;
    }
    const bool replacing = request.mode == Inlay::kReplace;
    if ((request.mode != Inlay::kInlay && !replacing) || (held != 0) != replacing ||
        !fits(account, *board, slot, request.posyId))
        return false;
    if (!takeItem(account, request.posyId)) return false;
    if (replacing && !giveItems(account, {{held, 1}})) {
        // No room for the rune taken out: the new one goes back where it came from, and nothing changes.
        (void)giveItems(account, {{request.posyId, 1}});
        return false;
    }
    held = request.posyId;
    return true;
}

void changeRune(Account& account, const MSG_REQUEST_INLAYHEROPOSY& request) {
    int posyId = request.posyId;
    const bool done = inlay(account, request, posyId);
    account.send(
        MSG_RESP_INLAYHEROPOSY{.mode = request.mode,
                               .heroId = request.heroId,
                               .posyId = static_cast<uint16_t>(posyId),
                               .slot = request.slot,
                               .error = done ? MSG_RESP_INLAYHEROPOSY::kAccepted : MSG_RESP_INLAYHEROPOSY::kRefused});
}

// The next board level, for crystal and blue essence; gems may make up for missing crystal.
// Its answer announces a new level, so a refusal restates the prices' balances instead, by which the screen judges.
void refuseUpgrade(Account& account, std::string_view reason) {
    account.noteRefusal(MSG_RESP_UPGRADEPOSYLEVEL::kId, reason);
    restateBalance(account, Currency::Crystal);
    restateBalance(account, Currency::BlueEssence);
}

void upgradeBoard(Account& account, const MSG_REQUEST_UPGRADEPOSY& request) {
    const Hero* hero = changeHero(account, request.heroId);
    if (!hero) return refuseUpgrade(account, "no such hero");
    Board& board = account.state<RuneBoards>().boards[hero->id];
    const Row* next = boardLevel(account, board.level + 1);
    if (!next || starOf(account, *hero) < next->number("StarNeed"))
        return refuseUpgrade(account, "the board is at its top, or the hero has too few stars");
    if (balance(account, Currency::BlueEssence) < next->number("Essence"))
        return refuseUpgrade(account, "too little blue essence");
    if (!pay(account, {Currency::Crystal, next->number("Crystal")}, request.useGems != 0))
        return refuseUpgrade(account, "too little crystal");
    if (!spend(account, Currency::BlueEssence, next->number("Essence")))
        return refuseUpgrade(account, "too little blue essence");
    board.level += 1;
    account.send(MSG_RESP_UPGRADEPOSYLEVEL{.heroId = hero->id, .level = static_cast<uint8_t>(board.level)});
}

bool wearsRunes(const Account& account, int heroId) {
    const Board* board = boardOf(account, heroId);
    return board && std::ranges::any_of(board->runes, [](int rune) { return rune != 0; });
}

void forgetBoard(Account& account, int heroId) {
    account.state<RuneBoards>().boards.erase(heroId);
}

void describeBoard(const Account& account, int heroId, HeroExtendEntry& entry) {
    const Board* board = boardOf(account, heroId);
    if (!board) return;
    entry.posyLevel = static_cast<uint8_t>(board->level);
    for (int slot = 0; slot < kSlots; ++slot)
        entry.posyIds[slot] = static_cast<uint16_t>(board->runes[static_cast<size_t>(slot)]);
}

const bool kKept = keepHeroes({.holds = wearsRunes, .release = forgetBoard, .describe = describeBoard});
const auto kHeroRunes = Feature().handles(changeRune).handles(upgradeBoard);

}  // namespace
}  // namespace server
