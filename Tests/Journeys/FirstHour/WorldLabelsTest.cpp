// The timers over buildings going up say their units in every language, also after a battle's figures have floated
// over the map: those figures are drawn in bitmap faces that hold only digits and Latin letters, and the labels that
// the map lends out are shared by both. A time of minutes and seconds, long in Arabic's unit words, is drawn at the
// timer's full size, past the bar, over a building going up as over a hero recovering.
#include <gmock/gmock.h>

#include "App/TimeUtil.h"
#include "Battle/Presentation/FloatingNumbers.h"
#include "Model/LabelManager.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/TextFit.h"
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

constexpr int kJobBar = 10001, kHealthBar = 200, kBarLabel = 251;  // the tags of the bars' holders and their words
constexpr int kKeepLevel = 2;  // whose raise takes a minute and a half

// The words of the bar that the holder under this tag holds, if it is shown.
const D_Label* BarWords(const INode* node, int holderTag) {
    const engine::Node* holder = node->getChildByTag(holderTag);
    return holder ? dynamic_cast<const D_Label*>(holder->getChildByTag(kBarLabel)) : nullptr;
}

TEST_P(WorldLabels, ATimeOfMinutesAndSecondsIsDrawnAtTheTimersSize) {
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            server::city::changeBuilding(account, KeepOf(account))->level = kKeepLevel;
            server::setBalance(account, Currency::Money, 10'000);
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    Building* keep = GetMainPlayer()->GetBuildingByBaseId(1);
    ASSERT_TRUE(keep && keep->node);
    SelectBuilding(game, *keep);
    StartTheUpgrade(game, *keep);
    game.run(1.5);
    const D_Label* job = BarWords(keep->node, kJobBar);
    ASSERT_TRUE(job && job->isVisible()) << "the keep going up shows its time";
    EXPECT_GT(keep->GetSpareTime(), 60) << job->GetText() << " holds no minutes";
    // A hero on a post recovers under the same bar and words.
    Building* mine = GetMainPlayer()->FindBuilding(BuildingKind::MoneyMine);
    ASSERT_TRUE(mine && mine->node);
    HomeScene()->CreateHpProgress(mine->node, 89, 0);
    game.run(0.5);
    const D_Label* health = BarWords(mine->node, kHealthBar);
    ASSERT_TRUE(health);
    EXPECT_EQ(health->GetText(), FormateTime(89, E_FormateTimeType::Second));
    for (const INode* node : {keep->node, mine->node})
        EXPECT_THAT(ShrunkTexts(node), testing::IsEmpty()) << "a timer's words shrink out of reading";
    game.screenshot("firsthour_world_timers_" + GetParam().shotSuffix());
    HomeScene()->RemoveHpProgress(mine->node);
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldLabels,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
