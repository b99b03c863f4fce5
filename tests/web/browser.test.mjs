// The game in a real browser: Debian's chromium, headless, driven by
// Playwright as a phone with a touch screen. The page must reach the menu,
// the levels must be solved by touches from their solution scripts (the same
// files the native replay tests play), progress must survive reloading the
// page, the menu must look as the native build draws it, and the console
// must stay free of errors. The budgets (download, first frame, frame time)
// are measured on the way and printed.
//
//   OUTWIT_WEB_DIR   the page's site folder (default: build-web/site)
//   OUTWIT_NATIVE    the native executable, for the reference screenshot (default: build/outwit)
//   CHROMIUM         the browser (default: chromium on PATH)
//   OUTWIT_WEB_LEVELS the levels to play, e.g. "22 28" (default: one of every kind of input)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PNG } from 'pngjs';
import {
  asked, check, closeDailyHints, describeFrameWork, exactPhone, gameTime, levelsDir, levelsTimeout, load, nativeGame, openPhone, pageTimeout,
  playScript, playSteps, repo, scene, setHidden, startBrowser, stopBrowser, waitForProfileStored, waitFrames, waitGameSeconds,
  webDir,
} from './harness.mjs';

const solutionsDir = path.join(repo, 'assets/Solutions');

before(startBrowser);
after(stopBrowser);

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


// What a phone downloads before the first frame, as the server sends it:
// each file as it is, and its prepared gzip and brotli copies.
function downloadSize() {
  const sizes = { raw: 0, gzip: 0, brotli: 0 };
  const size = (name) => fs.statSync(path.join(webDir, name)).size;
  for (const name of ['index.html', 'page.js', 'outwit.js', 'outwit.wasm', 'outwit.data']) {
    sizes.raw += size(name);
    sizes.gzip += fs.existsSync(path.join(webDir, `${name}.gz`)) ? size(`${name}.gz`) : size(name);
    sizes.brotli += fs.existsSync(path.join(webDir, `${name}.br`)) ? size(`${name}.br`) : size(name);
  }
  const mib = (bytes) => (bytes / 1048576).toFixed(2);
  return `${mib(sizes.brotli)} MiB brotli, ${mib(sizes.gzip)} MiB gzip, ${mib(sizes.raw)} MiB uncompressed ` +
    `(wasm ${mib(size('outwit.wasm'))}, data ${mib(size('outwit.data'))})`;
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

// The menu asks the game for the microphone as it starts, but the page asks
// the player only once a level listens; whatever the answer, the level goes
// on, only the answer's permission is held, and refused, blowing is a move
// of the drawer.
const countMicrophoneQuestions = () => {
  window.outwitMicrophoneAsked = 0;
  const ask = navigator.mediaDevices.getUserMedia.bind(navigator.mediaDevices);
  navigator.mediaDevices.getUserMedia = (...args) => { window.outwitMicrophoneAsked++; return ask(...args); };
};
for (const { allowed, line } of [
  { allowed: false, line: 'Microphone refused: the game goes on without it' },
  { allowed: true, line: 'Microphone allowed' },
]) {
  test(`the microphone is asked for by a level that listens; ${allowed ? 'allowed' : 'refused'}, the level plays on`, { timeout: pageTimeout }, async () => {
    const { context, page, errors, touch } = await openPhone(allowed ? ['microphone'] : [], undefined, countMicrophoneQuestions);
    await load(page, '?scene=Main');
    await playSteps(page, touch, [closeDailyHints, { tap: 'Canvas/MainMenu/MoreAppsButton' }, { expect: { scene: 'Main' } }], 'menu');
    assert.equal((await asked(page)).opened.length, 1);
    await waitGameSeconds(page, 1);
    assert.equal(await page.evaluate(() => window.outwitMicrophoneAsked), 0, 'the menu asked the player for the microphone');
    const level = 23;
    const syncs = await page.evaluate(() => Module.outwitDevice.syncs);
    assert.equal(await check(page, { setting: { key: 'LastLevelUnclocked', value: level } }), '');
    await waitForProfileStored(page, syncs);
    await load(page, `?scene=Level${level}`);
    await page.waitForFunction((text) => Module.ccall('outwit_check', 'string', ['string'],
      [JSON.stringify({ expect: { trace: 'log', text } })]) === '', line, { timeout: 15000 });
    // Asked; allowed, SDL's capture opens it once more (the browser keeps the answer).
    assert.ok(await page.evaluate(() => window.outwitMicrophoneAsked) >= 1, 'the level never asked for the microphone');
    assert.equal(await check(page, { expect: { scene: `Level${level}` } }), '');
    const blowOffered = () => page.evaluate(() => !!document.querySelector('#moves button[data-move="Blow"]'));
    if (!allowed) await page.waitForFunction(() => !!document.querySelector('#moves button[data-move="Blow"]'), null, { timeout: 5000 });
    else assert.equal(await blowOffered(), false, 'blowing offered beside an allowed microphone');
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
  // The blowing levels listen only with the player's leave: this player gives it.
  const { context, page, errors, touch } = await openPhone(['microphone'], exactPhone);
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

  console.log(`budget: a level's frame works ${describeFrameWork(frameWork.playing)} while played`);
  console.log(`budget: a level's first half second: ${describeFrameWork(frameWork.starting)} (its pictures drawn for the first time)`);
  assert.deepEqual(errors, []);
  await context.close();
});

