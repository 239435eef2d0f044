/*
 * Gives each type of spell its figure on the map and its way of moving. Start makes the node,
 * wraps it in the class for the row's type and lets that class enter the map; from then on Advance
 * moves it, while Tilt and HeadFor steer it. The drifting types share one velocity, which steering
 * sets and Advance applies, and may carry satellites along. Traces, particles and falling drops
 * are nodes of their own, which take themselves off the map through their end handlers.
 */
#include "Battle/Presentation/MagicNodeInfo.h"

#include <algorithm>
#include <cmath>

#include "Battle/Presentation/ActionListController.h"
#include "Battle/Presentation/ActionPlayer.h"
#include "Battle/Presentation/CurrentScene.h"
#include "Engine/Actions.h"
#include "Engine/Sprite.h"
#include "Scene/Maps/IMap.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/Scatter.h"

using engine::Point;

namespace {

// What a spell leaves behind is taken off the map once it has played.
bool OnParticleEnd(INode* particle) {
    return current_scene::remove(particle);
}
bool OnTraceNodeEnd(INode* trace) {
    return current_scene::remove(trace);
}
bool OnType3PlayEnd(INode* impact) {
    return current_scene::remove(impact);
}

// Plays a node once at a place of the map; the handler takes it away.
void Drop(int nodeId, Point place, float rotation, int layerKind, NodeHandler onEnd) {
    INode* node = MakeKnownNode(nodeId);
    // An id that is not known draws nothing, and the spell goes on without it.
    if (!node) return;
    node->setPosition(place);
    node->setRotation(rotation);
    node->SetTarget(node);
    node->SetPlayStopEvent(std::move(onEnd));
    node->Play(0, 0, false);
    current_scene::add(node, layerKind);
}

// A figure that walks the path that the player draws.
class Walker : public MagicNodeInfo {
public:
    using MagicNodeInfo::MagicNodeInfo;

    void Advance(float dt) override {
        // The timer runs only for rows that lay particles. It starts at 0, so the first particle
        // falls at the first advance, and the next ones follow at the interval.
        if (row.p[kLaysParticles] != 1 || (m_particleTimer -= dt) > 0) return;
        m_particleTimer = row.p[kParticleInterval];
        AddParticle();
    }

    // The time is ignored: the figure walks at the speed it was given on entering the map. Points
    // are queued, so a drawn line is followed stop by stop.
    void HeadFor(Point place, float) override {
        ActionPlayer::GetInstance()->AddMovePoint(node, static_cast<int>(place.x), static_cast<int>(place.y));
    }

private:
    enum Parameter { kSpeed, kLaysParticles, kParticleNode, kParticleInterval };

    // Replaces the base entry without calling it, because the action player and not a plain Play
    // animates this figure.
    void enter(IMap& map, NodeData* data) override {
        ActionPlayer::GetInstance()->RegisterRole(node);
        ActionPlayer::GetInstance()->PlayAction(node, ActionType::Stand, 0, 0, true);
        map.AddNode(node, data, row.layerId, row.p[kSpeed]);
    }

    void AddParticle() const {
        Drop(whole(kParticleNode), node->getPosition(), node->getRotation(), MapLayer::kFlying, OnParticleEnd);
    }

    float m_particleTimer = 0;
};

// What drifts over the map as the device is tilted.
class Drifter : public MagicNodeInfo {
public:
    using MagicNodeInfo::MagicNodeInfo;

    bool WantsTilt() const override { return true; }
    void Tilt(Point tilt) override { steer({tilt.x * fullSpeed().x, tilt.y * fullSpeed().y}); }
    void HeadFor(Point place, float seconds) override {
        // A time of 0 would divide by zero, so the old velocity stays. A place 100 units away with
        // 0.5 seconds gives 200 units a second, which lasts until the next steering.
        if (seconds > 0) steer((place - node->getPosition()) * (1 / seconds));
    }

protected:
    // Map units a second at a tilt of one gravity.
    virtual Point fullSpeed() const { return {row.p[0], row.p[1]}; }
    virtual void steer(Point velocity) { m_velocity = velocity; }

    void enter(IMap& map, NodeData* data) override {
        MagicNodeInfo::enter(map, data);
        // Derived types call this entry first, because moving and the first wave of rain both need
        // the map size.
        m_mapSize = engine::Size(map.GetMapWidth(), map.GetMapHeight());
    }

    void MoveFlyer(float dt) const {
        const Point next = node->getPosition() + m_velocity * dt;
        // Each axis is held at the edge by itself, so a flyer pressed against one side still
        // slides along it.
        node->setPosition(std::clamp(next.x, 0.0f, m_mapSize.width), std::clamp(next.y, 0.0f, m_mapSize.height));
    }

    void addSatellite(int nodeId, int level, Point offset, int layerKind) {
        INode* satellite = MakeKnownNode(nodeId, level);
        // Skipped satellites are not stored, so the list may be shorter than the row asks for but
        // holds no null.
        if (!satellite) return;
        satellite->setPosition(node->getPosition() + offset);
        satellite->Play(0);
        current_scene::add(satellite, layerKind);
        satellites.emplace_back(satellite);
    }

    engine::Size m_mapSize;

private:
    Point m_velocity;
};

class TiltFlyer : public Drifter {
public:
    using Drifter::Drifter;

    void Advance(float dt) override {
        const Point before = node->getPosition();
        MoveFlyer(dt);
        const Point now = node->getPosition();
        // The timer starts again even when the flyer has not moved, so traces do not pile up on
        // one spot. One held at the map's edge counts as still.
        if (row.p[kTraceNode] > 0 && (m_traceTimer -= dt) <= 0) {
            m_traceTimer = row.p[kTraceInterval];
            if (now != before)
                Drop(whole(kTraceNode), now + Point(row.p[kTraceX], row.p[kTraceY]), 0, MapLayer::kSorted,
                     OnTraceNodeEnd);
        }
        for (INode* follower : satellites) follower->setPosition(now + followerOffset());
    }

private:
    // Numbering starts at 2 because p[0] and p[1] are the full speed that Drifter reads. The names
    // follow the order of the row's parameters, so inserting one shifts those after it.
    enum Parameter {
        kPacedByTilt = 2,
        kFastestFrame,
        kSlowestFrame,
        kTraceNode,
        kTraceInterval,
        kTraceX,
        kTraceY,
        kFollowerNode,
        kFollowerX,
        kFollowerY,
    };
    static constexpr float kStillFrameSeconds = 9999;

    Point followerOffset() const { return {row.p[kFollowerX], row.p[kFollowerY]}; }

    void enter(IMap& map, NodeData* data) override {
        Drifter::enter(map, data);
        if (row.p[kFollowerNode] > 0) addSatellite(whole(kFollowerNode), 1, followerOffset(), MapLayer::kFlying);
    }

    void steer(Point velocity) override {
        // The velocity is stored first, because the pacing below may return early and must not
        // stop the flight.
        Drifter::steer(velocity);
        if (row.p[kPacedByTilt] != 1 || !node->playState) return;
        const auto share = [](float speed, float full) { return full != 0 ? std::abs(speed / full) : 0; };
        // The stronger axis sets the pace. At full speeds of 200 and 100, a velocity of (100, 80)
        // gives shares of 0.5 and 0.8, so 0.8. An axis with no full speed counts as 0.
        const float tilt = std::max(share(velocity.x, fullSpeed().x), share(velocity.y, fullSpeed().y));
        // Standing still all but freezes the picture. Otherwise the delay moves from slowest to
        // fastest: 0.2 and 0.05 at a tilt of 0.8 give 0.08 seconds a frame.
        node->playState->frameDelay =
            tilt == 0 ? kStillFrameSeconds : std::lerp(row.p[kSlowestFrame], row.p[kFastestFrame], tilt);
    }

    // The first trace waits a whole interval. This reads `row`, which the base class has set up by
    // the time members are initialised.
    float m_traceTimer = row.p[kTraceInterval];
};

// Its companions are each sorted among the units by where their picture stands.
class FlyerWithCompanions : public Drifter {
public:
    using Drifter::Drifter;

    void Advance(float dt) override {
        MoveFlyer(dt);
        IMap* map = current_scene::map();
        for (INode* companion : satellites) {
            companion->setPosition(node->getPosition());
            const engine::Sprite* picture = companion->GetTextureBase();
            // Without a picture or a map the companion still follows, but keeps its former depth.
            if (!picture || !map) continue;
            const Point at = node->getPosition() + picture->getPosition() * NodeManager::GetInstance()->nodeScaleBase();
            // The height decides and x only breaks ties: on a map of 1000 by 800, a picture at
            // (300, 200) gets 600 * 1000 + 300 + 100 = 600400, and one unit lower gets 601400.
            // Lower pictures thus lie in front.
            companion->depth = static_cast<int>((m_mapSize.height - at.y) * m_mapSize.width + at.x) + kDepthMargin;
            map->ReorderNode(companion, companion->depth);
        }
    }

private:
    enum Parameter { kCount = 2, kCompanionNode, kFirstLevel };
    static constexpr int kDepthMargin = 100;

    void enter(IMap& map, NodeData* data) override {
        Drifter::enter(map, data);
        // The levels begin at p[4] and there are 20 parameters, so at most 16 companions can be
        // read without running past the row.
        const int count = std::min(whole(kCount), MagicInfo::kParameterCount - kFirstLevel);
        for (int index = 0; index < count; ++index) {
            addSatellite(whole(kCompanionNode), whole(kFirstLevel + index), {}, MapLayer::kSorted);
        }
    }
};

// Waves of nodes that fall around a centre.
class FallingRain : public Drifter {
public:
    using Drifter::Drifter;

    bool WantsTilt() const override { return row.p[kFixed] != 1; }

    void Advance(float dt) override {
        // A fixed rain keeps its centre, and its waves still fall.
        if (WantsTilt()) MoveFlyer(dt);
        if ((m_waveTimer += dt) < row.p[kWaveInterval]) return;
        // The time beyond the interval is dropped, so a long frame brings one wave and not
        // several.
        m_waveTimer = 0;
        CreatType3Node();
    }

private:
    enum Parameter {
        kLeastCount,
        kCountSpread,
        kWaveInterval,
        kHeight,
        kStartSpread,
        kLandingSpreadX,
        kLandingSpreadY,
        kImpactNode,
        kLandingList,
        kLandingDepth,
        kSpeedX,
        kSpeedY,
        kFallingNode,
        kFallingLevel,
        kPattern,
        kFixed,
        kStartScaleX,
        kStartScaleY,
    };
    enum class Pattern { FromOnePoint, Crossing, FromLeft, FromRight, Straight, Fanned, Slanted };
    static constexpr float kFromMapTop = -1;

    struct Fall {
        Point start;
        Point landing;
    };

    Point fullSpeed() const override { return {row.p[kSpeedX], row.p[kSpeedY]}; }

    void enter(IMap& map, NodeData* data) override {
        Drifter::enter(map, data);
        // The first wave falls at the cast and does not wait for the interval. It needs the node's
        // place, set in Start, and the map size from the line above.
        CreatType3Node();
    }

    // Relative to the centre.
    Fall drawFall() const {
        using scatter::signedUnit, scatter::unit;
        const float height = row.p[kHeight];
        const float spread = row.p[kStartSpread];
        const float reach = row.p[kLandingSpreadX];
        // Places here are relative to the centre, so the map's top is too: with a height of 800
        // and the centre at 300, drops start 500 above it.
        const float top = height == kFromMapTop ? m_mapSize.height - node->getPositionY() : height;
        // Both draws are kept because some patterns use them again for the start, which ties a
        // drop's start to its landing.
        const float across = signedUnit();
        const float along = signedUnit();
        const Point landing(across * reach, along * row.p[kLandingSpreadY]);
        switch (Pattern{whole(kPattern)}) {
            case Pattern::FromOnePoint: return {{spread, top}, landing};
            case Pattern::Crossing: return {{signedUnit() * spread, top}, landing};
            case Pattern::FromLeft: return {{unit() * spread - reach, top}, landing};
            case Pattern::FromRight: return {{unit() * spread + reach, top}, landing};
            // The same draw gives both x values, so the drop falls upright; the sideways landing
            // spread plays no part.
            case Pattern::Straight: return {{across * spread, top}, {across * spread, landing.y}};
            case Pattern::Fanned: return {{across * spread, unit() * height}, landing};
            case Pattern::Slanted:
                // The start lies a fixed distance sideways from the landing, and drops that land
                // higher start higher: with a height of 400, `along` from -1 to 1 gives 200 to
                // 400.
                return {{spread + landing.x, std::lerp(height / 2, height, (along + 1) / 2)}, landing};
        }
        // A number outside the patterns falls straight down on its landing.
        return {{landing.x, top}, landing};
    }

    void CreatType3Node() const {
        // The fraction is cut off: at least 3, a spread of 4 and a draw of 0.7 make 5.8, so 5
        // drops.
        const int count = static_cast<int>(row.p[kLeastCount] + scatter::unit() * row.p[kCountSpread]);
        for (int index = 0; index < count; ++index) {
            if (INode* drop = MakeKnownNode(whole(kFallingNode), whole(kFallingLevel))) letFall(drop, drawFall());
        }
    }

    void letFall(INode* drop, Fall fall) const {
        drop->setPosition(node->getPosition() + fall.start);
        drop->Play(0);
        drop->SetTarget(drop);
        // By the row alone: what is in the air lands even after the spell has ended.
        drop->SetMoveEndEvent(std::bind_front(OnType3MoveEnd, std::cref(row)));
        const Point landing = node->getPosition() + fall.landing;
        // The time of the flight is kept so that the growth below ends with the landing.
        const float seconds = drop->MoveTo(0, landing.x, landing.y);
        current_scene::add(drop, MapLayer::kFlying);

        // The x factor switches the growth on for both axes.
        if (row.p[kStartScaleX] <= 0) return;
        // The target must be read before the next lines shrink the drop: at scale 1 and a factor
        // of 0.5 it starts at 0.5 and lands at 1.
        drop->runAction(engine::actions::scaleTo(seconds, drop->getScaleX(), drop->getScaleY()));
        drop->setScaleX(drop->getScaleX() * row.p[kStartScaleX]);
        drop->setScaleY(drop->getScaleY() * row.p[kStartScaleY]);
    }

    // The row is held by reference from the moment the drop is let go, so it must stay in place
    // until the last drop has landed.
    static bool OnType3MoveEnd(const MagicInfo& spell, INode* drop) {
        const auto id = [&spell](Parameter parameter) { return static_cast<int>(spell.p[parameter]); };
        // Place and rotation are taken while the drop is still on the map, because the landing
        // actions are played after its removal.
        const Point place = drop->getPosition();
        // Ids of 1 and below show no impact; the landing list is played all the same.
        if (id(kImpactNode) > 1) Drop(id(kImpactNode), place, drop->getRotation(), MapLayer::kFlying, OnType3PlayEnd);
        drop->SetTarget(nullptr);
        current_scene::remove(drop);
        ActionListController::GetInstance()->PlayFreeAction(id(kLandingList), place.x, place.y, id(kLandingDepth),
                                                            ActionListController::kNoKey, {});
        if (spell.soundId > 0 && spell.broadcast == MagicBroadcast::AtEachLanding) {
            AudioManager::Instance()->PlayEffect(static_cast<SoundId>(spell.soundId));
        }
        return false;
    }

    float m_waveTimer = 0;
};

std::unique_ptr<MagicNodeInfo> MakeMagic(const MagicInfo& row, INode* node) {
    switch (row.type) {
        case MagicType::TiltFlyer: return std::make_unique<TiltFlyer>(row, node);
        case MagicType::DrawnPath: return std::make_unique<Walker>(row, node);
        case MagicType::FallingRain: return std::make_unique<FallingRain>(row, node);
        case MagicType::FlyerWithCompanions: return std::make_unique<FlyerWithCompanions>(row, node);
        // A plain spell, or a type with no class of its own, only plays its node where it was
        // cast.
        default: return std::make_unique<MagicNodeInfo>(row, node);
    }
}

}  // namespace

std::unique_ptr<MagicNodeInfo> MagicNodeInfo::Start(const MagicInfo& row, IMap& map, NodeData* data, Point place) {
    INode* node = MakeKnownNode(row.nodeId, row.nodeLevel);
    if (!node) return nullptr;
    // The place is set before entering, since satellites and the first wave are laid out around
    // it.
    node->setPosition(place);
    std::unique_ptr<MagicNodeInfo> magic = MakeMagic(row, node);
    // Entering is a step apart from construction because a virtual call in the base constructor
    // would not reach the derived type.
    magic->enter(map, data);
    if (row.scale > 0) node->setScale(node->getScale() * row.scale);
    // An invisible node stays on the map as the spell's centre, and steering and waves work from
    // it as usual.
    node->dead = !row.visible;
    node->setVisible(row.visible);
    return magic;
}

void MagicNodeInfo::enter(IMap& map, NodeData* data) {
    node->Play(0);
    map.AddNode(node, data, row.layerId);
}
