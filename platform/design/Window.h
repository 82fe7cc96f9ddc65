#pragma once

// A window as its layout file designs it, checked against what its window
// class offers: plain values that each window system makes its widgets
// from.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Layout.h"
#include "Placement.h"
#include "WindowClass.h"

namespace design {

// The colour names a layout may give; each window system says what each
// one stands for.
inline constexpr std::array<std::string_view, 6> ColourNames{"clBackground", "clMenuHighlight", "clWindowText",
                                                             "clSilver",     "clWhite",         "clBlack"};

// A designed place in pixels, each within -1048576 to 1048576.
using Frame = placement::Rect;

// A font of the design. Its character set is checked, and not kept: text
// is drawn in Unicode.
struct Font {
  std::string name;  // the design's family name
  int pixelSize = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::string color;  // one of ColourNames
  friend bool operator==(const Font&, const Font&) = default;
};

enum class ControlKind { Label, Button, Edit, Image };

// A picture a control shows, by its name among the program's pictures,
// with the line that names it, for a fault in reading it.
struct Picture {
  std::string name;
  int line = 0;
};

struct Control {
  ControlKind kind = ControlKind::Label;
  std::string name;
  // Its member in the window class: an index into WindowClass::members.
  std::size_t member = 0;
  Frame place;
  std::optional<bool> visible;
  std::optional<int> tabOrder;
  std::optional<std::string> text;  // a label's or a button's Caption, an entry field's Text
  // Its click's handler: an index into WindowClass::methods.
  std::optional<std::size_t> onClick;
  std::optional<Picture> picture;
  // Whether it is drawn in the window's font rather than in its own.
  bool parentFont = true;
  std::optional<Font> font;  // its own
};

struct Window {
  std::string className;
  std::string name;
  Frame frame;  // the outer frame, at its designed place on the screen
  std::optional<std::string> caption;
  std::optional<std::string> color;  // one of ColourNames
  std::optional<Font> font;
  std::vector<Control> controls;  // in the layout's order, which is the order they are made in
  // The controls that take the focus, as indices into `controls` in the
  // order Tab moves through them: by TabOrder, those of equal TabOrder in
  // the layout's order, those with none last.
  std::vector<std::size_t> tabOrder;
};

// The window of the layout `top` read from `file`, its controls bound to
// the members of `windowClass` of their names and their clicks to its
// handlers. Throws layout::Error naming the file and line of the first
// fault.
Window Describe(const layout::Object& top, const std::string& file, const WindowClass& windowClass);

}  // namespace design
