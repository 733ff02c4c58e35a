// The page's start. Everything the first frame waits for (the program, its WebAssembly, the
// start package of pictures, fonts, effects, voices and the first tunes) is fetched here, the
// progress bar counting every byte of it against the sizes the build wrote down; the rest of
// the music follows once the first frame is up (a tune not yet there is silent, as a missing
// one always is). A download or a start that fails says so in words, with "Try again".
// The files carry their content's hash in their names (the "files" list the build writes into
// the page), so a browser keeps them for good and an update never pairs old and new.
// A host that compresses nothing (many static hosts do not) is asked for the gzip copies the
// build put beside the files (NAME.gz), which the page inflates itself; a host that compresses
// (br or gzip on the wire) and a browser that cannot inflate get the files themselves.
'use strict';
(() => {
  const built = JSON.parse($('files').textContent);
  const url = (name) => (built.files[name] ? built.files[name].url : name);
  const megabytes = (bytes) => (bytes / 1048576).toFixed(1) + ' MB';
  let running = false;

  Module.locateFile = (name) => url(name);
  // The packages' data, fetched here, handed to emscripten's package loaders by address.
  const fetchedPackages = {};
  Module.getPreloadedPackage = (address) => {
    const data = fetchedPackages[address];
    delete fetchedPackages[address];
    return data || null;
  };
  // The packager's own download reports here too; the page's bar counts its own.
  Module.setStatus = () => {};

  let gaveUp = false;
  function failed(text) {
    gaveUp = true;
    $('bar').classList.add('hidden');
    $('play').classList.add('hidden');
    $('retry').classList.remove('hidden');
    $('stage').classList.add('hidden');
    $('tools').classList.add('hidden');
    showPanel(text);
  }
  $('retry').addEventListener('click', () => location.reload());

  // Whether the host sends the files compressed, read from the headers of the smallest file
  // that has a gzip copy, asked for by its own name (the page needs it anyway). Where the
  // service worker keeps the program, nothing is asked: the files are asked for by their own
  // names, and the worker answers them (inflating a kept gzip copy).
  const inflating = typeof DecompressionStream === 'function';
  const probeName = built.start.filter((name) => built.files[name].gz)
    .sort((a, b) => built.files[a].size - built.files[b].size)[0];
  let probe = null;
  async function askHost() {
    const program = url('skarrow.wasm');
    try {
      if (window.caches && ((await caches.match(program)) || (await caches.match(program + '.gz'))))
        return true;
    } catch (e) { /* no storage: ask the host */ }
    if (!probeName) return true;
    probe = fetch(url(probeName));
    try {
      return !!(await probe).headers.get('Content-Encoding');
    } catch (e) {
      return true;
    }
  }
  const hostCompresses = inflating ? askHost() : Promise.resolve(true);
  const gzipped = async (name) => name !== probeName && !!(built.files[name] && built.files[name].gz) &&
    !(await hostCompresses);
  // The bytes file `name` takes on the way.
  const sizeOnTheWay = async (name) => ((await gzipped(name)) ? built.files[name].gz : built.files[name].size);

  // The whole of file `name`, each piece counted by `counted(bytes)` as it comes (as it travels:
  // the gzip copy's bytes, where that is what comes).
  async function fetchCounting(name, counted) {
    const packed = await gzipped(name);
    let response;
    try {
      const asked = name === probeName && probe;
      probe = asked ? null : probe;
      response = await (asked || fetch(url(name) + (packed ? '.gz' : '')));
    } catch (e) {
      throw new Error('the connection to the server failed');
    }
    if (!response.ok) throw new Error(`the server answered ${response.status} for ${name}`);
    const pieces = [];
    let length = 0;
    const travelling = response.body.getReader();
    const counting = new ReadableStream({
      async pull(controller) {
        let piece;
        try {
          piece = await travelling.read();
        } catch (e) {
          controller.error(e);
          return;
        }
        if (piece.done) {
          controller.close();
          return;
        }
        counted(piece.value.length);
        controller.enqueue(piece.value);
      },
    });
    // A host that sent the gzip copy as gzip on the wire has had the browser inflate it.
    const reader = (packed && !response.headers.get('Content-Encoding')
      ? counting.pipeThrough(new DecompressionStream('gzip')) : counting).getReader();
    for (;;) {
      let piece;
      try {
        piece = await reader.read();
      } catch (e) {
        throw new Error(`the download of ${name} broke off`);
      }
      if (piece.done) break;
      pieces.push(piece.value);
      length += piece.value.length;
    }
    const whole = new Uint8Array(length);
    let at = 0;
    for (const piece of pieces) {
      whole.set(piece, at);
      at += piece.length;
    }
    return whole;
  }

  function runScript(bytes, name) {
    return new Promise((done, fail) => {
      const script = document.createElement('script');
      script.src = URL.createObjectURL(new Blob([bytes], { type: 'text/javascript' }));
      script.onload = () => { URL.revokeObjectURL(script.src); done(); };
      script.onerror = () => fail(new Error(`${name} could not be run`));
      document.body.appendChild(script);
    });
  }

  async function loadStart() {
    const names = built.start;
    const total = (await Promise.all(names.map(sizeOnTheWay))).reduce((sum, size) => sum + size, 0);
    let done = 0;
    $('bar').max = total;
    const counted = (bytes) => {
      done += bytes;
      if (gaveUp) return;
      $('bar').value = Math.min(done, total);
      $('status').textContent = `Loading the game… ${megabytes(done)} of ${megabytes(total)}`;
    };
    const got = await Promise.all(names.map((name) => fetchCounting(name, counted)));
    const byName = {};
    names.forEach((name, i) => { byName[name] = got[i]; });
    Module.wasmBinary = byName['skarrow.wasm'];
    for (const name of names)
      if (name.endsWith('.data')) fetchedPackages[url(name)] = byName[name].buffer;
    // The packages' loaders first: they ready their files before the program's main runs.
    for (const name of names)
      if (name.endsWith('.js') && name !== 'skarrow.js') await runScript(byName[name], name);
    await runScript(byName['skarrow.js'], 'skarrow.js');
  }

  // The rest of the music, once the first frame is up; tried again a little later if it fails.
  async function loadLater(attempt = 1) {
    try {
      for (const name of built.later) {
        if (!name.endsWith('.data')) continue;
        fetchedPackages[url(name)] = (await fetchCounting(name, () => {})).buffer;
        await runScript(await fetchCounting(name.replace(/\.data$/, '.js'), () => {}), name);
      }
      Module.laterFilesIn = true;
    } catch (e) {
      console.warn(`Skarrow: the rest of the music could not be loaded yet (${e.message})`);
      if (attempt < 5) setTimeout(() => loadLater(attempt + 1), 15000 * attempt);
    }
  }
  const firstFrame = new MutationObserver(() => {
    if (!document.body.dataset.screens) return;
    firstFrame.disconnect();
    Module.firstFrameAt = performance.now();
    running = true;
    loadLater();
  });
  firstFrame.observe(document.body, { attributes: true, attributeFilter: ['data-screens'] });

  window.addEventListener('error', (e) => {
    failed((running ? 'The game stopped: ' : 'The game could not start: ') + e.message);
  });
  Module.onAbort = (what) => {
    failed((running ? 'The game stopped: ' : 'The game could not start: ') + what);
  };

  loadStart().catch((e) => failed(`The game could not be loaded: ${e.message}.`));
  // Earlier pages kept the game's files in IndexedDB too: that room is the records' again.
  try { indexedDB.deleteDatabase('EM_PRELOAD_CACHE'); } catch (e) { /* nothing kept */ }
})();
