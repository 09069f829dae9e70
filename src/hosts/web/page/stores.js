// The stores, in localStorage under their own names. Where storage is denied or full, reads find nothing and writes
// fail, and the game goes on.

export class Stores {
  // Those whose unreadable text could not be moved, and so must not be written.
  #stuck = new Set();

  read(store) {
    try {
      return localStorage.getItem(store);
    } catch {
      return null;
    }
  }

  write(store, text) {
    if (this.#stuck.has(store)) return false;
    try {
      localStorage.setItem(store, text);
      return true;
    } catch {
      return false;
    }
  }

  /** Answers the key that holds the text afterwards. */
  setAside(store) {
    let place = `${store}.corrupt`;
    for (let number = 2; this.read(place) !== null; number++) place = `${store}.corrupt.${number}`;
    // Removed first, because the quota may have no room for two copies.
    const text = this.read(store);
    localStorage.removeItem(store);
    if (this.write(place, text)) return place;
    this.write(store, text);
    this.#stuck.add(store);
    return store;
  }
}
