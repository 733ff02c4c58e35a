// The player's records in the browser's storage. The game writes them as on any system (a
// temporary file renamed over the old one) into SDL's folder for the user's data, a folder in
// memory here; after each change the folder is copied out to the page's store
// (records-store.js), one copy at a time, with a mark when more came meanwhile so nothing is
// dropped, and again when the page is hidden or closed. A copy that fails or gets no answer is
// told to the game as a failed write; the records it carried stay unkept, and the next copy
// (each copies the whole folder) keeps them. The game starts only once the records of earlier
// visits are back in place.
(function () {
  // SDL's folder for each user's data in the browser; the game keeps its records below it.
  var recordsRoot = '/libsdl';
  var copying = false;  // a copy is on its way to the store
  var again = false;    // more changed while it was: copy once more when it ends
  var planned = false;  // a copy is due once the game's current frame has ended
  var unkept = {};      // names of the records written since the last copy that succeeded
  var removed = [];     // paths the game removed since then
  var usable = false;   // the store answered when the records were read back
  var askedToKeep = false;
  var waiting = [];     // callbacks for the end of the copies under way, with the last's error

  function underRecords(path) {
    return typeof path === 'string' && path.indexOf(recordsRoot + '/') === 0;
  }

  // The game says which records were lost, as when a write fails at once (see
  // platform/RecordsKeeping.h); the page's own note where the game has no name to tell.
  function tellGame(names, error) {
    console.error('Skarrow: the records could not be kept in the browser: ' +
                  recordsStore.describe(error));
    if (names.length && Module._skarrow_records_not_kept)
      Module.ccall('skarrow_records_not_kept', null, ['string'], [names.join(' ')]);
    else if (Module.recordsNotKept)
      Module.recordsNotKept(recordsStore.describe(error));
  }

  // Browsers may clear a site's storage when space runs short, unless asked to keep it; asked
  // once something is worth keeping (Firefox asks the player).
  function askToKeep() {
    if (askedToKeep || !navigator.storage || !navigator.storage.persist) return;
    askedToKeep = true;
    navigator.storage.persist().catch(function () {});
  }

  function copyOut() {
    planned = false;
    if (!usable) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    again = false;
    var names = Object.keys(unkept);
    var gone = removed;
    unkept = {};
    removed = [];
    recordsStore.save(recordsRoot, gone, function (error) {
      copying = false;
      if (error) {
        // Still unkept: the next copy carries them with the rest of the folder.
        names.forEach(function (name) { unkept[name] = true; });
        removed = gone.concat(removed);
        tellGame(Object.keys(unkept), error);
      } else if (names.length) {
        askToKeep();
      }
      if (again) return copyOut();
      var told = waiting;
      waiting = [];
      told.forEach(function (callback) { callback(error); });
    });
  }

  // After the game's frame, so that the records it writes together go in one copy.
  function planCopy() {
    if (planned) return;
    planned = true;
    Promise.resolve().then(copyOut);
  }

  function pending() {
    return copying || again || planned || Object.keys(unkept).length > 0 || removed.length > 0;
  }
  // A promise of the copy of everything written so far: null once kept, else the error.
  Module.keepRecordsNow = function () {
    if (!usable) return Promise.resolve(new Error('the browser\'s storage cannot be used'));
    return new Promise(function (resolve) {
      waiting.push(resolve);
      copyOut();
    });
  };
  Module.recordsSyncing = function () { return copying || again || planned; };
  Module.recordsPending = pending;

  // Every write of a record ends in a rename onto its name; a saved game given up is removed.
  function watch(name) {
    var original = FS[name];
    FS[name] = function (path, newPath) {
      var result = original.apply(FS, arguments);
      if (name === 'rename' && underRecords(newPath)) unkept[newPath.split('/').pop()] = true;
      if (name !== 'rename' && underRecords(path)) removed.push(path);
      if (underRecords(path) || underRecords(newPath)) planCopy();
      return result;
    };
  }

  // Closing the tab while a copy is on its way: the browser asks the player to stay (its own
  // words); leaving anyway, the copy starts at once and goes to the store as the page goes.
  window.addEventListener('beforeunload', function (event) {
    if (!usable || !pending()) return;
    copyOut();
    event.preventDefault();
    event.returnValue = '';
  });
  window.addEventListener('pagehide', function () { if (pending()) copyOut(); });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && pending()) copyOut();
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(recordsRoot);
    ['rename', 'unlink', 'rmdir'].forEach(watch);
    addRunDependency('skarrow-records');
    recordsStore.load(recordsRoot, function (error) {
      usable = !error;
      if (error) {
        // Nothing is written over records that could not be read; the game plays on with
        // records that last as long as the page.
        console.error('Skarrow: the records could not be read from the browser: ' +
                      recordsStore.describe(error));
        if (Module.recordsOnlyForThisWindow) Module.recordsOnlyForThisWindow();
      }
      removeRunDependency('skarrow-records');
    });
  });
})();
