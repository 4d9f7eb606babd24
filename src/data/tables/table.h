#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/tables/table_row.h"
#include "engine/scene/component.h"

namespace ludrel {

/// A table whose rows can be read without knowing their class.
class ITableDb {
 public:
  virtual ~ITableDb() = default;
  /// Null, with a log line, when the table has no such row.
  virtual const ITableRow* GetGenRow(std::string_view key) const = 0;
};

/// The frame of every balance table: a fixed list of keys, and one row for each in the same order.
class TableComponentBase : public Component, public ITableDb {
 public:
  const std::vector<std::string> rowNames;

  /// Appends a row from its key and one text per column. Throws std::out_of_range when texts are missing.
  virtual void AddRowGeneric(std::span<const std::string> input) = 0;
  virtual void Clear() = 0;

  const ITableRow* GetGenRow(std::string_view key) const override;
  const ITableRow* GetGenRow(size_t position) const;

  /// The table's file among the assets.
  std::string FileName() const;
  /// Replaces the rows by those of a CSV text. Throws StartupError when its header, keys or size are not this table's.
  void Load(std::string_view csv);
  /// Throws the StartupError that names this table's file, the row and the problem.
  [[noreturn]] void Fail(std::string_view row, std::string_view problem) const;

 protected:
  TableComponentBase(std::string name, std::vector<std::string> keys)
      : rowNames(std::move(keys)), name_(std::move(name)) {}

 private:
  virtual std::vector<ITableRow::Column> Header() const = 0;
  /// Null past the last row.
  virtual const ITableRow* RowAt(size_t position) const = 0;

  std::string name_;
};

/// A balance table whose rows are of class `Row`.
template <typename Row>
class Table : public TableComponentBase {
 public:
  std::vector<Row> Rows;

  void AddRowGeneric(std::span<const std::string> input) override {
    Row row;
    row.Fill(input.empty() ? input : input.subspan(1));
    Rows.push_back(std::move(row));
  }
  void Clear() override { Rows.clear(); }

  const Row* GetRow(std::string_view key) const { return static_cast<const Row*>(GetGenRow(key)); }
  /// By position, given as a number or as a value of the table's `rowIds`.
  template <typename Id>
  requires std::is_enum_v<Id> || std::is_integral_v<Id>
  const Row* GetRow(Id id) const { return static_cast<const Row*>(GetGenRow(static_cast<size_t>(id))); }

  /// Calls `read(key, row)` for each row in order. A std::invalid_argument from it becomes a StartupError for that row.
  template <typename Reader>
  void ReadRows(Reader read) const {
    for (size_t i = 0; i < rowNames.size(); ++i) {
      if (i >= Rows.size()) Fail(rowNames[i], "column Key: the row is missing");
      try {
        read(rowNames[i], Rows[i]);
      } catch (const std::invalid_argument& error) {
        Fail(rowNames[i], error.what());
      }
    }
  }

 protected:
  using TableComponentBase::TableComponentBase;

 private:
  std::vector<ITableRow::Column> Header() const override {
    static const Row kBlank{};
    return kBlank.Columns();
  }
  const ITableRow* RowAt(size_t position) const override { return position < Rows.size() ? &Rows[position] : nullptr; }
};

}  // namespace ludrel
