// Where the page's own files come from. Served, they are files beside the page, fetched, and a
// service worker keeps them for the days without a network. In the page made one file
// (zymvera.html, to open from a disk or a learning platform) they are packed inside it, each
// compressed, and the help book opens within the page. scripts/web/single-file.mjs fills
// `packed` for that page.
const packed = null;

// The bytes of a packed file: base64 of its gzip.
async function unpack(base64) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}
async function unpackJson(base64) {
  return JSON.parse(new TextDecoder().decode(await unpack(base64)));
}

export function loadStrings(language) {
  if (packed) return unpackJson(packed.strings[language]);
  return fetch(`strings-${language}.json`).then((r) => r.json());
}

// Which page of the help book holds each anchor.
export function loadAnchors() {
  if (packed) return unpackJson(packed.anchors);
  return fetch('help-anchors.json').then((r) => r.json());
}

// The font the page measures and draws with, ready to use.
export async function loadFont(family) {
  if (packed) {
    const face = new FontFace(family.replace(/"/g, ''), await unpack(packed.font));
    document.fonts.add(await face.load());
  }
  await document.fonts.load(`14px ${family}`);
}

// What the program's loader needs beyond its glue: the WebAssembly itself, when it is packed.
export async function programOptions() {
  return packed ? { wasmBinary: await unpack(packed.program) } : {};
}

// The served site asks the browser to keep it (sw.js), so that it opens again without a
// network; a browser that keeps nothing still has the page as served. At every visit the
// browser is asked to look for a new build of the site at once, past its HTTP cache.
export function keepSiteOffline() {
  if (packed || !('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
    .then((registration) => registration.update())
    .catch(() => {});
}

// ---- the help book ----
let book = null;   // {path: page} with its style and pictures inside, once unpacked

// Opens a page of the help book ("help/es/intro.html"), at an anchor if given.
export function openHelpPage(page, anchor, title, closeLabel) {
  if (!packed) {
    window.open(`${page}${anchor ? `#${anchor}` : ''}`, 'zymvera-help');
    return;
  }
  showPackedHelp(page, anchor, title, closeLabel).catch((error) => console.warn(error));
}

async function showPackedHelp(page, anchor, title, closeLabel) {
  book ??= await unpackJson(packed.help);
  let dialog = document.getElementById('help-book');
  if (!dialog) {
    dialog = document.createElement('dialog');
    dialog.id = 'help-book';
    dialog.setAttribute('aria-label', title);
    const bar = document.createElement('div');
    bar.className = 'help-bar';
    const heading = document.createElement('h2');
    heading.textContent = title;
    const close = document.createElement('button');
    close.type = 'button';
    close.textContent = closeLabel;
    close.addEventListener('click', () => dialog.close());
    bar.append(heading, close);
    const frame = document.createElement('iframe');
    frame.title = title;
    dialog.append(bar, frame);
    document.body.append(dialog);
  }
  const frame = dialog.querySelector('iframe');
  showBookPage(frame, page, anchor);
  if (!dialog.open) dialog.showModal();
}

// A page of the book in the frame; its links to other pages of the book stay in the frame, any
// other address opens in a window of its own.
function showBookPage(frame, page, anchor) {
  if (!(page in book)) { page = page.replace(/[^/]*$/, 'index.html'); anchor = ''; }
  frame.addEventListener('load', () => {
    const doc = frame.contentDocument;
    doc.documentElement.dataset.page = page;
    const target = anchor && (doc.getElementById(anchor) || doc.getElementsByName(anchor)[0]);
    if (target) target.scrollIntoView(); else frame.contentWindow.scrollTo(0, 0);
    doc.addEventListener('click', (e) => {
      const link = e.target.closest?.('a[href]');
      if (!link) return;
      const href = link.getAttribute('href');
      e.preventDefault();
      if (/^[a-z][a-z0-9+.-]*:/i.test(href)) { window.open(href, '_blank', 'noopener'); return; }
      const [file, fragment = ''] = href.split('#');
      if (!file) {
        (doc.getElementById(fragment) || doc.getElementsByName(fragment)[0])?.scrollIntoView();
        return;
      }
      const folder = page.replace(/[^/]*$/, '');
      showBookPage(frame, new URL(file, `https://book/${folder}`).pathname.slice(1), fragment);
    });
  }, { once: true });
  frame.srcdoc = book[page];
}
