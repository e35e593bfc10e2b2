// Pictures of the page for docs/: the bench after a few runs and the kinetic analysis.
//   node tests/web/screenshots.mjs   (after scripts/build-web.sh)
import path from 'node:path';
import { serve, launch, topDialog, press, root } from './harness.mjs';

const server = await serve();
const { context, close } = await launch();
try {
  await context.addInitScript(() => { window.zvTestRandom = () => 1; });
  const page = await context.newPage();
  await page.goto(`${server.address}?lang=en`);
  await press(page, 'OK');
  await press(page, 'OK');
  await topDialog(page).getByRole('radio', { name: 'Dehydrogenase' }).check();
  for (let k = 0; k < 5; ++k) await press(page, 'OK');
  for (const s of [0.5, 1, 2, 4, 8, 16]) {
    await page.getByLabel('Substrate').fill(String(s));
    if (s === 0.5) {
      await page.getByLabel('Enzyme solution').fill('20');
      await page.getByLabel('pH', { exact: true }).fill('7');
      await page.getByLabel('Inhibitor').fill('0');
    }
    await page.getByRole('button', { name: 'Go', exact: true }).click();
    await page.waitForTimeout(300);
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open]') ||
      !document.getElementById('repeat').disabled, null, { timeout: 20000 });
    while (await page.locator('#dialogs dialog[open]').count()) await press(page, 'OK');
  }
  await page.screenshot({ path: path.join(root, 'docs', 'web-bench.png') });
  await page.keyboard.press('Alt+a');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await topDialog(page).locator('tbody tr').first().click();
  await page.keyboard.press('Enter');
  await topDialog(page).getByRole('heading', { name: 'Zymvera: Kinetic Analysis' }).waitFor();
  await page.screenshot({ path: path.join(root, 'docs', 'web-kinetics.png') });
} finally {
  await close();
  server.close();
}
