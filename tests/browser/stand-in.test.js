// The stand-in portal on its own: the other tests of the portal mean little if it accepts anything.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { startPortal } from '../../tools/portal/portal.mjs';

// What the game's client sends with the key "secret": tests/halvix holds it to this very text.
const SENT =
  'a=sendScore&flags=0&g=77&level=burst&metadata=a%20b%26c%3D%C3%A9&mode=&score=3000000000000000000000' +
  '&sort=desc&ts=1700000000&u=&unique=1&ver=1.0.0&x=xml&h=7270475b6707e357b0e8cbd4f9137b30';

test('the stand-in takes a signed score at either endpoint and refuses an altered one', async (t) => {
  const portal = await startPortal({ key: 'secret', player: '<ann>' });
  t.after(portal.close);
  const post = async (path, body) =>
    (await fetch(`http://127.0.0.1:${portal.port}${path}`, { method: 'POST', body })).text();

  assert.match(await post('/api/api.php', SENT), /<status>1<.*<score i="1" .*u="&#60;ann&#62;"/);
  assert.match(await post('/api.php', SENT.replace('score=3', 'score=4')), /<status>0</);
  assert.match(await post('/api.php', SENT), /<score i="2"/);
  assert.deepEqual(
    portal.calls.map((call) => call.signed),
    [true, false, true],
  );
});
