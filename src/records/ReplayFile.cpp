#include "records/ReplayFile.h"

#include <cstring>
#include <optional>

#include "records/AtomicFile.h"
#include "records/RecordLine.h"
#include "ui/PadControl.h"

namespace skarrow {
namespace {

constexpr std::string_view kMarker = "SKARROW replay";

// Bytes as plain letters, so that a record's text field can hold them unchanged.
constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toLetters(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kDigits[(n >> 18) & 63];
    out += kDigits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
  }
  return out;
}

std::optional<std::string> fromLetters(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    std::uint32_t n = 0;
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      int v = 0;
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        ++pad;
      } else {
        const char* at = pad ? nullptr : std::strchr(kDigits, c);
        if (!at || c == '\0') return std::nullopt;
        v = static_cast<int>(at - kDigits);
      }
      n = (n << 6) | static_cast<std::uint32_t>(v);
    }
    out += static_cast<char>((n >> 16) & 255);
    if (pad < 2) out += static_cast<char>((n >> 8) & 255);
    if (pad < 1) out += static_cast<char>(n & 255);
  }
  return out;
}

// The inputs as a stream of small numbers: each event's kind and source, the ms since the one
// before, then what the kind needs. Seven bits a byte, the high bit saying more follows.
void putNumber(std::string& out, std::uint64_t n) {
  while (n >= 128) {
    out += static_cast<char>((n & 127) | 128);
    n >>= 7;
  }
  out += static_cast<char>(n);
}
std::uint64_t zigzag(std::int64_t n) {
  return (static_cast<std::uint64_t>(n) << 1) ^ static_cast<std::uint64_t>(n >> 63);
}
std::int64_t unzigzag(std::uint64_t n) {
  return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
}
std::uint32_t bitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}
float floatOf(std::uint32_t b) {
  float f;
  std::memcpy(&f, &b, sizeof f);
  return f;
}

bool usesKey(ui::InputKind k) {
  using K = ui::InputKind;
  return k == K::KeyDown || k == K::KeyUp || k == K::PadPress || k == K::PadRelease ||
         k == K::CatchUp;
}
bool usesPoint(ui::InputKind k) {
  using K = ui::InputKind;
  return k == K::MouseMove || k == K::MouseDown || k == K::MouseUp;
}

std::string packInputs(const std::vector<ui::InputEvent>& events) {
  std::string out;
  std::int64_t before = 0;
  for (const ui::InputEvent& e : events) {
    out += static_cast<char>(static_cast<int>(e.kind) | static_cast<int>(e.source) << 4 |
                             (e.repeat ? 64 : 0));
    putNumber(out, zigzag(e.time - before));
    before = e.time;
    if (usesKey(e.kind)) putNumber(out, zigzag(e.a));
    if (usesPoint(e.kind)) {
      putNumber(out, bitsOf(e.x));
      putNumber(out, bitsOf(e.y));
    }
    if (e.kind == ui::InputKind::Typed) {
      putNumber(out, e.text.size());
      out += e.text;
    }
  }
  return out;
}

class Unpacker {
 public:
  explicit Unpacker(std::string_view bytes) : bytes_(bytes) {}
  bool atEnd() const { return at_ >= bytes_.size(); }
  std::optional<std::uint64_t> number() {
    std::uint64_t n = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (atEnd()) return std::nullopt;
      const auto b = static_cast<std::uint8_t>(bytes_[at_++]);
      n |= static_cast<std::uint64_t>(b & 127) << shift;
      if (!(b & 128)) return n;
    }
    return std::nullopt;
  }
  std::optional<std::uint8_t> byte() {
    if (atEnd()) return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  std::optional<std::string_view> take(std::uint64_t n) {
    if (n > bytes_.size() - at_) return std::nullopt;
    auto part = bytes_.substr(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

std::optional<std::vector<ui::InputEvent>> unpackInputs(std::string_view bytes) {
  std::vector<ui::InputEvent> events;
  Unpacker in(bytes);
  std::int64_t time = 0;
  while (!in.atEnd()) {
    ui::InputEvent e;
    const auto head = in.byte();
    const auto delta = in.number();
    if (!head || !delta || (*head & 15) >= ui::kInputKinds || (*head & 128)) return std::nullopt;
    e.kind = static_cast<ui::InputKind>(*head & 15);
    e.source = static_cast<ui::InputSource>((*head >> 4) & 3);
    e.repeat = (*head & 64) != 0;
    if (e.repeat && e.kind != ui::InputKind::KeyDown) return std::nullopt;
    const std::int64_t step = unzigzag(*delta);
    if (step < 0 || step > (std::int64_t{1} << 40)) return std::nullopt;  // time never goes back
    time += step;
    e.time = time;
    if (usesKey(e.kind)) {
      const auto a = in.number();
      if (!a) return std::nullopt;
      const std::int64_t key = unzigzag(*a);
      if (key < INT32_MIN || key > INT32_MAX) return std::nullopt;
      e.a = static_cast<std::int32_t>(key);
      if ((e.kind == ui::InputKind::PadPress || e.kind == ui::InputKind::PadRelease) &&
          (e.a < 0 || e.a >= ui::kPadButtons))
        return std::nullopt;
    }
    if (usesPoint(e.kind)) {
      const auto x = in.number(), y = in.number();
      if (!x || !y || *x > UINT32_MAX || *y > UINT32_MAX) return std::nullopt;
      e.x = floatOf(static_cast<std::uint32_t>(*x));
      e.y = floatOf(static_cast<std::uint32_t>(*y));
    }
    if (e.kind == ui::InputKind::Typed) {
      const auto n = in.number();
      if (!n || *n > 64) return std::nullopt;
      const auto text = in.take(*n);
      if (!text) return std::nullopt;
      e.text = std::string(*text);
    }
    events.push_back(std::move(e));
  }
  return events;
}

// FNV-1a over the lines before the check value: any changed byte changes it.
std::int64_t checkOf(std::string_view text) {
  std::uint32_t h = 2166136261u;
  for (const char c : text) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 16777619u;
  }
  return h;
}

void addGame(Record& line, const ReplayGame& g) {
  for (const std::int64_t n :
       {std::int64_t{g.level}, std::int64_t{g.section}, std::int64_t{g.score},
        std::int64_t{g.money}, std::int64_t{g.kills}, std::int64_t{bitsOf(g.energy)},
        std::int64_t{g.power}, std::int64_t{g.efficiency}, std::int64_t{g.range},
        std::int64_t{g.reloadTime}, std::int64_t{g.zaps}})
    line.push_back(numberField(n));
}

// Takes a line's fields one by one; any field of the wrong kind or width fails the whole read.
class Fields {
 public:
  explicit Fields(const Record& r) : r_(r) {}
  std::int64_t number(std::int64_t lowest, std::int64_t highest) {
    const std::int64_t* n = i_ < r_.size() ? std::get_if<std::int64_t>(&r_[i_]) : nullptr;
    ++i_;
    if (!n || *n < lowest || *n > highest) {
      ok_ = false;
      return 0;
    }
    return *n;
  }
  std::int16_t int16() { return static_cast<std::int16_t>(number(INT16_MIN, INT16_MAX)); }
  std::int32_t int32() { return static_cast<std::int32_t>(number(INT32_MIN, INT32_MAX)); }
  std::string text() {
    const std::string* t = i_ < r_.size() ? std::get_if<std::string>(&r_[i_]) : nullptr;
    ++i_;
    if (!t) ok_ = false;
    return t ? *t : std::string();
  }
  bool truth() {
    const bool* b = i_ < r_.size() ? std::get_if<bool>(&r_[i_]) : nullptr;
    ++i_;
    if (!b) ok_ = false;
    return b && *b;
  }
  bool finished() const { return ok_ && i_ == r_.size(); }

 private:
  const Record& r_;
  std::size_t i_ = 0;
  bool ok_ = true;
};

ReplayGame takeGame(Fields& in) {
  ReplayGame g;
  g.level = in.int16();
  g.section = in.int16();
  g.score = in.int32();
  g.money = in.int16();
  g.kills = in.int16();
  g.energy = floatOf(static_cast<std::uint32_t>(in.number(0, UINT32_MAX)));
  g.power = in.int16();
  g.efficiency = in.int16();
  g.range = in.int16();
  g.reloadTime = in.int16();
  g.zaps = in.int16();
  return g;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find("\r\n");
    if (end == std::string_view::npos) {
      lines.push_back(text);
      break;
    }
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 2);
  }
  return lines;
}

}  // namespace

const char* replayEndName(ReplayEnd end) {
  switch (end) {
    case ReplayEnd::GameOver:
      return "game over";
    case ReplayEnd::Completed:
      return "all levels made";
    case ReplayEnd::Cancelled:
      return "cancelled";
    case ReplayEnd::Saved:
      return "saved and quit";
    case ReplayEnd::Unfinished:
      break;
  }
  return "unfinished";
}

// Six lines: the replay's version, what it is and the release that made it; the start; the
// records at the start; the inputs; the end; the check value of everything above it.
std::string formatReplay(const Replay& r) {
  std::string text = formatRecordLine(
      {numberField(kReplayVersion), textField(std::string(kMarker)), textField(r.release)});
  Record start{numberField(static_cast<std::int16_t>(r.start))};
  addGame(start, r.atStart);
  start.push_back(numberField(static_cast<std::int64_t>(r.randomState)));
  start.push_back(textField(toLetters(r.playState)));
  text += formatRecordLine(start);
  Record records{textField(toLetters(r.settings)), textField(toLetters(r.bestPlayers))};
  for (const int key : r.controls.keys) records.push_back(numberField(key));
  for (const ui::PadButton button : r.controls.buttons)
    records.push_back(numberField(static_cast<int>(button)));
  records.push_back(truthField(r.controls.swapAB));
  records.push_back(truthField(r.controls.gentleFlashes));
  text += formatRecordLine(records);
  text += formatRecordLine({textField(toLetters(packInputs(r.inputs)))});
  Record end{numberField(static_cast<std::int16_t>(r.end)), numberField(r.endTime)};
  addGame(end, r.atEnd);
  text += formatRecordLine(end);
  text += formatRecordLine({numberField(checkOf(text))});
  return text;
}

ReplayRead parseReplay(std::string_view bytes) {
  auto refuse = [](ReplayFileState state, std::string detail) {
    ReplayRead read;
    read.state = state;
    read.detail = std::move(detail);
    return read;
  };
  const auto lines = linesOf(bytes);
  const auto first = lines.empty() ? std::nullopt : parseRecordLine(lines[0]);
  if (!first || first->size() != 3 || !std::holds_alternative<std::int64_t>((*first)[0]) ||
      !std::holds_alternative<std::string>((*first)[1]) ||
      std::get<std::string>((*first)[1]) != kMarker)
    return refuse(ReplayFileState::Foreign, "not a replay of this game");
  const std::int64_t version = std::get<std::int64_t>((*first)[0]);
  if (version != kReplayVersion)
    return refuse(ReplayFileState::OtherVersion, "a replay of version " + std::to_string(version) +
                                                     ", this game plays version " +
                                                     std::to_string(kReplayVersion));
  if (lines.size() != 6) return refuse(ReplayFileState::Damaged, "cut short or lengthened");
  const std::size_t checked = static_cast<std::size_t>(lines[5].data() - bytes.data());
  const auto check = parseRecordLine(lines[5]);
  if (!check || check->size() != 1 || !std::holds_alternative<std::int64_t>((*check)[0]) ||
      std::get<std::int64_t>((*check)[0]) != checkOf(bytes.substr(0, checked)))
    return refuse(ReplayFileState::Damaged, "its check value does not match");

  Replay r;
  r.release = std::get<std::string>((*first)[2]);
  const auto start = parseRecordLine(lines[1]);
  const auto records = parseRecordLine(lines[2]);
  const auto inputs = parseRecordLine(lines[3]);
  const auto end = parseRecordLine(lines[4]);
  if (!start || !records || !inputs || !end) return refuse(ReplayFileState::Damaged, "unreadable");
  Fields s(*start);
  r.start = static_cast<ReplayStart>(s.number(0, 2));
  r.atStart = takeGame(s);
  r.randomState = static_cast<std::uint64_t>(s.number(INT64_MIN, INT64_MAX));
  const auto playState = fromLetters(s.text());
  Fields rec(*records);
  const auto settings = fromLetters(rec.text()), best = fromLetters(rec.text());
  for (int& key : r.controls.keys) key = static_cast<int>(rec.number(0, 0xFFFF));
  for (ui::PadButton& button : r.controls.buttons)
    button = static_cast<ui::PadButton>(rec.number(0, ui::kPadButtons - 1));
  r.controls.swapAB = rec.truth();
  r.controls.gentleFlashes = rec.truth();
  Fields in(*inputs);
  const auto packed = fromLetters(in.text());
  const auto events = packed ? unpackInputs(*packed) : std::nullopt;
  Fields e(*end);
  r.end = static_cast<ReplayEnd>(e.number(0, 4));
  r.endTime = e.number(0, std::int64_t{1} << 40);
  r.atEnd = takeGame(e);
  if (!s.finished() || !rec.finished() || !in.finished() || !e.finished() || !settings || !best ||
      !events || !playState)
    return refuse(ReplayFileState::Damaged, "unreadable");
  if (!events->empty() && events->back().time > r.endTime)
    return refuse(ReplayFileState::Damaged, "inputs after its end");
  r.playState = *playState;
  r.settings = *settings;
  r.bestPlayers = *best;
  r.inputs = std::move(*events);
  ReplayRead read;
  read.state = ReplayFileState::Ok;
  read.replay = std::move(r);
  return read;
}

ReplayRead readReplayFile(const std::filesystem::path& file) {
  const auto bytes = readWholeFile(file, kLargestReplayFile);
  if (!bytes) {
    ReplayRead read;
    read.state = ReplayFileState::Damaged;
    read.detail = "cannot be read, or too large for a replay";
    return read;
  }
  return parseReplay(*bytes);
}

bool writeReplayFile(const std::filesystem::path& file, const Replay& replay) {
  return writeFileAtomically(file, formatReplay(replay));
}

}  // namespace skarrow
