/*
 * Builds the outline of the no-drop ground out of tiles, fades it, and draws a tower's range as
 * ellipses. The manager walks the grid two cells at a time and gives each ring tile the picture
 * that fits its open sides. A view then fades by its own update, which ends by calling back once
 * it is dark again.
 */
#include "Scene/Scenes/DefenseView.h"

#include "App/GameLogic.h"
#include "Data/Records/Building.h"
#include "Data/Records/HeroGrowth.h"
#include "Data/StaticDB.h"
#include "Model/Player.h"
#include "Scene/Scenes/DefenseGrid.h"
#include "UI/Battle/TeamDefendFrame.h"

namespace {

constexpr float kOpaque = 255;
constexpr int kTileMargin = 2;
constexpr int kTileGap = 10;
// Neighbouring tiles lie two cells away, since a tile covers two cells each way.
constexpr Cell kSides[] = {{-2, 0}, {0, -2}, {2, 0}, {0, 2}};

// Which of the nine pictures outlines the first two open sides of the tile.
int PictureFor(const DefenseGrid& grid, Cell tile) {
    std::vector<int> open;
    for (int side = 0; side < std::ssize(kSides) && open.size() < 2; ++side) {
        if (grid.at({tile.x + kSides[side].x, tile.y + kSides[side].y}) == 0) open.push_back(side);
    }
    if (open.size() < 2) return open.empty() ? 0 : 1 + open[0];
    if (open == std::vector{0, 1}) return 5;
    if (open == std::vector{2, 3}) return 6;
    return open == std::vector{1, 2} ? 8 : 7;
}

// Sums the bonus of the heroes bound to the building, or gives 0 when there is no record of them.
int RangeFromHeroes(const Building* building) {
    const auto* bound = IsAtHome() ? GetMainPlayer()->GetBuildingBindHeroLevelInfo(building->GetID())
                               : TeamDefendFrame::Instance()->GetBuildingBindHeroLevelInfo(building->GetID());
    int range = 0;
    if (!bound) return range;
    for (const BuildingBindHeroExpLevel& entry : *bound) range += entry.levelInfo ? entry.levelInfo->Defense_Range : 0;
    return range;
}

}  // namespace

// `seconds` must be above 0, as it divides: 2 seconds make 127.5 a second. A callback still
// waiting is replaced without being called.
void DefenseView::SetFadeOutCallback(float seconds, std::function<void()> onEnd, int startOpacity) {
    m_onFadeEnd = std::move(onEnd);
    m_fadeStep = kOpaque / seconds;
    _Update(static_cast<float>(startOpacity));
}

void DefenseView::_Update(float opacity) {
    m_shownOpacity = opacity;
    for (Node* tile : getChildren()) tile->setOpacity(static_cast<uint8_t>(opacity));
}

void DefenseView::update(float dt) {
    if (!IsFading()) return;
    // The clamp lands exactly on full, which the next line relies on to turn the fade round.
    _Update(std::clamp(m_shownOpacity + dt * m_fadeStep, 0.0f, kOpaque));
    if (m_shownOpacity == kOpaque) m_fadeStep = -std::abs(m_fadeStep);
    if (m_shownOpacity > 0) return;
    // The fade is ended and the callback taken out first, so that the callback may start a new
    // fade. The reference keeps the view alive if the callback lets go of it.
    m_fadeStep = 0;
    const engine::Ref<DefenseView> keptAlive(this);
    if (const auto onEnd = std::exchange(m_onFadeEnd, {})) onEnd();
}

DefenseViewManager* DefenseViewManager::GetInstance() {
    static auto* instance = new DefenseViewManager;
    return instance;
}

DefenseView* DefenseViewManager::GetSelfDefenseView(const DefenseGrid& grid, const AreaInfo& area) {
    return CreateDefenseView("map/FillAreaWhite.png.pvr.ccz", grid, area);
}

DefenseView* DefenseViewManager::GetBattleDefenseView(const DefenseGrid& grid, const AreaInfo& area) {
    // While a view is kept, the grid and area passed in are not looked at.
    if (!m_battleView) m_battleView = CreateDefenseView("map/FillAreaRed.png.pvr.ccz", grid, area);
    return m_battleView;
}

DefenseView* DefenseViewManager::CreateDefenseView(const std::string& picture, const DefenseGrid& grid,
                                                   const AreaInfo& area) {
    auto* view = engine::make<DefenseView>();
    const engine::Point middle(area.positionX, area.positionY);
    for (int y = 0; y < grid.size().y; y += 2) {
        for (int x = 0; x < grid.size().x; x += 2) {
            if (!grid.IsRing({x, y})) continue;
            // The pictures stand one below another in the file. With a cellHeight of 20 they are
            // 50 apart, so picture 3 is cut from 148, 44 high with its margins.
            const int top = PictureFor(grid, {x, y}) * (2 * area.cellHeight + kTileGap) - kTileMargin;
            auto* tile = engine::Sprite::fromFile(
                picture, engine::Rect(0, top, 2 * (area.cellWidth + kTileMargin), 2 * (area.cellHeight + kTileMargin)));
            // Positions count from the area's middle, so the view itself has to be placed there.
            tile->setPosition(area.VertexOf({x + 1, y + 1}) - middle + engine::Point(0, 1));
            view->addChild(tile);
        }
    }
    return view;
}

// Level 0 is read as level 1. A range counts from the footprint's edge on both sides: a footprint
// of 4 with range 9 and 1 more from heroes is 4 + 2 * 10 = 24 cells wide, which scales the outer
// picture by 2. Heroes do not widen the blind spot.
EllipseBase* EllipseBase::GetEllipseBase(const Building* building) {
    const T_BuildLvlInfo* level =
        StaticDB::Instance()->GetBuildLvlInfo(building->GetBaseID(), std::max<uint8_t>(1, building->GetLvl()));
    if (!level || level->Defense_Range <= 0) return nullptr;
    const int footprint = building->GetBuildInfo()->Lattice1;
    auto* ellipse = engine::make<EllipseBase>();
    ellipse->SetBuildingInfo(footprint + 2 * (level->Defense_Range + RangeFromHeroes(building)),
                             level->Defense_Range2 != 0 ? footprint + 2 * level->Defense_Range2 : 0);
    return ellipse;
}

void EllipseBase::SetBuildingInfo(int outer, int inner) {
    const auto add = [this](const char* picture, int cells, float cellsInPicture) {
        auto* ellipse = engine::Sprite::fromFile(picture);
        ellipse->setScale(static_cast<float>(cells) / cellsInPicture);
        addChild(ellipse);
    };
    add("map/WhiteEllipse.png.pvr.ccz", outer, 12);
    // A width of 0 scales the picture to nothing, so a tower without a blind spot shows none.
    add("map/RedEllipse.png.pvr.ccz", inner, 8);
}
