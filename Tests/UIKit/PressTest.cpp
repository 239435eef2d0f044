/*
 * Checks how presses, moves and releases on the screen become the events of a control, and which
 * control gets them when several lie under the finger. Most tests make one control with watched,
 * which also subscribes m_witness, then send touches through press, moveTo, lift, tap or drag and
 * compare the recorded events in order. Calling take empties that record between steps, whereas
 * reading events leaves it in place. The later tests look at m_witness.sender instead, which keeps
 * the last control that reported a click and so shows whether a touch was passed on or swallowed.
 */
#include "Engine/Sprite.h"
#include "Toolkit.h"
#include "UIKit/D_Button.h"
#include "UIKit/D_CheckBox.h"

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Press : public Toolkit {
protected:
    // The middle of the control that watched makes. kOutside lies beyond its far edge at 200 on
    // both axes.
    static constexpr Point kInside{150, 150};
    static constexpr Point kOutside{400, 400};

    // A watched control that covers (100, 100) to (200, 200).
    template <class T = D_Control>
    T* watched(const std::string& element, const std::string& attributes = "") {
        T* control = show("<" + element + " Name='A' X='100' Y='100' W='100' H='100' Touch='1' " + attributes + "/>")
                         .template Find<T>("A");
        m_witness.watch(control);
        return control;
    }
};

TEST_F(Press, ACanvasTellsClicksSwipesAndSlipsApart) {
    struct Case {
        std::vector<Point> path;
        std::vector<std::string> events;
    };
    // A swipe needs 20 units sideways between press and release: 130 to 150 counts as "right", 131
    // to 150 doesn't. It comes in addition to the click, and a vertical move of 60 gives none.
    // Leaving and coming back still clicks, but a press that starts outside never belongs to the
    // control, even if it ends inside.
    const Case cases[] = {
        {{kInside, kInside}, {"down", "click"}},
        {{{130, 150}, {150, 150}}, {"down", "click", "right"}},
        {{{131, 150}, {150, 150}}, {"down", "click"}},
        {{{170, 150}, {150, 150}}, {"down", "click", "left"}},
        {{{150, 120}, {150, 180}}, {"down", "click"}},
        {{kInside, kOutside}, {"down", "out", "outside"}},
        {{kInside, kOutside, kInside}, {"down", "out", "in", "click"}},
        {{kOutside, kInside}, {}},
    };
    D_Control* canvas = watched("Canvas");
    for (const Case& c : cases) {
        press(c.path.front());
        // A canvas shrinks to 0.85 while it is held. The case with no events never pressed it, so
        // its scale stays at 1.
        EXPECT_EQ(canvas->getScale(), c.events.empty() ? 1 : 0.85f);
        for (const Point point : c.path) moveTo(point);
        lift(c.path.back());
        EXPECT_EQ(m_witness.take(), c.events);
        EXPECT_EQ(canvas->getScale(), 1);
    }
}

// The repeat starts only after a delay: nothing in the first 4 frames, two calls by frame 11, and
// none in the 10 frames after the release. The click still follows a long hold.
TEST_F(Press, HoldingACanvasRepeatsUntilTheRelease) {
    watched("Canvas")->AppendEvent(D_UI_EvtType::KeptPressed, &m_witness, &Witness::kept);
    press(kInside);
    runFrames(4);
    EXPECT_THAT(m_witness.take(), ElementsAre("down"));
    runFrames(7);
    lift(kInside);
    runFrames(10);
    EXPECT_THAT(m_witness.take(), ElementsAre("kept", "kept", "click"));
}

// An interrupted press ends with "outside" and no click, and the release that comes later adds
// nothing.
TEST_F(Press, CancellingOrClosingEndsThePressOutsideAndUndoesTheZoom) {
    D_Control* canvas = watched("Canvas");
    // Closing the frame comes last because nothing shows it again, so no press after it would
    // reach the canvas.
    const std::function<void()> interruptions[] = {[] { engine::TouchDispatcher::instance().cancelAll(); },
                                                   [this] { m_frame->SetVisible(false); }};
    for (const auto& interrupt : interruptions) {
        press(kInside);
        interrupt();
        lift(kInside);
        EXPECT_THAT(m_witness.take(), ElementsAre("down", "outside"));
        EXPECT_EQ(canvas->getScale(), 1);
    }
}

TEST_F(Press, ALabelOnlyClicksAndEachPairRunsOnce) {
    D_Control* label = watched("Label");
    Witness second;
    // Subscribes the same witness a second time. The repeated pair of object and method is
    // dropped, while another object with the same method, second, is still called.
    m_witness.watch(label);
    second.watch(label);
    // A label reports neither the press nor the slip, so this drag leaves no event at all.
    drag(kInside, kOutside);
    tap(kInside);
    EXPECT_THAT(m_witness.events, ElementsAre("click"));
    EXPECT_THAT(second.events, ElementsAre("click"));
}

TEST_F(Press, AClickThatHidesTheControlStopsTheLaterCallbacks) {
    D_Control* canvas = watched("Canvas");
    Witness second;
    canvas->AppendEvent(D_UI_EvtType::Click, &second, &Witness::click);
    // Hiding the control from inside its own click ends the press, which adds "outside" for the
    // first witness. The second one stands later in the list and is no longer called.
    m_witness.onClick = [](D_Control* control) { control->setVisible(false); };
    tap(kInside);
    EXPECT_THAT(m_witness.events, ElementsAre("down", "click", "outside"));
    EXPECT_THAT(second.events, IsEmpty());
}

TEST_F(Press, AClickMayDestroyItsWholeFrame) {
    for (const char* element : {"Canvas", "Image", "Label", "Button"}) {
        watched(element);
        // The control, its canvas and its frame all go while the click is still being delivered,
        // so nothing of them may be touched once the callback returns. The second tap, on the same
        // spot, must find nothing to click.
        m_witness.onClick = [this](D_Control*) { m_frame.reset(); };
        tap(kInside);
        runFrames(1);
        tap(kInside);
        EXPECT_EQ(std::ranges::count(m_witness.take(), "click"), 1) << element;
    }
}

TEST_F(Press, AnImageShrinksOnlyItsPictureAndRunsOnlyItsFirstCallback) {
    auto* image = watched<D_Image>("Image", "Image='red.png' FlipX='true'");
    Witness second;
    second.watch(image);
    press(kInside);
    // The picture shrinks about its centre: 100 * 0.85 = 85 wide, with its left edge at 100 + 15 /
    // 2 = 107.5. The flip makes its scale negative, which the zoom has to keep.
    const engine::Rect pressed = image->GetSprite()->getWorldBoundingBox();
    EXPECT_NEAR(pressed.minX(), 107.5, 0.01);
    EXPECT_NEAR(pressed.size.width, 85, 0.01);
    lift(kInside);
    EXPECT_EQ(image->GetSprite()->getWorldBoundingBox(), engine::Rect(100, 100, 100, 100));
    EXPECT_THAT(m_witness.events, ElementsAre("down", "click"));
    // Unlike a label, an image calls only the first subscriber of an event.
    EXPECT_THAT(second.events, IsEmpty());
}

TEST_F(Press, AControlThatMayNotBeTouchedLeavesTheTouchToTheNext) {
    // Each entry stops Front from taking a touch at (150, 150) in its own way: by a switch on the
    // control or its canvas, by an area that no longer holds the point, or by a check that
    // refuses.
    const std::function<void(D_Control*)> obstacles[] = {
        [](D_Control* c) { c->SetTouchEnable(false); },
        [](D_Control* c) { c->GetCanvas()->SetEnabled(false); },
        [](D_Control* c) { c->GetCanvas()->setVisible(false); },
        [](D_Control* c) { c->GetCanvas()->ResetSize(120, 120); },
        [](D_Control* c) {
            c->setRectTouch({0, 0, 10, 10});
        },
        [this](D_Control* c) { c->SetEventCheck(&m_witness, &Witness::refuse); },
    };
    // The tap before the obstacle proves that Front would win otherwise. Both controls are made
    // anew each time, so obstacles don't add up.
    for (const auto& obstruct : obstacles) {
        SCOPED_TRACE(&obstruct - obstacles);
        // Drawn first, the back one lies under the front one.
        const Controls ui = show(R"(<Label Name='Back' W='300' H='300' Priority='-3'/>
                                    <Canvas Name='Box' W='300' H='300'><Label Name='Front' W='300' H='300'/></Canvas>)");
        D_Control* front = ui.OnClick("Box.Front", &m_witness, &Witness::click);
        D_Control* back = ui.OnClick("Back", &m_witness, &Witness::click);
        tap(kInside);
        EXPECT_EQ(m_witness.sender, front);
        obstruct(front);
        tap(kInside);
        EXPECT_EQ(m_witness.sender, back);
    }
}

TEST_F(Press, TouchTwoReachesOutOfTheCanvas) {
    // The box is only 10 by 10, so with Touch='1' the tap at (150, 150) would be cut off by it, as
    // in the resized canvas above.
    const Controls ui = show("<Canvas Name='Box' W='10' H='10'><Label Name='A' W='300' H='300' Touch='2'/></Canvas>");
    m_witness.watch(ui.Find("Box.A"));
    tap(kInside);
    EXPECT_THAT(m_witness.events, ElementsAre("click"));
}

TEST_F(Press, AFrameBackgroundBlocksWhatLiesUnderItButNotItsControls) {
    watched("Label")->SetEvtPriority(0);
    const auto cover = load("cover.xml", R"(<Frame Name='Cover' W='300' H='300' Background='{1,red.png}'>
                                              <Label Name='Own' W='50' H='50'/></Frame>)");
    cover->SetVisible(true);
    D_Control* own = Controls(cover.get()).OnClick("Own", &m_witness, &Witness::click);
    tap({20, 20});
    // This tap falls on the background, outside the 50 by 50 label. The sender is still own
    // afterwards, which shows that the label A below heard nothing.
    tap(kInside);
    EXPECT_EQ(m_witness.sender, own);
    cover->ShowBackground(false);
    tap(kInside);
    EXPECT_EQ(m_witness.sender, m_frame->GetControl("A"));
}

TEST_F(Press, AButtonClicksOnceAndNotWhileDisabled) {
    auto* button = watched<D_Button>("Button", "Text='Go' NormalImg='red.png'");
    tap(kInside);
    EXPECT_THAT(m_witness.take(), ElementsAre("down", "click"));
    // Disabled, the button loses the "down" as well as the click.
    button->SetEnabled(false);
    tap(kInside);
    EXPECT_THAT(m_witness.take(), IsEmpty());
}

TEST_F(Press, ACheckBoxFlipsWithoutCallbacks) {
    auto* box =
        watched<D_CheckBox>("CheckBox", "Background='{1,red.png}' Filler='{1,bar.png}' FillerR_W='0.5' Filler_H='9'");
    // The two sizes are given in different ways: FillerR_W is a share of the control, 0.5 * 100 =
    // 50, and Filler_H is a plain height.
    EXPECT_EQ(box->GetFillerSize(), engine::Size(50, 9));
    tap(kInside);
    EXPECT_TRUE(box->IsChecked());
    tap(kInside);
    box->SetTouchEnable(false);
    tap(kInside);
    EXPECT_FALSE(box->IsChecked());
    // The box was watched from the start, yet neither the two flips nor the refused tap reached
    // the witness.
    EXPECT_THAT(m_witness.events, IsEmpty());
}

}  // namespace
