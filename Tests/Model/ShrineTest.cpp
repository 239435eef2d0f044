// The shrine's table of hero lines, and the heroes offered at it.
#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Net/Messages/Hero.h"

namespace {

class ShrineTable : public ModelTest {
protected:
    static void Deliver(std::initializer_list<uint8_t> bytes) {
        const std::vector<uint8_t> message(bytes);
        NetMessage::Instance()->Dispatch(MessageBuffer(message));
    }
};

// Pages follow one another; one that repeats the last page taken is dropped, and a count past the bytes received
// reads no further.
TEST_F(ShrineTable, TakesEachPageOnce) {
    player.GetHeroShrineInfo();
    game.run(1);  // the server's first page
    // Page 2: lines 10500 (1 use) and 10600 (3 uses).
    Deliver({32, 0, 0x9D, 0x0C, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0x04, 0x29, 0, 0, 1, 0, 0, 0, 0x68, 0x29, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ(player.GetHeroAdditionTimes(10500), 1);
    EXPECT_EQ(player.GetHeroAdditionTimes(10600), 3);
    EXPECT_EQ(player.GetHeroAdditionTimes(10700), 0);
    // Page 2 again, with other numbers.
    Deliver({24, 0, 0x9D, 0x0C, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x04, 0x29, 0, 0, 9, 0, 0, 0});
    EXPECT_EQ(player.GetHeroAdditionTimes(10500), 1);
    // Page 3 claims 300 entries and brings one.
    Deliver({24, 0, 0x9D, 0x0C, 0x2C, 0x01, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xCC, 0x29, 0, 0, 5, 0, 0, 0});
    EXPECT_EQ(player.GetHeroAdditionTimes(10700), 5);
}

// The offered heroes leave the roster; a count past the array reads only what the array holds.
TEST_F(ShrineTable, OfferedHeroesLeave) {
    ASSERT_NE(player.GetHeroById(2), nullptr);
    Deliver({28, 0, 0x9F, 0x0C, 9, 0, 0, 0, 0x04, 0x29, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(player.GetHeroById(2), nullptr);
    EXPECT_NE(player.GetHeroById(1), nullptr);
    EXPECT_EQ(player.GetHeroAdditionTimes(10500), 2);
}

}  // namespace
