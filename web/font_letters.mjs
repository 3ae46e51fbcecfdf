// Writes every letter the game can show into one UTF-8 file, for cutting the fonts down to
// them: printable ASCII and Latin-1, the general punctuation, every string in the data files
// (the language tables and the shop and achievement texts) and every letter beyond ASCII in
// the game's own sources. Usage: node font_letters.mjs OUT DIR...
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [out, ...folders] = process.argv.slice(2);
const letters = new Set();
const addRange = (from, to) => { for (let c = from; c <= to; ++c) letters.add(String.fromCodePoint(c)); };
addRange(0x20, 0x7e);
addRange(0xa0, 0xff);
addRange(0x2000, 0x206f);

function* files(folder) {
  for (const name of readdirSync(folder)) {
    const path = join(folder, name);
    if (statSync(path).isDirectory()) yield* files(path);
    else yield path;
  }
}

for (const folder of folders) {
  for (const file of files(folder)) {
    if (!/\.(json|cpp|h)$/.test(file)) continue;
    for (const letter of readFileSync(file, 'utf8')) {
      if (letter.codePointAt(0) > 0x7e && letter.codePointAt(0) !== 0xfeff) letters.add(letter);
    }
  }
}
writeFileSync(out, [...letters].sort().join(''));
