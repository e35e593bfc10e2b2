// Puts the web page together in one folder: the page (web/), the program (zymvera.js and
// zymvera.wasm), the string tables converted from the .ts files, the help book with a table
// of its anchors, and the font the page measures and draws with. Beside it, the teacher's page
// as one file (web/teacher.*, with its program zymvera-teacher.js and .wasm inside).
//   node make-site.mjs <source root> <folder with the programs> <site folder> <font file> [<teacher folder>]
// (the teacher's folder is "teacher" beside the site unless given)
// Then the site's service worker and manifest (offline.mjs) and the page as one file,
// zymvera.html beside the site (single-file.mjs).
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { makeOffline } from './offline.mjs';
import { makeSingleFile } from './single-file.mjs';
import { decodeTs as decode, readTs } from './ts-table.mjs';

const [root, built, site, font, teacherArg] = process.argv.slice(2);
const teacher = teacherArg || path.join(path.dirname(site), 'teacher');

function copyDir(from, to, skip = () => false) {
  fs.mkdirSync(to, { recursive: true });
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    if (skip(entry.name)) continue;
    const a = path.join(from, entry.name), b = path.join(to, entry.name);
    if (entry.isDirectory()) copyDir(a, b); else fs.copyFileSync(a, b);
  }
}

fs.rmSync(site, { recursive: true, force: true });
copyDir(path.join(root, 'web'), site, (name) => name.startsWith('teacher'));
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

// The teacher's page is one file of its own, beside the site and never in it: it shows the true
// constants of the enzyme in any session file, which the students must not find where they
// work. Everything is inside it (the program's WebAssembly, its glue, the Spanish table, the
// style), so that it opens from the teacher's disk as well as from any server, and its policy
// forbids it every connection. The texts the page shows, found in its HTML (data-text) and its
// script (tr and format), must each have their Spanish translation.
function teacherTexts(html, script) {
  const texts = new Set();
  for (const m of html.matchAll(/data-text="([^"]*)"/g)) texts.add(decode(m[1]));
  for (const m of script.matchAll(/\b(?:tr|format)\(\s*(?:'((?:[^'\\]|\\.)*)'|"((?:[^"\\]|\\.)*)")/g)) {
    texts.add(m[1] !== undefined ? JSON.parse(`"${m[1].replace(/\\'/g, "'").replace(/"/g, '\\"')}"`) : JSON.parse(`"${m[2]}"`));
  }
  return [...texts];
}

// Replaces each `from` in `text` (exactly once), or stops the build.
function replaceOnce(text, from, to, what) {
  const at = text.indexOf(from);
  if (at < 0 || text.indexOf(from, at + 1) >= 0) {
    console.error(`make-site: ${what}: expected "${from}" once`);
    process.exit(1);
  }
  return text.slice(0, at) + to + text.slice(at + from.length);
}

// fflate's zip writer for the teacher's page, from scripts/web/node_modules (npm ci there;
// scripts/setup.sh does it): its module's code, put inside the page's script in a scope of its
// own, so that the page needs nothing from anywhere.
function zipWriter() {
  const file = path.join(path.dirname(fileURLToPath(import.meta.url)), 'node_modules', 'fflate', 'esm', 'browser.js');
  if (!fs.existsSync(file)) {
    console.error(`make-site: ${file} is missing: run "npm ci" in scripts/web (scripts/setup.sh does)`);
    process.exit(1);
  }
  let code = fs.readFileSync(file, 'utf8');
  code = code.replace(/^export \{[^}]*\};?[ \t]*$/gm, '').replace(/^export (var|function|const|let|class) /gm, '$1 ');
  if (/^\s*(export|import)\b/m.test(code)) {
    console.error('make-site: fflate\'s module has an import or an export that the page cannot hold');
    process.exit(1);
  }
  return `const { unzipSync, zipSync } = (() => {\n${code}\nreturn { unzipSync, zipSync };\n})();\n`;
}

function teacherPage() {
  const web = (f) => fs.readFileSync(path.join(root, 'web', f), 'utf8');
  let html = web('teacher.html');
  let script = web('teacher.js');
  const spanish = readTs(path.join(root, 'resources', 'translations', 'zymvera_es.ts'));
  const missing = teacherTexts(html, script).filter((t) => !(t in spanish));
  if (missing.length) {
    console.error(`The teacher's page shows texts with no Spanish translation in zymvera_es.ts:\n  ${missing.join('\n  ')}`);
    process.exit(1);
  }
  // Inside a <script>, nothing may read as its end tag.
  const inScript = (json) => json.replace(/</g, '\\u003c');
  const glue = replaceOnce(fs.readFileSync(path.join(built, 'zymvera-teacher.js'), 'utf8'),
    'export default createZymveraTeacher;', '', 'zymvera-teacher.js');
  const program = fs.readFileSync(path.join(built, 'zymvera-teacher.wasm')).toString('base64');
  script = replaceOnce(script, "import createZymveraTeacher from './zymvera-teacher.js';\n", `${glue}\n`, 'teacher.js');
  script = replaceOnce(script, "import programBase64 from './zymvera-teacher-wasm.js';\n",
    `const programBase64 = "${program}";\n`, 'teacher.js');
  script = replaceOnce(script, "import { unzipSync, zipSync } from './fflate.js';\n", zipWriter(), 'teacher.js');
  script = replaceOnce(script, "import spanish from './teacher-texts.js';\n",
    `const spanish = ${inScript(JSON.stringify(spanish))};\n`, 'teacher.js');
  if (/<\/script/i.test(script)) {
    console.error('make-site: the teacher\'s script holds "</script"');
    process.exit(1);
  }
  script = `\n${script}`;
  const hash = crypto.createHash('sha256').update(script, 'utf8').digest('base64');
  const icon = fs.readFileSync(path.join(root, 'resources', 'icons', 'zymvera.svg')).toString('base64');
  html = replaceOnce(html, "script-src 'self'", `script-src 'sha256-${hash}'`, 'teacher.html');
  html = replaceOnce(html, "style-src 'self'", 'style-src', 'teacher.html');
  html = replaceOnce(html, "img-src 'self' data:", 'img-src data:', 'teacher.html');
  html = replaceOnce(html, '<link rel="stylesheet" href="teacher.css">', `<style>\n${web('teacher.css')}</style>`, 'teacher.html');
  html = replaceOnce(html, '<link rel="icon" href="zymvera.svg" type="image/svg+xml">',
    `<link rel="icon" href="data:image/svg+xml;base64,${icon}" type="image/svg+xml">`, 'teacher.html');
  html = replaceOnce(html, '<script type="module" src="teacher.js"></script>', `<script type="module">${script}</script>`,
    'teacher.html');
  fs.rmSync(teacher, { recursive: true, force: true });
  fs.mkdirSync(teacher, { recursive: true });
  fs.writeFileSync(path.join(teacher, 'zymvera-teacher.html'), html);
}
teacherPage();

// The site kept by the browser for the days without a network (its service worker, manifest and
// icons), and the students' page as one file beside the site, to open from a disk.
const single = makeSingleFile(site, path.join(path.dirname(site), 'zymvera.html'));
makeOffline(root, site);
console.log(`The page is in ${site}, the teacher's page in ${path.join(teacher, 'zymvera-teacher.html')}`);
console.log(`The page as one file: ${path.join(path.dirname(site), 'zymvera.html')} (${single.bytes} bytes, ${single.gzipped} gzip-compressed)`);

