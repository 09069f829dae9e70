// The page's scripts on an empty page, without the game: what they would hand to the program.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONE, serveSite, useBrowser } from './harness.js';

function ask([method, ...values]) {
  return new Promise(async (resolve) => {
    const { Network } = await import('/network.js');
    let inbox;
    const calls = {
      answerRequest: (_, width) => resolve(width ? { width, bytes: inbox.length } : new TextDecoder().decode(inbox)),
      refuseRequest: () => resolve({ refused: inbox }),
    };
    new Network({ calls, fillInbox: (contents) => (inbox = contents) })[method](1, ...values);
  });
}

describe('the devices', () => {
  const open = useBrowser();

  async function openEmptyPage(t, { replies = {}, device } = {}) {
    const html = '<meta name="viewport" content="width=device-width"><canvas style="touch-action: none"></canvas>';
    replies['/'] = (_, response) => response.setHeader('Content-Type', 'text/html').end(html);
    const address = await serveSite(t, (request, response) => replies[request.url]?.(request, response));
    return open(t, { address, device });
  }

  it('take one finger for the pointer and two for a pinch that never clicks, and let go of keys', async (t) => {
    const game = await openEmptyPage(t, { device: PHONE });
    await game.page.evaluate(async () => {
      const { listenToInput } = await import('/input.js');
      window.told = [];
      const calls = new Proxy(
        {},
        {
          get:
            (_, name) =>
            (...values) =>
              told.push([name, ...values].join(' ')),
        },
      );
      listenToInput({ canvas: document.querySelector('canvas'), pixelAt: ({ x, y }) => [x, y] }, calls);
    });
    const session = await game.page.context().newCDPSession(game.page);
    const touch = async (type, ...places) => {
      const touchPoints = places.map((x, id) => ({ x, y: 50, id }));
      await session.send('Input.dispatchTouchEvent', { type, touchPoints });
      // Moves reach the page with its next frame.
      await game.page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    };
    const told = () => game.page.evaluate(() => told.splice(0).join(', '));

    await touch('touchStart', 100);
    await touch('touchMove', 140);
    await touch('touchEnd');
    assert.equal(await told(), 'pressPointer 100 50, movePointer 140 50, releasePointer 140 50, removePointer');

    await touch('touchStart', 100);
    await touch('touchStart', 100, 200);
    await touch('touchMove', 100, 250);
    await touch('touchEnd');
    assert.equal(await told(), 'pressPointer 100 50, cancelPress, removePointer, pinch 1.5 175 50');

    await game.page.keyboard.down('Control');
    await game.page.evaluate(() => dispatchEvent(new Event('blur')));
    assert.equal(await told(), 'changeKey 17 true, changeKey 17 false');
  });

  it('sound only after a click, with 32 effects at most and one looping tune', async (t) => {
    const game = await openEmptyPage(t);
    await game.page.evaluate(async () => {
      window.started = [];
      window.ended = [];
      window.AudioBufferSourceNode = class extends AudioBufferSourceNode {
        start(...times) {
          started.push(this);
          this.addEventListener('ended', () => (this.over = true));
          super.start(...times);
        }
      };
      const { Sound } = await import('/sound.js');
      const { Program } = await import('/program.js');
      // The program decodes the files, a slice after each of the game's ticks.
      const program = new Program();
      const wasm = new Uint8Array(await (await fetch('/marrowick.wasm')).arrayBuffer());
      await program.load('/marrowick.js', wasm, {}, reportError);
      program.calls.endSound = (playback) => ended.push(playback);
      window.sound = new Sound(program);
      setInterval(() => sound.work(performance.now()), 33);
      for (const file of ['audio/sfx_wave_win.ogg', 'audio/music_raid.ogg', 'audio/music_boss.ogg']) {
        sound.add(file, new Uint8Array(await (await fetch(file)).arrayBuffer()));
      }
      sound.playEffect(1, 'sfx_wave_win', true);
    });
    assert.deepEqual(await game.page.evaluate(() => [started.length, ended]), [0, [1]]);

    await game.page.mouse.click(20, 20);
    await game.until(() => {
      for (let playback = 100; playback < 140; playback++) sound.playEffect(playback, 'sfx_wave_win', false);
      return started.length > 0;
    });
    assert.equal(await game.page.evaluate(() => started.length), 32);

    // The second is asked for while the first is still being decoded. Of the second, the parts decoded first play
    // before the whole tune loops.
    await game.page.evaluate(() => Promise.all([sound.playTrack(2, 'music_raid'), sound.playTrack(3, 'music_boss')]));
    const loops = await game.page.evaluate(() => started.slice(32).map(({ loop }) => loop));
    assert.deepEqual(loops, [...loops.slice(0, -1).fill(false), true]);
    await game.page.evaluate(() => sound.stop(3));
    await game.until(() => started.every(({ over }) => over));
  });

  it('send no control character in a header, and bound or refuse an unfit reply', async (t) => {
    const replies = {
      '/header': ({ headers }, response) => response.end(`${headers['content-type']} ${headers['x-page']}`),
      '/form': (request, response) => request.pipe(response),
      '/unwell': (_, response) => response.writeHead(500).end('sorry'),
      '/long': (_, response) => response.end(Buffer.alloc(5 << 20)),
    };
    const { page } = await openEmptyPage(t, { replies });
    const post = (path) => page.evaluate(ask, ['post', path, 'a=%20&b=2', ['X-Page', 'one\r\nTwo: \x00\x7f2']]);
    const load = (path) => page.evaluate(ask, ['loadImage', path]);

    assert.equal(await post('/header'), 'application/x-www-form-urlencoded oneTwo: 2');
    assert.equal(await post('/form'), 'a=%20&b=2');
    assert.match((await post('/long')).refused, /longer than/);
    assert.equal(await post('/unwell'), 'sorry');
    assert.match((await load('/missing')).refused, /404/);
    assert.ok((await load('/sprites.json')).refused);

    const large = await page.evaluate(() =>
      Object.assign(document.createElement('canvas'), { width: 2000, height: 1000 }).toDataURL(),
    );
    assert.deepEqual(await load(large), { width: 256, bytes: 256 * 128 * 4 });
  });
});
