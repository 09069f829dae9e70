// How soon the page's tunes are heard once the game asks for one, in Chromium at full speed and with its main thread
// slowed four times, as on a mid-range phone. Usage: node music.mjs SITE [--loop]
//
// Every tune is recorded as Web Audio sums it and compared with the samples of the tune: from the first of them, each
// must follow the one before it, and with --loop also over the seam where the shortest tune starts again. The frames
// are timed meanwhile: the game's ticks with the decoding after them, and the draws.
import { readFileSync } from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { setTimeout as pause } from 'node:timers/promises';
import { Game, launchBrowser } from '../../tests/browser/harness.js';
import { serveFile } from '../../tools/serve/site.mjs';

const site = process.argv[2];
const overLoop = process.argv.includes('--loop');
// Each tune then plays this long before the next is asked for.
const LISTEN_S = 8;
const SHORTEST = 'music_raid';
// After the level's own tune, the order in which the game could ask for them; the last is asked for twice in a row,
// as when music is switched off and on again.
const TUNES = ['music_raid', 'music_boss', 'music_burst', 'music_normal', 'music_normal'];
// A city past its opening script, with today's reward taken.
const stores = {
  'marrowick-standard': JSON.stringify({ cinematics: ['cinematic_intro', 'cinematic_intro_mobile'] }),
  marrowick: JSON.stringify({ dailyReward: 0, dailyRewardTimestamp: { $date: Date.now() } }),
};

// Runs in the page, before its scripts.
function installListener() {
  const RECORDER = `const silence = new Float32Array(128);
  registerProcessor('recorder', class extends AudioWorkletProcessor {
    frames = [];
    process([input]) {
      this.frames.push([currentFrame, (input[0] ?? silence).slice(), (input[1] ?? input[0] ?? silence).slice()]);
      if (this.frames.length >= 32) this.port.postMessage(this.frames.splice(0));
      return true;
    }
  });`;
  const realNow = performance.now.bind(performance);
  const bench = (window.musicBench = { calls: [], starts: [], tunes: new Map(), blocks: [], tasks: [], held: 0 });
  let tap = null;
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      bench.context = this;
      const url = URL.createObjectURL(new Blob([RECORDER], { type: 'text/javascript' }));
      this.audioWorklet.addModule(url).then(() => {
        const recorder = new AudioWorkletNode(this, 'recorder', { numberOfOutputs: 0, channelCount: 2 });
        recorder.port.onmessage = ({ data }) => bench.blocks.push(...data);
        tap = new GainNode(this);
        tap.connect(this.destination);
        tap.connect(recorder);
      });
    }
  };
  // Tunes are in stereo, effects in mono: only the tunes are recorded.
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (target, ...rest) {
    const tune = this instanceof AudioBufferSourceNode && this.buffer?.numberOfChannels === 2;
    return connect.call(this, tune && target === this.context.destination && tap ? tap : target, ...rest);
  };
  const { start } = AudioBufferSourceNode.prototype;
  AudioBufferSourceNode.prototype.start = function (when = 0, ...rest) {
    start.call(this, when, ...rest);
    if (this.buffer?.numberOfChannels === 2) {
      const { currentTime } = this.context;
      // Besides the whole tune, the samples of its parts that are still held.
      if (!this.loop) {
        bench.held += this.buffer.length;
        this.addEventListener('ended', () => (bench.held -= this.buffer.length));
      }
      const { held } = bench;
      bench.starts.push({ at: realNow(), currentTime, when: Math.max(when, currentTime), loop: this.loop, held });
      const channels = [0, 1].map((channel) => this.buffer.getChannelData(channel));
      const { asset } = bench.calls.at(-1);
      if (this.loop && !bench.tunes.has(asset)) bench.tunes.set(asset, channels.map((samples) => samples.slice()));
    }
  };
  const timed =
    (kind, callback) =>
    (...values) => {
      const began = realNow();
      callback(...values);
      bench.tasks.push({ kind, began, ms: realNow() - began });
    };
  const nextFrame = requestAnimationFrame;
  window.requestAnimationFrame = (draw) => nextFrame(timed('draw', draw));
  window.Worker = class extends Worker {
    set onmessage(tick) {
      super.onmessage = timed('tick', tick);
    }
  };
}

// Added to the page's sound.js, so that the benchmark can ask for tunes as the game does.
const soundScript = `${readFileSync(path.join(site, 'sound.js'), 'utf8')}
const { playTrack } = Sound.prototype;
Sound.prototype.playTrack = function (playback, asset) {
  musicBench.sound = this;
  musicBench.calls.push({ asset, at: performance.now(), currentTime: musicBench.context.currentTime });
  return playTrack.call(this, playback, asset);
};`;

// Runs in the page: the figures of the tune asked for by the call of that index, which has played since. The recorded
// sum is compared with the tune from where its first voice was to start: what sounded before was the tune before it.
function measure(index) {
  const bench = window.musicBench;
  const rate = bench.context.sampleRate;
  const [call, next] = bench.calls.slice(index, index + 2);
  const starts = bench.starts.filter(({ at }) => at >= call.at && at < next.at);
  const tasks = bench.tasks.filter(({ began }) => began >= call.at && began < next.at);
  const longest = (kind) => Math.max(...tasks.filter((task) => task.kind === kind).map(({ ms }) => ms));

  const [callFrame, nextFrame] = [call, next].map(({ currentTime }) => Math.round(currentTime * rate));
  const blocks = bench.blocks.filter(([frame]) => frame >= callFrame && frame + 128 <= nextFrame);
  // Under load the audio thread may miss a few blocks: those frames are left out.
  const origin = blocks[0][0];
  const span = blocks.at(-1)[0] + 128 - origin;
  const recorded = [1, 2].map((channel) => {
    const samples = new Float32Array(span).fill(NaN);
    for (const block of blocks) samples.set(block[channel], block[0] - origin);
    return samples;
  });
  const firstSound = (samples, from = 0) =>
    from + samples.subarray(from).findIndex((sample) => sample !== 0 && !Number.isNaN(sample));
  const [left, right] = bench.tunes.get(call.asset);
  // Where the tune's first sample is among those recorded: where its first voice was to start, unless it started
  // later; then where the recording first sounds, unless the audio thread missed that block.
  const compared = (offset) => {
    const figures = { offset, different: 0, firstOff: null, largest: 0 };
    for (let i = Math.max(offset, 0); i < span; i++) {
      const j = (i - offset) % left.length;
      const difference = Math.max(Math.abs(recorded[0][i] - left[j]), Math.abs(recorded[1][i] - right[j]));
      if (difference > 0) {
        figures.different++;
        figures.firstOff ??= i - offset;
      }
      if (difference > figures.largest) figures.largest = difference;
    }
    return figures;
  };
  const scheduled = Math.round(starts[0].when * rate) - origin;
  const heard = firstSound(recorded[0], Math.max(scheduled, 0)) - firstSound(left);
  const [{ offset, different, firstOff, largest }] = [scheduled, heard]
    .map(compared)
    .sort((a, b) => a.different - b.different);
  const heardAt = offset + firstSound(left);
  const milliseconds = (value) => Number(value.toFixed(1));
  return {
    tune: call.asset,
    'heard after ms': milliseconds(((origin + heardAt - callFrame) / rate) * 1000),
    'first voice after ms': milliseconds(starts[0].at - call.at),
    'whole after ms': milliseconds(starts.find(({ loop }) => loop).at - call.at),
    voices: starts.length,
    'parts held s': milliseconds(Math.max(...starts.map(({ held }) => held)) / rate),
    'longest tick ms': milliseconds(longest('tick')),
    'ticks over 33 ms': tasks.filter(({ kind, ms }) => kind === 'tick' && ms > 33).length,
    'longest draw ms': milliseconds(longest('draw')),
    'heard s': milliseconds((span - offset) / rate),
    'blocks missed': span / 128 - blocks.length,
    'samples off': different,
    'by at most': largest === 0 ? 0 : largest.toExponential(1),
    'first off s': firstOff === null ? null : Number((firstOff / rate).toFixed(3)),
    'late by ms': milliseconds(((offset - scheduled) / rate) * 1000),
  };
}

async function run(browser, throttling) {
  const server = http.createServer((request, response) => {
    if (new URL(request.url, 'http://page').pathname === '/sound.js') {
      response.setHeader('Content-Type', 'text/javascript');
      response.end(soundScript);
    } else {
      serveFile(site, request, response);
    }
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const localStorage = Object.entries(stores).map(([name, value]) => ({ name, value }));
  const context = await browser.newContext({
    viewport: { width: 1024, height: 768 },
    storageState: { cookies: [], origins: [{ origin: new URL(address).origin, localStorage }] },
  });
  try {
    const page = await context.newPage();
    page.setDefaultTimeout(600_000);
    page.on('pageerror', (error) => console.error(error));
    await page.addInitScript(installListener);
    const game = new Game(page);
    await page.goto(address);
    await game.loaded();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttling });
    await game.click('btnPlay');
    await game.until(() => marrowick.state().screen === 'Level' && musicBench.calls.length > 0);
    await pause(LISTEN_S * 1000);
    for (const asset of overLoop ? [SHORTEST] : TUNES) {
      await page.evaluate((name) => musicBench.sound.playTrack(-musicBench.calls.length, name), asset);
      // Over the seam once, a little later than the tune's length, with the time that it took to start.
      await pause((overLoop ? 64 : LISTEN_S) * 1000);
    }
    // The end of the last span.
    await page.evaluate(() => musicBench.sound.playTrack(-musicBench.calls.length, 'music_boss'));
    const calls = await page.evaluate(() => musicBench.calls.length);
    const rows = [];
    for (let index = 0; index < calls - 1; index++) rows.push(await page.evaluate(measure, index));
    return rows;
  } finally {
    await context.close();
    server.close();
  }
}

const browser = await launchBrowser();
try {
  for (const throttling of overLoop ? [1] : [1, 4]) {
    const rows = await run(browser, throttling);
    console.log(`Chromium ${browser.version()}, main thread slowed ${throttling} times; the first tune is the level's`);
    console.table(rows);
  }
} finally {
  await browser.close();
}
