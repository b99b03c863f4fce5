// The game in a real browser: Debian's chromium, headless, driven by
// Playwright as a phone with a touch screen. The page must reach the menu,
// the levels must be solved by touches from their solution scripts (the same
// files the native replay tests play), progress must survive reloading the
// page, the menu must look as the native build draws it, and the console
// must stay free of errors. The budgets (download, first frame, frame time)
// are measured on the way and printed.
//
//   OUTWIT_WEB_DIR   the built page (default: build-web)
//   OUTWIT_NATIVE    the native executable, for the reference screenshot (default: build/outwit)
//   CHROMIUM         the browser (default: chromium on PATH)
//   OUTWIT_WEB_LEVELS the levels to play, e.g. "22 28" (default: one of every kind of input)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { PNG } from 'pngjs';

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const webDir = path.resolve(repo, process.env.OUTWIT_WEB_DIR || 'build-web');
const nativeGame = path.resolve(repo, process.env.OUTWIT_NATIVE || 'build/outwit');
const levelsDir = path.join(repo, 'tests/levels');
const solutionsDir = path.join(repo, 'assets/Solutions');

// A phone: 360 x 640 CSS pixels at three device pixels each, so the canvas
// has the game's 1080 x 1920 pixels.
const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The browser delivers touches at whole CSS pixels; the levels' scripts aim
// at single game pixels (a drop checked within half a pixel), so they are
// played on a phone whose CSS pixel is the game's pixel.
const exactPhone = { viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
let server;
let origin;
let browser;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH; set CHROMIUM');
}

before(async () => {
  assert.ok(fs.existsSync(path.join(webDir, 'outwit.wasm')), `no page in ${webDir}: run scripts/web --build`);
  server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = path.join(webDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(webDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      // A stand-in microphone, for the page that is allowed one.
      '--use-fake-device-for-media-stream'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page of a fresh phone (its own, empty IndexedDB) that remembers every
// console error and uncaught exception.
async function openPhone(permissions = [], device = phone) {
  const context = await browser.newContext({ ...device, permissions });
  // What the page asks of the phone, kept instead of done: a new tab would
  // go out to the network, and headless chromium has no vibration motor.
  await context.addInitScript(() => {
    window.outwitAsked = { opened: [], vibrations: [] };
    window.open = (...args) => { window.outwitAsked.opened.push(args); return null; };
    navigator.vibrate = (pattern) => { window.outwitAsked.vibrations.push(pattern); return true; };
  });
  const page = await context.newPage();
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  const touch = await context.newCDPSession(page);
  return { context, page, errors, touch };
}

const asked = (page) => page.evaluate(() => window.outwitAsked);

async function load(page, query = '') {
  await page.goto(`${origin}/${query}`);
  await page.waitForFunction(() => window.Module?.outwitDevice?.framesDrawn > 0, null, { timeout: 60000 });
}

const call = (page, name, type, args = [], argTypes = args.map(() => 'string')) =>
  page.evaluate(([n, t, a, at]) => Module.ccall(n, t, at, a), [name, type, args, argTypes]);
const check = (page, step) => call(page, 'outwit_check', 'string', [JSON.stringify(step)]);
const scene = (page) => call(page, 'outwit_scene', 'string');
const gameTime = (page) => call(page, 'outwit_game_time', 'number');

// Waits inside the page, one round trip each: the scripts' timing (a double
// tap within 0.4 s) leaves no room for polling from outside.
async function waitFrames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    const target = Module.outwitDevice.frames + n;
    const check = () => (Module.outwitDevice.frames >= target ? resolve() : requestAnimationFrame(check));
    check();
  }), count);
}

async function waitGameSeconds(page, seconds) {
  if (seconds <= 0) return;
  await page.evaluate((s) => new Promise((resolve) => {
    const time = () => Module.ccall('outwit_game_time', 'number', [], []);
    const target = time() + s;
    const check = () => (time() >= target - 1e-6 ? resolve() : requestAnimationFrame(check));
    check();
  }), seconds);
}

// Every save goes to IndexedDB at once; the test waits for that flush (one
// after the given count of finished ones), not for the page's unloading.
async function waitForProfileStored(page, after = 0) {
  await page.waitForFunction((n) => Module.outwitDevice.syncs > n && !Module.outwitDevice.syncing, after, { timeout: 10000 })
    .catch(() => assert.fail('the saved profile never reached IndexedDB'));
}

// The phone sends the page to the background or brings it back: what a
// browser reports (document.hidden and a visibilitychange event).
async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// --- the solution scripts, played as touches -----------------------------

// Where a script's target is on the page: an object path, [x, y] in the
// game's screen pixels, or true for where that finger already is.
async function locate(page, target, fingers, finger) {
  if (target === true) return fingers.get(finger);
  const where = Array.isArray(target) ? `${target[0]},${target[1]}` : target;
  const found = await call(page, 'outwit_locate', 'string', [where]);
  assert.ok(found, `no active object at "${where}"`);
  const [x, y] = found.split(' ').map(Number);
  return { x, y };
}

function splitTarget(value) {
  if (value !== null && typeof value === 'object' && !Array.isArray(value))
    return { target: value.at ?? true, finger: value.finger ?? 0 };
  return { target: value, finger: 0 };
}

async function sendTouches(touch, type, fingers) {
  const touchPoints = [...fingers].map(([id, point]) => ({ id, x: point.x, y: point.y }));
  await touch.send('Input.dispatchTouchEvent', { type, touchPoints });
}

async function playScript(page, touch, file) {
  await playSteps(page, touch, JSON.parse(fs.readFileSync(file, 'utf8')).steps, path.relative(repo, file));
}

// The headless runner gives a tap two frames and a press or a release one;
// a page's touch takes longer to arrive. Waits keep to the script's own
// timeline, so that the time lost delivering a touch comes out of the next
// wait and a double tap stays within its window.
const frameSeconds = 1 / 60;
const stepSeconds = { tap: 2 * frameSeconds, press: frameSeconds, release: frameSeconds, move: frameSeconds,
  type: frameSeconds, backspace: frameSeconds, enter: frameSeconds, focus: frameSeconds };

async function playSteps(page, touch, steps, name) {
  const fingers = new Map();   // finger number -> where it touches
  const began = await gameTime(page);
  let timeline = 0;            // where the script is, in game seconds after it began
  let hidden = false;          // the page in the background: game time stands still
  for (const [index, step] of steps.entries()) {
    const [command, value] = Object.entries(step)[0];
    const where = `${name}: step ${index} (${command})`;
    if (command === 'pause' || command === 'resume') {
      // The page's own background: it runs no frame until it is back.
      hidden = command === 'pause';
      await setHidden(page, hidden);
      if (!hidden) await waitFrames(page, 1);
      continue;
    } else if (command === 'focus' && value === !hidden) {
      // The page's visibility already brought it (the driver follows one with the other).
      continue;
    } else if (command === 'wait' && hidden) {
      // Away from the game, seconds pass on the wall clock only.
      await page.waitForTimeout(value * 1000);
      continue;
    } else if (command === 'tap') {
      const point = await locate(page, value, fingers, 0);
      await sendTouches(touch, 'touchStart', new Map([[0, point]]));
      await waitFrames(page, 1);
      await sendTouches(touch, 'touchEnd', new Map());
      await waitFrames(page, 1);
    } else if (command === 'press') {
      const { target, finger } = splitTarget(value);
      fingers.set(finger, await locate(page, target, fingers, finger));
      await sendTouches(touch, 'touchStart', fingers);
      await waitFrames(page, 2);
    } else if (command === 'move') {
      const { target, finger } = splitTarget(value);
      assert.ok(fingers.has(finger), `${where}: finger ${finger} is not down`);
      fingers.set(finger, await locate(page, target, fingers, finger));
      await sendTouches(touch, 'touchMove', fingers);
      await waitFrames(page, 1);
    } else if (command === 'hold') {
      const point = await locate(page, value.at, fingers, 0);
      await sendTouches(touch, 'touchStart', new Map([[0, point]]));
      await waitGameSeconds(page, value.seconds ?? 0);
      await sendTouches(touch, 'touchEnd', new Map());
      await waitFrames(page, 2);
    } else if (command === 'drag') {
      // Pressed at "from", moved every frame along the line, released at "to" after the seconds of game time.
      const from = await locate(page, value.from, fingers, 0);
      const to = await locate(page, value.to, fingers, 0);
      const seconds = value.seconds ?? 0.25;
      await sendTouches(touch, 'touchStart', new Map([[0, from]]));
      await waitFrames(page, 1);
      const start = await gameTime(page);
      for (let done = 0; done < 1;) {
        done = Math.min(1, (await gameTime(page) - start) / seconds);
        const point = { x: from.x + (to.x - from.x) * done, y: from.y + (to.y - from.y) * done };
        await sendTouches(touch, 'touchMove', new Map([[0, point]]));
        await waitFrames(page, 1);
      }
      await sendTouches(touch, 'touchEnd', new Map());
      await waitFrames(page, 2);
    } else if (command === 'release') {
      const { finger } = splitTarget(value);
      assert.ok(fingers.has(finger), `${where}: finger ${finger} is not down`);
      fingers.delete(finger);
      await sendTouches(touch, 'touchEnd', fingers);
      await waitFrames(page, 2);
    } else if (command === 'wait') {
      timeline += value;
      await waitGameSeconds(page, began + timeline - await gameTime(page));
    } else if (command === 'pinch') {
      // Two fingers either side of the centre, closing or spreading over the seconds.
      const seconds = value.seconds ?? 0.5;
      const at = async (distance) => new Map([
        [0, await locate(page, [value.center[0] - distance / 2, value.center[1]], fingers, 0)],
        [1, await locate(page, [value.center[0] + distance / 2, value.center[1]], fingers, 1)]]);
      await sendTouches(touch, 'touchStart', new Map([...(await at(value.from))].slice(0, 1)));
      await sendTouches(touch, 'touchStart', await at(value.from));
      await waitFrames(page, 1);
      const start = await gameTime(page);
      for (let done = 0; done < 1;) {
        done = Math.min(1, (await gameTime(page) - start) / seconds);
        await sendTouches(touch, 'touchMove', await at(value.from + (value.to - value.from) * done));
        await waitFrames(page, 1);
      }
      await sendTouches(touch, 'touchEnd', new Map());
      await waitFrames(page, 2);
    } else if (command === 'accelerometer') {
      // The phone's own event: the page reads the push that holds it up, in m/s².
      await page.evaluate(([x, y, z]) => {
        const g = 9.80665;
        window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: -x * g, y: -y * g, z: -z * g } }));
      }, value);
      await waitFrames(page, 1);
    } else if (command === 'type') {
      await page.keyboard.insertText(value);
      await waitFrames(page, 1);
    } else if (command === 'backspace' || command === 'enter') {
      for (let i = 0; i < (command === 'backspace' ? (value === true ? 1 : value) : 1); ++i)
        await page.keyboard.press(command === 'backspace' ? 'Backspace' : 'Enter');
      await waitFrames(page, 1);
    } else if (command === 'frames') {
      await waitFrames(page, value);
    } else if (['expect', 'setting', 'orientation', 'microphone', 'walk', 'battery', 'clock', 'focus'].includes(command)) {
      // Expectations, and what headless chromium has no device for (its
      // orientation, microphone level, step counter, battery, clock), or a
      // focus change apart from the page's visibility: set inside the game,
      // as the headless runner sets them.
      const failure = await check(page, step);
      assert.equal(failure, '', `${where}: ${failure}`);
    } else {
      assert.fail(`${where}: the browser test cannot play "${command}" yet`);
    }
    if (command === 'drag') timeline += (value.seconds ?? 0.25) + 2 * frameSeconds;
    else if (command === 'hold') timeline += (value.seconds ?? 0) + 2 * frameSeconds;
    else if (command === 'pinch') timeline += (value.seconds ?? 0.5) + 2 * frameSeconds;
    else if (command === 'frames') timeline += value * frameSeconds;
    else timeline += stepSeconds[command] ?? 0;
  }
}

function levelNumbers() {
  return fs.readdirSync(solutionsDir)
    .map((name) => /^Level([1-9][0-9]*)\.json$/.exec(name))
    .filter((match) => match)
    .map((match) => Number(match[1]))
    .sort((a, b) => a - b);
}

// The levels the browser plays: the first one (with its wrong move) and, for
// every command the solution scripts use, the first level that uses it. The
// set grows with the kinds of input, not with the campaign, so the test's
// time stays bounded however many levels there are; the native replay tests
// play every level.
function levelsToPlay(levels) {
  // OUTWIT_WEB_LEVELS="22 28" plays those instead, to look into one.
  if (process.env.OUTWIT_WEB_LEVELS) return process.env.OUTWIT_WEB_LEVELS.split(/[\s,]+/).filter(Boolean).map(Number);
  const chosen = new Set([levels[0]]);
  const commands = new Set();
  for (const level of levels) {
    const { steps } = JSON.parse(fs.readFileSync(path.join(solutionsDir, `Level${level}.json`), 'utf8'));
    for (const step of steps) {
      const command = Object.keys(step)[0];
      if (!commands.has(command)) {
        commands.add(command);
        chosen.add(level);
      }
    }
  }
  return [...chosen].sort((a, b) => a - b);
}

// --- screenshots -----------------------------------------------------------

// Two renderers never place a glyph on the same sub-pixel: the screens are
// compared in blocks of 8 x 8 pixels, where such shifts average out and a
// wrong font, colour, layout or missing picture still shows.
function compareScreens(actual, expected, block = 8) {
  assert.equal(actual.width, expected.width, 'screenshot width');
  assert.equal(actual.height, expected.height, 'screenshot height');
  const columns = Math.floor(actual.width / block);
  const rows = Math.floor(actual.height / block);
  let total = 0;
  let far = 0;
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column) {
      let worst = 0;
      for (let channel = 0; channel < 3; ++channel) {
        let sum = 0;
        for (let y = row * block; y < (row + 1) * block; ++y)
          for (let x = column * block; x < (column + 1) * block; ++x) {
            const i = (y * actual.width + x) * 4 + channel;
            sum += actual.data[i] - expected.data[i];
          }
        const difference = Math.abs(sum) / (block * block);
        total += difference;
        worst = Math.max(worst, difference);
      }
      if (worst > 32) far++;
    }
  }
  return { meanDifference: total / (columns * rows * 3), farBlocks: far / (columns * rows) };
}

// --- the tests -------------------------------------------------------------

// A wait that never ends (a clock that stands still) fails the test instead of CI.
const pageTimeout = 120000;
const levelsTimeout = 900000;

// A new player's menu opens on the day's hints; closed unclaimed, the menu is free.
const closeDailyHints = { tap: 'Canvas/DailyRewardPopUp/PopUp/CloseButton' };

function downloadSize() {
  let raw = 0;
  let compressed = 0;
  for (const name of ['index.html', 'outwit.js', 'outwit.wasm', 'outwit.data']) {
    const bytes = fs.readFileSync(path.join(webDir, name));
    raw += bytes.length;
    compressed += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  return `${(compressed / 1048576).toFixed(2)} MiB compressed (gzip), ${(raw / 1048576).toFixed(2)} MiB as served`;
}

test('the page loads, reaches the menu and looks as the native menu does', { timeout: pageTimeout }, async () => {
  console.log(`budget: download ${downloadSize()}`);
  const { context, page, errors, touch } = await openPhone();
  const started = Date.now();
  await load(page, '?scene=Main');
  const firstFrame = await page.evaluate(() => Module.outwitDevice.firstFrameMs);
  console.log(`budget: first drawn frame ${Math.round(firstFrame)} ms after navigation (${Date.now() - started} ms seen by the test)`);
  assert.equal(await scene(page), 'Main');
  await waitGameSeconds(page, 4 - await gameTime(page));
  const shot = PNG.sync.read(await page.screenshot());

  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'outwit-web-reference-'));
  const reference = path.join(profile, 'menu.png');
  execFileSync(nativeGame, ['--headless', '--scene', 'Main', '--seconds', '4', '--mute', '--profile', profile, '--screenshot', reference],
    { env: { ...process.env, SDL_AUDIODRIVER: 'dummy', SDL_VIDEODRIVER: 'dummy' }, stdio: 'pipe' });
  const expected = PNG.sync.read(fs.readFileSync(reference));
  const { meanDifference, farBlocks } = compareScreens(shot, expected);
  console.log(`menu against the native screenshot: mean difference ${meanDifference.toFixed(2)} of 255, ${(farBlocks * 100).toFixed(2)}% of blocks far off`);
  if (meanDifference >= 1 || farBlocks >= 0.005) {
    fs.writeFileSync(path.join(profile, 'browser.png'), PNG.sync.write(shot));
    assert.fail(`the browser's menu differs from the native one (both in ${profile})`);
  }
  fs.rmSync(profile, { recursive: true, force: true });

  // An outside link opens in a new tab, cut off from the game's page.
  await playSteps(page, touch, [closeDailyHints, { tap: 'Canvas/MainMenu/MoreAppsButton' }], 'menu');
  assert.deepEqual((await asked(page)).opened, [['https://outwit.example/games', '_blank', 'noopener,noreferrer']]);
  assert.deepEqual(errors, []);
  await context.close();
});

// The menu asks for the microphone as it starts; whatever the answer, the
// game goes on, and only the answer's permission is held.
for (const { allowed, line } of [
  { allowed: false, line: 'Microphone refused: the game goes on without it' },
  { allowed: true, line: 'Microphone allowed' },
]) {
  test(`the microphone ${allowed ? 'allowed' : 'refused'} leaves the menu playing`, { timeout: pageTimeout }, async () => {
    const { context, page, errors, touch } = await openPhone(allowed ? ['microphone'] : []);
    await load(page, '?scene=Main');
    await page.waitForFunction((text) => Module.ccall('outwit_check', 'string', ['string'],
      [JSON.stringify({ expect: { trace: 'log', text } })]) === '', line, { timeout: 15000 });
    await playSteps(page, touch, [closeDailyHints, { tap: 'Canvas/MainMenu/MoreAppsButton' }, { expect: { scene: 'Main' } }], 'menu');
    assert.equal((await asked(page)).opened.length, 1);
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Going to the background is the page hidden: the game stops (no frame runs
// while it is away) and comes back where it stopped, not a long frame later.
test('a page sent to the background pauses the game and resumes it where it stopped', { timeout: pageTimeout }, async () => {
  const { context, page, errors } = await openPhone();
  await load(page, '?scene=Main');
  await waitGameSeconds(page, 0.5);
  await setHidden(page, true);
  const away = await gameTime(page);
  await page.waitForTimeout(1000);
  assert.ok(await gameTime(page) - away < 0.05, 'the game ran on in the background');
  // The first frame back counts none of the time away (a frame is at most
  // 0.1 s of game time, whatever the wall clock says); later ones run on.
  // Shown and watched in one go: a round trip between would let frames by.
  const firstFrame = await page.evaluate(() => new Promise((resolve) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => false });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'visible' });
    document.dispatchEvent(new Event('visibilitychange'));
    const target = Module.outwitDevice.frames + 1;
    const check = () => (Module.outwitDevice.frames >= target ? resolve(Module.ccall('outwit_game_time', 'number', [], []))
      : requestAnimationFrame(check));
    check();
  }));
  assert.ok(firstFrame - away < 0.01, `the first frame back moved the game on by ${firstFrame - away} s`);
  await waitFrames(page, 3);
  assert.ok(await gameTime(page) > firstFrame, 'the game stood still after coming back');
  assert.deepEqual(errors, []);
  await context.close();
});

test('levels of every kind of input are solved by touches, and progress survives reloading the page', { timeout: levelsTimeout }, async () => {
  const { context, page, errors, touch } = await openPhone([], exactPhone);
  // Milliseconds of work (step and draw) per frame: in a level's first half
  // second, which draws its pictures for the first time, and while it is played.
  const frameWork = { starting: [], playing: [] };
  const takeFrameWork = () => page.evaluate(() => Module.outwitDevice.frameWork.splice(0));
  const levels = levelNumbers();
  const played = levelsToPlay(levels);
  console.log(`playing levels ${played.join(', ')} of ${levels.length}`);
  let unlocked = 1;   // a fresh profile's
  let loaded = false;
  for (const level of played) {
    // Each level is reached by reloading the page: it advances the player's
    // last unlocked level only if that reached IndexedDB before the reload.
    // Levels left out count as solved, as a player who played them would
    // have it; the store's own script step writes that.
    if (unlocked !== level) {
      if (!loaded) await load(page, '?scene=Main');
      const syncs = await page.evaluate(() => Module.outwitDevice.syncs);
      const seeded = await check(page, { setting: { key: 'LastLevelUnclocked', value: level } });
      assert.equal(seeded, '', seeded);
      await waitForProfileStored(page, syncs);
    }
    console.log(`playing Level${level}`);
    await load(page, `?scene=Level${level}`);
    assert.equal(await scene(page), `Level${level}`);
    // The first frames draw every picture for the first time, slowly; a
    // player looks before touching, and a double tap then fits its window.
    await waitGameSeconds(page, 0.5);
    frameWork.starting.push(...await takeFrameWork());
    if (level === levels[0]) {
      // A wrong move shakes the phone once and costs nothing; the level still plays.
      await playScript(page, touch, path.join(levelsDir, `Level${level}`, 'wrong.json'));
      await waitGameSeconds(page, 1);
      assert.ok((await asked(page)).vibrations.length >= 1, 'a wrong move vibrates');
      assert.equal(await check(page, { expect: { scene: `Level${level}` } }), '');
    }
    await playScript(page, touch, path.join(solutionsDir, `Level${level}.json`));
    await waitGameSeconds(page, 3);   // the win sequence
    // The last level unlocks nothing further.
    unlocked = level === levels.at(-1) ? level : level + 1;
    const stored = await check(page, { expect: { setting: 'LastLevelUnclocked', equals: unlocked } });
    assert.equal(stored, '', `Level${level}: ${stored}`);
    frameWork.playing.push(...await takeFrameWork());
    // Solving the last level again stores nothing new: no flush to wait for.
    if (unlocked !== level) await waitForProfileStored(page);
    loaded = true;
  }
  // And the menu, after one more reload, starts from there.
  await load(page, '?scene=Main');
  const stored = await check(page, { expect: { setting: 'LastLevelUnclocked', equals: unlocked } });
  assert.equal(stored, '', stored);

  const describe = (frames) => {
    const sorted = [...frames].sort((a, b) => a - b);
    const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))].toFixed(2);
    const mean = sorted.reduce((sum, ms) => sum + ms, 0) / sorted.length;
    return `${at(0.5)} ms median, ${at(0.99)} ms 99th percentile, ${mean.toFixed(2)} ms mean, ` +
      `${sorted.at(-1).toFixed(1)} ms worst over ${sorted.length} frames`;
  };
  console.log(`budget: a level's frame works ${describe(frameWork.playing)} while played`);
  console.log(`budget: a level's first half second: ${describe(frameWork.starting)} (its pictures drawn for the first time)`);
  assert.deepEqual(errors, []);
  await context.close();
});

