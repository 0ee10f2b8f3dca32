// The browser build in headless Chromium, as a phone player meets it: the page loads and draws, taps by
// touch go through the intro to the start screen, a tap opens the level list, the save survives a reload,
// Level 1 starts; and with --level9, the walkthrough script plays Level 9 to its end. Fails on any console
// error other than the main loop's expected unwind.
// Usage: node web/test/page_test.mjs [--site build-web/site] [--level9] [--shots DIR]
import {spawn} from 'node:child_process';
import {mkdirSync, writeFileSync} from 'node:fs';
import {join, resolve} from 'node:path';
import {Browser, colourCount, readPng} from './cdp.mjs';

const argv = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const site = resolve(opt('--site', 'build-web/site'));
const shots = resolve(opt('--shots', 'build-web/shots'));
const level9 = argv.includes('--level9');
mkdirSync(shots, {recursive: true});

let passed = 0, failed = 0;
const results = [];
function check(name, ok, detail = '') {
  if (ok) ++passed;
  else ++failed;
  results.push(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  console.log(results[results.length - 1]);
}

function startServer() {
  return new Promise((resolveServer, reject) => {
    const server = spawn('python3', [resolve('web/serve.py'), '--dir', site, '--port', '0',
                                     '--also', `tests=${resolve('tests/levels')}`],
                         {stdio: ['ignore', 'pipe', 'inherit'], env: {...process.env, SERVE_QUIET: '1'}});
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolveServer({server, base: `http://127.0.0.1:${m[1]}/`});
    });
    server.on('exit', (code) => reject(new Error('the server stopped with ' + code)));
  });
}

const probe = (page, path) => page.evaluate(`JSON.parse(Module.ccall('mw_probe', 'string', ['string'], [${JSON.stringify(path)}]))`);
async function waitActive(page, path, timeoutMs) {
  return page.waitFor(`(() => { const p = JSON.parse(Module.ccall('mw_probe', 'string', ['string'], [${JSON.stringify(path)}])); return p.active ? p : null; })()`, timeoutMs, path + ' active');
}
async function shot(page, name) {
  const png = await page.screenshot();
  writeFileSync(join(shots, name + '.png'), png);
  return colourCount(readPng(png));
}

// Taps a button once it has come to rest (menus slide in), until `opens` is active; a busy machine may
// drop a tap that lands mid-slide, so up to three tries.
async function tapUntil(page, button, opens, timeoutMs) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    await waitActive(page, button, timeoutMs);
    await new Promise((r) => setTimeout(r, 1500));
    const at = await probe(page, button);
    if (at.x === undefined) continue;
    await page.tap(at.x, at.y);
    if (await waitActive(page, opens, timeoutMs).then(() => true, () => false)) return true;
  }
  return false;
}

const START_PLAY = 'Main/LevelSelect/LevelSelectHud/StartMenu/LowerHolder/PlayButton';
const LEVEL_BOX = 'Main/LevelSelect/LevelSelectHud/LevelBox';

async function main() {
  const {server, base} = await startServer();
  const browser = await Browser.launch();
  try {
    const page = await browser.newPage();
    const opened = Date.now();
    await page.open(base + 'index.html?seed=7', {width: 1280, height: 720});
    await page.waitFor('window.mwFirstFrameMs', 180000, 'the first frame');
    const firstFrame = await page.evaluate('Math.round(window.mwFirstFrameMs)');
    check('the page loads and draws its first frame', true, `${firstFrame} ms after navigation start (${Date.now() - opened} ms wall)`);
    // The intro fades in from black (slower than real time on a busy machine: the clock clamps long frames).
    let introColours = 0;
    for (const until = Date.now() + 20000; introColours <= 40 && Date.now() < until;) {
      await new Promise((r) => setTimeout(r, 1000));
      introColours = await shot(page, '1-intro');
    }
    check('the intro draws', introColours > 40, `${introColours} colours`);

    // Held upright, the page asks to turn the phone; turned back, the hint goes.
    await page.send('Emulation.setDeviceMetricsOverride', {width: 390, height: 844, deviceScaleFactor: 1, mobile: true});
    const portrait = await page.evaluate(`getComputedStyle(document.getElementById('turn')).display`);
    await page.send('Emulation.setDeviceMetricsOverride', {width: 1280, height: 720, deviceScaleFactor: 1, mobile: true});
    const landscape = await page.evaluate(`getComputedStyle(document.getElementById('turn')).display`);
    check('portrait shows the turn-your-phone hint, landscape hides it', portrait === 'flex' && landscape === 'none',
          `${portrait} / ${landscape}`);

    // Taps by touch through the intro: the speech bubbles, then its skip button once it shows.
    const until = Date.now() + 120000;
    let reached = false;
    while (Date.now() < until) {
      const play = await probe(page, START_PLAY);
      if (play.active) { reached = true; break; }
      const skip = await probe(page, 'IntroHUD/Skip');
      const blocker = await probe(page, 'IntroHUD/Blocker');
      const target = skip.active && skip.x !== undefined ? skip : blocker.active && blocker.x !== undefined ? blocker : null;
      if (target) await page.tap(target.x, target.y);
      await new Promise((r) => setTimeout(r, 1200));
    }
    check('touch taps go through the intro to the start screen', reached);
    if (!reached) throw new Error('no start screen');
    await new Promise((r) => setTimeout(r, 1500));
    check('the start screen draws', (await shot(page, '2-start')) > 40);

    check('a tap on play opens the level list', await tapUntil(page, START_PLAY, LEVEL_BOX, 15000));
    await new Promise((r) => setTimeout(r, 1500));
    check('the level list draws', (await shot(page, '3-levels')) > 40);

    // The save (the intro seen) is in IndexedDB: after a reload the game opens on the start screen.
    await page.waitFor('Module.dataSyncing === false', 10000, 'the save to reach IndexedDB');
    const before = page.console.length;
    await page.reload();
    await page.waitFor('window.mwFirstFrameMs', 120000, 'the first frame after the reload');
    const again = await waitActive(page, START_PLAY, 20000).catch(() => null);
    const intro = await probe(page, 'Intro');
    check('the save survives a reload (no intro, the start screen at once)',
          again && !intro.active && !page.console.slice(before).some((c) => /GotoLevel 0/.test(c.text)));

    // Level 1 from the level list.
    const listed = await tapUntil(page, START_PLAY, LEVEL_BOX + '/PlayButton', 15000);
    const started = listed && await tapUntil(page, LEVEL_BOX + '/PlayButton', 'Level1', 60000);
    check('Level 1 starts', started, started ? '' : page.console.slice(-8).map((c) => c.text).join(' | '));
    await new Promise((r) => setTimeout(r, 3000));
    check('Level 1 draws', (await shot(page, '4-level1')) > 40);

    // Figures for the notes: frame times over two seconds, memory, bytes fetched.
    const figures = await page.evaluate(`new Promise((done) => {
      const times = []; let last = performance.now();
      function tick(now) { times.push(now - last); last = now;
        if (times.length < 120) requestAnimationFrame(tick);
        else { times.sort((a, b) => a - b);
          const bytes = performance.getEntriesByType('resource').reduce((s, e) => s + (e.transferSize || 0), 0);
          done({median: times[60].toFixed(1), p95: times[114].toFixed(1), wasmMB: (HEAPU8.length / 1048576).toFixed(0),
                jsHeapMB: performance.memory ? (performance.memory.usedJSHeapSize / 1048576).toFixed(0) : '?',
                fetchedMB: (bytes / 1048576).toFixed(1)}); } }
      requestAnimationFrame(tick); })`);
    console.log(`figures: first frame ${firstFrame} ms; Level 1 frame median ${figures.median} ms, p95 ${figures.p95} ms; ` +
                `wasm memory ${figures.wasmMB} MB, JS heap ${figures.jsHeapMB} MB; fetched ${figures.fetchedMB} MB`);

    if (level9) {
      const p9 = await browser.newPage();
      await p9.open(base + 'index.html?level=9&seed=7&script=tests/level09.script', {width: 1280, height: 720});
      const code = await p9.waitFor('window.mwExitCode !== undefined ? String(window.mwExitCode) : null', 900000,
                                    'the Level 9 script to end');
      const why = p9.console.filter((c) => /\.script:\d+/.test(c.text)).map((c) => c.text).slice(-3).join(' | ');
      check('the Level 9 walkthrough plays to its end in the browser', code === '0', `exit code ${code} ${why}`);
      check('no console errors while Level 9 played', p9.errors.length === 0, p9.errors.slice(0, 5).join(' | '));
    }
    check('no console errors', page.errors.length === 0, page.errors.slice(0, 5).join(' | '));
  } catch (e) {
    check('the page test ran to its end', false, e.stack || String(e));
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
}

main();
