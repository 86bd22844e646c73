/*
 * Prints a fixed-width table to stdout. The constructor writes the header, each add writes one row
 * comparing our median with a target, and missing writes a row that clears the all-measured flag.
 */
#include "bench/FigureTable.h"

#include <cstdio>

namespace bench {

namespace {

// For example, a median of 12.3 ms with a minimum of 11.8 and a maximum of 14.0 gives "12.3 ms
// (11.8-14.0)".
std::string spread(const Samples& samples, const std::string& unit)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.1f %s (%.1f-%.1f)", samples.median(), unit.c_str(), samples.min(),
                  samples.max());
    return text;
}

}

FigureTable::FigureTable()
{
    std::printf("%-24s %-30s %-30s %7s %10s  %s\n", "figure", "ours: median (min-max)", "baseline: median (min-max)",
                "ratio", "target", "");
}

void FigureTable::add(const std::string& name, const std::string& unit, const Samples& ours,
                      const std::optional<Samples>& baseline, Target target)
{
    const bool ratio = target.kind == Target::Kind::RatioAtMost;
    // A ratio target cannot be judged without baseline runs, so such a row is reported as missing;
    // a value target needs only our own runs.
    if (ours.empty() || (ratio && (!baseline || baseline->empty()))) {
        missing(name, "no runs");
        return;
    }
    // The ratio is shown whenever a baseline exists, even for a value target: medians of 12.0 and
    // 10.0 give "1.20x", which misses a 1.15 ratio target.
    const std::optional<double> times
        = baseline && !baseline->empty() ? std::optional(ours.median() / baseline->median()) : std::nullopt;
    const bool met = ratio ? *times <= target.limit : ours.median() <= target.limit;
    char ratio_text[16] = "-";
    if (times)
        std::snprintf(ratio_text, sizeof ratio_text, "%.2fx", *times);
    char target_text[32];
    if (ratio)
        std::snprintf(target_text, sizeof target_text, "<= %.2fx", target.limit);
    else
        std::snprintf(target_text, sizeof target_text, "<= %.4g %s", target.limit, unit.c_str());
    std::printf("%-24s %-30s %-30s %7s %10s  %s\n", name.c_str(), spread(ours, unit).c_str(),
                baseline && !baseline->empty() ? spread(*baseline, unit).c_str() : "-", ratio_text, target_text,
                met ? "met" : "MISSED");
    // Flushing makes each row appear while later figures are still running.
    std::fflush(stdout);
}

void FigureTable::missing(const std::string& name, const std::string& why)
{
    m_all_measured = false;
    std::printf("%-24s not measured: %s\n", name.c_str(), why.c_str());
    std::fflush(stdout);
}

}
