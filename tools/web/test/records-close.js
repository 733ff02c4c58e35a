// A save just before the tab closes is kept. While a copy of the records waits (another
// transaction holds the browser's store for a moment), closing the tab makes the browser ask to
// stay; and a tab closed in the very moment after Save & Quit, its copy just begun, still leaves
// the game in the browser's storage for the next visit.
//   node records-close.js URL SHOTS
'use strict';
const t = require('./common');

const [url] = process.argv.slice(2);
const step = t.stepper('records-close');

// Holds the records' store with a transaction of its own for `ms`, as another tab might.
async function holdStore(page, ms) {
  await page.evaluate((ms) => new Promise((held) => {
    const request = indexedDB.open('/libsdl');
    request.onsuccess = () => {
      const transaction = request.result.transaction('FILE_DATA', 'readwrite');
      const store = transaction.objectStore('FILE_DATA');
      const until = Date.now() + ms;
      const keepBusy = () => { if (Date.now() < until) store.get('nothing').onsuccess = keepBusy; };
      keepBusy();
      transaction.oncomplete = () => request.result.close();
      held();
    };
  }), ms);
}

// Save & Quit, returning in the moment the saved game stands in the records folder; `first`
// runs just before.
async function saveAndReturnAtOnce(page, place, first = async () => {}) {
  await t.pressUntil(page, 'F1', 'frmShp');
  await t.pause(1500);
  await first();
  await page.keyboard.down('Escape');
  await t.pause(80);
  await page.keyboard.up('Escape');
  await page.waitForFunction((file) => FS.analyzePath(file).exists,
                             { polling: 5, timeout: 10000 }, `${t.recordsFolder}/SavedGame${place}`);
}

t.run('records-close', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    let page = await browser.newPage();
    const dialogs = [];
    const onDialog = (d) => {
      dialogs.push(d.type());
      // The first time the player stays; later they leave anyway.
      if (dialogs.length === 1) d.dismiss(); else d.accept();
    };
    t.watchPage(page, problems, { onDialog });
    await t.open(page, url);
    await t.toMenu(page);
    await t.recordsCopied(page);

    await saveAndReturnAtOnce(page, 1, () => holdStore(page, 3000));
    await page.close({ runBeforeUnload: true });
    await t.pause(500);
    if (!dialogs.includes('beforeunload'))
      throw new Error('closing the tab while the saved game waited to be kept asked nothing');
    if (page.isClosed()) throw new Error('the tab closed although the player chose to stay');
    step('closing while a copy waits asks the player to stay');
    await t.recordsCopied(page);

    await saveAndReturnAtOnce(page, 2);
    await page.close({ runBeforeUnload: true });
    step(`the tab closed in the moment after Save & Quit (asked ${dialogs.length - 1} more time(s))`);

    page = await browser.newPage();
    t.watchPage(page, problems);
    await t.open(page, url);
    await t.waitForScreen(page, 'frmInt');
    const kept = await t.recordFiles(page);
    if (!kept.includes('SavedGame1') || !kept.includes('SavedGame2'))
      throw new Error(`the next visit found: ${kept.join(', ')}`);
    await t.waitForScreen(page, 'frmMnu');
    await t.resumeByCode(page, 2);
    step(`the next visit finds both games (${kept.join(', ')}); SAV2 resumes the last`);
  } finally {
    await close();
  }
});
