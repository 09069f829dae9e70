// The canvas, with one pixel for each of the device's, and its WebGL context, which the browser may take away and
// give back at any time.
import { Problem, SENTENCES } from './notice.js';

export class Screen {
  canvas;
  gl;
  #program;
  #pages = []; // still encoded, for the next context
  #box; // the canvas's place in the window, in CSS pixels
  #drawRequested = false;

  constructor(canvas, program) {
    this.canvas = canvas;
    this.#program = program;
    this.gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false, stencil: true });
    if (!this.gl) throw new Problem(SENTENCES.noWebGl);
    this.#box = canvas.getBoundingClientRect();
    this.#fit();
  }

  /** Once the program has started. `failed` is told when a restored context is of no use. */
  open(failed) {
    this.canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault(); // asks for it back
      this.#program.calls.closeRenderer();
    });
    this.canvas.addEventListener('webglcontextrestored', () => this.#restore().catch(failed));
    new ResizeObserver(() => {
      this.#box = this.canvas.getBoundingClientRect();
      this.requestDraw();
    }).observe(this.canvas);
    this.#openRenderer();
  }

  async setPage(index, bytes) {
    this.#pages[index] = new Blob([bytes], { type: 'image/webp' });
    await this.#upload(index);
  }

  /** At the display's next refresh, which never comes while the page is hidden. */
  requestDraw() {
    if (this.#drawRequested) return;
    this.#drawRequested = true;
    requestAnimationFrame(this.#draw);
  }

  /** The canvas's pixel at a place in the window, and the other way round. */
  pixelAt({ clientX, clientY }) {
    const { x, y, width, height } = this.#box;
    return [((clientX - x) * this.canvas.width) / width, ((clientY - y) * this.canvas.height) / height];
  }

  placeOf(pixelX, pixelY) {
    const { x, y, width, height } = this.#box;
    return { x: x + (pixelX * width) / this.canvas.width, y: y + (pixelY * height) / this.canvas.height };
  }

  // A change of size clears the canvas, so it waits for a frame that draws.
  #draw = () => {
    this.#drawRequested = false;
    if (this.#fit()) this.#program.calls.resize(this.canvas.width, this.canvas.height);
    this.#program.calls.draw();
  };

  #fit() {
    const width = Math.max(1, Math.round(this.#box.width * devicePixelRatio));
    const height = Math.max(1, Math.round(this.#box.height * devicePixelRatio));
    if (width === this.canvas.width && height === this.canvas.height) return false;
    Object.assign(this.canvas, { width, height });
    return true;
  }

  #openRenderer() {
    if (this.gl.isContextLost()) return;
    const problem = this.#program.text(this.#program.calls.openRenderer());
    if (problem && !this.gl.isContextLost()) throw new Problem(SENTENCES.noWebGl, problem);
  }

  async #restore() {
    this.#openRenderer();
    await Promise.all(this.#pages.map((_, index) => this.#upload(index)));
  }

  async #upload(index) {
    const options = { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' };
    const image = await createImageBitmap(this.#pages[index], options).catch((error) => {
      throw new Problem(SENTENCES.incomplete, error);
    });
    const { gl } = this;
    if (this.#program.calls.bindPage(index)) gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, image);
    image.close();
    this.requestDraw();
  }
}
