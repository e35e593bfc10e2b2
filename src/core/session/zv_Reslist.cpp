/*
 * Replaces, empties and appends to the session's two lists on app. Each new record takes its
 * number from the flags record's current nResults or nKinetics. The caller raises that counter
 * itself, as DoEnzRun does after AddToList.
 */
#include "session/zv_Reslist.h"

#include "session/zv_AppDelegate.h"

void zv_Reslist::InitResList() { app->list = zv_RunList{}; }
void zv_Reslist::InitAnList() { app->anlist = zv_AnalysisList{}; }
void zv_Reslist::FreeList() { app->list.clear(); }
void zv_Reslist::FreeAnList() { app->anlist.clear(); }

void zv_Reslist::AddToList(float vol, float ph, float s, float i, float v)
{
    auto run = std::make_shared<zv_ExptRun>();
    run->n = app->Events->nResults;
    run->vol = vol;
    run->pH = ph;
    run->s = s;
    run->i = i;
    run->v = v;
    // A new run always starts unmarked for the kinetic fit.
    run->sel = 0;
    app->list.push_back(std::move(run));
}

void zv_Reslist::AddToAnList(float Km, float cKm, float Vmax, float cVmax, float pH, float i, int64_t nResults)
{
    auto a = std::make_shared<zv_AnList>();
    a->n = app->Events->nKinetics;
    a->Km = Km;
    a->cKm = cKm;
    a->Vmax = Vmax;
    a->cVmax = cVmax;
    a->pH = pH;
    a->i = i;
    a->nResults = nResults;
    app->anlist.push_back(std::move(a));
}
