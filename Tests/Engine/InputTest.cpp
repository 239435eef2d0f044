/*
 * Drives touches, keys, tilt and the wheel through the shared dispatchers and checks what plain
 * listeners and widgets make of them. The first tests record the order of delivery as a string of
 * letters; the widget tests put a control into the fixture's running scene, send it input at
 * screen points and read its state back. Where a result depends on time, such as a glide, a bounce
 * or an animation, frames must be stepped between the input and the check.
 */
#include "Engine/Button.h"
#include "Engine/Keypad.h"
#include "Engine/Slider.h"
#include "Engine/TableView.h"
#include "Engine/TextField.h"
#include "EngineTest.h"

namespace engine {
namespace {

TouchDispatcher& touches() {
    return TouchDispatcher::instance();
}

void tap(Point place) {
    touches().press(place);
    touches().lift(place);
}

// Writes what it hears into a string shared with the other listeners, so one comparison checks
// both who was told and in which order. A bare letter is a touch begun, '^' before it one ended,
// '!' one cancelled. The string is held by reference and must outlive the listener.
struct Listener : TouchDelegate {
    Listener(std::string& heard, char name, int priority, bool claims, bool swallows)
        : heard(heard), name(name), claims(claims) {
        touches().addDelegate(this, priority, swallows);
    }
    bool onTouchBegan(const Touch&) override {
        heard += name;
        if (began) began();
        return claims;
    }
    void onTouchEnded(const Touch&) override { heard += {'^', name}; }
    void onTouchCancelled(const Touch&) override { heard += {'!', name}; }

    std::string& heard;
    char name;
    bool claims;
    std::function<void()> began;
};

// Lower numbers are asked first, and equal ones in the order they were added. So 'a' claims
// without swallowing, 'b' refuses, and 'c' claims and swallows, which leaves 'd' and 'e' unasked.
// The end goes just to the two that claimed.
TEST(TouchTest, GoesByPriorityUntilSwallowed) {
    std::string heard;
    Listener late(heard, 'e', 1, true, true);
    Listener refuser(heard, 'b', 0, false, true);
    Listener swallower(heard, 'c', 0, true, true);
    Listener starved(heard, 'd', 0, true, true);
    Listener observer(heard, 'a', -9, true, false);
    tap({});
    EXPECT_EQ(std::exchange(heard, ""), "abc^a^c");

    touches().press({});
    touches().cancelAll();
    // The cancelled touch is already over, so this lift adds no '^' to the record.
    touches().lift({});
    EXPECT_EQ(heard, "abc!a!c");
}

TEST(TouchTest, DelegatesMayChangeDuringATouch) {
    std::string heard;
    Listener first(heard, 'a', 0, true, false);
    auto doomed = std::make_unique<Listener>(heard, 'b', 1, true, true);
    Listener last(heard, 'c', 2, true, false);
    std::unique_ptr<Listener> newcomer;
    // Runs in the middle of the dispatch: 'b' is destroyed before its turn, 'n' joins too late for
    // this touch, and 'a' removes itself, so it hears no end although it claimed. The next tap
    // finds 'c' at -1, ahead of 'n'.
    first.began = [&] {
        doomed.reset();
        newcomer = std::make_unique<Listener>(heard, 'n', 1, false, false);
        touches().setPriority(&last, -1);
        touches().removeDelegate(&first);
    };
    tap({});
    EXPECT_EQ(std::exchange(heard, ""), "ac^c");
    tap({});
    EXPECT_EQ(heard, "cn^c");
}

using WidgetTest = EngineTest;

TEST_F(WidgetTest, LayerHearsKeysAndTiltOnlyWhileItListens) {
    struct Pilot : Layer, KeypadDelegate {
        void onAccelerate(const Acceleration& reading) override { drift += reading.x; }
        void onBackKey() override { removeFromParent(); }
        float drift = 0;
    };
    // The Ref keeps the pilot alive after the back key takes it out of the scene, so its drift can
    // still be read.
    const Ref<Pilot> pilot = add<Pilot>();
    Keypad::instance().addDelegate(pilot);
    Accelerometer::instance().setReading({.x = 0.5f});
    runFrames(1);
    pilot->setAccelerometerEnabled(true);
    runFrames(4);
    Keypad::instance().pressBack();
    runFrames(4);
    // Four listening frames of 0.5 make 2; the frame before enabling and the four after removal
    // add nothing.
    EXPECT_EQ(pilot->drift, 2);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOnIt) {
    int clicks = 0;
    auto* button = add<Button>("Go");
    button->setContentSize({80, 40});
    button->setPosition(100, 100);
    button->setTitle(Button::State::Highlighted, "Held");
    button->setHandler(Button::Event::TouchUpInside, [&] { ++clicks; });

    // Inside the button near its corner: 80 x 40 centred on (100, 100) spans 60 to 140 across and
    // 80 to 120 up.
    touches().press({65, 85});
    EXPECT_EQ(button->getCurrentTitle(), "Held");
    touches().move({10, 10});
    EXPECT_EQ(button->getCurrentTitle(), "Go");
    touches().lift({10, 10});
    button->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(clicks, 0);
    button->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SliderFollowsTheFingerWithinItsRange) {
    const auto part = [](int width) { return make<Sprite>(make<Texture>(Image(width, 10))); };
    auto* slider = add<Slider>(part(100), part(100), part(10));
    slider->setPosition(100, 100);
    slider->setRange(0, 5);
    // The 100-wide track starts at x = 50, so 70 is a fifth of the way along, or 1 of 5. The later
    // move runs past the end and off the bar, and the value stops at 5.
    touches().press({70, 100});
    EXPECT_FLOAT_EQ(slider->getValue(), 1);
    touches().move({199, 0});
    EXPECT_EQ(slider->getValue(), 5);
}

TEST_F(WidgetTest, TextFieldEditsWholeCharactersAndHidesSecrets) {
    auto* field = add<TextField>();
    field->attachKeyboard();
    // The last two letters take two bytes each in UTF-8, so deleting must remove two bytes at
    // once. The qualified Label::getString() below reads the text as shown, with one bullet for
    // each character left.
    TextField::focused()->insertText("iğş");
    TextField::focused()->deleteBackward();
    field->setSecureEntry(true);
    EXPECT_EQ(field->getString(), "iğ");
    EXPECT_EQ(field->Label::getString(), "••");
    field->insertText("\n");
    EXPECT_EQ(TextField::focused(), nullptr);

    struct Keeper : TextFieldDelegate {
        // Returns true for a non-empty piece, which tells the field that the delegate took it; the
        // field's own text stays as it was.
        bool onTextFieldInsert(TextField*, std::string_view piece) override { return !kept.append(piece).empty(); }
        std::string kept;
    } keeper;
    field->setDelegate(&keeper);
    field->attachKeyboard();
    field->insertText("x");
    EXPECT_EQ(keeper.kept, "x");
    EXPECT_EQ(field->getString(), "iğ");
    field->removeFromParent();
    EXPECT_EQ(TextField::focused(), nullptr);
}

class ScrollViewTest : public EngineTest {
protected:
    // Content of 1000 in a view of 100 lets the offset run from -900 to 0 on each axis.
    ScrollViewTest() { view->setContentSize({1000, 1000}); }

    // Five frames long; the finger stays down.
    static void drag(Point from, Point to) {
        touches().press(from);
        for (int i = 1; i <= 5; ++i) {
            touches().move(from + (to - from) * (i / 5.0f));
            runFrames(1);
        }
    }

    ScrollView* view = add<ScrollView>(Size(100, 100));
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsDirectionAndGlidesOn) {
    view->setDirection(ScrollView::Direction::Vertical);
    // The finger goes 50 left and 50 down, but a vertical view takes the second part alone.
    drag({90, 90}, {40, 40});
    EXPECT_THAT(view->getContentOffset(), IsAt(0, -50));
    touches().lift({40, 40});
    runFrames(60);
    const Point rest = view->getContentOffset();
    EXPECT_LT(rest.y, -100);
    runFrames(5);
    EXPECT_EQ(view->getContentOffset(), rest);
}

TEST_F(ScrollViewTest, BouncesBackIntoItsLimits) {
    view->setContentOffset({0, -900});
    drag({10, 90}, {90, 10});
    // Both axes are pulled past their limits, where the content follows at half the finger's pace:
    // 80 of drag gives 40.
    EXPECT_THAT(view->getContentOffset(), IsAt(40, -940));
    touches().lift({90, 10});
    runFrames(30);
    EXPECT_EQ(view->getContentOffset(), Point(0, -900));
}

TEST_F(ScrollViewTest, TakesAForwardedTouchOnlyOnce) {
    struct Forwarder : TouchDelegate {
        bool onTouchBegan(const Touch& touch) override { return view->onTouchBegan(touch); }
        void onTouchMoved(const Touch& touch) override { view->onTouchMoved(touch); }
        ScrollView* view;
    } forwarder;
    forwarder.view = view;
    // Without swallowing, the same touch reaches the view through the forwarder and by its own
    // registration. Counted twice, the drag would give -100 instead of -50.
    touches().addDelegate(&forwarder, -6, false);
    drag({90, 90}, {40, 40});
    EXPECT_EQ(view->getTouchCount(), 1);
    EXPECT_THAT(view->getContentOffset(), IsAt(-50, -50));
}

TEST_F(ScrollViewTest, ZoomsAboutThePinchOrTheWheel) {
    view->setMinZoom(0.5f);
    view->setMaxZoom(3);
    touches().press({10, 20}, 0);
    touches().press({30, 20}, 1);
    // The fingers part from 20 to 40, doubling the zoom about their middle (20, 20): the content
    // point there moves to 40, so the offset becomes 20 - 40 = -20.
    touches().move({0, 20}, 0);
    touches().move({40, 20}, 1);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2);
    EXPECT_THAT(view->getContentOffset(), IsAt(-20, -20));
    touches().cancelAll();

    // The turn is held at the maximum zoom of 3. The content point under the wheel is (80 + 20) /
    // 2 = 50, and 80 - 50 * 3 = -70 keeps it there.
    touches().turnWheel({80, 80}, 20);
    EXPECT_EQ(view->getZoomScale(), 3);
    EXPECT_THAT(view->getContentOffset(), IsAt(-70, -70));
    EXPECT_EQ(view->getTouchCount(), 0);
}

TEST_F(ScrollViewTest, ItsDelegateMayCorrectAnAnimation) {
    struct Fence : ScrollViewDelegate {
        void scrollViewDidScroll(ScrollView* view) override {
            // Sets the offset from within the scroll callback. At exactly -10 the test fails, so
            // the correction does not set off another, and y still runs on to -300.
            if (view->getContentOffset().x < -10) view->setContentOffset({-10, view->getContentOffset().y});
        }
    } fence;
    view->setDelegate(&fence);
    view->setContentOffsetInDuration({-300, -300}, 1);
    runFrames(30);
    EXPECT_EQ(view->getContentOffset(), Point(-10, -300));
}

TEST_F(WidgetTest, TableKeepsOnlyTheCellsInSight) {
    int made = 0;
    auto* table = add<TableView>(Size(100, 120), ScrollView::Direction::Vertical, Size(100, 50), [&](int, Node* spare) {
        // Counts the cells that had no spare to reuse.
        made += !spare;
        return spare ? spare : make<Node>();
    });
    table->reload(1000);
    EXPECT_THAT(table->getCell(0)->convertToWorldSpace({}), IsAt(0, 70));
    table->setContentOffset({0, 0});
    EXPECT_EQ(table->getCell(996), nullptr);
    EXPECT_THAT(table->getCell(999)->convertToWorldSpace({}), IsAt(0, 0));
    // A height of 120 shows three rows of 50, one of them in part. After the jump to the far end,
    // rows 997 to 999 reuse the first three cells.
    EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace engine
