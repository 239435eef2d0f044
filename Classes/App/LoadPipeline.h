// The steps of the loading screen, run a piece or more a frame in the order of their registration.
#pragma once

#include <deque>
#include <functional>
#include <set>

enum class E_LoadSetup {
    SpriteSheets = 1,
    Screens = 2,
    HomeMap = 3,
    StaticTables = 4,
    Buildings = 5,
    Soldiers = 6,
    End = 7,  // has no work: the pipeline completes when it gets here
};

// Does one piece and advances the index; true when the step is complete.
using LoadStep = std::function<bool(int& index)>;

class LoadPipeline {
public:
    static constexpr int kFullProgress = 100;

    void Reset();
    void Register(E_LoadSetup kind, LoadStep step, int total);

    // One frame's work. True when loading is complete.
    bool RunPass();
    // The same, with as many pieces as `more` allows, asked after each: the first pass, which shows the empty bar,
    // and the last two, which show the full bar and complete, still take a frame each.
    bool RunPass(const std::function<bool()>& more);

    int GetProgress() const { return static_cast<int>(m_progress); }
    bool IsFinished(E_LoadSetup kind) const { return m_finished.contains(kind); }

private:
    struct Step {
        E_LoadSetup kind;
        LoadStep work;
        int total;
        int index = 0;
    };

    void _runFirstStep();

    std::deque<Step> m_steps;
    std::set<E_LoadSetup> m_finished;
    float m_progress = 0;
    bool m_started = false;
};
