#include "UI/Shop/ItemShopFrame.h"

#include "UIKit/FrameManager.h"

ItemShopFrame* ItemShopFrame::m_pThis = nullptr;

ItemShopFrame* ItemShopFrame::Instance() {
    return GlobalFrame(m_pThis);
}
