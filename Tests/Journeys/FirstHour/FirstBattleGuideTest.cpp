// The guide of the first dungeon battle, followed by taps as a stranger follows it: a spell cast on the barracks, then
// the hero, whose card wears the chosen frame, laid where the hand marks the ground. The card that looks chosen is the
// one that lands, the hero lands where the tap was, on ground that takes troops and that no panel of the HUD covers,
// and the battle's clock runs.
#include <gmock/gmock.h>

#include <optional>

#include "App/Format.h"
#include "App/TimeUtil.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Model/Objects/GameObject.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Magic.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/BattleScene.h"
#include "Scene/Scenes/SceneManager.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Guide.h"
#include "Server/Features/Role.h"
#include "Support/ArmySteps.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/Tutorial.h"
#include "UI/Battle/BattleFrame.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guide/GuideFrameBattle.h"
#include "UIKit/Controls.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/D_UI.h"

namespace {

constexpr int kArrowStorm = 4;
constexpr float kLongestTap = 0.5f;  // seconds, from the touch to the lift and the settling after it
constexpr float kLandingReach = 80;  // design units round the marked ground, where the hero lands and walks at first
// The first-time steps and the first three guides are behind the player; the way to the dungeons comes next.
constexpr server::GuideBits kBeforeTheDungeons{.steps = 7,
                                               .guides = GuideSub_Magic | GuideSub_HeroAltar | GuideSub_HeroSite};

int IdOf(const server::Account& account, uint16_t baseId) {
    for (const auto& [id, building] : server::buildingsOf(account))
        if (building.baseId == baseId) return id;
    return 0;
}

class FirstBattleGuide : public testing::TestWithParam<DriverOptions> {
protected:
    FirstBattleGuide() {
        InNewProcess([] {
            Driver game(WithTutorial(GetParam()));
            game.enterCity();
            game.withAccount([](server::Account& account) {
                // Where the first three guides leave the city: the keep at level 3, a spell workshop and the altar.
                server::city::changeBuilding(account, IdOf(account, kCityCentre))->level = 3;
                PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = 1});
                PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
                PostTheFirstHero(account);
            });
            game.run(1);
            // Last, as the game reports the guides it finds done on its own.
            game.withAccount([](server::Account& account) { server::setGuideBits(account, kBeforeTheDungeons); });
        });
        game.emplace(WithTutorial(GetParam()));
        game->enterCity();
        FillTheBarracks(*game);
        RequestBuyMagicProps(kArrowStorm);
        game->waitUntil([] { return !GetMainPlayer()->GetSpellState().props.empty(); });
    }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game->screenshot(Format("first_battle_guide_%s_%s", GetParam().shotSuffix(), milestone));
    }

    std::optional<Driver> game;
};

BattleScene* Scene() {
    return SceneManager::GetInstance()->GetBattleScene();
}

// The hero's node, once laid.
const INode* LaidHero() {
    const INode* found = nullptr;
    Scene()->GetMapLayer()->ForeachNode([&](INode* node) {
        if (dynamic_cast<const Hero*>(ObjectOf(node))) found = node;
    });
    return found;
}

// The cells of the camp's area whose points lie in the box that refuse troops.
int RefusedCellsUnder(const engine::Rect& box) {
    IMap* map = Scene()->GetMapLayer();
    const AreaInfo& area = map->GetAreaInfo(0);
    int refused = 0;
    for (int y = 0; y < area.cellsY; ++y)
        for (int x = 0; x < area.cellsX; ++x)
            if (Scene()->GetCellValue(x, y) != 0 && box.contains(map->GetScenePoint(x, y))) ++refused;
    return refused;
}

const D_HeroHeadItem* Portrait(const engine::Node* cell) {
    const auto* control = dynamic_cast<const D_Control*>(cell);
    return control ? Controls(const_cast<D_Control*>(control)).FindOptional<D_HeroHeadItem>("HeroHead") : nullptr;
}

std::string Clock() {
    return Driver::text(g_pBattleFrame, "CanvasCenter.CanvasTime.LabelTime");
}

TEST_P(FirstBattleGuide, TheChosenHeroLandsWhereTheHandMarksTheGround) {
    // The way to the dungeons starts the first one's battle, and its guide begins there.
    game->waitUntil([] { return StepManager::Instance()->GetCurGuideFrame() != nullptr; }, 30);
    FollowGuide(*game);
    IGuideFrame* guide = GuideFrameBattle::m_pThis;
    game->waitUntil([&] { return guide && StepManager::Instance()->GetCurGuideFrame() == guide && guide->IsShow(); });
    game->waitUntil([] { return IsShown(g_pBattleFrame) && !IsShown(g_pInterludeFrame); });
    const int footmen = ToLay();
    const auto tapTheHand = [&](const std::string& milestone) -> std::optional<engine::Point> {
        shot(milestone);
        const INode* hand = guide->GetHand();
        const std::optional<engine::Point> tip = hand ? DrawnFingertip(*hand) : std::nullopt;
        EXPECT_TRUE(tip) << "a hand shows at " << milestone;
        if (tip) game->tapAt(*tip);
        return tip;
    };

    // The spell, then the barracks it falls on.
    ASSERT_TRUE(tapTheHand("spell"));
    ASSERT_TRUE(tapTheHand("barracks"));
    game->run(0.5);
    // The hand on the hero's card, which the guide has chosen: its frame is what a tap on the ground lays.
    const D_HeroHeadItem* card = Portrait(guide->GetPointedTarget());
    ASSERT_NE(card, nullptr) << "the hand is on a card of the army bar";
    EXPECT_NE(card->GetHeroId(), D_HeroHeadItem::kNone) << "the chosen card is the hero's";
    EXPECT_TRUE(card->IsSelected());
    ASSERT_TRUE(tapTheHand("hero_card"));
    game->run(0.5);

    // The hand has left the card for open ground, in sight, and the clock says the fight's whole time.
    EXPECT_EQ(guide->GetPointedTarget(), nullptr);
    const INode* hand = guide->GetHand();
    ASSERT_NE(hand, nullptr) << "the hand marks the ground";
    const engine::Point tip = *DrawnFingertip(*hand);
    EXPECT_GT(tip.distanceTo(card->convertToWorldSpace({0, 0})), card->getContentSize().width)
        << "the hand stays on the card";
    const engine::Rect picture = hand->getChildren().front()->getWorldBoundingBox();
    // Nothing of the HUD lies over the hand, nor over the ground round its fingertip where the hero lands and takes
    // its first steps.
    const float reach = kLandingReach * D_UI::Instance()->GetScale();
    for (const engine::Rect& seen : {engine::Rect(tip.x - reach, tip.y - reach, 2 * reach, 2 * reach), picture}) {
        for (const std::string& cover : WhatHides(seen, g_pBattleFrame))
            ADD_FAILURE() << "the hand or its landing ground lies under " << cover;
    }
    EXPECT_EQ(RefusedCellsUnder(engine::Rect(picture.origin, {picture.size.width, tip.y - picture.minY()})), 0)
        << "the hand lies over the camp or its border";
    EXPECT_EQ(Clock(), FormateTime(180));
    shot("ground");
    game->tapAt(tip);

    // The hero lands where the tap was, and has walked from there for no longer than the tap took.
    const INode* hero = LaidHero();
    ASSERT_NE(hero, nullptr) << "the hero is laid";
    engine::Point tapped = tip;
    Scene()->GetMapLayer()->ScenePointToMapPoint(tapped);
    ASSERT_TRUE(hero->moveRecord);
    EXPECT_LT(hero->getPosition().distanceTo(tapped), hero->moveRecord->speed * kLongestTap)
        << "the hero is at " << hero->getPosition().x << "," << hero->getPosition().y << " of the map, the tap was at "
        << tapped.x << "," << tapped.y;
    // The footmen are all still in the bar, and the guide has gone, leaving the fight to the player.
    EXPECT_EQ(ToLay(), footmen) << "a footman was laid instead";
    EXPECT_FALSE(IsShown(guide)) << "the guide ends with its last deed";
    game->run(2);
    EXPECT_EQ(g_pBattleFrame->GetStatus(), E_BattleStatus::Fighting);
    EXPECT_NE(Clock(), FormateTime(180)) << "the clock runs";
    shot("landed");
}

INSTANTIATE_TEST_SUITE_P(Journeys, FirstBattleGuide,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
