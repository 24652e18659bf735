// Starts the game in the page: sizes the canvas, fetches the data packages with a progress
// bar, keeps the save folder on IndexedDB, starts audio on the first touch and registers the
// service worker that keeps the page playable offline.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar div');
  const status = document.getElementById('status');
  const SAVE_DIR = '/save';
  const DATA_DIR = '/data';
  const started = performance.now();

  // Timings and figures the page's tests and measurements read.
  const stats = (window.starlaneStats = {
    loadStart: started,
    firstFrameMs: 0,
    downloadedBytes: 0,
    syncs: 0,
    syncErrors: 0,
    syncing: false,
  });

  function fail(text) {
    loading.classList.remove('hidden');
    status.textContent = text;
    status.style.color = '#ff8a8a';
    console.error('starlane: ' + text);
  }

  // ---- the canvas: 9:16 in a wide page, the whole page on a tall one (a phone) ----
  // The layout is chosen once, at start, as a phone's display is; later resizes keep its
  // shape and only change its size.
  const tall = window.innerHeight / window.innerWidth >= 16 / 9;
  const aspect = tall ? window.innerHeight / window.innerWidth : 16 / 9;
  function fitCanvas() {
    let w = window.innerWidth;
    let h = Math.round(w * aspect);
    if (h > window.innerHeight) {
      h = window.innerHeight;
      w = Math.round(h / aspect);
    }
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    return { w, h };
  }
  const box = fitCanvas();
  window.addEventListener('resize', fitCanvas);
  const dpr = window.devicePixelRatio || 1;
  // The page draws in software at one pixel per unit, with the plain pictures.
  const artScale = 1;

  const args = ['--save-dir', SAVE_DIR, '--data-dir', DATA_DIR];
  if (tall) {
    // A phone: its display's own layout, as the desktop's --display gives it.
    args.push('--display', Math.round(box.w * dpr) + 'x' + Math.round(box.h * dpr));
  }
  const params = new URLSearchParams(window.location.search);
  if (params.get('seed')) args.push('--seed', params.get('seed'));

  // ---- data packages ----
  function progress(done, total, text) {
    bar.style.width = (total > 0 ? Math.min(100, (100 * done) / total) : 0).toFixed(1) + '%';
    if (text) status.textContent = text;
  }

  async function fetchWithProgress(url, onBytes) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
    if (!response.body || !response.body.getReader) {
      const buffer = new Uint8Array(await response.arrayBuffer());
      onBytes(buffer.length);
      return buffer;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      onBytes(value.length);
    }
    const out = new Uint8Array(size);
    let at = 0;
    for (const c of chunks) {
      out.set(c, at);
      at += c.length;
    }
    return out;
  }

  // Writes a package's files into the module's file system.
  function unpack(FS, pack, bytes) {
    for (const [full, offset, size] of pack.files) {
      const dir = full.substring(0, full.lastIndexOf('/'));
      FS.mkdirTree(dir);
      FS.writeFile(full, bytes.subarray(offset, offset + size), { canOwn: false });
    }
  }

  // ---- the save folder on IndexedDB ----
  // The game writes a whole file beside the old one and renames it over; then it asks for a
  // copy (Module.starlaneSync). One copy runs at a time: IDBFS writes all changed files in
  // one IndexedDB transaction, so a closed tab keeps either the old files or the new ones.
  let syncAgain = false;
  function sync() {
    if (stats.syncing) {
      syncAgain = true;
      return;
    }
    stats.syncing = true;
    Module.FS.syncfs(false, (err) => {
      stats.syncing = false;
      stats.syncs++;
      if (err) {
        stats.syncErrors++;
        console.error('starlane: cannot keep the save in this browser:', err);
      }
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  // ---- audio, started by the first touch, click or key as browsers require ----
  function resumeAudio() {
    const sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') sdl.audioContext.resume();
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'running') {
      for (const type of ['pointerdown', 'touchend', 'keydown'])
        window.removeEventListener(type, resumeAudio, true);
    }
  }
  for (const type of ['pointerdown', 'touchend', 'keydown'])
    window.addEventListener(type, resumeAudio, true);

  let packs = null;
  const Module = (window.Module = {
    canvas,
    arguments: args,
    noInitialRun: false,
    print: (t) => console.log(t),
    printErr: (t) => console.warn(t),
    starlaneSync: sync,
    // Called by the game when its first frame is on the canvas.
    starlaneFirstFrame() {
      stats.firstFrameMs = performance.now();  // since the page was asked for
      loading.classList.add('hidden');
      loadRest();
    },
    preRun: [
      function () {
        const FS = Module.FS;
        // Only the window loop waits for the browser; SDL's own short waits must not (they
        // come from places that cannot be suspended).
        Module.ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
        FS.mkdir(SAVE_DIR);
        FS.mount(Module.IDBFS, {}, SAVE_DIR);
        Module.addRunDependency('starlane-save');
        FS.syncfs(true, (err) => {
          if (err) console.error('starlane: cannot read the save kept in this browser:', err);
          Module.removeRunDependency('starlane-save');
        });
        Module.addRunDependency('starlane-data');
        startPackages.then(
          (list) => {
            for (const [pack, bytes] of list) unpack(FS, pack, bytes);
            Module.removeRunDependency('starlane-data');
          },
          (err) => fail('Cannot load the game: ' + err.message)
        );
      },
    ],
    onAbort: (what) => fail('The game stopped: ' + what),
  });
  window.addEventListener('error', (e) => fail(String(e.message || e)));

  // The packages the first screen needs are fetched beside the code; the rest after the
  // first frame.
  const first = (p) => p.load === 'start' || p.load === 'art' + artScale;
  let done = 0;
  let total = 0;
  function onBytes(n) {
    done += n;
    stats.downloadedBytes += n;
    if (total > 0)
      progress(done, total, 'Loading… ' + (done / 1048576).toFixed(0) + ' of ' +
        (total / 1048576).toFixed(0) + ' MB');
  }
  const startPackages = fetch('packs.json')
    .then((r) => {
      if (!r.ok) throw new Error('packs.json: ' + r.status);
      return r.json();
    })
    .then((index) => {
      packs = index.packs;
      const wanted = packs.filter(first);
      total = wanted.reduce((n, p) => n + p.bytes, 0) + index.code_bytes;
      return Promise.all(wanted.map((p) => fetchWithProgress(p.file, onBytes).then((b) => [p, b])));
    });
  startPackages.catch((err) => fail('Cannot load the game: ' + err.message));

  async function loadRest() {
    if (!packs) return;
    for (const p of packs.filter((p) => !first(p))) {
      try {
        const bytes = await fetchWithProgress(p.file, (n) => (stats.downloadedBytes += n));
        unpack(Module.FS, p, bytes);
      } catch (err) {
        console.warn('starlane: ' + p.file + ' later: ' + err.message);
      }
    }
    stats.restLoaded = true;
    keepOffline(packs.map((p) => p.file));
  }

  // Asks the service worker to keep the packages this page loaded.
  function keepOffline(files) {
    if (!('serviceWorker' in navigator) || params.get('sw') === '0') return;
    navigator.serviceWorker.ready.then((reg) => {
      if (reg.active) reg.active.postMessage({ keep: files });
    });
  }

  Module.instantiateWasm = function (imports, receive) {
    fetchWithProgress('starlane.wasm', onBytes)
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then((result) => receive(result.instance, result.module))
      .catch((err) => fail('Cannot start the game: ' + err.message));
    return {};
  };
  const script = document.createElement('script');
  script.src = 'starlane.js';
  script.onerror = () => fail('Cannot load starlane.js');
  document.body.appendChild(script);

  // The state dump the desktop's --dump-state writes, for the page's tests: asked for here,
  // handed over by the game between two frames.
  window.starlaneState = function () {
    return new Promise((resolve) => {
      window.starlaneWantState = true;
      const poll = () => {
        if (!window.starlaneWantState && window.starlaneLastState) {
          const text = window.starlaneLastState;
          window.starlaneLastState = null;
          resolve(JSON.parse(text));
        } else setTimeout(poll, 5);
      };
      poll();
    });
  };

  if ('serviceWorker' in navigator && params.get('sw') !== '0') {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((err) =>
        console.warn('starlane: no offline copy: ' + err.message));
    });
  }
})();
