// The record line shared by every record file: any bytes are read without a fault, and whatever
// is read comes back the same through writing and reading again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "records/RecordLine.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto line = parseRecordLine(bytes)) {
    const std::string written = formatRecordLine(*line);
    const std::string again(written.substr(0, written.size() - 2));  // without its CR LF
    FUZZ_CHECK(parseRecordLine(again) == line);
  }

  const auto fields = parseRecordFile(bytes);
  if (!fields) return 0;
  std::string written;
  for (const RecordField& field : *fields) written += formatRecordLine({field});
  FUZZ_CHECK(parseRecordFile(written) == fields);

  // Taking the fields as the first byte's bits ask: a wrong kind fails the reader, never the game.
  RecordReader in(*fields);
  unsigned kinds = size > 0 ? data[0] : 0;
  for (std::size_t i = 0; i < fields->size() + 1; ++i, kinds = kinds >> 2 | kinds << 6) {
    switch (kinds & 3) {
      case 0:
        in.int16();
        break;
      case 1:
        in.int32();
        break;
      case 2:
        in.truth();
        break;
      default:
        in.text();
        break;
    }
  }
  FUZZ_CHECK(!in.finished());  // one more field was asked for than the file has
  return 0;
}
