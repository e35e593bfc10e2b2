// The page in headless Chromium: frames painted during a run's 2-second trace.
// Not run by CI. Build the page first (bash scripts/build-web.sh), install the browser tests'
// packages (cd tests/web && npm ci), then: node benchmarks/web_bench.mjs [runs]
import { serve, launch, topDialog, press, expectDialog, noDialog } from '../tests/web/harness.mjs';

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
