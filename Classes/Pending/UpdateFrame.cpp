/*
 * Reaches the frame through m_pThis; InitPackageUrl() keeps none of the three strings, so nothing
 * can read them back.
 */
#include "UI/City/UpdateFrame.h"

#include "UIKit/FrameManager.h"

UpdateFrame* UpdateFrame::m_pThis = nullptr;

UpdateFrame* UpdateFrame::Instance() {
    return GlobalFrame(m_pThis);
}

void UpdateFrame::Init() {}

void UpdateFrame::InitPackageUrl(const std::string& packageUrl, const std::string& packageVersion,
                                 const std::string& versionUrl) {}
