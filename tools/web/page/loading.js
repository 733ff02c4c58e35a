// The page's start. Everything the first frame waits for (the program, its WebAssembly, the
// first package: the fonts and what the first screens show and play) is fetched here, the
// progress bar counting every byte of it against the sizes the build wrote down. The other
// parts of the game's files follow one after the other in the order the game needs them (the
// menu's opening, the rest of the menu, play, the music), each mounted once the first frame is
// up and the parts before it are; the game waits for a part only where it needs it, saying how
// far it is (Module.gameFilesArrived, by part). A download or a start that fails says so in
// words, with "Try again"; only the tunes, last, are left silent when they fail for good.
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
  // How much of each part after the first screens' files is there (0 to 1), for the game to wait
  // on, and when each part's bytes were all in (for the first visit's measure).
  const partFiles = (part) => [part + '.data', part + '.js'];
  Module.gameFilesArrived = {};
  for (const part of built.parts) Module.gameFilesArrived[part] = 0;
  Module.gameFilesFetchedAt = {};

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
  // that has a gzip copy, asked for by its own name (the page needs it soon anyway; the first
  // files may have no small one). Where the
  // service worker keeps the program, nothing is asked: the files are asked for by their own
  // names, and the worker answers them (inflating a kept gzip copy).
  const inflating = typeof DecompressionStream === 'function';
  const probeName = built.start.concat(partFiles(built.parts[0])).filter((name) => built.files[name].gz)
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
    loadPart(0);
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

  let frameUp;
  const firstFrameUp = new Promise((done) => { frameUp = done; });

  // The parts after the first screens' files, fetched one after the other as soon as the first
  // files are in, and mounted in the same order once the first frame is up. A part that fails is
  // tried again a little later; when it fails for good the game is told it could not be loaded,
  // but for the tunes, which are then silent (as a missing tune always is).
  let mounted = firstFrameUp;
  async function loadPart(index, attempt = 1) {
    const part = built.parts[index];
    if (!part) {
      mounted.then(() => { Module.laterFilesIn = true; });
      return;
    }
    let got;
    const names = partFiles(part);
    try {
      const total = (await Promise.all(names.map(sizeOnTheWay))).reduce((sum, size) => sum + size, 0);
      let done = 0;
      const counted = (bytes) => {
        done += bytes;
        Module.gameFilesArrived[part] = Math.min(done / total, 0.99);
      };
      got = await Promise.all(names.map((name) => fetchCounting(name, counted)));
    } catch (e) {
      if (attempt < 5) {
        console.warn(`Skarrow: the game's files (${part}) could not be loaded yet (${e.message})`);
        setTimeout(() => loadPart(index, attempt + 1), 3000 * attempt);
      } else if (index === built.parts.length - 1) {
        console.warn(`Skarrow: the tunes could not be loaded (${e.message}); they stay silent`);
        mounted.then(() => { Module.gameFilesArrived[part] = 1; });
      } else {
        failed(`The game could not be loaded: ${e.message}.`);
      }
      return;
    }
    Module.gameFilesFetchedAt[part] = performance.now();
    mounted = mounted.then(async () => {
      fetchedPackages[url(names[0])] = got[0].buffer;
      await runScript(got[1], names[1]);
      Module.gameFilesArrived[part] = 1;
    }).catch((e) => failed(`The game could not be loaded: ${e.message}.`));
    loadPart(index + 1);
  }

  const firstFrame = new MutationObserver(() => {
    if (!document.body.dataset.screens) return;
    firstFrame.disconnect();
    Module.firstFrameAt = performance.now();
    running = true;
    frameUp();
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
