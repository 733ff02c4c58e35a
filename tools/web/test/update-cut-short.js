// An update cut short still starts offline: version A is visited and kept; the server then has
// version B, whose page is opened and played, and B's service worker cannot finish keeping it
// (the server never answers one of its files); the player leaves and the network goes. The game must start, from the newest version
// kept whole (A). B is A with its packages under other names, as a new build's would be.
// Served by a plain static server of its own (no compression), which changes folders.
//   node update-cut-short.js BUILD SHOTS
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const t = require('./common');
const { plainServer } = require('./plain-server');

const [built, shots] = process.argv.slice(2);
const step = t.stepper('update cut short');

// B: a copy of the build at `from` whose packages have new names, in the page and the worker.
function otherVersion(from) {
  const to = fs.mkdtempSync(path.join(os.tmpdir(), 'skarrow-version-b-'));
  fs.cpSync(from, to, { recursive: true });
  let page = fs.readFileSync(path.join(to, 'index.html'), 'utf8');
  let worker = fs.readFileSync(path.join(to, 'service-worker.js'), 'utf8');
  const renamed = [];
  for (const file of fs.readdirSync(to)) {
    const name = /^((?:first|opening|menu|play|music)\.)([0-9a-f]{12})(\.(?:data|js))$/.exec(file);
    if (!name) continue;
    const now = name[1] + 'b'.repeat(12) + name[3];
    fs.renameSync(path.join(to, file), path.join(to, now));
    for (const copy of ['.gz', '.br'])
      if (fs.existsSync(path.join(to, file + copy))) fs.renameSync(path.join(to, file + copy), path.join(to, now + copy));
    page = page.split(file).join(now);
    worker = worker.split(file).join(now);
    renamed.push(now);
  }
  const version = /const version = '([0-9a-f]+)'/.exec(worker);
  if (!version || renamed.length < 4) throw new Error('the build has no version in its worker, or no packages');
  page = page.split(version[1]).join('b'.repeat(12));
  worker = worker.split(version[1]).join('b'.repeat(12));
  fs.writeFileSync(path.join(to, 'index.html'), page);
  fs.writeFileSync(path.join(to, 'service-worker.js'), worker);
  // Only the worker asks for the largest icon: stalled, it keeps B's worker installing.
  return { folder: to, stalled: 'icons/skarrow-512.png' };
}

t.run('update cut short', async (problems) => {
  const b = otherVersion(built);
  const server = await plainServer(built);
  const url = server.url;
  const { browser, close } = await t.launch();
  try {
    const page = await browser.newPage();
    let offline = false;
    t.watchPage(page, problems, { offline: () => offline });
    await t.open(page, url);
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.active && registration.active.state === 'activated';
    }, { timeout: 60000, polling: 500 });
    step('version A is kept');

    server.folder = b.folder;
    server.stall = b.stalled;
    offline = true;  // the stalled file fails once the server goes
    await t.open(page, url);
    await t.toMenu(page);
    if (!(await page.evaluate(() => document.documentElement.innerHTML.includes('b'.repeat(12)))))
      throw new Error('the second visit did not get version B');
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.installing;
    }, { timeout: 60000, polling: 200 });
    await t.pause(4000);
    step('version B opened; its worker is still keeping it; leaving');
    await page.goto('about:blank');
    // Days later: what the browser's HTTP cache held is gone; only the worker's caches start it.
    await (await page.target().createCDPSession()).send('Network.clearBrowserCache');

    server.close();
    await page.setOfflineMode(true);
    await t.open(page, url);
    await t.toMenu(page);
    await t.shot(page, shots, '7-offline-after-update-cut-short');
    step('offline, the game starts and reaches the menu');
  } finally {
    await close();
    server.close();
    fs.rmSync(b.folder, { recursive: true, force: true });
  }
});
