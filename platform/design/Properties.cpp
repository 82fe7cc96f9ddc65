/*
 * Gives typed, checked access to the properties of one layout object. The constructor indexes them
 * by name and refuses unknown and repeated ones; the getters then look a name up, check the kind
 * of its value and convert it. An absent property gives an empty optional, while a wrong one
 * throws layout::Error. Place and font are read as groups on top of these getters.
 */
#include "Properties.h"

#include <algorithm>

namespace design {
namespace {

using layout::Property;
using layout::Value;

const Names FontProperties{"Font.Charset", "Font.Color", "Font.Height", "Font.Name", "Font.Style"};
const Names PlaceProperties{"Left", "Top", "Width", "Height"};

}  // namespace

// The names allowed are those in `own` plus the font and place names. The index points into
// object.properties, so that list must stay alive and unchanged while this object is used.
Properties::Properties(const layout::Object& object, const std::string& file, const Names& own)
    : object_(object), file_(file) {
  for (const Property& property : object.properties) {
    const std::string& name = property.name;
    if (!own.contains(name) && !FontProperties.contains(name) && !PlaceProperties.contains(name))
      Fail(property, "unknown property " + name + " of " + object.className);
    if (!byName_.emplace(name, &property).second) Fail(property, name + " is given twice");
  }
}

void Properties::Fail(const Property& property, const std::string& what) const {
  throw layout::Error(file_, property.line, what);
}

void Properties::Fail(const std::string& what) const { throw layout::Error(file_, object_.line, what); }

const Property* Properties::Find(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

// The property must be present, as its pointer is followed untested: callers look it up first, or
// have already checked the whole group.
const Property& Properties::Of(std::string_view name, Value::Kind kind, const char* expected) const {
  const Property* property = Find(name);
  if (property->value.kind != kind) Fail(*property, property->name + ": " + expected + " expected");
  return *property;
}

std::optional<std::int32_t> Properties::Integer(std::string_view name) const {
  if (!Find(name)) return std::nullopt;
  return Of(name, Value::Kind::Integer, "a whole number").value.integer;
}

std::optional<std::string> Properties::Text(std::string_view name) const {
  if (!Find(name)) return std::nullopt;
  return Of(name, Value::Kind::String, "a quoted text").value.text;
}

std::optional<std::string> Properties::Identifier(std::string_view name) const {
  if (!Find(name)) return std::nullopt;
  return Of(name, Value::Kind::Identifier, "a name").value.text;
}

std::optional<bool> Properties::Boolean(std::string_view name) const {
  const auto word = Identifier(name);
  if (!word) return std::nullopt;
  // The spelling is exact: "true" is refused.
  if (*word != "True" && *word != "False") Fail(*Find(name), std::string(name) + ": True or False expected");
  return *word == "True";
}

// Returns the colour's name, checked against the known ones, not a colour value.
std::optional<std::string> Properties::Colour(std::string_view name) const {
  auto word = Identifier(name);
  if (word && std::find(ColourNames.begin(), ColourNames.end(), *word) == ColourNames.end())
    Fail(*Find(name), "unknown colour " + *word);
  return word;
}

Frame Properties::Place() const {
  // Far beyond any screen, and small enough that no window system's
  // rectangle overflows.
  constexpr std::int32_t Limit = 1 << 20;
  for (const auto& name : PlaceProperties) {
    if (!Find(name)) Fail(object_.name + " has no " + name);
    if (const std::int32_t value = *Integer(name); value < -Limit || value > Limit)
      Fail(*Find(name), name + ": a number from -1048576 to 1048576 expected");
  }
  // The loop has found all four present, whole and in range, so the optionals hold values here.
  return {*Integer("Left"), *Integer("Top"), *Integer("Width"), *Integer("Height")};
}

// All or nothing: with no font property the result is empty, but a single one makes all five
// required.
std::optional<Font> Properties::OwnFont() const {
  if (std::none_of(FontProperties.begin(), FontProperties.end(), [this](auto& n) { return Find(n); }))
    return std::nullopt;
  for (const auto& name : FontProperties)
    if (!Find(name)) Fail(object_.name + " has no " + name);
  Font font;
  font.name = *Text("Font.Name");
  const std::int32_t height = *Integer("Font.Height");
  // Heights from -1000 to -1 pass, and the sign is dropped: -13 becomes a pixel size of 13.
  if (height >= 0 || height < -1000) Fail(*Find("Font.Height"), "Font.Height: a negative character height expected");
  font.pixelSize = -height;
  const Property& style = Of("Font.Style", Value::Kind::Set, "a set of styles");
  // An empty set leaves the style flags at their defaults.
  for (const std::string& item : style.value.items) {
    if (item == "fsBold")
      font.bold = true;
    else if (item == "fsItalic")
      font.italic = true;
    else if (item == "fsUnderline")
      font.underline = true;
    else if (item == "fsStrikeOut")
      font.strikeOut = true;
    else
      Fail(style, "unknown font style " + item);
  }
  font.color = *Colour("Font.Color");
  // The character set is checked but not kept in the result.
  const std::string charset = *Identifier("Font.Charset");
  if (charset != "DEFAULT_CHARSET" && charset != "EASTEUROPE_CHARSET" && charset != "ANSI_CHARSET")
    Fail(*Find("Font.Charset"), "unknown character set " + charset);
  return font;
}

}  // namespace design
