/*
 * Sets up and draws the session's unknown enzyme. InitEnz installs a blank enzyme with no group.
 * EnzSel runs the group dialog, and only when it returns OK does EnzGen fill the constants from
 * the tables by uniform draws, after which EnzInfo shows the result. The constructor fills
 * enztypes, from which EnzGen takes the enzyme's name.
 */
#include "session/zv_Expt.h"

#include "records/zv_Format.h"
#include "records/zv_Laboratory.h"
#include "session/zv_AppDelegate.h"
#include "session/zv_Dialogs.h"
#include "session/zv_EnzInfoController.h"
#include "session/zv_EnzSelController.h"

#include <cmath>

std::array<std::string, 5> enztypes;

zv_Expt::zv_Expt()
{
    // The names are looked up once, in the language in effect when the engine is created.
    for (int g = 0; g < zv_GroupCount; ++g) enztypes[g] = zv_Text(zv_EnzTables::groupNames[g]);
}

void zv_Expt::InitExptVar()
{
    app->nSamples = zv_SamplesPerEnzyme;
    app->nulEnzyme = 0;
    // The bench must not go on showing the solution of the session that is ending, even when
    // no day of the new one begins (the enzyme-group dialog cancelled).
    if (app->platform.bench) UpdateEnzSoln();
}

void zv_Expt::InitEnz()
{
    auto e = std::make_shared<zv_EnzChar>();
    e->ID = zv_NoGroup;
    e->ref = "";
    app->EnzChar = std::move(e);
}

bool zv_Expt::EnzSel()
{
    zv_EnzSelController dialog;
    dialog.showDialog();
    // bEnzSel records whether a group was chosen, which EmptyEnzRunControls reads.
    app->Events->bEnzSel = dialog.getResult() ? 1 : 0;
    if (!dialog.getResult()) return false;
    EnzGen();
    EnzInfo();
    return true;
}

namespace {
// A uniform draw in [0, 1) from the platform's 32-bit source.
double uniformDraw() { return static_cast<double>(app->platform.uniform->next()) / 4294967296.0; }
}  // namespace

std::string zv_EnzRef(int g, int a, int b, int c, int d, int64_t m, int64_t n, int64_t p)
{
    // Every index is one digit; for example, g=1, a=1, b=2, c=3, d=4, m=1, n=0 and p=2 give
    // "DH/12-341-102".
    return zv_Format("%@/%ld%ld-%ld%ld%ld-%ld%ld%ld",
                     {zv_EnzTables::enzrefs[static_cast<size_t>(g)], a, b, c, d, g, m, n, p});
}

void zv_Expt::EnzGen()
{
    zv_EnzChar& e = *app->EnzChar;
    // This requires ID to be one of the five groups, as the dialog's OK leaves it; the index is
    // used unchecked.
    const int g = static_cast<int>(e.ID - zv_FirstGroup);
    e.name = enztypes[static_cast<size_t>(g)];
    e.mod = zv_EnzTables::modvals[static_cast<size_t>(g)];
    // The draw is below 1, so trunc(10·u) lies in 0..9, within the ten-entry tables.
    const int a = static_cast<int>(std::trunc(10.0 * uniformDraw()));
    e.Kn = zv_EnzTables::knvals[static_cast<size_t>(a)];
    const int b = static_cast<int>(std::trunc(10.0 * uniformDraw()));
    e.Vn = zv_EnzTables::vnvals[static_cast<size_t>(b)];
    const int c = static_cast<int>(std::trunc(5.0 * uniformDraw()));
    e.Ka = zv_EnzTables::kavals[static_cast<size_t>(c)];
    const int d = static_cast<int>(std::trunc(5.0 * uniformDraw()));
    e.Kb = zv_EnzTables::kbvals[static_cast<size_t>(d)];
    // trunc(u + 0.5) is 0 for u below 0.5 and 1 otherwise, so each value is equally likely.
    e.m = static_cast<int64_t>(std::trunc(uniformDraw() + 0.5));
    e.n = static_cast<int64_t>(std::trunc(uniformDraw() + 0.5));
    // trunc(2u + 0.5) is 0 for u below 0.25, 1 up to 0.75 and 2 above, so p = 1 is twice as likely
    // as 0 or 2.
    e.p = static_cast<int64_t>(std::trunc(2.0 * uniformDraw() + 0.5));
    e.ref = zv_EnzRef(g, a, b, c, d, e.m, e.n, e.p);
}

void zv_Expt::EnzInfo()
{
    zv_EnzInfoController panel;
    panel.showDialog();
}
