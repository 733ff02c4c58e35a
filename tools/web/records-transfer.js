// "Export records" and "Import records": the records folder as one zip file holding the folder
// Data with every record file in it, the layout of the desktop game's own Data folder, so the
// file moves records to another browser or to the desktop game and back. An import is checked
// record by record by the game's own readers (skarrow_check_record); anything damaged or foreign
// refuses the whole file and changes nothing. Only after the player agrees do the imported
// records replace this browser's, and the game starts again with them.
(function () {
  var scratch = '/tmp/skarrow-import';
  var verdicts = ['', 'is not a record of this game', 'comes from another version of the game',
                  'is damaged'];

  function $(id) { return document.getElementById(id); }

  function say(text) {
    var line = $('records-said');
    if (line) line.textContent = text;
  }

  function folder() {
    var path = Module.recordsFolder;
    return path && FS.analyzePath(path).exists ? path : null;
  }

  // The record files standing in the folder now (a name starting with a dot is a write under way).
  function recordNames(path) {
    return FS.readdir(path).filter(function (name) {
      return name[0] !== '.' && FS.isFile(FS.stat(path + '/' + name).mode);
    }).sort();
  }

  function today() {
    var d = new Date();
    return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' +
           String(d.getDate()).padStart(2, '0');
  }

  function exportRecords() {
    var path = folder();
    var names = path ? recordNames(path) : [];
    if (!names.length) return say('There are no records to export yet.');
    var zip = zipFiles.make(names.map(function (name) {
      var file = path + '/' + name;
      return { name: 'Data/' + name, bytes: FS.readFile(file), date: new Date(FS.stat(file).mtime) };
    }));
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([zip], { type: 'application/zip' }));
    link.download = 'Skarrow records ' + today() + '.zip';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    say('Exported ' + names.length + ' records to "' + link.download + '".');
  }

  // Folders a zip tool adds on its own (a Mac's __MACOSX) and hidden files are no records.
  function ignored(name) {
    return /(^|\/)__MACOSX\//.test(name) || name.split('/').pop()[0] === '.';
  }

  // The records of the zip's files, each checked: [{ name, bytes }], or an Error naming the
  // first problem.
  function checked(files) {
    var records = files.filter(function (f) { return !ignored(f.name); }).map(function (f) {
      return { name: f.name.split('/').pop(), bytes: f.bytes };
    });
    if (!records.length) throw new Error('it holds no records');
    var seen = {};
    FS.mkdirTree(scratch);
    try {
      records.forEach(function (record) {
        if (seen[record.name]) throw new Error('it holds two records named ' + record.name);
        seen[record.name] = true;
        // Record names are plain words; anything else cannot be one (nor become a path).
        if (!/^[A-Za-z0-9_-]+$/.test(record.name))
          throw new Error('"' + record.name + '" ' + verdicts[1]);
        var file = scratch + '/' + record.name;
        FS.writeFile(file, record.bytes);
        var verdict = Module.ccall('skarrow_check_record', 'number', ['string', 'string'],
                                   [record.name, file]);
        FS.unlink(file);
        if (verdict !== 0) throw new Error(record.name + ' ' + (verdicts[verdict] || verdicts[3]));
      });
    } finally {
      FS.readdir(scratch).forEach(function (n) { if (n !== '.' && n !== '..') FS.unlink(scratch + '/' + n); });
    }
    return records;
  }

  // Every record file of this browser replaced by `records`, each written as the game writes
  // (a temporary renamed onto its name), then copied out to the browser's storage.
  function replaceWith(records) {
    var path = Module.recordsFolder;
    FS.mkdirTree(path);
    recordNames(path).forEach(function (name) { FS.unlink(path + '/' + name); });
    records.forEach(function (record) {
      var temporary = path + '/.' + record.name + '.import';
      FS.writeFile(temporary, record.bytes);
      FS.rename(temporary, path + '/' + record.name);
    });
    return Module.keepRecordsNow();
  }

  function importRecords(file) {
    file.arrayBuffer().then(function (data) {
      return zipFiles.read(new Uint8Array(data));
    }).then(function (files) {
      var records = checked(files);
      var path = folder();
      var kept = path ? recordNames(path) : [];
      var question = 'Replace ' + (kept.length ? 'the ' + kept.length + ' records kept in this ' +
          'browser (' + kept.join(', ') + ')' : 'this browser\'s records') + ' with the ' +
          records.length + ' records of "' + file.name + '" (' +
          records.map(function (r) { return r.name; }).join(', ') + ')? The game starts again with them.';
      if (!window.confirm(question)) return say('Nothing was imported.');
      return replaceWith(records).then(function (error) {
        if (error) {
          say('The records were imported, but this browser could not keep them: ' +
              recordsStore.describe(error) + '.');
          return;
        }
        say('Imported ' + records.length + ' records. The game starts again with them.');
        setTimeout(function () { location.reload(); }, 500);
      });
    }).catch(function (error) {
      say('"' + file.name + '" cannot be imported: ' + error.message + '. Nothing was changed.');
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    var chooser = $('import-file');
    if (!chooser) return;
    $('export').addEventListener('click', function (event) {
      exportRecords();
      event.target.blur();
    });
    $('import').addEventListener('click', function (event) {
      chooser.value = '';
      chooser.click();
      event.target.blur();
    });
    chooser.addEventListener('change', function () {
      if (chooser.files && chooser.files[0]) importRecords(chooser.files[0]);
    });
  });
})();
