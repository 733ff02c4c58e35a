// What the browser checks share: Chromium started through puppeteer-core, the page opened, keys
// pressed as SDL hears them, the screens the game shows, the records folder, the menu's message
// line. PUPPETEER_CORE names the puppeteer-core module to use; CHROMIUM the browser.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require(process.env.PUPPETEER_CORE || 'puppeteer-core');

const recordsFolder = '/libsdl/Skarrow/Skarrow/Data';
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

function stepper(name) {
  return (text) => console.log(`web test (${name}): ${text}`);
}

// A browser with a profile of its own, in `profileParent` when given (a small disk, to fill).
async function launch(profileParent) {
  const profile = fs.mkdtempSync(path.join(profileParent || os.tmpdir(), 'skarrow-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    defaultViewport: { width: 1280, height: 960 },
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--window-size=1280,960', '--no-first-run'],
  });
  const close = async () => {
    await browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, profile, close };
}

// Collects what went wrong on a page: errors in its console and uncaught ones (but those
// `expected` allows),
// failed requests, message boxes (dismissed unless `onDialog` takes them).
function watchPage(page, problems, options = {}) {
  const said = [];
  page.on('console', (m) => {
    if (m.type() === 'error' && !(options.expected && options.expected(m.text())))
      problems.push(`console: ${m.text()}`);
    said.push(m.text());
    if (process.env.WEB_TEST_VERBOSE) console.log(`page ${m.type()}: ${m.text()}`);
  });
  page.on('pageerror', (e) => {
    if (!(options.expected && options.expected(e.message))) problems.push(`page error: ${e.message}`);
  });
  page.on('requestfailed', (r) => {
    if (!(options.offline && options.offline())) problems.push(`request failed: ${r.url()}`);
  });
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  page.on('dialog', (d) => {
    if (options.onDialog) return options.onDialog(d);
    problems.push(`message box: ${d.message()}`);
    d.dismiss();
  });
  return said;
}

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
    await pause(100);
  }
}

// The game acts on a key's release, as SDL hears it from the page.
async function press(page, key) {
  await page.keyboard.down(key);
  await pause(80);
  await page.keyboard.up(key);
  await pause(150);
}

// Presses `key` until `name` shows: a screen may let its opening run before it takes commands.
async function pressUntil(page, key, name, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  while (!(await screens(page)).split(' ').includes(name)) {
    if (Date.now() > until) throw new Error(`${key} never led to ${name} (showing: ${await screens(page)})`);
    await press(page, key);
    await pause(500);
  }
}

async function shot(page, folder, name) {
  fs.mkdirSync(folder, { recursive: true });
  const canvas = await page.$('#canvas');
  await canvas.screenshot({ path: path.join(folder, name + '.png') });
}

// Loads the page, gives the click it asks for where the browser keeps sound off until one, and
// waits for the first screen. The milliseconds from loading to the first screen.
async function open(page, url) {
  const started = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => (window.Module && Module.waitingForClick) ||
                             document.body.dataset.screens, { timeout: 180000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
  await page.waitForFunction(() => document.body.dataset.screens, { timeout: 180000 });
  return Date.now() - started;
}

// From the first start's language chooser (English) to the menu.
async function toMenu(page) {
  if ((await screens(page)).includes('frmLng')) await press(page, 'e');
  await waitForScreen(page, 'frmMnu');
}

// A new game from the menu, saved at once in the shop with Save & Quit (Esc).
async function saveNewGame(page) {
  await pressUntil(page, 'F1', 'frmShp');
  await pause(1500);
  await press(page, 'Escape');
  await waitForScreen(page, 'frmShp', true);
}

// From the menu, the saved game of `place` resumed by its code (SAV1 …): the shop opens.
async function resumeByCode(page, place) {
  await pressUntil(page, 'F2', 'frmCod');
  for (const key of ['S', 'A', 'V', String(place)]) await press(page, key);
  await press(page, 'Enter');
  await waitForScreen(page, 'frmShp');
}

// The page has copied every change of the records out to the browser's storage.
async function recordsCopied(page, seconds = 30) {
  await page.waitForFunction(() => !Module.recordsSyncing(), { timeout: seconds * 1000 });
}

async function recordFiles(page) {
  // The record files: the Replays folder beside them is not one.
  return page.evaluate((folder) => FS.analyzePath(folder).exists
    ? FS.readdir(folder).filter((n) => n[0] !== '.' && FS.isFile(FS.stat(`${folder}/${n}`).mode)).sort()
    : [], recordsFolder);
}

// The share of strongly red pixels in the band of the menu's message line (desktop rows 384 to
// 409 of 768), measured in a screenshot of the canvas: a message in red is an error said to the
// player (its letters' edges blend with the black where the canvas is scaled). The desktop is
// found in the picture as the page shows it, scaled to fit with black around, so the share holds
// at any size or scaling of the canvas.
async function redOnMessageLine(page) {
  const canvas = await page.$('#canvas');
  const png = await canvas.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = 'data:image/png;base64,' + data;
    await picture.decode();
    const scale = Math.min(picture.width / 1024, picture.height / 768);
    const left = Math.floor((picture.width - 1024 * scale) / 2);
    const top = Math.floor((picture.height - 768 * scale) / 2 + 384 * scale);
    const width = Math.round(1024 * scale), rows = Math.max(1, Math.round(25 * scale));
    const board = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
    board.drawImage(picture, 0, 0);
    const pixels = board.getImageData(left, top, width, rows).data;
    let red = 0;
    for (let i = 0; i < pixels.length; i += 4)
      if (pixels[i] > 140 && pixels[i + 1] < 90 && pixels[i + 2] < 90) ++red;
    return red / (width * rows);
  }, png);
}

// A share as a percentage with two decimals, for what the checks say.
const percent = (share) => `${(100 * share).toFixed(2)} %`;

// Runs `body(problems)`; prints what went wrong and sets the exit code.
async function run(name, body) {
  const problems = [];
  try {
    await body(problems);
  } catch (e) {
    problems.push(`failed: ${e.message}`);
  }
  if (problems.length) {
    for (const p of problems) console.error(`web test (${name}): ${p}`);
    process.exit(1);
  }
  console.log(`web test (${name}): passed, no errors on the page`);
}

module.exports = {
  recordsFolder, pause, stepper, launch, watchPage, screens, waitForScreen, press, pressUntil, shot,
  open, toMenu, saveNewGame, resumeByCode, recordsCopied, recordFiles, redOnMessageLine, percent,
  run,
};
