// Measures the web page in Debian's headless Chromium: the time from navigation
// to the first screen, the sizes of what the page loads, the page's CPU while the
// designer idles for ten seconds (from the browser's own performance metrics),
// and a full-view redraw of a full board (the bench page's measuring call)
// against the native view benchmark when its binary is given.
//
//   node bench_web.mjs BUILD_WEB_DIR [NATIVE_VIEW_BENCH]
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

import { chromium } from 'playwright-core';

const [buildArg, nativeBench] = process.argv.slice(2);
if (!buildArg) {
  console.error('usage: node bench_web.mjs BUILD_WEB_DIR [NATIVE_VIEW_BENCH]');
  process.exit(2);
}
const buildDir = path.resolve(buildArg);
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

function serve(dir) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const median = v => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const kib = n => (n / 1024).toFixed(0) + ' KiB';

const site = path.join(buildDir, 'site');
for (const f of ['zib.wasm', 'zib.data', 'zib.js', 'zib-page.js', 'index.html', 'zib-page.css'])
  console.log('size of ' + f + ': ' + kib(fs.statSync(path.join(site, f)).size));

const browser = await chromium.launch({ executablePath: process.env.ZIB_CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu'] });
try {
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.address().port + '/index.html';
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
    const page = await context.newPage();
    const t0 = Date.now();
    await page.goto(url);
    await page.evaluate(() => window.zib.ready);
    starts.push(Date.now() - t0);
    if (i === 4) {
      // Idle: the designer waits in its main loop with nothing to do.
      await page.waitForTimeout(1000);
      const cdp = await context.newCDPSession(page);
      await cdp.send('Performance.enable');
      const metric = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics
        .map(m => [m.name, m.value]));
      const a = await metric();
      await page.waitForTimeout(10000);
      const b = await metric();
      const busy = (b.TaskDuration - a.TaskDuration) / (b.Timestamp - a.Timestamp) * 100;
      console.log('idle CPU over 10 s: ' + busy.toFixed(2) + ' % of a core (the page\'s tasks)');
    }
    await context.close();
  }
  console.log('navigation to the first screen: median ' + median(starts) + ' ms of ' + JSON.stringify(starts));
  server.close();

  const benchServer = await serve(path.join(buildDir, 'bench-site'));
  const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
  const page = await context.newPage();
  page.on('console', m => { if (m.text().startsWith('web redraw bench')) console.log(m.text()); });
  await page.goto('http://127.0.0.1:' + benchServer.address().port + '/index.html');
  await page.evaluate(() => window.zib.ready);
  const runs = [];
  for (let i = 0; i < 5; ++i) runs.push(await page.evaluate(() => Module._zib_web_bench_redraw(200)));
  const web = median(runs);
  console.log('full view redraw (VGA, 1,500 lines, 999 special records) in the page: ' + web.toFixed(3) + ' ms');
  if (nativeBench) {
    const r = spawnSync(nativeBench, ['--benchmark_filter=BM_FullViewRedraw', '--benchmark_format=json'],
      { encoding: 'utf8' });
    if (r.status === 0) {
      const vga = JSON.parse(r.stdout).benchmarks.find(b => b.label === 'VGA');
      if (vga) {
        const native = vga.real_time / (vga.time_unit === 'us' ? 1000 : vga.time_unit === 'ns' ? 1e6 : 1);
        console.log('the same natively: ' + native.toFixed(3) + ' ms; the page takes ' + (web / native).toFixed(1) + ' times as long');
      }
    }
  }
  await context.close();
  benchServer.close();
} finally {
  await browser.close();
}
