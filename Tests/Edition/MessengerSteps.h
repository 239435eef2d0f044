// The regional edition's login from its login screen: the host signs in with the messenger whose button is tapped
// and hands its credentials back, and the local server stands in for the messenger's service.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "App/Settings.h"

class Driver;

constexpr const char* kZubButton = "Halvex.ZubCanvs";
constexpr const char* kNarvoButton = "Halvex.NarvoCanvs";
constexpr uint8_t kZubLogin = 1;
constexpr uint8_t kNarviLogin = 2;

// The edition's switch, on for as long as it lives.
struct Edition {
    Edition() { Settings().halvexEdition = true; }
    ~Edition() { Settings().halvexEdition = false; }
};

bool ButtonShown(const char* path);
// What the messenger app and the host do when the game asks for a login: `token` stands in for a token that the
// messenger would not vouch for.
void AnswerMessengerLogins(Driver& game, const std::string& openId, std::optional<std::string> token = {});
// The login screen waits with both buttons, since the host knows no messenger login of its own.
void ReachTheButtons(Driver& game);
void TapIntoTheCity(Driver& game, const char* button);
// The edition's notice of the day, which the first arrival of a day brings, is read and closed.
void CloseTheDaysNotice(Driver& game);
// The account of ours that the server has bound to the messenger's player.
std::optional<int64_t> AccountOf(Driver& game, uint8_t loginType, const std::string& openId);
