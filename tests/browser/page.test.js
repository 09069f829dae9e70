// The page around the game: its download, its canvas, its time and its sound.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { DRIVE, serveSite, SITE, useBrowser } from './harness.js';

describe('the page', () => {
  const open = useBrowser();

  it('runs through the intros at their own rate to the picture that marrowick-drive draws', async (t) => {
    const folder = mkdtempSync(path.join(tmpdir(), 'marrowick-'));
    t.after(() => rmSync(folder, { recursive: true }));
    const shot = path.join(folder, 'battle.png');
    execFileSync(DRIVE, ['--screen', '1024x768', '--seed', '0'], { input: `start\nshot ${shot}\n` });

    const game = await open(t, { device: { viewport: { width: 512, height: 384 }, deviceScaleFactor: 2 } });
    await game.loaded();
    await game.hold();
    await game.click('btnPlay');
    await game.page.mouse.move(-1, -1);
    const began = [];
    for (const screen of ['SponsorIntroFlash', 'OrvaneIntro', 'Level']) {
      await game.runUntil(`() => marrowick.state().screen === '${screen}'`);
      began.push(await game.page.evaluate(() => performance.now() / 1000));
    }
    assert.ok(Math.abs(began[1] - began[0] - 364 / 60) < 0.1, `the sponsor's intro began and ended at ${began}`);

    const difference = await game.differenceFrom(readFileSync(shot));
    assert.ok(difference < 0.01, `${difference} of the pixels differ`);
  });

  it('fills the progress bar with the bytes of a file that is still on its way', async (t) => {
    const tune = readFileSync(path.join(SITE, 'audio/music_normal.ogg'));
    const manifest = JSON.parse(readFileSync(path.join(SITE, 'manifest.json')));
    const total = [...manifest.library, ...manifest.pages, ...manifest.sounds].reduce(
      (sum, file) => sum + file.size,
      0,
    );
    let requested;
    const slowResponse = new Promise((resolve) => (requested = resolve));
    const address = await serveSite(
      t,
      ({ url }, response) => url.includes('music_normal') && (requested(response), true),
    );
    const game = await open(t, { address });
    const response = await slowResponse;

    // Once everything else has come, the bar stands still.
    const fileCount = Object.values(manifest).flat().length;
    await game.until(
      (count) => performance.getEntriesByType('resource').filter(({ name }) => name.includes('?')).length === count,
      fileCount - 1,
    );
    const barWidth = async () => (await game.entry('loadingBar')).bounds[2];
    await game.run(0.1);
    const before = await barWidth();
    assert.equal(await game.shown('btnPlay'), false);

    const part = Math.floor(tune.length * 0.9);
    response.write(tune.subarray(0, part));
    const expected = (before * (total - tune.length + part)) / (total - tune.length);
    assert.ok(expected > before + 10);
    await game.eventually(async () => Math.abs((await barWidth()) - expected) < 2);
    assert.equal(await game.shown('btnPlay'), false);

    response.end(tune.subarray(part));
    await game.until(() => marrowick.find('btnPlay'));
  });

  it('says in a sentence what it lacks', async (t) => {
    const without = (file) => serveSite(t, ({ url }, response) => url.includes(file) && response.writeHead(404).end());
    // The parser reports this by an exception, which only a correct build catches.
    const misspelt = readFileSync(path.join(SITE, 'clips.xml'), 'utf8').replace('</clip>', '</clop>');
    const damaged = await serveSite(t, ({ url }, response) => url.includes('clips.xml') && response.end(misspelt));
    const cases = [
      [/needs WebGL/, { prepare: () => (HTMLCanvasElement.prototype.getContext = () => null) }],
      [/needs WebAssembly/, { prepare: () => delete window.WebAssembly }],
      [/could not be loaded/, { address: await without('main.js') }],
      [/could not be loaded/, { address: damaged }],
      [/could not be loaded/, { address: await without('page1.webp') }],
    ];
    for (const [sentence, options] of cases) {
      const game = await open(t, options);
      assert.match(await game.sentence(), sentence);
      await game.page.close();
    }
  });

  it('draws the same picture after its WebGL context was lost', async (t) => {
    const game = await open(t);
    await game.start();
    await game.hold();
    const picture = await game.screenshot();

    await game.page.evaluate(async () => {
      const canvas = document.getElementById('game');
      window.loser = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      loser.loseContext();
      await new Promise((lost) => canvas.addEventListener('webglcontextlost', lost));
    });
    assert.ok((await game.differenceFrom(picture)) > 0.5);
    await game.page.evaluate(() => loser.restoreContext());
    await game.eventually(async () => (await game.differenceFrom(picture)) === 0);
  });

  it('follows the window, with the pointer still on its mark', async (t) => {
    const game = await open(t, { device: { deviceScaleFactor: 1.5 } });
    await game.loaded();
    await game.page.setViewportSize({ width: 700, height: 300 });
    await game.until(
      () => document.getElementById('game').width === 1050 && document.getElementById('game').height === 450,
    );

    await game.page.context().route('**/*.example/**', (route) => route.fulfill({ body: '' }));
    const [opened] = await Promise.all([game.page.context().waitForEvent('page'), game.click('btnOrvane')]);
    await opened.waitForURL('https://www.orvane.example/');
    assert.equal(await game.page.evaluate(() => document.getElementById('game').style.cursor), 'none');
  });

  it('ticks on without drawing in a hidden tab, where its own timers stand still', async (t) => {
    const game = await open(t);
    await game.loaded();
    await game.click('btnPlay');
    await game.setHidden(true);
    await game.page.evaluate(async () => {
      const nextFrame = requestAnimationFrame;
      window.setTimeout = window.setInterval = window.requestAnimationFrame = () => 0;
      await new Promise((drawn) => nextFrame(drawn));
      WebGLRenderingContext.prototype.drawElements = () => (window.drew = true);
    });
    const { screen } = await game.state();
    await game.eventually(async () => (await game.state()).screen !== screen);
    assert.equal(await game.page.evaluate(() => window.drew), undefined);
  });

  it('plays on where workers and audio are refused', async (t) => {
    const refuse = () => {
      window.Worker = window.AudioContext = function refused() {
        throw new Error('refused');
      };
    };
    const game = await open(t, { prepare: refuse });
    await game.loaded();
    await game.click('btnPlay');
    await game.until(() => marrowick.state().screen === 'SponsorIntroFlash');
  });
});
