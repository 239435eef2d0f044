// What spells and buffers have done to one unit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

namespace status {
constexpr uint32_t kImmune = 0x4;
constexpr uint32_t kStunned = 0x8;
constexpr uint32_t kSilenced = 0x10;
constexpr uint32_t kStunProof = 0x20;
constexpr uint32_t kHidden = 0x40;
constexpr uint32_t kSilenceProof = 0x80;
constexpr uint32_t kFrightened = 0x100;
constexpr uint32_t kFearProof = 0x200;
constexpr uint32_t kSealed = 0x400;
constexpr uint32_t kSealProof = 0x800;
}  // namespace status

// In the order of their buffer kinds.
enum class Rating : uint8_t { Roquet, Dodge, Crit, Tenacity, HitDamage };
constexpr size_t kRatingCount = 5;

struct T_ObjectSpellInfo {
    static constexpr int32_t kHidesAtNextBeat = -1;

    // `value` with `percent` added; or, without `add`, with an earlier addition of -`percent` taken back.
    static double GetValue(double value, int percent, bool add);

    // Keeps the two marks, the rage-gain percent and the damage cap.
    void clear_();
    bool has(uint32_t statusBits) const { return (status & statusBits) != 0; }
    void ModifyTreatmentHP(int percent, bool apply);

    // Each unit that has lately healed this one adds the damage-improve value, in percent, to its blows.
    void AddDamageImprove(uint16_t healerId, uint32_t clock);
    int GetDamageImprove(uint32_t clock);

    // The part of a blow that goes back to its dealer. Uses the single reflect up.
    int TakeReflected(int damage);

    uint32_t status = 0;
    int32_t revivalAmount = 0;  // negative while a revival is pending
    int32_t hiddenMark = 0;     // the clock at which the unit was revealed, or kHidesAtNextBeat
    double moveSpeedFactor = 1;
    double damageTakenFactor = 1;
    double rageGainFactor = 1;
    double attackIntervalFactor = 1;
    double attackFactor = 1;
    double healingFactor = 1;
    uint16_t castingSkill = 0;
    int16_t lifeSteal = 0;  // percent, as are the next four
    int16_t singleReflect = 0;
    int16_t reflect = 0;
    int16_t maxHpPercent = 0;
    uint16_t rageGainPercent = 100;
    int32_t damageCap = 0;  // 0 for none
    bool revivesOnce = false;
    bool lossCounted = false;
    int32_t damageImproveValue = 0;
    int32_t damageImproveInterval = 0;               // milliseconds
    std::map<uint16_t, int64_t> damageImproveTimes;  // healer's unit id -> expiry on the battle clock
    std::array<int16_t, kRatingCount> ratingBonus{};
};
