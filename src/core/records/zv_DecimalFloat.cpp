#include "records/zv_DecimalFloat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// A non-negative integer of any size, in 32-bit limbs, least significant first, without
// leading zero limbs. The numbers here stay below a few thousand bits.
using Big = std::vector<uint32_t>;

void trim(Big& a)
{
    while (!a.empty() && a.back() == 0) a.pop_back();
}

void multiplyAdd(Big& a, uint32_t factor, uint32_t addend)
{
    uint64_t carry = addend;
    for (uint32_t& limb : a) {
        const uint64_t p = static_cast<uint64_t>(limb) * factor + carry;
        limb = static_cast<uint32_t>(p);
        carry = p >> 32;
    }
    if (carry) a.push_back(static_cast<uint32_t>(carry));
    trim(a);
}

Big shiftedLeft(const Big& a, unsigned bits)
{
    if (a.empty()) return a;
    Big r(bits / 32, 0);
    const unsigned s = bits % 32;
    uint32_t carry = 0;
    for (uint32_t limb : a) {
        r.push_back(s ? (limb << s) | carry : limb);
        carry = s ? limb >> (32 - s) : 0;
    }
    if (carry) r.push_back(carry);
    return r;
}

int compare(const Big& a, const Big& b)
{
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t k = a.size(); k-- > 0;)
        if (a[k] != b[k]) return a[k] < b[k] ? -1 : 1;
    return 0;
}

// a -= b, where a >= b.
void subtract(Big& a, const Big& b)
{
    int64_t borrow = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        int64_t d = static_cast<int64_t>(a[k]) - borrow - (k < b.size() ? b[k] : 0);
        borrow = d < 0;
        if (d < 0) d += int64_t{1} << 32;
        a[k] = static_cast<uint32_t>(d);
    }
    trim(a);
}

long long bitLength(const Big& a)
{
    if (a.empty()) return 0;
    long long n = static_cast<long long>(a.size() - 1) * 32;
    for (uint32_t top = a.back(); top; top >>= 1) ++n;
    return n;
}

Big powerOfTen(long long n)
{
    Big r{1};
    for (; n >= 9; n -= 9) multiplyAdd(r, 1000000000u, 0);
    for (; n > 0; --n) multiplyAdd(r, 10, 0);
    return r;
}

// Significant digits kept. A float, or a point halfway between two floats, has at most 113
// significant decimal digits; so a longer number is cut here and a 1 appended when anything
// non-zero was cut, which leaves it on the same side of every such point.
constexpr size_t kKeptDigits = 128;

}  // namespace

float zv_DecimalToFloat(bool negative, std::string_view digits, long long exponent)
{
    const float zero = negative ? -0.0f : 0.0f;
    const float infinity = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();

    const size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return zero;
    digits.remove_prefix(first);
    const size_t last = digits.find_last_not_of('0');
    // Exponents beyond any float are held at a bound that keeps the sums below from overflowing.
    constexpr long long bound = 1'000'000'000'000'000'000LL;
    const long long trailing = static_cast<long long>(digits.size() - 1 - last);
    exponent = std::max(-bound, std::min(bound, exponent)) + trailing;
    digits = digits.substr(0, last + 1);

    // The value lies in [10^(top-1), 10^top).
    const long long top = static_cast<long long>(std::min<size_t>(digits.size(), 1'000'000'000)) + exponent;
    if (top <= -46) return zero;      // below 1e-46, less than half the smallest float (1.4e-45)
    if (top - 1 >= 39) return infinity;   // at least 1e39, beyond the largest float (3.4e38)

    std::string kept(digits.substr(0, std::min(digits.size(), kKeptDigits)));
    if (kept.size() < digits.size()) {
        exponent += static_cast<long long>(digits.size() - kept.size());
        if (digits.find_first_not_of('0', kept.size()) != std::string_view::npos) {
            kept += '1';
            exponent -= 1;
        }
    }

    // value = numerator / denominator, exactly.
    Big numerator;
    for (char c : kept) multiplyAdd(numerator, 10, static_cast<uint32_t>(c - '0'));
    Big denominator{1};
    if (exponent >= 0) {
        const Big scale = powerOfTen(exponent);
        Big product(numerator.size() + scale.size(), 0);
        for (size_t i = 0; i < numerator.size(); ++i) {
            uint64_t carry = 0;
            for (size_t j = 0; j < scale.size(); ++j) {
                const uint64_t p = static_cast<uint64_t>(numerator[i]) * scale[j] + product[i + j] + carry;
                product[i + j] = static_cast<uint32_t>(p);
                carry = p >> 32;
            }
            product[i + scale.size()] = static_cast<uint32_t>(carry);
        }
        trim(product);
        numerator = product;
    } else {
        denominator = powerOfTen(-exponent);
    }

    // The binary exponent k that puts value / 2^k in [2^23, 2^24): 24 significant bits, as a
    // float has; no lower than a float's smallest step, 2^-149.
    long long k = bitLength(numerator) - bitLength(denominator) - 24;
    auto scaled = [&](long long e, Big& n, Big& d) {
        n = e < 0 ? shiftedLeft(numerator, static_cast<unsigned>(-e)) : numerator;
        d = e > 0 ? shiftedLeft(denominator, static_cast<unsigned>(e)) : denominator;
    };
    Big n, d;
    for (;;) {
        scaled(k, n, d);
        if (compare(n, shiftedLeft(d, 24)) >= 0) {
            ++k;
        } else if (compare(n, shiftedLeft(d, 23)) < 0) {
            --k;
        } else {
            break;
        }
    }
    if (k < -149) {
        k = -149;
        scaled(k, n, d);
    }

    // The quotient, bit by bit, then rounded to nearest with ties to even.
    uint32_t quotient = 0;
    for (int bit = 24; bit >= 0; --bit) {
        const Big step = shiftedLeft(d, static_cast<unsigned>(bit));
        if (compare(n, step) >= 0) {
            subtract(n, step);
            quotient |= uint32_t{1} << bit;
        }
    }
    const int half = compare(shiftedLeft(n, 1), d);
    if (half > 0 || (half == 0 && (quotient & 1))) ++quotient;

    const double value = std::ldexp(static_cast<double>(quotient), static_cast<int>(k));
    if (value > std::numeric_limits<float>::max()) return infinity;
    return negative ? -static_cast<float>(value) : static_cast<float>(value);
}
