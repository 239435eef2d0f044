#include "UIKit/D_Custom.h"

#include "UIKit/ControlCopy.h"
#include "UIKit/D_CustomCache.h"

D_Custom::D_Custom(int width, int height, std::string templateFile)
    : D_Canvas(D_CtrlType::Custom, width, height), m_templateFile(std::move(templateFile)) {}

D_Custom* D_Custom::Clone() {
    D_Custom* copy = D_CustomCache::Instance()->GetCustomForList(m_templateFile, Width(), Height());
    if (!copy) copy = engine::make<D_Custom>(Width(), Height(), m_templateFile);
    cloneProperty(copy);
    cloneChildren(copy);
    return copy;
}

void D_Custom::cloneChildren(D_Custom* copy) const {
    CopyControls(*this, *copy, CopyFor::Clone);
}
