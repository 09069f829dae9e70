// The page in Chromium, Firefox and WebKit, behind one small interface, so that a journey is written once for all
// three. Firefox and WebKit get WebGL from Mesa only on a display, so each runs on an Xvfb of its own.
//
// A back end answers `open(t, address)` with a tab: `evaluate(fn, argument)` answers what the function answers in the
// page (as JSON, and not awaited), `click(x, y)` clicks at a point of the window, `reload()`, `screenshot()` as PNG,
// and `version`. The tab ends with the test. `Tab` builds the rest on these.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import puppeteer from 'puppeteer-core';
import { launchBrowser, serveSite, SITE } from './harness.js';

const PATIENCE_MS = 120_000;
const WINDOW = { width: 1024, height: 768 };

/** Waits until an answer is true, or fails the test after a while with `what`. */
async function eventually(answer, what) {
  for (const end = Date.now() + PATIENCE_MS; ; await pause(100)) {
    const value = await answer();
    if (value) return value;
    assert.ok(Date.now() < end, `never true: ${what}`);
  }
}

/** A program that must be there: a setting names it, or else its usual place. */
function program(setting, usual) {
  const file = process.env[setting] ?? usual;
  assert.ok(file && existsSync(file), `there is no ${file ?? setting}: ./check browser installs it, or set ${setting}`);
  return file;
}

/** Answers a function that keeps a step to undo when the test ends: the test's own hooks run first to last. */
function undoing(t) {
  const steps = [];
  t.after(async () => {
    const failures = [];
    for (const step of steps.reverse()) await Promise.resolve().then(step).catch((error) => failures.push(error));
    if (failures.length > 0) throw failures[0];
  });
  return (step) => steps.push(step);
}

// Runs a program until the end of the test, and answers it. What it says on standard error is kept for a failure.
function start(undo, file, args, { env, streams = [] } = {}) {
  const child = spawn(file, args, { env, stdio: ['ignore', 'ignore', 'pipe', ...streams] });
  child.said = '';
  const hear = (text) => (child.said = (child.said + text).slice(-4000));
  child.stderr.on('data', hear);
  child.on('error', hear);
  undo(() => child.kill());
  return child;
}

/** Starts an X server on a free display, for the rest of the test. Answers the environment of a program on it. */
async function startDisplay(undo) {
  const screen = `${WINDOW.width + 256}x${WINDOW.height + 256}x24`;
  const options = ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'];
  const server = start(undo, program('XVFB', '/usr/bin/Xvfb'), options, { streams: ['pipe'] });
  const display = await new Promise((resolve, reject) => {
    server.stdio[3].once('data', (text) => resolve(String(text).trim()));
    server.once('exit', () => reject(new Error(`Xvfb did not start: ${server.said}`)));
  });
  return { ...process.env, DISPLAY: `:${display}` };
}

const chromium = {
  name: 'Chromium',
  async open(t, address) {
    const browser = await launchBrowser();
    undoing(t)(() => browser.close());
    const page = await browser.newPage({ viewport: WINDOW });
    page.setDefaultTimeout(PATIENCE_MS);
    await page.goto(address);
    return {
      version: `chromium/${browser.version()}`,
      evaluate: (fn, argument) => page.evaluate(fn, argument),
      click: (x, y) => page.mouse.click(x, y),
      reload: () => page.reload(),
      screenshot: () => page.screenshot(),
    };
  },
};

// Through WebDriver BiDi, which a stock Firefox speaks.
const firefox = {
  name: 'Firefox',
  async open(t, address) {
    const undo = undoing(t);
    const browser = await puppeteer.launch({
      browser: 'firefox',
      executablePath: program('FIREFOX', '/usr/bin/firefox-esr'),
      headless: false,
      env: await startDisplay(undo),
      defaultViewport: WINDOW,
      protocolTimeout: PATIENCE_MS,
    });
    undo(() => browser.close());
    const page = await browser.newPage();
    await page.goto(address);
    return {
      version: await browser.version(),
      evaluate: (fn, argument) => page.evaluate(fn, argument),
      click: (x, y) => page.mouse.click(x, y),
      reload: () => page.reload(),
      screenshot: async () => Buffer.from(await page.screenshot()),
    };
  },
};

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

// WebKitGTK's own small browser, driven by classic WebDriver over HTTP.
const webkit = {
  name: 'WebKit',
  async open(t, address) {
    const usual = readdirSync('/usr/lib')
      .map((folder) => path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser'))
      .find(existsSync);
    const binary = program('MINIBROWSER', usual);
    const undo = undoing(t);
    const port = await freePort();
    const driver = start(undo, program('WEBKIT_DRIVER', '/usr/bin/WebKitWebDriver'), [`--port=${port}`], {
      env: await startDisplay(undo),
    });
    const call = async (method, route, body) => {
      const response = await fetch(`http://127.0.0.1:${port}${route}`, {
        method,
        headers: { 'Content-Type': 'application/json' },
        body: body && JSON.stringify(body),
      });
      const { value } = await response.json();
      if (!response.ok) throw new Error(`WebDriver ${method} ${route}: ${value.error}: ${value.message}`);
      return value;
    };
    await eventually(() => call('GET', '/status').then(({ ready }) => ready, () => false), `${driver.said} ready`);
    const { sessionId, capabilities } = await call('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } } },
    });
    const session = (method, route, body) => call(method, `/session/${sessionId}${route}`, body);
    undo(() => session('DELETE', ''));
    const evaluate = (fn, argument) =>
      session('POST', '/execute/sync', { script: `return (${fn})(${JSON.stringify(argument)})`, args: [] });

    // The window's size includes the browser's own bars.
    await session('POST', '/window/rect', WINDOW);
    const [width, height] = await evaluate(() => [innerWidth, innerHeight]);
    await session('POST', '/window/rect', { width: 2 * WINDOW.width - width, height: 2 * WINDOW.height - height });
    await session('POST', '/url', { url: address });
    const mouse = (x, y) => ({
      type: 'pointer',
      id: 'mouse',
      parameters: { pointerType: 'mouse' },
      actions: [
        { type: 'pointerMove', origin: 'viewport', x: Math.round(x), y: Math.round(y) },
        { type: 'pointerDown', button: 0 },
        { type: 'pointerUp', button: 0 },
      ],
    });
    return {
      version: `${capabilities.browserName}/${capabilities.browserVersion}`,
      evaluate,
      click: (x, y) => session('POST', '/actions', { actions: [mouse(x, y)] }),
      reload: () => session('POST', '/refresh', {}),
      screenshot: async () => Buffer.from(await session('GET', '/screenshot'), 'base64'),
    };
  },
};

export const ENGINES = [chromium, firefox, webkit];

// Runs in the page before its scripts: it keeps the page's uncaught errors, and each sound as it starts.
function watch() {
  const seen = (window.seen = { errors: [], contexts: [], started: [] });
  const keep = (error) => seen.errors.push(error?.stack ? `${error}\n${error.stack}` : String(error));
  addEventListener('error', (event) => keep(event.error ?? event.message));
  addEventListener('unhandledrejection', (event) => keep(event.reason));
  const { AudioContext, AudioBufferSourceNode } = window;
  if (!AudioContext) return;
  window.AudioContext = class extends AudioContext {
    constructor(...options) {
      super(...options);
      seen.contexts.push(this);
    }
  };
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (...when) {
    seen.started.push({ state: this.context.state, loop: this.loop });
    return start.apply(this, when);
  };
}

/**
 * Serves the page with `watch` at the head of it, which works alike in every engine. The page that is served first also
 * puts `stores`, texts by name, into localStorage.
 */
export function serveWatchedSite(t, stores = {}) {
  const page = readFileSync(path.join(SITE, 'index.html'), 'utf8');
  const withScript = (source) => page.replace('<head>', `<head><script>${source}</script>`);
  const seed = (texts) => Object.entries(texts).forEach(([name, text]) => localStorage.setItem(name, text));
  const pages = [withScript(`(${watch})();(${seed})(${JSON.stringify(stores)})`), withScript(`(${watch})()`)];
  return serveSite(t, ({ url }, response) => {
    if (new URL(url, 'http://localhost').pathname !== '/') return false;
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache' });
    response.end(pages.length > 1 ? pages.shift() : pages[0]);
    return true;
  });
}

/** The game in a tab of any engine, seen through the page's test hooks. */
export class Tab {
  constructor(engine, tab) {
    this.engine = engine;
    this.tab = tab;
  }

  /** `stores` as for `serveWatchedSite`. */
  static async open(t, engine, stores) {
    return new Tab(engine, await engine.open(t, await serveWatchedSite(t, stores)));
  }

  get version() {
    return this.tab.version;
  }

  evaluate(fn, argument) {
    return this.tab.evaluate(fn, argument);
  }

  /** At a point of the window. */
  clickAt(x, y) {
    return this.tab.click(x, y);
  }

  /** Waits in real time until a function of the page answers something true, and answers that. */
  until(fn, argument) {
    return this.eventually(() => this.evaluate(fn, argument), fn);
  }

  /** The same for a function of the test. */
  eventually(answer, what = answer) {
    return eventually(answer, `${what} in ${this.engine.name}`);
  }

  state() {
    return this.evaluate(() => marrowick.state());
  }

  /** Where the object is, while a click there would reach it; otherwise null. */
  reachable(name) {
    return this.evaluate((object) => {
      const found = window.marrowick?.find(object);
      return found?.reachable ? found : null;
    }, name);
  }

  /** Waits until the object can be reached, and clicks it. */
  async click(name) {
    const { x, y } = await this.eventually(() => this.reachable(name), `${name} reachable`);
    await this.clickAt(x, y);
  }

  loaded() {
    return this.until(() => window.marrowick && !marrowick.find('loadingProgressBar'));
  }

  reload() {
    return this.tab.reload();
  }

  screenshot() {
    return this.tab.screenshot();
  }

  /** The uncaught errors of the page since it was last loaded. */
  errors() {
    return this.evaluate(() => seen.errors);
  }

  /** What a store holds, parsed. */
  store(name) {
    return this.evaluate((store) => JSON.parse(localStorage.getItem(store)), name);
  }

  /** The states of the page's audio contexts, and the sounds started: whether each loops, and the state then. */
  sound() {
    return this.evaluate(() => ({ contexts: seen.contexts.map(({ state }) => state), started: seen.started }));
  }
}
