/*
 * Plays the store's part after the game has called the host's "buyItem". Each function takes the
 * last recorded call, sends its product and payload to the local server over HTTP, and reports the
 * outcome through the native callback, so the game runs its own code for a verified or refused
 * purchase. A second call without a new order sends the same order again.
 */
#include "Support/Store.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <jni.h>

#include "App/AuthManager.h"
#include "App/Globals.h"
#include "Model/Player.h"
#include "Support/Driver.h"

// Declared by its JNI name so that the test can call it directly, with no Java virtual machine and
// so with null for the environment and the class.
extern "C" JNIEXPORT void Java_com_InvokeHelper_onVerifyPurchaseBack(JNIEnv*, jclass, jint ok, jint value);

void CompletePurchase(Driver& game) {
    const std::vector<FakeHost::Call>& calls = game.host().calls("buyItem");
    ASSERT_FALSE(calls.empty());
    const FakeHost::Call& order = calls.back();
    ASSERT_GE(order.size(), 2u);
    httplib::Client store(game.server().webUrl());
    const auto answer = store.Get("/store?product=" + order[0] + "&payload=" + order[1] +
                                  "&access_key=" + AuthManager::Instance()->GetAccessKey());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    // A refused order fails the expectation above but still reaches the game, as 0, so that it is
    // not left waiting. The product must be a number, or std::stoi throws.
    Java_com_InvokeHelper_onVerifyPurchaseBack(nullptr, nullptr, answer->status == 200 ? 1 : 0, std::stoi(order[0]));
}

void CompleteRegionalPurchase(Driver& game) {
    const std::vector<FakeHost::Call>& calls = game.host().calls("buyItem");
    ASSERT_FALSE(calls.empty());
    const FakeHost::Call& order = calls.back();
    // This edition's call carries product, payload and amount, and all three are sent on.
    ASSERT_EQ(order.size(), 3u);
    const Player* player = GetMainPlayer();
    httplib::Client store(game.server().webUrl());
    const auto answer = store.Get("/edition_store?product=" + order[0] + "&payload=" + order[1] + "&amount=" + order[2] +
                                  "&login_type=" + std::to_string(g_btHalvexLoginType) +
                                  "&openid=" + player->GetHalvexOpenID() + "&token=" + player->GetHalvexAccessToken());
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200) << answer->body;
    Java_com_InvokeHelper_onVerifyPurchaseBack(nullptr, nullptr, answer->status == 200 ? 1 : 0, std::stoi(order[0]));
}
