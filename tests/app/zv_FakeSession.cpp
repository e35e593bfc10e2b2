/*
 * Builds a session on the fake platform: workers, a flags record set to one result, initialised
 * result and analysis lists, then the enzyme. The destructor releases the session first.
 */
#include "zv_FakeSession.h"

#include "session/zv_Expt.h"
#include "session/zv_Reslist.h"

zv_FakeSession::zv_FakeSession()
{
    session = std::make_unique<zv_AppDelegate>(fakes.platform());
    session->createWorkers();
    session->Events = std::make_shared<zv_SFlags>();
    session->Events->nResults = 1;
    session->lists = std::make_shared<zv_Reslist>();
    session->lists->InitResList();
    session->lists->InitAnList();
    session->expt->InitEnz();
}

zv_FakeSession::~zv_FakeSession()
{
    session.reset();
}
