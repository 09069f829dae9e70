// The game's files, as manifest.json lists them in groups. They lie beside this script.
import { readBody, successful } from './network.js';
import { Problem, SENTENCES } from './notice.js';

const addressOf = (name) => new URL(name, import.meta.url).href;
const versionedAddress = ({ name, digest }) => addressOf(`${name}?${digest}`);

async function orIncomplete(name, work) {
  try {
    return await work();
  } catch (error) {
    throw new Problem(SENTENCES.incomplete, `${name}: ${error.message}`);
  }
}

export class Download {
  programAddress = addressOf('marrowick.wasm');
  manifest;
  #files = new Map();
  #total = 0;
  #received = 0;

  async readManifest() {
    const read = async () => (await fetch(addressOf('manifest.json'), { cache: 'no-cache' })).json();
    this.manifest = await orIncomplete('manifest.json', read);
    const { library, pages, sounds } = this.manifest;
    for (const { size } of [...library, ...pages, ...sounds]) this.#total += size;
  }

  get scriptAddress() {
    return versionedAddress(this.manifest.script[0]);
  }

  /** Of the bytes of all groups. */
  get fraction() {
    return this.#received / this.#total;
  }

  fetch(file) {
    return orIncomplete(file.name, async () => {
      const bytes = await readBody(
        successful(await fetch(versionedAddress(file))),
        file.size,
        (count) => (this.#received += count),
      );
      if (bytes.length < file.size) throw new Error('cut short');
      this.#files.set(file.name, bytes);
      return bytes;
    });
  }

  /** Null unless the file has arrived. */
  bytesOf(name) {
    return this.#files.get(name) ?? null;
  }
}
