// The player's records in the browser's storage. The game writes them as on any system (a
// temporary file renamed over the old one) into a folder kept in IndexedDB; after each change the
// folder is copied out to IndexedDB, one copy at a time, with a mark when more came meanwhile so
// nothing is dropped, and once more when the page is hidden. The game starts only once the
// records of earlier visits are back in place.
(function () {
  // SDL's folder for each user's data in the browser; the game keeps its records below it.
  var recordsRoot = '/libsdl';
  var syncing = false;
  var again = false;
  var written = {};  // the records written since the last copy that succeeded, by file name

  function storageFailed(what, error) {
    console.error('Skarrow: the records could not be ' + what + ': ' + error);
  }

  // The page's own note, for what the game cannot say itself.
  function notePage(error) {
    if (Module.recordsNotKept) Module.recordsNotKept(String(error));
  }

  // The game says which records were lost, as when a write fails at once (see
  // platform/RecordsKeeping.h); the note on the page where the program has no one to tell.
  function tellGame(names, error) {
    if (names.length && Module._skarrow_records_not_kept)
      Module.ccall('skarrow_records_not_kept', null, ['string'], [names.join(' ')]);
    else
      notePage(error);
  }

  function syncOut() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    var copying = written;
    written = {};
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        storageFailed('kept in the browser', error);
        // Still unkept: a later copy that succeeds keeps them.
        for (var name in copying) written[name] = true;
        tellGame(Object.keys(copying), error);
      }
      if (again) syncOut();
      else if (Module.recordsSynced) Module.recordsSynced();
    });
  }
  Module.syncRecords = syncOut;
  Module.recordsSyncing = function () { return syncing || again; };

  function underRecords(path) {
    return typeof path === 'string' && path.indexOf(recordsRoot + '/') === 0;
  }

  // Every write of a record ends in a rename onto its name; a saved game given up is removed.
  function watch(name) {
    var original = FS[name];
    FS[name] = function (path, newPath) {
      var result = original.apply(FS, arguments);
      if (name === 'rename' && underRecords(newPath)) written[newPath.split('/').pop()] = true;
      if (underRecords(path) || underRecords(newPath)) setTimeout(syncOut, 0);
      return result;
    };
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(recordsRoot);
    FS.mount(IDBFS, {}, recordsRoot);
    ['rename', 'unlink', 'rmdir'].forEach(watch);
    addRunDependency('skarrow-records');
    FS.syncfs(true, function (error) {
      if (error) {
        storageFailed('read from the browser', error);
        notePage(error);
      }
      removeRunDependency('skarrow-records');
    });
    // Browsers may clear a site's storage when space runs short, unless asked to keep it.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') syncOut();
    });
  });
})();
