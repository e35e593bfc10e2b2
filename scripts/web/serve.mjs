// A small static server for the built page, on 127.0.0.1 only.
//   node serve.mjs <site folder> [port]   (port 0: any free port; the address is printed)
// It serves the files inside the site folder and nothing else: a path is decoded once, and a
// path that cannot be decoded, or that holds a NUL, is answered 400; one that leads out of the
// folder (by "..", encoded or not) is answered 403, whatever the folders beside it are called.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const root = path.resolve(process.argv[2] || 'build-web/site');
const port = Number(process.argv[3] ?? 8023);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json; charset=utf-8', '.wasm': 'application/wasm',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json', '.woff2': 'font/woff2',
};
// Every answer: the browser takes each file as the type it is sent with, never as one it guesses.
const always = { 'x-content-type-options': 'nosniff' };

function answer(response, status, text) {
  response.writeHead(status, { ...always, 'content-type': 'text/plain; charset=utf-8' }).end(`${text}\n`);
}

// The file a request's path names inside the site, or the status that refuses it.
function fileFor(requestUrl) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(requestUrl, 'http://127.0.0.1').pathname);
  } catch {
    return { status: 400 };
  }
  if (pathname.includes('\0')) return { status: 400 };
  const file = path.join(root, pathname);
  // Inside the site means the site folder itself or below it, compared by whole components.
  const inside = path.relative(root, file);
  if (inside.split(path.sep).includes('..') || path.isAbsolute(inside)) return { status: 403 };
  return { file: pathname.endsWith('/') ? path.join(file, 'index.html') : file };
}

const server = http.createServer((request, response) => {
  const { file, status } = fileFor(request.url);
  if (status === 400) { answer(response, 400, 'Bad request'); return; }
  if (status === 403) { answer(response, 403, 'Forbidden'); return; }
  fs.stat(file, (error, stat) => {
    if (error || !stat.isFile()) { answer(response, 404, 'Not found'); return; }
    response.writeHead(200, {
      ...always,
      'content-type': types[path.extname(file)] || 'application/octet-stream',
      'content-length': stat.size,
      'cache-control': 'no-cache',
    });
    // A file that goes away while it is sent ends that answer only.
    fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
});
// A connection that breaks off, or sends what is not HTTP, ends alone.
server.on('clientError', (error, socket) => {
  if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
  else socket.destroy();
});

server.listen(port, '127.0.0.1', () => {
  console.log(`Zymvera is served at http://127.0.0.1:${server.address().port}/`);
});
