/*
 * Loads a parsed window layout and answers small questions about it: a property's value, or a
 * direct child picked by name or class. Integer and Text go through Find, which reports absence as
 * null, while the child lookups end the process when nothing matches, so their callers need no
 * check. The pointers and references handed out point into the object passed in, which must
 * outlive them.
 */
#include "layout_facts.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace layout_facts {

layout::Object Read(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  // An empty file passes this test: inserting no characters marks text as failed, not file, so
  // Parse gets an empty string.
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    std::exit(1);
  }
  try {
    return layout::Parse(text.str(), path);
  } catch (const layout::Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    std::exit(1);
  }
}

const layout::Value* Find(const layout::Object& object, std::string_view name) {
  for (const layout::Property& property : object.properties)
    if (property.name == name) return &property.value;
  return nullptr;
}

std::int32_t Integer(const layout::Object& object, std::string_view name, std::int32_t otherwise) {
  const layout::Value* value = Find(object, name);
  // A value of another kind counts as not set.
  return value && value->kind == layout::Value::Kind::Integer ? value->integer : otherwise;
}

std::string Text(const layout::Object& object, std::string_view name) {
  const layout::Value* value = Find(object, name);
  return value ? value->text : std::string();
}

namespace {

// The member pointer lets one loop serve both lookups. Children of children are not searched, and
// the first match wins.
const layout::Object& ChildWhere(const layout::Object& form, std::string_view wanted,
                                 std::string layout::Object::*field) {
  for (const layout::Object& child : form.children)
    if (child.*field == wanted) return child;
  std::fprintf(stderr, "the window %s has no %.*s\n", form.name.c_str(), static_cast<int>(wanted.size()),
               wanted.data());
  std::exit(1);
}

}  // namespace

const layout::Object& Control(const layout::Object& form, std::string_view name) {
  return ChildWhere(form, name, &layout::Object::name);
}

const layout::Object& ControlOfClass(const layout::Object& form, std::string_view className) {
  return ChildWhere(form, className, &layout::Object::className);
}

}  // namespace layout_facts
