// The actions that change a node. Those that combine other actions are in CompositeActions.cpp.
#include "Engine/Actions.h"

#include <algorithm>
#include <optional>

#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"

namespace engine::actions {
namespace {

constexpr float kFullTurn = 360;

using Reverser = std::function<IntervalAction*()>;

// `Begin` looks at the node when the action starts and returns what applies the progress to it.
template <class Begin>
class Change final : public IntervalAction {
public:
    Change(float duration, Begin begin, Reverser reverser)
        : IntervalAction(duration), m_begin(std::move(begin)), m_reverser(std::move(reverser)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        // Every start captures the node afresh, so each round of a repeat begins from where the
        // node is then. A closure has no assignment, hence emplace. Until the first start m_apply
        // is empty, so start must come before step.
        m_apply.emplace(m_begin(*target));
    }
    void apply(float progress) override { (*m_apply)(*getTarget(), progress); }
    // The reversers hold only the factory functions' own parameters, so reverse works on an action
    // that has never started.
    IntervalAction* reverse() const override { return m_reverser ? m_reverser() : nullptr; }

private:
    Begin m_begin;
    std::optional<std::invoke_result_t<Begin&, Node&>> m_apply;
    Reverser m_reverser;
};

template <class Begin>
IntervalAction* change(float duration, Begin begin, Reverser reverser = {}) {
    return make<Change<Begin>>(duration, std::move(begin), std::move(reverser));
}

// For an action that does not depend on where the node begins.
template <class Apply>
IntervalAction* drive(float duration, Apply apply, Reverser reverser = {}) {
    // The function stays inside the closure that Change keeps in m_begin for its whole life, so a
    // reference to it is enough and a start copies nothing.
    return change(
        duration, [apply = std::move(apply)](Node&) { return std::cref(apply); }, std::move(reverser));
}

Point lerp(Point from, Point to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Clamped, because easing overshoots.
uint8_t lerpChannel(int from, int to, float progress) {
    // From 200 to 255 at progress 1.1 the sum is 260.5, cut to 260 and clamped to 255; a bare cast
    // to uint8_t would wrap round to 4.
    return static_cast<uint8_t>(std::clamp(static_cast<int>(from + (to - from) * progress), 0, int{kOpaque}));
}

Point jumpLift(float height, int jumps, float progress) {
    // Each jump is a parabola, 0 at both ends and height in the middle. With height 40 and 2
    // jumps, progress 0.25 gives share 0.5 and a lift of 4 * 40 * 0.5 * 0.5 = 40. At progress 1 a
    // whole number of jumps leaves share 0, so the node lands.
    const float share = std::fmod(progress * jumps, 1.0f);
    return {0, 4 * height * share * (1 - share)};
}

void scaleBetween(Node& node, Point from, Point to, float progress) {
    const Point scale = lerp(from, to, progress);
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

auto turner(const Node& node, Point turn) {
    return [from = Point(node.getRotationX(), node.getRotationY()), turn](Node& target, float progress) {
        const Point angle = from + turn * progress;
        target.setRotation(angle.x);
        target.setRotationY(angle.y);
    };
}

// The targets are int because tintBy may aim outside 0 to 255: 200 plus 100 aims at 300, passes
// 250 halfway, reaches 255 at progress 0.55 and stays there.
auto tinter(Color3 from, int red, int green, int blue) {
    return [=](Node& node, float progress) {
        node.setColor({lerpChannel(from.r, red, progress), lerpChannel(from.g, green, progress),
                       lerpChannel(from.b, blue, progress)});
    };
}

auto fader(uint8_t from, uint8_t to) {
    return [=](Node& node, float progress) { node.setOpacity(lerpChannel(from, to, progress)); };
}

auto filler(float from, float to) {
    return [=](Node& node, float progress) {
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) timer->setPercentage(std::lerp(from, to, progress));
    };
}

}  // namespace

IntervalAction* moveTo(float duration, Point position) {
    // With height 0 the lift is 0 throughout, which leaves a straight line.
    return jumpTo(duration, position, 0);
}

IntervalAction* moveBy(float duration, Point offset) {
    return jumpBy(duration, offset, 0);
}

IntervalAction* jumpTo(float duration, Point position, float height, int jumps) {
    return change(duration, [=](Node& start) {
        return [=, from = start.getPosition()](Node& node, float progress) {
            // Worked out from the start position, not added to the current one, so moves made by
            // others meanwhile are overwritten.
            node.setPosition(lerp(from, position, progress) + jumpLift(height, jumps, progress));
        };
    });
}

IntervalAction* jumpBy(float duration, Point offset, float height, int jumps) {
    const auto begin = [=](Node& start) {
        return [=, from = start.getPosition(), last = start.getPosition()](Node& node, float progress) mutable {
            // Whatever moved the node since the last step is added to the base. Offset 100 at
            // progress 0.5 puts x at 50; another action adds 10; the base becomes 10 and the end
            // 110 instead of 100.
            from += node.getPosition() - last;
            node.setPosition(from + offset * progress + jumpLift(height, jumps, progress));
            // Read after setPosition, so that this step's own move is not taken for someone else's
            // at the next one.
            last = node.getPosition();
        };
    };
    return change(duration, begin, [=] { return jumpBy(duration, -offset, height, jumps); });
}

IntervalAction* curveTo(float duration, Point control1, Point control2, Point end) {
    return change(duration, [=](Node& start) {
        return [=, from = start.getPosition()](Node& node, float t) {
            const float u = 1 - t;
            // The weights add up to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, while t = 0
            // gives from and t = 1 gives end.
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

IntervalAction* scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

IntervalAction* scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, [=](Node& start) {
        return [=, from = Point(start.getScaleX(), start.getScaleY())](Node& node, float progress) {
            scaleBetween(node, from, {scaleX, scaleY}, progress);
        };
    });
}

IntervalAction* scaleBy(float duration, float factor) {
    return scaleBy(duration, factor, factor);
}

IntervalAction* scaleBy(float duration, float factorX, float factorY) {
    const auto begin = [=](Node& start) {
        return [=, from = Point(start.getScaleX(), start.getScaleY())](Node& node, float progress) {
            scaleBetween(node, from, {from.x * factorX, from.y * factorY}, progress);
        };
    };
    // A factor of 0 has no inverse, so reverse gives null here.
    if (factorX == 0 || factorY == 0) return change(duration, begin);
    return change(duration, begin, [=] { return scaleBy(duration, 1 / factorX, 1 / factorY); });
}

IntervalAction* rotateTo(float duration, float degrees) {
    return change(duration, [=](Node& start) {
        // The remainder lies between -180 and 180. From 350 to 10 degrees it turns -340 into 20,
        // so the node ends at 370, the same direction, rather than going the long way back.
        return turner(start, {std::remainder(degrees - start.getRotationX(), kFullTurn),
                              std::remainder(degrees - start.getRotationY(), kFullTurn)});
    });
}

IntervalAction* rotateBy(float duration, float degrees) {
    return rotateBy(duration, degrees, degrees);
}

IntervalAction* rotateBy(float duration, float degreesX, float degreesY) {
    const auto begin = [=](Node& start) { return turner(start, {degreesX, degreesY}); };
    return change(duration, begin, [=] { return rotateBy(duration, -degreesX, -degreesY); });
}

IntervalAction* fadeIn(float duration) {
    return drive(duration, fader(0, kOpaque), [=] { return fadeOut(duration); });
}

IntervalAction* fadeOut(float duration) {
    return drive(duration, fader(kOpaque, 0), [=] { return fadeIn(duration); });
}

IntervalAction* fadeTo(float duration, uint8_t opacity) {
    return change(duration, [=](Node& start) { return fader(start.getOpacity(), opacity); });
}

IntervalAction* tintTo(float duration, Color3 color) {
    return change(duration, [=](Node& start) { return tinter(start.getColor(), color.r, color.g, color.b); });
}

IntervalAction* tintBy(float duration, int red, int green, int blue) {
    const auto begin = [=](Node& start) {
        const Color3 from = start.getColor();
        return tinter(from, from.r + red, from.g + green, from.b + blue);
    };
    return change(duration, begin, [=] { return tintBy(duration, -red, -green, -blue); });
}

IntervalAction* blink(float duration, int times) {
    const auto begin = [=](Node& start) {
        return [=, wasVisible = start.isVisible()](Node& node, float progress) {
            // Each blink is hidden for its first half and visible for its second: with 2 times,
            // hidden up to progress 0.25, visible up to 0.5, then the same again. Progress 1 is
            // caught apart, since the fraction is 0 there for whole times and would hide the node.
            node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * times, 1.0f) > 0.5f);
        };
    };
    return change(duration, begin, [=] { return blink(duration, times); });
}

IntervalAction* delay(float duration) {
    const auto nothing = [](Node&, float) {};
    return drive(duration, nothing, [=] { return delay(duration); });
}

IntervalAction* tween(float duration, float from, float to, std::function<void(float)> setter) {
    const auto apply = [=](Node&, float progress) { setter(std::lerp(from, to, progress)); };
    return drive(duration, apply, [=] { return tween(duration, to, from, setter); });
}

IntervalAction* progressTo(float duration, float percent) {
    return change(duration, [=](Node& start) {
        const auto* timer = dynamic_cast<ProgressTimer*>(&start);
        return filler(timer ? timer->getPercentage() : 0, percent);
    });
}

IntervalAction* progressFromTo(float duration, float from, float to) {
    return drive(duration, filler(from, to), [=] { return progressFromTo(duration, to, from); });
}

IntervalAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    const int count = static_cast<int>(frames.size());
    // Owning references, copied into the closure, keep the frames alive as long as the action,
    // whatever becomes of the caller's vector.
    const std::vector<Ref<SpriteFrame>> held(frames.begin(), frames.end());
    return drive(secondsPerFrame * count, [=](Node& node, float progress) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (!sprite || count == 0) return;
        // With 4 frames, progress 0.5 gives frame 2; progress 1 gives 4, which the clamp brings
        // back to the last, 3. Easing below 0 stays at frame 0.
        sprite->setSpriteFrame(held[std::clamp(static_cast<int>(progress * count), 0, count - 1)]);
    });
}

IntervalAction* call(std::function<void()> callback) {
    // Calling an empty std::function would throw, so it becomes a wait of no length.
    if (!callback) return delay(0);
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

IntervalAction* callWithNode(std::function<void(Node*)> callback) {
    if (!callback) return delay(0);
    const auto apply = [=](Node& node, float) { callback(&node); };
    // A length of 0 is done at the first step, so the callback is called once per run; the reverse
    // calls it too.
    return drive(0, apply, [=] { return callWithNode(callback); });
}

IntervalAction* show() {
    const auto apply = [](Node& node, float) { node.setVisible(true); };
    return drive(0, apply, hide);
}

IntervalAction* hide() {
    const auto apply = [](Node& node, float) { node.setVisible(false); };
    return drive(0, apply, show);
}

IntervalAction* place(Point position) {
    // The node moves at the first step, not at the start.
    return moveTo(0, position);
}

IntervalAction* removeSelf() {
    return callWithNode([](Node* node) { node->removeFromParent(); });
}

}  // namespace engine::actions
