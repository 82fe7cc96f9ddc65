#pragma once

// The window layout files: nested blocks with one property a line.
//
//   object Form1: TForm1
//     Caption = 'Számítógép'
//     Left = 192
//     Font.Style = [fsBold, fsItalic]
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
//
// Strings are quoted with ' and a quote inside is written twice; a line
// starting with // is a comment.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace layout {

struct Value {
  enum class Kind { Integer, String, Identifier, Set };
  Kind kind = Kind::Integer;
  std::int32_t integer = 0;
  std::string text;                // a string's text or an identifier
  std::vector<std::string> items;  // a set's identifiers
};

struct Property {
  std::string name;
  Value value;
  int line = 0;
};

struct Object {
  std::string name;
  std::string className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<Object> children;
};

// A fault in a layout file, with the file and line it was found on.
class Error : public std::runtime_error {
 public:
  Error(const std::string& file, int line, const std::string& what);
};

// Reads the one top-level object of a layout file.
Object Parse(std::string_view text, const std::string& file);

}  // namespace layout
