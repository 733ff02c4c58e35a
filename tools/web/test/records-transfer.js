// Records leave the browser and come back: a saved game exported to one zip file (read back
// here by Python's own zip reader: the layout any system's tools take), the site's storage
// cleared, the file imported after the page asks, and the saved game's code resumes the game.
// Damaged files are refused with a clear message, and the records stay as they were.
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

async function recordBytes(page) {
  return page.evaluate((folder) => {
    const all = {};
    for (const name of FS.readdir(folder).filter((n) => n[0] !== '.' && FS.isFile(FS.stat(`${folder}/${n}`).mode)).sort())
      all[name] = Array.from(FS.readFile(`${folder}/${name}`));
    return JSON.stringify(all);
  }, t.recordsFolder);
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
    t.watchPage(page, problems, {
      onDialog: (d) => {
        asked.push(d.message());
        if (d.type() === 'confirm') d.accept(); else { problems.push(`message box: ${d.message()}`); d.dismiss(); }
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

    await t.resumeByCode(page, 1);
    await t.shot(page, shots, '5-resumed-after-import');
    step('the saved game\'s code SAV1 resumes the imported game');
  } finally {
    await close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
