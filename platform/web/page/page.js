// Starts the game in the page: checks what the browser must have, shows the loading bar,
// unlocks sound and goes full screen on the first touch, and shows what went wrong.
(function () {
  'use strict';
  var cover = document.getElementById('cover');
  var fill = document.getElementById('fill');
  var status = document.getElementById('status');
  var notice = document.getElementById('notice');
  var canvas = document.getElementById('canvas');

  function stopWith(message) {
    cover.hidden = false;
    fill.parentNode.hidden = true;
    status.textContent = message;
    window.gillboundPage.failure = message;
  }

  window.gillboundPage = { failure: '', firstFrameMs: 0 };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    stopWith('This browser cannot run Gillbound: it has no WebAssembly. Try a current Chrome, Firefox or Safari.');
    return;
  }
  var probe = document.createElement('canvas');
  if (!(probe.getContext('webgl') || probe.getContext('experimental-webgl'))) {
    stopWith('This browser cannot draw Gillbound: WebGL is off or missing. Turn on hardware acceleration, or try another browser.');
    return;
  }

  // Touches never scroll, zoom or select the page.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (type) {
    document.addEventListener(type, function (event) { event.preventDefault(); }, { passive: false });
  });

  // Browsers play sound and allow full screen only from a person's gesture.
  function firstGesture() {
    var audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    var root = document.documentElement;
    var touchScreen = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (touchScreen && root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('portrait');
      }).catch(function () {});
    }
    if (audio && audio.state !== 'suspended') {
      ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
        window.removeEventListener(type, firstGesture, true);
      });
    }
  }
  ['pointerup', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, firstGesture, true);
  });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // "Downloading data... (done/total)" while the content arrives.
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) fill.style.width = (100 * Number(parts[1]) / Number(parts[2])).toFixed(1) + '%';
      if (text) status.textContent = text.replace(/\s*\(.*\)$/, '');
    },
    // The first frame is drawn before main returns: the cover can go.
    postRun: [function () {
      if (window.gillboundPage.failure) return;
      cover.hidden = true;
      window.gillboundPage.firstFrameMs = performance.now();
      canvas.focus();
    }],
    gillboundFailed: function (message) { stopWith('Gillbound stopped: ' + message); },
    onStorageProblem: function (message) {
      notice.textContent = 'Your progress may not be kept: ' + message + '.';
      notice.hidden = false;
    },
    onAbort: function (what) { stopWith('Gillbound stopped: ' + what); },
  };

  // The page going away may never come back: the game saves and copies the save first. Phones
  // send pagehide (and freeze) where a desktop sends beforeunload.
  ['pagehide', 'freeze'].forEach(function (type) {
    window.addEventListener(type, function () {
      if (window.Module && Module.calledRun) Module.ccall('gillbound_page_leaving', null, [], []);
    });
  });

  // Installed to the home screen, the game starts offline too.
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('service-worker.js').catch(function (failure) {
      console.warn('gillbound: the page cannot be kept for offline play (' + failure + ')');
    });
  }

  var script = document.createElement('script');
  script.src = 'gillbound.js';
  script.async = true;
  script.onerror = function () { stopWith('The game could not be downloaded. Check the connection and reload.'); };
  document.body.appendChild(script);
})();
