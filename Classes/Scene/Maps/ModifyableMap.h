// The map of the own city and the editors: one node at a time can be picked, dragged in steps of two cells, and saved
// at its new place; or a new node can be placed tentatively. A node keeps its old cells until its move is saved.
#pragma once

#include "Scene/Maps/NormalMap.h"

class MoveArrowTip;
class NodeBase;

class ModifyableMap : public NormalMap {
public:
    ModifyableMap();
    ~ModifyableMap() override;

    void MoveNodeBegin(INode* node) override;
    bool ResetMoveNode() override;
    void MoveNodeEnd(bool revert) override;
    bool MoveNodeCancel() override;
    bool TestAddNodeToCell(int area, int x, int y, INode* node, NodeData* data, bool occupyNow) override;
    INode* EndTestAddNode(bool commit) override;
    void SetAdditionalBase(INode* node, AdditionalBase* base) override;
    void HideArrowTip() override;
    bool IsDraggingNode() const override { return m_dragging; }

    void RemoveNode(INode* node) override;
    void ClearNode(bool cleanUp) override;
    // Walkers keep to the saved place of a building that is being moved.
    Cell GetRandomCellByNode(INode* node) const override;

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    struct SavedPlace {
        Cell cell;
        int cellKey = 0;
        int depth = 0;
        engine::Point position;
    };

    bool hitsPickedNode(engine::Point point, Cell* cell) const;
    void beginDrag(Cell cell);
    void dragTo(Cell cell);
    void endDrag();
    bool SaveMove();
    void RevertMove();
    void dropPick();
    void RefreshNodeBase(INode* node);
    void SetMoveNodeStatus(bool dragging);
    void CorrectPostion(INode* node) const;
    void ShowMoveArrowTip();
    void SetMovingNodeInfo();
    void showValidity();
    void liftPicked();
    Cell cellAtScreenCenter(int area);

    engine::Ref<INode> m_picked;
    engine::Ref<NodeBase> m_marker;
    engine::Ref<MoveArrowTip> m_arrows;
    engine::Ref<AdditionalBase> m_additionalBase;
    SavedPlace m_saved;
    Cell m_lastCell;    // under the finger, made even
    Cell m_grabOffset;  // from the footprint's corner to that cell
    bool m_dragging = false;
    bool m_moved = false;    // since the last save
    bool m_valid = true;     // the place is free
    bool m_touched = false;  // dragged, and not yet saved
    bool m_testAdd = false;
    bool m_occupyNow = false;
};
