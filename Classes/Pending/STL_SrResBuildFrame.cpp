#include "UI/SandTable/STL_SrResBuildFrame.h"

STL_SrResBuildFrame* STL_SrResBuildFrame::m_pThis = nullptr;

STL_SrResBuildFrame* STL_SrResBuildFrame::Instance() {
    if (!m_pThis) m_pThis = new STL_SrResBuildFrame;
    return m_pThis;
}
