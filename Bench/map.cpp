// What a crowded map costs each frame before anything is drawn: animation, movement and depth ordering.
#include <algorithm>
#include <random>

#include "Bench/Report.h"
#include "Engine/Director.h"
#include "Engine/FileUtils.h"
#include "Engine/Scene.h"
#include "Scene/Maps/MapManager.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/NodeManager.h"
#include "Support/Paths.h"

namespace {

constexpr int kWildsMap = 5;
constexpr int kSoldierNode = 5001;
constexpr int kStanding = 10;
constexpr int kWalking = 20;
constexpr int kNodes = 1000;
constexpr int kMovingInTen = 3;
constexpr float kShortestWalk = 50;
constexpr int kWarmUpFrames = 30;
constexpr int kFrames = 300;
constexpr float kFrameSeconds = 1.0f / 30;

// Soldiers all over the field, with the camera drawn back. Those who walk set off again whenever they arrive.
class Crowd {
public:
    // Of every ten soldiers the first three walk, so 1000 give 300 walkers. The others only stand
    // and play their animation.
    explicit Crowd(int count) : m_map(MapManager::GetInstance()->GetMap(kWildsMap, MapKind::Plain, true)) {
        m_map->SetZoomScale(0, 0);
        m_map->CameraMoveTo(m_map->GetMapWidth() / 2, m_map->GetMapHeight() / 2, 0);
        for (int i = 0; i < count; ++i) {
            INode* node = NodeManager::GetInstance()->GetNode(kSoldierNode);
            node->setPosition(randomPlace());
            node->Play(kStanding);
            m_map->AddNode(node, nullptr);
            // A node has its layer only once the map has added it. frameMilliseconds sorts this
            // layer, so the crowd must not be empty.
            m_nodeLayer = node->getParent();
            if (i % 10 >= kMovingInTen) continue;
            node->SetTarget(this);
            // The event keeps this crowd's address, so a Crowd must stay where it was built while
            // its nodes walk.
            node->SetMoveEndEvent([this](INode* arrived) { return sendOff(arrived); });
            sendOff(node);
        }
    }

    double frameMilliseconds() {
        return MillisecondsOf([this] {
            m_map->update(kFrameSeconds);
            m_nodeLayer->sortChildren();
        });
    }

    int walking() const {
        int count = 0;
        m_map->ForeachNode([&](INode* node) { count += node->IsMoving(); });
        return count;
    }

private:
    engine::Point randomPlace() {
        const Cell cells = m_map->GetMapCellSize(0);
        return m_map->GetMapPositionByCell(0, m_random() % cells.x, m_random() % cells.y, true);
    }

    bool sendOff(INode* node) {
        // Goals nearer than 50 are drawn again, so that no walk is over almost at once.
        engine::Point goal = randomPlace();
        while (goal.distanceTo(node->getPosition()) < kShortestWalk) goal = randomPlace();
        node->Play(kWalking);
        node->MoveTo(1, goal.x, goal.y);
        return true;
    }

    engine::Ref<IMap> m_map;
    engine::Node* m_nodeLayer = nullptr;
    // Left at its default seed, so the places drawn are the same from run to run.
    std::minstd_rand m_random;
};

}  // namespace

int main() {
    // Must come before the crowds, which load their map and nodes when built.
    engine::FileUtils::instance().setResourceRoot(ResourcesDir().string());
    Crowd crowd(kNodes);
    Crowd fourfold(4 * kNodes);

    // The two take turns, so that whatever else loads the machine slows both alike.
    std::vector<double> times;
    std::vector<double> fourfoldTimes;
    // The 30 frames below zero run in full but their times are dropped.
    for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
        const double time = crowd.frameMilliseconds();
        const double fourfoldTime = fourfold.frameMilliseconds();
        // Done outside both timings, so neither crowd is charged for it.
        engine::drainAutoreleased();
        if (frame < 0) continue;
        times.push_back(time);
        fourfoldTimes.push_back(fourfoldTime);
    }

    Report report;
    // Checks after the last frame that all 300 are still walking; soldiers that had stopped would
    // make the frames look cheaper.
    report.atLeast("map.moving_nodes", crowd.walking(), "count", kNodes * kMovingInTen / 10);
    report.atMost("map.frame_1000_nodes", Percentile(times, 0.5), "ms", 2);
    // Cost in step with the number of nodes would give 4, and cost growing with its square 16, so
    // a budget of 5 allows little more than the former.
    report.atMost("map.cost_of_4x_nodes", Percentile(fourfoldTimes, 0.5) / Percentile(times, 0.5), "x", 5);
    return report.exitCode();
}
