// Browsers let a page play sound only after a click or key; where that holds, the game waits for
// one ("Click to play"), so that nothing of its opening is lost. The page makes the audio context
// and hands it to SDL; it is resumed inside that click's handler itself (some browsers allow it
// nowhere else), and in every later click or key should the browser have suspended it.
'use strict';
(() => {
  const Context = window.AudioContext || window.webkitAudioContext;
  let context = null;
  function soundNeedsGesture() {
    if (!Context) return false;
    try {
      context = new Context();
      return context.state !== 'running';
    } catch (e) {
      return false;
    }
  }
  // SDL closes the context with the sound device and makes a new one when it opens again.
  const contexts = () => [context, Module.SDL2 && Module.SDL2.audioContext];
  function resumeAll() {
    for (const c of contexts()) if (c && c.state === 'suspended') c.resume().catch(() => {});
  }
  // A tap's touchend and click are gestures where its pointerdown (from touchstart) is not.
  for (const gesture of ['pointerdown', 'touchend', 'click', 'keydown'])
    window.addEventListener(gesture, resumeAll, true);

  Module.preRun.push(() => {
    const waits = soundNeedsGesture();
    // SDL takes the context it finds here instead of making one outside any gesture.
    if (context) Module.SDL2 = Object.assign(Module.SDL2 || {}, { audioContext: context });
    if (!waits) return;
    addRunDependency('skarrow-click');
    Module.waitingForClick = true;
    const go = () => {
      resumeAll();
      window.removeEventListener('keydown', go, true);
      $('play').removeEventListener('click', go);
      Module.waitingForClick = false;
      $('play').classList.add('hidden');
      removeRunDependency('skarrow-click');
    };
    $('play').classList.remove('hidden');
    $('play').addEventListener('click', go);
    window.addEventListener('keydown', go, true);
  });
  Module.ended.push(() => {
    for (const c of contexts()) if (c && c.state === 'running') c.suspend().catch(() => {});
  });
})();
