// The rules that both co-operative room screens follow alike: the member slots, the room master, the start
// count-down, the invitation cool-down and the dungeon carousel's turns; and the parts of their views that look and
// answer alike: the entries, the carousel, the choice's buttons, the room's buttons and count-down.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Data/Text.h"
#include "UIKit/Controls.h"
#include "UIKit/FormBase.h"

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
// the last entry refilling while fewer than the most are held, and the buy button while `canBuy`. The row stays centred
// whichever of its parts show.
void ShowCoopEntries(const Controls& entries, const T_AttemptSettings& attempts, int left, float refreshSeconds, bool canBuy);
// The waiting persons, shown while queued.
void ShowWaitingPersons(const Controls& waiting, bool queued, int persons);
// The shown parts of a row laid out in one line, centred on it together, each keeping its place to the others.
void CentreShownParts(const Controls& row);
// The choice view's buttons that are shown, side by side in reading order and centred on their bar; the hidden ones
// leave no gap.
void CentreChoiceButtons(const Controls& buttons);
// A carousel card: the picture of its stage or dungeon, greyed while the player's power is below `powerNeeded`; no
// picture for an empty place. The front card wears the selection ring.
void ShowCarouselCard(const Controls& card, const std::string* picture, int powerNeeded, bool front);

// Readies the entries' bar at its scale, every bar empty and no sword lit.
void InitCoopEntries(const Controls& entries, const T_AttemptSettings& attempts);

// Binds the choice view below `select` ("DungeonSelectCanvas"): the buy button of the entries and the four choice
// buttons call `button`, each carousel card calls `card` with its place as the tag. The group arrows start hidden.
template <class Frame>
void BindChoiceView(const Controls& select, Frame* frame, void (Frame::*card)(D_Control*),
                    void (Frame::*button)(D_Control*)) {
    OverShade(select.In("EntriesCanvas.CountCanvs").OnClick("ImgAdd", frame, button));
    select.SetVisible("BtnLastDungeonGroup", false);
    select.SetVisible("BtnNextDungeonGroup", false);
    for (int place = 0; place < TeamRoom::kCarousel; ++place)
        OverShade(select.OnClick("DungeonGroupListCanvas.Dungeon_" + std::to_string(place), frame, card, place));
    for (const char* name : {"HeroTeamCanvs", "JionCanvs", "CreateCanvs", "CancelJionCanvs"})
        OverShade(select.OnClick(std::string("BottomCanvs.") + name, frame, button));
}

// The dungeons of a group's carousel, in its stages' order: `id` names a stage's dungeon, 0 where there is none.
template <class Stage, class Id>
std::array<int, TeamRoom::kCarousel> CarouselOf(const std::vector<const Stage*>& stages, Id Stage::*id) {
    std::array<int, TeamRoom::kCarousel> dungeons{};
    for (size_t place = 0; place < stages.size() && place < dungeons.size(); ++place)
        dungeons[place] = stages[place] ? static_cast<int>(stages[place]->*id) : 0;
    return dungeons;
}
// The carousel's cards below `list` tagged by their places, the front card first.
void NumberCarouselCards(const Controls& list);
// Turns the carousel for a tap on the card `sender`: each card's tag moves on by the turn of its place. Answers the
// place of the tapped card's dungeon before the turn, which becomes the chosen one; -1 for the front card or a control
// that is no card, which turn nothing.
int TurnCarousel(const Controls& list, const D_Control* sender);
// Shows each card of the carousel with the dungeon of `dungeons` that its tag names; `stageOf` gives a dungeon's
// record (its "SmallMapRes" picture and the "BattlePower" it needs), null for none.
template <class StageOf>
void ShowCarousel(const Controls& list, const std::array<int, TeamRoom::kCarousel>& dungeons, StageOf stageOf) {
    for (int place = 0; place < TeamRoom::kCarousel; ++place) {
        const Controls card = list.In("Dungeon_" + std::to_string(place));
        if (!card.Root()) continue;
        const int tag = std::clamp(card.Root()->getTag(), 0, TeamRoom::kCarousel - 1);
        const auto* stage = stageOf(dungeons[tag]);
        ShowCarouselCard(card, stage ? &stage->SmallMapRes : nullptr, stage ? stage->BattlePower : 0, place == 0);
    }
}

// The choice's buttons: without a team (or a layout) only the button that makes one; while queued only the one that
// leaves the queue; else making one, creating and joining, the last two while the chosen dungeon is `open`.
void ShowChoiceButtons(const Controls& buttons, bool hasTeam, bool queued, bool open);
// Greys or gives back the room's fight and invitation buttons.
void EnableRoomButtons(const Controls& buttons, bool enabled);
// The room's buttons are the master's; the fight is refused while the count-down runs.
void ShowRoomButtons(const Controls& buttons, const TeamRoom& room, bool master);
// The master invites friends while the room has a free slot and no count-down runs, and the guild as well while in a
// guild and after the invitation's `cooldown`, which the guild button counts under its `guildLabel`. The chat's
// friend list follows the friends button.
void ShowInviteButtons(const Controls& buttons, const TeamRoom& room, bool master, int cooldown, TextId guildLabel);
// Each member's power below `players` while the room shows powers.
void ShowMembersPower(const Controls& players, const TeamRoom& room);
// A ready answer: the count-down below `time` ("TimeCavas") starts for `seconds`, or is called off and hidden for 0.
void StartRoomCountDown(const Controls& time, TeamRoom& room, int seconds);
// Runs the count-down by `seconds` and shows its whole seconds, each swelling as it fades; hidden when it is over.
void ShowRoomCountDown(const Controls& time, TeamRoom& room, float seconds);

// The chat panel marks the friends who are in the room.
void MarkFriendInRoom(int64_t userId, bool joined);
// The friends' invitation opens the chat panel on its friend list.
void OpenFriendInvites();
// A room screen opens over the city: the invitations' list closes and the city's tip buttons hide.
void LeaveCityForRoom();
// A room screen closed: the chat panel closes, and comes back collapsed with the city's tip buttons over the city.
void ReturnToCityFromRoom();
