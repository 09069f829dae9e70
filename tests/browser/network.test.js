// The page's requests, without the game: what network.js would hand to the program.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { serveSite, useBrowser } from './harness.js';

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

describe('a request', () => {
  const open = useBrowser();

  it('carries no control character in its header, and is bounded or refused when the reply is unfit', async (t) => {
    const replies = {
      '/': (_, response) => response.setHeader('Content-Type', 'text/html').end(),
      '/header': ({ headers }, response) => response.end(`${headers['content-type']} ${headers['x-page']}`),
      '/form': (request, response) => request.pipe(response),
      '/long': (_, response) => response.end(Buffer.alloc(5 << 20)),
    };
    const address = await serveSite(t, (request, response) => replies[request.url]?.(request, response));
    const { page } = await open(t, { address });
    const post = (path) => page.evaluate(ask, ['post', path, 'a=%20&b=2', ['X-Page', 'one\r\nTwo: \x00\x7f2']]);
    const load = (path) => page.evaluate(ask, ['loadImage', path]);

    assert.equal(await post('/header'), 'application/x-www-form-urlencoded oneTwo: 2');
    assert.equal(await post('/form'), 'a=%20&b=2');
    assert.match((await post('/long')).refused, /longer than/);
    assert.match((await post('/missing')).refused, /404/);
    assert.ok((await load('/sprites.json')).refused);

    const large = await page.evaluate(() =>
      Object.assign(document.createElement('canvas'), { width: 2000, height: 1000 }).toDataURL(),
    );
    assert.deepEqual(await load(large), { width: 256, bytes: 256 * 128 * 4 });
  });
});
