/*
 * Keeps nodes just for the cells that overlap the view. Scrolling turns the content offset into a
 * range of indices, moves cells outside it to a pool of spares, and asks the source for those
 * newly in sight.
 */
#include "Engine/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, Direction direction, Size cellSize, CellSource source)
    : ScrollView(viewSize), m_cellSize(cellSize), m_source(std::move(source)) {
    setDirection(direction);
}

void TableView::reload(int cellCount) {
    retireCellsOutside(0, 0);
    // An empty cell size forces a count of 0, which keeps the scrolling code from dividing by
    // zero.
    m_cellCount = m_cellSize.isEmpty() ? 0 : std::max(0, cellCount);
    setContentSize(isVertical() ? Size(m_cellSize.width, m_cellSize.height * m_cellCount)
                                : Size(m_cellSize.width * m_cellCount, m_cellSize.height));
    setContentOffset({0, isVertical() ? minContainerOffset().y : 0});
}

Node* TableView::getCell(int index) const {
    const auto found = m_shown.find(index);
    return found == m_shown.end() ? nullptr : found->second.get();
}

void TableView::didScroll() {
    if (m_cellCount > 0) {
        // The distance scrolled from cell 0. With 70 passed, cells of 50 and a view of 120, first
        // is 1 and end is ceil(190 / 50) = 4, so cells 1 to 3 show.
        const float passed = isVertical() ? getContentOffset().y - minContainerOffset().y : -getContentOffset().x;
        const float view = isVertical() ? getViewSize().height : getViewSize().width;
        const float cell = isVertical() ? m_cellSize.height : m_cellSize.width;
        const int first = std::max(0, static_cast<int>(std::floor(passed / cell)));
        const int end = std::min(m_cellCount, static_cast<int>(std::ceil((passed + view) / cell)));
        // Retiring comes first, so that the cells just gone can be refilled for the new ones.
        retireCellsOutside(first, end);
        for (int index = first; index < end; ++index) showCell(index);
    }
    ScrollView::didScroll();
}

void TableView::retireCellsOutside(int first, int end) {
    std::erase_if(m_shown, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        cell->removeFromParent();
        m_spares.push_back(cell);
        return true;
    });
}

void TableView::showCell(int index) {
    if (m_shown.contains(index)) return;
    // Holds the spare once it has left the pool, as the source may return another node or none.
    Ref<Node> spare;
    if (!m_spares.empty()) {
        spare = m_spares.back();
        m_spares.pop_back();
    }
    Node* cell = m_source(index, spare);
    if (!cell) return;
    cell->setAnchorPoint({});
    // As y grows upward, cell 0 of 10 sits nine cell heights up and cell 9 at 0.
    cell->setPosition(isVertical() ? Point(0, (m_cellCount - 1 - index) * m_cellSize.height)
                                   : Point(index * m_cellSize.width, 0));
    addChild(cell);
    m_shown[index] = cell;
}

}  // namespace engine
