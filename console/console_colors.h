#ifndef VELLUM_CONSOLE_COLORS_H
#define VELLUM_CONSOLE_COLORS_H

// Colour setters: each one sets the text attribute (background nibble * 16
// + foreground nibble) for everything written after it.  Foregrounds other
// than black are the bright variants; a background named after a scheme
// code ("3f") is exactly the background that scheme gives the window.

// On black.
void setWhiteonBlack();
void setRedonBlack();
void setYellowonBlack();
void setCyanonBlack();
void setGreenonBlack();
void setMagentaonBlack();

// On bright white.
void setBlackonWhite();
void setRedonWhite();
void setGreenonWhite();

// On the background of scheme 1f.
void setWhiteon1f();
void setBlackon1f();
void setRedon1f();
void setYellowon1f();
void setCayonon1f();
void setMagentaon1f();

// On the background of scheme 2f.
void setWhiteon2f();
void setBlackon2f();
void setRedon2f();
void setYellowon2f();
void setCayonon2f();
void setMagentaon2f();

// On the background of scheme 3f.
void setWhiteon3f();
void setBlackon3f();
void setRedon3f();
void setYellowon3f();
void setCayonon3f();
void setMagentaon3f();

// On the background of scheme 4f.
void setWhiteon4f();
void setBlackon4f();
void setRedon4f();
void setYellowon4f();
void setCayonon4f();
void setGreenon4f();
void setMagentaon4f();

// On the background of scheme 5f.
void setWhiteon5f();
void setBlackon5f();
void setRedon5f();
void setYellowon5f();
void setCayonon5f();
void setGreenon5f();
void setMagentaon5f();

// On the background of scheme 6f.
void setWhiteon6f();
void setBlackon6f();
void setRedon6f();
void setYellowon6f();
void setCayonon6f();
void setGreenon6f();
void setMagentaon6f();

// On the background of scheme 9f.
void setWhiteon9f();
void setBlackon9f();
void setRedon9f();
void setYellowon9f();
void setCayonon9f();
void setGreenon9f();
void setMagentaon9f();

// On the background of scheme Cf.
void setWhiteonCf();
void setBlackonCf();
void setRedonCf();
void setYellowonCf();
void setCayononCf();
void setGreenonCf();
void setMagentaonCf();

// On the background of scheme Df.
void setWhiteonDf();
void setBlackonDf();
void setRedonDf();
void setYellowonDf();
void setCayononDf();
void setGreenonDf();
void setMagentaonD();

#endif
