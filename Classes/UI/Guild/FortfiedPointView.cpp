/*
 * Draws a large map of points, dotted paths and marching figures in a scroll view, painting the
 * ground, the dots and the resting cells into one picture for each map square. The constructor
 * only lays out the squares; visit then builds a few cells and one path a frame, so a lookup by
 * node id finds nothing until that cell's turn has come. A change in a cell or a path marks the
 * squares around it stale, and a later visit repaints those in view. Touch handling tells a drag
 * from a click before a clicked cell is handed to the owner frame.
 */
#include "UI/Guild/FortfiedPointView.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Data/Records/Territory.h"
#include "Data/StaticDB.h"
#include "Engine/Actions.h"
#include "Engine/RenderTexture.h"
#include "Engine/Renderer.h"
#include "Engine/Sprite.h"
#include "Engine/TextureCache.h"
#include "Engine/Touch.h"
#include "Model/Player.h"
#include "Model/Player/Territory.h"
#include "Scene/Nodes/Hand.h"
#include "Scene/Nodes/INode.h"
#include "UI/Guild/FortifiedPointItem.h"
#include "UI/Guild/FortifiedWarMapFrame.h"
#include "UI/Guild/JvdianMapDB.h"
#include "UIKit/D_UI.h"

namespace {

namespace act = engine::actions;

constexpr engine::Size kMapSize{3430, 2195};
constexpr int kTiles = 3;
constexpr int kCellsPerFrame = 6;
constexpr int kViewPriority = -5;
constexpr int kWalkFrames = 8;
constexpr float kWalkFrameSeconds = 0.2f;
constexpr float kFigureScale = 0.25f;
constexpr float kOneWalk = 1;  // seconds without the rules' record
// Square pictures lie beneath the cells and figures, since they hold the opaque ground and would
// hide anything lower. The finger lies above them all.
constexpr int kSquareZ = 0, kCellZ = 1, kFigureZ = 1, kFingerZ = 2;
// Must stay in ascending order: MinZoomFor returns the first step that fits.
constexpr float kZoomSteps[] = {0.6f, 0.7f, 0.8f, 0.9f};
constexpr float kHalfZoom = 0.5f;
// The same reach widens the visited window, registers a cell with its squares and marks those
// squares stale. If a cell drew farther out than this, its picture would be cut off at a square's
// border.
constexpr float kCellReach = 260;  // design points from a cell's middle to the farthest of its parts
constexpr float kSquareSide = 400;  // design points
constexpr engine::Color4 kNoGround{0, 0, 0, 255};  // where a tile is missing

float UiScale() {
    return D_UI::Instance()->GetScale();
}

Player& Me() {
    return *GetMainPlayer();
}

}  // namespace

// ---- The scroll view

float JvdianMapScrollView::MinZoomFor(engine::Size map, engine::Size window) {
    // Half size is taken if the map still covers the window at that size, otherwise the smallest
    // step that does, otherwise 1. With a 3430 by 2195 map, a 1280 by 720 window gives 0.5 (1715
    // by 1097.5). A 1920 by 1080 window is wider than 1715 and gets 0.6 (2058 by 1317).
    if (window.width <= map.width * kHalfZoom && window.height <= map.height * kHalfZoom) return kHalfZoom;
    for (const float zoom : kZoomSteps)
        if (map.width * zoom >= window.width && map.height * zoom >= window.height) return zoom;
    return 1;
}

JvdianMapScrollView* JvdianMapScrollView::create(engine::Size viewSize, engine::Node* container) {
    auto* view = engine::make<JvdianMapScrollView>(viewSize, container);
    const engine::Size map = container ? container->getContentSize() : viewSize;
    view->setMaxZoom(1);
    // The limit is measured against the whole screen, not against viewSize.
    view->setMinZoom(MinZoomFor(map, D_UI::GetScreenSize()));
    return view;
}

// ---- The view

FortfiedPointView::FortfiedPointView(engine::Size viewSize, FortifiedWarMapFrame* owner,
                                     FortifiedPointItem* cellTemplate, const JvdianMapDB* map)
    : m_map(map ? *map : *JvdianMapDB::Instance()), m_owner(owner), m_template(cellTemplate) {
    const float scale = UiScale();
    m_mapSize = {kMapSize.width * scale, kMapSize.height * scale};
    setContentSize(viewSize);

    // The ground is not added to the scroll view. Only _drawPicture visits it, once for each
    // square it paints, so the tiles reach the screen as part of the square pictures.
    m_ground = engine::makeRef<engine::Node>();
    m_ground->setContentSize(m_mapSize);
    // Each column keeps its own height so far, so tiles of unequal height still stack without a
    // gap. Row 0 is the bottom row; row 1, column 2 loads picture 5.
    float columnTop[kTiles] = {};
    for (int row = 0; row < kTiles; ++row) {
        float x = 0;
        for (int column = 0; column < kTiles; ++column) {
            engine::Sprite* tile =
                engine::Sprite::fromFile(Format("ui/res/FortifiedWar/fortifiedBg_%d.png", row * kTiles + column));
            if (!tile) continue;
            tile->setAnchorPoint({0, 0});
            tile->setScale(scale);
            tile->setPosition({x, columnTop[column]});
            m_ground->addChild(tile);
            x += tile->getContentSize().width * scale;
            columnTop[column] += tile->getContentSize().height * scale;
        }
    }

    auto* container = engine::make<engine::Node>();
    container->setContentSize(m_mapSize);
    m_scrollView = JvdianMapScrollView::create(viewSize, container);
    m_scrollView->setDelegate(this);
    m_scrollView->setBounceable(false);
    m_scrollView->setZoomScale(1);
    m_scrollView->setDirection(engine::ScrollView::Direction::Both);
    m_scrollView->setPosition({0, 0});
    addChild(m_scrollView);

    m_nextNode = m_map.GetJvdianNodeInfoBegin();
    m_endNode = m_map.GetJvdianNodeInfoEnd();
    m_nextPath = m_map.GetJvdianPathInfoBegin();
    m_endPath = m_map.GetJvdianPathInfoEnd();

    m_openDots = engine::TextureCache::instance().load("ui/res/dunge/unlock_path.png");
    m_closedDots = engine::TextureCache::instance().load("ui/res/dunge/lock_path.png");
    // Half the diagonal of the larger dot picture, scaled and rounded up, plus 2 to spare. A 30 by
    // 40 dot has a diagonal of 50, so at scale 1 the reach is 25 + 2 = 27.
    for (const engine::Texture* dot : {m_openDots.get(), m_closedDots.get()})
        if (dot) m_dotReach = std::max(m_dotReach, 0.5f * std::hypot(dot->getSize().width, dot->getSize().height));
    m_dotReach = std::ceil(m_dotReach * scale) + 2;

    // The side grows with the interface scale, as the map does. At scale 1 the map needs 9 columns
    // (3430 / 400 = 8.6) and 6 rows (2195 / 400 = 5.5); the last column is 230 wide and the last
    // row 195 high, so no square runs past the map.
    const float side = kSquareSide * scale;
    m_columns = std::max(1, static_cast<int>(std::ceil(m_mapSize.width / side)));
    m_rows = std::max(1, static_cast<int>(std::ceil(m_mapSize.height / side)));
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            m_squares[{column, row}].area = {column * side, row * side,
                                             std::min(side, m_mapSize.width - column * side),
                                             std::min(side, m_mapSize.height - row * side)};
    SetSwallowTouches(false);
}

FortfiedPointView::~FortfiedPointView() {
    // Gives back the retain that _getMoveSprite took on each walk action.
    for (auto& [team, figure] : m_moveSprites)
        if (figure.walk) figure.walk->release();
}

// Null for an unknown id, and also for a known one whose cell visit has not built yet.
FortifiedPointItem* FortfiedPointView::GetItem(int nodeId) const {
    const auto found = m_cells.find(nodeId);
    return found == m_cells.end() ? nullptr : found->second;
}

void FortfiedPointView::visit(engine::Renderer& renderer) {
    // The build is spread over frames to avoid one long stall: 100 nodes at six a frame are done
    // in the 17th visit. It happens before drawing, so a new cell can already be part of this
    // frame's pictures.
    for (int built = 0; built < kCellsPerFrame && m_nextNode != m_endNode; ++built, ++m_nextNode)
        _addFortifiedPointItem(m_nextNode->second);
    if (m_nextPath != m_endPath) {
        if (DrawsDots(m_nextPath->second)) _addWayPoints(m_nextPath->second);
        m_pathsBuilt = true;
        ++m_nextPath;
    }
    // A hidden view draws no pictures.
    const engine::Size pass = renderer.getPassSize();
    // Pixels to a point: a pass 1280 points wide on 2560 pixels gives 2. Zero means that no square
    // is painted in this visit.
    const float density =
        isVisible() && renderer.drawsPixels() && pass.width > 0 ? renderer.getPixelSize().width / pass.width : 0;
    _showWhatIsInView(density);
    D_Control::visit(renderer);
}

// Only the cells near the window onto the map are visited, and only the squares that overlap it are shown: a large map
// has far more than a window shows. A square that comes into the window is drawn into its picture if anything in it
// changed since it was last drawn.
void FortfiedPointView::_showWhatIsInView(float density) {
    if (!m_scrollView) return;
    // The floor keeps the divisions below from dividing by zero.
    const float zoom = std::max(0.01f, GetZoomScale());
    const engine::Point offset = GetViewOffset();
    const engine::Size view = getContentSize();
    const float margin = kCellReach * UiScale();
    // Turns the view's rectangle into map coordinates. With a horizontal offset of -300, zoom 0.5,
    // a view 1280 wide and a margin of 260, the window starts at 600 - 260 = 340 and is 2560 + 520
    // = 3080 wide.
    const engine::Rect window{-offset.x / zoom - margin, -offset.y / zoom - margin, view.width / zoom + 2 * margin,
                              view.height / zoom + 2 * margin};
    const auto inside = [&](engine::Point at) {
        return at.x >= window.origin.x && at.x <= window.origin.x + window.size.width && at.y >= window.origin.y &&
               at.y <= window.origin.y + window.size.height;
    };
    const auto overlaps = [&](const MapSquare& square) {
        const engine::Rect& area = square.area;
        return area.origin.x <= window.origin.x + window.size.width &&
               area.origin.x + area.size.width >= window.origin.x &&
               area.origin.y <= window.origin.y + window.size.height &&
               area.origin.y + area.size.height >= window.origin.y;
    };
    for (auto& [id, cell] : m_cells) {
        const bool onView = inside(cell->getPosition());
        cell->SetOnView(onView);
        if (onView) _refreshCell(*cell);
    }
    // A cell that changed out of the window while a square was drawn makes the other squares that it reaches stale; a
    // picture drawn for another size of the window is drawn again.
    for (bool drew = density > 0; drew;) {
        drew = false;
        // Painting one square can refresh a cell that also reaches a square already passed in this
        // round, so the rounds go on until one paints nothing.
        for (auto& [key, square] : m_squares) {
            const bool resized = square.picture && square.density != density;
            if ((square.stale || resized) && overlaps(square)) {
                _drawPicture(square, density);
                drew = true;
            }
        }
    }
    // A stale picture is hidden rather than shown out of date. This matters when density is 0,
    // since the loop above then leaves stale squares unpainted.
    for (auto& [key, square] : m_squares)
        if (square.picture) square.picture->setVisible(overlaps(square) && !square.stale);
}

void FortfiedPointView::_forSquaresAround(engine::Point at, float reach,
                                          const std::function<void(MapSquare&)>& visit) {
    const float side = kSquareSide * UiScale();
    // Clamping sends a point beyond the map to the border squares, so the lookup below finds
    // squares laid out by the constructor and adds none. At scale 1, x = 500 with a reach of 260
    // spans 240 to 760 and so visits columns 0 and 1.
    const auto index = [side](float along, int count) {
        return std::clamp(static_cast<int>(std::floor(along / side)), 0, count - 1);
    };
    for (int row = index(at.y - reach, m_rows); row <= index(at.y + reach, m_rows); ++row)
        for (int column = index(at.x - reach, m_columns); column <= index(at.x + reach, m_columns); ++column)
            visit(m_squares[{column, row}]);
}

void FortfiedPointView::_refreshCell(FortifiedPointItem& cell) {
    // A true result from Refresh makes every square within the cell's reach stale, not just the
    // one under its middle, because parts of the cell may be painted in the neighbours.
    if (cell.Refresh())
        _forSquaresAround(cell.getPosition(), kCellReach * UiScale(), [](MapSquare& square) { square.stale = true; });
    // Kept cells are painted into the square pictures; a live cell is left out of them.
    cell.SetKept(!cell.IsLive());
}

// The picture has as many texels to a point as the screen has pixels, and covers the square exactly; (0, 0) is its
// lower-left corner. It is drawn into a texture and shown from a copy: a software renderer draws from a texture that a
// framebuffer holds far more slowly.
void FortfiedPointView::_drawPicture(MapSquare& square, float density) {
    const engine::Rect& area = square.area;
    const engine::Size texels{std::ceil(area.size.width * density), std::ceil(area.size.height * density)};
    // Refreshing must come before the flag is cleared. A cell that has changed marks its squares
    // stale, this one included, and in the other order the square would be painted a second time
    // for nothing.
    for (FortifiedPointItem* cell : square.cells) _refreshCell(*cell);
    square.stale = false;
    // Whole texels rarely match the area exactly, so the true ratio is used instead of density. A
    // height of 195 at density 1.25 is 243.75, rounded up to 244 texels, and up becomes 244 / 195.
    const float across = texels.width / area.size.width;
    const float up = texels.height / area.size.height;
    const auto canvas = engine::makeRef<engine::RenderTexture>(texels);
    canvas->renderOpaque(kNoGround, [&](engine::Renderer& renderer) {
        // Moves the square's lower-left corner to the canvas origin. For a square that starts at x
        // = 800 with 2 texels to a point, map x = 900 lands at 900 * 2 - 1600 = 200.
        renderer.setTransform({.a = across, .d = up, .tx = -area.origin.x * across, .ty = -area.origin.y * up});
        m_ground->visit(renderer);
        for (engine::Sprite* dot : square.open) dot->visit(renderer);
        for (engine::Sprite* dot : square.closed) dot->visit(renderer);
        for (FortifiedPointItem* cell : square.cells)
            if (cell->IsKept()) cell->DrawKept(renderer);
    });
    const auto picture = engine::makeRef<engine::Texture>(canvas->toImage());
    picture->traceOutline();  // finds it opaque throughout, so that it hides what lies beneath
    if (!square.picture) {
        square.picture = engine::make<engine::Sprite>(picture.get());
        square.picture->setPosition({area.origin.x + area.size.width * 0.5f, area.origin.y + area.size.height * 0.5f});
        m_scrollView->addChild(square.picture, kSquareZ, 0);
    } else {
        square.picture->setTexture(picture.get(), picture->getBounds());
    }
    // Undoes the texel ratio so that the sprite covers the area exactly. It is set on every
    // repaint, since another density gives another ratio.
    square.picture->setScaleX(1 / across);
    square.picture->setScaleY(1 / up);
    square.density = density;
}

void FortfiedPointView::_addFortifiedPointItem(const SJvdianNodeInfo& node) {
    // A node gets one cell at most; without a template, or if the clone is of another type, it
    // gets none.
    if (!m_template || m_cells.contains(node.id)) return;
    auto* cell = dynamic_cast<FortifiedPointItem*>(m_template->Clone());
    if (!cell) return;
    m_scrollView->addChild(cell, kCellZ, 0);
    // The id and level have to be set before _updateHoleStatus and _updateGarrison below, which
    // look up their records by them.
    cell->SetID(node.id);
    cell->SetLevel(node.level);
    cell->setVisible(true);
    m_cells[node.id] = cell;
    const float scale = UiScale();
    const engine::Rect& rect = cell->getRectTouch();
    cell->setAnchorPoint({0.5f, 0.5f});
    // The cell's middle is set right of and below the node's own point, in proportion to the touch
    // rectangle. At scale 1, a node at (1000, 800) with a 200 by 100 rectangle puts it at (1080,
    // 740).
    cell->setPosition(
        {node.position.x * scale + rect.size.width * 0.4f, node.position.y * scale - rect.size.height * 0.6f});
    cell->AppendEvent(D_UI_EvtType::Click, this, &FortfiedPointView::_onItemClicked);
    cell->SetViewMsgCallback(D_Callback(this, &FortfiedPointView::_onItemAsmbMsgClicked));
    cell->SetOccupeTimeoutCallback(D_Callback(this, &FortfiedPointView::_onOccupeTimeoutCallback));
    // Touch starts off, and _updateHoleStatus turns it on only where the player's records allow
    // it.
    cell->SetTouchEnable(false);
    _updateHoleStatus(*cell);
    _updateGarrison(*cell);
    cell->SetKept(true);
    // The cell joins every square it may reach into, so each of their pictures can paint its own
    // part of it.
    _forSquaresAround(cell->getPosition(), kCellReach * scale, [cell](MapSquare& square) {
        square.cells.push_back(cell);
        square.stale = true;
    });
    // Waits for the last cell, because GotoJvdian can only move to a cell that exists.
    if (m_cells.size() == static_cast<size_t>(m_map.GetJvdianNodeInfoSize())) GotoMyBornPos();
}

void FortfiedPointView::UpdateAllHoleStatus() {
    for (auto& [id, cell] : m_cells) {
        _updateHoleStatus(*cell);
        _updateGarrison(*cell);
    }
}

void FortfiedPointView::UpdateHoleStatus(int nodeId) {
    if (FortifiedPointItem* cell = GetItem(nodeId)) {
        _updateHoleStatus(*cell);
        _updateGarrison(*cell);
    }
}

void FortfiedPointView::_updateHoleStatus(FortifiedPointItem& cell) {
    const Player& me = Me();
    const int id = cell.GetID();
    // Nodes above level 0 can be held and take their state from the hold record; without a record
    // they keep the state they had. Nodes at level 0 are looked up as a guild's birth place, and
    // only the player's own guild's can be touched. In a history view neither kind has its touch
    // turned on here.
    if (cell.GetLevel() > 0) {
        if (const HoldSimInfo* node = me.GetHoldSimInfo(id)) {
            cell.SetOccupier(static_cast<int>(node->owner));
            cell.SetAttacker(static_cast<int>(node->secondGuild));
            cell.SetProgEndTime(node->openTime);
            if (!m_history) cell.SetTouchEnable(true);
        }
    } else if (const ConsortiaBronInfo* birth = me.GetConsortiaBronInfoByBornId(id)) {
        cell.SetOccupier(static_cast<int>(birth->guildId));
        const std::string name = me.GetBornJvdianConsortiaName(birth->guildId);
        cell.SetConsortiaName(&name);
        const bool touch = !m_history && birth->guildId == static_cast<uint32_t>(me.GetConsortiaId());
        if (cell.IsTouchEnable() != touch) cell.SetTouchEnable(touch);
    } else {
        cell.SetOccupier(0);
        cell.SetConsortiaName(nullptr);
        cell.SetTouchEnable(false);
    }
    const SJvdainGatherInfo* call = me.GetJvdainGatherInfo(static_cast<uint32_t>(id));
    cell.SetAsmbMsg(call ? &call->name : nullptr);
}

void FortfiedPointView::_updateGarrison(FortifiedPointItem& cell) {
    const Player& me = Me();
    const int id = cell.GetID();
    std::vector<int> teams;
    for (const auto& [team, lineup] : me.GetJudianLineupMap()) {
        if (lineup.count == 0) continue;
        // A team whose node id is 0 counts as standing at the player's own birth node. Teams with
        // a count of 0 are passed over.
        if (lineup.nodeId == id || (lineup.nodeId == 0 && me.IsMyBornJvdianId(id))) teams.push_back(team);
    }
    cell.SetGarrsionTeam(teams);
}

bool FortfiedPointView::DrawsDots(const SJvdianPathInfo& path) const {
    // An end at level 0 counts only if it is the player's own birth node, so paths to other
    // guilds' birth nodes get no dots.
    const auto drawn = [&](int id) { return m_map.GetJvdianLevel(id) > 0 || Me().IsMyBornJvdianId(id); };
    return drawn(path.id0) && drawn(path.id1);
}

void FortfiedPointView::_addWayPoints(const SJvdianPathInfo& path) {
    const int key = GenJvdianPathKey(path.id0, path.id1);
    const bool passable = Me().CheckJvdianPathEable(path.id0, path.id1);
    auto found = m_pathDots.find(key);
    if (found != m_pathDots.end()) {
        // Unchanged paths stop here, which makes it cheap for UpdatePathDotStatus to go over all
        // the built ones.
        if (found->second.passable == passable) return;
        // The squares' lists must let go of the dots before dots.clear() drops the references held
        // here, since _drawPicture walks those lists. The old passable value tells which of the
        // two lists a dot is in.
        for (const engine::Ref<engine::Sprite>& dot : found->second.dots) {
            _forSquaresAround(dot->getPosition(), m_dotReach, [&](MapSquare& square) {
                std::erase(found->second.passable ? square.open : square.closed, dot.get());
                square.stale = true;
            });
        }
        found->second.dots.clear();
    } else {
        found = m_pathDots.emplace(key, PathDots{}).first;
    }
    found->second.passable = passable;
    engine::Texture* texture = passable ? m_openDots.get() : m_closedDots.get();
    if (!texture) return;
    const float scale = UiScale();
    for (const JvdianPoint& point : path.wayPoints) {
        // The dot is never added to the scroll view: it shows only through the square pictures,
        // and the reference in PathDots keeps it alive.
        auto* dot = engine::make<engine::Sprite>(texture);
        dot->setAnchorPoint({0.5f, 0.5f});
        dot->setScale(scale);
        dot->setPosition({point.x * scale, point.y * scale});
        _forSquaresAround(dot->getPosition(), m_dotReach, [&](MapSquare& square) {
            (passable ? square.open : square.closed).push_back(dot);
            square.stale = true;
        });
        found->second.dots.emplace_back(dot);
    }
}

void FortfiedPointView::UpdatePathDotStatus() {
    if (!m_pathsBuilt) return;
    // Stops at the first path not yet built; visit will add that one and the rest with the
    // passability they have by then.
    for (auto path = m_map.GetJvdianPathInfoBegin(); path != m_nextPath; ++path)
        if (DrawsDots(path->second)) _addWayPoints(path->second);
}

// ---- Marching figures

FortfiedPointView::SMoveSprite& FortfiedPointView::_getMoveSprite(int team) {
    // A team's figure is made at its first march and then reused, hidden between marches.
    auto found = m_moveSprites.find(team);
    if (found != m_moveSprites.end()) return found->second;
    SMoveSprite figure;
    figure.sprite = engine::Sprite::fromFile("ui/res/interlude/00.png");
    std::vector<engine::SpriteFrame*> frames;
    for (int index = 0; index < kWalkFrames; ++index)
        if (engine::Texture* texture = engine::TextureCache::instance().load(Format("ui/res/interlude/0%d.png", index)))
            frames.push_back(engine::make<engine::SpriteFrame>(texture, engine::Rect{{}, texture->getSize()}));
    if (figure.sprite) {
        m_scrollView->addChild(figure.sprite, kFigureZ, team);
        figure.sprite->setScale(UiScale() * kFigureScale);
        figure.sprite->setVisible(false);
        const engine::Size size = figure.sprite->getContentSize();
        figure.size = {size.width * figure.sprite->getScale(), size.height * figure.sprite->getScale()};
    }
    if (!frames.empty()) {
        figure.walk = act::repeatForever(act::animate(frames, kWalkFrameSeconds));
        // The walk action is run again for each march, so it must outlive the stopAllActions that
        // ends the one before. The destructor releases it.
        figure.walk->retain();
    }
    return m_moveSprites.emplace(team, figure).first->second;
}

void FortfiedPointView::DoMove(int team, int fromNode, int toNode, const std::function<void(engine::Node*)>& onEnd) {
    const SJvdianPathInfo* path = m_map.GetJvdianPathInfo(fromNode, toNode);
    if (!path || path->wayPoints.empty()) return;
    const T_FortifiedConfig* config = StaticDB::Instance()->GetFortifiedConfig();
    const float seconds = config ? static_cast<float>(config->movetime) * 0.001f : kOneWalk;
    // Works on a copy, since the waypoints run from id0 to id1 and a march from the other end
    // needs them reversed without changing the map.
    std::vector<JvdianPoint> points = path->wayPoints;
    if (fromNode != path->id0) std::ranges::reverse(points);
    // The whole march lasts movetime, given in milliseconds, with an equal share for each point.
    // With 3000 ms and 6 points a step takes 0.5 s. The first step is a wait, as the figure
    // already stands on the first point, and it appears on reaching the second, after 1 s.
    const float step = seconds / static_cast<float>(points.size());
    const float scale = UiScale();
    std::vector<engine::IntervalAction*> steps;
    for (size_t index = 0; index < points.size(); ++index) {
        steps.push_back(act::moveTo(step, {points[index].x * scale, points[index].y * scale}));
        if (index == 1) steps.push_back(act::show());
    }
    steps.push_back(act::call([] {}));
    SMoveSprite& figure = _getMoveSprite(team);
    if (!figure.sprite) return;
    engine::Sprite* sprite = figure.sprite;
    // Runs at the end of the sprite's own sequence, so a march cut short by OnTeamArrive or by a
    // new DoMove never calls onEnd.
    if (onEnd) steps.push_back(act::call([onEnd, sprite] { onEnd(sprite); }));

    const SJvdianNodeInfo* from = m_map.GetJvdianNodeInfo(fromNode);
    const SJvdianNodeInfo* to = m_map.GetJvdianNodeInfo(toNode);
    const float size = scale * kFigureScale;
    // The picture faces left at a positive scale and is mirrored for the other way. A march
    // straight up or down counts as facing right; an unknown node leaves it facing left.
    const bool facesLeft = !from || !to || to->position.x - from->position.x < 0;
    sprite->setScaleX(facesLeft ? size : -size);
    // Ends the team's former march first, so that two sequences never pull at one sprite.
    sprite->stopAllActions();
    sprite->setVisible(false);
    sprite->setPosition({points.front().x * scale, points.front().y * scale});
    if (figure.walk) sprite->runAction(figure.walk);
    sprite->runAction(act::sequence(steps));
}

const engine::Node* FortfiedPointView::GetFigure(int team) const {
    const auto found = m_moveSprites.find(team);
    return found == m_moveSprites.end() ? nullptr : found->second.sprite;
}

void FortfiedPointView::OnTeamArrive(int team) {
    const auto found = m_moveSprites.find(team);
    if (found == m_moveSprites.end() || !found->second.sprite) return;
    found->second.sprite->stopAllActions();
    found->second.sprite->setVisible(false);
}

void FortfiedPointView::StopAllMoveAction() {
    // OnTeamArrive hides figures but erases none, so calling it inside this loop is sound.
    for (auto& [team, figure] : m_moveSprites) OnTeamArrive(team);
}

// ---- Scrolling

engine::Point FortfiedPointView::OffsetToCentre(engine::Point cell, engine::Size view, engine::Size container,
                                                float zoom) {
    const auto axis = [](float cellAt, float viewLength, float containerLength, float scale) {
        // The offset runs from least, where the map's far edge meets the view's, up to 0. For a
        // view of 1280 and a map of 3430 at zoom 0.5, least is -435: a cell at 2000 gives -360,
        // one at 1000 gives 140 and is held at 0, one at 3000 gives -860 and is held at -435. If
        // the map is smaller than the view, both bounds become 0, as clamp needs its bounds in
        // order.
        const float least = viewLength - containerLength * scale;
        return std::clamp(viewLength * 0.5f - cellAt * scale, std::min(least, 0.0f), 0.0f);
    };
    return {axis(cell.x, view.width, container.width, zoom), axis(cell.y, view.height, container.height, zoom)};
}

void FortfiedPointView::GotoJvdian(int nodeId, bool showFinger) {
    // Node 0 stands for the player's own birth node, as it does for a garrison.
    if (nodeId == 0) nodeId = Me().GetMyBornJvdianId();
    FortifiedPointItem* cell = GetItem(nodeId);
    if (!cell || !m_scrollView) return;
    const engine::Point place = cell->getPosition();
    m_scrollView->setContentOffset(
        OffsetToCentre(place, getContentSize(), m_scrollView->getContainer()->getContentSize(), GetZoomScale()), false);
    if (!showFinger) return;
    // The hand is made on first use and then only moved; it stays until a touch or the wheel hides
    // it.
    if (!m_finger) {
        m_finger = MakePointingHand();
        if (!m_finger) return;
        m_scrollView->addChild(m_finger, kFingerZ, 0);
    }
    m_finger->setVisible(true);
    m_finger->setPosition(place);
}

void FortfiedPointView::HideFingerNode() {
    if (m_finger) m_finger->setVisible(false);
}

float FortfiedPointView::GetZoomScale() const {
    return m_scrollView ? m_scrollView->getZoomScale() : 1.0f;
}

engine::Point FortfiedPointView::GetViewOffset() const {
    return m_scrollView ? m_scrollView->getContentOffset() : engine::Point{};
}

// ---- Visibility and touches

void FortfiedPointView::setVisible(bool visible) {
    D_Control::setVisible(visible);
    if (m_scrollView) m_scrollView->setVisible(visible);
}

void FortfiedPointView::onEnter() {
    D_Control::onEnter();
    // Calls the base version on purpose: the override below would also switch the cells, whose
    // touch state belongs to _updateHoleStatus.
    D_Control::SetTouchEnable(true);
    SetEvtPriority(kViewPriority);
}

void FortfiedPointView::onExit() {
    D_Control::SetTouchEnable(false);
    D_Control::onExit();
}

void FortfiedPointView::SetTouchEnable(bool enable) {
    D_Control::SetTouchEnable(enable);
    if (m_history) return;
    // Leaves other guilds' birth nodes alone, so switching the whole view on does not make them
    // touchable.
    for (auto& [id, cell] : m_cells)
        if (cell->GetLevel() > 0 || Me().IsMyBornJvdianId(id)) cell->SetTouchEnable(enable);
}

bool FortfiedPointView::onTouchBegan(const engine::Touch& touch) {
    if (!isVisible() || !IsTouchEnable()) return false;
    HideFingerNode();
    m_dragged = false;
    m_touchStart = touch.location;
    if (!_isCanTouchBegan(touch)) return false;
    // Each accepted touch starts as a click, and onTouchMoved withdraws that once it becomes a
    // drag.
    m_clicked = true;
    if (!m_scrollView || !m_scrollView->isTouchEnabled()) return true;
    m_owner->HideNodeMenu();
    return m_scrollView->onTouchBegan(touch);
}

void FortfiedPointView::onTouchMoved(const engine::Touch& touch) {
    if (!m_scrollView) return;
    const engine::Point moved = touch.location - m_touchStart;
    const float distance = m_scrollView->getDirection() == engine::ScrollView::Direction::Horizontal ? std::abs(moved.x)
                           : m_scrollView->getDirection() == engine::ScrollView::Direction::Vertical
                               ? std::abs(moved.y)
                               : std::max(std::abs(moved.x), std::abs(moved.y));
    // With scrolling in both directions the larger of the two distances counts: a move of 12
    // across and 5 down is 12. Once past the limit the touch stays a drag, so coming back to the
    // start does not make it a click again.
    if (distance > kDragDistance) {
        m_dragged = true;
        m_clicked = false;
    }
    if (m_dragged && m_scrollView->isTouchEnabled()) m_scrollView->onTouchMoved(touch);
}

void FortfiedPointView::onTouchEnded(const engine::Touch& touch) {
    if (m_scrollView && m_scrollView->isTouchEnabled()) m_scrollView->onTouchEnded(touch);
    _touchUpEvt();
}

bool FortfiedPointView::onWheel(engine::Point location, float notches) {
    if (!isVisible() || !IsTouchEnable() || !m_scrollView) return false;
    HideFingerNode();
    m_owner->HideNodeMenu();
    return m_scrollView->onWheel(location, notches);
}

void FortfiedPointView::_onItemClicked(D_Control* cell) {
    // A cell's click event may follow a drag that began on it; m_clicked keeps such a drag from
    // opening the point.
    if (m_clicked) m_owner->_onClickFortPointItem(dynamic_cast<FortifiedPointItem*>(cell));
}

void FortfiedPointView::_onItemAsmbMsgClicked(D_Control* control) {
    auto* cell = dynamic_cast<FortifiedPointItem*>(control);
    if (cell) m_owner->_setAssembleInfoCanvasVisible(true, cell->GetAsmbMsg(), false, cell->GetID());
}

void FortfiedPointView::_onOccupeTimeoutCallback(D_Control* control) {
    // Goes over the built paths whichever control calls, and replaces dots only where passability
    // has changed.
    UpdatePathDotStatus();
    if (auto* cell = dynamic_cast<FortifiedPointItem*>(control)) Me().OnJvdianOccupyTimeout(cell->GetID());
}
