// Puts the web page together in one folder: the page (web/), the program (zymvera.js and
// zymvera.wasm), the string tables converted from the .ts files, the help book with a table
// of its anchors, and the font the page measures and draws with; and the teacher's page
// (teacher.html) with its own program and the texts it shows.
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

// The teacher's page fetches nothing (its policy forbids any connection): its WebAssembly comes
// inside a script, and so does the Spanish table, in which the texts the page shows, found in
// its HTML (data-text) and its script (tr and format), must each have their translation.
fs.copyFileSync(path.join(built, 'zymvera-teacher.js'), path.join(site, 'zymvera-teacher.js'));
const teacherProgram = fs.readFileSync(path.join(built, 'zymvera-teacher.wasm')).toString('base64');
fs.writeFileSync(path.join(site, 'zymvera-teacher-wasm.js'), `export default "${teacherProgram}";\n`);
function teacherTexts(html, script) {
  const texts = new Set();
  for (const m of html.matchAll(/data-text="([^"]*)"/g)) texts.add(decode(m[1]));
  for (const m of script.matchAll(/\b(?:tr|format)\(\s*(?:'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)")/g)) {
    texts.add(m[1] !== undefined ? JSON.parse(`"${m[1].replace(/\\'/g, "'").replace(/"/g, '\\"')}"`) : JSON.parse(`"${m[2]}"`));
  }
  return [...texts];
}
{
  const spanish = readTs(path.join(root, 'resources', 'translations', 'zymvera_es.ts'));
  const texts = teacherTexts(fs.readFileSync(path.join(root, 'web', 'teacher.html'), 'utf8'),
    fs.readFileSync(path.join(root, 'web', 'teacher.js'), 'utf8'));
  const missing = texts.filter((t) => !(t in spanish));
  if (missing.length) {
    console.error(`The teacher's page shows texts with no Spanish translation in zymvera_es.ts:\n  ${missing.join('\n  ')}`);
    process.exit(1);
  }
  fs.writeFileSync(path.join(site, 'teacher-texts.js'), `export default ${JSON.stringify(spanish)};\n`);
}
console.log(`The page is in ${site}`);
