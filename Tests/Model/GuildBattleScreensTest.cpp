// The guild battle's screens over the answers that reach them: the group's places and bonuses, an opposing guild's
// member list in parts and out of bounds, and the ranking, which asks once for what it shows and nothing for what the
// last season left.
#include <algorithm>
#include <ranges>

#include "Model/ModelFixture.h"
#include "Model/Player/GuildBattle.h"
#include "Net/Messages/Guild.h"
#include "Net/Messages/GuildBattle.h"
#include "UI/Guild/ConsortiaBattleFrame.h"
#include "UI/Guild/ConsortiaBattleMemberFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

using GuildBattleScreens = ModelTest;

constexpr uint32_t kOwnGuild = 31;
constexpr uint32_t kOpponent = 7;

// Counts the requests with this id, so that a test can tell one request from a repeated one.
int Sent(const std::vector<MessageBuffer>& requests, uint16_t id) {
    return static_cast<int>(
        std::ranges::count_if(requests, [&](const MessageBuffer& sent) { return sent.id() == id; }));
}

// The name follows from the id, so id 9 is "Guild 9", the text by which a later test finds that
// guild's row.
ConsortiaBattleOpponentConsortia Guild(uint32_t id, uint32_t score, uint32_t power) {
    return {.guildId = id, .score = score, .power = power, .name = FixedText<32>("Guild " + std::to_string(id))};
}

// The opponents take consecutive ids from kOpponent with scores 0, 10, 20 and so on, all at power
// 1000. Slot 0 is therefore guild 7 and slot 2 is guild 9.
MSG_RESP_CONSORTIA_BATTLE_INFO Record(int64_t me) {
    MSG_RESP_CONSORTIA_BATTLE_INFO info{.userId = me, .guildScore = 40, .score = 40, .reward = 40, .wins = 1};
    for (uint32_t slot = 0; slot < kCBOpponentGuilds; ++slot)
        info.opponents[slot] = Guild(kOpponent + slot, 10 * slot, 1000);
    return info;
}

template <WireMessage Answer>
void Arrive(const Answer& answer) {
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(answer))));
}

// Puts the player into a running season with three answers: the own guild, a started season with
// 3000 seconds left, and the player's record. The last two carry the player's own user id.
void AtWar(const Player& player) {
    Arrive(MSG_RESP_CONSORTIAMYSELF{.guildId = static_cast<int32_t>(kOwnGuild)});
    Arrive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = player.GetUserId(), .secondsLeft = 3000, .started = 1});
    Arrive(Record(player.GetUserId()));
}

// The count goes into the message as given, while the filling stops at the members that a part has
// room for. Powers depend on the place in the whole list, not in the part: member 0 has 100,
// member 1 has 137 and member 14 has 118, since 14 * 37 % 500 is 18. The members so arrive
// unsorted, with powers from 100 to 599.
MSG_RESP_CONSORTIA_BATTLE_MEMBER Part(int first, int count, bool last) {
    MSG_RESP_CONSORTIA_BATTLE_MEMBER part{.count = static_cast<uint8_t>(count), .last = static_cast<uint8_t>(last)};
    for (int i = 0; i < count && i < static_cast<int>(kCBMembersInPart); ++i)
        part.members[i] = {.userId = 9000 + first + i, .power = static_cast<uint32_t>(100 + (first + i) * 37 % 500)};
    return part;
}

// Looked up again at each call, so a test never holds on to a list box from before the frame was
// closed and shown again.
D_ListBox* Pages() {
    return ConsortiaBattleMemberFrame::m_pThis->ui().Find<D_ListBox>("ListBoxMember");
}

// The cells of a page are numbered from 1, and those without a member are hidden, so the visible
// ones give the number of members on the page.
int ShownCells(int page) {
    int shown = 0;
    for (int number = 1; number <= ConsortiaBattleMemberFrame::kPerPage; ++number)
        shown += Controls(Pages()->Data(page)).Find("CanvasItem" + std::to_string(number))->isVisible() ? 1 : 0;
    return shown;
}

}  // namespace

TEST_F(GuildBattleScreens, GuildsOfEqualScoreShareThePlaceOfTheFirstAndItsBonus) {
    struct Case {
        uint32_t id, score, power;
        int place, bonus;
    };
    // Listed in the order expected after ranking. Scores 100, 100, 50, 50, 0 give places 0, 0, 2,
    // 2, 4: a tie shares the place of its first guild, and the next score skips the places that
    // the tie used up. Power orders the guilds within a tie but does not part their places.
    const Case cases[] = {
        {1, 100, 500, 0, 50}, {2, 100, 400, 0, 50}, {3, 50, 900, 2, 20}, {4, 50, 100, 2, 20}, {5, 0, 0, 4, 0}};
    std::vector<ConsortiaBattleOpponentConsortia> group;
    // The group is filled back to front, from guild 5 to guild 1, so the expected order can only
    // come from sorting.
    for (const Case& entry : std::views::reverse(cases)) group.push_back(Guild(entry.id, entry.score, entry.power));
    // RankPositions does two things: it sorts `group` in place, which the loop checks by index,
    // and returns the place of each guild by its id.
    const std::map<uint32_t, int> places = ConsortiaBattleFrame::RankPositions(group);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(group[i].guildId, cases[i].id) << "most points, then most power";
        EXPECT_EQ(places.at(cases[i].id), cases[i].place) << cases[i].id;
        EXPECT_EQ(ConsortiaBattleFrame::BonusOfPlace(places.at(cases[i].id)), cases[i].bonus) << cases[i].id;
    }
}

TEST_F(GuildBattleScreens, AMemberListInPartsShowsWhenWholeStrongestFirstEightToAPage) {
    AtWar(player);
    ConsortiaBattleMemberFrame::Instance()->Show(kOpponent);
    ASSERT_TRUE(IsShown(ConsortiaBattleMemberFrame::m_pThis));
    Receive(Part(0, 20, false));
    Receive(Part(20, 20, false));
    EXPECT_EQ(Pages()->Count(), 0) << "nothing until the last part";
    Receive(Part(40, 5, true));
    // 45 members at eight to a page make five full pages and a sixth with the remaining five.
    ASSERT_EQ(Pages()->Count(), 6);
    EXPECT_EQ(ShownCells(0), 8);
    EXPECT_EQ(ShownCells(5), 5);
    std::vector<int> powers;
    // Pages and cells are walked in reading order, so the sort check below also covers the step
    // from the last cell of one page to the first of the next.
    for (int page = 0; page < 6; ++page)
        for (int number = 1; number <= 8; ++number)
            if (const Controls cell = Controls(Pages()->Data(page)).In("CanvasItem" + std::to_string(number));
                cell.Root()->isVisible()) {
                std::string power = cell.GetText("LabelPower");  // grouped in thousands
                // std::stoi stops at the first character that is no digit, so the separators must
                // go first: "1,234" would be read as 1.
                std::erase(power, ' ');
                std::erase(power, ',');
                powers.push_back(std::stoi(power));
            }
    EXPECT_EQ(powers.size(), 45u);
    EXPECT_TRUE(std::ranges::is_sorted(powers, std::greater{}));
    const Controls view = ConsortiaBattleMemberFrame::m_pThis->ui();
    EXPECT_TRUE(view.Find("DotsCanvas")->isVisible());
    // The dots in use sit in the middle of the ten: six pages leave four dots over, two on each
    // side, which lights dots 2 to 7.
    for (int dot = 0; dot < 10; ++dot)
        EXPECT_EQ(view.Find("DotsCanvas.dark" + std::to_string(dot))->isVisible(), dot >= 2 && dot <= 7) << dot;
    EXPECT_FALSE(view.Find("BtnLastTeam")->isVisible());
    EXPECT_TRUE(view.Find("BtnNextTeam")->isVisible());
}

TEST_F(GuildBattleScreens, AMemberListReadsOnlyTheMembersThatArrivedWholeAndAtMostTenPages) {
    AtWar(player);
    ConsortiaBattleMemberFrame::Instance()->Show(kOpponent);
    // A count far beyond the part, in a message that holds three members and a piece of a fourth.
    MSG_RESP_CONSORTIA_BATTLE_MEMBER part = Part(0, 20, true);
    part.count = 200;
    // The second argument cuts the message off after three whole members and 20 bytes of the next.
    // The cells must follow the bytes that arrived, neither the count of 200 nor the 20 members
    // filled in above.
    Receive(part, offsetof(MSG_RESP_CONSORTIA_BATTLE_MEMBER, members) + 3 * sizeof(ConsortiaBattleMember) + 20);
    ASSERT_EQ(Pages()->Count(), 1);
    EXPECT_EQ(ShownCells(0), 3);
    EXPECT_FALSE(ConsortiaBattleMemberFrame::m_pThis->ui().Find("DotsCanvas")->isVisible()) << "one page, no dots";

    ConsortiaBattleMemberFrame::m_pThis->Close();
    ConsortiaBattleMemberFrame::Instance()->Show(kOpponent);
    // Parts start at 0, 20, 40, 60 and 80. The final one has min(20, 10) = 10 members and is
    // marked last because 80 + 20 reaches 90.
    for (int first = 0; first < 90; first += 20) Receive(Part(first, std::min(20, 90 - first), first + 20 >= 90));
    // 90 members would need twelve pages. The list stops at ten, so the tenth is a full page of
    // eight and the ten weakest members are left out.
    ASSERT_EQ(Pages()->Count(), ConsortiaBattleMemberFrame::kMostPages) << "the ten strongest pages of 90";
    EXPECT_EQ(ShownCells(9), 8);
}

TEST_F(GuildBattleScreens, TheRankingAsksOnceForWhatItShowsEvenWhenARecordComesUnasked) {
    AtWar(player);
    ConsortiaBattleFrame* screen = ConsortiaBattleFrame::Instance();
    screen->Show();
    game.run(0.5);
    AtWar(player);  // again, over what the server said of an account outside any guild
    auto asked = game.requestsOf([&] { game.tap(screen, "CanvasTab_3"); });
    EXPECT_EQ(Sent(asked, MSG_REQUEST_CONSORTIABATTLEINFO::kId), 1);
    EXPECT_EQ(Sent(asked, MSG_REQUEST_CONSORTIABATTLERANK::kId), 1);
    // The record comes before the page: neither asks again.
    MSG_RESP_CONSORTIA_BATTLE_RANK page{.guildId = kOwnGuild, .page = 0, .memberCount = 12};
    page.members[0] = {.userId = player.GetUserId(), .name = FixedText<32>("Me"), .score = 40};
    asked = game.requestsOf([&] {
        Receive(Record(player.GetUserId()));
        Receive(page);
    });
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(screen->ui().Find<D_ListBox>("CanvasRank.MemberListBox")->Count(), 10);
    EXPECT_EQ(screen->ui().GetText("CanvasRank.PageCanvs.PageLabel"), "1/2");
    // A record that nobody asked for asks once for the view again, and its answers ask nothing more.
    asked = game.requestsOf([&] {
        Receive(Record(player.GetUserId()));
        Receive(Record(player.GetUserId()));
    });
    EXPECT_EQ(Sent(asked, MSG_REQUEST_CONSORTIABATTLEINFO::kId), 1);
    EXPECT_EQ(Sent(asked, MSG_REQUEST_CONSORTIABATTLERANK::kId), 1);
    // The page is the answer still open, and its arrival must not start another round of requests.
    EXPECT_TRUE(game.requestsOf([&] { Receive(page); }).empty());
}

TEST_F(GuildBattleScreens, BetweenSeasonsTheLastSeasonsPageIsDrawnWithoutAsking) {
    const int64_t me = player.GetUserId();
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = static_cast<int32_t>(kOwnGuild)});
    game.requestsOf([&] { Receive(MSG_RESP_CONSORTIA_BATTLE_TIME{.userId = me, .secondsLeft = 600, .started = 0}); });
    MSG_RESP_CONSORTIA_BATTLE_INFO_INACTIVE last{.userId = me, .guildScore = 90, .state = 0};
    for (uint32_t slot = 0; slot < kCBOpponentGuilds; ++slot)
        last.opponents[slot] = Guild(kOpponent + slot, 10 * slot, 1000);
    Receive(last);
    MSG_RESP_CONSORTIA_BATTLE_RANK_INACTIVE page{.guildId = kOwnGuild, .code = 0, .page = 0, .memberCount = 3};
    // The player stands at index 1, not 0, so that the row check below shows that rows follow the
    // members' order in the message.
    page.members[1] = {.userId = me, .name = FixedText<32>("Me"), .score = 90};
    // The page arrives before the screen is ever shown, so what the screen draws must come from
    // the player's data.
    Receive(page);
    ConsortiaBattleFrame* screen = ConsortiaBattleFrame::Instance();
    screen->Show();
    game.run(0.5);
    // The half second is inside the measured stretch, so a request sent a little after the tap
    // would be counted too.
    const auto asked = game.requestsOf([&] {
        game.tap(screen, "CanvasTab_3");
        game.run(0.5);
    });
    EXPECT_TRUE(asked.empty()) << "the page was kept when the season ended";
    ASSERT_EQ(screen->ui().Find<D_ListBox>("CanvasRank.MemberListBox")->Count(), 3);
    EXPECT_EQ(Controls(screen->ui().Find<D_ListBox>("CanvasRank.MemberListBox")->Data(1))
                  .GetText("ItemCanvs.ScoreCanvas.LabelNum"),
              "90");
    EXPECT_EQ(screen->ui().GetText("CanvasRank.InfoCanvs.ScoreCanvas.LabelNum"), "90") << "the own guild, chosen";
    // Another guild's page is not kept: it is asked for once.
    const auto other = game.requestsOf([&] {
        D_ListBox* guilds = screen->ui().Find<D_ListBox>("CanvasRank.ConsortiaListBox");
        // The guild is found by its name, so the test does not depend on the order of the rows.
        for (int row = 0; row < guilds->Count(); ++row)
            if (Controls(guilds->Data(row)).GetText("CanvasItem.LabelName") == "Guild 9")
                game.tap(Controls(guilds->Data(row)).Find("CanvasItem"));
        // No answer is given between choosing the guild and turning the page, so this tap falls
        // while the first request is open and must not add a second.
        game.tap(screen, "CanvasRank.PageCanvs.NextCanvs");
    });
    EXPECT_EQ(Sent(other, MSG_REQUEST_CONSORTIABATTLERANKINACTIVE::kId), 1) << "one at a time";
}
