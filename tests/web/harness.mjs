// Serves build-web/site on 127.0.0.1 and opens it in the system's Chromium, headless, with a
// fresh profile; nothing here downloads a browser.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.ZV_WEB_SITE || path.join(root, 'build-web', 'site');

export const CHROMIUM_FLAGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Serves a folder (the built site unless another is given) on a free loopback port.
export async function serve(folder = site) {
  const server = spawn(process.execPath, [path.join(root, 'scripts', 'web', 'serve.mjs'), folder, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (m) resolve(m[0]);
    });
    server.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
  });
  return { address, close: () => server.kill() };
}

// The window's size in CSS pixels and the desktop's scale (1.5 for 150 %), if not the usual.
// `screen` gives in CSS pixels and the desktop's scale (1.5 for 150 %).
export async function launch({ width = 1100, height = 760, scale = 1 } = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_FLAGS,
    acceptDownloads: true,
    permissions: ['clipboard-read', 'clipboard-write'],
    viewport: { width, height },
    deviceScaleFactor: scale,
  });
  const close = async () => {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { context, close };
}

// The open dialog on top (the last one opened).
export function topDialog(page) {
  return page.locator('#dialogs dialog[open]').last();
}

// Answers the dialog on top with one of its buttons, by its name.
export async function press(page, name) {
  await topDialog(page).getByRole('button', { name, exact: true }).click();
}

// Waits until the dialog on top has this title.
export async function expectDialog(page, title) {
  await topDialog(page).getByRole('heading', { name: title, exact: true }).waitFor({ timeout: 15000 });
}

export async function noDialog(page) {
  await page.waitForFunction(() => !document.querySelector('#dialogs dialog[open]'), null, { timeout: 15000 });
}
