// The teacher's page in a real browser, opened from the disk: a class's handed-in files and its
// key dropped on the page, chosen with its file pickers or dragged as a whole folder give the
// report of "zymvera-tool check --html" for the same files, shown in the page and saved byte for
// byte; the page reaches nothing with them.
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';
import { unzipSync, zipSync } from 'fflate';
import { launch, root, site } from './harness.mjs';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const tool = path.join(root, 'build-test', 'src', 'tool', 'zymvera-tool');

// The day the page's clock shows, and the date its report gives.
const DAY = '2026-12-17';

// The teacher's page, one file beside the site, opened as a teacher opens it from the disk.
const teacherPage = pathToFileURL(path.join(path.dirname(site), 'teacher', 'zymvera-teacher.html')).href;

let classDir;   // the handed-in files, the key and a file that is neither
let sessionNames;
before(async () => {
  assert.ok(fs.existsSync(tool), `the native tool is built first (${tool})`);
  classDir = makeClass();
  sessionNames = fs.readdirSync(classDir).filter((f) => f.endsWith('.zvb_mac')).sort();
});

// The class the class report's own tests check, assigned with "zymvera-tool assign" and worked
// through the program's commands (tests/tool/make-class.sh): José Núñez reselects, Bea Ortiz
// hands in Ana Ruiz's file, Cy Dahl's file is damaged, Dee Park made no kinetic analysis, five
// students tamper with their files and six honest ones stand beside them (19 session files with
// 3 ordinary students); and a note of the teacher's that is no session file.
function makeClass() {
  const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-class-')), 'period3');
  execFileSync('bash', [path.join(root, 'tests', 'tool', 'make-class.sh'), dir, '3'], { stdio: 'ignore' });
  fs.writeFileSync(path.join(dir, 'notes.txt'), 'Period 3, Thursday\n');
  return dir;
}

// The report the tool writes for the same files (and key), on the same day.
function toolReport({ key = true, keyFile = path.join(classDir, 'key.csv'), files = sessionNames.map((f) => path.join(classDir, f)) } = {}) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-report-')), 'report.html');
  try {
    execFileSync(tool, ['check', ...files, ...(key ? ['--key', keyFile] : []),
      '--html', file, '--date', DAY], { stdio: ['ignore', 'ignore', 'ignore'] });
  } catch (e) {
    // A file that cannot be read makes the exit status 1; the report is written all the same.
    if (e.status !== 1) throw e;
  }
  return fs.readFileSync(file);
}

async function openPage(context, language) {
  const page = await context.newPage();
  await page.clock.setFixedTime(new Date(`${DAY}T10:00:00`));
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  // The frame of the report refuses the scripts the test's clock would put in every frame.
  page.on('console', (m) => {
    if (m.type() === 'error' && !/frame is sandboxed and the 'allow-scripts' permission is not set/.test(m.text())) problems.push(m.text());
  });
  await page.goto(`${teacherPage}?lang=${language}`);
  await page.waitForSelector('body[data-ready="true"]');
  // From here on, nothing the page does may leave it.
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  return { page, problems, requests };
}

async function waitForStatus(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('status').textContent),
    pattern.source, { timeout: 20000 });
  return page.locator('#status').textContent();
}

// The page's policy refuses scripts it did not load itself; axe is put in through the browser's
// own debugging channel, which that policy does not govern. The report's frame runs no script:
// axe looks at the page around it.
// Save the report: the file the browser downloads, its name and bytes.
async function saveReport(page, name) {
  const saving = page.waitForEvent('download');
  await page.getByRole('button', { name }).click();
  const saved = await saving;
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), 'saved.html');
  await saved.saveAs(file);
  return { name: saved.suggestedFilename(), bytes: fs.readFileSync(file) };
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(`${axeSource};0`);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], iframes: false }));
  return result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('the class\'s files and key dropped on the page: the verdicts of the report, saved as the tool writes it, and nothing sent', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems, requests } = await openPage(context, 'en');
    await page.getByText('they never leave your computer').waitFor();
    assert.deepEqual(await axeViolations(page), []);

    const names = [...sessionNames, 'key.csv', 'notes.txt'];
    const transfer = await page.evaluateHandle((files) => {
      const t = new DataTransfer();
      for (const { name, data } of files) t.items.add(new File([new Uint8Array(data)], name));
      return t;
    }, names.map((name) => ({ name, data: Array.from(fs.readFileSync(path.join(classDir, name))) })));
    await page.dispatchEvent('#drop-zone', 'drop', { dataTransfer: transfer });
    const status = await waitForStatus(page, /Session files: 19\./);
    assert.match(status, /Key: key\.csv\./);
    assert.match(status, /Other files skipped \(not session files\): 1\./);

    // Saved, the report is the file the tool writes for the same files and day.
    const saved = await saveReport(page, 'Save the report');
    assert.equal(saved.name, `class-report-${DAY}.html`);
    assert.ok(saved.bytes.equals(toolReport()), 'the saved report is the bytes of zymvera-tool check --html');

    // Shown in a frame of its own that may run no script, with the verdicts in the students' rows
    // of the table of the class.
    assert.doesNotMatch(await page.locator('#report').getAttribute('sandbox'), /allow-scripts/);
    const report = page.frameLocator('#report');
    const row = (file) => report.locator(`tr[data-file="${file}"]`).textContent();
    assert.match(await row('Jose_Nunez.zvb_mac'), /RESELECTED/);
    assert.match(await row('Bea_Ortiz.zvb_mac'), /SAME WORK as Ana_Ruiz\.zvb_mac/);
    assert.match(await row('Cy_Dahl.zvb_mac'), /Cy_Dahl\.zvb_mac is damaged: it is cut short or garbled/);
    // A student's name leads to their part of the report, in the frame.
    const link = report.locator('tr[data-file="Dee_Park.zvb_mac"] a');
    const target = await link.getAttribute('href');
    await link.click();
    await page.waitForFunction((t) => Math.abs(document.getElementById('report').contentDocument.querySelector(t)
      .getBoundingClientRect().top) < 2, target);
    assert.equal(page.frames()[1].url(), 'about:srcdoc');
    assert.match(await report.locator(target).textContent(), /Dee Park[\s\S]*No kinetic analysis\./);

    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), []);
    // The page may connect nowhere: its policy refuses a request even to a file beside it.
    assert.equal(await page.evaluate(() => fetch('zymvera-teacher.html').then(() => 'sent', () => 'refused')), 'refused');
  } finally {
    await close();
  }
});

test('a folder, then the key, chosen with the buttons\' file pickers: the report without the key and with it, as the tool writes each', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems } = await openPage(context, 'en');

    // The folder without its key: the files are checked against the enzymes in them, and the
    // key is asked for.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-folder-'));
    for (const f of [...sessionNames, 'notes.txt']) fs.copyFileSync(path.join(classDir, f), path.join(folder, f));
    const choosing = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Choose a folder...' }).click();
    await (await choosing).setFiles(folder);
    let status = await waitForStatus(page, /Session files: 19\./);
    assert.match(status, /No key yet/);
    assert.match(status, /Other files skipped \(not session files\): 1\./);
    assert.ok((await saveReport(page, 'Save the report')).bytes.equals(toolReport({ key: false })));

    // A key that cannot be read: the program's words, and no report until a key that can.
    const choose = async (file) => {
      const picking = page.waitForEvent('filechooser');
      await page.getByRole('button', { name: 'Choose files...' }).click();
      await (await picking).setFiles(file);
    };
    const wrongKey = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-key-')), 'key.csv');
    fs.writeFileSync(wrongKey, 'Period 3\n');
    await choose(wrongKey);
    await waitForStatus(page, /key\.csv.*line 1: the header must name the columns student, file and reference/);
    assert.equal(await page.locator('#report-box').isHidden(), true);
    await choose(path.join(classDir, 'key.csv'));
    status = await waitForStatus(page, /Key: key\.csv\..*The report is ready below\./);
    assert.ok((await saveReport(page, 'Save the report')).bytes.equals(toolReport()));

    await page.getByRole('button', { name: 'Start again' }).click();
    await waitForStatus(page, /The page holds no files now\./);
    assert.equal(await page.locator('#report-box').isHidden(), true);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('in Spanish, a whole folder dragged from the desktop (the handed-in files in a folder inside it): the page and the report in Spanish', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems } = await openPage(context, 'es');
    assert.equal(await page.locator('html').getAttribute('lang'), 'es');
    await page.getByText('nunca salen de tu ordenador').waitFor();
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-folder-'));
    fs.mkdirSync(path.join(folder, 'handed-in'));
    for (const f of [...sessionNames, 'notes.txt']) fs.copyFileSync(path.join(classDir, f), path.join(folder, 'handed-in', f));
    fs.copyFileSync(path.join(classDir, 'key.csv'), path.join(folder, 'key.csv'));
    // The browser's own drag and drop, as from a file manager (a DataTransfer made in the page
    // cannot hold a folder).
    const browser = await context.newCDPSession(page);
    const zone = await page.locator('#drop-zone').boundingBox();
    const at = { x: zone.x + zone.width / 2, y: zone.y + zone.height / 2 };
    const data = { items: [], files: [folder], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) await browser.send('Input.dispatchDragEvent', { type, ...at, data });
    const status = await waitForStatus(page, /Archivos de sesión: 19\. Clave: key\.csv\./);
    assert.match(status, /Otros archivos omitidos \(no son archivos de sesión\): 1\./);

    // The report in the page's language, with the same verdicts.
    const report = page.frameLocator('#report');
    const row = (file) => report.locator(`tr[data-file="${file}"]`).textContent();
    assert.match(await row('Jose_Nunez.zvb_mac'), /OTRA ENZIMA/);
    assert.match(await row('Bea_Ortiz.zvb_mac'), /MISMO TRABAJO que Ana_Ruiz\.zvb_mac/);
    assert.match(await row('Cy_Dahl.zvb_mac'), /Cy_Dahl\.zvb_mac está dañado/);
    const dee = await report.locator('tr[data-file="Dee_Park.zvb_mac"] a').getAttribute('href');
    assert.match(await report.locator(dee).textContent(), /Ningún análisis cinético\./);
    const saved = await saveReport(page, 'Guardar el informe');
    assert.match(saved.bytes.toString('utf8'), /MISMO TRABAJO/);
    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

// Chooses files with one of the page's buttons (a file or folder path, or several).
async function chooseWith(page, button, files) {
  const picking = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: button }).click();
  await (await picking).setFiles(files);
}

// The class's key with one student's enzyme swapped for a classmate's: used, it would make a
// student's own file read as another enzyme.
function forgedKey() {
  const lines = fs.readFileSync(path.join(classDir, 'key.csv'), 'utf8').split('\n');
  const ana = lines.findIndex((l) => l.includes('Ana_Ruiz.zvb_mac'));
  const other = lines.findIndex((l, k) => k > 0 && k !== ana && /\.zvb_mac/.test(l));
  const reference = (line) => line.split(',')[2];
  lines[ana] = lines[ana].replace(reference(lines[ana]), reference(lines[other]));
  return lines.join('\n');
}

test('the key is the teacher\'s choice: one under another name counts only from Choose the key...; keys among the hand-ins and a classmate\'s file of the same name in a student\'s folder change nothing', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems } = await openPage(context, 'en');
    const keys = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-keys-'));
    const renamedKey = path.join(keys, 'period3-key.csv');
    fs.copyFileSync(path.join(classDir, 'key.csv'), renamedKey);

    // Given among the files, a key under another name is recognised by its header, listed, and
    // not used.
    await chooseWith(page, 'Choose files...', [renamedKey, path.join(classDir, 'Ana_Ruiz.zvb_mac')]);
    let status = await waitForStatus(page, /Session files: 1\./);
    assert.match(status, /No key yet/);
    assert.match(status, /Unexpected keys, not used: period3-key\.csv\./);
    await page.getByRole('button', { name: 'Start again' }).click();
    await waitForStatus(page, /The page holds no files now\./);

    // Chosen as the key, it is the key: the report is the tool's with that key.
    await chooseWith(page, 'Choose the key...', renamedKey);
    await waitForStatus(page, /Session files: 0\. Key: period3-key\.csv\./);
    const folder = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-folder-')), 'period3');
    fs.mkdirSync(folder);
    for (const f of [...sessionNames, 'notes.txt']) fs.copyFileSync(path.join(classDir, f), path.join(folder, f));
    await chooseWith(page, 'Choose a folder...', folder);
    status = await waitForStatus(page, /The report is ready below\./);
    assert.match(status, /Session files: 19\. Key: period3-key\.csv\./);
    const byTool = toolReport({ keyFile: renamedKey });
    assert.ok((await saveReport(page, 'Save the report')).bytes.equals(byTool));

    // The same folder with what a student could hand in: a key of its own at the top and in a
    // student's folder, a file whose header is a key's, and a classmate's name on another file.
    await page.getByRole('button', { name: 'Start again' }).click();
    await waitForStatus(page, /The page holds no files now\./);
    fs.writeFileSync(path.join(folder, 'key.csv'), forgedKey());
    fs.writeFileSync(path.join(folder, 'marks.csv'), forgedKey());
    fs.mkdirSync(path.join(folder, 'Bea'));
    fs.writeFileSync(path.join(folder, 'Bea', 'key.csv'), forgedKey());
    fs.copyFileSync(path.join(classDir, 'Dee_Park.zvb_mac'), path.join(folder, 'Bea', 'Ana_Ruiz.zvb_mac'));
    await chooseWith(page, 'Choose the key...', renamedKey);
    await waitForStatus(page, /Key: period3-key\.csv\./);
    await chooseWith(page, 'Choose a folder...', folder);
    status = await waitForStatus(page, /The report is ready below\./);
    assert.match(status, /Session files: 20\. Key: period3-key\.csv\./);
    const unused = status.split('Unexpected keys, not used: ')[1]?.split('. ')[0].split(', ').sort();
    assert.deepEqual(unused, ['period3/Bea/key.csv', 'period3/key.csv', 'period3/marks.csv'], status);
    assert.match(status, /Files of the same name from different folders, each named with its folder: 1\./);
    const report = page.frameLocator('#report');
    const row = (file) => report.locator(`tr[data-file="${file}"]`).textContent();
    assert.match(await report.locator('header .facts').textContent(), /Key: period3-key\.csv\./);
    // Ana's own file is hers, checked against the teacher's key; the file in Bea's folder is kept
    // apart, under its folder's name, and found to be Dee Park's work.
    const toolPage = await context.newPage();
    await toolPage.setContent(byTool.toString('utf8'));
    assert.equal(await row('Ana_Ruiz.zvb_mac'), await toolPage.locator('tr[data-file="Ana_Ruiz.zvb_mac"]').textContent());
    await toolPage.close();
    assert.match(await row('Bea/Ana_Ruiz.zvb_mac'), /SAME WORK as Dee_Park\.zvb_mac/);
    assert.match(await row('Dee_Park.zvb_mac'), /SAME WORK as Bea\/Ana_Ruiz\.zvb_mac/);

    // With no key chosen, a key in a student's folder is no key either.
    await page.getByRole('button', { name: 'Start again' }).click();
    await waitForStatus(page, /The page holds no files now\./);
    const bare = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-folder-')), 'period3');
    fs.mkdirSync(path.join(bare, 'Bea'), { recursive: true });
    for (const f of sessionNames) fs.copyFileSync(path.join(classDir, f), path.join(bare, f));
    fs.copyFileSync(path.join(folder, 'Bea', 'key.csv'), path.join(bare, 'Bea', 'key.csv'));
    await chooseWith(page, 'Choose a folder...', bare);
    status = await waitForStatus(page, /The report is ready below\./);
    assert.match(status, /No key yet/);
    assert.match(status, /Unexpected keys, not used: period3\/Bea\/key\.csv\./);
    assert.match(await report.locator('header .facts').textContent(), /Key: none\./);
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('a file larger than any session file is refused by its size, unread, as the tool refuses it; one of the largest size is read', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems } = await openPage(context, 'en');
    const largest = Number(await page.locator('body').getAttribute('data-largest-file'));
    assert.ok(largest > 0);
    // Sparse files: nothing of them is on the disk, and the page reads none of the one too large.
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-large-'));
    const files = [['Over.zvb_mac', largest + 1], ['Edge.zvb_mac', largest]].map(([name, size]) => {
      const file = path.join(folder, name);
      fs.closeSync(fs.openSync(file, 'w'));
      fs.truncateSync(file, size);
      return file;
    });
    files.push(path.join(classDir, 'Ana_Ruiz.zvb_mac'));
    // Which files the page reads whole.
    await page.evaluate(() => {
      const arrayBuffer = Blob.prototype.arrayBuffer;
      window.zvRead = [];
      Blob.prototype.arrayBuffer = function () {
        if (this.name) window.zvRead.push(this.name);
        return arrayBuffer.call(this);
      };
    });
    await chooseWith(page, 'Choose files...', files);
    await waitForStatus(page, /Session files: 3\..*The report is ready below\./);
    assert.deepEqual((await page.evaluate(() => window.zvRead)).sort(), ['Ana_Ruiz.zvb_mac', 'Edge.zvb_mac']);
    const report = page.frameLocator('#report');
    const row = (file) => report.locator(`tr[data-file="${file}"]`).textContent();
    assert.match(await row('Over.zvb_mac'), /Over\.zvb_mac is too large to be a Zymvera session file\./);
    assert.doesNotMatch(await row('Edge.zvb_mac'), /too large/);
    assert.ok((await saveReport(page, 'Save the report')).bytes.equals(toolReport({ key: false, files: files.sort((x, y) => (path.basename(x) < path.basename(y) ? -1 : 1)) })));
    assert.deepEqual(problems, []);
  } finally {
    await close();
  }
});

test('memory that runs out, in the page or in its program, is said in the program\'s words, and Start again always works after it', async () => {
  const { context, close } = await launch();
  try {
    // The browser refuses the program more memory once it has grown `allowed` times.
    const failures = [
      ['copying a file into the program', 0, /There is not enough memory to read Big\.zvb_mac: no report was made\./],
      ['the program\'s own copy of it', 1, /There is not enough memory to read Big\.zvb_mac: no report was made\./],
    ];
    for (const [what, allowed, message] of failures) {
      const { page, problems } = await openPage(context, 'en');
      await page.evaluate((allowed) => {
        const grow = WebAssembly.Memory.prototype.grow;
        let grown = 0;
        window.zvRefuseMemory = true;
        WebAssembly.Memory.prototype.grow = function (pages) {
          if (window.zvRefuseMemory && grown >= allowed) throw new RangeError('WebAssembly.Memory.grow(): Maximum memory size exceeded');
          ++grown;
          return grow.call(this, pages);
        };
      }, allowed);
      const big = await page.evaluateHandle(() => {
        const t = new DataTransfer();
        t.items.add(new File([new Uint8Array(24 << 20)], 'Big.zvb_mac'));
        return t;
      });
      await page.dispatchEvent('#drop-zone', 'drop', { dataTransfer: big });
      assert.match(await waitForStatus(page, message), message, what);
      assert.equal(await page.locator('#report-box').isHidden(), true, what);

      // Start again, and the class's files give the report the tool writes.
      await page.evaluate(() => { window.zvRefuseMemory = false; });
      await page.getByRole('button', { name: 'Start again' }).click();
      await waitForStatus(page, /The page holds no files now\./);
      await chooseWith(page, 'Choose files...', [...sessionNames, 'key.csv'].map((f) => path.join(classDir, f)));
      await waitForStatus(page, /The report is ready below\./);
      assert.ok((await saveReport(page, 'Save the report')).bytes.equals(toolReport()), what);
      assert.deepEqual(problems.filter((p) => !/Aborted|RuntimeError/.test(p)), [], what);
      await page.close();
    }
  } finally {
    await close();
  }
});

// ---- giving out a class ----
// The class lists each platform exports, as the class's teacher downloads them.
const CLASS_LISTS = {
  moodle: {
    name: 'courseid_12_participants.csv',
    text: '\uFEFFFirst name,Last name,ID number,Email address,Roles,Groups\r\n'
      + 'José,Núñez,S1001,jose@uni.example,Student,"Lab A, Monday"\r\n'
      + 'Anna,Smith,=S1002,anna@uni.example,Student,Lab A\r\n',
    kind: 'Moodle participants', idColumn: 'ID number', firstFile: 'Jose_Nunez.zvb_mac',
    rows: [['José Núñez', 'S1001'], ['Anna Smith', '=S1002']],
  },
  canvas: {
    name: '2026-12-17T1000_Grades-BIOC_210.csv',
    text: 'Student,ID,SIS User ID,SIS Login ID,Section,Kinetics lab (4411)\r\n'
      + '    Points Possible,,,,,10.00\r\n'
      + '"Núñez, José",501,S1001,jnunez,BIOC 210 A,\r\n'
      + '"Smith, Anna",502,,asmith,BIOC 210 A,\r\n',
    kind: 'Canvas gradebook', idColumn: 'ID', firstFile: 'Nunez_Jose.zvb_mac',
    rows: [['Núñez, José', '501'], ['Smith, Anna', '502']],
  },
};

// What "zymvera-tool assign" writes for a list, a group and a seed: each file's name and bytes.
function toolClass(listFile, group, seed) {
  const dir = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-assign-')), 'class');
  execFileSync(tool, ['assign', '--group', group, '--students', listFile, '--out', dir, '--seed', seed], { stdio: 'ignore' });
  return Object.fromEntries(fs.readdirSync(dir).sort().map((f) => [f, fs.readFileSync(path.join(dir, f))]));
}

// The class's zip the page saves: its name and its files.
async function saveClass(page) {
  const saving = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Save the class\'s zip' }).click();
  const saved = await saving;
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), 'class.zip');
  await saved.saveAs(file);
  return { name: saved.suggestedFilename(), files: unzipSync(new Uint8Array(fs.readFileSync(file))) };
}

// Files dropped on the page as a teacher drops them from a folder.
async function dropFiles(page, files) {
  const transfer = await page.evaluateHandle((given) => {
    const t = new DataTransfer();
    for (const { name, data } of given) t.items.add(new File([new Uint8Array(data)], name));
    return t;
  }, files.map((f) => ({ name: path.basename(f), data: Array.from(fs.readFileSync(f)) })));
  await page.dispatchEvent('#drop-zone', 'drop', { dataTransfer: transfer });
}

// The grades the page saves: the file's name and text.
async function saveGrades(page) {
  const saving = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Save the grades' }).click();
  const saved = await saving;
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-')), 'grades.csv');
  await saved.saveAs(file);
  return { name: saved.suggestedFilename(), text: fs.readFileSync(file, 'utf8') };
}

// What "zymvera-tool check --grades" writes for the files and the key.
function toolGrades(files, keyFile, options) {
  try {
    return execFileSync(tool, ['check', ...files, '--key', keyFile, ...options], { stdio: ['ignore', 'pipe', 'ignore'] }).toString();
  } catch (e) {
    // A file that cannot be read makes the exit status 1; the grades are written all the same.
    if (e.status !== 1) throw e;
    return e.stdout.toString();
  }
}

async function waitForListStatus(page, pattern) {
  await page.waitForFunction((source) => new RegExp(source).test(document.getElementById('list-status').textContent),
    pattern.source, { timeout: 20000 });
  return page.locator('#list-status').textContent();
}

test('a class list from Moodle, Canvas or typed: the page shows it, and its zip holds the files and key that zymvera-tool assign writes for the same list and seed', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems, requests } = await openPage(context, 'en');
    const listDir = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-lists-'));
    const seed = '18446744073709551615';
    for (const [platform, list] of Object.entries(CLASS_LISTS)) {
      const listFile = path.join(listDir, list.name);
      fs.writeFileSync(listFile, list.text);
      await page.setInputFiles('#list-input', listFile);
      // (the status of the zip before says "students." too)
      assert.match(await waitForListStatus(page, new RegExp(`^${list.kind}: `)), new RegExp(`^${list.kind}: 2 students\\.`), platform);
      // The list as read, for a look: names and identifiers as the platform gave them.
      assert.equal(await page.locator('#list-id-column').textContent(), list.idColumn);
      const rows = await page.locator('#list-table tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
      assert.deepEqual(rows, list.rows, platform);
      await page.selectOption('#group', { label: 'hydratase' });
      await page.fill('#seed', seed);
      const saved = await saveClass(page);
      assert.equal(saved.name, `zymvera-class-hydratase-${seed}.zip`);
      const expected = toolClass(listFile, 'hydratase', seed);
      assert.deepEqual(Object.keys(saved.files).sort(), Object.keys(expected), platform);
      for (const [name, bytes] of Object.entries(expected))
        assert.ok(Buffer.from(saved.files[name]).equals(bytes), `${platform}: ${name} is the tool's bytes`);
      assert.match(await waitForListStatus(page, /The zip holds/), /The zip holds 2 session files and key\.csv\./);

      // The class's files handed in (the first student's only, the second hands in nothing) with
      // the key, checked in the page: its grades are the tool's for the same files and key, in
      // the platform's import columns.
      const handedIn = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-handed-in-'));
      const first = list.firstFile;
      for (const name of [first, 'key.csv']) fs.writeFileSync(path.join(handedIn, name), saved.files[name]);
      await dropFiles(page, [first, 'key.csv'].map((name) => path.join(handedIn, name)));
      await waitForStatus(page, /The report is ready below\./);
      await page.selectOption('#platform', { label: platform === 'moodle' ? 'Moodle' : 'Canvas' });
      const grades = await saveGrades(page);
      assert.equal(grades.name, `grades-${platform}-${DAY}.csv`);
      const tools = toolGrades([path.join(handedIn, first)], path.join(handedIn, 'key.csv'), ['--grades', platform]);
      assert.equal(grades.text, tools, `${platform}: the page's grades are the tool's`);
      const lines = grades.text.split('\r\n').filter((line) => line);
      if (platform === 'moodle') {
        assert.equal(lines[0], 'ID number,Full name,Grade,Feedback');
        assert.match(lines[1], /^S1001,José Núñez,1,"?Jose_Nunez\.zvb_mac: 1 of 10 points\. The enzyme assigned: yes \(1 of 1\)\./);
        assert.equal(lines[2], "'=S1002,Anna Smith,0,No session file was handed in.");
      } else {
        assert.equal(lines[0], 'Student,ID,SIS User ID,SIS Login ID,Section,Zymvera');
        assert.equal(lines[1], '    Points Possible,,,,,10');
        assert.deepEqual(lines.slice(2), ['"Núñez, José",501,,,,1', '"Smith, Anna",502,,,,0']);
      }
      await page.getByRole('button', { name: 'Start again' }).click();
      await waitForStatus(page, /The page holds no files now\./);
      assert.ok(await page.locator('#grades-box').isHidden());
    }
    // Names typed one a line, dropped lists and a list refused: said in the program's words, and
    // nothing to save until a list is read.
    await page.fill('#list-text', 'Ana Ruiz\nBo\n');
    await page.getByRole('button', { name: 'Read the names' }).click();
    assert.match(await waitForListStatus(page, /^names, one a line: /), /^names, one a line: 2 students\./);
    const before = await page.locator('#status').textContent();
    const transfer = await page.evaluateHandle((text) => {
      const t = new DataTransfer();
      t.items.add(new File([text], 'list.csv'));
      return t;
    }, 'Student,ID\r\nA,7\r\nB,7\r\n');
    await page.dispatchEvent('#assign-box', 'drop', { dataTransfer: transfer });
    assert.equal(await waitForListStatus(page, /The class list gives/), 'The class list gives the same ID on lines 2 and 3.');
    assert.ok(await page.locator('#assign').isDisabled());
    assert.ok(await page.locator('#list-table').isHidden());
    assert.equal(await page.locator('#status').textContent(), before, 'a list dropped on its box is no hand-in');

    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), []);
  } finally {
    await close();
  }
});

// A worked class (the one of the report's tests) given out from a Moodle list: the teacher
// changes the rubric in the page, and the grades saved are the tool's with the same rubric; a
// rubric that cannot be taken is said, and nothing is saved.
test('the rubric the teacher changes in the page grades a worked class as check --grades --rubric does', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems, requests } = await openPage(context, 'en');
    // The class's key, with the identifiers a Moodle list would have given it.
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-moodle-class-'));
    const lines = fs.readFileSync(path.join(classDir, 'key.csv'), 'utf8').split('\r\n').filter((l) => l);
    const key = lines.map((line, k) => `${line},${k ? `M${1000 + k}` : 'id (Moodle ID number)'}`).join('\r\n') + '\r\n';
    fs.writeFileSync(path.join(dir, 'key.csv'), key);
    const files = sessionNames.map((f) => path.join(classDir, f));
    await dropFiles(page, [...files, path.join(dir, 'key.csv')]);
    await waitForStatus(page, /The report is ready below\./);
    assert.ok(await page.locator('#grades-box').isVisible());
    // The rubric as the program gives it, each conclusion in words with its points.
    const rubric = await page.locator('#rubric tbody tr').evaluateAll((trs) => trs.map((tr) => [tr.cells[0].textContent, tr.querySelector('input').value]));
    assert.deepEqual(rubric.map(([, points]) => points), ['1', '3', '2', '1', '1', '1', '1']);
    assert.equal(rubric[1][0], 'Km within the 95 % limits of the fit of the runs');
    await page.getByRole('textbox', { name: 'Km within the 95 % limits of the fit of the runs' }).fill('4,5');
    await page.getByRole('textbox', { name: 'A pH profile' }).fill('0');
    const grades = await saveGrades(page);
    assert.equal(grades.text, toolGrades(files, path.join(dir, 'key.csv'), ['--grades', 'moodle', '--rubric', 'km=4.5 ph-profile=0']));
    assert.match(grades.text, /of 10\.5 points\./);
    assert.match(await page.locator('#grades-status').textContent(), /^The grades are saved\./);

    await page.getByRole('textbox', { name: 'Work of their own' }).fill('x');
    let saved = false;
    page.once('download', () => { saved = true; });
    await page.getByRole('button', { name: 'Save the grades' }).click();
    await page.waitForFunction(() => /own-work/.test(document.getElementById('grades-status').textContent));
    assert.equal(await page.locator('#grades-status').textContent(),
      'The rubric\'s points for own-work must be a number from 0 to 1000 with at most two decimals, not "x".');
    assert.equal(saved, false);
    // Canvas's grades need a key from Canvas's list.
    await page.getByRole('textbox', { name: 'Work of their own' }).fill('1');
    await page.selectOption('#platform', { label: 'Canvas' });
    await page.getByRole('button', { name: 'Save the grades' }).click();
    await page.waitForFunction(() => /Canvas/.test(document.getElementById('grades-status').textContent));
    assert.equal(await page.locator('#grades-status').textContent(),
      'The key\'s identifiers come from a class list of Moodle, not of Canvas.');

    assert.deepEqual(await axeViolations(page), []);
    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), []);
  } finally {
    await close();
  }
});

// Canvas's zip of all submissions dropped as it is, with the key: each session file is its
// student's by Canvas's ID, a file of no one is listed, hostile entries are skipped and listed,
// and the grades are those "zymvera-tool check --submissions" gives; a zip with more entries
// than a class hands in is not read.
test('a platform\'s zip of all submissions: matched by the platform\'s ID, hostile entries skipped, graded as the tool grades it', async () => {
  const { context, close } = await launch();
  try {
    const { page, problems, requests } = await openPage(context, 'en');
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-canvas-'));
    const listFile = path.join(dir, 'list.csv');
    fs.writeFileSync(listFile, CLASS_LISTS.canvas.text);
    const classFiles = toolClass(listFile, 'phosphatase', '5');
    fs.writeFileSync(path.join(dir, 'key.csv'), classFiles['key.csv']);
    const jose = new Uint8Array(classFiles['Nunez_Jose.zvb_mac']);
    const zip = zipSync({
      'nunezjose_501_9001_Nunez_Jose.zvb_mac': jose,
      '../smithanna_502_9002_Smith_Anna.zvb_mac': jose,
      'inner.zip': new Uint8Array([0x50, 0x4b, 0x03, 0x04]),
      'smithanna_late_502_9003_Smith_Anna.zvb_mac': new Uint8Array(4 << 20),
      'whozed_599_9009_Zed.zvb_mac': jose,
    });
    const zipFile = path.join(dir, 'submissions.zip');
    fs.writeFileSync(zipFile, zip);
    await dropFiles(page, [zipFile, path.join(dir, 'key.csv')]);
    const status = await waitForStatus(page, /The report is ready below\./);
    assert.match(status, /Session files: 2\./);
    assert.match(status, /\.\.\/smithanna_502_9002_Smith_Anna\.zvb_mac: a path out of the archive, skipped\./);
    assert.match(status, /inner\.zip: a zip inside the zip, not opened\./);
    assert.match(status, /smithanna_late_502_9003_Smith_Anna\.zvb_mac: compressed more than 200 times, not read\./);
    assert.match(status, /Matched to no student of the key by the platform's identifier or name: whozed_599_9009_Zed\.zvb_mac\./);
    await page.selectOption('#platform', { label: 'Canvas' });
    const grades = await saveGrades(page);
    const tools = toolGrades([], path.join(dir, 'key.csv'), ['--submissions', zipFile, '--grades', 'canvas']);
    assert.equal(grades.text, tools);
    assert.match(grades.text, /^"Núñez, José",501,,,,1\r\n/m);

    await page.getByRole('button', { name: 'Start again' }).click();
    await waitForStatus(page, /The page holds no files now\./);
    const many = {};
    for (let k = 0; k <= 10000; ++k) many[`f${k}.txt`] = new Uint8Array(0);
    const manyFile = path.join(dir, 'many.zip');
    fs.writeFileSync(manyFile, zipSync(many, { level: 0 }));
    await dropFiles(page, [manyFile]);
    assert.match(await waitForStatus(page, /was not read/),
      /The zip many\.zip holds more entries or more bytes than a class hands in: it was not read\./);

    assert.deepEqual(problems, []);
    assert.deepEqual(requests.filter((url) => !url.startsWith('blob:')), []);
  } finally {
    await close();
  }
});
