/*
 * Tests the way from CSV text to typed table rows: enum names, single cells, rows and whole files.
 * Cell parsers return an empty result for text they can't read. A row added by hand logs such a
 * cell and carries on, while loading a file throws a StartupError that names the file, row and
 * column. The last test damages one shipped table at a time and builds the catalogue from it.
 */
#include <gmock/gmock.h>

#include "data/catalogue_fixture.h"
#include "data/cell_text.h"
#include "data/enum_names.h"
#include "data/tables/tables.h"
#include "platform/startup_error.h"

namespace ludrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using TableTest = CatalogueFixture;

TEST(EnumNamesTest, PrintsAndParsesExactNames) {
  enum class Sparse { First = 1, Last = 63 };
  EXPECT_EQ(ToString(Sparse::Last), "Last");
  // A value without a name prints as its number, but that number is not parsed back.
  EXPECT_EQ(ToString(Sparse{2}), "2");
  EXPECT_THAT(EnumValues<Sparse>(), ElementsAre(Sparse::First, Sparse::Last));
  EXPECT_EQ(ParseEnum<Sparse>("First"), Sparse::First);
  for (const char* name : {"", "first", "2"}) EXPECT_FALSE(TryParseEnum<Sparse>(name)) << name;
}

TEST(CellTextTest, ReadsWhatASpreadsheetWrites) {
  // Commas group digits, and brackets or a trailing minus make a number negative, as in
  // accounting. Fractions are refused, though 2.0 is whole and passes; 3E9 is refused because it
  // exceeds the largest int.
  const std::pair<const char*, std::optional<int>> integers[] = {
      {"1,000", 1000},  {"(5)", -5}, {" 5- ", -5}, {"2.0", 2},  {"+1E+3", 1000},
      {"\u00a4-7", -7}, {"2.5", {}}, {"", {}},     {"--5", {}}, {"3E9", {}}};
  for (const auto& [text, value] : integers) EXPECT_EQ(ParseIntCell(text), value) << text;
  // The comma groups digits here too, so this is 15 and not 1.5. RollingNumber::Parse reads the
  // same comma as a decimal point.
  EXPECT_EQ(ParseFloatCell("1,5"), 15);
  EXPECT_EQ(ParseFloatCell("2.5E-1"), 0.25f);
  EXPECT_FALSE(ParseFloatCell("1E39"));
  EXPECT_EQ(ParseBoolCell(" TRUE "), true);
  EXPECT_FALSE(ParseBoolCell("1").has_value());
  // The byte order mark is dropped, doubled quotes become one, and a quoted cell may span lines. A
  // row with only empty cells vanishes, and the last row needs no line break.
  EXPECT_THAT(SplitCsv("\ufeffa,\"b,\"\"c\"\"\nd\",\r\n,,\r\ne"),
              ElementsAre(ElementsAre("a", "b,\"c\"\nd", ""), ElementsAre("e")));
}

TEST_F(TableTest, ARowKeepsItsOtherCellsWhenOneDoesNotParse) {
  DifferentSettingsData table;
  // The first cell is skipped and the row gets its id from its position, which is why it is found
  // as id_EcoReduceCoeff. Cells past the last column are ignored.
  table.AddRowGeneric(std::vector<std::string>{"ignored", "  Coal ", "x", "30", "extra"});
  EXPECT_THAT(Logged(), HasSubstr("Failed To Convert _AnyFloatSettings string: x to float"));
  const ITableRow& row = *table.GetGenRow(" id_EcoReduceCoeff ");
  EXPECT_EQ(row.ToString(), "{_Name : Coal} {_AnyFloatSettings : 0} {_AnyIntSettings : 30} ");
  EXPECT_EQ(row.GetStringData("_AnyIntSettings"), "30");
  EXPECT_EQ(row[0], "Coal");
  // A column name must match with its underscore, and an index outside 0 to 2 gives an empty
  // string instead of failing.
  EXPECT_EQ(row.GetStringData("Name") + row[-1] + row[3], "");

  EXPECT_THROW(table.AddRowGeneric(std::vector<std::string>{"key", "short"}), std::out_of_range);
  EXPECT_EQ(table.GetRow("id_BucksForAllElementsX2"), nullptr);
  EXPECT_THAT(Logged(), HasSubstr("id_BucksForAllElementsX2 is not a member of the rowIds enumeration."));
  // Id 1 is a known row, but the short row threw before it was added, so the table still holds
  // just one row.
  EXPECT_EQ(table.GetRow(1), nullptr);
  EXPECT_THAT(Logged(), HasSubstr("id_tutorStepToOnPushNotification not found: "));
}

TEST_F(TableTest, ABadTableEndsTheStartNamingFileRowAndColumn) {
  const struct {
    // The text in from must occur in the shipped file, or the replacement itself throws
    // std::out_of_range. For a wrong key, where names the key expected at that position: day_33 is
    // reported as row day_3. Repeated kinds and tutorial steps are refused at the second row that
    // uses them.
    const char *table, *from, *to, *where;
  } cases[] = {
      {"EconomyData", "_InitialTime", "_Time", "row header, column _InitialTime"},
      {"DailyRewardsData", "day_3,", "day_33,", "row day_3, column Key"},
      {"DailyRewardsData", "day_3,", "day_3,,", "row day_3, column _Value"},
      {"LudrelStorageData", "Battery1,", "Battery1", "row Battery1, column Key"},
      {"LudrelStorageData", "Battery6,", "Battery6\n", "row Battery6, column _Value"},
      {"LudrelStorageData", "Battery6,", "Battery6,1\nBattery7,", "row Battery7, column Key"},
      {"EconomyData", "id_Economy_1,1,0,", "id_Economy_1,1,2.5,", "row id_Economy_1, column _UnlockPrice"},
      {"CoinsBonusData", "AutoProgress", "autoprogress", "row id_Coins_1_1, column _Bonus"},
      {"CoinsBonusData", ",900,", ",cheap,", "row id_Coins_1_1, column _Price"},
      {"IncomeMakersData", ",Coal2,", ",Coal1,", "row id_Coal2, column _IncomeMaker"},
      {"ExperienceData", "PlayerRank.2,", "Rank2,", "row id_xp_100, column _Key"},
      {"AchievementsData", ",UnlockPlot,", ",,", "row unlockPlotX3, column _AchievementType"},
      {"TutorialBonusData", ",Gain900,", ",Gain901,", "row id_TuturBonus_Gain900, column _TutorialStep"},
      {"TutorialBonusData", ",Gain16M,", ",Gain900,", "row id_TuturBonus_Gain16M, column _TutorialStep"},
      {"TutorialBonusData", ",5E4", ",5E", "row id_TuturBonus_Gain16M, column _BonusValue"},
      {"BonusObjectsData", "id_Coal,Coal,", "id_Coal,Cole,", "row id_Coal, column _Name"},
  };
  for (const auto& c : cases) {
    // Each edit starts again from the shipped file, so damage from earlier cases doesn't add up.
    EditTable(c.table, c.from, c.to);
    EXPECT_THAT([&] { BuildCatalogue(); },
                ThrowsMessage<StartupError>(HasSubstr(std::string(c.table) + ".csv, " + c.where)));
    EXPECT_FALSE(DbManager::Parsed());
  }
  EXPECT_THAT([] { TutorialBonusData().Load(""); }, ThrowsMessage<StartupError>(HasSubstr("missing")));
  // A file that ends too early is reported at the first row it lacks, here the one after
  // IncomeSeconds.
  EXPECT_THAT([] { LudrelStorageData().Load("Key,_Value\nIncomeSeconds,1\n"); },
              ThrowsMessage<StartupError>(HasSubstr("row IncomePercents, column Key")));
}

}  // namespace
}  // namespace ludrel
