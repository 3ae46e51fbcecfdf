// Starts the game in this tab, unless another tab of the same page has it already (one game
// per store, as on the desktop), and keeps the store in IndexedDB: the game says after each
// commit that the store changed, and the page copies it out, one copy at a time.
'use strict';

const canvas = document.getElementById('canvas');
const loading = document.getElementById('loading');
const loadingFill = document.getElementById('loading-fill');
const loadingText = document.getElementById('loading-text');

function showNotice(text) {
  const notice = document.getElementById('notice');
  notice.textContent = text;
  notice.hidden = false;
  loading.hidden = true;
}

const store = { copying: false, again: false, copies: 0 };

function copyStoreOut() {
  if (store.copying) {
    store.again = true;
    return;
  }
  store.copying = true;
  Module.FS.syncfs(false, (error) => {
    store.copying = false;
    if (error) console.error('orrery: the progress could not be kept in the browser:', error);
    else store.copies += 1;
    if (store.again) {
      store.again = false;
      copyStoreOut();
    }
  });
}

// Resolves once every change so far is in IndexedDB.
function storeCopied() {
  return new Promise((resolve) => {
    const check = () => (store.copying || store.again ? setTimeout(check, 20) : resolve(store.copies));
    check();
  });
}

function mountStore() {
  const FS = Module.FS;
  FS.mkdir('/save');
  FS.mount(FS.filesystems.IDBFS, {}, '/save');
  Module.addRunDependency('orrery-store');
  FS.syncfs(true, (error) => {
    if (error) console.error('orrery: the saved progress could not be read:', error);
    Module.removeRunDependency('orrery-store');
  });
}

var Module = {
  canvas,
  preRun: [mountStore],
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  // Emscripten says "Downloading data... (done/total)" while the files arrive.
  setStatus: (text) => {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
    if (parts) loadingFill.style.width = `${(100 * Number(parts[1])) / Number(parts[2])}%`;
    if (text) loadingText.textContent = text.replace(/\s*\(.*\)$/, '…');
  },
  orreryFrames: 0,
  orreryFirstFrame: null,
  orreryFrameDrawn: () => {
    Module.orreryFrames += 1;
    if (Module.orreryFrames === 1) {
      Module.orreryFirstFrame = performance.now();
      loading.hidden = true;
    }
  },
  orreryStoreChanged: copyStoreOut,
  orreryStoreCopied: storeCopied,
  orreryFailed: () => showNotice('The game could not start here: the browser console says why.'),
};

function exportProgress() {
  const text = Module.ccall('orrery_export', 'string', [], []);
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text + '\n'], { type: 'application/json' }));
  link.download = 'orrery-export.json';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

async function importProgress(input) {
  const file = input.files[0];
  input.value = '';
  if (!file) return;
  const problem = Module.ccall('orrery_import', 'string', ['string'], [await file.text()]);
  if (problem) {
    alert(`${file.name} is not imported: ${problem}. Nothing changed.`);
    return;
  }
  await storeCopied();
  location.reload();
}

// A hidden tab gets no animation frames: the game is told at once, as a phone's app is.
function pauseWithTheTab() {
  if (Module.orreryFrames > 0) Module.ccall('orrery_pause', null, ['number'], [document.hidden ? 1 : 0]);
}

function start() {
  document.addEventListener('visibilitychange', pauseWithTheTab);
  document.getElementById('export').addEventListener('click', exportProgress);
  document.getElementById('import').addEventListener('change', (event) => importProgress(event.target));
  const script = document.createElement('script');
  script.src = 'orrery.js';
  script.onerror = () => showNotice('The game could not be loaded.');
  document.body.appendChild(script);
}

// The lock is the tab's while it is open (the promise never settles). A tab that waits for it
// says so; it starts once the other closes (a reload lets go of it a moment later).
if (navigator.locks) {
  let started = false;
  const waiting = setTimeout(() => {
    if (!started) showNotice('Orrery is already open in another tab of this browser. Play there, or close it: this tab then starts the game.');
  }, 1500);
  navigator.locks.request('orrery-store', () => {
    started = true;
    clearTimeout(waiting);
    document.getElementById('notice').hidden = true;
    loading.hidden = false;
    start();
    return new Promise(() => {});
  });
} else {
  start();
}
