// What a new player's first visit costs on a plain static host (no compression on the wire), on
// a phone line's 10 Mbit/s with 100 ms latency (Chromium's network emulation): the bytes that
// had to arrive before the first frame and before the menu's opening sequence could begin (the
// bytes finished by the moment the opening's part was all in: the parts come one after the
// other, so that is everything the opening waits for), the time to the first frame, what had
// arrived when the menu appeared (the later parts keep coming meanwhile), and the bytes of the
// whole visit until the service worker has kept the game. The figures are printed; the visit
// fails past 1.5 MB before the first frame or 4 MB before the menu's sequence.
//   node first-visit.js BUILD
'use strict';
const t = require('./common');
const { plainServer } = require('./plain-server');

const [built] = process.argv.slice(2);
const step = t.stepper('first visit');
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const limits = { firstFrame: 1.5e6, menuSequence: 4e6 };

// The bytes of every download the page had finished by `at` (its time in milliseconds), the
// page itself too, as they travelled (headers and the body as sent).
async function finishedBy(page, at) {
  return page.evaluate((until) => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .filter((e) => e.responseEnd <= until)
    .reduce((sum, e) => sum + e.transferSize, 0), at);
}

// A first visit in a new browser on a 10 Mbit/s line with 100 ms latency: the bytes finished
// before the first frame and before the menu's sequence, the time to the first frame, and the
// bytes the server sent until the service worker had kept the game.
async function visit(server, problems) {
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    t.watchPage(page, problems);
    const session = await page.target().createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: 100, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8,
    });
    const sentBefore = server.sent;
    await page.goto(server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => (window.Module && Module.waitingForClick) || Module.firstFrameAt,
                               { timeout: 300000, polling: 50 });
    if (await page.evaluate(() => Module.waitingForClick && !Module.firstFrameAt)) await page.click('#play');
    await page.waitForFunction(() => Module.firstFrameAt, { timeout: 300000, polling: 50 });
    const firstAt = await page.evaluate(() => Module.firstFrameAt);
    const firstFrame = { bytes: await finishedBy(page, firstAt), ms: firstAt };
    if ((await t.screens(page)).includes('frmLng')) await t.press(page, 'e');
    await t.waitForScreen(page, 'frmMnu');
    const openingIn = await page.evaluate(() => Module.gameFilesFetchedAt.opening);
    if (typeof openingIn !== 'number') throw new Error('the page never said when the menu\'s opening was in');
    const menuSequence = { bytes: await finishedBy(page, openingIn), ms: openingIn };
    const shownAt = await page.evaluate(() => performance.now());
    const menuShown = { bytes: await finishedBy(page, shownAt), ms: shownAt };
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated';
    }, { timeout: 300000, polling: 500 });
    return { firstFrame, menuSequence, menuShown, whole: { bytes: server.sent - sentBefore } };
  } finally {
    await close();
  }
}

t.run('first visit', async (problems) => {
  const server = await plainServer(built);
  try {
    const seen = await visit(server, problems);
    step(`on a plain host at 10 Mbit/s with 100 ms latency: ${megabytes(seen.firstFrame.bytes)} ` +
         `before the first frame (after ${(seen.firstFrame.ms / 1000).toFixed(1)} s), ` +
         `${megabytes(seen.menuSequence.bytes)} before the menu's sequence (all in after ` +
         `${(seen.menuSequence.ms / 1000).toFixed(1)} s; ${megabytes(seen.menuShown.bytes)} arrived ` +
         `by the time the menu showed, after ${(seen.menuShown.ms / 1000).toFixed(1)} s), ` +
         `${megabytes(seen.whole.bytes)} in the whole first visit`);
    if (seen.firstFrame.bytes > limits.firstFrame)
      problems.push(`${megabytes(seen.firstFrame.bytes)} before the first frame, over ${megabytes(limits.firstFrame)}`);
    if (seen.menuSequence.bytes > limits.menuSequence)
      problems.push(`${megabytes(seen.menuSequence.bytes)} before the menu's sequence, over ${megabytes(limits.menuSequence)}`);
  } finally {
    server.close();
  }
});
