#include "UI/Battle/TeamRoom.h"

#include <algorithm>
#include <vector>

#include "App/Format.h"
#include "App/Globals.h"
#include "App/TimeUtil.h"
#include "Data/Records/Dungeon.h"
#include "Model/Player.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_UI.h"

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

namespace {

constexpr int kMostBars = 8;

}  // namespace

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
        if (bar == left + 1 && left < std::min(attempts.MaxAttempts, kMostBars))
            value = static_cast<int>(static_cast<float>(full) - refreshSeconds);
        entries.SetProgress(Format("CountCanvs.CountProgress%d", bar), std::clamp(value, 0, full), std::max(full, 1));
    }
}

void CentreChoiceButtons(const Controls& buttons) {
    constexpr float kGap = 20;  // as the layouts space them
    const D_Control* bar = buttons.Root();
    if (!bar) return;
    std::vector<D_Control*> shown;
    for (const char* name : {"HeroTeamCanvs", "JionCanvs", "CreateCanvs", "CancelJionCanvs"})
        if (D_Control* button = buttons.FindOptional(name); button && button->isVisible()) shown.push_back(button);
    if (IsArial()) std::ranges::reverse(shown);
    const float gap = kGap * D_UI::Instance()->GetScale();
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

void ShowCarouselCard(const Controls& card, const std::string* picture, int powerNeeded, bool front) {
    card.SetVisible("Img", picture != nullptr);
    if (picture) card.SetImage("Img", *picture);
    card.SetVisible("SelImg", front);
    card.SetGray("Img", picture && GetMainPlayer()->GetBattlePower() < static_cast<uint32_t>(powerNeeded));
}
