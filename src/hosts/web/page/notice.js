// The one sentence that stands in the game's place while it cannot run.

export const SENTENCES = {
  noWebAssembly: 'Marrowick needs WebAssembly, which this browser lacks or has switched off.',
  noWebGl: 'Marrowick needs WebGL. Switch on hardware acceleration, or try another browser.',
  incomplete: 'Some of Marrowick’s files could not be loaded. Check your connection and reload the page.',
  crashed: 'Marrowick has stopped after an error. Reload the page to go on from your last save.',
  elsewhere: 'Marrowick was opened in another tab. Reload this page to go on playing here.',
};

/** An error that has its own sentence. The cause goes to the console. */
export class Problem extends Error {
  constructor(sentence, cause) {
    super(sentence, { cause });
  }
}

const notice = document.getElementById('notice');

export function showNotice(sentence) {
  notice.textContent = sentence;
  notice.hidden = false;
}

export function hideNotice() {
  notice.hidden = true;
}
