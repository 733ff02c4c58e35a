// The best-players file: any content is read without a fault; a list read as good has its ten
// ranks in order and names the list can show, and comes back the same through writing and reading.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "records/BestPlayers.h"

using namespace skarrow;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const BestPlayersRead read = readBestPlayersFile(fuzz::fileHolding("BestPlayers", bytes));
  if (read.state != BestPlayersFileState::Ok) {
    FUZZ_CHECK(read.list == emptyBestPlayers());
    return 0;
  }
  const BestPlayers& list = read.list;
  for (int i = 0; i < kBestPlayerRows; ++i) {
    FUZZ_CHECK(list.rows[i].rank == i + 1);
    FUZZ_CHECK(!list.rows[i].playerName.empty());
  }
  FUZZ_CHECK(computeListCheck(list.rows) == list.listCheck);

  const auto file = fuzz::scratchFolder() / "BestPlayersAgain";
  FUZZ_CHECK(writeBestPlayersFile(file, list));
  const BestPlayersRead again = readBestPlayersFile(file);
  FUZZ_CHECK(again.state == BestPlayersFileState::Ok && again.list == list);
  return 0;
}
