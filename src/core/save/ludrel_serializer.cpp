#include "core/save/ludrel_serializer.h"

#include "core/save/record_reader.h"
#include "core/save/record_writer.h"

namespace ludrel {

template <typename Record>
std::string LudrelSerializer::ToJson(const Record& record, JsonDialect dialect) {
  return RecordWriter::Print(record, dialect);
}

template <typename Record>
std::optional<Record> LudrelSerializer::DeserializeJsonString(std::string_view text) {
  return RecordReader::Parse<Record>(text);
}

template std::string LudrelSerializer::ToJson(const PlayerData&, JsonDialect);
template std::string LudrelSerializer::ToJson(const LogicSettings&, JsonDialect);
template std::optional<PlayerData> LudrelSerializer::DeserializeJsonString(std::string_view);
template std::optional<LogicSettings> LudrelSerializer::DeserializeJsonString(std::string_view);

}  // namespace ludrel
