// The served site made to work without a network and to install as an app: its service worker
// (web/sw.js, with the build's hash and the list of the site's files written above it), its
// manifest and its icons. The icons zymvera-192.png and zymvera-512.png in resources/icons are
// the program's icon, zymvera.svg, drawn at those sizes by Chromium.
//   node offline.mjs <source root> <site folder>     (make-site.mjs does this as its last step)
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

function filesUnder(folder, prefix = '') {
  const found = [];
  for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) found.push(...filesUnder(path.join(folder, entry.name), `${name}/`));
    else found.push(name);
  }
  return found.sort();
}

export function makeOffline(root, site) {
  for (const size of [192, 512]) {
    fs.copyFileSync(path.join(root, 'resources', 'icons', `zymvera-${size}.png`), path.join(site, `zymvera-${size}.png`));
  }
  const manifest = {
    name: 'Zymvera',
    short_name: 'Zymvera',
    description: 'An enzyme kinetics laboratory',
    start_url: './',
    scope: './',
    display: 'standalone',
    background_color: '#ececec',
    theme_color: '#1d4e6b',
    icons: [
      { src: 'zymvera-192.png', sizes: '192x192', type: 'image/png' },
      { src: 'zymvera-512.png', sizes: '512x512', type: 'image/png' },
      { src: 'zymvera.svg', sizes: 'any', type: 'image/svg+xml' },
    ],
  };
  fs.writeFileSync(path.join(site, 'manifest.webmanifest'), `${JSON.stringify(manifest, null, 2)}\n`);
  // Every file the site serves but the worker itself, and the site's own address (its index.html).
  const files = filesUnder(site).filter((f) => f !== 'sw.js');
  const hash = crypto.createHash('sha256');
  for (const f of files) hash.update(`${f}\0`).update(fs.readFileSync(path.join(site, f)));
  const worker = fs.readFileSync(path.join(root, 'web', 'sw.js'), 'utf8');
  hash.update(worker);
  const build = hash.digest('hex').slice(0, 16);
  fs.writeFileSync(path.join(site, 'sw.js'),
    `const BUILD = '${build}';\nconst FILES = ${JSON.stringify(['./', ...files])};\n${worker}`);
  return build;
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, site] = process.argv.slice(2);
  console.log(`The site's build is ${makeOffline(root, site)}`);
}
