/*
 * Implements parsing and text access for any row class on top of its `Columns` list. `Fill` writes
 * through the listed pointers, choosing a `Read` overload by field type, and the getters turn the
 * same fields back into text. The list is rebuilt on each call, so nothing is cached in the row.
 */
#include "data/tables/table_row.h"

#include <fmt/core.h>

#include <optional>

#include "data/cell_text.h"
#include "engine/base/log.h"

namespace ludrel {
namespace {

template <typename T>
void Assign(T& field, std::optional<T> value, std::string_view column, std::string_view cell, std::string_view type) {
  if (value) {
    // Only a parsed value is written; in a newly made row a bad cell thus leaves the field's
    // default, and loading goes on.
    field = *value;
  } else {
    Log("Failed To Convert {} string: {} to {}", column, cell, type);
  }
}

void Read(std::string& field, std::string_view, std::string_view cell) { field = Trim(cell); }
void Read(int& field, std::string_view column, std::string_view cell) {
  Assign(field, ParseIntCell(cell), column, cell, "int");
}
void Read(float& field, std::string_view column, std::string_view cell) {
  Assign(field, ParseFloatCell(cell), column, cell, "float");
}
void Read(bool& field, std::string_view column, std::string_view cell) {
  Assign(field, ParseBoolCell(cell), column, cell, "bool");
}

std::string TextOf(const ITableRow::Column& column) {
  // Truth values are handled apart because fmt would print them in lower case. `get_if` gives a
  // pointer to the stored pointer, hence the double dereference.
  if (const bool* const* flag = std::get_if<const bool*>(&column.field)) return **flag ? "True" : "False";
  return std::visit([](const auto* field) { return fmt::format("{}", *field); }, column.field);
}

}  // namespace

void ITableRow::Fill(std::span<const std::string> cells) {
  const std::vector<Column> columns = Columns();
  // Checked before any field is written, so a short row changes nothing. Surplus cells are ignored
  // here. The key is not among the columns and must already be cut off.
  if (cells.size() < columns.size()) throw std::out_of_range("A row has fewer cells than its table has columns");
  for (size_t i = 0; i < columns.size(); ++i) {
    // The fields are this row's own, and it is not const here.
    std::visit([&]<typename T>(const T* field) { Read(*const_cast<T*>(field), columns[i].name, cells[i]); },
               columns[i].field);
  }
}

int ITableRow::Length() const { return static_cast<int>(Columns().size()); }

std::string ITableRow::GetStringData(std::string_view colID) const {
  for (const Column& column : Columns()) {
    if (column.name == colID) return TextOf(column);
  }
  return "";
}

std::string ITableRow::GetStringDataByIndex(int index) const {
  // The range test runs first, so a negative or too large index gives empty text and never reaches
  // the list.
  return index >= 0 && index < Length() ? TextOf(Columns()[index]) : "";
}

std::string ITableRow::ToString() const {
  std::string text;
  // Each column adds a piece such as "{_Value : 5} ", and the last one keeps its trailing space.
  for (const Column& column : Columns()) text += fmt::format("{{{} : {}}} ", column.name, TextOf(column));
  return text;
}

}  // namespace ludrel
