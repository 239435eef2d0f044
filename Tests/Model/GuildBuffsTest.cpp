// The guild buff on sale and the charges that the player holds.
#include "Model/Player/GuildBuffs.h"

#include "Data/Text.h"
#include "ModelFixture.h"
#include "Net/Messages/Guild.h"
#include "Support/Driver.h"

namespace {

// The tests need only an id other than 0, which stands for no buff; the next id up serves as a
// second buff.
constexpr uint32_t kShieldDrill = 21;

using GuildBuffs = ModelTest;

// A buff without charges has no entry at all, so a missing key reads as 0.
int Charges(const Player& player, int buffId) {
    const auto& held = player.GetGuildBuffs().held;
    return held.contains(buffId) ? held.at(buffId).count : 0;
}

}  // namespace

TEST_F(GuildBuffs, AChargeBoughtAddsOneAndASoldOutAnswerOnlyTellsWhatIsLeft) {
    const MSG_RESP_BUYBUFFER bought{.result = MSG_RESP_BUYBUFFER::Result::Bought,
                                    .kind = BuyBufferKind::MemberCharge,
                                    .buffId = kShieldDrill,
                                    .amount = 3};
    Receive(bought);
    // The same answer twice gives two charges, not six: each adds one, and the amount of 3 is what
    // is left on sale.
    Receive(bought);
    EXPECT_EQ(Charges(player, kShieldDrill), 2);
    EXPECT_EQ(Driver::toast(), GetTextInfo(36126));
    EXPECT_EQ(player.GetBuyBuffAmount(), 3u);

    Receive(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::SoldOut,
                               .kind = BuyBufferKind::MemberCharge,
                               .buffId = kShieldDrill,
                               .amount = 0});
    EXPECT_EQ(Charges(player, kShieldDrill), 2);
    EXPECT_EQ(player.GetBuyBuffAmount(), 0u);
}

TEST_F(GuildBuffs, NoChargesMeansNoEntryAndBuffZeroIsNoBuff) {
    player.SetConsortiaBufNum(kShieldDrill, 5);
    player.SetConsortiaBufNum(0, 5);
    // Only the shield drill is stored, as id 0 is ignored whatever its count.
    EXPECT_EQ(player.GetGuildBuffs().held.size(), 1u);
    // Setting a count of 0 removes the entry instead of keeping it at zero.
    player.SetConsortiaBufNum(kShieldDrill, 0);
    EXPECT_TRUE(player.GetGuildBuffs().held.empty());
}

// The server counts the charges: a purchase past the room is refused in the shop's words, and the offer that follows
// tells the game what it holds, whatever it counted.
TEST_F(GuildBuffs, TheServersCountOfTheChargesReplacesTheGames) {
    player.SetConsortiaBufNum(kShieldDrill, 1);
    // A second buff is held so that the server's list, which leaves it out, has something to
    // remove.
    player.SetConsortiaBufNum(kShieldDrill + 1, 4);
    Receive(MSG_RESP_BUYBUFFER{.result = MSG_RESP_BUYBUFFER::Result::NoRoom,
                               .kind = BuyBufferKind::MemberCharge,
                               .buffId = kShieldDrill,
                               .amount = 3});
    EXPECT_EQ(Driver::toast(), GetTextInfo(36158));
    EXPECT_EQ(Charges(player, kShieldDrill), 1) << "nothing bought";
    // Ids and counts are matched by index, so the drill goes from 1 to 20. The list replaces the
    // whole of what is held, which takes away the second buff and its four charges.
    Receive(MSG_RESP_BUYBUFFERINFO{.heldIds = {kShieldDrill}, .heldCounts = {20}, .buffId = kShieldDrill, .amount = 3});
    EXPECT_EQ(Charges(player, kShieldDrill), 20);
    EXPECT_EQ(player.GetGuildBuffs().held.size(), 1u) << "what the server does not hold is gone";
}
