// The hall's guide raises the keep and builds the Hall of Heroes for the player, paying with gems the gold and crystal
// that the stores lack; each time a line says what the gems paid for, with the figures that the server took. A
// player who holds the price hears no such line.
#include <gmock/gmock.h>

#include <set>
#include <string>

#include "App/Format.h"
#include "Data/Text.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/Guide/FeatureGuides.h"

namespace {

constexpr int kGems = 400;
constexpr TextId kGoldWithGems{173650};
constexpr TextId kCrystalWithGems{173651};
constexpr TextId kGoldWithAGem{173652};
constexpr TextId kCrystalWithAGem{173653};
// Arabic's lines for two gems, and for three to ten.
constexpr TextId kGoldWithTwoGems{173979};
constexpr TextId kGoldWithAFewGems{173980};
constexpr TextId kCrystalWithTwoGems{173981};
constexpr TextId kCrystalWithAFewGems{173982};

struct Lines {
    TextId many, one, two, few;
};
constexpr Lines kGoldLines{kGoldWithGems, kGoldWithAGem, kGoldWithTwoGems, kGoldWithAFewGems};
constexpr Lines kCrystalLines{kCrystalWithGems, kCrystalWithAGem, kCrystalWithTwoGems, kCrystalWithAFewGems};

struct Wallet {
    int money = 0;
    int crystal = 0;
};

struct Case {
    DriverOptions window;
    Wallet held;
};

void Hold(Driver& game, Wallet wallet) {
    game.withAccount([&](server::Account& account) {
        server::setBalance(account, Currency::Money, wallet.money);
        server::setBalance(account, Currency::Crystal, wallet.crystal);
        server::setBalance(account, Currency::Credit, kGems);
    });
    game.waitUntil([&] {
        return GetMainPlayer()->GetMoney() == wallet.money && GetMainPlayer()->GetCrystal() == wallet.crystal &&
               GetMainPlayer()->GetCredit() == kGems;
    });
}

// The line for a spend, or nothing when the stores hold its price: one gem has its own line, and Arabic says two
// gems and three to ten in their own words.
std::string LineFor(const PayInfo& pay, const Lines& lines, bool arabic) {
    if (pay.balance >= 0) return {};
    const int gems = pay.gemsToMakeUp;
    const TextId line = gems == 1                           ? lines.one
                        : arabic && gems == 2               ? lines.two
                        : arabic && gems >= 3 && gems <= 10 ? lines.few
                                                            : lines.many;
    return Format(GetTextInfo(line), Grouped{-pay.balance}, gems);
}

bool IsPaymentLine(const std::string& toast) {
    for (const TextId id : {kGoldWithGems, kCrystalWithGems, kGoldWithAGem, kCrystalWithAGem, kGoldWithTwoGems,
                            kGoldWithAFewGems, kCrystalWithTwoGems, kCrystalWithAFewGems}) {
        const std::string text = GetTextInfo(id);
        if (toast.starts_with(text.substr(0, text.find('%')))) return true;
    }
    return false;
}

class GuidePayment : public testing::TestWithParam<Case> {};

TEST_P(GuidePayment, SaysWhatTheGemsPaidFor) {
    DriverOptions window = GetParam().window;
    window.tutorial = true;
    Driver game(window);
    game.enterCity();
    WalkToTheHallsGuide(game);
    const Wallet held = GetParam().held;
    Hold(game, held);
    const Building* keep = GetMainPlayer()->GetCityCenter();
    ASSERT_EQ(keep->GetLvl(), 2) << "the guide raises the keep first";
    const PayInfo keepPrice = GetMainPlayer()->GetPayInfoBuilding(keep->GetBaseID(), 3);
    const PayInfo hallPrice = GetMainPlayer()->GetPayInfoBuilding(kHeroAltar, 1);
    ASSERT_EQ(keepPrice.kind, E_PayInfoType::Money);
    ASSERT_EQ(hallPrice.kind, E_PayInfoType::Crystal);

    std::set<std::string> lines;
    FollowGuide(game, [&](const std::string& step) {
        const std::string toast = Driver::toast();
        if (IsPaymentLine(toast) && lines.insert(toast).second)
            game.screenshot("guide_payment_" + step + "_" + window.shotSuffix());
    });
    std::set<std::string> expected;
    for (const std::string& line : {LineFor(keepPrice, kGoldLines, window.language == "ar"),
                                    LineFor(hallPrice, kCrystalLines, window.language == "ar")})
        if (!line.empty()) expected.insert(line);
    EXPECT_EQ(lines, expected);
    // The gems that the lines name are the gems that the server took.
    const int named =
        (keepPrice.balance < 0 ? keepPrice.gemsToMakeUp : 0) + (hallPrice.balance < 0 ? hallPrice.gemsToMakeUp : 0);
    game.withAccount([&](server::Account& account) {
        EXPECT_EQ(server::balance(account, Currency::Money), std::max(0, keepPrice.balance));
        EXPECT_EQ(server::balance(account, Currency::Crystal), std::max(0, hallPrice.balance));
        EXPECT_LE(server::balance(account, Currency::Credit), kGems - named);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Wallets, GuidePayment,
    testing::Values(Case{DriverOptions{.width = 1280, .height = 720}, {.money = 850, .crystal = 630}},
                    Case{DriverOptions{.width = 1024, .height = 768, .language = "ar"}, {.money = 850, .crystal = 630}},
                    Case{DriverOptions{.width = 1280, .height = 720}, {.money = 9000, .crystal = 9000}}));

}  // namespace
