// The cards of the guides that follow the tutorial, in each window and language: every step's card stands beside what
// it explains and leaves that, and the title and close button of its window, in sight (the walk checks each step);
// no card is shown twice, the hall's included, which is said before the hall is bought and not again once it stands;
// the free first call is priced as free; the hand on the spell to brew leaves its name, level and price in sight.
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <string>

#include "App/Format.h"
#include "Data/Text.h"
#include "Guide/IGuideFrame.h"
#include "Guide/StepManager.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "Support/Tutorial.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/HeroFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"

namespace {

StepManager& Steps() {
    return *StepManager::Instance();
}

// The part of the hand's frame that its picture fills: the half from the fingertip towards the palm, whichever way
// the hand is turned.
engine::Rect DrawnHand(const INode& hand) {
    engine::Rect frame;
    for (const engine::Node* part : hand.getChildren())
        if (part->isVisible()) frame = Union(frame, DrawnBox(part));
    const engine::Point tip = hand.convertToWorldSpace({0, 0});
    const engine::Point palm = hand.convertToWorldSpace({0, -10}) - tip;
    if (std::abs(palm.y) >= std::abs(palm.x))
        return palm.y < 0 ? engine::Rect(frame.minX(), frame.minY(), frame.size.width, tip.y - frame.minY())
                          : engine::Rect(frame.minX(), tip.y, frame.size.width, frame.maxY() - tip.y);
    return palm.x < 0 ? engine::Rect(frame.minX(), frame.minY(), tip.x - frame.minX(), frame.size.height)
                      : engine::Rect(tip.x, frame.minY(), frame.maxX() - tip.x, frame.size.height);
}

// The hand that points at a spell to brew leaves its name, level and price in sight, which the player reads first.
// True when the step pointed at a spell to brew.
bool ExpectSpellsFiguresInSight(const IGuideFrame& guide) {
    // The card of the spell, whose picture the step points at.
    const engine::Node* pointed = guide.GetPointedTarget();
    const auto* spell = dynamic_cast<const D_Control*>(pointed ? pointed->getParent() : nullptr);
    const INode* hand = guide.GetHand();
    if (!IsShown(g_pPropRoomFrame) || !spell || !hand) return false;
    const Controls card(const_cast<D_Control*>(spell));
    if (!card.Optional().FindOptional("CanvasProduce")) return false;
    EXPECT_EQ(guide.GetTouchTarget(), spell) << "the tap is awaited on the whole card";
    const engine::Rect palm = DrawnHand(*hand);
    EXPECT_FALSE(palm.isEmpty());
    for (const char* part : {"Name", "LvlLabel", "LvlNum", "CanvasProduce"}) {
        const D_Control* shown = card.Optional().FindOptional(part);
        if (!shown || !shown->IsVisibleEx()) continue;
        const auto* label = dynamic_cast<const D_Label*>(shown);
        const engine::Rect at =
            label && label->GetTextNode() ? label->GetTextNode()->getWorldBoundingBox() : DrawnBox(shown);
        EXPECT_FALSE(palm.intersects(at))
            << "the hand at " << palm.minX() << "," << palm.minY() << " to " << palm.maxX() << "," << palm.maxY()
            << " covers the spell's " << part << " at " << at.minX() << "," << at.minY() << " to " << at.maxX() << ","
            << at.maxY();
    }
    return true;
}

class TutorialCards : public testing::TestWithParam<DriverOptions> {};

TEST_P(TutorialCards, StandBesideWhatTheyExplainAndSayWhatIsTrue) {
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.enterCity();
    WalkFirstTimeSteps(game);
    const int32_t guides[] = {GuideSub_Magic, GuideSub_HeroAltar, GuideSub_HeroSite, GuideSub_DungenSub};
    for (const int32_t bit : guides) {
        game.waitUntil([] { return Steps().GetCurGuideFrame() != nullptr; }, 30);
        IGuideFrame* guide = Steps().GetCurGuideFrame();
        ASSERT_EQ(guide->GetGuideBit(), bit);
        std::map<std::string, int> cards;  // the words of each card shown, by how often
        bool spellShown = false;
        FollowGuide(game, [&](const std::string& step) {
            game.run(0.3);
            if (D_Canvas* box = guide->GetCurrentBox(); box && box->IsVisibleEx())
                ++cards[Controls(box).GetText("ContentCanvs.TxtLabel")];
            if (bit == GuideSub_Magic && ExpectSpellsFiguresInSight(*guide)) spellShown = true;
            if (bit == GuideSub_HeroAltar && IsShown(HeroFrame::m_pThis)) {
                // The banner that the free first call points at is priced as free.
                if (D_Control* banner = HeroFrame::m_pThis->GetRecruitHVTypeListItem(2);
                    banner && banner->IsVisibleEx() && guide->GetPointedTarget() == banner) {
                    const Controls button = Controls(banner).In("Offer.BtnCanvs");
                    EXPECT_TRUE(button.Find("Label2")->isVisible()) << "the free call says so";
                    EXPECT_FALSE(button.Find("Label")->isVisible()) << "no price on a free call";
                }
            }
            game.screenshot(Format("tutorial_cards_%x_%s_%s", bit, step.c_str(), options.shotSuffix().c_str()));
        });
        // Each card once: the hall's card, shown before the hall is bought, is not shown again once it stands.
        for (const auto& [words, times] : cards) EXPECT_EQ(times, 1) << "shown " << times << " times: " << words;
        EXPECT_TRUE(bit != GuideSub_Magic || spellShown) << "the hand pointed at a spell to brew";
        EXPECT_EQ(Steps().GetGuideBits() & bit, bit);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialCards, testing::ValuesIn(EveryWindow()));

}  // namespace
