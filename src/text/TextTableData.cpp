// The game's interface texts in English, German and Italian, by base number.
// Bases are grouped by screen in blocks of 1000; the text for a language is base + language.
#include "text/TextTableData.h"

#include <algorithm>

namespace skarrow::text_data {
namespace {

constexpr TextEntry kEntries[] = {
    // Message line, the no-sound message box and the floating points label
    {10,
     {"The file with the list of the best players was damaged and has been created newly.",
      "Die Datei mit der Liste der besten Spieler war beschädigt und wurde neu angelegt.",
      "Il file con la lista dei migliori giocatori era danneggiato ed è stato creato di nuovo."}},
    {20,
     {"The file with the saved game is damaged.",
      "Die Datei mit dem gesicherten Spiel ist beschädigt.",
      "Il file con il gioco memorizzato è danneggiato."}},
    {30,
     {"Wrong version of the saved game file.",
      "Falsche Version der Datei mit dem gesicherten Spiel.",
      "Versione sbagliata del file del gioco memorizzato."}},
    {40, {"No valid code.", "Kein gültiger Code.", "Codice non valido."}},
    {50,
     {"The settings have been saved.",
      "Die Einstellungen wurden gesichert.",
      "Le impostazioni sono state memorizzate."}},
    {60,
     {"The game has been saved. (code",
      "Das Spiel wurde gesichert. (Code",
      "Il gioco è stato memorizzato. (codice"}},
    {70, {"Welcome to SKARROW!", "Willkommen zu SKARROW!", "Benvenuti a SKARROW!"}},
    {80,
     {"No sound output has been found. The game will only work without sound.",
      "Es wurde keine Tonausgabe gefunden. Das Spiel funktioniert nur ohne Sound.",
      "Non è stata trovata nessuna uscita audio. Il gioco funziona solo senza suono."}},
    {90, {"The game has been finished.", "Das Spiel wurde beendet.", "Il gioco è stato terminato."}},
    {100, {"The game has been cancelled.", "Das Spiel wurde abgebrochen.", "Il gioco è stato cancellato."}},
    {110, {"Game saving place not in use.", "Speicherplatz nicht belegt.", "Posto di memoria non in uso."}},
    {120, {"Energy", "Energie", "Energia"}},
    {130, {"Time", "Zeit", "Tempo"}},
    {140, {"Key", "Schlüssel", "Chiave"}},
    // Added to the original set: a settings file that could not be written is not reported as saved.
    {150,
     {"The settings could not be saved.",
      "Die Einstellungen konnten nicht gesichert werden.",
      "Non è stato possibile memorizzare le impostazioni."}},
    // Added as well: a game that could not be saved stays in the shop, and the shop says why.
    {160,
     {"The game could not be saved.",
      "Das Spiel konnte nicht gesichert werden.",
      "Non è stato possibile memorizzare il gioco."}},
    // Added as well: a best-players file that could not be written, or cannot be at all.
    {170,
     {"The list of the best players could not be saved.",
      "Die Liste der besten Spieler konnte nicht gesichert werden.",
      "Non è stato possibile memorizzare la lista dei migliori giocatori."}},
    {180,
     {"The list of the best players cannot be stored. It is kept until the program ends.",
      "Die Liste der besten Spieler kann nicht gespeichert werden. Sie bleibt bis zum Programmende erhalten.",
      "La lista dei migliori giocatori non può essere memorizzata. Resta fino alla fine del programma."}},
    // Added for the gamepad: what A (%1), B (%2), Start and the shoulders do while the pad types.
    {190,
     {"%1: type  ·  %2: erase\nStart: confirm  ·  LB / RB: other characters",
      "%1: tippen  ·  %2: löschen\nStart: bestätigen  ·  LB / RB: andere Zeichen",
      "%1: scrivere  ·  %2: cancellare\nStart: conferma  ·  LB / RB: altri caratteri"}},
    // Added as well: F12 says where its screenshot went (the file's name follows).
    {200, {"Screenshot saved:", "Bildschirmfoto gespeichert:", "Schermata salvata:"}},

    // Main menu commands
    {1010, {"Start Game", "Spiel Starten", "Iniziare Gioco"}},
    {1020, {"Best Players", "Beste Spieler", "Migliori Giocatori"}},
    {1030, {"Brief Manual", "Kurzanleitung", "Breve Manuale"}},
    {1040, {"Settings", "Einstellungen", "Impostazioni"}},
    {1050, {"Info && Credits", "Info && Mitwirkende", "Informazione && Collaborazione"}},
    {1060, {"Quit Program", "Programm Beenden", "Finire Programma"}},
    {1070, {"Enter Code", "Code Eingeben", "Inserire Codice"}},
    {1080, {"Listen To Music", "Musik Hören", "Ascoltare Musica"}},

    // Start-up screen
    {2010, {"Zarnik presents", "Zarnik präsentiert", "Zarnik presenta"}},
    {2020, {"Version", "Version", "Versione"}},
    {2030, {"Esc to cancel", "Esc zum Abbrechen", "Esc per cancellare"}},

    // Farewell
    {3010, {"Thanks for playing", "Danke fürs Spielen", "Grazie per aver giocato"}},
    {3020, {"Please visit", "Bitte besuchen Sie", "Visitate"}},
    {3030, {"for further projects", "für weitere Projekte", "per altri progetti"}},

    // Quit confirmation
    {4010,
     {"Do you really want to quit the program?",
      "Wollen Sie das Programm wirklich beenden?",
      "Volete davvero finire il programma?"}},
    {4020, {"&Yes, Quit Program", "&Ja, Programm Beenden", "&Si, Finire Programma"}},
    {4030, {"&No, Do Not Quit Program", "&Nein, Nicht Beenden", "&No, Non Finire Programma"}},

    // Credits
    {5000, {"Italian translation", "Italienische Übersetzung", "Traduzione italiana"}},
    {5010, {"Program version", "Programmversion", "Versione del programma"}},
    {5020, {"Release date", "Erscheinungsdatum", "Data di pubblicazione"}},
    {5050, {"Web", "Web", "Web"}},
    {5060, {"Mail", "Mail", "Posta"}},
    {5070, {"based upon", "basierend auf", "basato su"}},
    {5090, {"", "", ""}},
    {5100, {"Programming language", "Programmiersprache", "Linguaggio di programmazione"}},
    {5110, {"Start of production", "Produktionsbeginn", "Inizio della produzione"}},
    {5120,
     {"Idea, conception, programming, graphics,",
      "Idee, Konzeption, Programmierung, Grafik,",
      "Idea, concezione, programmazione, grafica,"}},
    {5130, {"Music", "Musik", "Musica"}},
    {5140,
     {"Many thanks to all contributors!",
      "Vielen Dank an alle Mitwirkenden!",
      "Grazie mille a tutti i collaboratori!"}},
    {5150, {"Fonts", "Schriften", "Caratteri"}},
    {5160,
     {"design, sound effects, additional music",
      "Design, Soundeffekte, zusätzliche Musik",
      "design, effetti sonori, musica aggiuntiva"}},
    {5180, {"Voice", "Stimme", "Voce"}},

    // Status panel of the playfield
    {6010, {"Level", "Level", "Livello"}},
    {6020, {"Time", "Zeit", "Tempo"}},
    {6030, {"Energy", "Energie", "Energia"}},
    {6040, {"Speed", "Tempo", "Velocità"}},
    {6050, {"Fire power", "Feuerkraft", "Potenza di fuoco"}},
    {6060, {"Power", "Stärke", "Potenza"}},
    {6070, {"Efficiency", "Effizienz", "Efficienza"}},
    {6080, {"Range", "Reichweite", "Portata"}},
    {6090, {"Reloading time", "Ladezeit", "Ricarica"}},
    {6100, {"Zaps", "Zaps", "Zaps"}},
    {6110, {"Score", "Punkte", "Punti"}},
    {6120, {"Vorlaks", "Vorlaks", "Vorlaks"}},
    {6130, {"Money", "Geld", "Soldi"}},
    {6140, {"Key", "Schlüssel", "Chiave"}},

    // Settings screen
    {7010, {"SETTINGS", "EINSTELLUNGEN", "IMPOSTAZIONI"}},
    {7020, {"Program language", "Programmsprache", "Lingua del programma"}},
    {7030, {"Scrolling", "Scrollen", "Scorrimento"}},
    {7040, {"Edge of screen", "Bildschirmrand", "Bordo schermo"}},
    {7050, {"Permanently", "Ständig", "Sempre"}},
    {7060, {"Volume", "Lautstärke", "Volume"}},
    {7070, {"Music", "Musik", "Musica"}},
    {7080, {"Effects", "Effekte", "Effetti"}},
    {7090, {"Voice", "Stimme", "Voce"}},
    {7100, {"Currency symbol", "Währungssymbol", "Simbolo di valuta"}},
    {7110, {"&Save", "&Sichern", "&Memorizzare"}},
    {7120, {"&Cancel", "&Abbrechen", "&Cancellare"}},
    {7130, {"&Reset", "Zu&rücksetzen", "&Reset"}},
    // Added: the settings open the Controls dialog.
    {7140, {"Con&trols", "S&teuerung", "Com&andi"}},

    // Controls (added): keys and pad buttons of play, the A/B layout and the gentle look.
    // "%1" and "%2" stand for the names of actions, keys and buttons.
    {7210, {"CONTROLS", "STEUERUNG", "COMANDI"}},
    {7220, {"Key", "Taste", "Tasto"}},
    {7230, {"Gamepad", "Gamepad", "Gamepad"}},
    {7240, {"Up", "Hoch", "Su"}},
    {7250, {"Down", "Runter", "Giù"}},
    {7260, {"Left", "Links", "Sinistra"}},
    {7270, {"Right", "Rechts", "Destra"}},
    {7280, {"Shoot", "Schießen", "Sparare"}},
    {7290, {"Zap", "Zappen", "Zap"}},
    {7300, {"Pause", "Pause", "Pausa"}},
    {7310, {"Go on (section, pause)", "Weiter (Sektor, Pause)", "Avanti (sezione, pausa)"}},
    {7320, {"Swap A and B", "A und B tauschen", "Scambiare A e B"}},
    {7330, {"Gentle flashes", "Sanfte Blitze", "Lampi delicati"}},
    {7340, {"Off", "Aus", "No"}},
    {7350, {"On", "Ein", "Sì"}},
    {7360,
     {"Press the key for %1 (Esc keeps it).",
      "Taste für %1 drücken (Esc behält sie).",
      "Premere il tasto per %1 (Esc lo lascia)."}},
    {7370,
     {"Press the pad button for %1 (%2 keeps it).",
      "Pad-Taste für %1 drücken (%2 behält sie).",
      "Premere il pulsante per %1 (%2 lo lascia)."}},
    {7380,
     {"%1 stays with the menus: F1 to F12, Esc and Tab (and Enter to go on) cannot be taken.",
      "%1 gehört den Menüs: F1 bis F12, Esc und Tab (und Eingabe für Weiter) sind nicht belegbar.",
      "%1 resta ai menu: F1 a F12, Esc e Tab (e Invio per avanti) non si possono usare."}},
    {7390, {"%1 now goes with %2.", "%1 liegt jetzt auf %2.", "%1 ora è su %2."}},
    {7400,
     {"Click a key or a button to change it. The menus always keep their own keys.",
      "Taste oder Knopf anklicken, um sie zu ändern. Die Menüs behalten ihre Tasten.",
      "Cliccare un tasto o un pulsante per cambiarlo. I menu tengono sempre i loro tasti."}},
    // The arrow keys as the Controls dialog and the hints name them.
    {7430, {"Up", "Pfeil hoch", "Freccia su"}},
    {7440, {"Down", "Pfeil runter", "Freccia giù"}},
    {7450, {"Left", "Pfeil links", "Freccia sinistra"}},
    {7460, {"Right", "Pfeil rechts", "Freccia destra"}},
    // On the menu's message line once the Controls dialog saved, or could not.
    {7470,
     {"The controls have been saved.",
      "Die Steuerung wurde gesichert.",
      "I comandi sono stati memorizzati."}},
    {7480,
     {"The controls could not be saved.",
      "Die Steuerung konnte nicht gesichert werden.",
      "Non è stato possibile memorizzare i comandi."}},

    // Shop
    {8010, {"SHOP", "LADEN", "NEGOZIO"}},
    {8020, {"Energy", "Energie", "Energia"}},
    {8030,
     {"Shorten weapon’s reloading time",
      "Ladezeit der Waffe verkürzen",
      "Ridurre il tempo di ricarica dell’arma"}},
    {8040, {"Enlarge weapon’s range", "Reichweite der Waffe vergrößern", "Aumentare la portata dell’arma"}},
    {8050, {"Increase weapon’s power", "Stärke der Waffe erhöhen", "Aumentare la potenza dell’arma"}},
    {8060,
     {"Increase weapon’s efficiency",
      "Effizienz der Waffe erhöhen",
      "Aumentare l’efficienza dell’arma"}},
    {8070, {"Zap", "Zap", "Zap"}},
    {8080, {"Continue Game", "Spiel Fortsetzen", "Continuare Gioco"}},
    {8090, {"Save && Quit", "Sichern && Beenden", "Memorizzare && Finire"}},
    {8100,
     {"All game saving places are already in use.",
      "Alle Speicherplätze sind schon belegt.",
      "Tutti i posti di memoria sono già occupati."}},

    // Section intro
    {9010, {"LEVEL", "LEVEL", "LIVELLO"}},
    {9020, {"SECTION", "SEKTOR", "SEZIONE"}},
    {9030,
     {"Hit space bar when ready.",
      "Leertaste drücken, wenn bereit.",
      "Premere la barra spaziatrice quando pronti."}},
    // Added: the same with the key the player bound to go on.
    {9040, {"Hit %1 when ready.", "%1 drücken, wenn bereit.", "Premere %1 quando pronti."}},

    // Level message
    {10010, {"Level", "Level", "Livello"}},

    // Game over
    {11010, {"GAME", "SPIEL", "GIOCO"}},
    {11020, {"OVER", "VORBEI", "FINITO"}},

    // Pause
    {12010, {"PAUSE", "PAUSE", "PAUSA"}},
    {12020,
     {"Hit space bar to resume game.",
      "Leertaste drücken, um das Spiel fortzusetzen.",
      "Premere la barra spaziatrice per continuare il gioco."}},
    // Added: the same with the key the player bound to go on.
    {12030,
     {"Hit %1 to resume game.",
      "%1 drücken, um das Spiel fortzusetzen.",
      "Premere %1 per continuare il gioco."}},

    // Brief manual
    {13010, {"BRIEF MANUAL", "KURZANLEITUNG", "BREVE MANUALE"}},
    {13020, {"Cursor keys", "Pfeiltasten", "Tasti cursore"}},
    {13030, {"Move around.", "Herumlaufen.", "Muoversi."}},
    {13060, {"Space", "Leertaste", "Spazio"}},
    {13070,
     {"When in range, shoot at next Vorlak.",
      "In Reichweite auf den nächsten Vorlak schießen.",
      "Se a portata, sparare al Vorlak più vicino."}},
    {13080, {"Enter", "Eingabe", "Invio"}},
    {13090,
     {"When zaps available, weaken all Vorlaks.",
      "Wenn Zaps vorhanden, alle Vorlaks schwächen.",
      "Con zaps disponibili, indebolire tutti i Vorlaks."}},
    {13100, {"P", "P", "P"}},
    {13110, {"Pause game.", "Spiel pausieren.", "Mettere il gioco in pausa."}},
    {13120,
     {"Leave each section by using the exit. It as well as its key have to be found first.",
      "Jeden Sektor durch den Ausgang verlassen. Ausgang und Schlüssel müssen zuerst gefunden werden.",
      "Lasciare ogni sezione attraverso l’uscita. Prima bisogna trovare l’uscita e la sua chiave."}},
    {13130,
     {"See the PDF document for instructions in detail as well as further information on the program.",
      "Ausführliche Anleitung sowie weitere Informationen zum Programm im PDF-Dokument.",
      "Istruzioni dettagliate e altre informazioni sul programma nel documento PDF."}},

    // Best players
    {14010, {"BEST PLAYERS", "BESTE SPIELER", "MIGLIORI GIOCATORI"}},
    {14020, {"No entries yet.", "Noch keine Einträge.", "Ancora nessuna voce."}},

    // All levels completed
    {15010, {"CONGRATULATIONS!", "GLÜCKWUNSCH!", "CONGRATULAZIONI!"}},
    {15020,
     {"You have made it through all of the nine levels!",
      "Sie haben es durch alle neun Level geschafft!",
      "Avete superato tutti i nove livelli!"}},

    // Name entry
    {16010, {"Congratulations!", "Herzlichen Glückwunsch!", "Congratulazioni!"}},
    {16020, {"You have made it on rank", "Sie haben es auf Platz", "Siete arrivati al posto"}},
    {16030, {"among the best players.", "der besten Spieler geschafft.", "tra i migliori giocatori."}},
    {16040, {"Please type your name here:", "Bitte Namen hier eingeben:", "Scrivete qui il vostro nome:"}},
    {16050,
     {"(max. 25 characters, no \" and &&)",
      "(max. 25 Zeichen, kein \" und &&)",
      "(max. 25 caratteri, senza \" e &&)"}},
    {16060, {"Enter", "Eingeben", "Inserire"}},

    // Cancel confirmation
    {17010,
     {"Do you really want to cancel the game?",
      "Wollen Sie das Spiel wirklich abbrechen?",
      "Volete davvero cancellare il gioco?"}},
    {17020, {"&Yes, Cancel Game", "&Ja, Spiel Abbrechen", "&Si, Cancellare Gioco"}},
    {17030, {"&No, Resume Game", "&Nein, Spiel Fortsetzen", "&No, Continuare Gioco"}},

    // Jukebox
    {18010, {"LISTEN TO MUSIC", "MUSIK HÖREN", "ASCOLTARE MUSICA"}},
    {18020, {"You are now listening to", "Sie hören jetzt", "State ascoltando"}},

    // Code entry
    {19010, {"ENTER CODE", "CODE EINGEBEN", "INSERIRE CODICE"}},
    {19020, {"Please enter code here:", "Bitte Code hier eingeben:", "Inserite qui il codice:"}},
    {19030, {"OK", "OK", "OK"}},
    {19040, {"Cancel", "Abbrechen", "Annullare"}},

    // Replays: a game kept to watch again, and a replay file that is not one the game can play.
    {33010,
     {"The replay of the game could not be kept.",
      "Die Wiederholung des Spiels konnte nicht gespeichert werden.",
      "Non è stato possibile conservare il replay della partita."}},
    {33020,
     {"This replay comes from another version of the game and cannot be played.",
      "Diese Wiederholung stammt aus einer anderen Version des Spiels und kann nicht abgespielt werden.",
      "Questo replay proviene da un'altra versione del gioco e non può essere riprodotto."}},
    {33030,
     {"This replay is damaged and cannot be played.",
      "Diese Wiederholung ist beschädigt und kann nicht abgespielt werden.",
      "Questo replay è danneggiato e non può essere riprodotto."}},
    {33040,
     {"This file is not a replay of the game.",
      "Diese Datei ist keine Wiederholung des Spiels.",
      "Questo file non è un replay del gioco."}},
};

constexpr bool sortedAndUnique() {
  return std::adjacent_find(std::begin(kEntries), std::end(kEntries),
                            [](const TextEntry& a, const TextEntry& b) {
                              return a.base >= b.base;
                            }) == std::end(kEntries);
}
// Lookup is a binary search, so the table must stay in ascending order without repeats.
static_assert(sortedAndUnique(), "text table bases must ascend without repeats");
static_assert(std::size(kEntries) == 160, "the text table holds 160 entries");

}  // namespace

// The way into the table for the code that looks up texts, as the array itself is local to this
// source file. The span takes its length from the array and copies nothing. It and the string
// views in it point to data that lasts as long as the program, so callers may keep them. The table
// is a compile-time constant, so it can be read even while other static objects are being set up,
// such as the list in textBases. loadText makes a std::string of the chosen text, so its callers
// can change their copy without touching the table.
std::span<const TextEntry> textEntries() { return kEntries; }

}  // namespace skarrow::text_data
