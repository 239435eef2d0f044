#include "App/LoadPipeline.h"

#include <utility>

namespace {

// Five data steps and the end share the bar equally.
constexpr float kProgressPerStep = LoadPipeline::kFullProgress / 6.0f;

}  // namespace

void LoadPipeline::Reset() {
    *this = {};
}

void LoadPipeline::Register(E_LoadSetup kind, LoadStep step, int total) {
    if (kind <= E_LoadSetup::End) m_steps.push_back({kind, std::move(step), total});
}

bool LoadPipeline::RunPass() {
    // The first pass lets the empty bar be drawn, and the last but one the full bar.
    if (!std::exchange(m_started, true) || m_steps.empty()) return false;
    if (m_steps.front().kind == E_LoadSetup::End) return std::exchange(m_progress, kFullProgress) >= kFullProgress;

    _runFirstStep();
    return false;
}

bool LoadPipeline::RunPass(const std::function<bool()>& more) {
    if (!m_started || m_steps.empty() || m_steps.front().kind == E_LoadSetup::End) return RunPass();
    do {
        _runFirstStep();
    } while (m_started && !m_steps.empty() && m_steps.front().kind != E_LoadSetup::End && more());
    return false;
}

void LoadPipeline::_runFirstStep() {
    Step step = m_steps.front();
    const int before = step.index;
    const bool complete = step.work(step.index);
    if (!m_started) return;  // the step has reloaded the game

    if (step.total > 0) m_progress += kProgressPerStep * (step.index - before) / step.total;
    if (complete) {
        m_finished.insert(step.kind);
        m_steps.pop_front();
    } else {
        m_steps.front().index = step.index;
    }
}
