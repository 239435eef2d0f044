// The timers over buildings going up say their units in every language, also after a battle's figures have floated
// over the map: those figures are drawn in bitmap faces that hold only digits and Latin letters, and the labels that
// the map lends out are shared by both.
#include <gmock/gmock.h>

#include "App/TimeUtil.h"
#include "Battle/Presentation/FloatingNumbers.h"
#include "Model/LabelManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Support/Driver.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_TextNodes.h"

namespace {

class WorldLabels : public testing::TestWithParam<DriverOptions> {};

TEST_P(WorldLabels, ATimerLentAfterTheFightsFiguresIsDrawnInTheTextFont) {
    Driver game(GetParam());
    game.enterCity();
    const Building* keep = GetMainPlayer()->GetBuildingByBaseId(1);
    ASSERT_TRUE(keep && keep->node);
    for (const HitKind kind : {HitKind::Normal, HitKind::Critical, HitKind::Miss})
        FloatingNumbers::GetInstance()->PlayNumber(keep->node, -120, kind);
    game.run(3);  // until the figures have faded and gone back to the pool

    const std::string left = FormateTime(178, E_FormateTimeType::Second);
    std::vector<D_Label*> lent;
    for (int label = 0; label < 6; ++label) {
        D_Label* timer = LabelManager::Instance()->Create();
        timer->SetText(left, true);
        EXPECT_FALSE(timer->IsBmpFont()) << "label " << label;
        EXPECT_FALSE(dynamic_cast<const D_LabelBMFont*>(timer->GetTextNode()))
            << "label " << label << " draws \"" << left << "\" in a figures' face";
        lent.push_back(timer);
    }
    for (D_Label* timer : lent) LabelManager::Instance()->Destory(timer);
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldLabels,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
