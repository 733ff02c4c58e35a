// Plays the browser build in headless Chromium: the first start shows the language chooser, the
// menu opens, the controls are saved from the settings, F1 leads to the shop, a game saved there
// with Save & Quit is still there after a reload with the controls, quitting ends on a page that offers to play again, and the page logs no errors.
// Screenshots of the canvas go to SHOTS.
//   node play.js URL SHOTS
'use strict';
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('play');

// The bytes the page fetched over the network, itself included (what the browser had kept
// counts nothing), from the browser's own log of requests: those done by the first frame, and
// all of them.
async function downloaded(page) {
  return page.evaluate(() => {
    const entries = performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'));
    const sum = (list) => list.reduce((total, entry) => total + entry.transferSize, 0);
    return { first: sum(entries.filter((e) => e.responseEnd <= Module.firstFrameAt)),
             all: sum(entries) };
  });
}
const mb = (bytes) => `${(bytes / 1048576).toFixed(2)} MB`;

t.run('play', async (problems) => {
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    t.watchPage(page, problems);

    const firstFrameMs = await t.open(page, url);
    await page.waitForFunction(() => Module.laterFilesIn, { timeout: 120000 });
    const first = await downloaded(page);
    step(`first frame ${firstFrameMs} ms after loading began (nothing cached), ` +
         `${mb(first.first)} downloaded before it, ${mb(first.all)} in all with the rest of the music`);
    if (!(await page.evaluate(() => FS.analyzePath('/share/skarrow/sound/Music/Game01.mp3').exists)))
      throw new Error('the rest of the music never arrived');
    await t.waitForScreen(page, 'frmLng');
    await t.shot(page, shots, '1-language');
    step('the first start shows the language chooser');
    await t.press(page, 'e');
    await t.waitForScreen(page, 'frmInt');
    await t.waitForScreen(page, 'frmMnu');  // the start-up screen gives way by itself
    await t.shot(page, shots, '2-menu');
    step('the menu opens');
    // Settings, their Controls and Save there: the controls' own record goes with the others.
    await t.pressUntil(page, 'F6', 'frmSet');
    await t.pressUntil(page, 't', 'frmCtl');
    await t.press(page, 'Enter');
    await t.waitForScreen(page, 'frmCtl', true);
    await t.press(page, 'Escape');
    await t.waitForScreen(page, 'frmSet', true);
    step('the controls are saved from the settings');

    // The page around the picture: the sound runs in the page's own audio context, the buttons
    // stand beside the picture, and the picture follows a resize of the window.
    const sound = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext &&
                                      Module.SDL2.audioContext.state);
    if (sound !== 'running') throw new Error(`the game's sound is ${sound}`);
    const layout = () => page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const c = box('canvas'), f = box('full');
      return { width: c.width, height: c.height, fits: c.right <= innerWidth && c.bottom <= innerHeight,
               apart: f.top >= c.bottom || f.bottom <= c.top || f.left >= c.right || f.right <= c.left };
    });
    const wide = await layout();
    await page.setViewport({ width: 900, height: 700 });
    await t.pause(500);
    const narrow = await layout();
    await page.setViewport({ width: 1280, height: 960 });
    if (!wide.apart || !narrow.apart) throw new Error('the full-screen button stands over the picture');
    if (!narrow.fits || !(narrow.width < wide.width))
      throw new Error(`the picture did not follow the window: ${JSON.stringify([wide, narrow])}`);
    step(`sound running; the picture ${Math.round(wide.width)} px wide, ` +
         `${Math.round(narrow.width)} px in a smaller window, the buttons beside it`);
    await t.pressUntil(page, 'F1', 'frmShp');
    await t.pause(1500);
    await t.shot(page, shots, '3-shop');
    step('F1 leads to the shop');
    await t.press(page, 'Escape');  // Save & Quit
    await t.waitForScreen(page, 'frmShp', true);
    await t.recordsCopied(page);
    const saved = await t.recordFiles(page);
    if (!saved.includes('SavedGame1') || !saved.includes('Settings') || !saved.includes('Controls'))
      throw new Error(`after Save & Quit the records folder holds: ${saved.join(', ')}`);
    step(`saved: ${saved.join(', ')}`);
    const redWhenKept = await t.redOnMessageLine(page);
    if (redWhenKept > 0.002)
      throw new Error(`a saved game was told in red (${t.percent(redWhenKept)} of the message line)`);

    // A reload: the settings keep the language chooser away and the saved game is there.
    const againMs = await t.open(page, url);
    step(`after a reload the first frame came ${againMs} ms after loading began, ` +
         `${(await downloaded(page)).first} bytes downloaded before it`);
    await t.waitForScreen(page, 'frmInt');
    if ((await t.screens(page)).includes('frmLng')) throw new Error('the language was asked again');
    const kept = await t.recordFiles(page);
    if (!kept.includes('SavedGame1') || !kept.includes('Controls'))
      throw new Error(`after a reload: ${kept.join(', ')}`);
    step('settings, controls and the saved game are still there after a reload');
    // Esc on the start-up screen ends the program: the page says so and offers to play again.
    await t.press(page, 'Escape');
    await page.waitForSelector('#again:not(.hidden)', { timeout: 30000 });
    const said = await page.$eval('#status', (e) => e.textContent);
    if (!/ended/.test(said)) throw new Error(`the page says "${said}" after the game ended`);
    step('quitting ends on a page that offers to play again');
  } finally {
    await close();
  }
});
