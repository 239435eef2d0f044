/*
 * Gives the login tests their steps, which drive the login screen, the fake host and the local
 * server together. ReachTheButtons comes before a tap, as it waits for the buttons and points the
 * login at the local server's port. AnswerMessengerLogins only registers handlers, so it must also
 * run before the tap that sets them off. TapIntoTheCity then follows the login through to the
 * city.
 */
#include "Edition/MessengerSteps.h"

#include <gtest/gtest.h>

#include "App/PlatformImpl.h"
#include "Server/Credentials.h"
#include "Server/Messengers.h"
#include "Server/World.h"
#include "Support/Driver.h"
#include "UI/City/GameFrame.h"
#include "UI/City/LoginFrame.h"
#include "UI/Social/HalvexDataTipFrame.h"
#include "UIKit/D_Control.h"

bool ButtonShown(const char* path) {
    const D_Control* button = IsShown(g_pLoginFrame) ? Driver::find(g_pLoginFrame, path) : nullptr;
    return button && button->isVisible();
}

void AnswerMessengerLogins(Driver& game, const std::string& openId, std::optional<std::string> token) {
    // The id and token are captured by value because the handlers run after this function has
    // returned. The game is held by reference and must outlive them.
    const auto signIn = [&game, openId, token](uint8_t loginType) {
        const std::string given = game.server().signInToMessenger(loginType, openId);
        PlatformImpl::getInstance()->Login_Halvex(openId, token.value_or(given), "desktop", "pf-key", "pay-token",
                                                  loginType);
    };
    game.host().on("ZubLogin", [signIn](const FakeHost::Call&) { signIn(kZubLogin); });
    game.host().on("NarvoLogin", [signIn](const FakeHost::Call&) { signIn(kNarviLogin); });
}

void ReachTheButtons(Driver& game) {
    game.waitUntil([] { return ButtonShown(kZubButton) && ButtonShown(kNarvoButton); });
    Settings().halvexLoginPort = game.server().port();
}

void TapIntoTheCity(Driver& game, const char* button) {
    game.tap(g_pLoginFrame, button);
    game.enterCity();
    ASSERT_TRUE(IsShown(GameFrame::m_pThis));
}

void CloseTheDaysNotice(Driver& game) {
    game.waitUntil([] { return IsShown(HalvexDataTipFrame::m_pThis); });
    game.tap(HalvexDataTipFrame::m_pThis, "FrameCanvs.BtnCanvs");
    game.waitUntil([] { return !IsShown(HalvexDataTipFrame::m_pThis); });
}

std::optional<int64_t> AccountOf(Driver& game, uint8_t loginType, const std::string& openId) {
    std::optional<int64_t> user;
    // Only the id leaves the callback, not the account pointer. No bound account gives an empty
    // result.
    game.server().withWorld([&](server::World& world) {
        if (const server::Account* account =
                server::findByProvider(world, server::Messengers::providerOf(loginType), openId))
            user = account->id();
    });
    return user;
}
