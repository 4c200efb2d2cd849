// Firefox for the page's tests: puppeteer-core drives Debian's firefox-esr
// over WebDriver BiDi, and this bridge answers the Python tests one JSON
// line for each JSON line they send (browser.py's FirefoxDriver).
//
//   node firefox_bridge.cjs NODE_MODULES_FOLDER WIDTH HEIGHT DARK
//
// A request is {"op": name, ...}; the answer {"value": ...} or
// {"error": text}. Elements are numbered handles kept here until the
// browser closes. The console's errors, the page's uncaught errors and
// every address the browser asks for are kept for the tests to read.
'use strict';
const path = require('path');
const readline = require('readline');

const [folder, width, height, dark] = process.argv.slice(2);
const puppeteer = require(path.join(folder, 'puppeteer-core'));

// WebDriver's key code points (selenium's Keys) as puppeteer names them.
const KEYS = {
  '\ue004': 'Tab', '\ue007': 'Enter', '\ue006': 'Enter', '\ue008': 'Shift', '\ue009': 'Control',
  '\ue00a': 'Alt', '\ue00c': 'Escape', '\ue012': 'ArrowLeft', '\ue013': 'ArrowUp',
  '\ue014': 'ArrowRight', '\ue015': 'ArrowDown', '\ue003': 'Backspace', '\ue00d': ' ',
};
const MODIFIERS = new Set(['Shift', 'Control', 'Alt']);

(async () => {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: '/usr/bin/firefox-esr',
    headless: true,
    defaultViewport: { width: Number(width), height: Number(height) },
    // 0: dark, 1: light, whatever the system's theme.
    extraPrefsFirefox: {
      'layout.css.prefers-color-scheme.content-override': dark === '1' ? 0 : 1,
    },
  });
  const page = (await browser.pages())[0] || (await browser.newPage());
  const errors = [];
  const requests = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('request', (request) => requests.push(request.url()));

  const handles = [];
  const element = (id) => handles[id];
  const keep = (handle) => (handle ? handles.push(handle) - 1 : null);
  // A script body as WebDriver runs it: `arguments` are the script's own,
  // and an asynchronous one answers through its last argument.
  const body = (script, asynchronous) => asynchronous
    ? `new Promise((done) => (function () { ${script} }).call(null, done))`
    : `(function () { ${script} })()`;

  // Named keys are pressed and text is typed; a long text goes in at once,
  // as a paste puts it (thousands of characters typed key by key would
  // take minutes).
  const press = async (keys) => {
    const held = [];
    for (const part of keys.split(/([\ue000-\ue03d])/u)) {
      const key = KEYS[part];
      if (key && MODIFIERS.has(key)) {
        await page.keyboard.down(key);
        held.push(key);
      } else if (key) {
        await page.keyboard.press(key);
      } else if (part.length > 64) {
        await page.evaluate((text) => {
          const box = document.activeElement;
          box.setRangeText(text, box.selectionStart, box.selectionEnd, 'end');
          box.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
        }, part);
      } else if (part) {
        await page.keyboard.type(part);
      }
    }
    for (const key of held.reverse()) await page.keyboard.up(key);
  };

  const ops = {
    get: async ({ url }) => {
      await page.goto(url, { waitUntil: 'load', timeout: 30000 });
    },
    script: ({ script }) => page.evaluate(body(script, false)),
    asyncScript: ({ script }) => page.evaluate(body(script, true)),
    find: async ({ css, within }) => {
      const scope = within == null ? page : element(within);
      return Promise.all((await scope.$$(css)).map(keep));
    },
    parent: async ({ id }) => keep(await element(id).evaluateHandle((e) => e.parentElement)),
    active: async () => keep(await page.evaluateHandle(() => document.activeElement)),
    text: ({ id }) => element(id).evaluate((e) => e.innerText),
    property: ({ id, name }) => element(id).evaluate((e, name) => {
      const value = e[name];
      return value === undefined ? e.getAttribute(name) : value;
    }, name),
    selected: ({ id }) => element(id).evaluate((e) => Boolean(e.checked || e.selected)),
    click: ({ id }) => element(id).click(),
    clear: ({ id }) => element(id).evaluate((e) => {
      e.value = '';
      e.dispatchEvent(new Event('input', { bubbles: true }));
    }),
    keys: async ({ id, keys }) => {
      if (id != null) {
        await element(id).evaluate((e) => {
          if (document.activeElement !== e) e.focus();
        });
      }
      await press(keys);
    },
    back: () => page.goBack(),
    forward: () => page.goForward(),
    refresh: () => page.reload({ waitUntil: 'load', timeout: 30000 }),
    url: () => page.url(),
    size: ({ width, height }) => page.setViewport({ width, height }),
    screenshot: ({ file }) => page.screenshot({ path: file }),
    errors: () => errors.splice(0),
    requests: () => requests.splice(0),
  };

  const lines = readline.createInterface({ input: process.stdin });
  const answer = (reply) => process.stdout.write(JSON.stringify(reply) + '\n');
  answer({ value: 'ready' });
  for await (const line of lines) {
    const request = JSON.parse(line);
    if (request.op === 'quit') break;
    try {
      const value = await ops[request.op](request);
      answer({ value: value === undefined ? null : value });
    } catch (error) {
      answer({ error: String(error && error.message ? error.message : error) });
    }
  }
  await browser.close();
})().catch((error) => {
  process.stdout.write(JSON.stringify({ error: 'firefox did not start: ' + error }) + '\n');
  process.exit(1);
});
