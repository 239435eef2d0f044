/*
 * Copies a reusable cell in three steps: the cache makes an empty cell of the template's class and
 * size, then that class's own values are copied, then the children. The layout file is not read
 * again.
 */
#include "UIKit/D_Custom.h"

#include "App/ScreenUtil.h"
#include "UIKit/ControlCopy.h"
#include "UIKit/D_CustomCache.h"
#include "UIKit/D_Label.h"

D_Custom::D_Custom(int width, int height, std::string templateFile)
    : D_Canvas(D_CtrlType::Custom, width, height), m_templateFile(std::move(templateFile)) {}

D_Custom* D_Custom::Clone() {
    D_Custom* copy = D_CustomCache::Instance()->GetCustomForList(m_templateFile, Width(), Height());
    // Reached for an empty template name; an unregistered one already gets a plain cell from the
    // cache.
    if (!copy) copy = engine::make<D_Custom>(Width(), Height(), m_templateFile);
    cloneProperty(copy);
    cloneChildren(copy);
    return copy;
}

void D_Custom::outlineLabels(const D_Canvas& canvas) {
    for (D_Control* control : canvas.GetControls()) {
        if (auto* label = dynamic_cast<D_Label*>(control); label && !label->IsBorderVisible()) setLabelBoarder(label);
        if (const auto* inner = dynamic_cast<D_Canvas*>(control)) outlineLabels(*inner);
    }
}

void D_Custom::cloneChildren(D_Custom* copy) const {
    CopyControls(*this, *copy, CopyFor::Clone);
}
