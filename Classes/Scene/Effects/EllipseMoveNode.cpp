/*
 * Moves sprites around a control on flat loops and lets them shed trails. init has to come before
 * PlayWhitTarget, which makes the first orbiter from the settings and schedules OnFrame. From then
 * on OnFrame ages the trails, adds the remaining orbiters one by one and moves them. An orbiter
 * has two layers in the control's parent, one on each side of the control's depth, and its sprite
 * changes layer halfway through the loop. Stop, which the destructor also calls, takes the layers
 * out again.
 */
#include "Scene/Effects/EllipseMoveNode.h"

#include <algorithm>
#include <cmath>

#include "App/Format.h"
#include "Scene/Nodes/Channel.h"
#include "Scene/Nodes/Scatter.h"

using namespace engine;

namespace {

// Gives opacities from 50 to 250, which stay inside the range of a color channel.
constexpr EllipseMoveNode::Varied kOrbiterOpacity{150, 100};
// The least value for times that are divided by; a variance larger than its value could otherwise
// give 0 or less.
constexpr float kShortestTime = 0.001f;
constexpr int kTrailsPerEmission = 2;
constexpr float kTrailScale = 0.9f;
constexpr float kTrailEndScale = 0.1f;

// Adds to a timer; true, and back to 0, when it has reached the interval.
bool tick(float& timer, float dt, float interval) {
    timer += dt;
    if (timer < interval) return false;
    // The excess is dropped: with an interval of 0.1 and frames of 0.06 the timer fires on every
    // second frame, at 0.12.
    timer = 0;
    return true;
}

}  // namespace

float EllipseMoveNode::Varied::draw() const {
    return value + scatter::signedUnit() * variance;
}

EllipseMoveNode::~EllipseMoveNode() {
    Stop();
}

void EllipseMoveNode::init(const Settings& settings) {
    m_settings = settings;
    m_trailTimer = 0;
}

bool EllipseMoveNode::PlayWhitTarget(Node* target, int total, float ratioX, float ratioY) {
    m_target = target;
    m_total = total;
    m_ratio = std::min(ratioX, ratioY);
    m_newest = 0;
    m_spawnTimer = 0;
    // OnFrame makes the other total - 1 orbiters, so m_newest starts as the index of this one.
    addOrbiter();
    schedule(&EllipseMoveNode::OnFrame);
    return true;
}

void EllipseMoveNode::Stop() {
    // The trail sprites are children of these layers and leave the scene with them.
    for (const EllipseMoveData& orbiter : m_orbiters) {
        orbiter.front->removeFromParent();
        orbiter.back->removeFromParent();
    }
    m_orbiters.clear();
    m_trails.clear();
    m_target.reset();
    unschedule(&EllipseMoveNode::OnFrame);
}

void EllipseMoveNode::addOrbiter() {
    // The layers become siblings of the control, so it must have a parent.
    if (!m_target || !m_target->getParent()) return;
    Sprite* sprite = Sprite::fromFile(Format("animation/%d/1.png.pvr.ccz", m_settings.pictureId));
    if (!sprite) return;

    const float scale = m_settings.scale.draw();
    const Chord chord = chooseChord(sprite->getContentSize().width * scale / 2);
    const float period = std::max(m_settings.period.draw(), kShortestTime);
    // The random phase time lets a light start anywhere on its loop.
    const EllipseMoveData& orbiter =
        m_orbiters.emplace_back(EllipseMoveData{.phaseTime = scatter::unit() * period,
                                                .period = period,
                                                .semiLength = chord.from.distanceTo(chord.to) / 2,
                                                .front = addLayer(chord, sprite->getTexture(), m_settings.depthOffset),
                                                .back = addLayer(chord, sprite->getTexture(), -m_settings.depthOffset),
                                                .sprite = sprite});
    orbiter.front->addChild(sprite);
    recolor(*sprite);
    sprite->setScale(scale * m_ratio);
}

// With Alternating, even orbiters run upright and odd ones across. The ends lie outside the
// control by the overhang, half the sprite's scaled width, while the margin limits where along an
// edge they may lie.
EllipseMoveNode::Chord EllipseMoveNode::chooseChord(float overhang) const {
    const Size size = m_target->getContentSize();
    const PathMode mode = m_settings.pathMode;
    const bool upright = mode == PathMode::Alternating ? m_newest % 2 == 0 : mode == PathMode::TopToBottom;
    const auto within = [margin = m_settings.margin](float extent) {
        return margin + scatter::below(static_cast<int>(extent - 2 * margin));
    };

    Chord chord = upright ? Chord{{within(size.width), size.height + overhang}, {within(size.width), -overhang}}
                          : Chord{{-overhang, within(size.height)}, {size.width + overhang, within(size.height)}};
    if (m_newest / 2 == 1) {  // the third and the fourth run the other way
        // For a sloped chord the swap changes neither midpoint nor slope, so it is the flip that
        // reverses the sense of the loop, by mirroring the layer.
        std::swap(chord.from, chord.to);
        chord.flip = upright ? Point(1, -1) : Point(-1, 1);
    }
    return chord;
}

SpriteBatch* EllipseMoveNode::addLayer(const Chord& chord, Texture* texture, int depthOffset) const {
    const Point along = chord.to - chord.from;
    auto* layer = make<SpriteBatch>(texture);
    layer->setBlendFunc(kAdditiveBlend);
    layer->setPosition(m_target->getPosition() + midpoint(chord.from, chord.to));
    // An upright chord has no slope to divide out; its length alone gives a nearly right angle, as
    // atan(100) is about 89.4 degrees.
    layer->setRotation(toDegrees(std::atan(along.x != 0 ? -along.y / along.x : -along.y)));
    layer->setScaleX(chord.flip.x);
    layer->setScaleY(chord.flip.y);
    m_target->getParent()->addChild(layer, m_target->getZOrder() + depthOffset);
    return layer;
}

void EllipseMoveNode::recolor(Sprite& sprite) const {
    const auto channel = [](float value, float variance) { return ToChannel(Varied{value, variance}.draw()); };
    const Color4 color = m_settings.color;
    const Color4 variance = m_settings.colorVariance;
    sprite.setColor({channel(color.r, variance.r), channel(color.g, variance.g), channel(color.b, variance.b)});
    sprite.setOpacity(ToChannel(kOrbiterOpacity.draw()));
}

void EllipseMoveNode::OnFrame(float dt) {
    for (Trail& trail : m_trails) {
        if (!advanceTrail(trail, dt)) trail.sprite->removeFromParent();
    }
    // A sprite without a parent is the mark of a finished trail; erasing waits until the loop over
    // the vector is done.
    std::erase_if(m_trails, [](const Trail& trail) { return !trail.sprite->getParent(); });

    if (m_newest + 1 < m_total && tick(m_spawnTimer, dt, m_settings.spawnInterval)) {
        // Raised first, because chooseChord picks the path by this index.
        ++m_newest;
        addOrbiter();
    }
    // Ticked once per frame, outside the loop, so that all orbiters share one trail rhythm.
    const bool trailDue = tick(m_trailTimer, dt, m_settings.trailInterval);
    for (EllipseMoveData& orbiter : m_orbiters) advanceOrbiter(orbiter, dt, trailDue);
}

void EllipseMoveNode::advanceOrbiter(EllipseMoveData& orbiter, float dt, bool trailDue) {
    orbiter.phaseTime += dt + std::exchange(orbiter.carry, 0);
    float phase = orbiter.phaseTime / orbiter.period;
    // The loop's end is drawn exactly and the excess saved for the next frame. With a period of 2,
    // a phase time of 2.2 is drawn at phase 1 and carries 0.2 over.
    if (phase >= 1) {
        orbiter.carry = (phase - 1) * orbiter.period;
        orbiter.phaseTime = 0;
        phase = 1;
    }

    Sprite& sprite = *orbiter.sprite;
    const bool behind = phase > 0.5f;
    // True just once per loop, on the first frame behind after one in front; an orbiter that
    // starts behind keeps its first color.
    if (std::exchange(orbiter.recolorDue, !behind) && behind) recolor(sprite);
    SpriteBatch* layer = behind ? orbiter.back : orbiter.front;
    if (sprite.getParent() != layer) layer->addChild(&sprite);

    // Each half runs u from 0 to 1. In front, x goes from -semiLength to semiLength and y peaks at
    // the margin; behind, both are negated, so phase 0.25 gives (0, margin), 0.75 gives (0,
    // -margin), and the halves meet at phase 0.5.
    const float u = 2 * (behind ? phase - 0.5f : phase);
    const Point onArc(orbiter.semiLength * std::cos((1 - u) * kPi), u * (1 - u) * 4 * m_settings.margin);
    sprite.setPosition(behind ? -onArc : onArc);
    sprite.setRotation(sprite.getRotation() + dt * m_settings.spin);
    for (int i = 0; trailDue && i < kTrailsPerEmission; ++i) addTrail(sprite, behind);
}

void EllipseMoveNode::addTrail(const Sprite& orbiter, bool behind) {
    auto* sprite = make<Sprite>(orbiter.getTexture());
    sprite->setRotation(orbiter.getRotation());
    sprite->setPosition(orbiter.getPosition());
    sprite->setColor(orbiter.getColor());
    sprite->setOpacity(orbiter.getOpacity());
    sprite->setScale(kTrailScale * orbiter.getScale());
    // Joining the orbiter's present layer keeps the trail on the side where it was shed, even
    // after the orbiter changes over.
    orbiter.getParent()->addChild(sprite);

    const float speedX = m_settings.trailSpeedX.draw();
    const float life = std::max(m_settings.trailLife.draw(), kShortestTime);
    const float alpha = orbiter.getOpacity();
    // Whichever of opacity and scale reaches 0 first ends the trail. With an orbiter scale of 1
    // and a life of 2, the scale starts at 0.9 and loses 0.45 per second.
    m_trails.push_back({.sprite = sprite,
                        .velocity = {behind ? -speedX : speedX, m_settings.trailSpeedY.draw()},
                        .alpha = alpha,
                        .alphaSpeed = alpha / life,
                        .scaleSpeed = (orbiter.getScale() - kTrailEndScale) / life});
}

// False when the trail sprite has faded or shrunk away.
bool EllipseMoveNode::advanceTrail(Trail& trail, float dt) const {
    Sprite& sprite = *trail.sprite;
    trail.alpha -= dt * trail.alphaSpeed;
    sprite.setPosition(sprite.getPosition() + trail.velocity * dt);
    sprite.setRotation(sprite.getRotation() + dt * m_settings.spin);
    sprite.setOpacity(ToChannel(trail.alpha));
    sprite.setScale(std::max(sprite.getScale() - dt * trail.scaleSpeed, 0.0f));
    return trail.alpha > 0 && sprite.getScale() > 0;
}
