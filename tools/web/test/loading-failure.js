// A download that fails says so on the page in words, with "Try again", which then starts the
// game once the files come through.
//   node loading-failure.js URL SHOTS
'use strict';
const t = require('./common');

const [url] = process.argv.slice(2);
const step = t.stepper('loading-failure');

t.run('loading-failure', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    let refuse = true;
    t.watchPage(page, problems, { offline: () => refuse, expected: () => refuse });
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (refuse && /\.wasm$/.test(r.url())) r.abort('connectionfailed'); else r.continue();
    });
    await page.goto(url);
    await page.waitForSelector('#retry:not(.hidden)', { timeout: 60000 });
    const said = await page.$eval('#status', (e) => e.textContent);
    if (!/could not be loaded/.test(said)) throw new Error(`a failed download says "${said}"`);
    step(`a failed download says "${said}"`);
    refuse = false;
    await Promise.all([page.waitForNavigation(), page.click('#retry')]);
    await page.waitForFunction(() => (window.Module && Module.waitingForClick) ||
                               document.body.dataset.screens, { timeout: 120000 });
    if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
    await t.waitForScreen(page, 'frmLng');
    step('"Try again" starts the game');
  } finally {
    await close();
  }
});
