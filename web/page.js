// The page shows what the colour-code library (colour_code.wasm) returns;
// it decides nothing about the code itself. Everything from outside (the
// address, the value box) goes to the library as text and comes back as
// text: nothing is ever parsed as markup here.
'use strict';
(async () => {
  const $ = (id) => document.getElementById(id);
  const make = (tag, parent, text) => {
    const element = document.createElement(tag);
    if (text !== undefined) element.textContent = text;
    if (parent) parent.append(element);
    return element;
  };
  const svg = (tag, parent, attributes) => {
    const element = document.createElementNS('http://www.w3.org/2000/svg', tag);
    for (const [name, value] of Object.entries(attributes)) element.setAttribute(name, value);
    parent.append(element);
    return element;
  };

  // index.html holds the opening code's lines, written when the page was
  // built, so that they show before the module is here; a link names
  // another code, and they stay hidden until the module has read it. The
  // script runs before the body is parsed, so they never show for a link.
  if (location.hash.length > 1) document.documentElement.classList.add('link');

  // The module compiles while the document is parsed; the page's elements
  // are there once it is.
  const parsed = new Promise((resolve) =>
    document.readyState === 'loading' ? addEventListener('DOMContentLoaded', resolve) : resolve());
  let lib;
  try {
    // Compiled as it arrives where the server names its type; else from its bytes.
    const module = fetch('colour_code.wasm');
    lib = (await WebAssembly.instantiateStreaming(module.then((response) => response.clone()), {})
      .catch(async () => WebAssembly.instantiate(await (await module).arrayBuffer(), {}))).instance.exports;
  } catch (error) {
    await parsed;
    $('lines').textContent = 'The page could not load its colour-code module: ' + error;
    document.documentElement.classList.remove('link');
    return;
  }
  await parsed;
  const answer = (length) =>
    new TextDecoder().decode(new Uint8Array(lib.memory.buffer, lib.output(), length)).split('\n');
  // Writes a word into the module's input; whole characters only.
  const put = (word) =>
    new TextEncoder().encodeInto(word, new Uint8Array(lib.memory.buffer, lib.input(), lib.input_capacity()))
      .written;
  const numbers = (text) => text.split(' ').map(Number);

  // The groups, as the library lists them; built once the first reading
  // is on screen.
  const form = $('groups');
  const rows = answer(lib.groups()).map((row) => row.split('\t'));
  const colours = [];
  for (const [number, name, letters, paint] of rows.filter((fields) => fields.length === 5)) {
    colours[number] = { name, letters, paint };
  }
  const fieldsets = [];
  let built = false;
  let used = '';
  const build = () => {
    let fieldset;
    let slot = -1;
    const option = (name, value, text, meaning, paint) => {
      const label = make('label', fieldset);
      const input = make('input', label);
      input.type = 'radio';
      input.name = name;
      input.value = value;
      if (paint) make('span', label).className = 'swatch c' + value;
      make('span', label, text);
      if (meaning) make('span', label, meaning).className = 'meaning';
    };
    for (const fields of rows) {
      if (fields[0] === 'count') {
        if (!fieldset) {
          fieldset = make('fieldset', form);
          make('legend', fieldset, 'Bands');
        }
        option('bands', fields[1], fields[2]);
      } else if (fields[0] === 'group') {
        slot = Number(fields[1]);
        fieldset = make('fieldset', form);
        fieldsets.push(fieldset);
        const name = fields[2];
        make('legend', fieldset, name[0].toUpperCase() + name.slice(1));
      } else if (fields.length === 5) {
        option('slot' + slot, fields[0], fields[1], fields[4], fields[3]);
      }
    }
    // The swatches' paints as a style sheet of the page's own (no inline style).
    const sheet = new CSSStyleSheet();
    colours.forEach((colour, number) => colour && sheet.insertRule(`.c${number}{background:${colour.paint}}`));
    document.adoptedStyleSheets = [sheet];
    built = true;
    check(choice);
  };

  let choice = [];
  let word = ''; // the typed word the bands were set from; empty once a band is clicked
  let countBefore = 4; // the count chosen before the zero-ohm band
  const checked = (name) => Number(form.querySelector(`input[name="${name}"]:checked`).value);
  const readChoice = () => [checked('bands'), ...fieldsets.map((_, i) => checked('slot' + i))];
  const check = (state) => {
    if (!built) return;
    fieldsets.forEach((element, i) => (element.disabled = used[i] !== '1'));
    form.querySelector(`input[name="bands"][value="${state[0]}"]`).checked = true;
    fieldsets.forEach((_, i) => {
      const input = form.querySelector(`input[name="slot${i}"][value="${state[i + 1]}"]`);
      if (input) input.checked = true;
    });
  };

  const draw = (bands, tolerance) => {
    const group = $('bands');
    group.replaceChildren();
    const count = bands.length;
    const gap = tolerance < count ? 1 : 0;
    const step = 200 / (count + gap + 1);
    const names = [];
    bands.forEach((number, band) => {
      const colour = colours[number];
      names.push(colour.name);
      const x = 60 + step * (band + (band === tolerance ? 1 + gap : 0.5)) - 8;
      const rect = svg('rect', group, { x, y: 15, width: 16, height: 60, class: 'band' });
      rect.style.fill = colour.paint;
      const label = svg('text', group, { x: x + 8, y: 98, class: 'code' });
      label.textContent = colour.letters || '–';
    });
    $('drawn').textContent = 'The resistor drawn: ' + names.join(', ');
  };

  // Shows a choice; `address` false keeps the address as it is (the
  // browser moved to it), 'replace' rewrites it, anything else adds a step.
  const show = (state, address) => {
    const lines = answer(lib.lines(word ? 1 : 0, ...state));
    if (choice[0] && choice[0] !== 1) countBefore = choice[0];
    choice = state;
    used = lines[1];
    check(state);
    const [bands, tolerance] = lines[3].split('\t');
    draw(numbers(bands), Number(tolerance));
    const box = $('lines');
    const shown = lines.slice(4, -1).map((line) => line.split('\t'));
    const [...now] = box.children;
    // The same lines as on screen (the opening code's, written into the
    // page) stay as they are: not drawn again nor announced again.
    if (now.length !== shown.length || shown.some(([kind, text], i) =>
      now[i].className !== kind || now[i].textContent !== text)) {
      box.replaceChildren();
      for (const [kind, text] of shown) {
        const p = make('p', box, text);
        p.className = kind;
        if (kind === 'reading') p.setAttribute('elementtiming', 'reading');
      }
    }
    document.documentElement.classList.remove('link');
    const hash = '#' + lines[2] + (word ? '/' + encodeURIComponent(word) : '');
    if (address && location.hash !== hash) {
      history[address === 'replace' ? 'replaceState' : 'pushState'](null, '', hash);
    }
  };

  // The meanings of a word that reads more than one way, to take either.
  const offer = (typed, meanings, taken) => {
    const box = $('choices');
    box.replaceChildren();
    if (meanings.length < 2) return;
    const group = make('fieldset', box);
    make('legend', group, `Read “${typed}” as`);
    meanings.forEach((meaning, i) => {
      const label = make('label', group);
      const input = make('input', label);
      input.type = 'radio';
      input.name = 'meaning';
      input.checked = i === taken;
      make('span', label, meaning.replace('\t', ': '));
      input.addEventListener('change', () => enter(typed, i, 'push'));
    });
  };

  // Reads a typed word and takes its meaning number `take` (-1: none, the
  // bands stay); answers the number of the meaning the bands show.
  const enter = (typed, take, address) => {
    const [result, message, taken, ...meanings] = answer(lib.enter(put(typed), take, countBefore, ...choice));
    meanings.pop();
    $('message').textContent = message;
    offer(typed, meanings, Number(taken));
    const [changed, state] = result.split('\t');
    if (changed === '1') {
      word = typed;
      show(numbers(state), address);
    }
    return Number(taken);
  };

  const open = (address) => {
    let link = location.hash.slice(1);
    try {
      link = decodeURIComponent(link);
    } catch (error) {
      // A malformed escape: the library reads the address as it stands.
    }
    word = '';
    $('message').textContent = '';
    $('choices').replaceChildren();
    const [result, rest] = answer(lib.address(put(link)));
    const [read, state] = result.split('\t');
    show(numbers(state), read === '1' ? false : address);
    // The value box says where the code came from: the word the address
    // carries, or nothing.
    $('value').value = read === '1' ? rest : '';
    if (read !== '1') {
      $('message').textContent = rest;
    } else if (rest) {
      if (enter(rest, -1, false) >= 0) {
        word = rest;
        show(choice, false);
      }
    }
  };

  form.addEventListener('change', () => {
    word = '';
    $('message').textContent = '';
    $('choices').replaceChildren();
    show(readChoice(), 'push');
  });
  $('entry').addEventListener('submit', (event) => {
    event.preventDefault();
    enter($('value').value, 0, 'push');
  });
  $('codes').addEventListener('change', (event) => {
    $('drawing').classList.toggle('codes', event.target.checked);
  });
  $('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(answer(lib.copy(word ? 1 : 0, ...choice)).join('\n'));
      $('message').textContent = 'Copied.';
    } catch (error) {
      $('message').textContent = 'The browser did not allow copying; select the lines to copy them.';
    }
  });
  addEventListener('popstate', () => open(false));
  addEventListener('hashchange', () => open('replace'));

  if (location.hash.length > 1) {
    open('replace');
  } else {
    show(answer(lib.address(put('')))[0].split('\t')[1].split(' ').map(Number), 'replace');
  }
  requestAnimationFrame(() => {
    performance.mark('first reading');
    setTimeout(() => {
      build();
      document.documentElement.dataset.ready = '1';
    });
  });

  if ('serviceWorker' in navigator) {
    // Trusted Types (the page's policy) allow this one script address and no other.
    const policy = self.trustedTypes?.createPolicy('page', {
      createScriptURL: (url) => {
        if (url !== 'sw.js') throw new TypeError('not the service worker: ' + url);
        return url;
      },
    });
    navigator.serviceWorker.register(policy ? policy.createScriptURL('sw.js') : 'sw.js').catch(() => {});
  }
})();
