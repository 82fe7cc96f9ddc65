/*
 * Turns the text of a layout into a tree of objects in one forward pass. Parse() hands the text to
 * a Reader, whose NextLine() loads one line at a time. The small readers then eat that line from
 * its front, and ReadObject() calls itself for each nested block. The first fault throws an Error
 * with the number of the current line, so a caller gets a whole tree or none.
 */
#include "Layout.h"

#include <charconv>

namespace layout {
namespace {

// The top object has depth 0, so nine levels pass and a tenth is refused; this also bounds the
// recursion of ReadObject().
constexpr int MaxDepth = 8;

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// Reads one line at a time, left to right.
class Reader {
 public:
  Reader(std::string_view text, const std::string& file) : rest_(text), file_(file) {}

  Object ReadDocument() {
    if (!NextLine()) Fail("the file holds no object");
    Object top = ReadObject(0);
    while (NextLine()) Fail("text after the last 'end'");
    return top;
  }

 private:
  // Moves to the next line that is neither blank nor a comment.
  bool NextLine() {
    while (!rest_.empty()) {
      const auto end = rest_.find('\n');
      line_ = rest_.substr(0, end);
      // A last line without a newline is taken whole and empties the rest, which ends the loop on
      // the next call.
      rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
      // Blank and comment lines are counted too, so that the numbers in errors match the file.
      ++number_;
      if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
      SkipBlanks();
      if (!line_.empty() && !line_.starts_with("//")) return true;
    }
    return false;
  }

  [[noreturn]] void Fail(const std::string& what) const { throw Error(file_, number_, what); }

  void SkipBlanks() {
    while (!line_.empty() && (line_.front() == ' ' || line_.front() == '\t')) line_.remove_prefix(1);
  }

  bool Take(char c) {
    SkipBlanks();
    if (line_.empty() || line_.front() != c) return false;
    line_.remove_prefix(1);
    return true;
  }

  void Expect(char c) {
    if (!Take(c)) Fail(std::string("'") + c + "' expected");
  }

  void ExpectLineEnd() {
    SkipBlanks();
    if (!line_.empty()) Fail("unexpected '" + std::string(line_) + "' at the end of the line");
  }

  // With `dotted`, "Font.Style" is read as one name; a dot may neither begin nor end it.
  std::string Name(bool dotted = false) {
    SkipBlanks();
    std::size_t n = 0;
    while (n < line_.size() && (IsNameChar(line_[n]) || (dotted && line_[n] == '.' && n > 0))) ++n;
    if (n == 0 || !IsNameStart(line_.front())) Fail("a name expected");
    std::string name(line_.substr(0, n));
    if (name.back() == '.') Fail("a name expected after '.'");
    line_.remove_prefix(n);
    return name;
  }

  // The line "object Name: Class", then properties and objects up to "end".
  Object ReadObject(int depth) {
    if (depth > MaxDepth) Fail("objects nested too deep");
    Object object;
    object.line = number_;
    if (Name() != "object") Fail("'object' expected");
    object.name = Name();
    Expect(':');
    object.className = Name();
    ExpectLineEnd();
    for (;;) {
      if (!NextLine()) Fail("'end' missing for object " + object.name);
      // Only the whole word opens a child: "objects = 1" is still a property. The word is left on
      // the line, as ReadObject() reads it again.
      if (line_.starts_with("object") && (line_.size() == 6 || !IsNameChar(line_[6]))) {
        object.children.push_back(ReadObject(depth + 1));
        continue;
      }
      Property property;
      property.line = number_;
      property.name = Name(true);
      if (property.name == "end") {
        ExpectLineEnd();
        return object;
      }
      Expect('=');
      property.value = ReadValue();
      ExpectLineEnd();
      object.properties.push_back(std::move(property));
    }
  }

  Value ReadValue() {
    SkipBlanks();
    if (line_.empty()) Fail("a value expected");
    Value value;
    const char c = line_.front();
    if (c == '\'') {
      value.kind = Value::Kind::String;
      value.text = QuotedText();
    } else if (c == '[') {
      value.kind = Value::Kind::Set;
      line_.remove_prefix(1);
      if (!Take(']')) {
        do value.items.push_back(Name());
        while (Take(','));
        Expect(']');
      }
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.kind = Value::Kind::Integer;
      // A lone '-' fails here as well as a number out of range. In "12ab" the reading stops at
      // 'a', which the check below refuses.
      const auto [end, error] = std::from_chars(line_.data(), line_.data() + line_.size(), value.integer);
      if (error != std::errc{}) Fail("a whole number from -2147483648 to 2147483647 expected");
      line_.remove_prefix(static_cast<std::size_t>(end - line_.data()));
      if (!line_.empty() && IsNameChar(line_.front())) Fail("a whole number expected");
    } else {
      value.kind = Value::Kind::Identifier;
      value.text = Name();
    }
    return value;
  }

  // Copies up to each quote and goes on only if a second one follows: 'It''s' gives "It", then a
  // quote, then "s".
  std::string QuotedText() {
    std::string text;
    line_.remove_prefix(1);
    for (;;) {
      const auto quote = line_.find('\'');
      if (quote == std::string_view::npos) Fail("a string is not closed on its line");
      text += line_.substr(0, quote);
      line_.remove_prefix(quote + 1);
      if (line_.empty() || line_.front() != '\'') return text;
      text += '\'';
      line_.remove_prefix(1);
    }
  }

  std::string_view rest_;
  std::string_view line_;
  const std::string& file_;
  int number_ = 0;
};

}  // namespace

Error::Error(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what) {}

Object Parse(std::string_view text, const std::string& file) { return Reader(text, file).ReadDocument(); }

}  // namespace layout
