#ifndef VELLUM_GLYPH_CODES_H
#define VELLUM_GLYPH_CODES_H

// The bear is stored as glyph codes, not text; this writes what one code
// stands for to std::cout.  A code that stands for nothing writes nothing.
void writeGlyph(int code);

#endif
