// The clock and painter of the nodes' frame animations, and the actions that several node classes share.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Action;
class IntervalAction;
class Node;
class Sprite;
class Texture;
}  // namespace engine
class INode;
struct FlayAction;
struct NodeInfo;
struct NodeStatus;

namespace SAME_NAME {

class ActionManager {
public:
    enum ForeverEffect { kSnapPulse = 2, kBreathe = 3, kSpin = 4 };

    static ActionManager* GetInstance();

    void ReloadConfig();

    // Multiplies frame delays and flight times: 0.5 at double speed.
    float speedFactor() const { return m_speedFactor; }
    void setSpeedFactor(float factor) { m_speedFactor = factor; }

    // Seconds per frame. A `duration` other than 0 is the time of the whole pass, whatever the speed factor.
    float GetFrameDelay(float statusDelay, float duration, int frameCount) const;

    // Called once a frame by whoever owns the node.
    void UpdateNodeFrame(INode* node, float dt);
    void ShowCurFrame(engine::Sprite* sprite, NodeStatus* status, int frame, int cycleLength);

    // Loads all the frames of a status now rather than each as it is first shown, leaving out those without a file.
    // Returns the pictures that it loaded.
    std::vector<engine::Texture*> LoadFrames(NodeStatus* status);

    // The single picture of a status that has no frames; null when it has none.
    engine::Texture* GetTexture(NodeStatus* status);

    // `p` is a duration and two values; null for a kind that is no `ForeverEffect`.
    engine::Action* GetForeverEffect(int kind, const float* p) const;

    // Turns the node into its starting pose and gives the flight to (x, y), which ends with `end`.
    engine::Action* GetFlyAction(engine::Node* node, const FlayAction& flight, int x, int y, float* duration,
                                 engine::IntervalAction* end) const;

    // Gives the sprite the node type's blend function; false when the type has none.
    static bool ApplyBlend(engine::Sprite* sprite, const NodeInfo& info);

private:
    ActionManager();

    float m_speedFactor = 1;
    int m_frameStep = 1;  // the clock advances in units of this many frames
};

}  // namespace SAME_NAME
