// The browser's storage really full: a game saved then is told to the player in red as a game
// that could not be saved; once the storage has room again, the next save keeps both games, as
// a reload shows. The browser's profile stands on a small disk (SMALL_DISK, a folder on a tmpfs
// of about 96 MB) and a second database of the page is filled with random bytes, which nothing
// can compress, until the browser refuses more.
//   SMALL_DISK=FOLDER node records-fault.js URL SHOTS
'use strict';
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('records-fault');
const filler = 'skarrow-test-filler';

// Fills the page's storage: pieces of random bytes, each a quarter of the last once one is
// refused, down to a few hundred bytes. The bytes stored.
async function fillStorage(page) {
  return page.evaluate(async (name) => {
    const db = await new Promise((ok, fail) => {
      const request = indexedDB.open(name, 1);
      request.onupgradeneeded = () => request.result.createObjectStore('filler');
      request.onsuccess = () => ok(request.result);
      request.onerror = () => fail(request.error);
    });
    const random = (size) => {
      const bytes = new Uint8Array(size);
      for (let at = 0; at < size; at += 65536)
        crypto.getRandomValues(bytes.subarray(at, Math.min(size, at + 65536)));
      return bytes;
    };
    let key = 0, stored = 0;
    for (let size = 4 << 20; size >= 256; size >>= 2) {
      for (;;) {
        const kept = await new Promise((done) => {
          const transaction = db.transaction('filler', 'readwrite');
          transaction.objectStore('filler').put(random(size), key++);
          transaction.oncomplete = () => done(true);
          transaction.onabort = () => done(false);
          transaction.onerror = (e) => e.preventDefault();
        });
        if (!kept) break;
        stored += size;
      }
    }
    db.close();
    return stored;
  }, filler);
}

async function freeStorage(page) {
  await page.evaluate((name) => new Promise((done, fail) => {
    const request = indexedDB.deleteDatabase(name);
    request.onsuccess = done;
    request.onerror = () => fail(request.error);
  }), filler);
}

t.run('records-fault', async (problems) => {
  if (!process.env.SMALL_DISK) throw new Error('SMALL_DISK names no folder on a small disk');
  const { browser, close } = await t.launch(process.env.SMALL_DISK);
  try {
    const page = await browser.newPage();
    const said = t.watchPage(page, problems, {
      expected: (text) => /could not be kept|QuotaExceeded|quota/i.test(text),
    });
    await t.open(page, url);
    await t.toMenu(page);
    await t.recordsCopied(page);

    const stored = await fillStorage(page);
    step(`storage filled with ${(stored / 1048576).toFixed(1)} MB of random bytes`);
    await t.saveNewGame(page);
    const toldAt = Date.now() + 30000;
    while (!said.some((text) => /not kept: .*SavedGame1/.test(text))) {
      if (Date.now() > toldAt) throw new Error('the game never heard that the storage failed');
      await t.pause(100);
    }
    await t.pause(300);
    await t.shot(page, shots, '4-storage-full');
    const red = await t.redOnMessageLine(page);
    if (red < 0.004)
      throw new Error(`no red message on the menu after the storage failed (${t.percent(red)} of its line red)`);
    if (await page.evaluate(() => !document.getElementById('note').classList.contains('hidden')))
      throw new Error('the page showed its own note where the game says it');
    step(`a save refused by the full storage is said in red on the menu (${t.percent(red)} of its line)`);

    await freeStorage(page);
    await t.saveNewGame(page);
    await t.recordsCopied(page);
    if (await page.evaluate(() => Module.recordsPending()))
      throw new Error('with room again, the records are still not kept');
    await t.open(page, url);
    await t.waitForScreen(page, 'frmInt');
    const kept = await t.recordFiles(page);
    if (!kept.includes('SavedGame1') || !kept.includes('SavedGame2'))
      throw new Error(`after room came back and a reload, the records folder holds: ${kept.join(', ')}`);
    step(`with room again the next save kept both games: ${kept.join(', ')}`);
  } finally {
    await close();
  }
});
