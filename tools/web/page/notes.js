// The page's own notes about the records, for what the game cannot say itself: a copy that
// failed with no record named, and a browser whose storage keeps nothing past this window.
'use strict';
(() => {
  function note(text) {
    $('note').textContent = text;
    $('note').classList.remove('hidden');
  }
  Module.recordsNotKept = (why) => note('Your settings, best players and saved games could not ' +
      'be kept in this browser (' + why + '). Its storage may be full or switched off.');
  // Said once: private windows and browsers set to keep nothing.
  Module.recordsOnlyForThisWindow = () => note('This browser keeps nothing of this page: your ' +
      'settings, best players and saved games last only as long as this window. "Export ' +
      'records" keeps them in a file.');
})();
