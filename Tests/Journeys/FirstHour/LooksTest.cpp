// What a stranger sees in the first hour is one game's art: the shop sells a building in the picture that the city then
// shows, and every day of the login calendar shows what it gives.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Data/StaticDB.h"
#include "Engine/Image.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Role.h"
#include "Support/Driver.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/InSight.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/EmailFrame.h"
#include "UIKit/D_Label.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Control.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"

namespace {

// Three suites run in the same two windows. Looks turns a shop icon and an off-screen drawing of
// the same building into a Look each, an outline and a mean colour, and compares the two, so that
// neither size nor place in the picture counts. LoginCalendar puts an item house in the account in
// one process and opens the calendar in the next, where ExpectNoEmptyDay goes through its cells.
// EmptyStates visits the mailbox and then the barracks in a single game, so the first window has
// to be closed before the city is used again.
constexpr int kGrid = 24;  // the side of the masks that are compared
// The least alpha that counts as picture; fainter edges and shadows are left out of the box, the
// outline and the colour alike.
constexpr int kOpaque = 128;
constexpr int kItemHouse = 25;
constexpr int kCalendarDays = 30;  // the calendar shows a month at a time

// The picture's opaque part, cropped to its box and sampled on a square grid; and its mean colour.
struct Look {
    // Held row by row: the cell at a row and column is at row * kGrid + column.
    std::array<bool, kGrid * kGrid> mask{};
    std::array<double, 3> colour{};
};

Look LookOf(const engine::Image& image) {
    // The box starts inside out, so the first opaque pixel sets all four sides. If there is none,
    // right stays below left.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y).a >= kOpaque) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    Look look;
    // A picture with nothing opaque gives an empty mask and black. Leaving here also keeps the
    // mean below from dividing by zero.
    if (right < left) return look;
    int counted = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const engine::Color4 pixel = image.pixel(x, y);
            if (pixel.a < kOpaque) continue;
            look.colour[0] += pixel.r, look.colour[1] += pixel.g, look.colour[2] += pixel.b;
            ++counted;
        }
    for (double& channel : look.colour) channel /= counted;
    // The grid covers a square on the longer side, which keeps the proportions in the outline. A
    // box 100 wide and 50 high has side 100: row 11 samples 45 below the top, row 12 samples 50,
    // already past the bottom, so the lower half of the mask stays empty.
    const int side = std::max(right - left, bottom - top) + 1;
    for (int row = 0; row < kGrid; ++row)
        for (int column = 0; column < kGrid; ++column) {
            const int x = left + column * side / kGrid, y = top + row * side / kGrid;
            // The bounds are tested first, so that pixel is not asked for a point beyond the box,
            // which may lie outside the image.
            look.mask[row * kGrid + column] = x <= right && y <= bottom && image.pixel(x, y).a >= kOpaque;
        }
    return look;
}

// The cells both outlines fill, as a share of those that either fills: 1 for the same outline, 0
// for two that never meet. With 270 shared of 300 it is 0.9, which just fails the test's limit.
double Overlap(const Look& a, const Look& b) {
    int both = 0, either = 0;
    for (size_t cell = 0; cell < a.mask.size(); ++cell) {
        both += a.mask[cell] && b.mask[cell];
        either += a.mask[cell] || b.mask[cell];
    }
    // Two empty pictures count as unlike, so a building that draws nothing cannot pass.
    return either == 0 ? 0 : static_cast<double>(both) / either;
}

// The straight-line distance between the mean colours. Three channels each off by 5 give about
// 8.7, within the test's limit of 10; each off by 6 give about 10.4, beyond it.
double ColourDistance(const Look& a, const Look& b) {
    double sum = 0;
    for (size_t channel = 0; channel < 3; ++channel) sum += std::pow(a.colour[channel] - b.colour[channel], 2);
    return std::sqrt(sum);
}

// The building's node as the city draws it, alone and without the labels over it.
engine::Image Drawn(INode& node) {
    // Only the labels that show now are noted, so that those already hidden stay hidden when the
    // rest are brought back.
    std::vector<engine::Node*> labels;
    for (engine::Node* child : node.getChildren())
        if (dynamic_cast<D_Control*>(child) && child->isVisible()) labels.push_back(child);
    for (engine::Node* label : labels) label->setVisible(false);
    constexpr float kSide = 640;
    const auto canvas = engine::makeRef<engine::RenderTexture>(engine::Size(kSide, kSide));
    const engine::Point at = node.getPosition();
    // The canvas is cleared to full transparency and only this node is drawn, so no ground gets
    // into the outline or the colour.
    canvas->render(engine::Color4(0, 0, 0, 0), [&](engine::Renderer& into) {
        // Moves the node's position to 320, 213.3 on the canvas: for a node at 1000, 500 the shift
        // is -680, -286.7. The exact place does not matter, since LookOf crops, but the whole
        // building has to fit.
        into.setTransform({.tx = kSide / 2 - at.x, .ty = kSide / 3 - at.y});
        node.visit(into);
    });
    for (engine::Node* label : labels) label->setVisible(true);
    return canvas->toImage();
}

// The windows of the first hour's two strangers.
const auto kWindows = testing::Values(DriverOptions{.width = 1280, .height = 720},
                                      DriverOptions{.width = 1024, .height = 768, .language = "ar"});
// The suffix becomes part of the test's name, so it must differ between the windows.
const auto kWindowName = [](const auto& info) { return info.param.shotSuffix(); };

class Looks : public testing::TestWithParam<DriverOptions> {
protected:
    // The member game is built before this body runs, though it is declared below.
    Looks() { game.enterCity(); }
    Driver game{GetParam()};
};

TEST_P(Looks, TheShopShowsEachBuildingOfTheNewCityAsTheCityDrawsIt) {
    int compared = 0;
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        const T_BuildInfo* kind = building->GetBuildInfo();
        // The new city's defences and the hero post, which stand alone on the map, at their first level.
        if (building->GetLvl() != 1 || !building->node || (kind->Type != 1 && kind->SubType != 10)) continue;
        // The base id picks the picture: 25 would give icon/shop/2_25.png.
        const std::string icon = Format("icon/shop/%d_%d.png", 2, building->GetBaseID());
        const std::optional<engine::Image> sold = engine::Image::load(icon);
        ASSERT_TRUE(sold) << icon;
        const Look shop = LookOf(*sold), city = LookOf(Drawn(*building->node));
        // A wall is sold as a corner of pieces, each drawn as the city draws one: the colour tells it.
        if (kind->SubType != 4) {
            EXPECT_GT(Overlap(shop, city), 0.9) << icon << ": another outline than in the city";
        }
        EXPECT_LT(ColourDistance(shop, city), 10) << icon << ": other colours than in the city";
        ++compared;
    }
    // Without this floor the test would pass when the filter above lets no building through.
    EXPECT_GE(compared, 3) << "the watchtower, a wall and the hero post";
}

void ExpectNoEmptyDay() {
    // The calendar must already be open on its daily rewards, as the calling test leaves it.
    const auto* days = CashRewardFrame::Instance()->ui().Find<D_ListBox>("CanvasDailyReward1.ListBoxReward");
    ASSERT_GT(days->Count(), 0);
    int shown = 0;
    for (int row = 0; row < days->Count(); ++row) {
        for (int column = 1; column <= 5; ++column) {
            const Controls cell = Controls(days->Data(row)).In(Format("ListRow.CanvasItem_%d", column));
            // A hidden cell is no day; the count at the end catches days that are hidden but
            // should show.
            if (!cell.Root()->isVisible()) continue;
            const auto* icon = cell.Find<D_Image>("ImgItem.ImgIcon");
            // Five days to a row, with rows counted from 0 and columns from 1: row 2, column 3 is
            // day 13.
            EXPECT_TRUE(icon->isVisible() && icon->GetImage().isSet())
                << "day " << 5 * row + column << " is an empty box";
            ++shown;
        }
    }
    // With 35 rewards 30 cells must show, with 28 just 28.
    EXPECT_EQ(shown, std::min(StaticDB::Instance()->GetDailyRewardCount(), kCalendarDays));
}

INSTANTIATE_TEST_SUITE_P(Windows, Looks, kWindows, kWindowName);

class LoginCalendar : public testing::TestWithParam<DriverOptions> {};

// The calendar opens once the city has an item house.
TEST_P(LoginCalendar, EveryDayShowsWhatItGives) {
    const DriverOptions& window = GetParam();
    InNewProcess([&] {
        Driver game(window);
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::giveName(account, "Ada");
            server::Building house{.baseId = kItemHouse, .level = 1};
            const server::Building& centre = server::buildingsOf(account).begin()->second;
            // The search starts on the first building's own place and steps along x by 2 until the
            // house stands free.
            house.x = centre.x;
            house.y = centre.y;
            while (!server::city::standsFree(account, house)) house.x += 2;
            server::city::addBuilding(account, house);
        });
    });
    InNewProcess([&] {
        DriverOptions later = window;
        later.secondsLater = 60;
        Driver game(later);
        game.enterCity();
        game.tap(GameFrame::Instance(), "CashRewardCanvas");
        game.waitUntil([] { return IsShown(CashRewardFrame::m_pThis); });
        game.tap(CashRewardFrame::Instance(), "CanvasTab_2");
        game.run(0.3);
        game.screenshot("firsthour_login_calendar_" + window.shotSuffix());
        ExpectNoEmptyDay();
        const D_Control* list = Driver::find(CashRewardFrame::Instance(), "CanvasDailyReward1.ListBoxReward");
        const engine::Point middle = Driver::centerOf(list);
        // The checks are done by now; this drag only brings another part of the list into the last
        // picture.
        game.drag(middle + engine::Point(0, -150), middle + engine::Point(0, 150));
        game.run(1);
        game.screenshot("firsthour_login_calendar_end_" + window.shotSuffix());
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, LoginCalendar, kWindows, kWindowName);

// A list with nothing in it says so, in each language and window.
class EmptyStates : public testing::TestWithParam<DriverOptions> {
protected:
    EmptyStates() { game.enterCity(); }

    void shot(const std::string& name) {
        game.run(0.5);
        game.screenshot(Format("firsthour_empty_%s_%s", name, GetParam().shotSuffix()));
    }

    Driver game{GetParam()};
};

TEST_P(EmptyStates, EveryEmptyPanelHasALineOfText) {
    // The mailbox's gifts, before any has come.
    game.waitUntil([] { return Driver::find(GameFrame::Instance(), "CanvasShop.EmailCanvas")->IsVisibleEx(); });
    game.tap(GameFrame::Instance(), "CanvasShop.EmailCanvas");
    game.waitUntil([] { return IsShown(g_pEmailFrame); });
    game.tap(EmailFrame::Instance(), "CanvasTab_3");
    // The half second that shot runs before its picture also gives the tab time to change before
    // the list is read.
    shot("gifts");
    const auto* gifts = EmailFrame::Instance()->ui().Find<D_ListBox>("GoodsCanvas.CanvasMain.GoodsListBox");
    ASSERT_EQ(gifts->Count(), 0);
    // Asserted, not expected, because the next lines use the pointer.
    ASSERT_TRUE(gifts->GetEmptyLine());
    EXPECT_TRUE(gifts->GetEmptyLine()->IsVisibleEx());
    EXPECT_FALSE(gifts->GetEmptyLine()->GetText().empty());
    // The mailbox has to go before the city under it can be dragged and tapped.
    game.tap(EmailFrame::Instance(), "CloseImg");
    game.run(0.5);

    // The barracks' middle, with nothing in training.
    const Building* barracks = GetMainPlayer()->FindBuilding(BuildingKind::Barracks);
    // Whole-number division: a side of 5 gives 2, the middle cell counted from the building's
    // corner.
    const int half = barracks->GetBuildInfo()->Lattice1 / 2;
    // The point is worked out anew at each call, because dragging the view moves it; the tap below
    // asks for it again for the same reason.
    DragIntoView(game, [&] { return HomeScene()->GetMapLayer()->GetScenePoint(barracks->GetPosX() + half, barracks->GetPosY() + half); });
    game.tapAt(HomeScene()->GetMapLayer()->GetScenePoint(barracks->GetPosX() + half, barracks->GetPosY() + half));
    game.run(0.5);
    game.tap(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
    game.waitUntil([] { return IsShown(g_pBarracksFrame); });
    shot("barracks");
    // With nothing in training this canvas must give way to the idle line, which has to show and
    // hold words.
    EXPECT_FALSE(Driver::find(BarracksFrame::Instance(), "CanvasMain.CanvasTop.CanvasPro")->IsVisibleEx());
    EXPECT_TRUE(Driver::find(BarracksFrame::Instance(), "CanvasMain.CanvasTop.LabelIdle")->IsVisibleEx());
    EXPECT_FALSE(Driver::text(BarracksFrame::Instance(), "CanvasMain.CanvasTop.LabelIdle").empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, EmptyStates, kWindows);

}  // namespace
