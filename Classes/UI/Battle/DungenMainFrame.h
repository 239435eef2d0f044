// The campaign map: the chapters of each difficulty, and a chapter's map on which the player picks a dungeon to
// attack or to sweep.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Geometry.h"
#include "UIKit/FormBase.h"

class D_Canvas;
class D_Control;
class D_ListBox;
namespace engine {
class Node;
}

// The three difficulty tabs, and the map of one chapter.
enum class E_DungenGroupTab { Normal = 0, Elite = 1, Hell = 2, SubMap = 3 };

// A dungeon's place on its chapter's map, in map pixels at design scale.
struct T_DungenNodeData {
    uint16_t id = 0;
    engine::Point position;
};

// A dotted path between two dungeons, by its way points.
struct T_DungenLineData {
    uint16_t firstId = 0;
    uint16_t secondId = 0;
    std::vector<engine::Point> points;
};

class DungenMainFrame : public FormBase {
public:
    static DungenMainFrame* Instance();
    static DungenMainFrame* m_pThis;
    DungenMainFrame();

    using FormBase::Show;
    // For the same player as last time, the last view stays.
    void ShowDungeon(E_DungenGroupTab tab);
    void ShowSubByGroupId(int groupId);
    // After a dungeon battle: the same chapter's map, redrawn.
    void ShowRefreshFrame();
    // Refreshes the attempts and their count-down while shown.
    void Update(float dt);

    void ShowFrame(int = 0) override;
    bool onBackMenuClick() override;

    // The dungeon picked on the chapter's map; 0 for none.
    uint16_t GetSelectedSubDungeon() const { return m_selectedDungeon; }

    // What a sweep of the dungeon costs in money; the result screen asks the same.
    static int SweepPrice(uint16_t dungeonId);

private:
    void _initUI() override;
    void _initData() override;
    void _setText() override;
    void _doClose() override;

    void _changeTab(E_DungenGroupTab tab);
    void _showPage(bool subMap);
    void _setTitles();
    void _initDungenMainList();
    void _updateDungenMainList();
    void _updateTabBtn();
    void _update();
    void _showSubDungen();
    bool _loadGroupMap(uint16_t groupId);
    void _addPaths(D_Canvas& map, float scale, float width);
    void _addNodes(D_Canvas& map, float scale, float width);
    void _selectDungen(uint16_t dungeonId, D_Control* node);
    void _showRewards(uint16_t dungeonId);
    void _bringIntoView(D_Control* node);
    void _showMoreHints();
    void _moreClick(D_Control* hint);
    bool _atLeftEdge(const D_Control& hint) const;
    void _keepHintOffFlags(D_Control& hint, const D_ListBox& map);
    void _refreshSweepPrice();
    void _doAttack();
    void _doSweep();
    void _backToList();
    void _leadToMoreAttempts();

    void _tabClick(D_Control* tab);
    void _listClick(D_Control* cell);
    void _itemClick(D_Control* node);
    void _lockedClick(D_Control* node);

    E_DungenGroupTab m_tab = E_DungenGroupTab::Normal;
    uint16_t m_groupId = 0;
    uint16_t m_selectedDungeon = 0;
    D_Control* m_selectedNode = nullptr;
    D_Control* m_shine = nullptr;
    // Each map arrow's height as laid out, before it steps clear of a flag.
    std::map<const D_Control*, float> m_hintHome;
    D_Canvas* m_mapCell = nullptr;
    engine::Point m_subMapOffset;
    uint64_t m_lastUser = 0;
    bool m_lastUserKnown = false;
    std::map<uint16_t, std::map<uint16_t, T_DungenNodeData>> m_nodes;
    std::map<uint16_t, std::vector<T_DungenLineData>> m_lines;
};
