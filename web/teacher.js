// The teacher's page: a class given out from its list (the session files and key of "zymvera-tool
// assign", zipped), the class report for the files a teacher drops here or chooses, and the
// grades for the learning platform (as "zymvera-tool check --grades"). The files
// are read in the browser and handed to the program (zymvera-teacher.js: the core's report
// builder, the one "zymvera-tool check --html" uses), which decides everything the report says;
// the page gathers the files, shows the report and saves it. Nothing is sent anywhere: the page's
// policy forbids it any connection (teacher.html), and its program comes inside the page:
// scripts/web/make-site.mjs puts the program, its WebAssembly, the Spanish table and the zip
// writer (fflate, from npm) in place of these four imports.
import createZymveraTeacher from './zymvera-teacher.js';
import programBase64 from './zymvera-teacher-wasm.js';
import spanish from './teacher-texts.js';
import { unzipSync, zipSync } from './fflate.js';

const params = new URLSearchParams(location.search);
const language = (params.get('lang') || navigator.language || 'en').toLowerCase().startsWith('es') ? 'es' : 'en';
const table = language === 'es' ? spanish : {};
function tr(text) { return table[text] ?? text; }
// A text of the table with its %d and %@ filled in, in order.
function format(text, ...values) {
  let k = 0;
  return tr(text).replace(/%[d@]/g, () => String(values[k++]));
}

const $ = (id) => document.getElementById(id);

// ---- the program ----
// The report speaks the page's language: the program looks its texts up here. A program that
// stopped (its memory ran out in the middle of a report) is set aside, and the next report, or
// Start again, begins a fresh one.
const wasmBinary = Uint8Array.from(atob(programBase64), (c) => c.charCodeAt(0));
let program = null;   // the running program, as a promise; null until one is needed
function running() {
  if (!program) {
    const starting = createZymveraTeacher({
      wasmBinary,
      zvLookup: tr,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
    });
    program = starting;
    starting.catch(() => { if (program === starting) program = null; });
  }
  return program;
}

// The program's memory is the page's to ask for: a malloc that finds none answers 0.
class OutOfMemory extends Error {
  constructor(name) {
    super(name);
    this.fileName = name;
  }
}

function copyIn(module, bytes, what) {
  const at = module._malloc(Math.max(bytes.length, 1));
  if (!at) throw new OutOfMemory(what);
  module.HEAPU8.set(bytes, at);
  return at;
}

function withText(module, text, work, what = text) {
  const bytes = new TextEncoder().encode(`${text}\0`);
  const at = copyIn(module, bytes, what);
  try { return work(at, bytes.length - 1); } finally { module._free(at); }
}

function withBytes(module, bytes, work, what) {
  const at = copyIn(module, bytes, what);
  try { return work(at, bytes.length); } finally { module._free(at); }
}

// A name from the files (a file's or a folder's) as the program shows such texts.
function shown(module, text) {
  return withText(module, text, (at) => {
    const from = module._zv_class_report_visible_text(at);
    const end = module.HEAPU8.indexOf(0, from);
    return new TextDecoder().decode(module.HEAPU8.subarray(from, end));
  });
}

// ---- what the page holds ----
// Every file is held under its path in what was dropped or chosen: its name for a file on its
// own, "folder/…/name" for a file from a folder. A file of a path held already replaces it (the
// same file given again); files of one name from different folders are all kept. The report
// names a file by its name, and where files share a name, by its path from the folder given
// ("Bea/Ana_Ruiz.zvb_mac": the folder names the student), or where that is shared too, by its
// whole path: a file right inside the folder given keeps its own name, and with it its row of
// the key, whatever a student's folder holds.
const sessions = new Map();   // path → { path, bytes } or { path, tooLarge: true }
let key = null;               // { name, bytes }
let keyRefused = false;       // the program could not read the key held: it is no key
let skipped = 0;              // files that are neither a session file nor a key
let replaced = 0;
const unreadable = [];        // paths of files the browser could not read
const unusedKeys = [];        // paths of keys that were not taken as the class's key
let report = null;            // { bytes, date }
const zipNotes = [];          // what the zips of submissions held that was not read
const submissions = new Map(); // "zip/entry" → { zip, entry, bytes }: session files of zips
// Start again begins a new generation: what a reading of the one before finds is dropped.
let generation = 0;

const leaf = (path) => path.slice(path.lastIndexOf('/') + 1);
const depth = (path) => path.split('/').length - 1;
// What the teacher gave at the top: a file on its own, or one right inside a folder given.
const atTop = (path) => depth(path) <= 1;
const namedKey = (path) => leaf(path).toLowerCase() === 'key.csv';

// Today's date as the report shows it, as "zymvera-tool check" dates it: the computer's day.
function today() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

// A CSV file whose first line names the key's columns (student, file and reference), with or
// without a spreadsheet's byte-order mark: a key, whatever its name.
async function looksLikeKey(file) {
  try {
    const head = new TextDecoder().decode(await file.slice(0, 256).arrayBuffer()).replace(/^\uFEFF/, '');
    const names = head.split(/\r?\n/)[0].split(',').map((n) => n.trim().replace(/^"(.*)"$/, '$1').toLowerCase());
    return ['student', 'file', 'reference'].every((n) => names.includes(n));
  } catch {
    return false;
  }
}

async function readBytes(file) {
  try {
    return new Uint8Array(await file.arrayBuffer());
  } catch {
    return null;
  }
}

const sameBytes = (a, b) => a.length === b.length && a.every((x, k) => x === b[k]);

// Names in the order of their bytes, as a command line's sorted list gives them to the tool.
function byName(a, b) {
  const x = new TextEncoder().encode(a.name), y = new TextEncoder().encode(b.name);
  for (let k = 0; k < Math.min(x.length, y.length); ++k) if (x[k] !== y[k]) return x[k] - y[k];
  return x.length - y.length;
}

// A platform's zip of all submissions: its session files are held, to be matched to the
// students of the key by the program; an entry the program would not read is never inflated
// (fflate inflates only what the filter lets through), and a zip with more entries or bytes than
// a class hands in is not read at all.
function takeZip(module, path, bytes) {
  const mostEntries = module._zv_class_submissions_most_entries();
  const mostBytes = module._zv_class_submissions_most_bytes();
  let entries = 0;
  let total = 0;
  const notes = [];
  const stated = new Map();   // entry → the size the zip states
  let found;
  try {
    found = unzipSync(bytes, {
      filter: (entry) => {
        if (++entries > mostEntries) throw new RangeError('entries');
        const verdict = withText(module, entry.name, (at) => module._zv_class_submission_verdict(at, entry.originalSize, entry.size));
        if (verdict === 0) {
          stated.set(entry.name, entry.originalSize);
          total += entry.originalSize;
          if (total > mostBytes) throw new RangeError('bytes');
          return true;
        }
        const note = withText(module, entry.name, (at) => {
          const from = module._zv_class_submission_note(at, verdict);
          return textAt(module, from, module.HEAPU8.indexOf(0, from) - from);
        });
        if (note) notes.push(note);
        return false;
      },
    });
  } catch (error) {
    zipNotes.push(error instanceof RangeError
      ? format('The zip %@ holds more entries or more bytes than a class hands in: it was not read.', shown(module, path))
      : format('The zip %@ could not be read: %@.', shown(module, path), String(error?.message ?? error)));
    return;
  }
  for (const [entry, entryBytes] of Object.entries(found)) {
    if (entryBytes.length !== stated.get(entry)) {
      notes.push(format('%@: its contents are not what the zip says; not read.', shown(module, entry)));
      continue;
    }
    const key = `${path}/${entry}`;
    if (submissions.has(key)) ++replaced;
    submissions.set(key, { zip: path, entry, bytes: entryBytes });
  }
  zipNotes.push(...notes);
}

// Takes what was dropped or chosen: [{ file, path }]. With `chosenKey`, the one file the teacher
// chose as the key. Otherwise the key is a file named key.csv at the top of what was given, when
// it is the only one there and the page holds no key yet; every other key (one inside a folder,
// one under another name, a second one) is listed and never used.
async function take(entries, chosenKey = false) {
  const mine = generation;
  say(tr('Reading the files...'));
  let failure = null;
  try {
    const module = await running();
    const largest = module._zv_class_report_largest_file();
    if (chosenKey) {
      for (const { file, path } of entries) {
        const bytes = await readBytes(file);
        if (mine !== generation) return;
        if (bytes) {
          key = { name: leaf(path), bytes };
          keyRefused = false;
        } else {
          unreadable.push(path);
        }
      }
    } else {
      const candidates = entries.filter(({ path }) => namedKey(path) && atTop(path) && /\.csv$/i.test(path));
      const keyHere = (!key || keyRefused) && candidates.length === 1 ? candidates[0] : null;
      for (const entry of entries) {
        const { file, path } = entry;
        if (/\.zvb_mac$/i.test(path)) {
          // Larger than any session file: refused by its size, unread.
          const bytes = file.size > largest ? null : await readBytes(file);
          if (mine !== generation) return;
          if (file.size <= largest && !bytes) {
            unreadable.push(path);
            continue;
          }
          if (sessions.has(path)) ++replaced;
          sessions.set(path, bytes ? { path, bytes } : { path, tooLarge: true });
        } else if (/\.zip$/i.test(path)) {
          const bytes = await readBytes(file);
          if (mine !== generation) return;
          if (!bytes) unreadable.push(path);
          else takeZip(module, path, bytes);
        } else if (/\.csv$/i.test(path)) {
          if (entry === keyHere) {
            const bytes = await readBytes(file);
            if (mine !== generation) return;
            if (bytes) {
              key = { name: leaf(path), bytes };
              keyRefused = false;
            } else {
              unreadable.push(path);
            }
          } else if (key && file.size === key.bytes.length && sameBytes(await readBytes(file) ?? [], key.bytes)) {
            // The key the page holds, given again.
          } else if (namedKey(path) || await looksLikeKey(file)) {
            unusedKeys.push(path);
          } else {
            ++skipped;
          }
          if (mine !== generation) return;
        } else {
          ++skipped;
        }
      }
    }
  } catch (error) {
    failure = error;
  }
  if (mine !== generation) return;
  await build(mine, failure);
}

async function build(mine, failure = null) {
  const notes = [];
  report = null;
  let module = null;
  let reading = null;   // the file being handed to the program
  try {
    if (failure) throw failure;
    module = await running();
    if (mine !== generation) return;
    const list = (paths) => paths.map((p) => shown(module, p)).join(', ');
    // The report's name of each file: its own, or with its folders where files share a name.
    const inner = (path) => (depth(path) >= 1 ? path.slice(path.indexOf('/') + 1) : path);
    const count = new Map();
    const counted = (name) => count.set(name, (count.get(name) || 0) + 1);
    for (const { path } of sessions.values()) {
      counted(`leaf:${leaf(path)}`);
      counted(`inner:${inner(path)}`);
    }
    const nameOf = (path) => {
      if (count.get(`leaf:${leaf(path)}`) === 1) return leaf(path);
      return count.get(`inner:${inner(path)}`) === 1 ? inner(path) : path;
    };
    const held = [...sessions.values()].map((f) => ({ ...f, name: nameOf(f.path) }));
    const sharing = held.filter((f) => f.name !== leaf(f.path)).length;
    notes.push(format('Session files: %d.', sessions.size + submissions.size));
    notes.push(key ? format('Key: %@.', shown(module, key.name)) : tr("No key yet: add the class's key.csv."));
    if (unusedKeys.length) notes.push(format('Unexpected keys, not used: %@.', list(unusedKeys)));
    if (skipped) notes.push(format('Other files skipped (not session files): %d.', skipped));
    if (replaced) notes.push(format('Files replaced by a later file of the same name: %d.', replaced));
    if (sharing) notes.push(format('Files of the same name from different folders, each named with its folder: %d.', sharing));
    if (unreadable.length) notes.push(format('Files that could not be read: %@.', list(unreadable)));
    notes.push(...zipNotes);
    // Without a key the report still checks every file against the enzyme in it; a key without
    // files is read all the same, so that one that cannot be read is said at once.
    if (sessions.size || submissions.size || key) {
      const date = today();
      module._zv_class_report_clear();
      for (const f of held.sort(byName)) {
        reading = f.name;
        if (f.tooLarge) withText(module, f.name, (n) => module._zv_class_report_add_too_large_file(n));
        else withText(module, f.name, (n) => withBytes(module, f.bytes, (at, size) => module._zv_class_report_add_file(n, at, size), f.name));
      }
      for (const f of submissions.values()) {
        reading = f.entry;
        withText(module, f.entry, (n) => withBytes(module, f.bytes, (at, size) => module._zv_class_report_add_submission(n, at, size), f.entry));
      }
      reading = key?.name ?? null;
      if (key) withText(module, key.name, (n) => withBytes(module, key.bytes, (at, size) => module._zv_class_report_set_key(n, at, size), key.name));
      reading = null;
      const made = withText(module, date, (d) => module._zv_class_report_build(d));
      const at = module._zv_class_report_text(), size = module._zv_class_report_text_size();
      const bytes = module.HEAPU8.slice(at, at + size);
      keyRefused = !made;
      if (made && (sessions.size || submissions.size)) {
        report = { bytes, date };
        const at = module._zv_class_report_unmatched();
        const lost = textAt(module, at, module.HEAPU8.indexOf(0, at) - at).split('\n').filter((p) => p);
        if (lost.length) notes.push(format('Matched to no student of the key by the platform\'s identifier or name: %@.', lost.join(', ')));
        notes.push(tr('The report is ready below.'));
      } else if (!made) {
        notes.push(new TextDecoder().decode(bytes));
      }
    }
  } catch (error) {
    if (mine !== generation) return;
    report = null;
    if (error instanceof OutOfMemory) {
      // What the program read of the class so far is let go, and the file is named.
      let name = error.fileName;
      try {
        module._zv_class_report_clear();
        name = shown(module, name);
      } catch {
        program = null;
      }
      notes.push(format('There is not enough memory to read %@: no report was made.', name));
    } else if (typeof error !== 'object') {
      // A C++ exception that left the program: the program throws none of its own here, so it is
      // memory that the browser would not give it. The program is set aside.
      program = null;
      notes.push(reading ? format('There is not enough memory to read %@: no report was made.', reading)
        : tr('There is not enough memory to make the report.'));
    } else {
      notes.push(format('The report could not be made: %@.', String(error?.message ?? error)));
      program = null;
    }
  }
  if (mine !== generation) return;
  show(notes.join(' '));
}

// The report is shown in a frame that may run no script. Its links to its own parts would
// take the frame away from it (a frame's document of text has the page's address), so the page
// follows them itself.
function show(status) {
  const frame = $('report');
  if (report) frame.srcdoc = new TextDecoder().decode(report.bytes);
  else frame.removeAttribute('srcdoc');
  $('report-box').hidden = !report;
  $('grades-box').hidden = !(report && key && !keyRefused);
  say(status);
}

// The status is spoken by screen readers: a text set again is set anew, so that it is heard.
function say(text) {
  const status = $('status');
  if (status.textContent === text) status.textContent = '';
  requestAnimationFrame(() => { status.textContent = text; });
}

function save() {
  if (!report) return;
  const a = document.createElement('a');
  a.href = URL.createObjectURL(new Blob([report.bytes], { type: 'text/html' }));
  a.download = `class-report-${report.date}.html`;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// Whatever happened before, the page lets go of every file and of the key; the program lets go
// of what it read, and a program that stopped, or never started, is started afresh.
function startAgain() {
  ++generation;
  sessions.clear();
  key = null;
  keyRefused = false;
  skipped = 0;
  replaced = 0;
  unreadable.length = 0;
  unusedKeys.length = 0;
  zipNotes.length = 0;
  submissions.clear();
  report = null;
  const before = program;
  before?.then((module) => {
    try { module._zv_class_report_clear(); } catch { if (program === before) program = null; }
  }, () => {});
  show(tr('The page holds no files now.'));
  whenReady();
}

// ---- assign: a class list in, one zip of the class's files out ----
// The program reads the list (zv_ReadClassList) and makes the files and the key with the code of
// "zymvera-tool assign": the page shows the list for a look, then zips what the program made.
const groups = ['protease', 'dehydrogenase', 'hydratase', 'decarboxylase', 'phosphatase'];
const LARGEST_SEED = 18446744073709551615n;
let classList = null;   // { kind, idColumn, students: [{ name, id }] } or null

// The status of the assign box, spoken as the report's is.
function sayList(text) {
  const status = $('list-status');
  if (status.textContent === text) status.textContent = '';
  requestAnimationFrame(() => { status.textContent = text; });
}

function textAt(module, at, size) {
  return new TextDecoder().decode(module.HEAPU8.subarray(at, at + size));
}

// A seed of 64 bits from the browser's random source, shown so that the class can be made again.
function freshSeed() {
  const halves = new Uint32Array(2);
  crypto.getRandomValues(halves);
  return ((BigInt(halves[0]) << 32n) | BigInt(halves[1])).toString();
}

function showList() {
  const table = $('list-table');
  const body = table.querySelector('tbody');
  body.replaceChildren();
  table.hidden = !classList;
  $('assign').disabled = !classList;
  if (!classList) return;
  $('list-id-column').textContent = classList.idColumn || tr('Identifier');
  for (const { name, id } of classList.students) {
    const row = document.createElement('tr');
    for (const text of [name, id]) {
      const cell = document.createElement('td');
      cell.textContent = text;
      row.append(cell);
    }
    body.append(row);
  }
}

// Reads a class list's bytes; the list is shown, or why it cannot be taken is said.
async function readList(bytes, name) {
  classList = null;
  showList();
  sayList(tr('Reading the class list...'));
  try {
    const module = await running();
    const read = withBytes(module, bytes, (at, size) => module._zv_class_list_read(at, size), name);
    const answer = textAt(module, module._zv_class_list_text(), module._zv_class_list_text_size());
    if (!read) {
      sayList(format('The class list %@.', answer));
      return;
    }
    const lines = answer.split('\n').filter((line) => line).map((line) => line.split('\t'));
    const [kind, idColumn] = lines[0];
    classList = { kind, idColumn, students: lines.slice(1).map(([n, id]) => ({ name: n, id })) };
    showList();
    sayList(format('%@: %d students. Look the list over, choose the group and save the class\'s zip.', kind, classList.students.length));
  } catch (error) {
    sayList(error instanceof OutOfMemory ? tr('There is not enough memory to read the class list.')
      : format('The class list could not be read: %@.', String(error?.message ?? error)));
  }
}

async function readListFile(file) {
  const bytes = await readBytes(file);
  if (!bytes) {
    sayList(format('Files that could not be read: %@.', file.name));
    return;
  }
  await readList(bytes, file.name);
}

// Makes the class of the list read, zips its files and key.csv, and saves the zip.
async function assignClass() {
  if (!classList) return;
  const seed = $('seed').value.trim();
  if (!/^[0-9]{1,20}$/.test(seed) || BigInt(seed) > LARGEST_SEED) {
    sayList(tr('The seed must be a whole number from 0 to 18446744073709551615.'));
    return;
  }
  const g = Number($('group').value);
  try {
    const module = await running();
    const count = withText(module, seed, (at) => module._zv_class_assign(g, at));
    if (count < 0) {
      sayList(tr('The seed must be a whole number from 0 to 18446744073709551615.'));
      return;
    }
    const files = {};
    for (let k = 0; k < count; ++k) {
      const at = module._zv_class_assign_file_name(k);
      const name = textAt(module, at, module.HEAPU8.indexOf(0, at) - at);
      const bytes = module._zv_class_assign_file_bytes(k);
      files[name] = module.HEAPU8.slice(bytes, bytes + module._zv_class_assign_file_size(k));
    }
    const key = module._zv_class_assign_key();
    files['key.csv'] = module.HEAPU8.slice(key, key + module._zv_class_assign_key_size());
    const zip = zipSync(files, { level: 6 });
    download(new Blob([zip], { type: 'application/zip' }), `zymvera-class-${groups[g]}-${seed}.zip`);
    sayList(format('The zip holds %d session files and key.csv. Keep the key from the students.', count));
  } catch (error) {
    sayList(error instanceof OutOfMemory || typeof error !== 'object' ? tr('There is not enough memory to make the class.')
      : format('The class could not be made: %@.', String(error?.message ?? error)));
    if (typeof error !== 'object') program = null;
  }
}

function download(blob, name) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

function startAssign() {
  for (const [k, group] of groups.entries()) {
    const option = document.createElement('option');
    option.value = String(k);
    option.textContent = tr(group);
    $('group').append(option);
  }
  $('seed').value = freshSeed();
  $('choose-list').addEventListener('click', () => $('list-input').click());
  $('list-input').addEventListener('change', () => {
    const [file] = $('list-input').files;
    $('list-input').value = '';
    if (file) readListFile(file);
  });
  $('read-list').addEventListener('click', () => readList(new TextEncoder().encode($('list-text').value), tr('The class list')));
  $('assign').addEventListener('click', assignClass);
}

// ---- grades for the learning platform ----
// The program grades the files of the report by the rubric's points (zv_ClassGrades, as
// "zymvera-tool check --grades" does); the page shows the rubric to change and saves the CSV.
function sayGrades(text) {
  const status = $('grades-status');
  if (status.textContent === text) status.textContent = '';
  requestAnimationFrame(() => { status.textContent = text; });
}

// The rubric's rows, each conclusion in the program's words with its points to change.
function showRubric(module) {
  const body = $('rubric').querySelector('tbody');
  if (body.children.length) return;
  const at = module._zv_class_rubric();
  const rows = textAt(module, at, module.HEAPU8.indexOf(0, at) - at);
  for (const line of rows.split('\n').filter((l) => l)) {
    const [name, words, points] = line.split('\t');
    const row = document.createElement('tr');
    const conclusion = document.createElement('td');
    conclusion.id = `rubric-${name}`;
    conclusion.textContent = words;
    const cell = document.createElement('td');
    const input = document.createElement('input');
    input.type = 'text';
    input.inputMode = 'decimal';
    input.value = points;
    input.dataset.conclusion = name;
    input.setAttribute('aria-labelledby', conclusion.id);
    cell.append(input);
    row.append(conclusion, cell);
    body.append(row);
  }
}

function rubricText() {
  return [...$('rubric').querySelectorAll('input')].map((i) => `${i.dataset.conclusion}=${i.value.trim()}`).join(' ');
}

async function saveGrades() {
  if (!report) return;
  const platform = Number($('platform').value);
  try {
    const module = await running();
    const made = withText(module, rubricText(), (r) => withText(module, $('assignment').value.trim(),
      (a) => module._zv_class_grades(platform, r, a)));
    const text = textAt(module, module._zv_class_grades_text(), module._zv_class_grades_text_size());
    if (!made) {
      sayGrades(text);
      return;
    }
    const at = module._zv_class_grades_ungraded();
    const ungraded = textAt(module, at, module.HEAPU8.indexOf(0, at) - at).split('\n').filter((f) => f);
    download(new Blob([text], { type: 'text/csv' }), `grades-${platform ? 'canvas' : 'moodle'}-${report.date}.csv`);
    sayGrades(ungraded.length ? format('The grades are saved. Files of no student of the key, not graded: %@.', ungraded.join(', '))
      : tr('The grades are saved.'));
  } catch (error) {
    sayGrades(format('The grades could not be made: %@.', String(error?.message ?? error)));
  }
}

// ---- dropped files and folders ----
// A dropped folder is read with everything in it, its subfolders too: through the file system
// handle where the browser gives one (it reads a folder also when the page was opened from the
// disk), otherwise through the older entry. Each file comes with its path from the folder
// dropped ("period3/handed-in/Ana_Ruiz.zvb_mac").
async function readFolderHandle(folder, found, at) {
  try {
    for await (const child of folder.values()) {
      const path = `${at}/${child.name}`;
      if (child.kind === 'directory') await readFolderHandle(child, found, path);
      else {
        try {
          found.push({ file: await child.getFile(), path });
        } catch {
          unreadable.push(path);
        }
      }
    }
  } catch {
    unreadable.push(at);
  }
}

async function readFolderEntry(folder, found, at) {
  const reader = folder.createReader();
  for (;;) {
    let batch;
    try {
      batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
    } catch {
      unreadable.push(at);
      return;
    }
    if (!batch.length) return;
    for (const entry of batch) {
      const path = `${at}/${entry.name}`;
      if (entry.isDirectory) {
        await readFolderEntry(entry, found, path);
      } else {
        try {
          found.push({ file: await new Promise((resolve, reject) => entry.file(resolve, reject)), path });
        } catch {
          unreadable.push(path);
        }
      }
    }
  }
}

function dropped(transfer) {
  // The items are only there while the drop event lasts: files, folders and handles are taken now.
  const found = [];
  const folders = [];
  const items = [...(transfer.items || [])].filter((item) => item.kind === 'file');
  for (const item of items) {
    const entry = item.webkitGetAsEntry?.();
    if (entry?.isDirectory) {
      folders.push({ entry, handle: item.getAsFileSystemHandle?.().catch(() => null) ?? Promise.resolve(null) });
    } else {
      const file = item.getAsFile();
      if (file) found.push({ file, path: file.name });
    }
  }
  if (!items.length) found.push(...[...(transfer.files || [])].map((file) => ({ file, path: file.name })));
  return (async () => {
    for (const { entry, handle } of folders) {
      const folder = await handle;
      if (folder?.kind === 'directory') await readFolderHandle(folder, found, folder.name);
      else await readFolderEntry(entry, found, entry.name);
    }
    return found;
  })();
}

// The buttons that give the page files work once the program runs; a program that cannot start
// says why, and Start again tries once more.
function whenReady() {
  running().then((module) => {
    for (const id of ['choose-files', 'choose-folder', 'choose-key', 'choose-list', 'read-list']) $(id).disabled = false;
    document.body.dataset.largestFile = String(module._zv_class_report_largest_file());
    showRubric(module);
    document.body.dataset.ready = 'true';
  }, (error) => {
    say(format('The report could not be made: %@.', String(error?.message ?? error)));
  });
}

function start() {
  document.documentElement.lang = language;
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = tr(e.dataset.text);
  document.title = tr('Zymvera: Class Report');
  $('report').title = tr('The class report');

  const zone = $('drop-zone');
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    const onList = e.target instanceof Element && e.target.closest('#assign-box');
    $('assign-box').classList.toggle('dropping', Boolean(onList));
    zone.classList.toggle('dropping', !onList);
  });
  document.addEventListener('dragleave', (e) => {
    if (!e.relatedTarget) {
      zone.classList.remove('dropping');
      $('assign-box').classList.remove('dropping');
    }
  });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    zone.classList.remove('dropping');
    $('assign-box').classList.remove('dropping');
    // A file dropped on the assign box is the class list; anything else is for the report.
    if (e.target instanceof Element && e.target.closest('#assign-box')) {
      const file = e.dataTransfer?.files?.[0];
      if (file) readListFile(file);
      return;
    }
    if (e.dataTransfer) dropped(e.dataTransfer).then((found) => take(found));
  });
  // The files' paths: a file chosen on its own is its name; one of a folder, its path from there.
  const inputs = [
    ['choose-files', 'files-input', (file) => file.name, false],
    ['choose-folder', 'folder-input', (file) => file.webkitRelativePath || file.name, false],
    ['choose-key', 'key-input', (file) => file.name, true],
  ];
  for (const [button, input, pathOf, chosenKey] of inputs) {
    $(button).addEventListener('click', () => $(input).click());
    $(input).addEventListener('change', () => {
      const found = [...$(input).files].map((file) => ({ file, path: pathOf(file) }));
      $(input).value = '';
      take(found, chosenKey);
    });
  }
  $('report').addEventListener('load', () => {
    const shownReport = $('report').contentDocument;
    shownReport?.addEventListener('click', (e) => {
      const link = e.target.closest?.('a[href^="#"]');
      if (!link) return;
      e.preventDefault();
      let id = link.getAttribute('href').slice(1);
      try { id = decodeURIComponent(id); } catch { /* an address as it stands */ }
      shownReport.getElementById(id)?.scrollIntoView();
    });
  });
  $('save').addEventListener('click', save);
  $('save-grades').addEventListener('click', saveGrades);
  $('start-again').addEventListener('click', startAgain);
  startAssign();
  whenReady();
}

start();
