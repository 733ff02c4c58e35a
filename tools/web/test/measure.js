// Runs the frame-pacing measure (built with SKARROW_WEB_MEASURE=1 into OUT-measure, served at URL)
// in headless Chromium for SECONDS and prints its
// JSON line: frames per second, motion_spread and the rest (see tools/measure/FramePacing.cpp).
//   node measure.js URL [SECONDS] [--classic-motion]
'use strict';
const puppeteer = require(process.env.PUPPETEER_CORE || 'puppeteer-core');
const [url, seconds = '20', ...more] = process.argv.slice(2);

(async () => {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    defaultViewport: { width: 1280, height: 960 },
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
           '--window-size=1280,960'],
  });
  const page = await browser.newPage();
  const line = new Promise((resolve) => page.on('console', (m) => {
    if (m.text().includes('motion_spread')) resolve(m.text());
  }));
  const query = [seconds, ...more].map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(`${url.replace(/\/$/, '')}/?${query}`);
  await page.waitForFunction(() => Module.waitingForClick || document.body.dataset.screens,
                             { timeout: 180000 });
  if (await page.evaluate(() => Module.waitingForClick)) await page.click('#play');
  console.log(await line);
  await browser.close();
})().catch((e) => { console.error(e); process.exit(1); });
