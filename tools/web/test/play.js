// Plays the browser build in headless Chromium: the first start shows the language chooser, the
// menu opens, F1 leads to the shop, a game saved there with Save & Quit is still there after a
// reload, quitting ends on a page that offers to play again, and the page logs no errors. Screenshots of the canvas go to SHOTS.
//   node play.js URL SHOTS
// PUPPETEER_CORE names the puppeteer-core module to use; CHROMIUM the browser (/usr/bin/chromium).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(process.env.PUPPETEER_CORE || 'puppeteer-core');

const [url, shots] = process.argv.slice(2);
const problems = [];
const step = (text) => console.log(`web test: ${text}`);

async function screens(page) {
  return page.evaluate(() => document.body.dataset.screens || '');
}

// Waits until the screens shown include `name` (or, with `gone`, no longer do).
async function waitForScreen(page, name, gone = false, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const shown = (await screens(page)).split(' ');
    if (shown.includes(name) !== gone) return;
    if (Date.now() > until)
      throw new Error(`${gone ? 'still' : 'never'} showing ${name} (showing: ${shown.join(', ')})`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The game acts on a key's release, as SDL hears it from the page.
async function press(page, key) {
  await page.keyboard.down(key);
  await new Promise((r) => setTimeout(r, 80));
  await page.keyboard.up(key);
  await new Promise((r) => setTimeout(r, 150));
}

// Presses `key` until `name` shows: a screen may let its opening run before it takes commands.
async function pressUntil(page, key, name, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  while (!(await screens(page)).split(' ').includes(name)) {
    if (Date.now() > until) throw new Error(`${key} never led to ${name} (showing: ${await screens(page)})`);
    await press(page, key);
    await new Promise((r) => setTimeout(r, 500));
  }
}

async function shot(page, name) {
  const canvas = await page.$('#canvas');
  await canvas.screenshot({ path: path.join(shots, name + '.png') });
}

// Loads the page, gives the click it asks for where the browser keeps sound off until one, and
// waits for the first screen (the click comes at once). The milliseconds from loading to the
// first screen.
async function open(page) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => Module.waitingForClick || document.body.dataset.screens,
                             { timeout: 180000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
  await page.waitForFunction(() => document.body.dataset.screens, { timeout: 180000 });
  return Date.now() - started;
}

// The bytes the page fetched over the network, itself included (what the browser had kept
// counts nothing).
async function downloaded(page) {
  return page.evaluate(() => performance.getEntriesByType('navigation')
    .concat(performance.getEntriesByType('resource'))
    .reduce((sum, entry) => sum + entry.transferSize, 0));
}

// Strongly red pixels in the band of the menu's message line (desktop rows 384 to 409 of 768),
// counted in a screenshot of the canvas: a message in red is an error said to the player (its
// letters' edges blend with the black where the canvas is scaled).
async function redOnMessageLine(page) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + data;
    await picture.decode();
    const top = Math.floor(picture.height * 384 / 768), rows = Math.ceil(picture.height * 25 / 768);
    const board = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
    board.drawImage(picture, 0, 0);
    const pixels = board.getImageData(0, top, picture.width, rows).data;
    let red = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] > 140 && pixels[i + 1] < 90 && pixels[i + 2] < 90) ++red;
    return red;
  }, png);
}

async function recordFiles(page) {
  return page.evaluate(() => {
    const folder = '/libsdl/Skarrow/Skarrow/Data';
    return FS.analyzePath(folder).exists ? FS.readdir(folder).filter((n) => n[0] !== '.') : [];
  });
}

(async () => {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1280, height: 960 },
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--window-size=1280,960', '--no-first-run'],
  });
  try {
    const page = await browser.newPage();
    let storageFull = false;  // the test made the browser's storage fail on purpose
    const gameSaid = [];
    page.on('console', (m) => {
      if (m.type() === 'error' && !(storageFull && /could not be kept/.test(m.text())))
        problems.push(`console: ${m.text()}`);
      gameSaid.push(m.text());
      if (process.env.WEB_TEST_VERBOSE) console.log(`page ${m.type()}: ${m.text()}`);
    });
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()}`));
    page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
    page.on('dialog', (d) => { problems.push(`message box: ${d.message()}`); d.dismiss(); });

    const firstFrameMs = await open(page);
    step(`first frame ${firstFrameMs} ms after loading began (nothing cached), ` +
         `${await downloaded(page)} bytes downloaded`);
    await waitForScreen(page, 'frmLng');
    await shot(page, '1-language');
    step('the first start shows the language chooser');
    await press(page, 'e');
    await waitForScreen(page, 'frmInt');
    await waitForScreen(page, 'frmMnu');  // the start-up screen gives way by itself
    await shot(page, '2-menu');
    step('the menu opens');
    await pressUntil(page, 'F1', 'frmShp');
    await new Promise((r) => setTimeout(r, 1500));
    await shot(page, '3-shop');
    step('F1 leads to the shop');
    await press(page, 'Escape');  // Save & Quit
    await waitForScreen(page, 'frmShp', true);
    await page.waitForFunction(() => !Module.recordsSyncing(), { timeout: 30000 });
    const saved = await recordFiles(page);
    if (!saved.includes('SavedGame1') || !saved.includes('Settings'))
      throw new Error(`after Save & Quit the records folder holds: ${saved.join(', ')}`);
    step(`saved: ${saved.join(', ')}`);
    const redWhenKept = await redOnMessageLine(page);
    if (redWhenKept > 50) throw new Error(`a saved game was told in red (${redWhenKept} red pixels)`);

    // A reload: the settings keep the language chooser away and the saved game is there.
    const againMs = await open(page);
    step(`after a reload the first frame came ${againMs} ms after loading began, ` +
         `${await downloaded(page)} bytes downloaded`);
    await waitForScreen(page, 'frmInt');
    if ((await screens(page)).includes('frmLng')) throw new Error('the language was asked again');
    const kept = await recordFiles(page);
    if (!kept.includes('SavedGame1')) throw new Error(`after a reload: ${kept.join(', ')}`);
    step('settings and the saved game are still there after a reload');
    // Esc on the start-up screen ends the program: the page says so and offers to play again.
    await press(page, 'Escape');
    await page.waitForSelector('#again:not(.hidden)', { timeout: 30000 });
    const said = await page.$eval('#status', (e) => e.textContent);
    if (!/ended/.test(said)) throw new Error(`the page says "${said}" after the game ended`);
    step('quitting ends on a page that offers to play again');

    // The browser's storage refuses the copy (full, or switched off): the game says the game
    // could not be saved, in red on the menu's message line, as for a full disk.
    await open(page);
    await waitForScreen(page, 'frmMnu');
    storageFull = true;
    await page.evaluate(() => {
      IDBFS.storeRemoteEntry = (store, path, entry, callback) =>
        callback(new DOMException('The quota has been exceeded.', 'QuotaExceededError'));
    });
    await pressUntil(page, 'F1', 'frmShp');
    await new Promise((r) => setTimeout(r, 1500));
    await press(page, 'Escape');  // Save & Quit
    await waitForScreen(page, 'frmShp', true);
    const toldAt = Date.now() + 30000;
    while (!gameSaid.some((t) => /not kept: SavedGame/.test(t))) {
      if (Date.now() > toldAt) throw new Error('the game never heard that the storage failed');
      await new Promise((r) => setTimeout(r, 100));
    }
    await new Promise((r) => setTimeout(r, 300));
    await shot(page, '4-storage-full');
    const red = await redOnMessageLine(page);
    if (red < 100) throw new Error(`no red message on the menu after the storage failed (${red} red pixels)`);
    if (await page.evaluate(() => !document.getElementById('note').classList.contains('hidden')))
      throw new Error('the page showed its own note where the game says it');
    step(`a failed copy to the browser's storage is said in red on the menu (${red} red pixels)`);
  } catch (e) {
    problems.push(`failed: ${e.message}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  if (problems.length) {
    for (const p of problems) console.error(`web test: ${p}`);
    process.exit(1);
  }
  step('passed, no errors on the page');
})();
