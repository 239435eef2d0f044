#include "UIKit/HeldCount.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/Isolated.h"
#include "UIKit/LabelUtils.h"

namespace {

constexpr float kGap = 4;

// The count's label takes the limit's room as well, once: the limit keeps none.
void WidenOverTheLimit(D_Label& count, D_Label& limit) {
    if (limit.Width() == 0) return;
    count.ResetSize(count.Width() + limit.Width(), count.Height());
    limit.ResetSize(0, limit.Height());
}

}  // namespace

void ShowHeldCount(const Controls& window, int held, int most) {
    auto* words = window.Find<D_Label>("ShowNumLabel");
    auto* count = window.Find<D_Label>("haveNum");
    auto* limit = window.Find<D_Label>("MaxNum");
    if (!words || !count || !limit) return;
    if (IsArial()) {
        WidenOverTheLimit(*count, *limit);
        // Marked as left to right on both sides, so that the held count comes first in reading order
        // ("لديك: 3 / 999") even where the figures' isolate is not honoured.
        constexpr std::string_view kLeftToRightMark = "\u200E";
        const std::string figures = Format("%s%d / %d%s", kLeftToRightMark, held, most, kLeftToRightMark);
        count->SetText(Isolated(figures));
        limit->SetText("");
        PlaceAfterText(*words, *count, kGap);
        return;
    }
    count->SetText(Format("%d", held));
    limit->SetText(Format("/ %d", most));
    PlaceAfterText(*words, *count, kGap);
    PlaceAfterText(*count, *limit, kGap);
}
