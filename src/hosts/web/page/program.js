// The WebAssembly program: `calls` has the functions of Exports.cpp.

export class Program {
  calls = {};
  #module;
  #running = true;

  /**
   * `page` is what Browser.js calls in return. After an error inside the program its memory cannot be trusted, least of
   * all with a save, so every later call does nothing.
   */
  async load(scriptAddress, wasmBinary, page, crashed) {
    const { default: instantiate } = await import(scriptAddress);
    this.#module = await instantiate({ wasmBinary, page });
    for (const name of Object.keys(this.#module).filter((key) => /^_[a-z]/.test(key))) {
      this.calls[name.slice(1)] = (...values) => {
        try {
          return this.#running ? this.#module[name](...values) : 0;
        } catch (error) {
          this.stop();
          crashed(error);
          return 0;
        }
      };
    }
  }

  get running() {
    return this.#running;
  }

  stop() {
    this.#running = false;
  }

  fillInbox(textOrBytes) {
    if (!this.#running) return;
    const bytes = typeof textOrBytes === 'string' ? new TextEncoder().encode(textOrBytes) : textOrBytes;
    // First, because the memory may grow and move.
    const address = this.calls.sizeInbox(bytes.length);
    this.#module.HEAPU8.set(bytes, address);
  }

  /** Floats in the program's memory, until its next call. */
  floats(address, count) {
    return new Float32Array(this.#module.HEAPU8.buffer, address, count);
  }

  /** Reads a text that a call has answered. */
  text(address) {
    return this.#module.UTF8ToString(address);
  }
}
