// Writes the opening code's lines into the page's index.html, as the
// module gives them to the page, so that the first reading is on screen as
// soon as the page is parsed, before the module has arrived. The lines are
// the module's own answer, run here under node: nothing of them is written
// by hand.
//   node first_reading.mjs <colour_code.wasm> <index.html in> <index.html out>
import { readFileSync, writeFileSync } from 'node:fs';

const [wasm, source, target] = process.argv.slice(2);
const { instance } = await WebAssembly.instantiate(readFileSync(wasm), {});
const lib = instance.exports;
const answer = (length) =>
  new TextDecoder().decode(new Uint8Array(lib.memory.buffer, lib.output(), length)).split('\n');

// The page's opening: an empty address, read as page.js reads it.
const state = answer(lib.address(0))[0].split('\t')[1].split(' ').map(Number);
const lines = answer(lib.lines(0, ...state));
const escape = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
// The same paragraphs page.js makes of them.
const paragraphs = lines.slice(4, -1).map((line) => {
  const [kind, text] = line.split('\t');
  const timing = kind === 'reading' ? ' elementtiming="reading"' : '';
  return `<p class="${escape(kind)}"${timing}>${escape(text)}</p>`;
});

const page = readFileSync(source, 'utf8');
const empty = '<div id="lines" role="status" aria-live="polite" aria-atomic="true"></div>';
if (!page.includes(empty)) throw new Error(`${source} has no empty lines box to fill`);
const filled = empty.replace('></div>', '>' + paragraphs.join('') + '</div>');
writeFileSync(target, page.replace(empty, () => filled));
