// What a new player's first visit costs on a plain static host (no compression on the wire):
// the bytes that arrive before the first frame, before the menu's opening sequence starts, and
// in the whole visit until the service worker has kept the game; then, with the network slowed
// to a phone line's 10 Mbit/s and 100 ms, the time to the first frame. The figures are printed;
// with SKARROW_WEB_LIMITS=1 the visit fails past 1.5 MB before the first frame or 4 MB before the
// menu's sequence.
//   node first-visit.js BUILD
'use strict';
const t = require('./common');
const { plainServer } = require('./plain-server');

const [built] = process.argv.slice(2);
const step = t.stepper('first visit');
const megabytes = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const limits = { firstFrame: 1.5e6, menuSequence: 4e6 };

// Opens the server's page in a new browser; the bytes of files the server has sent by each
// milestone (the service worker's too). `network` slows the line.
async function visit(server, problems, network) {
  const url = server.url;
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    t.watchPage(page, problems);
    const session = await page.target().createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', { cacheDisabled: false });
    if (network) await session.send('Network.emulateNetworkConditions', network);
    const sentBefore = server.sent;
    const received = () => server.sent - sentBefore;
    const started = Date.now();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.screens || (window.Module && Module.waitingForClick),
                               { timeout: 300000, polling: 50 });
    const firstFrame = { bytes: received(), ms: Date.now() - started };
    if (network) return { firstFrame };
    if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
    if ((await t.screens(page)).includes('frmLng')) await t.press(page, 'e');
    await t.waitForScreen(page, 'frmMnu');
    const menuSequence = { bytes: received() };
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated';
    }, { timeout: 120000, polling: 500 });
    await t.pause(1000);
    return { firstFrame, menuSequence, whole: { bytes: received() } };
  } finally {
    await close();
  }
}

t.run('first visit', async (problems) => {
  const server = await plainServer(built);
  try {
    const plain = await visit(server, problems);
    step(`on a plain host: ${megabytes(plain.firstFrame.bytes)} before the first frame, ` +
         `${megabytes(plain.menuSequence.bytes)} before the menu's sequence, ` +
         `${megabytes(plain.whole.bytes)} in the whole first visit`);
    const slow = await visit(server, problems, {
      offline: false, latency: 100, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8,
    });
    step(`at 10 Mbit/s with 100 ms latency the first frame after ${(slow.firstFrame.ms / 1000).toFixed(1)} s`);
    if (process.env.SKARROW_WEB_LIMITS === '1') {
      if (plain.firstFrame.bytes > limits.firstFrame)
        problems.push(`${megabytes(plain.firstFrame.bytes)} before the first frame, over ${megabytes(limits.firstFrame)}`);
      if (plain.menuSequence.bytes > limits.menuSequence)
        problems.push(`${megabytes(plain.menuSequence.bytes)} before the menu's sequence, over ${megabytes(limits.menuSequence)}`);
    }
  } finally {
    server.close();
  }
});
