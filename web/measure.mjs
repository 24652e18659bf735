// The web page's figures in headless Chromium on this machine, as a phone of 1080 × 2340:
// what the first visit downloads, the time to the first frame, the time each screen's frames
// take in the game (stepping and drawing, between two paints) as a share of a 16.67 ms frame
// for the menu, the largest sector and the cleared screen, and the page's memory.
//   node web/measure.mjs          (after web/build.sh; prints one line per figure)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { open, state, until, tap, toPage, touchDown, touchUp, siteDir } from './tests/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.join(here, '..');
const FRAME_MS = 1000 / 60;
const SECONDS = Number(process.env.STARLANE_MEASURE_SECONDS || 5);

// A save made by the desktop build (sector 1 cleared), then set to start at `level`: the
// save keeps each number as base64 of six digits, the number, and six digits.
function desktopSave(level) {
  const exe = process.env.STARLANE_DESKTOP ||
    [path.join(repo, 'build', 'release', 'starlane'), path.join(repo, 'build', 'web-host', 'starlane')]
      .find((p) => fs.existsSync(p));
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'starlane-measure-'));
  execFileSync(exe, ['--headless', '--frames', '600', '--start-screen', '9', '--input',
    path.join(repo, 'tests', 'data', 'sector', 'sector_001.txt'), '--save-dir', dir]);
  let text = fs.readFileSync(path.join(dir, 'savedata.ini'), 'utf8');
  fs.rmSync(dir, { recursive: true, force: true });
  const enc = (n) => Buffer.from(`111111${n}111111`).toString('base64');
  for (const key of ['parameter_Hero_Current_Level', 'parameter_Hero_Last_Level'])
    text = text.replace(new RegExp(`^${key}=.*$`, 'm'), `${key}=${enc(level)}`);
  return Buffer.from(text);
}

// The sector whose level record holds the most objects (the most lines).
function largestSector() {
  const dir = path.join(repo, 'assets', 'levels');
  let best = 1;
  let most = 0;
  for (const f of fs.readdirSync(dir).filter((f) => /^\d{3}\.lvl$/.test(f))) {
    const n = Number(f.slice(0, 3));
    const lines = fs.readFileSync(path.join(dir, f), 'utf8').split('\n').filter((l) => l.trim()).length;
    if (n >= 1 && n < 254 && lines > most) {
      most = lines;
      best = n;
    }
  }
  return best;
}

async function putSave(b, bytes) {
  await b.page.goto(b.url + 'manifest.webmanifest');
  await b.page.evaluate(async (data) => {
    const db = await new Promise((resolve, reject) => {
      const req = indexedDB.open('/save', 21);
      req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
    await new Promise((resolve, reject) => {
      const tx = db.transaction(['FILE_DATA'], 'readwrite');
      tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(data) }, '/save/savedata.ini');
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
    db.close();
  }, [...bytes]);
}

// The game's time per turn on the current screen over `SECONDS`, as a share of a frame.
async function share(page, screenName) {
  await page.evaluate(() => { window.starlaneStats.turns = {}; });
  await page.waitForTimeout(SECONDS * 1000);
  const t = await page.evaluate((n) => window.starlaneStats.turns[n], screenName);
  if (!t || !t.turns) return null;
  return { ms: t.ms / t.turns, share: t.ms / t.turns / FRAME_MS, turns: t.turns };
}

// Resident memory of the page's renderer process: the largest renderer among the
// processes of the browser that runs this profile.
function rendererRss(userDataDir) {
  const procs = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
      const ppid = Number((status.match(/^PPid:\s+(\d+)/m) || [])[1]);
      const rss = Number((status.match(/^VmRSS:\s+(\d+)/m) || [0, 0])[1]);
      procs.set(Number(pid), { cmd, ppid, rss });
    } catch {}
  }
  const browsers = [...procs].filter(([, p]) => p.cmd.includes(userDataDir) && !p.cmd.includes('--type=')).map(([pid]) => pid);
  const under = (pid) => {
    for (let p = procs.get(pid); p; p = procs.get(p.ppid)) if (browsers.includes(p.ppid)) return true;
    return false;
  };
  let kb = 0;
  for (const [pid, p] of procs) if (p.cmd.includes('--type=renderer') && under(pid)) kb = Math.max(kb, p.rss);
  return kb * 1024;
}

async function memory(b) {
  const m = await b.cdp.send('Performance.getMetrics').catch(() => null);
  const heap = m && m.metrics.find((x) => x.name === 'JSHeapUsedSize');
  const js = heap ? heap.value : await b.page.evaluate(() => (performance.memory ? performance.memory.usedJSHeapSize : 0));
  const wasm = await b.page.evaluate(() => (window.Module && Module.HEAP8 ? Module.HEAP8.length : 0));
  return { js, wasm, rss: rendererRss(b.userDataDir) };
}

const rows = [];
const row = (name, value, unit, note = '') => {
  rows.push([name, value, unit, note]);
  console.log(`${name.padEnd(34)} ${typeof value === 'number' ? value.toFixed(unit === '%' ? 1 : unit === 'MB' ? 1 : 0) : value} ${unit}${note ? '  ' + note : ''}`);
};

// ---- site sizes ----
const index = JSON.parse(fs.readFileSync(path.join(siteDir, 'packs.json'), 'utf8'));
const size = (f) => fs.statSync(path.join(siteDir, f)).size;
const shell = ['index.html', 'loader.js', 'starlane.js', 'starlane.wasm', 'packs.json'].reduce((n, f) => n + size(f), 0);
const firstLoad = shell + index.packs.filter((p) => p.load === 'start' || p.load === 'art1').reduce((n, p) => n + p.bytes, 0);
let total = 0;
for (const f of fs.readdirSync(siteDir, { recursive: true })) {
  const p = path.join(siteDir, f);
  if (fs.statSync(p).isFile()) total += fs.statSync(p).size;
}
row('download before the first frame', firstLoad / 1048576, 'MB', `(code ${((size('starlane.wasm') + size('starlane.js')) / 1048576).toFixed(1)} MB)`);
row('site in all', total / 1048576, 'MB');

// ---- menu, sector 1 and its cleared screen ----
{
  const b = await open();
  await b.cdp.send('Performance.enable');
  try {
    await putSave(b, desktopSave(1));
    await b.page.goto(b.url);
    let s = await until(b.page, 'the menu', (st) => st.screen.id === 1, 60000);
    const ff = await b.page.evaluate(() => window.starlaneStats.firstFrameMs);
    row('time to the first frame', ff, 'ms', '(local server, fresh cache)');
    await b.page.waitForTimeout(1000);
    const menu = await share(b.page, 'Menu');
    row('menu frame', menu.share * 100, '%', `of 16.67 ms (${menu.ms.toFixed(2)} ms)`);
    const m = await memory(b);
    row('page memory on the menu: wasm', m.wasm / 1048576, 'MB');
    row('page memory on the menu: JS heap', m.js / 1048576, 'MB');
    row('page memory on the menu: renderer', m.rss / 1048576, 'MB', '(resident, the whole tab)');
    const play = s.entities.find((e) => e.kind === 'o_play_button');
    await tap(b.page, b.cdp, play.x, play.y);
    s = await until(b.page, 'sector 1', (st) => st.screen.id === 9 && st.entities.some((e) => e.kind === 'o_Hero_v2'));
    const start = s.frame;
    for (const line of fs.readFileSync(path.join(repo, 'tests', 'data', 'sector', 'sector_001.txt'), 'utf8').split('\n')) {
      const [f, what, x, y] = line.trim().split(/\s+/);
      if (!f || f.startsWith('#')) continue;
      await until(b.page, 'frame', (st) => st.frame >= start + Number(f), 30000);
      if (what === 'down') await touchDown(b.cdp, await toPage(b.page, Number(x), Number(y)));
      else await touchUp(b.cdp);
    }
    await until(b.page, 'the cleared screen', (st) => st.entities.some((e) => e.kind === 'o_complete'), 60000);
    await b.page.waitForTimeout(1500);
    const cleared = await share(b.page, 'game');
    row('cleared screen frame', cleared.share * 100, '%', `of 16.67 ms (${cleared.ms.toFixed(2)} ms)`);
    const m2 = await memory(b);
    row('page memory after a sector: wasm', m2.wasm / 1048576, 'MB');
  } finally {
    await b.close();
  }
}

// ---- the largest sector ----
{
  const n = largestSector();
  const b = await open();
  try {
    await putSave(b, desktopSave(n));
    await b.page.goto(b.url);
    const s = await until(b.page, 'the menu', (st) => st.screen.id === 1, 60000);
    await b.page.waitForTimeout(800);
    const play = s.entities.find((e) => e.kind === 'o_play_button');
    await tap(b.page, b.cdp, play.x, play.y);
    await until(b.page, `sector ${n}`, (st) => st.screen.id === 9 && st.entities.some((e) => e.kind === 'o_Hero_v2'));
    await b.page.waitForTimeout(1000);
    const sector = await share(b.page, 'game');
    row(`largest sector (${n}) frame`, sector.share * 100, '%', `of 16.67 ms (${sector.ms.toFixed(2)} ms), before the first touch`);
    const m = await memory(b);
    row(`page memory in sector ${n}: wasm`, m.wasm / 1048576, 'MB');
    row(`page memory in sector ${n}: renderer`, m.rss / 1048576, 'MB', '(resident, the whole tab)');
  } finally {
    await b.close();
  }
}
