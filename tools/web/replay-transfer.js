// The page's "Export replay" (the last game kept in Data/Replays, as a download) and "Import
// replay" (a replay file chosen by the player, played by the game from the menu). What the game
// says of a file it cannot play is said on the page's line; nothing else changes.
(function () {
  function $(id) { return document.getElementById(id); }
  function say(text) {
    var line = $('records-said');
    if (line) line.textContent = text;
  }
  var scratch = '/tmp/skarrow-import';
  var refusals = [
    '',
    'it is not a replay of this game',
    'it comes from another version of the game',
    'it is damaged',
    'the game plays replays from its menu only: finish or leave the game first',
  ];

  function today() {
    var d = new Date();
    return d.getFullYear() + '-' + String(d.getMonth() + 1).padStart(2, '0') + '-' +
           String(d.getDate()).padStart(2, '0');
  }

  function exportReplay() {
    var file = Module.recordsFolder && Module.recordsFolder + '/Replays/Last1.replay';
    if (!file || !FS.analyzePath(file).exists) return say('There is no replay to export yet: play a game first.');
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(file)], { type: 'application/octet-stream' }));
    link.download = 'Skarrow replay ' + today() + '.replay';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    say('Exported the last game to "' + link.download + '".');
  }

  function importReplay(file) {
    file.arrayBuffer().then(function (data) {
      FS.mkdirTree(scratch);
      var path = scratch + '/imported.replay';
      FS.writeFile(path, new Uint8Array(data));
      var verdict = Module.ccall('skarrow_play_replay', 'number', ['string'], [path]);
      if (verdict === 0) return say('Playing "' + file.name + '". Esc leaves it.');
      FS.unlink(path);
      say('"' + file.name + '" cannot be played: ' + (refusals[verdict] || refusals[3]) +
          '. Nothing was changed.');
    }).catch(function (error) {
      say('"' + file.name + '" cannot be read: ' + error.message + '. Nothing was changed.');
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    var chooser = $('import-replay-file');
    if (!chooser) return;
    $('export-replay').addEventListener('click', function (event) {
      exportReplay();
      event.target.blur();
    });
    $('import-replay').addEventListener('click', function (event) {
      chooser.value = '';
      chooser.click();
      event.target.blur();
    });
    chooser.addEventListener('change', function () {
      if (chooser.files && chooser.files[0]) importReplay(chooser.files[0]);
    });
  });
})();
