/*
 * Trades hero fragments for the hero card of their line through the exchange request and reads the
 * bag before and after. A refusal must answer with a result other than 0 and leave fragments and
 * cards as they were.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Hero.h"
#include "Server/Features/Bag.h"
#include "Server/World.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kLine = 211;              // the first grade of a line
constexpr int kFragment = 30000 + kLine;
constexpr int kCard = 20211;            // the line's hero card
constexpr int kNeeded = 50;             // "suipian_hero"

class ServerHeroFragments : public AccountTest {
protected:
    uint8_t join(int baseId) {
        return ask<MSG_RESP_CLIP_EXCHANGE_HERO>(MSG_REQUEST_CLIPEXCHANGEHERO{.baseId = static_cast<uint16_t>(baseId)})
            .result;
    }
};

TEST_F(ServerHeroFragments, EnoughFragmentsBecomeTheLinesHeroCardAndFewerChangeNothing) {
    give(kFragment, kNeeded - 1);
    EXPECT_NE(join(kLine), 0);
    EXPECT_EQ(held(kFragment), kNeeded - 1);
    EXPECT_EQ(held(kCard), 0);

    // The 49 fragments from above are still held, so eight more make 57; the exchange takes 50 and
    // leaves 7.
    give(kFragment, 1 + 7);
    EXPECT_EQ(join(kLine), 0);
    EXPECT_EQ(held(kFragment), 7);
    EXPECT_EQ(held(kCard), 1);
}

TEST_F(ServerHeroFragments, ALineWithoutACardOrAFullStackOfCardsKeepsItsFragments) {
    give(kFragment, kNeeded);
    give(kCard, 999);  // a full stack
    EXPECT_NE(join(kLine), 0);
    EXPECT_EQ(held(kFragment), kNeeded);
    EXPECT_EQ(held(kCard), 999);
    EXPECT_NE(join(12345), 0);
}

}  // namespace
}  // namespace server
