/*
 * Checks the bounty board from opening to payout by sending its requests and comparing the answers
 * with the account's balances. The keep must reach level 7 and the opening price be paid before
 * there are bounties to act on. A bounty then has to be finished before it can be claimed, and its
 * first claim also finishes a chest entry on the same board.
 */
#include <gmock/gmock.h>

#include "Net/Messages/Task.h"
#include "Server/Features/City/CityState.h"
#include "Support/AccountTest.h"

namespace server {
namespace {

constexpr int kOpeningPrice = 10000;
constexpr int kCentre = 1;

class ServerBounties : public AccountTest {
protected:
    void raiseTheKeepTo(int level) {
        with([&](Account& account) {
            for (const auto& [id, building] : buildingsOf(account))
                if (building.baseId == kCentre) city::changeBuilding(account, id)->level = level;
        });
    }
    MSG_RESP_EXTBATTLETASKINFO open() {
        return ask<MSG_RESP_EXTBATTLETASKINFO>(MSG_REQUEST_BATTLETASKGUIDE{});
    }
    std::vector<ExtBattleTask> bounties(const MSG_RESP_EXTBATTLETASKINFO& board) {
        std::vector<ExtBattleTask> found;
        // Chest entries share the board with the bounties and are told apart by id: 20101 / 100 is
        // 201 and is left out, while ids below 20000 are kept.
        for (const ExtBattleTask& entry : Received(board, board.entries, board.count))
            if (entry.taskId / 100 < 200) found.push_back(entry);
        return found;
    }
    // A template, because finishing quickly and claiming are different requests answered by the
    // same message.
    ExtBattleTask updateTo(const auto& request) {
        return ask<MSG_RESP_UPDATEBATTLETASK>(request).entry;
    }
};

TEST_F(ServerBounties, TheBoardOpensForGoldOnceTheKeepIsHighEnough) {
    setBalanceOf(Currency::Money, 20000);
    EXPECT_EQ(open().state, BountyBoardState::Closed) << "a keep below level 7";
    EXPECT_EQ(balanceOf(Currency::Money), 20000);

    raiseTheKeepTo(7);
    const MSG_RESP_EXTBATTLETASKINFO board = open();
    EXPECT_EQ(board.state, BountyBoardState::Running);
    EXPECT_EQ(balanceOf(Currency::Money), 20000 - kOpeningPrice);
    EXPECT_GE(bounties(board).size(), 4u);
    EXPECT_EQ(board.secondsLeft, 12 * 3600);
    EXPECT_EQ(board.baseValue, 7000);
    EXPECT_EQ(open().state, BountyBoardState::Running);
    EXPECT_EQ(balanceOf(Currency::Money), 20000 - kOpeningPrice) << "an open board is not paid for again";
}

TEST_F(ServerBounties, ABountyPaysOnceWhenFinishedAndOpensTheChest) {
    raiseTheKeepTo(7);
    // Exactly the opening price, so opening the board uses up all the gold.
    setBalanceOf(Currency::Money, kOpeningPrice);
    setBalanceOf(Currency::Credit, 100);
    const ExtBattleTask first = bounties(open()).front();
    const uint16_t id = first.taskId;

    // Claimed before it is finished, to show that the order is enforced. The same request pays out
    // further down.
    answersTo(MSG_REQUEST_GAINBATTLETASKAWARD{.taskId = id});
    const int honour = balanceOf(Currency::Honor);
    EXPECT_EQ(honour, 0) << "an unfinished bounty pays nothing";

    const ExtBattleTask finished = updateTo(MSG_REQUEST_SPEEDBATTLETASK{.taskId = id});
    EXPECT_EQ(finished.finished, 1);
    EXPECT_EQ(balanceOf(Currency::Credit), 90) << "the first quick finish costs 10 gems";

    const ExtBattleTask claimed = updateTo(MSG_REQUEST_GAINBATTLETASKAWARD{.taskId = id});
    EXPECT_EQ(claimed.claimed, 1);
    // The last two digits of the id scale the reward: an id ending in 03 pays 60 × 3 = 180 honour.
    EXPECT_EQ(balanceOf(Currency::Honor), 60 * (id % 100));
    // The claim is answered by two messages of this type. The first was the bounty itself, so this
    // waits for the second, the chest tier.
    const MSG_RESP_UPDATEBATTLETASK chest = player.await<MSG_RESP_UPDATEBATTLETASK>();
    EXPECT_EQ(chest.entry.taskId, 20101);
    EXPECT_EQ(chest.entry.finished, 1) << "one claimed bounty opens the first tier";

    answersTo(MSG_REQUEST_GAINBATTLETASKAWARD{.taskId = id});
    EXPECT_EQ(balanceOf(Currency::Honor), 60 * (id % 100)) << "claimed once only";

    const auto board = ask<MSG_RESP_EXTBATTLETASKINFO>(MSG_REQUEST_DONATERESOURCETASK{.taskId = id});
    EXPECT_EQ(board.state, BountyBoardState::Running) << "a donation to a finished bounty restates the board";
    EXPECT_EQ(bounties(board).front().claimed, 1);
}

}  // namespace
}  // namespace server
