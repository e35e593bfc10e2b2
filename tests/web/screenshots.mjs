// Pictures of the page for docs/: the bench after a few runs and the kinetic analysis.
//   node tests/web/screenshots.mjs   (after scripts/build-web.sh)
// With a folder, pictures of every panel a change may touch, for a look before it goes in: the
// group choice, the bench, a selection dialog, a plot, the runs list and the export question, at
// 100 % (1366×768) and at 150 % on a 1280×720 screen, in English and in Spanish.
//   node tests/web/screenshots.mjs --review /tmp/pictures
import fs from 'node:fs';
import path from 'node:path';
import { serve, launch, topDialog, press, root } from './harness.mjs';

const review = process.argv[2] === '--review' ? process.argv[3] : null;

// Answers every dialog on top with its default button (the second group in the group choice),
// until none is open.
async function answerAll(page) {
  for (;;) {
    await page.waitForTimeout(150);
    if (!(await page.locator('#dialogs dialog[open]').count())) return;
    const radios = topDialog(page).locator('input[type=radio]');
    if (await radios.count() && !(await topDialog(page).locator('input[type=radio]:checked').count())) await radios.nth(1).check();
    const def = topDialog(page).locator('button.default');
    if (await def.count()) await def.click(); else await topDialog(page).getByRole('button').last().click();
  }
}

async function runs(page, conditions) {
  for (const [v, pH, s, i] of conditions) {
    await page.locator('#box-Vol').fill(String(v));
    await page.locator('#box-pH').fill(String(pH));
    await page.locator('#box-Substrate').fill(String(s));
    await page.locator('#box-Inhibitor').fill(String(i));
    await page.locator('#go').click();
    await page.waitForTimeout(300);
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open]') ||
      !document.getElementById('repeat').disabled, null, { timeout: 20000 });
    await answerAll(page);
  }
}

async function reviewPictures(folder) {
  fs.mkdirSync(folder, { recursive: true });
  const server = await serve();
  try {
    for (const [size, screen] of [['100', { width: 1366, height: 768 }], ['150', { width: 853, height: 427, scale: 1.5 }]]) {
      for (const lang of ['en', 'es']) {
        const { context, close } = await launch(screen);
        try {
          await context.addInitScript(() => { window.zvTestRandom = () => 1; });
          const page = await context.newPage();
          const shot = (name) => page.screenshot({ path: path.join(folder, `${name}-${lang}-${size}.png`) });
          await page.goto(`${server.address}?lang=${lang}`);
          await topDialog(page).waitFor();
          await topDialog(page).locator('button.default').click();
          await topDialog(page).locator('button.default').click();
          await topDialog(page).locator('input[type=radio]').nth(1).waitFor();
          await shot('group');
          await answerAll(page);
          await runs(page, [[20, 7, 0.5, 0], [20, 7, 1, 0], [20, 7, 2, 0], [20, 7, 4, 0], [20, 7, 8, 0], [20, 7, 16, 0]]);
          await shot('bench');
          await page.keyboard.press('Control+l');
          await topDialog(page).waitFor();
          await shot('runs-list');
          await page.keyboard.press('Escape');
          await page.keyboard.press('Alt+a');
          await page.keyboard.press('ArrowDown');
          await page.keyboard.press('Enter');
          await topDialog(page).locator('tbody tr').first().click();
          await page.waitForTimeout(300);
          await shot('kinetics-selection');
          await topDialog(page).locator('button.default').click();
          await topDialog(page).locator('canvas.plot-canvas').waitFor();
          await page.waitForTimeout(300);
          await shot('kinetics-result');
          await topDialog(page).locator('button.export').click();
          await topDialog(page).locator('input').fill('plot.txt');
          await page.keyboard.press('Enter');
          await shot('export');
        } finally {
          await close();
        }
      }
    }
  } finally {
    server.close();
  }
}

if (review) {
  await reviewPictures(review);
} else {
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
}
