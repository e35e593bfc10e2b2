// The translation tables (.ts files, as Qt's lupdate and Linguist write them) read as
// {English text: translation}, for the page's string tables and the teacher's page.
import fs from 'node:fs';

// The text of a .ts element. Characters XML cannot hold as text (a carriage return in a label's
// lines) are written by Qt as <byte value="xd"/> (hexadecimal after an x, else decimal).
export function decodeTs(text) {
  return text
    .replace(/<byte\s+value="(x[0-9a-fA-F]+|[0-9]+)"\s*\/>/g,
      (_, v) => String.fromCodePoint(v[0] === 'x' ? parseInt(v.slice(1), 16) : Number(v)))
    .replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"').replace(/&apos;/g, "'")
    .replace(/&#x([0-9a-fA-F]+);/g, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#([0-9]+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&amp;/g, '&');
}

// Entries without a finished translation are left out, so that the English text shows, as the
// desktop program does.
export function parseTs(xml) {
  const table = {};
  for (const m of xml.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
    const source = /<source>([\s\S]*?)<\/source>/.exec(m[1]);
    const translation = /<translation(?:\s+type="([a-z]+)")?>([\s\S]*?)<\/translation>/.exec(m[1]);
    if (!source || !translation) continue;
    if (translation[1] === 'unfinished' || translation[1] === 'obsolete' || translation[1] === 'vanished') continue;
    if (translation[2] === '') continue;
    table[decodeTs(source[1])] = decodeTs(translation[2]);
  }
  return table;
}

export function readTs(file) {
  return parseTs(fs.readFileSync(file, 'utf8'));
}
