/*
 * Reaches the prompt through GlobalFrame.
 */
#include "UI/Social/HalvexPromptFrame.h"

#include "UIKit/FrameManager.h"

HalvexPromptFrame* HalvexPromptFrame::m_pThis = nullptr;

HalvexPromptFrame* HalvexPromptFrame::Instance() {
    return GlobalFrame(m_pThis);
}

// The qualified call picks FormBase's Show directly; type, values and callback go unused.
void HalvexPromptFrame::Show(E_HalvexPromptType, const std::vector<long long>&, IHalvexPrompt*) {
    FormBase::Show();
}
