// Browsing the shop and buying from it.
#include <gmock/gmock.h>

#include "App/AuthManager.h"
#include "App/Globals.h"
#include "App/Settings.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Features/City/CityState.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/ShopSteps.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

// Each test on this fixture starts in the city with the shop just opened on its page of tabs. The
// constructor does this through the same tap that the tests use, so the shop has had half a second
// to open before a test body runs. A test that closes the shop has to open it again itself.
class Shop : public testing::Test {
protected:
    Shop() {
        // The city comes first, because the shop is opened by a button on the city's own screen.
        game.enterCity();
        shop = ShopFrame::Instance();
        tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));
    }

    // The half second after the tap lets the screen change before the next lookup or check. The
    // control is looked up before the tap, so a caller that taps again after a change of page
    // should find it anew.
    void tap(const D_Control* control) {
        game.tap(control);
        game.run(0.5);
    }
    // The tab constants are the numbers in the controls' names, so a tab's value picks its button.
    // The buttons belong to the page of tabs: from inside a tab, go back first, as the tests do
    // between two tabs.
    void openTab(int tab) { tap(Driver::find(shop, "MainCanvas.MainCanvas_" + std::to_string(tab))); }

    // Declared before the shop pointer and alive for the whole test. The fixture's tap and each
    // step of the tests run on this one game.
    Driver game;
    ShopFrame* shop = nullptr;
};

// Flips the first card to its description and back, then tries the cards in order until one can be
// built. A card that shows a reason for refusal has to leave the shop open; a card without one has
// to close it.
TEST_F(Shop, CardsFlipAndAnAvailableBuildingLeavesForTheMap) {
    game.screenshot("shop_tabs");
    openTab(kShopMilitary);
    game.screenshot("shop_buildings");
    tap(ShopCard(0).Find("ItemCreateCanvas.InfoImage"));
    EXPECT_TRUE(ShopCard(0).Find("ItemInfoCanvas")->IsVisibleEx());
    EXPECT_NE(ShopCard(0).GetText("ItemInfoCanvas.ContentLabel"), "");
    // Turns the card back to its front, since the loop below begins with this same card and taps
    // its front side.
    tap(ShopCard(0).Find("ItemInfoCanvas"));

    // Stops at the first card that closes the shop, because the cards after it can no longer be
    // tapped.
    for (int row = 0; row < 4 && shop->IsShow(); ++row) {
        // Read before the tap: once a tap has closed the shop, the card can no longer tell whether
        // it was refused.
        const bool refused = ShopCard(row).Find("ItemCreateCanvas.TipLabel_1")->IsVisibleEx();
        tap(ShopCard(row).Find("ItemCreateCanvas"));
        EXPECT_EQ(shop->IsShow(), refused) << row << ": " << Driver::toast();
    }
    // This also fails when all four cards were refused, so at least one of the first four must be
    // available to a fresh city.
    EXPECT_FALSE(shop->IsShow());
    game.screenshot("shop_placing");
}

TEST_F(Shop, BackReturnsToTheTabsAndAShieldAsksForGems) {
    openTab(kShopTreasure);
    game.screenshot("shop_treasures");
    // One step back leaves the list of treasures for the page of tabs, where the next tab's button
    // is.
    game.pressBack();
    openTab(kShopProtection);
    game.screenshot("shop_shields");
    tap(ShopCard(0).Find("ItemCreateCanvas"));
    // The shop gives way to the question about payment; the two are not shown together.
    EXPECT_FALSE(shop->IsShow());
    EXPECT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::BuyProtection));
}

TEST_F(Shop, GemPacksShowTheirTagsAndBonusAndTheOtherButtonsLeaveTheGame) {
    openTab(kShopTreasure);
    // Packs have a list of their own, SubListBox_1. The buildings are in SubListBox.
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
    // Two packs a column, cheapest first, down each column and then across.
    std::vector<std::string> gems;
    // An entry of the list is a column with two halves, so pack / 2 is the column and pack % 2 + 1
    // the half. Pack 5, for example, is in entry 2, half ItemCanvas_2, and reads 3,080. The
    // seventh pack is the first half of entry 3.
    for (int pack = 0; pack < 7; ++pack)
        gems.push_back(
            Controls(list->Data(pack / 2))
                .GetText("ItemCanvas_" + std::to_string(pack % 2 + 1) + ".ItemCreateCanvas_1.Canvs_Left.Label"));
    // Compares the number of packs, their order and the grouping of thousands all at once.
    EXPECT_THAT(gems, testing::ElementsAre("100", "230", "300", "600", "1,300", "3,080", "9,000"));
    // The third column: the hot casket, then the chest with its bonus.
    const Controls casket = Controls(list->Data(2)).In("ItemCanvas_1.ItemCreateCanvas_1");
    // Entry 2 holds packs 4 and 5, so the casket is the 1,300 pack and the chest the 3,080 one,
    // which the check of the chest's label confirms.
    const Controls chest = Controls(list->Data(2)).In("ItemCanvas_2.ItemCreateCanvas_1");
    EXPECT_TRUE(casket.Find("ImageHot")->IsVisibleEx());
    EXPECT_FALSE(casket.Find("Canvs_Right")->IsVisibleEx());
    EXPECT_TRUE(chest.Find("Canvs_Right")->IsVisibleEx());
    EXPECT_EQ(chest.GetText("Canvs_Right.Label_1"), "10%");
    EXPECT_EQ(chest.GetText("Canvs_Left.Label"), "3,080");
    EXPECT_EQ(chest.GetText("ProduceCanvs_Buttom.ProduceLabel"), "USD: 19.99");
    EXPECT_FALSE(chest.Find("FitstTopupBonusLabel")->isVisible());
    game.screenshot("shop_gem_packs");
    game.pressBack();
    // The shop is closed and opened again, so that it opens with the two switches below already
    // on.
    tap(Driver::find(shop, "CloseImg"));

    // Both are globals that outlive this test's game, so the last line of the test puts them back.
    g_bTapJoy = g_bCashShowFlag = true;
    tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));
    game.screenshot("shop_offers");
    tap(Driver::find(shop, "FreeGemImg"));
    // While this edition is not among those with cash offers, the button goes straight to the
    // host, once.
    ASSERT_EQ(game.host().calls("tapjoyLink").size(), 1u);

    // With the edition in the set, the same button asks through a dialog instead. The entry is
    // taken out again as soon as the dialog has been seen, since the settings are shared too.
    Settings().editionsWithCashOffers.insert(g_GameID);
    tap(Driver::find(shop, "FreeGemImg"));
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::CashOffers));
    Settings().editionsWithCashOffers.erase(g_GameID);
    game.pressBack();
    game.run(0.5);
    // Going back from the dialog may or may not leave the shop on screen, and the next button
    // needs it open.
    if (!shop->IsShow()) tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));

    tap(Driver::find(shop, "ButtomCanvas.ArabMvpCanvas"));
    // The host records its calls by name: pages[0] is the first call and pages[0][0] its first
    // argument, the address.
    const auto& pages = game.host().calls("openBrowserSkip");
    ASSERT_EQ(pages.size(), 1u);
    const std::string& key = AuthManager::Instance()->GetAccessKey();
    // Checked before the key goes into the expected text, which would otherwise match an address
    // that carries no key.
    ASSERT_FALSE(key.empty());
    // The & after the key makes the match cover the whole key: a longer one with the same
    // beginning would not pass.
    EXPECT_THAT(pages[0][0], testing::HasSubstr("/pages/shop/project/shop/?g_id=1001&signed_key=" + key + "&"));
    g_bTapJoy = g_bCashShowFlag = false;
}

// Buys the pack once and follows it through the dialog, the bag, the shop's status and the gems.
// It then taps the sold pack again, which must send nothing and only show a message.
TEST_F(Shop, AGiftPackSellsOnceAndLandsInTheBag) {
    constexpr uint16_t kSettlersPack = 101;
    openTab(kShopTreasure);
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
    // Looks through both halves of every column for a visible gift pack with this name. Gift packs
    // use ItemCreateCanvas_2, where gem packs use ItemCreateCanvas_1, so the visibility check
    // passes over cells that show the other kind.
    const auto findPack = [&] {
        for (int row = 0; row < list->Count(); ++row) {
            for (const char* half : {"ItemCanvas_1", "ItemCanvas_2"}) {
                const Controls cell = Controls(list->Data(row)).In(half).In("ItemCreateCanvas_2");
                if (cell.Find("")->IsVisibleEx() && cell.GetText("Canvs_Top.Label_1") == "Settler's Pack") {
                    // Brings the pack's column into view, since a tap needs the pack on screen.
                    // The caller then waits for the list to come to rest.
                    list->AdjustViewAtPos(row);
                    return cell;
                }
            }
        }
        // An empty Controls tests false, so the caller's ASSERT_TRUE(pack) ends the test when no
        // pack has the name. The type is spelled out because both returns of the lambda must give
        // the same one.
        return Controls(static_cast<D_Control*>(nullptr));
    };
    Controls pack = findPack();
    ASSERT_TRUE(pack);
    game.run(0.5);
    EXPECT_TRUE(pack.Find("ImageLimit")->IsVisibleEx());
    EXPECT_EQ(pack.Find<D_Image>("ImageLimit")->GetImage().name, "ui/res/shop/LIMIT.png");
    game.screenshot("shop_gift_pack");

    // Kept from before the purchase, so the check below measures the price alone: a player with
    // 500 gems must be left with 440.
    const int gems = GetMainPlayer()->GetCredit();
    tap(pack.Find(""));
    ASSERT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::FillStorage));
    tap(Driver::find(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas"));
    // The purchase is answered some time after the tap, so the test waits for both results, the
    // item in the bag and the lowest bit of the shop's status, before it looks at the gems.
    game.waitUntil([] { return CItemMgr::Instance()->GetItemNumByID(kSettlersPack) == 1; });
    game.waitUntil([] { return (GetMainPlayer()->GetShopStauts() & 1) != 0; });
    EXPECT_EQ(GetMainPlayer()->GetCredit(), gems - 60);

    game.run(0.5);
    // Found afresh instead of reusing the controls from before the purchase, which also scrolls
    // the pack back into view.
    pack = findPack();
    ASSERT_TRUE(pack);
    EXPECT_FALSE(pack.Find("ImageLimit")->IsVisibleEx()) << "sold out";
    // Collects the requests sent while the tap runs. The refusal has to come from the screen
    // itself, without asking the server.
    const auto again = game.requestsOf([&] { tap(pack.Find("")); });
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(Driver::toast(), GetTextInfo(TextId{10305}));
    game.screenshot("shop_gift_pack_bought");
}

// Every tab of the shop at another size and language, with the tags in the words of that language.
class ShopLooks : public testing::TestWithParam<DriverOptions> {};

// The picture shown by the first visible tag among the treasures.
// The price of the tab's first pack.
std::string PriceOfFirst(ShopFrame* shop) {
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
    return Controls(list->Data(0)).GetText("ItemCanvas_1.ItemCreateCanvas_1.ProduceCanvs_Buttom.ProduceLabel");
}

// Goes down each column and then across, as the packs are laid out. cellName chooses between gem
// packs and gift packs. A cell without the tag is passed over, and if no tag is visible the result
// is empty, so a comparison with a picture's name fails.
std::string FirstTag(ShopFrame* shop, const char* cellName, const char* tagName) {
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
    for (int row = 0; row < list->Count(); ++row) {
        for (const char* half : {"ItemCanvas_1", "ItemCanvas_2"}) {
            const auto* tag = Controls(list->Data(row)).In(half).In(cellName).Find<D_Image>(tagName);
            if (tag && tag->IsVisibleEx()) return tag->GetImage().name;
        }
    }
    return "";
}

// A list of buildings brought to one, or dragged, moves by whole cards: each card lies whole in view or wholly out of
// it, where the row shows its cards between its arrows, and the one brought (unless 0) stands whole in view. No arrow
// shown stands over a card.
void ExpectNoCardCutByTheListsEdges(ShopFrame* shop, int baseId) {
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox");
    // The window between the arrows, which the cards are measured against.
    const engine::Rect view = list->GetCardsWindow();
    for (const char* arrow : {"SubCanvas.MoreBeforeImg", "SubCanvas.MoreAfterImg"}) {
        const D_Control* hint = shop->ui().Find(arrow);
        // A hidden arrow may lie anywhere. A visible one may overlap the window by up to one unit,
        // which allows for rounding.
        EXPECT_FALSE(hint->IsVisibleEx() && hint->getWorldBoundingBox().intersection(view).size.width > 1)
            << arrow << " stands over the cards";
    }
    // The building is recognised by its name as shown in the current language. With 0 there is no
    // building to look for, and the result of the comparison below is not used.
    const std::string name =
        baseId ? GetTextInfo(StaticDB::Instance()->GetBuildInfo(static_cast<uint16_t>(baseId))->NameId) : "";
    bool broughtInView = false;
    for (int row = 0; row < list->Count(); ++row) {
        const Controls cell(list->Data(row));
        const engine::Rect card = cell.Find("ItemCanvas_1")->getWorldBoundingBox();
        // Both tests allow one unit for rounding. With a window from 100 to 700, a card from 99.5
        // to 299.5 is inside and one from 699.5 to 899.5 is outside, while one from 650 to 850 is
        // neither and fails.
        const bool inside = card.minX() >= view.minX() - 1 && card.maxX() <= view.maxX() + 1;
        const bool outside = card.maxX() <= view.minX() + 1 || card.minX() >= view.maxX() - 1;
        EXPECT_TRUE(inside || outside) << "the card of row " << row << " at " << card.minX() << " to " << card.maxX()
                                       << " is cut by the list's edges at " << view.minX() << " to " << view.maxX();
        // Being wholly outside is allowed for other cards, but the one that was brought has to be
        // inside.
        if (cell.GetText("ItemCanvas_1.ItemCreateCanvas.NameLabel") == name) broughtInView = inside;
    }
    if (baseId) {
        EXPECT_TRUE(broughtInView) << "building " << baseId;
    }
}

TEST_P(ShopLooks, EveryTabFitsAndItsTagsSpeakTheLanguage) {
    const DriverOptions& options = GetParam();
    Driver game(options);
    game.enterCity();
    ShopFrame* shop = ShopFrame::Instance();
    // Language and width go into the picture's name, so that the runs at different sizes do not
    // overwrite each other, as in shop_tabs_ar_1024.
    const auto shot = [&](const std::string& name) {
        game.screenshot(name + "_" + options.language + "_" + std::to_string(options.width));
    };
    game.tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));
    game.run(0.5);
    shot("shop_tabs");
    const std::pair<int, const char*> tabs[] = {{kShopEconomy, "shop_economy"},
                                                {kShopMilitary, "shop_military"},
                                                {kShopDecoration, "shop_decoration"},
                                                {kShopTreasure, "shop_treasure"},
                                                {kShopProtection, "shop_protection"}};
    // Each round starts on the page of tabs, enters one tab and goes back at its end. A step added
    // inside must leave the shop in that tab, or the next round finds no button to tap.
    for (const auto& [tab, name] : tabs) {
        game.tap(Driver::find(shop, "MainCanvas.MainCanvas_" + std::to_string(tab)));
        game.run(0.5);
        ASSERT_TRUE(Driver::find(shop, "SubCanvas")->IsVisibleEx()) << name;
        shot(name);
        if (tab == kShopTreasure) {
            // The two pictures are named differently. In Arabic both take the prefix: ar_hot.png
            // and ar_LIMIT.png. Otherwise the hot tag is en_hot.png, but the limit tag is plain
            // LIMIT.png.
            const std::string prefix = options.language == "ar" ? "ui/res/shop/ar_" : "ui/res/shop/";
            EXPECT_EQ(FirstTag(shop, "ItemCreateCanvas_1", "ImageHot"),
                      prefix + (options.language == "ar" ? "hot.png" : "en_hot.png"));
            EXPECT_EQ(FirstTag(shop, "ItemCreateCanvas_2", "ImageLimit"), prefix + "LIMIT.png");
            EXPECT_THAT(PriceOfFirst(shop), testing::StartsWith(GetTextInfo(77)))
                << "the price names the currency in the language";
            // A pack's bonus ("20% extra") keeps clear of its picture.
            auto* packs = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
            for (int row = 0; row < packs->Count(); ++row) {
                const Controls pack = Controls(packs->Data(row)).In("ItemCanvas_1").In("ItemCreateCanvas_1");
                // Packs without a bonus hide this label and have nothing that could cover the
                // picture.
                if (!pack.Find("Canvs_Right.Label_2")->IsVisibleEx()) continue;
                const engine::Rect bonus = pack.Find("Canvs_Right")->getWorldBoundingBox();
                EXPECT_TRUE(bonus.intersection(pack.Find("ItemImage")->getWorldBoundingBox()).isEmpty())
                    << "pack " << row;
            }
            auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox_1");
            list->GotoLastItem();
            game.run(0.5);
            shot("shop_treasure_end");
        }
        if (tab == kShopEconomy) {
            // The Trading Post's card lies past the first screen; its name must fit its head.
            shop->ShowBuilding(kItemHouse);
            game.run(0.5);
            shot("shop_trading_post");
            ExpectNoCardCutByTheListsEdges(shop, kItemHouse);
        }
        if (tab == kShopMilitary) {
            // As the spell workshop's guide brings it.
            shop->ShowBuilding(kSpellRoom);
            game.run(0.5);
            shot("shop_spell_workshop");
            ExpectNoCardCutByTheListsEdges(shop, kSpellRoom);
            // As a guide brings a card to the row's edge to point at it: it stands whole, and so do those beside it.
            auto* cards = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox");
            for (int index = 0; index < cards->Count(); ++index) {
                SCOPED_TRACE(index);
                cards->AdjustViewAtPos(index);
                game.run(0.5);
                // The tag of a building's card is the building's id, so the check knows which card
                // was brought to this position.
                ExpectNoCardCutByTheListsEdges(
                    shop, Controls(cards->Data(index)).Find("ItemCanvas_1.ItemCreateCanvas")->getTag());
            }
        }
        game.pressBack();
        game.run(0.5);
    }
}

// A drag or a fling through the buildings ends on whole cards, and an arrow at each edge of the list, in either
// reading direction, tells of cards past it while there are; a tap on one moves by a card.
TEST_P(ShopLooks, ADragEndsOnWholeCardsAndArrowsTellOfMoreOnEitherSide) {
    const DriverOptions& options = GetParam();
    Driver game(options);
    game.enterCity();
    ShopFrame* shop = ShopFrame::Instance();
    game.tap(Driver::find(GameFrame::Instance(), "CanvasShop.ShopCanvs"));
    game.run(0.5);
    game.tap(Driver::find(shop, "MainCanvas.MainCanvas_" + std::to_string(kShopMilitary)));
    game.run(0.5);
    auto* list = shop->ui().Find<D_ListBox>("SubCanvas.SubListBox");
    const D_Control* before = shop->ui().Find("SubCanvas.MoreBeforeImg");
    const D_Control* after = shop->ui().Find("SubCanvas.MoreAfterImg");
    // The steps below need cards left over: after moving by one card, both arrows must still show.
    ASSERT_GT(list->Count(), 5) << "more cards than the list shows";
    const auto shows = [](const D_Control* hint) { return hint->IsVisibleEx(); };
    EXPECT_FALSE(shows(before)) << "nothing lies before the first card";
    ASSERT_TRUE(shows(after));
    // The arrow toward the later cards stands on the side they lie on.
    const engine::Rect view = list->getWorldBoundingBox();
    const bool laterOnTheRight = options.language != "ar";
    // In Arabic the row runs from right to left, so the later cards and their arrow are on the
    // left.
    EXPECT_EQ(after->getWorldBoundingBox().center().x > view.center().x, laterOnTheRight);

    // The left edge of the first card serves as the measure of scrolling. It moves with the row
    // even when the card itself is out of view.
    const auto first = [&] { return list->Data(0)->getWorldBoundingBox().minX(); };
    const float cardWidth = list->Data(0)->getWorldBoundingBox().size.width;
    float start = first();
    game.tap(after);
    game.run(0.5);
    // Only the distance counts here, since the row moves left or right depending on the language.
    EXPECT_NEAR(std::abs(first() - start), cardWidth, 1) << "the arrow moves by one card";
    EXPECT_TRUE(shows(before) && shows(after));

    // A drag by a card and a half, slowly and then flung, each rests on whole cards.
    const float toward = laterOnTheRight ? -1 : 1;
    // The slow drag tests where the row settles after being let go; the quick one adds the
    // momentum of a fling.
    for (const double seconds : {1.2, 0.15}) {
        SCOPED_TRACE(seconds);
        start = first();
        // Starts 0.7 of a card from the middle, on the side of the later cards, and so ends 0.8 of
        // a card past it on the other side. With cards 200 wide, reading from the left, the finger
        // goes from 140 right of the middle to 160 left of it.
        const engine::Point from(view.center().x - toward * cardWidth * 0.7f, view.center().y);
        game.drag(from, {from.x + toward * cardWidth * 1.5f, from.y}, seconds);
        // Long enough for a fling to run out and the row to settle on whole cards; measuring
        // earlier would catch it in motion.
        game.run(2);
        ExpectNoCardCutByTheListsEdges(shop, 0);
        // Multiplying by toward makes movement to the later cards positive in both languages. A
        // drag of one and a half cards cannot rest there, so it must settle at least one whole
        // card further on.
        EXPECT_GE(toward * (first() - start), cardWidth - 1) << "the drag went on toward the later cards";
    }
    game.screenshot("shop_dragged_" + options.language + "_" + std::to_string(options.width));
    EXPECT_TRUE(shows(before));
    list->GotoLastItem();
    game.run(0.5);
    EXPECT_TRUE(shows(before));
    EXPECT_FALSE(shows(after)) << "nothing lies past the last card";
    // One card back from the end leaves the last card out of view, so the arrow toward it has to
    // return.
    game.tap(before);
    game.run(0.5);
    EXPECT_TRUE(shows(after));
    ExpectNoCardCutByTheListsEdges(shop, 0);
}

// A building's time is drawn at its card's type however long its words: Arabic spells the units out, and a time that
// does not fit on the card's row goes on over a second line, broken between its units, never through one, clear of
// the count at the row's end.
TEST_P(ShopLooks, ABuildingsTimeIsDrawnAtTheCardsTypeAndBreaksOnlyBetweenItsUnits) {
    const DriverOptions& options = GetParam();
    const bool arabic = options.language == "ar";
    // The no-break space, which holds a number and its unit together, so a line can break only
    // between one unit and the next.
    constexpr std::string_view kUnbroken = "\u00A0";
    // Arabic counts 3 minutes with the plural and 30 with the singular, so the cards below need
    // both words.
    const std::string minute = std::string(kUnbroken) + "دقيقة", minutes = std::string(kUnbroken) + "دقائق";
    const std::string seconds = std::string(kUnbroken) + "ثانية";
    // Building, tab, and the time expected in English and in Arabic.
    const std::tuple<uint16_t, int, std::string, std::string> cards[] = {
        {kItemHouse, kShopEconomy, "15s", "15" + seconds},
        // Arabic leaves out the seconds of a time in whole minutes.
        {kGuildHouse, kShopEconomy, "3m00s", "3" + minutes},
        {kJewelHouse, kShopEconomy, "30m00s", "30" + minute},
        {kArena, kShopMilitary, "3m00s", "3" + minutes},
    };
    Driver game(options);
    game.enterCity();
    for (const auto& [baseId, tab, english, inArabic] : cards) {
        SCOPED_TRACE(baseId);
        const Controls card(BuildingCard(game, baseId, tab));
        ASSERT_TRUE(card);
        game.run(0.5);
        auto* time = card.Find<D_Label>("TimeLabel");
        EXPECT_EQ(time->GetText(), arabic ? inArabic : english);
        // Ends the test here if nothing was drawn, because the next lines measure this node.
        ASSERT_TRUE(time->GetTextNode()) << "the time is drawn";
        EXPECT_THAT(ShrunkTexts(time->getParent()), testing::IsEmpty());
        // The box of the drawn words, not of the label that holds them, since the words are what
        // could run over their neighbours.
        const engine::Rect words = time->GetTextNode()->getWorldBoundingBox();
        const engine::Rect face = card.Root()->getWorldBoundingBox();
        // With two opposite corners on the card, the whole box of words is on it.
        EXPECT_TRUE(face.contains({words.minX(), words.minY()}) && face.contains({words.maxX(), words.maxY()}))
            << "the time runs off its card";
        EXPECT_FALSE(words.intersects(card.Find("ProduceCanvs")->getWorldBoundingBox()))
            << "the time lies on the price";
        // Not every card shows a count, and a hidden one takes no room from the time.
        if (const D_Control* count = card.Find("NumLabel"); count->isVisible()) {
            EXPECT_FALSE(words.intersects(count->getWorldBoundingBox())) << "the time runs into the count";
        }
        game.screenshot("shop_time_" + std::to_string(baseId) + "_" + options.language + "_" +
                        std::to_string(options.width));
        // The first step back leaves the tab and the second closes the shop. The wait makes the
        // next card start from the city, like the first one did.
        game.pressBack();
        game.run(0.5);
        game.pressBack();
        game.waitUntil([] { return !IsShown(ShopFrame::Instance()); });
    }
}

// A card that cannot be bought says why in wrapped words, which keep clear of the card's frame however long the
// language's wording: the Trading Post, of which a city has one, once it stands.
TEST_P(ShopLooks, ACardsWordsKeepClearOfItsFrame) {
    const DriverOptions& options = GetParam();
    // The city is prepared by a game in a process of its own. The game below then enters it from
    // the start, with the building already standing.
    InNewProcess([&] {
        Driver game(options);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = 2;
            PlaceBesideTheKeep(account, {.baseId = kItemHouse, .level = 1});
        });
        game.run(1);
    });
    Driver game(options);
    game.enterCity();
    const Controls card(BuildingCard(game, kItemHouse, kShopEconomy));
    ASSERT_TRUE(card);
    game.run(0.5);
    auto* why = card.Find<D_Label>("TipLabel_1");
    // The reason has to be both drawn and visible before its words can be measured.
    ASSERT_TRUE(why->GetTextNode() && why->isVisible());
    EXPECT_EQ(why->GetText(), GetTextInfo(TextId{1652}));
    const engine::Rect words = why->GetTextNode()->getWorldBoundingBox();
    const engine::Rect face = card.Root()->getWorldBoundingBox();
    // Given in the layout's own units and scaled to the screen, as the measured boxes are: at a
    // scale of 0.5 the words must keep 8 from each side.
    const float clear = 16 * D_UI::Instance()->GetScale();  // the frame, and room beside it
    EXPECT_GE(words.minX() - face.minX(), clear);
    EXPECT_GE(face.maxX() - words.maxX(), clear);
    // Keeping clear of the frame must come from wrapping the words, not from drawing them smaller.
    EXPECT_THAT(ShrunkTexts(why->getParent()), testing::IsEmpty());
    game.screenshot("shop_built_out_" + options.language + "_" + std::to_string(options.width));
}

// Runs every ShopLooks test at each of these sizes, two of them in Arabic, so both reading
// directions are covered.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopLooks,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1600, .height = 900, .language = "ar"},
                                         DriverOptions{.width = 800, .height = 600}),
                         [](const auto& info) {
                             // Names each run after its language and size, such as ar1024x768.
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs each name to be different, so two entries may not share both
                             // language and size.
                             const DriverOptions& options = info.param;
                             return options.language + std::to_string(options.width) + "x" +
                                    std::to_string(options.height);
                         });

}  // namespace
