// A stranger's tutorial: the first-time steps and their screens, the guides that follow them, and the guide that the
// drill yard offers, in a wide window in English and in the design's window in Arabic.
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <vector>

#include "App/Format.h"
#include "Guide/HomeCamera.h"
#include "Guide/IGuideFrame.h"
#include "Guide/PlayerGuide.h"
#include "Guide/StepManager.h"
#include "Model/Objects/Building.h"
#include "Model/Objects/Hero.h"
#include "Model/Player.h"
#include "Model/Player/Spells.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "Support/Tutorial.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_HeroHeadItem.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr const char* kRevealedHead = "HeroRecruiCanvs.InfoCanvs.RecruitInfo_2";
constexpr int kFirstRecruit = 211;
constexpr uint16_t kSpellWorkshop = 12, kHeroPost = 15;

class Tutorial : public testing::TestWithParam<DriverOptions> {
protected:
    Tutorial() : game(WithTutorial(GetParam())) { game.enterCity(); }

    static DriverOptions WithTutorial(DriverOptions options) {
        options.tutorial = true;
        return options;
    }

    void shot(const std::string& milestone) {
        game.run(0.3);
        const DriverOptions& options = GetParam();
        game.screenshot(Format("tutorial_%s%d_%s", options.language, options.width, milestone));
    }

    Driver game;
};

// A card over the city that speaks of a building just finished stands clear of it: the Hero Post's card stood over the
// post, its tag and flag peeking above the card's frame.
void ExpectCardOffTheFinishedBuilding(const IGuideFrame& guide, uint16_t baseId) {
    const D_Canvas* card = guide.GetCurrentBox();
    if (!card || !card->IsVisibleEx() || guide.GetPointedTarget() || FrameManager::Instance()->IsShowPop()) return;
    const Building* building = GetMainPlayer()->GetBuildingByBaseId(baseId);
    const INode* node = building && building->GetLvl() > 0 ? HomeMap()->GetNodeByData(building) : nullptr;
    if (!node) return;
    EXPECT_FALSE(card->getWorldBoundingBox().intersects(SelfScene::SightOf(node)))
        << "the card of step " << guide.GetSubStep() << " covers the building " << baseId << " it speaks of";
}

TEST_P(Tutorial, AStrangerWalksTheFirstStepsAndMeetsTheGuides) {
    StepManager& steps = *StepManager::Instance();
    EXPECT_EQ(steps.GetStepBits(), 1) << "the practice battle is stored as begun at once";
    std::vector<int> practising;
    WalkFirstTimeSteps(game, [&](const std::string& milestone) {
        shot(milestone);
        if (milestone != "practice_prepare") return;
        for (const Hero* hero : GetMainPlayer()->GetBattleHeroes()) practising.push_back(hero->GetBaseID());
    });
    // The practice army is lent: its hero is not the one that the hall shows later as the first recruit, who would
    // seem to have gone missing in between and come back as a new hero.
    EXPECT_FALSE(practising.empty()) << "the practice army has its hero";
    EXPECT_THAT(practising, testing::Not(testing::Contains(kFirstRecruit)));
    EXPECT_EQ(steps.GetStepBits(), 3);
    // The steps' overlay and its skip button are gone; a veil that stays is the first guide's, under its card.
    EXPECT_EQ(OverlaySkip(), nullptr);
    EXPECT_TRUE(!PlayerGuide::Instance()->IsShown() || steps.GetCurGuideFrame());

    // The guides of the first dungeon battle follow, the spell guide first.
    game.waitUntil([&] { return steps.GetCurGuideFrame() == GuideFrameMagic::m_pThis; });
    shot("guide_magic");
    // It raises the keep, builds the spell workshop and brews a first spell there, one the workshop can make.
    // Its card about the spells keeps a margin from the strip of words under them, wholly above or below it.
    bool underTheSpells = false;
    FollowGuide(game, [&](const std::string& step) {
        shot("magic_" + step);
        ExpectCardOffTheFinishedBuilding(*GuideFrameMagic::m_pThis, kSpellWorkshop);
        const D_Canvas* card = GuideFrameMagic::m_pThis->GetCurrentBox();
        const auto* room = dynamic_cast<const PropRoomFrame*>(FrameManager::Instance()->GetTopFrame());
        const D_Control* strip = IsShown(room) ? Driver::find(room, "CanvasMain.CanvasMagic.CanvasState") : nullptr;
        if (!card || !card->IsVisibleEx() || !strip || !strip->IsVisibleEx()) return;
        underTheSpells = true;
        constexpr float kMargin = 4;
        const engine::Rect at = card->getWorldBoundingBox(), band = strip->getWorldBoundingBox();
        EXPECT_TRUE(at.minY() >= band.maxY() + kMargin || at.maxY() <= band.minY() - kMargin)
            << "the card at " << at.minY() << "-" << at.maxY() << " touches the strip at " << band.minY() << "-"
            << band.maxY();
    });
    EXPECT_TRUE(underTheSpells) << "the guide explains the spells in the workshop";
    EXPECT_FALSE(GetMainPlayer()->GetSpellState().props.empty()) << "the guide ended with a spell brewed";

    // The hall's guide raises the keep again, builds the hall and shows the first hero to join as drawn there.
    game.waitUntil([&] { return steps.GetCurGuideFrame() == GuideFrameHeroAltar::m_pThis; });
    int revealed = 0;
    FollowGuide(game, [&](const std::string& step) {
        shot("altar_" + step);
        if (!IsShown(HeroFrame::m_pThis)) return;
        const auto* head = HeroFrame::m_pThis->ui().FindOptional<D_HeroHeadItem>(kRevealedHead);
        if (head && head->IsVisibleEx()) revealed = head->GetHeroId();
    });
    EXPECT_EQ(revealed, kFirstRecruit) << "the guide's draw shows its hero";

    // The hero post's guide posts a hero there.
    game.waitUntil([&] { return steps.GetCurGuideFrame() == GuideFrameHeroSite::m_pThis; });
    FollowGuide(game, [&](const std::string& step) {
        shot("site_" + step);
        ExpectCardOffTheFinishedBuilding(*GuideFrameHeroSite::m_pThis, kHeroPost);
    });
    EXPECT_TRUE(std::ranges::any_of(std::views::values(GetMainPlayer()->GetHeroes()), [](const Hero* hero) {
        return hero->GetSiteBuildingId() != 0;
    })) << "the guide posted a hero";
    SkipFirstGuides(game);
    shot("city");
}

INSTANTIATE_TEST_SUITE_P(Journeys, Tutorial,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace
