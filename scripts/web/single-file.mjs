// The students' page as one file, zymvera.html, made from the built site: its scripts joined
// into one, and inside it, each gzip-compressed and in base64, the program's WebAssembly, the
// string tables, the help book (its style and pictures in its pages) and the font. It opens from
// a disk (file://), from a stick or from a learning platform's files, needing nothing beside it.
// Its policy names its one script by its hash and lets it connect nowhere.
//   node single-file.mjs <site folder> <file to write>     (make-site.mjs does this as a step)
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

function fail(message) {
  console.error(`single-file: ${message}`);
  process.exit(1);
}

function replaceOnce(text, from, to, what) {
  const matches = typeof from === 'string' ? text.split(from).length - 1 : [...text.matchAll(new RegExp(from, 'g'))].length;
  if (matches !== 1) fail(`${what}: expected ${from} once, found it ${matches} times`);
  return text.replace(from, () => to);
}

const packBytes = (bytes) => zlib.gzipSync(bytes, { level: 9 }).toString('base64');
const packJson = (value) => packBytes(Buffer.from(JSON.stringify(value), 'utf8'));

// The page's modules, each in a function of its own that returns what it exports, in the order
// that each comes after the modules it imports; the page's own module last. Only the forms of
// import and export the page uses are taken; any other stops the build.
function joinModules(site, files, packed) {
  const done = new Map();
  const objectName = (file) => `zv_module_${file.replace(/\.js$/, '').replace(/\W/g, '_')}`;
  const parts = [];
  function add(file) {
    if (done.has(file)) return;
    done.set(file, null);
    let text = fs.readFileSync(path.join(site, file), 'utf8');
    if (file === 'zymvera.js') {
      // The program's glue (emscripten) exports its loader as the module's default.
      text = replaceOnce(text, 'export default createZymvera;', '', file);
      parts.push(`const ${objectName(file)} = (() => {\n${text}\nreturn { default: createZymvera };\n})();`);
      return;
    }
    if (file === 'files.js') text = replaceOnce(text, 'const packed = null;', `const packed = ${packed};`, file);
    const imports = [];
    text = text.replace(/^import\s+(.+?)\s+from\s+'\.\/([\w.-]+\.js)';\n/gm, (_, what, from) => {
      add(from);
      const m = objectName(from);
      if (/^\*\s+as\s+\w+$/.test(what)) imports.push(`const ${what.split(/\s+/).pop()} = ${m};`);
      else if (/^\{[\w\s,]+\}$/.test(what)) imports.push(`const ${what} = ${m};`);
      else if (/^\w+$/.test(what)) imports.push(`const ${what} = ${m}.default;`);
      else fail(`${file}: an import of a form not taken: ${what}`);
      return '';
    });
    const exported = [];
    text = text.replace(/^export\s+((?:async\s+)?function\*?|const|let|class)\s+(\w+)/gm, (_, kind, name) => {
      exported.push(name);
      return `${kind} ${name}`;
    });
    if (/^\s*(?:import|export)\b/m.test(text)) fail(`${file}: an import or export of a form not taken`);
    parts.push(`const ${objectName(file)} = (() => {\n${imports.join('\n')}\n${text}\nreturn { ${exported.join(', ')} };\n})();`);
  }
  for (const file of files) add(file);
  return parts.join('\n');
}

// A picture of the help book as small as it can be made without changing a pixel (zopflipng
// writes a palette where the colours allow and compresses harder): the pictures are half of what
// the one-file page carries. It takes seconds a picture, so each is kept in `cache` by its
// content's hash. Without zopflipng (scripts/setup.sh installs it), the picture as it is.
let warned = false;
function smallPicture(file, cache) {
  const bytes = fs.readFileSync(file);
  if (!file.endsWith('.png')) return bytes;
  const kept = path.join(cache, `${crypto.createHash('sha256').update(bytes).digest('hex')}.png`);
  if (!fs.existsSync(kept)) {
    fs.mkdirSync(cache, { recursive: true });
    try {
      execFileSync('zopflipng', ['-y', '--iterations=1', '--filters=0me', file, `${kept}.part`], { stdio: 'ignore' });
      fs.renameSync(`${kept}.part`, kept);
    } catch {
      if (!warned) console.warn('single-file: zopflipng did not run (scripts/setup.sh installs it): the pictures go in as they are');
      warned = true;
      return bytes;
    }
  }
  const small = fs.readFileSync(kept);
  return small.length < bytes.length ? small : bytes;
}

// Each page of the help book ("help/es/intro.html") with its style sheet and its pictures inside.
function helpBook(site, cache) {
  const book = {};
  const walk = (folder) => {
    for (const entry of fs.readdirSync(path.join(site, folder), { withFileTypes: true })) {
      const name = `${folder}/${entry.name}`;
      if (entry.isDirectory()) { walk(name); continue; }
      if (!name.endsWith('.html')) continue;
      const here = path.posix.dirname(name);
      let html = fs.readFileSync(path.join(site, name), 'utf8');
      html = html.replace(/<link\s+rel="stylesheet"[^>]*\bhref="([^"]+)"[^>]*>/g, (_, href) =>
        `<style>\n${fs.readFileSync(path.join(site, here, href), 'utf8')}</style>`);
      html = html.replace(/\bsrc="([^":]+\.(png|svg))"/g, (_, src, type) => {
        const file = path.join(site, here, src);
        if (!fs.existsSync(file)) fail(`${name}: no picture ${src}`);
        const mime = type === 'svg' ? 'image/svg+xml' : 'image/png';
        return `src="data:${mime};base64,${smallPicture(file, cache).toString('base64')}"`;
      });
      book[name] = html;
    }
  };
  walk('help');
  return book;
}

export function makeSingleFile(site, out, cache = path.join(path.dirname(out), 'picture-cache')) {
  const read = (f) => fs.readFileSync(path.join(site, f));
  const packed = {
    program: packBytes(read('zymvera.wasm')),
    font: packBytes(read(path.join('fonts', 'LiberationSans-Regular.ttf'))),
    strings: { en: packBytes(read('strings-en.json')), es: packBytes(read('strings-es.json')) },
    anchors: packBytes(read('help-anchors.json')),
    help: packJson(helpBook(site, cache)),
  };
  let script = `\n${joinModules(site, ['zymvera-page.js'], JSON.stringify(packed))}\n`;
  if (/<\/script|<!--/i.test(script)) fail('the script holds "</script" or "<!--"');
  const hash = crypto.createHash('sha256').update(script, 'utf8').digest('base64');

  let html = read('index.html').toString('utf8');
  const policy = [
    "default-src 'none'", `script-src 'sha256-${hash}' 'wasm-unsafe-eval'`, "style-src 'unsafe-inline'",
    'img-src data: blob:', "connect-src 'none'", "form-action 'none'", "base-uri 'none'", "object-src 'none'",
  ].join('; ');
  html = replaceOnce(html, /<!--(?:(?!-->)[\s\S])*-->\s*<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
    '<!-- The page, made one file: its one script (named by its hash) runs the program\'s WebAssembly\n'
    + '     (\'wasm-unsafe-eval\'); it has everything inside it and connects nowhere. -->\n'
    + `<meta http-equiv="Content-Security-Policy" content="${policy}">`, 'index.html');
  // The font comes from inside the script, not from a file beside the page.
  const css = read('zymvera.css').toString('utf8').replace(/@font-face\s*\{[^}]*\}\s*/, '');
  html = replaceOnce(html, '<link rel="stylesheet" href="zymvera.css">', `<style>\n${css}</style>`, 'index.html');
  html = replaceOnce(html, '<link rel="icon" href="zymvera.svg" type="image/svg+xml">',
    `<link rel="icon" href="data:image/svg+xml;base64,${read('zymvera.svg').toString('base64')}" type="image/svg+xml">`, 'index.html');
  html = html.replace(/<link rel="(?:preload|manifest)"[^>]*>\n/g, '');
  html = replaceOnce(html, '<script type="module" src="zymvera-page.js"></script>', `<script type="module">${script}</script>`,
    'index.html');
  if (/\b(?:href|src)="(?!data:)[^"#]/.test(html.replace(/<script[\s\S]*<\/script>/, ''))) {
    fail('the page still names a file beside it');
  }
  fs.writeFileSync(out, html);
  return { bytes: Buffer.byteLength(html), gzipped: zlib.gzipSync(html, { level: 9 }).length };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [site, out] = process.argv.slice(2);
  const { bytes, gzipped } = makeSingleFile(site, out);
  console.log(`${out}: ${bytes} bytes, ${gzipped} gzip-compressed`);
}
