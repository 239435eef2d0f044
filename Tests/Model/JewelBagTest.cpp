#include <cstring>

#include "Model/ModelFixture.h"
#include "Model/Objects/Hero.h"
#include "Model/Player/Jewelry.h"
#include "Net/Messages/Equipment.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JewelBag : public ModelTest {};

TEST_F(JewelBag, TakesOnlyTheEntriesThatArrived) {
    // Claims 126 jewels, carries one: 3 of jewel 5111, then an entry cut short.
    uint8_t page[] = {30,   0, 0x11, 0x0E, 126, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                      0xF7, 0x13, 0, 0, 3, 0, 0, 0, 0xF8, 0x13, 0, 0, 9, 0};
    const int64_t owner = player.GetUserId();
    std::memcpy(page + 8, &owner, sizeof owner);
    NetMessage::Instance()->Dispatch(MessageBuffer(page));
    ASSERT_EQ(player.GetJewelryInfoCount(), 1);
    EXPECT_EQ(player.GetJewelryInfo(5111)->count, 3);
    EXPECT_EQ(player.GetJewelryInfo(5112), nullptr);

    // Another player's bag is not ours.
    const int64_t stranger = owner + 1;
    std::memcpy(page + 8, &stranger, sizeof stranger);
    NetMessage::Instance()->Dispatch(MessageBuffer(page));
    EXPECT_EQ(player.GetJewelryInfoCount(), 1);
}

// The server gives back what a consumed hero wore, and says so after the hero has gone.
TEST_F(JewelBag, ATakeOffAllForAHeroThatHasGoneClearsWhatItWore) {
    Receive(MSG_RESP_JEWELRY_EQUIP{.heroId = 2, .jewelId = 5111});
    EXPECT_THAT(std::vector(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd()),
                ElementsAre(BindJewelryInfo{5111, 2}));
    player.RemoveHeroByID(2);
    const uint8_t takeOffAll[] = {12, 0, 0x25, 0x0E, 0, 0, 0, 0, 2, 0, 0, 0};
    NetMessage::Instance()->Dispatch(MessageBuffer(takeOffAll));
    EXPECT_THAT(std::vector(player.GetBindJewelryInfoBegin(), player.GetBindJewelryInfoEnd()), IsEmpty());
    EXPECT_EQ(player.GetHeroBindJewlryNum(2), 0);
}

}  // namespace
