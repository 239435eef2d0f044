// Raising an army: the barracks, the drill yard and the spell workshop, reached by taps from the city.
#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "App/Format.h"
#include "Data/Records/Building.h"
#include "Engine/Image.h"
#include "Engine/Runtime.h"
#include "Model/Objects/Building.h"
#include "Model/Player.h"
#include "Model/Player/Soldiers.h"
#include "Model/Player/Spells.h"
#include "Net/Messages/Soldier.h"
#include "Net/NetCenter/Soldier.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Scenes/SelfScene.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Wallet.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "Support/InSight.h"
#include "UI/City/BarracksFrame.h"
#include "UI/City/GameFrame.h"
#include "UI/City/PropRoomFrame.h"
#include "UI/City/TrainingFrame.h"
#include "UI/Shop/PayAlertFrame.h"
#include "UIKit/AlertFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_UI.h"
#include "UIKit/MsgInfoFrame.h"

namespace {

using testing::HasSubstr;

constexpr int kFootman = 1;
constexpr uint16_t kDrillYard = 16;
constexpr const char* kKinds = "CanvasMain.CanvasSoldier.ListBoxSoldier";

// A drill yard and a spell workshop of level 2 beside the keep.
void BuildTheArmyYards(const DriverOptions& options) {
    Driver game(options);
    game.enterCity();
    game.withAccount([](server::Account& account) {
        for (const auto& [baseId, level] : {std::pair<uint16_t, uint8_t>{kDrillYard, 1}, {kSpellRoom, 2}}) {
            server::Building yard;
            yard.baseId = baseId;
            yard.level = level;
            const server::Building& centre = server::buildingsOf(account).begin()->second;
            yard.x = centre.x;
            yard.y = centre.y + 6;
            while (!server::city::standsFree(account, yard)) ++yard.x;
            server::city::addBuilding(account, yard);
        }
        server::store(account, Currency::Crystal, 5000);
        server::store(account, Currency::Money, 50000);
    });
    game.run(1);
}

Building* The(BuildingKind kind) {
    return GetMainPlayer()->FindBuilding(kind);
}

int Queued(int barracksId) {
    int count = 0;
    if (const auto* queue = GetMainPlayer()->GetBuildSoldierList(barracksId)) {
        for (const BuildSoldier& entry : *queue) count += entry.count;
    }
    return count;
}

int Housed(int barracksId, int soldierId) {
    const auto* housed = GetMainPlayer()->GetCompleteSoldier(barracksId);
    return housed && housed->contains(soldierId) ? housed->at(soldierId).count : 0;
}

class Army : public testing::Test {
protected:
    explicit Army(DriverOptions options = {}) : options(std::move(options)) {
        InNewProcess([&] { BuildTheArmyYards(this->options); });
        game.emplace(this->options);
        game->enterCity();
    }

    // Picks the building on the map, then taps its own button in the row.
    void enter(BuildingKind kind) {
        const Building* building = The(kind);
        ASSERT_TRUE(building);
        TapBuildingButton(*game, *building, "ButtomCanvas.FunctionBtn");
    }

    D_Control* kindCell(int index) {
        auto* list = dynamic_cast<D_ListBox*>(Driver::find(BarracksFrame::Instance(), kKinds));
        return Controls(static_cast<D_Control*>(list->Data(index))).Find("ItemCanvas");
    }

    void close(FormBase* form) {
        game->tap(form, "CloseImg");
        game->run(0.5);
    }

    void lookAtEveryScreen();

    DriverOptions options;
    std::optional<Driver> game;
};

struct ArabicArmy : Army {
    ArabicArmy() : Army({.width = 1280, .height = 720, .language = "ar"}) {}
};
struct WideArmy : Army {
    WideArmy() : Army({.width = 1280, .height = 720}) {}
};
struct SquareArabicArmy : Army {
    SquareArabicArmy() : Army({.language = "ar"}) {}
};

}  // namespace

TEST_F(Army, HoldingAKindFillsTheBarracksAndItsSoldiersComeOutOneByOne) {
    enter(BuildingKind::Barracks);
    BarracksFrame* barracks = BarracksFrame::Instance();
    ASSERT_TRUE(IsShown(barracks));
    const int barracksId = barracks->GetBuildingId();
    const int capacity = The(BuildingKind::Barracks)->GetLvlInfo()->Soldiers_Total_Number;
    game->screenshot("army_barracks_empty");

    D_Control* footman = kindCell(0);
    ASSERT_EQ(footman->getTag(), kFootman);
    game->holdAt(Driver::centerOf(footman), 5);
    game->run(0.5);
    // One soldier per repetition until the queue is full; the release orders none, whatever the barracks holds.
    EXPECT_EQ(Queued(barracksId), capacity);
    EXPECT_THAT(Driver::toast(), HasSubstr("no room"));
    EXPECT_FALSE(IsShown(PayAlertFrame::Instance()));
    game->screenshot("army_barracks_full");

    // Soldiers leave the queue for the barracks one at a time, and a tap on a full queue adds none.
    const int army = Queued(barracksId) + Housed(barracksId, kFootman);
    game->tap(footman);
    game->run(0.5);
    EXPECT_EQ(Queued(barracksId) + Housed(barracksId, kFootman), army);
    for (int step = 0; step < 2; ++step) {
        const int housed = Housed(barracksId, kFootman);
        game->waitUntil([&] { return Housed(barracksId, kFootman) > housed; }, 30);
        EXPECT_EQ(Housed(barracksId, kFootman), housed + 1);
        EXPECT_EQ(Queued(barracksId) + Housed(barracksId, kFootman), army);
    }
    game->screenshot("army_barracks_training");

    // A kind whose prerequisite is unmet sends the player to the drill yard.
    game->tap(kindCell(2));
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::GoToTraining));
    // Its button says where it leads.
    EXPECT_EQ(Driver::text(AlertFrame::Instance(), "CanvasMain.SubMitCanvas.Label"), GetTextInfo(TextId(173730)));
    // The prerequisite is said with the question, and off the question's window.
    game->run(0.5);
    EXPECT_THAT(Driver::toast(), HasSubstr("level 2"));
    const engine::Rect question = Driver::find(AlertFrame::Instance(), "FrameBkgCanvs")->getWorldBoundingBox();
    for (int line = 1; line <= 3; ++line) {
        const auto* words = dynamic_cast<D_Label*>(
            Driver::find(MsgInfoFrame::m_pThis, "MsgInfoCanvas.TipLabel_" + std::to_string(line)));
        if (!words || words->GetText().empty() || !words->GetTextNode() || !words->GetTextNode()->isVisible()) continue;
        EXPECT_FALSE(words->GetTextNode()->getWorldBoundingBox().intersects(question)) << words->GetText();
    }
    // Nor on the title of the barracks, drawn beneath the question.
    ExpectToastsOff(barracks, {"TitleBkgCanvs", "TitleLabel"});
    game->screenshot("army_barracks_locked_kind");
    // The barracks stays drawn under the question it asks, and is back as a window once it is answered.
    ExpectDrawnBeneath(*game, barracks, AlertFrame::m_pThis);
    game->tap(AlertFrame::Instance(), "CloseImg");
    game->run(0.5);
    EXPECT_TRUE(IsShown(barracks));

    game->tap(Controls(footman).Find("ImgInfoCanvas"));
    game->run(0.5);
    EXPECT_TRUE(Driver::find(barracks, "CanvasInfo")->isVisible());
    game->tap(barracks, "CanvasInfo.CanvasLeft.AtrCanvs.AtrNextImg");
    EXPECT_TRUE(Driver::find(barracks, "CanvasInfo.CanvasLeft.AtrCanvs.AtrCanvs_2")->isVisible());
    // Each figure of the second half stands beside its name, not under a bare icon.
    for (const char* name : {"RoquetName", "DodgeName", "CritName", "HitName", "TenacityName"})
        EXPECT_FALSE(Driver::text(barracks, std::string("CanvasInfo.CanvasLeft.AtrCanvs.AtrCanvs_2.") + name).empty())
            << name;
    // And each as the share it gives a blow: a footman's accuracy 50 and critical 10 are ratings, not shares.
    const auto figure = [&](const char* name) {
        return Driver::text(barracks, std::string("CanvasInfo.CanvasLeft.AtrCanvs.AtrCanvs_2.") + name);
    };
    EXPECT_EQ(figure("RoquetNumLabel"), "0.5%");
    EXPECT_EQ(figure("DodgeNumLabel"), "0%");
    EXPECT_EQ(figure("CritNumLabel"), "1%");
    EXPECT_EQ(figure("HitNumLabel"), "150%");
    EXPECT_EQ(figure("TenacityNumLabel"), "0%");
    game->tap(barracks, "CanvasInfo.InfoCanvsRight_Buttom.CanvasAttackRatio.ImageAttackRatio_2");
    EXPECT_EQ(Driver::text(barracks, "CanvasPop.Label"), "Against heavy armour: 100%");
    game->screenshot("army_barracks_figures");
    game->tap(barracks, "BackImg");
    game->run(0.3);
    EXPECT_TRUE(Driver::find(barracks, "CanvasMain")->isVisible());
}

// Soldiers wait in the queue while the barracks is full, and the form says so where orders are made.
TEST_F(Army, AnOrderForAFullBarracksWaitsAndTheFormSaysWhy) {
    enter(BuildingKind::Barracks);
    BarracksFrame* barracks = BarracksFrame::Instance();
    ASSERT_TRUE(IsShown(barracks));
    const int barracksId = barracks->GetBuildingId();
    const int capacity = The(BuildingKind::Barracks)->GetLvlInfo()->Soldiers_Total_Number;
    // The barracks fills up, and what is left of the order waits.
    game->holdAt(Driver::centerOf(kindCell(0)), 5);
    ASSERT_EQ(Queued(barracksId), capacity);
    game->waitUntil([&] { return !GetMainPlayer()->CheckSoldierSpace(barracksId, kFootman); }, 600);
    const int waiting = Queued(barracksId), housed = Housed(barracksId, kFootman);
    ASSERT_GT(waiting, 0);
    game->run(60);
    EXPECT_EQ(Queued(barracksId), waiting);
    EXPECT_EQ(Housed(barracksId, kFootman), housed);
    // Each barracks houses its own soldiers: the wait is this barracks', whatever room another has.
    EXPECT_EQ(Driver::text(barracks, "CanvasMain.CanvasTop.LabelTip"),
              "Tap to train one, hold to train many. Orders past this barracks' housing wait until its soldiers leave "
              "for battle.");
    // Its clock stands, and the form shows it waiting rather than times that never move; finishing at once would
    // need housing for the whole queue, and the grey button says so.
    const Controls total(Driver::find(barracks, "CanvasMain.CanvasTop.CanvasTotal"));
    auto* queue = dynamic_cast<D_ListBox*>(Driver::find(barracks, "CanvasMain.CanvasTop.CanvasPro.ListBoxPro"));
    ASSERT_TRUE(queue && queue->Count() > 0);
    EXPECT_EQ(Controls(static_cast<D_Control*>(queue->Data(0))).GetText("ItemCanvas.ProCreateLabel"), "Waiting");
    EXPECT_EQ(total.GetText("LabelTotalNum"), "Waiting for room");
    EXPECT_TRUE(total.Find("LabelSpeedWhy")->IsVisibleEx());
    EXPECT_EQ(total.GetText("LabelSpeedWhy"), "Needs room in this barracks for the whole queue.");
    game->tap(barracks, "CanvasMain.CanvasTop.CanvasTotal.CanvasSpeed");
    EXPECT_EQ(Driver::toast(), "Make room in the barracks first.");
    EXPECT_FALSE(IsShown(PayAlertFrame::Instance()));
    game->screenshot("army_barracks_waiting");

    // A housed soldier dismissed makes room for one: the first in the queue trains again under a running clock, and
    // finishing the rest at once still lacks housing.
    const auto firstClock = [&] {
        return Controls(static_cast<D_Control*>(queue->Data(0))).GetText("ItemCanvas.ProCreateLabel");
    };
    RequestDeleteSoldier(barracksId, kFootman);
    game->waitUntil([&] { return firstClock() != "Waiting"; }, 5);
    EXPECT_THAT(firstClock(), testing::MatchesRegex("[0-9]+s"));
    EXPECT_THAT(total.GetText("LabelTotalNum"), testing::MatchesRegex("[0-9]+s"));
    EXPECT_TRUE(total.Find("LabelSpeedWhy")->IsVisibleEx());
}

// The title counts the orders against the room for orders, the housing what is housed and ordered against the room
// for soldiers, both from the one queue; and the clock says a time until the last soldier has joined.
TEST_F(Army, TheTitleCountsOrdersAndTheClockRunsUntilTheLastSoldierJoins) {
    enter(BuildingKind::Barracks);
    BarracksFrame* barracks = BarracksFrame::Instance();
    ASSERT_TRUE(IsShown(barracks));
    const int barracksId = barracks->GetBuildingId();
    const int capacity = The(BuildingKind::Barracks)->GetLvlInfo()->Soldiers_Total_Number;
    game->tap(kindCell(0));
    game->waitUntil([&] { return Queued(barracksId) == 1; });
    const int housed = static_cast<int>(GetMainPlayer()->GetHousedSoldierSpace(barracksId));
    EXPECT_EQ(Driver::text(barracks, "TitleLabel"), Format("Barracks: orders 1/%d", capacity));
    EXPECT_EQ(Driver::text(barracks, "CanvasMain.CanvasTop.LabelSpace"), Format("%d/%d", housed + 1, capacity));
    const Controls total(Driver::find(barracks, "CanvasMain.CanvasTop.CanvasTotal"));
    int frames = 0;
    while (Queued(barracksId) > 0 && frames++ < 30 * 60) {
        ASSERT_THAT(total.GetText("LabelTotalNum"), testing::MatchesRegex("[0-9]+s"))
            << "after " << frames << " frames";
        game->run(1.0f / 30);
    }
    EXPECT_EQ(Queued(barracksId), 0);
}

// A finger on a queue card is not lost as soldiers come out: a footman coming out leaves the cards in place, and when
// the last footman comes out under the finger the row holds still until it lifts, so the card pressed is the kind
// cancelled.
TEST_F(Army, AQueueCardPressedIsTheKindCancelledWhileSoldiersComeOut) {
    enter(BuildingKind::Barracks);
    BarracksFrame* barracks = BarracksFrame::Instance();
    ASSERT_TRUE(IsShown(barracks));
    const int barracksId = barracks->GetBuildingId();
    const int second = kindCell(1)->getTag();
    ASSERT_NE(second, kFootman);
    for (int order = 0; order < 2; ++order) game->tap(kindCell(0));
    for (int order = 0; order < 3; ++order) game->tap(kindCell(1));
    game->waitUntil([&] { return Queued(barracksId) == 5; });
    auto* queue = dynamic_cast<D_ListBox*>(Driver::find(barracks, "CanvasMain.CanvasTop.CanvasPro.ListBoxPro"));
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->Count(), 2);
    const auto queued = [&](int kind) {
        int count = 0;
        for (const BuildSoldier& entry : *GetMainPlayer()->GetBuildSoldierList(barracksId))
            if (entry.soldierId == kind) count += entry.count;
        return count;
    };
    // Held on the second kind's X until the next footman has come out.
    const auto holdTheSecondCardUntilAFootmanIsOut = [&] {
        D_Control* cancel = Controls(static_cast<D_Control*>(queue->Data(1))).Find("ItemCanvas.ImgCancel");
        ASSERT_EQ(cancel->getTag(), second);
        const BuildSoldier& first = GetMainPlayer()->GetBuildSoldierList(barracksId)->front();
        ASSERT_EQ(first.soldierId, kFootman);
        const double untilOut = first.secondsLeft - first.secondsEach * (first.count - 1);
        const int housed = Housed(barracksId, kFootman);
        game->holdAt(Driver::centerOf(cancel), untilOut + 1);
        EXPECT_EQ(Housed(barracksId, kFootman), housed + 1) << "the footman came out during the hold";
    };
    holdTheSecondCardUntilAFootmanIsOut();
    game->waitUntil([&] { return queued(second) == 2; }, 5);
    EXPECT_EQ(queued(kFootman), 1);
    ASSERT_EQ(queue->Count(), 2);

    holdTheSecondCardUntilAFootmanIsOut();
    game->waitUntil([&] { return queued(second) == 1; }, 5);
    EXPECT_EQ(queued(kFootman), 0);
    game->run(0.5);
    EXPECT_EQ(queue->Count(), 1) << "the finished kind leaves the row once the finger is off";
    game->screenshot("army_barracks_cancel_held");
}

TEST_F(Army, AKindIsUpgradedInTheDrillYard) {
    enter(BuildingKind::Training);
    TrainingFrame* yard = TrainingFrame::Instance();
    ASSERT_TRUE(IsShown(yard));
    game->screenshot("army_training");
    game->tap(yard, "CanvasMain.CanvasSoldier.Soldier_1");
    game->run(0.5);
    game->screenshot("army_training_figures");
    game->tap(yard, "CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn");
    game->waitUntil([] { return GetMainPlayer()->IsUpgradingSoldier(); }, 5);
    game->run(1);
    EXPECT_TRUE(Driver::find(yard, "CanvasInfo.InfoCanvsRight_Buttom.CanvasTopUpgrade")->isVisible());
    game->screenshot("army_training_upgrading");
    game->waitUntil([] { return GetMainPlayer()->GetSoldierLevel(kFootman) == 2; }, 600);
    game->run(0.5);
    EXPECT_FALSE(GetMainPlayer()->IsUpgradingSoldier());
    EXPECT_TRUE(Driver::find(yard, "CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn")->isVisible());
    game->tap(yard, "BackImg");
    game->run(0.3);
    EXPECT_EQ(Driver::text(yard, "CanvasMain.CanvasSoldier.Soldier_1.LabelNum"), "2");
}

// The red of a price the player is short of (255, 0, 0) reads against what lies behind it on the button: the drill
// yard's upgrade price lies on a dark tag, where it stood on the button's green, nearly as light as the red itself.
TEST_F(Army, AShortPriceOnAButtonStandsOutFromWhatLiesBehindIt) {
    game->withAccount([](server::Account& account) { server::setBalance(account, Currency::Money, 100); });
    game->waitUntil([] { return GetMainPlayer()->GetMoney() == 100; });
    enter(BuildingKind::Training);
    TrainingFrame* yard = TrainingFrame::Instance();
    ASSERT_TRUE(IsShown(yard));
    game->tap(yard, "CanvasMain.CanvasSoldier.Soldier_1");
    game->run(0.5);
    auto* price = static_cast<D_Label*>(Driver::find(yard, "CanvasInfo.InfoCanvsRight_Buttom.UpgradeBtn.NumLabel"));
    ASSERT_TRUE(price && price->isVisible());
    ASSERT_EQ(price->GetColor(), engine::Color3(255, 0, 0));
    game->screenshot("army_training_short");
    const auto luminance = [](engine::Color3 colour) {
        const auto linear = [](int part) {
            const double value = part / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
    };
    price->setVisible(false);
    const engine::Image screen = engine::Runtime::capture();
    price->setVisible(true);
    const float pixels = static_cast<float>(screen.width()) / D_UI::GetScreenSize().width;
    for (const float across : {0.2f, 0.5f, 0.8f}) {
        const engine::Point spot = price->convertToWorldSpace({price->Width() * across, price->Height() / 2});
        const engine::Color3 ground =
            screen.pixel(static_cast<int>(spot.x * pixels), screen.height() - 1 - static_cast<int>(spot.y * pixels))
                .rgb();
        const double lighter = std::max(luminance(ground), luminance(price->GetColor()));
        const double darker = std::min(luminance(ground), luminance(price->GetColor()));
        EXPECT_GE((lighter + 0.05) / (darker + 0.05), 2.0) << "the ground at " << across << " of the figure's width";
    }
}

TEST_F(Army, TwoSpellsAreBottledInARowAndAThirdFindsNoBottle) {
    enter(BuildingKind::PropsHouse);
    PropRoomFrame* room = PropRoomFrame::Instance();
    ASSERT_TRUE(IsShown(room));
    game->screenshot("army_spells_empty");
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(room, "CanvasMain.CanvasMagic.ListBoxMagicInfo"));
    const auto spell = [&](int index) {
        return Controls(static_cast<D_Control*>(list->Data(index))).Find("CanvasItem");
    };
    const int first = spell(0)->getTag();
    const int second = spell(1)->getTag();
    game->tap(spell(0));
    game->waitUntil([] { return GetMainPlayer()->GetMagicKindsHeld() == 1; }, 5);
    game->tap(spell(1));
    game->waitUntil([] { return GetMainPlayer()->GetMagicKindsHeld() == 2; }, 5);
    EXPECT_EQ(GetMainPlayer()->GetSpellState().props, (std::vector{first, second}));
    game->screenshot("army_spells_bottled");

    game->tap(spell(2));
    game->run(0.5);
    EXPECT_THAT(Driver::toast(), HasSubstr("level 3"));
    EXPECT_EQ(GetMainPlayer()->GetMagicKindsHeld(), 2);

    // With a full purse selling a bottle back asks first.
    GetMainPlayer()->SetMoney(GetMainPlayer()->GetMaxMoney());
    auto* bottles = dynamic_cast<D_ListBox*>(Driver::find(room, "CanvasMain.CanvasTop.ListBoxMagic"));
    game->tap(Controls(static_cast<D_Control*>(bottles->Data(0))).Find("CanvasItem.ImgCancel"));
    EXPECT_TRUE(AlertFrame::Instance()->IsShowing(E_AlertType::SellSpell));
    game->tap(AlertFrame::Instance(), "CloseImg");
    game->run(0.5);

    // Under the spells, a line says that one grows stronger at a time, and then which one does, and when.
    constexpr const char* kState = "CanvasMain.CanvasMagic.CanvasState.LabelState";
    EXPECT_EQ(Driver::text(room, kState), GetTextInfo(TextId{174270}));
    game->tap(Controls(spell(0)).Find("LvlUpImg"));
    game->run(0.5);
    game->screenshot("army_spell_page");
    const std::string name = Driver::text(room, "CanvasInfo.CanvsTop.LabelName");
    game->tap(room, "CanvasInfo.CanvsTop.CanvasUpgrade.UpgradeBtn");
    game->waitUntil([&] { return GetMainPlayer()->GetUpgradeMagicId() == first; }, 5);
    game->tap(room, "BackImg");
    game->run(1.5);
    EXPECT_THAT(Driver::text(room, kState), testing::AllOf(HasSubstr(name), HasSubstr("level 2 in")));
    game->screenshot("army_spells_growing");
}

// The training time of the figures list, in the player's words: "12s", or in Arabic with the word for seconds; and
// the move speed as the heroes' is, a share faster or slower than the standard stride, its sign marked to read first.
void ExpectTrainingTimeInTheLanguage(const BaseFrame* screen, const DriverOptions& options) {
    auto* rows = dynamic_cast<D_ListBox*>(Driver::find(screen, "CanvasInfo.InfoCanvsRight_Buttom.DefenseListBox"));
    ASSERT_TRUE(rows);
    bool timed = false, strode = false;
    for (int index = 0; index < rows->Count(); ++index) {
        const Controls row(rows->Data(index));
        if (row.GetText("ItemTypeLabel") == GetTextInfo(60208)) {
            EXPECT_THAT(row.GetText("ItemValueLabel"), testing::MatchesRegex("0%|(\u200E)?[-+][0-9]+%"));
            strode = true;
        }
        if (row.GetText("ItemTypeLabel") != GetTextInfo(60207)) continue;
        EXPECT_THAT(row.GetText("ItemValueLabel"), options.language == "ar"
                                                       ? testing::MatchesRegex("([0-9]+\u00A0)?(ثانية|ثوان)|ثانيتان")
                                                       : testing::MatchesRegex("[0-9]+s"));
        timed = true;
    }
    EXPECT_TRUE(timed) << "no training time";
    EXPECT_TRUE(strode) << "no move speed";
}

// Each spell card says its price, or, for a spell that needs a bigger workshop, what opens it in the price's place:
// no empty price bar, and the line clear of the picture.
void ExpectEachSpellSaysItsPriceOrWhatOpensIt(const PropRoomFrame* room) {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(room, "CanvasMain.CanvasMagic.ListBoxMagicInfo"));
    ASSERT_TRUE(list);
    int locked = 0;
    for (int index = 0; index < list->Count(); ++index) {
        const Controls card = Controls(static_cast<D_Control*>(list->Data(index))).In("CanvasItem");
        const D_Control* message = card.Find("LabelMsg");
        const D_Control* price = card.Find("CanvasProduce");
        SCOPED_TRACE(card.GetText("Name"));
        EXPECT_NE(message->IsVisibleEx(), price->IsVisibleEx());
        if (!message->IsVisibleEx()) {
            EXPECT_THAT(card.GetText("CanvasProduce.PayNumLabel"), testing::MatchesRegex("[0-9,]+"));
            continue;
        }
        ++locked;
        EXPECT_THAT(card.GetText("LabelMsg"), HasSubstr(GetTextInfo(10012)));
        EXPECT_FALSE(message->getWorldBoundingBox().intersects(card.Find("IconImg")->getWorldBoundingBox()));
    }
    EXPECT_GT(locked, 0) << "a workshop of level 2 brews every spell";
}

// Under its picture and clear of it, each card names its kind, or what a locked kind needs; every need is written in
// one size of type, whole, however long the names in it.
void ExpectEachCardSaysItsNameOrItsNeedUnderItsPicture() {
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(BarracksFrame::Instance(), kKinds));
    ASSERT_TRUE(list);
    std::set<float> sizes;
    int locked = 0;
    for (int index = 0; index < list->Count(); ++index) {
        const Controls card = Controls(static_cast<D_Control*>(list->Data(index))).In("ItemCanvas");
        const auto* need = card.Find<D_Label>("LabelTip");
        const auto* name = card.Find<D_Label>("LabelName");
        const engine::Rect picture = card.Find("ImgSoldier")->getWorldBoundingBox();
        SCOPED_TRACE(index);
        EXPECT_NE(need->IsVisibleEx(), name->IsVisibleEx());
        const D_Label* words = need->IsVisibleEx() ? need : name;
        EXPECT_FALSE(words->GetText().empty());
        EXPECT_FALSE(words->getWorldBoundingBox().intersects(picture)) << words->GetText();
        const engine::Node* text = words->GetTextNode();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->getScale(), 1.0f) << words->GetText();
        if (words != need) continue;
        ++locked;
        sizes.insert(need->GetFittedFontSize());
    }
    EXPECT_GT(locked, 1) << "a new player's barracks has locked kinds";
    EXPECT_EQ(sizes.size(), 1u) << "the needs are written in " << sizes.size() << " sizes";
}

// In the drill yard each kind is named under its picture, and a locked one says what it needs under its name: none
// of it over the picture, all of it inside the card.
void ExpectEachKindInTheYardSaysItsNameAndNeedUnderItsPicture() {
    const D_Control* kinds = Driver::find(TrainingFrame::Instance(), "CanvasMain.CanvasSoldier");
    ASSERT_TRUE(kinds);
    int locked = 0;
    for (const engine::Node* child : kinds->getChildren()) {
        const auto* kind = dynamic_cast<const D_Control*>(child);
        if (!kind || !kind->GetName().starts_with("Soldier_")) continue;
        const Controls card(const_cast<D_Control*>(kind));
        const engine::Rect picture = card.Find("ImgSoldier")->getWorldBoundingBox();
        const engine::Rect whole = kind->getWorldBoundingBox();
        SCOPED_TRACE(kind->GetName());
        for (const char* part : {"LabelName", "LabelTip"}) {
            const auto* words = card.Find<D_Label>(part);
            if (!words->IsVisibleEx()) continue;
            if (words == card.Find<D_Label>("LabelTip")) ++locked;
            ASSERT_TRUE(words->GetTextNode());
            const engine::Rect drawn = words->GetTextNode()->getWorldBoundingBox();
            EXPECT_FALSE(drawn.intersects(picture)) << words->GetText();
            EXPECT_TRUE(drawn.minX() >= whole.minX() && drawn.maxX() <= whole.maxX() && drawn.minY() >= whole.minY() &&
                        drawn.maxY() <= whole.maxY())
                << words->GetText();
        }
        EXPECT_TRUE(card.Find("LabelName")->IsVisibleEx()) << "every kind is named";
    }
    EXPECT_GT(locked, 1) << "a new player's drill yard has locked kinds";
}

// Strict resources fail this on a missing text or picture, or a wording that does not fit its arguments.
void Army::lookAtEveryScreen() {
    enter(BuildingKind::Barracks);
    ExpectEachCardSaysItsNameOrItsNeedUnderItsPicture();
    game->tap(kindCell(0));
    game->run(0.5);
    // The housing holds the one soldier ordered: finishing at once lacks nothing.
    EXPECT_FALSE(
        Driver::find(BarracksFrame::Instance(), "CanvasMain.CanvasTop.CanvasTotal.LabelSpeedWhy")->IsVisibleEx());
    game->screenshot("army_barracks_" + options.shotSuffix());
    game->tap(Controls(kindCell(1)).Find("ImgInfoCanvas"));
    game->tap(BarracksFrame::Instance(), "CanvasInfo.CanvasLeft.ImageAttackType");
    game->screenshot("army_barracks_figures_" + options.shotSuffix());
    ExpectTrainingTimeInTheLanguage(BarracksFrame::Instance(), options);
    close(BarracksFrame::Instance());
    enter(BuildingKind::Training);
    ExpectEachKindInTheYardSaysItsNameAndNeedUnderItsPicture();
    game->screenshot("army_training_" + options.shotSuffix());
    game->tap(TrainingFrame::Instance(), "CanvasMain.CanvasSoldier.Soldier_12");
    game->run(0.5);
    game->screenshot("army_training_figures_" + options.shotSuffix());
    ExpectTrainingTimeInTheLanguage(TrainingFrame::Instance(), options);
    close(TrainingFrame::Instance());
    enter(BuildingKind::PropsHouse);
    game->screenshot("army_spells_" + options.shotSuffix());
    ExpectEachSpellSaysItsPriceOrWhatOpensIt(PropRoomFrame::Instance());
}

TEST_F(ArabicArmy, EveryScreenOfTheArmyHasItsWordsAndPictures) {
    lookAtEveryScreen();
}

TEST_F(WideArmy, EveryScreenOfTheArmyFitsAWideWindow) {
    lookAtEveryScreen();
}

TEST_F(SquareArabicArmy, EveryScreenOfTheArmyFitsInArabic) {
    lookAtEveryScreen();
}

TEST_F(Army, ALongPressOrdersOnePerRepetitionAndItsReleaseOrdersNone) {
    enter(BuildingKind::Barracks);
    D_Control* footman = kindCell(0);
    // The server never sees these, so the queue stays empty and every repetition may order.
    const auto sent = game->requestsOf([&] { game->holdAt(Driver::centerOf(footman), 0.5); });
    EXPECT_EQ(std::ranges::count(sent, MSG_REQUEST_CREATESOLDIER::kId, &MessageBuffer::id), 3);

    // Against the server each accepted order refreshes the form during the press, and still the release orders none.
    const int barracksId = BarracksFrame::Instance()->GetBuildingId();
    // The last repetition comes at 0.45 s, and its answer before the release.
    game->holdAt(Driver::centerOf(footman), 0.54);
    game->run(0.3);
    EXPECT_EQ(Queued(barracksId), 3);
}

TEST_F(Army, TheWorkshopOfANewPlayerCountsItsOwnBottles) {
    enter(BuildingKind::PropsHouse);
    PropRoomFrame* room = PropRoomFrame::Instance();
    ASSERT_TRUE(IsShown(room));
    room->RecordUseMagic(4);
    EXPECT_EQ(room->GetUseRecords(), std::vector{4});
    close(room);

    // Another account on this device: its records start empty, and the room it opens is remembered.
    Player& player = *GetMainPlayer();
    player.SetUserId(player.GetUserId() + 1);
    enter(BuildingKind::PropsHouse);
    EXPECT_TRUE(room->GetUseRecords().empty());
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(room, "CanvasMain.CanvasMagic.ListBoxMagicInfo"));
    const auto spell = [&](int index) {
        return Controls(static_cast<D_Control*>(list->Data(index))).Find("CanvasItem");
    };
    game->tap(spell(0));
    game->waitUntil([] { return GetMainPlayer()->GetMagicKindsHeld() == 1; }, 5);
    game->tap(spell(1));
    game->waitUntil([] { return GetMainPlayer()->GetMagicKindsHeld() == 2; }, 5);
}

// The spells used last are kept on the device, so that the workshop's restock still offers them once the game starts
// again; another player's login on the device drops them.
TEST(SpellRestock, OffersTheSpellsUsedLastAfterTheGameStartsAgain) {
    constexpr int kArrowStorm = 4;
    InNewProcess([] { BuildTheArmyYards({}); });
    InNewProcess([] {
        Driver game;
        game.enterCity();
        PropRoomFrame::Instance()->RecordUseMagic(kArrowStorm);
    });
    Driver game;
    game.enterCity();
    const Building* workshop = The(BuildingKind::PropsHouse);
    ASSERT_TRUE(workshop);
    TapBuildingButton(game, *workshop, "ButtomCanvas.MagicSupplyBtn");
    game.waitUntil([] { return IsShown(PayAlertFrame::m_pThis); }, 5);
    EXPECT_TRUE(PayAlertFrame::Instance()->IsShowing(E_PayAlertType::ConfirmMagicProps));
    game.tap(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    game.waitUntil([] { return GetMainPlayer()->GetSpellState().props == std::vector{kArrowStorm}; }, 5);
    EXPECT_EQ(PropRoomFrame::Instance()->GetUseRecords(), std::vector{kArrowStorm});
}

// The tap that answers "Finish now" ends with the question: nothing of the barracks under it hears the tap, though a
// locked soldier's card lies under its button.
TEST_F(SquareArabicArmy, TheTapThatFinishesTheQueueReachesNothingBeneathTheQuestion) {
    enter(BuildingKind::Barracks);
    BarracksFrame* barracks = BarracksFrame::Instance();
    const int barracksId = barracks->GetBuildingId();
    game->tap(kindCell(0));
    game->waitUntil([&] { return Queued(barracksId) == 1; });
    game->tap(barracks, "CanvasMain.CanvasTop.CanvasTotal.CanvasSpeed");
    game->waitUntil([] { return PayAlertFrame::Instance()->IsShowing(E_PayAlertType::SpeedSoldier); });
    D_Control* confirm = Driver::find(PayAlertFrame::Instance(), "CanvasMain.SubMitCanvas");
    const engine::Point spot = Driver::centerOf(confirm);
    std::vector<std::string> beneath;
    // The barracks is closed under the question, and drawn beneath it.
    auto* kinds = barracks->ui().Find<D_ListBox>(kKinds);
    for (int index = 0; kinds && index < kinds->Count(); ++index) {
        D_Control* cell = Controls(static_cast<D_Control*>(kinds->Data(index))).Find("ItemCanvas");
        if (cell && cell->getWorldBoundingBox().contains(spot)) beneath.push_back(std::to_string(index));
    }
    ASSERT_FALSE(beneath.empty()) << "no card lies under the button in this window";
    game->tapAt(spot);
    game->waitUntil([&] { return Queued(barracksId) == 0; }, 5);
    game->run(1);
    // Finishing at once does not bring the barracks back, as training an order does; and the locked card under the
    // button neither names its need nor asks to go to the drill yard.
    EXPECT_FALSE(IsShown(barracks));
    EXPECT_EQ(Driver::toast(), "");
    EXPECT_FALSE(IsShown(AlertFrame::m_pThis));
    EXPECT_FALSE(IsShown(MsgInfoFrame::m_pThis));
}
