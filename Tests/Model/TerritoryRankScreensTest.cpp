// The territory war's ranking and reward preview over the answers that reach them: pages read as far as they arrived
// whole and no further than their first unranked entry, names no wider than their field, guild records and member
// pages no further than their counts and the message, kept lists and the requests that paging sends, and reward rows
// put in rank order.
#include <algorithm>
#include <cstring>
#include <ranges>

#include "Model/ModelFixture.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/Territory.h"
#include "UI/Guild/FortifiedRankFrame.h"
#include "UI/Guild/FortifiedRewardPreviewFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using TerritoryRankScreens = ModelTest;
using Kind = TERRIROTY_RANK_TYPE;

constexpr int kWorldGuild = 42;

std::vector<MSG_REQUEST_FORTIFIEDRANKINFO> RankRequests(const std::vector<MessageBuffer>& sent) {
    std::vector<MSG_REQUEST_FORTIFIEDRANKINFO> asked;
    for (const MessageBuffer& message : sent)
        if (message.id() == MSG_REQUEST_FORTIFIEDRANKINFO::kId) asked.push_back(message.as<MSG_REQUEST_FORTIFIEDRANKINFO>());
    return asked;
}

MSG_RESP_TERRIROTY_RANKINFO Page(Kind kind, int page, int total, int ranked) {
    MSG_RESP_TERRIROTY_RANKINFO answer{.total = total, .page = static_cast<uint32_t>(page), .kind = kind};
    for (int at = 0; at < ranked && at < kTerritoryRankPage; ++at)
        answer.entries[at] = {.rank = (page - 1) * kTerritoryRankPage + at + 1,
                              .name = "Fighter " + std::to_string(at),
                              .score = static_cast<uint32_t>(100 - at),
                              .kills = static_cast<uint32_t>(at),
                              .guildId = kWorldGuild + at};
    answer.own = answer.entries[0];
    return answer;
}

D_ListBox* List(const char* path) {
    return FortifiedRankFrame::m_pThis->ui().Find<D_ListBox>(path);
}

}  // namespace

TEST_F(TerritoryRankScreens, APageShowsWhatArrivedWholeUpToItsFirstUnrankedEntry) {
    FortifiedRankFrame* screen = FortifiedRankFrame::Instance();
    const auto opened = RankRequests(game.requestsOf([&] { screen->Show(); }));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].kind, Kind::Person);
    EXPECT_EQ(opened[0].page, 1);
    auto* people = List("CanvsMain.CanvasScore");

    struct Case {
        int ranked;
        size_t length;
        int rows;
        bool own;
    };
    constexpr size_t kEntries = offsetof(MSG_RESP_TERRIROTY_RANKINFO, entries);
    constexpr size_t kEntry = sizeof(TERRIROTY_RANK_INFO);
    const Case cases[] = {
        {0, sizeof(MSG_RESP_TERRIROTY_RANKINFO), 0, true},
        {2, sizeof(MSG_RESP_TERRIROTY_RANKINFO), 2, true},   // the third entry ends the page
        {10, sizeof(MSG_RESP_TERRIROTY_RANKINFO), 10, true},
        {10, kEntries + 3 * kEntry + 20, 3, false},         // cut inside the fourth: three rows, no own entry
        {10, kEntries + 10 * kEntry + kEntry - 1, 10, false},
    };
    for (const Case& entry : cases) {
        Receive(Page(Kind::Person, 1, entry.ranked, entry.ranked), entry.length);
        EXPECT_EQ(people->Count(), entry.rows) << entry.ranked << " in " << entry.length;
        EXPECT_EQ(screen->ui().Find("CanvsMain.SelfInfoCanvs.CanvasScore.LabelIndex")->isVisible(),
                  entry.own && entry.ranked > 0)
            << entry.length;
    }
    EXPECT_EQ(screen->ui().GetText("CanvsMain.PageCanvsScore.PageLabel"), "1 / 1");
    Receive(Page(Kind::Person, 1, 0, 0));
    EXPECT_EQ(screen->ui().GetText("CanvsMain.PageCanvsScore.PageLabel"), "1 / 0") << "page 1 of no pages";

    // A name that fills its field is read to its width, not into the figures after it.
    MSG_RESP_TERRIROTY_RANKINFO wide = Page(Kind::Person, 1, 1, 1);
    std::memset(reinterpret_cast<char*>(&wide.entries[0]) + offsetof(TERRIROTY_RANK_INFO, name), 'W', 32);
    wide.entries[0].power = 0x41414141;
    Receive(wide);
    EXPECT_EQ(Controls(people->Data(0)).GetText("CanvasItem.LabelName"), std::string(32, 'W'));
}

TEST_F(TerritoryRankScreens, AKindsListIsKeptAndPagingAsksForTheSameOrTheNextPage) {
    FortifiedRankFrame* screen = FortifiedRankFrame::Instance();
    screen->Show();
    game.run(0.5);
    Receive(Page(Kind::Person, 1, 25, 10));
    const auto world = RankRequests(game.requestsOf([&] { game.tap(screen, "CanvasTab_3"); }));
    ASSERT_EQ(world.size(), 1u);
    EXPECT_EQ(world[0].kind, Kind::World);
    EXPECT_TRUE(RankRequests(game.requestsOf([&] { game.tap(screen, "CanvasTab_1"); })).empty()) << "kept";
    EXPECT_EQ(List("CanvsMain.CanvasScore")->Count(), 10);

    struct Step {
        const char* button;
        int page;  // shown
        int asked;
    };
    const Step steps[] = {{"PreCanvs", 1, 1}, {"NextCanvs", 1, 2}, {"LastCanvs", 2, 3}, {"NextCanvs", 3, 3},
                          {"FristCanvs", 3, 1}};
    for (const Step& step : steps) {
        Receive(Page(Kind::Person, step.page, 25, 10));
        const auto asked = RankRequests(
            game.requestsOf([&] { game.tap(screen, std::string("CanvsMain.PageCanvsScore.") + step.button); }));
        ASSERT_EQ(asked.size(), 1u) << step.button;
        EXPECT_EQ(asked[0].page, step.asked) << step.button << " from " << step.page;
    }

    // The page box: beyond the last page asks for the last, nothing typed or 0 asks nothing.
    game.tap(screen, "CanvasTab_3");
    Receive(Page(Kind::World, 1, 35, 10));
    const char* box = "CanvsMain.PageCanvsWorld.CanvasPage.CanvasPageWorld.EditPage";
    const char* search = "CanvsMain.PageCanvsWorld.CanvasPage.CanvasPageWorld.ImgPageSearch";
    for (const auto& [typed, page] : {std::pair{"99", 4}, std::pair{"2", 2}, std::pair{"0", 0}, std::pair{"", 0}}) {
        screen->ui().SetText(box, typed);
        const auto asked = RankRequests(game.requestsOf([&] { game.tap(screen, search); }));
        EXPECT_EQ(asked.size(), page > 0 ? 1u : 0u) << typed;
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].page, page) << typed;
        }
    }
}

TEST_F(TerritoryRankScreens, GuildRecordsAndMemberPagesAreReadNoFurtherThanTheirCounts) {
    FortifiedRankFrame* screen = FortifiedRankFrame::Instance();
    screen->Show();
    game.run(0.5);
    game.tap(screen, "CanvasTab_3");
    // Records that claim more than came: two whole ones.
    MSG_RESP_RANKCONSORTIA records{.listKind = MSG_REQUEST_RANKCONSORTIA::kTerritory, .count = 255};
    for (int at = 0; at < 3; ++at)
        records.entries[at] = {.name = FixedText<64>("Guild " + std::to_string(at)), .guildId = kWorldGuild + at,
                               .rank = at, .wealth = 100, .members = 12, .maxMembers = 20};
    Receive(records, offsetof(MSG_RESP_RANKCONSORTIA, entries) + 2 * sizeof(MSG_RESP_RANKCONSORTIA_TEMP) + 10);
    Receive(Page(Kind::World, 1, 3, 3));
    auto* world = List("CanvsMain.CanvasWorld");
    ASSERT_EQ(world->Count(), 3);

    // A guild without a record opens an empty view and asks nothing.
    EXPECT_TRUE(game.requestsOf([&] { game.tap(Controls(world->Data(2)).Find("CanvasItem")); }).empty());
    EXPECT_TRUE(screen->ui().Find("CanvsMember")->isVisible());
    game.tap(screen, "BackImg");
    const auto asked = game.requestsOf([&] { game.tap(Controls(world->Data(1)).Find("CanvasItem")); });
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].as<MSG_REQUEST_CONSORTIAMEMBER>().guildId, kWorldGuild + 1);
    EXPECT_EQ(screen->ui().GetText("CanvsMember.InfoCanvs.NameLabel"), "Guild 1");
    EXPECT_EQ(screen->ui().GetText("CanvsMember.InfoCanvs.RankCanvas.LabelNum"), "2");
    EXPECT_EQ(screen->ui().GetText("CanvsMember.InfoCanvs.MemberCanvas.LabelNum"), "12/20");

    // A member page that counts 255 with three whole members: three rows and the blank one.
    MSG_RESP_CONSORTIAMEMBER members{.total = 12, .page = 0, .guildId = kWorldGuild + 1, .count = 255};
    for (int at = 0; at < kGuildPageSize; ++at)
        members.entries[at] = {.name = FixedText<32>("Member " + std::to_string(at)), .userId = 5000 + at};
    Receive(MSG_RESP_CONSORTIAMEMBER(members), offsetof(MSG_RESP_CONSORTIAMEMBER, entries) + 3 * sizeof(ConsortiaMemberEntry));
    auto* rows = List("CanvsMember.MemberListBox");
    EXPECT_EQ(rows->Count(), 4);
    EXPECT_EQ(screen->ui().GetText("CanvsMember.PageCanvs.PageLabel"), "1/2");
    Receive(members);
    EXPECT_EQ(rows->Count(), kGuildPageSize + 1) << "ten at most";
    // Another guild's page is not shown.
    members.guildId = kWorldGuild + 2;
    members.count = 1;
    Receive(members);
    EXPECT_EQ(rows->Count(), kGuildPageSize + 1);
    // The next page is asked for past the end too.
    const auto next = game.requestsOf([&] { game.tap(screen, "CanvsMember.PageCanvs.NextCanvs"); });
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].as<MSG_REQUEST_CONSORTIAMEMBER>().page, 1);
}

TEST_F(TerritoryRankScreens, RewardRowsArePutInRankOrderWhileTheirRangesJoinUp) {
    struct Case {
        std::vector<std::pair<int, int>> received, shown;
    };
    const Case cases[] = {
        {{{4, 5}, {1, 1}, {2, 3}}, {{1, 1}, {2, 3}, {4, 5}}},
        {{{1, 1}, {3, 4}, {2, 2}}, {{1, 1}, {2, 2}, {3, 4}}},
        {{{2, 2}, {3, 4}}, {{2, 2}, {3, 4}}},         // nothing from rank 1: as received
        {{{1, 1}, {3, 4}, {5, 6}}, {{1, 1}, {3, 4}, {5, 6}}},  // a gap stops the order
    };
    for (const Case& entry : cases) {
        TerritoryRewardRow rows[15]{};
        for (size_t at = 0; at < entry.received.size(); ++at)
            rows[at] = {.minRank = entry.received[at].first, .maxRank = entry.received[at].second};
        FortifiedRewardPreviewFrame::OrderRows(rows);
        for (size_t at = 0; at < entry.shown.size(); ++at) {
            EXPECT_EQ(rows[at].minRank, entry.shown[at].first) << at;
            EXPECT_EQ(rows[at].maxRank, entry.shown[at].second) << at;
        }
        EXPECT_EQ(rows[entry.shown.size()].minRank, 0);
    }
}
