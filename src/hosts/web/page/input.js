// The mouse, fingers and keys, as the game's input.

function listenToMouse(screen, calls) {
  const on = (type, handle) =>
    screen.canvas.addEventListener(type, (event) => {
      if (event.pointerType === 'touch') return;
      handle(event);
      // The game draws its own pointer, which should not wait for the next tick.
      screen.requestDraw();
    });

  // While one button is held, another's press and release come as moves.
  const change = (event) => {
    const pixel = screen.pixelAt(event);
    if (event.button !== 0) {
      calls.movePointer(...pixel);
    } else if (event.buttons & 1) {
      screen.canvas.setPointerCapture(event.pointerId);
      calls.pressPointer(...pixel);
    } else {
      calls.releasePointer(...pixel);
    }
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup']) on(type, change);
  on('pointercancel', () => calls.cancelPress());
  on('pointerleave', () => calls.removePointer());
}

// One finger is the pointer. A second takes its press back and begins a pinch, which lasts until all have lifted.
function listenToFingers(screen, calls) {
  const fingers = new Map();
  let pinching = false;
  const on = (type, handle) =>
    screen.canvas.addEventListener(type, (event) => {
      if (event.pointerType === 'touch') handle(event.pointerId, screen.pixelAt(event));
    });
  const spread = () => {
    const [[ax, ay], [bx, by]] = fingers.values();
    return { distance: Math.hypot(ax - bx, ay - by), x: (ax + bx) / 2, y: (ay + by) / 2 };
  };
  const abandonPress = () => {
    calls.cancelPress();
    calls.removePointer();
  };

  on('pointerdown', (finger, pixel) => {
    pinching = fingers.set(finger, pixel).size > 1;
    if (pinching) abandonPress();
    else calls.pressPointer(...pixel);
  });
  on('pointermove', (finger, pixel) => {
    if (!fingers.has(finger)) return;
    if (!pinching) calls.movePointer(...pixel);
    const before = fingers.size > 1 && spread();
    fingers.set(finger, pixel);
    if (!before) return;
    const { distance, x, y } = spread();
    calls.pinch(distance / before.distance, x, y);
  });
  on('pointerup', (finger, pixel) => {
    if (!fingers.delete(finger) || pinching) return;
    calls.releasePointer(...pixel);
    calls.removePointer();
  });
  on('pointercancel', (finger) => {
    fingers.delete(finger);
    abandonPress();
  });
}

function listenToKeys(calls) {
  const held = new Set();
  const release = (code) => {
    held.delete(code);
    calls.changeKey(code, false);
  };
  addEventListener('keydown', ({ keyCode }) => {
    held.add(keyCode);
    calls.changeKey(keyCode, true);
  });
  addEventListener('keyup', ({ keyCode }) => release(keyCode));
  // A key that leaves for another tab comes up there.
  addEventListener('blur', () => held.forEach(release));
}

export function listenToInput(screen, calls) {
  listenToMouse(screen, calls);
  listenToFingers(screen, calls);
  listenToKeys(calls);
  screen.canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
