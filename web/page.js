// The page around the game: what the browser must have (WebAssembly,
// WebGL), the download with its progress, the messages the player reads in
// their language (a missing feature, a failed download, a save that did not
// reach storage, the phone held sideways), the whole screen and portrait
// lock on the first touch, the back button, and the service worker that
// keeps the game for playing offline. web/device.js, inside outwit.js, is
// the phone's side once the game runs.
(function () {
  'use strict';
  // Filled in by the page build (web/package.py): each file's bytes, for the
  // progress bar, whatever the transfer's compression.
  var sizes = /*@SIZES@*/ {};

  // --- the player's language ------------------------------------------------
  var texts = {
    en: {
      loading: 'Loading…', megabytes: '{0} of {1} MB',
      loadFailed: 'The game could not be downloaded. Check the connection and reload the page.',
      noWasm: 'This browser cannot run the game: it has no WebAssembly. Open the page in a current browser.',
      noWebgl: 'This browser cannot draw the game: WebGL is switched off or missing. Switch on hardware acceleration, or open the page in another browser.',
      stopped: 'The game stopped because of an error. Reload the page to play on; your saved progress is kept.',
      memoryOnly: 'This browser does not let the game store anything: you can play, but your progress is lost when the page closes.',
      saveFailed: 'Your progress could not be saved', saveRetry: 'It is tried again in a moment; keep the page open',
      turn: 'Turn your phone upright to play', moves: 'Phone moves',
      Shake: 'Shake', TiltForward: 'Tilt forward', Portrait: 'Upright', PortraitUpsideDown: 'Upside down',
      LandscapeLeft: 'Sideways left', LandscapeRight: 'Sideways right', FaceUp: 'Face up', FaceDown: 'Face down',
      Walk: 'Walk 2 steps', Blow: 'Blow (hold)', BatteryUp: 'Battery +10%', BatteryDown: 'Battery −10%',
    },
    de: {
      loading: 'Wird geladen…', megabytes: '{0} von {1} MB',
      loadFailed: 'Das Spiel konnte nicht geladen werden. Prüfe die Verbindung und lade die Seite neu.',
      noWasm: 'Dieser Browser kann das Spiel nicht ausführen: Ihm fehlt WebAssembly. Öffne die Seite in einem aktuellen Browser.',
      noWebgl: 'Dieser Browser kann das Spiel nicht zeichnen: WebGL ist ausgeschaltet oder fehlt. Schalte die Hardwarebeschleunigung ein oder öffne die Seite in einem anderen Browser.',
      stopped: 'Das Spiel wurde wegen eines Fehlers beendet. Lade die Seite neu, um weiterzuspielen; dein gespeicherter Fortschritt bleibt erhalten.',
      memoryOnly: 'Dieser Browser lässt das Spiel nichts speichern: Du kannst spielen, aber dein Fortschritt geht verloren, wenn die Seite geschlossen wird.',
      saveFailed: 'Dein Fortschritt konnte nicht gespeichert werden', saveRetry: 'Es wird gleich noch einmal versucht; lass die Seite offen',
      turn: 'Halte dein Handy hochkant, um zu spielen', moves: 'Handy-Bewegungen',
      Shake: 'Schütteln', TiltForward: 'Nach vorn kippen', Portrait: 'Hochkant', PortraitUpsideDown: 'Kopfüber',
      LandscapeLeft: 'Quer nach links', LandscapeRight: 'Quer nach rechts', FaceUp: 'Bildschirm nach oben', FaceDown: 'Bildschirm nach unten',
      Walk: '2 Schritte gehen', Blow: 'Pusten (halten)', BatteryUp: 'Akku +10 %', BatteryDown: 'Akku −10 %',
    },
    es: {
      loading: 'Cargando…', megabytes: '{0} de {1} MB',
      loadFailed: 'No se pudo descargar el juego. Comprueba la conexión y vuelve a cargar la página.',
      noWasm: 'Este navegador no puede ejecutar el juego: no tiene WebAssembly. Abre la página en un navegador actual.',
      noWebgl: 'Este navegador no puede dibujar el juego: WebGL está desactivado o no existe. Activa la aceleración por hardware o abre la página en otro navegador.',
      stopped: 'El juego se detuvo por un error. Vuelve a cargar la página para seguir jugando; tu progreso guardado se conserva.',
      memoryOnly: 'Este navegador no deja que el juego guarde nada: puedes jugar, pero tu progreso se perderá al cerrar la página.',
      saveFailed: 'No se pudo guardar tu progreso', saveRetry: 'Se intentará de nuevo en un momento; deja la página abierta',
      turn: 'Pon el teléfono en vertical para jugar', moves: 'Movimientos del teléfono',
      Shake: 'Agitar', TiltForward: 'Inclinar hacia delante', Portrait: 'Vertical', PortraitUpsideDown: 'Al revés',
      LandscapeLeft: 'Horizontal a la izquierda', LandscapeRight: 'Horizontal a la derecha', FaceUp: 'Pantalla arriba', FaceDown: 'Pantalla abajo',
      Walk: 'Caminar 2 pasos', Blow: 'Soplar (mantener)', BatteryUp: 'Batería +10 %', BatteryDown: 'Batería −10 %',
    },
    fr: {
      loading: 'Chargement…', megabytes: '{0} sur {1} Mo',
      loadFailed: 'Le jeu n’a pas pu être téléchargé. Vérifiez la connexion et rechargez la page.',
      noWasm: 'Ce navigateur ne peut pas lancer le jeu : il n’a pas WebAssembly. Ouvrez la page dans un navigateur récent.',
      noWebgl: 'Ce navigateur ne peut pas afficher le jeu : WebGL est désactivé ou absent. Activez l’accélération matérielle ou ouvrez la page dans un autre navigateur.',
      stopped: 'Le jeu s’est arrêté à cause d’une erreur. Rechargez la page pour continuer ; votre progression enregistrée est conservée.',
      memoryOnly: 'Ce navigateur ne permet pas au jeu d’enregistrer quoi que ce soit : vous pouvez jouer, mais votre progression sera perdue à la fermeture de la page.',
      saveFailed: 'Votre progression n’a pas pu être enregistrée', saveRetry: 'Nouvel essai dans un instant ; gardez la page ouverte',
      turn: 'Tenez votre téléphone à la verticale pour jouer', moves: 'Gestes du téléphone',
      Shake: 'Secouer', TiltForward: 'Incliner vers l’avant', Portrait: 'Vertical', PortraitUpsideDown: 'À l’envers',
      LandscapeLeft: 'Couché à gauche', LandscapeRight: 'Couché à droite', FaceUp: 'Écran vers le haut', FaceDown: 'Écran vers le bas',
      Walk: 'Marcher 2 pas', Blow: 'Souffler (maintenir)', BatteryUp: 'Batterie +10 %', BatteryDown: 'Batterie −10 %',
    },
    it: {
      loading: 'Caricamento…', megabytes: '{0} di {1} MB',
      loadFailed: 'Non è stato possibile scaricare il gioco. Controlla la connessione e ricarica la pagina.',
      noWasm: 'Questo browser non può avviare il gioco: non ha WebAssembly. Apri la pagina in un browser aggiornato.',
      noWebgl: 'Questo browser non può disegnare il gioco: WebGL è disattivato o assente. Attiva l’accelerazione hardware o apri la pagina in un altro browser.',
      stopped: 'Il gioco si è fermato per un errore. Ricarica la pagina per continuare; i progressi salvati restano.',
      memoryOnly: 'Questo browser non permette al gioco di salvare nulla: puoi giocare, ma i tuoi progressi andranno persi alla chiusura della pagina.',
      saveFailed: 'Non è stato possibile salvare i tuoi progressi', saveRetry: 'Si riprova tra un momento; lascia la pagina aperta',
      turn: 'Tieni il telefono in verticale per giocare', moves: 'Movimenti del telefono',
      Shake: 'Scuoti', TiltForward: 'Inclina in avanti', Portrait: 'Verticale', PortraitUpsideDown: 'Capovolto',
      LandscapeLeft: 'Orizzontale a sinistra', LandscapeRight: 'Orizzontale a destra', FaceUp: 'Schermo in su', FaceDown: 'Schermo in giù',
      Walk: 'Cammina 2 passi', Blow: 'Soffia (tieni premuto)', BatteryUp: 'Batteria +10%', BatteryDown: 'Batteria −10%',
    },
    pt: {
      loading: 'Carregando…', megabytes: '{0} de {1} MB',
      loadFailed: 'Não foi possível baixar o jogo. Verifique a conexão e recarregue a página.',
      noWasm: 'Este navegador não consegue executar o jogo: não tem WebAssembly. Abra a página em um navegador atual.',
      noWebgl: 'Este navegador não consegue desenhar o jogo: o WebGL está desativado ou ausente. Ative a aceleração de hardware ou abra a página em outro navegador.',
      stopped: 'O jogo parou por causa de um erro. Recarregue a página para continuar; o seu progresso salvo é mantido.',
      memoryOnly: 'Este navegador não deixa o jogo guardar nada: você pode jogar, mas o seu progresso se perde quando a página fechar.',
      saveFailed: 'Não foi possível salvar o seu progresso', saveRetry: 'Uma nova tentativa será feita em instantes; mantenha a página aberta',
      turn: 'Segure o telefone na vertical para jogar', moves: 'Movimentos do telefone',
      Shake: 'Agitar', TiltForward: 'Inclinar para a frente', Portrait: 'Vertical', PortraitUpsideDown: 'De cabeça para baixo',
      LandscapeLeft: 'Deitado à esquerda', LandscapeRight: 'Deitado à direita', FaceUp: 'Tela para cima', FaceDown: 'Tela para baixo',
      Walk: 'Andar 2 passos', Blow: 'Soprar (segurar)', BatteryUp: 'Bateria +10%', BatteryDown: 'Bateria −10%',
    },
    ru: {
      loading: 'Загрузка…', megabytes: '{0} из {1} МБ',
      loadFailed: 'Не удалось загрузить игру. Проверьте подключение и обновите страницу.',
      noWasm: 'Этот браузер не может запустить игру: в нём нет WebAssembly. Откройте страницу в современном браузере.',
      noWebgl: 'Этот браузер не может отрисовать игру: WebGL выключен или отсутствует. Включите аппаратное ускорение или откройте страницу в другом браузере.',
      stopped: 'Игра остановилась из-за ошибки. Обновите страницу, чтобы продолжить; сохранённый прогресс не пропадёт.',
      memoryOnly: 'Этот браузер не разрешает игре ничего сохранять: играть можно, но прогресс пропадёт, когда страница закроется.',
      saveFailed: 'Не удалось сохранить ваш прогресс', saveRetry: 'Скоро будет новая попытка; не закрывайте страницу',
      turn: 'Поверните телефон вертикально, чтобы играть', moves: 'Движения телефона',
      Shake: 'Встряхнуть', TiltForward: 'Наклонить вперёд', Portrait: 'Вертикально', PortraitUpsideDown: 'Вверх ногами',
      LandscapeLeft: 'Набок влево', LandscapeRight: 'Набок вправо', FaceUp: 'Экраном вверх', FaceDown: 'Экраном вниз',
      Walk: 'Пройти 2 шага', Blow: 'Подуть (удерживать)', BatteryUp: 'Батарея +10 %', BatteryDown: 'Батарея −10 %',
    },
  };
  function storedLanguage() {
    try { return localStorage.getItem('outwit-language'); } catch (error) { return null; }
  }
  // The game's own choice once it has been made; before that, the browser's.
  var language = (function () {
    var candidates = [storedLanguage()].concat(navigator.languages || [navigator.language]);
    for (var i = 0; i < candidates.length; ++i) {
      var code = String(candidates[i] || '').slice(0, 2).toLowerCase();
      if (texts[code]) return code;
    }
    return 'en';
  })();
  function text(key) { return (texts[language] && texts[language][key]) || texts.en[key] || key; }
  function element(id) { return document.getElementById(id); }

  var page = {
    text: text,
    language: function () { return language; },
    setLanguage: function (code) {
      if (!texts[code] || code === language) return;
      language = code;
      document.documentElement.lang = code;
      try { localStorage.setItem('outwit-language', code); } catch (error) { /* kept for this visit only */ }
      showTexts();
    },
  };
  window.outwitPage = page;

  // --- messages on the page ----------------------------------------------------
  var band = null;      // the key of the band's message, while one is shown
  var notice = null;    // the key of the full-page message, while one is shown
  function showTexts() {
    document.documentElement.lang = language;
    element('turnText').textContent = text('turn');
    if (notice) element('noticeText').textContent = text(notice);
    if (band) {
      element('bandTitle').textContent = text(band === 'memoryOnly' ? 'memoryOnly' : 'saveFailed');
      element('bandLine').textContent = band === 'memoryOnly' ? '' : text('saveRetry');
    }
    element('movesTitle').textContent = text('moves');
    element('drawerHandle').setAttribute('aria-label', text('moves'));
    var buttons = element('moves').querySelectorAll('button[data-move]');
    for (var i = 0; i < buttons.length; ++i) buttons[i].textContent = text(buttons[i].dataset.move);
    if (!loaded) showProgress();
  }
  // A message in place of the game: what is missing, or why it stopped.
  page.showNotice = function (key) {
    notice = key;
    var loading = element('loading');
    if (loading) loading.remove();
    element('notice').hidden = false;
    showTexts();
  };
  page.noticeShown = function () { return notice; };
  // The band over the top of the game: a save that failed (until one
  // succeeds), or progress that is only kept in memory.
  page.showBand = function (key) {
    if (band === 'memoryOnly' && key !== null) return;
    band = key;
    element('band').hidden = key === null;
    element('band').dataset.kind = key || '';
    showTexts();
  };
  page.bandShown = function () { return band; };

  // --- the drawer of phone moves ------------------------------------------------
  // What a phone without the sensor (or a browser without the reading) cannot
  // do itself, as the desktop's device panel offers it; the game's numbers.
  var moveNumbers = { Shake: 0, TiltForward: 1, Portrait: 2, PortraitUpsideDown: 3, LandscapeLeft: 4, LandscapeRight: 5,
    FaceUp: 6, FaceDown: 7, Walk: 9, BatteryUp: 10, BatteryDown: 11, Blow: 15 };
  var offered = {};
  page.offerMoves = function (moves) {
    var list = element('moves');
    moves.forEach(function (move) {
      if (offered[move]) return;
      offered[move] = true;
      var button = document.createElement('button');
      button.type = 'button';
      button.dataset.move = move;
      button.textContent = text(move);
      var press = function (down) {
        return function (event) {
          event.preventDefault();
          if (window.Module && Module.outwitDevice && Module.outwitDevice.ready)
            Module._outwit_device_action(moveNumbers[move], down ? 1 : 0);
        };
      };
      button.addEventListener('pointerdown', press(true));
      button.addEventListener('pointerup', press(false));
      button.addEventListener('pointercancel', press(false));
      button.addEventListener('pointerleave', press(false));
      list.appendChild(button);
    });
    element('drawer').hidden = Object.keys(offered).length === 0;
  };
  page.setDrawerShown = function (shown) { element('drawer').classList.toggle('away', !shown); };
  element('drawerHandle').addEventListener('click', function () { element('drawer').classList.toggle('open'); });

  // --- the whole screen ---------------------------------------------------------
  // Browsers without the dynamic viewport unit: the page's inner height, kept up to date.
  if (!(window.CSS && CSS.supports && CSS.supports('height', '100dvh'))) {
    var fit = function () { document.documentElement.style.setProperty('--page-height', window.innerHeight + 'px'); };
    window.addEventListener('resize', fit);
    fit();
  }
  var touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  var installed = window.matchMedia && (window.matchMedia('(display-mode: fullscreen)').matches
    || window.matchMedia('(display-mode: standalone)').matches);
  // The back button opens the game's own quit dialog: the page keeps one
  // entry of its own in the history, put there on a touch (browsers skip
  // entries that no gesture made).
  var guarded = false;
  function guardBack() {
    if (guarded || !history.pushState) return;
    guarded = true;
    history.pushState({ outwit: 'back' }, '');
  }
  window.addEventListener('popstate', function () {
    guarded = false;
    var device = window.Module && Module.outwitDevice;
    if (device && device.ready) Module._outwit_key(3);
    guardBack();
  });
  page.fullScreenAsked = 0;
  // Asked once a visit: a player who leaves the full screen meant to.
  function firstTouch() {
    guardBack();
    if (!touchScreen || document.fullscreenElement || page.fullScreenAsked > 0) return;
    var root = document.documentElement;
    var lock = function () {
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(function () { /* not here */ });
    };
    page.fullScreenAsked++;
    if (!installed && root.requestFullscreen) {
      var asked = root.requestFullscreen({ navigationUI: 'hide' });
      if (asked && asked.then) asked.then(lock, function () { /* the browser said no: the page as it is */ });
    } else {
      lock();
    }
  }
  // A touch's end is a gesture that browsers let ask for the full screen.
  ['touchend', 'click'].forEach(function (name) { window.addEventListener(name, firstTouch, true); });

  // --- the download ----------------------------------------------------------------
  var loaded = false;
  var progress = {};
  function total() { var sum = 0; for (var name in sizes) sum += sizes[name]; return sum; }
  function done() { var sum = 0; for (var name in progress) sum += progress[name]; return sum; }
  function showProgress() {
    var all = total();
    var share = all > 0 ? Math.min(1, done() / all) : 0;
    var bar = element('loaded');
    if (!bar) return;
    bar.style.width = (share * 100).toFixed(1) + '%';
    element('loading').setAttribute('aria-valuenow', String(Math.round(share * 100)));
    element('loadingText').textContent = text('loading') + ' ' + Math.round(share * 100) + '%';
    var megabytes = function (bytes) { return (bytes / 1e6).toFixed(1); };
    element('loadingBytes').textContent = all > 0 ? text('megabytes').replace('{0}', megabytes(done())).replace('{1}', megabytes(all)) : '';
  }
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) { progress[name] = buffer.byteLength; showProgress(); return buffer; });
      }
      var reader = response.body.getReader();
      var parts = [];
      var received = 0;
      var read = function () {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            var whole = new Uint8Array(received);
            var at = 0;
            parts.forEach(function (part) { whole.set(part, at); at += part.length; });
            return whole.buffer;
          }
          parts.push(chunk.value);
          received += chunk.value.length;
          progress[name] = received;
          showProgress();
          return read();
        });
      };
      return read();
    });
  }
  function canDraw() {
    try {
      var canvas = document.createElement('canvas');
      return !!(canvas.getContext('webgl2') || canvas.getContext('webgl') || canvas.getContext('experimental-webgl'));
    } catch (error) {
      return false;
    }
  }

  showTexts();
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    page.showNotice('noWasm');
    return;
  }
  if (!canDraw()) {
    page.showNotice('noWebgl');
    return;
  }
  var Module = window.Module = { canvas: element('canvas') };
  Module.onAbort = function () { page.showNotice('stopped'); };
  Promise.all([download('outwit.wasm'), download('outwit.data')]).then(function (files) {
    Module.wasmBinary = files[0];
    var data = files[1];
    Module.getPreloadedPackage = function () { var taken = data; data = null; return taken; };
    var script = document.createElement('script');
    script.src = 'outwit.js';
    script.onload = function () { progress['outwit.js'] = sizes['outwit.js'] || 0; loaded = true; showProgress(); };
    script.onerror = function () { page.showNotice('loadFailed'); };
    document.body.appendChild(script);
  }, function (error) {
    console.warn('outwit: ' + error);
    page.showNotice('loadFailed');
  });

  // Offline play: the service worker caches the page's files once the game
  // runs, so that its download does not compete with the game's.
  page.registerOffline = function () {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) { console.warn('outwit: no offline copy: ' + error); });
  };
})();
