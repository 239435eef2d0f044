// What is drawn on top takes the touch: a pop-up that a screen raises over its own shade keeps the taps beside it from
// the screen's tabs, though the tabs were bound first at the same priority.
#include "Toolkit.h"
#include "UIKit/FormBase.h"
#include "UIKit/PopIn.h"

namespace {

class Cover : public Toolkit {};

TEST_F(Cover, APopUpsShadeTakesTheTapsMeantForTheTabsUnderIt) {
    const Controls screen = show(
        "<Canvas Name='Tab' X='100' Y='100' W='100' H='100' Touch='1'/>"
        "<Canvas Name='ShadeBg' X='0' Y='0' W='1024' H='768' Touch='1'/>"
        "<Canvas Name='Pop' X='400' Y='300' W='200' H='200' Touch='1'/>");
    screen.Find("ShadeBg")->setVisible(false);
    screen.Find("Pop")->setVisible(false);
    Witness tab, shade;
    tab.watch(OverShade(screen.Find("Tab")));
    shade.watch(OverShade(screen.Find("ShadeBg")));
    tap({150, 150});
    EXPECT_THAT(tab.take(), testing::ElementsAre("down", "click"));

    RaisePop(screen.Find("ShadeBg"), screen.Find("Pop"));
    runFrames(10);
    tap({150, 150});
    EXPECT_THAT(tab.take(), testing::IsEmpty()) << "the tab under the pop-up's shade";
    EXPECT_THAT(shade.take(), testing::ElementsAre("down", "click"));

    screen.Find("ShadeBg")->setVisible(false);
    screen.Find("Pop")->setVisible(false);
    tap({150, 150});
    EXPECT_THAT(tab.take(), testing::ElementsAre("down", "click")) << "once the pop-up is gone";
}

}  // namespace
