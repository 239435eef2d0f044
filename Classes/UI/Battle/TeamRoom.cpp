/*
 * Keeps the membership and count down of a team room, and draws the controls that go with it:
 * entry bars, carousel, choice buttons, invitations and the count down. The drawing functions hold
 * no state of their own; a caller passes a group of controls and the values or the TeamRoom to
 * show. Some state lives in the controls themselves: card tags say which entry a card stands for,
 * and a button's touch flag says whether it is enabled. Functions that read these depend on the
 * ones that set them having run before.
 */
#include "UI/Battle/TeamRoom.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Dungeon.h"
#include "Engine/Actions.h"
#include "Model/Player.h"
#include "UI/City/GameFrame.h"
#include "UI/Social/ChatFrame.h"
#include "UI/Social/InvitationNotifysFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_UI.h"
#include "UIKit/FrameManager.h"

// Empty slots hold 0, so without the first test a user id of 0 would be found in any room with a
// free place.
bool TeamRoom::IsJion(int64_t userId) const {
    return userId != 0 && std::ranges::find(slots, userId) != slots.end();
}

// Rebuilds the list without the user and moves the rest to the front in their old order. Slots 7,
// 0, 9, 5 without 9 become 7, 5, 0, 0. Gaps close even when the user was not in the room.
void TeamRoom::RemoveSlot(int64_t userId) {
    std::array<int64_t, kSlots> kept{};
    int next = 0;
    for (const int64_t id : slots)
        if (id != 0 && id != userId) kept[next++] = id;
    slots = kept;
}

void TeamRoom::Leave() {
    slots = {};
    SetRoomId(0);
    dungeonId = 0;
}

// Returns the whole seconds to show, rounded down, or -1 when there is nothing to show. From 5
// seconds a tick of 0.25 leaves 4.75 and returns 4. A tick of 0 reads the value without using up
// time.
int TeamRoom::TickCountDown(float seconds) {
    if (countDown > 0 && countDown <= seconds) countDown = 0;
    if (static_cast<int>(countDown) <= 0) return -1;
    countDown = std::max(countDown - seconds, 0.0f);
    return static_cast<int>(countDown);
}

// Look and touch change together, but only for a D_Canvas with a D_Image called BkImg. For a null
// pointer or another kind of control neither changes.
void EnableButton(D_Control* canvas, bool enabled) {
    auto* holder = dynamic_cast<D_Canvas*>(canvas);
    auto* ground = holder ? dynamic_cast<D_Image*>(holder->GetControl("BkImg")) : nullptr;
    if (!ground) return;
    ground->SetGray(!enabled);
    canvas->SetTouchEnable(enabled);
}

// A missing button counts as enabled, so a layout without it does not block what depends on the
// answer.
bool IsButtonEnabled(const D_Control* canvas) {
    return !canvas || canvas->IsTouchEnable();
}

namespace {

namespace act = engine::actions;

// The bars are numbered from 1 in the layout. Entries beyond the eighth appear only in the number
// on LabelDungeonCount.
constexpr int kMostBars = 8;
constexpr float kCountScale = 0.85f;
constexpr const char* kRoomButtons[] = {"BeginBattleCanvs", "ConsortiaInviteCanvs", "FriendInviteCanvs"};

}  // namespace

void InitCoopEntries(const Controls& entries, const T_AttemptSettings& attempts) {
    const Controls count = entries.In("CountCanvs");
    if (count.Root()) count.Root()->setScale(kCountScale);
    for (int bar = 1; bar <= kMostBars; ++bar) {
        // The maximum is kept at 1 or more, so a CD of 0 does not give the bar an empty range.
        count.SetProgress(Format("CountProgress%d", bar), 0, std::max(attempts.CD, 1));
        count.SetVisible(Format("LightSwordImg%d", bar), false);
    }
}

// The row's shown parts, which the layout lays out in one line, keep their places to one another and are centred on
// it: a part hidden at an end (the entries' refill clock while they are full) leaves no gap there.
void CentreShownParts(const Controls& row) {
    D_Control* holder = row.Root();
    if (!holder) return;
    // The limits start crossed, so the first visible part sets both. If no part is visible they
    // stay crossed, and the test after the loop leaves the row alone.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const engine::Node* part : holder->getChildren()) {
        if (!part->isVisible()) continue;
        const engine::Rect box = part->getBoundingBox();
        left = std::min(left, box.minX());
        right = std::max(right, box.maxX());
    }
    if (left > right) return;
    // With a holder 200 wide and parts from 30 to 130, the shift is (200 - 100) / 2 - 30 = 20, and
    // the parts end up from 50 to 150.
    const float shift = (static_cast<float>(holder->Width()) - (right - left)) / 2 - left;
    if (std::abs(shift) < 0.5f) return;
    // Hidden parts move too; otherwise they would be out of line with the others when shown again.
    for (engine::Node* part : holder->getChildren()) part->setPositionX(part->getPositionX() + shift);
}

// refreshSeconds is the time left until the next entry, so the bar being refilled grows as it
// falls. With a CD of 600, 3 entries left and 150 seconds to go, bars 1 to 3 are full, bar 4
// stands at 450 and the others at 0.
void ShowCoopEntries(const Controls& entries, const T_AttemptSettings& attempts, int left, float refreshSeconds, bool canBuy) {
    if (!entries.Root()) return;
    const bool missing = left < attempts.MaxAttempts;
    entries.SetVisible("LabelTime", missing);
    if (missing) entries.SetText("LabelTime", FormateTime(static_cast<int64_t>(refreshSeconds), E_FormateTimeType::Second));
    entries.SetVisible("CountCanvs.ImgAdd", missing && canBuy);
    entries.SetVisible("LabelDungeonCount", true);
    entries.SetText("LabelDungeonCount", Format("%d", left));
    const int full = attempts.CD;
    for (int bar = 1; bar <= kMostBars; ++bar) {
        entries.SetVisible(Format("CountCanvs.LightSwordImg%d", bar), bar <= std::min(left, kMostBars));
        int value = bar <= left ? full : 0;
        // Only the bar after the last full one refills, and none does when the entries are at
        // their maximum or the eight bars are used up.
        if (bar == left + 1 && left < std::min(attempts.MaxAttempts, kMostBars))
            value = static_cast<int>(static_cast<float>(full) - refreshSeconds);
        entries.SetProgress(Format("CountCanvs.CountProgress%d", bar), std::clamp(value, 0, full), std::max(full, 1));
    }
    // Comes last, because the centring measures the parts that are visible now, with their present
    // text.
    CentreShownParts(entries);
}

// Packs the visible buttons into one centred row. On a bar 700 wide at scale 1, two buttons of 200
// take 420 with the gap, so they start at 140 and 360. Call it again whenever a button is shown or
// hidden.
void CentreChoiceButtons(const Controls& buttons) {
    constexpr float kGap = 20;  // as the layouts space them
    const D_Control* bar = buttons.Root();
    if (!bar) return;
    std::vector<D_Control*> shown;
    for (const char* name : {"HeroTeamCanvs", "JionCanvs", "CreateCanvs", "CancelJionCanvs"})
        if (D_Control* button = buttons.FindOptional(name); button && button->isVisible()) shown.push_back(button);
    if (IsArial()) std::ranges::reverse(shown);
    const float gap = kGap * D_UI::Instance()->GetScale();
    // size() is unsigned, so with no button shown the subtraction would wrap to a huge number.
    float width = shown.empty() ? 0 : gap * static_cast<float>(shown.size() - 1);
    for (const D_Control* button : shown) width += static_cast<float>(button->Width());
    float x = (static_cast<float>(bar->Width()) - width) / 2;
    for (D_Control* button : shown) {
        button->setPositionX(x);
        x += static_cast<float>(button->Width()) + gap;
    }
}

void ShowWaitingPersons(const Controls& waiting, bool queued, int persons) {
    if (!waiting.Root()) return;
    waiting.Root()->setVisible(queued);
    for (int person = 0; person < TeamRoom::kSlots; ++person)
        waiting.SetVisible(Format("PersonCanvas.Person%d.PersonImg", person), person < persons);
}

// A null picture means a card with nothing to show, whose image is hidden and not greyed.
// Otherwise the image is grey while the player's power is below the need; equal power is enough.
void ShowCarouselCard(const Controls& card, const std::string* picture, int powerNeeded, bool front) {
    card.SetVisible("Img", picture != nullptr);
    if (picture) card.SetImage("Img", *picture);
    card.SetVisible("SelImg", front);
    card.SetGray("Img", picture && GetMainPlayer()->GetBattlePower() < static_cast<uint32_t>(powerNeeded));
}

// Gives each card its starting tag, equal to its place. TurnCarousel relies on these tags, so this
// has to run before the first turn.
void NumberCarouselCards(const Controls& list) {
    for (int place = 0; place < TeamRoom::kCarousel; ++place) list.SetTag(Format("Dungeon_%d", place), place);
}

// The control's name gives its fixed place, while its tag gives the entry it stands for. Returns
// the chosen entry, or -1 without a turn if the sender is the card at place 0 or no card at all.
int TurnCarousel(const Controls& list, const D_Control* sender) {
    if (!sender) return -1;
    int place = -1;
    for (int index = 0; index < TeamRoom::kCarousel; ++index)
        if (list.Find(Format("Dungeon_%d", index)) == sender) place = index;
    if (place <= 0) return -1;
    // Read before the loop below, which changes the sender's own tag as well.
    const int chosen = std::clamp(sender->getTag(), 0, TeamRoom::kCarousel - 1);
    const CarouselTurn& turn = kCarouselTurns[place];
    for (int index = 0; index < TeamRoom::kCarousel; ++index)
        if (D_Control* card = list.Find(Format("Dungeon_%d", index)))
            card->setTag(TurnedTag(card->getTag(), turn.shift));
    return chosen;
}

// Without a team only the line-up button is shown, whatever queued and open say. With one,
// queueing leaves just the cancel button, and open greys or enables creating and joining without
// hiding them.
void ShowChoiceButtons(const Controls& buttons, bool hasTeam, bool queued, bool open) {
    if (!hasTeam) {
        buttons.SetVisible("HeroTeamCanvs", true);
        EnableButton(buttons.Find("HeroTeamCanvs"), true);
        for (const char* hidden : {"CreateCanvs", "JionCanvs", "CancelJionCanvs"}) buttons.SetVisible(hidden, false);
        CentreChoiceButtons(buttons);
        return;
    }
    for (const char* shown : {"HeroTeamCanvs", "CreateCanvs", "JionCanvs"}) buttons.SetVisible(shown, !queued);
    if (!queued) EnableButton(buttons.Find("HeroTeamCanvs"), true);
    buttons.SetVisible("CancelJionCanvs", queued);
    CentreChoiceButtons(buttons);
    EnableButton(buttons.Find("CreateCanvs"), open);
    EnableButton(buttons.Find("JionCanvs"), open);
}

void EnableRoomButtons(const Controls& buttons, bool enabled) {
    for (const char* button : kRoomButtons) EnableButton(buttons.Find(button), enabled);
}

// Visibility follows the master for all three buttons, but only the start button is enabled or
// disabled here; ShowInviteButtons decides for the two invitations.
void ShowRoomButtons(const Controls& buttons, const TeamRoom& room, bool master) {
    for (const char* button : kRoomButtons) buttons.SetVisible(button, master);
    EnableButton(buttons.Find("BeginBattleCanvs"), !(room.countDown > 0));
}

void ShowInviteButtons(const Controls& buttons, const TeamRoom& room, bool master, int cooldown, TextId guildLabel) {
    const bool friends = master && !room.IsFull() && room.countDown < 0;
    D_Control* friendButton = buttons.Find("FriendInviteCanvs");
    // The comparison has to come before EnableButton, which would make both sides equal. The
    // friend list is thus refreshed only when the state changes, not on each call.
    if (friendButton && friends != IsButtonEnabled(friendButton) && ChatFrame::m_pThis)
        ChatFrame::m_pThis->ReflashFriendList(false);
    EnableButton(friendButton, friends);
    // A guild invitation needs all that a friend invitation needs, and also a guild (an id other
    // than -1) and a cooldown that has run out.
    const bool guild = friends && GetMainPlayer()->GetConsortiaId() != -1 && cooldown <= 0;
    EnableButton(buttons.Find("ConsortiaInviteCanvs"), guild);
    // Reads the touch flag of the start button, so ShowRoomButtons should have set it first. A
    // cooldown of 12 then adds (12) to the label.
    const bool counting = cooldown > 0 && IsButtonEnabled(buttons.Find("BeginBattleCanvs"));
    buttons.SetText("ConsortiaInviteCanvs.Label",
                    counting ? Format("%s (%d)", GetTextInfo(guildLabel).c_str(), cooldown) : GetTextInfo(guildLabel));
}

void ShowMembersPower(const Controls& players, const TeamRoom& room) {
    for (int slot = 0; slot < TeamRoom::kSlots; ++slot)
        players.SetVisible(Format("Player_%d.CanvasBattePower", slot), room.slots[slot] != 0 && room.showPower);
}

// The tick of 0 draws the first number at once without taking time off the count. For 0 or fewer
// seconds the display is hidden instead.
void StartRoomCountDown(const Controls& time, TeamRoom& room, int seconds) {
    room.StartCountDown(seconds);
    if (time.Root()) time.Root()->setVisible(seconds > 0);
    if (seconds > 0) ShowRoomCountDown(time, room, 0);
}

void ShowRoomCountDown(const Controls& time, TeamRoom& room, float seconds) {
    const int shown = room.TickCountDown(seconds);
    if (shown < 0) {
        if (time.Root()) time.Root()->setVisible(false);
        return;
    }
    D_Control* label = time.Find("LabelTime");
    time.SetText("LabelTime", FormateSeconds(shown));
    if (!label) return;
    // The previous number may still be animating, and its actions would go on changing the label.
    // Opacity and scale are also reset, since scaleBy works from the current size and the growth
    // would add up from number to number.
    label->stopAllActions();
    label->setVisible(true);
    label->setOpacity(255);
    label->setScale(1.0f);
    label->runAction(act::spawn({act::scaleBy(0.6f, 2.0f), act::fadeOut(1.0f)}));
}

// Does nothing when there is no chat frame or it has no status for this user. The status is
// changed in place, and the list is refreshed to show it.
void MarkFriendInRoom(int64_t userId, bool joined) {
    if (!ChatFrame::m_pThis) return;
    T_ChatFriendStatus* status = ChatFrame::m_pThis->GetFriendStatus(userId);
    if (!status) return;
    status->joined = joined ? 1 : 0;
    ChatFrame::m_pThis->ReflashFriendList(false);
}

void OpenFriendInvites() {
    ChatFrame::Instance()->DoExpand(true, 3);
    ChatFrame::Instance()->ReflashFriendList(true);
}

void LeaveCityForRoom() {
    if (IsShown(InvitationNotifysFrame::m_pThis)) InvitationNotifysFrame::m_pThis->Close();
    if (GameFrame::m_pThis) GameFrame::m_pThis->_hideTipBtn(false);
}

// The chat is closed in any case, but shown again only when the city's GameFrame is on screen, so
// returning to another screen leaves it closed.
void ReturnToCityFromRoom() {
    if (ChatFrame::m_pThis) ChatFrame::m_pThis->Close(false);
    if (IsShown(GameFrame::m_pThis)) {
        ChatFrame::Instance()->Show();
        GameFrame::m_pThis->RefreshTipBtn(false);
    }
}
