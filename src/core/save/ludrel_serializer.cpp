/*
 * Converts records to and from JSON text and keeps them on disk. A write goes from record to text,
 * through a trial parse, into a draft beside the target, and a rename then puts the draft in
 * place. A read goes from file to text to record, and tells a missing file from one without a
 * record. The player state alone gets the hooks around both.
 */
#include "core/save/ludrel_serializer.h"

#include "core/save/player_data_processor.h"
#include "core/save/record_reader.h"
#include "core/save/record_writer.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace ludrel {
namespace {

template <typename Record>
constexpr bool kHasProcessor = std::same_as<Record, PlayerData>;

[[noreturn]] void Abandon(Files& folder, const std::string& draft) {
  // The reason is taken first, so that removing the draft cannot change it.
  const FileError error(folder.LastError());
  folder.Remove(draft);
  throw error;
}

}  // namespace

Files& LudrelSerializer::PrivateFolder() { return *Host().files; }

template <typename Record>
std::string LudrelSerializer::ToJson(const Record& record, JsonDialect dialect) {
  return RecordWriter::Print(record, dialect);
}

template <typename Record>
std::optional<Record> LudrelSerializer::DeserializeJsonString(std::string_view text) {
  return RecordReader::Parse<Record>(text);
}

template <typename Record>
std::string LudrelSerializer::SerializeAtPath(const Record& record, Files& folder, const std::string& name) {
  if (kHasProcessor<Record>) PlayerDataProcessor::OnBeforeSerialize();
  std::string text = ToJson(record);
  if (kHasProcessor<Record>) PlayerDataProcessor::OnAfterSerialize();
  DeserializeJsonString<Record>(text);  // Throws rather than let an unreadable text replace a good one.

  const std::string draft = WriteDraft(text, folder, name);
  // Up to this rename the old file has not been touched; if it fails, the draft is removed and the
  // error thrown.
  if (!folder.Rename(draft, name)) Abandon(folder, draft);
  return text;
}

template <typename Record>
std::optional<Record> LudrelSerializer::DeserializeAtPath(Files& folder, const std::string& name) {
  const std::optional<std::string> text = ReadJson(name, folder);
  if (!text) return std::nullopt;
  if (kHasProcessor<Record>) PlayerDataProcessor::OnBeforeDeserialize();
  std::optional<Record> record = DeserializeJsonString<Record>(*text);
  // The text null parses to no record. It is an error here, so an empty result means that there is
  // no file.
  if (!record) throw JsonError("it holds no record");
  if (kHasProcessor<Record>) PlayerDataProcessor::OnAfterDeserialize();
  return record;
}

std::optional<std::string> LudrelSerializer::ReadJson(const std::string& name, Files& folder) {
  if (!folder.Exists(name)) return std::nullopt;
  std::optional<std::string> text = folder.Read(name);
  if (!text) throw FileError(folder.LastError());
  return text;
}

void LudrelSerializer::DeleteSavedData(const std::string& name, Files& folder) {
  if (!folder.Remove(name)) throw FileError(folder.LastError());
}

std::string LudrelSerializer::WriteDraft(const std::string& text, Files& folder, const std::string& name) {
  std::string draft = name + ".tmp";
  // The draft is compared with the text before it may replace anything; a read that yields nothing
  // counts as a difference too.
  if (!folder.Write(draft, text) || folder.Read(draft) != text) Abandon(folder, draft);
  return draft;
}

// The templates are defined in this source, so other sources can link only to the records
// instantiated below. A new record type needs its own line.
#define LUDREL_SERIALIZABLE(Record)                                                                  \
  template std::string LudrelSerializer::ToJson(const Record&, JsonDialect);                         \
  template std::optional<Record> LudrelSerializer::DeserializeJsonString(std::string_view);          \
  template std::string LudrelSerializer::SerializeAtPath(const Record&, Files&, const std::string&); \
  template std::optional<Record> LudrelSerializer::DeserializeAtPath(Files&, const std::string&)

LUDREL_SERIALIZABLE(PlayerData);
LUDREL_SERIALIZABLE(LogicSettings);

}  // namespace ludrel
