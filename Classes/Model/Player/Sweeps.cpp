// The heroes that the player last sent on each kind of sweep, which the server keeps between sessions.
#include <algorithm>

#include "Model/Player.h"
#include "Net/Messages/Dungeon.h"
#include "Net/NetCenter/Dungeon.h"
#include "UI/Battle/SweepSetting.h"

namespace {

constexpr int kSweepKinds = 2;

bool IsSweepKind(int kind) {
    return kind >= 1 && kind <= kSweepKinds;
}

// Kind 1 uses the bit of value 2 and kind 2 the bit of value 4.
uint8_t KnownBit(int kind) {
    return static_cast<uint8_t>(1u << kind);
}

}  // namespace

// True means that GetCleanHeroes can be read at once. False means that a request went out, and its
// answer opens the sweep screen.
bool Player::DoRequestCleanHeroInfo(uint8_t kind) {
    if (IsSweepKind(kind) && (m_cleanHeroesKnown & KnownBit(kind))) return true;
    RequestCleanHeroInfo(kind);
    return false;
}

// An unknown kind gets a shared list, emptied on each such call so that nothing a caller wrote to
// it lingers.
std::vector<int>& Player::GetCleanHeroes(int kind) {
    static std::vector<int> none;
    if (!IsSweepKind(kind)) return none = {};
    return m_cleanHeroes[kind - 1];
}

void Player::Server_RespCleanHeroInfo(const MSG_RESP_CLEAN_HERO_INFO& msg) {
    if (msg.result != MSG_RESP_CLEAN_HERO_INFO::kKnown) return;
    if (IsSweepKind(msg.kind)) {
        m_cleanHeroesKnown |= KnownBit(msg.kind);
        std::vector<int>& heroes = m_cleanHeroes[msg.kind - 1];
        heroes.clear();
        // An id of 0 stands for no hero and is dropped, so the stored list can be shorter than the
        // message's.
        for (const int32_t id : msg.heroIds) {
            if (id != 0) heroes.push_back(id);
        }
    }
    SweepSetting::Instance()->ShowFrame(true);
}
