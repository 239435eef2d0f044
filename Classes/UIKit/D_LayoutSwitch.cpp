/*
 * Moves the controls of a live frame to the places they have in a variant of its layout, which is
 * built for the moment and only read. SwitchLayout notes the language, finds the variant and walks
 * both trees together, pairing controls by name. A control found in only one of the trees is left
 * as it is.
 */
#include "UIKit/D_LayoutSwitch.h"

#include "App/Globals.h"
#include "Engine/FileUtils.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_ListBox.h"
#include "UIKit/ScopedFlag.h"

namespace {

constexpr const char* kLeftToRightFolder = "left/";
constexpr const char* kRightToLeftFolder = "arab/";

void follow(const D_Canvas& variant, D_Canvas& live);

void followList(const D_ListBox& variant, D_ListBox& live) {
    const D_Canvas* model = variant.GetTemplate();
    if (!model) return;
    // One template of the variant serves as the model for everything built from the list's
    // templates: the templates themselves, the items shown and the free items, which would
    // otherwise come back later in their old places.
    for (auto entry = live.GetTemplateBegin(); entry != live.GetTemplateEnd(); ++entry) follow(*model, *entry->second);
    for (auto item = live.GetDataItemBegin(); item != live.GetDataItemEnd(); ++item) follow(*model, **item);
    for (auto item = live.GetFreeItemBegin(); item != live.GetFreeItemEnd(); ++item) follow(*model, **item);
}

void followLabel(const D_Label& variant, D_Label& live) {
    live.SetHorizontalAlignment(variant.GetHorizontalAlignment());
    live.SetVerticalAlignment(variant.GetVerticalAlignment());
    live.SetColor(variant.GetColor());
    live.SetTTFColor(variant.GetTTFColor());
    live.SetFontSize(variant.GetFontSize());
}

void followControl(const D_Control& variant, D_Control& live) {
    const auto bothAre = [&](D_CtrlType kind) { return variant.GetCtrlType() == kind && live.GetCtrlType() == kind; };
    if (bothAre(D_CtrlType::ListBox)) {
        followList(static_cast<const D_ListBox&>(variant), static_cast<D_ListBox&>(live));
        // A list itself keeps its position; only what its items hold is moved.
        return;
    }
    live.setPosition(variant.getPosition());
    if (bothAre(D_CtrlType::Label)) followLabel(static_cast<const D_Label&>(variant), static_cast<D_Label&>(live));
    auto* liveCanvas = dynamic_cast<D_Canvas*>(&live);
    if (liveCanvas && variant.GetCtrlType() == D_CtrlType::Canvas) {
        follow(static_cast<const D_Canvas&>(variant), *liveCanvas);
    }
}

void follow(const D_Canvas& variant, D_Canvas& live) {
    for (const D_Control* model : variant.GetControls()) {
        if (D_Control* control = live.GetControl(model->GetName())) followControl(*model, *control);
    }
}

std::string layoutFolder(const D_Frame& frame, const std::string& file) {
    const std::string& path = frame.GetFile();
    // With `file` "shop.x", a frame from "ui/shop.x" gives "ui/", and so the variant
    // "ui/arab/shop.x".
    return path.ends_with(file) ? path.substr(0, path.size() - file.size()) : frame.GetFolder();
}

}  // namespace

D_LayoutSwitch* D_LayoutSwitch::Instance() {
    static D_LayoutSwitch instance;
    return &instance;
}

void D_LayoutSwitch::noteLanguage() {
    if (g_Lang == m_lastLanguage) return;
    // Stays set until the language changes again, so that each screen passed in meanwhile is
    // moved, not just the first. A change between two languages other than Arabic clears it.
    m_pending = g_Lang == kLangArabic || m_lastLanguage == kLangArabic;
    m_lastLanguage = g_Lang;
}

void D_LayoutSwitch::SwitchLayout(const std::string& file, D_Frame* frame) {
    noteLanguage();
    if (!m_pending || !frame) return;
    const std::string path = layoutFolder(*frame, file) + (IsArial() ? kRightToLeftFolder : kLeftToRightFolder) + file;
    if (!engine::FileUtils::instance().exists(path)) return;
    const ScopedFlag withoutTextures(g_bUiInit);
    if (const auto variant = D_Frame::createWithFile(path)) follow(*variant->GetRoot(), *frame->GetRoot());
}
