// Each colour setter sets exactly one attribute: background * 16 +
// foreground, with the bright foregrounds of the Windows console palette.

#include <gtest/gtest.h>

#include <cstdio>

#include "console/console_colors.h"
#include "picture_measure.h"

namespace {

// One case of the parameterised test: the setter under test, the name used for test names and
// failure messages, and the attribute it must set.
struct Setter {
  const char *name;
  void (*setter)();
  // Background digit times 16 plus foreground digit; for example, setCayonon3f gives 3 * 16 + 0xB
  // = 0x3B.
  unsigned attribute;
};

// gtest finds this by argument-dependent lookup, since Setter is in the same namespace, and prints
// a failing parameter by its name instead of its raw bytes.
void PrintTo(const Setter &s, std::ostream *os) { *os << s.name; }

// Each row pairs a setter with its expected attribute. The suffix 1f to Df names the background
// digit, and the colour word gives the bright foreground: Red C, Yellow E, Cyan B, Green A,
// Magenta D, White F, Black 0. Names must be unique identifiers, because the instantiation below
// uses them as test names.
const Setter kSetters[] = {
    {"setWhiteonBlack", setWhiteonBlack, 0x0F},
    {"setRedonBlack", setRedonBlack, 0x0C},
    {"setYellowonBlack", setYellowonBlack, 0x0E},
    {"setCyanonBlack", setCyanonBlack, 0x0B},
    {"setGreenonBlack", setGreenonBlack, 0x0A},
    {"setMagentaonBlack", setMagentaonBlack, 0x0D},
    {"setBlackonWhite", setBlackonWhite, 0xF0},
    {"setRedonWhite", setRedonWhite, 0xFC},
    {"setGreenonWhite", setGreenonWhite, 0xFA},
    {"setWhiteon1f", setWhiteon1f, 0x1F},
    {"setBlackon1f", setBlackon1f, 0x10},
    {"setRedon1f", setRedon1f, 0x1C},
    {"setYellowon1f", setYellowon1f, 0x1E},
    {"setCayonon1f", setCayonon1f, 0x1B},
    {"setMagentaon1f", setMagentaon1f, 0x1D},
    {"setWhiteon2f", setWhiteon2f, 0x2F},
    {"setBlackon2f", setBlackon2f, 0x20},
    {"setRedon2f", setRedon2f, 0x2C},
    {"setYellowon2f", setYellowon2f, 0x2E},
    {"setCayonon2f", setCayonon2f, 0x2B},
    {"setMagentaon2f", setMagentaon2f, 0x2D},
    {"setWhiteon3f", setWhiteon3f, 0x3F},
    {"setBlackon3f", setBlackon3f, 0x30},
    {"setRedon3f", setRedon3f, 0x3C},
    {"setYellowon3f", setYellowon3f, 0x3E},
    {"setCayonon3f", setCayonon3f, 0x3B},
    {"setMagentaon3f", setMagentaon3f, 0x3D},
    {"setWhiteon4f", setWhiteon4f, 0x4F},
    {"setBlackon4f", setBlackon4f, 0x40},
    {"setRedon4f", setRedon4f, 0x4C},
    {"setYellowon4f", setYellowon4f, 0x4E},
    {"setCayonon4f", setCayonon4f, 0x4B},
    {"setGreenon4f", setGreenon4f, 0x4A},
    {"setMagentaon4f", setMagentaon4f, 0x4D},
    {"setWhiteon5f", setWhiteon5f, 0x5F},
    {"setBlackon5f", setBlackon5f, 0x50},
    {"setRedon5f", setRedon5f, 0x5C},
    {"setYellowon5f", setYellowon5f, 0x5E},
    {"setCayonon5f", setCayonon5f, 0x5B},
    {"setGreenon5f", setGreenon5f, 0x5A},
    {"setMagentaon5f", setMagentaon5f, 0x5D},
    {"setWhiteon6f", setWhiteon6f, 0x6F},
    {"setBlackon6f", setBlackon6f, 0x60},
    {"setRedon6f", setRedon6f, 0x6C},
    {"setYellowon6f", setYellowon6f, 0x6E},
    {"setCayonon6f", setCayonon6f, 0x6B},
    {"setGreenon6f", setGreenon6f, 0x6A},
    {"setMagentaon6f", setMagentaon6f, 0x6D},
    {"setWhiteon9f", setWhiteon9f, 0x9F},
    {"setBlackon9f", setBlackon9f, 0x90},
    {"setRedon9f", setRedon9f, 0x9C},
    {"setYellowon9f", setYellowon9f, 0x9E},
    {"setCayonon9f", setCayonon9f, 0x9B},
    {"setGreenon9f", setGreenon9f, 0x9A},
    {"setMagentaon9f", setMagentaon9f, 0x9D},
    {"setWhiteonCf", setWhiteonCf, 0xCF},
    {"setBlackonCf", setBlackonCf, 0xC0},
    {"setRedonCf", setRedonCf, 0xCC},
    {"setYellowonCf", setYellowonCf, 0xCE},
    {"setCayononCf", setCayononCf, 0xCB},
    {"setGreenonCf", setGreenonCf, 0xCA},
    {"setMagentaonCf", setMagentaonCf, 0xCD},
    {"setWhiteonDf", setWhiteonDf, 0xDF},
    {"setBlackonDf", setBlackonDf, 0xD0},
    {"setRedonDf", setRedonDf, 0xDC},
    {"setYellowonDf", setYellowonDf, 0xDE},
    {"setCayononDf", setCayononDf, 0xDB},
    {"setGreenonDf", setGreenonDf, 0xDA},
    {"setMagentaonD", setMagentaonD, 0xDD},
};

// No members: the fixture exists only so TEST_P can receive one Setter per run.
class SetterTest : public testing::TestWithParam<Setter> {};

TEST_P(SetterTest, SetsItsAttributeOnce) {
  // "<attr XX>" is 9 characters plus the terminator, well within 16.
  char expected[16];
  // The fake platform writes this same marker for each text attribute. An exact match therefore
  // checks both the value and that it was set once, since a second call would add a second marker.
  std::snprintf(expected, sizeof expected, "<attr %02X>", GetParam().attribute);
  EXPECT_EQ(measure::capture(GetParam().setter), expected);
}

// The third argument names each instance after its setter, so a failure reads as
// Grid/SetterTest.SetsItsAttributeOnce/setRedon1f rather than a bare index.
INSTANTIATE_TEST_SUITE_P(Grid, SetterTest, testing::ValuesIn(kSetters),
                         [](const testing::TestParamInfo<Setter> &p) { return std::string(p.param.name); });

} // namespace
