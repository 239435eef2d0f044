// The words over the city's buildings never lie on one another: far out they fold away, and come back as the map
// comes near. Nothing that the city draws over its buildings lies on its display: a mine's bubble dragged under the
// display folds away and takes none of its taps.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>

#include "App/GameLogic.h"
#include "Data/Text.h"
#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Journeys/FirstHour/DungeonTrial.h"
#include "Model/Gates.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Net/Messages/BuildingBases.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Maps/NodeBase.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/EveryWindow.h"
#include "Support/InSight.h"
#include "Support/TextFit.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

namespace {

constexpr int kWordTips[] = {10004, 10006, 10007, 10008};

std::vector<std::string> UnderTheDisplay;

void Collect(const engine::Node* node, std::vector<engine::Rect>& seen) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        if (std::ranges::find(kWordTips, child->getTag()) != std::end(kWordTips)) {
            const engine::Rect box = DrawnBox(child);
            if (box.size.width <= 1 || box.size.height <= 1) continue;
            seen.push_back(box);
            for (const std::string& cover : WhatHidesOnTheMap(child))
                if (cover != "the window's edge") UnderTheDisplay.push_back(cover);
            continue;
        }
        Collect(child, seen);
    }
}

// The boxes of the tips that can be seen, in the window.
std::vector<engine::Rect> TipsSeen() {
    std::vector<engine::Rect> seen;
    Collect(engine::Director::instance().getRunningScene(), seen);
    return seen;
}

}  // namespace

TEST(WorldTips, NeverLieOnOneAnotherAtAnyZoom) {
    Driver game({.width = 1280, .height = 720});
    game.enterCity();
    game.run(1);
    IMap* map = HomeScene()->GetMapLayer();
    const float near = map->GetZoomScale();
    // The map point in the window's middle, which zooming far out moves as the map meets its edges.
    engine::Point looked(640, 360);
    map->ScenePointToMapPoint(looked);
    const size_t atFirst = TipsSeen().size();
    ASSERT_GE(atFirst, 2u) << "the caravan and the hero post speak up";
    for (float zoom = near; zoom > 0.1f; zoom *= 0.8f) {
        map->SetZoomScale(zoom, 0);
        game.run(0.2);
        UnderTheDisplay.clear();
        const std::vector<engine::Rect> seen = TipsSeen();
        EXPECT_THAT(UnderTheDisplay, testing::IsEmpty()) << "at zoom " << zoom;
        for (size_t a = 0; a < seen.size(); ++a)
            for (size_t b = a + 1; b < seen.size(); ++b)
                EXPECT_FALSE(seen[a].intersects(seen[b])) << "at zoom " << zoom;
    }
    game.screenshot("firsthour_tips_far");
    map->SetZoomScale(near, 0);
    map->CameraMoveTo(static_cast<int>(looked.x), static_cast<int>(looked.y), 0);
    game.run(0.2);
    EXPECT_EQ(TipsSeen().size(), atFirst) << "near again, every tip is back";

    // Dragged about, the map slides its tips under the display's buttons; none shows there.
    for (const engine::Point shift :
         {engine::Point(-500, 0), engine::Point(0, -300), engine::Point(900, 0), engine::Point(0, 500)}) {
        const engine::Point middle(640, 360);
        game.drag(middle, middle + shift);
        game.run(0.3);
        UnderTheDisplay.clear();
        TipsSeen();
        EXPECT_THAT(UnderTheDisplay, testing::IsEmpty()) << "after a drag by " << shift.x << ", " << shift.y;
    }
    game.screenshot("firsthour_tips_dragged");
}

namespace {

constexpr int kSandTableTip = 10007, kWayPlate = 10009;
constexpr float kLongestDrag = 300;  // pixels, so that a drag starts and ends on the map

// Enters the city and taps the team camp, brought into the window, so that its buttons come up; the camp, or none.
const INode* BringUpTheTeamSitesButtons(Driver& game) {
    game.enterCity();
    game.run(1);
    const INode* camp = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    if (!camp) return nullptr;
    DragIntoView(game, [camp] { return DrawnBox(camp).center(); });
    game.tapAt(DrawnBox(camp).center());
    game.run(1.5);
    return camp;
}

// Drags the map by so much, in steps that stay on it.
void DragBy(Driver& game, engine::Point shift) {
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    while (std::abs(shift.x) > 1 || std::abs(shift.y) > 1) {
        const engine::Point step(std::clamp(shift.x, -kLongestDrag, kLongestDrag),
                                 std::clamp(shift.y, -kLongestDrag, kLongestDrag));
        game.drag(middle, middle + step);
        game.run(0.3);
        shift = shift - step;
    }
}

class WorldTipsInWindows : public testing::TestWithParam<DriverOptions> {};

// The sand table's tip carries a line of what opens it above its words; wherever the map brings it, the line keeps off
// the display with the tip, or folds away with it.
TEST_P(WorldTipsInWindows, ALineOverATipKeepsOffTheDisplayWithIt) {
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const INode* gate = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    ASSERT_NE(gate, nullptr);
    const engine::Node* tip = gate->getChildByTag(kSandTableTip);
    ASSERT_TRUE(tip && tip->isVisible());
    const engine::Node* plate = tip->getChildByTag(kWayPlate);
    ASSERT_TRUE(plate && plate->isVisible()) << "the sand table is shut, and its tip says what opens it";
    const engine::Size window = engine::Director::instance().getWinSize();
    for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
        for (const float y : {0.95f, 0.85f, 0.5f, 0.15f}) {
            const engine::Point to(window.width * x, window.height * y);
            DragBy(game, to - tip->getParent()->convertToWorldSpace(tip->getPosition()));
            UnderTheDisplay.clear();
            TipsSeen();
            EXPECT_THAT(UnderTheDisplay, testing::IsEmpty()) << "with the sand table's tip at " << to.x << ", " << to.y;
            if (x == 0.9f && y == 0.95f) game.screenshot("firsthour_tips_top_" + GetParam().shotSuffix());
        }
    }
}

// The team camp's buttons come into the window with their captions and lines; dragged about afterwards, the words
// keep off the display or fold away, wherever the map brings the buttons.
TEST_P(WorldTipsInWindows, ASitesButtonsWordsKeepOffTheDisplay) {
    Driver game(GetParam());
    const INode* camp = BringUpTheTeamSitesButtons(game);
    ASSERT_NE(camp, nullptr);
    const INode* right = HomeScene()->GetSiteButton(0);
    ASSERT_TRUE(right && HomeScene()->GetSiteButton(1));
    const engine::Size window = engine::Director::instance().getWinSize();
    IMap& map = *HomeScene()->GetMapLayer();
    for (const float x : {0.1f, 0.5f, 0.9f}) {
        for (const float y : {0.95f, 0.5f, 0.1f}) {
            // The camera moved as a drag that keeps the buttons would move it, so that the right one lies there.
            const engine::Point to(window.width * x, window.height * y);
            const engine::Point middle(window.width / 2, window.height / 2);
            const engine::Point camera = right->getPosition() + (middle - to) * (1 / map.GetZoomScale());
            map.CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
            game.run(0.3);
            ASSERT_TRUE(HomeScene()->GetSiteButton(0));
            std::vector<std::string> covered;
            const std::vector<engine::Node*> none;
            for (const INode* button : {HomeScene()->GetSiteButton(0), HomeScene()->GetSiteButton(1)})
                for (const engine::Node* child : button->getScale() > 0 ? button->getChildren() : none)
                    if (const auto* words = dynamic_cast<const D_Label*>(child); words && words->isVisible())
                        for (const std::string& cover : WhatHidesOnTheMap(words->GetTextNode()))
                            if (cover != "the window's edge") covered.push_back(words->GetText() + " under " + cover);
            EXPECT_THAT(covered, testing::IsEmpty()) << "with the team defence's button at " << to.x << ", " << to.y;
            if (x == 0.9f && y == 0.1f) game.screenshot("firsthour_site_buttons_corner_" + GetParam().shotSuffix());
        }
    }
}

constexpr int kHealthBar = 200, kJobBar = 10001, kCollectBubble = 10002;

// Moves the camera so that what the window shows at `from` comes to `to`.
void BringTo(Driver& game, engine::Point from, engine::Point to) {
    IMap& map = *HomeScene()->GetMapLayer();
    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point middle(window.width / 2, window.height / 2);
    const engine::Point there =
        map.GetMapNode(static_cast<int>(HomeLandmark::Caravan))->getParent()->convertToNodeSpace(from);
    const engine::Point camera = there + (middle - to) * (1 / map.GetZoomScale());
    map.CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), 0);
    game.run(0.3);
}

constexpr int kTip = 10004;
constexpr TextId kFight{60024}, kExplore{34370}, kSandTableName{173910};

// The words on the plate over a place's tip, or null while no plate is shown.
const D_Label* WhatOpensOver(const engine::Node* tip) {
    const engine::Node* plate = tip ? tip->getChildByTag(kWayPlate) : nullptr;
    const auto* words = plate && plate->isVisible()
                            ? dynamic_cast<const D_Label*>(plate->getChildByTag(SelfScene::kSiteWayLine))
                            : nullptr;
    return words && words->isVisible() ? words : nullptr;
}

struct PlaceOfModes {
    const char* name;
    HomeLandmark landmark;
    int tag;
    std::vector<Way> ways;  // the way that opens first leads, the others in the order they open
    TextId word;            // the tip's call, which waits for a mode to open
    TextId placeName{0};    // the word that names the place while its modes are shut; none for a place known on sight
};

// The monster camp's, the team camp's and the sand table's modes wait for battle power: while all of a place's modes
// are shut, its tip says what opens the first instead of calling the player to them; once that one opens, though the
// others are still shut, it calls again and says nothing more.
TEST_P(WorldTipsInWindows, APlaceWhoseModesAreAllShutSaysWhatOpensTheFirst) {
    const PlaceOfModes places[] = {
        {"monster_camp", HomeLandmark::MonsterCamp, kTip, {Way::MonsterAttack, Way::HeroTrial}, kFight},
        {"team_camp", HomeLandmark::TeamSite, kTip, {Way::TeamDungeon, Way::TeamDefend}, kFight},
        {"sand_table", HomeLandmark::SandTableGate, kSandTableTip, {Way::LostRealm}, kExplore, kSandTableName},
    };
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const engine::Size window = engine::Director::instance().getWinSize();
    const auto tipOf = [](const PlaceOfModes& place) -> const D_Canvas* {
        const INode* node = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(place.landmark));
        return node ? dynamic_cast<const D_Canvas*>(node->getChildByTag(place.tag)) : nullptr;
    };
    for (const PlaceOfModes& place : places) {
        SCOPED_TRACE(place.name);
        const D_Canvas* tip = tipOf(place);
        ASSERT_TRUE(tip && tip->isVisible()) << "the place calls the player";
        for (const Way way : place.ways) ASSERT_FALSE(IsOpen(way));
        ASSERT_NE(WhatOpensOver(tip), nullptr) << "every mode is shut, and the tip says what opens them";
        EXPECT_EQ(WhatOpensOver(tip)->GetText(), WhatOpens(place.ways.front()));
        const auto* named = dynamic_cast<const D_Label*>(tip->GetControl("Text"));
        if (place.placeName == 0) {
            EXPECT_FALSE(named->isVisible()) << "the tip calls the player to a mode that is shut";
        } else {
            EXPECT_TRUE(named->isVisible()) << "the place is not named";
            EXPECT_EQ(named->GetText(), GetTextInfo(place.placeName));
        }
        BringTo(game, DrawnBox(tip->getParent()).center(), engine::Point(window.width / 2, window.height / 3));
        game.screenshot("firsthour_place_shut_" + std::string(place.name) + "_" + GetParam().shotSuffix());
    }
    // The places open one after another, in the order of their first modes' powers.
    for (const PlaceOfModes& place : places) {
        SCOPED_TRACE(place.name);
        const Need* first = Missing(place.ways.front());
        ASSERT_TRUE(first && first->kind == Need::Kind::BattlePower);
        GetMainPlayer()->SetBattlePower(ValueOf(*first));
        game.run(0.5);
        if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");  // a city this strong is asked for a name
        const D_Canvas* tip = tipOf(place);
        ASSERT_TRUE(tip && tip->isVisible());
        const auto* word = dynamic_cast<const D_Label*>(tip->GetControl("Text"));
        EXPECT_EQ(WhatOpensOver(tip), nullptr) << "the first mode is open";
        EXPECT_TRUE(word && word->isVisible()) << "the tip calls the player again";
        EXPECT_EQ(word ? word->GetText() : "", GetTextInfo(place.word));
        if (place.ways.size() > 1) {
            EXPECT_FALSE(IsOpen(place.ways.back())) << "the case needs a mode still shut";
        }
    }
}

// The sand table's gate, near the display at the city's edge, keeps its name where the line of what opens it would lie
// on the display: the line folds away alone, and comes back with the gate in the open.
TEST_P(WorldTipsInWindows, TheSandTablesNameStaysWhereItsLineWouldLieOnTheDisplay) {
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const INode* gate = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    ASSERT_NE(gate, nullptr);
    const auto* tip = dynamic_cast<const D_Canvas*>(gate->getChildByTag(kSandTableTip));
    ASSERT_TRUE(tip && tip->isVisible());
    const D_Control* word = tip->GetControl("Text");
    const engine::Node* plate = tip->getChildByTag(kWayPlate);
    ASSERT_TRUE(word && plate);
    ASSERT_EQ(dynamic_cast<const D_Label*>(word)->GetText(), GetTextInfo(kSandTableName));
    // The lowest of the small parts of the display in the window's upper right, such as the last bar of the resources
    // or the crates' clock, with the open map beside and below it: the gate lies on the map's right.
    const engine::Size window = engine::Director::instance().getWinSize();
    std::optional<engine::Rect> bar;
    for (const DisplayPart& part : PartsOverTheMap()) {
        if (part.box.minX() > window.width * 2 / 3 && part.box.center().y > window.height / 2 &&
            part.box.size.height < window.height / 8 && (!bar || part.box.minY() < bar->minY()))
            bar = part.box;
    }
    ASSERT_TRUE(bar.has_value());
    // The word's upper right corner is brought just below and left of the part's lower left corner: the line, wider
    // than the word and over it, would reach the part.
    // The gate stands near the map's edge: the map zooms out until the camera can bring it there. Where the word's
    // corner lies from the tip's foot is measured in the open at each zoom, as a folded tip has no size.
    const engine::Point to(bar->minX() - 12, bar->minY() - 12);
    const engine::Point middle(window.width / 2, window.height / 2);
    const auto foot = [tip] { return tip->getParent()->convertToWorldSpace(tip->getPosition()); };
    IMap& map = *HomeScene()->GetMapLayer();
    bool reached = false;
    for (int tries = 0; tries < 6 && !reached; ++tries) {
        if (tries > 0) map.SetZoomScale(map.GetZoomScale() * 0.85f, 0);
        BringTo(game, foot(), middle);
        const engine::Rect named = word->getWorldBoundingBox();
        const engine::Point offset = engine::Point(named.maxX(), named.maxY()) - foot();
        BringTo(game, foot(), to - offset);
        reached = (foot() + offset).distanceTo(to) <= 16;
    }
    ASSERT_TRUE(reached) << "the map did not bring the gate beside the display";
    EXPECT_GT(tip->getScale(), 0) << "the gate's name folded with its line";
    EXPECT_TRUE(word->isVisible());
    EXPECT_EQ(plate->getScale(), 0) << "the line of what opens the gate lies on the display";
    UnderTheDisplay.clear();
    TipsSeen();
    EXPECT_THAT(UnderTheDisplay, testing::IsEmpty());
    game.screenshot("firsthour_sand_table_named_" + GetParam().shotSuffix());

    BringTo(game, foot(), middle);
    EXPECT_GT(tip->getScale(), 0);
    EXPECT_GT(plate->getScale(), 0) << "in the open the gate says what opens it";
    EXPECT_TRUE(plate->isVisible());
}

// The team camp's buttons and its tip say one power: the player's, as it is now, however it changes while the buttons
// stand over the camp.
TEST_P(WorldTipsInWindows, ASitesButtonsSayThePowerOfTheMoment) {
    Driver game(GetParam());
    const INode* camp = BringUpTheTeamSitesButtons(game);
    ASSERT_NE(camp, nullptr);
    const auto lineOf = [](const INode* button) {
        const auto* line =
            button ? dynamic_cast<const D_Label*>(button->getChildByTag(SelfScene::kSiteWayLine)) : nullptr;
        return line && line->isVisible() ? line->GetText() : std::string();
    };
    const INode* dungeons = HomeScene()->GetSiteButton(1);
    ASSERT_NE(dungeons, nullptr);
    ASSERT_EQ(lineOf(dungeons), WhatOpens(Way::TeamDungeon));
    GetMainPlayer()->SetBattlePower(GetMainPlayer()->GetBattlePower() + 20);
    game.run(0.5);
    if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
    EXPECT_EQ(lineOf(dungeons), WhatOpens(Way::TeamDungeon)) << "the button kept the power of the tap";
    const D_Label* plate = WhatOpensOver(camp->getChildByTag(kTip));
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(lineOf(dungeons), plate->GetText()) << "the tip says another power";
    game.screenshot("firsthour_site_buttons_power_" + GetParam().shotSuffix());
}

constexpr int kEveryPart = -1;

std::vector<std::string> Paths(const std::vector<DisplayPart>& parts) {
    std::vector<std::string> paths;
    for (const DisplayPart& part : parts) paths.push_back(part.path);
    return paths;
}

// Brings a mark over a building under each picture and text of the screens over the map in turn (the city's display
// and the chat's tab beside it), with the point of the display under it, and checks that it folds away there. The mark
// is found anew each time; null when it is gone. A mark near the map's edge may not reach every part: it must reach
// `reaching` of them (or all), and the chat's tab unless `reachesTheChat` says otherwise. A screenshot is taken under
// the first part of each of the display's controls when `shots` says so, and under the chat's tab always.
void UnderEachBand(Driver& game, const std::string& suffix, const std::function<const engine::Node*()>& mark,
                   const std::string& name, const std::function<void(engine::Point)>& there, int reaching, bool shots,
                   bool reachesTheChat = true) {
    ASSERT_NE(mark(), nullptr);
    DragIntoView(game, [&] { return DrawnBox(mark()).center(); });
    std::vector<std::string> atFirst = WhatHidesOnTheMap(mark());
    std::erase(atFirst, "the window's edge");
    ASSERT_THAT(atFirst, testing::IsEmpty()) << "the " << name << " starts in the open";
    // Where the mark's middle stands from its foot, which its folding leaves in place.
    const auto foot = [&] { return mark()->getParent()->convertToWorldSpace(mark()->getPosition()); };
    const engine::Point middleFromFoot = DrawnBox(mark()).center() - foot();

    const std::vector<DisplayPart> parts = PartsOverTheMap();
    const std::string chatTab = "chat.xml.CanvasTip";
    ASSERT_TRUE(std::ranges::any_of(parts, [&](const DisplayPart& part) { return part.path.starts_with(chatTab); }))
        << "the chat's tab stands over the map: " << testing::PrintToString(Paths(parts));
    int reached = 0;
    bool chatReached = false;
    std::set<std::string> shotUnder;
    for (const auto& [path, box] : parts) {
        SCOPED_TRACE(path);
        const engine::Point under = box.center();
        BringTo(game, foot() + middleFromFoot, under);
        if (!box.contains(foot() + middleFromFoot)) continue;
        ++reached;
        const bool onTheChat = path.starts_with(chatTab);
        chatReached = chatReached || onTheChat;
        ASSERT_NE(mark(), nullptr) << "a folded " << name << " stays shown";
        const engine::Rect drawn = DrawnBox(mark());
        if (mark()->isVisible() && drawn.size.width > 1 && drawn.size.height > 1) {
            std::vector<std::string> covers = WhatHidesOnTheMap(mark());
            std::erase(covers, "the window's edge");
            EXPECT_THAT(covers, testing::IsEmpty());
        }
        // The control of the layout's root that holds the part.
        const std::string control = path.substr(0, path.find('.', path.find(".xml.") + 5));
        if (onTheChat || (shots && shotUnder.insert(control).second)) {
            std::string shot = control.substr(control.find(".xml.") + 5);
            std::ranges::replace(shot, '.', '_');
            game.screenshot("firsthour_" + name + "_under_" + (onTheChat ? "chat_tab" : shot) + "_" + suffix);
        }
        if (there) there(under);
        if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");  // the chat asks a nameless lord for a name first
        for (int back = 0; back < 3 && (FrameManager::Instance()->IsShowPop() ||
                                        (ChatFrame::m_pThis && ChatFrame::m_pThis->IsExpanded()));
             ++back) {
            game.pressBack();
            game.run(1);
        }
    }
    EXPECT_TRUE(chatReached || !reachesTheChat) << "the map brought the " << name << " under the chat's tab";
    EXPECT_GE(reached, reaching == kEveryPart ? static_cast<int>(parts.size()) : reaching)
        << "the map brought the " << name << " under so many of " << parts.size() << " parts";
}

// A mine's bubble, the timer of the keep going up and a hero's long recovery, dragged under each picture and text of
// the display and of the chat's tab beside it, fold away there: none draws over the display, and a tap on the display
// where the bubble would be collects nothing. Back in the open the bubble is tapped and collects.
TEST_P(WorldTipsInWindows, MarksUnderTheDisplayFoldAndTakeNoTap) {
    Driver game(GetParam());
    game.enterCity();
    Building* mine = GetMainPlayer()->FindBuilding(BuildingKind::CrystalMine);
    ASSERT_TRUE(mine && mine->node);
    const auto bubble = [mine] {
        auto* shown = static_cast<D_Canvas*>(mine->node->getChildByTag(kCollectBubble));
        return shown && shown->isVisible() ? shown : nullptr;
    };
    game.waitUntil([&] { return bubble() != nullptr; }, 7200);
    // Near, the camera reaches the mine with every corner of the window.
    HomeScene()->GetMapLayer()->SetZoomScale(HomeScene()->GetMapLayer()->GetZoomScale() * 1.6f, 0);
    game.run(0.3);
    UnderEachBand(
        game, GetParam().shotSuffix(), bubble, "bubble",
        [&](engine::Point under) {
            const int stored = mine->GetStored();
            game.tapAt(under);
            game.run(1);
            EXPECT_GE(mine->GetStored(), stored) << "the tap on the display collected the mine";
        },
        kEveryPart, true);

    const engine::Size window = engine::Director::instance().getWinSize();
    BringTo(game, DrawnBox(bubble()).center(), engine::Point(window.width / 2, window.height / 2));
    ASSERT_NE(bubble(), nullptr);
    ASSERT_THAT(WhatHidesOnTheMap(bubble()), testing::IsEmpty());
    const int before = GetMainPlayer()->GetCrystal();
    game.tap(bubble()->GetControl("CanvasItem"));
    game.run(1);
    EXPECT_GT(GetMainPlayer()->GetCrystal(), before) << "the bubble in the open collects";
    EXPECT_EQ(bubble(), nullptr);

    // The keep goes up, under its timer and the timer's words.
    Building* keep = GetMainPlayer()->GetCityCenter();
    ASSERT_TRUE(keep && keep->node);
    SelectBuilding(game, *keep);
    StartTheUpgrade(game, *keep);
    const auto timer = [keep]() -> const engine::Node* {
        const engine::Node* shown = keep->node ? keep->node->getChildByTag(kJobBar) : nullptr;
        return shown && shown->isVisible() ? shown : nullptr;
    };
    game.waitUntil([&] { return timer() != nullptr; });
    UnderEachBand(game, GetParam().shotSuffix(), timer, "timer", nullptr, kEveryPart, false);
    EXPECT_NE(timer(), nullptr) << "the raise outlasted the look";

    // A hero recovering for hours on a post: the words of his bar run past it, and fold with it.
    HomeScene()->CreateHpProgress(mine->node, 5 * 3600 - 1, 0);
    const auto recovery = [mine]() -> const engine::Node* { return mine->node->getChildByTag(kHealthBar); };
    UnderEachBand(game, GetParam().shotSuffix(), recovery, "recovery", nullptr, kEveryPart, false);
    HomeScene()->RemoveHpProgress(mine->node);
}

// The monster camp's buttons fold away with their captions under each band of the display, and go once the town is
// left for a battle.
TEST_P(WorldTipsInWindows, ACampsButtonsFoldUnderTheDisplayAndGoWithTheTown) {
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const INode* camp = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::MonsterCamp));
    ASSERT_NE(camp, nullptr);
    DragIntoView(game, [camp] { return DrawnBox(camp).center(); });
    game.tapAt(DrawnBox(camp).center());
    game.giveName("Ada");  // the camp asks a nameless player for a name first
    DragIntoView(game, [camp] { return DrawnBox(camp).center(); });
    game.tapAt(DrawnBox(camp).center());
    game.run(1.5);
    ASSERT_NE(HomeScene()->GetSiteButton(0), nullptr);
    UnderEachBand(
        game, GetParam().shotSuffix(), [] { return HomeScene()->GetSiteButton(0); }, "camp_button", nullptr, 5, false,
        false);

    EXPECT_GE(Attack(game, 1, {}), 0);
    game.waitUntil([] { return IsAtHome(); }, 120);
    game.run(1);
    EXPECT_EQ(HomeScene()->GetSiteButton(0), nullptr) << "the camp's choice outlived the battle";
}

INSTANTIATE_TEST_SUITE_P(Windows, WorldTipsInWindows,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"}));

}  // namespace

namespace {

// Every tip seen on the city, with the node that it stands over.
void CollectTips(const engine::Node* node, std::vector<std::pair<const INode*, const engine::Node*>>& found) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || child->getScale() == 0) continue;
        if (std::ranges::find(kWordTips, child->getTag()) != std::end(kWordTips)) {
            if (const auto* over = dynamic_cast<const INode*>(node)) found.emplace_back(over, child);
            continue;
        }
        CollectTips(child, found);
    }
}

// What is wrong with the tips as the city shows them now: a tip of a building in the window cut by the window's edge,
// under or against the display, or, where `offPictures` asks, on the picture of a place on the map that is not its
// own, such as the caravan's wheel. Far out the tips, which keep a readable size, are larger than the buildings and
// may lie on them; a tip over a keep boxed in by its town may too.
std::vector<std::string> TipsAstray(bool offPictures) {
    std::vector<std::pair<const INode*, const engine::Node*>> tips;
    CollectTips(engine::Director::instance().getRunningScene(), tips);
    std::vector<std::pair<const INode*, engine::Rect>> pictures;
    const auto addPicture = [&](INode* node) {
        const engine::Sprite* picture = node ? node->GetTextureBase() : nullptr;
        if (offPictures && picture && picture->isVisible()) pictures.emplace_back(node, picture->getWorldBoundingBox());
    };
    for (const HomeLandmark place :
         {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard, HomeLandmark::TeamSite,
          HomeLandmark::Caravan, HomeLandmark::Signpost})
        addPicture(HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(place)));
    // The margin that a tip keeps beside the display's parts, a little less than the city keeps.
    const float margin = 6 * D_UI::Instance()->GetScale();
    std::vector<std::string> astray;
    for (const auto& [over, tip] : tips) {
        const engine::Rect box = DrawnBox(tip);
        if (box.size.width <= 1 || box.size.height <= 1) continue;
        const engine::Point foot = tip->getParent()->convertToWorldSpace(const_cast<INode*>(over)->GetTipPoint());
        const std::string name = "tip " + std::to_string(tip->getTag()) + " at " + std::to_string(int(box.minX())) +
                                 "," + std::to_string(int(box.minY()));
        const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
        if (!window.contains(foot)) {
            // Its building out of the window, a tip stays with it, out of sight: never cut by the window's edge.
            if (box.intersects(window)) astray.push_back(name + " cut by the window's edge");
            continue;
        }
        const engine::Rect wide(box.origin - engine::Point(margin, 0),
                                engine::Size(box.size.width + 2 * margin, box.size.height));
        for (const std::string& cover : WhatHidesOnTheMap(tip)) astray.push_back(name + " under " + cover);
        for (const DisplayPart& part : PartsOverTheMap())
            if (part.box.intersects(wide) && !part.box.intersects(box))
                astray.push_back(name + " against " + part.path);
        for (const auto& [node, picture] : pictures)
            if (node != over && picture.intersects(box)) astray.push_back(name + " on a picture");
        // Slid aside off another picture, a tip still stands over what it names.
        if (foot.x < box.minX() || foot.x > box.maxX()) astray.push_back(name + " away from what it names");
    }
    return astray;
}

class TipsInTheOpen : public testing::TestWithParam<DriverOptions> {};

// The city's first view, near and far: every tip stands whole in the window and off the display's columns and bars with
// a margin; near, it also keeps off the pictures of the buildings and places that are not its own, such as the
// caravan's wheel.
TEST_P(TipsInTheOpen, StandWholeOffTheDisplayAndOtherPictures) {
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    IMap* map = HomeScene()->GetMapLayer();
    const float near = map->GetZoomScale();
    for (const float zoom : {near, near * 0.6f, near * 0.35f}) {
        SCOPED_TRACE(zoom);
        map->SetZoomScale(zoom, 0);
        game.run(0.3);
        EXPECT_THAT(TipsAstray(zoom == near), testing::IsEmpty());
        game.screenshot("firsthour_tips_open_" + std::to_string(int(zoom * 100)) + "_" + GetParam().shotSuffix());
    }
    // The caravan brought to the window's left edge: its tip and the line over it slide in whole.
    map->SetZoomScale(near, 0);
    const INode* caravan = map->GetMapNode(static_cast<int>(HomeLandmark::Caravan));
    ASSERT_TRUE(caravan);
    const engine::Size window = engine::Director::instance().getWinSize();
    BringTo(game, DrawnBox(caravan).center(), engine::Point(window.width * 0.12f, window.height / 2));
    game.run(0.3);
    EXPECT_THAT(TipsAstray(true), testing::IsEmpty());
    const engine::Node* tip = caravan->getChildByTag(kTip);
    ASSERT_TRUE(tip && tip->isVisible());
    game.screenshot("firsthour_tips_caravan_edge_" + GetParam().shotSuffix());
    // Just past the edge, the caravan's tip would be cut by it, and folds away with its words.
    for (const float past : {-8.0f, -40.0f}) {
        BringTo(game, caravan->convertToWorldSpace(const_cast<INode*>(caravan)->GetTipPoint()),
                engine::Point(past, window.height / 2));
        game.run(0.3);
        EXPECT_THAT(TipsAstray(false), testing::IsEmpty()) << "with the caravan's foot " << -past << " past the edge";
    }
    game.screenshot("firsthour_tips_caravan_past_the_edge_" + GetParam().shotSuffix());
}

// A place's tip that would lie on the picture of the place beside it slides aside only so far that it still stands over
// its own place, near and far: the bulletin board set down beside the caravan, as it once stood, keeps the line of
// what opens it over the board, never over the caravan or a width away from both.
TEST_P(TipsInTheOpen, StandOverWhatTheyNameThoughAPictureBesideIsInTheWay) {
    constexpr int kBoardGate = 10010;
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    IMap* map = HomeScene()->GetMapLayer();
    INode* board = map->GetMapNode(static_cast<int>(HomeLandmark::BulletinBoard));
    const INode* caravan = map->GetMapNode(static_cast<int>(HomeLandmark::Caravan));
    ASSERT_TRUE(board && caravan);
    board->setPosition(caravan->getPosition() + engine::Point(500, -255));
    const engine::Size window = engine::Director::instance().getWinSize();
    const float near = map->GetZoomScale();
    for (const float zoom : {near, near * 0.8f, near * 0.6f}) {
        SCOPED_TRACE(zoom);
        map->SetZoomScale(zoom, 0);
        BringTo(game, DrawnBox(caravan).center(), engine::Point(window.width / 2, window.height / 2));
        const engine::Node* gate = board->getChildByTag(kBoardGate);
        ASSERT_TRUE(gate && gate->isVisible() && gate->getScale() > 0) << "the board says what opens it";
        const engine::Rect line = DrawnBox(gate);
        const engine::Point foot = board->convertToWorldSpace(board->GetTipPoint());
        EXPECT_TRUE(line.minX() <= foot.x && foot.x <= line.maxX())
            << "the line of what opens the board stands from " << line.minX() << " to " << line.maxX()
            << ", the board at " << foot.x;
        EXPECT_THAT(TipsAstray(false), testing::IsEmpty());
        game.screenshot("firsthour_tips_board_by_the_caravan_" + std::to_string(int(zoom * 100)) + "_" +
                        GetParam().shotSuffix());
    }
}

// A building's tip that would lie on the picture of the building behind it, as the spell workshop's once lay on the
// Hall of Heroes' dome, comes down onto its own building's picture: over neither the Hall nor any other building.
TEST_P(TipsInTheOpen, ATipThatWouldLieOnTheBuildingBehindSitsOnItsOwn) {
    InNewProcess([] {
        Driver game;
        game.enterCity();
        game.withAccount([](server::Account& account) {
            PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = 1});
            PlaceBesideTheKeep(account, {.baseId = kHeroAltar, .level = 1});
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const Building* workshop = GetMainPlayer()->GetBuildingByBaseId(kSpellRoom);
    const Building* hall = GetMainPlayer()->GetBuildingByBaseId(kHeroAltar);
    ASSERT_TRUE(workshop && workshop->node && hall && hall->node);
    const engine::Node* tip = workshop->node->getChildByTag(kTip);
    ASSERT_TRUE(tip && tip->isVisible()) << "the workshop calls for spells";
    const engine::Size window = engine::Director::instance().getWinSize();
    BringTo(game, DrawnBox(workshop->node).center(), engine::Point(window.width / 2, window.height / 2));
    // The Hall set down behind the workshop, its picture's lower half where the workshop's tip stands.
    const engine::Rect stood = DrawnBox(tip);
    const engine::Rect dome = hall->node->GetTextureBase()->getWorldBoundingBox();
    const engine::Point to = engine::Point(stood.center().x, stood.minY() + dome.size.height * 0.4f) - dome.center();
    INode* behind = hall->node;
    behind->setPosition(behind->getPosition() + to * (1 / behind->getParent()->nodeToWorld().a));
    behind->setZOrder(workshop->node->getZOrder() - 1);  // drawn behind it, as a building further up the ground is
    game.run(0.3);
    const engine::Rect hallPicture = hall->node->GetTextureBase()->getWorldBoundingBox();
    ASSERT_TRUE(hallPicture.intersects(stood)) << "the Hall stands where the tip stood";
    ASSERT_TRUE(tip->isVisible() && tip->getScale() > 0);
    const engine::Rect box = DrawnBox(tip);
    EXPECT_FALSE(box.intersects(hallPicture)) << "the workshop's tip lies on the Hall";
    for (const auto& [id, building] : GetMainPlayer()->GetBuildingList()) {
        const engine::Sprite* picture = building->node ? building->node->GetTextureBase() : nullptr;
        if (building != workshop && picture && !building->Is(BuildingKind::Wall)) {
            EXPECT_FALSE(picture->getWorldBoundingBox().intersects(box)) << "on building " << building->GetBaseID();
        }
    }
    EXPECT_TRUE(workshop->node->GetTextureBase()->getWorldBoundingBox().contains(box.center()))
        << "the tip sits on its own building";
    game.screenshot("firsthour_tips_workshop_before_the_hall_" + GetParam().shotSuffix());
}

// A building's tip that would lie on a building on offer behind it, or on the arrows round the offer's tile, keeps off
// them as it keeps off the offer's buttons, as the drill yard's tip lay over a gold mine offered beside it and over its
// arrow.
TEST_P(TipsInTheOpen, KeepOffABuildingOnOfferAndItsArrows) {
    InNewProcess([] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kSpellRoom, .level = 1}); });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    Player* player = GetMainPlayer();
    SetPowerAndWaitOutItsGreeting(game, 2000);  // offered where the player looks, under the window's middle
    const Building* workshop = player->GetBuildingByBaseId(kSpellRoom);
    ASSERT_TRUE(workshop && workshop->node);
    const engine::Node* tip = workshop->node->getChildByTag(kTip);
    ASSERT_TRUE(tip && tip->isVisible()) << "the workshop calls for spells";
    player->CreateBuilding(kTrainingBase);
    game.run(0.5);
    INode* offer = HomeScene()->GetTestAddNode();
    ASSERT_NE(offer, nullptr);
    const engine::Size window = engine::Director::instance().getWinSize();
    BringTo(game, DrawnBox(workshop->node).center(), engine::Point(window.width / 2, window.height / 2));
    const engine::Rect stood = DrawnBox(tip);
    // The offer set down behind the workshop and to its left, its picture over the left quarter of the workshop's tip.
    const engine::Rect picture = PictureOfBuilding(offer);
    const engine::Point to(stood.minX() + stood.size.width / 4 - picture.maxX(),
                           stood.minY() + picture.size.height * 0.4f - picture.center().y);
    offer->setPosition(offer->getPosition() + to * (1 / offer->getParent()->nodeToWorld().a));
    offer->setZOrder(workshop->node->getZOrder() - 1);
    game.run(0.3);
    ASSERT_TRUE(PictureOfBuilding(offer).intersects(stood)) << "the offer stands where the tip stood";
    std::vector<engine::Rect> offered = {PictureOfBuilding(offer)};
    for (const engine::Node* child : offer->getChildren())
        if (dynamic_cast<const MoveArrowTip*>(child) && child->isVisible())
            for (const engine::Node* arrow : child->getChildren()) offered.push_back(arrow->getWorldBoundingBox());
    ASSERT_EQ(offered.size(), 5u) << "the offer and its four arrows";
    if (tip->isVisible() && tip->getScale() > 0) {
        for (const engine::Rect& box : offered)
            EXPECT_FALSE(DrawnBox(tip).intersects(box)) << "the workshop's tip lies on the offer or an arrow";
    }
    game.screenshot("firsthour_tips_workshop_before_an_offer_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, TipsInTheOpen, testing::ValuesIn(EveryWindow()),
                         [](const auto& info) { return info.param.shotSuffix(); });

// The drill yard calls the player to drill soldiers in the help's words, whole in its bubble, not by a word that reads
// as another building's name, as "Research" did.
class DrillYardTip : public testing::TestWithParam<DriverOptions> {};

TEST_P(DrillYardTip, CallsToDrillTheSoldiers) {
    InNewProcess([] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount(
            [](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kTrainingBase, .level = 1}); });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    game.run(1);
    const Building* yard = GetMainPlayer()->GetBuildingByBaseId(kTrainingBase);
    ASSERT_TRUE(yard && yard->node);
    const auto* tip = dynamic_cast<const D_Canvas*>(yard->node->getChildByTag(kTip));
    ASSERT_TRUE(tip && tip->isVisible()) << "a soldier kind can be drilled";
    const engine::Size window = engine::Director::instance().getWinSize();
    BringTo(game, DrawnBox(yard->node).center(), engine::Point(window.width / 2, window.height / 2));
    game.run(0.3);
    const auto* words = dynamic_cast<const D_Label*>(tip->GetControl("Text"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->GetText(), GetParam().language == "ar" ? "درّب جنودك" : "Drill");
    EXPECT_THAT(ShrunkTexts(tip), testing::IsEmpty());
    EXPECT_THAT(TipsAstray(true), testing::IsEmpty());
    game.screenshot("firsthour_tips_drill_yard_" + GetParam().shotSuffix());
    // Picked, the yard's button in the display says the same.
    SelectBuilding(game, kTrainingBase);
    game.run(0.5);
    D_Control* button = Driver::find(GameFrame::Instance(), "ButtomCanvas.FunctionBtn");
    ASSERT_TRUE(button->IsVisibleEx());
    EXPECT_EQ(Driver::text(GameFrame::Instance(), "ButtomCanvas.FunctionBtn.NameLabel"), words->GetText());
    EXPECT_THAT(ShrunkTexts(button), testing::IsEmpty());
    game.screenshot("firsthour_tips_drill_yard_picked_" + GetParam().shotSuffix());
}

INSTANTIATE_TEST_SUITE_P(Windows, DrillYardTip,
                         testing::Values(DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}),
                         [](const auto& info) { return info.param.shotSuffix(); });

}  // namespace
