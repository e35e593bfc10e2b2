#pragma once
// The run-selection dialogs shown before each analysis: the runs are chosen by their
// conditions, and the session's count and each run's mark describe the choice.

class zv_SelController {
public:
    virtual ~zv_SelController() = default;
    // Opens the dialog and returns when it is closed; `result` then tells OK from Cancel.
    void showDialog();
    bool result = false;
};

class zv_PrecSelController : public zv_SelController {};
class zv_KinSelController : public zv_SelController {};
class zv_PHPSelController : public zv_SelController {};
