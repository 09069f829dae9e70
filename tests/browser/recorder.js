// Records the page's sound as it reaches the loudspeakers, bus by bus, for the tests that measure it.
//
// Under load, the context's clock can skip render quanta: it jumps by a few of them, while every sound goes on from
// the sample where it was, so that what is heard has no gap. A recording laid out by the clock would have a hole of
// zeros there, which a meter takes for sound. This one lays each quantum after the one before, as the loudspeakers
// play them, and maps the clock's frames onto it. A quantum that the audio thread rendered but that never reached the
// page is lost for good: such a recording is refused, never judged.

// Runs in the page before its scripts, and before what finds the nodes to record, which it leaves in `window.buses`.
export function recorder() {
  const { connect } = AudioNode.prototype;
  const QUANTUM = 128;
  const [CATCH_UP_WAITS, CATCH_UP_WAIT_MS] = [50, 20];
  // Each quantum goes out numbered by the processor's own count, which the clock cannot skip, and by the clock's frame.
  // A message to the processor asks for the count so far, which comes after every quantum sent before it.
  const processor = `registerProcessor('recorder', class extends AudioWorkletProcessor {
    count = 0;
    constructor() {
      super();
      this.port.onmessage = () => this.port.postMessage(this.count);
    }
    process(inputs) {
      const channels = inputs.map((input) => input.map((channel) => channel.slice()));
      this.port.postMessage([this.count++, currentFrame, channels], channels.flat().map((channel) => channel.buffer));
      return true;
    }
  });`;
  // Added with the context, since the clock skips a few quanta once a worklet is first added: then, not in a recording.
  let context = null;
  let added = null;
  window.AudioContext = class extends AudioContext {
    constructor(options) {
      super(options);
      context = this;
      added = this.audioWorklet.addModule(URL.createObjectURL(new Blob([processor], { type: 'text/javascript' })));
    }
  };
  const toInt16 = (sample) => Math.max(-32768, Math.min(32767, Math.round(sample * 32768)));

  /**
   * Records `frames` frames of each of `window.buses` from the frame `from` of the context's clock on. Answers the
   * function that stops and answers `{buses, skipped, at}`: each bus as 16-bit stereo in base64, the frames that the
   * clock skipped meanwhile, and the function that answers where in the recording a frame of the clock lies. It
   * throws when the recording lost a quantum, began after `from` or came up short.
   */
  window.record = async (from, frames) => {
    const { buses } = window;
    await added;
    const node = new AudioWorkletNode(context, 'recorder', { numberOfInputs: buses.length });
    const samples = buses.map(() => new Int16Array(frames * 2));
    const skips = []; // the clock's frame where each skip ends, and how many frames it skipped
    let lost = null;
    let sent = 0; // quanta, as the processor counts them
    let written = null; // where the next quantum goes, once the one with `from` has come
    let last = null; // the clock's frame of the last quantum
    let answer = null;
    const upTo = (next) => {
      if (next !== sent) lost ??= `quantum ${sent} of the recorder never reached the page`;
    };
    node.port.onmessage = ({ data }) => {
      if (typeof data === 'number') {
        upTo(data);
        return answer();
      }
      const [quantum, frame, inputs] = data;
      upTo(quantum);
      sent = quantum + 1;
      const previous = last;
      last = frame;
      if (written === null) {
        if (frame + QUANTUM <= from) return;
        if (frame > from && previous === null) lost ??= `it began ${frame - from} frames after the frame asked for`;
        else if (frame > from) skips.push({ frame, skipped: frame - from });
        written = Math.min(0, frame - from);
      } else if (frame !== previous + QUANTUM && written < frames) {
        skips.push({ frame, skipped: frame - previous - QUANTUM });
      }
      const [begin, end] = [Math.max(0, -written), Math.min(QUANTUM, frames - written)];
      inputs.forEach((channels, bus) => {
        // No channel is silence; one channel is heard on both sides.
        if (channels.length === 0) return;
        const [left, right = left] = channels;
        for (let i = begin; i < end; i++) {
          samples[bus][(written + i) * 2] = toInt16(left[i]);
          samples[bus][(written + i) * 2 + 1] = toInt16(right[i]);
        }
      });
      written += QUANTUM;
    };
    buses.forEach((bus, input) => connect.call(bus, node, 0, input));
    connect.call(node, context.destination);

    // The messages sent so far, in order, once the quantum with the last frame has come or, on a clock that lags, after
    // a second more.
    const caughtUp = async () => {
      for (let wait = 0; (written ?? 0) < frames && wait < CATCH_UP_WAITS; wait++) {
        await new Promise((resolve) => setTimeout(resolve, CATCH_UP_WAIT_MS));
      }
      await new Promise((resolve) => {
        answer = resolve;
        node.port.postMessage(null);
      });
    };
    // A frame that the clock skipped lies where the sound went on.
    const skippedBefore = (frame) =>
      skips.reduce((sum, { frame: end, skipped }) => sum + Math.max(0, Math.min(skipped, frame - end + skipped)), 0);
    const at = (frame) => frame - from - skippedBefore(frame);

    return async () => {
      await caughtUp();
      buses.forEach((bus) => bus.disconnect(node));
      node.disconnect();
      if ((written ?? 0) < frames) lost ??= `it ended ${frames - Math.max(written ?? 0, 0)} frames short`;
      if (lost) throw new Error(`The recording is refused, since ${lost}.`);
      const skipped = skips.reduce((sum, skip) => sum + skip.skipped, 0);
      return { buses: samples.map(base64), skipped, at };
    };
  };

  function base64(samples) {
    let text = '';
    const bytes = new Uint8Array(samples.buffer);
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
}
