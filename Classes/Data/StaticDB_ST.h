#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Data/RecordsFwd.h"
#include "Data/TableTypes.h"

class TiXmlDocument;

// The static data of the sand table, loaded when that mode starts. It owns every record.
class StaticDB_ST {
public:
    static StaticDB_ST* Instance();
    static void Release();
    virtual ~StaticDB_ST();

    void Init();
    // Loads the tables from `step` on. False when one does not load; the step then stays on it.
    bool InitData(int& step);
    // Loads the table of `step` only and moves on to the next; true once all are loaded.
    bool InitNext(int& step);
    // The records stay: the sand-table map may still point at them.
    void Clear() {}

    const T_STL_PLOT* GetSTLPlotInfo(int id) const;
    // The plots that open on the way from one level up to another.
    void GetAdditionPlots(std::map<uint16_t, const T_STL_PLOT*>& plots, uint16_t fromLevel, uint16_t toLevel) const;
    // The plots open from the start, up to `level`.
    void GetPlotsUpTo(std::map<uint16_t, const T_STL_PLOT*>& plots, uint16_t level) const;

    const T_STL_LevelExp* GetSTLvlInfo(uint8_t level) const;
    int GetSTLExpByLvl(uint8_t level) const;
    uint8_t GetBuySp(uint8_t level) const;
    uint8_t GetSandTableLvl(uint32_t exp);
    uint8_t GetMaxLevel() const;
    int GetSTPowerLimit();

    // Always nine cells; all empty for an unknown team.
    void GetSTMonsterTeam(int teamId, std::vector<ST_MONSTER>& team) const;
    // The hero id of one of the team's strongest members, drawn at random; 0 for an unknown team.
    int GetSTMonsterTeamHead(int teamId);
    int GetGodKillSTMosterCost(int teamId) const;
    int GetKillSTMosterSPCost(int teamId) const;

    int GetBuySPNeedCredit(int purchasesMade) const;
    int GetRestoreSP() const;

    const T_ST_Boss* GetSTBossInfo(uint32_t id) const;
    uint16_t GetBossVersion() const;

private:
    struct Tables;

    StaticDB_ST();

    bool _initData(E_ST_StaticDB_Type type, bool threaded = false);
    bool _loadSTLPlotInfo(TiXmlDocument* document);
    bool _loadSTLLevelExp(TiXmlDocument* document);
    bool _loadSTLMonsterInfo(TiXmlDocument* document);
    bool _loadSTLBuySP(TiXmlDocument* document);
    bool _loadRandomEvent(TiXmlDocument* document);

    static StaticDB_ST* m_pThis;

    std::unique_ptr<Tables> m_tables;
};
