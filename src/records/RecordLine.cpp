#include "records/RecordLine.h"

#include <charconv>
#include <limits>

#include "records/Windows1252.h"

namespace skarrow {
namespace {

constexpr std::string_view kTrue = "#TRUE#";
constexpr std::string_view kFalse = "#FALSE#";

// Each parser reads one field starting at `pos` and leaves `pos` on the
// character after it.
std::optional<RecordField> parseText(std::string_view line, std::size_t& pos) {
  std::string bytes;
  // The first step skips the opening quote.
  for (++pos; pos < line.size(); ++pos) {
    if (line[pos] != '"') {
      bytes += line[pos];
    } else if (pos + 1 < line.size() && line[pos + 1] == '"') {
      bytes += '"';
      // Together with the loop's own step this passes both quotes of a pair, so "a""b" is read as
      // a"b.
      ++pos;
    } else {
      // What follows the closing quote is judged by parseRecordLine, which accepts only a comma or
      // the line's end.
      ++pos;
      return textField(utf8FromWindows1252(bytes));
    }
  }
  return std::nullopt;  // no closing quote
}

std::optional<RecordField> parseTruth(std::string_view line, std::size_t& pos) {
  const std::string_view rest = line.substr(pos);
  for (const bool value : {true, false}) {
    const std::string_view word = value ? kTrue : kFalse;
    if (rest.starts_with(word)) {
      pos += word.size();
      return truthField(value);
    }
  }
  return std::nullopt;
}

// from_chars takes a minus sign but no plus or leading space. It stops at the first other
// character: "12x" gives 12 here, and parseRecordLine then refuses the x.
std::optional<RecordField> parseNumber(std::string_view line, std::size_t& pos) {
  const char* first = line.data() + pos;
  const char* last = line.data() + line.size();
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc{}) return std::nullopt;  // no digits, or out of range
  pos += static_cast<std::size_t>(end - first);
  return numberField(value);
}

std::optional<RecordField> parseField(std::string_view line, std::size_t& pos) {
  if (pos >= line.size()) return std::nullopt;
  switch (line[pos]) {
    case '"':
      return parseText(line, pos);
    case '#':
      return parseTruth(line, pos);
    default:
      return parseNumber(line, pos);
  }
}

}  // namespace

std::optional<Record> parseRecordLine(std::string_view line) {
  Record fields;
  std::size_t pos = 0;
  while (true) {
    auto field = parseField(line, pos);
    if (!field) return std::nullopt;
    fields.push_back(std::move(*field));
    // Must come before the comma test, which would otherwise read beyond the line.
    if (pos == line.size()) return fields;
    if (line[pos] != ',') return std::nullopt;
    ++pos;
  }
}

std::optional<Record> parseRecordFile(std::string_view text) {
  // Whitespace that carries no field is what a text editor adds or takes away without being
  // asked: a last line end missing or added twice, blank lines at the end, spaces after a line.
  // It is let pass; anything inside the lines is read as strictly as ever.
  constexpr std::string_view kBlank = " \t\r\n";
  const std::size_t last = text.find_last_not_of(kBlank);
  if (last == std::string_view::npos) return std::nullopt;  // nothing but whitespace
  // With the tail gone the last line has no line end, which is how the loop below knows where to
  // stop.
  text = text.substr(0, last + 1);
  Record fields;
  while (true) {
    // Lines are cut before quotes are looked at, so a text cannot run across a line end.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Follows the CR's removal, which would otherwise hide the blanks before it. Spaces inside a
    // text survive, as its closing quote comes after them. On a blank line npos + 1 wraps to 0,
    // leaving an empty line that parseRecordLine refuses.
    line = line.substr(0, line.find_last_not_of(" \t") + 1);
    auto lineFields = parseRecordLine(line);
    if (!lineFields) return std::nullopt;
    for (auto& field : *lineFields) fields.push_back(std::move(field));
    if (end == std::string_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

std::string formatRecordLine(const Record& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    if (const auto* n = std::get_if<std::int64_t>(&fields[i])) {
      line += std::to_string(*n);
    } else if (const auto* b = std::get_if<bool>(&fields[i])) {
      line += *b ? kTrue : kFalse;
    } else {
      line += '"';
      // Quotes are doubled after conversion, on the bytes that go into the file: a"b is written as
      // "a""b".
      for (const char c : windows1252FromUtf8(std::get<std::string>(fields[i]))) {
        line += c;
        if (c == '"') line += '"';
      }
      line += '"';
    }
  }
  line += "\r\n";
  return line;
}

// Once failed, the reader stays failed and moves no further. The pointer leads into the caller's
// record, which must outlive the reader.
const RecordField* RecordReader::take() {
  if (!ok_ || next_ >= fields_.size()) {
    ok_ = false;
    return nullptr;
  }
  return &fields_[next_++];
}

std::int64_t RecordReader::number(std::int64_t lowest, std::int64_t highest) {
  const RecordField* field = take();
  const auto* n = field ? std::get_if<std::int64_t>(field) : nullptr;
  // Covers three cases: no field left, another kind of field, or a value out of range. Asked for
  // 16 bits, 40000 fails and gives 0 rather than a wrapped number.
  if (!n || *n < lowest || *n > highest) {
    ok_ = false;
    return 0;
  }
  return *n;
}

std::int16_t RecordReader::int16() {
  using L = std::numeric_limits<std::int16_t>;
  return static_cast<std::int16_t>(number(L::min(), L::max()));
}

std::int32_t RecordReader::int32() {
  using L = std::numeric_limits<std::int32_t>;
  return static_cast<std::int32_t>(number(L::min(), L::max()));
}

// False can mean a stored #FALSE# or a failure; ok() tells them apart.
bool RecordReader::truth() {
  const RecordField* field = take();
  const auto* b = field ? std::get_if<bool>(field) : nullptr;
  if (!b) ok_ = false;
  return b && *b;
}

std::string RecordReader::text() {
  const RecordField* field = take();
  const auto* s = field ? std::get_if<std::string>(field) : nullptr;
  if (!s) {
    ok_ = false;
    return {};
  }
  return *s;
}

}  // namespace skarrow
