// The students' page without a server and without a network: the page made one file, opened from
// the disk, through a journey with its help book and a reload that carries on with the kept
// session; the served site reloaded with the network gone, its help book still there; and a new
// build of the site taking the place of the old one in the browser's keeping.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve, launch, topDialog, press, expectDialog, noDialog, root, site } from './harness.mjs';
import { makeOffline } from '../../scripts/web/offline.mjs';

const onePage = path.join(path.dirname(site), 'zymvera.html');

// Every page error and everything the page's policy refuses, in the page or a frame of it.
function problems(page) {
  const found = [];
  page.on('pageerror', (e) => found.push(String(e)));
  page.on('console', (m) => { if (/Content Security Policy|Refused/.test(m.text())) found.push(m.text()); });
  return found;
}

// From the opening panels to the bench on day 1, the first group's enzyme (every draw the same).
async function openingToBench(page) {
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera: Choose an Enzyme');
  await topDialog(page).getByRole('radio').nth(1).check();
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera: Your Enzyme');
  await press(page, 'OK');
  await expectDialog(page, 'Zymvera');
  await press(page, 'OK');
  while (await page.locator('#dialogs dialog[open][role="alertdialog"]').count()) await press(page, 'OK');
  await noDialog(page);
}

// A run, its trace drawn and its notes answered.
async function run(page, vol, pH, s, i) {
  const before = await page.locator('#label-VolRemaining').textContent();
  await page.getByLabel('Enzyme solution').fill(String(vol));
  await page.getByLabel('pH', { exact: true }).fill(String(pH));
  await page.getByLabel('Substrate').fill(String(s));
  await page.getByLabel('Inhibitor').fill(String(i));
  await page.getByLabel('Inhibitor').press('Enter');
  await page.waitForFunction((vol) => document.querySelector('#dialogs dialog[open]') ||
    document.getElementById('label-VolRemaining').textContent !== vol, before, { timeout: 20000 });
  for (;;) {
    await page.waitForFunction(() => document.querySelector('#dialogs dialog[open]') ||
      document.getElementById('graph').getAttribute('aria-busy') !== 'true', null, { timeout: 20000 });
    const alert = page.locator('#dialogs dialog[open][role="alertdialog"]');
    if (!(await alert.count())) break;
    await alert.getByRole('button').first().click();
  }
}

// The built site copied where a test may change it and stop its server.
function siteCopy() {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-site-'));
  fs.cpSync(site, copy, { recursive: true });
  return copy;
}

// Until the service worker has kept the site and answers the page's requests.
async function keptBy(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60000 });
  return page.evaluate(() => caches.keys());
}

test('the page as one file, from the disk: a journey with its help book, and a reload that carries on with the kept session', async () => {
  const { context, close } = await launch();
  try {
    await context.addInitScript(() => { window.zvTestRandom = () => 1; });
    const page = await context.newPage();
    const found = problems(page);
    const elsewhere = [];
    page.on('request', (r) => { if (!/^(file:|data:|blob:|about:)/.test(r.url())) elsewhere.push(r.url()); });
    await page.goto(`${pathToFileURL(onePage)}?lang=en`);
    await openingToBench(page);
    await run(page, 20, 7, 1, 0);
    await run(page, 20, 7, 2, 0);

    // F1 at the bench: the help book's page of the bench, inside the page; its links stay there.
    await page.keyboard.press('F1');
    const book = page.locator('#help-book');
    await book.waitFor({ state: 'visible' });
    const frame = page.frameLocator('#help-book iframe');
    await frame.locator('a[name="bench"], #bench').first().waitFor({ state: 'attached' });
    assert.equal(await frame.locator('img').first().evaluate((img) => img.complete && img.naturalWidth > 0), true);
    await frame.locator('a[href^="index.html"]').first().click();
    await page.waitForFunction(() => document.querySelector('#help-book iframe').contentDocument
      ?.documentElement.dataset.page === 'help/index.html');
    await book.getByRole('button', { name: 'Close' }).click();
    await book.waitFor({ state: 'hidden' });
    assert.equal(await page.locator('#storage-note').isHidden(), true);

    const clock = await page.locator('#label-Clock').textContent();
    await page.evaluate(() => window.zvSessionKept());
    page.on('dialog', (d) => d.accept());   // leaving with unsaved work asks first
    await page.reload();
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /day 1, 11:00/);
    await press(page, 'Carry on');
    for (let i = 0; i < 2; i++) { await expectDialog(page, 'Zymvera'); await press(page, 'OK'); }
    await expectDialog(page, 'Zymvera');
    assert.match(await topDialog(page).locator('.message').textContent(), /restored/);
    await press(page, 'OK');
    await noDialog(page);
    assert.equal(await page.locator('#label-Clock').textContent(), clock);
    assert.deepEqual(found, []);
    assert.deepEqual(elsewhere, []);
  } finally {
    await close();
  }
});

test('the page as one file where the browser keeps nothing for it says that leaving loses unsaved work', async () => {
  const { context, close } = await launch();
  try {
    // As a browser that refuses storage to a page from the disk.
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('No storage', 'SecurityError'); } });
    });
    for (const [language, words] of [['en', /leaving it loses the work not saved/], ['es', /se pierde el trabajo/]]) {
      const page = await context.newPage();
      await page.goto(`${pathToFileURL(onePage)}?lang=${language}`);
      await topDialog(page).waitFor();
      assert.match(await page.getByRole('note').textContent(), words);
      await page.close();
    }
  } finally {
    await close();
  }
});

test('the served site, once opened, opens again with the network gone: its bench, F1 and What next?', async () => {
  const copy = siteCopy();
  const server = await serve(copy);
  const { context, close } = await launch();
  try {
    await context.addInitScript(() => { window.zvTestRandom = () => 1; });
    const page = await context.newPage();
    const found = problems(page);
    await page.goto(`${server.address}?lang=en`);
    await expectDialog(page, 'Zymvera');
    assert.equal((await keptBy(page)).length, 1);
    // Installable: the browser finds nothing missing in the manifest, its icons or the worker.
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);

    server.close();
    await context.setOffline(true);
    await page.reload();
    await openingToBench(page);
    for (const [open, address] of [
      [() => page.keyboard.press('F1'), /\/help\/bench\.html#bench$/],
      [async () => {
        await page.getByRole('menubar').getByRole('menuitem', { name: 'Help', exact: true }).click();
        await page.getByRole('menu', { name: 'Help' }).getByRole('menuitem', { name: 'What next?' }).click();
      }, /\/help\/what_next\d\.html#what_next\d$/],
    ]) {
      const opening = context.waitForEvent('page');
      await open();
      const help = await opening;
      await help.waitForLoadState();
      assert.match(help.url(), address);
      assert.ok((await help.locator('body').textContent()).length > 100, help.url());
      await help.close();
    }
    assert.deepEqual(found, []);
  } finally {
    await close();
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('a new build of the site takes the place of the old at the next visit, and the old one is no longer kept', async () => {
  const copy = siteCopy();
  const server = await serve(copy);
  const { context, close } = await launch();
  try {
    await context.addInitScript(() => {
      // A new worker, once active: it has kept its build and deleted the older ones.
      window.zvWorkerChanged = new Promise((resolve) => {
        navigator.serviceWorker.addEventListener('controllerchange', () => {
          const worker = navigator.serviceWorker.controller;
          if (worker.state === 'activated') resolve();
          worker.addEventListener('statechange', () => { if (worker.state === 'activated') resolve(); });
        }, { once: true });
      });
    });
    const page = await context.newPage();
    await page.goto(server.address);
    await expectDialog(page, 'Zymvera');
    const build = (folder) => /^const BUILD = '(\w+)';/.exec(fs.readFileSync(path.join(folder, 'sw.js'), 'utf8'))[1];
    assert.deepEqual(await keptBy(page), [`zymvera-${build(copy)}`]);

    // The new build: a changed page, and its worker.
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="zymvera-build" content="new">\n<title>'));
    const newBuild = makeOffline(root, copy);
    await page.reload();
    // The new worker takes over the page once it has kept the new build and deleted the old.
    await page.evaluate(() => window.zvWorkerChanged);
    assert.deepEqual(await page.evaluate(() => caches.keys()), [`zymvera-${newBuild}`]);

    await page.reload();
    await expectDialog(page, 'Zymvera');
    assert.equal(await page.locator('meta[name="zymvera-build"]').count(), 1);
    await context.setOffline(true);
    await page.reload();
    await expectDialog(page, 'Zymvera');
    assert.equal(await page.locator('meta[name="zymvera-build"]').count(), 1);
  } finally {
    await close();
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
