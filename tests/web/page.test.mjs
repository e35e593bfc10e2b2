// The web page in a real browser: a student's journey by keyboard and mouse (the analysis dialogs
// and lists checked for accessibility on the way), a damaged file, a reload in the middle of a
// day, Spanish, the accessibility of every panel, a session saved in the page equal byte for
// byte to the desktop program's for the same journey, printing and plot export, and leaving the
// page with work not saved.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { serve, launch, topDialog, press, expectDialog, noDialog, root } from './harness.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let server;
before(async () => { server = await serve(); });
after(() => server?.close());

// Every uniform draw the same: never an accident (a draw divisible by the day's odds), and the
// same enzyme for the same group.
async function fixedRandom(context) {
  await context.addInitScript(() => { window.zvTestRandom = () => 1; });
}

async function axeViolations(page) {
  // The page's policy refuses scripts it did not load itself; axe comes in through the browser's
  // own debugging channel, which that policy does not govern.
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(`${axeSource};0`);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
  return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Whatever the page's policy refuses (a script, a style, a fetch, in the page or a frame of it)
// is a problem: the page must work within its policy.
function refusals(page, problems) {
  page.on('console', (m) => { if (/Content Security Policy/.test(m.text())) problems.push(m.text()); });
}

// From the first panel to the bench on day 1: the opening panels, the group (its row: 1 is
// Dehydrogenase), the new day.
async function openingToBench(page, { checkAccessibility = null, group = 1 } = {}) {
  await expectDialog(page, 'Zymvera');
  await checkAccessibility?.('opening panel');
  await page.keyboard.press('Enter');                     // OK, by keyboard
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  await groupToBench(page, { checkAccessibility, group });
}

// From the enzyme-group panel to the bench on the session's first day.
async function groupToBench(page, { checkAccessibility = null, group = 1 } = {}) {
  await expectDialog(page, 'Zymvera: Choose an Enzyme');
  await checkAccessibility?.('group choice');
  await topDialog(page).getByRole('radio').nth(group).check();
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera: Your Enzyme');
  await checkAccessibility?.('enzyme information');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera');
  await checkAccessibility?.('new day');
  await press(page, 'OK');                                // thaw the samples offered
  // The planning notes.
  while (await page.locator('#dialogs dialog[open][role="alertdialog"]').count()) {
    await checkAccessibility?.('alert');
    await press(page, 'OK');
  }
  await noDialog(page);
}

async function fillBoxes(page, vol, pH, s, i) {
  await page.getByLabel('Enzyme solution').fill(String(vol));
  await page.getByLabel('pH', { exact: true }).fill(String(pH));
  await page.getByLabel('Substrate').fill(String(s));
  await page.getByLabel('Inhibitor').fill(String(i));
}

// A run by Return in the last box; then every note the run brings (lunch) answered with its
// first button, their texts returned.
async function run(page, vol, pH, s, i) {
  await fillBoxes(page, vol, pH, s, i);
  return runSettled(page, () => page.getByLabel('Inhibitor').press('Enter'));
}

// The same conditions again, by the Repeat button.
async function repeat(page) {
  return runSettled(page, () => page.getByRole('button', { name: 'Repeat', exact: true }).click());
}

async function runSettled(page, start) {
  const before = await page.locator('#label-VolRemaining').textContent();
  await start();
  const notes = [];
  // The run takes its enzyme solution (or a note comes first), then its trace is drawn.
  await page.waitForFunction((vol) => document.querySelector('#dialogs dialog[open]') ||
    document.getElementById('label-VolRemaining').textContent !== vol, before, { timeout: 20000 });
  for (;;) {
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open]') ||
      document.getElementById('graph').getAttribute('aria-busy') !== 'true', null, { timeout: 20000 });
    const alert = page.locator('#dialogs dialog[open][role="alertdialog"]');
    if (!(await alert.count())) break;
    notes.push(await alert.locator('.message').textContent());
    await alert.getByRole('button').first().click();
  }
  return notes;
}

async function menu(page, name, item) {
  await page.getByRole('menubar').getByRole('menuitem', { name, exact: true }).click();
  await page.getByRole('menu', { name }).getByRole('menuitem', { name: item }).click();
}

function tool() {
  const candidate = path.join(root, 'build-test', 'src', 'tool', 'zymvera-tool');
  return fs.existsSync(candidate) ? candidate : null;
}

// The desktop program's core replaying a journey (tests/web/native/zv_JourneyReplay.cpp).
function replayProgram() {
  const candidate = path.join(root, 'build-test', 'tests', 'zv_journey_replay');
  return fs.existsSync(candidate) ? candidate : null;
}

// The journey made natively with the same seed: the session file it saved and the uniform draws
// it took.
function replayNatively(journey, seed, file) {
  const out = execFileSync(replayProgram(), ['--seed', String(seed), '--out', file], { input: journey }).toString();
  return { bytes: fs.readFileSync(file), draws: Number(/^draws (\d+)$/m.exec(out)[1]) };
}

// The uniform draws of the page from a seeded xorshift32, as zv_journey_replay draws them, and
// counted.
async function seededRandom(context, seed) {
  await context.addInitScript((start) => {
    let x = start >>> 0 || 1;
    window.zvDraws = 0;
    window.zvTestRandom = () => {
      x ^= x << 13; x >>>= 0;
      x ^= x >>> 17;
      x ^= x << 5; x >>>= 0;
      window.zvDraws += 1;
      return x;
    };
  }, seed);
}

// Closes every dialog left open: an alert with its first button (No to a question), a panel
// with OK.
async function closeDialogs(page) {
  for (;;) {
    await page.waitForTimeout(50);
    if (!(await page.locator('#dialogs dialog[open]').count())) return;
    if (await topDialog(page).getAttribute('role') === 'alertdialog') await topDialog(page).getByRole('button').first().click();
    else await press(page, 'OK');
  }
}

async function saveInPage(page, name) {
  const saving = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  await expectDialog(page, 'Save');
  await topDialog(page).getByLabel('File name:').fill(name);
  await page.keyboard.press('Enter');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), name);
  await (await saving).saveAs(file);
  await expectDialog(page, 'Zymvera');
  assert.match(await topDialog(page).locator('.message').textContent(), /saved to file/);
  await press(page, 'OK');
  await noDialog(page);
  return file;
}

// A journey (the lines zv_journey_replay reads) made in the page through its controls; returns
// the file the last "save" downloaded.
async function journeyInPage(page, journey) {
  let saved = null;
  for (const line of journey.trim().split('\n')) {
    const [what, ...args] = line.trim().split(/\s+/);
    if (what === 'group') {
      await openingToBench(page, { group: Number(args[0]) });
    } else if (what === 'run') {
      await run(page, ...args);
    } else if (what === 'repeat') {
      await repeat(page);
    } else if (what === 'kinetics') {
      await menu(page, 'Analysis', 'Kinetics...');
      await expectDialog(page, 'Zymvera: Select Experiments for Kinetic Analysis');
      await topDialog(page).locator('tbody tr').nth(Number(args[0])).click();
      await press(page, 'OK');
      await closeDialogs(page);
    } else if (what === 'gohome') {
      await menu(page, 'Experiment', 'Go home');
      await expectDialog(page, 'Zymvera');
      await press(page, 'Yes');
      await expectDialog(page, 'Zymvera');
      await press(page, 'Yes');
      await closeDialogs(page);                           // the new day as it stands, its notes
    } else if (what === 'save') {
      saved = await saveInPage(page, 'journey.zvb_mac');
    } else {
      throw new Error(`unknown journey line ${line}`);
    }
  }
  return saved;
}

// Where two sessions, as the teacher's tool shows them in JSON, differ: each field's path and
// its two values.
function differences(a, b, at = 'session') {
  if (typeof a !== 'object' || a === null || typeof b !== 'object' || b === null) {
    return Object.is(a, b) ? [] : [`${at}: page ${JSON.stringify(a)}, desktop ${JSON.stringify(b)}`];
  }
  const keys = new Set([...Object.keys(a), ...Object.keys(b)]);
  return [...keys].flatMap((k) => differences(a[k], b[k], `${at}.${k}`));
}

test('a student\'s day in the page: runs, a refused entry, a failed run, lunch, kinetics, lists, copy, save and load, precision, a pH profile', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    refusals(page, problems);
    const faults = {};
    const checkAccessibility = async (panel) => {
      const found = await axeViolations(page);
      if (found.length) faults[panel] = found;
    };
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);

    // A refused entry: the program's message, and no run is made.
    await fillBoxes(page, 20, 12, 1, 0);
    await page.getByRole('button', { name: 'Go', exact: true }).click();
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /pH/);
    await press(page, 'OK');
    assert.equal(await page.locator('#label-Run').textContent(), 'Run no. 1');

    const notes = [];
    for (const s of [0.5, 1, 2, 4, 8, 16]) notes.push(...await run(page, 20, 7, s, 0));
    // A failed run: no substrate, no rate.
    notes.push(...await run(page, 20, 7, 0, 0));
    assert.match(await page.locator('#graph').getAttribute('aria-label'), /TOO SLOW!/);
    // What the program announces reaches the live region that screen readers speak.
    await page.waitForFunction(() => /Run \d+: TOO SLOW!/.test(document.getElementById('announcements').textContent),
      null, { timeout: 5000 });
    assert.ok(notes.some((n) => /lunch/.test(n)), `the lunch note among ${JSON.stringify(notes)}`);
    // The trace is painted at the screen's refresh.
    assert.ok(await page.evaluate(() => window.zvFramesPainted) > 50);

    // A kinetic analysis chosen by keyboard: Alt+A, down to Kinetics..., Return.
    await page.keyboard.press('Alt+a');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await expectDialog(page, 'Zymvera: Select Experiments for Kinetic Analysis');
    await checkAccessibility('kinetics selection');
    const rows = topDialog(page).locator('tbody tr');
    assert.equal(await rows.count(), 7);
    await rows.first().focus();
    await page.keyboard.press('Space');
    await page.waitForFunction(() => document.querySelectorAll('#dialogs dialog[open] tbody tr[aria-selected="true"]').length >= 6);
    await page.keyboard.press('Enter');
    await expectDialog(page, 'Zymvera: Kinetic Analysis');
    await checkAccessibility('kinetics result');
    const description = await topDialog(page).locator('.part-plot p').textContent();
    const shown = description.match(/Km = (\S+) ± (\S+) mM, Vmax = (\S+) ± (\S+)/);
    assert.ok(shown, description);
    await press(page, 'OK');
    while (await page.locator('#dialogs dialog[open]').count()) await topDialog(page).getByRole('button').last().click();

    // The lists.
    await page.keyboard.press('Control+l');
    await expectDialog(page, 'Zymvera: Experimental Runs');
    assert.equal(await topDialog(page).locator('tbody tr').count(), 7);
    await checkAccessibility('runs list');
    await page.keyboard.press('Escape');
    await noDialog(page);

    // Copy: the runs as text.
    await page.keyboard.press('Alt+Shift+c');
    await page.waitForFunction(() => typeof window.zvClipboard === 'string');
    assert.equal((await page.evaluate(() => window.zvClipboard)).trim().split('\n').length >= 7, true);

    // Save: the name asked, the file downloaded.
    const saving = page.waitForEvent('download');
    await page.keyboard.press('Control+s');
    await expectDialog(page, 'Save');
    await topDialog(page).getByLabel('File name:').fill('day1.zvb_mac');
    await page.keyboard.press('Enter');
    const saved = await saving;
    assert.equal(saved.suggestedFilename(), 'day1.zvb_mac');
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /saved to file day1\.zvb_mac/);
    await press(page, 'OK');
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), 'day1.zvb_mac');
    await saved.saveAs(file);
    const bytes = fs.readFileSync(file);
    if (tool()) {
      execFileSync(tool(), ['check', file]);
      assert.match(execFileSync(tool(), ['show', file]).toString(), /20/);
      // The kinetic analysis shown in the page is the desktop core's fit of the same runs: the
      // runs the page recorded, fitted natively, give the digits the page showed.
      const session = JSON.parse(execFileSync(tool(), ['show', file, '--json']).toString());
      const fitted = session.runs.filter((r) => r.sel);
      assert.equal(session.analyses.length, 1);
      assert.equal(fitted.length, session.analyses[0].nResults);
      const native = execFileSync(tool(), ['fit'], { input: fitted.map((r) => `${r.s},${r.v}\n`).join('') })
        .toString().match(/Km = (\S+) ± (\S+)\nVmax = (\S+) ± (\S+)/);
      assert.ok(native);
      assert.deepEqual(native.slice(1).map((x) => Number(Number(x).toPrecision(3))), shown.slice(1).map(Number));
    }

    // Load it again: the same session, and saved again, the same bytes.
    await page.keyboard.press('Control+o');
    await topDialog(page).getByLabel('Session file:').setInputFiles(file);
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /loaded from file day1\.zvb_mac/);
    await press(page, 'OK');
    await noDialog(page);
    const second = await saveInPage(page, 'again.zvb_mac');
    assert.deepEqual(fs.readFileSync(second), bytes);

    // Replicates for a precision analysis: the dialog opens on the latest run's conditions, which
    // four more runs at pH 7 and 16 mM share with the kinetics' last one.
    for (let k = 0; k < 4; ++k) await run(page, 20, 7, 16, 0);
    await menu(page, 'Analysis', 'Precision...');
    await expectDialog(page, 'Zymvera: Select Experiments for Precision Analysis');
    await checkAccessibility('precision selection');
    await page.waitForFunction(() => document.querySelectorAll('#dialogs dialog[open] tbody tr[aria-selected="true"]').length === 5);
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera: Precision Analysis');
    await checkAccessibility('precision result');
    assert.match(await topDialog(page).textContent(), /Mean initial rate:[\s\S]*\d[\s\S]*Standard deviation:[\s\S]*\d/);
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera');
    await press(page, 'OK');                                  // the half hour it took
    await noDialog(page);

    // A pH profile: the same substrate, enzyme and inhibitor at other pH values.
    for (const pH of [6, 6.5, 7.5, 8]) await run(page, 20, pH, 16, 0);
    await menu(page, 'Analysis', 'pH profile...');
    await expectDialog(page, 'Zymvera: Select Experiments for a pH Profile');
    await checkAccessibility('pH profile selection');
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera: pH Profile');
    await checkAccessibility('pH profile result');
    assert.match(await topDialog(page).locator('.part-plot p').textContent(), /pH/);
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera');
    await press(page, 'OK');
    await noDialog(page);

    await page.keyboard.press('Control+Shift+l');
    await expectDialog(page, 'Zymvera: Kinetic Analyses');
    assert.equal(await topDialog(page).locator('tbody tr').count(), 1);
    await checkAccessibility('analyses list');
    await page.keyboard.press('Escape');
    await noDialog(page);

    assert.deepEqual(faults, {});
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// The files the page handed to the program that are still in its memory (loaded, dropped, kept).
async function filesInMemory(page) {
  await page.evaluate(() => window.zvSessionKept());
  return page.evaluate(() => {
    const fs = window.zymvera.module.FS;
    const found = [];
    const walk = (dir) => {
      if (!fs.analyzePath(dir).exists) return;
      for (const name of fs.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const at = `${dir}/${name}`;
        if (fs.isDir(fs.stat(at).mode)) walk(at); else found.push(at);
      }
    };
    walk('/uploads');
    walk('/kept');
    return found;
  });
}

// Drops a file on the page as a student drags one from the desktop.
async function drop(page, name, bytes) {
  const transfer = await page.evaluateHandle(({ name, data }) => {
    const t = new DataTransfer();
    t.items.add(new File([new Uint8Array(data)], name));
    return t;
  }, { name, data: Array.from(bytes) });
  await page.dispatchEvent('body', 'drop', { dataTransfer: transfer });
}

test('a damaged file dropped on the page is refused with the program\'s message, and the session stays; a good one loads', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);
    await run(page, 20, 7, 1, 0);
    await run(page, 20, 7, 2, 0);
    // The session as the page's own Save writes it.
    const file = await saveInPage(page, 'two.zvb_mac');
    const good = fs.readFileSync(file);
    const clock = await page.locator('#label-Clock').textContent();

    await drop(page, 'damaged.zvb_mac', good.subarray(0, good.length - 20));
    await expectDialog(page, 'Zymvera: Error');
    assert.match(await topDialog(page).locator('.message').textContent(), /damaged\.zvb_mac/);
    await press(page, 'OK');
    await noDialog(page);
    assert.equal(await page.locator('#label-Clock').textContent(), clock);

    // A run later, the good file dropped takes the session back to where it was saved.
    await run(page, 20, 7, 4, 0);
    assert.notEqual(await page.locator('#label-Clock').textContent(), clock);
    await drop(page, 'two.zvb_mac', good);
    // The run made since the save would be lost: asked first, as Quit asks.
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /since you last saved/);
    await press(page, "Don't Save");
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /loaded from file two\.zvb_mac/);
    await press(page, 'OK');
    assert.equal(await page.locator('#label-Clock').textContent(), clock);
    // The files dropped, read or refused, left the program's memory.
    assert.deepEqual(await filesInMemory(page), []);
  } finally {
    await close();
  }
});

test('a reload in the middle of a day offers the session kept in the browser, and carries on with it', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);
    await run(page, 20, 7, 1, 0);
    await run(page, 20, 7, 2, 0);
    const clock = await page.locator('#label-Clock').textContent();
    await page.evaluate(() => window.zvSessionKept());
    page.on('dialog', (d) => d.accept());   // leaving with unsaved work asks first
    await page.reload();
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /day 1, 11:00/);
    await press(page, 'Carry on');
    await expectDialog(page, 'Zymvera');
    await press(page, 'OK');                                  // the opening panels
    await expectDialog(page, 'Zymvera');
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera');
    // The note says what happened, not the name of a file the student never chose.
    const note = await topDialog(page).locator('.message').textContent();
    assert.match(note, /The session this browser kept was restored/);
    assert.doesNotMatch(note, /session\.zvb_mac/);
    await press(page, 'OK');
    await noDialog(page);
    assert.equal(await page.locator('#label-Clock').textContent(), clock);
    // Nothing handed to the program stays in its memory once read.
    assert.deepEqual(await filesInMemory(page), []);
  } finally {
    await close();
  }
});

test('Spanish: the panels in Spanish, and the help book opened from a panel at its Spanish page', async () => {
  const { context, close } = await launch();
  try {
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=es`);
    await topDialog(page).getByRole('heading', { name: '¡Hola, te damos la bienvenida a Zymvera!' }).waitFor();
    const opening = context.waitForEvent('page');
    await press(page, 'Ayuda');
    const help = await opening;
    await help.waitForLoadState();
    assert.match(help.url(), /\/help\/es\/intro\.html#intro$/);
    assert.equal(await page.locator('html').getAttribute('lang'), 'es');
  } finally {
    await close();
  }
});

test('every panel and alert on the way to the bench has no serious or critical accessibility fault', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    const faults = {};
    await openingToBench(page, {
      checkAccessibility: async (panel) => {
        const found = await axeViolations(page);
        if (found.length) faults[panel] = found;
      },
    });
    const bench = await axeViolations(page);
    if (bench.length) faults.bench = bench;
    assert.deepEqual(faults, {});
  } finally {
    await close();
  }
});

test('the page reads every text of the shared table of entries to the same bits as the desktop program', async () => {
  const { context, close } = await launch();
  try {
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await page.waitForFunction(() => window.zymvera?.module);
    const table = fs.readFileSync(path.join(root, 'tests', 'data', 'entry-numbers.tsv'), 'utf8')
      .split('\n').filter((line) => line && !line.startsWith('#'))
      .map((line) => { const tab = line.lastIndexOf('\t'); return [line.slice(0, tab), line.slice(tab + 1)]; });
    assert.ok(table.length > 0);
    const read = await page.evaluate((texts) => {
      const m = window.zymvera.module;
      return texts.map((text) => {
        const bytes = new TextEncoder().encode(text);
        const at = m._malloc(bytes.length + 1);
        m.HEAPU8.set(bytes, at);
        m.HEAPU8[at + bytes.length] = 0;
        const bits = m._zv_web_entry_bits(at) >>> 0;
        m._free(at);
        return bits.toString(16).padStart(8, '0');
      });
    }, table.map(([text]) => text));
    const isNaN32 = (hex) => { const b = parseInt(hex, 16); return (b & 0x7f800000) === 0x7f800000 && (b & 0x7fffff) !== 0; };
    table.forEach(([text, want], k) => {
      if (isNaN32(want)) assert.ok(isNaN32(read[k]), `"${text}" reads ${read[k]}`);
      else assert.equal(read[k], want, `"${text}"`);
    });
  } finally {
    await close();
  }
});

test('a session file from the desktop program, dropped on the page, loads; saved again in the page, it holds the same session', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);
    const desktop = fs.readFileSync(path.join(root, 'tests', 'data', 'sessions', 'well-formed.zvb_mac'));
    await drop(page, 'well-formed.zvb_mac', desktop);
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /loaded from file well-formed\.zvb_mac/);
    await press(page, 'OK');
    assert.match(await page.locator('#label-Clock').textContent(), /14:30[\s\S]*day 2/);
    const file = await saveInPage(page, 'again.zvb_mac');
    // The same session, as the teacher's tool reads each file (all but the line with its name).
    if (tool()) {
      const shown = (f) => execFileSync(tool(), ['show', f]).toString().split('\n').slice(1).join('\n');
      assert.equal(shown(file), shown(path.join(root, 'tests', 'data', 'sessions', 'well-formed.zvb_mac')));
    }
  } finally {
    await close();
  }
});

// Two days of a student's work: a refused entry, a failed run, lunch, a kinetic analysis, the
// end of a day with solution wasted and the thaw of the next, a repeated run, inhibitor and the
// ends of the pH range.
const JOURNEY = `
group 1
run 20 7 0.5 0
run 20 12 1 0
run 20 7 1 0
run 20 7 2 0
run 20 7 4.5 0
run 20 7 8 0
run 20 7 16 0
run 20 7 0 0
kinetics 0
gohome
run 30 7.5 2.5 1
repeat
run 35 7.25 0.333 0.25
run 12.5 5.5 3 0
run 40 8.8 40 2
save
`;

test('a session made in the page and the same session made by the desktop program are the same bytes', async (t) => {
  if (!replayProgram()) { t.skip('the native build (build-test) has no zv_journey_replay'); return; }
  const seed = 20261217;
  const { context, close } = await launch();
  try {
    await seededRandom(context, seed);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    const pageFile = await journeyInPage(page, JOURNEY);
    const pageDraws = await page.evaluate(() => window.zvDraws);
    const desktop = replayNatively(JOURNEY, seed, path.join(path.dirname(pageFile), 'desktop.zvb_mac'));
    assert.equal(pageDraws, desktop.draws, 'the page and the desktop program drew as many random numbers');
    const pageBytes = fs.readFileSync(pageFile);
    if (!pageBytes.equals(desktop.bytes) && tool()) {
      const show = (bytes) => {
        const f = path.join(path.dirname(pageFile), 'shown.zvb_mac');
        fs.writeFileSync(f, bytes);
        return JSON.parse(execFileSync(tool(), ['show', f, '--json']).toString());
      };
      assert.fail(`the files differ in ${differences(show(pageBytes), show(desktop.bytes)).join('; ') || 'their encoding only'}`);
    }
    assert.ok(pageBytes.equals(desktop.bytes), 'the page\'s file and the desktop program\'s file are the same bytes');
  } finally {
    await close();
  }
});

// What the page hands to the browser's print, in whichever frame print is called: the frame's
// document as given (srcdoc), and its drawing.
async function capturePrints(context) {
  await context.addInitScript(() => {
    window.print = () => {
      (window.top.zvPrinted ||= []).push({
        title: document.title,
        srcdoc: window.frameElement?.getAttribute('srcdoc') ?? null,
        svg: document.querySelector('svg')?.outerHTML ?? null,
      });
    };
  });
}

async function printedAfter(page, action) {
  const count = await page.evaluate(() => window.zvPrinted?.length || 0);
  await action();
  await page.waitForFunction((n) => (window.zvPrinted?.length || 0) > n, count, { timeout: 10000 });
  return page.evaluate(() => window.zvPrinted.at(-1));
}

async function plotHasFocus(page) {
  return page.evaluate(() => {
    const open = [...document.querySelectorAll('#dialogs dialog[open]')].pop();
    return document.activeElement?.matches('canvas.plot-canvas') && document.activeElement.closest('dialog') === open;
  });
}

// The names of the controls Tab reaches from the plot, then whether Shift+Tab as often comes back
// to it.
async function tabsFromPlot(page, count) {
  const names = [];
  for (let k = 0; k < count; ++k) {
    await page.keyboard.press('Tab');
    names.push(await page.evaluate(() => document.activeElement.textContent));
  }
  for (let k = 0; k < count; ++k) await page.keyboard.press('Shift+Tab');
  return { names, back: await plotHasFocus(page) };
}

async function exportPlot(page, name) {
  const downloading = page.waitForEvent('download');
  await press(page, 'Export...');
  await expectDialog(page, 'Export the Plot');
  await topDialog(page).getByLabel('File name:').fill(name);
  await page.keyboard.press('Enter');
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), name);
  await (await downloading).saveAs(file);
  return fs.readFileSync(file);
}

// A session made by the desktop program's core: a kinetic analysis, then a run far above Km and
// runs at five pH values.
const REPORTS_JOURNEY = `
group 1
run 20 7 0.5 0
run 20 7 1 0
run 20 7 2 0
run 20 7 4 0
run 20 7 8 0
kinetics 0
run 20 7 60 0
run 20 6 16 0
run 20 6.5 16 0
run 20 7 16 0
run 20 7.5 16 0
run 20 8 16 0
save
`;

test('printing hands the browser the reports as the program writes them and the plots as drawn; plots export as SVG and PNG; plot dialogs open on the plot', async (t) => {
  if (!replayProgram() || !tool()) { t.skip('the native build (build-test) has no zv_journey_replay or zymvera-tool'); return; }
  const desktop = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), 'reports.zvb_mac');
  replayNatively(REPORTS_JOURNEY, 20261217, desktop);
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    await capturePrints(context);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    refusals(page, problems);
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);
    await drop(page, 'reports.zvb_mac', fs.readFileSync(desktop));
    await expectDialog(page, 'Zymvera');
    await press(page, 'OK');
    await noDialog(page);

    // The reports: the HTML the desktop core writes for the same file, handed over as it is.
    const reports = [['Control+l', 'Zymvera: Experimental Runs', '--runs-html'],
      ['Control+Shift+l', 'Zymvera: Kinetic Analyses', '--analyses-html']];
    for (const [key, title, option] of reports) {
      await page.keyboard.press(key);
      await expectDialog(page, title);
      const printed = await printedAfter(page, () => press(page, 'Print...'));
      // The tool's file carries a Content-Security-Policy of its own; the report itself is the same.
      const written = execFileSync(tool(), ['export', desktop, option]).toString()
        .replace(`<meta http-equiv="Content-Security-Policy" content="default-src 'none'; style-src 'unsafe-inline'">`, '');
      assert.equal(printed.srcdoc, written, title);
      // The focus stays in the list, where Escape closes it.
      await page.keyboard.press('Escape');
      await noDialog(page);
    }

    // The kinetic analysis of the runs at pH 7, one of them above 50 Km.
    await menu(page, 'Analysis', 'Kinetics...');
    await expectDialog(page, 'Zymvera: Select Experiments for Kinetic Analysis');
    await topDialog(page).locator('tbody tr').first().click();
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera: Kinetic Analysis');
    // As on the desktop: the plot first, then Help, Export..., Print..., OK; Return means OK.
    assert.ok(await plotHasFocus(page), 'the kinetic result opens on its plot');
    assert.deepEqual(await tabsFromPlot(page, 4), { names: ['Help', 'Export...', 'Print...', 'OK'], back: true });
    const description = await topDialog(page).locator('.part-plot p').textContent();
    const points = Number(/Points \((\d+)\)/.exec(description)[1]);
    assert.equal(points, 7);
    const yTitle = await topDialog(page).locator('.y-title').textContent();
    assert.deepEqual(await axeViolations(page), []);

    const printed = await printedAfter(page, () => press(page, 'Print...'));
    const svg = (await exportPlot(page, 'kinetics.svg')).toString();
    const drawing = await page.evaluate((text) => {
      const d = new DOMParser().parseFromString(text, 'image/svg+xml');
      const paths = [...d.querySelectorAll('path')].map((p) => p.getAttribute('d').split('M').filter((s) => s.trim()));
      return {
        error: d.querySelector('parsererror')?.textContent ?? null,
        root: d.documentElement.localName,
        width: Number(d.documentElement.getAttribute('width')),
        height: Number(d.documentElement.getAttribute('height')),
        texts: [...d.querySelectorAll('text')].map((e) => e.textContent),
        lastPath: paths.at(-1).map((s) => s.split('L').length),
      };
    }, svg);
    assert.equal(drawing.error, null);
    assert.equal(drawing.root, 'svg');
    // The marks: each point a cross of two single strokes; the titles and the vertical axis's.
    assert.deepEqual(drawing.lastPath, Array(2 * points).fill(2));
    for (const text of ['Initial Rate Against Substrate Concentration', 'S (mM)', yTitle]) {
      assert.ok(drawing.texts.includes(text), `the SVG shows "${text}" among ${JSON.stringify(drawing.texts)}`);
    }
    // What was printed is the same drawing, on a page of its own.
    assert.ok(printed.srcdoc.includes(svg), 'the printed document holds the exported drawing');
    assert.equal(printed.svg !== null, true);

    const png = await exportPlot(page, 'kinetics.png');
    assert.deepEqual([...png.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    assert.equal(png.toString('latin1', 12, 16), 'IHDR');
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [Math.round(drawing.width * 2), Math.round(drawing.height * 2)]);

    // A PDF is the browser's to make, from its print.
    const asPdf = await printedAfter(page, async () => {
      await press(page, 'Export...');
      await expectDialog(page, 'Export the Plot');
      await topDialog(page).getByLabel('File name:').fill('kinetics.pdf');
      await page.keyboard.press('Enter');
    });
    assert.equal(asPdf.srcdoc, printed.srcdoc);

    await topDialog(page).locator('canvas').focus();
    await page.keyboard.press('Enter');
    await expectDialog(page, 'Zymvera: Kinetic Analysis - Points Above 50 Km');
    assert.ok(await plotHasFocus(page), 'the points above 50 Km open on their plot');
    assert.deepEqual(await tabsFromPlot(page, 2), { names: ['Help', 'OK'], back: true });
    await page.keyboard.press('Enter');
    await closeDialogs(page);

    await menu(page, 'Analysis', 'pH profile...');
    await expectDialog(page, 'Zymvera: Select Experiments for a pH Profile');
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera: pH Profile');
    assert.ok(await plotHasFocus(page), 'the pH profile opens on its plot');
    assert.deepEqual(await tabsFromPlot(page, 4), { names: ['Help', 'Export...', 'Print...', 'OK'], back: true });
    assert.deepEqual(await axeViolations(page), []);
    await page.keyboard.press('Enter');
    await closeDialogs(page);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// Closes the page as the student's browser would on leaving it. Returns whether the page asked
// first; asked, the student stays.
async function leaveAsks(page) {
  const asked = new Promise((resolve) => {
    page.once('dialog', async (d) => { resolve(d.type()); await d.dismiss(); });
    page.once('close', () => resolve('closed'));
  });
  await page.close({ runBeforeUnload: true });
  const outcome = await asked;
  assert.ok(outcome === 'beforeunload' || outcome === 'closed', outcome);
  return outcome === 'beforeunload';
}

test('leaving the page asks first when there are runs not saved, and not after a save or in a new session', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const saving = await context.newPage();
    await saving.goto(`${server.address}?lang=en`);
    await openingToBench(saving);
    await run(saving, 20, 7, 1, 0);
    assert.equal(await leaveAsks(saving), true, 'a run not saved');
    await saveInPage(saving, 'left.zvb_mac');
    assert.equal(await leaveAsks(saving), false, 'everything saved');

    const restarting = await context.newPage();
    await restarting.goto(`${server.address}?lang=en`);
    await expectDialog(restarting, 'Zymvera');
    await press(restarting, 'Start afresh');                 // the session this browser kept
    await expectDialog(restarting, 'Zymvera');
    await press(restarting, "Don't Save");                   // its run is in left.zvb_mac already
    await openingToBench(restarting);
    await run(restarting, 20, 7, 2, 0);
    assert.equal(await leaveAsks(restarting), true, 'a run not saved');
    await menu(restarting, 'File', 'Restart...');
    await expectDialog(restarting, 'Zymvera');
    await press(restarting, "Don't Save");                   // the run, as Quit would ask
    await groupToBench(restarting);
    assert.equal(await leaveAsks(restarting), false, 'a new session');

    // A session carried on from the browser's keeping is in no file: leaving asks.
    const carrying = await context.newPage();
    await carrying.goto(`${server.address}?lang=en`);
    await expectDialog(carrying, 'Zymvera');
    await press(carrying, 'Start afresh');                   // the new session kept above: no runs
    await openingToBench(carrying);
    await run(carrying, 20, 7, 3, 0);
    await carrying.evaluate(() => window.zvSessionKept());
    carrying.once('dialog', (d) => d.accept());               // leaving asks; the student reloads
    await carrying.reload();
    await expectDialog(carrying, 'Zymvera');
    await press(carrying, 'Carry on');
    await closeDialogs(carrying);                             // the opening panels, the note
    assert.equal(await leaveAsks(carrying), true, 'a session carried on');
  } finally {
    await close();
  }
});

// The k-th run after a start must not repeat the k-th run of the last start: the page seeds
// the noise once as it starts, from its random source (fixed here, as the tests fix every draw).
test('each start of the page has measurement noise of its own; the draw 0 starts it as the generator\'s definition does', async () => {
  const rates = [];
  for (const draw of [0, 1, 2, 0]) {
    const { context, close } = await launch();
    try {
      await fixedRandom(context);
      await context.addInitScript((d) => { window.zvTestNoiseDraw = () => d; }, draw);
      const page = await context.newPage();
      await page.goto(`${server.address}?lang=en`);
      await openingToBench(page);
      await run(page, 20, 7, 1, 0);
      rates.push(await page.locator('#label-Rate').textContent());
    } finally {
      await close();
    }
  }
  assert.equal(rates[3], rates[0]);
  assert.equal(new Set(rates.slice(0, 3)).size, 3, rates.join(' | '));
});

// ---- the kept session, whatever the browser holds ----

// Writes a value as the kept session, straight into the browser's storage (as another version of
// the page, or damage, might have left it); `version` makes the database that version first.
async function putKept(page, what, version = null) {
  await page.evaluate(async ({ what, version }) => {
    const values = {
      garbageBytes: () => ({ bytes: new Uint8Array([1, 2, 3, 4, 5]), day: 1 }),
      arrayBuffer: () => new Uint8Array([98, 112, 108, 105, 115, 116]).buffer,
      number: () => 42,
      blob: () => new Blob(['not a session']),
      text: () => 'garbage',
      bytesOfNumber: () => ({ bytes: 7 }),
      none: () => undefined,
    };
    const open = (v) => new Promise((resolve, reject) => {
      const r = v ? indexedDB.open('zymvera', v) : indexedDB.open('zymvera');
      r.onupgradeneeded = () => { if (!r.result.objectStoreNames.contains('sessions')) r.result.createObjectStore('sessions'); };
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
    let db = await open(null);
    if (version && db.version < version) { db.close(); db = await open(version); }
    const value = values[what]();
    if (value !== undefined) {
      await new Promise((resolve, reject) => {
        const t = db.transaction('sessions', 'readwrite');
        t.objectStore('sessions').put(value, 'current');
        t.oncomplete = resolve;
        t.onerror = () => reject(t.error);
      });
    }
    db.close();
  }, { what, version });
}

// Every key of the kept sessions' store, with a description of its value.
async function keptEntries(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const r = indexedDB.open('zymvera');
    r.onsuccess = () => {
      const db = r.result;
      const t = db.transaction('sessions', 'readonly');
      const keys = t.objectStore('sessions').getAllKeys();
      const values = t.objectStore('sessions').getAll();
      t.oncomplete = () => {
        db.close();
        resolve(keys.result.map((k, i) => {
          const v = values.result[i];
          const shape = v instanceof Blob ? 'Blob' : v instanceof ArrayBuffer ? 'ArrayBuffer' : typeof v;
          return { key: k, shape, version: db.version };
        }));
      };
    };
    r.onerror = () => reject(r.error);
  }));
}

test('a kept session the page cannot read is named and set aside, never deleted, and the student starts afresh; a database at another version still keeps', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.goto(`${server.address}?lang=en`);
    await expectDialog(page, 'Zymvera');
    const cases = [
      ['garbageBytes', 'object'],
      ['arrayBuffer', 'ArrayBuffer'],
      ['number', 'number'],
      ['blob', 'Blob'],
      ['text', 'string'],
      ['bytesOfNumber', 'object'],
    ];
    for (const [what, shape] of cases) {
      await putKept(page, what);
      await page.reload();
      await expectDialog(page, 'Zymvera');
      const message = await topDialog(page).locator('.message').textContent();
      const named = /could not be read[\s\S]*kept as “(set aside [^”]+)”/.exec(message);
      assert.ok(named, `${what}: ${message}`);
      await press(page, 'OK');
      await page.evaluate(() => window.zvKeeping);
      const entries = await keptEntries(page);
      assert.ok(!entries.some((e) => e.key === 'current'), `${what}: nothing left as the current session`);
      assert.deepEqual(entries.filter((e) => e.key === named[1]).map((e) => e.shape), [shape], what);
      // Afresh: the opening panel.
      await expectDialog(page, 'Zymvera');
      assert.match(await topDialog(page).textContent(), /welcome to Zymvera/i);
    }

    // A database left at a later version, with or without the store: the page keeps the session.
    for (const [version, withStore] of [[5, true], [9, false]]) {
      await page.evaluate(() => new Promise((resolve) => { const r = indexedDB.deleteDatabase('zymvera'); r.onsuccess = resolve; r.onerror = resolve; r.onblocked = resolve; }));
      if (withStore) await putKept(page, 'none', version);
      else {
        await page.evaluate((v) => new Promise((resolve) => {
          const r = indexedDB.open('zymvera', v);
          r.onsuccess = () => { r.result.close(); resolve(); };
        }), version);
      }
      await page.reload();
      await openingToBench(page);
      await run(page, 20, 7, 1, 0);
      await page.evaluate(() => window.zvSessionKept());
      const entries = await keptEntries(page);
      assert.deepEqual(entries.map((e) => e.key), ['current'], `database at version ${version}`);
      assert.ok(entries[0].version >= version);
    }
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('Spanish: the laboratory panel of the bench is in Spanish; the group question inside its border', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=es`);
    // Through the opening panels with each one's default button, the second group chosen.
    await topDialog(page).waitFor();
    while (await page.locator('#dialogs dialog[open]').count()) {
      const radios = topDialog(page).getByRole('radio');
      if (await radios.count()) {
        // The question of two lines is the group's legend, inside its border, not across it.
        const inside = await topDialog(page).locator('fieldset').evaluate((f) =>
          f.querySelector('legend').getBoundingClientRect().top >= f.getBoundingClientRect().top + parseFloat(getComputedStyle(f).borderTopWidth));
        assert.ok(inside, 'the group legend is inside its fieldset');
        if (!(await topDialog(page).locator('input[type=radio]:checked').count())) await radios.nth(1).check();
      }
      await topDialog(page).locator('button.default').click();
      await page.waitForTimeout(100);
    }
    const labels = await page.locator('#laboratory').textContent();
    for (const spanish of [/Hora simulada:/, /\(día 1\)/, /Disolución de\s+enzima restante:/, /Ensayo n\.º 1/]) assert.match(labels, spanish);
    for (const english of [/Simulation time/, /\(day /, /Remaining/, /Run no\./]) assert.doesNotMatch(labels, english);
  } finally {
    await close();
  }
});

// Whether an element of the dialog on top is in the window, as it lies (no scrolling).
async function inView(locator) {
  const box = await locator.boundingBox();
  const size = locator.page().viewportSize();
  return !!box && box.y >= 0 && box.x >= 0 && box.y + box.height <= size.height && box.x + box.width <= size.width;
}

test('at 150 % on a 1280×720 screen, the selection dialogs, the plots and the lists fit the window with their buttons in view', async () => {
  const { context, close } = await launch({ width: 853, height: 427, scale: 1.5 });
  try {
    await fixedRandom(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);
    for (const s of [0.5, 1, 2, 4, 8]) await run(page, 20, 7, s, 0);
    for (const pH of [6, 6.5, 7.5, 8]) await run(page, 20, pH, 8, 0);

    const selections = [
      ['Kinetics...', 'Zymvera: Select Experiments for Kinetic Analysis', 'Zymvera: Kinetic Analysis'],
      ['pH profile...', 'Zymvera: Select Experiments for a pH Profile', 'Zymvera: pH Profile'],
    ];
    for (const [item, title, result] of selections) {
      await menu(page, 'Analysis', item);
      await expectDialog(page, title);
      if (item === 'Kinetics...') await topDialog(page).locator('tbody tr').first().click();
      for (const name of ['OK', 'Cancel']) assert.ok(await inView(topDialog(page).getByRole('button', { name, exact: true })), `${title}: ${name}`);
      assert.ok(await inView(topDialog(page).getByText('Experiments selected:')), `${title}: the count`);
      await press(page, 'OK');
      await expectDialog(page, result);
      const canvas = topDialog(page).locator('canvas.plot-canvas');
      const drawn = await canvas.evaluate((c) => ({ w: Number(c.dataset.w), shown: c.getBoundingClientRect().width }));
      assert.ok(drawn.shown < drawn.w, `${result}: the plot is drawn smaller (${drawn.shown} of ${drawn.w} px)`);
      assert.ok(await inView(topDialog(page).getByRole('button', { name: 'OK', exact: true })), `${result}: OK`);
      await press(page, 'OK');
      await closeDialogs(page);
    }

    await page.keyboard.press('Control+l');
    await expectDialog(page, 'Zymvera: Experimental Runs');
    assert.ok(await inView(topDialog(page).getByRole('button', { name: 'OK', exact: true })), 'runs list: OK');
    await page.keyboard.press('Escape');
    await noDialog(page);
  } finally {
    await close();
  }
});

test('the small things: the runs list fills the window, Export says which names work and stays open on another, Copy says so, a drop while a dialog is open is refused aloud, the printed report has a title, tables take the focus as they should, empty boxes', async () => {
  const { context, close } = await launch();
  try {
    await fixedRandom(context);
    await capturePrints(context);
    const page = await context.newPage();
    await page.goto(`${server.address}?lang=en`);
    await openingToBench(page);

    // Empty boxes: no substrate or inhibitor is 0 mM (a run with no substrate is too slow); no
    // volume or pH is refused, naming the box.
    const empties = [
      [['20', '7', '', '0'], { graph: /TOO SLOW!/ }],
      [['20', '7', '1', ''], { rate: /\d/ }],
      [['', '7', '1', '0'], { refused: /more enzyme/ }],
      [['20', '', '1', '0'], { refused: /pH/ }],
    ];
    for (const [boxes, outcome] of empties) {
      const solution = await page.locator('#label-VolRemaining').textContent();
      await fillBoxes(page, ...boxes);
      const go = () => page.getByRole('button', { name: 'Go', exact: true }).click();
      if (outcome.refused) {
        await go();
        await expectDialog(page, 'Zymvera');
        assert.match(await topDialog(page).locator('.message').textContent(), outcome.refused, JSON.stringify(boxes));
        await press(page, 'OK');
        assert.equal(await page.locator('#label-VolRemaining').textContent(), solution, JSON.stringify(boxes));
      } else {
        await runSettled(page, go);
        if (outcome.graph) assert.match(await page.locator('#graph').getAttribute('aria-label'), outcome.graph, JSON.stringify(boxes));
        if (outcome.rate) assert.match(await page.locator('#label-Rate').textContent(), outcome.rate, JSON.stringify(boxes));
      }
    }
    for (let k = 0; k < 10; ++k) await run(page, 20, 7, 1 + k, 0);

    // The runs list: every run in view in a 760 px window, no row a Tab stop of its own, and its
    // report printed under the window's title.
    await page.keyboard.press('Control+l');
    await expectDialog(page, 'Zymvera: Experimental Runs');
    const list = topDialog(page).locator('.table-box');
    assert.equal(await list.evaluate((b) => b.scrollHeight <= b.clientHeight), true, 'the runs list shows every run');
    assert.equal(await topDialog(page).locator('tbody tr[tabindex]').count(), 0);
    const printed = await printedAfter(page, () => press(page, 'Print...'));
    assert.equal(printed.title, 'Zymvera: Experimental Runs');

    // A file dropped while the list is open: refused, and the student told why.
    await drop(page, 'late.zvb_mac', Buffer.from('x'));
    await page.waitForFunction(() => /Close this window first/.test(document.querySelector('#dialogs dialog[open] .page-note')?.textContent || ''));
    await page.keyboard.press('Escape');
    await noDialog(page);
    // The cue while a file is dragged over the page.
    const transfer = await page.evaluateHandle(() => { const t = new DataTransfer(); t.items.add(new File(['x'], 'a.zvb_mac')); return t; });
    await page.dispatchEvent('body', 'dragenter', { dataTransfer: transfer });
    assert.match(await page.locator('#drop-note').textContent(), /Drop a session file/);
    assert.ok(await page.locator('#drop-note').isVisible());
    await page.dispatchEvent('body', 'drop', { dataTransfer: await page.evaluateHandle(() => new DataTransfer()) });
    assert.ok(!(await page.locator('#drop-note').isVisible()));

    // Copy: seen and heard.
    await page.keyboard.press('Alt+Shift+c');
    await page.waitForFunction(() => /^12 runs copied to the clipboard/.test(document.getElementById('status').textContent));
    assert.equal(await page.locator('#status').getAttribute('role'), 'status');

    // A list to select from: the focus ring of the current row is not the selection's blue.
    await menu(page, 'Analysis', 'Kinetics...');
    await expectDialog(page, 'Zymvera: Select Experiments for Kinetic Analysis');
    const row = topDialog(page).locator('tbody tr').nth(1);   // the first is the run with no substrate
    await row.click();
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open] tbody tr[aria-selected="true"]'));
    await row.focus();
    const ring = await row.evaluate((tr) => ({
      outline: getComputedStyle(tr).outlineStyle, ring: getComputedStyle(tr).outlineColor,
      selection: getComputedStyle(tr.querySelector('td')).backgroundColor,
    }));
    assert.notEqual(ring.outline, 'none');
    assert.notEqual(ring.ring, ring.selection);
    await press(page, 'OK');
    await expectDialog(page, 'Zymvera: Kinetic Analysis');

    // Export: the names that work are said; another is refused in place, the question open.
    await press(page, 'Export...');
    await expectDialog(page, 'Export the Plot');
    assert.match(await topDialog(page).locator('.note').textContent(), /\.svg[\s\S]*\.png/);
    await topDialog(page).getByLabel('File name:').fill('plot.txt');
    await page.keyboard.press('Enter');
    await expectDialog(page, 'Export the Plot');
    assert.match(await topDialog(page).getByRole('alert').textContent(), /“plot\.txt” does not say which kind of file/);
    const downloading = page.waitForEvent('download');
    await topDialog(page).getByLabel('File name:').fill('plot.png');
    await page.keyboard.press('Enter');
    assert.equal((await downloading).suggestedFilename(), 'plot.png');
    await expectDialog(page, 'Zymvera: Kinetic Analysis');
    await press(page, 'OK');
    await closeDialogs(page);
  } finally {
    await close();
  }
});

test('the help book\'s pages, in both languages, have no serious or critical accessibility fault', async () => {
  const { context, close } = await launch();
  try {
    const page = await context.newPage();
    const faults = {};
    for (const [language, folder] of [['en', 'help'], ['es', 'help/es']]) {
      const pages = fs.readdirSync(path.join(root, 'resources', ...folder.split('/'))).filter((f) => f.endsWith('.html'));
      for (const name of pages) {
        await page.goto(`${server.address}${folder}/${name}`);
        assert.equal(await page.locator('html').getAttribute('lang'), language, `${folder}/${name}`);
        const found = await axeViolations(page);
        if (found.length) faults[`${folder}/${name}`] = found;
      }
    }
    assert.deepEqual(faults, {});
  } finally {
    await close();
  }
});
