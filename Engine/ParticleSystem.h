// An emitter of small fading pictures, described by a file.
//
// The file is one XML element; every attribute but the texture is optional. A pair is "value spread": each particle
// takes the value plus or minus up to the spread. Angles are in degrees, anticlockwise from the right.
//
//     <Particles texture="spark.png" count="60" duration="0.5" life="0.8 0.2" angle="90 30" speed="120 40"
//                x="0 8" y="0 4" gravityX="0" gravityY="-200" startSize="24 6" endSize="4 0" spin="0 180"
//                startColor="255 200 80 255" endColor="255 60 0 0" blendSource="1" blendDestination="1"/>
//
// The texture lies beside the file. `count` particles live at most; a duration of -1, the default, emits for ever.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    // What living particles move with: nothing, the emitter's parent, or the emitter.
    enum class PositionType { Free, Relative, Grouped };

    struct Range {
        float value = 0;
        float spread = 0;
    };
    struct Settings {
        int count = 50;
        float duration = kEndless;
        Range life{1, 0};
        Range angle{90, 0};
        Range speed, x, y, spin;
        Range startSize{16, 0};
        Range endSize{16, 0};
        Point gravity;
        Color4 startColor{kWhite};
        Color4 endColor{kWhite, 0};
    };

    // Emits from its first frame on the stage.
    ParticleSystem(Texture* texture, const Settings& settings);
    // Autoreleased; null for a missing or damaged file, which is reported.
    static ParticleSystem* fromFile(const std::string& file);

    float getDuration() const { return m_settings.duration; }
    float getLife() const { return m_settings.life.value; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }
    void setPositionType(PositionType type) { m_positionType = type; }
    // Leaves its parent when it has stopped emitting and the last particle is gone.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    void stopEmitting() { m_emitting = false; }

    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Particle {
        Point birthplace;  // the emitter's place then, in the space of the position type
        Point offset;
        Point velocity;
        float age, life, startSize, endSize, spin;
    };

    void emitFor(float dt);
    Particle newParticle();
    float pick(Range range);
    Transform emitterToBirthSpace() const;

    Ref<Texture> m_texture;
    Settings m_settings;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_owed = 0;  // particles due but not yet emitted
    bool m_emitting = true;
    bool m_autoRemove = false;
};

}  // namespace engine
