/*
 * Starts, changes and ends the effects described by a table of numbered rows, and gives the caller
 * an integer key for each one. PlayEffect and MoveEffect enter the effect in m_running, and later
 * calls look it up there by that key. Notices, rotations and exchanges wait in maps of their own
 * under the same key, and OnFrame moves them on. StopEffect alone takes an effect out of
 * m_running, and its motions go with it. Handlers may start or stop effects, so loops walk copied
 * keys and an entry leaves its map before its handler is called.
 */
#include "Scene/Effects/UIEffectPlayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Actions.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Scene/Effects/EllipseMoveNode.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/NodeManager.h"
#include "Scene/Nodes/TrajectoryNode.h"
#include "Scene/SceneXml.h"

using namespace engine::actions;

namespace {

// The parameters of each kind. All but the orbit start with the id of their node.
enum { kNodeId };
enum AroundParameter { kTurnSeconds = 1, kCounterClockwise, kLifeSeconds };
enum SweepParameter { kSweepDepth = 1, kLingerSeconds };
enum NodeParameter { kX = 1, kY, kScale, kDepth, kCentered, kKeepsRunning, kDuration, kScaling };
constexpr size_t kOrbiterCount = 23;

constexpr size_t kLeadingAttributes = 4;
constexpr int kTagsPerRing = 100;
constexpr float kPi = std::numbers::pi_v<float>;

engine::Point MiddleOf(const engine::Rect& box) {
    return box.origin + engine::Point(box.size.width / 2, box.size.height / 2);
}

// 0 on the horizontal axis, 1 on the vertical.
float Steepness(float angle) {
    // Folds the angle into a quarter turn, so the value rises and falls in a straight line: 30
    // degrees gives 1/3, 90 gives 1, and 150 gives 1/3 again.
    return std::asin(std::abs(std::sin(angle))) / (kPi / 2);
}

// The keys are copied, since callbacks start and stop effects.
template <class Map>
std::vector<int> KeysOf(const Map& map) {
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

}  // namespace

// A design size of 960 x 640 on a screen of 1280 x 720 gives 1.33 across and 1.125 down: the
// covering mode takes 1.33, any other 1.125. An axis without a design size counts as 1.
float UIEffectPlayer::UIEffectData::ratio() const {
    constexpr int kCoverScreen = 2;
    const engine::Size screen = engine::Director::instance().getWinSize();
    const float across = designSize.width > 0 ? screen.width / designSize.width : 1;
    const float down = designSize.height > 0 ? screen.height / designSize.height : 1;
    return whole(kScaling) == kCoverScreen ? std::max(across, down) : std::min(across, down);
}

UIEffectPlayer* UIEffectPlayer::GetInstance() {
    static auto* instance = new UIEffectPlayer;
    return instance;
}

UIEffectPlayer::UIEffectPlayer() {
    schedule(&UIEffectPlayer::OnFrame);
    const XmlDocumentPtr file = scene_xml::load("effect table", "xml/act/UIEffect.xml");
    if (!file) return;
    for (const TiXmlElement* entry : scene_xml::entries(*file)) {
        std::vector<float> values = scene_xml::valuesByPosition(entry);
        if (values.size() < kLeadingAttributes) continue;
        UIEffectData& data =
            m_table[static_cast<int>(values[0])] = {Kind{static_cast<int>(values[1])}, {values[2], values[3]}};
        // Pads a short row with zeros and cuts a long one, so the copy fills p exactly: 6 values
        // become 29, of which 2 are given parameters and 23 are zero.
        values.resize(kLeadingAttributes + data.p.size());
        std::copy(values.begin() + kLeadingAttributes, values.end(), data.p.begin());
    }
}

UIEffectPlayer::~UIEffectPlayer() = default;

INode* UIEffectPlayer::nodeOf(int key) const {
    const auto found = m_running.find(key);
    return found == m_running.end() ? nullptr : found->second.node.get();
}

// ---- Starting

int UIEffectPlayer::PlayEffect(int id, engine::Node* target, engine::Node* parent, KeyHandler onEnd, int status) {
    if (!m_table.contains(id)) engine::reportMissing("UI effect", std::to_string(id));
    if (!m_table.contains(id) || !target) return kNotPlayed;
    const UIEffectData& data = m_table.at(id);
    // Keys only count up, so one that has ended does not name a later effect; a failed GetNode
    // below just leaves a gap.
    const int key = ++m_keyCounter;
    std::optional<float> duration;

    if (data.kind == Kind::Orbit) {
        m_running[key] = {.data = &data, .orbit = startOrbit(data, target)};
    } else {
        INode* node = NodeManager::GetInstance()->GetNode(data.whole(kNodeId));
        if (!node) return kNotPlayed;
        m_running[key] = {&data, node};
        node->SetTarget(this);
        if (data.kind == Kind::Circle || data.kind == Kind::Frame) {
            startAround(key, data, node, target, parent);
        } else if (data.kind == Kind::Sweep) {
            startSweep(key, data, node, target, parent);
        } else {
            startNode(key, data, node, target, status);
            if (data.p[kDuration] > 0) duration = data.p[kDuration];
        }
    }
    if (onEnd) m_notices[key] = {std::move(onEnd), duration};
    return m_lastKey = key;
}

EllipseMoveNode* UIEffectPlayer::startOrbit(const UIEffectData& data, engine::Node* target) {
    const auto& p = data.p;
    const auto color = [&](size_t first) {
        return engine::Color4(data.whole(first), data.whole(first + 1), data.whole(first + 2), data.whole(first + 3));
    };
    auto* orbit = engine::make<EllipseMoveNode>();
    orbit->init({data.whole(0),
                 {p[1], p[2]},
                 p[3],
                 p[4],
                 {p[5], p[6]},
                 {p[7], p[8]},
                 {p[9], p[10]},
                 p[11],
                 p[12],
                 {p[13], p[14]},
                 color(15),
                 color(19)});
    orbit->PlayWhitTarget(target, data.whole(kOrbiterCount), data.ratio(), data.ratio());
    return orbit;
}

void UIEffectPlayer::startAround(int key, const UIEffectData& data, INode* node, engine::Node* target,
                                 engine::Node* parent) {
    m_flashParent = parent ? parent : target;
    // The box is in the coordinates of the node that holds the effect: the target's box in its
    // parent, or a box from the origin when the effect goes into the target itself. So `parent`
    // has to be the target's own parent.
    m_flashBox = parent ? target->getBoundingBox() : engine::Rect({}, target->getContentSize());
    m_flashParent->addChild(node);
    node->setPosition(MiddleOf(m_flashBox));
    node->setScale(node->getScale() * data.ratio());
    auto* runner = dynamic_cast<TrajectoryNode*>(node);
    if (!runner) return;
    const bool counterClockwise = data.whole(kCounterClockwise) == 1;
    if (data.kind == Kind::Circle)
        return runner->PlayWidthRadius(data.p[kTurnSeconds], m_flashBox.size.width / 2, counterClockwise);
    runner->PlayWidthRect(data.p[kTurnSeconds], m_flashBox.size.width, m_flashBox.size.height, counterClockwise);
    if (data.p[kLifeSeconds] > 0) stopSilentlyAfter(key, data.p[kLifeSeconds]);
}

void UIEffectPlayer::startSweep(int key, const UIEffectData& data, INode* node, engine::Node* target,
                                engine::Node* parent) {
    if (parent) node->setPosition(target->getPosition());
    parent ? parent->addChild(node, data.whole(kSweepDepth)) : target->addChild(node);
    node->setScale(node->getScale() * data.ratio());
    node->SetMoveEndEvent([this, key, linger = data.p[kLingerSeconds]](INode*) {
        // A lingering sweep drops the caller's handler uncalled; one without a linger time ends
        // through StopEffect, which calls it.
        linger > 0 ? stopSilentlyAfter(key, linger) : StopEffect(key);
        return true;
    });
    node->Play(0);
    // Inside the parent the target's own scale has to be counted in: a width of 200 at a scale of
    // 0.5 is 100 there, but stays 200 inside the target.
    node->MoveTo(0, target->getContentSize().width * (parent ? target->getScaleX() : 1), 0);
}

void UIEffectPlayer::startNode(int key, const UIEffectData& data, INode* node, engine::Node* target, int status) {
    node->setScale(data.p[kScale] * data.ratio());
    const bool loops = data.kind == Kind::Looping || data.kind == Kind::Looping2;
    loops ? node->Play(status) : node->Play(status, 0, false);
    if (loops || data.kind == Kind::Once) node->PlayWithoutMap();

    const engine::Point origin =
        data.whole(kCentered) == 1 ? MiddleOf({{}, target->getContentSize()}) : engine::Point();
    node->setPosition(origin + engine::Point(data.p[kX], data.p[kY]) * (data.p[kScaling] == 0 ? 1 : data.ratio()));
    target->addChild(node, data.whole(kDepth));

    // Three ways to end: a node that keeps running waits for StopEffect, one with a duration
    // leaves a notice for advanceNotices, and the rest stop when their play ends.
    if (data.p[kKeepsRunning] != 0) return;
    if (data.p[kDuration] > 0) {
        m_notices[key] = {.secondsLeft = data.p[kDuration], .autoStop = true};
        return;
    }
    node->SetPlayStopEvent([this, key](INode*) {
        StopEffect(key);
        return true;
    });
}

// The key is not stored in m_lastKey, so on arrival flashAtLastTarget still finds the effect that
// PlayEffect started last. `parent` must not be null.
int UIEffectPlayer::MoveEffect(int id, engine::Point from, engine::Point to, engine::Node* parent) {
    INode* node = m_table.contains(id) ? NodeManager::GetInstance()->GetNode(m_table.at(id).whole(kNodeId)) : nullptr;
    if (!node) return kNotPlayed;
    const int key = ++m_keyCounter;
    m_running[key] = {&m_table.at(id), node};
    parent->addChild(node);
    node->setPosition(from);
    node->SetTarget(this);
    node->SetMoveEndEvent([this, key](INode*) {
        flashAtLastTarget();
        StopEffect(key);
        return true;
    });
    node->Play(0);
    node->MoveTo(0, to.x, to.y);
    return key;
}

void UIEffectPlayer::flashAtLastTarget() {
    constexpr float kFlashScale = 2.2f;
    constexpr float kFadeSeconds = 0.15f;
    if (INode* last = nodeOf(m_lastKey)) last->setVisible(true);
    if (m_flash) m_flash->removeFromParent();
    m_flash = m_flashParent ? engine::Sprite::fromFile("animation/20175/0.png.pvr.ccz") : nullptr;
    if (!m_flash) return;
    m_flash->setBlendFunc(engine::kAdditiveBlend);
    m_flash->setPosition(MiddleOf(m_flashBox));
    m_flash->setScaleX(kFlashScale * m_flashBox.size.width / m_flash->getContentSize().width);
    m_flash->setScaleY(kFlashScale * m_flashBox.size.height / m_flash->getContentSize().height);
    m_flash->runAction(sequence({fadeIn(kFadeSeconds), fadeOut(kFadeSeconds)}));
    m_flashParent->addChild(m_flash);
}

// ---- Ending

void UIEffectPlayer::StopEffect(int key, bool keepNotice) {
    // Taken out first, so a second call for the key, even from within the removal, ends at the
    // next line. The motions are dropped without their onEnd. The notice comes last, when the
    // handler no longer finds the effect running; one kept by keepNotice still counts down if it
    // has a time.
    const auto running = m_running.extract(key);
    if (!running) return;
    if (running.mapped().orbit) running.mapped().orbit->Stop();
    if (running.mapped().node) running.mapped().node->removeFromParent();
    m_rotations.erase(key);
    m_exchanges.erase(key);
    if (!keepNotice) deliverNotice(key);
}

void UIEffectPlayer::stopSilentlyAfter(int key, float seconds) {
    scheduleOnce(std::to_string(key), seconds, [this, key](float) {
        // Erased first, or StopEffect would deliver it. If the effect has ended already,
        // StopEffect finds nothing to do.
        m_notices.erase(key);
        StopEffect(key);
    });
}

void UIEffectPlayer::deliverNotice(int key) {
    // Out of the map before the call, so the handler may set a new notice for the same key and is
    // not called twice.
    const auto notice = m_notices.extract(key);
    if (notice && notice.mapped().handler) notice.mapped().handler(key);
}

void UIEffectPlayer::CleanRunningEffect() {
    // Must come first: with the notices gone, StopEffect has no handler to call.
    m_notices.clear();
    for (const int key : KeysOf(m_running)) StopEffect(key);
    m_flashParent.reset();
    m_flash.reset();
}

// ---- Changing a running effect

void UIEffectPlayer::ChageEffectStatus(int key, int status, KeyHandler onStatusEnd) {
    INode* node = nodeOf(key);
    if (!node) return;
    // Replaces the event that startNode may have set, so the end of play now delivers the notice
    // and no longer stops the effect.
    node->SetPlayStopEvent([this, key](INode*) {
        deliverNotice(key);
        return true;
    });
    node->Play(status);
    const UIEffectData& data = *m_running.at(key).data;
    const bool timed = data.kind == Kind::Node || (data.kind >= Kind::SteppedNode && data.kind != Kind::Once);
    if (onStatusEnd && timed && data.p[kDuration] != 0) m_notices[key] = {std::move(onStatusEnd), data.p[kDuration]};
}

void UIEffectPlayer::ChangeTexture(int key, int tag, int nodeId) {
    INode* node = nodeOf(key);
    engine::Node* old = node ? node->getChildByTag(tag) : nullptr;
    INode* part = old ? NodeManager::GetInstance()->GetNode(nodeId) : nullptr;
    if (!part) return;
    part->setScale(old->getScale());
    part->setPosition(old->getPosition());
    // Takes over the old part's tag and depth, so later calls and a running exchange, which look
    // parts up by tag, go on with the new one.
    node->addChild(part, old->getZOrder(), tag);
    old->removeFromParent();
    part->PlayWithoutMap();
    part->Play(node->status);
}

void UIEffectPlayer::SetTextureVisibile(int key, int tag, bool visible) {
    INode* node = nodeOf(key);
    if (engine::Node* part = node ? node->getChildByTag(tag) : nullptr) part->setVisible(visible);
}

bool UIEffectPlayer::RotateEffect(int key, float degrees, float seconds, KeyHandler onEnd, float flattening) {
    if (!nodeOf(key) || m_rotations.contains(key) || seconds <= 0) return false;
    m_rotations[key] = {degrees / seconds / 180 * kPi, seconds, flattening, std::move(onEnd)};
    return true;
}

bool UIEffectPlayer::ExchangeLocation(int key, int steps, float seconds, KeyHandler onEnd) {
    if (!nodeOf(key) || m_exchanges.contains(key) || steps == 0 || seconds <= 0) return false;
    ExchangeLocationInfo& exchange = m_exchanges[key] = {.stepSeconds = seconds / std::abs(steps),
                                                         .stepsLeft = std::abs(steps),
                                                         .direction = steps > 0 ? 1 : -1,
                                                         .onEnd = std::move(onEnd)};
    beginExchangeStep(exchange, *nodeOf(key));
    return true;
}

// Plans one step from where the parts stand now, so it has to run again before each step. Tags
// 101, 102 and 103 form ring 1: in direction 1, 101 heads for the place of 102, 102 for that of
// 103, and 103 wraps round to that of 101.
void UIEffectPlayer::beginExchangeStep(ExchangeLocationInfo& exchange, INode& node) {
    std::map<int, std::map<int, engine::Point>> rings;
    for (const engine::Node* part : node.getChildren())
        rings[part->getTag() / kTagsPerRing][part->getTag()] = part->getPosition();
    exchange.clock = 0;
    for (const auto& [group, ring] : rings) {
        for (const auto& [tag, position] : ring) {
            // A gap in the tags counts as the end of the ring, so the tags of a ring must be
            // consecutive.
            const auto next = ring.find(tag + exchange.direction);
            const engine::Point wrapped = exchange.direction > 0 ? ring.begin()->second : ring.rbegin()->second;
            exchange.ways[tag] = {position, next != ring.end() ? next->second : wrapped};
        }
    }
}

// ---- The frame clock

void UIEffectPlayer::OnFrame(float dt) {
    for (const int key : KeysOf(m_running)) {
        // Holds the node through the update, in case a callback stops the effect. A key stopped
        // earlier in this loop gives null, and the test on `node` then keeps at() from throwing.
        const engine::Ref<INode> node = nodeOf(key);
        if (node && m_running.at(key).data->kind == Kind::SteppedNode)
            SAME_NAME::ActionManager::GetInstance()->UpdateNodeFrame(node, dt);
    }
    advanceNotices(dt);
    const auto advanceAll = [&](auto& motions, auto advance) {
        for (const int key : KeysOf(motions)) {
            // An onEnd called earlier in the loop may have removed this key. StopEffect erases
            // motions together with the effect, so a key still in the map has a node.
            if (!motions.contains(key) || (this->*advance)(motions.at(key), *nodeOf(key), dt)) continue;
            // Out of the map first, so onEnd can start the next motion for the same key, which
            // RotateEffect and ExchangeLocation would otherwise refuse.
            if (const auto ended = motions.extract(key); ended.mapped().onEnd) ended.mapped().onEnd(key);
        }
    };
    advanceAll(m_rotations, &UIEffectPlayer::advanceRotation);
    advanceAll(m_exchanges, &UIEffectPlayer::advanceExchange);
}

void UIEffectPlayer::advanceNotices(float dt) {
    for (const int key : KeysOf(m_notices)) {
        const auto notice = m_notices.find(key);
        if (notice == m_notices.end() || !notice->second.secondsLeft || (*notice->second.secondsLeft -= dt) > 0)
            continue;
        const bool stops = notice->second.autoStop;
        deliverNotice(key);
        if (stops) StopEffect(key, true);
    }
}

// Both answer whether the motion goes on. Lower parts cover higher ones.
bool UIEffectPlayer::advanceRotation(RotationInfo& rotation, INode& node, float dt) {
    const float step = std::min(rotation.secondsLeft, dt);
    for (engine::Node* part : node.getChildren()) {
        const engine::Point at = part->getPosition();
        const float from = std::atan2(at.y, at.x);
        const float to = from + rotation.radiansPerSecond * step;
        // The changes from frame to frame add up to a radius that depends on the angle alone: with
        // a flattening of 20, a part 100 away on the horizontal axis is 80 away on the vertical
        // and 100 again after half a turn.
        const float radius = std::hypot(at.x, at.y) + rotation.flattening * (Steepness(from) - Steepness(to));
        part->setPosition(radius * std::cos(to), radius * std::sin(to));
        part->setZOrder(static_cast<int>(-part->getPositionY()));
    }
    return (rotation.secondsLeft -= step) > 0;
}

bool UIEffectPlayer::advanceExchange(ExchangeLocationInfo& exchange, INode& node, float dt) {
    // Capped at 1, so the parts land exactly on their goals. Time left over is not carried on,
    // since the next step starts its clock at 0.
    const float progress = std::min(1.0f, (exchange.clock += dt) / exchange.stepSeconds);
    for (const auto& [tag, way] : exchange.ways) {
        engine::Node* part = node.getChildByTag(tag);
        if (!part) continue;
        part->setPosition(way.first * (1 - progress) + way.second * progress);
        part->setZOrder(static_cast<int>(-part->getPositionY()));
    }
    if (progress < 1) return true;
    if (--exchange.stepsLeft > 0) beginExchangeStep(exchange, node);
    return exchange.stepsLeft > 0;
}
