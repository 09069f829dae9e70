// Plays the built page in Chromium. Software WebGL is slow, so nothing here waits for a fixed time.
import assert from 'node:assert/strict';
import http from 'node:http';
import { after } from 'node:test';
import { setTimeout as pause } from 'node:timers/promises';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serveFile } from '../../tools/serve/site.mjs';

const inProject = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));
export const SITE = inProject('build/web/site');
export const DRIVE = inProject('build/release/bin/marrowick-drive');

export const PHONE = {
  viewport: { width: 640, height: 300 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

const PATIENCE_MS = 120_000;

export function launchBrowser(extraArguments = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArguments],
  });
}

/** One Chromium for the tests of a file. Answers the function that opens a game in it: see Game.open. */
export function useBrowser() {
  let launched;
  after(async () => (await launched)?.close());
  return async (t, options) => Game.open(t, await (launched ??= launchBrowser()), options);
}

/** Serves the page on a free port of the loopback. `intercept` answers true for a request that it has taken over. */
export async function serveSite(t, intercept = () => false) {
  const server = http.createServer((request, response) => {
    if (!intercept(request, response)) serveFile(SITE, request, response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  t.after(() => {
    server.close();
    server.closeAllConnections();
  });
  return `http://127.0.0.1:${server.address().port}/`;
}

// Runs in the page, before its scripts. It stands between the game and its timer, so that a test can run minutes of the
// game at once, or hold it on a frame. Left alone, the game runs in real time.
function installClock() {
  const realNow = performance.now.bind(performance);
  const realDate = Date.now;
  let skipped = 0;
  let heldAt = null;
  let alarm = null; // when the game wants to be woken
  let timer;
  performance.now = () => (heldAt ?? realNow()) + skipped;
  Date.now = () => realDate() + Math.floor(skipped);
  Math.random = () => 0; // the run's seed

  window.Worker = class extends Worker {
    #busy = false;

    set onmessage(wake) {
      timer = this;
      this.ring = () => {
        alarm = null;
        wake();
      };
      super.onmessage = () => {
        this.#busy = false;
        if (heldAt === null && alarm !== null) this.ring();
      };
    }

    postMessage(milliseconds) {
      alarm = performance.now() + milliseconds;
      if (heldAt !== null || this.#busy) return;
      this.#busy = true;
      super.postMessage(milliseconds);
    }
  };

  window.clock = {
    hold() {
      heldAt ??= realNow();
    },
    release() {
      skipped -= realNow() - heldAt;
      heldAt = null;
      if (alarm !== null) timer.postMessage(alarm - performance.now());
    },
    runUntil(condition, seconds) {
      const held = heldAt !== null;
      this.hold();
      const end = performance.now() + seconds * 1000;
      while (!condition() && alarm !== null && alarm <= end) {
        skipped += Math.max(alarm - performance.now(), 0);
        timer.ring();
      }
      const met = condition();
      if (!met) skipped += end - performance.now();
      if (!held) this.release();
      return met;
    },
  };
}

// Runs in the page too. Drawing in software is what makes these tests slow, so this display refreshes seldom.
function installSlowDisplay() {
  const [nextFrame, later] = [requestAnimationFrame, setTimeout];
  window.requestAnimationFrame = (draw) => later(() => nextFrame(draw), 400);
}

export class Game {
  /**
   * Opens the page in a profile of its own, which ends with the test; an uncaught error on the page fails the test.
   * Options: `address`; `device`, Playwright's context options; `stores`, texts by name; `prepare`, a function to run in
   * the page before its scripts.
   */
  static async open(t, browser, { address, device, stores = {}, prepare } = {}) {
    address ??= await serveSite(t);
    const localStorage = Object.entries(stores).map(([name, value]) => ({ name, value }));
    const context = await browser.newContext({
      viewport: { width: 512, height: 384 },
      storageState: { cookies: [], origins: [{ origin: new URL(address).origin, localStorage }] },
      ...device,
    });
    context.setDefaultTimeout(PATIENCE_MS);
    const errors = [];
    context.on('weberror', (event) => errors.push(event.error()));
    t.after(async () => {
      await context.close();
      assert.deepEqual(errors, []);
    });
    await context.addInitScript(installClock);
    await context.addInitScript(installSlowDisplay);
    if (prepare) await context.addInitScript(prepare);
    const game = new Game(await context.newPage(), Boolean(device?.hasTouch));
    await game.page.goto(address);
    return game;
  }

  constructor(page, touch = false) {
    this.page = page;
    this.touch = touch;
    this.log = [];
    page.on('console', (message) => this.log.push(message.text()));
  }

  /** Waits in real time until a function of the page answers something true, and answers that. */
  async until(condition, argument) {
    return (await this.page.waitForFunction(condition, argument, { polling: 20 })).jsonValue();
  }

  /** The same for a function of the test. */
  async eventually(condition) {
    for (const end = Date.now() + PATIENCE_MS; !(await condition()); await pause(20)) {
      assert.ok(Date.now() < end, `never true: ${condition}`);
    }
  }

  /** Runs the game, as fast as it goes, until a function of the page answers true. */
  async runUntil(condition, seconds = 60) {
    assert.ok(await this.page.evaluate(`clock.runUntil(${condition}, ${seconds})`), `never true: ${condition}`);
  }

  run(seconds) {
    return this.page.evaluate((span) => clock.runUntil(() => false, span), seconds);
  }

  /** Stops the game's own timer: from here on it moves only through `run` and `runUntil`. */
  hold() {
    return this.page.evaluate(() => clock.hold());
  }

  state() {
    return this.page.evaluate(() => marrowick.state());
  }

  /** The first entry of that name in the tree of what is on show. */
  async entry(name) {
    const flatten = (list) => list.flatMap((entry) => [entry, ...flatten(entry.children ?? [])]);
    return flatten(await this.page.evaluate(() => marrowick.tree())).find((entry) => entry.name === name);
  }

  shown(name) {
    return this.page.evaluate((object) => marrowick.find(object) !== null, name);
  }

  /** Waits until the object can be reached, and clicks or taps it. */
  async click(name) {
    const { x, y } = await this.until(
      (object) => window.marrowick?.find(object)?.reachable && marrowick.find(object),
      name,
    );
    await (this.touch ? this.page.touchscreen.tap(x, y) : this.page.mouse.click(x, y));
  }

  loaded() {
    return this.until(() => window.marrowick && !marrowick.find('loadingProgressBar'));
  }

  /** From the loading screen to the first frame of the battle screen. */
  async start() {
    await this.loaded();
    await this.click(this.touch ? 'btnMobilePlay' : 'btnPlay');
    await this.runUntil(() => marrowick.state().screen === 'Level');
  }

  /** Headless Chromium never hides a page, so this tells the page what a browser would. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', { value, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  stores() {
    return this.page.evaluate(() => ({ ...localStorage }));
  }

  /** The sentence that has taken the game's place. */
  sentence() {
    return this.until(() => {
      const { hidden, innerText } = document.getElementById('notice');
      return !hidden && !innerText.startsWith('Loading') && innerText;
    });
  }

  /** As PNG, once the game has drawn what it has asked to. */
  async screenshot() {
    await this.page.evaluate(() => new Promise((drawn) => requestAnimationFrame(drawn)));
    return this.page.screenshot();
  }

  /** The share of the pixels on the page that clearly differ from those of a PNG file of the same size. */
  async differenceFrom(png) {
    const compare = async (files) => {
      const pixelsOf = async (base64) => {
        const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
        const context = new OffscreenCanvas(image.width, image.height).getContext('2d');
        context.drawImage(image, 0, 0);
        return context.getImageData(0, 0, image.width, image.height).data;
      };
      const [a, b] = await Promise.all(files.map(pixelsOf));
      if (a.length !== b.length) return 1;
      let different = 0;
      for (let i = 0; i < a.length; i += 4) different += [i, i + 1, i + 2].some((c) => Math.abs(a[c] - b[c]) > 16);
      return different / (a.length / 4);
    };
    return this.page.evaluate(
      compare,
      [png, await this.screenshot()].map((file) => file.toString('base64')),
    );
  }
}
