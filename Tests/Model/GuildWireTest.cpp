// The guild's messages as the wire brings them: the own record with a full name field, a member joining and
// leaving, the member's own guild wealth beside the funds, and a request to join that is granted; and the guild magics
// of a guild-boss battle.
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
    // The guild id is all ones, which is -1 and means no guild. The cool-down at offset 432 is
    // 0x12c, or 300, and must be passed over.
    Feed("f801 9f08 ffffffff @432 2c010000 @504");
    EXPECT_EQ(player.GetFlameState().torchCooldown, 0) << "no guild";
    // Takes the closing "@504" off the record, so that the cool-down can be written at 432 before
    // the message is filled up to its 504 bytes again.
    Feed(kOwnRecord.substr(0, kOwnRecord.size() - 4) + "@432 2c010000 @504");
    ASSERT_TRUE(player.HasConsortia());
    EXPECT_EQ(player.GetFlameState().torchCooldown, 300);
}

TEST_F(GuildWire, GuildMagicsHaveOneChargeABattleAndReportEachUse) {
    // Until the charges are first reset there is no entry to find, yet the level still answers 1.
    EXPECT_EQ(player.GetBossMagic(1), nullptr);
    const std::vector<uint8_t>& ids = StaticDB::Instance()->GetConsortiaSettings().MagicIds;
    ASSERT_FALSE(ids.empty());
    const uint8_t magic = ids.front();
    EXPECT_EQ(player.GetBossMagicLevel(magic), 1) << "held by nobody";

    // The reset makes one entry for each magic id of the settings, each ready for a battle.
    player.ResetConsortiaMagicNum();
    ASSERT_EQ(player.GetConsortiaMagics().size(), ids.size());
    ASSERT_NE(player.GetBossMagic(magic), nullptr);
    EXPECT_EQ(player.GetBossMagic(magic)->count, 1);
    EXPECT_EQ(player.GetBossMagic(magic)->level, 1);

    // The second use finds no charge left. The count stops at 0, but the use is still reported,
    // hence two requests.
    const auto used = game.requestsOf([&] {
        player.UsingConsortiaMagic(magic);
        player.UsingConsortiaMagic(magic);
    });
    EXPECT_EQ(player.GetBossMagic(magic)->count, 0) << "not below 0";
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(used[0].as<MSG_REQUEST_BATTLELOSING>().kind, 4);
    EXPECT_EQ(used[0].as<MSG_REQUEST_BATTLELOSING>().unitId, magic);

    // A reset gives the spent charge back, so it belongs at the start of a battle and not between
    // two uses.
    player.ResetConsortiaMagicNum();
    EXPECT_EQ(player.GetBossMagic(magic)->count, 1) << "the next battle";
}

TEST_F(GuildWire, TheOwnRecordKeepsAFullNameCutAndTerminated) {
    Feed(kOwnRecord);
    ASSERT_TRUE(player.HasConsortia());
    EXPECT_EQ(player.GetConsortiaId(), 31);
    EXPECT_EQ(player.GetConsortia().leaderId, 5);
    // The wire sends 32 bytes of 0xee with no zero among them. The last one gives way to the
    // terminator, which leaves 31.
    EXPECT_EQ(player.GetConsortia().name.view(), std::string(31, '\xee'));
    EXPECT_EQ(player.GetConsortia().funds, 900);
    EXPECT_EQ(player.GetConsortia().members, 8);
    EXPECT_EQ(player.GetConsortia().maxMembers, 20);
}

TEST_F(GuildWire, AMemberJoiningAndLeavingIsCountedAndTheFundsFollow) {
    Feed(kOwnRecord);
    // The user id as the wire has it, eight bytes with the lowest first.
    const std::string other = Le(player.GetUserId() + 1, 8);
    // The funds at 348 are 0x3b6, or 950, and the byte at 356 is the kind: 00 for joining here, 01
    // for leaving below.
    Feed("6c01 d108 1f000000 " + other + "@348 b6030000 @356 00 @364");
    EXPECT_EQ(player.GetConsortia().members, 9);
    EXPECT_EQ(player.GetConsortia().funds, 950);
    Feed("6c01 d108 1f000000 " + other + "@348 b6030000 @356 01 @364");
    EXPECT_EQ(player.GetConsortia().members, 8);
    // The same bytes with the player's own id end the membership instead of lowering the count.
    Feed("6c01 d108 1f000000 " + Le(player.GetUserId(), 8) + "@348 b6030000 @356 01 @364");
    EXPECT_FALSE(player.HasConsortia()) << "the player left";
}

TEST_F(GuildWire, TheMembersOwnGuildWealthAndTheGuildsFundsAreTwoFigures) {
    Feed(kOwnRecord);
    Feed("0c00 ee03 06 @8 2c010000 @12");  // the balance of kind 6: 300
    EXPECT_EQ(player.GetGuildMoney(), 300);
    EXPECT_EQ(player.GetConsortia().funds, 900) << "the guild's funds stay as the record has them";
    // Raises the guild's funds to 950 while the player's 300 must stay, so the two figures can't
    // share a field.
    Feed("6c01 d108 1f000000 " + Le(player.GetUserId() + 1, 8) + "@348 b6030000 @356 00 @364");
    EXPECT_EQ(player.GetConsortia().funds, 950);
    EXPECT_EQ(player.GetGuildMoney(), 300) << "a broadcast brings only the funds";
}

TEST_F(GuildWire, AGrantedRequestToJoinIsPosted) {
    int joined = 0;
    // The listener refers to the local counter, so it has to be removed before the test returns; a
    // later post would otherwise write to a dead variable.
    NC::AddListener(NC::Cmd::GuildJoined, [&] { ++joined; });
    // The first field is 3, a refusal, so nothing is posted. The next answer has 0 there and posts
    // once.
    Feed("1400 b508 03000000 @16 58020000");
    EXPECT_EQ(joined, 0);
    Feed("1400 b508 00000000 @20");
    EXPECT_EQ(joined, 1);
    NC::CmdMgr::GetInstance()->RemoveListeners(NC::Cmd::GuildJoined);
}

// Refreshes used at 8; the first rare goods at 332: 2 of item 51 in gems (currency 1), 40 each, 150 guild points asked.
TEST_F(GuildWire, TheMarketListReadsEachGoodsWhereTheWireHasIt) {
    // The bytes at 332 are count, sold and currency. The 32-bit figures start at 340, lowest byte
    // first: 0x96 is 150 points, 0x28 a price of 40, 0x33 item 51. A field of the wrong width
    // would shift the values behind it.
    Feed("a803 fd08 00 @8 02000000 @24 0000000000000000 @332 02 00 01 @340 96000000 28000000 33000000 @936");
    const MSG_RESP_CONSORTIA_SHOP_INFO& market = player.GetConsortiaShopInfo();
    EXPECT_EQ(market.refreshesUsed, 2);
    const WoodInfo& goods = market.goods[1][0];
    EXPECT_EQ(goods.count, 2);
    EXPECT_EQ(goods.sold, 0);
    EXPECT_EQ(goods.currency, 1);
    EXPECT_EQ(goods.pointsNeeded, 150);
    EXPECT_EQ(goods.price, 40);
    EXPECT_EQ(goods.itemId, 51);
}

TEST_F(GuildWire, TheOwnJobComesFromTheLeadershipOrTheMemberPageThatListsThePlayer) {
    Feed(kOwnRecord);
    // The record names user 5 as leader, so the player counts as a plain member until a member
    // page says more.
    EXPECT_EQ(player.GetConsortiaJob(), CONSORTIA_MEMBER);
    MSG_RESP_CONSORTIAMEMBER page{.guildId = 31, .count = 2};
    page.entries[0] = {.userId = player.GetUserId() + 1, .job = CONSORTIA_DEPUTY};
    // The player stands second on the page, behind another member, so the entry is to be found by
    // user id.
    page.entries[1] = {.userId = player.GetUserId(), .job = CONSORTIA_DEPUTY};
    Receive(page);
    EXPECT_EQ(player.GetConsortiaJob(), CONSORTIA_DEPUTY);
    // The page now calls the player a plain member, but it belongs to guild 32. The job must stay
    // that of guild 31.
    page.guildId = 32;
    page.entries[1].job = CONSORTIA_MEMBER;
    Receive(page);
    EXPECT_EQ(player.GetConsortiaJob(), CONSORTIA_DEPUTY) << "another guild's page";
    // The change of leader sets the job at once, with no new member page.
    Receive(MSG_RESP_CONSORTIACHATBRO{.newLeaderId = player.GetUserId(), .funds = 900, .kind = CHATBRO_LEADER});
    EXPECT_EQ(player.GetConsortiaJob(), CONSORTIA_LEADER);
}
