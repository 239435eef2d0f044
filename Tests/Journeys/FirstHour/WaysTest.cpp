// The ways into the game's modes that a new city finds shut: each entry is grey and says what opens it before it is
// tapped, lights no dot, and a tap says the same need; once the city has what it needs the entry is in colour, says
// nothing more and opens. In both languages, as a table of the entries.
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <string_view>

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Engine/Director.h"
#include "Engine/Shader.h"
#include "Engine/Sprite.h"
#include "Guide/StepManager.h"
#include "Journeys/FirstHour/WaySteps.h"
#include "Model/Gates.h"
#include "Model/Player.h"
#include "Net/Messages/Activity.h"
#include "Net/Messages/BuildingBases.h"
#include "Net/NetCenter/Activity.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/Activities.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Power.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "Support/TextFit.h"
#include "Support/Tutorial.h"
#include "UI/Battle/Best3RacingFrame.h"
#include "UI/Battle/LeagueFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UI/Guide/FeatureGuides.h"
#include "UI/Hero/ComposeHeroPosyFrame.h"
#include "UI/Hero/HeroFrame.h"
#include "UI/Hero/HeromapFrame.h"
#include "UI/Shop/CashRewardFrame.h"
#include "UI/Shop/InternalActivityFrame.h"
#include "UI/Shop/InternalActivityLamp.h"
#include "UI/Shop/LuckyBinggoFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/RankFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/CreateRoleFrame.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/WayLook.h"

namespace {

constexpr const char* kActivityList = "CanvasActivity.ListBox";
constexpr const char* kTake = "CanvasReward.CanvasLeft.CanvasTake";
constexpr const char* kHandbookButtons = "BottonCanvs";
constexpr const char* kDayClaim = "CanvasDailyReward1.CanvasRewardInfo.RewardCanvs";
constexpr const char* kJoin = "CanvsMember.InfoCanvs.JionCanvs";
constexpr const char* kGuildPowerList = "CanvsMain.ConsortiaListBox_Power";
constexpr const char* kLampTake = "CanvasReward.CanvasLeft.CanvasAction.CanvasTake";
constexpr const char* kBingoTake = "CanvasReward.CanvasRight.CanvasClaim";
constexpr const char* kEditor = "EditHomeCanvas";
constexpr const char* kLeague = "ButtomCanvas.LeagueBtn";
constexpr const char* kBestOfThree = "ButtomCanvas.Best3Btn";
constexpr float kSiteButtonOffset = 400;  // of the site's two buttons, each side of its middle, on the map
constexpr uint32_t kEnoughForEveryMode = 25000;
constexpr uint8_t kEditorKeepLevel = 6;

// An entry into a mode: how a player reaches it by taps, the control that looks shut, where its line is written,
// its red dot if it has one, and what a tap on it opens once its way is open.
struct Entry {
    const char* name;
    Way way;
    Words line;
    Words refusal;
    std::function<void(Driver&)> reach;
    std::function<D_Control*()> control;
    std::function<D_Control*()> lineHolder;
    std::function<bool()> dotLit;  // empty for an entry without a dot
    std::function<bool()> opened;
    std::function<void(Driver&)> leave;
    bool tagged = false;  // among the city's buttons, its line is on a tag of its own
};

// "the lamp's take" as "the_lamps_take".
std::string ShotName(const Entry& entry) {
    std::string name;
    for (const char letter : std::string_view(entry.name))
        if (std::isalnum(static_cast<unsigned char>(letter)) || letter == ' ') name += letter == ' ' ? '_' : letter;
    return name;
}

InternalActivityFrame* Activities() {
    return InternalActivityFrame::m_pThis;
}

void CloseTheActivities(Driver& game) {
    game.tap(Activities(), "CloseImg");
    game.waitUntil([] { return !IsShown(Activities()); });
}

const Words kDaysOfPlay{"Days of Play", "أيام اللعب"};
const Words kLamp{"Lamp of Wishes", "مصباح الأمنيات"};
const Words kBingo{"Lucky Bingo", "بينغو الحظ"};

D_Control* ActivityRow(const std::string& title) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Activities(), kActivityList));
    for (int index = 0; list && index < list->Count(); ++index) {
        const Controls row(list->Data(index));
        if (row.GetText("CanvasItem.LabelTitle") == title) return row.Find("CanvasItem");
    }
    return nullptr;
}

void OpenTheActivities(Driver& game) {
    if (!IsShown(Activities())) {
        game.tap(GameFrame::Instance(), city_hud::kActivities);
        game.waitUntil([] { return IsShown(Activities()); });
    }
    game.run(0.5);
}

void OpenTheActivity(Driver& game, const std::string& title) {
    OpenTheActivities(game);
    ASSERT_TRUE(ActivityRow(title)) << title;
    game.tap(ActivityRow(title));
    game.run(0.5);
}

InternalActivityLamp* Lamp() {
    return InternalActivityLamp::m_pThis;
}

LuckyBinggoFrame* Bingo() {
    return LuckyBinggoFrame::s_pInst;
}

// The lamp's first tier reached by a wish and the bingo card stamped full, by requests as a player's taps would send
// them; they wait to be taken.
void WishAndStampTheCard(Driver& game) {
    constexpr int kGemsForAWishAndACard = 100 + 1500;  // a wish for each 100 gems; a stamp too, and one free
    game.withAccount([](server::Account& account) { server::countGemsForActivities(account, kGemsForAWishAndACard); });
    game.run(0.5);
    RequestLampWish(static_cast<int>(server::kLampActivity));
    for (int cell = 0; cell < 16; ++cell) RequestCheckLuckbingo(static_cast<int>(server::kBingoActivity), cell);
    game.waitUntil([] { return GetMainPlayer()->IsLuckBingoBigRewardReady(); });
    game.waitUntil([] { return GetMainPlayer()->getLampWishUserInfo().progress > 0; });
    game.run(1);
}

// Closes a screen of one activity, and the list of activities if it comes back.
std::function<void(Driver&)> CloseTheActivity(std::function<FormBase*()> screen) {
    return [screen](Driver& game) {
        game.tap(screen(), "CloseImg");
        game.waitUntil([&] { return !IsShown(screen()); });
        game.run(0.3);
        if (IsShown(Activities())) CloseTheActivities(game);
    };
}

void OpenTheHandbook(Driver& game) {
    game.tap(GameFrame::Instance(), city_hud::kDrawerHandle);
    game.run(0.5);
    game.tap(GameFrame::Instance(), "HiddenBtnCanvas.HeroCanvas");
    game.waitUntil([] { return IsShown(HeromapFrame::m_pThis); });
    game.run(0.5);
}

void LeaveTheHandbook(Driver& game) {
    if (IsShown(HeroFrame::m_pThis)) game.tap(HeroFrame::m_pThis, "CloseImg");
    game.run(0.5);
    if (IsShown(HeromapFrame::m_pThis)) game.tap(HeromapFrame::m_pThis, "CloseImg");
    game.waitUntil([] { return !IsShown(HeromapFrame::m_pThis) && !IsShown(HeroFrame::m_pThis); });
}

bool RanksLoaded() {
    return IsShown(g_pRankFrame) && !Driver::find(g_pRankFrame, "CanvsMain.LabelLoading")->isVisible();
}

void OpenAGuildsCard(Driver& game) {
    game.tap(GameFrame::Instance(), city_hud::kRankings);
    if (!IsShown(g_pRankFrame)) {
        game.giveName("Ada");
        game.tap(GameFrame::Instance(), city_hud::kRankings);
    }
    game.waitUntil(RanksLoaded);
    game.tap(g_pRankFrame, "CanvasTab_3");
    game.waitUntil(RanksLoaded);
    game.tap(g_pRankFrame, "CanvsMain.SelfInfoCanvs.SwitchCanvs");
    auto* guilds = dynamic_cast<D_ListBox*>(Driver::find(g_pRankFrame, kGuildPowerList));
    game.waitUntil([&] { return RanksLoaded() && guilds->Count() > 1; });
    game.tap(Controls(static_cast<D_Control*>(guilds->Data(1))).Find("ItemCanvs.ViewCanvs"));
    game.run(0.5);
}

void CloseTheBoards(Driver& game) {
    game.tap(g_pRankFrame, "CloseImg");
    game.waitUntil([] { return !IsShown(g_pRankFrame); });
}

// The team camp's buttons stand over the map once the camp is tapped; the team dungeon's is left of its middle.
engine::Point TeamCamp(Driver& game) {
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* site = map.GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    map.CameraMoveTo(static_cast<int>(site->getPositionX()), static_cast<int>(site->getPositionY()), 0);
    game.run(0.2);
    return site->convertToWorldSpace({});
}

// The team camp's button on the left, or on the right, that says what opens its mode.
INode* TeamCampButton(bool left) {
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* site = map.GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    INode* found = nullptr;
    for (engine::Node* child : site->getParent()->getChildren()) {
        auto* node = dynamic_cast<INode*>(child);
        if (!node || node == site || !node->getChildByTag(SelfScene::kSiteWayLine)) continue;
        if (!found || (node->getPositionX() < found->getPositionX()) == left) found = node;
    }
    return found;
}

INode* TeamDungeonButton() {
    return TeamCampButton(true);
}

INode* TeamDefenceButton() {
    return TeamCampButton(false);
}

std::string SiteLine(const INode* button) {
    const auto* line = button ? dynamic_cast<const D_Label*>(button->getChildByTag(SelfScene::kSiteWayLine)) : nullptr;
    return line && line->isVisible() ? line->GetText() : std::string();
}

// The words over the tip of a gate whose mode is shut, or empty.
std::string GateLine(const engine::Node* node) {
    if (!node) return {};
    if (node->getTag() == SelfScene::kSiteWayLine) {
        const auto* line = dynamic_cast<const D_Label*>(node);
        return line && line->IsVisibleEx() ? line->GetText() : std::string();
    }
    for (const engine::Node* child : node->getChildren())
        if (std::string words = GateLine(child); !words.empty()) return words;
    return {};
}

// What a shut button's tag lies over among the city's display and the chat's handle: the pictures and the words
// drawn outside the button that carries it.
std::vector<std::string> WhatTheTagTouches(const D_Control* holder) {
    const engine::Rect tag = Controls(const_cast<D_Control*>(holder)).Find("GateCanvas")->getWorldBoundingBox();
    std::vector<std::string> touched;
    const std::function<void(const engine::Node*)> visit = [&](const engine::Node* node) {
        if (node == holder || !node->isVisible()) return;
        const auto* label = dynamic_cast<const D_Label*>(node);
        const auto* image = dynamic_cast<const D_Image*>(node);
        if (label && label->GetTextNode() && !label->GetText().empty()) {
            if (label->GetTextNode()->getWorldBoundingBox().intersects(tag))
                touched.push_back(label->GetName() + " \"" + label->GetText() + "\"");
        } else if (image && image->getWorldBoundingBox().intersects(tag)) {
            touched.push_back(image->GetName());
        }
        for (const engine::Node* child : node->getChildren()) visit(child);
    };
    visit(GameFrame::Instance()->GetFrame()->GetRoot());
    if (IsShown(ChatFrame::m_pThis)) visit(ChatFrame::m_pThis->GetFrame()->GetRoot());
    return touched;
}

// Taps the arena on the map, which brings up its row of buttons.
void SelectTheArena(Driver& game) {
    if (IsShown(Activities())) CloseTheActivities(game);
    SelectBuilding(game, kArena);
}

std::vector<Entry> Entries(const std::string& language) {
    return {
        {.name = "the arena's league",
         .way = Way::League,
         // On a tag over the button's top edge, within its column and below the arena's name.
         .line = {"Needs battle power 5,000", "يتطلب قوة قتالية 5,000"},
         .refusal = NeedsPower(5000),
         .reach = SelectTheArena,
         .control = [] { return Driver::find(GameFrame::Instance(), kLeague); },
         .lineHolder = [] { return Driver::find(GameFrame::Instance(), kLeague); },
         .dotLit = [] { return Driver::find(GameFrame::Instance(), std::string(kLeague) + ".NumCanvas")->isVisible(); },
         .opened = [] { return IsShown(LeagueFrame::m_pThis); },
         .leave = LetTheBuildingGo,
         .tagged = true},
        {.name = "the arena's best of three",
         .way = Way::BestOfThree,
         .line = {"Needs battle power 9,000", "يتطلب قوة قتالية 9,000"},
         .refusal = NeedsPower(9000),
         .reach = SelectTheArena,
         .control = [] { return Driver::find(GameFrame::Instance(), kBestOfThree); },
         .lineHolder = [] { return Driver::find(GameFrame::Instance(), kBestOfThree); },
         .dotLit =
             [] { return Driver::find(GameFrame::Instance(), std::string(kBestOfThree) + ".NumCanvas")->isVisible(); },
         .opened = [] { return IsShown(Best3RacingFrame::m_pThis); },
         .leave = LetTheBuildingGo,
         .tagged = true},
        {.name = "the days of play's take",
         .way = Way::ActivityRewards,
         .line = {"Opens with the Trading Post and the Forge, from Ember Keep level 6",
                  "يُفتح مع دار التجارة والمسبك، ابتداءً من مستوى حصن الجمر 6"},
         .refusal = {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."},
         .reach = [language](Driver& game) { OpenTheActivity(game, kDaysOfPlay.in(language)); },
         .control = [] { return Driver::find(Activities(), kTake); },
         .lineHolder = [] { return Driver::find(Activities(), kTake); },
         .dotLit = [] { return Driver::find(GameFrame::Instance(), "NewActivityExCanvas.ImgBk")->isVisible(); },
         .opened = [] { return false; },
         .leave = CloseTheActivities},
        {.name = "the daily login's claim",
         .way = Way::TradingPost,
         .line = {"Opens with the Trading Post, from Ember Keep level 2",
                  "يُفتح مع دار التجارة، ابتداءً من مستوى حصن الجمر 2"},
         .refusal = {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."},
         .reach = OpenTheDailyLogin,
         .control = [] { return Driver::find(CashRewardFrame::m_pThis, kDayClaim); },
         .lineHolder = [] { return Driver::find(CashRewardFrame::m_pThis, kDayClaim); },
         .dotLit = [] { return Driver::find(CashRewardFrame::m_pThis, "CanvasTab_2.NumCanvas")->isVisible(); },
         .opened = [] { return GetMainPlayer()->GetDailyAwardState() != 0; },
         .leave = CloseTheRewards},
        {.name = "the handbook's recruiting",
         .way = Way::Recruit,
         .line = {"Opens with the Hall of Heroes, from Ember Keep level 3",
                  "يُفتح مع قاعة الأبطال، ابتداءً من مستوى حصن الجمر 3"},
         .refusal = {"Build the Hall of Heroes first.", "ابنِ قاعة الأبطال أولًا."},
         .reach = OpenTheHandbook,
         .control = [] { return Driver::find(HeromapFrame::m_pThis, "BottonCanvs.GetHeroCanvas"); },
         .lineHolder = [] { return Driver::find(HeromapFrame::m_pThis, kHandbookButtons); },
         .opened =
             [] {
                 return IsShown(HeroFrame::m_pThis) && HeroFrame::m_pThis->GetCurTab() == E_HeroFrameTab_RecruitList;
             },
         .leave = LeaveTheHandbook},
        {.name = "the handbook's heroes",
         .way = Way::Heroes,
         .line = {"Opens with the Hall of Heroes, from Ember Keep level 3",
                  "يُفتح مع قاعة الأبطال، ابتداءً من مستوى حصن الجمر 3"},
         .refusal = {"Build the Hall of Heroes first.", "ابنِ قاعة الأبطال أولًا."},
         .reach = OpenTheHandbook,
         .control = [] { return Driver::find(HeromapFrame::m_pThis, "BottonCanvs.HeroAlasCanvas"); },
         .lineHolder = [] { return Driver::find(HeromapFrame::m_pThis, kHandbookButtons); },
         .opened = [] { return IsShown(HeroFrame::m_pThis) && HeroFrame::m_pThis->GetCurTab() == E_HeroFrameTab_Main; },
         .leave = LeaveTheHandbook},
        {.name = "a guild's join",
         .way = Way::GuildJoin,
         .line = {"Opens with the Guild Hall, from Ember Keep level 4",
                  "يُفتح مع دار الرابطة، ابتداءً من مستوى حصن الجمر 4"},
         .refusal = {"Build a Guild Hall first.", "ابنِ دار الرابطة أولًا."},
         .reach = OpenAGuildsCard,
         .control = [] { return Driver::find(g_pRankFrame, kJoin); },
         .lineHolder = [] { return Driver::find(g_pRankFrame, kJoin); },
         .opened = [] { return false; },
         .leave = CloseTheBoards},
        {.name = "the lamp's take",
         .way = Way::ActivityRewards,
         .line = {"Opens with the Trading Post and the Forge, from Ember Keep level 6",
                  "يُفتح مع دار التجارة والمسبك، ابتداءً من مستوى حصن الجمر 6"},
         .refusal = {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."},
         .reach = [language](Driver& game) { OpenTheActivity(game, kLamp.in(language)); },
         .control = [] { return Driver::find(Lamp(), kLampTake); },
         .lineHolder = [] { return Driver::find(Lamp(), kLampTake); },
         .opened = [] { return false; },
         .leave = CloseTheActivity(Lamp)},
        {.name = "the bingo card's take",
         .way = Way::BingoCard,
         .line = {"Opens with the Trading Post, from Ember Keep level 2",
                  "يُفتح مع دار التجارة، ابتداءً من مستوى حصن الجمر 2"},
         .refusal = {"Build the Trading Post first.", "ابنِ دار التجارة أولًا."},
         .reach = [language](Driver& game) { OpenTheActivity(game, kBingo.in(language)); },
         .control = [] { return Driver::find(Bingo(), kBingoTake); },
         .lineHolder = [] { return Driver::find(Bingo(), kBingoTake); },
         .opened = [] { return false; },
         .leave = CloseTheActivity(Bingo)},
        {.name = "the layout editor",
         .way = Way::LayoutEditor,
         // Grey and without words until a tap: a line standing by the corner's button lay over the city for hours.
         .line = {"", ""},
         .refusal = {"The layout editor opens when your Ember Keep reaches level 6.",
                     "يُفتح محرر التخطيط عندما يبلغ حصن الجمر المستوى 6."},
         .reach = [](Driver&) {},
         .control = [] { return Driver::find(GameFrame::Instance(), kEditor); },
         .lineHolder = [] { return Driver::find(GameFrame::Instance(), kEditor); },
         .opened = [] { return GameLogic::Instance()->GetState() == E_Game_State::EditLayout; },
         .leave = [](Driver&) {}},
    };
}

class Ways : public testing::TestWithParam<DriverOptions> {
protected:
    static DriverOptions WithActivities(DriverOptions options) {
        options.activities = true;
        return options;
    }

    void shot(Driver& game, const std::string& name) {
        game.run(0.5);
        game.screenshot("ways_" + name + "_" + GetParam().shotSuffix());
    }
};

TEST_P(Ways, AShutEntryIsGreySaysWhatOpensItLightsNoDotAndATapSaysTheSame) {
    const std::string language = GetParam().language;
    InNewProcess([&] {
        Driver game(WithActivities(GetParam()));
        game.enterCity();
        game.withAccount([](server::Account& account) { PlaceBesideTheKeep(account, {.baseId = kArena, .level = 1}); });
        game.run(1);
        WishAndStampTheCard(game);
    });
    Driver game(WithActivities(GetParam()));
    game.enterCity();
    game.waitUntil([] { return IsShown(Activities()); });
    for (const Entry& entry : Entries(language)) {
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(entry.reach(game));
        EXPECT_FALSE(IsOpen(entry.way));
        EXPECT_TRUE(AnyGrey(entry.control())) << "it looks ready";
        EXPECT_EQ(WhatOpensBeside(entry.lineHolder()), entry.line.in(language));
        if (entry.tagged) {
            // The tag reads whole at its type, on the screen, and lies over none of the buttons and words round it.
            const D_Control* tag = Controls(entry.lineHolder()).Find("GateCanvas");
            EXPECT_THAT(ShrunkTexts(tag), testing::IsEmpty());
            EXPECT_THAT(WhatTheTagTouches(entry.lineHolder()), testing::IsEmpty());
            const engine::Rect box = tag->getWorldBoundingBox(), screen{{}, D_UI::GetScreenSize()};
            EXPECT_TRUE(screen.contains({box.minX(), box.minY()}) && screen.contains({box.maxX(), box.maxY()}));
        }
        if (entry.dotLit) {
            EXPECT_FALSE(entry.dotLit()) << "a dot on what cannot be taken";
        }
        shot(game, "shut_" + ShotName(entry));
        game.tap(entry.control());
        game.run(0.3);
        EXPECT_EQ(Driver::toast(), entry.refusal.in(language));
        EXPECT_FALSE(entry.opened());
        entry.leave(game);
    }

    // The signpost by the road shows the way to the team camp, whose modes wait for a battle power: their buttons say
    // which, beside the city's own, and count no attempts; a tap says the same.
    const INode* signpost = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::Signpost));
    ASSERT_TRUE(signpost);
    DragIntoView(game, [signpost] { return DrawnBox(signpost).center(); });
    game.tapAt(DrawnBox(signpost).center());
    game.run(1);
    const INode* dungeons = TeamDungeonButton();
    ASSERT_TRUE(dungeons);
    const std::string power = FormatCount(GetMainPlayer()->GetBattlePower());
    EXPECT_EQ(SiteLine(dungeons), language == "ar" ? "يُفتح عند قوة قتالية 7,000 (الآن " + power + ")"
                                                   : "Opens at battle power 7,000 (now " + power + ")");
    shot(game, "team_camp");
    // The camera took in the camp with its buttons and their lines, and left the bulletin board beside it in the open
    // or out of the window: it stood under the Achievements and Settings buttons.
    for (const INode* button : {dungeons, static_cast<const INode*>(TeamDefenceButton())}) {
        ASSERT_TRUE(button);
        EXPECT_THAT(WhatHidesOnTheMap(button), testing::IsEmpty());
    }
    const INode* bulletinBoard = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::BulletinBoard));
    ASSERT_TRUE(bulletinBoard);
    if (DrawnBox(bulletinBoard).intersects({{0, 0}, engine::Director::instance().getWinSize()})) {
        EXPECT_THAT(WhatHidesOnTheMap(bulletinBoard), testing::IsEmpty());
    }
    game.tapAt(dungeons->convertToWorldSpace({}));
    game.run(0.3);
    EXPECT_EQ(Driver::toast(),
              language == "ar" ? "تحتاج إلى قوة قتالية قدرها 7,000." : "You need a battle power of 7,000.");

    // The gate to the sand table says over its tip the battle power that its tables ask, and a tap says the same.
    const INode* gate = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    ASSERT_TRUE(gate);
    DragIntoView(game, [gate] { return DrawnBox(gate).center(); });
    EXPECT_EQ(GateLine(gate), language == "ar" ? "يُفتح عند قوة قتالية 10,000 (الآن " + power + ")"
                                               : "Opens at battle power 10,000 (now " + power + ")");
    game.run(6);  // the toasts said before fade
    shot(game, "sand_table_gate");
    game.tapAt(DrawnBox(gate).center());  // folds away the team camp's buttons
    game.run(0.3);
    game.tapAt(DrawnBox(gate).center());
    game.run(0.3);
    EXPECT_EQ(Driver::toast(),
              language == "ar" ? "تحتاج إلى قوة قتالية قدرها 10,000." : "You need a battle power of 10,000.");
    EXPECT_NE(GameLogic::Instance()->GetState(), E_Game_State::SandTableMap);

    // The bulletin board waits for Ember Keep level 7: it says so over itself, and a tap gives the board's notice.
    const INode* board = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::BulletinBoard));
    ASSERT_TRUE(board);
    DragIntoView(game, [board] { return DrawnBox(board).center(); });
    EXPECT_EQ(GateLine(board), language == "ar" ? "يُفتح عند مستوى حصن الجمر 7" : "Opens at Ember Keep level 7");
    shot(game, "bulletin_board");
    // Its picture is tapped: the line over it slides aside off the caravan's.
    game.tapAt(const_cast<INode*>(board)->GetTextureBase()->getWorldBoundingBox().center());
    game.run(0.3);
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::BountyNotice));
    game.tap(AlertFrame::Instance(), "CloseImg");

    // The caravan is the guild's market, which waits for the Guild Hall and a guild: it is grey, its line says what it
    // waits for first, and a tap says what it needs.
    INode* caravan = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::Caravan));
    ASSERT_TRUE(caravan);
    DragIntoView(game, [caravan] { return DrawnBox(caravan).center(); });
    EXPECT_EQ(GateLine(caravan), language == "ar" ? "يُفتح مع دار الرابطة، ابتداءً من مستوى حصن الجمر 4"
                                                  : "Opens with the Guild Hall, from Ember Keep level 4");
    EXPECT_EQ(caravan->GetTextureBase()->getShader(), engine::ShaderCache::instance().find(engine::kGrayShader));
    game.run(6);  // the toasts said before fade
    shot(game, "caravan");
    game.tapAt(DrawnBox(caravan).center());
    game.run(0.3);
    EXPECT_EQ(Driver::toast(), language == "ar" ? "ابنِ دار الرابطة وانضم إلى رابطة لتتاجر هنا."
                                                : "Build a Guild Hall and join a guild to trade here.");
}

TEST_P(Ways, OnceTheCityHasWhatItNeedsTheEntryIsInColourSaysNothingAndOpens) {
    const std::string language = GetParam().language;
    InNewProcess([&] {
        Driver game(WithActivities(GetParam()));
        game.enterCity();
        game.withAccount([](server::Account& account) {
            for (const uint16_t baseId : {kHeroAltar, kItemHouse, kJewelHouse, kGuildHouse, kArena})
                PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
            server::setPower(account, server::PowerSource::Buildings, kEnoughForEveryMode);
            server::city::changeBuilding(account, KeepOf(account))->level = kEditorKeepLevel;
        });
        game.run(1);
        WishAndStampTheCard(game);
    });
    Driver game(WithActivities(GetParam()));
    game.enterCity();
    // A city this strong is asked for its lord's name first.
    game.giveName("Ada");
    game.run(0.5);
    if (!IsShown(Activities())) {
        game.tap(GameFrame::Instance(), city_hud::kActivities);
        game.waitUntil([] { return IsShown(Activities()); });
    }
    game.run(0.5);
    EXPECT_TRUE(Controls(ActivityRow(kDaysOfPlay.in(language))).Find("CanvasTip")->isVisible())
        << "the reward waits, and says so";
    for (const Entry& entry : Entries(language)) {
        SCOPED_TRACE(entry.name);
        ASSERT_NO_FATAL_FAILURE(entry.reach(game));
        EXPECT_TRUE(IsOpen(entry.way));
        EXPECT_FALSE(AnyGrey(entry.control()));
        EXPECT_EQ(WhatOpensBeside(entry.lineHolder()), "");
        if (entry.dotLit) {
            EXPECT_TRUE(entry.dotLit());
        }
        shot(game, "open_" + ShotName(entry));
        if (entry.way == Way::Recruit || entry.way == Way::Heroes) {
            game.tap(entry.control());
            game.waitUntil(entry.opened);
        }
        entry.leave(game);
    }
    game.tapAt(TeamCamp(game));
    game.run(0.5);
    EXPECT_EQ(TeamDungeonButton(), nullptr) << "no team camp button says it is shut";
    const INode* gate = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::SandTableGate));
    EXPECT_EQ(GateLine(gate), "") << "the sand table's gate says it is shut";
    // With the Guild Hall standing, the guild's market waits only for a guild.
    const INode* caravan = HomeScene()->GetMapLayer()->GetMapNode(static_cast<int>(HomeLandmark::Caravan));
    EXPECT_EQ(GateLine(caravan), language == "ar" ? "يُفتح عند انضمامك إلى رابطة" : "Opens when you join a guild");
}

// The runes wait for a battle power: the Hall of Heroes' and the Trading Post's Runes buttons are grey and carry the
// power on their tags, and so does the hero window's Runes tab under its name; a tap on each says the same and opens
// nothing. Once the city is strong enough each is in colour, says nothing and opens.
TEST_P(Ways, TheRunesSayTheBattlePowerTheyWaitForUntilItIsThere) {
    const std::string language = GetParam().language;
    InNewProcess([&] {
        Driver game(GetParam());
        game.enterCity();
        game.withAccount([](server::Account& account) {
            for (const uint16_t baseId : {kHeroAltar, kItemHouse})
                PlaceBesideTheKeep(account, {.baseId = baseId, .level = 1});
        });
        game.run(1);
    });
    Driver game(GetParam());
    game.enterCity();
    const Words needs{"Needs battle power 10,000", "يتطلب قوة قتالية 10,000"};
    const Words refusal = NeedsPower(10000);
    const std::pair<uint16_t, std::string> buttons[] = {{kHeroAltar, "ButtomCanvas.HeroPosyBtn"},
                                                        {kItemHouse, "ButtomCanvas.CrestForgeBtn"}};
    const auto runesTab = [] { return Driver::find(HeroFrame::Instance(), "CanvasTab_3"); };
    const auto openTheHeroPage = [&] {
        TapBuildingButton(game, kHeroAltar, "ButtomCanvas.FunctionBtn");
        game.waitUntil([] { return IsShown(HeroFrame::m_pThis); });
        game.run(0.5);
        auto* grid =
            dynamic_cast<D_ListBox*>(Driver::find(HeroFrame::Instance(), "HeroMainCanvs.HeroListBoxCanvs.HeroListBox"));
        ASSERT_TRUE(grid && grid->Count() > 0);
        game.tap(Controls(static_cast<D_Control*>(grid->Data(0))).Find("HeroCanvs_1"));
        game.run(0.5);
        ASSERT_EQ(HeroFrame::Instance()->GetCurTab(), E_HeroFrameTab_Info);
    };
    const auto closeTheHeroWindow = [&] {
        for (int close = 0; close < 3 && IsShown(HeroFrame::m_pThis); ++close) {
            game.tap(HeroFrame::m_pThis, "CloseImg");
            game.run(0.5);
        }
    };

    for (const auto& [baseId, button] : buttons) {
        SCOPED_TRACE(button);
        SelectBuilding(game, baseId);
        D_Control* entry = Driver::find(GameFrame::Instance(), button);
        EXPECT_TRUE(AnyGrey(entry)) << "it looks ready";
        EXPECT_EQ(WhatOpensBeside(entry), needs.in(language));
        EXPECT_THAT(WhatTheTagTouches(entry), testing::IsEmpty());
        EXPECT_THAT(ShrunkTexts(Controls(entry).Find("GateCanvas")), testing::IsEmpty());
        shot(game, "shut_runes_" + std::to_string(baseId));
        game.tap(entry);
        game.run(0.3);
        EXPECT_EQ(Driver::toast(), refusal.in(language));
        EXPECT_FALSE(IsShown(HeroFrame::m_pThis) || IsShown(ComposeHeroPosyFrame::m_pThis));
        LetTheBuildingGo(game);
        game.run(6);  // the toast fades
    }
    ASSERT_NO_FATAL_FAILURE(openTheHeroPage());
    EXPECT_TRUE(AnyGrey(runesTab()));
    EXPECT_EQ(Controls(runesTab()).GetText("Label_1"), needs.in(language));
    EXPECT_TRUE(Controls(runesTab()).Find("Label_1")->isVisible());
    shot(game, "shut_runes_tab");
    game.tap(runesTab());
    game.run(0.3);
    EXPECT_EQ(Driver::toast(), refusal.in(language));
    EXPECT_FALSE(Driver::find(HeroFrame::Instance(), "HeroInfoCanvs.HeroPosyCanvs")->isVisible());
    closeTheHeroWindow();

    game.withAccount([](server::Account& account) {
        server::setPower(account, server::PowerSource::Buildings, kEnoughForEveryMode);
    });
    game.waitUntil([] { return GetMainPlayer()->GetBattlePower() >= kEnoughForEveryMode; });
    game.giveName("Ada");  // a city this strong is asked for its lord's name first
    for (const auto& [baseId, button] : buttons) {
        SCOPED_TRACE(button);
        SelectBuilding(game, baseId);
        D_Control* entry = Driver::find(GameFrame::Instance(), button);
        EXPECT_FALSE(AnyGrey(entry));
        EXPECT_EQ(WhatOpensBeside(entry), "");
        LetTheBuildingGo(game);
    }
    ASSERT_NO_FATAL_FAILURE(openTheHeroPage());
    EXPECT_FALSE(AnyGrey(runesTab()));
    EXPECT_FALSE(Controls(runesTab()).Find("Label_1")->isVisible());
    game.tap(runesTab());
    game.run(0.5);
    EXPECT_TRUE(Driver::find(HeroFrame::Instance(), "HeroInfoCanvs.HeroPosyCanvs")->isVisible()) << "the runes open";
    shot(game, "open_runes_tab");
}

// A stranger's way to the heroes, by taps alone: after the tutorial the handbook in the drawer says what opens the
// hero screen; the guides that follow raise the keep and build the Hall of Heroes, and then the handbook's buttons
// lead into the hero screen.
TEST_P(Ways, ANewAccountIsLedFromTheTutorialToTheHeroes) {
    const std::string language = GetParam().language;
    DriverOptions options = GetParam();
    options.tutorial = true;
    Driver game(options);
    game.enterCity();
    WalkToTheHallsGuide(game);
    FollowGuide(game);
    StepManager& steps = *StepManager::Instance();
    ASSERT_TRUE(GetMainPlayer()->GetBuildingByBaseId(kHeroAltar)) << "the guide built the Hall of Heroes";
    // The hall's guide leaves its screen open, and the next guide waits for the player: it is put off.
    for (int close = 0; close < 3 && IsShown(HeroFrame::m_pThis); ++close) {
        game.tap(HeroFrame::m_pThis, "CloseImg");
        game.run(1);
    }
    if (IGuideFrame* next = steps.GetCurGuideFrame(); next && next->IsShow()) {
        game.tap(next, "CanvasSkip");
        game.run(0.5);
    }
    // The hall and its hero lift the battle power past the point of asking for a name.
    if (IsShown(CreateRoleFrame::m_pThis)) game.giveName("Ada");
    OpenTheHandbook(game);
    EXPECT_EQ(WhatOpensBeside(Driver::find(HeromapFrame::m_pThis, kHandbookButtons)), "");
    EXPECT_FALSE(AnyGrey(Driver::find(HeromapFrame::m_pThis, "BottonCanvs.HeroAlasCanvas")));
    shot(game, "handbook_open");
    game.tap(HeromapFrame::m_pThis, "BottonCanvs.HeroAlasCanvas");
    game.waitUntil([] { return IsShown(HeroFrame::m_pThis); });
    shot(game, "heroes");
    EXPECT_EQ(HeroFrame::m_pThis->GetCurTab(), E_HeroFrameTab_Main);
}

// The team camp's two buttons, from a tap on the camp where it lies by the window's foot: the camera brings both with
// their captions and lines into the window, clear of the city's display; each is grey and says its own battle power,
// and its tap says the same figure.
TEST_P(Ways, TheTeamCampsButtonsAreGreyInSightAndEachTapSaysTheFigureOfItsLine) {
    const std::string language = GetParam().language;
    Driver game(GetParam());
    game.enterCity();
    const int power = static_cast<int>(GetMainPlayer()->GetBattlePower());
    IMap& map = *HomeScene()->GetMapLayer();
    const INode* camp = map.GetMapNode(static_cast<int>(HomeLandmark::TeamSite));
    ASSERT_TRUE(camp);
    // The camp by the window's foot, as a player who drags the city up finds it.
    const float footOfTheWindow = D_UI::GetScreenSize().height * 0.2f;
    for (float above = 400; above < 4000 && DrawnBox(camp).center().y > footOfTheWindow; above += 200) {
        map.CameraMoveTo(static_cast<int>(camp->getPositionX()), static_cast<int>(camp->getPositionY() + above), 0);
        game.run(0.1);
    }
    ASSERT_LE(DrawnBox(camp).center().y, footOfTheWindow);
    game.tapAt(DrawnBox(camp).center());
    game.run(1.5);
    const SelfScene& home = *HomeScene();
    ASSERT_TRUE(home.GetSiteButton(0) && home.GetSiteButton(1));
    shot(game, "team_camp_buttons");
    struct Button {
        INode* node;
        Words line, refusal;
    };
    const Button buttons[] = {{home.GetSiteButton(0), OpensAtPower(20000, power), NeedsPower(20000)},
                              {home.GetSiteButton(1), OpensAtPower(7000, power), NeedsPower(7000)}};
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.line.en);
        EXPECT_EQ(SiteLine(button.node), button.line.in(language));
        EXPECT_EQ(button.node->GetTextureBase()->getShader(), engine::ShaderCache::instance().find(engine::kGrayShader))
            << "it looks ready";
        EXPECT_THAT(WhatHides(button.node, GameFrame::Instance()), testing::IsEmpty());
    }
    // Each button answers for itself wherever its picture is tapped, on the side towards the other too, where the
    // other's caption and line reach over it.
    for (const Button& button : buttons) {
        const engine::Rect picture = button.node->GetTextureBase()->getWorldBoundingBox();
        const bool right = picture.center().x > DrawnBox(camp).center().x;
        for (const float across : {0.5f, right ? 0.2f : 0.8f}) {
            SCOPED_TRACE(button.line.en + " at " + std::to_string(across));
            game.tapAt({picture.minX() + picture.size.width * across, picture.center().y});
            game.run(0.3);
            EXPECT_EQ(Driver::toast(), button.refusal.in(language));
            game.run(3.5);  // the toast fades
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Ways,
                         testing::Values(DriverOptions{.width = 1280, .height = 720},
                                         DriverOptions{.width = 1024, .height = 768, .language = "ar"},
                                         DriverOptions{.width = 1024, .height = 768},
                                         DriverOptions{.width = 1280, .height = 720, .language = "ar"}));

}  // namespace
