#include "UIKit/HeldCount.h"

#include <algorithm>

#include "App/Format.h"
#include "App/Globals.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/Isolated.h"
#include "UIKit/LabelUtils.h"

namespace {

constexpr float kGap = 4;

// The count's label covers the limit's as well, once: it keeps that size.
void WidenOverTheLimit(D_Label& count, const D_Control& limit) {
    const float left = std::min(count.getPositionX(), limit.getPositionX());
    const float right = std::max(count.getPositionX() + static_cast<float>(count.Width()),
                                 limit.getPositionX() + static_cast<float>(limit.Width()));
    if (count.Width() >= static_cast<int>(right - left)) return;
    count.ResetSize(static_cast<int>(right - left), count.Height());
    count.setPositionX(left);
}

}  // namespace

void ShowHeldCount(const Controls& window, int held, int most) {
    auto* words = window.Find<D_Label>("ShowNumLabel");
    auto* count = window.Find<D_Label>("haveNum");
    auto* limit = window.Find<D_Label>("MaxNum");
    if (!words || !count || !limit) return;
    if (IsArial()) {
        WidenOverTheLimit(*count, *limit);
        count->SetText(Isolated(Format("%d / %d", held, most)));
        limit->SetText("");
        return;
    }
    count->SetText(Format("%d", held));
    limit->SetText(Format("/ %d", most));
    PlaceAfterText(*words, *count, kGap);
    PlaceAfterText(*count, *limit, kGap);
}
