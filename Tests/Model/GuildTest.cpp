// The guild record as the guild's answers and broadcasts change it.
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Guild.h"
#include "Support/Driver.h"

namespace {

using Guild = ModelTest;

constexpr int32_t kGuild = 31;

// The guild the tests start from. Its leader is user 5, and its funds of 900 differ from the 950
// of the broadcasts, so a change of funds can be seen.
MSG_RESP_CONSORTIAMYSELF Member() {
    return {.guildId = kGuild, .leaderId = 5, .name = "Ember", .leaderName = "Old", .funds = 900, .members = 8,
            .maxMembers = 20, .level = 1};
}

// Two levels of one research.
std::pair<const T_BuffInfo*, const T_BuffInfo*> TwoLevels() {
    // Takes the first two table rows that share a GroupID but differ in ID. The names lower and
    // higher follow the order of the table; no level is compared.
    const auto& buffs = StaticDB::Instance()->GetBuffs();
    for (const T_BuffInfo& lower : buffs)
        for (const T_BuffInfo& higher : buffs)
            if (lower.GroupID == higher.GroupID && lower.ID != higher.ID) return {&lower, &higher};
    // Both pointers are null when no group has two rows, so callers assert them before use.
    return {};
}

}  // namespace

TEST_F(Guild, BroadcastsChangeTheRecordByKind) {
    Receive(Member());
    const int64_t me = player.GetUserId();
    // The subject is another user, so only the count goes up, from 8 to 9; the player's own
    // membership is not touched.
    Receive(MSG_RESP_CONSORTIACHATBRO{.subjectId = me + 1, .funds = 950, .kind = CHATBRO_JOINED});
    EXPECT_EQ(player.GetConsortia().members, 9);
    EXPECT_EQ(player.GetConsortia().funds, 950) << "every broadcast brings the funds";
    Receive(MSG_RESP_CONSORTIACHATBRO{.subjectId = me + 1, .funds = 950, .kind = CHATBRO_LEFT});
    EXPECT_EQ(player.GetConsortia().members, 8);
    EXPECT_TRUE(player.HasConsortia()) << "another member left";

    Receive(MSG_RESP_CONSORTIACHATBRO{.newLeaderId = me, .leaderName = "Me", .funds = 950, .kind = CHATBRO_LEADER});
    EXPECT_EQ(player.GetConsortia().leaderId, me);
    EXPECT_EQ(player.GetConsortia().leaderName.view(), "Me");

    // The member limit expected after the rise to level 2 comes from the row asked for with 3, so
    // that row must exist before the broadcast is sent.
    const T_ConsortiaLevelInfo* third = StaticDB::Instance()->GetConsortiaLvlInfo(3);
    ASSERT_NE(third, nullptr);
    Receive(MSG_RESP_CONSORTIACHATBRO{.funds = 950, .kind = CHATBRO_LEVEL_UP, .level = 2});
    EXPECT_EQ(player.GetConsortia().level, 2);
    EXPECT_EQ(player.GetConsortia().maxMembers, third->LeaguerNum);

    // An edit brings the proclamation, the join condition and the banner at once. The text of 256
    // characters leaves no room for a terminator, so 255 of them remain.
    Receive(MSG_RESP_CONSORTIACHATBRO{.proclamation = std::string(256, 'p'), .funds = 950, .joinCondition = 4000,
                                      .kind = CHATBRO_EDITED, .bannerId = 3});
    EXPECT_EQ(player.GetConsortia().joinCondition, 4000);
    EXPECT_EQ(player.GetConsortia().bannerId, 3);
    EXPECT_EQ(player.GetConsortia().proclamation.view(), std::string(255, 'p')) << "a full field is cut and kept terminated";

    // The name is cut in the same way: of 40 characters the first 31 stay, and the last place of
    // the field goes to the terminator.
    Receive(MSG_RESP_CONSORTIACHATBRO{.name = std::string(40, 'n'), .funds = 950, .kind = CHATBRO_RENAMED});
    EXPECT_EQ(player.GetConsortia().name.view(), std::string(31, 'n'));

    // The same kind as the departure above, but now the subject is the player: instead of one
    // member fewer, the whole record is cleared, level included.
    Receive(MSG_RESP_CONSORTIACHATBRO{.subjectId = me, .funds = 950, .kind = CHATBRO_LEFT});
    EXPECT_FALSE(player.HasConsortia());
    EXPECT_EQ(player.GetConsortia().level, 0);
}

TEST_F(Guild, AResearchReplacesTheOlderLevelAndTakesItsCharges) {
    const auto [lower, higher] = TwoLevels();
    ASSERT_TRUE(lower && higher);
    MSG_RESP_CONSORTIAMYSELF guild = Member();
    guild.buffCount = 1;
    guild.buffIds[0] = lower->ID;
    Receive(guild);
    // The charges are set on the old level first, so that the test can see them move to the new
    // one.
    player.SetConsortiaBufNum(lower->ID, 2);

    // The list held one research of the same group, so the new id takes its place and the count
    // stays at 1. Were it appended, both levels would be listed as active.
    Receive(MSG_RESP_CONSORTIACHATBRO{.funds = 900, .kind = CHATBRO_BUFF, .buffId = higher->ID});
    EXPECT_EQ(player.GetConsortia().buffCount, 1);
    EXPECT_EQ(player.GetConsortia().buffIds[0], higher->ID);
    const auto& held = player.GetGuildBuffs().held;
    ASSERT_TRUE(held.contains(higher->ID));
    // The 2 charges set for the old level have moved to the new id, and the old id is no longer
    // held.
    EXPECT_EQ(held.at(higher->ID).count, 2);
    EXPECT_FALSE(held.contains(lower->ID));
}

TEST_F(Guild, AFullListOfResearchesTakesNoMore) {
    const auto [lower, higher] = TwoLevels();
    ASSERT_TRUE(lower);
    MSG_RESP_CONSORTIAMYSELF guild = Member();
    guild.buffCount = 200;  // more than the list holds
    Receive(guild);
    // No entry of the record has this group, so the research could only be added. With the count
    // already past the end of the list, adding at that index would write outside it; the count
    // staying at 200 shows that nothing was added.
    Receive(MSG_RESP_CONSORTIACHATBRO{.funds = 900, .kind = CHATBRO_BUFF, .buffId = lower->ID});
    EXPECT_EQ(player.GetConsortia().buffCount, 200);
}

TEST_F(Guild, AnswersTellTheirOutcomeAndKeepTheirState) {
    // Begins without a guild, so that the refused creation below can be seen to leave it that way.
    Receive(MSG_RESP_CONSORTIAMYSELF{.guildId = kNoGuild});
    Receive(MSG_RESP_CREATECONSORTIA{.result = 3});
    EXPECT_EQ(Driver::toast(), GetTextInfo(36032));
    EXPECT_FALSE(player.HasConsortia());

    // The answer brings the id, the name and the settings; the rest of a new guild's record is
    // filled in on the player's side: the player leads it, it has one member and its funds are 0.
    Receive(MSG_RESP_CREATECONSORTIA{.result = 0, .guildId = 77, .name = "Fresh", .joinCondition = 100, .bannerId = 2});
    EXPECT_EQ(Driver::toast(), GetTextInfo(36029));
    EXPECT_EQ(player.GetConsortiaId(), 77);
    EXPECT_EQ(player.GetConsortia().leaderId, player.GetUserId());
    EXPECT_EQ(player.GetConsortia().members, 1);
    EXPECT_EQ(player.GetConsortia().funds, 0);
    EXPECT_EQ(player.GetConsortia().name.view(), "Fresh");

    // A rename is matched by guild id: 78 is not the player's guild 77, so the name stays although
    // the result is 0.
    Receive(MSG_RESP_CONSORTIARENAME{.result = 0, .guildId = 78, .name = "Other"});
    EXPECT_EQ(player.GetConsortia().name.view(), "Fresh") << "another guild's new name";
    Receive(MSG_RESP_CONSORTIARENAME{.result = 0, .renamerId = player.GetUserId(), .guildId = 77, .name = "Renamed"});
    EXPECT_EQ(player.GetConsortia().name.view(), "Renamed");
    EXPECT_EQ(Driver::toast(), GetTextInfo(34442));

    Receive(MSG_RESP_CONSORTIAAUTHUSER{.count = 4});
    EXPECT_EQ(player.GetConsortiaAuthNum(), 4);
    // A refused answer shows its message and leaves the 4 open requests; the accepted one below
    // sets the count to 0.
    Receive(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = 1});
    EXPECT_EQ(player.GetConsortiaAuthNum(), 4);
    EXPECT_EQ(Driver::toast(), GetTextInfo(36037));
    Receive(MSG_RESP_DEALCONSORTIAAUTHUSER{.result = 0});
    EXPECT_EQ(player.GetConsortiaAuthNum(), 0);
}
