// Recruiting from the hero screen: the free draw of the day with its reveal and its count-down, and what a draw costs.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "App/Format.h"
#include "App/Settings.h"
#include "App/TimeUtil.h"
#include "Data/Records/Building.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Data/Text.h"
#include "Journeys/Heroes/HeroSteps.h"
#include "Model/CItemMgr.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Heroes.h"
#include "Net/Messages/Hero.h"
#include "Net/Messages/Item.h"
#include "Net/Messages/ItemRules.h"
#include "Net/Messages/Wire.h"
#include "Net/NetMessage.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Hero/HeroClipFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Social/HalvexShareFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/Prices.h"

namespace {

using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* kOnce = "HeroRecruiCanvs.RecruitCanvs.CashCanvs.OnceCanvs";

// With the bag's building too, for the draws that fill the bag.
void RaiseTheAltar(const DriverOptions& options, bool withBag = false) {
    Driver game(options);
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        for (const int baseId : {int{kHeroAltar}, int{kItemHouse}}) {
            if (baseId == kItemHouse && !withBag) continue;
            PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
        }
    });
    game.run(1);
}

HeroFrame* Screen() {
    return HeroFrame::Instance();
}

D_Control* OfferButton(int row) {
    return Controls(Screen()->GetRecruitHVTypeListItem(row)).Find("Offer.BtnCanvs");
}

std::string OfferText(int row, const char* path) {
    return Controls(Screen()->GetRecruitHVTypeListItem(row)).In("Offer").GetText(path);
}

// What opens a shut draw, and the next free call, are written under the card's picture, clear of its banner.
void ExpectTheLinesUnderEachBanner() {
    int lines = 0;
    for (int row = 0; row < 4; ++row) {
        const Controls offer = Controls(Screen()->GetRecruitHVTypeListItem(row)).In("Offer");
        const engine::Rect banner = offer.Find("BkImg")->getWorldBoundingBox();
        std::vector<const D_Label*> words{offer.Find<D_Label>("FreeTipLabel")};
        for (const engine::Node* child : OfferButton(row)->getChildren()) {
            if (const auto* line = dynamic_cast<const D_Label*>(child)) words.push_back(line);
        }
        for (const D_Label* line : words) {
            if (!line->IsVisibleEx() || line->GetText().empty()) continue;
            ++lines;
            EXPECT_FALSE(line->getWorldBoundingBox().intersects(banner)) << row << ": " << line->GetText();
        }
    }
    EXPECT_GT(lines, 0) << "a new player's rune draw says what opens it";
    // Each banner's words keep to their box above the banner's rod, the four of them in one type.
    std::set<long> types;
    for (int row = 0; row < 4; ++row) {
        const auto* title = Controls(Screen()->GetRecruitHVTypeListItem(row)).Find<D_Label>("Offer.TitleLabel");
        types.insert(std::lround(DrawnTypeSize(*title)));
    }
    EXPECT_EQ(types.size(), 1u);
    for (const std::string& overflowing : OverflowingTexts())
        EXPECT_THAT(overflowing, testing::Not(HasSubstr("TitleLabel"))) << overflowing;
}

class Recruit : public testing::Test {
protected:
    explicit Recruit(DriverOptions options = {}, bool withBag = false) : options(std::move(options)) {
        InNewProcess([&] { RaiseTheAltar(this->options, withBag); });
        game.emplace(this->options);
        game->enterCity();
    }

    void openTheList() {
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game));
        game->tap(Screen(), "HeroMainCanvs.CashRecruitCanvs");
        game->run(0.3);
        ASSERT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_RecruitList);
    }
    // One draw for gems from the list; the hero it brought, the newest of the player's.
    const Hero* drawForGems() {
        Player& player = *GetMainPlayer();
        const size_t before = player.GetHeroes().size();
        game->tap(OfferButton(2));
        game->waitUntil([&] { return player.GetHeroes().size() == before + 1; });
        game->run(2);
        const Hero* drawn = nullptr;
        for (const Hero* hero : std::views::values(player.GetHeroes()))
            if (!drawn || hero->GetID() > drawn->GetID()) drawn = hero;
        return drawn;
    }
    // The shard shop from the hero screen, with its rows of offers in `shardRows`.
    void openTheShardShop() {
        ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game));
        game->tap(Screen(), "HeroMainCanvs.ClipCanvs");
        game->waitUntil([&] { return IsShown(HeroClipFrame::Instance()); });
        game->run(0.5);
        shardRows = dynamic_cast<D_ListBox*>(Driver::find(HeroClipFrame::Instance(), "HeroListBox"));
        ASSERT_NE(shardRows, nullptr);
    }

    DriverOptions options;
    std::optional<Driver> game;
    D_ListBox* shardRows = nullptr;
};

struct CardRecruit : Recruit {
    CardRecruit() : Recruit({}, true) {}
};

struct RegionalRecruit : Recruit {
    RegionalRecruit() { Settings().halvexEdition = true; }
    ~RegionalRecruit() override { Settings().halvexEdition = false; }
};

// A server whose dice draw a legendary hero with the first draw for gems.
constexpr unsigned kLegendaryFirstDraw = 4;

struct LegendaryRegionalRecruit : Recruit {
    LegendaryRegionalRecruit()
        : Recruit({.editServer = [](server::Options& server) { server.seed = kLegendaryFirstDraw; }}) {
        Settings().halvexEdition = true;
    }
    ~LegendaryRegionalRecruit() override { Settings().halvexEdition = false; }
};

struct WideArabicRecruit : Recruit {
    WideArabicRecruit() : Recruit({.width = 1280, .height = 720, .language = "ar"}) {}
};

struct ArabicRecruit : Recruit {
    ArabicRecruit() : Recruit({.language = "ar"}) {}
};

struct WideRecruit : Recruit {
    WideRecruit() : Recruit({.width = 1280, .height = 720}) {}
};

void FreeDrawWithItsRevealAndCountDown(Driver& game, const std::string& suffix) {
    Player& player = *GetMainPlayer();
    EXPECT_TRUE(Driver::find(Screen(), "HeroMainCanvs.CashRecruitCanvs.NumCanvas")->isVisible());
    game.tap(Screen(), "HeroMainCanvs.CashRecruitCanvs");
    game.run(0.3);
    game.screenshot("heroes_recruit_list_" + suffix);
    ExpectTheLinesUnderEachBanner();
    ASSERT_GT(player.GetFreeHeroCardNum(), 0);
    EXPECT_THAT(OfferText(2, "BtnCanvs.Label2"), HasSubstr("1"));
    EXPECT_FALSE(Controls(OfferButton(2)).Find("Label")->isVisible());

    const size_t before = player.GetHeroes().size();
    const int credit = player.GetCredit();
    game.tap(OfferButton(2));
    game.waitUntil([&] { return player.GetHeroes().size() == before + 1; });
    game.run(0.4);
    game.screenshot("heroes_recruit_reveal_" + suffix);
    game.run(1.5);
    EXPECT_EQ(player.GetCredit(), credit);
    EXPECT_EQ(player.GetFreeHeroCardNum(), 0);
    EXPECT_FALSE(Driver::find(Screen(), "HeroRecruiCanvs.RecruitCanvs.HalvexCashCanvs")->isVisible());
    // Its heading and its line say that the drawn heroes join the roster, as the switch has it.
    EXPECT_EQ(Driver::text(Screen(), "HeroRecruiCanvs.TipName"), GetTextInfo(TextId{34471}));
    EXPECT_EQ(Driver::text(Screen(), "HeroRecruiCanvs.HeroTipLabel"), GetTextInfo(TextId{816}));

    // The middle slot shows the new hero, and the draw's button its price and the time until the next free one.
    const Hero* drawn = nullptr;
    for (const Hero* hero : std::views::values(player.GetHeroes()))
        if (!drawn || hero->GetID() > drawn->GetID()) drawn = hero;
    auto* head = dynamic_cast<D_HeroHeadItem*>(Driver::find(Screen(), "HeroRecruiCanvs.InfoCanvs.RecruitInfo_2"));
    EXPECT_EQ(head->GetHeroId(), drawn->GetBaseID());
    EXPECT_FALSE(Driver::find(Screen(), "HeroRecruiCanvs.InfoCanvs.RecruitInfo_1")->isVisible());
    const std::string countDown = Driver::text(Screen(), std::string(kOnce) + ".FreeTipLabel");
    EXPECT_THAT(countDown, HasSubstr(FormateTime(player.GetNextFreeHeroCardTime(), E_FormateTimeType::Second)));
    EXPECT_TRUE(Driver::find(Screen(), std::string(kOnce) + ".CostCanvs")->isVisible());
    EXPECT_EQ(Driver::text(Screen(), std::string(kOnce) + ".CostCanvs.NumLabel"),
              std::to_string(StaticDB::Instance()->GetHeroSettings().NeedCash));
    game.run(2);
    EXPECT_NE(Driver::text(Screen(), std::string(kOnce) + ".FreeTipLabel"), countDown);
    // The clock, and the new hero's name, keep inside what holds them.
    const engine::Rect button = Driver::find(Screen(), kOnce)->getWorldBoundingBox();
    const auto* clock = dynamic_cast<D_Label*>(Driver::find(Screen(), std::string(kOnce) + ".FreeTipLabel"));
    const engine::Rect time = clock->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(time.minX() >= button.minX() && time.maxX() <= button.maxX()) << "the clock wider than its button";
    const auto* name = dynamic_cast<D_Label*>(Controls(head).Find("HeroCanvas.NameLabel"));
    const engine::Rect band = Controls(head).Find("HeroCanvas.NamePlateImg")->getWorldBoundingBox();
    const engine::Rect written = name->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(written.minX() >= band.minX() && written.maxX() <= band.maxX()) << "the name beyond its band";
    game.screenshot("heroes_recruit_countdown_" + suffix);

    // Back on the list, the single draw's card counts down to the next free call inside its own frame, clear of its
    // neighbours, on two lines where one is too wide.
    game.tap(Screen(), "BackImg");
    game.run(0.3);
    ASSERT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_RecruitList);
    const Controls offer = Controls(Screen()->GetRecruitHVTypeListItem(2)).In("Offer");
    const auto* listed = offer.Find<D_Label>("FreeTipLabel");
    ASSERT_TRUE(listed->IsVisibleEx());
    EXPECT_THAT(listed->GetText(), HasSubstr(FormateTime(player.GetNextFreeHeroCardTime(), E_FormateTimeType::Second)));
    const engine::Rect card = Controls(Screen()->GetRecruitHVTypeListItem(2)).Find("Offer")->getWorldBoundingBox();
    const engine::Rect clockOnCard = listed->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(clockOnCard.minX() >= card.minX() && clockOnCard.maxX() <= card.maxX())
        << "the clock wider than its card: " << clockOnCard.minX() << "-" << clockOnCard.maxX() << " in " << card.minX()
        << "-" << card.maxX();
    ExpectTheLinesUnderEachBanner();
    game.screenshot("heroes_recruit_list_counting_" + suffix);
}

}  // namespace

TEST_F(Recruit, TheFreeDrawOfTheDayIsRevealedAndCountsDownToTheNext) {
    openTheList();
    game->tap(Screen(), "BackImg");
    FreeDrawWithItsRevealAndCountDown(*game, options.shotSuffix());
}

TEST_F(WideArabicRecruit, TheFreeDrawOfTheDayIsRevealedAndCountsDownToTheNext) {
    openTheList();
    game->tap(Screen(), "BackImg");
    FreeDrawWithItsRevealAndCountDown(*game, options.shotSuffix());
}

TEST_F(ArabicRecruit, TheFreeDrawOfTheDayIsRevealedAndCountsDownToTheNext) {
    openTheList();
    game->tap(Screen(), "BackImg");
    FreeDrawWithItsRevealAndCountDown(*game, options.shotSuffix());
}

TEST_F(WideRecruit, TheFreeDrawOfTheDayIsRevealedAndCountsDownToTheNext) {
    openTheList();
    game->tap(Screen(), "BackImg");
    FreeDrawWithItsRevealAndCountDown(*game, options.shotSuffix());
}

TEST_F(Recruit, ACrystalShopPickDrawsWithoutCreditOnceTheFreeDrawIsGone) {
    Player& player = *GetMainPlayer();
    player.SetLastFreeRecruitTime(player.GetServerTimeLong());
    player.SetCredit(0);
    CItemMgr::Instance()->RespUpdateWaterShop(MSG_RESP_UPDATE_WATER_SHOP{.score = 500});
    ASSERT_EQ(CItemMgr::Instance()->GetCrystalShopPickHeroCount(), 1);
    openTheList();
    EXPECT_THAT(OfferText(2, "FreeTipLabel"), HasSubstr("1"));

    const auto sent = game->requestsOf([&] { game->tap(OfferButton(2)); });
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].id(), MSG_REQUEST_CREATEHERO::kId);
    EXPECT_EQ(sent[0].as<MSG_REQUEST_CREATEHERO>().drawKind, 3u);
    EXPECT_FALSE(AlertFrame::Instance()->IsShow());
}

TEST_F(Recruit, WithoutCreditOrAFreeDrawTheSingleDrawAsksForGemsAndSendsNothing) {
    Player& player = *GetMainPlayer();
    player.SetLastFreeRecruitTime(player.GetServerTimeLong());
    player.SetCredit(0);
    openTheList();
    EXPECT_EQ(OfferText(2, "BtnCanvs.Label"), std::to_string(StaticDB::Instance()->GetHeroSettings().NeedCash));
    EXPECT_TRUE(game->requestsOf([&] { game->tap(OfferButton(2)); }).empty());
    EXPECT_TRUE(AlertFrame::Instance()->IsShow());
}

TEST_F(Recruit, ThreeForGemsFillAllSlotsAndCostThreePrices) {
    Player& player = *GetMainPlayer();
    const int price = StaticDB::Instance()->GetHeroSettings().NeedCash;
    game->withAccount([&](server::Account& account) { server::setBalance(account, Currency::Credit, 3 * price + 7); });
    game->run(0.5);
    openTheList();
    const size_t before = player.GetHeroes().size();
    game->tap(OfferButton(3));
    game->waitUntil([&] { return player.GetHeroes().size() == before + 3; });
    game->run(2);
    EXPECT_EQ(player.GetCredit(), 7);
    for (const char* slot : {"RecruitInfo_1", "RecruitInfo_2", "RecruitInfo_3"})
        EXPECT_NE(
            dynamic_cast<D_HeroHeadItem*>(Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.") + slot))
                ->GetHeroId(),
            0)
            << slot;
    // The three cards name their heroes in one type, long names and short.
    std::set<int> types;
    for (const char* slot : {"RecruitInfo_1", "RecruitInfo_2", "RecruitInfo_3"}) {
        const D_Label* name =
            dynamic_cast<D_HeroHeadItem*>(Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.") + slot))
                ->GetNameLabel();
        ASSERT_TRUE(name && !name->GetText().empty()) << slot;
        types.insert(static_cast<int>(std::lround(DrawnTypeSize(*name) * 2)));
    }
    EXPECT_EQ(types.size(), 1u) << "the names in " << types.size() << " types";
    // On cards of a hero's usual size, clear of the building they fly to and of the buttons under them.
    for (const char* slot : {"RecruitInfo_1", "RecruitInfo_2", "RecruitInfo_3"}) {
        const D_Control* card = Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.") + slot);
        ExpectTheNameReadable(card, slot);
        for (const char* beside : {"HeroRecruiCanvs.BuildingCanvs", "HeroRecruiCanvs.RecruitCanvs.CashCanvs"})
            EXPECT_FALSE(card->getWorldBoundingBox().intersects(Driver::find(Screen(), beside)->getWorldBoundingBox()))
                << slot << " over " << beside;
    }
    game->screenshot("heroes_recruit_three");
}

TEST_F(CardRecruit, WithTheCardSwitchOnThreeForGemsPutThreeHeroCardsInTheBag) {
    Player& player = *GetMainPlayer();
    const int price = StaticDB::Instance()->GetHeroSettings().NeedCash;
    game->withAccount([&](server::Account& account) { server::setBalance(account, Currency::Credit, 3 * price + 7); });
    game->run(0.5);
    player.SetHeroMethod(1);  // the switch of the recruit page, kept on the device
    openTheList();
    const size_t heroes = player.GetHeroes().size();
    const auto cardsHeld = [] {
        int held = 0;
        for (const uint16_t card :
             {20201, 20211, 20221, 20231, 20241, 20311, 20321, 20331, 20411, 20431, 20441, 20481, 20491, 20731, 20741})
            held += CItemMgr::Instance()->GetItemNumByID(card);
        return held;
    };
    game->tap(OfferButton(3));
    game->waitUntil([&] { return cardsHeld() == 3; });
    game->run(0.45);
    // Each drawn hero flies into the building as its card.
    for (const char* slot : {"1", "2", "3"}) {
        const auto* head = dynamic_cast<D_HeroHeadItem*>(
            Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.RecruitInfo_") + slot));
        const auto* flying = dynamic_cast<D_Image*>(
            Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.HeroImgPlay_") + slot));
        const uint16_t card = CItemMgr::Instance()->GetHeroPropMatchItemID(static_cast<uint16_t>(head->GetHeroId()));
        ASSERT_TRUE(flying && card) << slot;
        EXPECT_TRUE(flying->isVisible()) << slot;
        EXPECT_EQ(flying->GetImage().name, CItemMgr::GetItemDBInfo(card)->GetIcon()) << slot;
    }
    game->screenshot("heroes_recruit_cards_flying");
    EXPECT_EQ(Driver::text(Screen(), "HeroRecruiCanvs.TipName"), GetTextInfo(TextId{34466}));
    EXPECT_EQ(Driver::text(Screen(), "HeroRecruiCanvs.HeroTipLabel"), GetTextInfo(TextId{817}));
    game->run(2);
    EXPECT_EQ(player.GetHeroes().size(), heroes);
    EXPECT_EQ(player.GetCredit(), 7);
    for (const char* slot : {"RecruitInfo_1", "RecruitInfo_2", "RecruitInfo_3"})
        EXPECT_NE(
            dynamic_cast<D_HeroHeadItem*>(Driver::find(Screen(), std::string("HeroRecruiCanvs.InfoCanvs.") + slot))
                ->GetHeroId(),
            0)
            << slot;
    game->screenshot("heroes_recruit_cards");
}

TEST_F(RegionalRecruit, DrawsAgainAndSharesOnlyAfterALegendaryHero) {
    openTheList();
    const Hero* drawn = drawForGems();
    const char* buttons = "HeroRecruiCanvs.RecruitCanvs.HalvexCashCanvs";
    EXPECT_TRUE(Driver::find(Screen(), buttons)->isVisible());
    EXPECT_FALSE(Driver::find(Screen(), kOnce)->isVisible());
    const bool legendary = drawn->GetHeroInfo()->Quality == kHeroQualityTop;
    EXPECT_EQ(Driver::find(Screen(), std::string(buttons) + ".AgainCanvs")->IsEnabled(), legendary);
    EXPECT_EQ(Driver::find(Screen(), std::string(buttons) + ".ShareCanvs")->IsEnabled(), legendary);
    game->screenshot("heroes_recruit_regional");
    // The drawn heroes lead back to the list of draws.
    game->tap(Screen(), "HeroRecruiCanvs.InfoCanvs");
    game->run(0.3);
    EXPECT_EQ(Screen()->GetCurTab(), E_HeroFrameTab_RecruitList);
}

// A legendary hero drawn in the edition may be drawn again and shared: the share dialog opens over the hero screen
// with the hero's card, and leaves with it.
TEST_F(LegendaryRegionalRecruit, ALegendaryHeroIsSharedFromItsReveal) {
    openTheList();
    const Hero* drawn = drawForGems();
    ASSERT_EQ(drawn->GetHeroInfo()->Quality, kHeroQualityTop) << "the server's dice changed";
    const std::string share = "HeroRecruiCanvs.RecruitCanvs.HalvexCashCanvs.ShareCanvs";
    ASSERT_TRUE(Driver::find(Screen(), share)->IsEnabled());
    game->screenshot("heroes_recruit_regional_legendary");
    game->tap(Screen(), share);
    game->waitUntil([] { return IsShown(HalvexShareFrame::m_pThis); });
    EXPECT_TRUE(IsShown(Screen())) << "beneath the dialog";
    game->run(0.5);
    game->screenshot("heroes_recruit_regional_share");
    // The hero screen, leaving for the city, takes the dialog with it.
    Screen()->Close(false);
    EXPECT_FALSE(IsShown(HalvexShareFrame::m_pThis));
}

// The regional edition marks its good buys in the shard shop; the standard edition marks none.
TEST_F(RegionalRecruit, TheShardShopMarksTheGoodBuys) {
    ASSERT_NO_FATAL_FAILURE(openTheShardShop());
    HeroClipFrame* shop = HeroClipFrame::Instance();
    D_ListBox* rows = shardRows;
    ASSERT_GT(rows->Count(), 1);
    const auto marked = [&](int row) {
        return Controls(static_cast<D_Control*>(rows->Data(row))).Find("InfoCanvs.RecommendImg")->isVisible();
    };
    EXPECT_TRUE(marked(0));
    EXPECT_FALSE(marked(1));
    game->screenshot("heroes_shards_regional");
    // Out of the edition, the same tab drawn again marks nothing.
    Settings().halvexEdition = false;
    game->tap(shop, "ExChangeCanvs.Type_2");
    game->tap(shop, "ExChangeCanvs.Type_1");
    game->run(0.5);
    EXPECT_FALSE(marked(0));
}

// An exchange answer with no hero in it names none: the shard shop is left as the player turned it.
TEST_F(Recruit, AnExchangeAnswerWithoutHeroesLeavesTheShardShopAlone) {
    ASSERT_NO_FATAL_FAILURE(openTheShardShop());
    ASSERT_GT(shardRows->Count(), 0);
    const Controls offer(static_cast<D_Control*>(shardRows->Data(0)));
    game->tap(offer.Find("InfoCanvs.InfoImg"));
    game->run(0.5);
    ASSERT_TRUE(offer.Find("InfoCanvs.SkillCanvs")->isVisible());

    const size_t heroes = GetMainPlayer()->GetHeroes().size();
    NetMessage::Instance()->Dispatch(MessageBuffer(BytesOf(Stamped(MSG_RESP_EXCHANGEHEROCHIPEX2{}))));
    game->run(0.3);
    EXPECT_TRUE(offer.Find("InfoCanvs.SkillCanvs")->isVisible()) << "the list was not drawn again";
    EXPECT_EQ(GetMainPlayer()->GetHeroes().size(), heroes);
}

// An honour draw names the hero it brought; the next price greys as soon as the honour left cannot pay it, though
// the server settles the honour only after its answer; and a draw the server refuses keeps that hero in sight and
// says what the honour lacks.
TEST_F(Recruit, AnHonourDrawShowsItsHeroAndGreysTheNextPriceTheHonourLeftCannotPay) {
    Player& player = *GetMainPlayer();
    const int made = player.GetHeroState().honorRecruits;
    const int first = StaticDB::Instance()->GetHeroDrawHonor(made + 1);
    const int second = StaticDB::Instance()->GetHeroDrawHonor(made + 2);
    ASSERT_GT(second, 0);
    game->withAccount(
        [&](server::Account& account) { server::setBalance(account, Currency::Honor, first + second - 1); });
    game->run(0.5);
    ASSERT_NO_FATAL_FAILURE(OpenTheHeroScreen(*game));
    game->tap(Screen(), "HeroMainCanvs.HonorRecruitCanvs");
    game->run(0.3);
    const std::string button = "HeroRecruiCanvs.RecruitCanvs.HonorCanvs.HonorOnceCanvs";
    ASSERT_TRUE(Driver::find(Screen(), button)->IsTouchEnable());
    // Before the draw, its empty card says what will stand on it, within the card.
    auto* head = dynamic_cast<D_HeroHeadItem*>(Driver::find(Screen(), "HeroRecruiCanvs.InfoCanvs.RecruitInfo_2"));
    const auto* waiting = dynamic_cast<D_Label*>(Driver::find(Screen(), "HeroRecruiCanvs.InfoCanvs.EmptyLabel"));
    ASSERT_TRUE(waiting && waiting->IsVisibleEx()) << "the empty card says nothing";
    EXPECT_EQ(waiting->GetText(), GetTextInfo(TextId{175561}));
    const engine::Rect card = head->getWorldBoundingBox(), words = waiting->GetTextNode()->getWorldBoundingBox();
    EXPECT_TRUE(card.contains(words.origin) && card.contains({words.maxX(), words.maxY()}))
        << "the words leave the card";
    game->screenshot("heroes_recruit_honour_before");
    const size_t before = player.GetHeroes().size();
    game->tap(Screen(), button);
    game->waitUntil([&] { return player.GetHeroes().size() == before + 1 && player.GetHonorPoint() == second - 1; });
    game->run(2);
    EXPECT_FALSE(waiting->IsVisibleEx()) << "the drawn hero stands on the card alone";
    const int drawn = head->GetHeroId();
    EXPECT_NE(drawn, 0);
    ASSERT_TRUE(head->GetNameLabel() && !head->GetNameLabel()->GetText().empty());
    EXPECT_EQ(Driver::count(Screen(), button + ".NumLabel"), second);
    EXPECT_FALSE(Driver::find(Screen(), button)->IsTouchEnable()) << "a price the honour left cannot pay takes taps";
    EXPECT_EQ(dynamic_cast<D_Label*>(Driver::find(Screen(), button + ".NumLabel"))->GetColor(), PriceColor(false));
    game->screenshot("heroes_recruit_honour_short");

    // Had the tap gone through, the server's refusal leaves the drawn hero on its card and says why.
    player.CreateHeroByHonor(1);
    game->run(1);
    EXPECT_EQ(head->GetHeroId(), drawn);
    EXPECT_TRUE(head->isVisible());
    EXPECT_EQ(Driver::toast(), Format(GetTextInfo(TextId{175320}), Grouped{second}, Grouped{second - 1}));
    EXPECT_EQ(player.GetHeroes().size(), before + 1);
}
