/*
 * Runs the program's own session object with no window, for the tool's commands. The constructor
 * swaps the global new-day view factory for one that builds HeadlessNewDay, bound to this object's
 * thawRequest_ and unaskedDay, then sets up workers, flags, lists and enzyme. The destructor puts
 * the saved factory back. beginDay sets a thaw request only while NewDay runs, so a panel that
 * opens at any other time finds no request and counts as a day nobody asked for.
 */
#include "zv_ToolSession.h"

#include "day/zv_Clock.h"
#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

namespace {

// The new-day panel, answered by the caller: the stepper is set to the number asked for, or
// left as it stands when a day begins of itself (after midnight).
class HeadlessNewDay : public zv_NewDayController::View {
public:
    HeadlessNewDay(zv_NewDayController& c, std::optional<int64_t>& request, bool& unasked)
        : c_(c), request_(request), unasked_(unasked)
    {
    }
    void setDayText(const std::string&) override {}
    void setSamplesText(const std::string&) override {}
    void setThawText(const std::string&) override {}
    void setStepperRange(int64_t, int64_t, int64_t) override {}
    void setStepperValue(int64_t) override {}
    // Kept because runModal passes the requested number on only while the controller has the
    // stepper enabled.
    void setStepperEnabled(bool enabled) override { stepperEnabled_ = enabled; }
    void setOKEnabled(bool) override {}
    void setOKTitle(const std::string&) override {}
    void makeStepperFirstResponder() override {}
    // Answers at once instead of waiting for a student. With no request it marks the day as
    // unasked. Otherwise it passes the number through stepperDidChange. The request is cleared
    // before OK is pressed, so a later panel is not given it.
    void runModal() override
    {
        if (!request_) unasked_ = true;
        if (request_ && stepperEnabled_) c_.stepperDidChange(*request_);
        request_.reset();
        c_.OKButtonPressed();
    }
    void stopModal() override {}

private:
    zv_NewDayController& c_;
    std::optional<int64_t>& request_;
    bool& unasked_;
    bool stepperEnabled_ = true;
};

} // namespace

zv_ToolSession::zv_ToolSession(zv_UniformSource& uniform) : session(platform.platform(uniform))
{
    savedFactory_ = zv_NewDayController::viewFactory();
    // The lambda captures this, so the factory must be restored before this object dies, which the
    // destructor does.
    zv_NewDayController::viewFactory() = [this](zv_NewDayController& c) {
        return std::make_unique<HeadlessNewDay>(c, thawRequest_, unaskedDay);
    };
    session.createWorkers();
    session.Events = std::make_shared<zv_SFlags>();
    session.Events->nResults = 1;
    session.lists = std::make_shared<zv_Reslist>();
    session.lists->InitResList();
    session.lists->InitAnList();
    session.expt->InitEnz();
}

zv_ToolSession::~zv_ToolSession()
{
    zv_NewDayController::viewFactory() = savedFactory_;
}

void zv_ToolSession::useEnzyme(const zv_EnzChar& enzyme)
{
    session.EnzChar = std::make_shared<zv_EnzChar>(enzyme);
    session.Events->bEnzSel = 1;
}

void zv_ToolSession::drawEnzyme(int g)
{
    // The group goes into the ID before EnzGen is called; for g = 2 the ID is zv_FirstGroup + 2.
    session.EnzChar->ID = zv_FirstGroup + g;
    session.expt->EnzGen();
    session.Events->bEnzSel = 1;
}

void zv_ToolSession::beginDay(int64_t n)
{
    // The request lives only for the span of NewDay. It is reset afterwards even when no panel
    // used it, so a later day that begins past midnight is still marked unasked.
    thawRequest_ = n;
    session.expt->NewDay();
    thawRequest_.reset();
}
