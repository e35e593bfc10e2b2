#pragma once
// Switches the C library to a locale that writes numbers with a decimal comma for as long as
// it lives, so that a test can show a text does not follow the user's locale.

#include <clocale>
#include <string>

class zv_DecimalCommaLocale {
public:
    zv_DecimalCommaLocale()
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        saved_ = previous ? previous : "C";
        active_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~zv_DecimalCommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
    zv_DecimalCommaLocale(const zv_DecimalCommaLocale&) = delete;
    zv_DecimalCommaLocale& operator=(const zv_DecimalCommaLocale&) = delete;

    // False where the locale is not installed (scripts/setup.sh generates it).
    bool active() const { return active_; }

private:
    std::string saved_;
    bool active_ = false;
};
