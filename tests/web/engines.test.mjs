// The page in each browser engine its students use (Chromium, Firefox ESR, WebKitGTK for
// Safari's engine), written once through engines.mjs: a student's first hour by keyboard, with
// the accessibility of every panel on the way; Save, Load and the same bytes again; a file
// dropped on the page; the reload that carries on with the session kept in the browser; Spanish;
// and the teacher's page.
//   node --test engines.test.mjs                     (all three)
//   ZV_ENGINES=webkit node --test engines.test.mjs   (one)
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { serve, root, site } from './harness.mjs';
import { ENGINES, openBrowser } from './engines.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let server;
before(async () => { server = await serve(); });
after(() => server?.close());

// ---- the page, as a student meets it ----

const TOP = '#dialogs dialog[open]:last-of-type';

function topTitle(tab) {
  return tab.evaluate(() => [...document.querySelectorAll('#dialogs dialog[open]')].pop()?.querySelector('h2')?.textContent ?? null);
}

async function expectDialog(tab, title) {
  await tab.waitFor((t) => [...document.querySelectorAll('#dialogs dialog[open]')].pop()?.querySelector('h2')?.textContent === t,
    title, { what: `the dialog "${title}" (on top: "${await topTitle(tab)}")` });
}

async function noDialog(tab) {
  await tab.waitFor(() => !document.querySelector('#dialogs dialog[open]'), null, { what: 'no dialog open' });
}

function message(tab) {
  return tab.evaluate(() => [...document.querySelectorAll('#dialogs dialog[open]')].pop()?.querySelector('.message')?.textContent ?? null);
}

// Clicks a button of the dialog on top, by its name.
function press(tab, name) {
  return tab.clickWhere((n) => [...[...document.querySelectorAll('#dialogs dialog[open]')].pop()?.querySelectorAll('button') ?? []]
    .find((b) => b.textContent === n && !b.disabled), name, `the button "${name}"`);
}

// What has the focus: the id of a box, the name of a button, or the element's tag.
function focused(tab) {
  return tab.evaluate(() => {
    const e = document.activeElement;
    if (!e || e === document.body) return 'body';
    if (e.id?.startsWith('box-')) return e.id;
    if (e.tagName === 'BUTTON') return `button ${e.textContent}`;
    return e.tagName.toLowerCase() + (e.type ? ` ${e.type}` : '') + (document.hasFocus() ? '' : ' (the document has no focus)');
  });
}

async function axeViolations(tab) {
  if (!(await tab.evaluate(() => typeof window.axe !== 'undefined'))) await tab.script(axeSource);
  return tab.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'], iframes: false });
    return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// A box typed by keyboard: clicked, its text selected and typed over.
async function typeInto(tab, box, text) {
  await tab.click(`#box-${box}`);
  await tab.press('Control+a');
  await tab.type(String(text));
}

// A run by Return in the last box, settled: its enzyme taken (or a note shown), its trace drawn,
// and every note it brought (lunch) answered with its first button. Returns the notes.
async function fillBoxes(tab, [vol, pH, s, i]) {
  await typeInto(tab, 'Vol', vol);
  await typeInto(tab, 'pH', pH);
  await typeInto(tab, 'Substrate', s);
  await typeInto(tab, 'Inhibitor', i);
}

async function run(tab, conditions, start) {
  const before = await tab.text('#label-VolRemaining');
  if (conditions) await fillBoxes(tab, conditions);
  await (start ? start() : tab.press('Enter'));
  await tab.waitFor((vol) => document.querySelector('#dialogs dialog[open]') ||
    document.getElementById('label-VolRemaining').textContent !== vol, before, { what: 'the run to start' });
  const notes = [];
  for (;;) {
    await tab.waitFor(() => document.querySelector('#dialogs dialog[open]') ||
      document.getElementById('graph').getAttribute('aria-busy') !== 'true', null, { what: 'the trace' });
    const note = await tab.evaluate(() => document.querySelector('#dialogs dialog[open][role="alertdialog"] .message')?.textContent ?? null);
    if (note === null) return notes;
    notes.push(note);
    await tab.clickWhere(() => document.querySelector('#dialogs dialog[open][role="alertdialog"] button'), null, `the first button of the note "${note}"`);
  }
}

// The steps of a journey, each a row: what the student does, then what must hold. The keyboard
// journeys of the page's other tests can be written in the same rows and run here as they are.
//   keys: 'Enter'            press keys, by Playwright's names
//   type: '2'                type into what has the focus
//   fill: [vol, pH, S, I]    type the four boxes of the bench, each clicked and typed over
//   press: 'OK'              click a button of the dialog on top
//   choose: 1                click the n-th radio of the dialog on top
//   run: [vol, pH, S, I]     a run by Return, settled ('repeat': the same by the Repeat button)
//   dialog: 'title'          then the dialog on top has this title (null: none is open)
//   shows: /regex/           ... and its text matches (waited for: panels may share a title)
//   message: /regex/         ... and its message matches
//   focus: 'box-Vol'         ... the focus is there
//   runNo: 'Run no. 2'       ... the bench's run label reads so
//   enzyme: '480 µL'         ... the enzyme solution left, and the clock, show these
//   clock: '10:30'
//   axe: 'name'              ... and axe finds no serious or critical fault on the page
async function step(tab, row, faults) {
  if (row.fill) await fillBoxes(tab, row.fill);
  if (row.keys) for (const k of [].concat(row.keys)) await tab.press(k);
  if (row.type !== undefined) await tab.type(String(row.type));
  if (row.press) await press(tab, row.press);
  if (row.choose !== undefined) {
    await tab.clickWhere((n) => [...document.querySelectorAll('#dialogs dialog[open]')].pop()?.querySelectorAll('input[type="radio"]')[n],
      row.choose, `radio ${row.choose}`);
  }
  if (row.run) await run(tab, row.run);
  if (row.repeat) await run(tab, null, () => tab.click('#repeat'));
  if (row.dialog === null) await noDialog(tab);
  else if (row.dialog) await expectDialog(tab, row.dialog);
  if (row.shows) {
    await tab.waitFor((source) => new RegExp(source).test([...document.querySelectorAll('#dialogs dialog[open]')].pop()?.textContent),
      row.shows.source, { what: `a dialog showing ${row.shows}` });
  }
  if (row.message) assert.match(await message(tab), row.message);
  if (row.focus) {
    await tab.waitFor((want) => {
      const e = document.activeElement;
      return e && (e.id === want || (e.tagName === 'BUTTON' && `button ${e.textContent}` === want));
    }, row.focus, { timeout: 5000, what: `the focus on ${row.focus} (it is on ${await focused(tab)})` });
  }
  if (row.runNo) assert.equal(await tab.text('#label-Run'), row.runNo);
  if (row.enzyme) assert.match(await tab.text('#label-VolRemaining'), new RegExp(`\\s${row.enzyme}$`));
  if (row.clock) assert.match(await tab.text('#label-Clock'), new RegExp(`\\s${row.clock}\\s`));
  if (row.axe) {
    const found = await axeViolations(tab);
    if (found.length) faults[row.axe] = found;
  }
}

async function journey(tab, rows) {
  const faults = {};
  for (const [k, row] of rows.entries()) {
    try {
      await step(tab, row, faults);
    } catch (e) {
      const picture = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-failed-')), `${tab.engine}.png`);
      fs.writeFileSync(picture, await tab.screenshot());
      e.message = `${tab.engine}, step ${k + 1} ${JSON.stringify(row)}: ${e.message} (the page then: ${picture})`;
      throw e;
    }
  }
  return faults;
}

// From the first panel to the bench: the two opening panels, the group (row 1: Dehydrogenase),
// the enzyme, the new day and its thaw, the planning notes.
const OPENING = [
  { dialog: 'Zymvera', shows: /Hello, and welcome to Zymvera!/, focus: 'button OK', axe: 'opening panel' },
  { keys: 'Enter', dialog: 'Zymvera', shows: /Your laboratory is ready/, axe: 'second opening panel' },
  { press: 'OK', dialog: 'Zymvera: Choose an Enzyme', axe: 'group choice' },
  { choose: 1 },
  { press: 'OK', dialog: 'Zymvera: Your Enzyme', axe: 'enzyme information' },
  { press: 'OK', dialog: 'Zymvera', axe: 'new day' },
];

// The new day's thaw and the notes after it, however many there are, then the bench.
async function toBench(tab, faults = {}) {
  Object.assign(faults, await journey(tab, OPENING));
  await press(tab, 'OK');
  for (;;) {
    await tab.waitFor(() => document.querySelector('#dialogs dialog[open]') || document.getElementById('label-Run').textContent,
      null, { what: 'the bench or a note' });
    if (!(await tab.evaluate(() => !!document.querySelector('#dialogs dialog[open][role="alertdialog"]')))) break;
    const found = await axeViolations(tab);
    if (found.length) faults['planning note'] = found;
    await press(tab, 'OK');
  }
  await noDialog(tab);
  return faults;
}

// A page of the site with nothing kept from an earlier test: the browser's store for the site
// emptied first, from another page of the same site.
async function freshPage(tab, query = '?lang=en') {
  await tab.renew();
  await tab.goto(`${server.address}zymvera.svg`);
  await tab.evaluate(() => new Promise((resolve) => {
    const r = indexedDB.deleteDatabase('zymvera');
    r.onsuccess = r.onerror = r.onblocked = () => resolve(true);
  }));
  await tab.goto(`${server.address}${query}`);
}

// The session as the page's Save writes it: the bytes it hands to the browser's download.
async function save(tab, name) {
  await tab.evaluate(() => { window.zvLastDownload = null; });
  await tab.press('Control+s');
  await expectDialog(tab, 'Save');
  await tab.press('Control+a');
  await tab.type(name);
  await tab.press('Enter');
  await expectDialog(tab, 'Zymvera');
  assert.match(await message(tab), new RegExp(`saved to file ${name.replace('.', '\\.')}`));
  const saved = await tab.evaluate(() => window.zvLastDownload);
  await press(tab, 'OK');
  await noDialog(tab);
  assert.equal(saved.name, name);
  return Buffer.from(saved.bytes);
}

// A file dropped on the page. No driver here can drag a file from outside the browser (the
// drags of WebDriver and Playwright stay inside the page, with no files), so the page is given
// the drop event the browser makes for one, with the file in its DataTransfer, in every engine.
async function drop(tab, name, bytes) {
  await tab.evaluate(({ name, data }) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(data)], name));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, { name, data: Array.from(bytes) });
}

function temporaryFile(name, bytes) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), name);
  fs.writeFileSync(file, bytes);
  return file;
}

const tool = path.join(root, 'build-test', 'src', 'tool', 'zymvera-tool');

// ---- the teacher's page ----

const teacherPage = pathToFileURL(path.join(path.dirname(site), 'teacher', 'zymvera-teacher.html')).href;

// The class of the teacher's page's own tests (tests/tool/make-class.sh), and a note of the
// teacher's that is no session file; made once.
let classFiles = null;
function theClass() {
  if (!classFiles) {
    const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-class-')), 'period3');
    execFileSync('bash', [path.join(root, 'tests', 'tool', 'make-class.sh'), dir, '3'], { stdio: 'ignore' });
    fs.writeFileSync(path.join(dir, 'notes.txt'), 'Period 3, Thursday\n');
    const sessions = fs.readdirSync(dir).filter((f) => f.endsWith('.zvb_mac')).sort();
    classFiles = { dir, sessions };
  }
  return classFiles;
}

// The report the tool writes for the class's files and key on this day.
function toolReport(day) {
  const { dir, sessions } = theClass();
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-report-')), 'report.html');
  try {
    execFileSync(tool, ['check', ...sessions.map((f) => path.join(dir, f)), '--key', path.join(dir, 'key.csv'),
      '--html', file, '--date', day], { stdio: 'ignore' });
  } catch (e) {
    if (e.status !== 1) throw e;                         // 1: a file could not be read
  }
  return fs.readFileSync(file, 'utf8');
}

async function teacherStatus(tab, pattern) {
  return tab.waitFor((source) => {
    const text = document.getElementById('status').textContent;
    return new RegExp(source).test(text) && text;
  }, pattern.source, { what: `the status ${pattern}` });
}

for (const engine of ENGINES) {
  describe(engine, () => {
    let tab;
    before(async () => {
      tab = await openBrowser(engine);
      // Every uniform draw the same: never an accident (a draw divisible by the day's odds).
      await tab.initScript(() => { window.zvTestRandom = () => 1; });
      console.log(`# ${engine}: ${await tab.version()}`);
    });
    after(async () => { await tab?.close(); });

    test('a student\'s first hour by keyboard: the opening panels, the group, the thaw, runs, a kinetic analysis, the lists; every panel accessible', async () => {
      await freshPage(tab);
      const faults = await toBench(tab);
      Object.assign(faults, await journey(tab, [
        { focus: 'box-Vol', enzyme: '500 µL', clock: '10:00', axe: 'bench' },
        // A refused entry: the program's message, and no run made.
        { fill: [20, 12, 1, 0], keys: 'Enter', dialog: 'Zymvera', message: /pH/, axe: 'refused entry' },
        { keys: 'Enter', dialog: null, enzyme: '500 µL', clock: '10:00' },
        { run: [20, 7, 1, 0], enzyme: '480 µL', clock: '10:30', runNo: 'Run no. 1' },
        { run: [20, 7, 2, 0], enzyme: '460 µL', clock: '11:00', runNo: 'Run no. 2' },
        { repeat: true, enzyme: '440 µL', clock: '11:30' },
        { run: [20, 7, 4, 0], enzyme: '420 µL' },
        { run: [20, 7, 8, 0], enzyme: '400 µL', runNo: 'Run no. 5' },
      ]));
      // The bench's drawing is shown pixel for pixel, filling its box: a canvas shown at another
      // size than its bitmap is resampled on the screen, which blurs the trace and, where the
      // browser scales the canvas in tiles (WebKit), breaks it where the tiles meet.
      const graph = await tab.evaluate(() => {
        const g = document.getElementById('graph');
        const shown = g.getBoundingClientRect();
        return { bitmap: [g.width, g.height], shown: [shown.width, shown.height].map((x) => Math.round(x * devicePixelRatio)),
          room: [g.parentElement.clientWidth - shown.width, g.parentElement.clientHeight - shown.height] };
      });
      assert.deepEqual(graph.bitmap, graph.shown);
      assert.ok(graph.room.every((x) => x >= 0 && x <= 1), `the drawing fills its box (${graph.room} px left)`);
      Object.assign(faults, await journey(tab, [
        // A kinetic analysis chosen by keyboard: Alt+A, down to Kinetics..., Return; every run
        // selected from the first row by Space.
        { keys: ['Alt+a', 'ArrowDown', 'Enter'], dialog: 'Zymvera: Select Experiments for Kinetic Analysis', axe: 'kinetics selection' },
      ]));
      await tab.evaluate(() => [...document.querySelectorAll('#dialogs dialog[open]')].pop().querySelector('tbody tr').focus());
      await tab.press('Space');
      await tab.waitFor(() => document.querySelectorAll('#dialogs dialog[open] tbody tr[aria-selected="true"]').length === 5,
        null, { what: 'five runs selected' });
      Object.assign(faults, await journey(tab, [
        { keys: 'Enter', dialog: 'Zymvera: Kinetic Analysis', axe: 'kinetics result' },
      ]));
      const description = await tab.evaluate(() => [...document.querySelectorAll('#dialogs dialog[open]')].pop().querySelector('.part-plot p').textContent);
      assert.match(description, /Km = \S+ ± \S+ mM, Vmax = \S+ ± \S+/);
      await press(tab, 'OK');
      while (await tab.evaluate(() => !!document.querySelector('#dialogs dialog[open]'))) {
        await tab.clickWhere(() => [...[...document.querySelectorAll('#dialogs dialog[open]')].pop().querySelectorAll('button')].pop(),
          null, 'the last button');
      }
      Object.assign(faults, await journey(tab, [
        { keys: 'Control+l', dialog: 'Zymvera: Experimental Runs', axe: 'runs list' },
        { keys: 'Escape', dialog: null },
        { keys: 'Control+Shift+l', dialog: 'Zymvera: Kinetic Analyses', axe: 'analyses list' },
        { keys: 'Escape', dialog: null },
      ]));
      assert.equal(await tab.evaluate(() => document.querySelectorAll('tbody tr').length), 0);
      assert.deepEqual(faults, {});
    });

    test('Save, then Load by the file input, then Save again: the same bytes; a damaged file dropped is refused and a good one loads', async () => {
      await freshPage(tab);
      await toBench(tab);
      await run(tab, [20, 7, 1, 0]);
      await run(tab, [20, 7, 2, 0]);
      const bytes = await save(tab, 'day1.zvb_mac');
      if (fs.existsSync(tool)) execFileSync(tool, ['check', temporaryFile('day1.zvb_mac', bytes)]);
      const clock = await tab.text('#label-Clock');

      await tab.press('Control+o');
      await expectDialog(tab, 'Load...');
      assert.deepEqual(await axeViolations(tab), []);
      await tab.setFiles(`${TOP} input[type="file"]`, temporaryFile('day1.zvb_mac', bytes));
      await expectDialog(tab, 'Zymvera');
      assert.match(await message(tab), /loaded from file day1\.zvb_mac/);
      await press(tab, 'OK');
      await noDialog(tab);
      assert.deepEqual(await save(tab, 'again.zvb_mac'), bytes);

      await drop(tab, 'damaged.zvb_mac', bytes.subarray(0, bytes.length - 20));
      await expectDialog(tab, 'Zymvera: Error');
      assert.match(await message(tab), /damaged\.zvb_mac/);
      assert.deepEqual(await axeViolations(tab), []);
      await press(tab, 'OK');
      await noDialog(tab);
      assert.equal(await tab.text('#label-Clock'), clock);

      await run(tab, [20, 7, 4, 0]);
      assert.notEqual(await tab.text('#label-Clock'), clock);
      // A file dropped over a run not saved asks first, as Load does; Don't Save replaces it.
      await drop(tab, 'day1.zvb_mac', bytes);
      await expectDialog(tab, 'Zymvera');
      assert.match(await message(tab), /save them before this session is replaced/);
      await press(tab, 'Don\'t Save');
      await tab.waitFor(() => /loaded from file/.test([...document.querySelectorAll('#dialogs dialog[open]')].pop()?.textContent),
        null, { what: 'the note of the file loaded' });
      assert.match(await message(tab), /loaded from file day1\.zvb_mac/);
      await press(tab, 'OK');
      assert.equal(await tab.text('#label-Clock'), clock);
    });

    test('a reload in the middle of a day offers the session kept in the browser, and carries on with it', async () => {
      await freshPage(tab);
      await toBench(tab);
      await run(tab, [20, 7, 1, 0]);
      await run(tab, [20, 7, 2, 0]);
      const clock = await tab.text('#label-Clock');
      await tab.evaluate(() => window.zvSessionKept());
      await tab.reload();                              // leaving with work not saved: accepted
      await expectDialog(tab, 'Zymvera');
      assert.match(await message(tab), /day 1, 11:00/);
      await press(tab, 'Carry on');
      await journey(tab, [
        { dialog: 'Zymvera', shows: /Hello, and welcome/ }, { press: 'OK', dialog: 'Zymvera', shows: /Your laboratory is ready/ },
        { press: 'OK', dialog: 'Zymvera', message: /restored/ },
        { press: 'OK', dialog: null },
      ]);
      assert.equal(await tab.text('#label-Clock'), clock);
    });

    test('Spanish: the panels and the bench in Spanish, every panel accessible, the help book at its Spanish page', async () => {
      await freshPage(tab, '?lang=es');
      await tab.waitFor(() => /¡Hola, te damos la bienvenida a Zymvera!/.test(document.querySelector('#dialogs dialog[open]')?.textContent),
        null, { what: 'the Spanish opening panel' });
      assert.equal(await tab.attribute('html', 'lang'), 'es');
      assert.deepEqual(await axeViolations(tab), []);
      // The help book, opened from the panel, at its Spanish page.
      assert.match(await tab.opened(() => press(tab, 'Ayuda')), /\/help\/es\/intro\.html#intro$/);
      await journey(tab, [{ press: 'Aceptar', shows: /Tu laboratorio está listo/ }, { press: 'Aceptar' }]);
      await tab.waitFor(() => document.querySelectorAll('#dialogs dialog[open] input[type="radio"]').length > 0, null, { what: 'the group choice' });
      assert.deepEqual(await axeViolations(tab), []);
      assert.equal(await tab.text('#go'), 'Iniciar');
    });

    test('the teacher\'s page: the class\'s files dropped and its key chosen give the report the tool writes, with its verdicts; every part accessible', async (t) => {
      if (!fs.existsSync(tool)) { t.skip(`the native tool is built first (${tool})`); return; }
      const { dir, sessions } = theClass();
      await tab.renew();
      await tab.goto(`${teacherPage}?lang=en`);
      await tab.waitFor(() => document.body.dataset.ready === 'true', null, { what: 'the page ready' });
      assert.deepEqual(await axeViolations(tab), []);
      // The files dropped, as from a file manager (see drop above).
      await tab.evaluate((files) => {
        const transfer = new DataTransfer();
        for (const { name, data } of files) transfer.items.add(new File([new Uint8Array(data)], name));
        document.getElementById('drop-zone').dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
      }, [...sessions, 'notes.txt'].map((name) => ({ name, data: Array.from(fs.readFileSync(path.join(dir, name))) })));
      let status = await teacherStatus(tab, /Session files: 19\./);
      assert.match(status, /No key yet/);
      assert.match(status, /Other files skipped \(not session files\): 1\./);
      // The key by the file picker's input.
      await tab.setFiles('#files-input', path.join(dir, 'key.csv'));
      status = await teacherStatus(tab, /Key: key\.csv\..*The report is ready below\./);
      const day = await tab.evaluate(() => {
        const d = new Date();
        return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
      });
      assert.equal(await tab.attribute('#report', 'srcdoc'), toolReport(day));
      const verdicts = await tab.waitFor(() => {
        const doc = document.getElementById('report').contentDocument;
        const row = (f) => doc?.querySelector(`tr[data-file="${f}"]`)?.textContent;
        return row('Jose_Nunez.zvb_mac') && [row('Jose_Nunez.zvb_mac'), row('Bea_Ortiz.zvb_mac'), row('Cy_Dahl.zvb_mac')];
      }, null, { what: 'the report in its frame' });
      assert.match(verdicts[0], /RESELECTED/);
      assert.match(verdicts[1], /SAME WORK as Ana_Ruiz\.zvb_mac/);
      assert.match(verdicts[2], /Cy_Dahl\.zvb_mac is damaged/);
      assert.deepEqual(await axeViolations(tab), []);
      await tab.click('#start-again');
      await teacherStatus(tab, /The page holds no files now\./);
    });
  });
}
