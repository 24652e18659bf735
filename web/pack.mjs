// Packs the game data for the page: one blob per package and packs.json, their index.
//   node web/pack.mjs DATA_DIR SITE_DIR [FONT_FILE...]
// Data files land under /data in the page's file system; the fonts (paths under
// /usr/share/fonts on this machine) where the game looks for them on a desktop.
// Packages: "start" (everything but the pictures' pages, and the art manifest) and "art1"
// (the plain pages). A page draws with the software renderer, one pixel per unit, as a
// desktop without a graphics device does: the sharp (@2x) pages are never drawn and are
// left out.
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';

const [dataDir, siteDir, ...fonts] = process.argv.slice(2);
if (!dataDir || !siteDir) {
  console.error('usage: node web/pack.mjs DATA_DIR SITE_DIR');
  process.exit(2);
}

function walk(dir, base = '') {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const rel = base ? base + '/' + entry.name : entry.name;
    if (entry.isDirectory()) out.push(...walk(path.join(dir, entry.name), rel));
    else if (entry.isFile()) out.push(rel);
  }
  return out.sort();
}

function packOf(rel) {
  if (!rel.startsWith('art/') || !rel.endsWith('.png')) return 'start';
  return rel.endsWith('@2x.png') ? 'art2' : 'art1';
}

// [where it lands in the page, where it is read from]
const groups = new Map();
function add(name, target, source) {
  if (!groups.has(name)) groups.set(name, []);
  groups.get(name).push([target, source]);
}
for (const rel of walk(dataDir)) {
  const name = packOf(rel);
  if (name !== 'art2') add(name, '/data/' + rel, path.join(dataDir, rel));
}
for (const font of fonts) {
  if (!font.startsWith('/usr/share/fonts/')) {
    console.error(`pack.mjs: ${font} is not under /usr/share/fonts`);
    process.exit(2);
  }
  add('start', font, font);
}

const packs = [];
for (const [name, files] of groups) {
  const parts = [];
  const index = [];
  let offset = 0;
  for (const [target, source] of files) {
    const bytes = fs.readFileSync(source);
    index.push([target, offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  const blob = Buffer.concat(parts);
  const digest = crypto.createHash('sha256').update(blob).digest('hex').slice(0, 12);
  // The name carries the content's digest: a changed package is a new file to every cache.
  const file = `data-${name}-${digest}.bin`;
  fs.writeFileSync(path.join(siteDir, file), blob);
  packs.push({ load: name, file, bytes: blob.length, files: index });
}

const wasm = fs.statSync(path.join(siteDir, 'starlane.wasm')).size;
const js = fs.statSync(path.join(siteDir, 'starlane.js')).size;
fs.writeFileSync(path.join(siteDir, 'packs.json'),
  JSON.stringify({ code_bytes: wasm, packs }) + '\n');
for (const p of packs)
  console.log(`${p.file}: ${p.files.length} files, ${(p.bytes / 1048576).toFixed(1)} MB`);
console.log(`starlane.wasm: ${(wasm / 1048576).toFixed(1)} MB, starlane.js: ${(js / 1024).toFixed(0)} kB`);
