// Ogg Vorbis, decoded by the program. A tune takes a few hundred milliseconds, and longer on a phone, so the files are
// decoded a slice at a time, one slice after each of the game's ticks. Decoding never fills the main thread, which a
// browser would then be slow to draw.

// A tick and the slice after it take no longer together: a frame lasts 33 ms, or 17 ms during the intros. A tick that
// takes as long alone gets no slice, unless the tick before it got none either; then the slice is a short one.
const TICK_AND_SLICE_MS = 10;
const LEAST_SLICE_MS = 2;
// Samples of each channel for one call of the program.
const PIECE = 4096;

export class Decoder {
  #program;
  #jobs = []; // in the order asked for
  #skipped = false; // the slice after the last tick

  constructor(program) {
    this.#program = program;
  }

  /**
   * A buffer of the context's with every sample of the file at the file's rate, or null once `wanted` answers false.
   * Rejects with the reason when the file cannot be decoded. A file that is played while it is decoded goes before
   * those that are waited for whole: after each slice that leaves some of it to decode, `played` gets the buffer and
   * how many samples of each channel it already has.
   */
  decode(bytes, context, wanted, played = null) {
    return new Promise((resolve, reject) => {
      const job = { bytes, context, wanted, played, resolve, reject, decoded: 0 };
      if (played) this.#jobs.unshift(job);
      else this.#jobs.push(job);
    });
  }

  /** Goes on decoding for what is left of a slice that began with the tick at `tickBegan`. */
  work(tickBegan) {
    const now = performance.now();
    const end = Math.max(tickBegan + TICK_AND_SLICE_MS, now + LEAST_SLICE_MS);
    this.#skipped = this.#jobs.length > 0 && now >= tickBegan + TICK_AND_SLICE_MS && !this.#skipped;
    if (this.#skipped) return;
    while (this.#jobs.length > 0 && performance.now() < end) {
      const job = this.#jobs[0];
      try {
        if (!job.wanted()) this.#finish(job, () => job.resolve(null));
        else if (this.#goOn(job, end)) this.#finish(job, () => job.resolve(job.buffer));
        else job.played?.(job.buffer, job.decoded);
      } catch (error) {
        this.#finish(job, () => job.reject(error));
      }
    }
  }

  // Answers true once the file is decoded, and false when the slice is over first.
  #goOn(job, end) {
    const program = this.#program;
    const { calls } = program;
    if (!job.file) {
      program.fillInbox(job.bytes);
      job.file = calls.openSoundFile();
      if (!job.file) throw new Error('this is not Ogg Vorbis');
      Object.assign(job, JSON.parse(program.text(calls.describeSoundFile(job.file))));
      job.buffer = job.context.createBuffer(job.channels, job.length, job.rate);
    }
    while (job.decoded < job.length) {
      if (performance.now() >= end) return false;
      const count = calls.decodeSoundFile(job.file, Math.min(PIECE, job.length - job.decoded));
      if (count === 0) throw new Error(`it ends after ${job.decoded} of its ${job.length} samples`);
      for (let channel = 0; channel < job.channels; channel++) {
        job.buffer.copyToChannel(program.floats(calls.soundSamples(job.file, channel), count), channel, job.decoded);
      }
      job.decoded += count;
    }
    return true;
  }

  #finish(job, settle) {
    this.#jobs.shift();
    if (job.file) this.#program.calls.closeSoundFile(job.file);
    settle();
  }
}
