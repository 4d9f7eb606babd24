#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ludrel {

/// A cell that cannot be used. Whoever knows the table and the row adds them to the message.
struct CellError : std::invalid_argument {
  CellError(std::string_view column, std::string_view problem)
      : std::invalid_argument("column " + std::string(column) + ": " + std::string(problem)) {}
};

/// Returns `read(cell)`; a failure becomes a CellError that names the column.
template <typename Reader>
auto ReadCell(std::string_view column, const std::string& cell, Reader read) {
  try {
    return read(cell);
  } catch (const std::exception& error) {
    throw CellError(column, error.what());
  }
}

/// One row of a balance table. A row class declares its fields and lists them in `Columns`; parsing and access by name
/// or position all work from that list.
class ITableRow {
 public:
  struct Column {
    std::string_view name;
    std::variant<const std::string*, const int*, const float*, const bool*> field;
  };

  virtual ~ITableRow() = default;
  virtual std::vector<Column> Columns() const = 0;

  /// Sets the fields from one text per column. A number or truth value that does not parse is logged and left as it is.
  void Fill(std::span<const std::string> cells);

  int Length() const;
  /// The column's text; empty when there is no such column.
  std::string GetStringData(std::string_view colID) const;
  std::string GetStringDataByIndex(int index) const;
  std::string operator[](int index) const { return GetStringDataByIndex(index); }
  std::string ToString() const;
};

}  // namespace ludrel
