/*
 * Loads the arena's roads and honour values once, on the first use of Instance, and cuts from a
 * road the stretch that a hero walks. Without the table file the roads stay empty and both honours
 * 0.
 */
#include "Battle/Simulation/SceneArenaRoad.h"

#include <tinyxml.h>

#include <algorithm>

#include "Data/TableRegistry.h"
#include "Data/TableRow.h"

SceneArenaRoad* SceneArenaRoad::Instance() {
    static SceneArenaRoad instance;
    return &instance;
}

SceneArenaRoad::SceneArenaRoad() {
    if (const XmlDocumentPtr file = OpenDataFile("zt_data/ArenaRoad.xml")) Read(*file);
}

void SceneArenaRoad::Read(const TiXmlDocument& file) {
    const TableRow root(&file);
    m_winHonor = root["Winhonor"];
    m_loseHonor = root["Losehonor"];
    m_roads = {};
    for (const TableRow& road : root.rows()) {
        const size_t number = road["Type"];
        if (number >= m_roads.size()) continue;
        for (const TableRow& place : road.rows())
            m_roads[number].emplace_back(place.number("PosX"), place.number("PosY"));
    }
}

const std::vector<point>& SceneArenaRoad::GetArenaRoad(int number) const {
    return m_roads[number >= 0 && number < std::ssize(m_roads) ? number : 0];
}

std::vector<point> SceneArenaRoad::GetWay(int number, Camp camp) const {
    constexpr ptrdiff_t kPointsBehindStart = 3;
    std::vector<point> way = GetArenaRoad(number);
    if (camp == Camp::Defender) std::ranges::reverse(way);
    // Reversing comes before cutting, so each camp loses the points at its own end. On a road of
    // points 0 to 9 the attacker walks 3 to 9 and the defender 6 to 0; a road of three points or
    // fewer gives an empty way.
    way.erase(way.begin(), way.begin() + std::min(kPointsBehindStart, std::ssize(way)));
    return way;
}
