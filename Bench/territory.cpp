// The territory war's map at its largest: 999 strongholds, as many as path keys can hold, on a lattice of paths.
#include <tinyxml.h>

#include <map>
#include <string>

#include "Bench/Report.h"
#include "Net/Messages/Territory.h"
#include "UI/Guild/JvdianMapDB.h"

namespace {

constexpr int kColumns = 37;
constexpr int kRows = 27;  // 37 x 27 = 999 nodes
constexpr int kGuild = 1;
constexpr int kSearches = 200;

int NodeId(int column, int row) {
    return row * kColumns + column + 1;
}

// A lattice whose rows, columns and every other diagonal are paths, each with four way points.
std::string LatticeMap() {
    std::string nodes, paths;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int id = NodeId(column, row);
            const bool corner = (column == 0 || column == kColumns - 1) && (row == 0 || row == kRows - 1);
            nodes += "<Hold ID=\"" + std::to_string(id) + "\" X=\"" + std::to_string(90 * column) + "\" Y=\"" +
                     std::to_string(80 * row) + "\" Lv=\"" + std::to_string(corner ? 0 : 1 + id % 4) + "\"/>";
            const auto join = [&](int otherColumn, int otherRow) {
                if (otherColumn < 0 || otherColumn >= kColumns || otherRow >= kRows) return;
                paths += "<Path Id0=\"" + std::to_string(id) + "\" Id1=\"" +
                         std::to_string(NodeId(otherColumn, otherRow)) + "\">";
                for (int point = 1; point <= 4; ++point)
                    paths += "<Point XX=\"" + std::to_string(90 * column + 18 * point) + "\" YY=\"" +
                             std::to_string(80 * row) + "\"/>";
                paths += "</Path>";
            };
            join(column + 1, row);
            join(column, row + 1);
            join((column + row) % 2 ? column - 1 : column + 1, row + 1);
        }
    }
    return "<Map><Block>" + nodes + "</Block><Line>" + paths + "</Line></Map>";
}

// The guild holds every node but the far corner, which a rival holds; every progress has ended.
class WholeMapHeld : public IJvdianWarState {
public:
    WholeMapHeld() {
        for (int id = 1; id <= kColumns * kRows; ++id)
            m_nodes[id] = {.id = static_cast<uint32_t>(id), .owner = id == kColumns * kRows ? 2u : kGuild};
    }
    int GuildId() const override { return kGuild; }
    int64_t ServerTime() const override { return 1000; }
    const HoldSimInfo* NodeState(int nodeId) const override {
        const auto node = m_nodes.find(nodeId);
        return node == m_nodes.end() ? nullptr : &node->second;
    }
    int OwnNodeCost() const override { return 2; }
    int LevelCost(int level) const override { return 5 + 5 * level; }

private:
    std::map<int, HoldSimInfo> m_nodes;
};

}  // namespace

int main() {
    TiXmlDocument document;
    document.Parse(LatticeMap().c_str());
    const WholeMapHeld state;
    JvdianMapDB map(document.RootElement(), state);
    const int from = NodeId(0, 0), to = NodeId(kColumns - 1, kRows - 1);

    std::vector<double> searches, builds;
    size_t steps = 0;
    for (int run = 0; run < kSearches; ++run) {
        builds.push_back(MillisecondsOf([&] { map.UpdatePathMapStatus(); }));
        searches.push_back(MillisecondsOf([&] { steps = map.FindWayPoint(from, to, nullptr, false).size(); }));
    }

    Report report;
    report.atLeast("territory.map_nodes", map.GetJvdianNodeInfoSize(), "count", 999);
    report.atLeast("territory.route_steps", static_cast<double>(steps), "count", kColumns);
    report.atMost("territory.route_search_999", Percentile(searches, 0.95), "ms", 1);
    report.note("territory.route_graph_build_999", Percentile(builds, 0.95), "ms");
    return report.exitCode();
}
