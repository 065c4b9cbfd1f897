// The page around the chart designer: it draws the program's picture on the
// canvas, hands pointer and keys to the program, keeps drive C: in the browser's
// storage (IndexedDB), lists C:'s files for download and removal, takes charts
// uploaded or dropped on the page, offers printer output for download and shows
// printed pages in a print view.  window.zib is the small face the page's own
// buttons and the tests use.
'use strict';

(function () {
  const DRIVE_C = '/C';
  const PRINTER_DIR = '/printer';
  // The largest graph file: two full blackboards' worth of records is far below.
  const LARGEST_GRAPH = 512 * 1024;
  const GRAPH_VERSIONS = [100, 101, 102];
  // DOS names: eight characters, a dot and three, of the characters DOS allows.
  const DOS_NAME = /^[A-Z0-9_$~!#%&'(){}@^`-]{1,8}(\.[A-Z0-9_$~!#%&'(){}@^`-]{1,3})?$/;

  const canvas = document.getElementById('picture');
  const stage = document.getElementById('stage');
  const consoleBox = document.getElementById('console');
  const messages = document.getElementById('messages');
  const fileList = document.getElementById('file-list');
  const context = canvas.getContext('2d', { alpha: false });
  let image = null;
  let wake = null;         // ends the program's wait, while it waits
  let wakeTimer = 0;
  let storageKept = true;  // false when the browser keeps nothing (private windows)
  let persistTimer = 0;
  let readyResolve;
  const ready = new Promise(resolve => { readyResolve = resolve; });
  let audio = null;
  let printPages = [];
  let printTitle = '';

  // --- messages ------------------------------------------------------------------

  function say(text, kind) {
    const p = document.createElement('p');
    p.textContent = text;
    if (kind === 'note') p.className = 'note';
    messages.prepend(p);
    while (messages.children.length > 5) messages.lastChild.remove();
  }

  // --- the picture -----------------------------------------------------------------

  // The 4:3 picture scaled by the largest whole multiple of device pixels that
  // fits the stage, centred; a stage too small for one times gets the largest
  // 4:3 rectangle that fits.
  function fitPicture() {
    const ratio = window.devicePixelRatio || 1;
    const availW = stage.clientWidth * ratio, availH = stage.clientHeight * ratio;
    const w1 = canvas.width, h1 = canvas.width * 3 / 4;
    let k = Math.floor(Math.min(availW / w1, availH / h1));
    let w, h;
    if (k >= 1) {
      w = k * w1; h = k * h1;
    } else {
      w = Math.min(availW, availH * 4 / 3); h = w * 3 / 4;
    }
    canvas.style.width = (w / ratio) + 'px';
    canvas.style.height = (h / ratio) + 'px';
    canvas.style.left = Math.floor((availW - w) / 2 / ratio) + 'px';
    canvas.style.top = Math.floor((availH - h) / 2 / ratio) + 'px';
  }
  window.addEventListener('resize', fitPicture);

  function showPicture(rgba, w, h) {
    if (canvas.width !== w || canvas.height !== h || image === null) {
      canvas.width = w; canvas.height = h;
      image = context.createImageData(w, h);
      fitPicture();
    }
    image.data.set(rgba);
    context.putImageData(image, 0, 0);
    consoleBox.hidden = true;
  }

  function setArrow(rgba, w, h) {
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    const g = c.getContext('2d');
    const d = g.createImageData(w, h);
    d.data.set(rgba);
    g.putImageData(d, 0, 0);
    canvas.style.cursor = 'url(' + c.toDataURL() + ') 0 0, default';
    canvas.dataset.arrow = canvas.style.cursor;
  }

  function showArrow(shown) {
    canvas.style.cursor = shown ? canvas.dataset.arrow : 'none';
  }

  function consoleLine(text) {
    consoleBox.hidden = false;
    consoleBox.textContent += text + '\n';
    console.log(text);
  }

  function announceReady() {
    document.getElementById('loading').hidden = true;
    canvas.focus();
    readyResolve();
  }

  function beep() {
    try {
      if (audio === null) audio = new AudioContext();
      const tone = audio.createOscillator(), gain = audio.createGain();
      tone.frequency.value = 880;
      gain.gain.value = 0.1;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.12);
    } catch (e) {
      // A page without sound beeps silently.
    }
  }

  // --- input -------------------------------------------------------------------------

  // The program waits for input (ms > 0) or only gives the browser its turn
  // (ms 0); zib.idle() resolves while it waits with nothing left to read.
  let idleWaiting = false;
  let idleWaiters = [];

  function waitForEvent(ms, wakeUp) {
    wake = wakeUp;
    if (ms > 0) {
      idleWaiting = true;
      const waiters = idleWaiters;
      idleWaiters = [];
      waiters.forEach(resolve => resolve());
    }
    wakeTimer = setTimeout(wakeProgram, ms);
  }

  function wakeProgram() {
    if (wake === null) return;
    const w = wake;
    wake = null;
    idleWaiting = false;
    clearTimeout(wakeTimer);
    w();
  }

  function idle() {
    return idleWaiting ? Promise.resolve() : new Promise(resolve => idleWaiters.push(resolve));
  }

  function pictureX(e) {
    const r = canvas.getBoundingClientRect();
    return Math.min(canvas.width - 1, Math.max(0, Math.floor((e.clientX - r.left) * canvas.width / r.width)));
  }
  function pictureY(e) {
    const r = canvas.getBoundingClientRect();
    return Math.min(canvas.height - 1, Math.max(0, Math.floor((e.clientY - r.top) * canvas.height / r.height)));
  }
  function buttonBit(e) { return e.button === 0 ? 1 : e.button === 2 ? 2 : 0; }

  canvas.addEventListener('pointermove', e => {
    Module._zib_web_pointer(pictureX(e), pictureY(e));
    wakeProgram();
  });
  canvas.addEventListener('pointerdown', e => {
    const bit = buttonBit(e);
    if (bit === 0) return;
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    Module._zib_web_button(bit, 1, pictureX(e), pictureY(e));
    e.preventDefault();
    wakeProgram();
  });
  canvas.addEventListener('pointerup', e => {
    const bit = buttonBit(e);
    if (bit === 0) return;
    Module._zib_web_button(bit, 0, pictureX(e), pictureY(e));
    e.preventDefault();
    wakeProgram();
  });
  canvas.addEventListener('contextmenu', e => e.preventDefault());

  // Key codes as the program knows them: the character, or 256 + the PC scan code.
  const EXTENDED = {
    Home: 327, ArrowUp: 328, PageUp: 329, ArrowLeft: 331, ArrowRight: 333, End: 335, ArrowDown: 336,
    PageDown: 337, Insert: 338, Delete: 339,
    F1: 315, F2: 316, F3: 317, F4: 318, F5: 319, F6: 320, F7: 321, F8: 322, F9: 323, F10: 324,
  };
  const CTRL_EXTENDED = { ArrowLeft: 371, ArrowRight: 372, ArrowUp: 397, ArrowDown: 401 };
  const PLAIN = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };

  function keyCode(e) {
    if (e.ctrlKey && CTRL_EXTENDED[e.key]) return CTRL_EXTENDED[e.key];
    if (EXTENDED[e.key]) return EXTENDED[e.key];
    if (PLAIN[e.key] !== undefined) return PLAIN[e.key];
    if (e.key.length !== 1 || e.altKey || e.metaKey) return -1;
    const c = e.key.charCodeAt(0);
    if (e.ctrlKey) {
      const letter = e.key.toUpperCase().charCodeAt(0);
      return letter >= 65 && letter <= 90 ? letter - 64 : -1;
    }
    return c >= 32 && c < 127 ? c : -1;
  }

  window.addEventListener('keydown', e => {
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLButtonElement) return;
    if (!document.getElementById('print-view').hidden) return;
    const code = keyCode(e);
    if (code < 0) return;
    e.preventDefault();
    Module._zib_web_key(code);
    wakeProgram();
  });

  // --- drive C: in the browser's storage ------------------------------------------

  // Writes drive C: back to the browser's storage a moment after the last change;
  // zib.settledStorage() resolves once everything written so far is kept.
  let persisting = 0;
  let storageWaiters = [];

  function persist() {
    if (!storageKept) return;
    if (persistTimer === 0) ++persisting;
    clearTimeout(persistTimer);
    persistTimer = setTimeout(() => {
      persistTimer = 0;
      FS.syncfs(false, err => {
        if (err) say('The browser did not keep the latest files: ' + err, 'error');
        refreshList();
        if (--persisting === 0) {
          const waiters = storageWaiters;
          storageWaiters = [];
          waiters.forEach(resolve => resolve());
        }
      });
    }, 100);
  }

  function settledStorage() {
    return persisting === 0 ? Promise.resolve() : new Promise(resolve => storageWaiters.push(resolve));
  }

  function onDriveC(path) { return typeof path === 'string' && path.startsWith(DRIVE_C + '/'); }

  // Every file the program (or the page) writes, renames or removes on C: is
  // written back to the browser's storage; a printer port's file is offered as
  // a download when the job closes it.
  function watchFileSystem() {
    const close = FS.close, rename = FS.rename, unlink = FS.unlink;
    FS.close = function (stream) {
      const writing = (stream.flags & 3) !== 0;
      const path = stream.path;
      const result = close.apply(this, arguments);
      if (writing && onDriveC(path)) persist();
      if (writing && typeof path === 'string' && path.startsWith(PRINTER_DIR + '/')) offerPrinterOutput(path);
      return result;
    };
    FS.rename = function () {
      const result = rename.apply(this, arguments);
      persist();
      return result;
    };
    FS.unlink = function (path) {
      const result = unlink.apply(this, arguments);
      persist();
      return result;
    };
  }

  function offerPrinterOutput(path) {
    let bytes;
    try { bytes = FS.readFile(path); } catch (e) { return; }
    if (bytes.length === 0) return;
    const port = path.substring(PRINTER_DIR.length + 1).replace(/\.PRN$/, '');
    download(port + '.PRN', bytes);
    say('The printer output for ' + port + ' was offered as a download (' + bytes.length + ' bytes).', 'note');
    FS.truncate(path, 0);
  }

  function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url; a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  function files() {
    let names = [];
    try {
      names = FS.readdir(DRIVE_C).filter(n => n !== '.' && n !== '..' && FS.isFile(FS.stat(DRIVE_C + '/' + n).mode));
    } catch (e) {
      return [];
    }
    return names.sort();
  }

  // A name as drive C: stores it: the DOS name in upper case, or null when DOS
  // would refuse it.
  function dosName(name) {
    const base = String(name).split(/[\\/]/).pop().toUpperCase();
    return DOS_NAME.test(base) ? base : null;
  }

  function read(name) {
    const n = dosName(name);
    if (n === null) throw new Error('"' + name + '" is not a name drive C: can hold');
    return FS.readFile(DRIVE_C + '/' + n);
  }

  function write(name, bytes) {
    const n = dosName(name);
    if (n === null) throw new Error('"' + name + '" is not a name drive C: can hold (eight letters, a dot and three)');
    FS.writeFile(DRIVE_C + '/' + n, bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
    persist();
    refreshList();
    return n;
  }

  function remove(name) {
    const n = dosName(name);
    if (n === null) throw new Error('"' + name + '" is not a name drive C: can hold');
    FS.unlink(DRIVE_C + '/' + n);
    refreshList();
  }

  function refreshList() {
    fileList.replaceChildren();
    for (const name of files()) {
      const li = document.createElement('li');
      const label = document.createElement('span');
      label.textContent = name;
      const get = document.createElement('button');
      get.type = 'button'; get.textContent = 'Download';
      get.addEventListener('click', () => download(name, read(name)));
      const del = document.createElement('button');
      del.type = 'button'; del.textContent = 'Remove';
      del.addEventListener('click', () => {
        if (confirm('Remove ' + name + ' from drive C:?')) {
          remove(name);
          say(name + ' was removed.', 'note');
        }
      });
      li.append(label, get, del);
      fileList.appendChild(li);
    }
  }

  // An uploaded chart is checked before it is kept: a DOS name ending in .SPL,
  // no larger than a graph can be, and a graph file's version at its start.  A
  // chart of the same name already on C: is replaced only when the person says so.
  function takeChart(name, bytes) {
    const n = dosName(name);
    if (n === null || !n.endsWith('.SPL')) {
      say('"' + name + '" was not opened: a chart file is named NAME.SPL, with at most eight letters or digits before the dot.');
      return false;
    }
    if (bytes.length > LARGEST_GRAPH) {
      say('"' + name + '" was not opened: at ' + bytes.length + ' bytes it is larger than any chart can be.');
      return false;
    }
    const version = bytes.length >= 6 ? bytes[0] | (bytes[1] << 8) : -1;
    if (!GRAPH_VERSIONS.includes(version)) {
      say('"' + name + '" was not opened: it is not a chart file.');
      return false;
    }
    if (files().includes(n) && !confirm(n + ' is already on drive C:. Replace it?')) {
      say(n + ' was kept as it was.', 'note');
      return false;
    }
    write(n, bytes);
    say(n + ' is on drive C:. Open it with File, Recall.', 'note');
    return true;
  }

  async function takeFiles(list) {
    for (const f of list) takeChart(f.name, new Uint8Array(await f.arrayBuffer()));
  }

  document.getElementById('upload').addEventListener('change', e => {
    takeFiles(e.target.files);
    e.target.value = '';
  });
  document.addEventListener('dragover', e => { e.preventDefault(); document.body.classList.add('dragging'); });
  document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
  document.addEventListener('drop', e => {
    e.preventDefault();
    document.body.classList.remove('dragging');
    if (e.dataTransfer && e.dataTransfer.files) takeFiles(e.dataTransfer.files);
  });

  // --- the print view ------------------------------------------------------------

  function beginPrintView(title) {
    printPages = [];
    printTitle = title;
    document.getElementById('print-pages').replaceChildren();
  }

  // A 1-bit page as a picture at true size: `w` dots at `dpiX` dots an inch is
  // w / dpiX inches wide.  Each page is drawn once into a PNG and kept as that.
  function addPrintPage(bits, w, h, stride, dpiX, dpiY) {
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    const g = c.getContext('2d');
    const d = g.createImageData(w, h);
    const px = d.data;
    px.fill(255);
    for (let y = 0; y < h; ++y) {
      const row = y * stride;
      for (let x = 0; x < w; ++x) {
        if ((bits[row + (x >> 3)] & (0x80 >> (x & 7))) !== 0) {
          const i = (y * w + x) * 4;
          px[i] = px[i + 1] = px[i + 2] = 0;
        }
      }
    }
    g.putImageData(d, 0, 0);
    const img = document.createElement('img');
    img.src = c.toDataURL('image/png');
    img.style.width = (w / dpiX) + 'in';
    img.style.height = (h / dpiY) + 'in';
    img.alt = 'Printed page ' + (printPages.length + 1);
    const index = printPages.length;
    img.style.page = 'zibpage' + index;
    printPages.push({ w: w / dpiX, h: h / dpiY });
    document.getElementById('print-pages').appendChild(img);
  }

  function endPrintView() {
    // Every page is printed on paper of its own size, with no margin, so the
    // squares keep their size.
    let css = '@page { margin: 0; }\n';
    printPages.forEach((p, i) => { css += '@page zibpage' + i + ' { size: ' + p.w + 'in ' + p.h + 'in; margin: 0; }\n'; });
    let style = document.getElementById('print-sizes');
    if (style === null) {
      style = document.createElement('style');
      style.id = 'print-sizes';
      document.head.appendChild(style);
    }
    style.textContent = css;
    document.getElementById('print-title').textContent =
      (printTitle ? printTitle + ': ' : '') + printPages.length + (printPages.length === 1 ? ' page' : ' pages') +
      ' at true size. Print them at "actual size".';
    document.getElementById('print-view').hidden = false;
  }

  document.getElementById('print-now').addEventListener('click', () => window.print());
  document.getElementById('print-close').addEventListener('click', () => {
    document.getElementById('print-view').hidden = true;
    canvas.focus();
  });

  // --- printer text ----------------------------------------------------------------

  // One line of printer text in the browser's Courier, drawn and then cut to
  // dots without smoothing: the dots as 0 or 1, row by row.
  function textDots(text, cell, emX, emY, w, h, left, baseline) {
    const c = document.createElement('canvas');
    c.width = w; c.height = h;
    const g = c.getContext('2d');
    g.fillStyle = '#000';
    g.font = emY + 'px Courier, "Courier New", "Liberation Mono", "DejaVu Sans Mono", monospace';
    g.textBaseline = 'alphabetic';
    for (let i = 0; i < text.length; ++i) {
      if (text[i] === ' ') continue;
      g.setTransform(emX / emY, 0, 0, 1, left + cell * i, baseline);
      g.fillText(text[i], 0, 0);
    }
    const px = g.getImageData(0, 0, w, h).data;
    const out = new Uint8Array(w * h);
    for (let i = 0; i < out.length; ++i) out[i] = px[i * 4 + 3] >= 128 ? 1 : 0;
    return out;
  }

  // --- start --------------------------------------------------------------------

  window.zibPage = {
    showPicture, setArrow, showArrow, beep, consoleLine, announceReady, waitForEvent,
    beginPrintView, addPrintPage, endPrintView, textDots,
  };

  window.zib = { ready, files, read, write, remove, idle, settledStorage };

  window.addEventListener('beforeunload', e => {
    if (typeof Module._zib_web_unsaved === 'function' && Module._zib_web_unsaved()) {
      e.preventDefault();
      e.returnValue = '';
    }
  });

  window.Module = {
    canvas,
    print: text => console.log(text),
    printErr: text => console.warn(text),
    preRun: [function () {
      ENV.ZIB = '/zib';
      for (const port of ['LPT1', 'LPT2', 'LPT3', 'COM1', 'COM2']) ENV['ZIB_' + port] = PRINTER_DIR + '/' + port + '.PRN';
      FS.mkdir(PRINTER_DIR);
      FS.mkdir(DRIVE_C);
      FS.chdir(DRIVE_C);
      const nothingKept = () => {
        storageKept = false;
        say('This browser keeps no files for this page (a private window?): charts saved now are lost when the page is closed. Download them to keep them.');
      };
      let storage = null;
      try { storage = window.indexedDB || null; } catch (e) { storage = null; }
      if (storage === null) {
        nothingKept();
        watchFileSystem();
        return;
      }
      FS.mount(FS.filesystems.IDBFS, {}, DRIVE_C);
      addRunDependency('drive-c');
      FS.syncfs(true, err => {
        try {
          if (err) nothingKept();
          watchFileSystem();
          refreshList();
        } finally {
          removeRunDependency('drive-c');
        }
      });
    }],
  };
})();
