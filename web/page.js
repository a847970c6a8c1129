// The page around the game: it reads its address, shows the loading picture with the download's progress (or
// the game's own "no network" picture when a file does not arrive), keeps the browser from scrolling,
// zooming, selecting or opening menus, goes full screen and starts the sound on the first touch, turns the
// browser's back into the game's back key, and keeps an offline copy through the service worker (sw.js).
//
// Its address: ?scene=NAME opens that scene first (on the tests' site, a fixture scene of tests/content too);
// ?play=NAME runs play/NAME.play (tests/play) headless as the desktop's --play does, with ?seed=N (default 1).
// The game's output goes to the console: the play runner's lines (the same text as the desktop's standard
// output) with console.log, the engine's log with console.info. window.vetgame tells a test how far the page is:
//   state         "loading", "running", "done" (a play script ended, or the game quit) or "failed"
//   exitStatus    the play script's exit status (0 all checks passed, 1 some failed, 2 malformed, 3 content)
//   firstFrameMs  performance.now() when the game first drew
//   offlineReady  the service worker holds every file a second visit needs
"use strict";
(function () {
  const DATA_DIR = "/data";  // the stored settings' folder, kept in IndexedDB
  const GAME_FILES = ["vetgame.js", "vetgame.wasm", "vetgame.data"];
  const CACHE = "vetgame";  // sw.js keeps its copies here
  const $ = (id) => document.getElementById(id);
  const address = new URLSearchParams(location.search);
  const play = address.get("play");
  const page = (window.vetgame = {state: "loading", exitStatus: null, firstFrameMs: null, offlineReady: false});

  // ---- the page's own screens
  function fitStages() {
    const scale = Math.min(innerWidth / 1280, innerHeight / 720);
    for (const stage of document.querySelectorAll(".stage"))
      stage.style.transform = `scale(${scale}) translate(-640px, -360px)`;
  }
  addEventListener("resize", fitStages);
  fitStages();

  function progress(share) {
    const shown = Math.max(0, Math.min(1, share));
    $("fill").style.clipPath = `inset(0 ${100 - 100 * shown}% 0 0)`;
  }

  let failed = false;
  function fail(why) {
    if (failed) return;
    failed = true;
    console.info("the game could not start: " + why);
    $("loading").hidden = true;
    $("offline").hidden = false;
    page.state = "failed";
    // Never a dead end: a tap on the picture, or the network coming back, tries again.
    if (play === null) {
      $("offline").addEventListener("click", () => location.reload());
      addEventListener("online", () => location.reload());
    }
  }
  addEventListener("error", (event) => fail(event.message || "a file did not load"));
  addEventListener("unhandledrejection", (event) => fail(String(event.reason)));

  // Called by the game (app/web/WebMain.cpp, engine/platform/web/BrowserDevice.cpp).
  window.vetgamePage = {
    state(state, exitStatus) {
      if (state === "failed") fail("exit status " + exitStatus);
      page.state = state;
      page.exitStatus = exitStatus;
      if (state === "running") progress(1);
    },
    firstFrame() {
      page.firstFrameMs = performance.now();
      $("loading").hidden = true;
    },
    leave() {
      removeEventListener("popstate", back);
      if (history.length > 2) history.go(-2);
      else location.reload();
    },
  };

  // ---- under a child's hand
  const stop = (event) => event.preventDefault();
  for (const type of ["contextmenu", "selectstart", "dragstart", "gesturestart", "dblclick"])
    document.addEventListener(type, stop);
  document.addEventListener("touchmove", stop, {passive: false});
  document.addEventListener("wheel", (event) => event.ctrlKey && event.preventDefault(), {passive: false});

  // Browsers keep sound silent and refuse full screen until the page is touched: both on every touch until
  // they hold (a child who left full screen gets it back with the next tap).
  function touched() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume().catch(() => {});
    const root = document.documentElement;
    // A tab waiting to open (engine/platform/web/BrowserDevice.cpp) needs this touch's leave more: a full-screen
    // request would use it up.
    if (!play && !document.fullscreenElement && root.requestFullscreen && !(window.Module && Module.tabToOpen)) {
      root.requestFullscreen({navigationUI: "hide"})
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  for (const type of ["touchend", "mouseup", "keyup"]) addEventListener(type, touched, true);

  // The browser's back: one entry of our own stays on top, and each back that takes it is the game's back key.
  function back() {
    if (window.Module && Module._pageBack) Module._pageBack();
    history.pushState({vetgame: true}, "");
  }
  if (!play) {
    history.pushState({vetgame: true}, "");
    addEventListener("popstate", back);
  }

  // ---- the game
  const args = ["--data-dir", DATA_DIR];
  if (address.get("scene")) args.push("--scene", address.get("scene"));
  if (address.get("seed")) args.push("--seed", address.get("seed"));
  if (play !== null) {
    if (!/^[A-Za-z0-9_.-]+$/.test(play)) return fail("no play script named " + play);
    args.push("--play", "/play/" + play + ".play");
  }

  function fillStorage() {
    try {
      FS.mkdirTree(DATA_DIR);
      FS.mount(IDBFS, {}, DATA_DIR);
    } catch (error) {
      return console.info("settings last for this visit only: " + error);
    }
    addRunDependency("storage");
    FS.syncfs(true, (error) => {
      if (error) console.info("settings last for this visit only: " + error);
      removeRunDependency("storage");
    });
  }
  function fetchPlayScript() {
    if (play === null) return;
    addRunDependency("play");
    fetch("play/" + play + ".play")
      .then((reply) => (reply.ok ? reply.text() : Promise.reject(new Error("play/" + play + ".play: " + reply.status))))
      .then((text) => {
        FS.mkdirTree("/play");
        FS.writeFile("/play/" + play + ".play", text);
        removeRunDependency("play");
      })
      .catch((error) => fail(String(error)));
  }

  // A data package loaded before this script (the tests' site loads test-content.js first: web/CMakeLists.txt)
  // has put its loader in Module already: it is kept.
  const early = window.Module || {};
  window.Module = Object.assign(early, {
    arguments: args,
    canvas: $("canvas"),
    preRun: [...(early.preRun || []), fillStorage, fetchPlayScript],
    print: (line) => console.log(line),
    printErr: (line) => console.info(line),
    // emscripten reports the data file's download as "Downloading data... (done/total)".
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m && Number(m[2]) > 0) progress(0.05 + 0.9 * (Number(m[1]) / Number(m[2])));
    },
    onAbort: (what) => fail(String(what)),
  });

  function startGame() {
    const script = document.createElement("script");
    script.src = "vetgame.js";
    script.onerror = () => fail("vetgame.js did not load");
    document.body.appendChild(script);
    progress(0.05);
  }

  // Over http from another machine (no secure context) there is no service worker: the page plays all the same.
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return startGame();
  navigator.serviceWorker.register("sw.js").catch((error) => console.info("no offline copy: " + error));
  // The game's files go through the worker once it runs the page, so that it keeps them for the next visit.
  if (navigator.serviceWorker.controller) startGame();
  else {
    const go = () => {
      clearTimeout(late);
      startGame();
    };
    const late = setTimeout(go, 2000);
    navigator.serviceWorker.addEventListener("controllerchange", go, {once: true});
  }
  const checkOffline = () => {
    if (page.state === "loading" || !navigator.serviceWorker.controller) return setTimeout(checkOffline, 250);
    caches.open(CACHE)
      .then((cache) => Promise.all(GAME_FILES.map((file) => cache.match(file))))
      .then((hits) => (hits.every(Boolean) ? (page.offlineReady = true) : setTimeout(checkOffline, 250)));
  };
  checkOffline();
})();
