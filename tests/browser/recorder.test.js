// The recorder of the page's sound, on a bus that plays its own sample numbers: a hole or a jump in what it hands over
// shows at once.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { serveSite, useBrowser } from './harness.js';
import { recorder } from './recorder.js';

const SKIPPED = 4 * 128;

// Runs in the page before its scripts: the recorder's processor runs after `prelude`, in the audio thread's scope.
function beforeTheRecorder(prelude) {
  // Audio worklets are for secure contexts only.
  if (!window.isSecureContext) return;
  const { addModule } = AudioWorklet.prototype;
  AudioWorklet.prototype.addModule = async function (url, ...rest) {
    const code = await (await fetch(url)).text();
    return addModule.call(this, URL.createObjectURL(new Blob([prelude, code], { type: 'text/javascript' })), ...rest);
  };
}

// A quarter of a second after the recorder starts, the clock skips a few quanta, as it does under load, while the sound
// goes on where it was.
const clockSkips = `{
  let scope = globalThis;
  while (!Object.hasOwn(scope, 'currentFrame')) scope = Object.getPrototypeOf(scope);
  const clock = Object.getOwnPropertyDescriptor(scope, 'currentFrame').get;
  let first = null;
  Object.defineProperty(globalThis, 'currentFrame', {
    get() {
      const frame = clock.call(globalThis);
      first ??= frame;
      return frame + (frame - first >= sampleRate / 4 ? ${SKIPPED} : 0);
    },
  });
}`;
// The hundredth quantum never reaches the page.
const quantumLost = `{
  const { postMessage } = MessagePort.prototype;
  let sent = 0;
  MessagePort.prototype.postMessage = function (...message) {
    if (sent++ !== 100) postMessage.apply(this, message);
  };
}`;

// Runs in the page: a bus that plays its own sample numbers, modulo 2^15, from a frame of the clock on, and the
// recording of its first `seconds` from that frame, stopped after `wait` seconds. Answers the first sample that is not
// its own number, the frames that the clock skipped, and where in the recording the clock's last frame lies.
async function recordCount({ seconds, wait }) {
  const audio = new AudioContext({ sampleRate: 44100 });
  await audio.resume();
  const rate = audio.sampleRate;
  const from = Math.round((audio.currentTime + 0.2) * rate);
  const frames = seconds * rate;
  const count = audio.createBuffer(1, 2 * frames, rate);
  const numbers = count.getChannelData(0);
  for (let i = 0; i < numbers.length; i++) numbers[i] = (i % 32768) / 32768;
  const bus = new GainNode(audio);
  bus.connect(audio.destination);
  window.buses = [bus];
  const source = new AudioBufferSourceNode(audio, { buffer: count });
  source.connect(bus);
  source.start(from / rate);
  const stop = await record(from, frames);
  await new Promise((resolve) => setTimeout(resolve, wait * 1000));
  const { buses, skipped, at } = await stop();
  const samples = new Int16Array(Uint8Array.from(atob(buses[0]), (c) => c.charCodeAt(0)).buffer);
  const wrong = samples.findIndex((sample, i) => sample !== Math.floor(i / 2) % 32768);
  return { wrong, skipped, last: at(from + frames - 1 + skipped) };
}

describe('the recorder of the page sound', () => {
  const open = useBrowser();

  async function page(t, prelude) {
    const address = await serveSite(t, (request, response) => {
      response.setHeader('Content-Type', 'text/html');
      response.end('<!doctype html><title>sound</title>');
      return true;
    });
    const prepare = `(${recorder})(); (${beforeTheRecorder})(${JSON.stringify(prelude)});`;
    const game = await open(t, { address, prepare });
    // Sound needs a gesture.
    await game.page.mouse.click(1, 1);
    return game;
  }

  it('lays the sound end to end where the clock skips, and places the clock on it', async (t) => {
    const game = await page(t, clockSkips);
    const seconds = 1;
    const { wrong, skipped, last } = await game.page.evaluate(recordCount, { seconds, wait: seconds + 0.3 });
    assert.equal(wrong, -1, `sample ${wrong / 2} is not the bus's own`);
    assert.equal(skipped, SKIPPED);
    assert.equal(last, seconds * 44100 - 1);
  });

  it('refuses a recording that lost a quantum or came up short', async (t) => {
    for (const [prelude, seconds, wait, refusal] of [
      [quantumLost, 1, 1.3, /refused, since quantum 100 of the recorder never reached the page/],
      ['', 60, 0, /refused, since it ended \d+ frames short/],
    ]) {
      const game = await page(t, prelude);
      await assert.rejects(game.page.evaluate(recordCount, { seconds, wait }), refusal);
    }
  });
});
