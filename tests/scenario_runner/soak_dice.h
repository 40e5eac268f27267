#pragma once

// The soak's one source of chance: every choice it makes comes from here, so that one seed plays
// the same run again. The arithmetic is the soak's own (a 64-bit Mersenne twister and a plain
// remainder), not the library's distributions, whose results may differ between libraries.

#include <QList>

#include <cstdint>
#include <random>

namespace soak {

class Dice
{
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    // 0..count-1; 0 when count is not positive.
    int below(int count)
    {
        if (count <= 0)
            return 0;
        return static_cast<int>(m_engine() % static_cast<std::uint64_t>(count));
    }
    // from..to, both included.
    int between(int from, int to) { return from + below(to - from + 1); }
    bool percent(int chance) { return below(100) < chance; }

    template <class T> const T &pick(const QList<T> &items) { return items[below(items.size())]; }

    // An index of `weights`, each chosen in proportion to its weight; -1 when all are zero.
    int weighted(const QList<int> &weights)
    {
        long long total = 0;
        for (int weight : weights)
            total += weight;
        if (total <= 0)
            return -1;
        long long roll = static_cast<long long>(m_engine() % static_cast<std::uint64_t>(total));
        for (int at = 0; at < weights.size(); ++at) {
            roll -= weights[at];
            if (roll < 0)
                return at;
        }
        return weights.size() - 1;
    }

private:
    std::mt19937_64 m_engine;
};

}  // namespace soak
