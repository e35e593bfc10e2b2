// The keyboard journeys of tests/journeys/journeys.json, made in the page: the same rows the
// desktop program's tests make through its windows (tests/app/zv_JourneyTableTest.cpp). One step
// executor for every browser engine, through engines.mjs. Every engine makes every row (in
// Firefox ESR and WebKitGTK the rows beyond the first hour cost about half a minute more each);
// ZV_JOURNEYS=first-hour keeps Firefox ESR and WebKitGTK to the rows of a student's first hour
// (FIRST_HOUR below), Chromium still making every row.
//   node --test journeys.test.mjs                                  (all three engines)
//   ZV_ENGINES=firefox node --test journeys.test.mjs               (one)
//   ZV_JOURNEYS=first-hour node --test journeys.test.mjs           (the shorter run)
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, root } from './harness.mjs';
import { ENGINES, openBrowser } from './engines.mjs';

const table = JSON.parse(fs.readFileSync(path.join(root, 'tests', 'journeys', 'journeys.json'), 'utf8'));

// The rows a student meets in the first hour at the bench: the opening panels to the bench (every
// row's prelude), typing in the boxes and moving between them, the first runs and their repeats,
// a Return pressed twice while the trace is drawn, the samples thawed, a refused entry, a panel
// opened and closed by its key, the menus and shortcuts by keyboard, and the session kept in the
// browser over a reload. Not among them: the second day, quitting, and the questions of Load
// and Restart, which come at the end of a session.
const FIRST_HOUR = new Set([
  'after the opening panels the first box takes what is typed at once',
  'Tab goes through the boxes to the graph, which is a stop, and Shift+Tab comes back',
  'Return in a box makes a run; after it Return in any box repeats it',
  'a second Return or a double click on Go while the trace is drawn makes no second run',
  'Samples to thaw: the number set by the keyboard counts when Return is pressed',
  'after a panel opened from a menu or its key, the focus is back in the box the student was in',
  'the menus by keyboard: the arrows both ways wrap round, Home and End, the next menu and back',
  'shortcuts work with the focus in a box; a disabled one does nothing',
  'a refused entry: the message, Return closes it, no run and no time spent',
  'the session kept in the browser: Escape carries on; starting afresh over it asks first, and Cancel offers it again',
]);
for (const name of FIRST_HOUR) {
  assert.ok(table.journeys.some((j) => j.name === name), `the journey table has no row "${name}"`);
}
const EVERY_ROW = process.env.ZV_JOURNEYS !== 'first-hour';

let server;
before(async () => { server = await serve(); });
after(() => server?.close());

// What a step compares, read from the page as the student meets it.
function snapshot(tab) {
  return tab.evaluate(() => {
    const open = [...document.querySelectorAll('#dialogs dialog[open]')].pop();
    const a = document.activeElement;
    let focus = a ? a.tagName.toLowerCase() : 'none';
    if (a?.id?.startsWith('box-')) focus = `box:${a.id.slice(4)}`;
    else if (a?.id === 'graph') focus = 'graph';
    else if (a?.matches('li[role="menuitem"]')) focus = `menu:${a.querySelector('span').textContent}`;
    else if (a?.matches('#menubar button')) focus = `menubar:${a.textContent}`;
    else if (a?.tagName === 'BUTTON') focus = `button:${a.textContent}`;
    const state = window.zvBenchState?.() || {};
    return {
      dialog: open ? open.querySelector('h2').textContent : null,
      focus,
      runs: state.runs,
      enzyme: state.enzyme,
      clock: state.clock,
      boxes: ['Vol', 'pH', 'Substrate', 'Inhibitor'].map((b) => document.getElementById(`box-${b}`).value),
      ended: document.body.classList.contains('ended'),
      // The program is waiting for the student with nothing left to handle, and no trace is drawn.
      idle: !!window.zvIdle?.() && document.getElementById('graph').getAttribute('aria-busy') !== 'true',
    };
  });
}

function compared(now, expect) {
  const out = {};
  for (const key of Object.keys(expect)) out[key] = now[key];
  return out;
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's uncaught errors, recorded by the page itself (see hooks) in every engine alike.
const problemsOf = (tab) => tab.evaluate(() => window.zvProblems ?? []);

async function press(tab, key, problems) {
  if (key.startsWith('type:')) await tab.type(key.slice(5));
  else if (key === 'click:Go') await tab.click('#go');
  else if (key === 'dblclick:Go') await tab.dblclick('#go');
  else if (key === 'reload') {
    // Leaving with a run not saved asks first; the student leaves all the same (every engine's
    // tab accepts the question).
    problems.push(...await problemsOf(tab));
    await tab.reload();
    await tab.waitFor(() => !!window.zymvera?.module, null, { what: 'the page started again' });
  } else await tab.press(key);
}

// Waits until the page is idle and shows what the step expects, or until it has had time enough
// to; then the comparison is made (a second run made late must be seen, so an idle page that
// matches is looked at once more).
async function settle(tab, expect) {
  const limit = Date.now() + 10000;
  let now = await snapshot(tab);
  let matchedOnce = false;
  for (;;) {
    const matches = now.idle && JSON.stringify(compared(now, expect)) === JSON.stringify(expect);
    if (matches && matchedOnce) return now;
    matchedOnce = matches;
    if (Date.now() > limit) return now;
    await pause(matches ? 300 : 50);
    now = await snapshot(tab);
  }
}

// Test hooks, before the page's own scripts: every uniform draw 1 (never an accident), and the
// page's uncaught errors and refused promises kept where a test reads them.
function hooks() {
  window.zvTestRandom = () => 1;
  window.zvProblems = [];
  window.addEventListener('error', (e) => window.zvProblems.push(String(e.error ?? e.message)));
  window.addEventListener('unhandledrejection', (e) => window.zvProblems.push(String(e.reason)));
}

// A tab at the page's start with nothing kept from an earlier row: the browser's store for the
// site emptied first, from another page of the same site.
async function freshPage(tab) {
  await tab.renew();
  await tab.goto(`${server.address}zymvera.svg`);
  await tab.evaluate(() => new Promise((resolve) => {
    const r = indexedDB.deleteDatabase('zymvera');
    r.onsuccess = r.onerror = r.onblocked = () => resolve(true);
  }));
  await tab.goto(`${server.address}?lang=en`);
  await tab.waitFor(() => !!window.zymvera?.module, null, { what: 'the page started' });
}

async function makeSteps(tab, steps) {
  const problems = [];
  for (const [k, step] of steps.entries()) {
    for (const key of step.keys) await press(tab, key, problems);
    const now = await settle(tab, step.expect);
    assert.deepEqual(compared(now, step.expect), step.expect, `${tab.engine}, step ${k + 1} (${step.keys.join(' ')})`);
  }
  problems.push(...await problemsOf(tab));
  return problems;
}

for (const engine of ENGINES) {
  describe(engine, () => {
    let tab;
    before(async () => {
      // One browser for all the rows of an engine (a start costs seconds), each row in a new tab
      // with the site's store emptied.
      tab = await openBrowser(engine);
      await tab.initScript(hooks);
      console.log(`# ${engine}: ${await tab.version()}`);
    });
    after(async () => { await tab?.close(); });

    for (const journey of table.journeys) {
      if (journey.only && journey.only !== 'page') continue;
      const skip = engine !== 'chromium' && !EVERY_ROW && !FIRST_HOUR.has(journey.name)
        && 'not a row of the first hour (ZV_JOURNEYS=first-hour): made in Chromium';
      test(`journey: ${journey.name}`, { skip }, async () => {
        await freshPage(tab);
        const steps = [...(journey.from ? table.preludes[journey.from] : []), ...journey.steps];
        assert.deepEqual(await makeSteps(tab, steps), []);
      });
    }

    // The count a selection dialog says in the live region at the edge of five runs: with five
    // chosen OK can be pressed and nothing is said against it; with fewer it says why OK is off.
    // Five runs take long in the slower engines, so this is made in Chromium alone.
    test('the selection dialog says in the live region that OK is off below five runs, and not at five',
      { skip: engine !== 'chromium' && 'five runs: made in Chromium alone, to keep the other engines\' time short' }, async () => {
        await freshPage(tab);
        await makeSteps(tab, table.preludes.bench);
        const spoken = () => tab.evaluate(() => document.getElementById('announcements').textContent);
        for (const key of ['type:20', 'Tab', 'type:7', 'Tab', 'type:1', 'Tab', 'type:0']) await press(tab, key);
        for (let runs = 1; runs <= 5; ++runs) {
          await press(tab, 'Enter');
          // A note of the clock (lunch) is answered as it comes.
          for (;;) {
            const now = await settle(tab, { runs, dialog: null });
            if (now.runs === runs && now.dialog === null) break;
            assert.notEqual(now.dialog, null, `run ${runs}`);
            await press(tab, 'Enter');
          }
        }
        await press(tab, 'Alt+a');
        await press(tab, 'Enter');
        await settle(tab, { dialog: 'Zymvera: Select Experiments for Precision Analysis' });
        await tab.waitFor(() => /^Experiments selected: 5\.$/.test(document.getElementById('announcements').textContent),
          null, { timeout: 5000 }).catch(() => {});
        assert.equal(await spoken(), 'Experiments selected: 5.');
        // Conditions that none of the runs share: none chosen, and why OK is off is said.
        await tab.click(await tab.mark(() => [...document.querySelectorAll('#dialogs dialog[open] input')][2]));
        await tab.press('Control+a');
        await tab.type('2');
        await tab.waitFor(() => /selected: 0/.test(document.getElementById('announcements').textContent),
          null, { timeout: 5000 }).catch(() => {});
        assert.equal(await spoken(), 'Experiments selected: 0. OK needs at least 5 successful runs under the conditions given.');
        assert.deepEqual(await problemsOf(tab), []);
      });
  });
}
