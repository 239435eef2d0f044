/*
 * Drives the game through taps and waits, so a journey gets from an empty city to an open
 * stronghold menu by the player's own route. Prepare writes the account on the server side with a
 * Driver of its own; the other steps borrow the caller's. They build on each other: a guild first,
 * then the hub's entry, the map, and a menu. Each screen is waited for before the next tap, and
 * the frames are read afresh through their static pointers.
 */
#include "Journeys/Territory/TerritorySteps.h"

#include <gtest/gtest.h>

#include <list>

#include "Data/Records/Building.h"
#include "Model/Player.h"
#include "Server/Features/City.h"
#include "Server/Features/City/CityState.h"
#include "Server/Features/Heroes.h"
#include "Server/Features/Role.h"
#include "Server/Features/Wallet.h"
#include "Support/Driver.h"
#include "Support/GuildSteps.h"
#include "UI/Battle/InterludeFrame.h"
#include "UI/Guild/ConsortiaActivityFrame.h"
#include "UI/Guild/FortfiedPointView.h"
#include "UI/Guild/FortifiedArmyStatusFrame.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UI/Guild/MyConsortiaFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_ListBox.h"

namespace {

constexpr uint16_t kHeroSite = 15;
constexpr int kRowsBelowTheKeep = 6;
constexpr int kStartingMoney = 30000;
constexpr int kTerritory = 3;  // the hub's fourth entry

}  // namespace

Player& Me() {
    return *GetMainPlayer();
}

ConsortiaActivityFrame* Hub() {
    return ConsortiaActivityFrame::m_pThis;
}

FortifiedWarMapFrame* Map() {
    return FortifiedWarMapFrame::m_pThis;
}

FortifiedArmyStatusFrame* Armies() {
    return FortifiedArmyStatusFrame::m_pThis;
}

// Null while the map is closed, so a wait can poll it from the moment the map is asked for.
FortfiedPointView* View() {
    return Map() ? Map()->GetMapView() : nullptr;
}

void Prepare(const DriverOptions& options, const std::function<void(server::Account&)>& more) {
    Driver game(options);
    game.enterCity();
    game.withAccount([&](server::Account& account) {
        server::giveName(account, "Wren");
        // The account must already hold a building, since the first one is read unchecked.
        const server::Building& centre = server::buildingsOf(account).begin()->second;
        for (const uint16_t kind : {kGuildHouse, kItemHouse, kHeroSite}) {
            // The three houses start from the same cell and step right until one is free. Each is
            // added before the next is tried, so the next moves past it.
            server::Building house{.baseId = kind, .level = 1, .x = centre.x, .y = centre.y + kRowsBelowTheKeep};
            if (kind == kHeroSite) house.heroId = server::heroesOf(account).begin()->first;
            while (!server::city::standsFree(account, house)) ++house.x;
            server::city::addBuilding(account, house);
        }
        server::setBalance(account, Currency::Money, kStartingMoney);
        // Runs last, so a journey can override the money or build around the three houses.
        if (more) more(account);
    });
    game.run(1);
}

void FoundAGuild(Driver& game) {
    FoundAGuildByTaps(game, "Hollow Oaks");
    game.tap(g_pMyConsortiaFrame, "CloseImg");
    game.waitUntil([] { return !IsShown(g_pMyConsortiaFrame); });
}

void FoundAGuildAndWaitForTheWar(Driver& game) {
    FoundAGuild(game);
    game.run(kPreparation);
}

void OpenTheTerritoryEntry(Driver& game) {
    TapTheGuildHouse(game, "ConsortiaBossBtn");
    game.waitUntil([] { return IsShown(Hub()); });
    auto* list = dynamic_cast<D_ListBox*>(Driver::find(Hub(), "CanvasMain.ListBoxActivity"));
    game.tap(Controls(list->Data(kTerritory)).Find("CanvasItem"));
    game.waitUntil([] { return Driver::find(Hub(), "StrongholdCanvas.CanvasChallenge")->isVisible(); });
}

void OpenTheWarMap(Driver& game) {
    OpenTheTerritoryEntry(game);
    game.tap(Hub(), "StrongholdCanvas.CanvasChallenge");
    game.waitUntil([] { return IsShown(Map()) && !IsShown(g_pInterludeFrame); });
    // The frame can be shown before its cells exist, and callers look the cells up directly.
    game.waitUntil([] { return View() && View()->GetItem(Me().GetMyBornJvdianId()) != nullptr; });
    game.run(1);
}

int NeighbourOfHome() {
    std::list<int> next;
    JvdianMapDB::Instance()->GetNeighbours(next, Me().GetMyBornJvdianId());
    // The first neighbour with a level above 0 wins; those at level 0 are passed over.
    for (const int node : next)
        if (JvdianMapDB::Instance()->GetJvdianLevel(node) > 0) return node;
    return 0;
}

void OpenTheMenuOf(Driver& game, int nodeId, bool centreFirst) {
    if (centreFirst) {
        View()->GotoJvdian(nodeId, true);
        // Lets the view come to rest, as the tap point below is computed once from where the cell
        // then stands.
        game.run(0.5);
    }
    FortifiedPointItem* cell = View()->GetItem(nodeId);
    // A failure leaves only this function; the calling journey goes on.
    ASSERT_TRUE(cell);
    // On the stronghold itself: the cell takes touches only on its level's area.
    const engine::Rect& area = cell->getRectTouch();
    // The area is in the cell's own coordinates: origin (10, 20) and size 40 by 30 give (30, 35),
    // which is then converted for the tap.
    game.tapAt(cell->convertToWorldSpace({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2}));
    game.waitUntil([] { return Driver::find(Map(), "CanvasItemMenu")->isVisible(); });
}
