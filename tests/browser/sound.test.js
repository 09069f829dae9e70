// The page's sound, which the program decodes: it plays where the browser cannot decode Ogg Vorbis, as on an iPhone.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { describe, it } from 'node:test';
import { serveSite, SITE, useBrowser } from './harness.js';

// A city past its opening script, with today's reward taken.
const stores = {
  'marrowick-standard': JSON.stringify({ cinematics: ['cinematic_intro', 'cinematic_intro_mobile'] }),
  marrowick: JSON.stringify({ dailyReward: 0, dailyRewardTimestamp: { $date: Date.now() } }),
};

// Samples of each channel, as the granule position of a file's last page gives them.
function sampleCount(bytes) {
  let granule = 0n;
  for (let page = 0; page < bytes.length; ) {
    const segments = bytes.subarray(page + 27, page + 27 + bytes[page + 26]);
    granule = bytes.readBigUInt64LE(page + 6);
    page += 27 + segments.length + segments.reduce((sum, size) => sum + size, 0);
  }
  return Number(granule);
}

const samples = Object.fromEntries(
  readdirSync(path.join(SITE, 'audio')).map((file) => [
    path.basename(file, '.ogg'),
    sampleCount(readFileSync(path.join(SITE, 'audio', file))),
  ]),
);

// Runs in the page before its scripts. `heard` gets each effect that had audio and a free voice, with the buffer of
// the voice that it started, or null; `loops` the buffer of each looping voice; `tuneVoices` each voice of a tune, with
// when it was to start and where in its buffer.
function listen() {
  const voices = new Set();
  let started = null;
  window.heard = [];
  window.loops = [];
  window.tuneVoices = [];
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      window.audio = this;
    }
  };
  window.AudioBufferSourceNode = class extends AudioBufferSourceNode {
    start(when = 0, offset = 0) {
      voices.add(this);
      this.addEventListener('ended', () => voices.delete(this));
      started = this;
      if (this.loop) loops.push(this.buffer);
      if (this.buffer.numberOfChannels === 2) tuneVoices.push({ buffer: this.buffer, when, offset, loop: this.loop });
      super.start(when, offset);
    }
  };
  window.listenToEffect = (asset, play) => {
    const free = window.audio?.state === 'running' && voices.size < 32;
    started = null;
    play();
    if (free) heard.push([asset, started?.buffer ?? null]);
  };
}

// The page's own script, which tells `listenToEffect` what the game asks for.
const soundScript = `${readFileSync(path.join(SITE, 'sound.js'), 'utf8')}
const { playEffect } = Sound.prototype;
Sound.prototype.playEffect = function (playback, asset, reportEnd) {
  listenToEffect(asset, () => playEffect.call(this, playback, asset, reportEnd));
};`;

// Runs in the page too, to make the browser refuse Ogg Vorbis as Safari does. The test can still ask `browserDecode`.
function refuseOgg() {
  const { decodeAudioData } = BaseAudioContext.prototype;
  window.browserDecode = (bytes) => decodeAudioData.call(window.audio, bytes);
  BaseAudioContext.prototype.decodeAudioData = () =>
    Promise.reject(new DOMException('The data cannot be decoded', 'EncodingError'));
  const { canPlayType } = HTMLMediaElement.prototype;
  HTMLMediaElement.prototype.canPlayType = function (type) {
    return type.includes('ogg') ? '' : canPlayType.call(this, type);
  };
}

// The page fades every sound in over its first samples, so that none starts with a click.
const FADE_IN = Math.floor((44100 * 5) / 1000);

// Runs in the page: what was heard, against what the browser's own decoder makes of the same files. Each sound is
// given as its asset, its length, and its largest difference from the browser's samples, where the fade in may only
// make them quieter.
async function measureHeard(fadeIn) {
  const measure = async (asset, buffer) => {
    const reference = await browserDecode(await (await fetch(`audio/${asset}.ogg`)).arrayBuffer());
    let difference = reference.numberOfChannels === buffer.numberOfChannels ? 0 : Infinity;
    for (let channel = 0; channel < reference.numberOfChannels && difference < Infinity; channel++) {
      const [ours, theirs] = [buffer, reference].map((decoded) => decoded.getChannelData(channel));
      // A sample that ours lacks makes it NaN.
      for (let i = 0; i < theirs.length; i++) {
        const louder = Math.abs(ours[i]) - Math.abs(theirs[i]);
        difference = Math.max(difference, i < fadeIn ? (louder > 1e-6 ? Infinity : 0) : Math.abs(ours[i] - theirs[i]));
      }
    }
    return [asset, buffer.length, difference];
  };
  const firstHeard = new Map(heard.filter(([, buffer]) => buffer).reverse());
  return {
    silent: heard.filter(([, buffer]) => !buffer).map(([asset]) => asset),
    effects: await Promise.all([...firstHeard].map(([asset, buffer]) => measure(asset, buffer))),
    tunes: await Promise.all(loops.map((buffer) => measure('music_normal', buffer))),
  };
}

// Runs in the page: each voice of the first tune up to its looping one, which has the whole tune. The voices before it
// are parts of the tune, started while the rest was being decoded. Each is given as how many samples after its place
// in the tune it starts on the clock, how far off from that place in the tune it starts, and whether its samples
// differ from the tune's there, past its fade in.
function partsOfTune(fadeIn) {
  const rate = window.audio.sampleRate;
  const voices = tuneVoices.slice(0, tuneVoices.findIndex(({ loop }) => loop) + 1);
  const whole = voices.at(-1).buffer;
  const first = Math.round(voices[0].when * rate);
  let place = 0;
  return voices.map(({ buffer, when, offset, loop }) => {
    const differs = (channel) => {
      const ours = whole.getChannelData(channel).subarray(place, place + buffer.length);
      return buffer.getChannelData(channel).some((sample, i) => sample !== ours[i] && place + i >= fadeIn);
    };
    const voice = {
      late: Math.round(when * rate) - first - place,
      off: loop ? Math.round(offset * rate) - place : 0,
      differs: !loop && (differs(0) || differs(1)),
    };
    place += buffer.length;
    return voice;
  });
}

// Those of the sounds that lack a sample or differ from the browser's by more than a rounding.
const faulty = (sounds) =>
  sounds.filter(([asset, length, difference]) => length !== samples[asset] || !(difference < 1e-4));

/** Serves the page with `files` in place of those of the same names. */
function serveWith(t, files = {}) {
  return serveSite(t, ({ url }, response) => {
    const name = new URL(url, 'http://page').pathname.slice(1);
    const body = name === 'sound.js' ? soundScript : files[name];
    if (body === undefined) return false;
    response.setHeader('Content-Type', name.endsWith('.js') ? 'text/javascript' : 'audio/ogg');
    response.end(body);
    return true;
  });
}

// From the loading screen to a tower that shoots. The intros run in real time, so that their jingles have their time,
// and so does the battle until its tune loops, when `untilItsTune` is true: a held clock would let the tune be decoded
// in one slice.
async function buildATower(game, untilItsTune = false) {
  await game.loaded();
  await game.click('btnPlay');
  await game.until(() => marrowick.state().screen === 'Level');
  if (untilItsTune) await game.until(() => loops.length > 0);
  await game.hold();
  await game.run(1);
  await game.click('towerClick0');
  await game.run(0.5);
  await game.click('empty_archer');
  await game.runUntil(() => heard.some(([asset]) => asset === 'sfx_construction'), 5);
}

describe('the sound, where the browser cannot decode it', () => {
  const open = useBrowser();

  it('plays every effect and the tune of a short game, each with all its samples', async (t) => {
    const game = await open(t, { stores, address: await serveWith(t), prepare: `(${listen})(); (${refuseOgg})();` });
    await buildATower(game, true);
    await game.runUntil(() => heard.some(([asset]) => asset === 'sfx_arrow_hit'), 60);
    await game.page.keyboard.press('c');
    await game.runUntil(() => heard.some(([asset]) => asset === 'sfx_wave_win'), 10);

    const { silent, effects, tunes } = await game.page.evaluate(measureHeard, FADE_IN);
    const parts = await game.page.evaluate(partsOfTune, FADE_IN);
    // The tune, switched off and on again, is not decoded again.
    await game.click('btnMenu');
    await game.run(1);
    for (let click = 0; click < 2; click++) {
      await game.click('chkMusic');
      await game.run(0.5);
    }
    const decodedOnce = await game.page.evaluate(() => loops.length === 2 && loops[1] === loops[0]);

    assert.deepEqual(silent, []);
    const assets = effects.map(([asset]) => asset);
    for (const asset of ['halvixintro', 'audio_bloops_04', 'sfx_button_press', 'sfx_construction', 'sfx_arrow_fly']) {
      assert.ok(assets.includes(asset), `${asset} was not heard`);
    }
    assert.deepEqual(faulty(effects), []);
    assert.equal(tunes.length, 1);
    assert.deepEqual(faulty(tunes), []);
    // It was heard before it was decoded whole, each part on the sample where the one before it ends.
    assert.ok(parts.length > 1, 'the tune waited until it was decoded');
    assert.deepEqual(parts, parts.map(() => ({ late: 0, off: 0, differs: false })));
    assert.ok(decodedOnce);
  });

  it('that is damaged is silent and reported once, and the game goes on', async (t) => {
    const construction = readFileSync(path.join(SITE, 'audio/sfx_construction.ogg'));
    const damaged = {
      'audio/music_normal.ogg': Buffer.alloc(readFileSync(path.join(SITE, 'audio/music_normal.ogg')).length, 7),
      // Its last page says how long it is, but the pages before it from the middle on are wiped.
      'audio/sfx_construction.ogg': Buffer.from(construction).fill(0, construction.length >> 1, construction.lastIndexOf('OggS')),
    };
    const game = await open(t, {
      stores,
      address: await serveWith(t, damaged),
      prepare: `(${listen})(); (${refuseOgg})();`,
    });
    await buildATower(game);
    // Music off and on again, twice: each time the tune is asked for anew.
    await game.click('btnMenu');
    await game.run(1);
    for (let click = 0; click < 4; click++) {
      await game.click('chkMusic');
      await game.run(0.5);
    }
    await game.click('btnMenu');
    await game.runUntil(() => heard.some(([asset]) => asset === 'sfx_arrow_hit'), 60);

    const { silent, effects, tunes } = await game.page.evaluate(measureHeard, FADE_IN);
    assert.deepEqual(silent, ['sfx_construction']);
    assert.ok(effects.some(([asset]) => asset === 'sfx_button_press'));
    assert.deepEqual(faulty(effects), []);
    assert.deepEqual(tunes, []);
    const reports = game.log.filter((line) => /cannot be decoded/.test(line));
    assert.equal(reports.length, 2, reports.join('\n'));
    for (const asset of ['music_normal', 'sfx_construction']) assert.ok(reports.some((line) => line.includes(asset)));
  });
});
