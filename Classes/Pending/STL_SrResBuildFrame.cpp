/*
 * Reaches the frame through GlobalFrame and m_pThis; Reflash() and Update() leave it as it is.
 */
#include "UI/SandTable/STL_SrResBuildFrame.h"

#include "UIKit/FrameManager.h"

STL_SrResBuildFrame* STL_SrResBuildFrame::m_pThis = nullptr;

STL_SrResBuildFrame* STL_SrResBuildFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void STL_SrResBuildFrame::Reflash(SandTableField*) {}

void STL_SrResBuildFrame::Update(float) {}
