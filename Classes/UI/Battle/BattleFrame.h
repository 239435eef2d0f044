// The HUD of attacks, dungeons, bosses, the league, team battles and replays: the opponent and the loot, the
// count-down, the stars, and the lists of units and spells that the player lays on the map.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "App/CmdMgr.h"
#include "Model/UpdatePlayerType.h"
#include "UIKit/PanelFit.h"
#include "UIKit/PlayerInfoFrame.h"

class D_Control;
class Hero;
class PlayerBase;
struct T_BuffInfo;
enum class E_GameObjectType;

enum class E_BattleStatus { Prepare = 0, Fighting = 1, FinishRequested = 2, Ended = 3 };

// What the selected list entry lays; also the results of SendSoldier.
enum class E_BattleFrame_SelecteType { None = -1, Soldier = 0, Hero = 1, Spell = 2, Buff = 3, GuildSpell = 4 };

class BattleFrame : public PlayerInfoFrame {
public:
    static BattleFrame* Instance();

    BattleFrame();

    void Close(bool animate = true) override;
    bool onBackMenuClick() override { return false; }
    bool isAlwayRight() const override { return false; }

    // The "end battle" alert has closed: shows the result of a finished battle, and otherwise resets the opponent,
    // the villagers and the recorder and goes home.
    void EndBattleFromAlert();

    // ---- Laying units

    // A tap on the battle map, in map units. -1 when refused, else what was laid.
    int SendSoldier(int* x, int* y);
    // A scripted deployment, without a selection.
    void SendSoldierByFps(E_GameObjectType kind, int id, int* x, int* y);
    void SelectItem(D_Control* cell, E_BattleFrame_SelecteType type);
    void InitTeamSoldiers();
    void AddBossId(int bossUnitId, int heroId);
    void ClearBossId();
    void HeroDead(int heroId);
    void InitHeroHp(uint32_t heroId, int maxHp);
    void ModifyHeroHp(uint32_t heroId, int maxHp, int hp);
    void MagicPlayBegin(int magicId);
    void MagicPlayEnd();

    // ---- The course of the battle

    void Update(float dt);
    void SetStatus(E_BattleStatus status);
    E_BattleStatus GetStatus() const { return m_status; }
    bool IsBattleBegun() const { return m_battleBegun; }
    // Whether anything of the player's was sent into this battle, and whether its time ran out: the result of a
    // battle in which nothing landed says why.
    bool AnythingLanded() const { return m_landed; }
    bool TimeRanOut() const { return m_timeRanOut; }
    // What the battle took from the other side's stores, before any loot bonus: what the result pays short of it
    // was left behind by a full store of the player's.
    int Taken(bool money) const { return money ? m_takenMoney : m_takenCrystal; }
    void RequestFinishBattle();
    void CheckBattle(bool forced);
    void UpdateRob();
    void UpdatePlayerInfoData(E_UpdatePlayerType changed, bool animate) override;
    void UpdatePlayerStorage(E_UpdatePlayerType changed, bool animate);
    void SetDamageStar(int percent, int stars);
    int DamageStars() const { return m_stars; }
    void endBattle();
    void UpdateFastAttactBtn();

protected:
    // For a HUD of its own that lays units as this one does, on a layout with this one's controls.
    explicit BattleFrame(std::string layoutFile);

    void _initUI() override;
    void _initData() override;
    void _setText() override;
    std::string _gaugePath(const char* canvas) const override;
    // The opponent's name and what the battle may win, at the top right.
    virtual void _initRightTop();
    // How long the laying and the fight each last.
    virtual float _prepareSeconds() const;
    virtual float _fightSeconds() const;
    // The whole seconds that the clock shows of what is left.
    virtual int _clockSeconds(float left) const;
    // The end button's way home, when no unit was laid.
    void _goHome();
    // The opponent of this battle, set at each show.
    PlayerBase* _defender() const { return m_defender; }

private:
    void _frameCamp();
    struct Boss {
        uint16_t unitId;
        uint16_t heroId;
    };
    struct Tally {
        uint16_t soldierId = 0;
        uint16_t count = 0;
    };

    // Set-up and lists
    void _initSoldier();
    void _initMagic();
    void _initBosses();
    D_Control* _appendUnit();
    D_Control* _appendSpell(int id, const std::string& icon, int kind);
    void _padUnits();
    void _fillHeroCell(D_Control* item, const Hero& hero, bool usable);
    void _fillEmptyCell(D_Control* item);
    D_Control* _unitCell(int tag, int headTag) const;
    void _removeSpellCell(int id, bool buff);
    bool _spellListEmpty() const;

    // Selection
    void _setSelected(D_Control* cell, bool on);
    void _changeSelCanvas(D_Control* cell);
    void _autoSelectNext();
    void _retire(D_Control* item);
    bool _listClicked(D_Control* sender, const char* list) const;
    void _heroClick(D_Control* sender);
    void _soldierClick(D_Control* sender);
    void _spellClick(D_Control* sender);
    void _buffClick(D_Control* sender);
    void _guildSpellClick(D_Control* sender);

    // Laying
    bool _refuseNoDrop(int x, int y);
    void _startOnFirstUnit();
    bool _placeSoldier(int soldierId, int x, int y);
    int _laySoldier(int soldierId, int x, int y, bool counted);
    int _layHero(int heroId, int x, int y, bool fromTap);
    int _castSpell(int magicId, int x, int y, bool fromTap);
    int _useBuff(int buffId, int x, int y, bool fromTap);
    int _castGuildSpell(int magicId, int x, int y);
    void _coolDownSameKind(int magicId, bool guildSpells);
    void _coolDownEnded(D_Control* timer);
    void _playBossMagic(int magicId);
    void _clearBossMagic();

    // The course of the battle
    void _updateBosses();
    void _updateFortified();
    void _sendBattlelaySoldiers();
    void _showCountDown();
    void _lastSeconds();
    void _showDefeatHonor();
    void _stepLoot(bool money, int ticks);
    void _stopLoot();
    void _warnOfFullStores();
    void _fitLootPanel();
    void _showCoolDowns();
    void _gain(int sum, bool money);
    void _credit(int gain, bool money);
    void _btnClick(D_Control* sender);
    void _endClicked();
    void _nextClicked();
    void _speedClicked();
    void _fastAttackClicked();

    E_BattleStatus m_status = E_BattleStatus::Ended;
    float m_countdown = 0;
    bool m_battleBegun = false;
    bool m_landed = false;
    bool m_timeRanOut = false;
    D_Control* m_selectedCell = nullptr;
    E_BattleFrame_SelecteType m_selectType = E_BattleFrame_SelecteType::None;
    PlayerBase* m_defender = nullptr;
    std::map<uint32_t, Hero*> m_heroPool;
    std::map<uint16_t, int> m_soldierPool;
    std::map<uint16_t, Tally> m_laidTally;
    std::map<uint16_t, uint16_t> m_spellPool;
    std::map<uint16_t, uint16_t> m_guildSpellPool;
    std::map<int, const T_BuffInfo*> m_buffPool;
    std::map<int, D_Control*> m_spellCells;
    std::map<int, float> m_coolDowns;  // magic id -> seconds of the cool-down its card is sweeping through
    std::map<int, D_Control*> m_buffCells;
    float m_plunderBonus = 0;
    int m_takenMoney = 0;
    int m_takenCrystal = 0;
    PanelFit m_lootPanel;
    std::optional<engine::Point> m_roomAt;  // the warning's place in the layout
    uint8_t m_damagePercent = 0;
    uint8_t m_stars = 0;
    std::vector<Boss> m_bossList;
    int m_bossSpellEffect = -1;
    int m_replaySpeed = 1;
    float m_battleTime = 0;
    float m_lastReportTime = 0;
    std::array<bool, 3> m_pendingMarks{};
    int m_moneyStep = 0;
    int m_crystalStep = 0;
    int m_shownMoney = 0;
    int m_shownCrystal = 0;
    int m_fortifiedRecord = 0;
    NC::Listening m_listening;
};

extern BattleFrame* g_pBattleFrame;
