// Replays in the browser: a game saved in the shop is kept as the last game and "Export replay"
// downloads it; "Import replay" plays a replay file from the menu (x1, then x16 with F), Esc
// leaves for the menu; a file that is no replay is refused with a clear message and nothing of
// the records changes.
//   node replay.js URL SHOTS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('replay');
const corpus = path.join(__dirname, '../../../tests/replays');

async function importReplay(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import-replay')]);
  await chooser.accept([file]);
}

// The record files' bytes (the Replays folder beside them aside).
async function recordBytes(page) {
  return page.evaluate((folder) => {
    const all = {};
    for (const n of FS.readdir(folder).filter((n) => n[0] !== '.' && FS.isFile(FS.stat(`${folder}/${n}`).mode)))
      all[n] = Array.from(FS.readFile(`${folder}/${n}`));
    return JSON.stringify(all);
  }, t.recordsFolder);
}

// "score S, level L, section N" of the recorded end: line 5 is how it ended, its time, then the
// game's level, section and score.
function recordedEnd(file) {
  const [, , level, section, score] = fs.readFileSync(file, 'latin1').split('\r\n')[4].split(',');
  return `score ${score}, level ${level}, section ${section}`;
}

// What the game says once a watched game ends.
async function watchedEnd(spoken, seconds) {
  const until = Date.now() + seconds * 1000;
  for (;;) {
    const line = spoken.find((l) => l.startsWith('Replay watched to its end: '));
    if (line) return line.slice('Replay watched to its end: '.length).trim();
    if (Date.now() > until) throw new Error(`no watched game ended within ${seconds} s`);
    await t.pause(200);
  }
}

async function said(page, pattern) {
  await page.waitForFunction((p) => new RegExp(p).test($('records-said').textContent),
                             { timeout: 20000 }, pattern.source);
  return page.$eval('#records-said', (e) => e.textContent);
}

t.run('replay', async (problems) => {
  const { browser, close } = await t.launch();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-replay-'));
  try {
    const page = await browser.newPage();
    const spoken = t.watchPage(page, problems);  // what the page says on its console
    const cdp = await page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: work });
    await t.open(page, url);
    await t.toMenu(page);
    await t.saveNewGame(page);
    await t.recordsCopied(page);
    const records = await recordBytes(page);

    await page.click('#export-replay');
    let exported = null;
    for (let i = 0; i < 100 && !exported; ++i) {
      exported = fs.readdirSync(work).find((n) => n.endsWith('.replay'));
      await t.pause(100);
    }
    if (!exported) throw new Error('"Export replay" gave no file');
    const bytes = fs.readFileSync(path.join(work, exported)).toString('latin1');
    if (!bytes.startsWith('1,"SKARROW replay",') || !/saved and quit|^4,/m.test(bytes))
      throw new Error(`the exported replay is not the saved game's: ${bytes.slice(0, 60)}`);
    step(`exported "${exported}" (${bytes.length} bytes)`);

    await t.waitForScreen(page, 'frmMnu');
    await importReplay(page, path.join(corpus, 'keys-whole-game.replay'));
    await said(page, /Playing/);
    await t.waitForScreen(page, 'frmGam', false, 60);
    await t.pause(20000);
    await t.shot(page, shots, 'replay-watching-x1');
    for (let i = 0; i < 3; ++i) await t.press(page, 'f');
    await t.pause(8000);
    await t.shot(page, shots, 'replay-watching-x16');
    // The recorded game lasts 18 minutes: at x16 it ends about 70 s on. The game says where the
    // watched game ended; it must be where the recorded one did (the replay's fifth line).
    const end = recordedEnd(path.join(corpus, 'keys-whole-game.replay'));
    const ended = await watchedEnd(spoken, 180);
    if (ended !== end)
      throw new Error(`at x16 the watched game went another way: "${ended}", recorded "${end}"`);
    step(`at x16 the watched game ended as recorded: ${ended}`);
    await t.shot(page, shots, 'replay-watched-end');
    await t.press(page, 'Escape');
    await t.waitForScreen(page, 'frmGam', true, 20);
    await t.waitForScreen(page, 'frmMnu');
    if ((await t.screens(page)).includes('frmExt')) throw new Error('leaving the replay asked to quit');
    step('the replay played at x1 and x16 to its end, and Esc closed its list for the menu');

    const foreign = path.join(work, 'holiday.replay');
    fs.writeFileSync(foreign, 'not a replay at all');
    await importReplay(page, foreign);
    const answer = await said(page, /cannot be played/);
    if (!/not a replay/.test(answer) || !/Nothing was changed/.test(answer))
      throw new Error(`a foreign file: the page said "${answer}"`);
    await t.shot(page, shots, 'replay-refused');
    const after = await recordBytes(page);
    if (after !== records) throw new Error('watching or refusing a replay changed the records');
    step(`refused: "${answer}"; the records are as they were`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
    await close();
  }
});
