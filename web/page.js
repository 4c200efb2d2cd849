// The page shows the panel (colour_code.wasm: the colour-code library and
// the state of a session on it) and passes it a person's events; it keeps
// no state and decides nothing about the code itself. Everything from
// outside (the address, the value box) goes to the module as text and
// comes back as text: nothing is ever parsed as markup here.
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
  // An answer of the module, as text; one that did not fit its buffer says so.
  const text = (length) => {
    if (length < 0) {
      $('message').textContent = 'The page could not show everything: an answer was too long.';
      return '';
    }
    return new TextDecoder().decode(new Uint8Array(lib.memory.buffer, lib.output(), length));
  };
  const answer = (length) => text(length).split('\n');
  // Writes a word into the module's input; whole characters only.
  const put = (word) =>
    new TextEncoder().encodeInto(word, new Uint8Array(lib.memory.buffer, lib.input(), lib.input_capacity()))
      .written;

  // The groups, as the panel lists them; built once the first reading is
  // on screen.
  const form = $('groups');
  const rows = answer(lib.groups()).map((row) => row.split('\t'));
  const colours = [];
  for (const [number, name, letters, paint] of rows.filter((fields) => fields.length === 5)) {
    colours[number] = { name, letters, paint };
  }
  const fieldsets = [];
  let built = false;
  const build = () => {
    let fieldset;
    let slot = -1;
    const option = (name, value, label, meaning, paint) => {
      const element = make('label', fieldset);
      const input = make('input', element);
      input.type = 'radio';
      input.name = name;
      input.value = value;
      if (paint) make('span', element).className = 'swatch c' + value;
      make('span', element, label);
      if (meaning) make('span', element, meaning).className = 'meaning';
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
    render(false);
  };

  // The options checked as the panel holds them; the groups its count does
  // not use disabled.
  const check = (choice, used) => {
    if (!built) return;
    fieldsets.forEach((element, i) => (element.disabled = used[i] !== '1'));
    form.querySelector(`input[name="bands"][value="${choice[0]}"]`).checked = true;
    fieldsets.forEach((_, i) => {
      const input = form.querySelector(`input[name="slot${i}"][value="${choice[i + 1]}"]`);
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

  // The lines; the same lines as on screen (the opening code's, written
  // into the page) stay as they are: not drawn again nor announced again.
  const showLines = (shown) => {
    const box = $('lines');
    const [...now] = box.children;
    if (now.length !== shown.length || shown.some(([kind, line], i) =>
      now[i].className !== kind || now[i].textContent !== line)) {
      box.replaceChildren();
      for (const [kind, line] of shown) {
        const p = make('p', box, line);
        p.className = kind;
        if (kind === 'reading') p.setAttribute('elementtiming', 'reading');
      }
    }
  };

  // The meanings of the word entered, when it reads more than one way, to
  // take any; the one the bands show checked.
  const offer = (meanings, taken) => {
    const box = $('choices');
    box.replaceChildren();
    if (meanings.length === 0) return;
    const group = make('fieldset', box);
    make('legend', group, `Read “${text(lib.word(1))}” as`);
    meanings.forEach((meaning, i) => {
      const label = make('label', group);
      const input = make('input', label);
      input.type = 'radio';
      input.name = 'meaning';
      input.checked = i === taken;
      make('span', label, meaning.replace('\t', ': '));
      input.addEventListener('change', () => {
        lib.take(i);
        render('push');
      });
    });
  };

  // Shows the panel's state; `address` false keeps the address as it is
  // (the browser moved to it), 'replace' rewrites it, anything else adds a
  // step.
  const render = (address) => {
    const state = answer(lib.state());
    if (state.length < 6) return;
    const choice = state[0].split(' ').map(Number);
    check(choice, state[1]);
    const [bands, tolerance] = state[3].split('\t');
    draw(bands.split(' ').map(Number), Number(tolerance));
    const [taken, count] = state[4].split('\t').map(Number);
    const meanings = state.slice(5, 5 + count);
    const lineCount = Number(state[5 + count]);
    const lines = state.slice(6 + count, 6 + count + lineCount).map((line) => line.split('\t'));
    showLines(lines);
    offer(meanings, taken);
    $('message').textContent = state.slice(6 + count + lineCount).join('\n');
    document.documentElement.classList.remove('link');
    const word = text(lib.word(0));
    const hash = '#' + state[2] + (word ? '/' + encodeURIComponent(word) : '');
    if (address && location.hash !== hash) {
      history[address === 'replace' ? 'replaceState' : 'pushState'](null, '', hash);
    }
  };

  // Opens the address; the value box says where the code came from: the
  // word the address carries, or nothing.
  const open = (address) => {
    let link = location.hash.slice(1);
    try {
      link = decodeURIComponent(link);
    } catch (error) {
      // A malformed escape: the panel reads the address as it stands.
    }
    const read = lib.open(put(link));
    render(read ? false : address);
    $('value').value = text(lib.word(1));
  };

  form.addEventListener('change', (event) => {
    const { name, value } = event.target;
    if (name === 'bands') lib.choose_count(Number(value));
    else if (name.startsWith('slot')) lib.choose_colour(Number(name.slice(4)), Number(value));
    render('push');
  });
  $('entry').addEventListener('submit', (event) => {
    event.preventDefault();
    lib.enter(put($('value').value));
    render('push');
  });
  $('codes').addEventListener('change', (event) => {
    $('drawing').classList.toggle('codes', event.target.checked);
  });
  $('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(text(lib.copy()));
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
    render('replace');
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
