// The game's sound through Web Audio, which a browser allows only after a click, a tap or a key. Before that, without
// audio, without a free voice or without its file, a sound is silent and ends at once. The program decodes the files,
// so that every browser plays them alike and none has to know Ogg Vorbis; a browser that does know it hands a long tune
// over in one stall of the main thread, longer than a frame.
//
// Every sound starts with a short fade in, the effects share their bus as a bus compressor would, and the output has
// a ceiling, as on the desktop.
//
// A tune is heard long before it is decoded whole: what is decoded plays in parts, each starting on the sample where
// the last one ends, until the whole tune takes over, looping, at the end of the last part.
import { Decoder } from './decoder.js';

const VOICES = 32;
// That of the files: resampling would put a click into a loop's seam.
const SAMPLE_RATE = 44100;
const GESTURES = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
// A tune starts once this many of its samples are decoded, and this long after it is asked for, so that the clock has
// not passed the start by the time the audio thread hears of it.
const OPENING = SAMPLE_RATE / 5;
const LEAD_S = 0.03;
// While the rest is decoded, what plays is copied in parts of at most so many samples, started while the clock is less
// than this short of the end of those already started.
const PART = SAMPLE_RATE;
const AHEAD_S = 1;
// The mix, as the desktop's mixer has it too. The files carry the balance of one sound to another; the buses set music
// against effects, and the effects' bus shares its level out among the effects that sound: n of them at n^-0.4 each
// add up to a little more than the power of one (1.7 dB more for seven), so that a full battle stands about as loud as
// a quiet one while each effect keeps more of its own level.
const MUSIC_GAIN = 1;
const EFFECTS_GAIN = 1;
const EFFECTS_AT_FULL_LEVEL = 1;
const SHARE_EXPONENT = 0.4;
// The share follows the effects that sound as a bus compressor would: it gives way within tens of milliseconds when
// more begin, and comes back over a second when they end, so that a long sound under a run of short ones holds its
// level instead of pumping with them.
const SHARE_ATTACK = 0.01;
const SHARE_RELEASE = 0.5;
// A tune that stops mid-wave would click, and so would one that starts mid-wave, as most do, or an effect that starts
// loud: each starts from silence, in a straight line.
const TRACK_FADE = 0.04;
const FADE_IN_SAMPLES = Math.floor((SAMPLE_RATE * 5) / 1000);
// The ceiling of the output: the mix passes unchanged up to the knee and is rounded off above it, so that an effect
// over a loud stretch of a tune stays under -1 dBTP, the peaks between samples included.
const KNEE = 0.5;
const CEILING = 0.794; // -2 dBFS
const CEILING_POINTS = 4097;
// Two copies of one effect in one frame would start on the same sample and sound as one, twice as loud.
const STAGGER = 0.015;
// The music gives way to the effects where they are heard. While many sound, it is lowered in the bands that carry
// them and lifted a little above them, by so many decibels for each decibel that the share takes from an effect, down
// to a floor; and its level rises by a tenth of that over all, which gives back some of what the cut takes. It follows
// the share more slowly, so that it moves with how busy the battle is rather than with each blow.
const CARVE = [
  { frequency: 355, Q: 0.8, decibels: -1.4 },
  { frequency: 1050, Q: 0.84, decibels: -1.1 },
  { frequency: 4000, Q: 1, decibels: 0.7 },
  { frequency: 61, Q: 0.45, decibels: -0.4 },
];
const CARVE_MOST_DB = 7.3;
const CARVE_RISE = 0.1;
const CARVE_ATTACK = 0.25;
const CARVE_RELEASE = 1;
// The effects' bus gives them more body where the music is strongest.
const BODY = { frequency: 420, Q: 1.8, gain: 4.1 };

const effectsGain = (sounding) =>
  EFFECTS_GAIN * Math.min(1, (EFFECTS_AT_FULL_LEVEL / Math.max(sounding, 1)) ** SHARE_EXPONENT);

// How deep the music gives way once the share has settled, in decibels for each decibel of a band's move.
const carveDepth = (sounding) => Math.min(CARVE_MOST_DB, -20 * Math.log10(effectsGain(sounding) / EFFECTS_GAIN));

// From -1 to 1: a louder sum is clipped there first, as the desktop's is.
function ceilingCurve() {
  const curve = new Float32Array(CEILING_POINTS);
  for (let i = 0; i < CEILING_POINTS; i++) {
    const sample = (2 * i) / (CEILING_POINTS - 1) - 1;
    const size = Math.abs(sample);
    curve[i] =
      size <= KNEE ? sample : Math.sign(sample) * (KNEE + (CEILING - KNEE) * Math.tanh((size - KNEE) / (CEILING - KNEE)));
  }
  return curve;
}

function fadeIn(buffer) {
  for (let channel = 0; channel < buffer.numberOfChannels; channel++) {
    const samples = buffer.getChannelData(channel);
    for (let i = 0; i < Math.min(FADE_IN_SAMPLES, samples.length); i++) samples[i] *= i / FADE_IN_SAMPLES;
  }
  return buffer;
}

const isTrack = (asset) => asset.startsWith('music_');

export class Sound {
  #program;
  #context = null;
  #files = new Map(); // by asset
  #effects = new Map(); // decoded, by asset
  #voices = new Map(); // by playback
  #track = null; // the one asked for last, its voices and their level
  #tune = null; // decoded it takes 21 to 42 MB, so only the last one asked for is kept, by asset
  #unreadable = new Set(); // of assets, each reported once
  #decoder;
  #musicBus = null;
  #effectsBus = null;
  #body = null; // where the effects enter their bus
  #carve = []; // the music bus's filters, in the order of CARVE
  #startedThisTick = new Map(); // copies, by asset

  constructor(program) {
    this.#program = program;
    this.#decoder = new Decoder(program);
    for (const gesture of GESTURES) addEventListener(gesture, () => this.#wake(), { capture: true });
  }

  add(file, bytes) {
    const asset = file.replace(/^audio\/|\.ogg$/g, '');
    this.#files.set(asset, bytes);
    if (this.#context) this.#prepare(asset);
  }

  playEffect(playback, asset, reportEnd) {
    const ended = () => {
      this.#voices.delete(playback);
      if (reportEnd) this.#program.calls.endSound(playback);
    };
    const buffer = this.#effects.get(asset);
    // Effects started on a suspended context would all go off together when it resumes.
    if (!buffer || this.#context.state !== 'running' || this.#voices.size >= VOICES) {
      queueMicrotask(ended);
      return;
    }
    const copies = this.#startedThisTick.get(asset) ?? 0;
    this.#startedThisTick.set(asset, copies + 1);
    const voice = this.#start({ buffer }, this.#body, this.#context.currentTime + copies * STAGGER);
    voice.onended = () => {
      ended();
      this.#balanceEffects();
    };
    this.#voices.set(playback, voice);
    this.#balanceEffects();
  }

  async playTrack(playback, asset) {
    this.#stopTrack();
    if (!this.#context) return;
    const level = new GainNode(this.#context);
    level.connect(this.#musicBus);
    const track = (this.#track = { playback, level, voices: new Set(), started: 0, origin: null });
    if (this.#tune?.asset !== asset) this.#tune = null;
    const wanted = () => this.#track === track;
    const buffer =
      this.#tune?.buffer ??
      (await this.#decode(asset, wanted, (decoding, decoded) => wanted() && this.#playPart(track, decoding, decoded)));
    if (!buffer || !wanted()) return;
    this.#tune = { asset, buffer };
    // Its fade in, when it has not begun in parts.
    if (track.started === 0) this.#startParts(track, buffer, FADE_IN_SAMPLES);
    this.#startVoice(track, { buffer, loop: true }, track.started % buffer.length);
  }

  /** After each of the game's ticks, which began at `tickBegan`, to decode a little. */
  work(tickBegan) {
    this.#startedThisTick.clear();
    this.#decoder.work(tickBegan);
  }

  stop(playback) {
    if (this.#track?.playback === playback) this.#stopTrack();
    this.#voices.get(playback)?.stop();
  }

  /** For good. */
  close() {
    this.#files.clear();
    this.#stopTrack();
    this.#tune = null;
  }

  #stopTrack() {
    const { voices, level } = this.#track ?? {};
    this.#track = null;
    if (!voices) return;
    const now = this.#context.currentTime;
    level.gain.setValueAtTime(1, now);
    level.gain.linearRampToValueAtTime(0, now + TRACK_FADE);
    // Also those of its parts that have yet to start.
    for (const voice of voices) voice.stop(now + TRACK_FADE);
  }

  // As the tune is decoded: its parts start once its opening is.
  #playPart(track, buffer, decoded) {
    if (track.started === 0 && decoded < OPENING) return;
    this.#startParts(track, buffer, decoded);
  }

  // Of the samples of the tune up to `decoded`, those that are not playing yet, in parts.
  #startParts(track, buffer, decoded) {
    const ahead = () => (track.origin + track.started) / SAMPLE_RATE - this.#context.currentTime;
    while (track.started < decoded && (track.origin === null || ahead() < AHEAD_S)) {
      const { numberOfChannels } = buffer;
      const part = this.#context.createBuffer(numberOfChannels, Math.min(decoded - track.started, PART), SAMPLE_RATE);
      for (let channel = 0; channel < numberOfChannels; channel++) {
        const samples = buffer.getChannelData(channel).subarray(track.started, track.started + part.length);
        part.copyToChannel(samples, channel);
      }
      // In the samples rather than by the level, so that it holds also when the clock has passed the start by the
      // time the audio thread hears of it.
      if (track.started === 0) fadeIn(part);
      this.#startVoice(track, { buffer: part });
      track.started += part.length;
    }
  }

  // On the sample where the track's voices so far end, or a little later than now when that has passed, as it has for
  // the first. `offset` is the sample of its buffer that the voice starts on.
  #startVoice(track, options, offset = 0) {
    const soonest = Math.ceil((this.#context.currentTime + LEAD_S) * SAMPLE_RATE);
    if (track.origin === null || track.origin + track.started < soonest) track.origin = soonest - track.started;
    const voice = this.#start(options, track.level, (track.origin + track.started) / SAMPLE_RATE, offset / SAMPLE_RATE);
    track.voices.add(voice);
    if (!options.loop) voice.onended = () => track.voices.delete(voice);
  }

  #balanceEffects() {
    if (!this.#effectsBus) return;
    const { gain } = this.#effectsBus;
    const now = this.#context.currentTime;
    const target = effectsGain(this.#voices.size);
    gain.setTargetAtTime(target, now, target < gain.value ? SHARE_ATTACK : SHARE_RELEASE);
    const depth = carveDepth(this.#voices.size);
    const carving = depth > this.#carve[0].gain.value / CARVE[0].decibels ? CARVE_ATTACK : CARVE_RELEASE;
    CARVE.forEach((band, i) => this.#carve[i].gain.setTargetAtTime(band.decibels * depth, now, carving));
    this.#musicBus.gain.setTargetAtTime(MUSIC_GAIN * 10 ** ((CARVE_RISE * depth) / 20), now, carving);
  }

  #wake() {
    if (!this.#context) {
      try {
        this.#context = new AudioContext({ sampleRate: SAMPLE_RATE });
      } catch {
        return;
      }
      const output = new WaveShaperNode(this.#context, { curve: ceilingCurve() });
      this.#musicBus = new GainNode(this.#context, { gain: MUSIC_GAIN });
      this.#effectsBus = new GainNode(this.#context, { gain: effectsGain(0) });
      this.#carve = CARVE.map(
        ({ frequency, Q }) => new BiquadFilterNode(this.#context, { type: 'peaking', frequency, Q }),
      );
      [this.#musicBus, ...this.#carve].reduce((from, to) => from.connect(to)).connect(output);
      this.#effectsBus.connect(output);
      this.#body = new BiquadFilterNode(this.#context, { type: 'peaking', ...BODY });
      this.#body.connect(this.#effectsBus);
      output.connect(this.#context.destination);
      for (const asset of this.#files.keys()) this.#prepare(asset);
    }
    // Also after a phone call or another app has interrupted it.
    if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
  }

  async #prepare(asset) {
    if (isTrack(asset)) return;
    const buffer = await this.#decode(asset, () => this.#files.has(asset));
    this.#effects.set(asset, buffer && fadeIn(buffer));
  }

  /** Null also once `wanted` answers false, which the program asks before each of its slices. */
  async #decode(asset, wanted, played) {
    const bytes = this.#files.get(asset);
    if (!bytes || !this.#context || this.#unreadable.has(asset)) return null;
    try {
      return await this.#decoder.decode(bytes, this.#context, wanted, played);
    } catch (error) {
      this.#unreadable.add(asset);
      console.warn(`The sound ${asset} cannot be decoded, so it is silent: ${error.message}`);
      return null;
    }
  }

  #start(options, bus, when, offset = 0) {
    const voice = new AudioBufferSourceNode(this.#context, options);
    voice.connect(bus);
    voice.start(when, offset);
    return voice;
  }
}
