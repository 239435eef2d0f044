// A modal window takes every tap and drag on the screen: each form of the game, opened over the city, keeps the
// touches beside it, at the edges and corners of the window, and a drag across its middle, from the city and from every
// screen behind it. A form that opens only with what it is about (a hero, a building, a battle) is opened as its bare
// window, its layout under the rule that every form keeps. FORM=Name walks that form alone. The city's own display
// over the world keeps the touches that begin on what it draws, and leaves the world round it to the city.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "App/Format.h"
#include "App/PlatformImpl.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Touch.h"
#include "Journeys/FirstHour/FormCatalog.h"
#include "Journeys/FirstHour/FormWalk.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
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

// The city's display over the world, in every window a player may open the city in. Each picture and text that the
// display and its side panels draw takes a touch that begins on it, at its corners and its middle, before the city
// does: no tap there reaches a building, a site or the ground, and no drag there moves the city. Just beside each, the
// city still hears the tap. The display is walked as it first stands, with a building picked and its buttons up, with
// the drawer open and with the attack choice open.
struct HudWindow {
    const char* name;
    DriverOptions options;
};

class HudOverTheWorld : public testing::TestWithParam<HudWindow> {
protected:
    static IMap* Map() { return HomeScene()->GetMapLayer(); }

    // Whether the city, its map or anything on it took the touch that began last.
    static bool CityHeard() {
        return std::ranges::any_of(engine::TouchDispatcher::instance().lastClaimants(),
                                   [](const engine::TouchDelegate* claimant) {
                                       const auto* node = dynamic_cast<const engine::Node*>(claimant);
                                       return node && IsWithin(node, Map());
                                   });
    }

    static std::string Claimants() {
        std::string names;
        for (const engine::TouchDelegate* claimant : engine::TouchDispatcher::instance().lastClaimants())
            names += " [" + NameOf(claimant) + "]";
        return names;
    }

    // What the player sees of the display and its side panels: every shown picture and text, with its path.
    struct Part {
        std::string path;
        engine::Ref<engine::Node> node;  // a glow or a sparkle may end, and its picture go, while the walk goes on
        const engine::Node* root;
        // Where it stands on the window now: a part may sway, pulse or fade; empty once it has faded out or gone.
        engine::Rect box() const {
            for (const engine::Node* each = node; each != root; each = each->getParent())
                if (!each || !each->isVisible() || each->getOpacity() == 0) return {};
            return node->getWorldBoundingBox().intersection({{0, 0}, engine::Director::instance().getWinSize()});
        }
    };
    static void Collect(const engine::Node* root, const engine::Node* node, const std::string& path,
                        std::vector<Part>& parts) {
        for (engine::Node* child : node->getChildren()) {
            if (!child->isVisible() || child->getOpacity() == 0) continue;
            const auto* control = dynamic_cast<const D_Control*>(child);
            if (const auto* label = dynamic_cast<const D_Label*>(child); label && label->GetText().empty()) continue;
            // A celebration flies across the city for a moment and takes no tap.
            if (control && std::ranges::find(kCelebrations, control->GetName()) != std::end(kCelebrations)) continue;
            const std::string at = control ? path + "." + control->GetName() : path;
            if (!child->getChildren().empty()) {
                Collect(root, child, at, parts);
            } else if (!dynamic_cast<const D_Canvas*>(child)) {
                const engine::Rect box = child->getWorldBoundingBox();
                if (box.size.width > 0 && box.size.height > 0) parts.push_back({at, child, root});
            }
        }
    }
    static std::vector<Part> Parts() {
        std::vector<Part> parts;
        for (const BaseFrame* screen : GameFrame::m_pThis->GetDisplayScreens())
            Collect(screen->GetFrame()->GetRoot(), screen->GetFrame()->GetRoot(), screen->GetLayoutFile(), parts);
        return parts;
    }

    // A touch that begins at `at` and, for a drag, moves a good way toward the window's middle; then lets go of it as
    // a cancelled touch, which runs nothing that the display's buttons do.
    void touch(engine::Point at, bool drag) {
        auto& touches = engine::TouchDispatcher::instance();
        touches.press(at);
        if (drag) {
            const engine::Size window = engine::Director::instance().getWinSize();
            const engine::Point toward = engine::Point(window.width / 2, window.height / 2) - at;
            for (int step = 1; step <= 6; ++step) {
                game.frame();
                touches.move(at + toward * (0.05f * static_cast<float>(step)));
            }
        }
        touches.cancelAll();
        game.frame();
    }

    void walk(const std::string& state) {
        game.run(1);
        const std::vector<Part> parts = Parts();
        ASSERT_FALSE(parts.empty()) << state;
        const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
        // A finger on a part's edge covers a little of the world past it, which hears nothing: the display keeps a
        // touch a finger's margin round what it draws, as a small button takes one round its picture. Beside that the
        // world hears it.
        const float edge = kOnTheEdge * D_UI::Instance()->GetScale();
        const float out = kBeside * D_UI::Instance()->GetScale();
        int inside = 0, beside = 0;
        for (const Part& part : parts) {
            constexpr float kIn = 1.5f;
            const auto corners = [](const engine::Rect& box) {
                return std::vector<engine::Point>{{box.minX() + kIn, box.minY() + kIn},
                                                  {box.maxX() - kIn, box.minY() + kIn},
                                                  {box.minX() + kIn, box.maxY() - kIn},
                                                  {box.maxX() - kIn, box.maxY() - kIn},
                                                  box.center()};
            };
            const auto sides = [out](const engine::Rect& box) { return sidesAt(box, out); };
            for (std::size_t index = 0; index < 5; ++index) {
                for (const bool drag : {false, true}) {
                    const engine::Rect box = part.box();
                    if (box.size.width < 2 * kIn + 1 || box.size.height < 2 * kIn + 1) continue;
                    const engine::Point at = corners(box)[index];
                    const engine::Point city = Map()->GetScenePoint(0, 0);
                    touch(at, drag);
                    ++inside;
                    EXPECT_FALSE(CityHeard()) << state << ": a " << (drag ? "drag" : "tap") << " at " << at.x << ","
                                              << at.y << " on " << part.path << " reached the city;" << Claimants();
                    EXPECT_EQ(Map()->GetScenePoint(0, 0), city)
                        << state << ": a drag on " << part.path << " moved the city";
                }
            }
            // On the edge of each side, as a finger lands on it, the touch stays with the display.
            const engine::Point city = Map()->GetScenePoint(0, 0);
            for (const engine::Point& at : sidesAt(part.box(), edge)) {
                if (at.x < 1 || at.y < 1 || at.x > window.maxX() - 1 || at.y > window.maxY() - 1) continue;
                touch(at, false);
                EXPECT_FALSE(CityHeard()) << state << ": a tap at " << at.x << "," << at.y << " on the edge of "
                                          << part.path << " reached the city;" << Claimants();
            }
            EXPECT_EQ(Map()->GetScenePoint(0, 0), city) << state << ": a tap on the edge of " << part.path;
            // Just beside each side, where the display draws nothing, the city takes the tap.
            for (std::size_t index = 0; index < 4; ++index) {
                const engine::Point at = sides(part.box())[index];
                // Clear of every part by more than the display's finger margin.
                const float room = (kOnTheEdge + kBeside) / 2 * D_UI::Instance()->GetScale();
                const engine::Rect clear(at - engine::Point(room, room), {2 * room, 2 * room});
                if (at.x < 1 || at.y < 1 || at.x > window.maxX() - 1 || at.y > window.maxY() - 1) continue;
                // What the display shows now: a sparkle may have come up since the walk began.
                if (std::ranges::any_of(Parts(), [&](const Part& other) { return other.box().intersects(clear); }))
                    continue;
                touch(at, false);
                ++beside;
                EXPECT_TRUE(CityHeard()) << state << ": a tap at " << at.x << "," << at.y << " just beside "
                                         << part.path << " did not reach the city;" << Claimants();
            }
        }
        EXPECT_GT(beside, 0) << state;
        RecordProperty(state, std::to_string(inside) + " inside, " + std::to_string(beside) + " beside");
    }

    // Points just past the middle of each side of a box.
    static std::vector<engine::Point> sidesAt(const engine::Rect& box, float out) {
        return {{box.minX() - out, box.center().y},
                {box.maxX() + out, box.center().y},
                {box.center().x, box.minY() - out},
                {box.center().x, box.maxY() + out}};
    }

    // In the screens' design units: a finger that lands this far past a part's edge is on it (a tap 4 points under the
    // builders' plate opened the monster camp), and this far past it, beyond the display's finger margin, is beside it.
    static constexpr float kOnTheEdge = 4;
    static constexpr float kBeside = 10;
    static constexpr std::string_view kCelebrations[] = {city_hud::kAchievementFlyer, city_hud::kAchievementCaption,
                                                         city_hud::kNobilityFlyer};
    Driver game{GetParam().options};
};

TEST_P(HudOverTheWorld, WhatTheDisplayDrawsKeepsItsTouchesAndLeavesTheWorldRoundIt) {
    game.enterCity();
    GameFrame* hud = GameFrame::Instance();
    walk("as it first stands");
    Player* player = GetMainPlayer();
    for (const auto& [id, building] : player->GetBuildingList()) {
        if (building->GetClass() == BuildingClass::Obstacle) continue;
        player->PickUpGameObject(building, false);
        break;
    }
    ASSERT_TRUE(hud->IsRefreshTipBtnShow());
    walk("a building picked");
    player->PickUpGameObject(nullptr, false);
    hud->UnExpandAll();
    game.run(0.5);
    game.tap(hud, city_hud::kDrawerHandle);
    walk("the drawer open");
    hud->UnExpandAll();
    hud->ShowAttack(GameFrame::AttackChoice::Raid);
    walk("the attack choice open");
}

// The monster camp, or where the map's edge keeps it from the bars a building of the town, put right under the gold bar
// and then under the crystal bar: a tap on the bar neither brings up the camp's buttons (or asks for the lord's name
// first), nor picks the building, nor moves the view, and a drag from it leaves the view; in the open the camp answers.
TEST_P(HudOverTheWorld, WhatLiesUnderTheMoneyBarsHearsNoTapOnThem) {
    game.enterCity();
    game.run(1);
    GameFrame* hud = GameFrame::Instance();
    Player* player = GetMainPlayer();
    INode* camp = Map()->GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp));
    ASSERT_TRUE(camp);
    const auto campAnswered = [] { return IsShown(CreateRoleFrame::m_pThis) || HomeScene()->GetSiteButton(0); };
    // Whether a tap at a point of the window falls on the node, as the map sees it: the camp by the area of its
    // ground, a building by its cells or its picture.
    const auto lies = [&](INode* node, engine::Point at) {
        engine::Point point = at;
        Map()->ScenePointToMapPoint(point);
        int area = 0;
        const Cell cell = Map()->GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y), &area);
        if (node == camp) return area == static_cast<int>(HomeArea::MonsterCamp);
        return Map()->GetNodeByCell(area, cell.x, cell.y) == node || Map()->NodeTouched(node, point);
    };
    // Moves the view so that some part of the node that takes a tap lies at a point of the window. The camp stands by
    // the map's upper edge, so a view may hold only its lower part at the window's top.
    const auto bringUnder = [&](INode* node, engine::Point at) {
        for (const float up : {0.5f, 0.3f, 0.7f, 0.15f, 0.05f})
            for (const float across : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
                const engine::Rect picture = SelfScene::PictureOf(node);
                const engine::Point part(picture.minX() + picture.size.width * across,
                                         picture.minY() + picture.size.height * up);
                const engine::Size window = engine::Director::instance().getWinSize();
                engine::Point centre = engine::Point(window.width / 2, window.height / 2) + (part - at);
                Map()->ScenePointToMapPoint(centre);
                Map()->CameraMoveTo(static_cast<int>(centre.x), static_cast<int>(centre.y), 0);
                game.run(0.3);
                if (lies(node, at)) return true;
            }
        return false;
    };
    for (const char* bar :
         {"PlayerBaseInfo.AttrCanvs.MoneyCanvs.Label", "PlayerBaseInfo.AttrCanvs.CrystalCanvs.Label"}) {
        const engine::Point at = Driver::centerOf(Driver::find(hud, bar));
        INode* under = bringUnder(camp, at) ? camp : nullptr;
        for (const auto& [id, building] : player->GetBuildingList()) {
            if (under) break;
            if (building->GetClass() != BuildingClass::Obstacle && bringUnder(building->node, at))
                under = building->node;
        }
        ASSERT_TRUE(under) << "no view puts the camp or a building under " << bar;
        const engine::Point city = Map()->GetScenePoint(0, 0);
        game.tapAt(at);
        game.run(0.5);
        EXPECT_FALSE(campAnswered()) << "a tap on " << bar << " reached the camp under it";
        EXPECT_EQ(player->GetPickedBuilding(), nullptr) << "a tap on " << bar << " picked the building under it";
        EXPECT_EQ(Map()->GetScenePoint(0, 0), city) << "a tap on " << bar << " moved the view";
        game.drag(at, at + engine::Point(120, -120));
        EXPECT_EQ(Map()->GetScenePoint(0, 0), city) << "a drag from " << bar << " moved the view";
    }
    // In the open, beside the display, the camp takes its tap.
    Map()->CameraMoveTo(static_cast<int>(camp->getPositionX()), static_cast<int>(camp->getPositionY()), 0);
    game.run(0.3);
    const engine::Rect picture = SelfScene::PictureOf(camp);
    std::optional<engine::Point> open;
    for (float up = 0.1f; up < 1 && !open; up += 0.1f)
        for (float across = 0.1f; across < 1 && !open; across += 0.1f) {
            const engine::Point at(picture.minX() + picture.size.width * across,
                                   picture.minY() + picture.size.height * up);
            const bool onTheDisplay =
                std::ranges::any_of(Parts(), [&](const Part& part) { return part.box().contains(at); });
            if (lies(camp, at) && !onTheDisplay) open = at;
        }
    ASSERT_TRUE(open) << "the camp shows nowhere in the open";
    game.tapAt(*open);
    game.waitUntil(campAnswered);
}

INSTANTIATE_TEST_SUITE_P(Windows, HudOverTheWorld,
                         testing::Values(HudWindow{"800", {.width = 800, .height = 600}}, HudWindow{"1024", {}},
                                         HudWindow{"1280", {.width = 1280, .height = 720}},
                                         HudWindow{"1600", {.width = 1600, .height = 900}},
                                         HudWindow{"1920", {.width = 1920, .height = 1080}},
                                         HudWindow{"800_ar", {.width = 800, .height = 600, .language = "ar"}},
                                         HudWindow{"1024_ar", {.language = "ar"}},
                                         HudWindow{"1280_ar", {.width = 1280, .height = 720, .language = "ar"}},
                                         HudWindow{"1600_ar", {.width = 1600, .height = 900, .language = "ar"}},
                                         HudWindow{"1920_ar", {.width = 1920, .height = 1080, .language = "ar"}}),
                         [](const testing::TestParamInfo<HudWindow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Windows, StackedForms,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

INSTANTIATE_TEST_SUITE_P(Windows, Modal,
                         testing::Combine(testing::Values(DriverOptions{.width = 1280, .height = 720},
                                                          DriverOptions{
                                                              .width = 1024, .height = 768, .language = "ar"}),
                                          testing::Range(0, kParts)));

}  // namespace
