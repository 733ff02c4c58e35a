// Installable and there without a network: the page links a manifest with the game's icons,
// and after one visit (its service worker keeping the files) a second visit with the network
// off reaches the menu and plays.
//   node offline.js URL SHOTS
'use strict';
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('offline');

t.run('offline', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    let offline = false;
    t.watchPage(page, problems, { offline: () => offline });
    await t.open(page, url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel=manifest]');
      const data = await (await fetch(link.href)).json();
      const icons = await Promise.all(data.icons.map(async (i) => (await fetch(i.src)).ok));
      return { display: data.display, orientation: data.orientation, icons: icons.length,
               iconsThere: icons.every(Boolean) };
    });
    if (manifest.display !== 'standalone' || manifest.orientation !== 'landscape' ||
        !manifest.icons || !manifest.iconsThere)
      throw new Error(`the manifest: ${JSON.stringify(manifest)}`);
    step(`the manifest: ${JSON.stringify(manifest)}`);
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated';
    }, { timeout: 60000, polling: 500 });
    step('the service worker keeps the game');

    offline = true;
    await page.setOfflineMode(true);
    await t.open(page, url);
    await t.toMenu(page);
    await t.pressUntil(page, 'F1', 'frmShp');
    await t.pause(1000);
    await t.shot(page, shots, '6-offline-shop');
    if (!(await page.evaluate(() => FS.analyzePath('/share/skarrow/sound/Music/Game01.mp3').exists)))
      throw new Error('offline, the rest of the music is not there');
    step('with the network off the game starts, the menu opens, a game begins, the music is there');
  } finally {
    await close();
  }
});
