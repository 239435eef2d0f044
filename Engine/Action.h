// Changes that play out on a node over time. "Engine/Actions.h" makes the usual ones; these classes are for deriving.
#pragma once

#include "Engine/Object.h"

namespace engine {

class Node;

constexpr int kNoTag = -1;

class Action : public Object {
public:
    // Called before the first step of every run, so also for each round of a repeat. Overrides call it.
    virtual void start(Node* target) { m_target = target; }
    virtual void stop() { m_target = nullptr; }
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;

    // Null unless the action is running.
    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

private:
    Node* m_target = nullptr;
    int m_tag = kNoTag;
};

// An action of known length; an instant one has length 0. A subclass overrides `apply`, and `start` to note where
// the target begins.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration);

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return m_done; }

    // Progress runs from 0 to exactly 1; easing may take it outside in between.
    virtual void apply(float progress) = 0;
    // A new action that undoes this one; null for those that head for a fixed value.
    virtual IntervalAction* reverse() const { return nullptr; }

    float getDuration() const { return m_duration; }
    float getElapsed() const { return static_cast<float>(m_elapsed); }

private:
    float m_duration;
    double m_elapsed = 0;
    bool m_done = false;
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(IntervalAction* inner) : m_inner(inner) {}

    void start(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return !m_inner; }

    IntervalAction* getInnerAction() const { return m_inner; }

private:
    Ref<IntervalAction> m_inner;
};

// Plays another action faster or slower; the factor may change on the way.
class Speed : public Action {
public:
    Speed(Action* inner, float factor) : m_inner(inner), m_factor(factor) {}

    void start(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return !m_inner || m_inner->isDone(); }

    void setSpeed(float factor) { m_factor = factor; }
    Action* getInnerAction() const { return m_inner; }

private:
    Ref<Action> m_inner;
    float m_factor;
};

}  // namespace engine
