// The phone around the game in a page: its sensors, battery, vibration,
// going to the background, the microphone's permission, the keyboard, outside
// links, and the profile kept in IndexedDB (or in memory where the browser
// keeps nothing, which the player is told). The game (app/web/WebGame.cpp) polls
// the readings once a frame and calls the functions here when it needs the
// page; web/page.js, around it, shows what the player must read.
// SDL's Web Audio code calls two helpers of a newer emscripten runtime than
// Debian's: dynCall, to call back into the game, and autoResumeAudioContext.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args || []);
}
var autoResumeAudioContext;
(function () {
  var standardGravity = 9.80665;
  var openable = ['http:', 'https:', 'mailto:'];
  var device = {
    motion: null,    // the accelerometer in the game's units (g) and axes
    tilt: null,      // {beta, gamma} in degrees, from deviceorientation
    ready: false,    // the game runs
    profileLoaded: false,
    syncing: false,
    syncAgain: false,
    syncs: 0,        // finished flushes of the profile, for tests
    syncError: null,
    memoryOnly: false,  // the browser keeps nothing: progress lasts as long as the page
    editing: false,
    firstFrameMs: null,
    framesDrawn: 0,
    refusedAddresses: [],
  };
  Module.outwitDevice = device;
  // The page's side (web/page.js); absent when the game runs in another page.
  function page() { return window.outwitPage || null; }

  // ?scene=Main starts that scene, as the desktop's --scene does.
  var scene = new URLSearchParams(window.location.search).get('scene');
  Module.arguments = scene ? ['--scene', scene] : [];

  // The phone's orientation as the game numbers it (Portrait 1, upside down 2,
  // LandscapeLeft 3, LandscapeRight 4, FaceUp 5, FaceDown 6), when it changed;
  // 0 leaves the game's as it is.
  var lastOrientation = 0;
  device.orientation = function () {
    var now = currentOrientation() || 0;
    if (now === lastOrientation) return 0;
    lastOrientation = now;
    return now;
  };
  // The gravity a phone at rest feels (near 1 g; a shake's swing is not a
  // way of holding it) tells how it is held, whatever the page does: phone
  // browsers never turn a page upside down, so the screen's angle alone
  // would never say so.
  function heldBySensor() {
    var m = device.motion;
    if (!m) return 0;
    var size = Math.sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]);
    if (size < 0.8 || size > 1.2) return 0;
    var x = m[0] / size, y = m[1] / size, z = m[2] / size;
    if (Math.abs(z) > 0.8) return z < 0 ? 5 : 6;
    if (Math.abs(y) > 0.8) return y < 0 ? 1 : 2;
    if (Math.abs(x) > 0.8) return x < 0 ? 3 : 4;
    return 0;
  }
  var sensorHeld = 0;
  function currentOrientation() {
    var held = heldBySensor();
    if (held) sensorHeld = held;
    if (sensorHeld) return sensorHeld;
    var tilt = device.tilt;
    if (tilt && Math.abs(tilt.gamma) < 25) {
      if (Math.abs(tilt.beta) < 25) return 5;
      if (Math.abs(tilt.beta) > 155) return 6;
    }
    var angle = screen.orientation ? screen.orientation.angle : window.orientation;
    if (typeof angle !== 'number') return 0;
    angle = ((Math.round(angle / 90) * 90) % 360 + 360) % 360;
    return {0: 1, 90: 3, 180: 2, 270: 4}[angle];
  }

  window.addEventListener('devicemotion', function (event) {
    var g = event.accelerationIncludingGravity;
    if (!g || g.x === null || g.y === null || g.z === null) return;
    // The page reads the push that holds the phone up; the game reads the pull of gravity.
    device.motion = [-g.x / standardGravity, -g.y / standardGravity, -g.z / standardGravity];
  });
  window.addEventListener('deviceorientation', function (event) {
    if (event.beta === null || event.gamma === null) return;
    device.tilt = {beta: event.beta, gamma: event.gamma};
  });

  // Some phones let a page read its sensors only once the player allows it, on a touch.
  var sensorsAsked = false;
  function askSensors() {
    if (sensorsAsked) return;
    sensorsAsked = true;
    [window.DeviceMotionEvent, window.DeviceOrientationEvent].forEach(function (kind) {
      if (kind && typeof kind.requestPermission === 'function')
        kind.requestPermission().catch(function () { /* refused: the game plays as without the sensor */ });
    });
  }
  // The sound's context starts once the player touches the page.
  autoResumeAudioContext = function (context) {
    device.audioContext = context;
  };
  // Browsers start sound only after a gesture too.
  function resumeSound() {
    var context = device.audioContext || (Module.SDL2 && Module.SDL2.audioContext);
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchend', 'mouseup', 'keydown'].forEach(function (name) {
    window.addEventListener(name, function () { askSensors(); resumeSound(); }, true);
  });

  // The battery's level when it changed (null otherwise), like the orientation.
  var batteryLevel = null;
  device.takeBattery = function () {
    var level = batteryLevel;
    batteryLevel = null;
    return level;
  };
  if (navigator.getBattery) {
    navigator.getBattery().then(function (battery) {
      var read = function () { batteryLevel = battery.level; };
      read();
      battery.addEventListener('levelchange', read);
    }, function () { });
  }

  // A phone may end a page in the background at any moment: a save still
  // under way then is also kept aside, for the next start to store.
  function leaving() {
    device.syncProfile();
    if (device.syncing || device.syncError) keepUnsaved();
  }
  document.addEventListener('visibilitychange', function () {
    if (device.ready) Module._outwit_set_hidden(document.hidden ? 1 : 0);
    if (document.hidden) leaving();
  });
  window.addEventListener('pagehide', leaving);

  device.askMicrophone = function () {
    var answer = function (granted) {
      Module._outwit_microphone_answer(granted ? 1 : 0);
      // Without one, blowing is a move of the drawer.
      if (!granted && page()) page().offerMoves(['Blow']);
    };
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) { answer(false); return; }
    navigator.mediaDevices.getUserMedia({audio: true, video: false}).then(function (stream) {
      // Only the answer matters now; the game opens the microphone when a level listens.
      stream.getTracks().forEach(function (track) { track.stop(); });
      answer(true);
    }, function () { answer(false); });
  };

  device.open = function (address) {
    var scheme = null;
    try { scheme = new URL(address).protocol; } catch (error) { }
    // Only what a browser opens as a page or a mail: never script in an address.
    if (openable.indexOf(scheme) < 0) {
      device.refusedAddresses.push(address);
      console.warn('outwit: not opening "' + address + '"');
      return;
    }
    window.open(address, '_blank', 'noopener,noreferrer');
  };

  // A hidden field takes the keyboard while the game edits a text, so that
  // phones show theirs; what is typed goes to the game as it comes.
  var typing = null;
  device.editText = function (editing) {
    device.editing = !!editing;
    typing = typing || document.getElementById('typing');
    if (!typing) return;
    if (editing) { typing.value = ''; typing.focus(); } else { typing.blur(); }
  };
  // The script loads async: the document may be parsed already, and then
  // DOMContentLoaded has come and gone.
  function listenToTyping() {
    typing = document.getElementById('typing');
    typing.addEventListener('input', function () {
      if (typing.value) Module.ccall('outwit_type', null, ['string'], [typing.value]);
      typing.value = '';
    });
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', listenToTyping);
  else listenToTyping();
  // A phone opens its keyboard only for a focus given while a touch's own
  // handler runs: a touch that ends on a text field focuses the typing field
  // at once, before the game's next frame sees the click. A touch that the
  // game did not take as one (a drag off the field) lets it go again.
  window.addEventListener('touchend', function (event) {
    var touch = event.changedTouches && event.changedTouches[0];
    var canvas = Module.canvas;
    if (!device.ready || !touch || !canvas || device.editing) return;
    var box = canvas.getBoundingClientRect();
    if (!Module._outwit_text_field_at(touch.clientX - box.left, touch.clientY - box.top)) return;
    typing = typing || document.getElementById('typing');
    typing.value = '';
    typing.focus();
    setTimeout(function () { if (!device.editing) typing.blur(); }, 500);
  }, true);
  window.addEventListener('keydown', function (event) {
    if (!device.ready) return;
    var key = {Enter: 1, Backspace: 2, Escape: 3}[event.key];
    if (key) { Module._outwit_key(key); if (key !== 3) event.preventDefault(); }
  });

  // Every save of the game lands in IndexedDB: the whole profile folder in
  // one transaction, so the stored profile is the old one or the new one.
  // A flush that fails (a full quota, storage taken away) is told to the
  // player and tried again; until one succeeds, the profile is also kept in
  // localStorage, so that a page closed meanwhile stores it on its next start.
  var unsavedKey = 'outwit-unsaved-profile';
  var retryMilliseconds = 3000;
  var retry = null;
  var syncDone = null;   // the flush under way's answer, called once
  device.syncProfile = function () {
    if (!device.profileLoaded || device.memoryOnly) return;
    if (device.syncing) { device.syncAgain = true; return; }
    if (retry) { clearTimeout(retry); retry = null; }
    device.syncing = true;
    var answered = false;
    syncDone = function (error) {
      if (answered) return;
      answered = true;
      syncDone = null;
      device.syncing = false;
      device.syncs++;
      device.syncError = error ? String(error) : null;
      if (error) {
        console.error('outwit: the profile could not be stored: ' + error);
        keepUnsaved();
        if (page()) page().showBand('saveFailed');
        retry = setTimeout(function () { retry = null; device.syncProfile(); }, retryMilliseconds);
      } else {
        try { localStorage.removeItem(unsavedKey); } catch (ignored) { /* nothing was kept there */ }
        if (page() && !device.saveProblem) page().showBand(null);
      }
      if (device.syncAgain) { device.syncAgain = false; device.syncProfile(); }
    };
    try {
      FS.syncfs(false, syncDone);
    } catch (error) {
      syncDone(error);
    }
  };
  // IndexedDB gives up a transaction that storage refuses (a full quota)
  // by aborting it, which the file system's own code never hears of: every
  // writing transaction of the profile's database reports its abort here.
  function watchAborts(db) {
    if (db.outwitWatched) return;
    db.outwitWatched = true;
    var transaction = db.transaction;
    db.transaction = function () {
      var made = transaction.apply(db, arguments);
      made.addEventListener('abort', function () {
        if (syncDone) syncDone(made.error || 'the transaction was aborted');
      });
      return made;
    };
  }
  function profileFiles(folder, into) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) profileFiles(path, into);
      else into[path] = btoa(Array.prototype.map.call(FS.readFile(path), function (byte) { return String.fromCharCode(byte); }).join(''));
    });
    return into;
  }
  function keepUnsaved() {
    try {
      localStorage.setItem(unsavedKey, JSON.stringify(profileFiles('/profile', {})));
    } catch (error) {
      console.warn('outwit: the unsaved profile could not be kept either: ' + error);
    }
  }
  // What a page closed before its save got through left: newer than what
  // IndexedDB holds, so it goes back into the profile before the game reads it.
  function restoreUnsaved() {
    var kept = null;
    try { kept = JSON.parse(localStorage.getItem(unsavedKey) || 'null'); } catch (error) { kept = null; }
    if (!kept) return false;
    Object.keys(kept).forEach(function (path) {
      if (path.indexOf('/profile/') !== 0) return;
      var text = atob(kept[path]);
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      var folder = path.slice(0, path.lastIndexOf('/'));
      if (folder !== '/profile') FS.mkdirTree(folder);
      FS.writeFile(path, bytes);
    });
    return true;
  }
  // The game's own file write failed (rare in memory, but told all the same).
  device.saveProblem = '';
  device.sceneShown = function (name, language) {
    if (!page()) return;
    page().setLanguage(language);
    page().setDrawerShown(/^Level[0-9]+$/.test(name));
  };
  device.saveProblemChanged = function (problem) {
    device.saveProblem = problem;
    if (!page()) return;
    if (problem) page().showBand('saveFailed');
    else if (!device.syncError) page().showBand(null);
  };

  // Every frame of the game: how long its work took, and whether it drew.
  device.frames = 0;
  device.frameWork = [];   // milliseconds of the latest frames, for the budgets
  device.frameDone = function (workMilliseconds, drawn) {
    device.frames++;
    device.frameWork.push(workMilliseconds);
    if (device.frameWork.length > 600) device.frameWork.shift();
    if (drawn && device.framesDrawn++ === 0) {
      device.firstFrameMs = performance.now();
      var loading = document.getElementById('loading');
      if (loading) loading.remove();
      if (page()) {
        page().registerOffline();
        if (device.memoryOnly) page().showBand('memoryOnly');
      }
      setTimeout(offerMissingMoves, 1500);
    }
  };

  // What this phone cannot do itself, the drawer offers as the desktop's
  // device panel does: the moves of a phone that sent no motion reading, a
  // step counter (no browser has one), and a battery where there is no
  // reading of it. A refused microphone adds blowing (askMicrophone).
  function offerMissingMoves() {
    if (!page()) return;
    var moves = [];
    if (!device.motion)
      moves.push('Shake', 'TiltForward', 'Portrait', 'PortraitUpsideDown', 'LandscapeLeft', 'LandscapeRight', 'FaceUp', 'FaceDown');
    moves.push('Walk');
    if (!navigator.getBattery) moves.push('BatteryUp', 'BatteryDown');
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) moves.push('Blow');
    page().offerMoves(moves);
  }

  // The profile folder comes back from IndexedDB before the game starts.
  // Where the browser keeps nothing (no IndexedDB, or storage refused), the
  // game plays from memory and the player is told that progress will not
  // last; it never stops at "Loading…".
  function playFromMemory(why) {
    console.warn('outwit: progress is kept in memory only: ' + why);
    device.memoryOnly = true;
  }
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/profile');
    var stored = null;
    try { stored = window.indexedDB || null; } catch (error) { stored = null; }
    if (!stored) {
      playFromMemory('this browser has no IndexedDB');
      device.profileLoaded = true;
      return;
    }
    FS.mount(IDBFS, {}, '/profile');
    var getDB = IDBFS.getDB;
    IDBFS.getDB = function (name, callback) {
      getDB(name, function (error, db) {
        if (db) watchAborts(db);
        callback(error, db);
      });
    };
    addRunDependency('outwit-profile');
    FS.syncfs(true, function (error) {
      if (error) playFromMemory('the stored profile could not be read: ' + error);
      device.profileLoaded = true;
      // Kept in memory too, the unsaved progress is the player's for this visit.
      if (restoreUnsaved() && !error) setTimeout(device.syncProfile, 0);
      removeRunDependency('outwit-profile');
    });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () { device.ready = true; });
})();
