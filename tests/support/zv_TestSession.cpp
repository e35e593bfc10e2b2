#include "support/zv_TestSession.h"

#include "commands/zv_OpeningPanels.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"
#include "session/zv_Reslist.h"

namespace {

class ScriptedEnzSel : public zv_EnzSelController::View {
public:
    ScriptedEnzSel(zv_EnzSelController& c, zv_PanelScript& s) : c_(c), s_(s) {}
    void selectGroupRow(int row) override { s_.preselectedRow = row; }
    void setOKTitle(const std::string&) override {}
    void runModal() override
    {
        ++s_.groupDialogsShown;
        if (s_.groupRow) c_.enzymeGroupClicked(*s_.groupRow);
        if (s_.groupOK)
            c_.OKButtonClicked();
        else
            c_.cancelButtonClicked();
    }
    void stopModal() override {}

private:
    zv_EnzSelController& c_;
    zv_PanelScript& s_;
};

class ScriptedEnzInfo : public zv_EnzInfoController::View {
public:
    ScriptedEnzInfo(zv_EnzInfoController& c, zv_PanelScript& s) : c_(c), s_(s) {}
    void setTexts(const std::string& a, const std::string& b, const std::string& c, const std::string& d) override
    {
        s_.lastInfoTexts[0] = a;
        s_.lastInfoTexts[1] = b;
        s_.lastInfoTexts[2] = c;
        s_.lastInfoTexts[3] = d;
    }
    void setOKTitle(const std::string&) override {}
    void runModal() override
    {
        ++s_.infoPanelsShown;
        c_.OKButtonClicked();
    }
    void stopModal() override {}

private:
    zv_EnzInfoController& c_;
    zv_PanelScript& s_;
};

template <class Controller>
class ScriptedOpening : public Controller::View {
public:
    ScriptedOpening(Controller& c, int& shown, bool close) : c_(c), shown_(shown), close_(close) {}
    void setOKTitle(const std::string&) override {}
    void runModal() override
    {
        ++shown_;
        if (close_)
            c_.windowShouldClose();
        else
            c_.OKButtonClicked();
    }
    void stopModal() override {}

private:
    Controller& c_;
    int& shown_;
    bool close_;
};

}  // namespace

zv_TestSession::zv_TestSession()
{
    zv_EnzSelController::viewFactory() = [this](zv_EnzSelController& c) {
        return std::make_unique<ScriptedEnzSel>(c, panels);
    };
    zv_EnzInfoController::viewFactory() = [this](zv_EnzInfoController& c) {
        return std::make_unique<ScriptedEnzInfo>(c, panels);
    };
    zv_IntroController::viewFactory() = [this](zv_IntroController& c) {
        return std::make_unique<ScriptedOpening<zv_IntroController>>(c, panels.introShown, panels.closeIntro);
    };
    zv_WelcomeController::viewFactory() = [this](zv_WelcomeController& c) {
        return std::make_unique<ScriptedOpening<zv_WelcomeController>>(c, panels.welcomeShown,
                                                                       panels.closeWelcome);
    };
    session = std::make_unique<zv_AppDelegate>(fakes.platform());
}

zv_TestSession::~zv_TestSession()
{
    session.reset();
    zv_EnzSelController::viewFactory() = nullptr;
    zv_EnzInfoController::viewFactory() = nullptr;
    zv_IntroController::viewFactory() = nullptr;
    zv_WelcomeController::viewFactory() = nullptr;
}

void zv_TestSession::start()
{
    session->createWorkers();
    session->InitZymvera();
}

void zv_TestSession::addRun(float vol, float pH, float s, float i, float v)
{
    session->lists->AddToList(vol, pH, s, i, v);
    session->Events->nResults += 1;
}
