#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace skarrow {

// The line format shared by the settings, best-players and saved-game files:
// fields separated by commas, whole numbers in decimal, texts in double quotes
// (they may hold commas; a double quote inside is doubled), truth values as
// #TRUE# / #FALSE#, every line ended by CR LF. Texts are UTF-8 in memory and
// Windows-1252 in the file.
using RecordField = std::variant<std::int64_t, bool, std::string>;
using Record = std::vector<RecordField>;

inline RecordField numberField(std::int64_t n) {
  return RecordField{std::in_place_type<std::int64_t>, n};
}
inline RecordField truthField(bool b) { return RecordField{std::in_place_type<bool>, b}; }
inline RecordField textField(std::string utf8) {
  return RecordField{std::in_place_type<std::string>, std::move(utf8)};
}

// One line without its line end. Nothing when the line is not in the format
// (empty, stray characters, an unterminated quote, a number too big for 64 bits).
std::optional<Record> parseRecordLine(std::string_view line);

// A whole file: the fields of all its lines in order, since a line end
// separates fields like a comma. Lines end with CR LF or a bare LF; the last
// line's end may be missing, and blank lines at the end and spaces or tabs at
// the end of a line are passed over. A blank line between lines is refused.
std::optional<Record> parseRecordFile(std::string_view text);

// The line with its CR LF.
std::string formatRecordLine(const Record& fields);

// Takes the fields of a parsed file one by one, each as the kind and width
// the file's layout expects. A field of the wrong kind or out of the width's
// range marks the reader as failed; it then hands out zeros and empty texts.
class RecordReader {
 public:
  explicit RecordReader(const Record& fields) : fields_(fields) {}

  std::int16_t int16();
  std::int32_t int32();
  bool truth();
  std::string text();

  bool ok() const { return ok_; }
  // True when every field was taken and each was as expected.
  bool finished() const { return ok_ && next_ == fields_.size(); }

 private:
  const RecordField* take();
  std::int64_t number(std::int64_t lowest, std::int64_t highest);

  const Record& fields_;
  std::size_t next_ = 0;
  bool ok_ = true;
};

}  // namespace skarrow
