// The settings of this build: the edition, the operator's service addresses and the built-in keys.
#pragma once

#include <map>
#include <set>
#include <string>

struct BuildSettings {
    bool halvexEdition = false;  // the regional edition
    int editionId = 1001;
    // Binds the chat panel's switches between typing and recording a voice clip, which otherwise stay disabled.
    bool chatVoiceMode = false;
    // Shows the home display's friend-invitation button, which the operator keeps hidden.
    bool friendInvitationButton = false;

    // Services. "config.xml" may name others: see ClientConfig.cpp.
    std::string loginServerAddress = "127.0.0.1";
    std::string accountServiceUrl = "http://127.0.0.1:9380";
    std::string promotionServiceUrl = "http://127.0.0.1:9380";
    std::string translationServiceUrl = "http://127.0.0.1:9380";
    std::string pushReportServiceUrl = "http://127.0.0.1:9380";

    // Used in place of the configured addresses when "ServerControl" is 1.
    std::string testServerConfigUrl = "http://127.0.0.1:9380/server_config.xml";
    std::string testEventUrl = "http://127.0.0.1:9380/activities.xml";
    std::string testEventUrlEx = "http://127.0.0.1:9380/activities_ex.xml";
    std::string testGiftBagUrl = "http://127.0.0.1:9380/gift_bags.json?m_id=%s";

    // The regional publisher's fixed pages.
    std::string halvexHomeUrl = "http://127.0.0.1:9380/pages/home";
    std::string halvexForumUrl = "http://127.0.0.1:9380/pages/forum";
    std::string halvexEventUrl = "http://127.0.0.1:9380/pages/events";

    // The regional edition's login servers, for its first and its second messenger, on one port.
    std::string halvexNarvoLoginServer = "127.0.0.1";
    std::string halvexZubLoginServer = "127.0.0.1";
    int halvexLoginPort = 9300;
    // The regional edition's replay service, used when no replay address is configured, by messenger of the login.
    std::string halvexZubVideoPushUrl = "http://127.0.0.1:9380/replays/upload";
    std::string halvexZubVideoPullUrl = "http://127.0.0.1:9380/replays/download";
    std::string halvexNarviVideoPushUrl = "http://127.0.0.1:9380/replays/upload";
    std::string halvexNarviVideoPullUrl = "http://127.0.0.1:9380/replays/download";

    // Keys that sign account requests, by edition id. An edition without a row signs with an empty key.
    std::map<int, std::string> editionKeys = {
        {1001, "5d0c7e41a9b3482f96e1c07b3a8d24f6"}, {1002, "b17f30c95e2a4d68a4c9f1e7062b85d3"},
        {1003, "e84a61d20f7c49b5b3d82a5c917e06fa"}, {1004, "29c5f8b7d4e14a03875b6e0d1fa3c942"},
        {1005, "7a3e92f06b5d41c8ae47d9c2853b10e6"}, {1006, "c6918d3b27f04e5a9d02b7e4f6a1538c"},
        {1007, "40fb25ae8c6347d1b5e93c18a7d0f62b"},
    };
    // These editions bind device keys with their edition key, every other one with the default.
    std::set<int> editionsBindingWithOwnKey = {1001, 1002, 1003, 1004, 1005, 1006};
    std::string defaultBindKey = "93e7b0a45c1f4d26870ac5f3e9b2d418";

    // The settings offer a choice of language in this edition only when it has more than one, and these editions
    // open the platform's own forum.
    int editionWithOneLanguageUnlessMore = 1007;
    std::set<int> editionsWithPlatformForum = {1005, 1006};

    std::set<int> editionsReportingSocialEvents = {1001, 1002, 1003, 1004, 1005, 1006};
    // The shop's free-gems button opens the offers of the cash-offer alert in these editions, the video offers in the
    // one below while they are on, and the offer wall in every other.
    std::set<int> editionsWithCashOffers = {1002, 1003, 1004};
    int editionWithVideoOffers = 1005;
    int editionCheckingBindOnExternalLogin = 1007;
    // The salt that signs the online-event page's link (19 characters): a secret of the operator's, which only the
    // "OnlineEvtSalt" of "config.xml" gives; empty when it gives none.
    std::string onlineEventSalt;
    // The reward centre, in language 7: the text and pages of each edition for rating the game and for its social
    // page.
    std::map<int, int> ratingTextByEdition = {{1001, 34136}, {1002, 34152}, {1003, 34153}, {1005, 34155}, {1006, 34156}};
    std::map<int, std::string> ratingPageByEdition = {{1001, "http://127.0.0.1:9380/pages/forum"},
                                                      {1002, "http://127.0.0.1:9380/pages/microblog"}};
    std::map<int, std::string> socialPageByEdition = {{1001, "http://127.0.0.1:9380/pages/social"}};
    // The regional edition's two web activity pages of the reward centre.
    std::string halvexActivityUrl = "http://127.0.0.1:9380/pages/activity";
    std::string halvexGiftUrl = "http://127.0.0.1:9380/pages/gifts";
    // The edition whose players may take on the tasks of a device maker's app store.
    int editionWithPartnerStoreTasks = 1008;
};

// Writable so that a configuration file or a test can replace a value before it is used.
BuildSettings& Settings();

bool IsHalvexVersion();
bool IsOvkIOSVersion();
