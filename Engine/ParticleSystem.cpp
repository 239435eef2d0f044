/*
 * Emits textured quads that move, spin, resize and change colour over a short life. fromFile reads
 * the texture, blending and Settings from XML; from then on update, scheduled by the constructor,
 * ages and moves the live particles, drops the dead and lets emitFor add new ones. draw changes no
 * particle, but works out size, turn and colour from its age and birth values. A birthplace, kept
 * in a space that the position type chooses, is stored apart from the offset travelled since, and
 * draw joins the two.
 */
#include "Engine/ParticleSystem.h"

#include <tinyxml.h>

#include <algorithm>

#include "Engine/Backend/DataFiles.h"
#include "Engine/Log.h"
#include "Engine/Renderer.h"
#include "Engine/TextureCache.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;
// Keeps two divisors above zero: the period in emitFor and a particle's life in draw.
constexpr float kShortestLife = 0.01f;

class Attributes {
public:
    explicit Attributes(const TiXmlElement& element) : m_element(element) {}

    std::string_view text(const char* name) const {
        const char* value = m_element.Attribute(name);
        return value ? value : "";
    }

    template <Number T>
    void read(const char* name, T& value) const {
        // Integers go by way of int because casting a negative float straight to an unsigned type
        // is undefined.
        value = static_cast<T>(static_cast<std::conditional_t<std::is_integral_v<T>, int, float>>(
            numbersIn<1>(text(name), {static_cast<float>(value)})[0]));
    }

    void read(const char* name, ParticleSystem::Range& range) const {
        const auto [value, spread] = numbersIn<2>(text(name), {range.value, range.spread});
        range = {value, spread};
    }

    void read(const char* name, Color4& color) const {
        // A missing colour leaves the default alone. One that is given falls back on opaque black
        // instead, so three numbers make an opaque colour.
        if (text(name).empty()) return;
        auto channels = numbersIn<4>(text(name), {0, 0, 0, kOpaque});
        for (float& channel : channels) channel = std::clamp<float>(channel, 0, kOpaque);
        color = {channels[0], channels[1], channels[2], channels[3]};
    }

private:
    const TiXmlElement& m_element;
};

ParticleSystem::Settings readSettings(const Attributes& attributes) {
    ParticleSystem::Settings settings;
    attributes.read("count", settings.count);
    attributes.read("duration", settings.duration);
    attributes.read("life", settings.life);
    attributes.read("angle", settings.angle);
    attributes.read("speed", settings.speed);
    attributes.read("x", settings.x);
    attributes.read("y", settings.y);
    attributes.read("spin", settings.spin);
    attributes.read("startSize", settings.startSize);
    attributes.read("endSize", settings.endSize);
    attributes.read("gravityX", settings.gravity.x);
    attributes.read("gravityY", settings.gravity.y);
    attributes.read("startColor", settings.startColor);
    attributes.read("endColor", settings.endColor);
    return settings;
}

Color4 mix(Color4 from, Color4 to, float share) {
    const auto channel = [&](float a, float b) { return std::lerp(a, b, share); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace

ParticleSystem::ParticleSystem(Texture* texture, const Settings& settings) : m_texture(texture), m_settings(settings) {
    // Seeded apart from the game's own random numbers, and alike in every run.
    static unsigned emitters = 0;
    m_random.seed(++emitters * 7919);
    // Clamped before reserve, which would take a negative count as a huge one.
    m_settings.count = std::clamp(settings.count, 0, kMostParticles);
    m_particles.reserve(m_settings.count);
    scheduleUpdate();
}

ParticleSystem* ParticleSystem::fromFile(const std::string& file) {
    TiXmlDocument document;
    if (!loadXml(file, document) || !document.RootElement()->Attribute("texture")) {
        reportMissing("particles", file);
        return nullptr;
    }
    const Attributes attributes(*document.RootElement());
    Texture* texture = TextureCache::instance().load(besideFile(file, attributes.text("texture")));
    if (!texture) return nullptr;

    BlendFunc blend;
    attributes.read("blendSource", blend.source);
    attributes.read("blendDestination", blend.destination);
    auto* system = make<ParticleSystem>(texture, readSettings(attributes));
    system->setBlendFunc(blend);
    return system;
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) {
        particle.age += dt;
        particle.velocity += m_settings.gravity * dt;
        particle.offset += particle.velocity * dt;
    }
    // Removal comes before emission to free room under the count, so new particles first move in
    // the next update.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) emitFor(dt);
    // Must stay last: leaving the parent may drop the last reference and destroy this system.
    if (m_autoRemove && !m_emitting && m_particles.empty()) removeFromParent();
}

// The whole count comes out within one life, or within the duration when that is shorter.
void ParticleSystem::emitFor(float dt) {
    const bool endless = m_settings.duration < 0;
    const float period = endless ? getLife() : std::min(getLife(), m_settings.duration);
    const auto room = static_cast<float>(m_settings.count - getParticleCount());
    // With count 100, life 2 and dt 0.05, 2.5 particles are owed: two come out and 0.5 carries
    // over. The cap at room keeps the array within its reserved size, and a full system saves up
    // no burst for later.
    m_owed = std::min(room, m_owed + m_settings.count * dt / std::max(period, kShortestLife));
    for (; m_owed >= 1; --m_owed) m_particles.push_back(newParticle());

    m_elapsed += dt;
    m_emitting = endless || m_elapsed < m_settings.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const float angle = toRadians(pick(m_settings.angle));
    return {.birthplace = emitterToBirthSpace().apply(Point()),
            .offset = {pick(m_settings.x), pick(m_settings.y)},
            .velocity = Point(std::cos(angle), std::sin(angle)) * pick(m_settings.speed),
            .age = 0,
            .life = std::max(kShortestLife, pick(m_settings.life)),
            .startSize = std::max(0.0f, pick(m_settings.startSize)),
            .endSize = std::max(0.0f, pick(m_settings.endSize)),
            .spin = pick(m_settings.spin)};
}

float ParticleSystem::pick(Range range) {
    // A value of 90 with a spread of 10 gives 80 to 100.
    return range.value + range.spread * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

// Free birthplaces stay put in the world and Relative ones in the parent; otherwise the identity
// ties them to the emitter.
Transform ParticleSystem::emitterToBirthSpace() const {
    if (m_positionType == PositionType::Free) return nodeToWorld();
    return m_positionType == PositionType::Relative ? nodeToParent() : Transform();
}

void ParticleSystem::draw(Renderer& renderer) {
    if (!renderer.drawsPixels() || !m_texture) return;
    const Transform emitter = renderer.getTransform();
    const Transform fromBirthSpace = emitterToBirthSpace().inverted();
    for (const Particle& particle : m_particles) {
        const float share = particle.age / particle.life;
        const float size = std::lerp(particle.startSize, particle.endSize, share);
        const float turn = toRadians(particle.spin * particle.age);
        // A Free particle born with the emitter at x 100 is placed at -30 once an unturned,
        // unscaled emitter has moved to 130, so it stays where it was. The offset is added in the
        // emitter's own axes, so turning the emitter also turns the paths of live particles.
        const Point place = fromBirthSpace.apply(particle.birthplace) + particle.offset;
        renderer.setTransform(
            emitter * Transform{std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn), place.x, place.y});
        renderer.drawQuad({.texture = m_texture, .blend = getBlendFunc()}, {-size / 2, -size / 2, size, size},
                          m_texture->getBounds(),
                          mix(m_settings.startColor, m_settings.endColor, share).premultiplied());
    }
    // Whatever is drawn next in this node's visit, such as the children in front, expects the
    // node's own transform.
    renderer.setTransform(emitter);
}

}  // namespace engine
