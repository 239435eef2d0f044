// The arena's three roads, and the honour that a fight brings.
#pragma once

#include <array>

#include "Battle/Simulation/BattleTypes.h"

class TiXmlDocument;

class SceneArenaRoad {
public:
    static SceneArenaRoad* Instance();

    // Replaces what the table file gave.
    void Read(const TiXmlDocument& file);

    // Map positions, from the attacker's end. Road 0 stands in for an unknown one.
    const std::vector<point>& GetArenaRoad(int number) const;
    // The points that a hero of this camp walks: all but the three at its own end.
    std::vector<point> GetWay(int number, Camp camp) const;
    uint8_t GetHonor(bool won) const { return won ? m_winHonor : m_loseHonor; }

private:
    SceneArenaRoad();

    uint8_t m_loseHonor = 0;
    uint8_t m_winHonor = 0;
    std::array<std::vector<point>, 3> m_roads;
};
