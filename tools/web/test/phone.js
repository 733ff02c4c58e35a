// Plays the browser build as a phone would, by touch alone, in headless Chromium: a phone's
// screen in landscape and then in portrait (touch events, a mobile viewport), each from a first
// start: the language chooser, the menu's "Start Game", the shop's "Continue Game", the section
// intro's "Hit space bar", the figure walking on the stick, the phone turned upright in the
// middle of the game (landscape only), the leave control and the cancel question's Yes (two taps:
// it ends the game) back to the menu, and the code entry with its letter grid. Then, from another
// first start, a thumb tapping shoot as the game ends: a saved game imported, resumed by its code
// typed on the grid, lost at once under the tapping thumb; the name entry that comes up under it
// takes none of its taps, and the best players' list keeps the name typed after. On every screen
// of the way each target a finger can take (as the game says where they are, and the page's own
// commands) is measured against a thumb: 44 CSS pixels either way at least. The page's commands
// are in the game's look and gone in play, where the picture takes the whole screen; the upright
// phone has no full screen, as an iPhone, and is offered "Add to Home Screen" instead.
// Screenshots of the page go to SHOTS (phone-*.png).
//   node phone.js URL SHOTS
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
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

// What a finger takes now, as the game lists it (the grid's page keys, its keys, then the
// commands): each area on the page, in CSS pixels.
async function targetAreas(page) {
  return page.evaluate(() => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    return (document.body.dataset.targets || '').split(',').filter((t) => t).map((t) => {
      const [x, y, w, h] = t.split(' ').map(Number);
      return { left: box.left + x * box.width, top: box.top + y * box.height,
               width: w * box.width, height: h * box.height };
    });
  });
}
// Every target a finger can take now, in CSS pixels: the game's (from the page's
// data-targets) and the page's own visible commands; none smaller than a thumb.
async function measureTargets(page, where) {
  const game = (await targetAreas(page)).map((a) => ({ what: 'game', w: a.width, h: a.height,
                                                       at: [a.left, a.top] }));
  const found = game.concat(await page.evaluate(() =>
    [...document.querySelectorAll('#tools button')].filter((b) => b.offsetParent)
      .map((b) => { const r = b.getBoundingClientRect();
                    return { what: b.textContent, w: r.width, h: r.height, at: [r.left, r.top] }; })));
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

// The stick's middle and the leave and shoot buttons, where the game says they are.
async function controls(page) {
  await page.waitForFunction(() => document.body.dataset.touch, { timeout: 10000 });
  return page.evaluate(() => {
    const [sx, sy, lx, ly, fx, fy] = document.body.dataset.touch.split(' ').map(Number);
    const box = document.getElementById('canvas').getBoundingClientRect();
    const at = (x, y) => ({ x: box.left + x * box.width, y: box.top + y * box.height });
    return { stick: at(sx, sy), leave: at(lx, ly), shoot: at(fx, fy), width: box.width };
  });
}

// A page of its own (a first start: nothing kept) on the phone, its game loaded and tapped into
// (where the browser keeps sound off until a tap); `onDialog` takes its message boxes.
async function phonePage(browser, phone, problems, onDialog) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  t.watchPage(page, problems, { onDialog });
  await page.emulate({ viewport: phone.viewport, userAgent: AGENT });
  if (phone.noFullScreen)  // as an iPhone's browser: no full screen for a page
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    });
  const shot = (name) => page.screenshot({ path: path.join(shots, `phone-${phone.name}-${name}.png`) });
  await page.goto(url, { waitUntil: 'load' });
  await started(page);
  return { context, page, shot };
}

// The game loaded (again), the tap it waits for given.
async function started(page) {
  await page.waitForFunction(() => window.Module && (Module.waitingForClick || document.body.dataset.screens),
                             { timeout: 180000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.tap('#play');
}

// The language chooser's "English" tapped, the start-up screen shown, the menu ready.
async function chooseEnglish(page, shot) {
  await tapUntil(page, await onPage(page, 512, 426, [384, 288, 256, 192]), 'frmInt');
  await sleep(500);
  if (shot) await shot('1b-start-up');
  await waitForScreen(page, 'frmMnu');
  await sleep(LOOK);
}

async function playByTouch(browser, phone, problems) {
  const { context, page, shot } = await phonePage(browser, phone, problems);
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
  await chooseEnglish(page, shot);
  step(`${phone.name}: the language chooser fills the phone (${Math.round(chooser.w)} x ` +
       `${Math.round(chooser.h)} px, ${chooserTargets}); chosen by a tap, the menu opens`);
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
  return c.shoot;  // as the phone was held when play began
}

// The groups of characters the code entry's and the name entry's grids offer, a page each.
const CODE_PAGES = ['ABCDEFGHIJKLMNOPQRSTUVWXYZ', '0123456789'];
const NAME_PAGES = ['ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz', '0123456789', ' .-\'!?',
                    'ÄÖÜäöüßÀÈÉÌÒÙàèéìòùÇçÑñ'];

const middleOf = (a) => ({ x: a.left + a.width / 2, y: a.top + a.height / 2 });

// `text` typed on the letter grid of `pages`, turning to each character's page first.
async function typeOnGrid(page, pages, text) {
  for (const character of text) {
    const group = pages.findIndex((p) => p.includes(character));
    await tapAt(page, middleOf((await targetAreas(page))[group]));
    await tapAt(page, middleOf((await targetAreas(page))[pages.length + [...pages[group]].indexOf(character)]));
  }
}

// A saved game's record line, its check value by the records' rule: the twelve numbers (the
// version first) times the odd primes 3 to 41, summed in 32 bits.
function savedGameLine(numbers) {
  const weights = [3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41];
  const check = numbers.reduce((sum, n, i) => (sum + n * weights[i]) | 0, 0);
  return `${numbers.concat(check).join(',')}\r\n`;
}

// The slip of a thumb tapping shoot as the game ends. A player brings a saved game from another
// device with "Import records": a game saved in the shop after a section the figure ended on its
// last breath (energy below a half is kept as 0), score 12345. Resumed by its code typed on the
// grid, its section begins under the thumb where the shoot button is, and the thumb goes on
// tapping there, about seven times a second, through the game over and for a second and a half
// into the name entry, whose grid comes up under it. The name stays empty: after a pause the
// player types KO and confirms, and the best players' list keeps exactly that.
async function slipAtGameOver(browser, phone, shoot, problems) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-phone-'));
  const records = path.join(work, 'records from the other phone.zip');
  // level 1, section 0, score 12345, money 1000, no kills, energy 0, the new game's weapon, no zaps
  const saved = savedGameLine([3, 1, 0, 12345, 1000, 0, 0, 3, 3, 160, 2500, 0]);
  execFileSync('python3', ['-c', 'import sys, zipfile\nwith zipfile.ZipFile(sys.argv[1], "w") as z: ' +
                           'z.writestr("Data/SavedGame1", sys.argv[2])', records, saved]);
  const { context, page, shot } = await phonePage(browser, phone, problems, (d) => {
    if (d.type() === 'confirm' && /^Replace/.test(d.message())) return d.accept();
    problems.push(`message box: ${d.message()}`);
    return d.dismiss();
  });
  try {
    await waitForScreen(page, 'frmLng');
    await sleep(LOOK);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.tap('#import')]);
    await Promise.all([page.waitForNavigation({ timeout: 60000 }), chooser.accept([records])]);
    await started(page);
    await waitForScreen(page, 'frmLng');  // the zip brought no settings
    await sleep(LOOK);
    await chooseEnglish(page);
    await tapUntil(page, await onPage(page, 258, 554), 'frmCod');  // "Enter Code"
    await sleep(LOOK);
    await typeOnGrid(page, CODE_PAGES, 'SAV1');
    await shot('7b-code-typed');
    const codeTargets = await measureTargets(page, 'the code entry with its code');  // "OK" shown
    await tapAt(page, await onPage(page, 459, 586));  // "OK"
    await waitForScreen(page, 'frmShp', false, 60);  // after the level's message
    await sleep(1500);
    await tapAt(page, await onPage(page, 610, 553));  // "Continue Game"
    await waitForScreen(page, 'frmSec');
    await sleep(LOOK);
    step(`${phone.name}: a saved game imported from a zip and resumed by SAV1 typed on the grid ` +
         `(${codeTargets})`);

    const tap = async () => {
      await page.touchscreen.tap(shoot.x, shoot.y);
      await sleep(140);
    };
    let over = 0, taps = 0;
    const until = Date.now() + 30000;
    while (!(await screens(page)).includes('frmNam')) {
      if (Date.now() > until) throw new Error(`no name entry after the game (showing: ${await screens(page)})`);
      await tap();
      ++taps;
      if (!over && (await screens(page)).includes('frmOvr')) over = taps;
    }
    if (!over) throw new Error('the name entry came without the game over');
    const underThumb = (await targetAreas(page)).some((a) => shoot.x >= a.left && shoot.x <= a.left + a.width &&
                                                         shoot.y >= a.top && shoot.y <= a.top + a.height);
    if (!underThumb) throw new Error('the name entry came up with nothing under the thumb');
    for (let i = 0; i < 10; ++i) await tap();
    await shot('8-name-entry');
    const entryTargets = await measureTargets(page, 'the name entry');
    step(`${phone.name}: the thumb tapped shoot ${taps} times until the name entry came up with its ` +
         `grid under it (the game over at tap ${over}), then 10 more (${entryTargets})`);

    await sleep(1000);  // the thumb rests; the player reads
    await typeOnGrid(page, NAME_PAGES, 'KO');
    await tapAt(page, await onPage(page, 512, 456));  // "Enter"
    await waitForScreen(page, 'frmTop');
    await sleep(LOOK);
    await shot('9-best-players');
    const listTargets = await measureTargets(page, 'the best players');
    const kept = await page.evaluate((folder) => {
      const file = `${folder}/BestPlayers`;
      const names = FS.readdir(folder).filter((n) => n[0] !== '.');
      return { names, first: FS.analyzePath(file).exists ? FS.readFile(file, { encoding: 'utf8' }).split('\r\n')[0] : '' };
    }, t.recordsFolder);
    const row = /^1,"(.*)",(-?\d+),(-?\d+),(-?\d+),/.exec(kept.first);
    if (!row) throw new Error(`the best players' first row is ${JSON.stringify(kept.first)}`);
    if (row[1] !== 'KO')
      throw new Error(`the name kept is "${row[1]}", not KO: the thumb typed on the name entry`);
    // The final score: 12345 and whatever the figure stood on in its one step (objects may lie
    // under it), rounded to fifty: 12350 at least.
    const [score, kills, levels] = row.slice(2).map(Number);
    if (score < 12350 || score % 50 || kills || levels)
      throw new Error(`the entry is not this game's: ${JSON.stringify(kept.first)}`);
    if (kept.names.includes('SavedGame1')) throw new Error('the saved game outlived its game');
    step(`${phone.name}: the name stayed empty; typed after a pause, the list keeps "${row[1]}" with ` +
         `${row[2]} points (${listTargets}), and the saved game is gone`);
  } finally {
    await context.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

t.run('phone', async (problems) => {
  fs.mkdirSync(shots, { recursive: true });
  const { browser, close } = await t.launch();
  try {
    for (const phone of PHONES) {
      const shoot = await playByTouch(browser, phone, problems);
      await slipAtGameOver(browser, phone, shoot, problems);
    }
  } finally {
    await close();
  }
});
