// The program's view of the page (emscripten's Module): the canvas, the command line, where its
// output goes, and what the page does when it starts and ends. The other page files add to it.
'use strict';
const $ = (id) => document.getElementById(id);

function showPanel(text) {
  $('status').textContent = text;
  $('panel').classList.remove('hidden');
}

var Module = {
  canvas: $('canvas'),
  // The program's command line: ?arg=--classic-motion, as many as wanted.
  arguments: new URLSearchParams(location.search).getAll('arg'),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  preRun: [],
  // What the page does once the program runs, and once the game has ended.
  started: [],
  ended: [],
  onRuntimeInitialized: () => {
    $('panel').classList.add('hidden');
    $('tools').classList.remove('hidden');
    Module.started.forEach((then) => then());
    $('canvas').focus();
  },
  gameEnded: () => {
    Module.ended.forEach((then) => then());
    $('stage').classList.add('hidden');
    $('tools').classList.add('hidden');
    $('bar').classList.add('hidden');
    $('again').classList.remove('hidden');
    showPanel('The game has ended.');
  },
};
$('again').addEventListener('click', () => location.reload());
