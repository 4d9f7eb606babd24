/*
 * Loads a table from CSV text and looks its rows up by key or position. Both rest on one rule: the
 * row at position i belongs to `rowNames[i]`, which `Load` enforces by comparing every line's
 * first cell with the expected key. Lookups log a miss and return null, while a malformed file
 * ends in a `StartupError` through `Fail`.
 */
#include "data/tables/table.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/cell_text.h"
#include "engine/base/log.h"
#include "platform/startup_error.h"

namespace ludrel {

const ITableRow* TableComponentBase::GetGenRow(std::string_view key) const {
  // A linear search whose index doubles as the row's position. Null covers both an unknown key and
  // a known one whose row has not been loaded.
  const auto found = std::ranges::find(rowNames, Trim(key));
  const ITableRow* row = found == rowNames.end() ? nullptr : RowAt(found - rowNames.begin());
  if (!row) Log("{} is not a member of the rowIds enumeration.", key);
  return row;
}

const ITableRow* TableComponentBase::GetGenRow(size_t position) const {
  const ITableRow* row = RowAt(position);
  if (!row) {
    Log("{} not found: the table has no such row",
        position < rowNames.size() ? rowNames[position] : std::to_string(position));
  }
  return row;
}

std::string TableComponentBase::FileName() const { return "balance/" + name_ + ".csv"; }

void TableComponentBase::Fail(std::string_view row, std::string_view problem) const {
  throw StartupError(fmt::format("{}, row {}, {}", FileName(), row, problem));
}

void TableComponentBase::Load(std::string_view csv) {
  std::vector<std::string_view> header = {"Key"};
  for (const ITableRow::Column& column : Header()) header.push_back(column.name);
  const std::vector<std::vector<std::string>> lines = SplitCsv(csv);

  const auto check_size = [&](std::string_view row, const std::vector<std::string>& cells) {
    // The count of cells is also the index of the first absent column: with 3 cells, `header[3]`
    // is the one to name.
    if (cells.size() < header.size()) Fail(row, fmt::format("column {}: the cell is missing", header[cells.size()]));
    if (cells.size() > header.size()) Fail(row, fmt::format("column {}: too many cells follow it", header.back()));
  };
  const auto check_cell = [&](std::string_view row, size_t column, std::string_view cell, std::string_view expected) {
    if (Trim(cell) == expected) return;
    Fail(row, fmt::format("column {}: expected \"{}\" but found \"{}\"", header[column], expected, cell));
  };

  if (lines.empty()) Fail("header", "column Key: the file is missing or empty");
  // Names are compared over the shared length before the sizes, so a misspelt or shifted column is
  // reported by name and not as a wrong count.
  for (size_t i = 0; i < std::min(header.size(), lines[0].size()); ++i) check_cell("header", i, lines[0][i], header[i]);
  check_size("header", lines[0]);

  // Comes after the header checks, so a bad header leaves the old rows in place. A failure further
  // down leaves only the rows read up to then.
  Clear();
  for (size_t i = 0; i < rowNames.size(); ++i) {
    if (i + 1 == lines.size()) Fail(rowNames[i], "column Key: the file ends before this row");
    const std::vector<std::string>& cells = lines[i + 1];
    check_cell(rowNames[i], 0, cells[0], rowNames[i]);
    check_size(rowNames[i], cells);
    AddRowGeneric(cells);
  }
  if (lines.size() > rowNames.size() + 1) {
    Fail(lines[rowNames.size() + 1][0], fmt::format("column Key: the table has only {} rows", rowNames.size()));
  }
}

}  // namespace ludrel
