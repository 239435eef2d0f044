// The toolkit's enumerations. Layout files use their numbers.
#pragma once

#include <string>

#include "Engine/TextAlignment.h"

enum class D_CtrlType {
    Control = 0,
    Button = 1,
    EditBox = 2,
    Label = 3,
    Progress = 4,
    Image = 5,
    Canvas = 6,
    ListBox = 7,
    LabelBMP = 8,
    CheckBox = 9,
    TimerImage = 10,
    ProgressEx = 11,
    Custom = 15,
};

enum class D_UI_EvtType {
    TouchDown = 3,
    Click = 4,
    KeptPressed = 5,
    ItemAppended = 6,  // a table view: the item is in sight
    ItemRemoved = 7,   // a table view: the item is out of sight
    MoveLeft = 8,
    MoveRight = 9,
    UpOutside = 10,
    MoveIn = 11,
    MoveOut = 12,
};

enum class D_CtrlImgType { None = 0, File = 1, SpriteFrame = 3 };

// Cover fills the box keeping the picture's shape, and lets what is wider or taller than the box reach past it.
enum class D_ImgSizeMode { Fit = 0, Stretch = 1, Natural = 2, Cover = 3 };

// The way a bar grows.
enum class D_ProgressDir { Up = 0, Left = 1, Down = 2, Right = 3 };

using D_TextAlignmentH = engine::HAlign;
using D_TextAlignmentV = engine::VAlign;

// A picture file, or a frame of a loaded sheet.
struct D_ImageValue {
    D_CtrlImgType kind = D_CtrlImgType::None;
    std::string name;

    bool isSet() const { return kind != D_CtrlImgType::None && !name.empty(); }
    bool operator==(const D_ImageValue&) const = default;
};

// Lower is asked first.
namespace TouchPriority {
constexpr int kTextField = -9;
constexpr int kList = -6;
constexpr int kButton = -5;
constexpr int kCanvasChild = -4;
constexpr int kBlockingBackground = -1;
}  // namespace TouchPriority
