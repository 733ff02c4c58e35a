#include "records/RecordLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace skarrow {
namespace {

struct RoundTrip {
  const char* what;
  Record fields;
  std::string line;  // as it stands in the file
};

class RecordLineRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RecordLineRoundTrip, FormatsTheFileLineAndParsesItBack) {
  const RoundTrip& c = GetParam();
  // The two sides differ in one point: the formatter adds CR LF, while the parser is given the
  // line without it.
  EXPECT_EQ(formatRecordLine(c.fields), c.line + "\r\n");
  EXPECT_EQ(parseRecordLine(c.line), c.fields);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, RecordLineRoundTrip,
    ::testing::Values(
        RoundTrip{
            "settings",
            {numberField(3), numberField(0), numberField(1), truthField(true), truthField(false)},
            "3,0,1,#TRUE#,#FALSE#"},
        RoundTrip{"negative and extreme numbers",
                  {numberField(-1), numberField(std::numeric_limits<std::int64_t>::min()),
                   numberField(std::numeric_limits<std::int64_t>::max())},
                  "-1,-9223372036854775808,9223372036854775807"},
        RoundTrip{"text with commas",
                  {numberField(4), textField("Doe, John"), numberField(0)},
                  "4,\"Doe, John\",0"},
        RoundTrip{"empty text and lone space", {textField(""), textField(" ")}, "\"\",\" \""},
        RoundTrip{"double quote doubled", {textField("say \"hi\"")}, "\"say \"\"hi\"\"\""},
        RoundTrip{"Windows-1252 bytes in the file",
                  {textField("Müller €5")},
                  "\"M\xFCller \x80"
                  "5\""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RecordLine, RefusesLinesOutsideTheFormat) {
  const std::vector<std::string> lines = {"",
                                          ",",
                                          "1,",
                                          ",1",
                                          "1,,2",
                                          "\"abc",
                                          "\"a\"b",
                                          "abc",
                                          "1 ,2",
                                          " 1",
                                          "+1",
                                          "1.5",
                                          "0x10",
                                          "--1",
                                          "#TRUE",
                                          "#true#",
                                          "#TRUE#x",
                                          "#NULL#",
                                          "99999999999999999999",
                                          "-9223372036854775809",
                                          "\xFF\xFE\x01",
                                          std::string("1,\0,2", 5)};
  for (const std::string& line : lines) {
    EXPECT_EQ(parseRecordLine(line), std::nullopt) << "line: " << line;
  }
}

TEST(RecordFile, TakesTheFieldsOfEveryLineAndPassesOverBlankEnds) {
  const Record expected{numberField(1), textField("a "), numberField(2), numberField(3)};
  for (const std::string text :
       {"1,\"a \"\r\n2,3\r\n", "1,\"a \"\n2,3\n", "1,\"a \"\r\n2,3", "1,\"a \"\r\n2,3\r",
        "1,\"a \"\r\n2,3\r\n\r\n", "1,\"a \"\n2,3\n \t\n\n", "1,\"a \" \r\n2,3\t\r\n"}) {
    EXPECT_EQ(parseRecordFile(text), expected) << "file: " << text;
  }
}

TEST(RecordFile, RefusesMalformedFiles) {
  for (const std::string text : {"", "\r\n", " \n\n", "1,2\r\n\r\n3\r\n", "\r\n1,2\r\n", " 1,2\r\n",
                                 "1\r2\r\n", "1,2,\r\n", "1,\"a\r\n\"\r\n"}) {
    EXPECT_EQ(parseRecordFile(text), std::nullopt) << "file: " << text;
  }
}

// Whatever the bytes, parsing never crashes, and whatever parses is written
// back in a form that parses to the same fields.
TEST(RecordFile, SurvivesArbitraryBytesAndNormalisesWhatItAccepts) {
  // The fixed seed gives the same texts in every run. The remainders below keep it so on every
  // platform, since the standard fixes this generator's numbers but not those of its
  // distributions.
  std::mt19937 random(20240611);
  static constexpr char kBytes[] = "0123456789-,\"#TRUEFALS\r\n \xFC\x81\x00\xFF";
  // The length leaves out the closing zero of the literal but keeps the zero byte within it, so
  // that one takes part as well.
  const std::string alphabet(kBytes, sizeof kBytes - 1);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 24, '\0');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    const auto fields = parseRecordFile(text);
    if (!fields) continue;
    ++accepted;
    // Fields are compared, not bytes, because several lines come back as one: "1\n2" is written as
    // "1,2\r\n".
    EXPECT_EQ(parseRecordFile(formatRecordLine(*fields)), fields) << "file: " << text;
  }
  EXPECT_GT(accepted, 0) << "the generator should produce some valid files";
}

TEST(RecordReader, TakesFieldsByKindAndWidth) {
  const Record fields{numberField(-32768), numberField(2147483647), truthField(false),
                      textField("x")};
  RecordReader in(fields);
  EXPECT_EQ(in.int16(), -32768);
  EXPECT_EQ(in.int32(), 2147483647);
  EXPECT_FALSE(in.truth());
  EXPECT_EQ(in.text(), "x");
  EXPECT_TRUE(in.finished());
}

TEST(RecordReader, FailsOnTheWrongKindWidthOrCount) {
  struct Case {
    const char* what;
    Record fields;
    void (*read)(RecordReader&);
  };
  // The numbers lie one step outside their width, such as 32768 for 16 bits. In the last case the
  // read itself succeeds, and the untaken second field alone keeps finished from being true.
  const Case cases[] = {
      {"16-bit overflow", {numberField(32768)}, [](RecordReader& in) { in.int16(); }},
      {"16-bit underflow", {numberField(-32769)}, [](RecordReader& in) { in.int16(); }},
      {"32-bit overflow", {numberField(2147483648LL)}, [](RecordReader& in) { in.int32(); }},
      {"text for a number", {textField("1")}, [](RecordReader& in) { in.int32(); }},
      {"number for a truth", {numberField(1)}, [](RecordReader& in) { in.truth(); }},
      {"truth for a text", {truthField(true)}, [](RecordReader& in) { in.text(); }},
      {"past the end", {numberField(1)}, [](RecordReader& in) { in.int16(), in.int16(); }},
      {"fields left over", {numberField(1), numberField(2)}, [](RecordReader& in) { in.int16(); }},
  };
  for (const Case& c : cases) {
    // A new reader for each case, so that one failure cannot carry over into the next.
    RecordReader in(c.fields);
    c.read(in);
    EXPECT_FALSE(in.finished()) << c.what;
  }
}

}  // namespace
}  // namespace skarrow
