#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Layout.h"
#include "WindowClass.h"

namespace design {

// Binds a layout to its window class by name: each control to the
// class's member of its name, which is a pointer to a control of its
// class, each once, and every member to a control; each click to a
// handler of the class taking the control clicked (TObject* Sender).
// Throws layout::Error naming the file and the line of a fault.
class Binding {
 public:
  Binding(const WindowClass& windowClass, const std::string& file);

  void CheckLayoutIsOfTheClass(const layout::Object& top) const;
  // The index into WindowClass::members of the control's member.
  std::size_t Member(const layout::Object& control);
  // The index into WindowClass::methods of the handler of that name.
  std::size_t Handler(const std::string& name, int line) const;
  void CheckEveryMemberBound(const layout::Object& top) const;

 private:
  const WindowClass& class_;
  const std::string& file_;
  std::vector<bool> bound_;  // by member
};

}  // namespace design
