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

  // Unpacks a deflated entry as a stream, stopping (and refusing) as soon as more comes out
  // than the entry claims: a small zip claiming little but unpacking to gigabytes costs no more
  // memory than what it claims.
  function inflate(bytes, size) {
    if (typeof DecompressionStream === 'undefined')
      return Promise.reject(new Error('this browser cannot unpack packed zip entries'));
    var reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    var out = new Uint8Array(size), got = 0;
    function next() {
      return reader.read().then(function (chunk) {
        if (chunk.done) return got === size ? out : Promise.reject(new Error('unpacks to less than it claims'));
        if (got + chunk.value.length > size) {
          reader.cancel().catch(function () {});
          return Promise.reject(new Error('unpacks to more than it claims'));
        }
        out.set(chunk.value, got);
        got += chunk.value.length;
        return next();
      });
    }
    return next();
  }

  function refuse(message) { return Promise.reject(new Error(message)); }
  // A refusal about one entry, its name kept apart (`entry`, `fault`) for the page to show as
  // it can: a name in a zip may be long or hold control characters.
  function entryError(name, fault) {
    var error = new Error(name + fault);
    error.entry = name;
    error.fault = fault;
    return error;
  }
  function refuseEntry(name, fault) { return Promise.reject(entryError(name, fault)); }

  // Uint8Array -> Promise of [{ name, bytes }] for the files (folders left out), read from the
  // central directory as zip tools read it: offsets counted from where that directory really
  // stands, so that a zip with bytes before it (a self-extracting one) reads too. `wanted(name)`
  // says which files are unpacked; the others come back with bytes null, never unpacked. Every
  // entry is checked before anything is unpacked: each wanted one must claim at most `largest`
  // bytes (a number, or a function of the entry's name giving one), be stored or deflated, and
  // no two entries may share bytes. Rejects with an Error saying what is wrong for anything but
  // a whole, readable zip file.
  function read(data, wanted, largest) {
    wanted = wanted || function () { return true; };
    var limit = typeof largest === 'function' ? largest : function () { return largest || Infinity; };
    var view = new DataView(data.buffer, data.byteOffset, data.byteLength);
    var end = -1;
    for (var i = data.length - 22; i >= Math.max(0, data.length - 22 - 65535); --i)
      if (view.getUint32(i, true) === 0x06054b50 && i + 22 + view.getUint16(i + 20, true) <= data.length) {
        end = i;
        break;
      }
    if (end < 0) {
      // A zip cut short has lost its end, where the directory is found, but starts as one.
      var starts = data.length >= 4 && view.getUint32(0, true) === 0x04034b50;
      return refuse(starts ? 'the zip file is cut short or damaged' : 'it is not a zip file');
    }
    var count = view.getUint16(end + 10, true);
    var centralSize = view.getUint32(end + 12, true);
    var centralAt = view.getUint32(end + 16, true);
    var zip64 = end >= 20 && view.getUint32(end - 20, true) === 0x07064b50;
    if (zip64 || count === 0xffff || centralSize === 0xffffffff || centralAt === 0xffffffff)
      return refuse('it is a zip64 file (made for archives of over 4 GB), which this page does not read');
    if (centralSize > end) return refuse('the zip file is damaged or cut short');
    // Bytes before the zip (a self-extracting archive's program) move every offset by as much.
    var shift = end - centralSize - centralAt;
    if (shift < 0) return refuse('the zip file is damaged or cut short');
    var decoder = new TextDecoder();
    var entries = [], spans = [];
    var at = end - centralSize;
    for (var n = 0; n < count; ++n) {
      if (at + 46 > end || view.getUint32(at, true) !== 0x02014b50)
        return refuse('the zip file is damaged or cut short');
      var flags = view.getUint16(at + 8, true);
      var method = view.getUint16(at + 10, true);
      var crc = view.getUint32(at + 16, true);
      var packed = view.getUint32(at + 20, true);
      var size = view.getUint32(at + 24, true);
      var nameLength = view.getUint16(at + 28, true);
      var skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      var local = view.getUint32(at + 42, true) + shift;
      if (at + 46 + nameLength > end) return refuse('the zip file is damaged or cut short');
      var name = decoder.decode(data.subarray(at + 46, at + 46 + nameLength));
      if (packed === 0xffffffff || size === 0xffffffff || local - shift === 0xffffffff)
        return refuse('it is a zip64 file (made for archives of over 4 GB), which this page does not read');
      if (local + 30 > data.length || view.getUint32(local, true) !== 0x04034b50)
        return refuse('the zip file is damaged or cut short');
      var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + packed > end - centralSize) return refuse('the zip file is damaged or cut short');
      spans.push([local, start + packed]);
      at += 46 + skip;
      if (/\/$/.test(name)) continue;  // a folder
      var entry = { name: name, method: method, crc: crc, size: size, wanted: wanted(name),
                    bytes: data.subarray(start, start + packed) };
      if (entry.wanted) {
        if (flags & 1) return refuseEntry(name, ' is locked with a password');
        if (method !== 0 && method !== 8) return refuseEntry(name, ' is packed in a way this page does not read');
        if (size > limit(name)) return refuseEntry(name, ' claims ' + size + ' bytes, more than any record holds');
        if (method === 0 && packed !== size) return refuseEntry(name, ' in the zip file is damaged');
      }
      entries.push(entry);
    }
    // Entries that share bytes are no zip tool's work, and a way to unpack one stream many times.
    spans.sort(function (a, b) { return a[0] - b[0]; });
    for (var k = 1; k < spans.length; ++k)
      if (spans[k][0] < spans[k - 1][1]) return refuse('its entries overlap, as no zip tool makes them');
    // One at a time: at most one record's bytes are being unpacked at any moment.
    var files = [];
    return entries.reduce(function (done, f) {
      return done.then(function () {
        if (!f.wanted) return files.push({ name: f.name, bytes: null });
        var unpacked = f.method === 0 ? Promise.resolve(f.bytes) : inflate(f.bytes, f.size);
        return unpacked.then(function (bytes) {
          if (crc32(bytes) !== f.crc) throw entryError(f.name, ' in the zip file is damaged');
          files.push({ name: f.name, bytes: bytes });
        }, function (e) {
          throw e.entry || /browser/.test(e.message) ? e : entryError(f.name, ' in the zip file is damaged (it ' +
              (/claims/.test(e.message) ? e.message : 'does not unpack') + ')');
        });
      });
    }, Promise.resolve()).then(function () { return files; });
  }

  return { make: make, read: read };
})();
