#pragma once
// The analyses window: every kinetic analysis of the session in order, with the conditions of
// the runs fitted and the fitted constants with their 95 % confidence limits.

#include "commands/zv_ListController.h"

class zv_AnListController : public zv_ListController {
public:
    int64_t numberOfRows() const override;
    std::string cellText(int column, int64_t row) const override;
    std::string columnTitle(int column) const override;
    std::string windowTitle() const override;
    const char* interfaceName() const override { return "zv_AnListController"; }

protected:
    const char* helpAnchor() const override { return "anlist"; }
    // The report joins a constant and its limit with the character reference of the
    // plus-minus sign.
    std::string reportCellText(int column, int64_t row) const override;
};
