// The extended activity page, which no screen opens: its lines of text and of prizes are laid out again for each
// choice from the same controls, and its buttons lead to the screens that they name.
#include <gmock/gmock.h>

#include "App/PlatformImpl.h"

#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Server/Options.h"
#include "Support/Driver.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Shop/NewActivityExFrame.h"
#include "UI/Shop/ShopFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_ListBox.h"

namespace {

D_Canvas* Area() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(NewActivityExFrame::m_pThis, "CanvasInfo.CanvasContent.CommentListBox"));
    return list && list->Count() > 0 ? dynamic_cast<D_Canvas*>(list->Data(0)) : nullptr;
}

int Shown(const D_Canvas* canvas, int tag) {
    int count = 0;
    for (const D_Control* child : canvas->GetControls()) count += child->isVisible() && child->getTag() == tag;
    return count;
}

class NewsListExtended : public testing::TestWithParam<DriverOptions> {};

TEST_P(NewsListExtended, AChoiceLaysOutItsLinesFromTheSameControlsAndItsButtonsLeadOn) {
    DriverOptions options = GetParam();
    options.editServer = [](server::Options& server) { server.news = true; };
    Driver game(options);
    game.enterCity();
    game.waitUntil([] { return StaticDB::Instance()->GetActivityInfoEx(0) != nullptr; });
    NewActivityExFrame::Instance()->Show();
    game.waitUntil([] { return IsShown(NewActivityExFrame::m_pThis); });
    game.run(0.5);
    NewActivityExFrame* frame = NewActivityExFrame::m_pThis;
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(frame, "CanvasInfo.CanvasLeft.ActivityListBox"));
    ASSERT_EQ(list->Count(), 1);
    const D_Canvas* area = Area();
    ASSERT_TRUE(area);
    EXPECT_EQ(Shown(area, 1), 2) << "two lines of text";
    const engine::Rect view = Driver::find(frame, "CanvasInfo.CanvasContent.CommentListBox")->getWorldBoundingBox();
    for (const D_Control* line : area->GetControls()) {
        if (!line->isVisible() || line->getTag() != 1) continue;
        const engine::Rect box = line->getWorldBoundingBox();
        EXPECT_GE(box.minX(), view.minX() - 1) << "a line keeps within the page";
        EXPECT_LE(box.maxX(), view.maxX() + 1) << "a line keeps within the page";
    }
    EXPECT_EQ(Shown(area, 2), 7) << "seven prizes";
    const auto* buttons = dynamic_cast<D_Canvas*>(Driver::find(frame, "CanvasInfo.CanvasContent.CanvasBtn"));
    EXPECT_EQ(Shown(buttons, 3), 3);
    const size_t made = area->GetControls().size() + buttons->GetControls().size();
    game.screenshot("news_extended_" + options.shotSuffix());

    for (int again = 0; again < 2; ++again) game.tap(Controls(list->Data(0)).Find("ItemCanvas"));
    EXPECT_EQ(area->GetControls().size() + buttons->GetControls().size(), made) << "the same controls serve again";
    EXPECT_EQ(Shown(area, 2), 7);

    const auto button = [&](int index) { return buttons->GetControls().at(static_cast<size_t>(index)); };
    game.tap(button(0));
    if (GetMainPlayer()->GetBuildingNumByID(kHeroAltar) > 0) {
        game.waitUntil([] { return IsShown(HeroFrame::m_pThis); });
        game.tap(HeroFrame::m_pThis, "CloseImg");
        game.waitUntil([] { return IsShown(NewActivityExFrame::m_pThis); });
    } else {
        EXPECT_EQ(Driver::toast(), GetTextInfo(34219));
    }
    const size_t opened = game.host().calls("openBrowserSkip").size();
    game.tap(button(2));
    const auto& pages = game.host().calls("openBrowserSkip");
    ASSERT_EQ(pages.size(), opened + 1) << "the rules open in the game's browser";
    EXPECT_THAT(pages.back().at(0), testing::HasSubstr("/pages/events?event=heroes"));
    PlatformImpl::getInstance()->WebColosedNotice();  // as the host tells when the browser closes
    game.run(0.3);
    game.tap(button(1));
    game.waitUntil([] { return IsShown(ShopFrame::m_pThis); });
}

INSTANTIATE_TEST_SUITE_P(Windows, NewsListExtended,
                         testing::Values(DriverOptions{}, DriverOptions{.width = 1280, .height = 720, .language = "ar"},
                                         DriverOptions{.width = 1280, .height = 720}, DriverOptions{.language = "ar"}));

}  // namespace
