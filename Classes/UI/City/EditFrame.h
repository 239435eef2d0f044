// The HUD of the layout editor: the buildings taken off the map, grouped by kind and level, and the editor's buttons.
#pragma once

#include <map>
#include <vector>

#include "Engine/Object.h"
#include "Scene/Nodes/INode.h"
#include "UIKit/PlayerInfoFrame.h"

class Building;
class D_Canvas;
class D_Control;
class INode;

// One building that waits in the list, with the node that shows it.
struct EditBuildingData {
    Building* building = nullptr;
    engine::Ref<INode> node;
};

// The waiting buildings of one kind and level.
struct BuildingNode {
    uint16_t baseId = 0;
    uint16_t level = 0;
    int sortId = 0;
    std::map<int, EditBuildingData> buildings;  // by building id

    int Key() const;
    int Count() const { return static_cast<int>(buildings.size()); }
};

enum class E_EditBtnFuncType { Clear = 1, SelectRow = 2, RotateRow = 3, Delete = 4 };

class EditFrame : public PlayerInfoFrame {
public:
    EditFrame();
    ~EditFrame() override;
    static EditFrame* Instance();

    void Show() override;
    bool onBackMenuClick() override;

    static int MakeKey(uint16_t baseId, int level);
    static int MakeSortId(const Building* building);
    // The list's order: by kind of building, then by level.
    static bool SortBuilding(const BuildingNode* a, const BuildingNode* b);

    // The context buttons of the editor's picked building, or none.
    void RefreshTipBtn(bool animate);
    // The remove, clear, save and layout buttons.
    void Refresh();

    void ListBoxAddBuilding(Building* building, INode* node, bool refresh);
    void RemoveBuilding(Building* building, bool refresh);
    void RemoveAllBuilding();
    // Puts the group's first building on that cell.
    void AddBuilding(BuildingNode* group, int x, int y);
    void ListBoxRemoveBuilding(const EditBuildingData& data);

    void SetRefreshStatus(bool enabled, bool sort);
    void RefreshListBox(bool sort);

    // Toasts why not.
    bool IsCanSave() const;
    int GetCanMoveBuildingCount() const;
    const std::vector<BuildingNode*>& GetBuildingNodesList() const { return m_list; }
    BuildingNode* GetGroup(int key) const;
    bool IsRemoveMode() const { return m_removeMode; }
    int GetHomeLayoutIndex() const { return m_layoutIndex; }

    void ShowLoadHomeBtn(bool show);
    void ClearBuildingList();
    void ClearData();
    void ReturnHome();

protected:
    void _initUI() override;
    void _initData() override;
    void _setText() override;

private:
    void _freeGroups();
    void _clickListEvt(D_Control* item);
    void _btnClick(D_Control* button);
    void _homeLayoutClick(D_Control* canvas);
    void _tipBtnUp(D_Control* button);
    void _setRemoveMode(bool on);
    void _refreshRemoveBtn();
    void _refreshMark();
    void _showBuildingTipBtn(bool animate);
    void _hideTipBtn(bool animate);

    std::map<int, BuildingNode*> m_groups;  // by key
    std::vector<BuildingNode*> m_list;      // in the order shown
    bool m_removeMode = false;
    int m_layoutIndex = 0;
    int m_touchedIndex = -1;
    bool m_refreshes = true;
    std::map<E_EditBtnFuncType, D_Control*> m_tipButtons;
    std::vector<D_Control*> m_tipShown;
    unsigned m_tipHides = 0;
};

extern EditFrame* g_pEditFrame;
