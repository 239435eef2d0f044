/*
 * Drives a RoundMoveCanvas of three items by calls and by simulated touches, and checks which item
 * comes to the front. The fixture registers itself as the ring's delegate and counts the starts
 * and ends of turns. A test turns or swipes, runs frames until the ring rests, then reads the
 * front item.
 */
#include "Engine/Director.h"
#include "Toolkit.h"
#include "UIKit/RoundMoveCanvas.h"

namespace {

// Three items on a ring 400 wide: a degree is 3.49 points of dragging.
class Carousel : public Toolkit, public RoundMoveCanvasDelegate {
protected:
    Carousel() {
        const Controls ui = show("<Canvas Name='Holder' X='0' Y='0' W='800' H='600'/>");
        carousel = engine::make<RoundMoveCanvas>(800, 600, 270);
        ui.Find<D_Canvas>("Holder")->Append(carousel, "Ring");
        auto* area = engine::make<D_Canvas>(400, 200);
        area->setPosition(100, 100);
        carousel->SetRoundCanvas(area);
        carousel->SetTemplate(engine::make<D_Canvas>(50, 50));
        for (int i = 1; i <= 3; ++i) carousel->Append(i == 3);
        carousel->SetDelegate(this);
        carousel->SetTouchEnable(true);
    }
    // Runs before the Toolkit base is torn down, so the ring drops its pointer to the fixture
    // while both still exist.
    ~Carousel() override { carousel->SetDelegate(nullptr); }

    void RoundMoveCanvasStartRotate() override { ++starts; }
    void RoundMoveCanvasRotating() override {}
    void RoundMoveCanvasEndRotate() override { ++ends; }

    std::string front() const { return carousel->GetTopChild()->GetName(); }

    void swipe(float distance, float lastStep) {
        press({300, 200});
        moveTo({330, 200});
        moveTo({330 + distance, 200});
        moveTo({330 + distance + lastStep, 200});
        lift({330 + distance + lastStep, 200});
        runFrames(30);
    }

    RoundMoveCanvas* carousel;
    int starts = 0;
    int ends = 0;
};

TEST_F(Carousel, PutsTheLowestItemInFrontAndTurnsOneSlotAtATime) {
    EXPECT_EQ(front(), "Item1");
    EXPECT_NEAR(carousel->GetTopChild()->getPositionX(), 300, 0.01);
    EXPECT_NEAR(carousel->GetTopChild()->getScale(), 1, 0.001);
    EXPECT_NEAR(carousel->GetControl("Item2")->getPositionY(), 250, 0.01);
    EXPECT_NEAR(carousel->GetControl("Item2")->getScale(), 0.625, 0.001);

    for (const char* expected : {"Item2", "Item3", "Item1"}) {
        // The opposite call comes in mid-turn and is ignored: the front still goes from Item1 to
        // Item2, and three such rounds plus the single turn below give 4 ends, not 7.
        carousel->ClockwiseRotate();
        runFrames(5);
        carousel->AnticlockwiseRotate();
        runFrames(25);
        EXPECT_EQ(front(), expected);
    }
    carousel->AnticlockwiseRotate();
    runFrames(30);
    EXPECT_EQ(front(), "Item3");
    EXPECT_EQ(ends, 4);
}

TEST_F(Carousel, ASlowDragSnapsToTheNearerSlotAndAFlickGoesOn) {
    drag({300, 200}, {310, 200});
    EXPECT_EQ(starts, 0);
    // A slot is 120 degrees, about 419 points, so a slow drag changes the front past about 209.
    // Here -35 falls back and 245 goes on; 10 is too short, but its quick last step of 20 carries
    // the ring to the next slot.
    swipe(-35, -1);
    EXPECT_EQ(front(), "Item1");
    swipe(245, 1);
    EXPECT_EQ(front(), "Item2");
    swipe(10, 20);
    EXPECT_EQ(front(), "Item3");
    EXPECT_NEAR(carousel->GetTopChild()->getPositionX(), 300, 0.01);
    carousel->SetTouchEnable(false);
    swipe(245, 1);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(ends, 3);
}

}  // namespace
