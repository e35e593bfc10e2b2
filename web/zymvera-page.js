// The page: the bench, the menus, the dialogs, and the host object through which the program
// (zymvera.js, the same core as the desktop program) draws and asks. Events go to the program
// one at a time, in order; it takes each when it is ready for the next.
import createZymvera from './zymvera.js';
import { paint, toSvg, toPng, FONT_FAMILY } from './render.js';
import * as dialogs from './panels.js';
import { buildMenus, setMenuState, setMenuTable } from './menus.js';
import { keptSession, keepSession, forgetSession, storageWorks, setAsideKeptSession } from './storage.js';
import * as files from './files.js';

const params = new URLSearchParams(location.search);
const language = (params.get('lang') || navigator.language || 'en').toLowerCase().startsWith('es') ? 'es' : 'en';
let table = {};
let helpPages = {};

function tr(key) { return table[key] ?? key; }
// A looked-up text with its placeholders (%ld, %@) filled in order.
function format(text, ...values) {
  let k = 0;
  return text.replace(/%(?:ld|d|@)/g, () => String(values[k++]));
}

// A short note for the student, shown in the status line and spoken, or, while a dialog is
// open, in the dialog (where a screen reader is).
function showNote(text) {
  const top = [...document.querySelectorAll('#dialogs dialog[open]')].pop();
  const place = top ? (top.querySelector(':scope > .page-note') || top.appendChild(Object.assign(document.createElement('p'), { className: 'message page-note' })))
    : document.getElementById('status');
  place.setAttribute('role', 'status');
  place.textContent = '';
  requestAnimationFrame(() => { place.textContent = text; });
}

// ---- events to the program ----
const queue = [];
let waiting = null;
function sendEvent(line) {
  if (waiting) { const resolve = waiting; waiting = null; resolve(line); } else queue.push(line);
}
// For the benchmark: resolves with the time at which the program next waits with nothing to do.
let waitWatchers = [];
window.zvNextWait = () => new Promise((resolve) => { waitWatchers.push(resolve); });
function nextEvent() {
  if (queue.length) return Promise.resolve(queue.shift());
  if (waitWatchers.length) {
    const now = performance.now();
    for (const w of waitWatchers.splice(0)) w(now);
  }
  return new Promise((resolve) => { waiting = resolve; });
}
// For the tests: the program waits for the student with nothing left to handle (or has ended).
window.zvIdle = () => document.body.classList.contains('ended') || (queue.length === 0 && waiting !== null);

// ---- the bench ----
const graph = document.getElementById('graph');
let base = null;
let overlay = null;
let frameAsked = false;
// The drawing is made for the whole pixels of the graph's box inside its border, and the canvas
// is shown at exactly the drawing's size: a canvas shown at another size than its bitmap is
// resampled on the screen, which blurs its lines and, where a browser scales it in tiles, breaks
// the trace where the tiles meet.
let area = null;
function graphArea() {
  const box = graph.parentElement;
  return area || { w: box.clientWidth, h: box.clientHeight };
}
function requestFrame() {
  if (frameAsked) return;
  frameAsked = true;
  requestAnimationFrame((t) => {
    frameAsked = false;
    const { w, h } = graphArea();
    sendEvent(`frame\t${t}\t${w}\t${h}`);
  });
}
function drawGraph(baseJson, overlayJson, name) {
  if (baseJson) base = JSON.parse(baseJson);
  // The graph's name is the program's: the latest run's outcome.
  if (name && graph.getAttribute('aria-label') !== name) graph.setAttribute('aria-label', name);
  overlay = JSON.parse(overlayJson);
  const ratio = window.devicePixelRatio || 1;
  const w = Math.round(base.w * ratio), h = Math.round(base.h * ratio);
  if (graph.width !== w || graph.height !== h) { graph.width = w; graph.height = h; }
  graph.style.width = `${base.w}px`;
  graph.style.height = `${base.h}px`;
  const ctx = graph.getContext('2d');
  ctx.fillStyle = '#fff';
  ctx.fillRect(0, 0, w, h);
  paint(ctx, base, ratio);
  paint(ctx, overlay, ratio);
  window.zvFramesPainted = (window.zvFramesPainted || 0) + 1;
}
new ResizeObserver((entries) => {
  const r = entries[0].contentRect;
  area = { w: Math.floor(r.width), h: Math.floor(r.height) };
  requestFrame();
}).observe(graph.parentElement);

const measureContext = document.createElement('canvas').getContext('2d');
measureContext.font = `14px ${FONT_FAMILY}`;
let lineHeight = 0;
function measureText(text) {
  if (!lineHeight) {
    const m = measureContext.measureText('Hg');
    lineHeight = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
  }
  return `${measureContext.measureText(text).width} ${lineHeight}`;
}

function box(name) { return document.getElementById(`box-${name}`); }
function label(name) { return document.getElementById(`label-${name}`); }

// ---- files ----
function download(name, bytes) {
  const types = { svg: 'image/svg+xml', png: 'image/png', csv: 'text/csv' };
  const type = types[name.split('.').pop()] || 'application/octet-stream';
  const blob = bytes instanceof Blob ? bytes : new Blob([bytes], { type });
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
  window.zvLastDownload = { name, bytes: bytes instanceof Blob ? null : Array.from(bytes) };
}
// A file the student hands over is written where the program reads it; the program removes it
// once read.
let uploads = 0;
async function storeFile(file) {
  const bytes = new Uint8Array(await file.arrayBuffer());
  const dir = `/uploads/${++uploads}`;
  module.FS.mkdirTree(dir);
  const path = `${dir}/${file.name.replace(/[\t/\\]/g, '_')}`;
  module.FS.writeFile(path, bytes);
  return path;
}

// ---- help ----
function helpUrl(anchor) {
  const page = helpPages[anchor];
  const folder = language === 'es' ? 'help/es/' : 'help/';
  if (!page) return `${folder}index.html`;
  return `${folder}${page}${anchor === 'index' ? '' : `#${anchor}`}`;
}
function openHelp(anchor) {
  const [page, at = ''] = helpUrl(anchor).split('#');
  files.openHelpPage(page, at, tr('Zymvera Help'), tr('Close'));
}

// ---- printing ----
// What the program prints goes to the browser's print in a frame of its own, as the document it
// is: a report's HTML as the program wrote it, a plot as its SVG drawing on a page.
function printDocument(html, title = tr('Zymvera')) {
  document.getElementById('print-frame')?.remove();
  const frame = document.createElement('iframe');
  frame.id = 'print-frame';
  frame.title = tr('Print...');
  frame.setAttribute('aria-hidden', 'true');
  frame.tabIndex = -1;
  // The focus stays where the student pressed Print..., so Return and Escape keep their meaning.
  // The document keeps the program's text; the browser's header names it by the window printed.
  frame.addEventListener('load', () => {
    frame.contentDocument.title = title;
    frame.contentWindow.print();
  }, { once: true });
  frame.srcdoc = html;
  document.body.append(frame);
}
function plotDocument(list) {
  return `<!DOCTYPE html>\n<html lang="${language}"><head><meta charset="utf-8"><title>${tr('Zymvera')}</title>`
    + '<style>@page { margin: 15mm; } html, body { margin: 0; } svg { display: block; margin: auto; max-width: 100%; height: auto; }</style>'
    + `</head><body>${toSvg(list)}</body></html>`;
}

let module = null;
let keepAsked = false;
let keepDue = false;
// For the tests: resolves once the program waits with nothing to do and its session is stored.
window.zvSessionKept = async () => {
  while (keepDue || keepAsked || !waiting || queue.length) await new Promise((resolve) => { setTimeout(resolve, 20); });
  await window.zvKeeping;
};
// Whether the session has runs or analyses that were not saved to a file: the program's answer
// (setUnsavedWork), asked before the page is left.
let unsaved = false;
const host = {
  nextEvent,
  lookup: tr,
  started() { document.getElementById('status').textContent = ''; },
  alert(title, text, buttons, style, escape) { dialogs.showAlert(title, text, buttons, style, Number(escape), sendEvent); },
  openHelp,
  setMenuBarVisible(v) { document.getElementById('menubar').hidden = !v; },
  openURL(address) { window.open(address, '_blank', 'noopener'); },
  setClipboardText(text) {
    window.zvClipboard = text;
    const runs = text.split('\n').filter((line) => line.trim()).length - 1;
    const copied = () => showNote(format(tr('%ld runs copied to the clipboard: paste them into a spreadsheet.'), runs));
    const refused = () => showNote(tr('The browser did not let the page use the clipboard: the runs were not copied.'));
    if (navigator.clipboard) navigator.clipboard.writeText(text).then(copied, refused); else refused();
  },
  // The live region speaks a change of its text: a message said twice in a row is set anew
  // after the region was emptied, so that it is heard again.
  announce(text) {
    const region = document.getElementById('announcements');
    region.textContent = '';
    requestAnimationFrame(() => { region.textContent = text; });
  },
  askFileName(title, name, note, extensions, badName) {
    dialogs.askText(title, tr('File name:'), name, tr('OK'), tr('Cancel'), sendEvent,
      { note, extensions: extensions ? JSON.parse(extensions) : [], badName });
  },
  pickFile() { dialogs.pickFile(tr('Load...'), tr('Session file:'), tr('Cancel'), storeFile, sendEvent); },
  terminate() {
    document.body.classList.add('ended');
    unsaved = false;
    dialogs.showEnded(tr('Zymvera'), tr('Zymvera has ended. Reload the page to start again.'));
  },
  boxText: (b) => box(b).value,
  setBoxText: (b, t) => { box(b).value = t; },
  labelText: (l) => label(l).textContent,
  setLabelText: (l, t) => { label(l).textContent = t.replace(/\r\n?/g, '\n'); },
  isEnabled: (w) => (document.getElementById(w).disabled ? '' : '1'),
  setEnabled: (w, v) => { document.getElementById(w).disabled = !v; },
  // The program puts the focus in a box (its text selected to be typed over), or gives it back.
  // A box that the browser gave the focus back to as a dialog closed may hold it without taking
  // what is typed: it is let go first, so that the focus is given to it afresh.
  focusBox: (b, select) => {
    const input = box(b);
    if (document.activeElement === input) input.blur();
    input.focus();
    if (select) input.select();
  },
  requestFrame,
  setAnimating(on) { graph.setAttribute('aria-busy', on ? 'true' : 'false'); },
  drawGraph,
  measureText,
  random32() {
    // The tests may fix the draws (as the desktop program's tests do); the page never does.
    if (window.zvTestRandom) return window.zvTestRandom() >>> 0;
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return a[0];
  },
  noiseDraw() {
    // Fixed draws in the tests start the noise as the generator's definition does (the draw 0),
    // unless a test chooses another start.
    if (window.zvTestRandom) return (window.zvTestNoiseDraw ? window.zvTestNoiseDraw() : 0) >>> 0;
    const a = new Uint32Array(1);
    crypto.getRandomValues(a);
    return a[0];
  },
  panelCreate: (id, spec) => dialogs.panelCreate(id, spec, sendEvent),
  panelSet: dialogs.panelSet,
  panelGet: dialogs.panelGet,
  panelShow: dialogs.panelShow,
  panelHide: dialogs.panelHide,
  panelDestroy: dialogs.panelDestroy,
  printPlot(json) { printDocument(plotDocument(JSON.parse(json))); },
  async exportPlot(name, format, json) {
    const list = JSON.parse(json);
    if (format === 'svg') download(name, new TextEncoder().encode(toSvg(list)));
    else download(name, await toPng(list));
  },
  printReport(html) {
    const top = [...document.querySelectorAll('#dialogs dialog[open]')].pop();
    printDocument(html, top?.querySelector('h2')?.textContent || tr('Zymvera'));
  },
  download,
  keepSession(day, bytes) { keepSession(bytes, Number(day)); },
  // The program has a changed session to keep: it is asked for once the page is idle, off the
  // path of the student's event (a long session takes a while to encode).
  keepSoon() {
    if (keepAsked) return;
    keepAsked = true;
    const ask = () => { keepAsked = false; sendEvent('keep'); };
    if (window.requestIdleCallback) requestIdleCallback(ask, { timeout: 1000 }); else setTimeout(ask, 100);
  },
  setKeepDue(on) { keepDue = !!on; },
  setAsideKeptSession,
  setUnsavedWork(on) { unsaved = !!on; },
  forgetSession,
  setMenuState,
  setMenuTable,
};

// ---- start ----
async function start() {
  document.documentElement.lang = language;
  const [strings, anchors] = await Promise.all([
    files.loadStrings(language),
    files.loadAnchors(),
    files.loadFont(FONT_FAMILY),
  ]);
  table = strings;
  helpPages = anchors;
  for (const e of document.querySelectorAll('[data-text]')) e.textContent = tr(e.dataset.text);
  for (const e of document.querySelectorAll('[data-tip]')) { e.title = tr(e.dataset.tip); }
  document.title = tr('Zymvera');
  graph.setAttribute('aria-label', tr('Latest experimental plot'));
  buildMenus(document.getElementById('menubar'), (item) => sendEvent(`menu\t${item}`), openHelp);

  // Keys and clicks go to the program, which decides what they do: Return in a box is Go or
  // Repeat or nothing as the program says. A key held down is one press.
  for (const input of document.querySelectorAll('[data-box]')) {
    input.addEventListener('input', () => sendEvent('edit'));
    input.addEventListener('focus', () => sendEvent(`focus\t${input.id.replace('box-', '')}`));
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') { e.preventDefault(); if (!e.repeat) sendEvent('return'); }
    });
  }
  document.getElementById('go').addEventListener('click', () => sendEvent('go'));
  document.getElementById('repeat').addEventListener('click', () => sendEvent('repeat'));

  // A session file dropped anywhere on the page is loaded as Load would; while a dialog is open
  // it is refused, and the student told why. A cue shows where a file may be dropped.
  const dropNote = document.getElementById('drop-note');
  const carriesFiles = (e) => [...(e.dataTransfer?.types || [])].includes('Files');
  const cue = (on) => {
    if (on) {
      dropNote.textContent = dialogs.topDialogOpen()
        ? tr('Close this window first: a session file is loaded only from the bench. Then drop the file again.')
        : tr('Drop a session file (.zvb_mac) here to load it.');
    }
    document.body.classList.toggle('dropping', on);
  };
  document.addEventListener('dragenter', (e) => { if (carriesFiles(e)) cue(true); });
  document.addEventListener('dragover', (e) => { e.preventDefault(); if (carriesFiles(e)) cue(true); });
  document.addEventListener('dragleave', (e) => { if (!e.relatedTarget) cue(false); });
  document.addEventListener('drop', async (e) => {
    e.preventDefault();
    cue(false);
    const file = e.dataTransfer?.files?.[0];
    if (!file) return;
    if (dialogs.topDialogOpen()) {
      showNote(tr('Close this window first: a session file is loaded only from the bench. Then drop the file again.'));
      return;
    }
    sendEvent(`drop\t${await storeFile(file)}`);
  });
  window.addEventListener('beforeunload', (e) => {
    if (unsaved) { e.preventDefault(); e.returnValue = ''; }
  });

  // A browser may keep nothing for a page opened from a disk: the student is told, once, that
  // leaving the page loses what was not saved to a file.
  if (!(await storageWorks())) {
    const note = document.getElementById('storage-note');
    note.textContent = tr('This browser keeps nothing for this page: leaving it loses the work not saved to a file.');
    note.hidden = false;
  }
  const kept = await keptSession();
  module = await createZymvera({
    ...(await files.programOptions()),
    zvHost: host,
    preRun: [(m) => {
      if (kept) { m.FS.mkdirTree('/kept'); m.FS.writeFile('/kept/session.zvb_mac', kept); }
    }],
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
  });
  window.zymvera = { module, sendEvent };
  // The bench as the journey tests compare it with the desktop program's.
  window.zvBenchState = () => {
    const at = module._zv_web_bench_state();
    let end = at;
    while (module.HEAPU8[end]) end += 1;
    const text = new TextDecoder().decode(module.HEAPU8.subarray(at, end));
    return text ? JSON.parse(text) : null;
  };
  // Only now, with every file of the program loaded, may a new build of the site take over.
  files.keepSiteOffline();
  requestFrame();
}

start().catch((error) => {
  document.getElementById('status').textContent = String(error);
  throw error;
});
