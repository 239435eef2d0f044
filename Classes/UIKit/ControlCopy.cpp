/*
 * Rebuilds the controls of one canvas inside another. CopyControls walks the source, copyByKind
 * picks the function that carries over what is particular to a class, copyCommon adds what
 * controls have in common, and the copy is then appended under the source's name. Nested canvases
 * and cells lead back into CopyControls, so a tree is copied from the inside out. The purpose is
 * handed down all the way and decides on textures, callbacks and the kinds that are left out.
 */
#include "UIKit/ControlCopy.h"

#include "UIKit/D_Button.h"
#include "UIKit/D_CheckBox.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_Image.h"
#include "UIKit/D_Progress.h"
#include "UIKit/D_ProgressEx.h"
#include "UIKit/D_RichLabel.h"
#include "UIKit/D_TimerImage.h"

namespace {

// Makes a control of the source's size, with any further arguments going to its constructor.
// Textures are switched on or off here, before the caller sets an image or a text.
template <class T, class... Args>
T* makeLike(const D_Control& source, CopyFor purpose, const Args&... args) {
    T* copy = engine::make<T>(source.Width(), source.Height(), args...);
    copy->SetShowTextured(purpose == CopyFor::Clone);
    return copy;
}

D_Control* copyButton(const D_Button& source, CopyFor purpose) {
    auto* copy = makeLike<D_Button>(source, purpose, source.GetText());
    // A state without an image is passed over, which leaves the new button's own setting for it
    // alone.
    if (!source.GetNormalImg().empty()) copy->SetNormalImg(source.GetNormalImg());
    if (!source.GetHighlightedImg().empty()) copy->SetHighlightedImg(source.GetHighlightedImg());
    if (!source.GetDisabledImg().empty()) copy->SetDisabledImg(source.GetDisabledImg());
    return copy;
}

D_Control* copyLabel(D_Label& source, CopyFor purpose) {
    // List items take the label's own Clone; the copying by single settings below serves
    // CopyFor::Clone only.
    if (purpose == CopyFor::ListItem) return source.Clone();
    // A rich label arrives under the same kind as a plain one, so only the cast tells them apart.
    // The copy must be rich too, or the markup in its text would not be understood.
    D_Label* copy = dynamic_cast<D_RichLabel*>(&source) ? makeLike<D_RichLabel>(source, purpose)
                                                        : makeLike<D_Label>(source, purpose);
    copy->SetColor(source.GetColor());
    copy->SetFontSize(source.GetFontSize());
    copy->SetVerticalAlignment(source.GetVerticalAlignment());
    copy->SetHorizontalAlignment(source.GetHorizontalAlignment());
    if (!source.GetBmpFont().empty()) copy->SetBmpFont(source.GetBmpFont());
    // Comes last, when the font, size and alignment that the text is drawn with are in place.
    copy->SetText(source.GetText());
    return copy;
}

D_Control* copyProgress(const D_Progress& source, CopyFor purpose) {
    auto* copy = makeLike<D_Progress>(source, purpose);
    copy->SetDirection(source.GetDirection());
    copy->SetInsideDist(source.GetInsideDist());
    for (const D_ProgressContent& layer : source.GetContents()) {
        // Layers without an image are dropped, so the copy can have fewer layers than its source;
        // the others keep their order.
        if (!layer.image.name.empty()) copy->AppendContent(layer.image.kind, layer.image.name);
    }
    copy->SetMaximum(source.GetMaximum());
    copy->SetContentValue(source.GetCurrentValue());
    return copy;
}

D_Control* copyImage(const D_Image& source, CopyFor purpose) {
    auto* copy = makeLike<D_Image>(source, purpose);
    copy->SetSizeMode(source.GetSizeMode());
    copy->SetImage(source.GetImage().kind, source.GetImage().name);
    copy->SetFlipX(source.IsFipX());
    copy->SetFlipY(source.IsFipY());
    return copy;
}

D_Control* copyCanvas(const D_Canvas& source, CopyFor purpose) {
    auto* copy = makeLike<D_Canvas>(source, purpose);
    CopyControls(source, *copy, purpose);
    return copy;
}

// The cell comes from a cache, by template file and size. Controls that it already holds under the
// same names are kept, and the rest are copied from the source. Null from the cache leaves the
// cell out.
D_Control* copyCell(const D_Custom& source) {
    D_Custom* copy =
        D_CustomCache::Instance()->GetCustomForList(source.GetTemplateFile(), source.Width(), source.Height());
    if (!copy) return nullptr;
    copy->SetShowTextured(false);
    CopyControls(source, *copy, CopyFor::ListItem);
    return copy;
}

// Carries over the filler and its size, but not whether the box is ticked.
D_Control* copyCheckBox(const D_CheckBox& source, CopyFor purpose) {
    auto* copy = makeLike<D_CheckBox>(source, purpose);
    const auto [width, height] = source.GetFillerSize();
    // The size is cut to whole numbers, so 20.5 would go in as 20.
    copy->SetFiller(source.GetFiller().kind, source.GetFiller().name, static_cast<int>(width),
                    static_cast<int>(height));
    return copy;
}

D_Control* copyTimerImage(const D_TimerImage& source, CopyFor purpose) {
    auto* copy = makeLike<D_TimerImage>(source, purpose, source.getTimerType());
    copy->SetImage(source.GetImage().kind, source.GetImage().name);
    copy->setPercentage(source.getPercentage());
    return copy;
}

D_Control* copyBar(const D_ProgressEx& source, CopyFor purpose) {
    auto* copy = makeLike<D_ProgressEx>(source, purpose);
    copy->SetContentImage(source.GetFill().image.kind, source.GetContentImage());
    copy->SetProBackground(source.GetFrame().image.kind, source.GetProBackground());
    copy->SetProBackground2(source.GetBacking().image.kind, source.GetProBackground2());
    copy->SetProLightSpotImg(source.GetLight().image.kind, source.GetProLightSpotImg());
    // The second fill and the switch for it are for list items only; a clone shows a single fill.
    if (purpose == CopyFor::ListItem) {
        copy->SetContentImage2(source.GetTrail().image.kind, source.GetContentImage2());
        copy->SetDualProgressEnabled(source.IsDualProgressEnabled());
    }
    copy->SetOffset(source.GetOffset());
    copy->SetDirection(source.GetDirection());
    copy->SetMaximum(source.GetMaximum());
    copy->SetContentValue(source.GetCurrentValue());
    return copy;
}

// The casts rely on the kind naming the control's real class or a base of it. A subclass that
// reports its base's kind is copied as that base, unless the function looks closer, as copyLabel
// does. Null means that the control is left out.
D_Control* copyByKind(D_Control& source, CopyFor purpose) {
    const bool forList = purpose == CopyFor::ListItem;
    switch (source.GetCtrlType()) {
        case D_CtrlType::Button: return copyButton(static_cast<D_Button&>(source), purpose);
        case D_CtrlType::Label: return copyLabel(static_cast<D_Label&>(source), purpose);
        case D_CtrlType::Progress: return copyProgress(static_cast<D_Progress&>(source), purpose);
        case D_CtrlType::Image: return copyImage(static_cast<D_Image&>(source), purpose);
        case D_CtrlType::Canvas: return copyCanvas(static_cast<D_Canvas&>(source), purpose);
        case D_CtrlType::CheckBox: return copyCheckBox(static_cast<D_CheckBox&>(source), purpose);
        case D_CtrlType::TimerImage: return copyTimerImage(static_cast<D_TimerImage&>(source), purpose);
        case D_CtrlType::ProgressEx: return copyBar(static_cast<D_ProgressEx&>(source), purpose);
        case D_CtrlType::ListBox: return forList ? source.Clone() : nullptr;
        case D_CtrlType::Custom: return forList ? copyCell(static_cast<D_Custom&>(source)) : nullptr;
        default: return nullptr;
    }
}

// Equal angles go over in one call. Where they differ, one axis is copied: X unless it is zero,
// else Y, so X 0 and Y 45 sets Y to 45.
void copyRotation(const D_Control& source, D_Control& copy) {
    if (source.getRotationX() == source.getRotationY()) {
        copy.setRotation(source.getRotationX());
    } else if (source.getRotationX() != 0) {
        copy.setRotationX(source.getRotationX());
    } else {
        copy.setRotationY(source.getRotationY());
    }
}

void copyCallbacks(const D_Control& source, D_Control& copy) {
    for (const D_UI_EvtType kind : {D_UI_EvtType::TouchDown, D_UI_EvtType::Click}) {
        for (const D_Callback& callback : source.GetEvents().callbacks(kind)) copy.AppendEvent(kind, callback);
    }
}

void copyCommon(const D_Control& source, D_Control& copy, CopyFor purpose) {
    if (purpose == CopyFor::ListItem) {
        // Needed again for labels and lists, whose copies come from Clone and never passed through
        // makeLike.
        copy.SetShowTextured(false);
        copyCallbacks(source, copy);
    } else {
        copy.SetEnableRegisterTouchEvt(source.IsEnableRegisterTouchEvt());
    }
    // A button copied for a list keeps the zoom and touch settings it was made with; every other
    // copy takes the source's.
    if (purpose == CopyFor::Clone || source.GetCtrlType() != D_CtrlType::Button) {
        copy.SetZoomEnable(source.IsZoomEnable());
        copy.SetTouchEnable(source.IsTouchEnable());
    }
    copy.SetBackground(source.GetBackgoundImgType(), source.GetBackgroundFile());
    copy.setTag(source.getTag());
    copy.setPosition(source.getPosition());
    copyRotation(source, copy);
    // An empty rectangle means that the source has no touch area of its own, so the copy's is left
    // as it is.
    if (!source.getRectTouch().isEmpty()) copy.setRectTouch(source.getRectTouch());
}

}  // namespace

void CopyControls(const D_Canvas& source, D_Canvas& target, CopyFor purpose) {
    for (D_Control* control : source.GetControls()) {
        // The check also sees what this loop has appended, so of two source controls with the same
        // name only the first is copied.
        if (target.GetControl(control->GetName())) continue;
        D_Control* copy = copyByKind(*control, purpose);
        if (!copy) continue;
        copyCommon(*control, *copy, purpose);
        target.Append(copy, control->GetName());
    }
}
