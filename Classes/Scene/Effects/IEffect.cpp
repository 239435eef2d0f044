/*
 * Turns the steps of the effect files into changes of a node. A step's Init reads its parameters
 * by position, then either changes the node at once and returns null, or returns working data
 * whose callback makes the change as time passes. The step objects hold no state, so one of each
 * kind can serve many nodes; what must be remembered from the start is captured in the callbacks.
 * Callbacks given to LinearChange add a part to the node's present value, while those that take a
 * progress set the value outright.
 */
#include "Scene/Effects/IEffect.h"

#include <algorithm>

#include "Engine/Node.h"
#include "Scene/Effects/EffectMotions.h"
#include "Scene/Effects/EffectPlayer2.h"
#include "Scene/Nodes/Channel.h"

using namespace engine;
using std::make_unique;

namespace {

using Work = std::unique_ptr<EP_WorkingData>;

// These are compared exactly with parameters. One that the file leaves out reads as 0, so it means
// a target rather than an offset, and a turn about Y.
constexpr float kIsOffset = 1;
constexpr float kAboutY = 0;
constexpr float kInPlane = 2;

// A position or size of the file in the node's units.
Point scaled(float x, float y) {
    return Point(x, y) * EffectPlayer2::GetInstance()->scaleBase();
}

// p1 and p2 as a target, or as an offset when p3 says so.
Point wayOf(const Node& node, const EP_Settings& p) {
    // For a node at x = 30, a scale base of 1 and p1 = 100, the way is 70 as a target and 100 as
    // an offset.
    return scaled(p[1], p[2]) - (p[3] == kIsOffset ? Point() : node.getPosition());
}

Point scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

void setScales(Node& node, Point scale) {
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
}

// The scales at which the node is this large; an axis without extent gets `fallback`.
Point scaleForSize(const Node& node, Point size, Point fallback) {
    const Size content = node.getContentSize();
    // A node 50 wide needs scale 2 to be 100 wide. The check avoids dividing by 0 for nodes
    // without content.
    return {content.width > 0 ? size.x / content.width : fallback.x,
            content.height > 0 ? size.y / content.height : fallback.y};
}

// Reaches the direct children only, not their own children, and the node itself last.
template <class Change>
void withChildren(Node& node, Change change) {
    for (Node* child : node.getChildren()) {
        child->setOpacityModifiesColor(true);
        change(*child);
    }
    change(node);
}

// The node and its children all get the same value, so different opacities among them are lost.
// The node's own flag is set here because withChildren sets only the children's.
void setOpacities(Node& node, float opacity) {
    node.setOpacityModifiesColor(true);
    withChildren(node, [opacity](Node& each) { each.setOpacity(ToChannel(opacity)); });
}

// Builds on the present scale, so parts from several steps running at once add up.
void addScale(Node& node, Point part) {
    setScales(node, scaleOf(node) + part);
}

// The start is taken when the step begins and each call sets the position from it. A repeat
// therefore begins at the same place without drifting, but position changes made by others in the
// meantime are overwritten.
SetProgress moving(const Node& node, Point way) {
    return
        [start = node.getPosition(), way](Node& moved, float progress) { moved.setPosition(start + way * progress); };
}

// p1 and p2 are added to the starting scale, not aimed at: from scale 1, p1 = 0.5 gives 1.25 at
// half progress and 1.5 at the end.
SetProgress scaling(const Node& node, const EP_Settings& p) {
    return [start = scaleOf(node), change = Point(p[1], p[2])](Node& sized, float progress) {
        setScales(sized, start + change * progress);
    };
}

// Both ends come from the file, so the node's opacity before the step plays no part.
SetProgress fading(const EP_Settings& p) {
    return
        [from = p[1], to = p[2]](Node& faded, float progress) { setOpacities(faded, from + (to - from) * progress); };
}

// Most repeating steps have their duration in p0, their pause in p3 and their count in p4.
RepeatingChange::Rhythm rhythmOf(const EP_Settings& p, bool pulse = false) {
    return {.duration = p[0], .pause = p[3], .count = p[4], .pulse = pulse};
}

struct IE_Move : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        return make_unique<LinearChange>(
            p[0], wayOf(node, p), [](Node& moved, Point part) { moved.setPosition(moved.getPosition() + part); });
    }
};

struct IE_Size : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // The parameters are growth in the node's unscaled units. With a scale base of 1, content
        // 50 wide at scale 2 and p1 = 25, the share is 0.5 and the scale grows by 1. An axis
        // without extent has share 0 and keeps its scale.
        const Point share = scaleForSize(node, scaled(p[1], p[2]), {});
        return make_unique<LinearChange>(p[0], Point(share.x * node.getScaleX(), share.y * node.getScaleY()), addScale);
    }
};

struct IE_SetPositon : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // There is no duration in this step, so the position starts at p0 and the offset flag is
        // p2.
        node.setPosition(scaled(p[0], p[1]) + (p[2] == kIsOffset ? node.getPosition() : Point()));
        return nullptr;
    }
};

struct IE_AnchorPoint : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        node.setAnchorPoint({p[0], p[1]});
        return nullptr;
    }
};

struct IE_Rotation : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Any other axis, including one left out, gives no change at all.
        if (p[1] != kInPlane) return nullptr;
        return make_unique<LinearChange>(
            p[0], Point(p[2], 0), [](Node& turned, Point part) { turned.setRotation(turned.getRotation() + part.x); });
    }
};

struct IE_EasingQuart : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // p3 goes to the easing here and is no offset flag, so p1 and p2 are always an offset from
        // the present position.
        return make_unique<EasedChange>(p[0], p[3], moving(node, scaled(p[1], p[2])));
    }
};

struct IE_SetVisible : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        node.setVisible(p[0] != 0);
        return nullptr;
    }
};

struct IE_Fade : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // The starting opacity has to be set before the parts are added, because they build on
        // what the node has; from 255 to 0 they add up to -255.
        setOpacities(node, p[1]);
        return make_unique<LinearChange>(p[0], Point(p[2] - p[1], 0), [](Node& faded, Point part) {
            setOpacities(faded, faded.getOpacity() + part.x);
        });
    }
};

struct IE_SetBlend : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Clamped before the cast, since converting a negative or too large float to an unsigned
        // integer is undefined.
        const auto factor = [](float value) { return static_cast<uint32_t>(std::clamp<float>(value, 0, UINT16_MAX)); };
        withChildren(node, [&](Node& each) { each.setBlendFunc({factor(p[0]), factor(p[1])}); });
        return nullptr;
    }
};

struct IE_SetScale : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        setScales(node, {p[0], p[1]});
        return nullptr;
    }
};

struct IE_Scale : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        return make_unique<LinearChange>(p[0], Point(p[1], p[2]), addScale);
    }
};

struct IE_SetRotation : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        node.setRotationX(p[0]);
        node.setRotationY(p[1]);
        return nullptr;
    }
};

struct IE_Scale_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        return make_unique<RepeatingChange>(rhythmOf(p), scaling(node, p));
    }
};

struct IE_Fade_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        return make_unique<RepeatingChange>(rhythmOf(p), fading(p));
    }
};

struct IE_Fade2_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Takes effect as the step starts, whereas IE_Fade_Repeat leaves the opacity alone until
        // its callback first runs.
        setOpacities(node, p[1]);
        return make_unique<RepeatingChange>(rhythmOf(p, true), fading(p));
    }
};

struct IE_Scale2_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        RepeatingChange::Rhythm rhythm = rhythmOf(p, true);
        rhythm.countsEveryPeriod = true;
        return make_unique<RepeatingChange>(rhythm, scaling(node, p));
    }
};

struct IE_Rotation_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Unlike IE_Rotation, this accepts a turn about Y, which is also what a missing p1 means.
        if (p[1] != kInPlane && p[1] != kAboutY) return nullptr;
        const auto turn = p[1] == kInPlane ? &Node::setRotation : &Node::setRotationY;
        // The angle is set from p5, not from the node's present rotation: a start of 10 and an
        // angle of 90 give 55 at half progress.
        return make_unique<RepeatingChange>(rhythmOf(p),
                                            [turn, start = p[5], angle = p[2]](Node& turned, float progress) {
                                                (turned.*turn)(start + angle * progress);
                                            });
    }
};

struct IE_Shake : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Checked before the cast so that only values from 0 to Both become a mode; a fraction is
        // cut off, so 0.5 counts as 0.
        if (p[4] < 0 || p[4] > static_cast<float>(Shake::Mode::Both)) return nullptr;
        // p1 and p2 name a point, which is passed on as its distance from the node's present
        // position.
        return make_unique<Shake>(p[0], scaled(p[1], p[2]) - node.getPosition(), p[3],
                                  static_cast<Shake::Mode>(static_cast<int>(p[4])));
    }
};

struct IE_SetSize : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // Sets the size outright, whatever the scale was; an axis without extent keeps its present
        // scale.
        setScales(node, scaleForSize(node, scaled(p[0], p[1]), scaleOf(node)));
        return nullptr;
    }
};

struct IE_Move_Repeat : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        // p3 is the offset flag that wayOf reads, so pause and count move up by one compared with
        // rhythmOf.
        const RepeatingChange::Rhythm rhythm{.duration = p[0], .pause = p[4], .count = p[5]};
        return make_unique<RepeatingChange>(rhythm, moving(node, wayOf(node, p)));
    }
};

struct IE_Scale_Easing : IEffect {
    Work Init(Node& node, const EP_Settings& p) const override {
        return make_unique<EasedChange>(p[0], p[3], scaling(node, p));
    }
};

}  // namespace

EffectStepTable MakeEffectStepTable() {
    EffectStepTable table;
    // The index is the step's type number, so entries must keep theirs for existing effects to
    // play unchanged; a new kind of step needs an entry of its own.
    table[1] = make_unique<IE_Move>();
    table[2] = make_unique<IE_Size>();
    table[3] = make_unique<IE_SetPositon>();
    table[4] = make_unique<IE_AnchorPoint>();
    table[5] = make_unique<IE_Rotation>();
    table[6] = make_unique<IE_EasingQuart>();
    table[7] = make_unique<IE_SetVisible>();
    table[8] = make_unique<IE_Fade>();
    table[9] = make_unique<IE_SetBlend>();
    table[10] = make_unique<IE_SetScale>();
    table[11] = make_unique<IE_Scale>();
    table[12] = make_unique<IE_SetRotation>();
    table[13] = make_unique<IE_Scale_Repeat>();
    table[14] = make_unique<IE_Fade_Repeat>();
    table[15] = make_unique<IE_Fade2_Repeat>();
    table[16] = make_unique<IE_Scale2_Repeat>();
    table[17] = make_unique<IE_Rotation_Repeat>();
    table[18] = make_unique<IE_Shake>();
    table[19] = make_unique<IE_SetSize>();
    table[20] = make_unique<IE_Move_Repeat>();
    table[21] = make_unique<IE_Scale_Easing>();
    return table;
}
