// Every node that the game ships, through the pack and the real readers.
#include <algorithm>
#include <set>

#include "App/Format.h"
#include "Engine/Director.h"
#include "Engine/Runtime.h"
#include "Scene/Effects/EffectPlayer2.h"
#include "Scene/Nodes/TrajectoryNode.h"
#include "SceneFixture.h"
#include "Support/Paths.h"

using namespace engine;

namespace {

// 8 by 5 cells of 160 pixels make a window of 1280 by 800 and pages of 40 nodes.
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kCell = 160;
constexpr Color4 kGrass{0x6F, 0xA8, 0x4B, 255};
constexpr int kFirstBodyId = 1'000'000;  // shown as a part of its building

// A node whose plain status list is empty may keep its statuses in the extended records, so those
// are looked at next. With neither the answer is 0.
int firstStatus(const NodeInfo& info) {
    if (!info.statuses.empty()) return info.statuses.begin()->first;
    const auto* extended = dynamic_cast<const ExNodeInfo*>(&info);
    return extended && !extended->records.empty() ? extended->records.begin()->first : 0;
}

// Starts the node the way its owners do; true when its type always comes to an end.
bool start(INode* node) {
    using enum NodeType;
    // The branch goes by the node's own type, because the cast to TrajectoryNode below is valid
    // only for nodes of that type.
    const NodeInfo& info = *node->GetNodeInfo();
    const int status = firstStatus(info);
    switch (info.type) {
        case Action:
        case AttachedAction:
        case Role:
        case Movable:
        case MixAction: node->Play(status, 0, false); return true;
        case Flyer:
        case Comet:
        case Comet2:
        case Line:
        case Stretching:
        case Direction:
            node->Play(status);
            // The goal is relative to where the node stands, so its position must be set before it
            // is started.
            node->MoveTo(0.5f, node->getPositionX() + 100, node->getPositionY() + 30);
            return true;
        case Fountain: node->Play(10); return true;
        case Trajectory: static_cast<TrajectoryNode*>(node)->PlayWidthRadius(1, 40, false); return false;
        // Types not named above are played too, but only Explode among them has to report an end.
        default: node->Play(status); return info.type == Explode;
    }
}

// Looks at every second pixel in both directions and stops at the first that is not grass. Cell 9
// is column 1, row 1, so its pixels start at (160, 160), counted from the top of the picture.
bool showsSomething(const Image& shot, int cell) {
    for (int y = 0; y < kCell; y += 2) {
        for (int x = 0; x < kCell; x += 2) {
            if (shot.pixel(cell % kColumns * kCell + x, cell / kColumns * kCell + y).rgb() != kGrass.rgb()) return true;
        }
    }
    return false;
}

class NodeGallery : public SceneTest {
protected:
    struct Exhibit {
        Ref<INode> node;
        bool mustEnd = false;
        bool ended = false;
        bool seen = false;
    };

    // Plays one page of nodes side by side, each in its own cell, and checks them together. A page
    // may hold at most 40 infos.
    void showPage(std::span<NodeInfo* const> infos, int page) {
        auto* ground = make<Sprite>(make<Texture>(Image(kColumns * kCell, kRows * kCell, kGrass)));
        ground->setAnchorPoint({});
        scene->addChild(ground);
        // The full size is set here, as the end handlers below keep references to the elements and
        // growing the vector would leave them dangling.
        std::vector<Exhibit> exhibits(infos.size());
        for (int cell = 0; Exhibit & exhibit : exhibits) {
            exhibit.node = place(infos[cell]->id, infos[cell]->level);
            // Stage heights count from the bottom, so rows are turned over. Cell 9 gets (240,
            // 560), which is 240 below the top edge and the middle of the square that
            // showsSomething() reads.
            exhibit.node->setPosition((cell % kColumns + 0.5f) * kCell, (kRows - cell / kColumns - 0.5f) * kCell);
            // The assignment doubles as the handler's result, which is therefore true. The handler
            // is set before the start, so an end during Play() counts as well.
            const auto end = [&exhibit](INode*) { return exhibit.ended = true; };
            exhibit.node->SetMoveEndEvent(end);
            exhibit.node->SetPlayStopEvent(end);
            exhibit.mustEnd = start(exhibit.node);
            ++cell;
        }

        // run() rounds up to whole frames, so the shots come after 1, 3, 10, 23 and 55 of them.
        // One shot that shows the node is enough, which lets both brief and late drawings pass.
        for (int moment = 0; const float wait : {0.03f, 0.06f, 0.2f, 0.4f, 1.0f}) {
            run(wait);
            const Image shot = Runtime::capture();
            ASSERT_FALSE(shot.isEmpty());
            shot.save(ShotsDir() / Format("nodes_%d_%d.png", page, moment++));
            for (int cell = 0; Exhibit & exhibit : exhibits) exhibit.seen |= showsSomething(shot, cell++);
        }
        // Leaves the slower nodes time to end before they are taken off the stage.
        run(8);
        scene->removeAllChildren();
        // One more frame lets releases that were put off happen before the references are counted.
        step();

        for (const Exhibit& exhibit : exhibits) {
            SCOPED_TRACE(
                Format("node %d, level %d", exhibit.node->GetNodeInfo()->id, exhibit.node->GetNodeInfo()->level));
            EXPECT_TRUE(exhibit.seen);
            // An end is demanded only where start() promised one; other nodes may end or go on.
            EXPECT_TRUE(exhibit.ended || !exhibit.mustEnd);
            // The one reference left is the exhibit's own.
            EXPECT_EQ(exhibit.node->getReferenceCount(), 1);
        }
    }
};

TEST_F(NodeGallery, EveryShippedNodeDrawsEndsAndIsReleased) {
    Director::instance().setWinSize({kColumns * kCell, kRows * kCell});
    std::vector<NodeInfo*> infos = NodeManager::GetInstance()->allNodeInfos();
    std::erase_if(infos, [](const NodeInfo* info) { return info->id >= kFirstBodyId; });
    constexpr size_t kPerPage = kColumns * kRows;
    // 95 infos would give pages of 40, 40 and 15.
    for (size_t first = 0; first < infos.size(); first += kPerPage)
        showPage(std::span(infos).subspan(first, std::min(kPerPage, infos.size() - first)), first / kPerPage);
    EXPECT_EQ(EffectPlayer2::GetInstance()->effectCount(), 0u);

    std::set<NodeType> types;
    for (const NodeInfo* info : infos) types.insert(info->type);
    EXPECT_EQ(types.size(), kNodeTypeCount - 1u) << "every type but 6 has a shipped example";
}

}  // namespace
