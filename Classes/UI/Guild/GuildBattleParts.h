// What the guild battle's screen and its member list share: the war's challenges, and the banners that glow.
#pragma once

#include <cstdint>
#include <string_view>

class Controls;
class FormBase;

namespace guild_battle {

constexpr uint16_t kChallengeItem = 50;  // gives back the challenges used

// The challenges of a war, and those used.
int ChallengeLimit();
int ChallengesUsed();
// While the war may be fought, a challenge has been used and the item is held.
bool MayAddChallenges();
// Asks to use the item, and counts the challenges afresh until the server says otherwise.
void AddChallenges(FormBase* owner);

// Shows the guild's banner, which glows when bought with gems, stopping what `effects` played before. False when the
// banner is unknown, which hides the picture.
bool ShowBanner(const Controls& view, std::string_view path, int bannerId, int (&effects)[2]);
void StopEffects(int (&effects)[2]);

}  // namespace guild_battle
