// Calls a function at its own rate, whatever the display's, and sleeps in between. A hidden page's timers are slowed to
// one a second or less, but not a worker's, so a worker keeps the time.

// A tick that is late by less is made up for. After a longer stall the beat starts anew.
const CATCH_UP_MS = 100;
const WORKER = 'onmessage = ({ data }) => setTimeout(() => postMessage(null), data);';

export class Ticker {
  #tick;
  #due = performance.now();
  #sleep;
  #waiting = true; // for the timer

  /** `tick` answers how many ticks a second it wants from now on: 0 for none until `resume`. */
  constructor(tick) {
    this.#tick = tick;
    try {
      const worker = new Worker(URL.createObjectURL(new Blob([WORKER], { type: 'text/javascript' })));
      worker.onmessage = this.#wake;
      worker.onerror = () => this.#doWithoutWorker();
      this.#sleep = (milliseconds) => worker.postMessage(milliseconds);
      this.#sleep(0);
    } catch {
      this.#doWithoutWorker();
    }
  }

  resume() {
    if (!this.#waiting) this.#wake();
  }

  // A site's security policy may forbid it.
  #doWithoutWorker() {
    this.#sleep = (milliseconds) => setTimeout(this.#wake, milliseconds);
    this.#sleep(0);
  }

  #wake = () => {
    const now = performance.now();
    if (now - this.#due > CATCH_UP_MS) this.#due = now;
    const rate = this.#tick();
    this.#waiting = rate > 0;
    if (!this.#waiting) return;
    this.#due += 1000 / rate;
    this.#sleep(this.#due - performance.now());
  };
}
