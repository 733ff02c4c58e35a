// Plays the browser build as a phone would, by touch alone, in headless Chromium: a phone's
// screen in landscape and then in portrait (touch events, a mobile viewport), each from a first
// start: the language chooser, the menu's "Start Game", the shop's "Continue Game", the section
// intro's "Hit space bar", the figure walking on the stick, the phone turned upright in the
// middle of the game (landscape only), the leave control and the cancel question's Yes (two taps:
// it ends the game) back to the menu, and the code entry with its letter grid. On every screen of the way each target a finger can take
// (as the game says where they are, and the page's own commands) is measured against a thumb:
// 44 CSS pixels either way at least. The page's commands are in the game's look and gone in play,
// where the picture takes the whole screen; the upright phone has no full screen, as an iPhone,
// and is offered "Add to Home Screen" instead. Screenshots of the page go to SHOTS (phone-*.png).
//   node phone.js URL SHOTS
'use strict';
const path = require('path');
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('phone');
const sleep = t.pause;

const PHONES = [
  { name: 'landscape', viewport: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true,
                                   hasTouch: true, isLandscape: true },
    turnsTo: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
               isLandscape: false } },
  { name: 'portrait', viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true,
                                  hasTouch: true, isLandscape: false },
    noFullScreen: true },
];
const AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
              'Chrome/130.0 Mobile Safari/537.36';

async function screens(page) {
  return (await t.screens(page)).split(' ');
}
const waitForScreen = t.waitForScreen;

// A point of the game's 1024 x 768 desktop on the page, in CSS pixels: the canvas shows the
// whole desktop scaled to fit (black beside it, below it upright) while the backdrop shows,
// and a lone dialog
// (`dialog`: its place and size) filling the canvas before it does.
async function onPage(page, x, y, dialog) {
  return page.evaluate((x, y, dialog) => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    let fx, fy;
    if (dialog) {
      fx = (x - dialog[0]) / dialog[2];
      fy = (y - dialog[1]) / dialog[3];
    } else {
      const w = canvas.width, h = canvas.height;
      const scale = Math.min(w / 1024, h / 768);
      // Centred, except upright: then at the top, the fingers' controls below.
      const left = Math.floor((w / scale - 1024) / 2);
      const top = h > w ? 0 : Math.floor((h / scale - 768) / 2);
      fx = (x + left) * scale / w;
      fy = (y + top) * scale / h;
    }
    return { x: box.left + fx * box.width, y: box.top + fy * box.height };
  }, x, y, dialog);
}

// A new screen takes no finger for a moment (a thumb still tapping for the last one): a player
// looks at it first.
const LOOK = 900;
const THUMB = 44;

// Every target a finger can take now, in CSS pixels: the game's (from the page's
// data-targets) and the page's own visible commands; none smaller than a thumb.
async function measureTargets(page, where) {
  const found = await page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const game = (document.body.dataset.targets || '').split(',').filter((t) => t).map((t) => {
      const [x, y, w, h] = t.split(' ').map(Number);
      return { what: 'game', w: w * box.width, h: h * box.height, at: [x * box.width, y * box.height] };
    });
    const own = [...document.querySelectorAll('#tools button')].filter((b) => b.offsetParent)
      .map((b) => { const r = b.getBoundingClientRect();
                    return { what: b.textContent, w: r.width, h: r.height, at: [r.left, r.top] }; });
    return game.concat(own);
  });
  const small = found.filter((t) => t.w < THUMB - 0.01 || t.h < THUMB - 0.01);
  if (!found.length) throw new Error(`${where}: no targets said`);
  if (small.length)
    throw new Error(`${where}: targets below ${THUMB} CSS px: ${JSON.stringify(small.map(
      (t) => [t.what, Math.round(t.w), Math.round(t.h), t.at.map(Math.round)]))}`);
  const least = Math.min(...found.map((t) => Math.min(t.w, t.h)));
  return `${found.length} targets, the least ${Math.round(least)} px`;
}

// The page's commands: in the game's command font and green, Full screen only where the browser
// has one, and gone in play and over a letter grid (`busy`).
async function pageCommands(page, phone, busy) {
  const said = await page.evaluate(() => {
    const seen = (id) => { const e = document.getElementById(id); return !!(e && e.offsetParent); };
    const exp = document.getElementById('export');
    const look = getComputedStyle(exp);
    return { full: seen('full'), home: seen('home'), exported: seen('export'), font: look.fontFamily,
             colour: look.color, fontIn: document.fonts.check('14px SkarrowCommand') };
  });
  if (busy) {
    if (said.exported || said.full || said.home)
      throw new Error(`the page's commands show in play or over the grid: ${JSON.stringify(said)}`);
    return;
  }
  if (!said.exported) throw new Error(`the page's commands are not shown: ${JSON.stringify(said)}`);
  if (!/SkarrowCommand/.test(said.font) || !said.fontIn || said.colour !== 'rgb(0, 255, 0)')
    throw new Error(`the page's commands are not in the game's look: ${JSON.stringify(said)}`);
  if (phone.noFullScreen ? said.full || !said.home : !said.full || said.home)
    throw new Error(`Full screen / Add to Home Screen wrong for this browser: ${JSON.stringify(said)}`);
}

async function tapAt(page, at) {
  await page.touchscreen.tap(at.x, at.y);
  await sleep(250);
}

// Taps until `name` shows: the menu lets its opening run before it takes commands.
async function tapUntil(page, at, name, seconds = 60) {
  const until = Date.now() + seconds * 1000;
  while (!(await screens(page)).includes(name)) {
    if (Date.now() > until) throw new Error(`tapping never led to ${name} (showing: ${await screens(page)})`);
    await tapAt(page, at);
    await sleep(500);
  }
}

// The stick's middle and the leave button, where the game says they are.
async function controls(page) {
  await page.waitForFunction(() => document.body.dataset.touch, { timeout: 10000 });
  return page.evaluate(() => {
    const [sx, sy, lx, ly] = document.body.dataset.touch.split(' ').map(Number);
    const box = document.getElementById('canvas').getBoundingClientRect();
    const at = (fx, fy) => ({ x: box.left + fx * box.width, y: box.top + fy * box.height });
    return { stick: at(sx, sy), leave: at(lx, ly), width: box.width };
  });
}

async function playByTouch(browser, phone, problems) {
  const context = await browser.createBrowserContext();  // a first start: nothing kept
  const page = await context.newPage();
  t.watchPage(page, problems);
  await page.emulate({ viewport: phone.viewport, userAgent: AGENT });
  if (phone.noFullScreen)  // as an iPhone's browser: no full screen for a page
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    });
  const shot = (name) => page.screenshot({ path: path.join(shots, `phone-${phone.name}-${name}.png`) });

  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => Module.waitingForClick || document.body.dataset.screens,
                             { timeout: 180000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.tap('#play');
  const viewport = await page.evaluate(() =>
    document.querySelector('meta[name=viewport]').content);
  if (!/user-scalable=no/.test(viewport)) throw new Error(`the page can be zoomed: ${viewport}`);

  await waitForScreen(page, 'frmLng');
  await sleep(LOOK);
  await shot('1-language');
  const chooser = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height, left: r.left, top: r.top };
  });
  // Alone on the backdrop, as large as fits the phone and centred.
  const fills = Math.max(chooser.w / phone.viewport.width, chooser.h / phone.viewport.height);
  const middle = [chooser.left + chooser.w / 2 - phone.viewport.width / 2,
                  chooser.top + chooser.h / 2 - phone.viewport.height / 2];
  if (fills < 0.98 || Math.abs(middle[0]) > 2 || Math.abs(middle[1]) > 2)
    throw new Error(`the language chooser is not as large as fits, centred: ${JSON.stringify(chooser)}`);
  await pageCommands(page, phone, false);
  const chooserTargets = await measureTargets(page, 'the language chooser');
  await tapUntil(page, await onPage(page, 512, 426, [384, 288, 256, 192]), 'frmInt');  // "English"
  await sleep(500);
  await shot('1b-start-up');
  await waitForScreen(page, 'frmMnu');
  step(`${phone.name}: the language chooser fills the phone (${Math.round(chooser.w)} x ` +
       `${Math.round(chooser.h)} px, ${chooserTargets}); chosen by a tap, the menu opens`);
  await sleep(LOOK);
  await tapUntil(page, await onPage(page, 258, 482), 'frmMsg');  // "Start Game"
  await waitForScreen(page, 'frmShp');
  await sleep(1500);
  await shot('2-shop');
  const shopTargets = await measureTargets(page, 'the shop');
  await tapAt(page, await onPage(page, 610, 553));  // "Continue Game"
  await waitForScreen(page, 'frmSec');
  await sleep(LOOK);
  await shot('3-section-intro');
  step(`${phone.name}: "Start Game" and "Continue Game" tapped (the shop: ${shopTargets}), ` +
       'the section intro waits');
  await tapAt(page, await onPage(page, 512, 300));  // anywhere: "Hit space bar when ready"
  await waitForScreen(page, 'frmSec', true);
  await sleep(LOOK);
  const c = await controls(page);
  // Beside the picture in landscape, below it in portrait: outside the desktop's 4:3.
  const picture = await onPage(page, 0, 0), pictureEnd = await onPage(page, 1024, 768);
  const outside = c.stick.x < picture.x || c.stick.y > pictureEnd.y;
  if (!outside) throw new Error(`the stick stands over the picture at ${JSON.stringify(c.stick)}`);

  // A finger held on the stick towards the east walks the figure.
  const reach = 0.12 * Math.min(phone.viewport.width, phone.viewport.height);
  await page.touchscreen.touchStart(c.stick.x, c.stick.y);
  await page.touchscreen.touchMove(c.stick.x + reach, c.stick.y);
  await sleep(1200);
  await shot('4-walking');
  const awake = await page.evaluate(() => window.skarrowWakeLockHeld && window.skarrowWakeLockHeld());
  await page.touchscreen.touchEnd();
  const playTargets = await measureTargets(page, 'play');
  await pageCommands(page, phone, true);
  // Nothing of the page takes the picture's room in play.
  const room = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return [r.width, r.height];
  });
  if (Math.abs(room[0] - phone.viewport.width) > 1 || Math.abs(room[1] - phone.viewport.height) > 1)
    throw new Error(`in play the canvas is ${room}, not the whole screen`);
  step(`${phone.name}: play started by a tap, the figure walked on the stick (${playTargets};` +
       ` screen kept awake: ${awake ? 'yes' : 'no wake lock in this browser'})`);

  // Turned round in the middle of a game: the picture and the controls follow the screen.
  let leave = c.leave;
  if (phone.turnsTo) {
    await page.setViewport(phone.turnsTo);
    await sleep(1500);
    const turned = await controls(page);
    const foot = await onPage(page, 1024, 768);
    if (!(turned.stick.y > foot.y))
      throw new Error(`after turning the stick is at ${JSON.stringify(turned.stick)}, the picture ends at ${foot.y}`);
    await shot('4-turned');
    step(`${phone.name}: turned upright, the controls went below the picture`);
    leave = turned.leave;
  }
  await sleep(LOOK);
  await tapAt(page, leave);
  await waitForScreen(page, 'frmCcl');
  await sleep(LOOK);
  const questionTargets = await measureTargets(page, 'the cancel question');
  const yes = await onPage(page, 512, 393);
  await tapAt(page, yes);  // "Yes": lit
  await sleep(300);
  await shot('5-cancel-question');
  if (!(await screens(page)).includes('frmCcl')) throw new Error('one tap on Yes ended the game');
  await tapAt(page, yes);  // and taken
  await waitForScreen(page, 'frmGam', true);
  await waitForScreen(page, 'frmMnu');
  await sleep(800);
  await shot('6-menu');
  const menuTargets = await measureTargets(page, 'the menu');
  await pageCommands(page, phone, false);
  step(`${phone.name}: the leave control and the cancel question's Yes (${questionTargets}; ` +
       `lit by a first tap, taken by a second) led back to the menu (${menuTargets})`);

  // The code entry and its letter grid.
  await sleep(LOOK);
  await tapUntil(page, await onPage(page, 258, 554), 'frmCod');  // "Enter Code"
  await sleep(LOOK);
  await page.waitForFunction(() => (document.body.dataset.targets || '').split(',').length > 20,
                             { timeout: 10000 });
  await shot('7-code-entry');
  await pageCommands(page, phone, true);  // out of the grid's way
  step(`${phone.name}: the code entry and its grid (${await measureTargets(page, 'the code entry')})`);
  await context.close();
}

t.run('phone', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    for (const phone of PHONES) await playByTouch(browser, phone, problems);
  } finally {
    await close();
  }
});
