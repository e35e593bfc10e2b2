// The teacher's page: the class report for the files a teacher drops here or chooses. The files
// are read in the browser and handed to the program (zymvera-teacher.js: the core's report
// builder, the one "zymvera-tool check --html" uses), which decides everything the report says;
// the page gathers the files, shows the report and saves it. Nothing is sent anywhere: the page's
// policy forbids it any connection (teacher.html), and its program comes inside the page:
// scripts/web/make-site.mjs puts the program, its WebAssembly and the Spanish table in place of
// these three imports.
import createZymveraTeacher from './zymvera-teacher.js';
import programBase64 from './zymvera-teacher-wasm.js';
import spanish from './teacher-texts.js';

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
// The report speaks the page's language: the program looks its texts up here.
const programReady = createZymveraTeacher({
  wasmBinary: Uint8Array.from(atob(programBase64), (c) => c.charCodeAt(0)),
  zvLookup: tr,
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
});

function withText(module, text, work) {
  const bytes = new TextEncoder().encode(text);
  const at = module._malloc(bytes.length + 1);
  module.HEAPU8.set(bytes, at);
  module.HEAPU8[at + bytes.length] = 0;
  try { return work(at, bytes.length); } finally { module._free(at); }
}

function withBytes(module, bytes, work) {
  const at = module._malloc(Math.max(bytes.length, 1));
  module.HEAPU8.set(bytes, at);
  try { return work(at, bytes.length); } finally { module._free(at); }
}

// ---- what the page holds ----
const sessions = new Map();   // name → bytes, a file of a name replacing the one held before
let key = null;               // { name, bytes }
let skipped = 0;              // files that are neither a session file nor the key
let replaced = 0;
const unreadable = [];        // names of files the browser could not read
let report = null;            // { bytes, date }

// Today's date as the report shows it, as "zymvera-tool check" dates it: the computer's day.
function today() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

// The key by its name, or a CSV file that begins with the key's header line.
function isKey(name, bytes) {
  if (name.toLowerCase() === 'key.csv') return true;
  const head = new TextDecoder().decode(bytes.subarray(0, 64)).replace(/^\uFEFF/, '');
  return /^student,file,reference(,|\r?\n|$)/.test(head);
}

// Names in the order of their bytes, as a command line's sorted list gives them to the tool.
function byName([a], [b]) {
  const x = new TextEncoder().encode(a), y = new TextEncoder().encode(b);
  for (let k = 0; k < Math.min(x.length, y.length); ++k) if (x[k] !== y[k]) return x[k] - y[k];
  return x.length - y.length;
}

async function take(files) {
  say(tr('Reading the files...'));
  const wanted = files.filter((file) => /\.(zvb_mac|csv)$/i.test(file.name));
  skipped += files.length - wanted.length;
  // Read all at once; taken in the order given, so that of two files of a name the later counts.
  const read = await Promise.all(wanted.map((file) => file.arrayBuffer().then((b) => new Uint8Array(b), () => null)));
  for (const [k, file] of wanted.entries()) {
    const name = file.name;
    const lower = name.toLowerCase();
    const bytes = read[k];
    if (!bytes) {
      unreadable.push(name);
      continue;
    }
    if (lower.endsWith('.zvb_mac')) {
      if (sessions.has(name)) ++replaced;
      sessions.set(name, bytes);
    } else if (isKey(name, bytes)) {
      key = { name, bytes };
    } else {
      ++skipped;
    }
  }
  await build();
}

async function build() {
  const module = await programReady;
  const notes = [format('Session files: %d.', sessions.size)];
  notes.push(key ? format('Key: %@.', key.name) : tr("No key yet: add the class's key.csv."));
  if (skipped) notes.push(format('Other files skipped (not session files): %d.', skipped));
  if (replaced) notes.push(format('Files replaced by a later file of the same name: %d.', replaced));
  if (unreadable.length) notes.push(format('Files that could not be read: %@.', unreadable.join(', ')));
  report = null;
  // Without a key the report still checks every file against the enzyme in it.
  if (sessions.size) {
    const date = today();
    module._zv_class_report_clear();
    for (const [name, bytes] of [...sessions].sort(byName)) {
      withText(module, name, (n) => withBytes(module, bytes, (at, size) => module._zv_class_report_add_file(n, at, size)));
    }
    if (key) withText(module, key.name, (n) => withBytes(module, key.bytes, (at, size) => module._zv_class_report_set_key(n, at, size)));
    const made = withText(module, date, (d) => module._zv_class_report_build(d));
    const at = module._zv_class_report_text(), size = module._zv_class_report_text_size();
    const bytes = module.HEAPU8.slice(at, at + size);
    if (made) {
      report = { bytes, date };
      notes.push(tr('The report is ready below.'));
    } else {
      notes.push(new TextDecoder().decode(bytes));
    }
  }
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
  $('start-again').disabled = !sessions.size && !key && !skipped && !unreadable.length;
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

function startAgain() {
  sessions.clear();
  key = null;
  skipped = 0;
  replaced = 0;
  unreadable.length = 0;
  report = null;
  show(tr('The page holds no files now.'));
}

// ---- dropped files and folders ----
// A dropped folder is read with everything in it, its subfolders too: through the file system
// handle where the browser gives one (it reads a folder also when the page was opened from the
// disk), otherwise through the older entry.
async function readFolderHandle(folder, found) {
  try {
    for await (const child of folder.values()) {
      if (child.kind === 'directory') await readFolderHandle(child, found);
      else {
        try {
          found.push(await child.getFile());
        } catch {
          unreadable.push(child.name);
        }
      }
    }
  } catch {
    unreadable.push(folder.name);
  }
}

async function readFolderEntry(folder, found) {
  const reader = folder.createReader();
  for (;;) {
    let batch;
    try {
      batch = await new Promise((resolve, reject) => reader.readEntries(resolve, reject));
    } catch {
      unreadable.push(folder.name);
      return;
    }
    if (!batch.length) return;
    for (const entry of batch) {
      if (entry.isDirectory) {
        await readFolderEntry(entry, found);
      } else {
        try {
          found.push(await new Promise((resolve, reject) => entry.file(resolve, reject)));
        } catch {
          unreadable.push(entry.name);
        }
      }
    }
  }
}

function dropped(transfer) {
  // The items are only there while the drop event lasts: files, folders and handles are taken now.
  const files = [];
  const folders = [];
  const items = [...(transfer.items || [])].filter((item) => item.kind === 'file');
  for (const item of items) {
    const entry = item.webkitGetAsEntry?.();
    if (entry?.isDirectory) {
      folders.push({ entry, handle: item.getAsFileSystemHandle?.().catch(() => null) ?? Promise.resolve(null) });
    } else {
      const file = item.getAsFile();
      if (file) files.push(file);
    }
  }
  if (!items.length) files.push(...(transfer.files || []));
  return (async () => {
    for (const { entry, handle } of folders) {
      const folder = await handle;
      if (folder?.kind === 'directory') await readFolderHandle(folder, files);
      else await readFolderEntry(entry, files);
    }
    return files;
  })();
}

function start() {
  document.documentElement.lang = language;
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = tr(e.dataset.text);
  document.title = tr('Zymvera: Class Report');
  $('report').title = tr('The class report');

  const zone = $('drop-zone');
  document.addEventListener('dragover', (e) => {
    e.preventDefault();
    zone.classList.add('dropping');
  });
  document.addEventListener('dragleave', (e) => {
    if (!e.relatedTarget) zone.classList.remove('dropping');
  });
  document.addEventListener('drop', (e) => {
    e.preventDefault();
    zone.classList.remove('dropping');
    if (e.dataTransfer) dropped(e.dataTransfer).then(take);
  });
  for (const [button, input] of [['choose-files', 'files-input'], ['choose-folder', 'folder-input']]) {
    $(button).addEventListener('click', () => $(input).click());
    $(input).addEventListener('change', () => {
      const files = [...$(input).files];
      $(input).value = '';
      take(files);
    });
  }
  $('report').addEventListener('load', () => {
    const shown = $('report').contentDocument;
    shown?.addEventListener('click', (e) => {
      const link = e.target.closest?.('a[href^="#"]');
      if (!link) return;
      e.preventDefault();
      shown.getElementById(decodeURIComponent(link.getAttribute('href').slice(1)))?.scrollIntoView();
    });
  });
  $('save').addEventListener('click', save);
  $('start-again').addEventListener('click', startAgain);

  programReady.then(() => {
    for (const id of ['choose-files', 'choose-folder']) $(id).disabled = false;
    document.body.dataset.ready = 'true';
  }, (error) => {
    say(String(error));
  });
}

start();
