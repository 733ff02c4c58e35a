// A download that fails, and a program that cannot start (its WebAssembly damaged on the way),
// each say so on the page in words, with "Try again", which then starts the game once the files
// come through.
//   node loading-failure.js URL SHOTS
'use strict';
const t = require('./common');

const [url] = process.argv.slice(2);
const step = t.stepper('loading-failure');

t.run('loading-failure', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    let refuse = 'download';
    t.watchPage(page, problems, { offline: () => refuse, expected: () => refuse });
    await page.setRequestInterception(true);
    page.on('request', (r) => {
      if (!refuse || !/\.wasm$/.test(r.url())) return r.continue();
      if (refuse === 'download') return r.abort('connectionfailed');
      r.respond({ status: 200, contentType: 'application/wasm', body: 'not a program' });
    });
    for (const [what, words] of [['download', /could not be loaded/], ['start', /could not start/]]) {
      refuse = what;
      await page.goto(url);
      await page.waitForSelector('#retry:not(.hidden)', { timeout: 60000 });
      const said = await page.$eval('#status', (e) => e.textContent);
      if (!words.test(said)) throw new Error(`a failed ${what} says "${said}"`);
      step(`a failed ${what} says "${said}"`);
    }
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
