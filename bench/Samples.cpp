/*
 * Summarises one figure's values; median sorts a copy, so the stored order stays as added.
 */
#include "bench/Samples.h"

#include <algorithm>

namespace bench {

double Samples::median() const
{
    std::vector<double> sorted = m_values;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the two middle values: {1, 3, 5, 7} gives (3 + 5) / 2 = 4.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

double Samples::min() const
{
    return *std::min_element(m_values.begin(), m_values.end());
}

double Samples::max() const
{
    return *std::max_element(m_values.begin(), m_values.end());
}

}
