// Installable and there without a network: the manifest (linked in the page) and a service
// worker (service-worker.js) that keeps this version's files, registered once all of them are
// in, so that keeping them downloads nothing again.
'use strict';
(() => {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const register = () => navigator.serviceWorker.register('service-worker.js').catch((e) => {
    console.warn(`Skarrow: the game cannot be kept for visits without a network (${e.message})`);
  });
  const waitForAll = setInterval(() => {
    if (!Module.laterFilesIn) return;
    clearInterval(waitForAll);
    register();
  }, 1000);
})();
