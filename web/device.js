// The phone around the game in a page: its sensors, battery, vibration,
// going to the background, the microphone's permission, the keyboard, outside
// links, and the profile kept in IndexedDB. The game (app/WebGame.cpp) polls
// the readings once a frame and calls the functions here when it needs the page.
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
    firstFrameMs: null,
    framesDrawn: 0,
    refusedAddresses: [],
  };
  Module.outwitDevice = device;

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
  function currentOrientation() {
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

  document.addEventListener('visibilitychange', function () {
    if (device.ready) Module._outwit_set_hidden(document.hidden ? 1 : 0);
    if (document.hidden) device.syncProfile();
  });
  window.addEventListener('pagehide', function () { device.syncProfile(); });

  device.askMicrophone = function () {
    var answer = function (granted) { Module._outwit_microphone_answer(granted ? 1 : 0); };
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
  window.addEventListener('keydown', function (event) {
    if (!device.ready) return;
    var key = {Enter: 1, Backspace: 2, Escape: 3}[event.key];
    if (key) { Module._outwit_key(key); if (key !== 3) event.preventDefault(); }
  });

  // Every save of the game lands in IndexedDB: the whole profile folder in
  // one transaction, so the stored profile is the old one or the new one.
  device.syncProfile = function () {
    if (!device.profileLoaded) return;
    if (device.syncing) { device.syncAgain = true; return; }
    device.syncing = true;
    FS.syncfs(false, function (error) {
      device.syncing = false;
      device.syncs++;
      device.syncError = error ? String(error) : null;
      if (error) console.error('outwit: the profile could not be stored: ' + error);
      if (device.syncAgain) { device.syncAgain = false; device.syncProfile(); }
    });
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
    }
  };

  // The profile folder comes back from IndexedDB before the game starts.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/profile');
    FS.mount(IDBFS, {}, '/profile');
    addRunDependency('outwit-profile');
    FS.syncfs(true, function (error) {
      if (error) console.error('outwit: the stored profile could not be read: ' + error);
      device.profileLoaded = true;
      removeRunDependency('outwit-profile');
    });
  });
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () { device.ready = true; });
})();
