// Records leave the browser and come back: a saved game exported to one zip file with the
// game's replay (read back here by Python's own zip reader: the layout any system's tools
// take), the site's storage cleared, the file imported after the page asks, the replay watched
// from the best-players list to where it ended, and the saved game's code resumes the game.
// Damaged files are refused with a clear message, and the records stay as they were; a replay
// the game cannot play is left out, named, and the records come in without it.
//   node records-transfer.js URL SHOTS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('records-transfer');

// The zip's files as Python's zipfile reads them (its CRC check included): { name: bytes }.
function readZip(file) {
  const listing = execFileSync('python3', ['-c', `
import base64, json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
if bad: sys.exit('damaged: ' + bad)
print(json.dumps({n: base64.b64encode(z.read(n)).decode() for n in z.namelist()}))`, file]);
  const files = JSON.parse(listing);
  for (const name of Object.keys(files)) files[name] = Buffer.from(files[name], 'base64');
  return files;
}

// A zip made by Python from `files` ({ name: Buffer or string }), packed as zip tools usually do.
function makeZip(file, files) {
  const given = {};
  for (const [name, bytes] of Object.entries(files)) given[name] = Buffer.from(bytes).toString('base64');
  execFileSync('python3', ['-c', `
import base64, json, sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    for name, data in json.loads(sys.argv[2]).items():
        z.writestr(name, base64.b64decode(data))`, file, JSON.stringify(given)]);
}

// Names of the records that differ between two of recordBytes' answers.
function differing(a, b) {
  const x = JSON.parse(a), y = JSON.parse(b);
  return [...new Set([...Object.keys(x), ...Object.keys(y)])]
    .filter((n) => JSON.stringify(x[n]) !== JSON.stringify(y[n]));
}

// The record files and the kept replays ('Replays/Last1.replay'), with their bytes.
async function recordBytes(page) {
  return page.evaluate((folder) => {
    const all = {};
    for (const place of ['', 'Replays/']) {
      const at = folder + '/' + place;
      if (!FS.analyzePath(at).exists) continue;
      for (const name of FS.readdir(at).filter((n) => n[0] !== '.' && FS.isFile(FS.stat(at + n).mode)).sort())
        all[place + name] = Array.from(FS.readFile(at + name));
    }
    return JSON.stringify(all);
  }, t.recordsFolder);
}

// "score S, level L, section N" of a replay's recorded end: its fifth line is how it ended, its
// time, then the game's level, section and score.
function recordedEnd(replay) {
  const [, , level, section, score] = replay.toString('latin1').split('\r\n')[4].split(',');
  return `score ${score}, level ${level}, section ${section}`;
}

// Waits for the page (reloaded by an import) to show its first screen again.
async function reopened(page) {
  await page.waitForFunction(() => window.Module && (Module.waitingForClick || document.body.dataset.screens),
                             { timeout: 120000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
  await page.waitForFunction(() => document.body.dataset.screens, { timeout: 120000 });
}

async function importFile(page, file) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import')]);
  await chooser.accept([file]);
}

t.run('records-transfer', async (problems) => {
  const { browser, close } = await t.launch();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-transfer-'));
  try {
    const page = await browser.newPage();
    const asked = [];
    let agree = true;  // the answer to the page's question
    const spoken = t.watchPage(page, problems, {
      onDialog: (d) => {
        asked.push(d.message());
        if (d.type() !== 'confirm') { problems.push(`message box: ${d.message()}`); d.dismiss(); }
        else if (agree) d.accept(); else d.dismiss();
      },
    });
    const cdp = await page.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: work });
    await t.open(page, url);
    await t.toMenu(page);
    await t.saveNewGame(page);
    await t.recordsCopied(page);
    const before = await recordBytes(page);

    await page.click('#export');
    let exported = null;
    for (let i = 0; i < 100 && !exported; ++i) {
      exported = fs.readdirSync(work).find((n) => n.endsWith('.zip'));
      await t.pause(100);
    }
    if (!exported) throw new Error('"Export records" gave no zip file');
    const zipPath = path.join(work, exported);
    const inZip = readZip(zipPath);
    const names = Object.keys(inZip).sort();
    const folderNames = Object.keys(JSON.parse(before)).sort();
    if (JSON.stringify(names) !== JSON.stringify(folderNames.map((n) => `Data/${n}`)))
      throw new Error(`the export holds ${names.join(', ')} for the folder's ${folderNames.join(', ')}`);
    const replay = inZip['Data/Replays/Last1.replay'];
    if (!replay || !/^1,"SKARROW replay",/.test(replay.toString('latin1')))
      throw new Error(`the export holds no replay of the game just played: ${names.join(', ')}`);
    step(`exported "${exported}": ${names.join(', ')}`);

    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'all' });
    await t.open(page, url);
    await t.waitForScreen(page, 'frmLng');
    step('with the site\'s storage cleared the game starts as on a first visit');
    await t.toMenu(page);

    await Promise.all([page.waitForNavigation({ timeout: 60000 }), importFile(page, zipPath)]);
    await reopened(page);
    if (!asked.some((q) => /Replace/.test(q))) throw new Error('the import replaced the records without asking');
    await t.waitForScreen(page, 'frmInt');
    if ((await t.screens(page)).includes('frmLng')) throw new Error('the imported settings were not used');
    const imported = await recordBytes(page);
    if (imported !== before)
      throw new Error(`the imported records differ from the exported: ${differing(imported, before).join(', ')}`);
    step('the import asked, replaced the records and the game started again with them');

    // Refused files: the message says why and nothing changes.
    const saved = inZip['Data/SavedGame1'].toString();
    const damaged = saved.replace(/(\d+)(\r\n)$/, (all, check, end) => `${Number(check) + 1}${end}`);
    const cases = [
      ['a saved game whose check fails', { ...inZip, 'Data/SavedGame1': damaged }, /SavedGame1 is damaged/],
      ['a record of another kind', { ...inZip, 'Data/BestPlayers': 'hello' }, /BestPlayers is damaged/],
      ['no zip at all', null, /not a zip file/],
    ];
    await t.waitForScreen(page, 'frmMnu');
    for (const [what, files, said] of cases) {
      const file = path.join(work, what.replace(/\W+/g, '-') + '.zip');
      if (files) makeZip(file, files); else fs.writeFileSync(file, 'PK? not really');
      const questions = asked.length;
      await page.$eval('#records-said', (e) => { e.textContent = ''; });  // the last answer gone
      await importFile(page, file);
      await page.waitForFunction(() => /cannot be imported/.test($('records-said').textContent),
                                 { timeout: 10000 });
      const message = await page.$eval('#records-said', (e) => e.textContent);
      if (!said.test(message) || !/Nothing was changed/.test(message))
        throw new Error(`${what}: the page said "${message}"`);
      if (asked.length !== questions) throw new Error(`${what}: the page asked to replace the records`);
      const now = await recordBytes(page);
      if (now !== before) throw new Error(`${what}: the records changed: ${differing(now, before).join(', ')}`);
      step(`${what} is refused: "${message}"`);
    }

    // The imported replay watched from the best-players list (F3), the last game's with F5: it
    // ends where the recorded game did.
    spoken.length = 0;
    await t.pressUntil(page, 'F3', 'frmTop');
    await t.press(page, 'F5');
    const end = recordedEnd(replay);
    const endSaid = 'Replay watched to its end: ';
    for (const until = Date.now() + 60000; !spoken.some((l) => l.startsWith(endSaid));) {
      if (Date.now() > until) throw new Error('the imported replay, watched from the list, never ended');
      await t.pause(200);
    }
    const watched = spoken.find((l) => l.startsWith(endSaid)).slice(endSaid.length).trim();
    if (watched !== end) throw new Error(`the imported replay went another way: "${watched}", recorded "${end}"`);
    step(`the imported replay, watched from the best-players list, ended as recorded: ${watched}`);
    await t.pause(2000);  // a watched game's end may leave its list open
    if ((await t.screens(page)).split(' ').includes('frmTop')) {
      await t.press(page, 'Escape');
      await t.waitForScreen(page, 'frmTop', true);
    }
    await t.waitForScreen(page, 'frmMnu');
    if (await recordBytes(page) !== before) throw new Error('watching the imported replay changed the records');

    // Replays the game cannot play are left out, named, and the rest comes in: the question
    // names them (answered no, then yes), and after the import the good replay stands alone.
    const text = replay.toString('latin1');
    const otherVersion = '9' + text.slice(1);
    const changed = text.replace(/(\d)(\r\n[^\r\n]*\r\n)$/, (all, d, rest) => `${(Number(d) + 1) % 10}${rest}`);
    const mixed = { ...inZip, 'Data/Replays/Last1.replay': otherVersion, 'Data/Replays/Last2.replay': replay,
                    'Data/Replays/Best4.replay': changed };
    const mixedFile = path.join(work, 'unplayable-replays.zip');
    makeZip(mixedFile, mixed);
    const leftOut = /left out 2 replays the game cannot play \(Replays\/Last1\.replay comes from another version of the game; Replays\/Best4\.replay is damaged\)/;
    agree = false;
    await importFile(page, mixedFile);
    await page.waitForFunction(() => $('records-said').textContent === 'Nothing was imported.', { timeout: 10000 });
    if (!leftOut.test(asked[asked.length - 1]) || !/and 1 replay/.test(asked[asked.length - 1]))
      throw new Error(`the question did not name the replays left out: "${asked[asked.length - 1]}"`);
    if (await recordBytes(page) !== before) throw new Error('a refused import changed the records');
    step(`asked: "${asked[asked.length - 1]}"`);
    agree = true;
    await page.$eval('#records-said', (e) => { e.textContent = ''; });
    const reloaded = page.waitForNavigation({ timeout: 60000 });
    await importFile(page, mixedFile);
    await page.waitForFunction(() => /^Imported/.test($('records-said').textContent), { timeout: 10000 });
    const answer = await page.$eval('#records-said', (e) => e.textContent);
    // The page reloads half a second after its answer: the shot is taken at once.
    fs.mkdirSync(shots, { recursive: true });
    await page.screenshot({ path: path.join(shots, 'records-import-answer.png') }).catch(() => {});
    if (!/^Imported 3 records and 1 replay; left out 2 replays/.test(answer)) throw new Error(`after the import the page said "${answer}"`);
    step(`imported: "${answer}"`);
    await reloaded;
    await reopened(page);
    await t.waitForScreen(page, 'frmMnu');
    const expected = JSON.parse(before);
    expected['Replays/Last2.replay'] = expected['Replays/Last1.replay'];
    delete expected['Replays/Last1.replay'];
    const afterMixed = JSON.parse(await recordBytes(page));
    if (JSON.stringify(Object.keys(afterMixed).sort()) !== JSON.stringify(Object.keys(expected).sort()) ||
        Object.keys(expected).some((n) => JSON.stringify(afterMixed[n]) !== JSON.stringify(expected[n])))
      throw new Error(`after leaving the replays out the folder holds ${Object.keys(afterMixed).join(', ')}`);
    step('the records and the playable replay came in, the two others were left out');

    await t.resumeByCode(page, 1);
    await t.shot(page, shots, '5-resumed-after-import');
    step('the saved game\'s code SAV1 resumes the imported game');
  } finally {
    await close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
