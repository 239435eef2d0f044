/*
 * Moves and draws one particle through a sprite, following a ParticleData that it points to and
 * does not copy, so the data must outlive it. launch resets the motion state, letting the same
 * object be used again after its death. From then on advance drives each step: frame, opacity,
 * rotation and scale change first, then the particle flies while it has life left and bounces
 * until its hide time is used up. The end of either phase hides the sprite and marks the particle
 * dead.
 */
#include "Scene/Nodes/Particle.h"

#include "Scene/Nodes/Channel.h"
#include "Scene/Nodes/Scatter.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kHeadingDegreesPerRadian = 57.297f;
constexpr int kBounceShares = 10;

float vary(float base, float variance) {
    return base + scatter::unit() * variance;
}

// A rate whose time may be 0 in a file.
float perSecond(float change, float seconds) {
    return seconds > 0 ? change / seconds : 0;
}

// A horizontal spread below 1 counts as 0. kRoundSpread reuses the horizontal radius, so a spreadX
// of 40 gives 40 on both axes.
Point startPosition(const ParticleData& data) {
    const float radiusX = data.spreadX < 1 ? 0 : data.spreadX;
    const float radiusY = data.spreadY == ParticleData::kRoundSpread ? radiusX : data.spreadY;
    return {radiusX * scatter::signedUnit(), radiusY * scatter::signedUnit()};
}

uint8_t randomChannel() {
    return static_cast<uint8_t>(scatter::below(kOpaque));
}

}  // namespace

// The frame list must not be empty. Frames that span the life start at 0 so that the sequence
// plays from its beginning; otherwise the start is random. The sprite's initializer reads m_frame,
// so m_frame must be declared before m_sprite.
Particle::Particle(const ParticleData& data, float lifeOffset)
    : m_data(&data),
      m_frame(data.frameInterval == ParticleData::kFramesSpanLife
                  ? 0
                  : scatter::below(static_cast<int>(data.frames.size()))),
      m_sprite(make<Sprite>(data.texture.get(), data.frames[m_frame])) {
    launch(lifeOffset);
}

void Particle::launch(float lifeOffset) {
    const ParticleData& data = *m_data;
    const Point start = startPosition(data);
    m_dead = false;
    m_sprite->setVisible(true);
    m_sprite->setPosition(start);

    // Clears what an earlier flight left behind, such as the bounce clock and offset.
    m_move = {};
    m_move.initialLife = m_move.life = vary(data.life, data.lifeVar) + lifeOffset;
    m_move.hideTime = data.hideTime;
    // Picks a number of tenths: 2 seconds and a draw of 3 give 0.6. The product is a float before
    // the division, so no fraction is lost.
    m_move.bounceDuration = data.bounceDuration * scatter::below(kBounceShares) / kBounceShares;
    m_move.bounceHeight = data.bounceHeight;
    // Motion comes first, because launchLook needs the velocity for the heading and the rotation
    // speed.
    launchMotion(start);
    launchLook();
}

void Particle::launchMotion(Point start) {
    const ParticleData& data = *m_data;
    if (data.kind == ParticleKind::Gathering) {
        // Aims at the origin, to arrive as life ends: from (30, -40) with 2 seconds the velocity
        // is (-15, 20).
        m_move.velocity = {perSecond(-start.x, m_move.life), perSecond(-start.y, m_move.life)};
        return;
    }
    if (data.kind > ParticleKind::FallingAtOnce) return;

    const float first = vary(data.xSpeed, data.xSpeedVar);
    const float second = vary(data.ySpeed, data.ySpeedVar);
    m_move.velocity = {first, second};
    m_move.gravity = vary(data.gravity, data.gravityVar);
    m_move.rotationSpeed = vary(data.rotationSpeed, data.rotationSpeedVar);
    // For this kind the first value is a speed and the second an angle in radians.
    if (data.kind == ParticleKind::Radial) {
        m_move.velocity = {std::cos(second) * first, std::sin(second) * first};
        m_sprite->setRotation(scatter::unit() * 360);
    }
}

void Particle::launchLook() {
    const ParticleData& data = *m_data;
    if (data.customColor != ParticleData::kNoColor) {
        // The colour is packed as red, green, blue from the high byte down: 0xFF8000 gives 255,
        // 128, 0.
        const auto channel = [&](int shift) { return static_cast<uint8_t>(data.customColor >> shift); };
        m_sprite->setColor({channel(16), channel(8), channel(0)});
    } else if (data.autoColor) {
        m_sprite->setColor({randomChannel(), randomChannel(), randomChannel()});
    }

    m_move.alpha = data.startAlpha;
    m_move.alphaTarget = data.endAlpha;
    // The fade covers flight and hiding together: 255 to 0 over 3 + 2 seconds is -51 per second. A
    // fadeNum of 3 makes it -153.
    m_move.alphaSpeed = perSecond(data.endAlpha - data.startAlpha, data.hideTime + m_move.life);
    if (data.fadeNum > 0) m_move.alphaSpeed *= data.fadeNum;
    // A start above kOpaque is folded back: kOpaque + 45 is shown as kOpaque - 45.
    m_sprite->setOpacity(ToChannel(data.startAlpha > kOpaque ? kOpaque - data.startAlpha % kOpaque : data.startAlpha));
    if (data.blendSrc > 0) m_sprite->setOpacityModifiesColor(true);

    const bool spanLife = data.frameInterval == ParticleData::kFramesSpanLife;
    // With spanning frames, a life of 2 seconds and 8 frames shows each for 0.25 seconds.
    m_move.frameCountdown = m_move.frameInterval = spanLife ? m_move.life / data.frames.size() : data.frameInterval;

    m_move.scaleSpeed = vary(data.scaleSpeed, data.scaleSpeedVar);
    m_sprite->setScale(vary(data.scale, data.scaleVar));
    // Turns a sprite drawn pointing up towards its velocity: straight up gives 0 degrees, right
    // gives 90.
    if (data.hasDir)
        m_sprite->setRotation(90 - std::atan2(m_move.velocity.y, m_move.velocity.x) * kHeadingDegreesPerRadian);
    else if (m_move.rotationSpeed > 0)
        m_sprite->setRotation(m_sprite->getRotation() + m_move.rotationSpeed);
}

void Particle::advance(float dt) {
    animate(dt);
    fade(dt);
    m_sprite->setRotation(m_sprite->getRotation() + dt * m_move.rotationSpeed);
    if (m_move.scaleSpeed != 0) m_sprite->setScale(m_sprite->getScaleX() + dt * m_move.scaleSpeed);
    if (m_move.life > 0)
        fly(dt);
    else
        bounce(dt);
}

void Particle::animate(float dt) {
    // A countdown that starts at 0 or below freezes the frame. Otherwise at most one frame passes
    // per call.
    if (m_move.frameCountdown <= 0 || (m_move.frameCountdown -= dt) > 0) return;
    m_move.frameCountdown = m_move.frameInterval;
    m_frame = (m_frame + 1) % m_data->frames.size();
    m_sprite->setTextureRect(m_data->frames[m_frame]);
}

void Particle::fade(float dt) {
    m_move.alpha += m_move.alphaSpeed * dt;
    const float target = m_move.alphaTarget;
    const bool reached =
        m_move.alphaSpeed > 0 ? m_move.alpha >= target : m_move.alphaSpeed < 0 && m_move.alpha <= target;
    m_sprite->setOpacity(ToChannel(reached ? target : m_move.alpha));
    // With fadeNum set, the opacity swings back and forth between start and end alpha. Without it,
    // the shown value stays at the target.
    if (reached && m_data->fadeNum > 0) {
        m_move.alpha = target;
        m_move.alphaSpeed = -m_move.alphaSpeed;
        m_move.alphaTarget = m_move.alphaTarget == m_data->endAlpha ? m_data->startAlpha : m_data->endAlpha;
    }
}

void Particle::fly(float dt) {
    Point& velocity = m_move.velocity;
    // Moves with the velocity of the previous step; the change below takes effect on the next one.
    m_sprite->setPosition(m_sprite->getPosition() + velocity * dt);
    if (m_data->kind == ParticleKind::Slowing || m_data->kind == ParticleKind::Radial)
        velocity = velocity * (m_move.life / m_move.initialLife);
    else
        velocity.y -= dt * m_move.gravity;

    m_move.life -= dt;
    if (m_move.life > 0) return;
    if (m_move.hideTime <= 0) {
        die();
        return;
    }
    // The slide while bouncing keeps the direction of flight: 20 units times a draw of 0.5 over
    // 0.4 seconds is 25 per second.
    const float reach = velocity.x < 0 ? -m_data->bounceX : m_data->bounceX;
    velocity = {perSecond(reach * scatter::unit(), m_move.bounceDuration), 0};
}

void Particle::bounce(float dt) {
    if (m_move.hideTime <= 0) {
        die();
        return;
    }
    m_move.hideTime -= dt;
    m_move.bounceClock += dt;

    Point position = m_sprite->getPosition();
    // Takes off the last step's height to get back to the ground line; otherwise the offsets would
    // add up.
    position.y -= m_move.bounceOffset;
    if (m_move.bounceClock < m_move.bounceDuration) {
        const float t = m_move.bounceClock / m_move.bounceDuration;
        // A parabola that is 0 at both ends and peaks halfway: height 10 gives 7.5 at t = 0.25 and
        // 10 at t = 0.5.
        m_move.bounceOffset = 4 * m_move.bounceHeight * (1 - t) * t;
        position = position + Point{dt * m_move.velocity.x, m_move.bounceOffset};
    } else {
        // The particle is on the ground for this step, and the next bounce is damped in height,
        // duration and sideways speed.
        m_move.bounceClock = m_move.bounceOffset = 0;
        m_move.bounceHeight *= m_data->bounceDamping;
        m_move.bounceDuration *= m_data->bounceDamping;
        m_move.velocity.x *= m_data->bounceDamping;
    }
    m_sprite->setPosition(position);
}

void Particle::die() {
    m_dead = true;
    m_sprite->setVisible(false);
}
