// A scrolling row or column of equal cells, of which only those in sight exist.
#pragma once

#include <functional>
#include <map>

#include "Engine/ScrollView.h"

namespace engine {

// Cell 0 is at the top, or at the left.
class TableView : public ScrollView {
public:
    // Gives the node for a cell. `spare` is one that went out of sight and may be filled anew, or null.
    using CellSource = std::function<Node*(int index, Node* spare)>;

    TableView(Size viewSize, Direction direction, Size cellSize, CellSource source);

    // Asks for the cells again and shows the first.
    void reload(int cellCount);
    // Null while the cell is out of sight.
    Node* getCell(int index) const;

protected:
    void didScroll() override;

private:
    bool isVertical() const { return getDirection() != Direction::Horizontal; }
    void retireCellsOutside(int first, int end);
    void showCell(int index);

    Size m_cellSize;
    CellSource m_source;
    int m_cellCount = 0;
    std::map<int, Ref<Node>> m_shown;
    std::vector<Ref<Node>> m_spares;
};

}  // namespace engine
