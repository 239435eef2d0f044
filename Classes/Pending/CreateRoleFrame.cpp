/*
 * Passes a static, initially null slot to GlobalFrame to obtain the frame.
 */
#include "UIKit/CreateRoleFrame.h"

#include "UIKit/FrameManager.h"

CreateRoleFrame* CreateRoleFrame::m_pThis = nullptr;

CreateRoleFrame* CreateRoleFrame::Instance() {
    return GlobalFrame(m_pThis);
}
