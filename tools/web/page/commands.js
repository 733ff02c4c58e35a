// The page's own commands (Full screen, Export records, Import records) on a touch screen: in
// the game's look (its command font, green at rest, white when pressed), small, in a corner the
// fingers' controls never use and inside the screen's safe area, and hidden while a game is
// played or a letter grid shows, so that the picture in play keeps the whole screen. Where the browser has no full
// screen (an iPhone's), the page offers to be added to the home screen instead, from where it
// opens on the whole screen. A mouse's page keeps its strip of buttons below the picture.
'use strict';
(() => {
  const touch = matchMedia('(pointer: coarse)').matches;
  document.documentElement.classList.toggle('touch', touch);
  if (!touch) return;

  // The game's command font, read from the game's own files once they are in.
  Module.started.push(() => {
    try {
      const bytes = FS.readFile('/share/skarrow/fonts/Command.ttf');
      const face = new FontFace('SkarrowCommand', bytes);
      face.load().then((f) => document.fonts.add(f)).catch(() => {});
    } catch (e) {
      // no such file: the page's own font stays
    }
  });

  // Gone while a game is played and while the letter grid of the code or name entry shows,
  // which takes the whole room around its dialog.
  const busy = ['frmGam', 'frmCod', 'frmNam'];
  function follow() {
    const shown = (document.body.dataset.screens || '').split(' ');
    document.documentElement.classList.toggle('busy', busy.some((s) => shown.includes(s)));
  }
  new MutationObserver(follow).observe(document.body,
                                       { attributes: true, attributeFilter: ['data-screens'] });

  // No full screen, and not opened from the home screen already: offered from there.
  const fullScreen = document.fullscreenEnabled && document.documentElement.requestFullscreen;
  const standalone = navigator.standalone === true ||
                     matchMedia('(display-mode: standalone)').matches;
  if (fullScreen || standalone) return;
  const add = document.createElement('button');
  add.id = 'home';
  add.textContent = 'Add to Home Screen';
  const how = document.createElement('span');
  how.id = 'home-how';
  how.className = 'hidden';
  how.textContent = 'Tap Share, then \u201cAdd to Home Screen\u201d: from there the game fills the screen.';
  add.addEventListener('click', () => how.classList.toggle('hidden'));
  $('full').after(add, how);
})();
