/*
 * Reads a text into a tree of values by recursive descent. One cursor moves through the text: the
 * small helpers advance it on a match, and a failure throws with the byte position. A parent
 * creates the node for each item before the item is parsed, so results go straight into place.
 * Limits on length, depth and count bound the work and the recursion. Lookups on the finished tree
 * keep ordinary and reserved keys apart.
 */
#include "core/save/json_value.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ludrel {
namespace {

using Kind = JsonValue::Kind;

constexpr int kMaxDepth = 32;
constexpr size_t kMaxLength = 32 << 20;
constexpr size_t kMaxValues = 2'000'000;
constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) return out.push_back(static_cast<char>(code));
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // The shift leaves the lead byte's marker in the low 8 bits: U+20AC has 2 trailing bytes, 0xFF80
  // >> 2 ends in E0, and with 0x2 from the code the bytes are E2 82 AC.
  out.push_back(static_cast<char>((0xFF80 >> trailing) | (code >> (6 * trailing))));
  for (int i = trailing - 1; i >= 0; --i) out.push_back(static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F)));
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  JsonValue ParseAll() {
    if (text_.size() > kMaxLength) Fail("the text is too long");
    Take("\xEF\xBB\xBF");
    JsonValue root;
    ParseValue(root, 0);
    SkipSpace();
    if (at_ < text_.size()) Fail("text after the end");
    return root;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw JsonError(what + " at byte " + std::to_string(at_)); }

  // Zero stands for the end. It matches no sign or space that callers test for, so they need no
  // bounds check.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }

  char Next() {
    if (at_ == text_.size()) Fail("unexpected end");
    return text_[at_++];
  }

  bool Take(std::string_view word) {
    if (!text_.substr(at_).starts_with(word)) return false;
    at_ += word.size();
    return true;
  }

  void SkipSpace() {
    while (Peek() == ' ' || Peek() == '\n' || Peek() == '\r' || Peek() == '\t') ++at_;
  }

  bool TakeSign(char sign) {
    SkipSpace();
    if (Peek() != sign) return false;
    ++at_;
    return true;
  }

  void Expect(char sign) {
    if (!TakeSign(sign)) Fail(std::string("expected ") + sign);
  }

  void ParseValue(JsonValue& value, int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply");
    if (++values_ > kMaxValues) Fail("too many values");
    // The sign tests skip leading space even when they fail, so the bare words below start right
    // at the cursor.
    if (TakeSign('{')) {
      value.kind = Kind::Object;
      ParseItems(value, '}', depth);
    } else if (TakeSign('[')) {
      value.kind = Kind::Array;
      ParseItems(value, ']', depth);
    } else if (TakeSign('"')) {
      value.kind = Kind::Text;
      ParseText(value.text);
    } else if (const bool truth = Take("true"); truth || Take("false")) {
      value.kind = Kind::Bool;
      value.integer = truth;
    } else if (!Take("null")) {
      ParseNumber(value);
    }
  }

  void ParseItems(JsonValue& parent, char closer, int depth) {
    if (TakeSign(closer)) return;
    do {
      // The reference stays valid while the item is parsed, because the recursion adds to the
      // item's own list and not to the parent's.
      JsonValue& item = parent.items.emplace_back();
      if (parent.kind == Kind::Object) {
        Expect('"');
        const bool bare_dollar = Peek() == '$';
        ParseText(item.key);
        item.reserved = bare_dollar && IsReservedJsonKey(item.key);
        Expect(':');
      }
      ParseValue(item, depth + 1);
    } while (TakeSign(','));
    Expect(closer);
  }

  void ParseText(std::string& out) {
    for (char c = Next(); c != '"'; c = Next()) {
      if (c == '\\') {
        ParseEscape(out);
      } else {
        out.push_back(c);
      }
    }
  }

  void ParseEscape(std::string& out) {
    constexpr std::string_view kLetters = "\"\\/abfnrt0";
    // The meaning of the letter 0 is the literal's own terminator, at index 9.
    constexpr char kMeanings[] = "\"\\/\a\b\f\n\r\t";
    const char letter = Next();
    if (letter == 'u') return AppendUtf8(out, ParseCodePoint());
    const size_t index = kLetters.find(letter);
    if (index == kLetters.npos) Fail("unknown escape");
    out.push_back(kMeanings[index]);
  }

  char32_t ParseCodePoint() {
    const char32_t first = ParseCodeUnit();
    if (first < 0xD800 || first > 0xDFFF) return first;
    const size_t after_first = at_;
    if (first < 0xDC00 && Take("\\u")) {
      const char32_t second = ParseCodeUnit();
      if (second >= 0xDC00 && second <= 0xDFFF) return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
    // An unpaired surrogate becomes U+FFFD, and the cursor goes back so that an escape after it is
    // read on its own. The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    at_ = after_first;
    return kReplacement;
  }

  char32_t ParseCodeUnit() {
    const std::string_view digits = text_.substr(at_, 4);
    unsigned unit = 0;
    // Fewer than four hex digits, also at the end of the text, stop the conversion short of 4.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr - digits.data() != 4) {
      Fail("bad \\u escape");
    }
    at_ += 4;
    return unit;
  }

  void ParseNumber(JsonValue& value) {
    value.kind = Kind::Real;
    if (const bool negative = Take("-Infinity"); negative || Take("Infinity")) {
      value.real = (negative ? -1 : 1) * std::numeric_limits<double>::infinity();
      return;
    }
    if (Take("NaN")) {
      value.real = std::numeric_limits<double>::quiet_NaN();
      return;
    }
    // Unknown words end up here too, with nothing to take, and fail below. So do a whole number
    // beyond int64_t and the missing element in [1,].
    const std::string_view word = text_.substr(at_, text_.find_first_not_of("0123456789+-.eE", at_) - at_);
    const char* end = word.data() + word.size();
    const bool whole = word.find_first_of(".eE") == word.npos;
    if (whole) value.kind = Kind::Integer;
    const auto result =
        whole ? std::from_chars(word.data(), end, value.integer) : std::from_chars(word.data(), end, value.real);
    if (result.ec != std::errc() || result.ptr != end) Fail("bad value");
    at_ += word.size();
  }

  std::string_view text_;
  size_t at_ = 0;
  size_t values_ = 0;
};

}  // namespace

bool IsReservedJsonKey(std::string_view key) {
  return key == "$ref" || key == "$id" || key == "$type" || key == "$version" || key == "$content";
}

JsonValue JsonValue::Parse(std::string_view text) { return Parser(text).ParseAll(); }

const JsonValue* JsonValue::Find(std::string_view name, bool is_reserved) const {
  // `Resolve` asks about values of any kind, so one that is not an object simply has no match.
  if (kind != Kind::Object) return nullptr;
  const auto found = std::find_if(items.rbegin(), items.rend(), [&](const JsonValue& member) {
    return member.reserved == is_reserved && member.key == name;
  });
  return found == items.rend() ? nullptr : &*found;
}

}  // namespace ludrel
