// "Export records" and "Import records": the records folder as one zip file holding the folder
// Data with every record file in it and the kept replays in its folder Replays, the layout of
// the desktop game's own Data folder, so the file moves records to another browser or to the
// desktop game and back. An import is checked record by record by the game's own readers
// (skarrow_check_record); a damaged record refuses the whole file and changes nothing, a replay
// the game cannot play is left out and named. Only after the player agrees do the imported
// records and replays replace this browser's, and the game starts again with them.
(function () {
  var scratch = '/tmp/skarrow-import';
  var replays = 'Replays';  // the folder of the kept replays, in the records folder
  var verdicts = ['', 'is not a record of this game', 'comes from another version of the game',
                  'is damaged'];
  var replayVerdicts = ['', 'is not a replay of this game', 'comes from another version of the game',
                        'is damaged'];

  // A record's name is its path in the records folder: 'Settings', 'Replays/Best1.replay'.
  function isReplay(name) { return name.indexOf(replays + '/') === 0; }
  function counted(n, word) { return n + ' ' + word + (n === 1 ? '' : 's'); }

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

  // The files standing in `folder` now (a name starting with a dot is a write under way).
  function filesIn(folder) {
    return FS.analyzePath(folder).exists ? FS.readdir(folder).filter(function (name) {
      return name[0] !== '.' && FS.isFile(FS.stat(folder + '/' + name).mode);
    }).sort() : [];
  }

  // The record files standing in the folder now, then the kept replays beside them.
  function recordNames(path) {
    return filesIn(path).concat(filesIn(path + '/' + replays).map(function (name) {
      return replays + '/' + name;
    }));
  }

  // '3 records kept here (BestPlayers, SavedGame1, Settings) and 2 replays', `where` ' kept here'
  function listed(names, where) {
    var records = names.filter(function (n) { return !isReplay(n); });
    var kept = names.length - records.length;
    return counted(records.length, 'record') + where + ' (' + records.join(', ') + ')' +
           (kept ? ' and ' + counted(kept, 'replay') : '');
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
    var kept = names.filter(isReplay).length;
    say('Exported ' + counted(names.length - kept, 'record') + (kept ? ' and ' + counted(kept, 'replay') : '') +
        ' to "' + link.download + '".');
  }

  // A record is a file under a name the game keeps one, at the zip's top or in a folder named
  // Data (as the desktop game's own folder is zipped), a replay in their folder Replays. The
  // record's name in the records folder, or null for everything else (the desktop game's log,
  // its sounds, a zip tool's __MACOSX, notes, a path leading anywhere else), which is passed
  // over, never unpacked. Only names the game itself checks pass, so a name can be written.
  function recordName(name) {
    var parts = name.split('/');
    var base = parts.pop();
    if (parts.some(function (p) { return p === '__MACOSX' || p[0] === '.'; })) return null;
    var inFolder = '';
    if (parts.length && parts[parts.length - 1] === replays) {
      parts.pop();
      inFolder = replays + '/';
    }
    if (parts.length && parts[parts.length - 1] !== 'Data') return null;
    var record = inFolder + base;
    return Module.ccall('skarrow_is_record_name', 'number', ['string'], [record]) === 1 ? record : null;
  }
  function recordPlace(name) { return recordName(name) !== null; }
  // As the game reads the record, at most (asked only of records).
  function largestRecord(name) {
    return Module.ccall('skarrow_largest_record', 'number', ['string'], [recordName(name)]);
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

  // The records of the zip's files, each checked: { records: [{ name, bytes }], leftOut: the
  // replays the game cannot play, each with why }, or an Error naming the first problem. A
  // replay the game cannot play (of another version of its rules, changed, not a replay) is
  // left out rather than refusing the records with it: they are worth more than one replay.
  function checked(files) {
    var offered = files.filter(function (f) { return f.bytes; }).map(function (f) {
      return { name: recordName(f.name), bytes: f.bytes };
    });
    if (!offered.some(function (r) { return !isReplay(r.name); })) throw new Error('it holds no records');
    var seen = new Set(), records = [], leftOut = [];
    FS.mkdirTree(scratch);
    try {
      offered.forEach(function (record) {
        if (seen.has(record.name)) throw new Error('it holds two records named ' + record.name);
        seen.add(record.name);
        var file = scratch + '/offered';
        FS.writeFile(file, record.bytes);
        var verdict = Module.ccall('skarrow_check_record', 'number', ['string', 'string'],
                                   [record.name, file]);
        FS.unlink(file);
        if (verdict === 0) records.push(record);
        else if (isReplay(record.name)) leftOut.push(record.name + ' ' + (replayVerdicts[verdict] || replayVerdicts[3]));
        else throw new Error(record.name + ' ' + (verdicts[verdict] || verdicts[3]));
      });
    } finally {
      FS.readdir(scratch).forEach(function (n) { if (n !== '.' && n !== '..') FS.unlink(scratch + '/' + n); });
    }
    return { records: records, leftOut: leftOut };
  }

  // 'left out 1 replay the game cannot play (Replays/Best2.replay comes from another version
  // of the game)'
  function leftOutClause(leftOut) {
    return leftOut.length ? 'left out ' + counted(leftOut.length, 'replay') + ' the game cannot play (' +
                            leftOut.join('; ') + ')' : '';
  }

  // Every record file and kept replay of this browser replaced by `records`, each written as
  // the game writes (a temporary renamed onto its name), then copied out to the browser's
  // storage, all in one copy.
  function replaceWith(records) {
    var path = Module.recordsFolder;
    FS.mkdirTree(path + '/' + replays);
    recordNames(path).forEach(function (name) { FS.unlink(path + '/' + name); });
    records.forEach(function (record) {
      var at = record.name.lastIndexOf('/') + 1;
      var temporary = path + '/' + record.name.slice(0, at) + '.' + record.name.slice(at) + '.import';
      FS.writeFile(temporary, record.bytes);
      FS.rename(temporary, path + '/' + record.name);
    });
    return Module.keepRecordsNow();
  }

  function importRecords(file) {
    file.arrayBuffer().then(function (data) {
      return zipFiles.read(new Uint8Array(data), recordPlace, largestRecord);
    }).then(function (files) {
      var found = checked(files), records = found.records;
      var names = records.map(function (r) { return r.name; });
      var others = [leftOutClause(found.leftOut),
                    passedOver(files.filter(function (f) { return !f.bytes; }).map(function (f) { return f.name; }))]
          .filter(Boolean);
      var path = folder();
      var kept = path ? recordNames(path) : [];
      var question = 'Replace ' + (kept.length ? 'the ' + listed(kept, ' kept in this browser')
          : 'this browser\'s records') + ' with the ' + listed(names, ' of "' + shown(file.name) + '"') +
          others.map(function (o) { return ', ' + o; }).join('') + '? The game starts again with them.';
      if (!window.confirm(question)) return say('Nothing was imported.');
      var replaysIn = names.filter(isReplay).length;
      var imported = counted(names.length - replaysIn, 'record') +
          (replaysIn ? ' and ' + counted(replaysIn, 'replay') : '');
      return replaceWith(records).then(function (error) {
        if (error) {
          say('The records were imported, but this browser could not keep them: ' +
              recordsStore.describe(error) + '.', true);
          return;
        }
        say('Imported ' + imported + others.map(function (o) { return '; ' + o; }).join('') +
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
