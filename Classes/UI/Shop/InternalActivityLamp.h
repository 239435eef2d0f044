// The lamp-wish activity.
#pragma once

#include <vector>

#include "Net/Messages/Item.h"
#include "UIKit/FormBase.h"

struct LampWishRecord;

class InternalActivityLamp : public FormBase {
public:
    static InternalActivityLamp* Instance();
    using FormBase::Show;
    // Opens the screen on this activity.
    void Show(int activityId);
    static InternalActivityLamp* m_pThis;
    void Update(float dt);
    void UpdateFrame();
    // A page of the log, ten records.
    void AppendRecord(const LampWishRecord* records, int count, int page);
    // What a wish won, shown once the lamp has played.
    void ShowItems(const std::vector<ItemInfo>& items);
};
