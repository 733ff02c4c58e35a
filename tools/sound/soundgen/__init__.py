"""Sound generators for SKARROW: music, effects and voices, all made here."""
