// What the journeys over shut ways share: whether a control looks shut, and the words a shut way says.
#pragma once

#include <string>

#include "App/TextUtil.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Image.h"

// Whether any picture of the control, or of what it holds, is grey.
inline bool AnyGrey(const D_Control* control) {
    if (const auto* image = dynamic_cast<const D_Image*>(control); image && image->IsGray()) return true;
    if (const auto* canvas = dynamic_cast<const D_Canvas*>(control))
        for (const D_Control* inner : canvas->GetControls())
            if (AnyGrey(inner)) return true;
    return false;
}

// What one entry is expected to say while shut, in English and in Arabic.
struct Words {
    std::string en;
    std::string ar;
    std::string in(const std::string& language) const { return language == "ar" ? ar : en; }
};

// The refusal of a tap on something that waits for a battle power.
inline Words NeedsPower(int power) {
    return {"You need a battle power of " + FormatCount(power) + ".",
            "تحتاج إلى قوة قتالية قدرها " + FormatCount(power) + "."};
}

// The line beside something that waits for a battle power, with the player's own.
inline Words OpensAtPower(int power, int now) {
    return {"Opens at battle power " + FormatCount(power) + " (now " + FormatCount(now) + ")",
            "يُفتح عند قوة قتالية " + FormatCount(power) + " (الآن " + FormatCount(now) + ")"};
}
