/*
 * Maps each named colour pair to a fixed console attribute, with the background in the high nibble
 * and the foreground in the low one, and hands it to the platform layer, which decides how it
 * reaches the screen. No setter keeps state or reads the current colours, so the last one called
 * before writing decides the colour.
 */
#include "console/console_colors.h"

#include "console/console_platform.h"

// Background 0. White, red, yellow, cyan, green and magenta are foregrounds 15, 12, 14, 11, 10 and
// 13, the same low nibbles that every group below reuses.
void setWhiteonBlack() { platformSetTextAttribute(0x0F); }
void setRedonBlack() { platformSetTextAttribute(0x0C); }
void setYellowonBlack() { platformSetTextAttribute(0x0E); }
void setCyanonBlack() { platformSetTextAttribute(0x0B); }
void setGreenonBlack() { platformSetTextAttribute(0x0A); }
void setMagentaonBlack() { platformSetTextAttribute(0x0D); }

// Background 15: 0xF0 is 15*16 + 0 = 240, black text on bright white.
void setBlackonWhite() { platformSetTextAttribute(0xF0); }
void setRedonWhite() { platformSetTextAttribute(0xFC); }
void setGreenonWhite() { platformSetTextAttribute(0xFA); }

// High nibble 1 is the scheme's background. setWhiteon1f's 0x1F equals the attribute that "color
// 1f" gives plain text, so its text matches the window.
void setWhiteon1f() { platformSetTextAttribute(0x1F); }
void setBlackon1f() { platformSetTextAttribute(0x10); }
void setRedon1f() { platformSetTextAttribute(0x1C); }
void setYellowon1f() { platformSetTextAttribute(0x1E); }
void setCayonon1f() { platformSetTextAttribute(0x1B); }
void setMagentaon1f() { platformSetTextAttribute(0x1D); }

// Background 2. The 2f through 6f groups differ from 1f only in this high nibble.
void setWhiteon2f() { platformSetTextAttribute(0x2F); }
void setBlackon2f() { platformSetTextAttribute(0x20); }
void setRedon2f() { platformSetTextAttribute(0x2C); }
void setYellowon2f() { platformSetTextAttribute(0x2E); }
void setCayonon2f() { platformSetTextAttribute(0x2B); }
void setMagentaon2f() { platformSetTextAttribute(0x2D); }

void setWhiteon3f() { platformSetTextAttribute(0x3F); }
void setBlackon3f() { platformSetTextAttribute(0x30); }
void setRedon3f() { platformSetTextAttribute(0x3C); }
void setYellowon3f() { platformSetTextAttribute(0x3E); }
void setCayonon3f() { platformSetTextAttribute(0x3B); }
void setMagentaon3f() { platformSetTextAttribute(0x3D); }

// From here on, each group also has a green setter, with low nibble A.
void setWhiteon4f() { platformSetTextAttribute(0x4F); }
void setBlackon4f() { platformSetTextAttribute(0x40); }
void setRedon4f() { platformSetTextAttribute(0x4C); }
void setYellowon4f() { platformSetTextAttribute(0x4E); }
void setCayonon4f() { platformSetTextAttribute(0x4B); }
void setGreenon4f() { platformSetTextAttribute(0x4A); }
void setMagentaon4f() { platformSetTextAttribute(0x4D); }

void setWhiteon5f() { platformSetTextAttribute(0x5F); }
void setBlackon5f() { platformSetTextAttribute(0x50); }
void setRedon5f() { platformSetTextAttribute(0x5C); }
void setYellowon5f() { platformSetTextAttribute(0x5E); }
void setCayonon5f() { platformSetTextAttribute(0x5B); }
void setGreenon5f() { platformSetTextAttribute(0x5A); }
void setMagentaon5f() { platformSetTextAttribute(0x5D); }

void setWhiteon6f() { platformSetTextAttribute(0x6F); }
void setBlackon6f() { platformSetTextAttribute(0x60); }
void setRedon6f() { platformSetTextAttribute(0x6C); }
void setYellowon6f() { platformSetTextAttribute(0x6E); }
void setCayonon6f() { platformSetTextAttribute(0x6B); }
void setGreenon6f() { platformSetTextAttribute(0x6A); }
void setMagentaon6f() { platformSetTextAttribute(0x6D); }

// 0x9F is 9*16 + 15 = 159, and the foreground nibbles stay as in the groups above.
void setWhiteon9f() { platformSetTextAttribute(0x9F); }
void setBlackon9f() { platformSetTextAttribute(0x90); }
void setRedon9f() { platformSetTextAttribute(0x9C); }
void setYellowon9f() { platformSetTextAttribute(0x9E); }
void setCayonon9f() { platformSetTextAttribute(0x9B); }
void setGreenon9f() { platformSetTextAttribute(0x9A); }
void setMagentaon9f() { platformSetTextAttribute(0x9D); }

// The Cf and Df groups follow the same pattern, with high nibbles 12 and 13.
void setWhiteonCf() { platformSetTextAttribute(0xCF); }
void setBlackonCf() { platformSetTextAttribute(0xC0); }
void setRedonCf() { platformSetTextAttribute(0xCC); }
void setYellowonCf() { platformSetTextAttribute(0xCE); }
void setCayononCf() { platformSetTextAttribute(0xCB); }
void setGreenonCf() { platformSetTextAttribute(0xCA); }
void setMagentaonCf() { platformSetTextAttribute(0xCD); }

void setWhiteonDf() { platformSetTextAttribute(0xDF); }
void setBlackonDf() { platformSetTextAttribute(0xD0); }
void setRedonDf() { platformSetTextAttribute(0xDC); }
void setYellowonDf() { platformSetTextAttribute(0xDE); }
void setCayononDf() { platformSetTextAttribute(0xDB); }
void setGreenonDf() { platformSetTextAttribute(0xDA); }
void setMagentaonD() { platformSetTextAttribute(0xDD); }
