// The page on phones and tablets: the gestures the browser would take for itself are kept for
// the game, the screen stays awake while a game is played, and the first touch lets sound play.
// The controls of play themselves are the game's (drawn in the canvas on every system).
'use strict';
(() => {
  const stop = (e) => e.preventDefault();
  // Long press: no menu; two fingers: no zoom; a swipe: no scrolling or pull to refresh.
  document.addEventListener('contextmenu', stop);
  document.addEventListener('gesturestart', stop);
  document.addEventListener('touchmove', (e) => { if (e.cancelable) e.preventDefault(); },
                            { passive: false });
  document.addEventListener('dblclick', stop);

  // Sound waits for a gesture in most mobile browsers: the first touch resumes it.
  const unlockSound = () => {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume().catch(() => {});
  };
  document.addEventListener('touchend', unlockSound, { passive: true });

  // The screen stays on while the playfield shows (the page lists the screens it shows).
  let lock = null;
  let wanted = false;
  async function keepAwake() {
    if (!wanted || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      lock = await navigator.wakeLock.request('screen');
      lock.addEventListener('release', () => { lock = null; keepAwake(); });
    } catch (e) {
      lock = null;  // refused (battery saver, no permission): the screen may dim
    }
  }
  function follow() {
    const playing = (document.body.dataset.screens || '').split(' ').includes('frmGam');
    if (playing === wanted) return;
    wanted = playing;
    if (wanted) keepAwake();
    else if (lock) { const l = lock; lock = null; l.release().catch(() => {}); }
  }
  const start = () => {
    new MutationObserver(follow).observe(document.body,
                                         { attributes: true, attributeFilter: ['data-screens'] });
    document.addEventListener('visibilitychange', keepAwake);
  };
  if (document.body) start();
  else document.addEventListener('DOMContentLoaded', start);
  window.skarrowWakeLockHeld = () => lock !== null;
})();
