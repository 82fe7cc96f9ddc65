#pragma once

#include <string>
#include <vector>

namespace design {

// What a window class offers its layout, as the window system's side reads
// it from the class: its own members and methods (not those every window
// has), in the order the class declares them.
struct WindowClass {
  struct Member {
    std::string name;
    std::string type;  // as declared: "TLabel*"
  };
  struct Method {
    std::string name;
    std::vector<std::string> parameterTypes;  // as declared: {"TObject*"}
  };

  std::string name;
  std::vector<Member> members;
  std::vector<Method> methods;
};

}  // namespace design
