// The session kept in the browser between visits (IndexedDB): the bytes of a session file, as
// the program's encoder wrote them after the last change of the session. Whatever the browser
// holds there (written by another version of the page, damaged, or of another shape), the page
// starts: a kept session that cannot be read is set aside under another key, never deleted.
const DB = 'zymvera';
const STORE = 'sessions';
const KEY = 'current';

function request(r) {
  return new Promise((resolve, reject) => {
    r.onsuccess = () => resolve(r.result);
    r.onerror = () => reject(r.error);
  });
}

function openAt(version) {
  return new Promise((resolve, reject) => {
    const r = version === undefined ? indexedDB.open(DB) : indexedDB.open(DB, version);
    r.onupgradeneeded = () => {
      if (!r.result.objectStoreNames.contains(STORE)) r.result.createObjectStore(STORE);
    };
    r.onsuccess = () => {
      // Another tab of a newer page may need the database: this one lets go.
      r.result.onversionchange = () => r.result.close();
      resolve(r.result);
    };
    r.onerror = () => reject(r.error);
    r.onblocked = () => reject(new Error('blocked'));
  });
}

// The database at whatever version it is; without the store, a version up, with the store.
async function open() {
  const db = await openAt(undefined);
  if (db.objectStoreNames.contains(STORE)) return db;
  const version = db.version + 1;
  db.close();
  return openAt(version);
}

async function run(mode, work) {
  const db = await open();
  try {
    return await new Promise((resolve, reject) => {
      const t = db.transaction(STORE, mode);
      const r = work(t.objectStore(STORE));
      t.oncomplete = () => resolve(r?.result);
      t.onerror = () => reject(t.error);
      t.onabort = () => reject(t.error);
    });
  } finally {
    db.close();
  }
}

// The bytes in a kept value, whatever binary shape it has, or null.
async function bytesOf(value) {
  if (value instanceof Uint8Array) return value;
  if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  if (typeof Blob !== 'undefined' && value instanceof Blob) return new Uint8Array(await value.arrayBuffer());
  return null;
}

let writing = Promise.resolve();
let aside = '';          // the key a kept session that could not be read was set aside under
let found = false;       // whether a kept session was found (read or not)
function queue(work) {
  writing = writing.then(work).catch((error) => console.warn('Zymvera: the browser did not keep the session:', error));
  window.zvKeeping = writing;
  return writing;
}

function setAside() {
  aside = `set aside ${new Date().toISOString()}`;
  const key = aside;
  queue(() => run('readwrite', (s) => {
    const r = s.get(KEY);
    r.onsuccess = () => {
      if (r.result !== undefined) s.put(r.result, key);
      s.delete(KEY);
    };
    return r;
  }));
  return key;
}

// The kept session's bytes, or null when there is none or it cannot be read (then it is set
// aside, and setAsideKeptSession names it).
export async function keptSession() {
  let value;
  try {
    value = await run('readonly', (s) => s.get(KEY));
  } catch (error) {
    // The browser refuses the storage (a private window, a full disk): nothing kept to offer.
    console.warn('Zymvera: the kept session cannot be read:', error);
    return null;
  }
  if (value === undefined) return null;
  found = true;
  try {
    const bytes = await bytesOf(value !== null && typeof value === 'object' && 'bytes' in value ? value.bytes : value);
    if (bytes) return bytes;
  } catch (error) {
    console.warn('Zymvera: the kept session cannot be read:', error);
  }
  setAside();
  return null;
}

// The program could not read the kept session: it is set aside, and its new key named; empty
// when nothing was kept.
export function setAsideKeptSession() {
  if (aside) return aside;
  return found ? setAside() : '';
}

export function keepSession(bytes, day) {
  const copy = new Uint8Array(bytes);
  found = false;
  queue(() => run('readwrite', (s) => s.put({ bytes: copy, day, at: Date.now() }, KEY)));
}

export function forgetSession() {
  found = false;
  queue(() => run('readwrite', (s) => s.delete(KEY)));
}

// Whether the browser keeps anything for this page (some keep nothing for a page opened from a
// disk, or in a private window).
export async function storageWorks() {
  try {
    (await open()).close();
    return true;
  } catch {
    return false;
  }
}
