// The territory map inside the war map screen: nine tiles of country that can be dragged and zoomed, a cell for each
// stronghold, a row of dots along each path that tells whether the player's guild may pass it, a walking figure for
// each of the player's war teams on the march, and a finger that points at a node. It builds its cells and dots a
// few at a time while it is drawn, keeps them up to date from the player's node states, and passes taps on cells to
// the screen.
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "Engine/Object.h"
#include "Engine/ScrollView.h"
#include "Engine/Texture.h"
#include "UI/Guild/JvdianPathHelper.h"
#include "UIKit/D_Callback.h"
#include "UIKit/D_Control.h"

class FortifiedPointItem;
class JvdianMapDB;
class FortifiedWarMapFrame;
class INode;
namespace engine {
class Action;
class Sprite;
}  // namespace engine

// Zooms between the least scale at which the map still fills the window and 1.
class JvdianMapScrollView : public engine::ScrollView {
public:
    static JvdianMapScrollView* create(engine::Size viewSize, engine::Node* container);
    // The least zoom for a map of `map` points in a window of `window` points.
    static float MinZoomFor(engine::Size map, engine::Size window);
    using engine::ScrollView::ScrollView;
};

class FortfiedPointView : public D_Control, public engine::ScrollViewDelegate {
public:
    // Of the map that the game reads, unless another is given.
    FortfiedPointView(engine::Size viewSize, FortifiedWarMapFrame* owner, FortifiedPointItem* cellTemplate,
                      const JvdianMapDB* map = nullptr);
    ~FortfiedPointView() override;

    FortifiedPointItem* GetItem(int nodeId) const;
    void UpdateAllHoleStatus();
    void UpdateHoleStatus(int nodeId);
    void UpdatePathDotStatus();
    // Walks the team's figure along the path; `onEnd` gets the figure.
    void DoMove(int team, int fromNode, int toNode, const std::function<void(engine::Node*)>& onEnd);
    void OnTeamArrive(int team);
    // The team's walking figure, once it has walked; null before.
    const engine::Node* GetFigure(int team) const;
    void StopAllMoveAction();
    // 0 is the player's born place.
    void GotoJvdian(int nodeId, bool showFinger);
    void GotoMyBornPos() { GotoJvdian(0, false); }
    void HideFingerNode();
    float GetZoomScale() const;
    engine::Point GetViewOffset() const;
    void SetHistoryMode(bool history) { m_history = history; }
    bool IsClicked() const { return m_scrollView && m_clicked; }
    // Where the map is scrolled to for a cell at `cell` in a container of `container` zoomed by `zoom`.
    static engine::Point OffsetToCentre(engine::Point cell, engine::Size view, engine::Size container, float zoom);
    // Whether the path's dots are drawn: both ends are strongholds or the player's born place.
    bool DrawsDots(const SJvdianPathInfo& path) const;

    void setVisible(bool visible) override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer) override;
    void SetTouchEnable(bool enable) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    // The wheel zooms the map, as a pinch does.
    bool onWheel(engine::Point location, float notches) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The touch that moves more than this many points is a drag.
    static constexpr float kDragDistance = 15;

private:
    struct SMoveSprite {
        engine::Sprite* sprite = nullptr;
        engine::Action* walk = nullptr;  // retained
        engine::Size size;
    };
    struct PathDots {
        bool passable = false;
        std::vector<engine::Ref<engine::Sprite>> dots;
    };
    // A square of the map, drawn into a kept picture and shown from it while the square is in the view's window: the
    // ground, the dots, then the cells that keep still, each over what comes before it as they would be drawn on the
    // screen. The pictures cover their squares alone and are opaque, so that the map's pixels are each filled once and
    // without blending. A picture is drawn again when something in its square changes.
    struct MapSquare {
        engine::Rect area;
        std::vector<engine::Sprite*> open, closed;  // the dots that reach into the square, open ones drawn first
        std::vector<FortifiedPointItem*> cells;     // that reach into the square, in the order that they lie on the map
        engine::Sprite* picture = nullptr;          // a child of the scroll view; null until first shown
        float density = 1;                          // of the picture's texels to a point
        bool stale = true;
    };

    void _addFortifiedPointItem(const SJvdianNodeInfo& node);
    void _updateHoleStatus(FortifiedPointItem& cell);
    void _updateGarrison(FortifiedPointItem& cell);
    void _addWayPoints(const SJvdianPathInfo& path);
    // Each square that the box of `reach` points around `at` overlaps.
    void _forSquaresAround(engine::Point at, float reach, const std::function<void(MapSquare&)>& visit);
    // Shows the cell's changes; the squares that it reaches into are drawn again when its look changed.
    void _refreshCell(FortifiedPointItem& cell);
    // `density` is the screen's pixels to a point; 0 in a frame that draws no pixels.
    void _showWhatIsInView(float density);
    void _drawPicture(MapSquare& square, float density);
    SMoveSprite& _getMoveSprite(int team);
    void _onItemClicked(D_Control* cell);
    void _onItemAsmbMsgClicked(D_Control* cell);
    void _onOccupeTimeoutCallback(D_Control* cell);

    const JvdianMapDB& m_map;
    FortifiedWarMapFrame* m_owner;
    FortifiedPointItem* m_template;
    JvdianMapScrollView* m_scrollView = nullptr;
    engine::Size m_mapSize;
    std::map<int, FortifiedPointItem*> m_cells;
    std::map<int, PathDots> m_pathDots;
    std::map<int, SMoveSprite> m_moveSprites;
    JvdianNodeMap::const_iterator m_nextNode, m_endNode;
    JvdianPathMap::const_iterator m_nextPath, m_endPath;
    engine::Ref<engine::Node> m_ground;  // the map's tiles, drawn only into the squares' pictures
    std::map<std::pair<int, int>, MapSquare> m_squares;
    int m_columns = 0, m_rows = 0;  // of squares
    engine::Ref<engine::Texture> m_openDots;
    engine::Ref<engine::Texture> m_closedDots;
    float m_dotReach = 0;  // from a dot's middle to its farthest texel, in the map's points
    INode* m_finger = nullptr;
    engine::Point m_touchStart;
    bool m_dragged = false;
    bool m_clicked = false;
    bool m_history = false;
    bool m_pathsBuilt = false;
};
