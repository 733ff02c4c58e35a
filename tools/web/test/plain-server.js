// A plain static server for the browser checks, as many hosts are: files as they are, no
// compression on the wire, hashed names kept for a year. `folder` may change while it runs,
// `stall` names a file it never answers, `sent` counts the bytes of the files it has sent.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

async function plainServer(folder) {
  const state = { folder, stall: null, sent: 0 };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    if (state.stall && name === state.stall) return;
    const file = path.join(state.folder, name);
    if (!file.startsWith(state.folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': /\.[0-9a-f]{12}\./.test(name) ? 'max-age=31536000, immutable' : 'no-cache',
    });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    const stream = fs.createReadStream(file);
    stream.on('data', (piece) => { state.sent += piece.length; });
    stream.pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  state.url = `http://127.0.0.1:${server.address().port}/`;
  state.close = () => {
    server.close();
    server.closeAllConnections();
  };
  return state;
}

module.exports = { plainServer };
