// The game sizes the canvas as it sizes its window on a display the size of the screen: a
// dialog on its own, or the whole desktop. The page shows the desktop at the scale at which
// that screen fits the space for the picture, so proportions are kept, and a dialog at the
// game's own scale on the black ground, as on the desktop (smaller only where it would not
// fit); it follows a resize of the window and a move to another screen. The canvas has a pixel
// for each of the screen's device pixels (devicePixelRatio of them to a CSS pixel), so it stays
// sharp on a high-density screen; enlarged, its pixels stay sharp squares.
'use strict';
(() => {
  let canvasSize = null;  // in CSS pixels, as the game last sized it
  function fitCanvas() {
    const canvas = $('canvas');
    if (!canvasSize) return;
    const room = $('stage').getBoundingClientRect();
    const dialog = canvasSize.width < screen.width && canvasSize.height < screen.height;
    let scale = dialog
      ? Math.min(1, room.width / canvasSize.width, room.height / canvasSize.height)
      : Math.min(room.width / screen.width, room.height / screen.height);
    if (!(scale > 0)) scale = 1;
    canvas.style.imageRendering = scale > 1 ? 'pixelated' : 'auto';
    canvas.style.setProperty('width', canvasSize.width * scale + 'px', 'important');
    canvas.style.setProperty('height', canvasSize.height * scale + 'px', 'important');
  }
  function canvasResized() {
    const ratio = devicePixelRatio || 1;
    canvasSize = { width: $('canvas').width / ratio, height: $('canvas').height / ratio };
    fitCanvas();
  }
  new MutationObserver(canvasResized).observe($('canvas'), { attributes: true,
                                                             attributeFilter: ['width', 'height'] });
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  // A move to a screen of another size or density fires no event everywhere: looked at now and then.
  let seen = '';
  setInterval(() => {
    const now = [screen.width, screen.height, devicePixelRatio].join(' ');
    if (now !== seen) fitCanvas();
    seen = now;
  }, 1000);
  Module.started.push(canvasResized);
})();
