// The game on the sponsor's portal, against the stand-in that checks its signatures.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startPortal } from '../../tools/portal/portal.mjs';
import { Game, SITE, launchBrowser } from './harness.js';

const stores = {
  'marrowick-standard': JSON.stringify({
    cinematics: ['cinematic_intro', 'cinematic_burst_instructions'],
    level: 3,
    currentlevel: 3,
    towers: Array(33).fill('TowerArcher'),
    towerLevels: Array(33).fill(9),
  }),
};

// Thirty rivals, so that the list has to scroll; only the last has played this week.
const scores = Array.from({ length: 30 }, (_, i) => ({ user: `rival${i}`, score: 1 + (i % 5), daysAgo: i < 29 ? 20 : 2 }));

function listenForEchoes() {
  window.echoes = [];
  window.handleHalvix_SendScore = (reply) => echoes.push(unescape(reply));
}

async function finishBurstRun(t, host) {
  const portal = await startPortal({ site: SITE, player: 'Corwen', scores });
  t.after(portal.close);
  const browser = await launchBrowser([`--host-resolver-rules=MAP *.example 127.0.0.1:${portal.port}`]);
  const game = await Game.open(t, browser, { address: `http://${host}/`, stores, prepare: listenForEchoes });
  t.after(() => browser.close());
  await game.start();
  await game.hold();
  const press = async (name, seconds = 1) => {
    await game.click(name);
    await game.run(seconds);
  };
  await game.run(1);
  await press('btnPremium', 20);
  await press('btnCloseBurst');
  await press('btnOk', 4);
  const score = (await game.entry('txtScore')).text;
  await press('btnContinue');
  await press('btnMenu');
  await press('btnLeaderboards');
  return { portal, game, press, score };
}

test('on the portal a burst score is signed, echoed and shown on the scoreboard', async (t) => {
  const { portal, game, press, score } = await finishBurstRun(t, 'www.halvix.example');
  const arrived = (name) => game.eventually(async () => (await game.run(0.1), game.shown(name)));
  const leader = async () => (await game.entry('usernameTextField')).text;
  await arrived('row1');

  assert.ok(Number(score) > 5);
  assert.deepEqual(
    portal.calls.map(({ fields, signed }) => [fields.a, fields.score, signed]),
    [
      ['sendScore', score, true],
      ['getScoreboard', undefined, true],
    ],
  );
  assert.match((await game.page.evaluate(() => echoes)).join(), /<status>1<\/status>/);
  assert.equal((await game.state()).battle, 'pause');
  assert.equal(await leader(), 'Corwen');
  await arrived('row1/avatar');

  const place = (name) => game.page.evaluate((object) => marrowick.find(object), name);
  const [bar, row] = [await place('bar'), await place('row20')];
  await game.page.mouse.move(bar.x, bar.y);
  await game.page.mouse.down();
  await game.page.mouse.move(bar.x, bar.y + 100);
  await game.run(1);
  await game.page.mouse.up();
  assert.ok((await place('row20')).y < row.y - 20);

  await press('time_drop_down/button');
  await press('time_drop_down/WEEK');
  assert.deepEqual([await game.shown('row2'), await game.shown('row3')], [true, false]);

  await press('exitButton');
  assert.equal((await game.state()).battle, 'play');
});

test('off the portal nothing is sent', async (t) => {
  const { portal, game } = await finishBurstRun(t, 'www.elsewhere.example');
  assert.ok(await game.shown('sponsor'));
  assert.deepEqual(portal.calls, []);
});
