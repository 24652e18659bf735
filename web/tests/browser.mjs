// Debian's Chromium, driven headless through playwright-core, on the page served from the
// built site. Never downloads a browser: the one on PATH is used, or the test fails.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const siteDir = process.env.STARLANE_WEB_SITE || path.join(here, '..', '..', 'build', 'web', 'site');

function chromiumOnPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (web/packages.txt installs Debian\'s)');
}

// A phone of 1080 × 2340 pixels at three pixels per CSS pixel, with a touch screen.
export const phone = { width: 360, height: 780, deviceScaleFactor: 3 };

// Starts the server and a browser with a fresh profile; `close()` ends both.
export async function open({ viewport = phone, profile } = {}) {
  const server = await serve(siteDir, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const userDataDir = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'starlane-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox cannot start as root.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  const context = await chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumOnPath(),
    headless: true,
    args,
    viewport: { width: viewport.width, height: viewport.height },
    deviceScaleFactor: viewport.deviceScaleFactor,
    hasTouch: true,
    isMobile: false,
  });
  const page = context.pages()[0] || (await context.newPage());
  const log = [];
  page.on('console', (m) => log.push(`[${m.type()}] ${m.text()}`));
  page.on('response', (r) => { if (r.status() >= 400) log.push(`[http ${r.status()}] ${r.url()}`); });
  page.on('pageerror', (e) => log.push(`[pageerror] ${e.message}\n${e.stack}`));
  const cdp = await context.newCDPSession(page);
  return {
    url, page, context, cdp, log, userDataDir,
    async close() {
      await context.close();
      await new Promise((r) => server.close(r));
      if (!profile) fs.rmSync(userDataDir, { recursive: true, force: true });
    },
  };
}

// The game's state dump, as the desktop's --dump-state writes it (null before it runs).
export function state(page) {
  return page.evaluate(() =>
    window.starlaneStats && window.starlaneStats.firstFrameMs > 0 ? window.starlaneState() : null);
}

// Waits until `test(state)` holds, polling every frame or so.
export async function until(page, what, test, timeoutMs = 60000) {
  const start = Date.now();
  let last = null;
  while (Date.now() - start < timeoutMs) {
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last screen: ${last && last.screen ? last.screen.name : 'none'}`);
}

// Screen units (540 wide) to CSS pixels of the canvas.
export async function toPage(page, x, y) {
  return page.evaluate(([ux, uy]) => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const h = (540 * r.height) / r.width;
    return { x: r.left + (ux * r.width) / 540, y: r.top + (uy * r.height) / h };
  }, [x, y]);
}

export async function touchDown(cdp, p) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
}
export async function touchUp(cdp) {
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
export async function tap(page, cdp, x, y) {
  const p = await toPage(page, x, y);
  await touchDown(cdp, p);
  await page.waitForTimeout(80);
  await touchUp(cdp);
}
