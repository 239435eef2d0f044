// The pop-up menu that the territory map opens over a tapped stronghold: its armies, a move or an attack, watching its
// battle, the guild's gathering call and the leader's break of an occupation.
#pragma once

#include <vector>

#include "Engine/Geometry.h"

class D_Canvas;
class D_Control;
class FortifiedWarMapFrame;

class FortifiedPointMenu {
public:
    FortifiedPointMenu(D_Canvas* menuCanvas, FortifiedWarMapFrame* owner);
    virtual ~FortifiedPointMenu() = default;

    void SetTexts();
    // -1 hides the menu.
    void SetVisible(int nodeId, int level);
    bool IsVisible() const;
    void SetPosition(engine::Point position, float scale);
    engine::Size GetContentSize() const;
    int GetJvdianId() const { return m_nodeId; }
    D_Canvas* GetMenuCanvas() const { return m_canvas; }
    void UpdateAccetLabel(int breaksLeft);

private:
    void _onMenuItemClicked(D_Control* item);
    void _gatherClicked();
    void _setUp(int nodeId, int level);
    void _stack();

    D_Canvas* m_canvas;
    FortifiedWarMapFrame* m_owner;
    int m_nodeId = -1;
    int m_level = 0;
    std::vector<engine::Point> m_places;  // of the items, top first, as the layout has them
};
