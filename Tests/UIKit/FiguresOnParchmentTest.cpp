// A count that stands on a window's parchment is written as the words beside it are, dark on the light ground; the
// white, outlined figures belong on dark plates and bars, where on parchment they read as a box round the figure.
#include "App/Format.h"
#include "App/Globals.h"
#include "Toolkit.h"
#include "UIKit/D_Label.h"
#include "UIKit/FrameManager.h"

namespace {

struct Figure {
    const char* layout;
    const char* label;
};

const Figure kFigures[] = {
    // How many of an item the player holds, in the item windows of the shops, rewards and activities.
    {"GuildMarket.xml", "CanvasPop.CanvasMain.haveNum"},
    {"ItemShop.xml", "CanvasPop.CanvasMain.haveNum"},
    {"GiftShop.xml", "ItemInfoAlert.CanvasMain.haveNum"},
    {"GetReward.xml", "ItemInfoAlert.CanvasMain.haveNum"},
    {"FistTopup.xml", "ItemInfoAlert.CanvasMain.haveNum"},
    {"Regression.xml", "ItemInfoAlert.CanvasMain.haveNum"},
    {"FriendInvitation.xml", "ItemInfoAlert.CanvasMain.haveNum"},
    {"LuckyBinggo.xml", "PopCanvas_2.CanvasMain.haveNum"},
    {"ST_EventShop.xml", "CanvasPop.CanvasMain.haveNum"},
    {"ST_EventShop.xml", "CanvasPop.CanvasMain.MaxNum"},
    {"ST_TreasureChest.xml", "CanvasPop.CanvasMain.haveNum"},
    // The bingo's counters, and what a sale pays.
    {"LuckyBinggo.xml", "CanvasReward.CanvasLeft.ButtomCanvas.StarValueLabel"},
    {"LuckyBinggo.xml", "CanvasReward.CanvasLeft.ButtomCanvas.ExpValueLabel"},
    {"LuckyBinggo.xml", "CanvasReward.CanvasLeft.ButtomCanvas.RewardLabel"},
    {"Bag.xml", "CanvasPop.CanvasMain.MoneyLabel"},
};

class FiguresOnParchment : public Toolkit {
protected:
    FiguresOnParchment() { FrameManager::Instance()->Init(); }
};

TEST_F(FiguresOnParchment, AreDarkAndUnoutlinedAsTheWordsBesideThem) {
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(Format("%s %s", figure.layout, figure.label));
        m_frame = FrameManager::Instance()->CreateFrame(figure.layout);
        ASSERT_NE(m_frame, nullptr);
        const auto* label = Controls(m_frame.get()).Find<D_Label>(figure.label);
        ASSERT_NE(label, nullptr);
        const engine::Color3 colour = label->GetColor();
        EXPECT_LT((colour.r + colour.g + colour.b) / 3, 100) << "a light figure on parchment";
        m_frame.reset();
    }
}

}  // namespace
