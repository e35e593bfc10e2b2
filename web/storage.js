// The session kept in the browser between visits (IndexedDB): the bytes of a session file, as
// the program's encoder wrote them after the last run or analysis.
const DB = 'zymvera';
const STORE = 'sessions';
const KEY = 'current';

function open() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open(DB, 1);
    request.onupgradeneeded = () => request.result.createObjectStore(STORE);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

async function run(mode, work) {
  const db = await open();
  return new Promise((resolve, reject) => {
    const t = db.transaction(STORE, mode);
    const request = work(t.objectStore(STORE));
    t.oncomplete = () => { db.close(); resolve(request?.result); };
    t.onerror = () => { db.close(); reject(t.error); };
  });
}

let writing = Promise.resolve();

export function keepSession(bytes, day) {
  const copy = new Uint8Array(bytes);
  writing = writing.then(() => run('readwrite', (s) => s.put({ bytes: copy, day, at: Date.now() }, KEY))).catch(() => {});
  window.zvKeeping = writing;
}

export async function keptSession() {
  try {
    const kept = await run('readonly', (s) => s.get(KEY));
    return kept ? kept.bytes : null;
  } catch {
    return null;
  }
}

export function forgetSession() {
  writing = writing.then(() => run('readwrite', (s) => s.delete(KEY))).catch(() => {});
  window.zvKeeping = writing;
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
