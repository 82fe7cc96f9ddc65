/*
 * Matches the names in a parsed layout against a window class's members and methods, and turns
 * them into indexes into those two lists. The one state that changes is a flag per member, set as
 * its control is matched; the closing check reads these flags, so it makes sense only after the
 * last control has gone through.
 */
#include "Binding.h"

#include <algorithm>

namespace design {

// Class and file name are kept by reference, so both must outlive this object.
Binding::Binding(const WindowClass& windowClass, const std::string& file)
    : class_(windowClass), file_(file), bound_(windowClass.members.size()) {}

void Binding::CheckLayoutIsOfTheClass(const layout::Object& top) const {
  if (top.className != class_.name)
    throw layout::Error(file_, top.line, "this layout is of " + top.className + ", not of " + class_.name);
}

std::size_t Binding::Member(const layout::Object& control) {
  const auto& members = class_.members;
  const auto member = std::find_if(members.begin(), members.end(), [&](auto& m) { return m.name == control.name; });
  if (member == members.end())
    throw layout::Error(file_, control.line, class_.name + " has no control named " + control.name);
  const auto index = static_cast<std::size_t>(member - members.begin());
  // Tested before the type, so a repeated name is reported as such whatever its class.
  if (bound_[index]) throw layout::Error(file_, control.line, control.name + " is laid out twice");
  // A control of class TLabel needs a member declared exactly "TLabel*"; a base class pointer is
  // refused.
  if (member->type != control.className + "*")
    throw layout::Error(file_, control.line, control.name + " is a " + member->type + " in " + class_.name +
                                                 ", not a " + control.className);
  bound_[index] = true;
  return index;
}

std::size_t Binding::Handler(const std::string& name, int line) const {
  const auto& methods = class_.methods;
  // The parameter list is compared too, so an overload of the same name with other parameters is
  // passed over.
  const auto handler = std::find_if(methods.begin(), methods.end(), [&](auto& m) {
    return m.name == name && m.parameterTypes == std::vector<std::string>{"TObject*"};
  });
  if (handler == methods.end())
    throw layout::Error(file_, line, class_.name + " has no handler " + name + "(TObject* Sender)");
  return static_cast<std::size_t>(handler - methods.begin());
}

void Binding::CheckEveryMemberBound(const layout::Object& top) const {
  for (std::size_t i = 0; i < bound_.size(); ++i)
    if (!bound_[i])
      throw layout::Error(file_, top.line,
                          class_.name + "'s control " + class_.members[i].name + " is not in the layout");
}

}  // namespace design
