#include "UIKit/LabelUtils.h"

#include "App/Globals.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

namespace {

enum class Effect { None, Glow, Border };

struct LabelStyle {
    float designSize;
    engine::Color3 color;
    Effect effect = Effect::None;
    engine::Color3 borderColor = {};
};

constexpr LabelStyle kStyles[] = {
    {24, {255, 255, 255}, Effect::Glow},                  // 1
    {36, {255, 255, 255}, Effect::Glow},                  // 2
    {30, {255, 255, 255}, Effect::Glow},                  // 3
    {36, {248, 224, 172}},                                // 4
    {30, {255, 234, 3}, Effect::Border, {88, 49, 31}},    // 5
    {36, {33, 31, 24}, Effect::Border, {0, 0, 0}},        // 6
    {24, {248, 224, 172}},                                // 7
    {24, {187, 249, 250}, Effect::Border, {37, 69, 79}},  // 8
    {24, {46, 46, 46}},                                   // 9
    {24, {187, 187, 187}, Effect::Glow},                  // 10
    {16, {255, 255, 255}},                                // 11
    {18, {255, 174, 58}},                                 // 12
    {18, {248, 224, 172}},                                // 13
    {18, {255, 255, 255}, Effect::Glow},                  // 14
    {16, {247, 218, 54}},                                 // 15
    {24, {247, 218, 54}},                                 // 16
    {24, {255, 255, 255}, Effect::Glow},                  // 17
    {60, {255, 255, 255}, Effect::Glow},                  // 18
    {36, {187, 187, 187}},                                // 19
    {48, {255, 255, 255}, Effect::Glow},                  // 20
    {18, {36, 214, 52}},                                  // 21
    {24, {36, 214, 52}},                                  // 22
    {24, {175, 255, 177}, Effect::Glow},                  // 23
    {24, {22, 93, 24}},                                   // 24
    {30, {22, 93, 24}},                                   // 25
    {30, {36, 214, 52}},                                  // 26
    {36, {33, 253, 43}},                                  // 27
    {36, {27, 255, 81}, Effect::Glow},                    // 28
    {24, {106, 197, 219}},                                // 29
    {24, {21, 156, 161}},                                 // 30
    {30, {106, 197, 219}},                                // 31
    {30, {106, 197, 219}, Effect::Border, {98, 69, 45}},  // 32
    {36, {106, 197, 219}},                                // 33
    {36, {120, 211, 193}, Effect::Glow},                  // 34
    {30, {212, 37, 13}},                                  // 35
    {36, {161, 30, 45}},                                  // 36
    {60, {212, 37, 13}},                                  // 37
    {30, {255, 221, 128}},                                // 38
    {24, {255, 234, 3}, Effect::Border, {90, 65, 40}},    // 39
    {24, {255, 217, 116}},                                // 40
    {30, {248, 224, 172}},                                // 41
    {48, {200, 192, 145}},                                // 42
    {72, {216, 165, 36}},                                 // 43
    {36, {216, 165, 36}},                                 // 44
    {30, {160, 112, 75}},                                 // 45
    {24, {187, 133, 29}},                                 // 46
    {18, {187, 133, 29}},                                 // 47
    {30, {72, 51, 10}},                                   // 48
    {36, {72, 51, 10}},                                   // 49
    {48, {72, 51, 10}},                                   // 50
    {24, {0, 0, 0}},                                      // 51
    {18, {92, 60, 25}},                                   // 52
    {48, {178, 115, 215}},                                // 53
    {48, {193, 170, 227}, Effect::Border, {0, 0, 0}},     // 54
    {24, {201, 146, 224}},                                // 55
    {30, {174, 25, 143}},                                 // 56
    {18, {158, 33, 255}},                                 // 57
    {18, {255, 255, 255}},                                // 58
    {24, {184, 178, 159}},                                // 59
    {30, {220, 220, 221}},                                // 60
    {36, {220, 220, 221}},                                // 61
    {40, {255, 255, 255}},                                // 62
    {48, {255, 255, 255}, Effect::Glow},                  // 63
    {30, {255, 255, 255}, Effect::Border, {98, 69, 45}},  // 64
    {24, {248, 224, 172}, Effect::Border, {98, 69, 45}},  // 65
    {30, {248, 224, 172}, Effect::Border, {98, 69, 45}},  // 66
    {48, {186, 177, 164}, Effect::Glow},                  // 67
    {36, {211, 203, 192}},                                // 68
    {36, {199, 198, 201}, Effect::Glow},                  // 69
    {48, {113, 112, 112}, Effect::Glow},                  // 70
    {24, {255, 255, 255}, Effect::Glow},                  // 71
    {24, {187, 187, 187}, Effect::Glow},                  // 72
};

constexpr float kBorderWidth = 1;
constexpr float kGlowAlpha = 0.75f;
constexpr float kGlowWidth = 5;

}  // namespace

void setLabelFontSize(D_Label* label, float designSize) {
    if (!label) return;
    if (IsArial() || label->IsBmpFont()) designSize += g_FontFixed;
    label->SetFontSize(designSize * D_UI::Instance()->GetScale());
}

void LabelUtils::SetLabelStyle(D_Label* label, int style) {
    if (!label || style < 1 || style > std::ssize(kStyles)) return;
    const LabelStyle& look = kStyles[style - 1];
    setLabelFontSize(label, look.designSize);
    label->SetColor(look.color);
    if (look.effect == Effect::Border) {
        label->SetBorderWidth(kBorderWidth);
        label->SetBorderColor(look.borderColor);
    } else if (look.effect == Effect::Glow) {
        label->SetOutLightAlpha(kGlowAlpha);
        label->SetOutLightWidth(kGlowWidth);
        label->SetOutLightColor(0, 0, 0);
    }
}
