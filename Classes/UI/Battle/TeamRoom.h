// The rules that both co-operative room screens follow alike: the member slots, the room master, the start
// count-down, the invitation cool-down and the dungeon carousel's turns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Controls;
class D_Control;
struct T_AttemptSettings;

struct TeamRoom {
    static constexpr int kSlots = 4;
    static constexpr int kCarousel = 4;  // dungeons of a group
    static constexpr int kInviteCooldown = 20;
    static constexpr float kNoCountDown = -1;

    int roomId = 0;
    int dungeonId = 0;
    int32_t masterId = 0;  // the low half of the master's user id; 0 for none known
    std::array<int64_t, kSlots> slots{};
    bool queued = false;
    float countDown = kNoCountDown;
    bool battleStarted = false;
    bool showPower = false;

    // 0 also forgets the master.
    void SetRoomId(int id) {
        roomId = id;
        if (id == 0) masterId = 0;
    }
    bool IsJion(int64_t userId) const;
    // The master id is compared after sign extension, as the server sends its low half.
    bool IsMaster(int64_t userId) const { return masterId != 0 && static_cast<int64_t>(masterId) == userId; }
    bool IsFull() const { return slots[kSlots - 1] != 0; }
    // The member's slot goes; the others keep their order and close up from the first.
    void RemoveSlot(int64_t userId);
    // Out of any room: no slots, room, dungeon or master.
    void Leave();

    // A ready answer: `seconds` above 0 starts the count-down, 0 calls it off.
    void StartCountDown(int seconds) { countDown = seconds > 0 ? static_cast<float>(seconds) + 0.5f : kNoCountDown; }
    // Runs the count-down by `seconds`: the whole seconds to show, or -1 when nothing is shown.
    int TickCountDown(float seconds);
};

// What a tap on a carousel's position does: the group's picture turns by `degrees` in `seconds`, and each button's
// dungeon moves on by `shift` places.
struct CarouselTurn {
    float degrees;
    int shift;
    float seconds;
};
inline constexpr std::array<CarouselTurn, TeamRoom::kCarousel> kCarouselTurns{
    {{0, 0, 0}, {-90, 1, 0.5f}, {-180, 2, 1.0f}, {90, 3, 0.5f}}};

// The button's tag after a turn of `shift` places, in 0..3.
inline int TurnedTag(int tag, int shift) {
    return ((tag + shift) % TeamRoom::kCarousel + TeamRoom::kCarousel) % TeamRoom::kCarousel;
}

// A disabled canvas button greys its "BkImg" and takes no touch; one without a "BkImg" is left as it is.
void EnableButton(D_Control* canvas, bool enabled);
bool IsButtonEnabled(const D_Control* canvas);

// The invitation cool-down after a second has passed: the elapsed time taken to the nearest whole second.
inline int CooledDown(int cooldown, float seconds) {
    if (cooldown <= 0) return cooldown;
    const int left = cooldown - static_cast<int>(seconds + 0.5f);
    return left > 0 ? left : 0;
}

// ---- The choice views of both screens

// The entries: `left` of them, the next back in `refreshSeconds`; swords and bars for the first eight, the bar after
// the last entry refilling while fewer than the most are held, and the buy button while `canBuy`.
void ShowCoopEntries(const Controls& entries, const T_AttemptSettings& attempts, int left, float refreshSeconds, bool canBuy);
// The waiting persons, shown while queued.
void ShowWaitingPersons(const Controls& waiting, bool queued, int persons);
// The choice view's buttons that are shown, side by side in reading order and centred on their bar; the hidden ones
// leave no gap.
void CentreChoiceButtons(const Controls& buttons);
// A carousel card: the picture of its stage or dungeon, greyed while the player's power is below `powerNeeded`; no
// picture for an empty place. The front card wears the selection ring.
void ShowCarouselCard(const Controls& card, const std::string* picture, int powerNeeded, bool front);
