// The functions of Browser.h, as an Emscripten library. `Module.page` holds the page's side: see page/main.js.
// Emscripten parses this file itself, and knows no syntax after ES2017.
mergeInto(LibraryManager.library, {
  $answer: function (textOrBytes) {
    if (textOrBytes === null) return false;
    Module.page.program.fillInbox(textOrBytes);
    return true;
  },

  browserReadAsset__deps: ['$answer'],
  browserReadAsset: function (file) {
    return answer(Module.page.download.bytesOf(UTF8ToString(file)));
  },
  browserReadStore__deps: ['$answer'],
  browserReadStore: function (store) {
    return answer(Module.page.stores.read(UTF8ToString(store)));
  },
  browserSetStoreAside__deps: ['$answer'],
  browserSetStoreAside: function (store) {
    answer(Module.page.stores.setAside(UTF8ToString(store)));
  },
  browserReadPackageAddress__deps: ['$answer'],
  browserReadPackageAddress: function () {
    answer(Module.page.download.programAddress);
  },
  browserReadPageAddress__deps: ['$answer'],
  browserReadPageAddress: function () {
    answer(location.href);
  },
  browserWriteStore: function (store, text) {
    return Module.page.stores.write(UTF8ToString(store), UTF8ToString(text));
  },

  browserPlayEffect: function (playback, asset, length, reportEnd) {
    Module.page.sound.playEffect(playback, UTF8ToString(asset, length), reportEnd);
  },
  browserPlayTrack: function (playback, asset) {
    Module.page.sound.playTrack(playback, UTF8ToString(asset));
  },
  browserStopSound: function (playback) {
    Module.page.sound.stop(playback);
  },

  browserPost: function (request, address, form, headerName, headerValue) {
    const header = [UTF8ToString(headerName), UTF8ToString(headerValue)];
    Module.page.network.post(request, UTF8ToString(address), UTF8ToString(form), header);
  },
  browserLoadImage: function (request, address) {
    Module.page.network.loadImage(request, UTF8ToString(address));
  },

  browserSetCursor: function (cssName) {
    Module.page.screen.canvas.style.cursor = UTF8ToString(cssName);
  },
  browserOpen: function (address) {
    window.open(UTF8ToString(address), '_blank', 'noopener');
  },
  browserLog: function (line) {
    console.log(UTF8ToString(line));
  },
  browserCallPage: function (name, argument) {
    const target = window[UTF8ToString(name)];
    // Once the game's call is over, so that whatever the page does or throws cannot break into it.
    if (typeof target === 'function') queueMicrotask(target.bind(window, UTF8ToString(argument)));
  },

  browserUseContext__deps: ['$GL'],
  browserUseContext: function () {
    GL.makeContextCurrent(GL.registerContext(Module.page.screen.gl, { majorVersion: 1 }));
  },
  browserMilliseconds: function () {
    return performance.now();
  },
  browserDate: function () {
    return Date.now();
  },
});
