// The site's small server (scripts/web/serve.mjs) against requests a browser would never make:
// it answers each one, serves nothing from outside its folder, and keeps serving after them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { serve } from './harness.mjs';

// A site and, beside it, a folder whose name begins with the site's: its secret must stay there.
let server;
let base;
before(async () => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'zymvera-serve-'));
  fs.mkdirSync(path.join(top, 'site', 'help'), { recursive: true });
  fs.mkdirSync(path.join(top, 'site-secret'));
  fs.writeFileSync(path.join(top, 'site', 'index.html'), '<!DOCTYPE html><title>Zymvera</title>\n');
  fs.writeFileSync(path.join(top, 'site', 'zymvera.wasm'), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
  fs.writeFileSync(path.join(top, 'site', 'help', 'index.html'), '<p>help</p>\n');
  fs.writeFileSync(path.join(top, 'site', '..notes.txt'), 'a name that begins with two dots\n');
  fs.writeFileSync(path.join(top, 'site-secret', 'secret.txt'), 'SECRET\n');
  fs.writeFileSync(path.join(top, 'secret.txt'), 'SECRET\n');
  server = await serve(path.join(top, 'site'));
  base = new URL(server.address);
});
after(() => server?.close());

// One request with the path exactly as written (no client's own tidying), bounded in time.
function get(rawPath) {
  return new Promise((resolve, reject) => {
    const request = http.request({ host: base.hostname, port: base.port, path: rawPath, method: 'GET', timeout: 5000 },
      (response) => {
        const chunks = [];
        response.on('data', (c) => chunks.push(c));
        response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks).toString() }));
      });
    request.on('timeout', () => request.destroy(new Error(`no answer to ${rawPath}`)));
    request.on('error', reject);
    request.end();
  });
}

test('every answer, refused or not, is given with nosniff, and the server goes on serving after each', async () => {
  const cases = [
    // [path, status, what the body holds]
    ['/', 200, /<title>Zymvera<\/title>/],
    ['/index.html', 200, /Zymvera/],
    ['/help/', 200, /help/],
    ['/..notes.txt', 200, /two dots/],
    ['/%E0%A4%A', 400, /Bad request/],          // not UTF-8 once decoded
    ['/%', 400, /Bad request/],
    ['/a%00.html', 400, /Bad request/],          // a NUL in the name
    ['/..%2fsite-secret/secret.txt', 403, /Forbidden/],
    ['/%2e%2e/site-secret/secret.txt', 404, /Not found/],  // an address's own dots: /site-secret/ in the site
    ['/help/..%2f..%2fsecret.txt', 403, /Forbidden/],
    ['/..%5csite-secret%5csecret.txt', 404, /Not found/],  // a backslash is a name's character here
    ['/missing.html', 404, /Not found/],
  ];
  for (const [rawPath, status, body] of cases) {
    const answer = await get(rawPath);
    assert.equal(answer.status, status, rawPath);
    assert.match(answer.body, body, rawPath);
    assert.doesNotMatch(answer.body, /SECRET/, rawPath);
    assert.equal(answer.headers['x-content-type-options'], 'nosniff', rawPath);
    // Still serving.
    assert.equal((await get('/index.html')).status, 200, `after ${rawPath}`);
  }
});

test('the program is sent as WebAssembly', async () => {
  const answer = await get('/zymvera.wasm');
  assert.equal(answer.status, 200);
  assert.equal(answer.headers['content-type'], 'application/wasm');
});
