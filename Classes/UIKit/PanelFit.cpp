/*
 * Shortens a panel from below by the room its hidden rows leave. The layout's places are recorded
 * at the first fit of a panel and restored at each later one, before anything is measured.
 */
#include "UIKit/PanelFit.h"

#include <algorithm>

#include "UIKit/D_Control.h"

void PanelFit::Fit(D_Control* panel, float pad) {
    if (!panel) return;
    if (panel != m_of) {
        m_of = panel;
        m_at = panel->getPosition();
        m_size = panel->getContentSize();
        m_rows.clear();
        for (engine::Node* child : panel->getChildren())
            if (auto* row = dynamic_cast<D_Control*>(child)) m_rows.emplace_back(row, row->getPosition());
    }
    // Without this reset, a second fit would cut an already shortened panel again.
    panel->setPosition(m_at);
    panel->setContentSize(m_size);
    for (const auto& [row, at] : m_rows) row->setPosition(at);
    m_foot = panel->getBoundingBox().minY();
    float lowest = m_size.height;
    bool shown = false;
    for (const auto& [row, at] : m_rows) {
        if (!row->isVisible()) continue;
        shown = true;
        lowest = std::min(lowest, row->getBoundingBox().minY());
    }
    // If the lowest shown row ends at 60 and the pad is 10, the cut is 50: the panel loses 50 in
    // height and moves up 50, and its rows move down 50 inside it, so the two shifts cancel.
    const float cut = lowest - pad;
    if (!shown || cut <= 0) return;
    panel->setContentSize({m_size.width, m_size.height - cut});
    panel->setPositionY(m_at.y + cut);
    for (const auto& [row, at] : m_rows) row->setPositionY(at.y - cut);
    m_foot = panel->getBoundingBox().minY();
}
