// What the browser tests share: the page's own server (web/serve.py), Debian's
// chromium driven by Playwright as a phone, and the level scripts played as
// real touches through chromium's input pipeline.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const webDir = path.resolve(repo, process.env.OUTWIT_WEB_DIR || 'build-web/site');
// Where the pictures a person looks at are kept (the phone's screen, the
// sideways notice, a failed save); none when unset.
export const shotsDir = process.env.OUTWIT_WEB_SHOTS ? path.resolve(repo, process.env.OUTWIT_WEB_SHOTS) : null;
export const nativeGame = path.resolve(repo, process.env.OUTWIT_NATIVE || 'build/outwit');
export const levelsDir = path.join(repo, 'tests/levels');

// A phone: 360 x 640 CSS pixels at three device pixels each, so the canvas
// has the game's 1080 x 1920 pixels.
export const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
// The browser delivers touches at whole CSS pixels; the levels' scripts aim
// at single game pixels (a drop checked within half a pixel), so they are
// played on a phone whose CSS pixel is the game's pixel.
export const exactPhone = { viewport: { width: 1080, height: 1920 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true };

// The server and the browser of the test file that runs (startBrowser).
export const session = { server: null, origin: null, browser: null };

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

// The page's own server (web/serve.py, as scripts/web runs it) on a free
// loopback port: its address and the process.
export async function startServer(folder) {
  const child = spawn('/usr/bin/python3', [path.join(repo, 'web/serve.py'), folder, '--port', '0', '--quiet'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    let seen = '';
    child.stdout.on('data', (chunk) => {
      seen += chunk;
      const line = /^(http:\/\/[^\s]+)\/\n/m.exec(seen);
      if (line) resolve(line[1]);
    });
    child.on('exit', (code) => reject(new Error(`web/serve.py ended (${code}) before serving`)));
  });
  return { child, origin: address };
}

export async function startBrowser() {
  assert.ok(fs.existsSync(path.join(webDir, '.served')), `no page in ${webDir}: run scripts/web --build`);
  session.server = await startServer(webDir);
  session.origin = session.server.origin;
  session.browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      // A stand-in microphone, for the page that is allowed one.
      '--use-fake-device-for-media-stream'],
  });
}

export async function stopBrowser() {
  await session.browser?.close();
  session.server?.child.kill();
}

// A page of a fresh phone (its own, empty IndexedDB) that remembers every
// console error and uncaught exception. The init script, if any, runs in
// the page before its own (a browser without some feature, say).
export async function openPhone(permissions = [], device = phone, initScript = null) {
  const context = await session.browser.newContext({ ...device, permissions });
  if (initScript) await context.addInitScript(initScript);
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

export const asked = (page) => page.evaluate(() => window.outwitAsked);

export async function load(page, query = '') {
  await page.goto(`${session.origin}/${query}`);
  await page.waitForFunction(() => window.Module?.outwitDevice?.framesDrawn > 0, null, { timeout: 60000 });
}

export const call = (page, name, type, args = [], argTypes = args.map(() => 'string')) =>
  page.evaluate(([n, t, a, at]) => Module.ccall(n, t, at, a), [name, type, args, argTypes]);
export const check = (page, step) => call(page, 'outwit_check', 'string', [JSON.stringify(step)]);
export const scene = (page) => call(page, 'outwit_scene', 'string');
export const gameTime = (page) => call(page, 'outwit_game_time', 'number');

// Waits inside the page, one round trip each: the scripts' timing (a double
// tap within 0.4 s) leaves no room for polling from outside.
export async function waitFrames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    const target = Module.outwitDevice.frames + n;
    const check = () => (Module.outwitDevice.frames >= target ? resolve() : requestAnimationFrame(check));
    check();
  }), count);
}

export async function waitGameSeconds(page, seconds) {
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
export async function waitForProfileStored(page, after = 0) {
  await page.waitForFunction((n) => Module.outwitDevice.syncs > n && !Module.outwitDevice.syncing, after, { timeout: 10000 })
    .catch(() => assert.fail('the saved profile never reached IndexedDB'));
}

// The phone sends the page to the background or brings it back: what a
// browser reports (document.hidden and a visibilitychange event).
export async function setHidden(page, hidden) {
  await page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => value });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (value ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// --- the solution scripts, played as touches -----------------------------

// Where a script's target is on the page: an object path, [x, y] in the
// game's screen pixels, or true for where that finger already is.
export async function locate(page, target, fingers, finger) {
  if (target === true) return fingers.get(finger);
  const where = Array.isArray(target) ? `${target[0]},${target[1]}` : target;
  const found = await call(page, 'outwit_locate', 'string', [where]);
  assert.ok(found, `no active object at "${where}"`);
  const [x, y] = found.split(' ').map(Number);
  return { x, y };
}

export function splitTarget(value) {
  if (value !== null && typeof value === 'object' && !Array.isArray(value))
    return { target: value.at ?? true, finger: value.finger ?? 0 };
  return { target: value, finger: 0 };
}

export async function sendTouches(touch, type, fingers) {
  const touchPoints = [...fingers].map(([id, point]) => ({ id, x: point.x, y: point.y }));
  await touch.send('Input.dispatchTouchEvent', { type, touchPoints });
}

export async function playScript(page, touch, file) {
  await playSteps(page, touch, JSON.parse(fs.readFileSync(file, 'utf8')).steps, path.relative(repo, file));
}

// The headless runner gives a tap two frames and a press or a release one;
// a page's touch takes longer to arrive. Waits keep to the script's own
// timeline, so that the time lost delivering a touch comes out of the next
// wait and a double tap stays within its window.
export const frameSeconds = 1 / 60;
export const stepSeconds = { tap: 2 * frameSeconds, press: frameSeconds, release: frameSeconds, move: frameSeconds,
  type: frameSeconds, backspace: frameSeconds, enter: frameSeconds, focus: frameSeconds };

export async function playSteps(page, touch, steps, name) {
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


// A wait that never ends (a clock that stands still) fails the test instead of CI.
// Milliseconds of work per frame (Module.outwitDevice.frameWork), in a line.
export function frameWorkShares(frames) {
  const sorted = [...frames].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))];
  const mean = sorted.reduce((sum, ms) => sum + ms, 0) / sorted.length;
  return { median: at(0.5), p99: at(0.99), mean, worst: sorted.at(-1), count: sorted.length };
}

export function describeFrameWork(frames) {
  const { median, p99, mean, worst, count } = frameWorkShares(frames);
  return `${median.toFixed(2)} ms median, ${p99.toFixed(2)} ms 99th percentile, ${mean.toFixed(2)} ms mean, ` +
    `${worst.toFixed(1)} ms worst over ${count} frames`;
}

export const pageTimeout = 120000;
export const levelsTimeout = 900000;

// A new player's menu opens on the day's hints; closed unclaimed, the menu is free.
export const closeDailyHints = { tap: 'Canvas/DailyRewardPopUp/PopUp/CloseButton' };

// A picture for a person to look at, when OUTWIT_WEB_SHOTS names a folder.
export async function keepShot(page, name) {
  if (!shotsDir) return;
  fs.mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, name) });
}
