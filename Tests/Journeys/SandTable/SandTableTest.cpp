// The sand table, entered through the city's gate: the board loads a step a frame under a bar that follows the steps,
// and the hero team stands on its cell; home and back
// again keeps everything; a tapped field gets its way drawn, the team walks it a point a step and the fields that the
// points reach come up ring by ring; producing fields, events with their keys, the chest and the level-up play; and
// a change of language inside the table.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>

#include "App/GameLogic.h"
#include "App/Globals.h"
#include "Model/Player.h"
#include "Net/Messages/SandTable.h"
#include "Net/NetMessage.h"
#include "Net/NetCenter/SandTable.h"
#include "SandTable/PuzzlePlayer.h"
#include "SandTable/SandTableField.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/PuzzleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Bag.h"
#include "Server/Features/Power.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "UI/SandTable/STLoadingFrame.h"
#include "UI/SandTable/ST_BossFrame.h"

namespace {

constexpr int kPower = 20000;
constexpr uint8_t kArabic = 15;
constexpr int kCorner = 5;         // (5, 5): two steps from the middle
constexpr int kOppositeCorner = 1;  // (3, 3): four steps from kCorner

PuzzlePlayer& Table() {
    return *GetPuzzlePlayer();
}
PuzzleScene& Scene() {
    return *SceneManager::GetInstance()->GetPuzzleScene();
}
bool Running() {
    return GameLogic::Instance()->GetState() == E_Game_State::SandTableMap && PuzzlePlayer::Existing() &&
           Table().GetState() == PuzzlePlayer::kRunning;
}
int Reachable() {
    const auto& fields = Table().GetFields();
    return static_cast<int>(std::ranges::count_if(fields, [](const auto& entry) { return entry.second->IsReachable(); }));
}

engine::Point OnScreen(int cell) {
    IMap& map = *Scene().GetMapLayer();
    return map.GetContentNode()->convertToWorldSpace(Scene().GetCellPosition(cell));
}

class SandTable : public testing::Test {
protected:
    SandTable() {
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { server::setPower(account, server::PowerSource::Buildings, kPower); });
        game.run(1);
    }
    // Through the gate on the city's map; the frames that the loading took.
    int enter() {
        IMap& city = *HomeScene()->GetMapLayer();
        const INode* gate = city.GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
        city.CameraMoveTo(static_cast<int>(gate->getPositionX()), static_cast<int>(gate->getPositionY()), 0);
        game.run(0.2);
        game.tapAt(gate->convertToWorldSpace({}));
        if (!m_named) {
            game.giveName("Ada");
            m_named = true;
            game.tapAt(gate->convertToWorldSpace({}));
        }
        game.waitUntil([] { return PuzzlePlayer::Existing() && Table().GetState() == PuzzlePlayer::kLoading; });
        int frames = 0;
        loading.clear();
        while (!Running() && frames < 600) {
            if (IsShown(STLoadingFrame::m_pThis)) {
                const std::string shown = Driver::text(STLoadingFrame::m_pThis, "LoadCanvas.Label");
                if (loading.empty() || loading.back() != shown) loading.push_back(shown);
                if (frames == 5 && !m_loadingShot) game.screenshot("sandtable_loading");
                m_loadingShot |= frames == 5;
            }
            game.frame();
            ++frames;
        }
        EXPECT_TRUE(Running());
        EXPECT_FALSE(IsShown(STLoadingFrame::m_pThis)) << "the bar goes with the loading";
        reveal.clear();
        for (int frame = 0; frame < 90; ++frame) {
            game.frame();
            if (reveal.empty() || reveal.back() != Reachable()) reveal.push_back(Reachable());
        }
        return frames;
    }
    void goHome() {
        Table().ReturnHome();
        game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; });
    }
    Driver game;
    std::vector<int> reveal;          // the reachable fields at each frame after the loading
    std::vector<std::string> loading;  // what the loading's bar said, as it changed
    bool m_named = false;
    bool m_loadingShot = false;
};

TEST_F(SandTable, LoadsStepByStepStandsTheTeamOnItsCellAndKeepsEverythingAfterAVisitHome) {
    const int frames = enter();
    EXPECT_GE(frames, 10) << "eleven steps, one a frame";
    ASSERT_GE(loading.size(), 5u) << "the bar moves on step by step";
    EXPECT_EQ(loading.front().substr(0, 2), "0/");
    int done = 0;
    int total = 0;
    ASSERT_EQ(std::sscanf(loading.back().c_str(), "%d/%d", &done, &total), 2);
    EXPECT_EQ(done + 1, total) << "the end marker is the last step";
    EXPECT_GE(total, 11);
    game.screenshot("sandtable_entered");
    EXPECT_EQ(Table().GetLevel(), 1);
    EXPECT_EQ(Table().GetFields().size(), 9u) << "the first ring around the start";
    INode* team = Table().GetHeroNode();
    ASSERT_NE(team, nullptr);
    const engine::Point at = Scene().GetCellPosition(Table().GetHeroCellId());
    EXPECT_NEAR(team->getPositionX(), at.x, 1);
    EXPECT_NEAR(team->getPositionY(), at.y, 1);
    EXPECT_EQ(Scene().PieceCount(0, false), 1) << "the start's piece, in reach";

    const int sp = Table().GetSP();
    goHome();
    game.screenshot("sandtable_home_again");
    EXPECT_FALSE(SceneManager::GetInstance()->HasPuzzleScene());

    std::vector<uint16_t> asked;
    for (const MessageBuffer& request : game.requestsOf([&] { enter(); })) asked.push_back(request.id());
    EXPECT_THAT(asked, testing::Contains(MSG_REQUEST_SANDTABLEPVPFIELD::kId)) << "the held fields at every entry";
    EXPECT_THAT(asked, testing::Not(testing::Contains(MSG_REQUEST_SANDTABLEINFO::kId))) << "the map once";
    EXPECT_EQ(Table().GetFields().size(), 9u);
    EXPECT_EQ(Table().GetSP(), sp);
    ASSERT_NE(Table().GetHeroNode(), nullptr);
    game.screenshot("sandtable_entered_again");
}

TEST_F(SandTable, ATappedFieldIsWalkedAPointAStepAndTheReachableFieldsComeUpRingByRing) {
    enter();
    // The layered reveal of the loading marks the reachable fields ring by ring, a few frames apart.
    EXPECT_EQ(reveal, (std::vector<int>{0, 1, 5, 9})) << "the start, its four sides, then the corners";

    const int sp = Table().GetSP();
    game.tapAt(OnScreen(kCorner));
    game.run(0.2);
    ASSERT_EQ(Table().GetSelectedField(), Table().GetField(kCorner));
    std::list<_Pos> way;
    EXPECT_EQ(Table().MeasureMovePath(Table().GetField(kCorner), way), PuzzlePlayer::kMoveOk);
    EXPECT_EQ(way.size(), 2u);
    EXPECT_GT(Scene().MarkerCount(), 0u) << "the way is drawn";
    game.screenshot("sandtable_way_drawn");

    Table().MoveTo(Table().GetField(kCorner));
    EXPECT_TRUE(Table().IsMoving());
    EXPECT_EQ(Table().GetSP(), sp - 1) << "a point as the first step starts";
    game.run(0.3);
    game.screenshot("sandtable_walking");
    game.waitUntil([] { return !Table().IsMoving(); }, 30);
    game.run(0.5);
    EXPECT_EQ(Table().GetHeroCellId(), kCorner);
    EXPECT_EQ(Table().GetSP(), sp - 2);
    EXPECT_EQ(Scene().MarkerCount(), 0u) << "the markers go as the team passes";
    game.screenshot("sandtable_arrived");

    // With too few points the way is still drawn, but the walk is refused with its code.
    Table().SetSp(1);
    EXPECT_EQ(Table().MeasureMovePath(Table().GetField(kOppositeCorner), way), PuzzlePlayer::kMoveTooFar);
    EXPECT_EQ(way.size(), 4u);
    EXPECT_EQ(Table().MeasureMovePath(Table().GetField(kCorner), way), PuzzlePlayer::kMoveHere);
}

TEST_F(SandTable, AFieldProducesWhileAwayAndIsCollectedByATap) {
    enter();
    int resource = -1;
    for (const auto& [cell, field] : Table().GetFields())
        if (field->IsRes()) resource = cell;
    ASSERT_GE(resource, 0);
    // Production goes on at home, on the controller's background clock.
    goHome();
    game.run(1500);
    enter();
    SandTableField* field = Table().GetField(resource);
    EXPECT_TRUE(field->GetGainresFlag());
    game.screenshot("sandtable_collect_bubble");
    const uint32_t before = GetMainPlayer()->GetBlueEssence();
    game.tapAt(OnScreen(resource));
    game.run(1);
    EXPECT_GT(GetMainPlayer()->GetBlueEssence(), before);
    EXPECT_EQ(static_cast<int>(field->GetStorage()), 0);
}

TEST_F(SandTable, AChangeOfLanguageInsideTheTableLeavesNothingTicking) {
    enter();
    Table().SetSp(Table().GetSP() - 1);  // a layered reveal would start on the next tick
    GameLogic::Instance()->LangChange(kArabic);
    game.run(3);
    game.waitUntil([] { return GameLogic::Instance()->GetState() == E_Game_State::Home; }, 60);
    enter();
    ST_BossFrame::Instance()->Show();
    game.run(0.5);
    goHome();
    enter();
    game.screenshot("sandtable_after_language");
}

}  // namespace

// ---- What the server sends is read only as far as it arrived

namespace {

// As if the server had sent it, cut to `length` bytes.
template <WireMessage Answer>
void Receive(const Answer& answer, size_t length = sizeof(Answer)) {
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer)).first(std::min(length, sizeof(Answer)))));
}

MSG_RESP_SANDTABLEPVPFIELD_TEMP HeldField(int cell) {
    return {.userId = 500 + cell, .holderId = 7, .exp = 1, .cellId = static_cast<uint8_t>(cell)};
}

}  // namespace

TEST_F(SandTable, CountsAndLengthsFromTheServerAreNotTrustedPastWhatArrived) {
    enter();
    // A count of 255 in a message that holds two whole records and a piece of a third.
    MSG_RESP_SANDTABLEPVPFIELD held{.count = 255};
    for (int i = 0; i < 21; ++i) held.fields[i] = HeldField(10 + i);
    Receive(held, offsetof(MSG_RESP_SANDTABLEPVPFIELD, fields) + 2 * sizeof(MSG_RESP_SANDTABLEPVPFIELD_TEMP) + 20);
    game.run(0.5);
    EXPECT_NE(Table().GetSandTablePvpFieldById(10), nullptr);
    EXPECT_NE(Table().GetSandTablePvpFieldById(11), nullptr);
    EXPECT_EQ(Table().GetSandTablePvpFieldById(12), nullptr);

    // A list of resource buildings that counts 16 but carries one: the rest reads as empty.
    MSG_RESP_SANDTABLEBUILDINFO buildings{.count = 16};
    for (int i = 0; i < 16; ++i) buildings.buildings[i] = {.cellId = static_cast<int16_t>(2 + 4 * (i % 2)), .level = 1, .stored = 40};
    Receive(buildings, offsetof(MSG_RESP_SANDTABLEBUILDINFO, buildings) + sizeof(MSG_RESP_SANDTABLEBUILDINFO_TEMP));
    game.run(0.5);
    EXPECT_NE(Table().GetResBuildData(2), nullptr);
    EXPECT_EQ(Table().GetResBuildData(6), nullptr);

    // A short advanced-event message leaves the boss and the chest it did not carry at zero.
    MSG_RESP_SANDTABLEADVANCEDEVENT advanced{.eventCellId = -1, .chestPresent = 1, .bossSeconds = 900, .bossId = 3};
    Receive(advanced, offsetof(MSG_RESP_SANDTABLEADVANCEDEVENT, chest));
    EXPECT_EQ(Table().GetAdvancedEvent().bossId, 0u);
    EXPECT_EQ(Table().GetBossTime(), 0);

    // A name that fills its field is read to its width.
    MSG_RESP_SANDTABLEOWNERINFO owner{.ownerId = 77, .name = std::string(40, 'n')};
    Receive(owner);
    ASSERT_NE(Table().GetSandTableOwnerInfo(77), nullptr);
    EXPECT_EQ(Table().GetSandTableOwnerInfo(77)->name.view().size(), 32u);
}

TEST_F(SandTable, AnswersThatComeDuringAWalkWaitAndRunInOrderOnArrival) {
    enter();
    game.tapAt(OnScreen(kCorner));
    game.run(0.2);
    Table().MoveTo(Table().GetField(kCorner));
    ASSERT_TRUE(Table().IsMoving());
    MSG_RESP_SANDTABLEVENT events{.count = 0};
    Receive(events);
    MSG_RESP_UPDATECHESTINFO chest{};
    chest.chest.cellId = -1;
    Receive(chest);
    // The largest message that a link carries is held whole.
    MSG_RESP_SANDTABLEPVPFIELD held{.count = 21};
    for (int i = 0; i < 21; ++i) held.fields[i] = HeldField(30 + i);
    Receive(held);
    EXPECT_EQ(Table().HeldAnswers(), 3u);
    game.waitUntil([] { return !Table().IsMoving(); }, 30);
    EXPECT_EQ(Table().HeldAnswers(), 0u);
    EXPECT_NE(Table().GetSandTablePvpFieldById(50), nullptr) << "the last record of a full message";
    EXPECT_EQ(Table().GetEventList().count, 0) << "the events were applied";
}

// More action points than a byte holds still reach the whole board.
TEST_F(SandTable, AHundredsOfPointsRevealAsFarAsTheGridGoes) {
    enter();
    Table().SetSp(256);
    game.run(2);
    EXPECT_EQ(Reachable(), 9);
}
