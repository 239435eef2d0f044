// The description of one particle emitter. A "Var" value is the width of a random share added to its base.
#pragma once

#include "Engine/Geometry.h"
#include "Engine/Object.h"
#include "Engine/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

enum class ParticleKind : uint8_t {
    Falling = 0,
    Gathering = 1,      // flies to the emitter's origin
    Slowing = 2,        // brakes as its life runs out
    Radial = 3,         // as Slowing, with xSpeed the speed and ySpeed the angle in radians
    FallingAtOnce = 4,  // as Falling, without the wait before the first emission
};

struct ParticleData {
    static constexpr int16_t kRoundSpread = -999;
    static constexpr float kFramesSpanLife = -1;
    static constexpr int32_t kNoColor = -1;

    int16_t spreadX = 0;
    int16_t spreadY = kRoundSpread;
    int16_t posX = 0;
    int16_t posY = 0;
    float life = 0, lifeVar = 0;
    float xSpeed = 0, xSpeedVar = 0;
    float ySpeed = 0, ySpeedVar = 0;
    float gravity = 0, gravityVar = 0;
    float scale = 0, scaleVar = 0;
    float rotationSpeed = 0, rotationSpeedVar = 0;
    int16_t startAlpha = 0;  // above 255 the particle stays opaque for a while before it fades
    int16_t endAlpha = 0;
    float scaleSpeed = 0, scaleSpeedVar = 0;
    int32_t perEmission = 0;
    float intervalTime = 0;
    float hideTime = 0;  // seconds of bouncing after the life has run out
    float bounceHeight = 0;
    float bounceDamping = 0;
    float bounceDuration = 0;
    float bounceX = 0;
    float frameInterval = 0;
    std::string picture;
    std::vector<engine::Rect> frames;
    int16_t blendSrc = -1;
    int16_t blendDest = -1;
    int32_t customColor = kNoColor;  // 0xRRGGBB
    bool autoColor = false;
    ParticleKind kind = ParticleKind::Falling;
    bool hasDir = false;
    uint8_t fadeNum = 0;  // above 0 the particle pulses this many times in its life
    bool loop = false;

    engine::Ref<engine::Texture> texture;  // kept from the first play on
};
