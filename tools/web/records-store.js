// The page's own store of the records folder in IndexedDB. It keeps the layout emscripten's
// IDBFS used before it (database "/libsdl", store FILE_DATA, one entry per path with its
// timestamp, mode and, for a file, its contents), so the records of earlier visits are read as
// they stand; unlike that file system it hears every answer IndexedDB gives: an error, an abort
// (how a full store is reported) and, through a watchdog, silence.
var recordsStore = (function () {
  var databaseName = '/libsdl';
  var storeName = 'FILE_DATA';
  var version = 21;
  var answerWithin = 5000;  // ms: a copy with no answer by then counts as failed
  var opened = null;        // the open database, kept between copies

  // Calls `done(error)` exactly once: with the first answer, or with a failure at `answerWithin`.
  function once(what, done) {
    var answered = false;
    var timer = setTimeout(function () {
      answer(new Error('the browser\'s storage gave no answer within ' + answerWithin / 1000 +
                       ' s (' + what + ')'));
    }, answerWithin);
    function answer(error, value) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      done(error || null, value);
    }
    return answer;
  }

  function describe(error) {
    if (!error) return 'unknown error';
    return (error.name ? error.name + ': ' : '') + (error.message || String(error));
  }

  function open(done) {
    if (opened) return done(null, opened);
    var answer = once('opening', done);
    var request;
    try {
      request = indexedDB.open(databaseName, version);
    } catch (e) {
      return answer(e);
    }
    request.onupgradeneeded = function () {
      var db = request.result;
      var store = db.objectStoreNames.contains(storeName)
          ? request.transaction.objectStore(storeName) : db.createObjectStore(storeName);
      if (!store.indexNames.contains('timestamp'))
        store.createIndex('timestamp', 'timestamp', { unique: false });
    };
    request.onsuccess = function () {
      var db = request.result;
      // Cleared site data or a newer page closes the connection: the next copy opens another.
      db.onclose = function () { if (opened === db) opened = null; };
      db.onversionchange = function () { db.close(); if (opened === db) opened = null; };
      opened = db;
      answer(null, db);
    };
    request.onerror = function (event) {
      event.preventDefault();
      answer(request.error);
    };
    request.onblocked = function () { answer(new Error('another page holds the records open')); };
  }

  // A transaction on the store; `work(store)` makes its requests. `done(error)` when it has
  // committed, aborted or timed out.
  function transact(mode, what, work, done) {
    open(function (error, db) {
      if (error) return done(error);
      var answer = once(what, done);
      var transaction;
      try {
        transaction = db.transaction([storeName], mode);
        work(transaction.objectStore(storeName));
        // A copy's requests are all made: sent for good at once, even as the page closes. (A
        // read goes on with a cursor, which must not be cut short.)
        if (mode === 'readwrite' && transaction.commit) transaction.commit();
      } catch (e) {
        if (transaction) try { transaction.abort(); } catch (ignored) {}
        opened = null;  // a closed connection throws here: open again next time
        return answer(e);
      }
      transaction.oncomplete = function () { answer(null); };
      transaction.onabort = function () {
        answer(transaction.error || new Error('the copy was aborted'));
      };
      transaction.onerror = function (event) { event.preventDefault(); };  // onabort follows
    });
  }

  function entryOf(path) {
    var stat = FS.stat(path);
    var entry = { timestamp: stat.mtime, mode: stat.mode };
    if (FS.isFile(stat.mode)) entry.contents = FS.readFile(path);
    return entry;
  }

  // Every folder and file below `root`, paths first to last (a folder before its files).
  function listLocal(root) {
    var paths = [];
    (function walk(folder) {
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var mode = FS.stat(path).mode;
        if (FS.isDir(mode)) {
          paths.push(path);
          walk(path);
        } else if (FS.isFile(mode) && name[0] !== '.') {
          paths.push(path);  // a name starting with a dot is a write still under way
        }
      });
    })(root);
    return paths;
  }

  return {
    describe: describe,

    // Puts every folder and file kept below `root` back in place. `done(error)`.
    load: function (root, done) {
      var entries = [];
      transact('readonly', 'reading', function (store) {
        var request = store.openCursor();
        request.onsuccess = function () {
          var cursor = request.result;
          if (!cursor) return;
          entries.push([String(cursor.key), cursor.value]);
          cursor.continue();
        };
      }, function (error) {
        if (error) return done(error);
        try {
          entries.sort(function (a, b) { return a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0; });
          entries.forEach(function (item) {
            var path = item[0], entry = item[1];
            if (path.indexOf(root + '/') !== 0) return;
            if (FS.isDir(entry.mode)) FS.mkdirTree(path);
            else if (FS.isFile(entry.mode)) FS.writeFile(path, entry.contents);
            else return;
            FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
          });
        } catch (e) {
          return done(e);
        }
        done(null);
      });
    },

    // Copies what stands below `root` now into the store and removes the `removed` paths from
    // it, in one transaction: the store holds all of it or, on failure, what it held before.
    save: function (root, removed, done) {
      var paths;
      try {
        paths = listLocal(root);
      } catch (e) {
        return done(e);
      }
      transact('readwrite', 'copying', function (store) {
        removed.forEach(function (path) { if (paths.indexOf(path) < 0) store.delete(path); });
        paths.forEach(function (path) { store.put(entryOf(path), path); });
      }, done);
    },
  };
})();
