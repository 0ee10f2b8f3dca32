// A small DevTools-protocol client for Debian's chromium over --remote-debugging-pipe (no npm packages),
// and a PNG reader for the screenshots it takes.
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {inflateSync} from 'node:zlib';

export class Browser {
  static async launch({binary = process.env.CHROMIUM || '/usr/bin/chromium', args = []} = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'mw-chromium-'));
    const proc = spawn(binary, [
      '--headless=new', '--remote-debugging-pipe', '--no-first-run', '--no-default-browser-check',
      '--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu-sandbox', '--enable-unsafe-swiftshader',
      '--use-angle=swiftshader', '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`,
      ...args, 'about:blank',
    ], {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    proc.stderr.on('data', () => {});
    const b = new Browser(proc, profile);
    await b.send('Target.setDiscoverTargets', {discover: true});
    return b;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    proc.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const msg = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        if (msg.id && this.waiting.has(msg.id)) {
          const {resolve, reject, method} = this.waiting.get(msg.id);
          this.waiting.delete(msg.id);
          if (msg.error) reject(new Error(`${method}: ${msg.error.message}`));
          else resolve(msg.result);
        } else if (msg.method) {
          for (const l of this.listeners) l(msg);
        }
      }
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = {id, method, params};
    if (sessionId) msg.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      // A page stuck in a long frame must fail the test, not hang it.
      const timer = setTimeout(() => {
        this.waiting.delete(id);
        reject(new Error(`${method}: no answer from the browser in 120 s`));
      }, 120000);
      const done = (f) => (v) => {
        clearTimeout(timer);
        f(v);
      };
      this.waiting.set(id, {resolve: done(resolve), reject: done(reject), method});
      this.proc.stdio[3].write(JSON.stringify(msg) + '\0');
    });
  }

  on(listener) { this.listeners.push(listener); }

  async newPage() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.send('Target.attachToTarget', {targetId, flatten: true});
    return new Page(this, sessionId, targetId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) { /* already gone */ }
    const exited = new Promise((r) => this.proc.once('exit', r));
    this.proc.kill('SIGKILL');
    await Promise.race([exited, new Promise((r) => setTimeout(r, 3000))]);
    rmSync(this.profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
  }
}

export class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];  // {type, text}
    this.errors = [];
    browser.on((msg) => {
      if (msg.sessionId !== sessionId) return;
      if (msg.method === 'Runtime.consoleAPICalled') {
        const text = msg.params.args.map((a) => a.value !== undefined ? String(a.value) : a.description || '').join(' ');
        this.console.push({type: msg.params.type, text});
        if (msg.params.type === 'error') this.errors.push(text);
      } else if (msg.method === 'Runtime.exceptionThrown') {
        const d = msg.params.exceptionDetails;
        const text = (d.exception && (d.exception.description || d.exception.value)) || d.text;
        // emscripten's main loop leaves main() by throwing 'unwind': expected, not an error.
        if (!/\bunwind\b/.test(String(text))) this.errors.push('uncaught: ' + text);
      } else if (msg.method === 'Log.entryAdded' && msg.params.entry.level === 'error') {
        const e = msg.params.entry;
        // The game's own downloads (the promotion list) cannot reach outside hosts from a test machine;
        // a failure of the page's own files is an error.
        if (e.source === 'network' && this.origin && e.url && !e.url.startsWith(this.origin)) return;
        // Chrome's notes on its own interventions (a touch it would not let the page cancel) are no fault.
        if (e.source === 'intervention') return;
        this.errors.push('log: ' + e.text + ' ' + (e.url || ''));
      }
    });
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  async open(url, {width, height}) {
    this.origin = new URL(url).origin;
    await this.send('Runtime.enable');
    await this.send('Log.enable');
    await this.send('Page.enable');
    await this.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: true});
    await this.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
    await this.send('Page.navigate', {url});
  }

  async reload() { await this.send('Page.reload', {ignoreCache: true}); }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) throw new Error('evaluate: ' + r.exceptionDetails.text);
    return r.result.value;
  }

  async waitFor(expression, timeoutMs, what) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const v = await this.evaluate(expression).catch(() => undefined);
      if (v) return v;
      if (Date.now() > until) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what || expression}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  async waitForConsole(pattern, timeoutMs, from = 0) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const hit = this.console.slice(from).find((c) => pattern.test(c.text));
      if (hit) return hit;
      if (Date.now() > until) throw new Error(`timed out after ${timeoutMs} ms waiting for a console line ${pattern}`);
      await new Promise((r) => setTimeout(r, 100));
    }
  }

  // A finger's tap, as a phone's touch screen sends it.
  async tap(x, y) {
    const point = [{x, y, radiusX: 4, radiusY: 4, force: 1, id: 1}];
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point});
    await new Promise((r) => setTimeout(r, 80));
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  async screenshot() {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    return Buffer.from(data, 'base64');
  }
}

// Decodes an 8-bit RGB or RGBA PNG (what the browser's screenshots are) into {width, height, rgba}.
export function readPng(buf) {
  let at = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at), kind = buf.toString('latin1', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error('unsupported PNG');
      type = body[9];
    } else if (kind === 'IDAT') {
      idat.push(body);
    }
    at += 12 + len;
  }
  const bpp = type === 6 ? 4 : 3, stride = width * bpp;
  const raw = inflateSync(Buffer.concat(idat));
  const rgba = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride), p = 0;
  for (let y = 0; y < height; ++y) {
    const filter = raw[p++];
    const line = Buffer.from(raw.subarray(p, p + stride));
    p += stride;
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? line[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      let v = line[i];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = v & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) rgba[(y * width + x) * 4 + k] = line[x * bpp + k];
      rgba[(y * width + x) * 4 + 3] = bpp === 4 ? line[x * bpp + 3] : 255;
    }
    prev = line;
  }
  return {width, height, rgba};
}

// How many distinct colours (to 4 bits a channel) a picture holds: a drawn scene has hundreds, a blank
// or single-colour canvas one or two.
export function colourCount(png) {
  const seen = new Set();
  for (let i = 0; i < png.rgba.length; i += 4 * 7)
    seen.add(((png.rgba[i] >> 4) << 8) | ((png.rgba[i + 1] >> 4) << 4) | (png.rgba[i + 2] >> 4));
  return seen.size;
}
