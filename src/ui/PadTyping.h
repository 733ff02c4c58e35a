#pragma once
#include <string>
#include <vector>

#include "ui/Services.h"

namespace skarrow::ui {

class Screen;

// Splits UTF-8 text into its characters.
std::vector<std::string> charactersOf(const std::string& text);

// Typing with a gamepad into a screen's typing field (Screen::pad.typing): the character the pad
// offers, how it changes, and how it is typed.

// The next (`by` 1) or previous (-1) character; the first of the next or previous group.
void offerNext(Screen& screen, int by);
void offerGroup(Screen& screen, int by);
// Types the offered character as the keyboard would: the screen takes it or refuses it.
void typeOffered(Screen& screen);
// The offered character stands in gold after the text typed so far, between two small chevrons
// that say up and down change it; it goes once the field is full.
void showOffered(Screen& screen, TextMetrics& metrics);
void hideOffered(Screen& screen);

}  // namespace skarrow::ui
