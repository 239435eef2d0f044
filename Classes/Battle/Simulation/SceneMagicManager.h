// Runs every skill of a battle, and the buffers that skills leave on units.
//
// A strike may set off talents, which cast and dispel in their turn, so any table here may change during any strike.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "Battle/Simulation/BattleEvents.h"
#include "Battle/Simulation/CBaseSoldier.h"

class SceneBattleOperation;
class SceneBattlePolicy;
class SceneBattleProcessor;
class SceneStage;
struct T_SkillInfo;

// A "BufferType". The values of most are percentages.
enum class BufferKind : uint8_t {
    None = 0,
    DamageTaken = 1,
    HpShare = 2,  // hurts; or heals, and raises the dead
    Immune = 3,
    Stun = 4,
    RageGain = 5,
    Rage = 6,
    MoveSpeed = 7,
    Attack = 8,
    LifeSteal = 9,
    Reflect = 10,
    Renascence = 11,
    AttackSpeed = 12,
    MaxHp = 13,
    DamageCap = 14,
    Healing = 15,
    Silence = 16,
    StunProof = 17,
    Hidden = 18,
    SilenceProof = 19,
    Roquet = 20,
    Dodge = 21,
    Crit = 22,
    Tenacity = 23,
    HitDamage = 24,
    Fear = 25,
    FearProof = 26,
    Seal = 27,
    SealProof = 28,
    DamageImprove = 29,
    Strikes = 31,  // at each heartbeat
};

// A spell that is striking. Times are on the battle clock.
struct T_LastSpell {
    CBaseObject* caster = nullptr;
    const T_SkillInfo* skill = nullptr;
    int effectHandle = events::kNoCast;
    CBaseObject* target = nullptr;
    point cell;
    Camp camp = Camp::Defender;
    bool hasStruck = false;
    uint8_t hitCount = 0;
    uint32_t nextStrike = 0;
    uint32_t endTime = 0;
    std::set<uint16_t> buffered;  // primary ids
    std::set<uint16_t> struck;
};

// A projectile on its way.
struct T_DelayMagicSpell {
    T_LastSpell spell;
    uint32_t arrival = 0;
};

struct T_LastBuffer {
    const T_SkillInfo* skill = nullptr;
    int effectHandle = events::kNoCast;
    CBaseObject* source = nullptr;  // null once it has fallen
    int power = 0;                  // the source's attack against this unit
    uint32_t nextHeartbeat = 0;
    uint32_t endTime = 0;
};

class SceneMagicManager {
public:
    static constexpr int kPlayerSlots = 6;

    SceneMagicManager() { InitMagicPlayer(); }

    // The arena has no processor.
    void SetOperationHandle(SceneBattleOperation* operation, const SceneStage* stage, SceneBattlePolicy* policy,
                            SceneBattleProcessor* processor);
    void Update(uint32_t clock);
    void EndBattle();
    // Drops all that refers to a unit which is about to be destroyed.
    void ForgetUnit(const CBaseObject& unit);

    // The gate of every cast: the skill's moment, limit, cooldown and chance.
    bool CastMagicFromSystem(uint16_t skillId, bool visuals, CBaseObject& caster, E_Battle_State state,
                             uint16_t heroBaseId = 0);
    // A hero's own skill, when its rage is full.
    void HeroCastSkill(CBaseObject& unit, E_Battle_State state, uint32_t clock);
    // A hero's secondary skills; true when any was cast.
    bool HeroCastTalent(CBaseObject& unit, E_Battle_State state, uint32_t clock);
    void CastBufferFromBuilding(CBaseObject& building, CBaseObject& target, uint16_t skillId);
    // Undoes and drops all of the unit's buffers.
    void RemoveBuffer(CBaseObject& unit);

    // ---- The player's spells, each cast by an unseen unit that follows the spell's node

    // Does nothing while all slots are busy. The node may be null.
    void CastMagicFromPlayer(INode* node, uint16_t skillId, point position);
    void SetMagicPostion(int slot, point position);
    // Of a free slot: (0, 0) and null.
    point GetMagicPosition(int slot) const;
    INode* GetMagicNode(int slot) const;
    void StopMagicFromPlayer(const INode* node);
    // Records the cast for the replay, and returns the guid that the spell's node will have there.
    uint16_t PlayerCastMagic(int magicId, int level, int x, int y);

private:
    struct T_SpellTouchTime {
        uint16_t lastCast = 0;  // tenths of a second
        uint16_t casts = 0;
    };

    // One unit's buffers in one store. Keyed buffers go by their first kind, stacking ones by their order of arrival.
    struct UnitBuffers {
        CBaseObject* unit = nullptr;
        std::map<uint32_t, T_LastBuffer> buffers;
    };
    using BufferStore = std::map<uint16_t, UnitBuffers>;  // by primary id

    enum class Uptake { Refused, Extended, New };

    struct Revival {
        CBaseObject* unit;
        uint32_t fellAt;
    };

    // ---- Casting: SceneMagicManager.cpp

    void InitMagicPlayer();
    bool isBusy(int slot) const;
    static uint32_t GetHeroSpellID(const CBaseObject& caster, uint16_t skillId);
    static bool CanCastMagic(const CBaseObject& caster, const T_SkillInfo& skill);
    bool CastMagicFromHero(const T_SkillInfo& skill, bool visuals, CBaseObject& caster, uint16_t heroBaseId);
    CBaseObject* chooseTarget(const T_SkillInfo& skill, const CBaseObject& caster) const;
    void launch(uint32_t spellId, T_LastSpell spell);
    void startClock(T_LastSpell& spell) const;
    void UpdateDelayMagic();
    void UpdateLastSpell();
    static void EndSpell(const T_LastSpell& spell, bool shown);
    void RemoveSpell(const CBaseObject& caster, uint16_t skillId);
    void PushRevivalNode(CBaseObject& unit);
    void DealRevivalNode();
    void revive(CBaseObject& unit);

    // ---- Striking: SpellStrikes.cpp

    void CastSpell(T_LastSpell& spell);
    void AffectSpell(T_LastSpell& spell, CBaseObject* target, point cell, bool directional);
    void strike(T_LastSpell& spell, CBaseObject& unit);
    void strikeArea(T_LastSpell& spell, const CBaseObject* target, point cell, bool directional);
    UnitList gatherCandidates(const T_LastSpell& spell, point cell) const;
    bool AoeCastRange(const T_SkillInfo& skill, point cell, const CBaseObject& unit) const;
    // True when the skill's buffer may follow. Without a caster, `attack` is the base of the damage.
    bool _affectSpell(CBaseObject* caster, int attack, CBaseObject& unit, const T_SkillInfo& skill, int cast);
    void _affectTransfer(CBaseObject& caster, CBaseObject& unit, const T_SkillInfo& skill);
    int spellValue(const CBaseObject* caster, int attack, const CBaseObject& unit, const T_SkillInfo& skill) const;
    void afterDamage(CBaseObject* caster, CBaseObject& unit, const T_SkillInfo& skill, int cast, int taken,
                     E_GameAttack_State state);
    void strikeBack(CBaseObject& caster, const T_SkillInfo& skill, int damage);
    void AffectObjectLoss(CBaseObject& unit);

    // ---- Buffers: SpellBuffers.cpp

    void AffectBuffer(T_LastSpell& spell, CBaseObject& unit);
    Uptake storeBuffer(CBaseObject& unit, const T_LastBuffer& buffer);
    bool CheckBufferMark(const UnitBuffers& stacked, uint16_t mark) const;
    void _affect_Buffer(CBaseObject& unit, T_LastBuffer buffer, bool apply);
    void _affectBuffer(CBaseObject& unit, const T_LastBuffer& buffer, BufferKind kind, int value, bool apply);
    void changeHpByShare(CBaseObject& unit, const T_LastBuffer& buffer, int percent, const events::Effect& effect);
    void UpdateLastBuffer();
    void ageBuffers(UnitBuffers& held);
    void DealHeartbeat(CBaseObject& unit, T_LastBuffer& buffer);
    void DisperseBuffer(CBaseObject& unit, uint16_t dispelBits);
    template <class Wanted>
    void undoBuffers(CBaseObject& unit, Wanted wanted);
    void RemoveBufferEffect(const CBaseObject& unit, BufferKind kind);
    void dropBuffers(const CBaseObject& unit);

    std::array<std::unique_ptr<CBaseSoldier>, kPlayerSlots> m_slots;
    SceneBattleOperation* m_operation = nullptr;
    const SceneStage* m_stage = nullptr;
    SceneBattlePolicy* m_policy = nullptr;
    SceneBattleProcessor* m_processor = nullptr;
    uint32_t m_clock = 0;
    // By spell id.
    std::map<uint32_t, T_DelayMagicSpell> m_delayed;
    std::map<uint32_t, T_LastSpell> m_running;
    std::map<uint32_t, T_SpellTouchTime> m_casts;
    BufferStore m_keyedBuffers;
    BufferStore m_stackingBuffers;
    uint32_t m_buffersStacked = 0;
    std::deque<Revival> m_revivals;
};
