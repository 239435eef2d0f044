// A modal window takes every tap and drag on the screen: each form of the game, opened over the city, keeps the
// touches beside it, at the edges and corners of the window, and a drag across its middle, from the city and from every
// screen behind it. A form that opens only with what it is about (a hero, a building, a battle) is opened as its bare
// window, its layout under the rule that every form keeps. FORM=Name walks that form alone.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "Journeys/FirstHour/FormCatalog.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "UIKit/D_Frame.h"
#include "UIKit/FormBase.h"
#include "UIKit/FrameManager.h"
#include "UIKit/ShadeFrame.h"

namespace {

bool IsWithin(const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

// The touch-takers that may answer while `form` is up: its own controls and the shades under it.
bool BelongsTo(const engine::TouchDelegate* claimant, const FormBase& form) {
    const auto* node = dynamic_cast<const engine::Node*>(claimant);
    if (!node) return true;  // a guide, which lies over everything
    if (IsWithin(node, form.GetFrame()->GetRoot())) return true;
    return std::ranges::any_of(BaseFrame::Existing(), [&](const BaseFrame* screen) {
        return dynamic_cast<const ShadeFrame*>(screen) && screen->GetFrame() &&
               IsWithin(node, screen->GetFrame()->GetRoot());
    });
}

// The screen that holds it, and its path in that screen.
std::string NameOf(const engine::TouchDelegate* claimant) {
    const auto* node = dynamic_cast<const engine::Node*>(claimant);
    std::string path;
    for (const engine::Node* each = node; each; each = each->getParent()) {
        for (const BaseFrame* screen : BaseFrame::Existing()) {
            if (screen->GetFrame() && screen->GetFrame()->GetRoot() == each)
                return typeid(*screen).name() + (": " + path);
        }
        const auto* control = dynamic_cast<const D_Control*>(each);
        const std::string step = control && !control->GetName().empty() ? control->GetName() : typeid(*each).name();
        path = step + (path.empty() ? "" : "." + path);
    }
    std::string inside;
    if (node)
        for (const engine::Node* child : node->getChildren())
            if (const auto* control = dynamic_cast<const D_Control*>(child)) inside += " " + control->GetName();
    return typeid(*claimant).name() + (" " + path) + " holding" + inside;
}

// The catalogue is walked in parts, each its own case, so that a part keeps within a case's time on a loaded machine
// under the sanitizers; together the parts hold every form.
constexpr int kParts = 4;

class Modal : public testing::TestWithParam<std::tuple<DriverOptions, int>> {
protected:
    // Opens the form afresh over the city. False when it will not open here, out of its place in the game.
    bool open(FormBase& form) {
        PlatformImpl::getInstance()->HideMask();  // as when the player comes back from a page that a form opened
        FrameManager::Instance()->CloseAllFrame();
        game.run(0.3);
        form.Show();
        game.run(0.5);
        return form.IsShow() && form.GetFrame() && form.GetFrame()->GetRoot()->isRunning();
    }

    static engine::Point CityOrigin() { return HomeScene()->GetMapLayer()->GetScenePoint(0, 0); }

    // A tap and then a drag that starts at the point; nothing but the form and its shade takes either.
    void probe(const char* name, FormBase& form, engine::Point at) {
        const engine::Size window = engine::Director::instance().getWinSize();
        const engine::Point toward(window.width / 2 - at.x, window.height / 2 - at.y);
        for (const bool drag : {false, true}) {
            if (!open(form)) return;
            const engine::Point city = CityOrigin();
            drag ? game.drag(at, at + toward * 0.3f) : game.tapAt(at);
            const std::vector<const engine::TouchDelegate*> claimants =
                engine::TouchDispatcher::instance().lastClaimants();
            for (const engine::TouchDelegate* claimant : claimants) {
                EXPECT_TRUE(BelongsTo(claimant, form)) << name << (drag ? " drag" : " tap") << " at " << at.x << ","
                                                       << at.y << " reached " << NameOf(claimant) << " behind it";
            }
            game.run(0.3);
            EXPECT_EQ(CityOrigin(), city) << name << (drag ? " drag" : " tap") << " moved the city behind it";
        }
    }

    Driver game{std::get<0>(GetParam())};
};

TEST_P(Modal, EveryFormKeepsTheTapsAndDragsBesideItFromWhatLiesBehind) {
    game.enterCity();
    game.run(2);
    const engine::Size window = engine::Director::instance().getWinSize();
    constexpr float kInset = 6;
    const engine::Point edges[] = {{kInset, kInset},
                                   {window.width - kInset, kInset},
                                   {kInset, window.height - kInset},
                                   {window.width - kInset, window.height - kInset},
                                   {window.width / 2, kInset},
                                   {kInset, window.height / 2},
                                   {window.width - kInset, window.height / 2}};
    std::vector<engine::Ref<BareWindow>> bareWindows;  // kept to the end, as the game keeps its forms
    const int part = std::get<1>(GetParam());
    const std::vector<CatalogForm>& catalog = FormCatalog();
    for (std::size_t index = 0; index < catalog.size(); ++index) {
        const CatalogForm& entry = catalog[index];
        if (static_cast<int>(index % kParts) != part) continue;
        if (const char* only = std::getenv("FORM"); only && std::string(only) != entry.name) continue;
        FormBase* form = entry.instance();
        if (form->GetLayoutFile().empty()) {
            ADD_FAILURE() << entry.name << " has no layout, so it cannot open";
            continue;
        }
        if (!entry.opensBare || !open(*form)) {
            form = bareWindows.emplace_back(engine::make<BareWindow>(form->GetLayoutFile())).get();
            ASSERT_TRUE(open(*form)) << entry.name << "'s window does not open";
        }
        // With SHOTS set, a picture of each form as it opens, to look over every window at once.
        if (std::getenv("SHOTS"))
            game.screenshot(Format("sweep_%s_%s", entry.name, std::get<0>(GetParam()).shotSuffix()));
        for (const engine::Point& at : edges) probe(entry.name, *form, at);
        probe(entry.name, *form, {window.width / 2, window.height / 2});
        FrameManager::Instance()->CloseAllFrame();
        form->Close(false);
        game.run(0.3);
    }
}

// Two windows of one shape, one over the other, put their close buttons at one place: one tap there closes the one on
// top, and the one under it stays, as any tap on a control of the top form reaches nothing under it.
class StackedForms : public testing::TestWithParam<DriverOptions> {};

TEST_P(StackedForms, ATapOnTheTopCloseClosesTheTopWindowAlone) {
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    // A screen's window, and a dialog over it that shuts no other screen, as an alert or a spend does.
    struct Dialog : FormBase {
        explicit Dialog(std::string layout) : FormBase(std::move(layout), {.centered = true}) {}
    };
    const engine::Ref<BareWindow> under = engine::make<BareWindow>("barracks.xml");
    const engine::Ref<Dialog> over = engine::make<Dialog>("barracks.xml");
    under->Show();
    game.run(0.5);
    over->Show();
    game.run(0.5);
    ASSERT_TRUE(under->IsShow() && over->IsShow());
    const engine::Point at = Driver::centerOf(Driver::find(over.get(), "CloseImg"));
    EXPECT_EQ(at, Driver::centerOf(Driver::find(under.get(), "CloseImg"))) << "the two closes lie at one place";
    game.tapAt(at);
    game.run(0.5);
    EXPECT_FALSE(over->IsShow());
    EXPECT_TRUE(under->IsShow()) << "the tap on the top window's close reached the window under it";
    game.tapAt(at);
    game.run(0.5);
    EXPECT_FALSE(under->IsShow());
}

INSTANTIATE_TEST_SUITE_P(Windows, StackedForms,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

INSTANTIATE_TEST_SUITE_P(Windows, Modal,
                         testing::Combine(testing::Values(DriverOptions{.width = 1280, .height = 720},
                                                          DriverOptions{
                                                              .width = 1024, .height = 768, .language = "ar"}),
                                          testing::Range(0, kParts)));

}  // namespace
