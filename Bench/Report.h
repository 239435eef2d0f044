// Prints a benchmark's figures beside their budgets and remembers whether any missed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

class Report {
public:
    void atMost(const char* name, double value, const char* unit, double budget) {
        row(name, value, unit, "<=", budget, value <= budget);
    }
    void atLeast(const char* name, double value, const char* unit, double budget) {
        row(name, value, unit, ">=", budget, value >= budget);
    }
    // A figure without a budget, to read beside the others.
    void note(const char* name, double value, const char* unit) {
        std::printf("%-32s %10.3f %-8s\n", name, value, unit);
    }
    int exitCode() const { return m_missed ? 1 : 0; }

private:
    void row(const char* name, double value, const char* unit, const char* relation, double budget, bool met) {
        std::printf("%-32s %10.3f %-8s %s%-8g %s\n", name, value, unit, relation, budget, met ? "ok" : "MISS");
        m_missed = m_missed || !met;
    }

    bool m_missed = false;
};

// Wall time of one call, in milliseconds.
template <class Work>
double MillisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `share` runs from 0 (the least sample) to 1 (the greatest).
inline double Percentile(std::vector<double> samples, double share) {
    std::sort(samples.begin(), samples.end());
    return samples.at(static_cast<size_t>(share * static_cast<double>(samples.size() - 1)));
}
