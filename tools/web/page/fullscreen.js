// The browser's full screen, which is only granted inside a key press or a click: F11,
// Alt+Enter and the button beside the picture, shown only where the browser has full screen.
// While in it, Esc is locked where the browser allows (Keyboard Lock), so that the game gets
// it instead of the browser leaving full screen.
'use strict';
(() => {
  const available = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (available) document.documentElement.requestFullscreen().catch(() => {});
  }
  window.addEventListener('keydown', (e) => {
    if (e.key === 'F11' || (e.key === 'Enter' && e.altKey)) {
      e.preventDefault();
      toggleFullScreen();
    }
  }, true);
  $('full').addEventListener('click', (e) => {
    toggleFullScreen();
    e.target.blur();
    $('canvas').focus();
  });
  document.addEventListener('fullscreenchange', () => {
    const lock = navigator.keyboard;
    if (!lock || !lock.lock) return;
    if (document.fullscreenElement) lock.lock(['Escape']).catch(() => {});
    else lock.unlock();
  });
  if (available) Module.started.push(() => $('full').classList.remove('hidden'));
})();
