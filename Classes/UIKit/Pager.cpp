/*
 * Keeps one page index within a count and redraws the two buttons and the label whenever either
 * changes. Every page set passes through within(), which yields -1 for an empty list, and
 * CanTurn() decides both whether a click counts and how a button looks. Binding draws nothing, so
 * a count or page has to be set afterwards.
 */
#include "UIKit/Pager.h"

#include <algorithm>

#include "App/Format.h"

std::array<D_Control*, 2> Pager::bind(const Controls& controls, std::string_view previous, std::string_view next,
                                      Look look) {
    m_controls = controls;
    m_look = std::move(look);
    m_buttons = {controls.OnClick(previous, this, &Pager::turn), controls.OnClick(next, this, &Pager::turn)};
    return m_buttons;
}

int Pager::PagesFor(int entries, int pageSize) {
    // Rounds up: 21 entries at 10 a page give (21 + 9) / 10 = 3.
    return pageSize > 0 ? (std::max(0, entries) + pageSize - 1) / pageSize : 0;
}

void Pager::SetCount(int count) {
    // When no page was shown, -1 becomes 0 so that a list that fills up opens on its first page.
    SetPage(m_page < 0 ? 0 : m_page, count);
}

void Pager::SetPage(int page) {
    m_page = within(page);
    redraw();
}

void Pager::SetPage(int page, int count) {
    // The count goes first, because within() measures the page against it.
    m_count = std::max(0, count);
    SetPage(page);
}

bool Pager::CanTurn(int step) const {
    if (m_page < 0) return false;
    if (m_look.ends == Ends::Wrap) return true;
    return m_page + step >= 0 && m_page + step < m_count;
}

int Pager::within(int page) const {
    if (m_count <= 0 || page < 0) return -1;
    // Page 7 of 5 becomes 2 when wrapping, else 4.
    return m_look.ends == Ends::Wrap ? page % m_count : std::min(page, m_count - 1);
}

void Pager::turn(D_Control* button) {
    const int step = button == m_buttons[0] ? -1 : 1;
    if (!CanTurn(step)) return;
    // Adding the count keeps the sum from going negative: from page 0 of 5, a step back gives (0 -
    // 1 + 5) % 5 = 4.
    m_page = within((m_page + step + m_count) % m_count);
    redraw();
    // Called last, so the screen already reads the new page.
    if (m_onTurn) m_onTurn(button);
}

void Pager::redraw() const {
    for (const int step : {-1, 1}) {
        D_Control* button = m_buttons[step < 0 ? 0 : 1];
        if (!button) continue;
        const bool open = CanTurn(step);
        if (m_look.blocked == Blocked::Hidden) {
            button->setVisible(open);
        } else {
            Controls(button).SetGray("", !open);
            button->SetTouchEnable(open);
        }
    }
    if (!m_look.label.empty()) m_controls.SetText(m_look.label, m_page < 0 ? "" : Format("%d/%d", m_page + 1, m_count));
}
