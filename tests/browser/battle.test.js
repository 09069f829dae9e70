// The battle, through the page's input and sound.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONE, useBrowser } from './harness.js';

// A city past its opening script, with today's reward taken.
const stores = {
  'marrowick-standard': JSON.stringify({ cinematics: ['cinematic_intro', 'cinematic_intro_mobile'] }),
  marrowick: JSON.stringify({ dailyReward: 0, dailyRewardTimestamp: { $date: Date.now() } }),
};

describe('the battle', () => {
  const open = useBrowser();

  it('takes keys, and is found as it was left after a reload', async (t) => {
    const game = await open(t, { stores });
    await game.start();
    await game.hold();
    await game.page.keyboard.press('e');
    const left = await game.state();
    assert.ok(left.coins > 1_000_000);

    await game.page.reload();
    await game.loaded();
    assert.equal((await game.state()).coins, left.coins);
  });

  it('follows one finger and a pinch of two, and takes neither for a tap', async (t) => {
    const game = await open(t, { device: PHONE, stores });
    await game.start();
    await game.hold();
    await game.run(2);
    const session = await game.page.context().newCDPSession(game.page);
    const gesture = async (...steps) => {
      for (const [index, places] of [...steps, []].entries()) {
        const type = index === 0 ? 'touchStart' : places.length > 0 ? 'touchMove' : 'touchEnd';
        await session.send('Input.dispatchTouchEvent', { type, touchPoints: places.map(([x, y], id) => ({ x, y, id })) });
      }
      await game.run(0.1);
    };
    const plots = () => game.page.evaluate(() => [marrowick.find('tower13'), marrowick.find('tower12')]);
    const distance = ([a, b]) => Math.hypot(a.x - b.x, a.y - b.y);

    const before = await plots();
    await gesture([[300, 150]], [[350, 150]], [[380, 150]]); // the first stretch only starts the pan
    const panned = await plots();
    assert.ok(Math.abs(panned[0].x - before[0].x - 30) < 1, `moved from ${before[0].x} to ${panned[0].x}`);

    await gesture([[220, 150], [420, 150]], [[195, 150], [445, 150]]);
    assert.ok(Math.abs(distance(await plots()) / distance(before) - 1.25) < 0.01);

    const { x, y } = await game.page.evaluate(() => marrowick.find('btnMenu'));
    await gesture([[x, y], [x + 1, y]]);
    await game.run(1);
    assert.equal(await game.shown('btnSettings'), false);
    await game.click('btnMenu');
    await game.runUntil(() => marrowick.find('btnSettings')?.reachable, 2);
  });

  it('is heard only after a click, with one tune that loops until it is switched off', async (t) => {
    const listen = () => {
      window.playing = new Set();
      window.contexts = 0;
      window.AudioContext = class extends AudioContext {
        number = ++contexts;
      };
      window.AudioBufferSourceNode = class extends AudioBufferSourceNode {
        start() {
          playing.add(this);
          this.addEventListener('ended', () => playing.delete(this));
          super.start();
        }
      };
    };
    const game = await open(t, { stores, prepare: listen });
    await game.loaded();
    assert.equal(await game.page.evaluate(() => contexts), 0);

    await game.click('btnPlay');
    await game.until(() => [...playing].some(({ loop, buffer }) => !loop && buffer.duration > 3));
    await game.runUntil(() => marrowick.state().screen === 'Level');
    await game.until(() => [...playing].filter(({ loop, buffer }) => loop && buffer.duration > 60).length === 1);
    await game.run(1);
    await game.click('btnMenu');
    await game.run(1);
    await game.click('chkMusic');
    await game.until(() => ![...playing].some(({ loop }) => loop));
  });
});
