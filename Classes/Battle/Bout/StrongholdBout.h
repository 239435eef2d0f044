// One bout of a fight for a territory stronghold: two war teams of up to five heroes strike each other on a fixed
// clock until one team is down or the bout's time is up. The server decides every bout with it and the game shows the
// bout it is told, from the same heroes and the same seed, so both see the same strikes.
//
// It sees nothing of the game or the server: only what each side puts in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bout {

constexpr int kTickMilliseconds = 100;
constexpr int kHeroesPerSide = 5;
constexpr int kNoWinner = -1;

struct Fighter {
    int heroId = 0;  // the side's own number of the hero
    int cell = 1;    // 1 to 9 on the 3 x 3 grid; the column nearest the foe is the first
    int maxLife = 0;
    int life = 0;  // at the bout's start; 0 or less is a fallen hero, who does not fight
    int attack = 0;
    int defence = 0;
};

struct Side {
    std::vector<Fighter> fighters;  // at most kHeroesPerSide are taken
    int boostPercent = 0;           // added to every strike of the side (a shrine)
    int weakenPercent = 0;          // taken from every strike of the side (fatigue)
};

struct Strike {
    int atMilliseconds = 0;
    uint8_t side = 0;  // the striker's
    uint8_t from = 0;  // index of the striker in its side's fighters
    uint8_t to = 0;    // index of the target in the other side's fighters
    int damage = 0;
    int lifeLeft = 0;  // the target's, after the strike
};

struct Outcome {
    std::vector<Strike> strikes;         // in the order they land
    std::array<std::vector<int>, 2> lifeLeft;  // by side and fighter
    int winner = kNoWinner;              // 0 or 1: the other side is down; kNoWinner: the time ran out
    int endsAtMilliseconds = 0;
    std::array<int, 2> kills{};  // heroes felled by each side
};

// Fully decided by its arguments. `seconds` is the bout's length.
Outcome Decide(const std::array<Side, 2>& sides, uint32_t seed, int seconds);

// The numbers drawn by a bout: the same sequence on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed == 0 ? 0x9E3779B9u : seed) {}
    // From 0 to `below` - 1; 0 when `below` is 1 or less.
    int Below(int below);

private:
    uint32_t m_state;
};

}  // namespace bout
