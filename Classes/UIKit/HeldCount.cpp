#include "UIKit/HeldCount.h"

#include "App/Format.h"
#include "App/Globals.h"
#include "Data/Text.h"
#include "UIKit/Controls.h"
#include "UIKit/D_Label.h"
#include "UIKit/Isolated.h"
#include "UIKit/LabelUtils.h"

namespace {

constexpr float kGap = 4;
// The limit in words, as a bare "/ 999" read as a count of something else.
constexpr TextId kAtMost{175560};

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
    // Words that end with their own space ("Held: ") are followed at once, not a second space after.
    const float afterWords = words->GetText().ends_with(' ') ? 0 : kGap;
    if (IsArial()) {
        WidenOverTheLimit(*count, *limit);
        // Marked as right to left on both sides, so that the figures read from the right as the words do, the held
        // count first beside them ("لديك: 3 / 999" stands as "999 / 3 :لديك"), whatever the label's own direction.
        constexpr std::string_view kRightToLeftMark = "\u200F";
        const std::string figures =
            Format("%s%d %s%s", kRightToLeftMark, held, Format(GetTextInfo(kAtMost), most), kRightToLeftMark);
        count->SetText(Isolated(figures));
        limit->SetText("");
        PlaceAfterText(*words, *count, afterWords);
        return;
    }
    count->SetText(Format("%d", held));
    limit->SetText(Format(GetTextInfo(kAtMost), most));
    PlaceAfterText(*words, *count, afterWords);
    PlaceAfterText(*count, *limit, kGap);
}
