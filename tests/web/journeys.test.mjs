// The keyboard journeys of tests/journeys/journeys.json, made in the page in Chromium: the same
// rows the desktop program's tests make through its windows (tests/app/zv_JourneyTableTest.cpp).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, root } from './harness.mjs';

const table = JSON.parse(fs.readFileSync(path.join(root, 'tests', 'journeys', 'journeys.json'), 'utf8'));

let server;
before(async () => { server = await serve(); });
after(() => server?.close());

// What a step compares, read from the page as the student meets it.
async function snapshot(page) {
  return page.evaluate(() => {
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

async function press(page, key) {
  if (key.startsWith('type:')) await page.keyboard.type(key.slice(5));
  else if (key === 'click:Go') await page.click('#go', { force: true });
  else if (key === 'dblclick:Go') await page.dblclick('#go', { force: true });
  else if (key === 'reload') {
    // Leaving with a run not saved asks first; the student leaves all the same.
    page.once('dialog', (d) => d.accept());
    await page.reload();
  } else await page.keyboard.press(key.replace(/^Control\+/, 'Control+'));
}

// Waits until the page is idle and shows what the step expects, or until it has had time enough
// to; then the comparison is made (a second run made late must be seen, so an idle page that
// matches is looked at once more).
async function settle(page, expect) {
  const limit = Date.now() + 10000;
  let now = await snapshot(page);
  let matchedOnce = false;
  for (;;) {
    const matches = now.idle && JSON.stringify(compared(now, expect)) === JSON.stringify(expect);
    if (matches && matchedOnce) return now;
    matchedOnce = matches;
    if (Date.now() > limit) return now;
    await page.waitForTimeout(matches ? 300 : 50);
    now = await snapshot(page);
  }
}

for (const journey of table.journeys) {
  if (journey.only && journey.only !== 'page') continue;
  test(`journey: ${journey.name}`, async () => {
    const { context, close } = await launch();
    try {
      await context.addInitScript(() => { window.zvTestRandom = () => 1; });
      const page = await context.newPage();
      const problems = [];
      page.on('pageerror', (e) => problems.push(String(e)));
      await page.goto(`${server.address}?lang=en`);
      await page.waitForFunction(() => window.zymvera?.module);
      const steps = [...(journey.from ? table.preludes[journey.from] : []), ...journey.steps];
      for (const [k, step] of steps.entries()) {
        for (const key of step.keys) await press(page, key);
        if (step.keys.includes('reload')) await page.waitForFunction(() => window.zymvera?.module);
        const now = await settle(page, step.expect);
        assert.deepEqual(compared(now, step.expect), step.expect, `step ${k + 1} (${step.keys.join(' ')})`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await close();
    }
  });
}

// The count a selection dialog says in the live region at the edge of five runs: with five
// chosen OK can be pressed and nothing is said against it; with fewer it says why OK is off.
test('the selection dialog says in the live region that OK is off below five runs, and not at five', async () => {
  const { context, close } = await launch();
  try {
    await context.addInitScript(() => { window.zvTestRandom = () => 1; });
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await page.waitForFunction(() => window.zymvera?.module);
    for (const step of table.preludes.bench) {
      for (const key of step.keys) await press(page, key);
      await settle(page, step.expect);
    }
    const spoken = () => page.evaluate(() => document.getElementById('announcements').textContent);
    await press(page, 'type:20'); await press(page, 'Tab'); await press(page, 'type:7');
    await press(page, 'Tab'); await press(page, 'type:1'); await press(page, 'Tab'); await press(page, 'type:0');
    for (let runs = 1; runs <= 5; ++runs) {
      await press(page, 'Enter');
      // A note of the clock (lunch) is answered as it comes.
      for (;;) {
        const now = await settle(page, { runs, dialog: null });
        if (now.runs === runs && now.dialog === null) break;
        assert.notEqual(now.dialog, null, `run ${runs}`);
        await press(page, 'Enter');
      }
    }
    await press(page, 'Alt+a');
    await press(page, 'Enter');
    await settle(page, { dialog: 'Zymvera: Select Experiments for Precision Analysis' });
    await page.waitForFunction(() => /^Experiments selected: 5\.$/.test(document.getElementById('announcements').textContent),
      null, { timeout: 5000 }).catch(() => {});
    assert.equal(await spoken(), 'Experiments selected: 5.');
    // Conditions that none of the runs share: none chosen, and why OK is off is said.
    await page.locator('#dialogs dialog[open] input').nth(2).fill('2');
    await page.waitForFunction(() => /selected: 0/.test(document.getElementById('announcements').textContent),
      null, { timeout: 5000 }).catch(() => {});
    assert.equal(await spoken(), 'Experiments selected: 0. OK needs at least 5 successful runs under the conditions given.');
  } finally {
    await close();
  }
});
