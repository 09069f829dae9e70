// A newcomer's first minute, in each browser engine: the first click, the lesson up to its first tower, the sound, and
// a reload. It runs in real time, as a player sees it.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { ENGINES, Tab } from './engines.js';

const CITY = 'marrowick-standard';
// Set, it names a folder for a picture of each moment in each engine.
const PICTURES = process.env.MARROWICK_PICTURES;

// Runs in the page: where a player who does as the lesson says clicks next, or null. Each of its lines waits for a
// click, and then its arrow points at the first plot, and at the archer in the plot's menu. A line's panel slides in
// from below the window.
function nextStep() {
  const onScreen = (found) => found && found.x >= 0 && found.x < innerWidth && found.y >= 0 && found.y < innerHeight;
  const step = marrowick.find('focusArrow')
    ? ['empty_archer', 'towerClick0'].map((name) => marrowick.find(name)).find((found) => found?.reachable)
    : marrowick.find('txtDialogue');
  return onScreen(step) ? step : null;
}

describe('a first visit', () => {
  for (const engine of ENGINES) {
    it(`in ${engine.name} builds the lesson's tower, is heard, and finds its save after a reload`, async (t) => {
      // A city that was left before its lesson, with a balance that the game would not make up.
      const coins = 1234.5;
      const tab = await Tab.open(t, engine, { [CITY]: JSON.stringify({ coins }) });
      t.diagnostic(tab.version);
      const picture = async (moment) => {
        if (!PICTURES) return;
        mkdirSync(PICTURES, { recursive: true });
        writeFileSync(path.join(PICTURES, `${engine.name}-${moment}.png`), await tab.screenshot());
      };

      await tab.loaded();
      await picture('loaded');
      assert.equal((await tab.state()).coins, coins);
      await tab.click('btnPlay');
      await tab.until(() => marrowick.state().screen === 'Level');
      assert.equal((await tab.state()).script, 'cinematic_intro');
      await tab.eventually(async () => {
        const step = await tab.evaluate(nextStep);
        if (step) await tab.clickAt(step.x, step.y);
        await pause(300);
        return (await tab.state()).coins < coins;
      }, 'the tower paid for');
      await picture('tower');

      await t.test('is heard where the engine has an audio output', async (t) => {
        const { contexts } = await tab.sound();
        assert.equal(contexts.length, 1, 'the first click makes one audio context');
        if (contexts[0] === 'suspended') {
          t.skip(`the audio context stayed suspended: ${engine.name} has no audio output here`);
          return;
        }
        // The intro's sounds, and the battle's tune.
        await tab.until(() => seen.started.some(({ state, loop }) => state === 'running' && loop));
        assert.ok((await tab.sound()).started.some(({ state, loop }) => state === 'running' && !loop));
      });
      assert.deepEqual(await tab.errors(), []);

      // The lesson writes nothing until it is over, so its tower is not kept, and the save is as it was.
      await tab.reload();
      await tab.loaded();
      assert.equal((await tab.state()).coins, coins);
      assert.deepEqual(await tab.store(CITY), { coins });
      // Left on the loading screen, the page writes the whole city.
      await tab.reload();
      await tab.loaded();
      const city = await tab.store(CITY);
      assert.equal(city.coins, coins);
      assert.ok(city.towers.length > 0);
      assert.deepEqual(await tab.errors(), []);
    });
  }
});
