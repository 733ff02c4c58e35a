// "Export records" and "Import records": the records folder as one zip file holding the folder
// Data with every record file in it, the layout of the desktop game's own Data folder, so the
// file moves records to another browser or to the desktop game and back. An import is checked
// record by record by the game's own readers (skarrow_check_record); anything damaged or foreign
// refuses the whole file and changes nothing. Only after the player agrees do the imported
// records replace this browser's, and the game starts again with them.
(function () {
  var scratch = '/tmp/skarrow-import';
  var largestRecord = 64 * 1024;  // as the game reads a record file, at most
  var verdicts = ['', 'is not a record of this game', 'comes from another version of the game',
                  'is damaged'];

  function $(id) { return document.getElementById(id); }

  // The answer, whole, where the player sees it, in the game's colours: news white, a refusal
  // or a failure red.
  function say(text, error) {
    var line = $('records-said');
    if (!line) return;
    line.textContent = text;
    line.classList.toggle('error', !!error);
    clearTimeout(say.fading);
    if (!error) say.fading = setTimeout(function () { line.textContent = ''; }, 15000);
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

  // A record is a file under a name the game keeps one, at the zip's top or in a folder named
  // Data (as the desktop game's own folder is zipped). Everything else (the desktop game's log,
  // its sounds, a zip tool's __MACOSX, notes) is passed over, never unpacked.
  function recordPlace(name) {
    var parts = name.split('/');
    var base = parts.pop();
    if (parts.length && parts[parts.length - 1] !== 'Data') return false;
    if (parts.some(function (p) { return p === '__MACOSX' || p[0] === '.'; })) return false;
    return Module.ccall('skarrow_is_record_name', 'number', ['string'], [base]) === 1;
  }

  // A name from a zip as it can be shown: no control characters (a NUL shows as nothing at
  // all), and a long one cut down to its start and end.
  function clean(text) { return text.replace(/[\u0000-\u001f\u007f-\u009f\u2028\u2029]/g, '\ufffd'); }
  function shown(name) {
    var letters = Array.from(clean(name));
    return letters.length > 60 ? letters.slice(0, 40).join('') + '…' + letters.slice(-15).join('')
                               : letters.join('');
  }

  // The files passed over, in one clause: 'passed over 2 files that are not records
  // (Data/skarrow.log, Data/Sound/Music/Menu.mp3)', at most a few named.
  function passedOver(names) {
    if (!names.length) return '';
    var listed = names.slice(0, 3).map(shown).join(', ') + (names.length > 3 ? ', …' : '');
    return 'passed over ' + names.length + (names.length === 1 ? ' file that is not a record'
        : ' files that are not records') + ' (' + listed + ')';
  }

  // The records of the zip's files, each checked: [{ name, bytes }], or an Error naming the
  // first problem.
  function checked(files) {
    var records = files.filter(function (f) { return f.bytes; }).map(function (f) {
      return { name: f.name.split('/').pop(), bytes: f.bytes };
    });
    if (!records.length) throw new Error('it holds no records');
    var seen = new Set();
    FS.mkdirTree(scratch);
    try {
      records.forEach(function (record) {
        if (seen.has(record.name)) throw new Error('it holds two records named ' + record.name);
        seen.add(record.name);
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
      return zipFiles.read(new Uint8Array(data), recordPlace, largestRecord);
    }).then(function (files) {
      var records = checked(files);
      var others = passedOver(files.filter(function (f) { return !f.bytes; }).map(function (f) { return f.name; }));
      var path = folder();
      var kept = path ? recordNames(path) : [];
      var question = 'Replace ' + (kept.length ? 'the ' + kept.length + ' records kept in this ' +
          'browser (' + kept.join(', ') + ')' : 'this browser\'s records') + ' with the ' +
          records.length + ' records of "' + file.name + '" (' +
          records.map(function (r) { return r.name; }).join(', ') + ')' + (others ? ', ' + others : '') +
          '? The game starts again with them.';
      if (!window.confirm(question)) return say('Nothing was imported.');
      return replaceWith(records).then(function (error) {
        if (error) {
          say('The records were imported, but this browser could not keep them: ' +
              recordsStore.describe(error) + '.', true);
          return;
        }
        say('Imported ' + records.length + ' records' + (others ? '; ' + others : '') +
            '. The game starts again with them.');
        setTimeout(function () { location.reload(); }, 500);
      });
    }).catch(function (error) {
      say('"' + shown(file.name) + '" cannot be imported: ' + (error.entry ? shown(error.entry) + error.fault : clean(error.message)) +
          '. Nothing was changed.', true);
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
    $('records-said').addEventListener('click', function (event) { event.target.textContent = ''; });
    chooser.addEventListener('change', function () {
      if (chooser.files && chooser.files[0]) importRecords(chooser.files[0]);
    });
  });
})();
