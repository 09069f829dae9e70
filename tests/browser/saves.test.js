// Progress in localStorage.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { useBrowser } from './harness.js';

const CITY = 'marrowick-standard';

describe('a save', () => {
  const open = useBrowser();

  it('is written when the page is hidden or left, and reads back exactly', async (t) => {
    const city = { coins: 123456789.00000001, level: 7, currentlevel: 6, unknown: ['é', '🏰'] };
    const game = await open(t, { stores: { [CITY]: JSON.stringify(city) } });
    await game.loaded();
    await game.setHidden(true);
    const saved = await game.stores();
    const { coins, level, currentlevel, unknown, towers } = JSON.parse(saved[CITY]);
    assert.deepEqual({ coins, level, currentlevel, unknown }, city);
    assert.ok(towers.length > 0);

    await game.page.evaluate(([store, text]) => localStorage.setItem(store, text), [CITY, JSON.stringify(city)]);
    await game.page.reload();
    await game.loaded();
    assert.equal((await game.state()).coins, city.coins);
    await game.page.reload();
    await game.loaded();
    assert.deepEqual(await game.stores(), saved);
  });

  it('that is unreadable is set aside, beside any that was set aside before', async (t) => {
    const game = await open(t, { stores: { [CITY]: '{"coins":12', [`${CITY}.corrupt`]: 'older' } });
    await game.loaded();
    await game.setHidden(true);
    const stores = await game.stores();
    assert.equal(stores[`${CITY}.corrupt`], 'older');
    assert.equal(stores[`${CITY}.corrupt.2`], '{"coins":12');
    assert.equal(JSON.parse(stores[CITY]).coins, 600);
    assert.equal(game.log.filter((line) => line.includes(`${CITY}.corrupt.2`)).length, 1);
  });

  it('stays whole when the quota is used up, and the game goes on', async (t) => {
    const fillQuota = () => {
      for (let size = 1 << 22, filler = ''; size >= 1; size /= 2) {
        try {
          localStorage.setItem('filler', filler + 'x'.repeat(size));
          filler += 'x'.repeat(size);
        } catch {}
      }
    };
    for (const text of ['{"coins":77}', 'unreadable']) {
      const game = await open(t, { stores: { [CITY]: text }, prepare: fillQuota });
      await game.loaded();
      await game.setHidden(true);
      await game.start();
      assert.equal(await game.page.evaluate((store) => localStorage[store], CITY), text);
      assert.equal(game.log.filter((line) => line.includes('could not be written')).length, 1);
      await game.page.close();
    }
  });

  it('is done without where storage is denied', async (t) => {
    const deny = () =>
      Object.defineProperty(window, 'localStorage', {
        get: () => {
          throw new DOMException('', 'SecurityError');
        },
      });
    const game = await open(t, { prepare: deny });
    await game.loaded();
    await game.setHidden(true);
    await game.start();
    assert.ok(game.log.some((line) => line.includes('could not be written')));
  });

  it('is left to the newer of two tabs', async (t) => {
    const older = await open(t);
    await older.loaded();
    await (await older.page.context().newPage()).goto(older.page.url());
    assert.match(await older.sentence(), /another tab/);
    assert.ok(CITY in (await older.stores()));
  });
});
