#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

// The q-quantile (0..1) of the values, linear between neighbours; 0 for none.
inline double kwantyl(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const double pozycja = q * static_cast<double>(v.size() - 1);
    const std::size_t i = static_cast<std::size_t>(pozycja);
    if (i + 1 >= v.size()) return v.back();
    return v[i] + (v[i + 1] - v[i]) * (pozycja - static_cast<double>(i));
}
