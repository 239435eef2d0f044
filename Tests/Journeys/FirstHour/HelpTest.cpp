// Help's advice leads only to the screens of buildings that stand: without a drill yard or a spell workshop, their
// lines say what to build first and open nothing whose buttons would do nothing.
#include <gmock/gmock.h>

#include "Data/Text.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr TextId kNoDrillYard{31392};
constexpr TextId kNoSpellRoom{40100};

TEST(Help, LeadsOnlyToTheScreensOfBuildingsThatStand) {
    Driver game;
    game.enterCity();
    game.tap(GameFrame::Instance(), "ShowHiddenBtn");
    game.run(0.4);
    game.tap(GameFrame::Instance(), "HiddenBtnCanvas.HelpCanvas");
    game.run(0.5);
    HelpFrame* help = HelpFrame::m_pThis;
    ASSERT_TRUE(IsShown(help));
    auto* list = help->ui().Find<D_ListBox>("ListBox_1");
    for (const auto& [tag, refusal] : {std::pair{5, kNoDrillYard}, {6, kNoSpellRoom}}) {
        int row = 0;
        while (row < list->Count() && Controls(list->Data(row)).Find("GoBtn")->getTag() != tag) ++row;
        ASSERT_LT(row, list->Count()) << tag;
        list->AdjustViewAtPos(row);
        game.run(0.3);
        D_Control* go = Controls(list->Data(row)).Find("GoBtn");
        game.tap(go);
        game.run(0.5);
        EXPECT_EQ(Driver::toast(), GetTextInfo(refusal)) << tag;
        EXPECT_TRUE(IsShown(help)) << tag;
    }
    EXPECT_FALSE(IsShown(g_pTrainingFrame));
    EXPECT_FALSE(IsShown(g_pPropRoomFrame));
}

}  // namespace
