#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "Engine/Director.h"
#include "Guide/PlayerGuide.h"
#include "Model/Player.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/DrawnBox.h"
#include "Scene/Nodes/INode.h"
#include "Scene/Nodes/WorldMarks.h"
#include "Scene/Scenes/SelfScene.h"
#include "UI/City/GameFrame.h"
#include "UI/City/GameFrame/Paths.h"
#include "UIKit/D_Canvas.h"
#include "UIKit/D_Frame.h"
#include "UIKit/D_Label.h"
#include "UIKit/D_UI.h"

namespace {

// What the city's buttons take along the window's edges, in design units, in either reading direction: what is to be
// seen stands in what they leave, as the display's buttons may come back over the rest.
constexpr float kButtonsAtTheSides = 210;
constexpr float kButtonsAtTheTop = 110;
constexpr float kButtonsAtTheBottom = 58;
// The speech-bubble tips, which keep a readable size on the window however far the map zooms out.
constexpr int kWordTips[] = {WorldMark::kTip, WorldMark::kHeroTip, WorldMark::kSandTableTip, WorldMark::kGuildTip,
                             WorldMark::kBoardGate};
constexpr HomeLandmark kSites[] = {HomeLandmark::MonsterCamp, HomeLandmark::SandTableGate, HomeLandmark::BulletinBoard,
                                   HomeLandmark::TeamSite, HomeLandmark::Caravan};
// The camera looks for its place this many steps each way round where the sights are wanted, each step this share of
// the window: as far as two fifths of the window.
constexpr int kSteps = 16;
constexpr float kStepShare = 1.0f / 40;
// Where no place at the map's zoom keeps the view clear, the camera may take one of these shares of the city's usual
// zoom; a change of zoom weighs less than a place left half hidden, and far less than what is to be seen.
constexpr float kZooms[] = {1.0f, 0.92f, 0.85f, 0.78f, 0.7f};
// A site's buttons may draw the camera nearer, where the town beside the site would lie under the display.
constexpr float kCloserZooms[] = {1.15f, 1.3f, 1.45f};
constexpr float kScreensAcross = 2.2f;  // the city's usual zoom shows the ground's width in this many windows
// A box keeps this far off the display's parts and the window's edge, against the rounding of its place and the sway of
// its flags.
constexpr float kClearance = 10;
constexpr float kZoomCost = 2.0f;
constexpr float kHiddenSight = 1000;
constexpr float kWantedSight = 15;
// A place cut by the window's edge reads as the world going on beyond it: a tree or a rock under the display weighs
// three times as much, and a building or a site under it more than any number of trees.
constexpr float kUnderTheDisplay = 3;
constexpr float kPlaceUnder = 20;
// A guide's step puts what it points at wholly in the free part with the glow and the hand it draws round it (this far
// beyond its picture, in design units), and near its middle: a window's width away weighs half a building under the
// display. Its zoom is weighed from the city's usual one, and it draws back no further than this share of it: a young
// town at 4:3 always leaves a site at the ground's corner under a bar, and a step that drew back to the furthest zoom
// to clear it showed the town small at the window's foot behind Battle, half the window forest.
constexpr float kGuideMarks = 60;
constexpr float kGuideOffTheMiddle = 10;
constexpr float kGuideZoomCost = 20;
constexpr float kGuideFurthest = 0.85f;
constexpr float kWildWeight = 0.6f;  // a tree or a rock, beside a building or a site
// An offer's views are weighed over every place the camera can stand by steps of this share of the window; where none
// at the player's zoom leaves every building and site whole, these shares of it are tried. A player's zoom nearer than
// the city's usual one, as a camp's buttons leave it, counts as the usual one: an offer shown that near stood at the
// window's foot with its neighbours under the buttons.
constexpr float kOfferStepShare = 1.0f / 24;
constexpr float kOfferZooms[] = {1.0f, 0.92f, 0.85f, 0.78f};
constexpr float kOffMiddleWeight = 2;  // of an offer away from the free part's middle, by the window's size
constexpr float kMiddleShare = 0.3f;   // of the free part's size that the offer's middle keeps within round its middle
// ... or anywhere in the free part, where a place of the town or a site would else stand under the display.
constexpr float kWiderMiddleShare = 0.5f;
constexpr float kOfferWildWeight = 0.2f;  // a tree or a rock half hidden beside an offer
constexpr float kOfferBand = 6;           // cells: the places nearest the town that are weighed together

constexpr std::string_view kCelebrations[] = {city_hud::kAchievementFlyer, city_hud::kAchievementCaption,
                                              city_hud::kNobilityFlyer};

bool IsWordTip(const engine::Node* child) {
    return std::ranges::find(kWordTips, child->getTag()) != std::end(kWordTips);
}

}  // namespace

SelfScene::Place SelfScene::PlaceOf(const INode* node) {
    Place place;
    if (node->getContentSize().width > 0) place.picture = node->getWorldBoundingBox();
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible()) continue;
        const engine::Rect box = DrawnBox(child);
        if (box.size.width <= 0 || box.size.height <= 0) continue;
        IsWordTip(child) ? place.tips.push_back(box) : void(place.picture = Union(place.picture, box));
    }
    return place;
}

engine::Rect SelfScene::SightOf(const INode* node) {
    const Place place = PlaceOf(node);
    engine::Rect sight = place.picture;
    for (const engine::Rect& tip : place.tips) sight = Union(sight, tip);
    return sight;
}

// A tip keeps its size on the window as the map zooms, as far out as the camera draws back, and stands on its foot, the
// middle of its lower edge, which goes with the map.
engine::Rect SelfScene::Place::seen(const View& view, engine::Point centre) const {
    const auto moved = [&](engine::Point point) { return centre + (point - centre) * view.zoom + view.shift; };
    engine::Rect box;
    if (picture.size.width > 0) box = engine::Rect(moved(picture.origin), picture.size * view.zoom);
    for (const engine::Rect& tip : tips) {
        const engine::Point foot(tip.center().x, tip.minY());
        box = Union(box, engine::Rect(tip.origin + (moved(foot) - foot), tip.size));
    }
    return box;
}

namespace {

// A celebration's picture flies over the city for a moment and goes: nothing gives way to it.
bool IsCelebration(const engine::Node* node) {
    const auto* control = dynamic_cast<const D_Control*>(node);
    return control && std::ranges::find(kCelebrations, control->GetName()) != std::end(kCelebrations);
}

// A label with nothing written on it draws nothing, as an empty canvas does: the name's line under a picked building
// stands across the lower middle of the window with no building picked, and weighed as a bar it pushed the town of the
// tutorial's first step up into the window's corner.
bool DrawsNothing(const engine::Node* node) {
    if (dynamic_cast<const D_Canvas*>(node)) return true;
    const auto* label = dynamic_cast<const D_Label*>(node);
    return label && label->GetText().empty();
}

void CollectParts(const engine::Node* node, std::vector<engine::Rect>& boxes) {
    for (const engine::Node* child : node->getChildren()) {
        if (!child->isVisible() || IsCelebration(child)) continue;
        if (!child->getChildren().empty()) {
            CollectParts(child, boxes);
        } else if (!DrawsNothing(child) && child->getContentSize().width > 0) {
            const engine::Rect box = child->getWorldBoundingBox();
            if (box.size.width > 0 && box.size.height > 0) boxes.push_back(box);
        }
    }
}

bool Inside(const engine::Rect& box, const engine::Rect& window) {
    return box.minX() >= window.minX() && box.minY() >= window.minY() && box.maxX() <= window.maxX() &&
           box.maxY() <= window.maxY();
}

}  // namespace

float SelfScene::UsualZoom() const {
    return engine::Director::instance().getWinSize().width * kScreensAcross / static_cast<float>(m_map->GetMapWidth());
}

engine::Rect SelfScene::OpenPart(std::optional<float> bottom) {
    const engine::Size size = engine::Director::instance().getWinSize();
    const float scale = D_UI::Instance()->GetScale();
    const float low = bottom.value_or(kButtonsAtTheBottom * scale);
    return {{kButtonsAtTheSides * scale, low},
            {size.width - 2 * kButtonsAtTheSides * scale, size.height - kButtonsAtTheTop * scale - low}};
}

std::vector<engine::Rect> SelfScene::DisplayParts() {
    std::vector<engine::Rect> parts;
    if (!GameFrame::m_pThis) return parts;
    for (const BaseFrame* screen : GameFrame::m_pThis->GetDisplayScreens())
        if (screen->GetFrame()) CollectParts(screen->GetFrame()->GetRoot(), parts);
    // The tutorial's Skip stands over the city too, below the bars: an offer's buttons beside it were hard to tell from
    // it.
    if (PlayerGuide::m_pThis)
        if (const std::optional<engine::Rect> skip = PlayerGuide::m_pThis->SkipBox()) parts.push_back(*skip);
    return parts;
}

std::vector<SelfScene::Place> SelfScene::TappablePlaces(bool withOffer) const {
    std::vector<Place> places;
    // A node out of the view is culled, hidden until the camera brings it in: it counts all the same.
    const auto add = [&](const INode* node, float weight) {
        if (!node) return;
        places.push_back(PlaceOf(node));
        places.back().weight = weight;
    };
    // A tree or a rock half hidden matters less than a building or a site.
    for (const auto& [id, building] : m_player ? m_player->GetBuildingList() : IPlayer::Buildings{})
        if (building) add(building->node, building->GetClass() == BuildingClass::Obstacle ? kWildWeight : 1);
    for (const HomeLandmark site : kSites) add(GetLandmark(site), 1);
    if (m_placing && withOffer) add(m_placing, 1);
    return places;
}

std::vector<engine::Rect> SelfScene::SightsOfTheTown() const {
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    std::vector<engine::Rect> sights;
    for (const Place& place : TappablePlaces(false)) {
        if (place.weight < 1) continue;
        const engine::Rect box = place.seen({}, window.center());
        if (box.intersects(window)) sights.push_back(box);
    }
    return sights;
}

int SelfScene::HalfHidden(bool edges) const {
    const engine::Rect window({0, 0}, engine::Director::instance().getWinSize());
    const std::vector<engine::Rect> display = DisplayParts();
    int count = 0;
    for (const Place& place : TappablePlaces()) {
        const engine::Rect box = place.seen({}, window.center());
        if (!box.intersects(window)) continue;
        const bool under = std::ranges::any_of(display, [&](const engine::Rect& part) { return part.intersects(box); });
        if (under || (edges && !Inside(box, window))) ++count;
    }
    return count;
}

// What keeps a box on the window out of the open: the window's edge, the display's parts and a clearance round them.
class SelfScene::Cover {
public:
    Cover(engine::Rect window, engine::Rect free, std::vector<engine::Rect> display)
        : window(window), free(free), m_display(std::move(display)) {
        // Most of the display lies round the free part: a box inside it can lie only under what reaches in, as the
        // tutorial's Skip does.
        for (const engine::Rect& part : m_display)
            if (part.intersects(free)) m_reachingIn.push_back(part);
    }

    bool hides(const engine::Rect& drawn) const {
        const engine::Rect box(drawn.origin - engine::Point(kClearance, kClearance),
                               engine::Size(drawn.size.width + 2 * kClearance, drawn.size.height + 2 * kClearance));
        if (!Inside(box, window)) return true;
        const auto under = [&](const engine::Rect& part) { return part.intersects(box); };
        return Inside(box, free) ? std::ranges::any_of(m_reachingIn, under) : std::ranges::any_of(m_display, under);
    }
    // Whether a place shows in part: in the window, and cut by its edge or under the display.
    bool cuts(const engine::Rect& box) const { return box.intersects(window) && hides(box); }
    // Whether a place in the window lies in part under the display, which the world beyond the window's edge is not.
    // A place beside a button, within the clearance but not under it, shows whole: it weighs as one cut by the edge.
    bool under(const engine::Rect& drawn) const {
        if (!drawn.intersects(window)) return false;
        const auto covers = [&](const engine::Rect& part) { return part.intersects(drawn); };
        return Inside(drawn, free) ? std::ranges::any_of(m_reachingIn, covers) : std::ranges::any_of(m_display, covers);
    }

    const engine::Rect window;
    const engine::Rect free;

private:
    std::vector<engine::Rect> m_display;
    std::vector<engine::Rect> m_reachingIn;
};

std::vector<bool> SelfScene::UnderTheDisplayAt(engine::Point shift) const {
    const engine::Size size = engine::Director::instance().getWinSize();
    const Cover cover({{0, 0}, size}, OpenPart(), DisplayParts());
    std::vector<bool> under;
    for (const Place& place : TappablePlaces(false))
        under.push_back(place.weight >= 1 && cover.under(place.seen({1, shift}, {size.width / 2, size.height / 2})));
    return under;
}

// The map stops at its edges: the camera's shift at a zoom `factor` of the map's is kept between these.
std::pair<engine::Point, engine::Point> SelfScene::ShiftBounds(float factor) const {
    const engine::Size size = engine::Director::instance().getWinSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    engine::Point middle = centre;
    m_map->ScenePointToMapPoint(middle);
    const float scaled = m_map->GetZoomScale() * factor;
    const engine::Point offset = centre - middle * scaled;
    const auto low = [&](float screen, int ground, float at) {
        return std::trunc(screen - static_cast<float>(ground) * scaled) - at;
    };
    return {{low(size.width, m_map->GetMapWidth(), offset.x), low(size.height, m_map->GetMapHeight(), offset.y)},
            {-offset.x, -offset.y}};
}

SelfScene::View SelfScene::OpenView(const std::vector<Place>& sights, engine::Point wanted, size_t required, bool zooms,
                                    bool turnsTo, bool closer, bool holdsStill) const {
    const engine::Size size = engine::Director::instance().getWinSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    const Cover cover({{0, 0}, size}, OpenPart(), DisplayParts());
    const std::vector<Place> others = TappablePlaces();
    engine::Rect seen;
    for (const Place& sight : sights) seen = Union(seen, sight.seen({}, centre));
    const auto moved = [&](const engine::Rect& box, const View& view) {
        return engine::Rect(centre + (box.origin - centre) * view.zoom + view.shift, box.size * view.zoom);
    };
    // Turning to a place, as a guide's step does, the zoom is weighed by how far it lies from the city's usual one, so
    // that the steps one after another come back to it rather than keep the last step's, and the move from the middle
    // weighs more.
    const float usual = UsualZoom();
    const float current = m_map->GetZoomScale();
    const float zoomFrom = turnsTo ? usual / current : 1;
    const float offTheMiddle = turnsTo || holdsStill ? kGuideOffTheMiddle : 1;
    const float zoomCost = turnsTo ? kGuideZoomCost : kZoomCost;
    const auto allowed = [&](View view) {
        const auto [low, high] = ShiftBounds(view.zoom);
        view.shift = engine::Point(std::clamp(view.shift.x, low.x, high.x), std::clamp(view.shift.y, low.y, high.y));
        return view;
    };
    // At one zoom a place's box only moves with the shift: each is reckoned once a zoom, and of the other places only
    // those that some shift of the search brings onto the window are weighed. A view is given up as soon as what it
    // costs so far reaches the best found: a search that weighed every place in every view took two frames and more.
    struct Zoomed {
        std::vector<engine::Rect> sights;
        std::vector<std::pair<engine::Rect, float>> others;
        engine::Point seenCentre;
    };
    const auto zoomed = [&](float factor, engine::Point lowest, engine::Point highest) {
        Zoomed found;
        for (const Place& sight : sights) found.sights.push_back(sight.seen({factor, {}}, centre));
        const engine::Rect reach(cover.window.origin - highest,
                                 engine::Size(cover.window.size.width + highest.x - lowest.x,
                                              cover.window.size.height + highest.y - lowest.y));
        for (const Place& other : others) {
            const engine::Rect box = other.seen({factor, {}}, centre);
            if (box.intersects(reach)) found.others.emplace_back(box, other.weight);
        }
        found.seenCentre = moved(seen, {factor, {}}).center();
        return found;
    };
    // What is to be seen must stand in the open; then as few other places as can be show only in part, cut by the
    // window's edge or under the display; then the zoom kept where it can be, and the least move from where the sights
    // are wanted.
    const auto cost = [&](const Zoomed& at, const View& view, float least) {
        const engine::Point away = at.seenCentre + view.shift - wanted;
        float total = std::abs(std::log(view.zoom / zoomFrom)) * zoomCost +
                      std::hypot(away.x / size.width, away.y / size.height) * offTheMiddle;
        const auto shifted = [&](const engine::Rect& box) { return engine::Rect(box.origin + view.shift, box.size); };
        for (size_t index = 0; index < at.sights.size() && total < least; ++index) {
            const engine::Rect box = shifted(at.sights[index]);
            if (cover.hides(box) || !Inside(box, cover.free)) total += index < required ? kHiddenSight : kWantedSight;
        }
        for (size_t index = 0; index < at.others.size() && total < least; ++index) {
            const auto& [place, weight] = at.others[index];
            const engine::Rect box = shifted(place);
            if (cover.under(box))
                total += weight < 1 ? weight * kUnderTheDisplay : kPlaceUnder;
            else if (cover.cuts(box))
                total += weight;
        }
        return total;
    };
    // A guide's step takes the zoom of the moment only where it is not drawn back further than its steps go, as the
    // city's first view of a large town or the player may have left it: else it starts from the usual zoom.
    const float first = turnsTo && current < usual * kGuideFurthest ? usual / current : 1;
    View best = allowed({first, wanted - moved(seen, {first, {}}).center()});
    float least = std::numeric_limits<float>::max();
    least = cost(zoomed(first, best.shift, best.shift), best, least);
    // Besides the zoom of the moment, the zooms tried are shares of the city's usual one, so that a guide's steps one
    // after another never draw the camera back further and further.
    std::vector<float> factors{first};
    if (zooms)
        for (const float share : kZooms)
            if (!turnsTo || share >= kGuideFurthest) factors.push_back(usual * share / current);
    if (closer)
        for (const float share : kCloserZooms) factors.push_back(usual * share / current);
    const engine::Point reach(kSteps * size.width * kStepShare, kSteps * size.height * kStepShare);
    for (const float factor : factors) {
        const engine::Point start = wanted - moved(seen, {factor, {}}).center();
        const auto [low, high] = ShiftBounds(factor);
        const engine::Point lowest(std::clamp(start.x - reach.x, low.x, high.x),
                                   std::clamp(start.y - reach.y, low.y, high.y));
        const engine::Point highest(std::clamp(start.x + reach.x, low.x, high.x),
                                    std::clamp(start.y + reach.y, low.y, high.y));
        const Zoomed at = zoomed(factor, lowest, highest);
        for (int row = -kSteps; row <= kSteps; ++row) {
            for (int column = -kSteps; column <= kSteps; ++column) {
                const engine::Point step(static_cast<float>(column) * size.width * kStepShare,
                                         static_cast<float>(row) * size.height * kStepShare);
                const View view = allowed({factor, start + step});
                const float value = cost(at, view, least);
                if (value < least) least = value, best = view;
            }
        }
    }
    return best;
}

bool SelfScene::OfferInTheOpen(const View& view, engine::Point shift) const {
    const engine::Size size = engine::Director::instance().getWinSize();
    const Cover cover({{0, 0}, size}, OpenPart(), DisplayParts());
    const engine::Rect box = PlaceOf(m_placing).seen(view, {size.width / 2, size.height / 2});
    const engine::Rect moved(box.origin + shift, box.size);
    return !cover.hides(moved) && Inside(moved, cover.free);
}

// What is round an offer is the same wherever it stands: each view the camera can take is weighed once for what it
// leaves half hidden, and each free place then costs a look at the offer alone in each view. The places are taken
// nearest the town first, a band of them at a time: of a band, the one whose best view keeps the offer in the middle
// of the open and leaves no building or site half hidden, at the player's zoom, else a little further out; the next
// band only where none of this one has such a view; and where no band has, the place that leaves the fewest.
std::optional<SelfScene::OfferPlace> SelfScene::FindOfferPlace(int baseId, Cell near) const {
    if (!m_placing) return std::nullopt;
    const std::vector<OfferCandidate> places = ClearOfferPlaces(baseId, near);
    if (places.empty()) return NearestFreeGround(baseId, near);
    const engine::Size size = engine::Director::instance().getWinSize();
    const Cover cover({{0, 0}, size}, OpenPart(), DisplayParts());
    return PickOfferPlace(places, WeighOfferViews(places, cover), cover);
}

// Where no place near has its buttons clear, as in a crowded town, the search reaches further, and then takes ground
// where the building only fits. A place's buttons lie where the offer's lie, moved as the place is on the window.
std::vector<SelfScene::OfferCandidate> SelfScene::ClearOfferPlaces(int baseId, Cell near) const {
    const std::vector<engine::Rect> pictures = NeighbourPictures();
    const std::vector<engine::Rect> buttons = OfferButtons();
    const auto clearAt = [&](engine::Point shift) {
        return std::ranges::none_of(buttons, [&](const engine::Rect& button) {
            const engine::Rect moved(button.origin + shift, button.size);
            return std::ranges::any_of(pictures,
                                       [&](const engine::Rect& picture) { return picture.intersects(moved); });
        });
    };
    const engine::Point from = m_map->GetScenePoint(m_placing->cellX, m_placing->cellY);
    std::vector<OfferCandidate> places;
    // A place whose buttons lie on a neighbour is never offered while any other free ground stands clear, however far,
    // as a gold mine's check button lay on a barracks where the nearest ground stood crowded.
    using enum OfferReach;
    for (const auto& [roomy, reach] : {std::pair{true, Near},
                                       {true, Further},
                                       {false, Near},
                                       {false, Further},
                                       {true, Anywhere},
                                       {false, Anywhere}}) {
        for (const auto& [away, cell] : OfferCandidates(baseId, near, reach, roomy)) {
            const engine::Point shift = m_map->GetScenePoint(cell.x, cell.y) - from;
            if (clearAt(shift) && OfferClearOfTheSites(shift)) places.push_back({away, cell, shift});
            if (reach == Anywhere && !places.empty()) break;  // the nearest clear one
        }
        if (!places.empty()) break;
    }
    return places;
}

// Where no free place has its buttons clear, the nearest free ground, whose view the camera then finds.
std::optional<SelfScene::OfferPlace> SelfScene::NearestFreeGround(int baseId, Cell near) const {
    for (const bool roomy : {true, false})
        if (const auto cells = OfferCandidates(baseId, near, OfferReach::Further, roomy); !cells.empty())
            return OfferPlace{cells.front().second, std::nullopt};
    return std::nullopt;
}

// Every view at each zoom, by wide steps, with what it leaves half hidden of the places round the offer: only those
// that bring some place's offer into the middle of the open part.
std::vector<std::vector<SelfScene::WeighedView>> SelfScene::WeighOfferViews(const std::vector<OfferCandidate>& places,
                                                                            const Cover& cover,
                                                                            std::optional<size_t> widerAt) const {
    const float share = widerAt ? kWiderMiddleShare : kMiddleShare;
    const engine::Size size = engine::Director::instance().getWinSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    const std::vector<Place> others = TappablePlaces(false);
    const Place offer = PlaceOf(m_placing);
    const engine::Point middle(cover.free.size.width * share, cover.free.size.height * share);
    std::vector<std::vector<WeighedView>> zooms;
    for (size_t zoom = 0; zoom < std::size(kOfferZooms); ++zoom) {
        if (widerAt && zoom != *widerAt) {
            zooms.emplace_back();
            continue;
        }
        const float factor = OfferZoom(zoom);
        const auto [low, high] = ShiftBounds(factor);
        const engine::Point seenCentre = offer.seen({factor, {}}, centre).center();
        engine::Point nearest = seenCentre + places.front().shift * factor, furthest = nearest;
        for (const OfferCandidate& place : places) {
            const engine::Point at = seenCentre + place.shift * factor;
            nearest = {std::min(nearest.x, at.x), std::min(nearest.y, at.y)};
            furthest = {std::max(furthest.x, at.x), std::max(furthest.y, at.y)};
        }
        const engine::Point lowest = cover.free.center() - middle - furthest;
        const engine::Point highest = cover.free.center() + middle - nearest;
        std::vector<std::pair<engine::Rect, float>> boxes;
        for (const Place& other : others)
            boxes.emplace_back(other.seen({factor, {}}, centre), other.weight == 1 ? 1 : kOfferWildWeight);
        std::vector<WeighedView>& views = zooms.emplace_back();
        const engine::Point step(size.width * kOfferStepShare, size.height * kOfferStepShare);
        for (float y = low.y; y < high.y + step.y; y += step.y) {
            for (float x = low.x; x < high.x + step.x; x += step.x) {
                WeighedView weighed{{factor, {std::min(x, high.x), std::min(y, high.y)}}};
                const engine::Point shift = weighed.view.shift;
                if (shift.x < lowest.x || shift.y < lowest.y || shift.x > highest.x || shift.y > highest.y) continue;
                for (const auto& [box, weight] : boxes) {
                    const engine::Rect moved(box.origin + shift, box.size);
                    if (!cover.cuts(moved)) continue;
                    weighed.weight += weight;
                    if (weight != 1) continue;
                    ++weighed.halfHidden;
                    if (cover.under(moved)) ++weighed.under;
                }
                views.push_back(weighed);
            }
        }
    }
    return zooms;
}

float SelfScene::OfferZoom(size_t zoom) const {
    return kOfferZooms[zoom] * std::min(1.0f, UsualZoom() / m_map->GetZoomScale());
}

// The best view of a place at a zoom: the offer in the open with its middle in the middle of the open part.
SelfScene::OfferFound SelfScene::BestOfferView(const OfferCandidate& place, size_t zoom,
                                               const std::vector<WeighedView>& views, const Cover& cover,
                                               bool fewestUnder) const {
    const engine::Size size = engine::Director::instance().getWinSize();
    const engine::Point centre(size.width / 2, size.height / 2);
    const float share = fewestUnder ? kWiderMiddleShare : kMiddleShare;
    const engine::Size middle(cover.free.size.width * share, cover.free.size.height * share);
    const float factor = OfferZoom(zoom);
    const engine::Rect seen = PlaceOf(m_placing).seen({factor, {}}, centre);
    // The offer moved by the shift at the player's zoom moves by the shift drawn to the view's zoom.
    const engine::Rect at(seen.origin + place.shift * factor, seen.size);
    const float zoomCost = std::abs(std::log(kOfferZooms[zoom])) * kZoomCost;
    // A place under the bars or the buttons reads as lost behind them, one cut by the window's edge as the world going
    // on beyond it.
    const auto rank = [fewestUnder](int halfHidden, int under, float cost) {
        return fewestUnder ? std::tuple(under, halfHidden, cost) : std::tuple(halfHidden, under, cost);
    };
    OfferFound found;
    for (const WeighedView& weighed : views) {
        if (!fewestUnder && weighed.halfHidden > found.halfHidden) continue;
        const engine::Rect box(at.origin + weighed.view.shift, at.size);
        const engine::Point away = box.center() - cover.free.center();
        if (std::abs(away.x) > middle.width || std::abs(away.y) > middle.height) continue;
        if (cover.hides(box) || !Inside(box, cover.free)) continue;
        const float cost =
            weighed.weight + zoomCost + kOffMiddleWeight * std::hypot(away.x / size.width, away.y / size.height);
        if (rank(weighed.halfHidden, weighed.under, cost) < rank(found.halfHidden, found.under, found.cost))
            found = {weighed.halfHidden, weighed.under, cost, {place.cell, weighed.view}};
    }
    return found;
}

// A band at a time, nearest the town first: its place with a clean view at the player's zoom, else a little further
// out; where no band has one, of the places that leave as many half hidden, the nearest band's, at the player's zoom
// where it can be, and then that place's view that leaves the fewest under the display, one cut by the window's edge
// weighing less: the monster camp's tents stood under the name plate beside an offered treasury, where a view a step
// aside left them whole, with one place more cut by the window's edge.
SelfScene::OfferPlace SelfScene::PickOfferPlace(const std::vector<OfferCandidate>& places,
                                                const std::vector<std::vector<WeighedView>>& views,
                                                const Cover& cover) const {
    // Of the place's views, those near the free part's middle first, then those anywhere in it: one that leaves fewer
    // under the display than the view picked, as few as can be, then as few half hidden.
    const auto leastUnder = [&](const OfferFound& picked) {
        if (picked.under == 0) return picked.place;
        const auto place = std::ranges::find(places, picked.place.cell, &OfferCandidate::cell);
        size_t zoom = 0;
        while (zoom + 1 < std::size(kOfferZooms) && OfferZoom(zoom) != picked.place.view->zoom) ++zoom;
        OfferFound found = picked;
        for (const bool wider : {false, true}) {
            const std::vector<std::vector<WeighedView>> weighed =
                wider ? WeighOfferViews({*place}, cover, zoom) : std::vector<std::vector<WeighedView>>{};
            const OfferFound seen = BestOfferView(*place, zoom, wider ? weighed[zoom] : views[zoom], cover, true);
            // One more cut by the edge may take one out from under the display, and no more.
            if (seen.place.view && seen.under < picked.under && seen.halfHidden <= picked.halfHidden + 1 &&
                std::tuple(seen.under, seen.halfHidden, seen.cost) <
                    std::tuple(found.under, found.halfHidden, found.cost))
                found = seen;
            if (found.under < picked.under) break;
        }
        return found.place;
    };
    OfferFound best;
    for (size_t first = 0; first < places.size();) {
        size_t end = first;
        while (end < places.size() && places[end].away <= places[first].away + kOfferBand) ++end;
        for (size_t zoom = 0; zoom < std::size(kOfferZooms); ++zoom) {
            OfferFound clean;
            for (size_t index = first; index < end; ++index) {
                const OfferFound found = BestOfferView(places[index], zoom, views[zoom], cover);
                if (found.halfHidden == 0 && found.cost < clean.cost) clean = found;
                if (found.halfHidden < best.halfHidden) best = found;
            }
            if (clean.place.view) return clean.place;
        }
        first = end;
    }
    if (best.place.view) return leastUnder(best);
    return OfferPlace{places.front().cell, std::nullopt};
}

void SelfScene::ShowInTheOpen(const INode* node, float seconds, bool zooms) {
    if (!m_map || !node) return;
    Place place = PlaceOf(node);
    if (zooms) {
        const float marks = kGuideMarks * D_UI::Instance()->GetScale();
        place.picture =
            engine::Rect(place.picture.origin - engine::Point(marks, marks),
                         engine::Size(place.picture.size.width + 2 * marks, place.picture.size.height + 2 * marks));
    }
    MoveCamera(OpenView({place}, OpenPart().center(), 1, zooms, zooms), seconds);
}

void SelfScene::MoveCamera(const View& view, float seconds) {
    const engine::Size size = engine::Director::instance().getWinSize();
    engine::Point middle(size.width / 2, size.height / 2);
    m_map->ScenePointToMapPoint(middle);
    const float zoom = m_map->GetZoomScale() * view.zoom;
    const engine::Point camera = middle - view.shift * (1 / zoom);
    const bool held = m_map->IsOffsetLocked();
    // A camera held still, as a guide holds it, would undo a move: it moves at once and is held again there.
    if (held) m_map->SetOffsetStatus(false);
    if (view.zoom != 1) m_map->SetZoomScale(zoom, 0);
    m_map->CameraMoveTo(static_cast<int>(camera.x), static_cast<int>(camera.y), held ? 0 : seconds);
    if (held) m_map->SetOffsetStatus(true);
}
