/*
 * Turns the parameter lists of an effect's steps into changes and actions on an EffectNode and its
 * sprite. run offers a step first to applySetting, which acts at once, then to countedAction,
 * whose actions hold up the node's play end, and last to startOwnClock for fades, repeats and
 * others that run by themselves. Steps are built in order, so a setting affects the positions that
 * later steps read. The node must have its base scale before run is called.
 */
#include "Scene/Nodes/EffectScript.h"

#include <algorithm>
#include <span>

#include "App/AudioManager.h"
#include "Engine/Actions.h"
#include "Scene/Nodes/ActionManager.h"
#include "Scene/Nodes/Channel.h"
#include "Scene/Nodes/CircularAction.h"
#include "Scene/Nodes/EffectNode.h"

using namespace engine;
using namespace engine::actions;
using SAME_NAME::ActionManager;

namespace {

// The values are matched against the kind stored in a step's data, so they must stay as they are.
enum StepKind {
    kEndlessFade = 1,
    kScaleTo = 50,
    kSlideIn = 51,
    kPop = 52,
    kFadeTimes = 53,
    kPlace = 54,
    kCircle = 55,
    kColor = 56,
    kMoveBy = 57,
    kBreathe = 58,
    kRotateBy = 59,
    kInitialHide = 60,
    kLateScale = 61,
    kBouncingFade = 62,
    kLateMoveBy = 63,
    kFadeOut = 64,
    kFadeIn = 65,
    kRotation = 66,
    kTwoScales = 67,
    kRotateTo = 68,
    kShake = 69,
    kPath = 70,
    kTint = 71,
    kAnchor = 72,
    kSound = 73,
    kRotationY = 74,
    kOpacity = 75,
    kProgram = 76,
    kPlainFade = 100,
};

constexpr int kMaxShakePasses = 64;  // ends a shake whose amplitude does not decay
constexpr int kMaxWayPoints = 3;
constexpr int kMaxRepeats = 10000;

int wholeNumber(float value, int most) {
    // Clamped before the cast, since converting a float outside int's range is undefined: -2 gives
    // 0, 3.7 gives 3.
    return static_cast<int>(std::clamp<float>(value, 0, most));
}

// Turns a node's two axes to their own angles, each the shorter way round.
class RotateAxesTo : public IntervalAction {
public:
    RotateAxesTo(float duration, Point angles) : IntervalAction(duration), m_angles(angles) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        m_from = {target->getRotationX(), target->getRotationY()};
        // remainder gives a turn between -180 and 180: from 350 to 10 it is 20, not -340.
        m_turn = {std::remainder(m_angles.x - m_from.x, 360), std::remainder(m_angles.y - m_from.y, 360)};
    }

    void apply(float progress) override {
        const Point angles = m_from + m_turn * progress;
        getTarget()->setRotationX(angles.x);
        getTarget()->setRotationY(angles.y);
    }

private:
    Point m_angles;
    Point m_from;
    Point m_turn;
};

// build reads as many floats as operands says, and program checks that they are there before the
// call. An instruction's code is its index in the table, so inserting one in the middle would
// change the meaning of existing programs.
struct Instruction {
    size_t operands;
    IntervalAction* (*build)(const float* o);
};

// By code.
constexpr Instruction kInstructions[] = {
    {1, [](const float* o) { return delay(o[0]); }},
    {0, [](const float*) { return fadeIn(0); }},
    {0, [](const float*) { return fadeOut(0); }},
    {2, [](const float* o) { return fadeTo(o[0], ToChannel(o[1])); }},
    {3,
     [](const float* o) {
         return moveTo(o[0], {o[1], o[2]});
     }},
    {3, [](const float* o) { return scaleTo(o[0], o[1], o[2]); }},
    {2, [](const float* o) { return scaleTo(o[0], o[1]); }},
    {3, [](const float* o) -> IntervalAction* { return make<RotateAxesTo>(o[0], Point(o[1], o[2])); }},
    {2, [](const float* o) { return rotateTo(o[0], o[1]); }},
};

// Null for a program without instructions. It ends where its operands would run past the parameters.
IntervalAction* program(const EffectData& step) {
    std::vector<IntervalAction*> steps;
    // p[0] is the number of instructions, and the rest holds codes with their operands: {2, 0,
    // 0.5, 3, 1, 128} waits half a second, then fades to 128 in one second.
    std::span<const float> rest = std::span(step.p).subspan(1);
    for (int left = wholeNumber(step.p[0], EffectData::kMaxParameters); left > 0 && !rest.empty(); --left) {
        const float code = rest.front();
        rest = rest.subspan(1);
        // An unknown code is stepped over as a single float but still uses up one of the count.
        if (code < 0 || code >= std::size(kInstructions)) continue;
        const Instruction& instruction = kInstructions[static_cast<size_t>(code)];
        if (instruction.operands > rest.size()) break;
        steps.push_back(instruction.build(rest.data()));
        rest = rest.subspan(instruction.operands);
    }
    return steps.empty() ? nullptr : sequence(steps);
}

}  // namespace

EffectScript::EffectScript(EffectNode& node)
    : m_node(node), m_sprite(*node.sprite), m_speed(ActionManager::GetInstance()->speedFactor()) {}

void EffectScript::run(const EffectDataList& steps) {
    for (const EffectData& step : steps) {
        // Steps after the hide are not applied yet. In the second run beginHide returns false, and
        // the hide step passes through the three handlers without effect.
        if (step.kind == kInitialHide && m_node.beginHide(step.p[0])) return;  // played again when the hide ends
        if (applySetting(step)) continue;
        if (Action* action = countedAction(step))
            m_node.runCounted(action);
        else
            startOwnClock(step);
    }
}

bool EffectScript::applySetting(const EffectData& step) {
    const auto& p = step.p;
    switch (step.kind) {
        // With p[2] set, the place is added to the sprite's present one; otherwise it replaces it.
        case kPlace: m_sprite.setPosition(local(p[0], p[1]) + (p[2] != 0 ? m_sprite.getPosition() : Point())); break;
        case kColor: m_sprite.setColor({ToChannel(p[0]), ToChannel(p[1]), ToChannel(p[2])}); break;
        case kRotation: m_sprite.setRotation(p[0]); break;
        case kAnchor: m_sprite.setAnchorPoint({p[0], p[1]}); break;
        case kSound:
            AudioManager::Instance()->PlayEffect(static_cast<SoundId>(wholeNumber(p[0], UINT16_MAX)), false);
            break;
        case kRotationY: m_node.setRotationY(p[0]); break;
        case kOpacity: m_sprite.setOpacity(ToChannel(p[0])); break;
        default: return false;
    }
    return true;
}

IntervalAction* EffectScript::countedAction(const EffectData& step) {
    const auto& p = step.p;
    switch (step.kind) {
        case kScaleTo: return scaleFromBase(p[0], p[1], p[2]);
        case kSlideIn:
            m_sprite.setPosition(m_node.pictureOffset() + local(p[1], p[2]));
            return after(p[3], moveTo(paced(p[0]), m_node.pictureOffset()));
        case kPop:
            m_sprite.setScaleX(p[1]);
            m_sprite.setScaleY(p[2]);
            return scaleTo(paced(p[0]), 1, 1);
        case kMoveBy: return moveTo(paced(p[0]), m_sprite.getPosition() + local(p[1], p[2]));
        // The goal is fixed while the script is built, so moves that run during the wait do not
        // shift it.
        case kLateMoveBy: return after(p[3], moveTo(paced(p[0]), m_sprite.getPosition() + local(p[1], p[2])));
        case kBreathe: {
            // A round multiplies the scale and then undoes it: with p[1] at 1.2 the width goes
            // from 1 to 1.2 and back to 1.
            Action* grow = scaleBy(paced(p[0]), p[1], p[2]);
            return repeat(sequence({grow, grow->reverse()}), wholeNumber(p[3], kMaxRepeats));
        }
        case kRotateBy: return rotateBy(p[0], p[1]);
        case kFadeOut: return after(p[1], fadeOut(p[0]));
        case kFadeIn: m_sprite.setOpacity(0); return fadeIn(p[0]);
        case kRotateTo: return after(p[3], make<RotateAxesTo>(paced(p[0]), Point(p[1], p[2])));
        case kShake: return after(p[3], shake(step));
        default: return nullptr;
    }
}

void EffectScript::startOwnClock(const EffectData& step) {
    const auto& p = step.p;
    switch (step.kind) {
        case kEndlessFade: m_node._CreatFadeEffect(step, p[4] == 1, EffectNode::Fade::kEndless); break;
        case kFadeTimes: m_node._CreatFadeEffect(step, false, wholeNumber(p[3], kMaxRepeats)); break;
        case kBouncingFade:
        case kPlainFade:
            // These fades run in the node's OnFrame and not through runCounted, so they are
            // counted here by hand; advanceFade takes them off when they reach the low bound.
            ++m_node.pendingActions;
            m_node._CreatFadeEffect(step, step.kind == kBouncingFade, 1);
            break;
        // ActionManager has kinds of its own, and its kBreathe is not the StepKind of that name.
        case ActionManager::kSnapPulse:
        case ActionManager::kBreathe:
        case ActionManager::kSpin:
            m_sprite.runAction(ActionManager::GetInstance()->GetForeverEffect(step.kind, p.data()));
            break;
        case kCircle:
            // The sprite moves inside the scaled node: a p[1] of 30 at node scale 2 becomes radius
            // 15 and still shows as 30.
            repeatOnSprite(CircularAction::create(paced(p[0]), p[1] / m_node.getScaleX(), p[2], p[3] == 1));
            break;
        case kLateScale: {
            Node& scaled = p[4] == 1 ? static_cast<Node&>(m_sprite) : m_node;
            scaled.runAction(after(p[3], scaleFromBase(p[0], p[1], p[2])));
            break;
        }
        case kTwoScales: twoScales(step); break;
        case kPath: repeatOnSprite(path(step)); break;
        case kTint: m_sprite.runAction(after(p[1], tintTo(p[0], m_sprite.getColor()))); break;
        case kProgram: repeatOnSprite(program(step)); break;
        default: break;
    }
}

IntervalAction* EffectScript::after(float wait, Action* action) const {
    // Just the wait is paced here; an action that is to follow the speed factor must be paced by
    // the caller.
    return wait > 0 ? sequence({delay(paced(wait)), action}) : action;
}

Point EffectScript::local(float x, float y) const {
    return Point(x, y) * EffectNode::inverseScale();
}

IntervalAction* EffectScript::scaleFromBase(float seconds, float x, float y) const {
    // The factors apply to the base scale and not to the present one, so steps do not compound:
    // base 0.5 with factor 1.5 goes to 0.75 however often it is played.
    return scaleTo(paced(seconds), m_node.m_baseScale->x * x, m_node.m_baseScale->y * y);
}

IntervalAction* EffectScript::shake(const EffectData& step) const {
    const auto& p = step.p;
    const bool upAndDown = p[4] == 1;
    std::vector<Action*> moves;
    float amplitude = p[1];
    // A pass goes up, right, down and left by the amplitude and so ends where it began. Amplitude
    // 8 with a decay of 0.5 gives passes of 8, 4 and 2, and the loop ends at 1.
    for (int pass = 0; amplitude > 1 && pass < kMaxShakePasses; ++pass, amplitude *= p[2]) {
        for (const Point way : {Point(0, 1), Point(1, 0), Point(0, -1), Point(-1, 0)}) {
            if (!upAndDown || way.x == 0) moves.push_back(moveBy(paced(p[0]), way * amplitude));
        }
    }
    return sequence(moves);
}

IntervalAction* EffectScript::path(const EffectData& step) const {
    std::vector<Action*> moves;
    for (int i = 0; i < wholeNumber(step.p[0], kMaxWayPoints); ++i) {
        // Way points are triples of seconds, x and y from p[1] on; the third starts at p[7].
        const float* point = &step.p[3 * i + 1];
        moves.push_back(moveTo(paced(point[0]), local(point[1], point[2])));
    }
    return moves.empty() ? nullptr : sequence(moves);
}

void EffectScript::twoScales(const EffectData& step) {
    const auto& p = step.p;
    Action* first = scaleFromBase(p[0], p[1], p[2]);
    Action* second = scaleFromBase(p[3], p[4], p[5]);
    // Played once, the pair scales the node, whose scale CreateAction restores at the next play;
    // repeated, it scales the sprite and fades it out during the first of the two.
    if (p[6] == 0) {
        m_node.runAction(sequence({first, second}));
        return;
    }
    m_sprite.setOpacityModifiesColor(true);
    repeatOnSprite(sequence({spawn({first, fadeOut(p[0])}), second}));
}

void EffectScript::repeatOnSprite(Action* action) {
    // path and program give null when they have no steps, and then nothing is started.
    if (action) m_sprite.runAction(repeatForever(action));
}
