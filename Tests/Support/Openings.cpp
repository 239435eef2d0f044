/*
 * Drives the game through Driver to bring about a starting state: one helper sets up an account's
 * city inside a process of its own, the other taps through the city's buttons to Help.
 */
#include "Support/Openings.h"

#include "Server/Features/Role.h"
#include "Support/CitySteps.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/HelpFrame.h"

void PrepareNamedCity(const DriverOptions& window, const CitySetUp& setUp) {
    InNewProcess([&window, &setUp] {
        Driver game(window);
        game.enterCity();
        game.withAccount([&setUp](server::Account& account) {
            server::giveName(account, "Wren");
            for (const server::Building& building : setUp.beside) PlaceBesideTheKeep(account, building);
            if (setUp.more) setUp.more(account);
        });
        if (setUp.settle > 0) game.run(setUp.settle);
    });
}

HelpFrame* OpenHelpFromTheCity(Driver& game) {
    game.tap(GameFrame::Instance(), "ShowHiddenBtn");
    // The Help button sits in the row that the first tap brings out, so the game runs on before
    // the second.
    game.run(0.4);
    game.tap(GameFrame::Instance(), "HiddenBtnCanvas.HelpCanvas");
    game.run(0.5);
    return HelpFrame::m_pThis;
}
