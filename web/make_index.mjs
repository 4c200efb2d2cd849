// Writes the page's index.html, everything its first reading needs in one
// file: the opening code's lines, as the module gives them (run here under
// node: nothing of them is written by hand), and the style sheet and the
// script inside the page, with their hashes in the page's policy, so that
// no further request stands before the first paint.
//   node make_index.mjs <colour_code.wasm> <index.html in> <index.html out>
// Every <link rel="stylesheet" href> and <script src> of the page's source
// goes inside it; @STYLE_HASHES@ and @SCRIPT_HASHES@ in its policy become
// their hashes.
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [wasm, source, target] = process.argv.slice(2);
const { instance } = await WebAssembly.instantiate(readFileSync(wasm), {});
const lib = instance.exports;
const answer = (length) =>
  new TextDecoder().decode(new Uint8Array(lib.memory.buffer, lib.output(), length)).split('\n');

// The page's opening: the panel's state before anything is done, its
// lines read as page.js reads them.
const state = answer(lib.state());
const count = Number(state[4].split('\t')[1]);
const lines = state.slice(6 + count, 6 + count + Number(state[5 + count]));
const escape = (text) =>
  text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
// The same paragraphs page.js makes of them.
const paragraphs = lines.map((line) => {
  const [kind, text] = line.split('\t');
  const timing = kind === 'reading' ? ' elementtiming="reading"' : '';
  return `<p class="${escape(kind)}"${timing}>${escape(text)}</p>`;
});

let page = readFileSync(source, 'utf8');
const fill = (what, from, to) => {
  if (!page.includes(from)) throw new Error(`${source} has no ${what}`);
  page = page.replace(from, () => to);
};
const empty = '<div id="lines" role="status" aria-live="polite" aria-atomic="true"></div>';
fill('empty lines box to fill', empty, empty.replace('></div>', '>' + paragraphs.join('') + '</div>'));

// A text put inside the page must be read there as the same text: nothing
// in it may end its element early (or, in a script, make the parser look
// for a second end).
const hashes = { style: [], script: [] };
const inline = (kind, tag, name) => {
  const text = readFileSync(join(dirname(source), name), 'utf8');
  const found = text.match(kind === 'script' ? /<\/script|<!--|<script/i : /<\/style/i);
  if (found) throw new Error(`${name} holds ${found[0]}, which would change it inside the page`);
  hashes[kind].push(`'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`);
  fill(tag, tag, `<${kind}>${text}</${kind}>`);
};
for (const [tag, name] of page.matchAll(/<link rel="stylesheet" href="([^"]+)">/g)) inline('style', tag, name);
for (const [tag, name] of page.matchAll(/<script src="([^"]+)"><\/script>/g)) inline('script', tag, name);
fill('@STYLE_HASHES@ in its policy', '@STYLE_HASHES@', hashes.style.join(' '));
fill('@SCRIPT_HASHES@ in its policy', '@SCRIPT_HASHES@', hashes.script.join(' '));
writeFileSync(target, page);
