// Builds a control from a layout element.
#include <tinyxml.h>

#include <cmath>

#include "App/Globals.h"
#include "App/TextUtil.h"
#include "UIKit/D_Button.h"
#include "UIKit/D_CheckBox.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_LabelBMP.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_RichLabel.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_TimerImage.h"
#include "UIKit/D_UI.h"
#include "UIKit/LayoutElement.h"
#include "UIKit/LayoutValues.h"

namespace {

// As the value of "Touch", 2 does two things in `readTouch`: being non-zero it switches touch on,
// and it also calls `SetTouchInParent(false)`.
constexpr int kTouchOutsideCanvases = 2;
constexpr int kIndicatorWidth = 18;
constexpr int kIndicatorHeight = 12;

// An element, with the size that its control gets.
struct Blueprint : LayoutElement {
    // Loaders whose elements hold further controls call back into the frame through this
    // reference.
    D_Frame& frame;
    // Already resolved against the parent, so loaders use it as the base of relative values such
    // as "FillerR_W".
    int width;
    int height;

    // The element's size goes first and the extra arguments follow, so a control made this way
    // needs a constructor that begins with width and height.
    template <class T, class... Args>
    T* make(const Args&... args) const {
        return engine::make<T>(width, height, args...);
    }
    // The layout stores the enumerator's number, so reordering an enum changes what existing
    // layouts mean.
    template <class Enum>
    Enum choice(const char* name, Enum absent) const {
        return static_cast<Enum>(integer(name, static_cast<int>(absent)));
    }
};

float uiScale() {
    return D_UI::Instance()->GetScale();
}

// Styles are appended first, in the order listed, and the element's own children after them.
// "a.xml;;b.xml" loads a.xml, then b.xml; the empty piece is skipped instead of being opened as a
// file without a name.
D_Control* loadCanvas(const Blueprint& element) {
    auto* canvas = element.make<D_Canvas>();
    for (const std::string& style : SplitStdString(element.text("Style"), ";")) {
        if (!style.empty()) element.frame._loadInclude(style, *canvas);
    }
    element.frame._load(element.xml(), *canvas);
    return canvas;
}

// The one loader that gets its control from a cache, chosen by "File", instead of making it;
// `_loadControl` tests the result for null before it touches it.
D_Control* loadCustom(const Blueprint& element) {
    return D_CustomCache::Instance()->GetCustom(element.text("File"), &element.frame, element.width, element.height);
}

D_Control* loadButton(const Blueprint& element) {
    auto* button = element.make<D_Button>(element.text("Text"));
    button->SetNormalImg(element.text("NormalImg"));
    button->SetDisabledImg(element.text("DisableImg"));
    return button;
}

D_Control* loadEditBox(const Blueprint& element) {
    const bool password = element.integer("Password") == 1;
    // The padding arrives as pieces of one string rather than as attributes of its own, so each
    // piece is converted and scaled here.
    const auto scaled = [](const std::string& number) { return LayoutElement::ScaledLength(ToInt(number)); };
    std::vector<std::string> padding;
    // The pieces are indexed only after the split has succeeded. In the other case padding and
    // font size are passed as 0.
    D_EditBox* box =
        SplitWithForm(element.text("Padding"), padding)
            ? element.make<D_EditBox>(scaled(padding[0]), scaled(padding[1]), element.integer("FSize"), password)
            : element.make<D_EditBox>(0, 0, 0, password);
    if (const auto color = element.color("Color")) box->SetColor(*color);
    return box;
}

// Shared by plain and rich labels. "R_FSize" wins over "FSize"; with neither, the label keeps its
// own size and the bitmap correction is not applied.
void readFont(const Blueprint& element, D_Label& label) {
    const bool bitmapFont = element.has("BmpFont");
    // Scaled like the sizes that it is added to; it stays 0 for other fonts.
    const float correction = bitmapFont ? g_FontFixed * uiScale() : 0;
    if (bitmapFont) label.SetBmpFont(element.text("BmpFont"));
    if (element.has("R_FSize")) {
        // A share of the control's height: 0.5 on a label 40 high gives 20, plus the correction.
        // The height is already resolved, so no scaling follows.
        label.SetFontSize(static_cast<float>(element.height * element.real("R_FSize")) + correction);
    } else if (element.has("FSize")) {
        label.SetFontSize(element.scaled("FSize") + correction);
    }
    label.SetHorizontalAlignment(element.choice("TextAlignment", D_TextAlignmentH::Center));
    label.SetVerticalAlignment(element.choice("VTextAlignment", D_TextAlignmentV::Center));
    label.SetMultline(element.integer("Multline") > 0);
    label.SetFitsHeight(element.integer("FitHeight") > 0);
    // Set only when asked for, which leaves the label's own default alone otherwise.
    if (element.integer("KeepsType") > 0) label.SetKeepsType(true);
    if (const auto color = element.color("Color")) label.SetColor(*color);
}

// Without "EnableBorder" the border's colour and width are ignored, even if the layout gives them.
void readBorder(const Blueprint& element, D_Label& label) {
    if (!element.isTrue("EnableBorder")) return;
    label.SetBorderVisible(true);
    if (const auto color = element.color("BorderColor")) label.SetBorderColor(*color);
    label.SetBorderWidth(static_cast<float>(element.real("BorderWidth")));
}

// Empty where the text is only a sample for whoever edits the layout.
std::string shownText(const Blueprint& element) {
    return element.isTrue("IsEditorText") ? "" : element.text("Text");
}

// Returns the concrete type because `loadScrollLabel` wraps the result. The style number is
// applied last, once font, border and text are in place; a "StyleID" of 0 or less applies none.
D_Label* makeLabel(const Blueprint& element) {
    auto* label = element.make<D_Label>();
    readFont(element, *label);
    readBorder(element, *label);
    if (const std::string text = shownText(element); !text.empty()) label->SetText(text);
    if (const int style = element.integer("StyleID"); style > 0) label->SetLabelStyle(style);
    return label;
}

// The loader table needs a function that returns `D_Control*`; a pointer to `makeLabel`, which
// returns `D_Label*`, does not convert to that type.
D_Control* loadLabel(const Blueprint& element) {
    return makeLabel(element);
}

// Takes font settings but no border, and shows its text even if the element is marked
// "IsEditorText".
D_Control* loadRichLabel(const Blueprint& element) {
    auto* label = element.make<D_RichLabel>();
    readFont(element, *label);
    label->SetText(element.text("Text"));
    return label;
}

D_Control* loadScrollLabel(const Blueprint& element) {
    // The inner label carries the element's size, font and text; the scrolling control is created
    // around it and takes no size here.
    D_ScrollLabel* label = D_ScrollLabel::create(makeLabel(element));
    label->SetScrollableIndicatorImage(
        element.imageOrFile("Image").name, element.integer("ImageWidth", kIndicatorWidth),
        element.integer("ImageHeight", kIndicatorHeight), element.choice("SizeMode", D_ImgSizeMode::Stretch));
    return label;
}

D_Control* loadLabelBmp(const Blueprint& element) {
    auto* label = element.make<D_LabelBMP>(element.text("File"));
    if (const std::string text = shownText(element); !text.empty()) label->SetText(text);
    return label;
}

D_Control* loadImage(const Blueprint& element) {
    auto* image = element.make<D_Image>();
    image->SetSizeMode(element.choice("SizeMode", D_ImgSizeMode::Stretch));
    // Skips only the still picture, which then serves as a sample in the editor; the animation
    // frames below are added either way.
    if (!element.isTrue("IsEditorImage")) {
        const D_ImageValue picture = element.imageOrFile("Image");
        image->SetImage(picture.kind, picture.name);
    }
    for (const D_ImageValue& frame : element.images("Anim")) image->AppendAnimFrame(frame.kind, frame.name);
    // The attribute is looked up under exactly this spelling, as is "Multline" for labels;
    // changing the string here would stop layouts that use it from being read.
    image->SetAnimDelay(static_cast<float>(element.real("AnimDaly")));
    image->SetFlipX(element.isTrue("FlipX"));
    image->SetFlipY(element.isTrue("FlipY"));
    return image;
}

D_Control* loadTimerImage(const Blueprint& element) {
    auto* image = element.make<D_TimerImage>(element.choice("TimerType", D_TimerImage::TimerType::Radial));
    const D_ImageValue picture = element.imageOrFile("Image");
    image->SetImage(picture.kind, picture.name);
    return image;
}

// A template because both progress controls offer these setters. The maximum goes in first, so the
// value is set when the range is already final; an absent attribute leaves the bar's own number.
template <class Bar>
void readValue(const Blueprint& element, Bar& bar) {
    if (element.has("MaxValue")) bar.SetMaximum(element.integer("MaxValue"));
    if (element.has("CurValue")) bar.SetContentValue(element.integer("CurValue"));
}

D_Control* loadProgress(const Blueprint& element) {
    auto* bar = element.make<D_Progress>();
    bar->SetDirection(element.choice("Direction", D_ProgressDir::Right));
    bar->SetInsideDist(static_cast<float>(element.real("InsideDist")));
    // Layers are appended in the order in which `images` returns them.
    for (const D_ImageValue& layer : element.images("ProgressImage")) bar->AppendContent(layer.kind, layer.name);
    readValue(element, *bar);
    return bar;
}

D_Control* loadProgressEx(const Blueprint& element) {
    using Setter = void (D_ProgressEx::*)(D_CtrlImgType, const std::string&);
    // Pairs each attribute with the setter that takes its picture; a further picture needs only a
    // row here.
    constexpr std::pair<const char*, Setter> kPictures[] = {
        {"ProgressImage", &D_ProgressEx::SetContentImage},
        {"ProgressImage2", &D_ProgressEx::SetContentImage2},
        {"ProgressBackground", &D_ProgressEx::SetProBackground},
        {"ProgressBackground2", &D_ProgressEx::SetProBackground2},
        {"ProgressLight", &D_ProgressEx::SetProLightSpotImg},
    };
    auto* bar = element.make<D_ProgressEx>();
    bar->SetDirection(element.choice("Direction", D_ProgressDir::Right));
    for (const auto& [attribute, setter] : kPictures) {
        // The setter runs for every row, also where the attribute is absent, with whatever
        // `imageOrFile` returns for it.
        const D_ImageValue picture = element.imageOrFile(attribute);
        (bar->*setter)(picture.kind, picture.name);
    }
    if (element.has("EnableDualProgress")) bar->SetDualProgressEnabled(element.isTrue("EnableDualProgress"));
    readValue(element, *bar);
    bar->SetOffset(element.integer("Offset"));
    return bar;
}

D_Control* loadListBox(const Blueprint& element) {
    using enum D_ListBox::Direction;
    // Compared as text: just "0" means horizontal, while an absent or different value means
    // vertical.
    auto* list = element.make<D_ListBox>(element.text("ScrollViewDir") == "0" ? Horizontal : Vertical);
    // `IsArial()` flips the meaning of the attribute. With it true, "HFillOrder" 1 gives false and
    // 0 gives true; with it false, the attribute counts as written.
    list->SetHFillOrder(IsArial() != (element.integer("HFillOrder") != 0));
    list->SetVFillOrder(element.integer("VFillOrder") != 0);
    // A screen that steps the row with buttons of its own beside it.
    if (element.has("MoreArrows") && !element.isTrue("MoreArrows")) list->SetOwnMoreHints(false);
    // Templates are handed to the list instead of being appended as children, and their relative
    // sizes are measured against the list's size.
    for (auto* child = element.xml().FirstChildElement("Template"); child;
         child = child->NextSiblingElement("Template")) {
        // The cast relies on `loaderFor` mapping "Template" to `loadCanvas`, which makes a
        // `D_Canvas`. Mapping it to another kind of control would make this cast invalid.
        list->AddTemplate(static_cast<D_Canvas*>(element.frame._loadControl(*child, element.width, element.height)));
    }
    return list;
}

D_Control* loadCheckBox(const Blueprint& element) {
    // An absolute length wins; otherwise the relative one is rounded to the nearest whole number,
    // halves away from zero. A base of 25 with 0.5 gives 12.5 and so 13.
    const auto fillerLength = [&](const char* absolute, const char* relative, int base) {
        return element.integer(absolute, static_cast<int>(std::lround(base * element.real(relative))));
    };
    auto* box = element.make<D_CheckBox>();
    if (const auto filler = element.image("Filler")) {
        box->SetFiller(filler->kind, filler->name, fillerLength("Filler_W", "FillerR_W", element.width),
                       fillerLength("Filler_H", "FillerR_H", element.height));
    }
    return box;
}

using Loader = D_Control* (*)(const Blueprint&);

// Names must match exactly, including case. Null means that the element is no control, which
// `_loadControl` passes on to its caller.
Loader loaderFor(std::string_view elementName) {
    constexpr std::pair<std::string_view, Loader> kLoaders[] = {
        {"Canvas", loadCanvas},
        {"Template", loadCanvas},
        {"Custom", loadCustom},
        {"FortifiedPointItem", loadCustom},
        {"Button", loadButton},
        {"EditBox", loadEditBox},
        {"Label", loadLabel},
        {"RichLabel", loadRichLabel},
        {"D_ScrollLabel", loadScrollLabel},
        {"LabelBMP", loadLabelBmp},
        {"Image", loadImage},
        {"TimerImage", loadTimerImage},
        {"Progress", loadProgress},
        {"ProgressEx", loadProgressEx},
        {"ListBox", loadListBox},
        {"CheckBox", loadCheckBox},
    };
    for (const auto& [name, loader] : kLoaders) {
        if (name == elementName) return loader;
    }
    return nullptr;
}

// Attributes that are absent leave the control's own defaults, so a control that is touchable by
// itself stays so unless the layout says otherwise.
void readTouch(const LayoutElement& element, D_Control& control) {
    if (element.has("EnableRegisterTouchEvt"))
        control.SetEnableRegisterTouchEvt(element.isTrue("EnableRegisterTouchEvt"));
    if (element.has("Touch")) control.SetTouchEnable(element.integer("Touch") != 0);
    if (element.integer("Touch") == kTouchOutsideCanvases) control.SetTouchInParent(false);
    if (element.has("Zoom")) control.SetZoomEnable(element.integer("Zoom") != 0);
    // The rectangle is written in layout units: with a scale of 2, an origin of (10, 5) becomes
    // (20, 10). If the text does not parse, the control keeps its touch area.
    if (const auto area = ParseRectValue(element.text("RectTouch"))) {
        control.setRectTouch({area->origin * uiScale(), area->size * uiScale()});
    }
}

void readLook(const LayoutElement& element, D_Control& control) {
    if (const auto background = element.image("Background")) control.SetBackground(background->kind, background->name);
    if (element.has("RotationX")) control.setRotationX(static_cast<float>(element.real("RotationX")));
    if (element.has("Rotation")) control.setRotation(static_cast<float>(element.real("Rotation")));
    if (element.has("RotationY")) control.setRotationY(static_cast<float>(element.real("RotationY")));
    // Unlike the settings above, this one is applied whether or not the attribute is present.
    control.setZOrder(element.integer("zOrder"));
}

}  // namespace

// The loader builds what is special to the kind of control; everything that all kinds share is
// applied afterwards. The size must be known first, since the loader passes it to the constructor
// and to nested elements.
D_Control* D_Frame::_loadControl(const TiXmlElement& xml, int parentWidth, int parentHeight) {
    const Loader loader = loaderFor(xml.ValueStr());
    if (!loader) return nullptr;
    const LayoutElement element(xml);
    const LayoutElement::Geometry geometry = element.geometry(parentWidth, parentHeight);
    // Fills a `Blueprint`: the element becomes its base part, followed by the frame and the
    // resolved size.
    D_Control* control = loader({element, *this, geometry.width, geometry.height});
    if (!control) return nullptr;

    control->SetName(element.text("Name"));
    // The control's present tag is the fallback, so a layout without "Tag" does not overwrite one
    // set during construction.
    control->setTag(element.integer("Tag", control->getTag()));
    control->setPosition(geometry.position);
    control->SetPlacement(geometry.placement);
    readTouch(element, *control);
    readLook(element, *control);
    return control;
}

// Recursive through `_loadControl` and `loadCanvas`: a nested canvas is complete with its children
// before it is appended to its parent.
void D_Frame::_load(const TiXmlElement& parent, D_Canvas& canvas) {
    // The flag belongs to the frame, not to one call, so once it is set the loops at all nesting
    // depths end instead of reading on.
    for (auto* child = parent.FirstChildElement(); child && !m_circular; child = child->NextSiblingElement()) {
        const LayoutElement element(*child);
        // Null for an element that is no control; below, the control is used only if `Append`
        // accepted it.
        D_Control* control = _loadControl(*child, canvas.Width(), canvas.Height());
        // The priority comes after the append, which gives every control the same one.
        if (canvas.Append(control, element.text("Name")) && element.has("Priority")) {
            control->SetEvtPriority(element.integer("Priority"));
        }
    }
}
