// Starts the game on this page: the program and the first picture, then the rest behind the loading screen.
import { Download } from './download.js';
import { listenToInput } from './input.js';
import { Network } from './network.js';
import { hideNotice, Problem, SENTENCES, showNotice } from './notice.js';
import { Program } from './program.js';
import { Screen } from './screen.js';
import { Sound } from './sound.js';
import { Stores } from './stores.js';
import { Ticker } from './ticker.js';

// As BrowserDevice::System numbers them.
const SYSTEM = { computer: 0, android: 1, ios: 2 };
// Shown while the last texture page is still being decoded.
const NEARLY_LOADED = 0.99;

const system = detectSystem();
const mobile = system !== SYSTEM.computer;
const program = new Program();
const { calls } = program;
const download = new Download();
const sound = new Sound(program);
let loaded = false;

// Tablets pass themselves off as computers: an iPad as a Mac, and a large Android one as Linux without a mouse.
function detectSystem() {
  const { userAgent, maxTouchPoints } = navigator;
  if (/iPhone|iPad|iPod/.test(userAgent) || (/Macintosh/.test(userAgent) && maxTouchPoints > 1)) return SYSTEM.ios;
  const tablet = /Linux/.test(userAgent) && maxTouchPoints > 1 && !matchMedia('(any-pointer: fine)').matches;
  return tablet || /Android|Mobi/.test(userAgent) ? SYSTEM.android : SYSTEM.computer;
}

function end(sentence) {
  program.stop();
  sound.close();
  showNotice(sentence);
}

function fail(error) {
  console.error(error.cause ?? error);
  end(error instanceof Problem ? error.message : SENTENCES.crashed);
}

// Two tabs would write over each other's progress, so the older one saves and steps back.
function giveWayToNewerTabs() {
  if (!window.BroadcastChannel) return;
  const channel = new BroadcastChannel('marrowick');
  channel.postMessage('opened');
  channel.onmessage = () => {
    if (!program.running) return;
    if (window.marrowick) calls.save();
    end(SENTENCES.elsewhere);
  };
}

// The web edition ticks on while it is hidden. The mobile edition is told, and rests.
function run(screen) {
  let active = true;
  const ticker = new Ticker(() => {
    if (!active) return 0;
    calls.setLoaded(loaded ? 1 : Math.min(download.fraction, NEARLY_LOADED));
    const tickBegan = performance.now();
    calls.tick();
    sound.work(tickBegan);
    screen.requestDraw();
    return calls.frameRate();
  });
  const setInFront = (inFront) => {
    if (mobile && inFront !== active) {
      active = inFront;
      calls.setActive(active);
      ticker.resume();
    } else if (!inFront) {
      calls.save();
    }
  };
  document.addEventListener('visibilitychange', () => setInFront(!document.hidden));
  addEventListener('pagehide', () => setInFront(false));
  addEventListener('pageshow', () => setInFront(!document.hidden));
  if (document.hidden) setInFront(false);
}

// Read-only, for tests and for the console. `find` gives an object's centre in the window, or null.
function offerInspection(screen) {
  const parse = (address) => JSON.parse(program.text(address) || 'null');
  window.marrowick = Object.freeze({
    state: () => parse(calls.inspectState()),
    tree: () => parse(calls.inspectTree()),
    find(name) {
      program.fillInbox(String(name));
      const found = parse(calls.inspectObject());
      return found && { ...found, ...screen.placeOf(found.x, found.y) };
    },
  });
}

async function start() {
  if (!window.WebAssembly) throw new Problem(SENTENCES.noWebAssembly);
  const screen = new Screen(document.getElementById('game'), program);
  giveWayToNewerTabs();

  await download.readManifest();
  const { library, pages, sounds } = download.manifest;
  const [firstPage] = await Promise.all([pages[0], ...library].map((file) => download.fetch(file)));
  const page = { program, download, screen, sound, stores: new Stores(), network: new Network(program) };
  await program.load(download.scriptAddress, download.bytesOf('marrowick.wasm'), page, fail).catch((error) => {
    throw new Problem(
      error instanceof WebAssembly.CompileError ? SENTENCES.noWebAssembly : SENTENCES.incomplete,
      error,
    );
  });

  const { width, height } = screen.canvas;
  const problem = program.text(calls.start(system, width, height, Math.random() * Number.MAX_SAFE_INTEGER));
  if (problem) throw new Problem(SENTENCES.incomplete, problem);
  screen.open(fail);
  await screen.setPage(0, firstPage);
  if (!program.running) return;
  listenToInput(screen, calls);
  run(screen);
  offerInspection(screen);
  hideNotice();

  await Promise.all([
    ...pages.slice(1).map(async (file, index) => screen.setPage(index + 1, await download.fetch(file))),
    ...sounds.map(async (file) => sound.add(file.name, await download.fetch(file))),
  ]);
  loaded = true;
}

start().catch(fail);
