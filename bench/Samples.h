#pragma once

#include <vector>

namespace bench {

// The values of one figure from repeated runs.
class Samples {
public:
    void add(double value) { m_values.push_back(value); }
    bool empty() const { return m_values.empty(); }
    std::size_t size() const { return m_values.size(); }
    double median() const;
    double min() const;
    double max() const;

private:
    std::vector<double> m_values;
};

}
