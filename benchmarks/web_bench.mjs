// The page in headless Chromium beside the native Release build, measured in the same run: the
// 20-point kinetic fit and the load of a 10,000-run session file (the ratios), the download to
// the first panel, the frames painted during a run's 2-second trace, and what keeping a long
// session in the browser costs an event.
// Not run by CI. Needs the page (bash scripts/build-web.sh), the native benchmarks in build-bench
// and the browser tests' packages; the commands are in docs/performance.md.
// Usage: node benchmarks/web_bench.mjs [trace runs] [rounds]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { serve, launch, topDialog, press, expectDialog, noDialog, root } from '../tests/web/harness.mjs';

const traceRuns = Number(process.argv[2] || 5);
const rounds = Number(process.argv[3] || 3);
const benchDir = path.join(root, 'build-bench', 'benchmarks');

// From the first panel to the bench, as the browser tests go there.
async function toBench(page) {
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera: Choose an Enzyme');
  await topDialog(page).getByRole('radio', { name: 'Dehydrogenase' }).check();
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera: Your Enzyme');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  while (await page.locator('#dialogs dialog[open][role="alertdialog"]').count()) await press(page, 'OK');
  await noDialog(page);
}

// The fastest of Google Benchmark's repetitions of one benchmark, in its own unit (wall time,
// as the page's performance.now() measures).
function nativeBest(binary, filter, repetitions = 5) {
  const report = JSON.parse(execFileSync(path.join(benchDir, binary), [`--benchmark_filter=${filter}`,
    '--benchmark_format=json', `--benchmark_repetitions=${repetitions}`]).toString());
  return Math.min(...report.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.real_time));
}

// In the page: the fastest per-call time of `batches` batches, each of `calls` calls of the hook.
// The hook is called often and briefly, so that the browser's optimising compiler has taken over
// (a warm-up of as many calls comes first).
function pageBest(page, hook, args, calls, batches, perCall) {
  return page.evaluate(({ hook, args, calls, batches, perCall }) => {
    const m = window.zymvera.module;
    const f = m[hook];
    let best = Infinity;
    for (let b = -batches; b < batches; ++b) {
      const start = performance.now();
      for (let c = 0; c < calls; ++c) if (f(...args) < 0) return NaN;
      const each = (performance.now() - start) / (calls * perCall);
      if (b >= 0) best = Math.min(best, each);   // the first half is the warm-up
    }
    return best;
  }, { hook, args, calls, batches, perCall });
}

// What the browser fetches until the first panel is shown, each response compressed as a server
// with compression on sends it (gzip -9).
async function firstPanelDownload(context, address, lang) {
  const page = await context.newPage();
  const bodies = [];
  page.on('response', (response) => bodies.push(response.body().then((body) => ({ url: response.url(), body }),
    () => null)));
  await page.goto(`${address}?lang=${lang}`);
  await expectDialog(page, 'Zymvera');
  const files = (await Promise.all(bodies)).filter(Boolean);
  await page.close();
  const sizes = files.map((f) => ({ name: new URL(f.url).pathname.slice(1) || 'index.html', raw: f.body.length,
    gzip: zlib.gzipSync(f.body, { level: 9 }).length }));
  return { sizes, gzip: sizes.reduce((s, f) => s + f.gzip, 0), raw: sizes.reduce((s, f) => s + f.raw, 0) };
}

const haveNative = ['zv_KineticFitBench', 'zv_SessionScalingBench', 'zv_WriteLongSession']
  .every((b) => fs.existsSync(path.join(benchDir, b)));
if (!haveNative) console.log(`no native benchmarks in ${benchDir}: the page's figures alone`);

const server = await serve();
const { context, close } = await launch();
try {
  for (const lang of ['en', 'es']) {
    const d = await firstPanelDownload(context, server.address, lang);
    console.log(`download to the first panel (lang=${lang}): ${(d.gzip / 1000).toFixed(0)} KB compressed ` +
      `(${(d.raw / 1000).toFixed(0)} KB as it lies), ${d.sizes.length} files: ` +
      d.sizes.map((f) => `${f.name} ${(f.gzip / 1000).toFixed(1)}`).join(', '));
  }

  await context.addInitScript(() => { window.zvTestRandom = () => 1; });
  const page = await context.newPage();
  await page.goto(`${server.address}?lang=en`);
  await toBench(page);

  // The session file the native Load/10000 benchmark decodes, written by the same code.
  let file = null;
  if (haveNative) {
    const name = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-bench-')), 'long.zvb_mac');
    execFileSync(path.join(benchDir, 'zv_WriteLongSession'), ['10000', name]);
    file = fs.readFileSync(name);
    fs.rmSync(path.dirname(name), { recursive: true, force: true });
    await page.evaluate((bytes) => {
      const m = window.zymvera.module;
      window.zvBenchFile = { at: m._malloc(bytes.length), size: bytes.length };
      m.HEAPU8.set(bytes, window.zvBenchFile.at);
    }, [...file]);
  }

  // Native and page in turn, `rounds` times; each side's fastest figure over all rounds.
  const best = { fitPage: Infinity, fitNative: Infinity, loadPage: Infinity, loadNative: Infinity };
  for (let r = 0; r < rounds; ++r) {
    const fitPage = 1000 * await pageBest(page, '_zv_web_bench_fit', [20, 50], 100, 10, 50);   // µs
    best.fitPage = Math.min(best.fitPage, fitPage);
    let line = `round ${r + 1}: fit page ${fitPage.toFixed(2)} µs`;
    if (haveNative) {
      const fitNative = nativeBest('zv_KineticFitBench', '^KineticFit/20$');   // µs
      const at = await page.evaluate(() => window.zvBenchFile.at);
      const loadPage = await pageBest(page, '_zv_web_bench_load', [at, file.length, 1], 1, 6, 1);   // ms
      const loadNative = nativeBest('zv_SessionScalingBench', '^Load/10000$');   // ms
      Object.assign(best, { fitNative: Math.min(best.fitNative, fitNative), loadPage: Math.min(best.loadPage, loadPage),
        loadNative: Math.min(best.loadNative, loadNative) });
      line += `, native ${fitNative.toFixed(2)} µs; load page ${loadPage.toFixed(1)} ms, native ${loadNative.toFixed(1)} ms`;
    }
    console.log(line);
  }
  if (haveNative) {
    console.log(`20-point fit: page ${best.fitPage.toFixed(2)} µs, native ${best.fitNative.toFixed(2)} µs, ` +
      `ratio ${(best.fitPage / best.fitNative).toFixed(2)}`);
    console.log(`load of 10,000 runs (${(file.length / 1000).toFixed(0)} KB): page ${best.loadPage.toFixed(1)} ms, ` +
      `native ${best.loadNative.toFixed(1)} ms, ratio ${(best.loadPage / best.loadNative).toFixed(2)}`);
  }

  const figures = [];
  for (let k = 0; k < traceRuns; ++k) {
    await page.getByLabel('Enzyme solution').fill('20');
    await page.getByLabel('pH', { exact: true }).fill('7');
    await page.getByLabel('Substrate').fill(String(2 ** k));
    await page.getByLabel('Inhibitor').fill('0');
    const frames = await page.evaluate(() => window.zvFramesPainted || 0);
    await page.getByRole('button', { name: 'Go', exact: true }).click();
    await page.waitForFunction(() => document.getElementById('graph').getAttribute('aria-busy') === 'true' ||
      document.querySelector('#dialogs dialog[open]'), null, { timeout: 20000 });
    const start = Date.now();
    await page.waitForFunction(() => document.getElementById('graph').getAttribute('aria-busy') !== 'true' ||
      document.querySelector('#dialogs dialog[open]'), null, { timeout: 20000, polling: 'raf' });
    const ms = Date.now() - start;
    const painted = (await page.evaluate(() => window.zvFramesPainted || 0)) - frames;
    if (await page.locator('#dialogs dialog[open]').count()) break;   // a note (lunch) ends the series
    figures.push({ run: k + 1, framesPainted: painted, traceMs: ms });
  }
  for (const f of figures) console.log(`run ${f.run}: ${f.framesPainted} frames painted in ${f.traceMs} ms of trace`);
} finally {
  await close();
  server.close();
}

// Keeping a long session in the browser: what one event costs the student (the time from the
// event to the program's next wait; a disabled menu command, which changes nothing) with a
// session of `keepRuns` runs loaded (ZV_BENCH_KEEP_RUNS), and how long after a change (the
// load) the session is stored. In a fresh browser profile, so that no session kept above is
// offered.
// (100,000 runs: zv_WriteLongSession's 120,000 runs hold more objects than a session file may.)
const keepRuns = Number(process.env.ZV_BENCH_KEEP_RUNS || 100000);
if (haveNative && keepRuns > 0) {
  const name = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-bench-')), 'long.zvb_mac');
  execFileSync(path.join(benchDir, 'zv_WriteLongSession'), [String(keepRuns), name]);
  const fresh = await launch();
  const keepServer = await serve();
  try {
    await fresh.context.addInitScript(() => { window.zvTestRandom = () => 1; });
    const page = await fresh.context.newPage();
    await page.goto(`${keepServer.address}?lang=en`);
    await toBench(page);
    await page.keyboard.press('Control+o');
    await topDialog(page).getByLabel('Session file:').setInputFiles(name);
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open][role="alertdialog"]'), null, { timeout: 120000 });
    const note = await topDialog(page).textContent();
    if (!/loaded from file/.test(note)) throw new Error(`the long session was not loaded: ${note}`);
    await press(page, 'OK');
    await noDialog(page);
    const stored = await page.evaluate(async () => {
      const start = performance.now();
      if (window.zvSessionKept) await window.zvSessionKept(); else await window.zvKeeping;
      return performance.now() - start;
    });
    console.log(`${keepRuns} runs (${(fs.statSync(name).size / 1e6).toFixed(1)} MB) loaded: kept in the browser ` +
      `${stored.toFixed(0)} ms after the note was answered`);
    const costs = [];
    for (let k = 0; k < 7; ++k) {
      costs.push(await page.evaluate(async () => {
        const waited = window.zvNextWait();
        const start = performance.now();
        window.zymvera.sendEvent('menu\t18');
        return (await waited) - start;
      }));
    }
    costs.sort((a, b) => a - b);
    console.log(`one event with ${keepRuns} runs: fastest ${costs[0].toFixed(1)} ms, median ${costs[3].toFixed(1)} ms, ` +
      `slowest ${costs[6].toFixed(1)} ms`);
  } finally {
    await fresh.close();
    keepServer.close();
    fs.rmSync(path.dirname(name), { recursive: true, force: true });
  }
}
