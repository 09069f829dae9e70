// Ogg Vorbis, decoded by the program for a browser that cannot decode it itself. A tune takes a few hundred
// milliseconds, and longer on a phone, so a file is decoded in slices, each short enough to leave the game its frames.

// The longest that decoding holds the main thread at a stretch, beside the 33 ms of a frame.
const SLICE_MS = 4;
// Samples of each channel for one call of the program.
const PIECE = 4096;

// Resolves in a task of its own, after those already waiting. A hidden page slows its timers, but not its messages.
const nextTask = (() => {
  const channel = new MessageChannel();
  const waiting = [];
  channel.port1.onmessage = () => waiting.shift()();
  return () =>
    new Promise((resolve) => {
      waiting.push(resolve);
      channel.port2.postMessage(null);
    });
})();

export class Decoder {
  #program;

  constructor(program) {
    this.#program = program;
  }

  /**
   * A buffer of the context's with every sample of the file at the file's rate, or null once `wanted` answers false.
   * Rejects with the reason when the file cannot be decoded.
   */
  async decode(bytes, context, wanted) {
    await nextTask();
    if (!wanted()) return null;
    const program = this.#program;
    const { calls } = program;
    program.fillInbox(bytes);
    const file = calls.openSoundFile();
    if (!file) throw new Error('this is not Ogg Vorbis');
    try {
      const { channels, rate, length } = JSON.parse(program.text(calls.describeSoundFile(file)));
      const buffer = context.createBuffer(channels, length, rate);
      let decoded = 0;
      for (let sliceEnd = performance.now() + SLICE_MS; decoded < length; ) {
        const count = calls.decodeSoundFile(file, Math.min(PIECE, length - decoded));
        if (count === 0) throw new Error(`it ends after ${decoded} of its ${length} samples`);
        for (let channel = 0; channel < channels; channel++) {
          buffer.copyToChannel(program.floats(calls.soundSamples(file, channel), count), channel, decoded);
        }
        decoded += count;
        if (performance.now() < sliceEnd) continue;
        await nextTask();
        if (!wanted()) return null;
        sliceEnd = performance.now() + SLICE_MS;
      }
      return buffer;
    } finally {
      calls.closeSoundFile(file);
    }
  }
}
