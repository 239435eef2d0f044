// The logged-in user's locally kept layouts and line-ups, decoded for the screens.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "App/LocalDataCodec.h"

enum class E_UserLocalDataType {
    HomeLayout = 0,
    TeamDefendLayout = 1,
    Best3Lineup = 2,
    RacingHero = 3,
    SandTableTeam = 4,
    TeamDungeonTeam = 5,
};

class UserLocalData {
public:
    static constexpr int kMaxLayouts = 3;

    static UserLocalData* Instance();

    // Reads a set the first time it is asked for. True when the user has stored data in it.
    bool LoadUserLocalData(E_UserLocalDataType type);
    // Writes a set if it has changed.
    void FlushData(E_UserLocalDataType type);
    // Forgets everything, for a new user.
    void ClearData();

    int GetLayoutNum(E_UserLocalDataType type);
    const BuildingLayout* GetLayout(E_UserLocalDataType type, int index);
    bool UpdateLayout(E_UserLocalDataType type, int index, BuildingLayout layout);
    int GetHomeLayoutIndex() const;
    void SetHomeLayoutIndex(int index);
    int GetTeamDefendIndex();
    void SetTeamDefendIndex(int index);

    int GetLineupNum(E_UserLocalDataType type) const;
    const LocalData_Lineup* GetLocalLineup(E_UserLocalDataType type, int index) const;
    // Takes exactly GetLineupNum line-ups.
    bool UpdateLocalLineup(E_UserLocalDataType type, std::vector<LocalData_Lineup> lineups);

    const LocalData_Racing& GetRacing() const { return m_racing; }
    void UpdateRacing(LocalData_Racing racing);

private:
    // A set holds layouts or line-ups, never both.
    struct Set {
        bool loaded = false;
        bool found = false;
        bool changed = false;
        int chosenIndex = 0;
        std::vector<BuildingLayout> layouts;
        std::vector<LocalData_Lineup> lineups;
    };

    UserLocalData();
    Set& _set(E_UserLocalDataType type) { return m_sets.at(static_cast<size_t>(type)); }
    const Set& _set(E_UserLocalDataType type) const { return m_sets.at(static_cast<size_t>(type)); }
    const std::vector<BuildingLayout>& _layouts(E_UserLocalDataType type);
    Set& _edit(E_UserLocalDataType type);
    bool _loadRacing(int64_t userId);
    bool _loadTexts(E_UserLocalDataType type, int64_t userId);
    bool _save(E_UserLocalDataType type, int64_t userId) const;

    std::array<Set, 6> m_sets;
    LocalData_Racing m_racing;
};
