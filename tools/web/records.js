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

  function storageFailed(what, error) {
    console.error('Skarrow: the records could not be ' + what + ': ' + error);
    if (Module.recordsNotKept) Module.recordsNotKept(String(error));
  }

  function syncOut() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) storageFailed('kept in the browser', error);
      if (again) syncOut();
      else if (Module.recordsSynced) Module.recordsSynced();
    });
  }
  Module.syncRecords = syncOut;
  Module.recordsSyncing = function () { return syncing || again; };

  function underRecords(path) {
    return typeof path === 'string' && path.indexOf(recordsRoot + '/') === 0;
  }

  // Every write of a record ends in a rename; a saved game given up is removed.
  function watch(name) {
    var original = FS[name];
    FS[name] = function (path) {
      var result = original.apply(FS, arguments);
      if (underRecords(path) || underRecords(arguments[1])) setTimeout(syncOut, 0);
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
      if (error) storageFailed('read from the browser', error);
      removeRunDependency('skarrow-records');
    });
    // Browsers may clear a site's storage when space runs short, unless asked to keep it.
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist();
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') syncOut();
    });
  });
})();
