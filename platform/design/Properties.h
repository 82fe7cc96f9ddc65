#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "Layout.h"
#include "Window.h"

namespace design {

using Names = std::set<std::string, std::less<>>;

// The properties of one object, checked against what its class accepts:
// `own`, besides the place and the font, which every object takes. Each
// reading throws layout::Error at the property's line where its value is
// not of the kind asked for.
class Properties {
 public:
  Properties(const layout::Object& object, const std::string& file, const Names& own);

  [[noreturn]] void Fail(const layout::Property& property, const std::string& what) const;
  // At the object's own line.
  [[noreturn]] void Fail(const std::string& what) const;

  const layout::Property* Find(std::string_view name) const;

  std::optional<std::int32_t> Integer(std::string_view name) const;
  std::optional<std::string> Text(std::string_view name) const;
  std::optional<std::string> Identifier(std::string_view name) const;
  std::optional<bool> Boolean(std::string_view name) const;
  std::optional<std::string> Colour(std::string_view name) const;  // one of ColourNames
  Frame Place() const;
  // Where the object gives a font of its own, all of it.
  std::optional<Font> OwnFont() const;

 private:
  const layout::Property& Of(std::string_view name, layout::Value::Kind kind, const char* expected) const;

  const layout::Object& object_;
  const std::string& file_;
  std::map<std::string, const layout::Property*, std::less<>> byName_;
};

}  // namespace design
