// The page in headless Chromium: the 20-point kinetic fit against the native Release build in the
// same run (the ratio), and the frames painted during a run's 2-second trace.
// Not run by CI. Needs the page (bash scripts/build-web.sh), the native benchmark in build-bench
// and the browser tests' packages; the commands are in docs/performance.md.
// Usage: node benchmarks/web_bench.mjs [runs]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, topDialog, press, expectDialog, noDialog, root } from '../tests/web/harness.mjs';

const runs = Number(process.argv[2] || 5);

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

const server = await serve();
const { context, close } = await launch();
try {
  await context.addInitScript(() => { window.zvTestRandom = () => 1; });
  const page = await context.newPage();
  await page.goto(`${server.address}?lang=en`);
  await toBench(page);

  // The 20-point fit: in the page, the same points as the native benchmark, timed over many
  // repeats after a warm-up; natively, Google Benchmark's time for KineticFit/20.
  const repeats = 20000;
  const pageMicroseconds = await page.evaluate((repeats) => {
    const m = window.zymvera.module;
    m._zv_web_bench_fit(20, 200);
    const start = performance.now();
    if (m._zv_web_bench_fit(20, repeats) < 0) return NaN;
    return (performance.now() - start) * 1000 / repeats;
  }, repeats);
  const native = path.join(root, 'build-bench', 'benchmarks', 'zv_KineticFitBench');
  if (fs.existsSync(native)) {
    const report = JSON.parse(execFileSync(native, ['--benchmark_filter=^KineticFit/20$', '--benchmark_format=json',
      '--benchmark_repetitions=3', '--benchmark_report_aggregates_only=true']).toString());
    const median = report.benchmarks.find((b) => b.aggregate_name === 'median');
    const nativeMicroseconds = median.real_time;   // the benchmark's unit is the microsecond
    console.log(`20-point fit: page ${pageMicroseconds.toFixed(2)} µs, native ${nativeMicroseconds.toFixed(2)} µs, ` +
      `ratio ${(pageMicroseconds / nativeMicroseconds).toFixed(2)}`);
  } else {
    console.log(`20-point fit: page ${pageMicroseconds.toFixed(2)} µs (no native build in ${native})`);
  }
  const figures = [];
  for (let k = 0; k < runs; ++k) {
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
