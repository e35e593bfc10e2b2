/*
 * Reads typed values from a keyed store, converting between stored numeric kinds; a missing key or
 * a value of an unrelated kind gives 0, 0.0f or no string rather than failing.
 */
#include "records/zv_Coder.h"

#include <cmath>
#include <limits>

namespace {
// An integer field read from a real number takes its whole part, clamped to the range.
int64_t wholePart(double d)
{
    if (std::isnan(d)) return 0;
    // This bound is 2^63; values at or beyond it clamp to the int64_t limits, which keeps the cast
    // defined. Inside the bounds the cast truncates toward zero, so -3.7 gives -3.
    if (d >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}
}  // namespace

int64_t zv_KeyedValues::decodeInt(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    if (auto p = std::get_if<int64_t>(&it->second)) return *p;
    if (auto p = std::get_if<float>(&it->second)) return wholePart(*p);
    if (auto p = std::get_if<double>(&it->second)) return wholePart(*p);
    return 0;
}

float zv_KeyedValues::decodeFloat(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return 0.0f;
    if (auto p = std::get_if<float>(&it->second)) return *p;
    if (auto p = std::get_if<double>(&it->second)) return static_cast<float>(*p);
    // Integers above 2^24 may round, so 16777217 reads back as 16777216.
    if (auto p = std::get_if<int64_t>(&it->second)) return static_cast<float>(*p);
    return 0.0f;
}

std::optional<std::string> zv_KeyedValues::decodeString(const std::string& key) const
{
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto p = std::get_if<std::string>(&it->second)) return *p;
    return std::nullopt;
}
