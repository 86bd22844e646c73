#pragma once

#include "bench/Samples.h"

#include <optional>
#include <string>

namespace bench {

// What a figure must reach: at most a ratio of its baseline, or at most a value of its own.
struct Target {
    enum class Kind { RatioAtMost, ValueAtMost } kind;
    double limit;
};

// One line of the table: the figure's name, our median with min and max, the baseline's,
// the ratio, the target and whether it is met. Lines of figures that could not be measured
// say so and make `all_measured` false.
class FigureTable {
public:
    FigureTable();
    void add(const std::string& name, const std::string& unit, const Samples& ours,
             const std::optional<Samples>& baseline, Target target);
    void missing(const std::string& name, const std::string& why);
    bool all_measured() const { return m_all_measured; }

private:
    bool m_all_measured { true };
};

}
