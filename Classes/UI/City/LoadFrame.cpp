/*
 * Shows loading progress and a different tip at each showing, and takes the login screen down when
 * it closes.
 */
#include "UI/City/LoadFrame.h"

#include <tinyxml.h>

#include "App/Random.h"
#include "App/Tinyxml_loader.h"
#include "UI/City/LoginFrame.h"
#include "UIKit/Controls.h"
#include "UIKit/FrameManager.h"

LoadFrame* g_pLoadFrame = nullptr;

LoadFrame* LoadFrame::Instance() {
    return GlobalFrame(g_pLoadFrame);
}

LoadFrame::LoadFrame() : TitleScreen("load.xml") {}

void LoadFrame::Close(bool) {
    BaseFrame::Close(false);
    if (g_pLoginFrame) g_pLoginFrame->CloseEx();
}

// The value is kept even while the screen is hidden, and _initData applies it on showing. With a
// maximum of 200, a current value of 50 passes 0.25 on.
void LoadFrame::SetProgressCur(int current) {
    m_current = current;
    if (IsShow() && m_maximum > 0) _updateProgreass(static_cast<float>(m_current) / static_cast<float>(m_maximum));
}

void LoadFrame::_initData() {
    if (m_tips.empty()) _loadTips();
    SetProgressCur(m_current);
    if (m_tips.empty()) return;
    // The first tip is random and later ones follow in order, wrapping round: of three tips, index
    // 2 leads to 0. The return above keeps the remainder from dividing by zero.
    m_tipIndex = m_tipIndex ? (*m_tipIndex + 1) % m_tips.size() : RandomIndex(m_tips.size());
    ui().SetTextId("LoadCanvs.TipLabel", m_tips[*m_tipIndex]);
}

void LoadFrame::_loadTips() {
    const XmlDocumentPtr document = Tinyxml_loader::LoadTiXmlCodument("zt_data/Tips.xml");
    if (!Tinyxml_loader::IsUsable(document)) return;
    for (auto* row = document->RootElement()->FirstChildElement(); row; row = row->NextSiblingElement()) {
        if (int id = 0; row->Attribute("TxtID", &id)) m_tips.push_back(id);
    }
}
