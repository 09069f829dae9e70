// The mobile edition, on phones and tablets.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { PHONE, useBrowser } from './harness.js';

describe('the mobile edition', () => {
  const open = useBrowser();

  it('is what a phone and an iPad get, but not a laptop with a touch screen', async (t) => {
    const cases = [
      [PHONE.userAgent, true],
      ['Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 Version/18.4 Safari/605.1.15', true],
      ['Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/120.0 Safari/537.36', false],
    ];
    const prepare = () => Object.defineProperty(navigator, 'maxTouchPoints', { value: 5 });
    for (const [userAgent, mobile] of cases) {
      const game = await open(t, { device: { userAgent, hasTouch: true }, prepare });
      await game.until(() => window.marrowick);
      assert.equal(await game.shown('btnMobilePlay'), mobile, userAgent);
      await game.page.close();
    }
  });

  it('starts on a tap, and rests while it is in the background', async (t) => {
    const game = await open(t, { device: PHONE });
    await game.loaded();
    await game.click('btnMobilePlay');
    await game.hold();
    await game.runUntil(() => marrowick.state().screen === 'SponsorIntroStateImages');

    await game.setHidden(true);
    await game.run(60);
    assert.equal((await game.state()).screen, 'SponsorIntroStateImages');

    await game.page.evaluate(() => clock.release());
    await game.setHidden(false);
    await game.until(() => marrowick.state().screen === 'OrvaneIntro');
  });
});
