/*
 * Reaches the controls of a layout by dotted path and reads or changes them, whatever their class.
 * Setters that suit several classes look the control up and try the classes in turn through useAs;
 * when none fits, report logs the full path and the call has no effect. In and Optional return
 * altered copies, so the object they are called on keeps its root and its strictness. The list
 * functions rebuild rows without losing the scroll position and find the row that a control
 * belongs to.
 */
#include "UIKit/Controls.h"

#include "App/Format.h"
#include "App/TextUtil.h"
#include "Engine/Log.h"
#include "UIKit/D_Button.h"
#include "UIKit/D_EditBox.h"
#include "UIKit/D_LabelBMP.h"
#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_RichLabel.h"
#include "UIKit/D_ScrollLabel.h"
#include "UIKit/D_TimerImage.h"

namespace {

// Calls `use` with the control as the first of these classes that it is; false when it is none.
template <class... Classes, class Use>
bool useAs(D_Control* control, Use use) {
    const auto tryClass = [&](auto* typed) {
        if (typed) use(*typed);
        return typed != nullptr;
    };
    // The fold stops at the first class that fits, so a derived class has to be listed before its
    // base. A null control fits none and gives false.
    return (tryClass(dynamic_cast<Classes*>(control)) || ...);
}

template <class Use>
bool useAsText(D_Control* control, Use use) {
    return useAs<D_Label, D_ScrollLabel, D_EditBox, D_Button, D_LabelBMP>(control, use);
}

// Goes down through nested canvases, so images at any depth change while labels keep their
// colours.
void grayImages(D_Control& control, bool gray) {
    if (auto* image = dynamic_cast<D_Image*>(&control)) image->SetGray(gray);
    if (const auto* canvas = dynamic_cast<D_Canvas*>(&control)) {
        for (D_Control* inner : canvas->GetControls()) grayImages(*inner, gray);
    }
}

// The names from the outermost holder down, as in "Shop.Offers.Price".
std::string describe(const D_Control& root, std::string_view path) {
    std::string description(path);
    // Climbs from the root to its holders and puts each name in front: "Price" becomes
    // "Offers.Price", then "Shop.Offers.Price". Unnamed holders are skipped, so they leave no
    // stray dot.
    for (const D_Control* control = &root; control; control = control->GetCanvas()) {
        if (control->GetName().empty()) continue;
        description = description.empty() ? control->GetName() : control->GetName() + "." + description;
    }
    return description;
}

}  // namespace

D_Control* Controls::lookUp(std::string_view path) const {
    // An empty path means the root itself, which lets a caller act on the very control that this
    // object wraps. With a root that is not a canvas, any other path finds nothing.
    if (path.empty()) return m_root;
    const auto* canvas = dynamic_cast<D_Canvas*>(m_root);
    return canvas ? canvas->GetControl(path) : nullptr;
}

void Controls::report(std::string_view path) const {
    // The root is null after an In that found nothing, so further calls on that object stay quiet
    // instead of each logging a name.
    if (!m_root || m_optional) return;
    // The second look-up tells a control that is absent from one that exists but has an unsuitable
    // class.
    engine::reportMissing("control", describe(*m_root, path) + (lookUp(path) ? " (it is of another class)" : ""));
}

Controls Controls::In(std::string_view path) const {
    Controls inner = *this;
    inner.m_root = Find(path);
    return inner;
}

Controls Controls::Optional() const {
    Controls lenient = *this;
    lenient.m_optional = true;
    return lenient;
}

D_Control* Controls::bind(std::string_view path, D_UI_EvtType kind, const D_Callback& callback,
                          std::optional<int> tag) const {
    D_Control* control = Find(path);
    if (!control) return nullptr;
    control->SetTouchEnable(true);
    control->SetIgnoreListDrags(true);
    // A list row starts without a priority, which would leave it behind every blocking background.
    if (control->GetEvtPriority() == 0) control->SetEvtPriority(TouchPriority::kCanvasChild);
    // The tag is optional rather than 0 by default, so that 0 can be set as a real tag.
    if (tag) control->setTag(*tag);
    control->AppendEvent(kind, callback);
    return control;
}

// ---- Texts

void Controls::SetText(std::string_view path, const std::string& text) const {
    // A rich label would read plain text as markup, so it is escaped first; other classes get it
    // unchanged. The lenient search here keeps quiet about those, and SetMarkup does the
    // reporting.
    SetMarkup(path, FindOptional<D_RichLabel>(path) ? D_RichLabel::Escape(text) : text);
}

// Goes in unescaped, so markup in the text table takes effect in a rich label.
void Controls::SetTextId(std::string_view path, TextId id) const {
    SetMarkup(path, GetTextInfo(id));
}

void Controls::SetMarkup(std::string_view path, const std::string& markup) const {
    if (!useAsText(lookUp(path), [&](auto& control) { control.SetText(markup); })) report(path);
}

void Controls::SetNumber(std::string_view path, int64_t number) const {
    SetText(path, std::to_string(number));
}

void Controls::SetCount(std::string_view path, int64_t count) const {
    SetText(path, FormatCount(count));
}

// Gives an empty string when no control with a text is found.
std::string Controls::GetText(std::string_view path) const {
    std::string text;
    if (!useAsText(lookUp(path), [&](auto& control) { text = control.GetText(); })) report(path);
    return text;
}

void Controls::SetColor(std::string_view path, engine::Color3 color) const {
    if (!useAs<D_Label, D_EditBox>(lookUp(path), [&](auto& control) { control.SetColor(color); })) report(path);
}

void Controls::SetStyle(std::string_view path, int labelStyle) const {
    if (auto* label = Find<D_Label>(path)) label->SetLabelStyle(labelStyle);
}

// ---- Pictures and bars

void Controls::SetImage(std::string_view path, const std::string& file) const {
    const auto show = [&](auto& image) {
        if (file.empty()) {
            image.ClearImage();
        } else {
            image.SetImage(D_CtrlImgType::File, file);
        }
    };
    if (!useAs<D_Image, D_TimerImage>(lookUp(path), show)) report(path);
}

void Controls::SetGray(std::string_view path, bool gray) const {
    if (D_Control* control = Find(path)) grayImages(*control, gray);
}

void Controls::SetProgress(std::string_view path, int value, int maximum) const {
    const auto show = [&](auto& bar) {
        // The maximum goes in first, so that the value is not set against the one left from an
        // earlier call.
        bar.SetMaximum(maximum);
        bar.SetContentValue(value);
    };
    if (!useAs<D_ProgressEx, D_Progress>(lookUp(path), show)) report(path);
}

// ---- Any control

void Controls::SetVisible(std::string_view path, bool visible) const {
    if (D_Control* control = Find(path)) control->setVisible(visible);
}

void Controls::SetEnabled(std::string_view path, bool enabled) const {
    if (D_Control* control = Find(path)) control->SetEnabled(enabled);
}

void Controls::SetTag(std::string_view path, int tag) const {
    if (D_Control* control = Find(path)) control->setTag(tag);
}

void Controls::Mirror(std::string_view path) const {
    D_Control* control = Find(path);
    if (!control || !control->GetCanvas()) return;
    // Swaps the left and right gaps, reading the position as the left edge. In a canvas 400 wide,
    // a control 100 wide at 30 moves to 400 - 100 - 30 = 270, and a second call brings it back to
    // 30.
    control->setPositionX(control->GetCanvas()->Width() - control->Width() - control->getPositionX());
}

// ---- Lists

D_ListBox* Controls::buildList(std::string_view path, int count, const ListFill& options) const {
    auto* list = Find<D_ListBox>(path);
    if (!list) return nullptr;
    // Measured from the first row, whose offset changes with the number of rows.
    const engine::Point scrolled = list->GetViewOffset() - list->GetViewFirstOffset();
    // Decided before Build changes the row count; an empty list has no position worth keeping.
    const bool keepOffset = options.keepOffset && list->Count() > 0;
    // A negative count is taken as 0 and gives an empty list.
    if (!list->Build(std::max(count, 0), false, {}, options.templateName)) {
        engine::reportMissing("control", Format("%s (template \"%s\")", describe(*m_root, path), options.templateName));
        return nullptr;
    }
    // With the first row at 0 and the view at -120, scrolled is -120; if the first row is at 50
    // after the build, the view goes to -70.
    if (keepOffset) list->AdjustViewOffset(list->GetViewFirstOffset() + scrolled);
    return list;
}

// Climbs from the control towards its list until a node is one of the rows, so a button deep
// inside a cell still yields its row. The result is -1 outside a list, or when the list is reached
// without meeting a row.
int Controls::RowIndex(const D_Control* control) {
    const D_ListBox* list = D_ListBox::Around(control);
    for (const engine::Node* node = control; list && node != list; node = node->getParent()) {
        if (const int index = list->GetItemPos(node); index >= 0) return index;
    }
    return -1;
}
