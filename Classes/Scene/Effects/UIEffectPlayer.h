// Plays the effects of "xml/act/UIEffect.xml" on controls: orbiting lights, sparkles, sweeps and animated nodes.
// Each playing effect has a key; a negative, unknown or finished key is ignored everywhere.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "Engine/Node.h"

class EllipseMoveNode;
class INode;

class UIEffectPlayer : public engine::Object {
public:
    static constexpr int kNotPlayed = -1;

    using KeyHandler = std::function<void(int key)>;

    static UIEffectPlayer* GetInstance();

    // Circling and sweeping effects go into `parent` when there is one; the others always into the target.
    int PlayEffect(int id, engine::Node* target, engine::Node* parent = nullptr, KeyHandler onEnd = {}, int status = 0);
    int MoveEffect(int id, engine::Point from, engine::Point to, engine::Node* parent);
    void StopEffect(int key, bool keepNotice = false);
    bool IsPlaying(int key) const { return m_running.contains(key); }

    void ChageEffectStatus(int key, int status, KeyHandler onStatusEnd = {});
    // Replaces a part of the effect's node.
    void ChangeTexture(int key, int tag, int nodeId);
    void SetTextureVisibile(int key, int tag, bool visible);

    // Turns the parts like a carousel; false when they are turning already.
    bool RotateEffect(int key, float degrees, float seconds, KeyHandler onEnd, float flattening);
    // Moves each part this many places along its ring; false when they are moving already.
    bool ExchangeLocation(int key, int steps, float seconds, KeyHandler onEnd);

    // Ends everything without a callback: the screens are gone.
    void CleanRunningEffect();

private:
    enum class Kind {
        Orbit = 1,
        Node = 2,
        Circle = 3,
        Frame = 4,
        Sweep = 5,
        SteppedNode = 6,
        Looping = 7,
        Looping2 = 8,
        Once = 9
    };

    struct UIEffectData {
        float ratio() const;
        int whole(size_t index) const { return static_cast<int>(p[index]); }

        Kind kind{};
        engine::Size designSize;
        std::array<float, 25> p{};  // their meaning depends on the kind
    };

    struct RunningData {
        const UIEffectData* data = nullptr;
        engine::Ref<INode> node;
        engine::Ref<EllipseMoveNode> orbit;
    };

    struct EffectCallbackInfo {
        KeyHandler handler;
        std::optional<float> secondsLeft;  // without, it is delivered when the effect ends
        bool autoStop = false;
    };

    struct RotationInfo {
        float radiansPerSecond = 0;
        float secondsLeft = 0;
        float flattening = 0;
        KeyHandler onEnd;
    };

    struct ExchangeLocationInfo {
        float stepSeconds = 0;
        float clock = 0;
        int stepsLeft = 0;
        int direction = 1;
        std::map<int, std::pair<engine::Point, engine::Point>> ways;  // by tag: from and to
        KeyHandler onEnd;
    };

    UIEffectPlayer();
    ~UIEffectPlayer() override;

    INode* nodeOf(int key) const;
    static EllipseMoveNode* startOrbit(const UIEffectData& data, engine::Node* target);
    void startAround(int key, const UIEffectData& data, INode* node, engine::Node* target, engine::Node* parent);
    void startSweep(int key, const UIEffectData& data, INode* node, engine::Node* target, engine::Node* parent);
    void startNode(int key, const UIEffectData& data, INode* node, engine::Node* target, int status);
    void stopSilentlyAfter(int key, float seconds);
    void deliverNotice(int key);
    void flashAtLastTarget();

    void OnFrame(float dt);
    void advanceNotices(float dt);
    bool advanceRotation(RotationInfo& rotation, INode& node, float dt);
    bool advanceExchange(ExchangeLocationInfo& exchange, INode& node, float dt);
    static void beginExchangeStep(ExchangeLocationInfo& exchange, INode& node);

    std::map<int, UIEffectData> m_table;
    std::map<int, RunningData> m_running;
    std::map<int, EffectCallbackInfo> m_notices;
    std::map<int, RotationInfo> m_rotations;
    std::map<int, ExchangeLocationInfo> m_exchanges;
    int m_keyCounter = 0;
    int m_lastKey = kNotPlayed;

    // Where the last circling effect runs: a moving effect flashes there when it arrives.
    engine::Ref<engine::Node> m_flashParent;
    engine::Rect m_flashBox;
    engine::Ref<engine::Node> m_flash;
};
