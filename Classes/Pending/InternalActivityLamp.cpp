/*
 * Routes Show to the shared not-available notice, while the update, record and item calls return
 * without touching the screen.
 */
#include "UI/Shop/InternalActivityLamp.h"

#include "Pending/Placeholder.h"
#include "UIKit/FrameManager.h"

InternalActivityLamp* InternalActivityLamp::m_pThis = nullptr;

InternalActivityLamp* InternalActivityLamp::Instance() {
    return GlobalFrame(m_pThis);
}

void InternalActivityLamp::Update(float dt) {}

void InternalActivityLamp::UpdateFrame() {}

void InternalActivityLamp::AppendRecord(const LampWishRecord*, int, int) {}

void InternalActivityLamp::ShowItems(const std::vector<ItemInfo>&) {}

// The argument is ignored; the toast is requested only if this screen is a FormBase.
void InternalActivityLamp::Show(int) {
    ShowPlaceholder(*this);
}
