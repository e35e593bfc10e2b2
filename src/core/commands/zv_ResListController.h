#pragma once
// The runs window: every experimental run of the session in recorded order, with its
// conditions and its rate or the label of its outcome.

#include "commands/zv_ListController.h"

class zv_ResListController : public zv_ListController {
public:
    int64_t numberOfRows() const override;
    std::string cellText(int column, int64_t row) const override;
    std::string columnTitle(int column) const override;
    std::string windowTitle() const override;
    const char* interfaceName() const override { return "zv_ResListController"; }

protected:
    const char* helpAnchor() const override { return "reslist"; }
};
