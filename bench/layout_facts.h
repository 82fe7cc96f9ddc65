#pragma once

// What the benchmarks read of the program's window layouts, with the
// program's own layout reader.

#include <cstdint>
#include <string>
#include <string_view>

#include "Layout.h"

namespace layout_facts {

// The one top-level object of a layout file; exits if it cannot be read.
layout::Object Read(const std::string& path);

// A property's value, or null if the object does not set it.
const layout::Value* Find(const layout::Object& object, std::string_view name);
std::int32_t Integer(const layout::Object& object, std::string_view name, std::int32_t otherwise = 0);
// A string's text or an identifier; empty if not set.
std::string Text(const layout::Object& object, std::string_view name);

// The control of that name; exits if the window has none.
const layout::Object& Control(const layout::Object& form, std::string_view name);
// The first control of that class (TEdit, ...); exits if the window has none.
const layout::Object& ControlOfClass(const layout::Object& form, std::string_view className);

}  // namespace layout_facts
