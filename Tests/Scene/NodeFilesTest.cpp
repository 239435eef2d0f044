/*
 * Writes node files, whole and damaged, and checks what NodeManager and the placed nodes make of
 * them. Binary files of types 3 and 5 are built from shorts by roleFile and dataFile, the other
 * types from XML. Whatever could not be found or read lands in the fixture's missing list, which
 * tests take with std::exchange so that the next check starts from an empty one.
 */
#include "App/Globals.h"
#include "Engine/TextureCache.h"
#include "Scene/Nodes/FlyerNode.h"
#include "Scene/Nodes/StaticNode.h"
#include "SceneFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeFiles = SceneTest;

// Folder "f", shadow 75, one action whose five statuses have one frame each.
std::string roleFile(int frameCount = 1) {
    // The name follows its length byte, and \12 is octal for 10. The offset pair 3, 18 is written
    // once per status, so only a frameCount of 1 matches the data.
    std::string bytes = "\1f" + Shorts({75}) + "\1\12";
    for (int status = 10; status < 15; ++status) bytes += Shorts({status, 125, 90, frameCount, 3, 18});
    return bytes;
}

// Footprint 2 x 3 with a road of 1, and one status of two frames.
std::string dataFile(int type, int kind, int statusCount = 1) {
    return Shorts({2, 3, type, 1, statusCount, /* status */ 4, 250, 500, 30, 60, 2, kind, /* offsets */ 1, 2, 3, 4});
}

TEST_F(NodeFiles, IdsAndLevelsFallBack) {
    addNode(5, 1, "");
    addNodeFile(5, 1, "<r/>", "scale='1.5'", 3);
    addNodeFile(10021, 1, "<r/>", "scale='0'");
    addNode(6, 6, "");
    addNode(7, 31, "");
    setNodeScaleBase(2);
    // A level without a file falls back to the nearest lower one, or to 1 from below. Id 3005
    // falls back to 5, and 10027 and 10030 to 10021, but 10031 finds nothing. The scale is the
    // file's times the base: 1.5 x 2 = 3, with 0 counting as 1.
    const struct {
        int id, level, foundId, foundLevel;
        float scale;
    } cases[] = {{5, 2, 5, 1, 2},  {3005, 3, 5, 3, 3},      {5, INT32_MAX, 5, 3, 3},
                 {5, -4, 5, 1, 2}, {10027, 1, 10021, 1, 2}, {10030, 9, 10021, 1, 2}};
    for (const auto& c : cases) {
        INode* node = place(c.id, c.level);
        EXPECT_EQ(node->GetNodeInfo()->id, c.foundId);
        EXPECT_EQ(node->GetNodeInfo()->level, c.foundLevel);
        EXPECT_EQ(node->getScale(), c.scale);
    }

    NodeManager* manager = NodeManager::GetInstance();
    EXPECT_EQ(manager->GetNode(6), nullptr);
    EXPECT_EQ(manager->GetNode(7), nullptr);
    INode* unknown = place(10031);
    unknown->Play(0);
    EXPECT_NE(dynamic_cast<StaticNode*>(unknown), nullptr);
    EXPECT_THAT(std::exchange(missing, {}), ElementsAre("node 10031"));

    INode* node = place(5);
    // Level 2 resolves to level 1, which the node already shows, so nothing changes and the result
    // is false.
    EXPECT_FALSE(manager->UpdateNodeLevel(node, 5, 2, nullptr));
    EXPECT_TRUE(manager->UpdateNodeLevel(node, 5, 3, nullptr));
    EXPECT_EQ(node->GetNodeInfo()->level, 3);
    EXPECT_EQ(node->getScale(), 3);
}

TEST_F(NodeFiles, ReadsARoleFileWithItsTail) {
    addNodeFile(1, 3, roleFile() + Shorts({770, 0, 1, 0, /* points */ 10, 21, -7, 5, /* half a point */ 9}),
                "scale='1.5'");
    INode* role = place(1);
    NodeInfo& info = *role->GetNodeInfo();
    EXPECT_EQ(info.roleValue, 75);
    EXPECT_EQ(info.blendSrc, 770);
    EXPECT_EQ(info.attackPoints.size(), 2u);
    const NodeStatus& status = info.statuses.at(12);
    EXPECT_EQ(status.picture, "animation/f/12%d.png.pvr.ccz");
    EXPECT_EQ(status.timing.delay, 0.125f);
    EXPECT_EQ(status.timing.speed, 90);

    // Points are scaled by 1.5, cut to whole numbers and flipped in x: (10, 21) becomes (-15, 31).
    // Direction 7 mirrors 1, and direction 2 has no point, so x and y keep their 99.
    for (const auto& [direction, expected] :
         {std::pair{0, Point(-15, 31)}, {1, {10, 7}}, {7, {-10, 7}}, {2, {99, 99}}}) {
        int x = 99, y = 99;
        role->direction = static_cast<int8_t>(direction);
        EXPECT_EQ(role->GetAttackPoint(&x, &y), direction != 2);
        EXPECT_EQ(Point(x, y), expected);
    }
}

TEST_F(NodeFiles, ADataFileChoosesItsTypeAndHasAnOptionalTail) {
    addNodeFile(1, 5, dataFile(-1, 4));
    addNodeFile(2, 5, dataFile(0, 0) + Shorts({1, 0, 1, 0}) + "\2" + Shorts({1, 300, 200}) + "\1");
    // The count promises four shorts but three follow, so the holds are dropped and the pause
    // stays 0, while the blend function read before them is kept.
    addNodeFile(3, 5, dataFile(0, 0) + Shorts({1, 0, 1, 0}) + "\4" + Shorts({1, 300, 200}));
    // Cut to a byte, 256 would pass for type 0, so getting no node shows that the whole short is
    // checked.
    addNodeFile(4, 5, dataFile(256, 0));

    INode* flyer = place(1);
    EXPECT_NE(dynamic_cast<FlyerNode*>(flyer), nullptr);
    EXPECT_EQ(flyer->GetNodeInfo()->base.outerHeight, 5);
    const NodeStatus& status = flyer->GetNodeInfo()->statuses.at(4);
    EXPECT_EQ(status.picture, "animation/1/4_%d.png.pvr.ccz");
    EXPECT_EQ(std::tuple(status.timing.speed, status.timing.deltaAngle, status.timing.jumpHeight),
              std::tuple(500, 30, 60));
    EXPECT_EQ(status.offsets.at(1).y, 4);

    const NodeInfo& whole = *place(2)->GetNodeInfo();
    EXPECT_THAT(whole.frameHolds, ElementsAre(1, 300));
    EXPECT_EQ(whole.turnAroundPause, 200);
    EXPECT_TRUE(whole.vanishAtEnd);
    const NodeInfo& cut = *place(3)->GetNodeInfo();
    EXPECT_EQ(cut.blendSrc, 1);
    EXPECT_TRUE(cut.frameHolds.empty());
    EXPECT_EQ(cut.turnAroundPause, 0);
    EXPECT_EQ(NodeManager::GetInstance()->GetNode(4), nullptr);
}

TEST_F(NodeFiles, ADamagedFileCountsAsMissingOnce) {
    std::vector<std::pair<int, std::string>> files{
        {3, roleFile(-1)}, {5, dataFile(0, 0, -1)}, {5, dataFile(0, 0, 30000)}, {5, dataFile(0, 2)}};
    for (const auto& [type, whole] : {std::pair{3, roleFile()}, {5, dataFile(0, 0)}}) {
        // Cuts both files at each possible length, from empty to one byte short, so that a read
        // past the end at any field would show up.
        for (size_t size = 0; size < whole.size(); ++size) files.emplace_back(type, whole.substr(0, size));
    }
    for (const int type : {0, 1, 2, 4, 7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
        files.emplace_back(type, "<r><l><s Id='0' FrameCount='1' FileName='a'/><s Id=");
    for (int id = 1; const auto& [type, bytes] : files) addNodeFile(id++, type, bytes);

    for (int id = 1; id <= std::ssize(files); ++id) {
        SCOPED_TRACE(id);
        // The second place must not report the file again, and the empty node still has to bear a
        // play, a move and a stop.
        for (INode* node : {place(id), place(id)}) {
            EXPECT_TRUE(node->GetNodeInfo()->statuses.empty());
            node->Play(0);
            node->MoveTo(1, 50, 50);
            run(0.1f);
            node->stop();
        }
        EXPECT_EQ(std::exchange(missing, {}).size(), 1u);
    }
}

TEST_F(NodeFiles, AMixThatContainsItselfEnds) {
    // Without a stop to the nesting, building this mix would recurse until the stack ran out.
    addNode(1, 2, "<p Id='1'/>");
    place(1)->Play(0);
    EXPECT_EQ(std::exchange(missing, {}).size(), 1u);
}

TEST_F(NodeFiles, PicturePatternsFillOnlyTheirNumber) {
    const std::string longName(300, 'x');
    // Only the number is filled in, here 999 as 0999, and a name over 300 characters is not cut.
    // '%s%n' stays plain text and is reported under that very name.
    addNode(1, 1, "<s Id='0' FileName='" + longName + "%04d%%'/><s Id='1' FileName='%s%n'/><s Id='2' FileName=''/>");
    addPictures(longName + "0999%%");
    INode* node = place(1);
    node->Play(0);
    EXPECT_EQ(node->getContentSize(), Size(20, 40));
    node->Play(2);
    EXPECT_EQ(node->status, 2);
    EXPECT_FALSE(node->GetTextureBase()->isVisible());
    EXPECT_TRUE(missing.empty());
    node->Play(1);
    EXPECT_THAT(std::exchange(missing, {}), testing::Contains("picture %s%n.pvr.ccz"));
}

TEST_F(NodeFiles, AWordedPictureFollowsTheLanguage) {
    addNode(1, 14, "<s Id='0' FileName='win' MultLan='1'/>");
    addPictures("win_en", 1, 10);
    addPictures("win_arb", 1, 30);
    for (const auto& [language, width] : {std::pair<uint8_t, int>{7, 10}, {kLangArabic, 30}}) {
        g_Lang = language;
        INode* node = place(1);
        node->Play(0);
        EXPECT_EQ(node->getContentSize().width, width);
    }
}

TEST_F(NodeFiles, OnlyPicturesThatNoSpriteShowsAreReleased) {
    addNode(1, 0, "<s Id='0' FrameCount='2' Delay='125' FileName='a%d'/>");
    addPictures("a%d", 2);
    place(1)->Play(0);
    // One delay moves the sprite from a0 to a1, so a0 is cached but no longer shown.
    step(0.125f);
    NodeManager::GetInstance()->ReleaseUnusedTexture();
    EXPECT_EQ(TextureCache::instance().find("a0.pvr.ccz"), nullptr);
    EXPECT_NE(TextureCache::instance().find("a1.pvr.ccz"), nullptr);
}

}  // namespace
