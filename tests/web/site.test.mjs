// How the site is put together (scripts/web): the translation tables read from the .ts files as
// the desktop program reads them, and the help book's pages.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { decodeTs, parseTs, readTs } from '../../scripts/web/ts-table.mjs';
import { root } from './harness.mjs';

test('a .ts text is decoded as Qt reads it: entities, numeric references and the bytes XML cannot hold', () => {
  const cases = [
    ['plain', 'plain'],
    ['a &lt;b&gt; &amp; &quot;c&quot; &apos;d&apos;', 'a <b> & "c" \'d\''],
    ['&amp;lt; stays a text', '&lt; stays a text'],
    ['&#xb5;L and &#181;', 'µL and µ'],
    ['Enzyme <byte value="xd"/>\nSolution', 'Enzyme \r\nSolution'],
    ['<byte value="x9"/>tab, <byte value="13"/>decimal', '\ttab, \rdecimal'],
    ['  Simulation time:  <byte value="xd"/>\n %2lu:%02lu  <byte value="xd"/>\n', '  Simulation time:  \r\n %2lu:%02lu  \r\n'],
  ];
  for (const [written, read] of cases) assert.equal(decodeTs(written), read, written);
});

test('only finished translations enter a table', () => {
  const xml = (type, text) => `<message><source>Go</source>${type === null ? '' : `<translation${type ? ` type="${type}"` : ''}>${text}</translation>`}</message>`;
  const cases = [
    [xml('', 'Adelante'), { Go: 'Adelante' }],
    [xml('unfinished', 'Adelante'), {}],
    [xml('obsolete', 'Adelante'), {}],
    [xml('vanished', 'Adelante'), {}],
    [xml('', ''), {}],
    [xml(null), {}],
  ];
  for (const [ts, table] of cases) assert.deepEqual(parseTs(`<TS>${ts}</TS>`), table, ts);
});

test('the tables the page reads hold no undecoded markup, and the bench\'s labels are found in them', () => {
  for (const language of ['en', 'es']) {
    const table = readTs(path.join(root, 'resources', 'translations', `zymvera_${language}.ts`));
    const marked = Object.entries(table).filter(([k, v]) => /<byte|&[a-z#0-9]+;/.test(k + v));
    assert.deepEqual(marked, [], language);
  }
  const spanish = readTs(path.join(root, 'resources', 'translations', 'zymvera_es.ts'));
  assert.match(spanish['  Simulation time:  \r\n %2lu:%02lu  \r\n  %@ (day %lu)  '], /Hora simulada:  \r\n[\s\S]*\(día %lu\)/);
  assert.match(spanish['Enzyme \r\nSolution Remaining: \r\n %ld µL'], /^Disolución de \r\nenzima restante: \r\n %ld µL$/);
});

test('every page of the help book declares itself HTML in its language', () => {
  const help = path.join(root, 'resources', 'help');
  const books = [['en', help], ['es', path.join(help, 'es')]];
  for (const [language, folder] of books) {
    const pages = fs.readdirSync(folder).filter((f) => f.endsWith('.html'));
    assert.ok(pages.length > 0, folder);
    for (const page of pages) {
      const html = fs.readFileSync(path.join(folder, page), 'utf8');
      assert.match(html, new RegExp(`^<!DOCTYPE html>\\n<html lang="${language}">`), `${language}/${page}`);
    }
  }
});
