// What a phone's player meets around the game in the browser: the server
// sends the game's files alone, compressed; the page installs and plays
// offline; it fills a 390 x 844 phone at 3x inside its safe area and counts
// its download up over a 9 Mbit/s link; sideways it says to turn the phone;
// what the browser lacks is said instead of "Loading…"; a save that storage
// refuses is reported, retried and stored on the next start; a fingertip
// may roll while it taps; the upside-down level reads the phone's sensor
// (or the drawer of phone moves); the back button opens the quit dialog and
// a touch on a text field opens the keyboard.
//
//   OUTWIT_WEB_SHOTS  a folder for the screenshots a person looks at
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import {
  check, closeDailyHints, describeFrameWork, frameWorkShares, keepShot, load, locate, openPhone, pageTimeout, playSteps,
  sendTouches, session, startBrowser, startServer, stopBrowser, waitFrames, waitForProfileStored, waitGameSeconds, webDir,
} from './harness.mjs';

before(startBrowser);
after(stopBrowser);

// A current phone: 390 x 844 CSS pixels at three device pixels each.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const sideways = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const served = () => JSON.parse(fs.readFileSync(path.join(webDir, '.served'), 'utf8'));

function get(address, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(address, { headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    }).on('error', reject);
  });
}

const shown = (page, id) => page.evaluate((which) => {
  const element = document.getElementById(which);
  return !!element && !element.hidden && getComputedStyle(element).display !== 'none';
}, id);
const textOf = (page, id) => page.evaluate((which) => document.getElementById(which)?.textContent ?? '', id);
const pageText = (page, key) => page.evaluate((which) => window.outwitPage.text(which), key);

test('the server sends the game\'s files and nothing else, compressed as the browser accepts', { timeout: pageTimeout }, async () => {
  const origin = session.origin;
  const page = await get(`${origin}/`, { 'Accept-Encoding': 'br, gzip' });
  assert.equal(page.status, 200);
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  for (const [name, encoding] of [['outwit.wasm', 'br'], ['outwit.data', 'gzip'], ['outwit.js', null]]) {
    const accepted = encoding === 'br' ? 'gzip, deflate, br' : encoding ?? 'identity';
    const answer = await get(`${origin}/${name}`, { 'Accept-Encoding': accepted });
    assert.equal(answer.status, 200, name);
    assert.equal(answer.headers['content-encoding'], encoding ?? undefined, `${name} sent as ${encoding}`);
    const suffix = { br: '.br', gzip: '.gz' }[encoding] ?? '';
    assert.equal(answer.body.length, fs.statSync(path.join(webDir, name + suffix)).size, `${name}: the prepared copy`);
    // Unchanged, it costs a 304.
    const again = await get(`${origin}/${name}`, { 'Accept-Encoding': accepted, 'If-None-Match': answer.headers.etag });
    assert.equal(again.status, 304, `${name} revalidated`);
  }
  // The build folder's own files, the list itself, the copies by name, and
  // anything outside the page's folder are not the game's.
  for (const name of ['CMakeCache.txt', '../CMakeCache.txt', '%2e%2e/CMakeCache.txt', '.served', 'outwit.wasm.br',
    'outwit.js.sha256', 'icons/', 'site/index.html', 'build.ninja']) {
    assert.equal((await get(`${origin}/${name}`)).status, 404, `/${name} is not served`);
  }
});

test('installed from the page, the game is kept offline and plays with the network off; a new build replaces it', { timeout: 4 * pageTimeout }, async () => {
  // The manifest: the game's name, a full screen held upright, and its icons.
  const { context, page, errors, touch } = await openPhone([], phone);
  await load(page, '?scene=Main');
  const manifestAddress = await page.evaluate(() => document.querySelector('link[rel=manifest]')?.href);
  assert.ok(manifestAddress, 'the page names its manifest');
  const manifest = JSON.parse((await get(manifestAddress)).body.toString('utf8'));
  assert.equal(manifest.name, 'Outwit');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display), `display ${manifest.display}`);
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9A-Fa-f]{6}$/);
  assert.match(manifest.background_color, /^#[0-9A-Fa-f]{6}$/);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((entry) => entry.sizes === `${size}x${size}` && entry.purpose !== 'maskable');
    assert.ok(icon, `an icon of ${size} pixels`);
    const picture = PNG.sync.read((await get(new URL(icon.src, manifestAddress).href)).body);
    assert.deepEqual([picture.width, picture.height], [size, size], icon.src);
  }
  assert.ok(manifest.icons.some((entry) => entry.purpose === 'maskable'), 'a maskable icon');

  // The service worker keeps every served file once the game runs.
  const cached = await page.waitForFunction(async () => {
    const names = await caches.keys();
    if (names.length !== 1 || !navigator.serviceWorker.controller) return false;
    const cache = await caches.open(names[0]);
    return (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1)).sort();
  }, null, { timeout: 60000, polling: 250 }).then((handle) => handle.jsonValue());
  // The worker itself is kept by the browser, not in the cache.
  assert.deepEqual(cached, ['', ...served().filter((name) => name !== 'sw.js')].sort(), 'every file of the page is kept');

  // No network: the page starts from the home screen's address and plays.
  await context.setOffline(true);
  assert.ok(await page.evaluate(async () => (await fetch('./')).ok), 'the start address answers offline');
  await load(page, '?scene=Main');
  await waitGameSeconds(page, 0.5);
  await playSteps(page, touch, [{ expect: { scene: 'Main' } }, closeDailyHints,
    { expect: { shown: 'Canvas/DailyRewardPopUp', is: false } }], 'offline');
  assert.deepEqual(errors, []);
  await context.close();

  // A new build: its worker installs beside the old one's files and, taking
  // over, leaves only its own cache.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'outwit-web-update-'));
  fs.cpSync(webDir, folder, { recursive: true });
  const copy = await startServer(folder);
  try {
    const second = await openPhone([], phone);
    await second.page.goto(`${copy.origin}/?scene=Main`);
    await second.page.waitForFunction(async () => (await caches.keys()).length === 1 && !!navigator.serviceWorker.controller,
      null, { timeout: 60000, polling: 250 });
    const before = await second.page.evaluate(() => caches.keys());
    const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
    const version = /const version = '([0-9a-f]+)'/.exec(worker)[1];
    const newer = `${version.slice(0, -4)}beef`;
    fs.writeFileSync(path.join(folder, 'sw.js'), worker.replace(version, newer));
    for (const suffix of ['.gz', '.br']) fs.rmSync(path.join(folder, `sw.js${suffix}`), { force: true });
    await second.page.reload();
    await second.page.waitForFunction(async (name) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === name;
    }, `outwit-${newer}`, { timeout: 60000, polling: 250 });
    assert.notDeepEqual(before, [`outwit-${newer}`]);
    assert.deepEqual(second.errors, []);
    await second.context.close();
  } finally {
    copy.child.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test('on a phone the game fills the screen inside its safe area, after a download that shows its progress', { timeout: pageTimeout }, async () => {
  const { context, page, errors } = await openPhone([], phone, () => {
    // Every value the progress bar shows, as the player would see it count up.
    window.outwitProgress = [];
    new MutationObserver(() => {
      const bar = document.getElementById('loading');
      if (bar) window.outwitProgress.push(Number(bar.getAttribute('aria-valuenow')));
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-valuenow'] });
  });
  const cdp = await context.newCDPSession(page);
  // A notch above (47 CSS pixels) and a home bar below (34), as on a current phone.
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 47, topMax: 47, bottom: 34, bottomMax: 34 } });
  // A phone's mobile data: 9 Mbit/s down, 40 ms each way.
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 4e6 / 8 });
  const started = Date.now();
  await page.goto(`${session.origin}/?scene=Main`);
  // The player's view while it loads: a third of the way.
  await page.waitForFunction(() => Number(document.getElementById('loading')?.getAttribute('aria-valuenow')) >= 33,
    null, { timeout: 60000, polling: 50 });
  await keepShot(page, 'phone-loading.png');
  await page.waitForFunction(() => window.Module?.outwitDevice?.framesDrawn > 0, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => Module.outwitDevice.firstFrameMs);
  console.log(`budget: first drawn frame over 9 Mbit/s ${(firstFrame / 1000).toFixed(1)} s after navigation ` +
    `(${((Date.now() - started) / 1000).toFixed(1)} s seen by the test)`);
  const progress = await page.evaluate(() => window.outwitProgress);
  const between = new Set(progress.filter((value) => value > 0 && value < 100));
  assert.ok(between.size >= 10, `the progress counted up in steps (${[...between].join(', ')})`);
  assert.deepEqual(progress, [...progress].sort((a, b) => a - b), 'the progress never goes back');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // The canvas is the safe area: nothing of the game under the notch or the home bar.
  const box = await page.evaluate(() => {
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { left: rect.left, top: rect.top, width: rect.width, height: rect.height, pixels: document.getElementById('canvas').width };
  });
  assert.deepEqual(box, { left: 0, top: 47, width: 390, height: 844 - 47 - 34, pixels: 390 * 3 });
  await waitGameSeconds(page, 2);
  await keepShot(page, 'phone-menu.png');
  await playSteps(page, null, [{ expect: { scene: 'Main' } }], 'menu');

  // The menu left alone, at the phone's full 3x: its logo bobs slowly, a
  // frame draws only once the bob has moved a pixel, and then pictures
  // already rasterised, so the work stays small; then again on a phone four
  // times slower.
  const takeFrameWork = () => page.evaluate(() => Module.outwitDevice.frameWork.splice(0));
  for (const slower of [1, 4]) {
    if (slower > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: slower });
    await waitGameSeconds(page, 1);
    await takeFrameWork();
    await waitGameSeconds(page, 3);
    const frames = await takeFrameWork();
    console.log(`budget: the idle menu's frame at 390 x 844 x 3${slower > 1 ? `, CPU ${slower} times slower` : ''}: ` +
      describeFrameWork(frames));
    // Twice the 4 ms (16 ms four times slower) a phone must keep: CI's
    // machine draws WebGL in software, under load.
    assert.ok(frameWorkShares(frames).median <= 8 * slower,
      `the idle menu's frames work ${describeFrameWork(frames)}${slower > 1 ? ` at ${slower} times slower` : ''}`);
  }
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  assert.deepEqual(errors, []);
  await context.close();
});

test('held sideways, the phone says to turn it upright, in the game\'s language', { timeout: pageTimeout }, async () => {
  const { context, page, errors } = await openPhone([], sideways);
  await load(page, '?scene=Main');
  assert.ok(await shown(page, 'turn'), 'the notice is up');
  for (const { language, words } of [{ language: 'en', words: 'Turn your phone upright to play' },
    { language: 'de', words: 'Halte dein Handy hochkant, um zu spielen' },
    { language: 'ru', words: 'Поверните телефон вертикально, чтобы играть' }]) {
    // The player's choice in the game's own settings; the page follows it.
    assert.equal(await check(page, { setting: { key: 'language', value: language } }), '');
    await waitFrames(page, 2);
    assert.equal(await textOf(page, 'turnText'), words);
    await keepShot(page, `landscape-notice-${language}.png`);
  }
  assert.deepEqual(errors, []);
  await context.close();
  // Upright, no notice.
  const upright = await openPhone([], phone);
  await load(upright.page, '?scene=Main');
  assert.equal(await shown(upright.page, 'turn'), false);
  await upright.context.close();
});

// --- what the browser lacks ---------------------------------------------------

const noIndexedDB = () => Object.defineProperty(window, 'indexedDB', { configurable: true, get: () => undefined });
const refusedIndexedDB = () => {
  IDBFactory.prototype.open = function () { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); };
};

// Each in the browser's language, before the game could say which it plays in.
for (const { name, init, key, route, locales } of [
  { name: 'no WebAssembly', init: () => { delete window.WebAssembly; }, key: 'noWasm', locales: ['en-US', 'de-DE', 'ru-RU'] },
  { name: 'no WebGL', key: 'noWebgl', locales: ['en-US', 'de-DE', 'ru-RU'],
    init: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    } },
  { name: 'a download that fails', key: 'loadFailed', route: '**/outwit.data', locales: ['en-US'] },
]) {
  test(`${name}: the page says so instead of "Loading…"`, { timeout: pageTimeout }, async () => {
    const english = [];
    for (const locale of locales) {
      const { context, page } = await openPhone([], { ...phone, locale }, init);
      if (route) await page.route(route, (request) => request.abort());
      await page.goto(`${session.origin}/?scene=Main`);
      await page.waitForFunction(() => window.outwitPage?.noticeShown(), null, { timeout: 30000 });
      assert.equal(await page.evaluate(() => window.outwitPage.noticeShown()), key);
      const words = await textOf(page, 'noticeText');
      assert.equal(words, await pageText(page, key));
      if (locale === 'en-US') english.push(words);
      else assert.notEqual(words, english[0], `${locale}: still in English`);
      assert.equal(await page.evaluate(() => document.getElementById('loading')), null, 'no "Loading…" behind it');
      await keepShot(page, `${key}-${locale.slice(0, 2)}.png`);
      await context.close();
    }
  });
}

for (const { name, init } of [{ name: 'no IndexedDB', init: noIndexedDB }, { name: 'IndexedDB refused', init: refusedIndexedDB }]) {
  test(`${name}: the game plays from memory and says its progress will not be kept`, { timeout: pageTimeout }, async () => {
    const { context, page, errors, touch } = await openPhone([], phone, init);
    await load(page, '?scene=Main');
    await page.waitForFunction(() => window.outwitPage.bandShown() === 'memoryOnly', null, { timeout: 10000 });
    assert.equal(await textOf(page, 'bandTitle'), await pageText(page, 'memoryOnly'));
    await playSteps(page, touch, [closeDailyHints, { setting: { key: 'LastLevelUnclocked', value: 4 } },
      { expect: { setting: 'LastLevelUnclocked', equals: 4 } }], 'memory');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

// Storage that refuses writes as a full quota does, while the flag is set:
// a transaction that stored anything aborts with a QuotaExceededError as it
// would commit; reading stays possible.
const fullStorage = () => {
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    const request = put.apply(this, args);
    const transaction = this.transaction;
    if (sessionStorage.getItem('outwit-test-full') === '1' && !transaction.outwitRefused) {
      transaction.outwitRefused = true;
      Object.defineProperty(transaction, 'error', { get: () => new DOMException('The quota has been exceeded.', 'QuotaExceededError') });
      request.addEventListener('success', () => { try { transaction.abort(); } catch (error) { /* already over */ } });
    }
    return request;
  };
};

test('a save that storage refuses is reported and retried, and a page closed meanwhile stores it on its next start', { timeout: 2 * pageTimeout }, async () => {
  const { context, page, errors } = await openPhone([], phone, fullStorage);
  await load(page, '?scene=Main');
  await page.evaluate(() => sessionStorage.setItem('outwit-test-full', '1'));
  assert.equal(await check(page, { setting: { key: 'LastLevelUnclocked', value: 3 } }), '');
  await page.waitForFunction(() => window.outwitPage.bandShown() === 'saveFailed', null, { timeout: 10000 });
  assert.equal(await textOf(page, 'bandTitle'), await pageText(page, 'saveFailed'));
  assert.equal(await page.evaluate(() => Module.outwitDevice.syncing), false, 'the failed save is not left pending');
  await waitGameSeconds(page, 1);
  await keepShot(page, 'storage-failure.png');
  // Tried again on its own, and failing again, said again.
  // (A save under way as storage filled up may still have got through.)
  for (const deadline = Date.now() + 15000; errors.length < 2 && Date.now() < deadline;) await page.waitForTimeout(250);
  assert.ok(errors.length >= 2 && errors.every((line) => line.includes('the profile could not be stored')), errors.join('\n'));

  // Closed before any save got through: the next start has the progress,
  // and still tells that it is not stored.
  await load(page, '?scene=Main');
  assert.equal(await check(page, { expect: { setting: 'LastLevelUnclocked', equals: 3 } }), '');
  await page.waitForFunction(() => window.outwitPage.bandShown() === 'saveFailed', null, { timeout: 10000 });

  // Room again: the retry stores it and the band goes.
  await page.evaluate(() => sessionStorage.removeItem('outwit-test-full'));
  await page.waitForFunction(() => window.outwitPage.bandShown() === null, null, { timeout: 20000 });
  assert.equal(await page.evaluate(() => localStorage.getItem('outwit-unsaved-profile')), null, 'nothing left waiting');
  await load(page, '?scene=Main');
  assert.equal(await check(page, { expect: { setting: 'LastLevelUnclocked', equals: 3 } }), '', 'stored in IndexedDB');
  await context.close();
});

test('a save still under way when the page goes to the background is kept aside until it is stored', { timeout: pageTimeout }, async () => {
  const { context, page, errors } = await openPhone([], phone);
  await load(page, '?scene=Main');
  const syncs = await page.evaluate(() => Module.outwitDevice.syncs);
  // Saved, and hidden at once, while the flush is still under way.
  const keptWhileUnderWay = await page.evaluate(() => {
    Module.ccall('outwit_check', 'string', ['string'], [JSON.stringify({ setting: { key: 'LastLevelUnclocked', value: 7 } })]);
    const underWay = Module.outwitDevice.syncing;
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
    return underWay && localStorage.getItem('outwit-unsaved-profile') !== null;
  });
  assert.ok(keptWhileUnderWay, 'the profile was not kept aside while its save was under way');
  await waitForProfileStored(page, syncs);
  await page.waitForFunction(() => !Module.outwitDevice.syncing && localStorage.getItem('outwit-unsaved-profile') === null,
    null, { timeout: 10000 });
  assert.deepEqual(errors, []);
  await context.close();
});

// --- fingers and sensors --------------------------------------------------------

test('level 5: a fingertip that rolls a pixel while it taps the handle opens the window; a wipe is still a wipe', { timeout: pageTimeout }, async () => {
  const { context, page, errors, touch } = await openPhone([], phone);
  await load(page, '?scene=Level5');
  await waitGameSeconds(page, 0.5);
  const handle = await locate(page, [540, 870], new Map(), 0);
  const touchFrom = async (to) => {
    await sendTouches(touch, 'touchStart', new Map([[0, handle]]));
    await waitFrames(page, 1);
    await sendTouches(touch, 'touchMove', new Map([[0, to]]));
    await waitFrames(page, 1);
    await sendTouches(touch, 'touchEnd', new Map());
    await waitFrames(page, 2);
  };
  // A wipe across the window: a wrong move, the latch stays shut.
  await touchFrom({ x: handle.x + 40, y: handle.y });
  await waitGameSeconds(page, 1.5);
  assert.equal(await check(page, { expect: { active: 'CanvasLevel/Puzzle/WindowOpen', is: false } }), '');
  // One CSS pixel each way (three of the phone's): still a tap.
  await touchFrom({ x: handle.x + 1, y: handle.y + 1 });
  assert.equal(await check(page, { expect: { active: 'CanvasLevel/Puzzle/WindowOpen', is: true } }), '');
  assert.deepEqual(errors, []);
  await context.close();
});

// The phone turned upside down and back; the page itself stays upright (a
// phone browser never turns a page upside down).
const upsideDownBySensor = async (page) => {
  const held = (x, y, z) => page.evaluate(([gx, gy, gz]) => {
    window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: gx, y: gy, z: gz } }));
  }, [x, y, z]);
  await held(0, -9.81, 0);
  await waitGameSeconds(page, 0.3);
  await held(0, 9.81, 0);
  await waitGameSeconds(page, 0.2);
};
const upsideDownByDrawer = async (page) => {
  await page.waitForFunction(() => !document.getElementById('drawer').hidden
    && !document.getElementById('drawer').classList.contains('away'), null, { timeout: 10000 });
  await page.tap('#drawerHandle');
  await page.tap('#moves button[data-move="PortraitUpsideDown"]');
  await waitGameSeconds(page, 0.3);
  await page.tap('#moves button[data-move="Portrait"]');
  await waitGameSeconds(page, 0.2);
};

for (const { by, turn } of [{ by: 'its motion sensor alone', turn: upsideDownBySensor },
  { by: 'the drawer of phone moves, on a phone without the sensor', turn: upsideDownByDrawer }]) {
  test(`level 20 is solved by turning the phone upside down, read from ${by}`, { timeout: pageTimeout }, async () => {
    const { context, page, errors } = await openPhone([], phone);
    await load(page, '?scene=Main');
    const syncs = await page.evaluate(() => Module.outwitDevice.syncs);
    assert.equal(await check(page, { setting: { key: 'LastLevelUnclocked', value: 20 } }), '');
    await waitForProfileStored(page, syncs);
    await load(page, '?scene=Level20');
    await waitGameSeconds(page, 0.5);
    await turn(page);
    assert.equal(await page.evaluate(() => screen.orientation.angle), 0, 'the page stayed upright');
    await waitGameSeconds(page, 3);
    assert.equal(await check(page, { expect: { setting: 'LastLevelUnclocked', equals: 21 } }), '');
    assert.deepEqual(errors, []);
    await context.close();
  });
}

test('the back button opens the game\'s quit dialog; a touch on a text field opens the keyboard at once', { timeout: pageTimeout }, async () => {
  const { context, page, errors, touch } = await openPhone([], phone, () => {
    // What has the focus when the touch's own handlers are done: a phone
    // opens its keyboard only for a focus given there.
    window.outwitFocusAtTouchEnd = [];
    window.addEventListener('touchend', () => window.outwitFocusAtTouchEnd.push(document.activeElement?.id ?? ''));
  });
  await load(page, '?scene=Main');
  await waitGameSeconds(page, 0.5);
  await playSteps(page, touch, [closeDailyHints], 'menu');
  const address = page.url();
  await page.goBack();
  await waitFrames(page, 3);
  assert.equal(page.url(), address, 'the page stays');
  assert.equal(await check(page, { expect: { shown: 'Canvas/ExitPopUp', is: true } }), '');
  assert.ok(await page.evaluate(() => window.outwitPage.fullScreenAsked >= 1), 'the first touch asks for the whole screen');

  await load(page, '?scene=Level22');
  await waitGameSeconds(page, 0.5);
  await page.evaluate(() => { window.outwitFocusAtTouchEnd = []; });
  await playSteps(page, touch, [{ tap: 'CanvasLevel/Puzzle/LegsField' }], 'Level22');
  assert.deepEqual(await page.evaluate(() => window.outwitFocusAtTouchEnd), ['typing']);
  assert.deepEqual(errors, []);
  await context.close();
});

// "Show me" by touch: after a skip the level's solution plays with the ghost
// finger and the level starts over when it ends; from the hint panel the
// player's first touch stops it; neither moves the player's progress or hints.
test('after a skip or both hints, "Show me" plays the solution with a ghost finger; it ends, or a touch stops it, and the level starts over', { timeout: 2 * pageTimeout }, async () => {
  const { context, page, errors, touch } = await openPhone([], phone);
  await load(page, '?scene=Main');
  const syncs = await page.evaluate(() => Module.outwitDevice.syncs);
  assert.equal(await check(page, { setting: { key: 'LastLevelUnclocked', value: 11 } }), '');
  assert.equal(await check(page, { setting: { key: 'HintAmount', value: 10 } }), '');
  await waitForProfileStored(page, syncs);
  await load(page, '?scene=Level11');
  await waitGameSeconds(page, 0.5);
  // On a loaded machine the page runs few frames: each popup is waited for, not timed.
  const holds = (expect) => page.waitForFunction((e) => Module.ccall('outwit_check', 'string', ['string'],
    [JSON.stringify({ expect: e })]) === '', expect, { timeout: 15000, polling: 'raf' });
  const appears = (path) => holds({ active: path });
  await playSteps(page, touch, [{ tap: 'CanvasMenu/HeaderMenu/SkipButton' }], 'skip');
  await holds({ shown: 'CanvasMenu/SkipQuestionPopUp' });
  await playSteps(page, touch, [{ tap: 'CanvasMenu/SkipQuestionPopUp/PopUp/ButtonYes' }], 'skip');
  await holds({ shown: 'CanvasMenu/LevelSkipped' });
  await appears('CanvasMenu/LevelSkipped/PopUp/ShowMeButton');
  await keepShot(page, 'showme-skipped.png');

  await playSteps(page, touch, [{ tap: 'CanvasMenu/LevelSkipped/PopUp/ShowMeButton' }], 'show me');
  await appears('CanvasMenu/ShowMeOverlay/Finger');
  await keepShot(page, 'showme-drag.png');
  await appears('CanvasLevel/Puzzle/ScarfWorn');
  // The end: the level as it first loaded, for the player.
  await holds({ active: 'CanvasMenu/ShowMeOverlay', is: false });
  await waitFrames(page, 2);
  await playSteps(page, touch, [{ expect: { scene: 'Level11' } }, { expect: { active: 'CanvasLevel/Puzzle/Scarf', is: true } },
    { expect: { active: 'CanvasLevel/Puzzle/ScarfWorn', is: false } }, { expect: { setting: 'LastLevelUnclocked', equals: 12 } },
    { expect: { setting: 'HintAmount', equals: 8 } }], 'after the replay');

  // The hint panel's button, once both hints are open, plays it too; the
  // player's touch stops it mid-way.
  await playSteps(page, touch, [{ tap: 'CanvasMenu/HeaderMenu/HintHolder' }], 'hints');
  await holds({ shown: 'CanvasMenu/HintPanel' });
  await playSteps(page, touch, [{ tap: 'CanvasMenu/HintPanel/PopUp/CloseButton' }], 'hints');
  await holds({ shown: 'CanvasMenu/HintPanel', is: false });
  await playSteps(page, touch, [{ tap: 'CanvasMenu/HeaderMenu/HintHolder' }], 'hints');
  await holds({ shown: 'CanvasMenu/HintPanel' });
  await appears('CanvasMenu/HintPanel/PopUp/ShowMeButton');
  await playSteps(page, touch, [{ tap: 'CanvasMenu/HintPanel/PopUp/ShowMeButton' }], 'hints');
  await appears('CanvasMenu/ShowMeOverlay/Finger');
  await sendTouches(touch, 'touchStart', new Map([[0, { x: 30, y: 700 }]]));
  await waitFrames(page, 2);
  await sendTouches(touch, 'touchEnd', new Map());
  await waitFrames(page, 4);
  await playSteps(page, touch, [{ expect: { active: 'CanvasMenu/ShowMeOverlay', is: false } },
    { expect: { active: 'CanvasLevel/Puzzle/Scarf', is: true } }, { expect: { active: 'CanvasLevel/Puzzle/ScarfWorn', is: false } },
    { wait: 1 }, { expect: { active: 'CanvasLevel/Puzzle/ScarfWorn', is: false } },
    { expect: { setting: 'HintAmount', equals: 6 } }, { expect: { setting: 'LastLevelUnclocked', equals: 12 } }], 'stopped');
  assert.deepEqual(errors, []);
  await context.close();
});
