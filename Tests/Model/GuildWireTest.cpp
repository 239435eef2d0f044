// The guild's messages as the wire brings them: the own record with a full name field, a member joining and
// leaving, and a request to join that is granted; and the guild magics of a guild-boss battle.
#include "App/CmdMgr.h"
#include "Data/Records/Guild.h"
#include "Data/StaticDB.h"
#include "Model/ModelFixture.h"
#include "Model/Player/Flame.h"
#include "Model/Player/GuildBuffs.h"
#include "Net/Messages/Battle.h"
#include "Net/Messages/Guild.h"

namespace {

using GuildWire = ModelTest;

// Guild 31 led by user 5: a name that fills its 32 bytes, 900 in funds, 8 of 20 members, level 1.
const std::string kOwnRecord = "f801 9f08 1f000000 @16 0500000000000000 @32 " + std::string(64, 'e') +
                               " @356 84030000 @364 0800 1400 @369 01 @504";

}  // namespace

TEST_F(GuildWire, TheOwnRecordReloadsTheTorchCoolDownOnlyForAGuild) {
    Feed("f801 9f08 ffffffff @432 2c010000 @504");
    EXPECT_EQ(player.GetFlameState().torchCooldown, 0) << "no guild";
    Feed(kOwnRecord.substr(0, kOwnRecord.size() - 4) + "@432 2c010000 @504");
    ASSERT_TRUE(player.HasConsortia());
    EXPECT_EQ(player.GetFlameState().torchCooldown, 300);
}

TEST_F(GuildWire, GuildMagicsHaveOneChargeABattleAndReportEachUse) {
    EXPECT_EQ(player.GetBossMagic(1), nullptr);
    const std::vector<uint8_t>& ids = StaticDB::Instance()->GetConsortiaSettings().MagicIds;
    ASSERT_FALSE(ids.empty());
    const uint8_t magic = ids.front();
    EXPECT_EQ(player.GetBossMagicLevel(magic), 1) << "held by nobody";

    player.ResetConsortiaMagicNum();
    ASSERT_EQ(player.GetConsortiaMagics().size(), ids.size());
    ASSERT_NE(player.GetBossMagic(magic), nullptr);
    EXPECT_EQ(player.GetBossMagic(magic)->count, 1);
    EXPECT_EQ(player.GetBossMagic(magic)->level, 1);

    const auto used = game.requestsOf([&] {
        player.UsingConsortiaMagic(magic);
        player.UsingConsortiaMagic(magic);
    });
    EXPECT_EQ(player.GetBossMagic(magic)->count, 0) << "not below 0";
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0].as<MSG_REQUEST_BATTLELOSING>().kind, 4);
    EXPECT_EQ(used[0].as<MSG_REQUEST_BATTLELOSING>().unitId, magic);

    player.ResetConsortiaMagicNum();
    EXPECT_EQ(player.GetBossMagic(magic)->count, 1) << "the next battle";
}

TEST_F(GuildWire, TheOwnRecordKeepsAFullNameCutAndTerminated) {
    Feed(kOwnRecord);
    ASSERT_TRUE(player.HasConsortia());
    EXPECT_EQ(player.GetConsortiaId(), 31);
    EXPECT_EQ(player.GetConsortia().leaderId, 5);
    EXPECT_EQ(player.GetConsortia().name.view(), std::string(31, '\xee'));
    EXPECT_EQ(player.GetConsortia().funds, 900);
    EXPECT_EQ(player.GetConsortia().members, 8);
    EXPECT_EQ(player.GetConsortia().maxMembers, 20);
}

TEST_F(GuildWire, AMemberJoiningAndLeavingIsCountedAndTheFundsFollow) {
    Feed(kOwnRecord);
    const std::string other = Le(player.GetUserId() + 1, 8);
    Feed("6c01 d108 1f000000 " + other + "@348 b6030000 @356 00 @364");
    EXPECT_EQ(player.GetConsortia().members, 9);
    EXPECT_EQ(player.GetConsortia().funds, 950);
    Feed("6c01 d108 1f000000 " + other + "@348 b6030000 @356 01 @364");
    EXPECT_EQ(player.GetConsortia().members, 8);
    Feed("6c01 d108 1f000000 " + Le(player.GetUserId(), 8) + "@348 b6030000 @356 01 @364");
    EXPECT_FALSE(player.HasConsortia()) << "the player left";
}

TEST_F(GuildWire, AGrantedRequestToJoinIsPosted) {
    int joined = 0;
    NC::AddListener(NC::Cmd::GuildJoined, [&] { ++joined; });
    Feed("1400 b508 03000000 @16 58020000");
    EXPECT_EQ(joined, 0);
    Feed("1400 b508 00000000 @20");
    EXPECT_EQ(joined, 1);
    NC::CmdMgr::GetInstance()->RemoveListeners(NC::Cmd::GuildJoined);
}
