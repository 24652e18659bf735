// The page in headless Chromium, as a phone of 1080 × 2340 pixels with a touch screen:
// a first visit plays the intro and sector 1 with the touches of the committed sector-1
// script, the save is kept on IndexedDB across a reload, and a save made by the desktop
// build shows its stars on the galaxy map.
import test from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { open, state, until, tap, toPage, touchDown, touchUp } from './browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const repo = path.join(here, '..', '..');
const shots = process.env.STARLANE_WEB_SHOTS || path.join(repo, 'build', 'web', 'screenshots');
fs.mkdirSync(shots, { recursive: true });

const MENU = 1;
const MAP = 2;
const SECTOR = 9;
const INTRO = [0, 11, 12];

// The committed script of sector 1: [frame, 'down' | 'up', x, y], frames from the sector's
// first frame.
function sectorScript(n) {
  const file = path.join(repo, 'tests', 'data', 'sector', `sector_${String(n).padStart(3, '0')}.txt`);
  return fs.readFileSync(file, 'utf8').split('\n')
    .filter((l) => l.trim() && !l.startsWith('#'))
    .map((l) => {
      const [f, what, x, y] = l.trim().split(/\s+/);
      return [Number(f), what, Number(x), Number(y)];
    });
}

const has = (s, kind) => s.entities.some((e) => e.kind === kind);
const find = (s, kind) => s.entities.filter((e) => e.kind === kind);

// Screen position of an entity of a scrolled world (the map): world minus the view.
function onScreen(s, e) {
  return { x: e.x - s.view.x, y: e.y - s.view.y };
}

// Waits until every save the game wrote has been copied on to IndexedDB.
async function savesKept(page) {
  await page.waitForFunction(() => window.starlaneStats.syncs > 0 && !window.starlaneStats.syncing,
    null, { timeout: 20000 });
  await page.waitForTimeout(300);
  await page.waitForFunction(() => !window.starlaneStats.syncing, null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => window.starlaneStats.syncErrors), 0);
}

// Plays the script's touches on the current sector, timed by the game's own frames.
async function playScript(b, script, startFrame) {
  for (const [f, what, x, y] of script) {
    await until(b.page, `frame ${startFrame + f}`, (s) => s.frame >= startFrame + f, 30000);
    if (what === 'down') await touchDown(b.cdp, await toPage(b.page, x, y));
    else if (what === 'up') await touchUp(b.cdp);
  }
}

test('a first visit plays sector 1 by touch, and a reload keeps its stars', { timeout: 300000 }, async () => {
  const b = await open();
  try {
    await b.page.goto(b.url);
    // A new player sees the intro, which a tap moves on, and then sector 1.
    let s = await until(b.page, 'the first frame', () => true, 60000);
    // Sound waits for the player's first touch, as browsers require.
    const audio = () => b.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
    assert.notEqual(await audio(), 'none', 'the game opened no audio device');
    const deadline = Date.now() + 90000;
    while (s.screen.id !== SECTOR) {
      assert.ok(INTRO.includes(s.screen.id), `unexpected screen ${s.screen.name} before sector 1`);
      assert.ok(Date.now() < deadline, 'the intro never led to sector 1');
      await tap(b.page, b.cdp, 270, 585);
      await b.page.waitForTimeout(700);
      s = await state(b.page);
    }
    s = await until(b.page, 'the hero', (st) => st.screen.id === SECTOR && has(st, 'o_Hero_v2'));
    assert.equal(await audio(), 'running', 'the touches started the sound');
    // Every font, picture and sound the game asked for was there.
    const missing = b.log.filter((l) => /cannot (load|read)|not found under|no sound file/.test(l));
    assert.deepEqual(missing, []);
    await b.page.screenshot({ path: path.join(shots, 'sector.png') });
    await playScript(b, sectorScript(1), s.frame);
    s = await until(b.page, 'the cleared screen', (st) => has(st, 'o_complete') || has(st, 'o_failed'), 60000);
    assert.ok(has(s, 'o_complete'), 'sector 1 was not cleared');
    const stars = s.profile.parameter_Stars;
    assert.ok(stars >= 1, `stars after sector 1: ${stars}`);
    await b.page.waitForTimeout(1500);
    await b.page.screenshot({ path: path.join(shots, 'cleared.png') });
    await savesKept(b.page);

    // The same browser, the page loaded again: no intro, the menu, the stars kept.
    await b.page.reload();
    s = await until(b.page, 'the menu after a reload', (st) => st.screen.id === MENU, 60000);
    assert.equal(s.profile.parameter_Stars, stars);
    assert.equal(s.profile.daha_once_calistimi, 1);
    await b.page.waitForTimeout(1000);
    await b.page.screenshot({ path: path.join(shots, 'menu.png') });
  } catch (err) {
    console.error(b.log.join('\n'));
    throw err;
  } finally {
    await b.close();
  }
});

// The desktop build writes a save: sector 1 played headless with the same script.
function desktopSave() {
  const exe = process.env.STARLANE_DESKTOP ||
    [path.join(repo, 'build', 'release', 'starlane'), path.join(repo, 'build', 'web-host', 'starlane')]
      .find((p) => fs.existsSync(p));
  assert.ok(exe, 'no desktop build of starlane to make a save with');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'starlane-desktop-save-'));
  execFileSync(exe, ['--headless', '--frames', '600', '--start-screen', String(SECTOR), '--input',
    path.join(repo, 'tests', 'data', 'sector', 'sector_001.txt'), '--save-dir', dir], { stdio: 'inherit' });
  const text = fs.readFileSync(path.join(dir, 'savedata.ini'));
  fs.rmSync(dir, { recursive: true, force: true });
  return text;
}

test('a save made by the desktop build shows its stars on the map, and the page plays offline', { timeout: 300000 }, async () => {
  const save = desktopSave();
  const b = await open();
  try {
    // Put the file where the page keeps its saves (IDBFS's database for /save) before the
    // game first starts: from another page of the same site.
    await b.page.goto(b.url + 'manifest.webmanifest');
    await b.page.evaluate(async (bytes) => {
      const db = await new Promise((resolve, reject) => {
        const req = indexedDB.open('/save', 21);
        req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
        req.onsuccess = () => resolve(req.result);
        req.onerror = () => reject(req.error);
      });
      await new Promise((resolve, reject) => {
        const tx = db.transaction(['FILE_DATA'], 'readwrite');
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) },
          '/save/savedata.ini');
        tx.oncomplete = resolve;
        tx.onerror = () => reject(tx.error);
      });
      db.close();
    }, [...save]);

    await b.page.goto(b.url);
    let s = await until(b.page, 'the menu', (st) => st.screen.id === MENU, 60000);
    assert.equal(s.profile.parameter_Stars, 3, 'the desktop save has three stars');
    // The map button (the play button starts the next sector straight away).
    const mapButton = find(s, 'o_MapM')[0];
    assert.ok(mapButton, 'no map button on the menu');
    await b.page.waitForTimeout(800);
    await tap(b.page, b.cdp, mapButton.x, mapButton.y);
    s = await until(b.page, 'the map', (st) => st.screen.id === MAP, 30000);
    await b.page.waitForTimeout(1500);
    s = await state(b.page);
    const node = find(s, 'o_gezegen').find((e) => e.vars.b === 1);
    assert.ok(node, 'no node of sector 1 on the map');
    assert.equal(node.vars.yi, 3, 'sector 1 shows its three stars');
    const at = onScreen(s, node);
    assert.ok(at.y >= 0 && at.y <= s.view.h, `sector 1's node is on screen (at ${at.y})`);
    await b.page.screenshot({ path: path.join(shots, 'map.png') });

    // Once the service worker holds the page and its packages, it plays offline.
    await b.page.waitForFunction(async () => {
      const keys = await caches.keys();
      const key = keys.find((k) => k.startsWith('starlane-'));
      if (!key) return false;
      const cache = await caches.open(key);
      const index = await (await fetch('packs.json')).json();
      for (const f of ['starlane.wasm', 'starlane.js', 'index.html', ...index.packs.map((p) => p.file)])
        if (!(await cache.match(f))) return false;
      return true;
    }, null, { timeout: 60000, polling: 500 });
    await b.context.setOffline(true);
    await b.page.reload();
    s = await until(b.page, 'the menu, offline', (st) => st.screen.id === MENU, 60000);
    assert.equal(s.profile.parameter_Stars, 3);
  } catch (err) {
    console.error(b.log.join('\n'));
    throw err;
  } finally {
    await b.close();
  }
});
