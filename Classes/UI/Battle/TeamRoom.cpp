#include "UI/Battle/TeamRoom.h"

#include <algorithm>

#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"

bool TeamRoom::IsJion(int64_t userId) const {
    return userId != 0 && std::ranges::find(slots, userId) != slots.end();
}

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

int TeamRoom::TickCountDown(float seconds) {
    if (countDown > 0 && countDown <= seconds) countDown = 0;
    if (static_cast<int>(countDown) <= 0) return -1;
    countDown = std::max(countDown - seconds, 0.0f);
    return static_cast<int>(countDown);
}

void EnableButton(D_Control* canvas, bool enabled) {
    auto* holder = dynamic_cast<D_Canvas*>(canvas);
    auto* ground = holder ? dynamic_cast<D_Image*>(holder->GetControl("BkImg")) : nullptr;
    if (!ground) return;
    ground->SetGray(!enabled);
    canvas->SetTouchEnable(enabled);
}

bool IsButtonEnabled(const D_Control* canvas) {
    return !canvas || canvas->IsTouchEnable();
}
