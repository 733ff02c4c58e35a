// A first visit from a phone on a slow line (1 Mbit/s with 200 ms latency, Chromium's network
// emulation, a plain static host): the game's files come after the first frame in their parts,
// and each screen that needs a part not yet there waits for it, then goes on by itself. The
// start-up screen stays past its five seconds until the menu's opening is in; the opening holds
// before the finished logo until the rest of the menu is in; "Start Game", pressed once as soon
// as the menu takes commands (the line slowed further so that play's files are still on their
// way), leaves the menu waiting and play begins by itself once they are in. Screenshots of each
// wait go to SHOTS (slow-*.png).
//   node slow-line.js BUILD SHOTS
'use strict';
const t = require('./common');
const { plainServer } = require('./plain-server');

const [built, shots] = process.argv.slice(2);
const step = t.stepper('slow line');
const PHONE = {
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/130.0 Mobile Safari/537.36',
  viewport: { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
              isLandscape: true },
};
// The opening sequence's length from the menu's appearance, and from step 22 (frame 21) to its
// last step, when the commands begin to work.
const SEQUENCE_MS = 12651;
const FROM_FINISHED_LOGO_MS = 12651 - 11001;

const parts = (page) => page.evaluate(() => Module.gameFilesArrived);
const described = (arrived) => Object.entries(arrived).map(([part, share]) =>
  `${part} ${Math.floor(share * 100)}%`).join(', ');

async function line(session, mbits) {
  await session.send('Network.emulateNetworkConditions', {
    offline: false, latency: 200, downloadThroughput: mbits * 1e6 / 8, uploadThroughput: mbits * 1e6 / 8,
  });
}

// Waits for `done()`, looking every 100 ms; `what` names it when it never comes.
async function until(done, what, seconds = 180) {
  for (const end = Date.now() + seconds * 1000; !(await done());) {
    if (Date.now() > end) throw new Error(`${what} never came`);
    await t.pause(100);
  }
}

t.run('slow line', async (problems) => {
  const server = await plainServer(built);
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    t.watchPage(page, problems);
    await page.emulate(PHONE);
    const session = await page.target().createCDPSession();
    await session.send('Network.enable');
    await line(session, 1);
    const firstMs = await t.open(page, server.url);
    step(`first screen after ${(firstMs / 1000).toFixed(1)} s (${described(await parts(page))})`);

    if ((await t.screens(page)).includes('frmLng')) await t.press(page, 'e');
    await t.waitForScreen(page, 'frmInt');
    await t.pause(5500);
    if (!(await t.screens(page)).includes('frmInt') || (await parts(page)).opening >= 1)
      throw new Error(`the start-up screen did not wait for the menu's opening (${described(await parts(page))})`);
    await t.shot(page, shots, 'slow-1-start-up-waits');
    step(`the start-up screen waits past its five seconds (${described(await parts(page))})`);
    await t.waitForScreen(page, 'frmMnu', false, 180);
    const menuAt = Date.now();
    if ((await parts(page)).opening < 1) throw new Error('the menu opened before its opening had come');
    step('the menu opens once its opening is in');

    // Step 22 is due 11 s after the menu appeared; the rest of the menu is not in by then.
    await t.pause(11500);
    if ((await parts(page)).menu < 1) {
      await t.shot(page, shots, 'slow-2-opening-holds');
      step(`the opening holds before the finished logo (${described(await parts(page)) })`);
    }
    // Play's files, asked for once the rest of the menu is in, come slowly (a request keeps the
    // line it began on).
    await until(async () => (await parts(page)).menu >= 0.9, 'most of the rest of the menu');
    await line(session, 0.2);
    await until(async () => (await parts(page)).menu >= 1, 'the rest of the menu');
    const menuPartAt = Date.now();
    await t.pause(Math.max(menuAt + SEQUENCE_MS, menuPartAt + FROM_FINISHED_LOGO_MS) - Date.now() + 2500);
    if ((await parts(page)).play >= 1) throw new Error('play\'s files came before Start Game could wait for them');
    await t.press(page, 'F1');
    await t.pause(2000);
    if ((await t.screens(page)).includes('frmMsg') || (await parts(page)).play >= 1)
      throw new Error(`Start Game did not wait for play's files (${described(await parts(page))}; ` +
                      `showing ${await t.screens(page)})`);
    await t.shot(page, shots, 'slow-3-start-game-waits');
    step(`Start Game waits for play's files (${described(await parts(page))})`);
    await line(session, 10);
    await t.waitForScreen(page, 'frmMsg', false, 120);
    if ((await parts(page)).play < 1) throw new Error('play began before its files were in');
    await t.waitForScreen(page, 'frmShp', false, 60);
    await t.pause(1500);
    await t.shot(page, shots, 'slow-4-shop');
    step(`play begins by itself once its files are in, ${((Date.now() - menuAt) / 1000).toFixed(1)} s after the menu showed`);
  } finally {
    await close();
    server.close();
  }
});
