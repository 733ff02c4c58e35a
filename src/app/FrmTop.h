#pragma once
#include <array>
#include <filesystem>

#include "records/BestPlayers.h"
#include "script/GameScreen.h"
#include "ui/LitRule.h"

namespace skarrow {

// The list of the ten best players as it stands in memory: a row for every entry with a score,
// "No entries yet." for an empty list. "X", Enter, Esc or Space closes it.
class FrmTop : public GameScreen {
 public:
  explicit FrmTop(Script& script);
  void load() override;
  void keyUp(int key) override;
  void mouseMoveBackground() override { close_.restAll(); }

  // The seven labels of one row, left to right.
  struct Row {
    ui::Label* lblRnk = nullptr;
    ui::Label* lblNam = nullptr;
    ui::Label* lblScr = nullptr;
    ui::Label* lblKll = nullptr;
    ui::Label* lblLvl = nullptr;
    ui::Label* lblDat = nullptr;
    ui::Label* lblVrs = nullptr;
  };

  ui::Label* lblTtl = nullptr;
  ui::Label* lblCls = nullptr;
  ui::Label* lblTxt = nullptr;
  std::array<Row, kBestPlayerRows> rows{};

 private:
  void addRow(int i);
  void closeList();
  void watch(const std::filesystem::path& replay);
  ui::CommandGroup close_;
};

}  // namespace skarrow
