// Puts the web page together in one folder: the page (web/), the program (zymvera.js and
// zymvera.wasm), the string tables converted from the .ts files, the help book with a table
// of its anchors, and the font the page measures and draws with.
//   node make-site.mjs <source root> <folder with zymvera.js and .wasm> <site folder> <font file>
import fs from 'node:fs';
import path from 'node:path';

const [root, built, site, font] = process.argv.slice(2);

function decode(text) {
  return text
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&amp;/g, '&');
}

// A .ts table as {English text: translation}; entries without a finished translation are left
// out, so that the English text shows, as the desktop program does.
export function readTs(file) {
  const xml = fs.readFileSync(file, 'utf8');
  const table = {};
  for (const m of xml.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
    const translation = /<translation(?:\s+type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(m[1]);
    if (!source || !translation) continue;
    if (translation[1] === 'unfinished' || translation[1] === 'obsolete' || translation[1] === 'vanished') continue;
    if (translation[2] === '') continue;
    table[decode(source[1])] = decode(translation[2]);
  }
  return table;
}

function copyDir(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, entry.name), b = path.join(to, entry.name);
    if (entry.isDirectory()) copyDir(a, b); else fs.copyFileSync(a, b);
  }
}

fs.rmSync(site, { recursive: true, force: true });
copyDir(path.join(root, 'web'), site);
for (const f of ['zymvera.js', 'zymvera.wasm']) fs.copyFileSync(path.join(built, f), path.join(site, f));
for (const language of ['en', 'es']) {
  const table = readTs(path.join(root, 'resources', 'translations', `zymvera_${language}.ts`));
  fs.writeFileSync(path.join(site, `strings-${language}.json`), JSON.stringify(table));
}
copyDir(path.join(root, 'resources', 'help'), path.join(site, 'help'));
// Which page holds each anchor, from the English pages (the Spanish ones have the same).
const anchors = {};
const helpDir = path.join(root, 'resources', 'help');
for (const file of fs.readdirSync(helpDir).filter((f) => f.endsWith('.html')).sort()) {
  const html = fs.readFileSync(path.join(helpDir, file), 'utf8');
  for (const m of html.matchAll(/<a\s+(?:name|id)="([^"]+)"/g)) if (!(m[1] in anchors)) anchors[m[1]] = file;
}
fs.writeFileSync(path.join(site, 'help-anchors.json'), JSON.stringify(anchors));
fs.copyFileSync(path.join(root, 'resources', 'icons', 'zymvera.svg'), path.join(site, 'zymvera.svg'));
fs.mkdirSync(path.join(site, 'fonts'), { recursive: true });
fs.copyFileSync(font, path.join(site, 'fonts', 'LiberationSans-Regular.ttf'));
console.log(`The page is in ${site}`);
