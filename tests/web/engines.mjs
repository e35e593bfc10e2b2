// The page in three browser engines, each from the system's packages and never a downloaded
// browser, behind one small interface so that a test is written once:
//   chromium  Debian's chromium, through playwright-core (as the other page tests);
//   firefox   Debian's firefox-esr, through puppeteer-core over WebDriver BiDi, which Firefox
//             speaks itself;
//   webkit    WebKitGTK (Safari's engine): Debian's WebKitWebDriver and its MiniBrowser, through
//             selenium-webdriver's WebDriver client, on an X server of its own (Xvfb).
//
// Why these drivers. One WebDriver client for all three is not to be had from the system's
// packages: Firefox's classic WebDriver server (geckodriver) is not packaged in Debian, and
// selenium-webdriver and WebdriverIO would fetch it. Firefox speaks WebDriver BiDi itself, with
// no server between, and puppeteer-core starts it so and drives it with no browser downloaded:
// key presses, file inputs, scripts run before the page's own, and prompts, all through its API.
// WebKitWebDriver speaks classic WebDriver only (this build refuses the BiDi capability,
// webSocketUrl), and neither puppeteer nor Playwright drives the system's WebKitGTK;
// selenium-webdriver's client, given the address of a WebKitWebDriver this harness starts (so
// its own driver finder never runs), drives it fully: keys through its actions, files through a
// file input, scripts and screenshots. Playwright stays for Chromium, as in the other page tests.
// Measured here, on a shared 2-core machine: a start and a first page took 10-21 s in Firefox
// and 6-13 s in WebKitGTK, so each engine's browser is started once for all its tests.
//
// What differs and how it is hidden:
// - selectors are CSS only, the same in every engine; a control found by its text is marked in
//   the page (data-zv-target) and then clicked by the driver, so the click is the browser's own;
// - clicks and double clicks are the driver's mouse on the element a CSS selector finds;
// - keys use Playwright's names ("Enter", "Control+s", "Alt+Shift+c", "ArrowDown");
// - scripts run in the page as a function and a JSON argument; waiting is polling such a
//   function, in every engine alike;
// - scripts to run before the page's own (test hooks): Playwright and puppeteer install them
//   before any script of the page; classic WebDriver has no such command, so in WebKit they run
//   as soon as a navigation has ended, before the student's first action (the page consults its
//   hooks only when a run or a choice needs them);
// - opened(action): the address of the window an action opens (the help book), then closed;
// - prompts (leaving the page with work not saved) are accepted in every engine; renew() starts
//   a test in a new tab where the driver can close one without its question (in Firefox, the
//   first Return on a page reached by leaving one with work not saved went nowhere, with the
//   focus on the panel's button; in a new tab it does not happen).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch as launchChromium } from './harness.mjs';

export const ENGINES = (process.env.ZV_ENGINES || 'chromium,firefox,webkit').split(',').filter(Boolean);

const FIREFOX = '/usr/bin/firefox-esr';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const VIEWPORT = { width: 1100, height: 760 };

// An expression evaluated in the page as an asynchronous WebDriver script, its promise awaited.
function asyncScript(expression) {
  return `const done = arguments[arguments.length - 1];
    Promise.resolve().then(() => (${expression}))
      .then((value) => done({ value: value === undefined ? null : value }), (e) => done({ error: String(e && e.stack || e) }));`;
}

// ---- Chromium: playwright-core ----
async function chromium() {
  const { context, close } = await launchChromium();
  let page;
  const renew = async () => {
    await page?.close();
    page = await context.newPage();
    page.on('dialog', (d) => d.accept());
  };
  await renew();
  return {
    close,
    renew,
    goto: (url) => page.goto(url).then(() => {}),
    reload: () => page.reload().then(() => {}),
    initScript: (fn, arg) => context.addInitScript(fn, arg),
    expression: (source) => page.evaluate(source),
    script: (source) => page.evaluate(`${source};0`).then(() => {}),
    press: (keys) => page.keyboard.press(keys),
    type: (text) => page.keyboard.type(text),
    click: (selector) => page.click(selector),
    // A double click as the mouse makes it, on a control that may be busy between the clicks.
    dblclick: (selector) => page.dblclick(selector, { force: true }),
    setFiles: (selector, file) => page.setInputFiles(selector, file),
    screenshot: () => page.screenshot(),
    opened: async (action) => {
      const opening = context.waitForEvent('page');
      await action();
      const other = await opening;
      await other.waitForLoadState();
      const url = other.url();
      await other.close();
      return url;
    },
    version: () => context.browser()?.version() ?? page.evaluate(() => navigator.userAgent),
  };
}

// ---- Firefox: puppeteer-core over WebDriver BiDi ----
async function firefox() {
  const { default: puppeteer } = await import('puppeteer-core');
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: FIREFOX,
    headless: true,
    defaultViewport: VIEWPORT,
    extraPrefsFirefox: {
      // A download (a saved session) goes to a folder of the test's, never to a question.
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
    },
  });
  let page;
  const inits = [];
  const renew = async () => {
    await page?.close({ runBeforeUnload: false });
    page = await browser.newPage();
    await page.setViewport(VIEWPORT);
    page.on('dialog', (d) => d.accept().catch(() => {}));
    for (const [fn, arg] of inits) await page.evaluateOnNewDocument(fn, arg);
  };
  await renew();
  return {
    close: async () => { await browser.close(); fs.rmSync(downloads, { recursive: true, force: true }); },
    renew,
    goto: (url) => page.goto(url).then(() => {}),
    reload: () => page.reload().then(() => {}),
    initScript: async (fn, arg) => { inits.push([fn, arg]); await page.evaluateOnNewDocument(fn, arg); },
    expression: (source) => page.evaluate(source),
    script: (source) => page.evaluate(`${source};0`).then(() => {}),
    press: async (keys) => {
      const parts = keys.split('+');
      const last = parts.pop();
      const key = last === 'Space' ? ' ' : last;   // puppeteer names the space bar by its character
      for (const m of parts) await page.keyboard.down(m);
      await page.keyboard.press(key);
      for (const m of parts.reverse()) await page.keyboard.up(m);
    },
    type: (text) => page.keyboard.type(text),
    click: async (selector) => { await (await page.$(selector)).click(); },
    dblclick: async (selector) => { await (await page.$(selector)).click({ count: 2 }); },
    setFiles: async (selector, file) => { await (await page.$(selector)).uploadFile(file); },
    screenshot: () => page.screenshot(),
    opened: async (action) => {
      const before = new Set(await browser.pages());
      await action();
      for (let tries = 0; tries < 200; ++tries) {
        const other = (await browser.pages()).find((p) => !before.has(p) && p.url() !== 'about:blank');
        if (other) { const url = other.url(); await other.close(); return url; }
        await new Promise((r) => setTimeout(r, 50));
      }
      throw new Error('firefox: no window opened');
    },
    version: () => browser.version(),
  };
}

// ---- WebKitGTK: WebKitWebDriver and MiniBrowser through selenium-webdriver ----

// An X server of its own, for as long as the browser runs: MiniBrowser has no headless mode.
async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '1', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  const display = await new Promise((resolve, reject) => {
    xvfb.stdout.once('data', (d) => resolve(`:${String(d).trim()}`));
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
  });
  return { display, stop: () => xvfb.kill() };
}

async function freePort() {
  const net = await import('node:net');
  return new Promise((resolve) => {
    const s = net.createServer().listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
  });
}

async function webkit() {
  const { Builder, By, Key } = await import('selenium-webdriver');
  const x = await startXvfb();
  const port = await freePort();
  const server = spawn(WEBKIT_DRIVER, [`--port=${port}`], { env: { ...process.env, DISPLAY: x.display }, stdio: 'ignore' });
  const stop = () => { server.kill(); x.stop(); };
  let driver;
  try {
    for (let tries = 0; ; ++tries) {
      try {
        await fetch(`http://127.0.0.1:${port}/status`);
        break;
      } catch (e) {
        if (tries > 100) throw e;
        await new Promise((r) => setTimeout(r, 50));
      }
    }
    driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
      browserName: 'MiniBrowser',
      unhandledPromptBehavior: 'accept',
      'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] },
    }).build();
    await driver.manage().window().setRect(VIEWPORT);
  } catch (e) {
    stop();
    throw e;
  }
  const keyNames = {
    Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, Space: ' ', Backspace: Key.BACK_SPACE, Delete: Key.DELETE,
    ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT,
    Home: Key.HOME, End: Key.END, Control: Key.CONTROL, Alt: Key.ALT, Shift: Key.SHIFT, Meta: Key.META, F1: Key.F1,
  };
  const inits = [];
  const runInits = async () => { for (const s of inits) await driver.executeScript(s); };
  const expression = async (source) => {
    const result = await driver.executeAsyncScript(asyncScript(source));
    if (result?.error) throw new Error(result.error);
    return result?.value;
  };
  return {
    close: async () => { try { await driver.quit(); } finally { stop(); } },
    // One window throughout: leaving a page is a navigation, its question accepted.
    renew: async () => {},
    goto: async (url) => { await driver.get(url); await runInits(); },
    reload: async () => { await driver.navigate().refresh(); await runInits(); },
    initScript: async (fn, arg) => { inits.push(`(${fn})(${JSON.stringify(arg ?? null)});`); },
    expression,
    script: async (source) => { await driver.executeScript(source); },
    press: async (keys) => {
      const parts = keys.split('+').map((k) => keyNames[k] ?? (k.length === 1 ? k : null));
      if (parts.includes(null)) throw new Error(`no WebDriver key for ${keys}`);
      const key = parts.pop();
      let actions = driver.actions();
      for (const m of parts) actions = actions.keyDown(m);
      actions = actions.keyDown(key).keyUp(key);
      for (const m of parts.reverse()) actions = actions.keyUp(m);
      await actions.perform();
    },
    type: (text) => driver.actions().sendKeys(text).perform(),
    click: async (selector) => { await (await driver.findElement(By.css(selector))).click(); },
    dblclick: async (selector) => { await driver.actions().doubleClick(await driver.findElement(By.css(selector))).perform(); },
    setFiles: async (selector, file) => { await (await driver.findElement(By.css(selector))).sendKeys(file); },
    screenshot: async () => Buffer.from(await driver.takeScreenshot(), 'base64'),
    opened: async (action) => {
      const mine = await driver.getWindowHandle();
      const before = new Set(await driver.getAllWindowHandles());
      await action();
      for (let tries = 0; tries < 200; ++tries) {
        const other = (await driver.getAllWindowHandles()).find((h) => !before.has(h));
        if (other) {
          await driver.switchTo().window(other);
          let url = await driver.getCurrentUrl();
          for (let k = 0; k < 100 && url === 'about:blank'; ++k) {
            await new Promise((r) => setTimeout(r, 50));
            url = await driver.getCurrentUrl();
          }
          await driver.close();
          await driver.switchTo().window(mine);
          return url;
        }
        await new Promise((r) => setTimeout(r, 50));
      }
      throw new Error('webkit: no window opened');
    },
    version: async () => (await driver.getCapabilities()).get('browserVersion'),
  };
}

const starters = { chromium, firefox, webkit };

// A fresh browser of this engine (a new profile) with one tab, and the calls common to all.
export async function openBrowser(engine) {
  if (!starters[engine]) throw new Error(`no engine "${engine}": the engines are ${Object.keys(starters).join(', ')}`);
  const tab = await starters[engine]();
  tab.engine = engine;
  // tab.script(source): a script (statements) run in the page, such as a library to add.
  // A function of the page called with one argument (JSON), and what it returns (JSON), its
  // promise awaited; nothing (undefined) comes back as null, as WebDriver gives it. It goes to
  // every driver as the same expression.
  tab.evaluate = async (fn, arg) => (await tab.expression(`(${fn})(${JSON.stringify(arg ?? null)})`)) ?? null;

  // Polls a function in the page until it returns something true (an element found counts as
  // true, since no driver hands elements back alike); returns it.
  tab.waitFor = async (fn, arg, { timeout = 20000, what = String(fn) } = {}) => {
    const end = Date.now() + timeout;
    for (;;) {
      const value = await tab.expression(`((v) => (v instanceof Node ? true : v))((${fn})(${JSON.stringify(arg ?? null)}))`);
      if (value) return value;
      if (Date.now() > end) throw new Error(`${engine}: waited ${timeout} ms for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  tab.text = (selector) => tab.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
  tab.attribute = (selector, name) => tab.evaluate(([s, n]) => document.querySelector(s)?.getAttribute(n) ?? null, [selector, name]);
  // Marks the element a function in the page returns, and gives a selector for it.
  tab.mark = async (fn, arg) => {
    const mark = await tab.expression(`((e) => {
      if (!e) return null;
      window.zvMarks = (window.zvMarks || 0) + 1;
      e.setAttribute('data-zv-target', String(window.zvMarks));
      return String(window.zvMarks);
    })((${fn})(${JSON.stringify(arg ?? null)}))`);
    return mark ? `[data-zv-target="${mark}"]` : null;
  };
  tab.clickWhere = async (fn, arg, what) => {
    const selector = await tab.mark(fn, arg);
    if (!selector) throw new Error(`${engine}: nothing to click for ${what}`);
    await tab.click(selector);
  };
  return tab;
}
