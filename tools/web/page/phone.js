// The page on phones and tablets: the gestures the browser would take for itself are kept for
// the game (no pinch or double-tap zoom, scrolling, pull to refresh, long-press menu or text
// selection), and the screen stays awake while a game is played. The controls of play are the
// game's own, drawn in the canvas on every system; the first touch lets sound play (sound.js).
'use strict';
(() => {
  const style = document.createElement('style');
  style.textContent = `
    html, body { touch-action: none; overscroll-behavior: none; -webkit-user-select: none;
                 user-select: none; -webkit-touch-callout: none;
                 -webkit-tap-highlight-color: transparent; -webkit-text-size-adjust: 100%; }
    #canvas { touch-action: none; }`;
  document.head.appendChild(style);
  const stop = (e) => { if (e.cancelable) e.preventDefault(); };
  document.addEventListener('contextmenu', stop);
  document.addEventListener('gesturestart', stop);
  // Over the game only: the page's own buttons below it keep their taps.
  $('stage').addEventListener('touchmove', stop, { passive: false });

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
    if (wanted) return keepAwake();
    if (lock) {
      const held = lock;
      lock = null;
      held.release().catch(() => {});
    }
  }
  new MutationObserver(follow).observe(document.body,
                                       { attributes: true, attributeFilter: ['data-screens'] });
  document.addEventListener('visibilitychange', keepAwake);
  window.skarrowWakeLockHeld = () => lock !== null;
})();
