/*
 * Turns a layout object and its children into a plain Window value, stopping with a thrown error
 * at the first fault. A Describer is made for one window: DescribeWindow reads the window's own
 * properties, then passes each child in layout order to DescribeControl, which looks up members
 * and handlers through binding_ and notes the controls that take the focus in tabStops_. The check
 * for unbound members and the sorting of the tab stops come last, as they need all the controls
 * read.
 */
#include "Window.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "Binding.h"
#include "Properties.h"

namespace design {
namespace {

using layout::Object;

struct KindOfControl {
  std::string_view className;
  ControlKind kind;
  bool takesFocus;
  Names properties;  // besides the place, the font and those of every control
};

const KindOfControl KindsOfControl[] = {
    {"TLabel", ControlKind::Label, false, {"Caption"}},
    {"TButton", ControlKind::Button, true, {"Caption", "OnClick"}},
    {"TEdit", ControlKind::Edit, true, {"Text"}},
    {"TImage", ControlKind::Image, false, {"Picture"}},
};

const Names ControlProperties{"Visible", "TabOrder", "ParentFont"};

class Describer {
 public:
  Describer(const std::string& file, const WindowClass& windowClass) : file_(file), binding_(windowClass, file) {}

  Window DescribeWindow(const Object& top) {
    const Properties properties(top, file_, {"Caption", "Color", "PixelsPerInch", "TextHeight"});
    binding_.CheckLayoutIsOfTheClass(top);
    Window window;
    window.className = top.className;
    window.name = top.name;
    window.frame = properties.Place();
    window.caption = properties.Text("Caption");
    window.color = properties.Colour("Color");
    // Fonts are given in pixels, so the design's scale needs no conversion.
    for (const char* scale : {"PixelsPerInch", "TextHeight"})
      if (auto value = properties.Integer(scale); value && *value <= 0)
        properties.Fail(*properties.Find(scale), std::string(scale) + ": a positive number expected");
    window.font = properties.OwnFont();
    // The size is read before the new control is appended, so it is that control's own index: 0
    // for the first child.
    for (const Object& child : top.children) window.controls.push_back(DescribeControl(child, window.controls.size()));
    binding_.CheckEveryMemberBound(top);
    window.tabOrder = TabOrder();
    return window;
  }

 private:
  // The control `object`, the index-th of its window.
  Control DescribeControl(const Object& object, std::size_t index) {
    if (!object.children.empty())
      throw layout::Error(file_, object.children.front().line, "a control holds no objects");
    const auto kind = std::find_if(std::begin(KindsOfControl), std::end(KindsOfControl),
                                   [&](const KindOfControl& k) { return k.className == object.className; });
    if (kind == std::end(KindsOfControl))
      throw layout::Error(file_, object.line, "unknown control class " + object.className);
    // A copy, since the table is shared and constant: a TEdit accepts "Text" and the three common
    // names, but not "Caption".
    Names own = kind->properties;
    own.insert(ControlProperties.begin(), ControlProperties.end());
    const Properties properties(object, file_, own);

    Control control;
    control.kind = kind->kind;
    control.name = object.name;
    control.member = binding_.Member(object);
    control.place = properties.Place();
    control.font = properties.OwnFont();
    // A ParentFont that is given wins, even beside an own font; without one, the window's font is
    // used just where the control has none of its own.
    control.parentFont = properties.Boolean("ParentFont").value_or(!control.font);
    control.text = properties.Text(kind->kind == ControlKind::Edit ? "Text" : "Caption");
    if (auto handler = properties.Identifier("OnClick"))
      control.onClick = binding_.Handler(*handler, properties.Find("OnClick")->line);
    if (auto picture = properties.Text("Picture"))
      control.picture = Picture{*picture, properties.Find("Picture")->line};
    control.visible = properties.Boolean("Visible");
    control.tabOrder = properties.Integer("TabOrder");
    if (control.tabOrder && !kind->takesFocus)
      properties.Fail(*properties.Find("TabOrder"), object.name + " takes no focus");
    // A control without a TabOrder gets the largest int, so that it sorts behind those that give a
    // smaller one.
    if (kind->takesFocus) tabStops_.emplace_back(control.tabOrder.value_or(std::numeric_limits<int>::max()), index);
    return control;
  }

  // Sorts tabStops_ in place. The stops were added in layout order, and the stable sort keeps that
  // order among equals: controls 0, 1 and 2 with TabOrder 2, none and 0 give the order 2, 0, 1.
  std::vector<std::size_t> TabOrder() {
    std::stable_sort(tabStops_.begin(), tabStops_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> order;
    for (const auto& stop : tabStops_) order.push_back(stop.second);
    return order;
  }

  // Held by reference: the caller's string must outlive the Describer.
  const std::string& file_;
  Binding binding_;
  std::vector<std::pair<int, std::size_t>> tabStops_;  // the TabOrder and the index of each control taking the focus
};

}  // namespace

Window Describe(const Object& top, const std::string& file, const WindowClass& windowClass) {
  return Describer(file, windowClass).DescribeWindow(top);
}

}  // namespace design
