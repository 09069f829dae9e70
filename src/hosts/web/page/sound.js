// The game's sound through Web Audio, which a browser allows only after a click, a tap or a key. Before that, without
// audio, without a free voice or without its file, a sound is silent and ends at once. The program decodes the files,
// so that every browser plays them alike and none has to know Ogg Vorbis; a browser that does know it hands a long tune
// over in one stall of the main thread, longer than a frame.
import { Decoder } from './decoder.js';

const VOICES = 32;
// That of the files: resampling would put a click into a loop's seam.
const SAMPLE_RATE = 44100;
const GESTURES = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
// The mix, as the desktop's mixer has it too. The files carry the balance of one sound to another; the buses set music
// against effects, and the effects' bus shares its level out among the effects that sound: n of them at 1/sqrt(n) each
// add up to the power of one, so that a full battle stands about as loud as a quiet one.
const MUSIC_GAIN = 1;
const EFFECTS_GAIN = 1;
const EFFECTS_AT_FULL_LEVEL = 1;
// A tune that stops mid-wave would click.
const TRACK_FADE = 0.04;
// Two copies of one effect in one frame would start on the same sample and sound as one, twice as loud.
const STAGGER = 0.015;

const effectsGain = (sounding) => EFFECTS_GAIN * Math.min(1, Math.sqrt(EFFECTS_AT_FULL_LEVEL / Math.max(sounding, 1)));

const isTrack = (asset) => asset.startsWith('music_');

export class Sound {
  #program;
  #context = null;
  #files = new Map(); // by asset
  #effects = new Map(); // decoded, by asset
  #voices = new Map(); // by playback
  #track = null; // decoded it takes 21 to 42 MB, so only the one that plays is kept
  #unreadable = new Set(); // of assets, each reported once
  #decoder;
  #musicBus = null;
  #effectsBus = null;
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
    const voice = this.#start({ buffer }, this.#effectsBus, copies * STAGGER);
    voice.onended = () => {
      ended();
      this.#balanceEffects();
    };
    this.#voices.set(playback, voice);
    this.#balanceEffects();
  }

  async playTrack(playback, asset) {
    this.#stopTrack();
    const track = (this.#track = { playback });
    const buffer = await this.#decode(asset, () => this.#track === track);
    if (buffer && this.#track === track) {
      track.level = new GainNode(this.#context);
      track.level.connect(this.#musicBus);
      track.voice = this.#start({ buffer, loop: true }, track.level);
    }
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
  }

  #stopTrack() {
    const { voice, level } = this.#track ?? {};
    this.#track = null;
    if (!voice) return;
    const now = this.#context.currentTime;
    level.gain.setValueAtTime(1, now);
    level.gain.linearRampToValueAtTime(0, now + TRACK_FADE);
    voice.stop(now + TRACK_FADE);
  }

  #balanceEffects() {
    this.#effectsBus?.gain.setValueAtTime(effectsGain(this.#voices.size), this.#context.currentTime);
  }

  #wake() {
    if (!this.#context) {
      try {
        this.#context = new AudioContext({ sampleRate: SAMPLE_RATE });
      } catch {
        return;
      }
      this.#musicBus = new GainNode(this.#context, { gain: MUSIC_GAIN });
      this.#effectsBus = new GainNode(this.#context, { gain: effectsGain(0) });
      this.#musicBus.connect(this.#context.destination);
      this.#effectsBus.connect(this.#context.destination);
      for (const asset of this.#files.keys()) this.#prepare(asset);
    }
    // Also after a phone call or another app has interrupted it.
    if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
  }

  async #prepare(asset) {
    if (!isTrack(asset)) this.#effects.set(asset, await this.#decode(asset, () => this.#files.has(asset)));
  }

  /** Null also once `wanted` answers false, which the program asks before each of its slices. */
  async #decode(asset, wanted) {
    const bytes = this.#files.get(asset);
    if (!bytes || !this.#context || this.#unreadable.has(asset)) return null;
    try {
      return await this.#decoder.decode(bytes, this.#context, wanted);
    } catch (error) {
      this.#unreadable.add(asset);
      console.warn(`The sound ${asset} cannot be decoded, so it is silent: ${error.message}`);
      return null;
    }
  }

  #start(options, bus, delay = 0) {
    const voice = new AudioBufferSourceNode(this.#context, options);
    voice.connect(bus);
    voice.start(this.#context.currentTime + delay);
    return voice;
  }
}
