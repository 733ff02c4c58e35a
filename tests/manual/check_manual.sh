#!/bin/sh
# Checks the PDF manuals the build wrote, one for each language with a docs/manual/<code>.md: each is there, is a whole PDF of a real manual's
# length, and speaks its own language — its chapters, and the game's own texts quoted as the game
# shows them. Usage: check_manual.sh MANUAL_FOLDER. Ends with "N passed, N failed".
folder="$1"
source="$(cd "$(dirname "$0")/../.." && pwd)"
languages=
for code in $(grep -v '^#' "$source/src/text/languages.tsv" | cut -f1); do
  [ -f "$source/docs/manual/$code.md" ] && languages="$languages $code"
done
passed=0
failed=0
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAIL: $*"; }

# check LANGUAGE TEXT...: every TEXT stands in the manual's text (lines joined, spaces folded).
check() {
  language="$1"
  shift
  for text in "$@"; do
    if grep -qF -- "$text" "$work/$language.txt"; then pass; else fail "$language: \"$text\" missing"; fi
  done
}

for language in $languages; do
  pdf="$folder/skarrow-manual-$language.pdf"
  if [ ! -s "$pdf" ]; then
    fail "$pdf is missing"
    : >"$work/$language.txt"
    continue
  fi
  pages="$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')"
  if [ "${pages:-0}" -ge 14 ]; then pass; else fail "$language: ${pages:-no} pages, a manual has at least 14"; fi
  # The running foot (title and page number) is left out, so that a sentence that crosses a page
  # reads on.
  pdftotext -enc UTF-8 "$pdf" - | tr -d '\f' | grep -v -e '^[0-9]*$' -e '^VIZUDUD! IZI ~ SKARROW · ' |
    tr '\n' ' ' | tr -s ' ' >"$work/$language.txt"
  if grep -qF '[[' "$work/$language.txt"; then fail "$language: a text number was left unreplaced"; else pass; fi
done

check en "Contents" "The shop" "Energy and speed" "The Vorlaks" "Codes and saved places" \
  "BRIEF MANUAL" "See the PDF document for instructions in detail" "Shorten weapon’s reloading time" \
  "Save & Quit" "All game saving places are already in use." "Game saving place not in use." \
  "Hit space bar when ready." "skarrow-manual-en.pdf" "/usr/share/doc/skarrow"
check de "Inhalt" "Der Laden" "Energie und Tempo" "Die Vorlaks" "Codes und Speicherplätze" \
  "KURZANLEITUNG" "Ausführliche Anleitung sowie weitere Informationen" "Ladezeit der Waffe verkürzen" \
  "Sichern & Beenden" "Alle Speicherplätze sind schon belegt." "Speicherplatz nicht belegt." \
  "Leertaste drücken, wenn bereit." "skarrow-manual-de.pdf" "/usr/share/doc/skarrow"
check it "Indice" "Il negozio" "Energia e velocità" "I Vorlaks" "Codici e posti di memoria" \
  "BREVE MANUALE" "Istruzioni dettagliate e altre informazioni" "Ridurre il tempo di ricarica dell’arma" \
  "Memorizzare & Finire" "Tutti i posti di memoria sono già occupati." "Posto di memoria non in uso." \
  "Premere la barra spaziatrice quando pronti." "skarrow-manual-it.pdf" "/usr/share/doc/skarrow"
# Each manual is in its own language: the others' names for their contents are not in it.
for language in $languages; do
  for other in $languages; do
    [ "$other" = "$language" ] && continue
    word="$(sed -n 's/^@contents //p' "$source/docs/manual/$other.md")"
    if grep -qF -- "$word" "$work/$language.txt"; then fail "$language: \"$word\" of another language"; else pass; fi
  done
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
