// The designer's web page in Debian's Chromium, driven with real mouse and key
// events, against the native program running the same event scripts headless:
// the graph saved in the page has the native program's bytes, the page keeps it
// across a reload, the canvas shows the native screenshot of the same screen,
// and the print view's PDF holds the native print preview's dots.
//
//   node web_test.mjs SITE_DIR NATIVE_ZIB SCRATCH_DIR
//
// Exit status 0 when every check passed, 1 when one failed; it prints one line a
// check and a closing "N passed, N failed".
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const [siteArg, zibArg, scratchArg] = process.argv.slice(2);
if (!siteArg || !zibArg || !scratchArg) {
  console.error('usage: node web_test.mjs SITE_DIR NATIVE_ZIB SCRATCH_DIR');
  process.exit(2);
}
const siteDir = path.resolve(siteArg), nativeZib = path.resolve(zibArg);
const scratch = path.resolve(scratchArg);
fs.rmSync(scratch, { recursive: true, force: true });
fs.mkdirSync(scratch, { recursive: true });

let passed = 0, failed = 0;
function check(ok, what, detail = '') {
  if (ok) { ++passed; console.log('ok   ' + what); } else { ++failed; console.log('FAIL ' + what + (detail ? ': ' + detail : '')); }
}

// --- the site on 127.0.0.1 -------------------------------------------------------

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(path.resolve(dir)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// --- the native program -------------------------------------------------------

function runNative(script, workDir, shotsDir) {
  fs.mkdirSync(workDir, { recursive: true });
  const r = spawnSync(nativeZib, ['--script', path.join(here, script), '--shots', shotsDir],
    { cwd: workDir, encoding: 'utf8', timeout: 60000 });
  check(r.status === 0, 'the native program runs ' + script, r.stderr);
}

// --- the page, driven by the same scripts ----------------------------------------

const KEYS = { Space: ' ', PgUp: 'PageUp', PgDn: 'PageDown', Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft',
  Right: 'ArrowRight', 'Ctrl+Up': 'Control+ArrowUp', 'Ctrl+Down': 'Control+ArrowDown',
  'Ctrl+Left': 'Control+ArrowLeft', 'Ctrl+Right': 'Control+ArrowRight' };
function keyName(k) {
  if (KEYS[k]) return KEYS[k];
  const ctrl = /^Ctrl\+([A-Z])$/.exec(k);
  if (ctrl) return 'Control+' + ctrl[1].toLowerCase();
  return k;
}

// Where frame-buffer pixel (x, y) is on the page: the middle of its block.
async function pagePoint(page, x, y) {
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('picture');
    const r = c.getBoundingClientRect();
    return [r.left + (x + 0.5) * r.width / c.width, r.top + (y + 0.5) * r.height / c.height];
  }, [x, y]);
}

// Lets the program take everything sent so far: resolves once it waits for input
// again with nothing left to read.
async function settle(page) {
  await page.evaluate(() => window.zib.idle());
}

async function playScript(page, script, shots) {
  const lines = fs.readFileSync(path.join(here, script), 'utf8').split('\n');
  for (const raw of lines) {
    const line = raw.trim();
    if (line === '' || line.startsWith('#')) continue;
    const [word, ...rest] = line.split(' ');
    const arg = rest.join(' ');
    if (word === 'move') {
      const [x, y] = await pagePoint(page, Number(rest[0]), Number(rest[1]));
      await page.mouse.move(x, y);
    } else if (word === 'press') {
      await page.mouse.down({ button: arg });
    } else if (word === 'release') {
      await page.mouse.up({ button: arg });
    } else if (word === 'key') {
      await page.keyboard.press(keyName(arg));
    } else if (word === 'type') {
      await page.keyboard.type(raw.replace(/^\s*type /, ''));
    } else if (word === 'wait') {
      await page.waitForTimeout(Number(arg));
    } else if (word === 'shot') {
      await settle(page);
      shots[arg] = await page.locator('#picture').screenshot();
      continue;
    } else {
      throw new Error('script line the test cannot play: ' + line);
    }
    await settle(page);
  }
}

// The canvas screenshot scaled back to one picture pixel a frame-buffer pixel
// (each block's middle), against the native screenshot: the number of pixels
// that differ, or -1 when the sizes differ.
async function differentPixels(page, shownPng, nativePng) {
  return page.evaluate(async ([shown, native]) => {
    async function pixels(b64) {
      const img = new Image();
      img.src = 'data:image/png;base64,' + b64;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.naturalWidth; c.height = img.naturalHeight;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return { w: c.width, h: c.height, d: g.getImageData(0, 0, c.width, c.height).data };
    }
    const a = await pixels(shown), b = await pixels(native);
    if (a.w % b.w !== 0 || a.w / b.w !== a.h / (b.w * 3 / 4)) return -1;
    const sx = a.w / b.w, sy = a.h / b.h;
    let differ = 0;
    for (let y = 0; y < b.h; ++y) {
      for (let x = 0; x < b.w; ++x) {
        const ax = Math.floor((x + 0.5) * sx), ay = Math.floor((y + 0.5) * sy);
        const i = (ay * a.w + ax) * 4, j = (y * b.w + x) * 4;
        if (a.d[i] !== b.d[j] || a.d[i + 1] !== b.d[j + 1] || a.d[i + 2] !== b.d[j + 2]) ++differ;
      }
    }
    return differ;
  }, [shownPng.toString('base64'), fs.readFileSync(nativePng).toString('base64')]);
}

// --- printed pages -------------------------------------------------------------

function renderPdf(pdf, prefix) {
  const r = spawnSync('pdftoppm', ['-r', '300', '-mono', pdf, prefix], { encoding: 'utf8' });
  if (r.status !== 0) return [];
  const dir = path.dirname(prefix), base = path.basename(prefix);
  return fs.readdirSync(dir).filter(f => f.startsWith(base + '-') && f.endsWith('.pbm')).sort()
    .map(f => readPbm(path.join(dir, f)));
}

function readPbm(file) {
  const b = fs.readFileSync(file);
  let pos = 0;
  const token = () => {
    while (b[pos] === 0x20 || b[pos] === 0x0a || b[pos] === 0x0d || b[pos] === 0x09) ++pos;
    if (b[pos] === 0x23) { while (b[pos] !== 0x0a) ++pos; return token(); }
    const start = pos;
    while (pos < b.length && !(b[pos] === 0x20 || b[pos] === 0x0a || b[pos] === 0x0d || b[pos] === 0x09)) ++pos;
    return b.toString('latin1', start, pos);
  };
  if (token() !== 'P4') throw new Error(file + ' is not a PBM');
  const w = Number(token()), h = Number(token());
  ++pos;
  const stride = Math.ceil(w / 8);
  return { w, h, dot: (x, y) => (b[pos + y * stride + (x >> 3)] & (0x80 >> (x & 7))) !== 0 };
}

// The chart's dots must be the same; the printer's own text (the page heading
// and the title line) is drawn in the system's Courier, which the browser and the
// desktop take from different fonts, so rows that differ are allowed only in a few
// bands no taller than a printed line of text, and the chart must have dots
// outside them.
const TEXT_LINE_DOTS = 70, TEXT_LINES = 3;
function compareChartDots(a, b) {
  if (a.w !== b.w || a.h !== b.h) return 'page sizes differ: ' + a.w + 'x' + a.h + ' and ' + b.w + 'x' + b.h;
  const bands = [];
  let compared = 0;
  for (let y = 0; y < b.h; ++y) {
    let rowDiffers = false, rowDots = 0;
    for (let x = 0; x < b.w; ++x) {
      if (a.dot(x, y) !== b.dot(x, y)) rowDiffers = true;
      if (b.dot(x, y)) ++rowDots;
    }
    if (!rowDiffers) { compared += rowDots; continue; }
    const last = bands[bands.length - 1];
    if (last && y - last.bottom <= 10) last.bottom = y; else bands.push({ top: y, bottom: y });
  }
  if (bands.length > TEXT_LINES) return bands.length + ' bands of rows differ';
  const tall = bands.find(band => band.bottom - band.top + 1 > TEXT_LINE_DOTS);
  if (tall) return 'rows ' + tall.top + ' to ' + tall.bottom + ' differ';
  if (compared === 0) return 'no chart dots outside the text lines';
  return '';
}

// --- the run -------------------------------------------------------------------

const server = await serve(siteDir);
const url = 'http://127.0.0.1:' + server.address().port + '/index.html';
const browser = await chromium.launch({ executablePath: process.env.ZIB_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--autoplay-policy=no-user-gesture-required'] });
let status = 1;
try {
  const context = await browser.newContext({ viewport: { width: 1600, height: 1100 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('dialog', d => d.dismiss());

  const native = path.join(scratch, 'native');
  const nativeShots = path.join(scratch, 'native-shots');
  runNative('draw.script', native, nativeShots);

  await page.goto(url);
  await page.evaluate(() => window.zib.ready);
  const shots = {};
  await playScript(page, 'draw.script', shots);
  const files = await page.evaluate(() => window.zib.files());
  check(files.includes('WEBTEST.SPL'), 'the page saved WEBTEST.SPL on drive C:', JSON.stringify(files));
  const saved = Buffer.from(await page.evaluate(() => {
    try { return Array.from(window.zib.read('WEBTEST.SPL')); } catch (e) { return 'read failed: ' + e + ' errno ' + e.errno + ' ' + JSON.stringify(FS.readdir('/C')) + FS.isFile(FS.stat('/C/WEBTEST.SPL').mode); }
  }));
  const nativeSaved = fs.readFileSync(path.join(native, 'WEBTEST.SPL'));
  check(saved.equals(nativeSaved), 'the saved graph has the native program\'s bytes ' + '',
    saved.length + ' and ' + nativeSaved.length + ' bytes');
  const drawnDiffer = await differentPixels(page, shots['drawn.png'], path.join(nativeShots, 'drawn.png'));
  check(drawnDiffer === 0, 'the drawn screen is the native screenshot', drawnDiffer + ' pixels differ');

  // A reload (a new visit) finds the graph still on drive C:.
  await page.evaluate(() => window.zib.settledStorage());
  await page.reload();
  await page.evaluate(() => window.zib.ready);
  const kept = await page.evaluate(() => window.zib.files());
  check(kept.includes('WEBTEST.SPL'), 'a reload still lists WEBTEST.SPL', JSON.stringify(kept));
  runNative('recall.script', native, nativeShots);
  await playScript(page, 'recall.script', shots);
  const recalledDiffer = await differentPixels(page, shots['recalled.png'], path.join(nativeShots, 'recalled.png'));
  check(recalledDiffer === 0, 'the recalled graph shows as the native screenshot', recalledDiffer + ' pixels differ');
  await page.waitForFunction(() => document.title.includes('WEBTEST'), null, { timeout: 3000 }).catch(() => {});
  const title = await page.title();
  check(/^ZIB - WEBTEST\*? - blackboard 1$/.test(title), 'the page\'s title names the recalled graph', title);

  // Printing to X.PDF fills the print view; its PDF holds the native preview's dots.
  await playScript(page, 'print.script', shots);
  await page.waitForSelector('#print-view:not([hidden])', { timeout: 30000 });
  const pdf = path.join(scratch, 'page.pdf');
  await page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: false });
  const nativePdf = path.join(scratch, 'native.pdf');
  const preview = spawnSync(nativeZib, ['--print-preview', path.join(native, 'WEBTEST.SPL'), '--printer', 'laser',
    '--border', '2', '--pdf', nativePdf], { encoding: 'utf8' });
  check(preview.status === 0, 'the native print preview runs', preview.stderr);
  const webPages = renderPdf(pdf, path.join(scratch, 'web-page'));
  const nativePages = renderPdf(nativePdf, path.join(scratch, 'native-page'));
  check(webPages.length === nativePages.length && webPages.length > 0, 'the print view has the preview\'s pages',
    webPages.length + ' and ' + nativePages.length);
  for (let i = 0; i < Math.min(webPages.length, nativePages.length); ++i) {
    const why = compareChartDots(webPages[i], nativePages[i]);
    check(why === '', 'printed page ' + (i + 1) + ' has the native dots', why);
  }
  await page.click('#print-close');

  // Uploads the page must refuse, each with its message, while what drive C:
  // keeps stays as it was and the program goes on.
  const before = await page.evaluate(() => window.zib.files());
  const graph = fs.readFileSync(path.join(native, 'WEBTEST.SPL'));
  const big = Buffer.alloc(600 * 1024);
  graph.copy(big);
  const refused = [
    { name: 'NOTES.TXT', buffer: graph, says: 'is named NAME.SPL' },
    { name: 'MUCHTOOLONGNAME.SPL', buffer: graph, says: 'is named NAME.SPL' },
    { name: 'JUNK.SPL', buffer: Buffer.from('this is no chart at all'), says: 'not a chart file' },
    { name: 'BIG.SPL', buffer: big, says: 'larger than any chart' },
    { name: 'WEBTEST.SPL', buffer: Buffer.from(graph.subarray(0, 10)), says: 'kept as it was' },
  ];
  for (const upload of refused) {
    await page.setInputFiles('#upload', { name: upload.name, mimeType: 'application/octet-stream', buffer: upload.buffer });
    const shown = await page.waitForFunction(says => {
      const first = document.querySelector('#messages p');
      return first && first.textContent.includes(says) ? first.textContent : null;
    }, upload.says, { timeout: 5000 }).then(h => h.jsonValue(), () => null);
    check(shown !== null, 'an upload of ' + upload.name + ' is refused with a message', upload.says);
  }
  const after = await page.evaluate(() => window.zib.files());
  check(JSON.stringify(after) === JSON.stringify(before), 'the refused uploads left drive C: as it was', JSON.stringify(after));
  const still = Buffer.from(await page.evaluate(() => Array.from(window.zib.read('WEBTEST.SPL'))));
  check(still.equals(nativeSaved), 'WEBTEST.SPL kept its bytes');
  await page.setInputFiles('#upload', { name: 'copy.spl', mimeType: 'application/octet-stream', buffer: graph });
  await page.waitForFunction(() => window.zib.files().includes('COPY.SPL'), null, { timeout: 5000 }).catch(() => {});
  check((await page.evaluate(() => window.zib.files())).includes('COPY.SPL'), 'a chart uploaded as copy.spl is on C: as COPY.SPL');
  const answering = await Promise.race([page.evaluate(() => window.zib.idle()).then(() => true),
    page.waitForTimeout(5000).then(() => false)]);
  check(answering, 'the program still answers after the uploads');
  check(errors.length === 0, 'the page raised no error', errors.join('; '));

  // A browser that keeps no files for the page (a private window): the page
  // says so and the designer runs all the same.
  const privateContext = await browser.newContext({ viewport: { width: 1600, height: 1100 } });
  await privateContext.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { get: () => undefined }); });
  const privatePage = await privateContext.newPage();
  await privatePage.goto(url);
  const privateReady = await Promise.race([privatePage.evaluate(() => window.zib.ready).then(() => true),
    privatePage.waitForTimeout(10000).then(() => false)]);
  check(privateReady, 'without IndexedDB the designer still starts');
  const warned = await privatePage.evaluate(() => document.getElementById('messages').textContent);
  check(/keeps no files/.test(warned), 'without IndexedDB the page says that nothing is kept', warned);
  await privateContext.close();
  status = failed === 0 ? 0 : 1;
} finally {
  await browser.close();
  server.close();
}
console.log(passed + ' passed, ' + failed + ' failed');
process.exit(status);
