// The page's mix, measured as the desktop's is: the scenes of the desktop's mixdown program, whose calls the page's own
// sound plays in real time, recorded from its two buses and from the output stage that reaches the loudspeakers.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { serveSite, SITE, useBrowser } from './harness.js';
import { recorder } from './recorder.js';

const run = promisify(execFile);
const inProject = (file) => fileURLToPath(new URL(`../../${file}`, import.meta.url));
const MIXDOWN = inProject('build/release/bin/marrowick-mixdown');
const MEASURE = inProject('tools/audio/measure');

const SECONDS = 30;
const SCENES = [
  ...['new-town', 'full-town', 'full-town-spells', 'boss', 'burst', 'tune-stops', 'tune-plays'].map((s) => [s, SECONDS]),
  ...['sfx_arrow_hit', 'sfx_arrow_fly', 'sfx_canon_shot'].flatMap((a) => [[`pair:${a}`, 1], [`single:${a}`, 1]]),
  ['tune-again', 10],
  ['every-effect', 44],
  ['pumping', 1.6],
  ['single:sfx_wave_win', 1.6],
  ...['music_normal', 'music_raid', 'music_boss', 'music_burst'].map((tune) => [`lone:${tune}`, SECONDS]),
  ['amid', 131],
];
// The effects called to the right are heard there only, and the others on the left, as the mixdown program plays them.
const APART = ['pumping', 'amid'];

const stores = {
  'marrowick-standard': JSON.stringify({ cinematics: ['cinematic_intro', 'cinematic_intro_mobile'] }),
  marrowick: JSON.stringify({ dailyReward: 0, dailyRewardTimestamp: { $date: Date.now() } }),
};

// Runs in the page before its scripts, after the recorder. It finds what the recorder records: the music's bus, the
// effects' bus and the output stage that they feed, which feeds the loudspeakers. With `window.apart` set, an effect
// (in mono, where a tune is in stereo) started while `window.right` is set is heard on the right only, and the others
// on the left.
function tap() {
  const { connect } = AudioNode.prototype;
  const buses = [];
  AudioNode.prototype.connect = function (target, ...rest) {
    const output = target instanceof AudioDestinationNode || target instanceof WaveShaperNode;
    if (output && !buses.includes(this)) buses.push(this);
    if (window.apart && this instanceof AudioBufferSourceNode && this.buffer?.numberOfChannels === 1) {
      const side = new StereoPannerNode(this.context, { pan: window.right ? 1 : -1 });
      connect.call(side, target);
      return connect.call(this, side, ...rest);
    }
    return connect.call(this, target, ...rest);
  };
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      window.audio = this;
    }
  };
  window.buses = buses;
}

// The page's sound, which keeps its instance where the test finds it and leaves the game's own calls unplayed.
const soundScript = `${readFileSync(path.join(SITE, 'sound.js'), 'utf8')}
const played = { ...Object.fromEntries(['playEffect', 'playTrack', 'stop'].map((name) => [name, Sound.prototype[name]])) };
for (const name of Object.keys(played)) Sound.prototype[name] = function () {};
const { add } = Sound.prototype;
Sound.prototype.add = function (...file) {
  window.sound = this;
  window.played = played;
  return add.apply(this, file);
};`;

// Runs in the page: plays the calls at their frames of the context's clock, a frame at a time as the game's ticks do,
// and answers the recording of each bus, the samples at which a playing track was cut and those at which each effect
// called to the right was started.
async function replay({ calls, seconds, framesPerSecond, apart = false }) {
  window.apart = apart;
  const rate = audio.sampleRate;
  const begin = audio.currentTime + 0.2;
  const stop = await record(Math.round(begin * rate), Math.ceil(seconds * rate));
  const cuts = [];
  const trackCalls = [];
  const heard = [];
  let track = null;
  let next = 0;
  let frame = -1;
  await new Promise((resolve) => {
    const step = () => {
      const now = audio.currentTime;
      for (; frame < Math.floor((now - begin) * framesPerSecond); frame++) sound.work(performance.now());
      for (; next < calls.length && calls[next].frame <= frame; next++) {
        const { kind, asset, playback, right } = calls[next];
        const id = 1e6 + playback; // apart from the game's
        if ((kind === 'track' && track !== null) || (kind === 'stop' && id === track)) {
          cuts.push(Math.round(now * rate));
        }
        if (kind === 'effect') {
          window.right = right;
          played.playEffect.call(sound, id, asset, false);
          if (right) heard.push([asset, Math.round(now * rate)]);
        }
        if (kind === 'track') {
          trackCalls.push(Math.round(now * rate));
          played.playTrack.call(sound, (track = id), asset);
        }
        if (kind === 'stop') {
          played.stop.call(sound, id);
          if (id === track) track = null;
        }
      }
      if (now < begin + seconds + 0.1) setTimeout(step, 2);
      else resolve();
    };
    step();
  });
  const { buses, at } = await stop();
  return {
    buses,
    cuts: cuts.map(at),
    trackCalls: trackCalls.map(at),
    heard: heard.map(([asset, sample]) => [asset, at(sample)]),
  };
}

async function callsOf(folder, scene, seconds) {
  const file = path.join(folder, `${scene}.calls`);
  await run(MIXDOWN, [scene, String(seconds), 'calls', file]);
  return readFileSync(file, 'utf8')
    .trim()
    .split('\n')
    .filter(Boolean)
    .map((line) => {
      const [frame, kind, asset, playback, side] = line.split(' ');
      return { frame: Number(frame), kind, asset, playback: Number(playback), right: side === 'right' };
    });
}

/** Opens the page on the battle screen, with its sound woken and its effects decoded. */
async function openWithSound(t, open, address) {
  const game = await open(t, { stores, address, prepare: `(${recorder})(); (${tap})();` });
  await game.loaded();
  await game.click('btnPlay');
  await game.runUntil(() => marrowick.state().screen === 'Level');
  // Time to decode the effects.
  await game.run(5);
  return game;
}

// The first frame of a recording, 16-bit stereo in base64, that is above -60 dBFS.
function onset(recording) {
  const samples = new Int16Array(new Uint8Array(Buffer.from(recording, 'base64')).buffer);
  const at = samples.findIndex((sample) => Math.abs(sample) > 32);
  return at < 0 ? Infinity : Math.floor(at / 2);
}

function serveWithSound(t) {
  return serveSite(t, ({ url }, response) => {
    if (new URL(url, 'http://page').pathname !== '/sound.js') return false;
    response.setHeader('Content-Type', 'text/javascript');
    response.end(soundScript);
    return true;
  });
}

describe('the page mix', () => {
  const open = useBrowser();

  it('is as loud, as balanced and as clean as the measure asks', async (t) => {
    const folder = mkdtempSync(path.join(tmpdir(), 'mix-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const address = await serveWithSound(t);

    // All at once, each in a page of its own, since each takes its time in real time.
    await Promise.all(
      SCENES.map(async ([scene, seconds]) => {
        const calls = await callsOf(folder, scene, seconds);
        const game = await openWithSound(t, open, address);
        const apart = APART.includes(scene);
        const { buses, cuts, heard } = await game.page.evaluate(replay, { calls, seconds, framesPerSecond: 30, apart });
        assert.equal(buses.length, 3, 'the page has a bus for the music, one for the effects and an output stage');
        ['music', 'effects', 'all'].forEach((bus, i) => {
          writeFileSync(path.join(folder, `${scene}.${bus}.raw`), Buffer.from(buses[i], 'base64'));
        });
        writeFileSync(path.join(folder, `${scene}.music.cuts`), cuts.map((cut) => `cut ${cut}\n`).join(''));
        const started = heard.map(([asset, sample]) => `heard ${asset} ${sample}\n`);
        writeFileSync(path.join(folder, `${scene}.effects.cuts`), started.join(''));
      }),
    );

    const measured = await run(MEASURE, ['--recorded', folder]).catch((failure) => failure);
    console.log(measured.stdout);
    assert.equal(measured.code ?? 0, 0, measured.stdout);
  });

  // A figure, not a verdict: how long a tune takes to be heard, with the processor as it is and four times as slow.
  it('tells how soon a tune is heard', async (t) => {
    const calls = [{ frame: 0, kind: 'track', asset: 'music_normal', playback: 1 }];
    const address = await serveWithSound(t);
    for (const slowdown of [1, 4]) {
      const game = await openWithSound(t, open, address);
      const cdp = await game.page.context().newCDPSession(game.page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
      const { buses, trackCalls } = await game.page.evaluate(replay, { calls, seconds: 8, framesPerSecond: 30 });
      const milliseconds = ((onset(buses[0]) - trackCalls[0]) / 44100) * 1000;
      console.log(`a tune is heard ${milliseconds.toFixed(0)} ms after it is asked for, at ${slowdown}x slowdown`);
      assert.ok(Number.isFinite(milliseconds), 'the tune was never heard');
    }
  });
});
