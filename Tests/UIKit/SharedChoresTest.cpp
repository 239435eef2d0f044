// The chores that many screens share, each done by one helper: a toast with its placeholders filled.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "Support/Driver.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

TEST(SharedChores, AToastFillsItsTextsPlaceholdersInOrder) {
    Driver game;
    game.enterCity();
    struct Case {
        std::function<void()> toast;
        std::string says;
    };
    const Case cases[] = {
        {[] { Toast(TextId{34549}, 10000); }, "You need a battle power of 10000."},
        {[] { Toast(TextId{36240}, std::string("Ember Wardens")); }, "You are now a member of Ember Wardens."},
        {[] { Toast(TextId{102515}, "2h", "Zeb", 3); }, "2h ago you beat Zeb and rose by 3."},
        {[] { Toast(TextId{34549}, 5, "spare"); }, "You need a battle power of 5."},
    };
    for (const Case& c : cases) {
        c.toast();
        EXPECT_EQ(Driver::toast(), c.says);
    }
}

}  // namespace
