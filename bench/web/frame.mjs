// Times the full battle's frame on Chromium's main thread, with its GL and Web Audio calls. Usage: node frame.mjs SITE
import assert from 'node:assert/strict';
import http from 'node:http';
import { Game, launchBrowser } from '../../tests/browser/harness.js';
import { serveFile } from '../../tools/serve/site.mjs';

const FRAMES = 600;
// Only an isolated page gets a clock finer than a tenth of a millisecond.
const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

// Runs in the page, before its scripts. Each way of measuring answers the samples of its ticks and of its draws.
function installStopwatch() {
  // More would fill the queue to the graphics process, and the wait for it would be timed.
  const FRAMES_IN_A_ROW = 10;
  const realNow = performance.now.bind(performance);
  const nextFrame = requestAnimationFrame;
  let skipped = 0;
  let paced = null;

  const time = (callback) => {
    const before = bench._allocationsSoFar();
    const start = realNow();
    callback();
    return { milliseconds: realNow() - start, allocates: bench._allocationsSoFar() > before, full: bench._isFull() };
  };
  const timedWhilePaced = (part, callback) => () => (paced ? paced[part].push(time(callback)) : callback());
  const sleep = (milliseconds) => new Promise((wake) => setTimeout(wake, milliseconds));

  performance.now = () => realNow() + skipped;
  window.requestAnimationFrame = (draw) => nextFrame(timedWhilePaced('draw', draw));
  window.Worker = class extends Worker {
    set onmessage(tick) {
      super.onmessage = timedWhilePaced('tick', tick);
    }
  };

  window.stopwatch = {
    // One frame straight after another, as marrowick-bench runs them.
    async backToBack(frames) {
      const samples = { tick: [], draw: [] };
      while (samples.tick.length < frames) {
        for (let frame = 0; frame < FRAMES_IN_A_ROW; frame++) {
          skipped += 1000 / bench._frameRate();
          samples.tick.push(time(bench._tick));
          samples.draw.push(time(bench._draw));
        }
        await sleep(1000);
      }
      return samples;
    },

    // The page's own callbacks, as they come in play, with the thread asleep in between.
    async paced(frames) {
      const samples = (paced = { tick: [], draw: [] });
      while (samples.tick.length < frames) await sleep(1000);
      paced = null;
      return samples;
    },
  };
}

function summarise({ tick, draw }) {
  assert.ok(draw.length > 0 && tick.every(({ full }) => full), 'the battle is not full');
  const percentile = (samples, share) =>
    samples.map(({ milliseconds }) => milliseconds).sort((a, b) => a - b)[Math.floor(samples.length * share)];
  const rounded = (milliseconds) => Number(milliseconds.toFixed(2));
  return {
    'tick ms': rounded(percentile(tick, 0.5)),
    'draw ms': rounded(percentile(draw, 0.5)),
    'frame ms': rounded(percentile(tick, 0.5) + percentile(draw, 0.5)),
    'at the 95th percentiles': rounded(percentile(tick, 0.95) + percentile(draw, 0.95)),
    'calls that allocate': [...tick, ...draw].filter(({ allocates }) => allocates).length,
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
  const measure = async (way) => summarise(await page.evaluate(`stopwatch.${way}(${FRAMES})`));
  console.log(`Chromium ${browser.version()}, medians of ${FRAMES} frames`);
  console.table({ 'in play': await measure('paced'), 'back to back': await measure('backToBack') });
} finally {
  await browser.close();
  server.close();
}
