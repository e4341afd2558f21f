#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// Order statistics of a run of measurements. Medians and high percentiles,
// never means: one stall of a shared machine must not move the figure.
inline double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return NAN;
    }
    std::sort(values.begin(), values.end());
    const double rank = fraction * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    const auto above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

inline double median(const std::vector<double>& values) {
    return percentile(values, 0.5);
}

inline double maximum(const std::vector<double>& values) {
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

inline double minimum(const std::vector<double>& values) {
    return values.empty() ? NAN : *std::min_element(values.begin(), values.end());
}
