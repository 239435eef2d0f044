// Answers the game's calls to its Java host as an ordinary device would, and records them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Jni.h"

class FakeHost {
public:
    using Call = std::vector<std::string>;  // the arguments, as texts

    FakeHost();
    FakeHost(const FakeHost&) = delete;
    ~FakeHost();

    // All three go by the name of the Java method.
    void answer(const std::string& method, engine::jni::Result result) { m_answers[method] = std::move(result); }
    void on(const std::string& method, std::function<void(const Call&)> reaction) {
        m_reactions[method] = std::move(reaction);
    }
    const std::vector<Call>& calls(const std::string& method) { return m_calls[method]; }

private:
    std::map<std::string, engine::jni::Result> m_answers;
    std::map<std::string, std::function<void(const Call&)>> m_reactions;
    std::map<std::string, std::vector<Call>> m_calls;
};
