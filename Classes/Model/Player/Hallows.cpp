/*
 * Keeps the ids of the hallows the player owns, at most 25, and the hallow id set on each hero. A
 * full list from the server replaces the owned ids, while the equip, level-up and unlock answers
 * change single entries. The model is updated before HeroHallowFrame is told, so the frame finds
 * the new state.
 */
#include <algorithm>
#include <ranges>

#include "Data/Records/Equipment.h"
#include "Data/StaticDB.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Net/Messages/Hero.h"
#include "UI/Hero/HeroHallowFrame.h"

namespace {

constexpr size_t kMostHallows = 25;
constexpr uint8_t kNoHallow = 0;

}  // namespace

void Player::SetHallow(std::span<const uint8_t> hallowIds) {
    const auto kept = hallowIds.first(std::min(hallowIds.size(), kMostHallows));
    m_hallows.assign(kept.begin(), kept.end());
}

void Player::Server_RespHallowInfo(const MSG_RESP_HALLOW_INFO& msg) {
    SetHallow(Received(msg, msg.hallowIds, msg.count));
    HeroHallowFrame::Instance()->Refresh();
}

void Player::Server_RespHallowEquip(const MSG_RESP_HALLOW_EQUIP& msg) {
    if (msg.result != MSG_RESP_HALLOW_EQUIP::kEquipped) return;
    const auto bearers = Received(msg, msg.heroIds, msg.count);
    for (const auto& [heroId, hero] : m_heroes) {
        // The bearers in the message are the complete set: a hero with this hallow loses it first
        // and gets it back on the next line if listed.
        if (hero->GetHallowId() == msg.hallowId) hero->SetHallowId(kNoHallow);
        if (std::ranges::count(bearers, heroId) > 0) hero->SetHallowId(msg.hallowId);
    }
    HeroHallowFrame::Instance()->RespHallowEquip(msg);
}

void Player::Server_RespHallowLevelUp(const MSG_RESP_HALLOW_LEVEL_UP& msg) {
    const HallowEquipment* level = StaticDB::Instance()->GetHallowEqptInfo(msg.hallowId);
    if (msg.result != MSG_RESP_HALLOW_LEVEL_UP::kRaised || !level) return;
    for (Hero* hero : std::views::values(m_heroes)) {
        if (hero->GetHallowId() == level->Id) hero->SetHallowId(level->NextId);
    }
    // A new level is a new id, so the owned list must change together with the heroes above, or
    // the two would no longer match.
    std::ranges::replace(m_hallows, level->Id, level->NextId);
    HeroHallowFrame::Instance()->RespHallowLevelUp(level->NextId);
}

void Player::Server_RespHallowUnlock(const MSG_RESP_HALLOW_UNLOCK& msg) {
    if (msg.result >= MSG_RESP_HALLOW_UNLOCK::kRefused && msg.result <= MSG_RESP_HALLOW_UNLOCK::kAlreadyOwned) return;
    const T_Hallow* hallow = StaticDB::Instance()->GetHallowInfoByID(msg.hallowId);
    if (!hallow || hallow->Equipments.empty() || m_hallows.size() >= kMostHallows) return;
    // Any level of the hallow counts as owning it, so a raised hallow is not added again at its
    // first entry.
    if (std::ranges::any_of(m_hallows, [hallow](uint8_t owned) { return hallow->Equipments.contains(owned); })) return;
    m_hallows.push_back(hallow->Equipments.begin()->first);
    HeroHallowFrame::Instance()->RespHallowUnlock(msg);
}
