// Zip files that are not honest exports, imported: bombs claiming or unpacking to gigabytes,
// entries sharing one stream, zip64, a zip cut short, two records of one name, a locked record
// under a long name full of NULs, a replay claiming too much or unpacking to 1 GiB, two replays
// of one name. Each is refused at once with a message that names the fault,
// shown whole where the player looks and in red, with the tab alive, its memory about as it was
// and the records untouched. A desktop game's whole Data folder and a self-extracting zip are
// read, as are replays under names leading out of their folder: the page asks, naming the
// files it passes over (answered "no" here). The peak memory
// of the browser and the time of each import are printed.
//   node hostile-zip.js URL SHOTS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const t = require('./common');

const [url, shots] = process.argv.slice(2);
const step = t.stepper('hostile-zip');

// What each zip must get, by its file (made by hostile-zips.py).
const refused = {
  'claims-4-gib.zip': /SavedGame2 claims 4294967294 bytes, more than any record holds/,
  'claims-1-gib.zip': /SavedGame2 claims 1073741824 bytes, more than any record holds/,
  'lies-1-gib.zip': /SavedGame2 in the zip file is damaged \(it unpacks to more than it claims\)/,
  'overlapping.zip': /its entries overlap/,
  'zip64.zip': /it is a zip64 file/,
  'cut-short.zip': /the zip file is cut short or damaged/,
  'two-settings.zip': /it holds two records named Settings/,
  'replay-claims-8-mib.zip': /Replays\/Best2\.replay claims 8388608 bytes, more than any record holds/,
  'replay-lies-1-gib.zip': /Replays\/Best2\.replay in the zip file is damaged \(it unpacks to more than it claims\)/,
  'two-last-games.zip': /it holds two records named Replays\/Last1\.replay/,
  'long-nul-name.zip': /"long-nul-name\.zip" cannot be imported: Data\/[Q\ufffd]{35}…Data\/SavedGame1 is locked with a password\./,
};
const asked = {
  'desktop-data.zip': /passed over 5 files that are not records \(Data\/skarrow\.log, Data\/Sound\/Music\/Menu\.mp3, Data\/__proto__, …\)/,
  'self-extracting.zip': /records of "self-extracting\.zip" \([^)]*SavedGame1[^)]*\) and 1 replay\? The game starts/,
  'replay-path-tricks.zip': /\) and 1 replay, passed over 8 files that are not records \(Data\/Replays\/\.\.\/\.\.\/Settings, \.\.\/Replays\/Last2\.replay, Data\/Replays\/\.\.\/Replays\/Best1\.replay, …\)\?/,
};

// The resident memory of the browser and every process under it, in MiB.
function browserMemory(pid) {
  const all = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,rss=']).toString().trim().split('\n')
    .map((l) => l.trim().split(/\s+/).map(Number));
  const inTree = new Set([pid]);
  for (let grew = true; grew;) {
    grew = false;
    for (const [p, parent] of all) if (!inTree.has(p) && inTree.has(parent)) { inTree.add(p); grew = true; }
  }
  return all.filter(([p]) => inTree.has(p)).reduce((sum, [, , rss]) => sum + rss, 0) / 1024;
}

// The record files and the kept replays ('Replays/Last1.replay'), their bytes in base64.
async function records(page) {
  return page.evaluate((folder) => {
    const all = {};
    for (const place of ['', 'Replays/']) {
      const at = `${folder}/${place}`;
      if (!FS.analyzePath(at).exists) continue;
      for (const name of FS.readdir(at).filter((n) => n[0] !== '.').sort()) {
        const bytes = FS.isFile(FS.stat(at + name).mode) && FS.readFile(at + name);
        if (bytes) all[place + name] = btoa(Array.from(bytes, (b) => String.fromCharCode(b)).join(''));
      }
    }
    return all;
  }, t.recordsFolder);
}

t.run('hostile-zip', async (problems) => {
  const { browser, close } = await t.launch();
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-hostile-'));
  try {
    const page = await browser.newPage();
    const questions = [];
    t.watchPage(page, problems, {
      onDialog: (d) => {
        if (d.type() === 'confirm') { questions.push(d.message()); d.dismiss(); }
        else { problems.push(`message box: ${d.message()}`); d.dismiss(); }
      },
    });
    await t.open(page, url);
    await t.toMenu(page);
    await t.saveNewGame(page);
    await t.recordsCopied(page);
    const before = await records(page);
    if (!before['Replays/Last1.replay']) throw new Error('the game just played left no replay');
    const made = JSON.parse(execFileSync('python3', [path.join(__dirname, 'hostile-zips.py'), work,
                                                     JSON.stringify(before)]).toString());
    const pid = browser.process().pid;
    for (const [file, what] of made) {
      const wanted = refused[file] || asked[file];
      if (!wanted) throw new Error(`no answer known for ${file}`);
      const heard = questions.length;
      await page.$eval('#records-said', (e) => { e.textContent = ''; });
      const start = Date.now();
      let peak = browserMemory(pid);
      const resting = peak;
      const watch = setInterval(() => { try { peak = Math.max(peak, browserMemory(pid)); } catch (e) { /* gone */ } }, 50);
      const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#import')]);
      await chooser.accept([path.join(work, file)]);
      await page.waitForFunction(() => document.getElementById('records-said').textContent !== '', { timeout: 60000 });
      clearInterval(watch);
      const took = Date.now() - start;
      const said = await page.$eval('#records-said', (e) => {
        const box = e.getBoundingClientRect();
        return { text: e.textContent, colour: getComputedStyle(e).color, whole: e.scrollHeight <= e.clientHeight + 1 &&
                 e.scrollWidth <= e.clientWidth + 1 && box.top >= 0 && box.left >= 0 &&
                 box.bottom <= innerHeight && box.right <= innerWidth };
      });
      if (refused[file]) {
        if (!wanted.test(said.text) || !/Nothing was changed\.$/.test(said.text))
          throw new Error(`${what}: the page said "${said.text}"`);
        if (said.colour !== 'rgb(255, 0, 0)') throw new Error(`${what}: the refusal is in ${said.colour}, not red`);
        if (questions.length !== heard) throw new Error(`${what}: the page asked to replace the records`);
      } else {
        if (questions.length !== heard + 1 || !wanted.test(questions[heard]))
          throw new Error(`${what}: the page asked "${questions[heard] || ''}"`);
        if (said.text !== 'Nothing was imported.') throw new Error(`${what}: then said "${said.text}"`);
      }
      if (/[\u0000-\u001f]/.test(said.text)) throw new Error(`${what}: the message shows control characters`);
      if (!said.whole) throw new Error(`${what}: the message does not show whole: "${said.text}"`);
      if (JSON.stringify(await records(page)) !== JSON.stringify(before)) throw new Error(`${what}: the records changed`);
      step(`${what}: ${took} ms, browser at most ${Math.round(peak)} MiB (${Math.round(peak - resting)} more): ` +
           `"${refused[file] ? said.text : questions[heard]}"`);
      if (file === 'long-nul-name.zip') await t.shot(page, shots, 'hostile-long-name');
      if (file === 'replay-lies-1-gib.zip') await page.screenshot({ path: path.join(shots, 'hostile-replay-refused.png') });
    }
    await t.waitForScreen(page, 'frmMnu');
    step('the game is still there, on its menu');
  } finally {
    await close();
    fs.rmSync(work, { recursive: true, force: true });
  }
});
