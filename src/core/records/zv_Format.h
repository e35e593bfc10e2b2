#pragma once
// Fills the program's printf-family texts. Besides the usual conversions, "%@" takes a text.
// The result never depends on the user's locale: numbers always use a decimal point.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

class zv_FormatArg {
public:
    zv_FormatArg(int v) : value_(static_cast<long long>(v)) {}
    zv_FormatArg(long v) : value_(static_cast<long long>(v)) {}
    zv_FormatArg(long long v) : value_(v) {}
    zv_FormatArg(unsigned v) : value_(static_cast<unsigned long long>(v)) {}
    zv_FormatArg(unsigned long v) : value_(static_cast<unsigned long long>(v)) {}
    zv_FormatArg(unsigned long long v) : value_(v) {}
    zv_FormatArg(float v) : value_(static_cast<double>(v)) {}
    zv_FormatArg(double v) : value_(v) {}
    zv_FormatArg(const char* v) : value_(std::string(v)) {}
    zv_FormatArg(std::string v) : value_(std::move(v)) {}
    zv_FormatArg(std::string_view v) : value_(std::string(v)) {}

    long long asSigned() const;
    unsigned long long asUnsigned() const;
    double asDouble() const;
    std::string asText() const;

private:
    std::variant<long long, unsigned long long, double, std::string> value_;
};

std::string zv_Format(std::string_view format, std::initializer_list<zv_FormatArg> args = {});
