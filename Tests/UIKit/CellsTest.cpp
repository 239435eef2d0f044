// The shared cells, from their shipped templates and the shipped tables.
#include <gmock/gmock.h>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "Data/Records/Equipment.h"
#include "Data/Records/Hero.h"
#include "Data/Records/Item.h"
#include "Data/StaticDB.h"
#include "Model/CItemMgr.h"
#include "Model/Player.h"
#include "Support/Driver.h"
#include "UIKit/Controls.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ItemCanvas.h"
#include "UIKit/D_RewardItemCanvas.h"
#include "UIKit/D_ShopItemCanvas.h"
#include "UIKit/FrameManager.h"

namespace {

// Enters the city and borrows the frame of Exit.xml as a blank sheet, on which a test places cells
// from their templates, fills them and reads back what they show.
class Cells : public testing::Test {
protected:
    // The default argument lets TEST_F build the fixture without options, while a derived fixture
    // can pass its own, which reach the driver before the city is entered.
    explicit Cells(DriverOptions options = {}) : game(std::move(options)) {
        game.enterCity();
        frame = FrameManager::Instance()->CreateFrame("Exit.xml");
        // The layout's own controls go, so that the sheet holds nothing but the cells that place()
        // adds.
        frame->GetRoot()->RemoveAll();
        frame->SetVisible(true);
    }

    // Cells are laid side by side, for the screenshot.
    template <class Cell>
    Cell* place(const std::string& file, int width = 100, int height = 100) {
        // The cell's x serves as its name too, which stays unique because nextX grows with each
        // cell: widths of 100 give "20", "130", "240". The cast to a reference throws
        // std::bad_cast if the template builds another type of cell, so a caller never gets null.
        D_Custom* cell = D_CustomCache::Instance()->GetCustom(file, frame.get(), width, height);
        frame->GetRoot()->Append(cell, std::to_string(nextX));
        cell->setPosition(nextX, 300);
        cell->SetShowTextured(true);
        cell->reloadTexture();
        nextX += width + 10;
        return &dynamic_cast<Cell&>(*cell);
    }

    // Gives the image's file name, or "hidden" if the image is not shown, whatever picture it
    // still carries. One comparison thus checks both the visibility and the picture.
    static std::string picture(D_Custom* cell, std::string_view path) {
        const D_Image* image = Controls(cell).Find<D_Image>(path);
        return image->IsVisibleEx() ? image->GetImage().name : "hidden";
    }

    // Comparing the kind test with the flag lets one search serve both cases: true finds a rune,
    // false anything else. Ids that also have an equipment row are passed over, so that a jewel is
    // never taken for a plain item.
    static const T_ItemInfo& firstItem(bool rune) {
        const auto& items = StaticDB::Instance()->GetItems();
        return std::ranges::find_if(items,
                                    [&](const auto& entry) {
                                        return (entry.second.TypeId == kItemKindRune) == rune &&
                                               !StaticDB::Instance()->GetEquipmentProperty(entry.first);
                                    })
            ->second;
    }

    // Returns the hero with the lowest id that fits, skipping ids without a row. The counter is an
    // int because a 16-bit one would wrap at UINT16_MAX and never end the loop. Throwing makes a
    // missing hero fail the test by name instead of handing on a null pointer.
    static const T_HeroInfo* heroOf(int quality, bool awakened) {
        for (int id = 1; id <= UINT16_MAX; ++id) {
            const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(id);
            if (hero && hero->Quality == quality && (hero->Awake > 0) == awakened) return hero;
        }
        throw std::runtime_error("no such hero");
    }

    // Declared before the frame, since members are destroyed in reverse order: the frame goes
    // while the game that it belongs to is still running.
    Driver game;
    std::unique_ptr<D_Frame> frame;
    int nextX = 20;
};

// The recruit list counts the best-of-three tokens that the Best of Three's shop takes: its counter shows that shop's
// coin, not the laurel of the merit that packs and the merit shop give.
TEST_F(Cells, TheRecruitListsCounterShowsTheCoinThatItCounts) {
    const auto heroes = FrameManager::Instance()->CreateFrame("hero.xml");
    ASSERT_TRUE(heroes);
    // Nothing is filled in after the frame is created, so this reads the picture that the layout
    // itself names.
    const auto* coin = Controls(heroes->GetRoot()).Find<D_Image>("HeroRecruitHVCanvs.Best3Canvs.Img");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->GetImage().name, "ui/icon/token.png") << "the Best of Three shop's coin";
}

TEST_F(Cells, APortraitShowsOnlyThePartsThatAreSwitchedOn) {
    auto* head = place<D_HeroHeadItem>("HeroHeadNorm.xml");
    const Controls ui(head);
    head->SetHeroInfo(heroOf(1, false));
    // The level is stored while its canvas is still off, so the label stays empty until
    // SetLevelCanvasVisible(true) below. EndsWith leaves room for words before the number.
    head->SetLevel(7);
    EXPECT_EQ(picture(head, "HeroCanvas.IconImg"), heroOf(1, false)->Icon_s);
    EXPECT_EQ(picture(head, "HeroCanvas.HeadBkImg"), "ui/res/hero/hero_bk_blue.png");
    EXPECT_EQ(ui.GetText("HeroCanvas.LvlCanvs.LvlLabel"), "");
    head->SetLevelCanvasVisible(true);
    EXPECT_THAT(ui.GetText("HeroCanvas.LvlCanvs.LvlLabel"), testing::EndsWith("7"));
    head->SetGray(true);
    EXPECT_TRUE(head->GetHeroIcon()->IsGray());

    head->ClearItem();
    EXPECT_NE(picture(head, "EmpytBkg"), "hidden");
    head->OnlyShowHeroBg(2);
    EXPECT_EQ(picture(head, "HeroCanvas.HeadBkImg"), "ui/res/hero/hero_bk_purple.png");
    // A soldier takes over the same cell: the hero's icon goes, and the number is written in the
    // soldier's own canvas as "x12".
    head->SetSoldierId(1);
    head->SetLevelCanvasVisible(true);
    head->SetNumber(12);
    EXPECT_EQ(picture(head, "HeroCanvas.IconImg"), "hidden");
    EXPECT_EQ(ui.GetText("SoliderCanvas.LvlCanvs.LvlLabel"), "x12");
}

TEST_F(Cells, ABigPortraitSparklesByQualityUntilItIsCleared) {
    D_HeroHeadItem* head = nullptr;
    for (const char* file : {"HeroHeadMid.xml", "HeroHeadBig.xml"}) {
        // The order matters: after both loops head is the last cell placed, a big card of quality
        // 2, and the checks of the purple name, the plate and the sparkle below rely on that.
        for (const T_HeroInfo* hero : {heroOf(1, false), heroOf(2, true), heroOf(2, false)}) {
            const bool big = std::string_view(file) == "HeroHeadBig.xml";
            head = place<D_HeroHeadItem>(file, big ? 180 : 100, big ? 230 : 100);
            head->SetStarCanvasVisible(true);
            head->SetLevelCanvasVisible(true);
            head->SetNameCanvasVisible(big);
            head->SetCareerCanvasVisible(true);
            head->SetHeroInfo(hero);
            head->SetLevel(12);
            // True for one cell of the six, the middle-sized card of the quality 1 hero, so the
            // screenshot shows a selected cell beside plain ones.
            head->SetSelected(!big && hero->Quality == 1);
        }
    }
    game.run(1.5);
    game.screenshot("cells_heroes");
    EXPECT_EQ(Controls(head).Find<D_Label>("HeroCanvas.NameLabel")->GetColor(), engine::Color3(222, 86, 247));
    // The purple name sits on a dark band, which goes with the name.
    const auto plateShown = [&] { return Controls(head).Find("HeroCanvas.NamePlateImg")->isVisible(); };
    EXPECT_TRUE(plateShown());
    head->SetNameCanvasVisible(false);
    EXPECT_FALSE(plateShown());
    head->SetNameCanvasVisible(true);
    EXPECT_TRUE(plateShown());
    // The sparkle is one child of the background. Giving the same cell a hero of quality 0 must
    // remove it, leaving one child fewer, and not let it linger from the hero before.
    const int sparkling = head->GetHeroBg()->getChildCount();
    head->SetHeroInfo(heroOf(0, false));
    EXPECT_EQ(head->GetHeroBg()->getChildCount(), sparkling - 1);
}

// In English and in Arabic, whose names run longer.
class SmallCards : public Cells, public testing::WithParamInterface<const char*> {
protected:
    // gtest sets the parameter before it constructs the fixture, so GetParam() can already be read
    // here and the driver starts in the language under test.
    SmallCards() : Cells({.language = GetParam()}) {}

    // Length is counted in bytes, which ranks names within the current language but is not their
    // drawn width. On a tie the lower id stays. The result depends on the language loaded, so it
    // is looked up inside the test.
    static const T_HeroInfo& longestNamed() {
        const T_HeroInfo* longest = nullptr;
        for (int id = 1; id <= UINT16_MAX; ++id) {
            const T_HeroInfo* hero = StaticDB::Instance()->GetHeroInfo(id);
            if (hero && (!longest || GetTextInfo(hero->NameID).size() > GetTextInfo(longest->NameID).size()))
                longest = hero;
        }
        return *longest;
    }
};

// A small card names its hero on a band at its foot, in the level's place: the band lies inside the card and
// under the face, and the longest name shrinks into it.
TEST_P(SmallCards, NameTheirHeroAtTheFootInPlaceOfTheLevel) {
    const T_HeroInfo& hero = longestNamed();
    for (const char* file : {"HeroHeadSmal.xml", "HeroHeadNorm.xml", "HeroHeadMid.xml", "HeroHeadNS.xml"}) {
        for (const int size : {72, 100, 130}) {
            SCOPED_TRACE(testing::Message() << file << " at " << size);
            auto* head = place<D_HeroHeadItem>(file, size, size);
            const Controls ui(head);
            head->SetHeroInfo(&hero);
            head->SetLevel(12);
            // Everything is switched on, the level too, to show that the name wins the place they
            // share. Hiding the name further down must bring the level back; the name is then
            // shown again for the screenshot.
            head->SetStarCanvasVisible(true);
            head->SetLevelCanvasVisible(true);
            head->SetNameCanvasVisible(true);
            EXPECT_FALSE(ui.Find("HeroCanvas.LvlCanvs")->isVisible());
            const engine::Rect card = head->getWorldBoundingBox();
            const engine::Rect band = ui.Find("HeroCanvas.NamePlateImg")->getWorldBoundingBox();
            // Both boxes are upright and in world coordinates, so two opposite corners inside the
            // card prove that the whole band is inside.
            EXPECT_TRUE(card.contains(band.origin) && card.contains({band.maxX(), band.maxY()}));
            // y grows upwards, so minY is the card's foot: on a card 100 high the band's top may
            // be at most 30 above it.
            EXPECT_LE(band.maxY(), card.minY() + 0.3f * card.size.height) << "the band lies over the face";
            // Measures the text node, that is the words as drawn after shrinking, since the
            // label's own box would not show an overrun.
            const engine::Rect words = ui.Find<D_Label>("HeroCanvas.NameLabel")->GetTextNode()->getWorldBoundingBox();
            EXPECT_GE(words.minX(), band.minX());
            EXPECT_LE(words.maxX(), band.maxX());

            head->SetNameCanvasVisible(false);
            EXPECT_TRUE(ui.Find("HeroCanvas.LvlCanvs")->isVisible());
            head->SetNameCanvasVisible(true);
        }
    }
    game.screenshot(std::string("cells_small_named_") + GetParam());
}

// A big card, as the recruit result, the handbook and a hero's page show it, names its hero on a band inside its
// rim, where the frame's studs leave room, with the level above the band; the longest name stays within the band.
TEST_P(SmallCards, BigCardsNameTheirHeroInsideTheRim) {
    const T_HeroInfo& hero = longestNamed();
    // A share of the side, so it scales with the card: at 150 x 192 the rim is about 13 points
    // wide at the sides and 17 high at the foot.
    constexpr float kRim = 8.5f / 96;  // the frame's inner edge, of its side, as its picture draws it
    for (const auto& [width, height] : {std::pair{150, 192}, std::pair{180, 230}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        auto* head = place<D_HeroHeadItem>("HeroHeadBig.xml", width, height);
        const Controls ui(head);
        head->SetHeroInfo(&hero);
        head->SetLevel(12);
        head->SetLevelCanvasVisible(true);
        head->SetNameCanvasVisible(true);
        const engine::Rect card = head->getWorldBoundingBox();
        const engine::Rect band = ui.Find("HeroCanvas.NamePlateImg")->getWorldBoundingBox();
        EXPECT_GE(band.minY(), card.minY() + kRim * card.size.height) << "the band over the frame's foot";
        EXPECT_GE(band.minX(), card.minX() + kRim * card.size.width);
        EXPECT_LE(band.maxX(), card.maxX() - kRim * card.size.width);
        const engine::Rect words = ui.Find<D_Label>("HeroCanvas.NameLabel")->GetTextNode()->getWorldBoundingBox();
        EXPECT_GE(words.minX(), band.minX());
        EXPECT_LE(words.maxX(), band.maxX());
        // The words may reach below the band but not onto the rim, so their lower edge is held
        // against the frame, while their sides are held against the band.
        EXPECT_GE(words.minY(), card.minY() + kRim * card.size.height) << "the name's strokes on the frame";
        EXPECT_LE(band.maxY(), ui.Find("HeroCanvas.LvlCanvs")->getWorldBoundingBox().minY()) << "the level on the band";
    }
    game.screenshot(std::string("cells_big_named_") + GetParam());
}

// Runs both card tests once in each language. The value also ends the screenshots' names, so the
// two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Languages, SmallCards, testing::Values("en", "ar"));

TEST_F(Cells, AnItemCellTellsItemsRunesAndJewelsApart) {
    auto* cell = place<D_ItemCanvas>("ItemCanvas.xml");
    // With kIcon alone the quality frame stays hidden. Next, id 0 empties the cell, and an id
    // without an item falls back to the item0000 picture, even with no flags set.
    cell->SetItem(firstItem(false).Id, D_ItemCanvas::kIcon);
    EXPECT_EQ(picture(cell, "ImgIcon"), firstItem(false).GetIcon());
    EXPECT_EQ(picture(cell, "Quality"), "hidden");
    cell->SetItem(0, D_ItemCanvas::kAll);
    EXPECT_EQ(picture(cell, "ImgIcon"), "hidden");
    cell->SetItem(UINT16_MAX, 0);
    EXPECT_EQ(picture(cell, "ImgIcon"), "icon/bag/item0000.png");

    // The cell picks the rune's picture while SetItem runs, so the language is switched around
    // that call alone; the check below still finds the Arabic picture after English is back.
    g_Lang = kLangArabic;
    cell->SetItem(firstItem(true).Id, D_ItemCanvas::kAll);
    g_Lang = kLangEnglish;
    EXPECT_EQ(picture(cell, "ImgIcon"), "hidden");
    EXPECT_THAT(picture(cell, "PosImg"), testing::EndsWith("-arb.png"));
    // Above the largest signed 32-bit number, 2147483647, so a count held in an int would come out
    // negative.
    cell->SetNumber(4000000000);
    EXPECT_EQ(Controls(cell).GetText("LabelNum"), "4000000000");
    cell->SetNumber(3);
    cell->RunFadeAction(0, 0.2f, true, 0.1f);
    EXPECT_EQ(cell->GetControl("PosyIcon")->getOpacity(), 0);
    // Half a second outlasts the 0.2 and 0.1 passed to the fade together, so the icon must be
    // fully opaque by then.
    game.run(0.5);
    EXPECT_EQ(cell->GetControl("PosyIcon")->getOpacity(), 255);

    // Taken from the first exchange row, so the id is sure to belong to a jewel, whose icon comes
    // from the equipment table and not from the items.
    const T_EquipmentProperty* jewel =
        StaticDB::Instance()->GetEquipmentProperty(StaticDB::Instance()->GetDebrisExchange(0)->JewelryID);
    auto* reward = place<D_RewardItemCanvas>("RewardItemCanvas.xml");
    reward->SetItem(jewel->JewelryID);
    EXPECT_EQ(picture(reward, "ItemCanvs.ImgIcon"), jewel->GetIcon());
    place<D_ItemCanvas>("ItemCanvas.xml")->SetItem(firstItem(false).Id, D_ItemCanvas::kAll);
    place<D_ShopItemCanvas>("ShopItemCanvas.xml", 180, 150)->SetEquipmentIndex(0, D_ShopItemCanvas::kAll);
    game.screenshot("cells_items");
}

TEST_F(Cells, AShopCellShowsWhatThePlayerCanPay) {
    auto* cell = place<D_ShopItemCanvas>("ShopItemCanvas.xml", 180, 150);
    const D_Label* label = Controls(cell).Find<D_Label>("LabelNum");
    const int price = StaticDB::Instance()->GetDebrisExchange(0)->Num;
    // Tries both sides of the limit: one clip short turns the price red, and holding exactly the
    // price is enough for white. The cell is set anew after each change of the purse.
    for (const auto& [held, color] : {std::pair{price - 1, engine::Color3(255, 0, 0)}, {price, engine::kWhite}}) {
        GetMainPlayer()->SetEquipClip(held);
        cell->SetItemIndex(D_ShopItemCanvas::kJewelExchange, 0, D_ShopItemCanvas::kAll);
        EXPECT_EQ(label->GetText(), FormatCount(price)) << "grouped as the item's own window writes it";
        EXPECT_EQ(label->GetColor(), color);
    }

    *CItemMgr::Instance()->GetShopItems(PROPS_SHOP_TYPE::Item) = {{.itemId = firstItem(false).Id, .bought = 1}};
    // The assignment above replaced the shop's whole list with one entry that is already bought,
    // so a text stands in for the price, the coin goes and the icon turns grey.
    cell->SetItemIndex(11, 0, D_ShopItemCanvas::kAll);
    EXPECT_EQ(label->GetText(), GetTextInfo(42076));
    EXPECT_EQ(picture(cell, "ImgCoin"), "hidden");
    EXPECT_TRUE(Controls(cell).Find<D_Image>("ImgIcon")->IsGray());
    // Index 1 lies past the list's single entry: the cell must clear the icon left from index 0.
    cell->SetItemIndex(11, 1, D_ShopItemCanvas::kAll);
    EXPECT_EQ(picture(cell, "ImgIcon"), "hidden");
}

}  // namespace
