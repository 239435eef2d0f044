/*
 * Plays the screen and unit effects listed in an XML file: shaking the map, throwing a unit into
 * the air, framing the screen with sprites and showing one node over the whole window. Play looks
 * up the row and hands its numbers to the method for its type. Screen frames stay in m_frames
 * until RemoveEffect fades them out or Clear drops them; the other effects end by themselves.
 */
#include "Battle/Presentation/EffectPlayer.h"

#include <algorithm>

#include "App/Format.h"
#include "Battle/Presentation/ActionFiles.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Battle/Presentation/CustomFade.h"
#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/SpriteBatch.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/Scatter.h"
#include "Scene/SceneXml.h"

using namespace engine::actions;
using engine::Point;
using engine::Size;

namespace {

constexpr float kShakeStepSeconds = 0.03f;
constexpr int kFullTurn = 360;

Size WindowSize() {
    return engine::Director::instance().getWinSize();
}

float Around(float value, float spread) {
    return value + scatter::signedUnit() * spread;
}

ScreenFrameLook FrameLookOf(const EffectActionData& row) {
    const auto whole = [&row](size_t number) { return static_cast<int>(row.p(number)); };
    return {whole(1), row.p(2), row.p(3), row.p(4),  row.p(5),  row.p(6),
            row.p(7), whole(8), whole(9), whole(10), whole(11), row.p(12)};
}

// From `start`, one sprite every `look.spacing` along the unit vector `along`, for `length`.
void AddRow(engine::SpriteBatch& batch, const ScreenFrameLook& look, Point start, Point along, float length) {
    // Both ends are included: a length of 100 with a spacing of 20 gives six sprites. The spacing
    // must be above zero or the loop would not end, which ShowSceneNode makes sure of.
    for (float distance = 0; distance <= length; distance += look.spacing) {
        auto* sprite = engine::make<engine::Sprite>(batch.getTexture());
        sprite->setPosition(start + along * distance + Point(Around(0, look.jitter), Around(0, look.jitter)));
        sprite->setScale(Around(look.scale, look.scaleSpread));
        sprite->setRotation(static_cast<float>(scatter::below(kFullTurn)));
        sprite->setOpacity(0);
        batch.addChild(sprite);
        // The random spread can leave the range of a byte, so it is clamped before the cast.
        const float opacity = std::clamp<float>(Around(look.opacity, look.opacitySpread), 0, engine::kOpaque);
        sprite->runAction(engine::make<CustomFadeIn>(look.fadeSeconds, static_cast<uint8_t>(opacity)));
    }
}

// Lays a band along each of the four edges, and the bands overlap in the corners. With 3 rows, a
// spacing of 20 and a window 600 high, the level rows lie at 0, 20 and 40 and at 540, 560 and 580.
void FillEdges(engine::SpriteBatch& batch, const ScreenFrameLook& look) {
    const Size window = WindowSize();
    const float depth = look.rows * look.spacing;
    for (int row = 0; row < look.rows; ++row) {
        const float shift = row * look.spacing;
        for (const float y : {shift, window.height - depth + shift}) AddRow(batch, look, {0, y}, {1, 0}, window.width);
        for (const float x : {shift, window.width - depth + shift}) AddRow(batch, look, {x, 0}, {0, 1}, window.height);
    }
}

// For a node that lies over the map's view, where the map does not advance it.
INode* MakeOverlay(int nodeId, Point position) {
    INode* node = MakeKnownNode(nodeId);
    if (!node) return nullptr;
    node->setPosition(position);
    node->PlayWithoutMap();
    return node;
}

bool OnFullSceneNodeEnd(INode* node) {
    node->removeFromParent();
    return false;
}

void FullSceneFadeOutStopCallback(engine::Node* holder) {
    holder->removeFromParent();
}

}  // namespace

EffectPlayer* EffectPlayer::GetInstance() {
    static auto* instance = new EffectPlayer;
    return instance;
}

EffectPlayer::EffectPlayer() {
    ForEachActionRow("xml/act/effect.xml", [this](const TiXmlElement* row) {
        std::vector<float> values = scene_xml::valuesByPosition(row);
        if (values.empty()) return;
        // A row with nothing but an id gets type 0, and the range from the third value on stays
        // valid. The first value is the id, the second the type, and the rest are parameters.
        values.resize(std::max<size_t>(values.size(), 2));
        m_effects[static_cast<int>(values[0])] = {EffectActionData::Type{static_cast<int>(values[1])},
                                                  {values.begin() + 2, values.end()}};
    });
}

const EffectActionData* EffectPlayer::getEffectActionData(int effectId) const {
    const auto effect = m_effects.find(effectId);
    return effect == m_effects.end() ? nullptr : &effect->second;
}

// The node matters for a throw alone; the other types work on the map or the window. An unknown
// id, or no map, does nothing.
void EffectPlayer::Play(INode* node, int effectId) {
    const EffectActionData* row = getEffectActionData(effectId);
    const IMap* map = current_scene::map();
    if (!row || !map) return;
    const int first = static_cast<int>(row->p(1));
    switch (row->type) {
        case EffectActionData::Type::Shake: return Shake(map->GetContentNode(), first, row->p(2));
        case EffectActionData::Type::Throw: return Eject(node, first, row->p(2), row->p(3) != 0);
        case EffectActionData::Type::ScreenFrame: return ShowSceneNode(effectId, FrameLookOf(*row));
        case EffectActionData::Type::FullScreen: return PlayFullSceneNode(first, row->p(2), row->p(3));
    }
}

void EffectPlayer::Shake(engine::Node* node, int amplitude, float factor) {
    // A factor of 1 or more would keep the loop below from ending, and an amplitude of 1 or less
    // would give no moves.
    if (!node || factor >= 1 || amplitude <= 1) return;
    const float seconds = kShakeStepSeconds * ActionPlayer::GetInstance()->GetSpeedUp();
    std::vector<engine::IntervalAction*> moves;
    for (auto reach = static_cast<float>(amplitude); reach > 1; reach *= factor) {
        // The four moves add up to nothing, so the node ends each round where it began. An
        // amplitude of 8 with a factor of 0.5 makes rounds of 8, 4 and 2: twelve moves, 0.36
        // seconds at a speed-up value of 1.
        for (const Point way : {Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)}) {
            moves.push_back(moveBy(seconds, way * reach));
        }
    }
    node->runAction(sequence(moves));
}

void EffectPlayer::Eject(INode* node, int height, float riseSeconds, bool remove) {
    if (!node || height <= 0) return;
    ActionPlayer* player = ActionPlayer::GetInstance();
    // The path goes first, so that no queued point can send the node walking while it flies.
    player->ClearPath(node);
    player->Stop(node);

    const float rise = riseSeconds * player->GetSpeedUp();
    // A random drift to either side, used for the rise and again for the fall.
    const int drift = scatter::below(height) * (scatter::below(2) == 0 ? 1 : -1);
    const Point top = node->getPosition() + Point(drift, height);
    // The fall covers twice the height in the time of one rise. From y = 100 with a height of 200
    // and a rise of 0.5 seconds, the top is at 300 and the fall takes 300 * 0.5 / 400 = 0.375
    // seconds.
    const float fall = top.y * rise / (2 * height);
    auto* flight = sequence({jumpTo(rise, top, static_cast<float>(height)), moveTo(fall, {top.x + drift, 0})});
    // One full turn is spread over rise and fall together. The removal waits for both to end.
    node->runAction(sequence({spawn({flight, rotateBy(rise + fall, kFullTurn)}),
                              remove ? call([node] { current_scene::remove(node); }) : nullptr}));
    if (IMap* map = current_scene::map()) map->ResetNodeLayer(node, MapLayer::kFlying);
}

void EffectPlayer::ShowSceneNode(int effectId, const ScreenFrameLook& look) {
    IMap* map = current_scene::map();
    // An effect already on screen isn't laid a second time.
    if (!map || m_frames.contains(effectId) || look.spacing < 1) return;
    auto* batch = engine::SpriteBatch::fromFile(Format("animation/%d/1.png.pvr.ccz", look.pictureFolder));
    if (!batch) return;
    FillEdges(*batch, look);
    if (look.blendSource != ScreenFrameLook::kDefaultBlend) {
        batch->setBlendFunc({static_cast<uint32_t>(look.blendSource), static_cast<uint32_t>(look.blendDestination)});
    }

    auto* holder = engine::make<engine::Node>();
    holder->addChild(batch);
    const Size window = WindowSize();
    // The centre node sits in the middle of the top band's lower edge. The frame does without it
    // when its id is unknown.
    if (INode* center = MakeOverlay(look.centerNodeId, {window.width / 2, window.height - look.rows * look.spacing})) {
        center->Play(0);
        holder->addChild(center);
    }
    map->addChild(holder);
    // The entry keeps the batch beside the holder, because RemoveEffect has to reach each sprite.
    m_frames[effectId] = {holder, batch, look.fadeSeconds};
}

void EffectPlayer::PlayFullSceneNode(int nodeId, float width, float height) {
    IMap* map = current_scene::map();
    const Size window = WindowSize();
    INode* node = map ? MakeOverlay(nodeId, {window.width / 2, window.height / 2}) : nullptr;
    if (!node || width <= 0 || height <= 0) return;
    // The larger ratio covers the window and lets the other side run over: 500 by 400 in a window
    // of 1000 by 600 gives 2 and 1.5, so 2 is used.
    node->setScale(node->getScale() * std::max(window.width / width, window.height / height));
    node->SetTarget(this);
    // Set before Play, so that the node takes itself off when its one run ends.
    node->SetPlayStopEvent(OnFullSceneNodeEnd);
    map->addChild(node);
    node->Play(0, 0, false);
}

void EffectPlayer::RemoveEffect(int effectId) {
    // The entry leaves the map at once, so the same effect can be shown anew while the old frame
    // is still fading.
    const auto running = m_frames.extract(effectId);
    if (!running) return;
    const ScreenFrame& frame = running.mapped();
    for (engine::Node* sprite : frame.sprites->getChildren()) {
        // A fade-in still running would go on setting the opacity against the fade-out, which
        // starts from whatever opacity the sprite has reached.
        sprite->stopAllActions();
        sprite->runAction(engine::make<CustomFadeOut>(frame.fadeSeconds, sprite->getOpacity()));
    }
    // Lasts as long as the sprites' own fades, then removes the holder with all it carries.
    frame.holder->runAction(sequence({fadeOut(frame.fadeSeconds), callWithNode(FullSceneFadeOutStopCallback)}));
}

void EffectPlayer::Clear() {
    // Takes frames off without a fade. Those that RemoveEffect has already let go are no longer
    // listed and finish by themselves.
    for (const auto& [effectId, frame] : std::exchange(m_frames, {})) frame.holder->removeFromParent();
}
