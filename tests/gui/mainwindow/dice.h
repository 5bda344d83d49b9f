// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace quorvane {

// Every random choice of a run comes from one seeded generator, so a seed replays the run.
class Dice
{
public:
    explicit Dice(uint64_t seed)
        : m_engine(seed)
    {
    }

    // low..high, both included.
    int Between(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(m_engine);
    }
    // 0..count - 1.
    int Below(int count) { return Between(0, count - 1); }
    bool Chance(double probability)
    {
        return std::uniform_real_distribution<double>(0, 1)(m_engine) < probability;
    }
    // The index of one of the weights, each as likely as its weight.
    int Weighted(std::initializer_list<int> weights)
    {
        return std::discrete_distribution<int>(weights.begin(), weights.end())(m_engine);
    }
    template <typename T> const T &Pick(const std::vector<T> &items)
    {
        return items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
    }
    uint64_t Next() { return m_engine(); }

private:
    std::mt19937_64 m_engine;
};

} // namespace quorvane
