// Zip files as every system's own tools read and make them: written with the files stored as
// they are (records are a few hundred bytes), read stored or deflated (as a player's own zip
// tool may pack them), each file's CRC-32 checked.
var zipFiles = (function () {
  var crcTable = (function () {
    var table = new Uint32Array(256);
    for (var n = 0; n < 256; ++n) {
      var c = n;
      for (var k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  function crc32(bytes) {
    var c = 0xffffffff;
    for (var i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // MS-DOS time and date, as zip keeps them.
  function dosTime(date) {
    return (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1);
  }
  function dosDate(date) {
    return ((date.getFullYear() - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate();
  }

  // files: [{ name: 'Data/Settings', bytes: Uint8Array, date: Date }] -> Uint8Array
  function make(files) {
    var encoder = new TextEncoder();
    var parts = [], central = [], offset = 0;
    files.forEach(function (file) {
      var name = encoder.encode(file.name);
      var crc = crc32(file.bytes);
      // What a file's local header and its entry in the central directory both say, from `at`.
      function describe(view, at) {
        view.setUint16(at, 10, true);          // version needed: stored
        view.setUint16(at + 2, 0x0800, true);  // names in UTF-8
        view.setUint16(at + 4, 0, true);       // stored
        view.setUint16(at + 6, dosTime(file.date), true);
        view.setUint16(at + 8, dosDate(file.date), true);
        view.setUint32(at + 10, crc, true);
        view.setUint32(at + 14, file.bytes.length, true);
        view.setUint32(at + 18, file.bytes.length, true);
        view.setUint16(at + 22, name.length, true);
      }
      var local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      describe(local, 4);
      var entry = new DataView(new ArrayBuffer(46));
      entry.setUint32(0, 0x02014b50, true);
      entry.setUint16(4, 0x0314, true);        // made on Unix, zip 2.0
      describe(entry, 6);
      entry.setUint32(38, (0x81a4 << 16) >>> 0, true);  // a plain file, rw-r--r--
      entry.setUint32(42, offset, true);
      parts.push(new Uint8Array(local.buffer), name, file.bytes);
      central.push(new Uint8Array(entry.buffer), name);
      offset += 30 + name.length + file.bytes.length;
    });
    var centralSize = central.reduce(function (sum, part) { return sum + part.length; }, 0);
    var end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, centralSize, true);
    end.setUint32(16, offset, true);
    var all = parts.concat(central, [new Uint8Array(end.buffer)]);
    var out = new Uint8Array(offset + centralSize + 22), at = 0;
    all.forEach(function (part) { out.set(part, at); at += part.length; });
    return out;
  }

  function inflate(bytes) {
    if (typeof DecompressionStream === 'undefined')
      return Promise.reject(new Error('this browser cannot unpack packed zip entries'));
    var stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return new Response(stream).arrayBuffer().then(function (b) { return new Uint8Array(b); });
  }

  // Uint8Array -> Promise of [{ name, bytes }] for the files (folders left out). Rejects with
  // an Error saying what is wrong for anything but a whole, readable zip file.
  function read(data) {
    var view = new DataView(data.buffer, data.byteOffset, data.byteLength);
    var end = -1;
    for (var i = data.length - 22; i >= Math.max(0, data.length - 22 - 65535); --i)
      if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
    if (end < 0) return Promise.reject(new Error('it is not a zip file'));
    var count = view.getUint16(end + 10, true);
    var at = view.getUint32(end + 16, true);
    var decoder = new TextDecoder();
    var files = [];
    try {
      for (var n = 0; n < count; ++n) {
        if (at + 46 > data.length || view.getUint32(at, true) !== 0x02014b50) throw 0;
        var method = view.getUint16(at + 10, true);
        var crc = view.getUint32(at + 16, true);
        var packed = view.getUint32(at + 20, true);
        var nameLength = view.getUint16(at + 28, true);
        var skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
        var local = view.getUint32(at + 42, true);
        var name = decoder.decode(data.subarray(at + 46, at + 46 + nameLength));
        if (local + 30 > data.length || view.getUint32(local, true) !== 0x04034b50) throw 0;
        var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
        if (start + packed > data.length) throw 0;
        files.push({ name: name, method: method, crc: crc, bytes: data.subarray(start, start + packed) });
        at += 46 + skip;
      }
    } catch (e) {
      return Promise.reject(new Error('the zip file is damaged or cut short'));
    }
    return Promise.all(files.filter(function (f) { return !/\/$/.test(f.name); }).map(function (f) {
      var unpacked = f.method === 0 ? Promise.resolve(f.bytes)
          : f.method === 8 ? inflate(f.bytes)
          : Promise.reject(new Error(f.name + ' is packed in a way this page does not read'));
      return unpacked.then(function (bytes) {
        if (crc32(bytes) !== f.crc) throw new Error(f.name + ' in the zip file is damaged');
        return { name: f.name, bytes: bytes };
      }, function (e) {
        throw e.message && /zip|packed/.test(e.message) ? e : new Error(f.name + ' in the zip file is damaged');
      });
    }));
  }

  return { make: make, read: read };
})();
