// Times the full battle's frame on Chromium's main thread: the page's own tick and draw callbacks, in real time at the
// game's own pace, with their GL and Web Audio calls. Usage: node frame.mjs SITE
import assert from 'node:assert/strict';
import http from 'node:http';
import { Game, launchBrowser } from '../../tests/browser/harness.js';
import { serveFile } from '../../tools/serve/site.mjs';

const FRAMES = 900;
// Only an isolated page gets a clock finer than a tenth of a millisecond.
const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

// Runs in the page, before its scripts.
function installStopwatch() {
  const timed = (part, callback) => () => {
    if (!window.samples) return callback();
    const allocations = bench._allocationsSoFar();
    const start = performance.now();
    callback();
    const milliseconds = performance.now() - start;
    samples[part].push({ milliseconds, allocations: bench._allocationsSoFar() - allocations, full: bench._isFull() });
  };
  const nextFrame = requestAnimationFrame;
  window.requestAnimationFrame = (draw) => nextFrame(timed('draw', draw));
  window.Worker = class extends Worker {
    set onmessage(tick) {
      super.onmessage = timed('tick', tick);
    }
  };
}

function summarise(samples) {
  assert.ok(samples.length > 0 && samples.every(({ full }) => full), 'the battle is not full');
  const times = samples.map(({ milliseconds }) => milliseconds).sort((a, b) => a - b);
  const rounded = (milliseconds) => Number(milliseconds.toFixed(3));
  return {
    'median ms': rounded(times[times.length >> 1]),
    'mean ms': rounded(times.reduce((sum, time) => sum + time) / times.length),
    '95th percentile ms': rounded(times[Math.floor(times.length * 0.95)]),
    calls: times.length,
    'calls that allocate': samples.filter(({ allocations }) => allocations > 0).length,
  };
}

const server = http.createServer((request, response) => {
  for (const [name, value] of Object.entries(ISOLATION)) response.setHeader(name, value);
  serveFile(process.argv[2], request, response);
});
await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
const browser = await launchBrowser();
try {
  const game = new Game(await browser.newPage({ viewport: { width: 1024, height: 768 } }));
  const { page } = game;
  page.setDefaultTimeout(600_000);
  await page.addInitScript(installStopwatch);
  await page.goto(`http://127.0.0.1:${server.address().port}/`);
  await game.loaded();
  await game.click('btnPlay');
  await game.until(() => marrowick.state().screen === 'Level');
  await page.mouse.move(512, 384);
  await page.evaluate(() => bench._fillBattle());
  await game.until(() => bench._warmedUp());
  await page.evaluate(() => (window.samples = { tick: [], draw: [] }));
  const { tick, draw } = await game.until((frames) => samples.tick.length >= frames && samples, FRAMES);
  console.log(`Chromium ${browser.version()}`);
  console.table({ tick: summarise(tick), draw: summarise(draw) });
} finally {
  await browser.close();
  server.close();
}
